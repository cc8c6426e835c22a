// Two headless programs side by side in one process, each on a program folder
// of its own: nothing one run reads, writes or asks may reach the other.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace fumora {
namespace {

using test::cp1250;

// One run: its folder (a copy of the installation data), clock, dialogs,
// platform and program.
struct Beh
{
    explicit Beh(const QString &autor)
    {
        p.zapis(
            QStringLiteral("settings\\set_n1.fpl"),
            cp1250(autor + QStringLiteral("\r\nFirma\r\n+421 900\r\nmail@x.example\r\nID\r\n")));
        p.zapis(QStringLiteral("settings\\u1.dhl"),
                chranena_podoba(kod_zamestnanca()).toLatin1() + "\r\n");
    }

    void spusti()
    {
        app = std::make_unique<Aplikacia>(p.prostredie(), platforma);
        ASSERT_TRUE(app->spusti());
        p.dialogy().vymaz();
    }
    TFUMORA_systems &o() { return *app->FUMORA_systems; }
    void klik(const char *meno)
    {
        const pouzivatel::Vysledok v = pouzivatel::klik(o(), QLatin1String(meno));
        ASSERT_TRUE(v.ok()) << meno << ": " << v.chyba.toStdString();
    }
    void postav(const char *tlacidlo, const char *vyska)
    {
        klik("TL_CP_vytvorit");
        klik(tlacidlo);
        ASSERT_TRUE(
            pouzivatel::vyber(o(), QStringLiteral("SPC_CB_din"), QStringLiteral("150")).ok());
        ASSERT_TRUE(
            pouzivatel::pis(o(), QStringLiteral("SPC_CB_vyska"), QLatin1String(vyska)).ok());
        klik("MASKA_TL_vygenerovat_zostavu");
    }
    void uloz(const QString &meno)
    {
        p.dialogy().odpovedz(std::optional<QString>(p.subor(QStringLiteral("ponuky\\") + meno)));
        klik("TL_m_ulozit");
    }
    QList<ZaznamDialogy::Zaznam> ulozenia()
    {
        QList<ZaznamDialogy::Zaznam> z;
        for (const auto &d : p.dialogy().zaznamy())
            if (d.druh == ZaznamDialogy::Zaznam::Uloz)
                z << d;
        return z;
    }
    QString log(const char *subor) const
    {
        return z_cp1250(p.citaj(QStringLiteral("settings\\") + QLatin1String(subor)));
    }

    test::ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    std::unique_ptr<Aplikacia> app;
};

QStringList ponuky(const Beh &b)
{
    return QDir(b.p.subor(QStringLiteral("ponuky"))).entryList(QDir::Files, QDir::Name);
}

// The bundled sample quotes and the files named, by name.
QStringList sVzormi(const Beh &b, QStringList mena)
{
    for (const QString &m : ponuky(b))
        if (m.startsWith(QStringLiteral("Vzor ")))
            mena << m;
    mena.sort();
    return mena;
}

TEST(DvaBehy, KazdyCitaAPiseLenVlastnyPriecinok)
{
    Beh a(QStringLiteral("Autor A"));
    Beh b(QStringLiteral("Autor B"));
    a.p.zapis(QStringLiteral("ponuky\\Nová CP 7.fcp"), "stará");
    b.p.nastavCas(QDateTime(QDate(2027, 1, 10), QTime(9, 0)));
    a.spusti();
    b.spusti();

    // Interleaved step by step: each build and each quote on its own run.
    a.postav("TL_tria", "8");
    b.postav("TL_tria", "6");
    EXPECT_EQ(a.o().SPC_vyska_pozadovana.Caption(), QStringLiteral("8"));
    EXPECT_EQ(b.o().SPC_vyska_pozadovana.Caption(), QStringLiteral("6"));
    // The quote number counts the run's own quotes folder; the author block
    // and the dates come from the run's settings and clock.
    EXPECT_EQ(a.o().cislo_ponuky_label.Caption(), QStringLiteral("8"));
    EXPECT_EQ(b.o().cislo_ponuky_label.Caption(), QStringLiteral("3"));
    EXPECT_EQ(a.o().ZA_Memo1.Lines().value(0), QStringLiteral("Autor A"));
    EXPECT_EQ(b.o().ZA_Memo1.Lines().value(0), QStringLiteral("Autor B"));
    EXPECT_EQ(a.o().Datum_vyhotovenia.Text(), QStringLiteral("05.03.2026"));
    EXPECT_EQ(b.o().Datum_vyhotovenia.Text(), QStringLiteral("10.01.2027"));

    a.uloz(QStringLiteral("A.fcp"));
    b.uloz(QStringLiteral("B.fcp"));
    EXPECT_TRUE(a.o().ponuka_ulozena);
    EXPECT_TRUE(b.o().ponuka_ulozena);
    EXPECT_EQ(ponuky(a), sVzormi(a, {QStringLiteral("A.fcp"), QStringLiteral("Nová CP 7.fcp")}));
    EXPECT_EQ(ponuky(b), sVzormi(b, {QStringLiteral("B.fcp")}));
    // Each save dialog opened in its own run's quotes folder.
    ASSERT_EQ(a.ulozenia().size(), 1);
    ASSERT_EQ(b.ulozenia().size(), 1);
    EXPECT_TRUE(QDir(a.ulozenia()[0].priecinok) == QDir(a.p.subor(QStringLiteral("ponuky"))));
    EXPECT_TRUE(QDir(b.ulozenia()[0].priecinok) == QDir(b.p.subor(QStringLiteral("ponuky"))));

    // The event log: one generation in each run's own log, with its clock.
    EXPECT_EQ(a.log("lo_ev.txt").count(QStringLiteral("vygenerovanie kominovej zostavy")), 1);
    EXPECT_EQ(b.log("lo_ev.txt").count(QStringLiteral("vygenerovanie kominovej zostavy")), 1);
    EXPECT_TRUE(a.log("lo_ev.txt").startsWith(QStringLiteral("05.03.2026")));
    EXPECT_TRUE(b.log("lo_ev.txt").startsWith(QStringLiteral("10.01.2027")));

    // A message lands in the dialogs of the run that showed it.
    a.p.dialogy().vymaz();
    b.p.dialogy().vymaz();
    a.o().Tabulka_specifikacie.SetRow(0);
    a.klik("TL_zmaz_riadok");
    EXPECT_EQ(a.p.dialogy().spravy(), QStringList({QStringLiteral("Prvok nieje možné odstrániť")}));
    EXPECT_TRUE(b.p.dialogy().zaznamy().isEmpty());
}

// One run ending leaves the other whole: its folder and dialogs are its own.
TEST(DvaBehy, KoniecJednehoNechaDruhyBezat)
{
    Beh b(QStringLiteral("Autor B"));
    {
        Beh a(QStringLiteral("Autor A"));
        a.spusti();
        b.spusti();
        a.postav("TL_tria", "8");
    }
    b.postav("TL_tria", "7");
    b.uloz(QStringLiteral("B.fcp"));
    EXPECT_TRUE(b.o().ponuka_ulozena);
    EXPECT_EQ(ponuky(b), sVzormi(b, {QStringLiteral("B.fcp")}));
    EXPECT_EQ(b.ulozenia().size(), 1);
}

} // namespace
} // namespace fumora
