// The option rules of fumora-cli over every row of its command table: the
// same call is read the same way by every subcommand.

#include "app/cli/prikazy.h"
#include "app/cli/tabulka.h"
#include "beh/prikazovy_riadok.h"

#include <QDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

struct Beh
{
    int navrat = -1;
    QString vystup;
    QString chyby;
};

// The default program folder does not exist: a run that got past the
// options says which folder it took.
const QString kPredvoleny = QStringLiteral("/nie/je/fumora");

Beh spusti(const QStringList &argumenty)
{
    Beh b;
    QTextStream out(&b.vystup);
    QTextStream err(&b.chyby);
    b.navrat = cli::spusti(argumenty, out, err, kPredvoleny);
    return b;
}

// Arguments that carry each subcommand past its own checks, up to the
// program folder. A new row needs its entry here.
const std::map<QString, QStringList> kDoPriecinka = {
    {u("zostava"), {u("--tlacidlo"), u("TL_OMNA"), u("--dn"), u("160"), u("--vyska"), u("8")}},
    {u("ponuka"), {u("a.fcp")}},
    {u("skript"), {}},
    {u("generuj"), {u("a.csv"), u("b.csv")}},
    {u("verzia"), {}},
    {u("aktualizuj"), {}},
    {u("ponuky"), {}},
    {u("pdf"), {u("a.fcp"), u("b.pdf")}},
    {u("porovnaj"),
     {u("--vyska"), u("8"), u("--dn"), u("150"), u("--tlacidlo"), u("TL_tria"), u("--tlacidlo"),
      u("TL_OMNA")}},
    {u("cennik"), {u("--tlacidlo"), u("TL_tria")}},
};

// Every option of the row, --cesta too.
std::vector<cli::Volba> volby(const cli::Prikaz &p)
{
    std::vector<cli::Volba> v = p.volby;
    v.push_back({u("--cesta"), cli::Druh::Hodnota});
    return v;
}

bool s_hodnotou(cli::Druh d)
{
    return d == cli::Druh::Hodnota || d == cli::Druh::Opakovana;
}
bool raz(cli::Druh d)
{
    return d == cli::Druh::Hodnota || d == cli::Druh::MoznaHodnota;
}

// --cesta=DIR and --cesta DIR reach the program folder in every subcommand,
// over FUMORA_CESTA and the program's own folder.
TEST(VolbyPrikazov, CestaVObochTvarochVKazdomPrikaze)
{
    const QString priecinok = QStringLiteral("/nie/je/z-volby");
    for (const cli::Prikaz &p : cli::prikazy()) {
        SCOPED_TRACE(p.meno.toStdString());
        ASSERT_TRUE(kDoPriecinka.count(p.meno));
        const QStringList pred = QStringList{p.meno} + kDoPriecinka.at(p.meno);
        for (const QStringList &cesta :
             {QStringList{u("--cesta=") + priecinok}, QStringList{u("--cesta"), priecinok}}) {
            const Beh b = spusti(pred + cesta);
            EXPECT_EQ(b.navrat, cli::ChybneVolanie);
            EXPECT_EQ(b.chyby, u("Priečinok programu >%1< neexistuje.\n").arg(priecinok));
        }

        // The folder the run takes: absolute, from a relative one.
        cli::Zadanie z;
        QString vystup, chyby;
        QTextStream out(&vystup), err(&chyby);
        ASSERT_FALSE(cli::citaj_volanie(p, {u("--cesta=.")}, out, err, z));
        int navrat = cli::Hotovo;
        EXPECT_EQ(cli::priecinok_behu(z, kPredvoleny, err, navrat), QDir::currentPath());
        EXPECT_EQ(chyby, QString());
    }
}

// An option that takes one value, given twice, is refused in both forms; a
// switch may be given again.
TEST(VolbyPrikazov, OpakovanaVolbaJeOdmietnuta)
{
    for (const cli::Prikaz &p : cli::prikazy())
        for (const cli::Volba &v : volby(p)) {
            SCOPED_TRACE((p.meno + u(" ") + v.meno).toStdString());
            if (raz(v.druh)) {
                for (const QStringList &a :
                     {QStringList{p.meno, v.meno, u("x"), v.meno, u("y")},
                      QStringList{p.meno, v.meno + u("=x"), v.meno + u("=y")}}) {
                    const Beh b = spusti(a);
                    EXPECT_EQ(b.navrat, cli::ChybneVolanie);
                    EXPECT_EQ(b.chyby, u("Voľba %1 je zadaná dvakrát.\n").arg(v.meno));
                }
            } else if (v.druh == cli::Druh::Prepinac) {
                const Beh b = spusti({p.meno, v.meno, v.meno, u("--help")});
                EXPECT_EQ(b.navrat, cli::Hotovo);
                EXPECT_EQ(b.chyby, QString());
            }
        }
}

