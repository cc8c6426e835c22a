// The per-user program folder of an installed program: where it lies, what it
// is made of, and the installed catalogue that is offered, never imposed.

#include "beh/priecinok_pouzivatela.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace fumora {
namespace {

// Sets or unsets an environment variable for the length of a scope and puts the earlier state back
// at its end, so that one test's environment does not leak into the next.
class PremennaProstredia
{
public:
    PremennaProstredia(const char *meno, const QByteArray &hodnota)
        : m_meno(meno)
        , m_stara(qgetenv(meno))
        , m_bola(qEnvironmentVariableIsSet(meno))
    {
        // A null value unsets the variable, while an empty one sets it to nothing; the test of
        // XDG_DATA_HOME needs both.
        if (hodnota.isNull())
            qunsetenv(meno);
        else
            qputenv(meno, hodnota);
    }
    ~PremennaProstredia()
    {
        if (m_bola)
            qputenv(m_meno, m_stara);
        else
            qunsetenv(m_meno);
    }

private:
    // The pointer is kept, not a copy of the text, so the name must outlive the object. The tests
    // pass string literals.
    const char *m_meno;
    QByteArray m_stara;
    // Tells a variable that was set to nothing from one that was not set at all, so that the
    // destructor restores the right one of the two.
    bool m_bola;
};

// Builds a small installation in a temporary folder before each test. The user's folder is only
// named, not created, so a test begins in the state before a first start.
class PriecinokPouzivatela : public ::testing::Test
{
protected:
    PriecinokPouzivatela()
    {
        zapis(inst, "settings/databaza.csv", "katalog 1\r\n");
        zapis(inst, "settings/TRIA.csv", "maska\r\n");
        zapis(inst, "settings/ver_dat.fpl", "26,03\r\n");
        zapis(inst, "settings/ver_fumora.fpl", "1,0\r\n");
        zapis(inst, "settings/manual.pdf", "%PDF");
        zapis(inst, "settings/dovera_aktualizacii.pem", "kotva");
        zapis(inst, "obr/FUMORA uvod.jpg", "jpg");
        zapis(inst, "ponuky/Vzor 1.fcp", "vzor");
    }
    // Makes the missing parent folders and replaces a file that is already there, so tests also
    // use it to play a later change by the user or by a new installation.
    static void zapis(const QString &priecinok, const QString &meno, const QByteArray &obsah)
    {
        const QString s = priecinok + QLatin1Char('/') + meno;
        QDir().mkpath(QFileInfo(s).path());
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obsah);
    }
    // A missing file and an empty one both read as an empty array, so tests that care about
    // absence ask QFileInfo::exists instead.
    static QByteArray citaj(const QString &priecinok, const QString &meno)
    {
        QFile f(priecinok + QLatin1Char('/') + meno);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::ProgramovyPriecinok p; // the clock and the dialogs
    // Must stay above the two paths below, since members are initialised in order of declaration
    // and both paths are built from it.
    QTemporaryDir koren;
    QString inst = koren.path() + QStringLiteral("/opt/fumora");
    QString ciel = koren.path() + QStringLiteral("/home/.local/share/fumora");
};

TEST(PriecinokDatPouzivatela, PodlaXdgDataHome)
{
    const PremennaProstredia home("HOME", "/home/predajca");
    struct Pripad
    {
        QByteArray xdg;
        QString priecinok;
    };
    // An unset, empty or relative XDG_DATA_HOME falls back to the folder under HOME. An absolute
    // one is used, and its trailing slash is not doubled: "/data/" gives "/data/fumora".
    for (const Pripad &pr :
         {Pripad{QByteArray(), QStringLiteral("/home/predajca/.local/share/fumora")},
          Pripad{QByteArray(""), QStringLiteral("/home/predajca/.local/share/fumora")},
          Pripad{QByteArray("relativna"), QStringLiteral("/home/predajca/.local/share/fumora")},
          Pripad{QByteArray("/data/"), QStringLiteral("/data/fumora")}}) {
        SCOPED_TRACE(pr.xdg.isNull() ? "unset" : pr.xdg.constData());
        // Lives for one pass of the loop, so the variable is restored before the next case sets
        // it.
        const PremennaProstredia xdg("XDG_DATA_HOME", pr.xdg);
        EXPECT_EQ(priecinok_dat_pouzivatela(), pr.priecinok);
    }
}

TEST_F(PriecinokPouzivatela, PrvyStartZInstalacie)
{
    QString chyba;
    ASSERT_TRUE(priprav_priecinok_pouzivatela(inst, ciel, &chyba)) << chyba.toStdString();
    // Data of the user's own, writable by the user.
    for (const char *s : {"settings/databaza.csv", "settings/TRIA.csv", "settings/ver_dat.fpl",
                          "settings/ver_fumora.fpl", "ponuky/Vzor 1.fcp"}) {
        SCOPED_TRACE(s);
        const QFileInfo f(ciel + QLatin1Char('/') + QLatin1String(s));
        EXPECT_TRUE(f.isFile());
        // A link would pass the content check below just as well, but the user's changes would
        // then go into the installation.
        EXPECT_FALSE(f.isSymLink());
        EXPECT_TRUE(f.permissions() & QFileDevice::WriteOwner);
        EXPECT_EQ(citaj(ciel, QLatin1String(s)), citaj(inst, QLatin1String(s)));
    }
    // Pictures and manual read from the installation; the trust anchor stays there.
    EXPECT_EQ(QFileInfo(ciel + QStringLiteral("/obr")).symLinkTarget(),
              inst + QStringLiteral("/obr"));
    EXPECT_EQ(citaj(ciel, QStringLiteral("obr/FUMORA uvod.jpg")), "jpg");
    EXPECT_TRUE(QFileInfo(ciel + QStringLiteral("/settings/manual.pdf")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(ciel + QStringLiteral("/settings/dovera_aktualizacii.pem")));
    // Nothing half-made beside it.
    EXPECT_EQ(QDir(QFileInfo(ciel).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("fumora")});
}

TEST_F(PriecinokPouzivatela, DalsiStartNechaDataPouzivatelaANoviVerziuProgramu)
{
    ASSERT_TRUE(priprav_priecinok_pouzivatela(inst, ciel));
    // Both sides change between the two starts: the user has an altered catalogue and has removed
    // a sample quote, while the installation brings a new catalogue and program version.
    zapis(ciel, "settings/databaza.csv", "zlúčený katalóg\r\n");
    QFile::remove(ciel + QStringLiteral("/ponuky/Vzor 1.fcp"));
    zapis(inst, "settings/databaza.csv", "katalog 2\r\n");
    zapis(inst, "settings/ver_fumora.fpl", "1,1\r\n");

    ASSERT_TRUE(priprav_priecinok_pouzivatela(inst, ciel));
    EXPECT_EQ(citaj(ciel, QStringLiteral("settings/databaza.csv")), "zlúčený katalóg\r\n");
    // A sample the user deleted does not come back at the next start.
    EXPECT_FALSE(QFileInfo::exists(ciel + QStringLiteral("/ponuky/Vzor 1.fcp")));
    EXPECT_EQ(citaj(ciel, QStringLiteral("settings/ver_fumora.fpl")), "1,1\r\n");
}

TEST_F(PriecinokPouzivatela, PriecinokKtoryNejdeVytvorit)
{
    // A plain file stands where the path to the user's folder needs a directory. Unlike missing
    // permissions, this stops root as well.
    zapis(koren.path(), "home/.local/share", "súbor, nie priečinok");
    QString chyba;
    EXPECT_FALSE(priprav_priecinok_pouzivatela(inst, ciel, &chyba));
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ciel));
}

