// fumora-cli generuj on a copy of the installation data, and the usage texts
// of every subcommand.

#include "app/cli/prikazy.h"
#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace fumora {
namespace {

// Runs generuj in-process and compares its exit status, both output streams and the CSV it leaves
// behind with fixed expectations. A test first writes its input into the fixture's data folder,
// then calls spusti, which collects the result in a Beh. Exit status 1 stands for a file that
// could not be used and 2 for a wrong call, with nothing on standard output in either case.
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

class Generuj : public ::testing::Test
{
protected:
    Beh spusti(const QStringList &argumenty)
    {
        Beh b;
        // The streams point into b, so they are declared after it and destroyed before it.
        QTextStream out(&b.vystup);
        QTextStream err(&b.chyby);
        b.navrat = cli::spusti(argumenty, out, err, p.cesta());
        return b;
    }

    test::ProgramovyPriecinok p{true};
};

// Read as "Otvoriť" reads, run, written as "Uložiť" writes: exit 0, the
// summary on standard output, no progress line off a terminal.
TEST_F(Generuj, Tabulka)
{
    p.zapis(u("vstup.csv"), test::cp1250(u("a;OMNA;1;0;160;;8;45;;\r\n"
                                           "b;TRIA;1;0;150;;8;45;;\r\n"
                                           "c;OMNA;1;0;155;;8;45;;\r\n")));
    const Beh b = spusti(
        {u("generuj"), u("--cesta"), p.cesta(), p.subor(u("vstup.csv")), p.subor(u("vystup.csv"))});
    EXPECT_EQ(b.navrat, 0);
    // Only row a gets an assembly. The counts 1 and 3 add up to 4, one more than the rows written
    // and the same as the pieces that splitting the text at CR LF gives.
    EXPECT_EQ(b.vystup, u("Vygenerované zostavy: 1\n"
                          "Vynechané riadky (DN nie je v zozname alebo chýba výška): 3\n"));
    EXPECT_EQ(b.chyby, QString());
    const QStringList riadky = z_cp1250(p.citaj(u("vystup.csv"))).split(u("\r\n"));
    ASSERT_EQ(riadky.size(), 4);
    const QStringList a = riadky.at(0).split(QLatin1Char(';'));
    // The ten input fields grow to twenty: the first nine stay as they were, and the field at
    // index 9, empty in the input, now holds OMNA.
    ASSERT_EQ(a.size(), 20);
    EXPECT_EQ(a.mid(0, 9).join(QLatin1Char(';')), u("a;OMNA;1;0;160;;8;45;"));
    EXPECT_EQ(a.at(9), u("OMNA"));
    EXPECT_EQ(a.at(14), u("160"));
    EXPECT_FALSE(a.at(16).isEmpty());
    EXPECT_EQ(riadky.at(1), u("b;TRIA;1;0;150;;8;45;;;;;;;;;;;;"));
    EXPECT_EQ(riadky.at(2), u("c;OMNA;1;0;155;;8;45;;;;;;;;;;;;"));
}

TEST_F(Generuj, ChybyAVolby)
{
    p.zapis(u("vstup.csv"), "a;OMNA;1;0;160;;8;45;;\r\n");
    const QString vstup = p.subor(u("vstup.csv"));
    struct Pripad
    {
        QStringList argumenty;
        int navrat;
        const char *chyba; // the start of the message on standard error
    };
    const Pripad pripady[] = {
        {{p.subor(u("niet.csv")), p.subor(u("von.csv"))}, 1, "Súbor >"},
        {{vstup, p.subor(u("niet/von.csv"))}, 1, "Súbor >"},
        {{vstup}, 2, "Čakám dva súbory"},
        {{vstup, vstup, vstup}, 2, "Čakám dva súbory"},
        {{u("--json"), vstup, vstup}, 2, "Neznáma voľba >--json<"},
        {{u("--cesta"), p.cesta(), vstup, vstup}, 2, "Voľba --cesta je zadaná dvakrát."},
    };
    for (const Pripad &c : pripady) {
        // --cesta is already given once here, so the last case repeats it merely by naming it
        // again.
        const Beh b = spusti(QStringList{u("generuj"), u("--cesta"), p.cesta()} + c.argumenty);
        EXPECT_EQ(b.navrat, c.navrat) << c.argumenty.join(u(" ")).toStdString();
        EXPECT_TRUE(b.chyby.startsWith(u(c.chyba))) << b.chyby.toStdString();
        EXPECT_EQ(b.vystup, QString());
    }
    // The case that writes to niet/von.csv must not create the folder on its way to failing.
    EXPECT_FALSE(QFile::exists(p.subor(u("niet"))));
}

// The tool's usage names every subcommand; each subcommand has its own.
TEST_F(Generuj, Navody)
{
    const Beh hlavny = spusti({u("--help")});
    EXPECT_EQ(hlavny.navrat, 0);
    for (const char *prikaz :
         {"zostava", "ponuka", "pdf", "skript", "generuj", "verzia", "aktualizuj"}) {
        // The line break, the indent and the closing space make this match an entry of the command
        // list, not the name somewhere inside other text.
        EXPECT_TRUE(hlavny.vystup.contains(u("\n  %1 ").arg(u(prikaz)))) << prikaz;
        EXPECT_TRUE(hlavny.vystup.contains(u("fumora-cli %1 --cesta").arg(u(prikaz)))) << prikaz;
        const Beh b = spusti({u(prikaz), u("--help")});
        EXPECT_EQ(b.navrat, 0) << prikaz;
        EXPECT_TRUE(b.vystup.startsWith(u("Použitie: fumora-cli %1").arg(u(prikaz)))) << prikaz;
        EXPECT_EQ(b.chyby, QString()) << prikaz;
    }
    const Beh zly = spusti({u("nieco")});
    EXPECT_EQ(zly.navrat, 2);
    EXPECT_EQ(zly.vystup, QString());
}

} // namespace
} // namespace fumora