// A missing value is one message everywhere, and a word that looks like an
// option is never taken for the value; a switch takes no value.
TEST(VolbyPrikazov, ChybajucaAleboNadbytocnaHodnota)
{
    for (const cli::Prikaz &p : cli::prikazy())
        for (const cli::Volba &v : volby(p)) {
            SCOPED_TRACE((p.meno + u(" ") + v.meno).toStdString());
            if (s_hodnotou(v.druh)) {
                for (const QStringList &a :
                     {QStringList{p.meno, v.meno}, QStringList{p.meno, v.meno, u("--help")},
                      QStringList{p.meno, v.meno, u("-h")},
                      QStringList{p.meno, v.meno, u("--cesta=/a")}}) {
                    const Beh b = spusti(a);
                    EXPECT_EQ(b.navrat, cli::ChybneVolanie);
                    EXPECT_EQ(b.chyby, u("Voľbe %1 chýba hodnota.\n").arg(v.meno));
                    EXPECT_EQ(b.vystup, QString());
                }
            } else if (v.druh == cli::Druh::Prepinac) {
                const Beh b = spusti({p.meno, v.meno + u("=1")});
                EXPECT_EQ(b.navrat, cli::ChybneVolanie);
                EXPECT_EQ(b.chyby, u("Voľba %1 nemá hodnotu.\n").arg(v.meno));
            }
        }
}

// An option the row does not name, also one another row has, is refused
// with the way to the help; so is a word where the row takes no files.
TEST(VolbyPrikazov, NeznamaVolba)
{
    for (const cli::Prikaz &p : cli::prikazy()) {
        SCOPED_TRACE(p.meno.toStdString());
        QStringList nezname = {u("--nie-je"), u("--nie-je=1"), u("--")};
        if (!p.argumenty)
            nezname << u("slovo");
        for (const char *ina : {"--json", "--tlacidlo", "--server"})
            if (std::none_of(p.volby.begin(), p.volby.end(),
                             [&](const cli::Volba &v) { return v.meno == QLatin1String(ina); }))
                nezname << QLatin1String(ina);
        for (const QString &n : nezname) {
            const Beh b = spusti({p.meno, u("--cesta=/a"), n});
            EXPECT_EQ(b.navrat, cli::ChybneVolanie) << n.toStdString();
            EXPECT_EQ(b.chyby,
                      u("Neznáma voľba >%1<. Návod: fumora-cli %2 --help\n").arg(n, p.meno));
        }
    }
}

// The help comes before the command's own checks and anything it runs, after
// options that are right; a wrong one still says what is wrong.
TEST(VolbyPrikazov, Navod)
{
    for (const cli::Prikaz &p : cli::prikazy()) {
        SCOPED_TRACE(p.meno.toStdString());
        for (const QStringList &a :
             {QStringList{p.meno, u("--help")}, QStringList{p.meno, u("-h")},
              QStringList{p.meno, u("--cesta"), u("/a"), u("--help")},
              QStringList{p.meno} + kDoPriecinka.at(p.meno) + QStringList{u("-h")}}) {
            const Beh b = spusti(a);
            EXPECT_EQ(b.navrat, cli::Hotovo);
            EXPECT_EQ(b.vystup, p.navod());
            EXPECT_EQ(b.chyby, QString());
        }
        const Beh b = spusti({p.meno, u("--help"), u("--nie-je")});
        EXPECT_EQ(b.navrat, cli::ChybneVolanie);
        EXPECT_EQ(b.vystup, QString());
    }

    Beh b = spusti({u("--help")});
    EXPECT_EQ(b.navrat, cli::Hotovo);
    EXPECT_EQ(b.vystup, cli::navod());
    b = spusti({});
    EXPECT_EQ(b.navrat, cli::ChybneVolanie);
    EXPECT_EQ(b.chyby, cli::navod());
    b = spusti({u("nie-je")});
    EXPECT_EQ(b.navrat, cli::ChybneVolanie);
    EXPECT_EQ(b.chyby, u("Neznámy príkaz >nie-je<. Návod: fumora-cli --help\n"));
}

// The GUI and every subcommand take the folder by the same rule: the
// option, else FUMORA_CESTA, else the program's own folder; empty is none.
TEST(PriecinokProgramu, VolbaPremennaPriecinokProgramu)
{
    struct Pripad
    {
        const char *volba, *premenna, *ocakavany;
    };
    for (const Pripad &p : {Pripad{"/a", "/e", "/a"}, Pripad{"", "/e", "/e"}, Pripad{"", "", "/x"},
                            Pripad{"/a", "", "/a"}}) {
        SCOPED_TRACE(p.volba);
        EXPECT_EQ(priecinok_programu(u(p.volba), u(p.premenna), u("/x")), u(p.ocakavany));
    }
    EXPECT_FALSE(over_priecinok_programu(QDir::currentPath()));
    const auto chyba = over_priecinok_programu(kPredvoleny);
    ASSERT_TRUE(chyba);
    EXPECT_EQ(chyba->sprava, u("Priečinok programu >/nie/je/fumora< neexistuje."));
    EXPECT_FALSE(chyba->kodovanie);
}

} // namespace
} // namespace fumora