TEST_F(PriecinokPouzivatela, NovsiuDatabazuZInstalaciePonukne)
{
    // The user's version, the installation's, the answer; what the user's
    // catalogue is afterwards and whether a second start asks again.
    struct Pripad
    {
        QByteArray pouzivatela;
        QByteArray instalacie;
        std::optional<Tlacidlo> odpoved;
        QByteArray katalog;
        bool znova;
    };
    const QByteArray mojKatalog("zlúčený katalóg\r\n");
    // Equal versions and a newer one at the user's side bring no question. Only 26,10 over 26,03
    // does, once refused and once accepted.
    for (const Pripad &pr : {
             Pripad{"26,03", "26,03", {}, mojKatalog, false},
             Pripad{"26,04", "26,03", {}, mojKatalog, false},
             Pripad{"26,03", "26,10", Tlacidlo::No, mojKatalog, false},
             Pripad{"26,03", "26,10", Tlacidlo::Yes, "katalog 2\r\n", false},
         }) {
        SCOPED_TRACE(pr.instalacie.toStdString() + " / " + pr.pouzivatela.toStdString());
        // Each case begins again from a first start, so that an answer or version left by the case
        // before cannot decide this one.
        QDir(ciel).removeRecursively();
        ASSERT_TRUE(priprav_priecinok_pouzivatela(inst, ciel));
        zapis(ciel, "settings/databaza.csv", mojKatalog);
        zapis(ciel, "settings/ver_dat.fpl", pr.pouzivatela + "\r\n");
        zapis(inst, "settings/databaza.csv", "katalog 2\r\n");
        zapis(inst, "settings/ver_dat.fpl", pr.instalacie + "\r\n");

        // Drops the messages of the previous case, as the count below is meant for this one alone.
        p.dialogy().vymaz();
        if (pr.odpoved)
            p.dialogy().odpovedz(*pr.odpoved);
        ponukni_databazu_z_instalacie(inst, ciel, p.prostredie());
        // Without a prepared answer no dialog may appear; with one there must be exactly one.
        ASSERT_EQ(p.dialogy().spravy().size(), pr.odpoved ? 1 : 0);
        if (pr.odpoved) {
            EXPECT_TRUE(p.dialogy().spravy()[0].startsWith(
                QStringLiteral("Nová verzia databázy z inštalácie: %1 (používaná: %2).")
                    .arg(QString::fromLatin1(pr.instalacie), QString::fromLatin1(pr.pouzivatela))));
        }
        EXPECT_EQ(citaj(ciel, QStringLiteral("settings/databaza.csv")), pr.katalog);
        if (pr.odpoved == Tlacidlo::Yes) {
            // The version moves together with the catalogue, and the replaced catalogue is kept as
            // a copy whose name carries the day's date code.
            EXPECT_EQ(citaj(ciel, QStringLiteral("settings/ver_dat.fpl")), pr.instalacie + "\r\n");
            EXPECT_EQ(citaj(ciel, QStringLiteral("settings/TEMP/DB_Zaloha") +
                                      dnesny_datum_kod(p.prostredie()) + QStringLiteral(".csv")),
                      mojKatalog);
        }
        // Asked after the offer was dealt with: a refusal settles this version just as acceptance
        // does.
        EXPECT_EQ(novsia_databaza_v_instalacii(inst, ciel), pr.znova);
    }
    // A still newer installation is offered again.
    zapis(inst, "settings/ver_dat.fpl", "27,01\r\n");
    // The last case left the user at 26,10, so 27,01 counts as newer.
    EXPECT_TRUE(novsia_databaza_v_instalacii(inst, ciel));
    // The installation itself is never offered to itself.
    EXPECT_FALSE(novsia_databaza_v_instalacii(inst, inst));
}

TEST_F(PriecinokPouzivatela, PriecinokPodlaZapisovatelnostiInstalacie)
{
    // A build tree or a copy the user owns stays the program folder, with its
    // own trust anchor.
    EXPECT_FALSE(je_instalacia(inst));
    EXPECT_EQ(predvoleny_priecinok(inst), inst);
    // The user's folder does not exist yet at this point, so the answer is a path and no proof
    // that the file is there.
    EXPECT_EQ(kotva_dovery(inst, ciel), ciel + QStringLiteral("/settings/dovera_aktualizacii.pem"));
    EXPECT_FALSE(je_instalacia(koren.path() + QStringLiteral("/chyba")));
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes everywhere; the installed package's test runs as a user";
    // The folder can still be read and entered but no longer written to, which is what makes it
    // count as an installation here.
    QFile::setPermissions(inst, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The program's own folder name is added to this variable's value, so the parent of the
    // expected folder is given.
    const PremennaProstredia xdg("XDG_DATA_HOME", QFileInfo(ciel).path().toLocal8Bit());
    EXPECT_TRUE(je_instalacia(inst));
    EXPECT_EQ(predvoleny_priecinok(inst), ciel);
    // Nothing in this test prepares the user's folder directly; asking for the default folder has
    // already filled it.
    EXPECT_TRUE(QFileInfo(ciel + QStringLiteral("/settings/databaza.csv")).isFile());
    EXPECT_EQ(kotva_dovery(inst, ciel), inst + QStringLiteral("/settings/dovera_aktualizacii.pem"));
    // Gives the write permission back, without which the temporary folder could not be removed
    // with its contents.
    QFile::setPermissions(inst,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
} // namespace fumora
