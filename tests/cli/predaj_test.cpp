// fumora-cli porovnaj and cennik on a copy of the installation data: their
// figures equal single zostava builds, their files and their errors.

#include "app/cli/prikazy.h"
#include "tests/support/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>

namespace fumora {
namespace {

// Checks the two subcommands that build several assemblies in one run by building the same
// assemblies singly and comparing the values. The fixture's spusti runs a command in-process and
// returns a Beh; zostava uses it for a single build and hands back that build's hodnoty. The
// comparison tests feed the button, DN and height of a variant or a CSV line into zostava, so no
// prices are written down here.
struct Beh
{
    int navrat = -1;
    QString vystup, chyby;

    // Text that is not a JSON object gives an empty object instead of an error, and two empty
    // objects are equal. A test must therefore also check something that an empty one cannot
    // satisfy, such as the 3 varianty.
    QJsonObject json() const { return QJsonDocument::fromJson(vystup.toUtf8()).object(); }
};

class Predaj : public ::testing::Test
{
protected:
    Beh spusti(const QString &prikaz, const QStringList &volby, bool terminal = false)
    {
        Beh b;
        QTextStream out(&b.vystup);
        QTextStream err(&b.chyby);
        const QStringList a = QStringList{QStringLiteral("--cesta"), p.cesta()} + volby;
        // cennik is called directly so that terminal can be passed on, and it takes the arguments
        // without the subcommand's name. For the other commands terminal has no effect.
        if (prikaz == QLatin1String("cennik"))
            b.navrat = cli::cennik(a, out, err, p.cesta(), terminal);
        else
            b.navrat = cli::spusti(QStringList{prikaz} + a, out, err, p.cesta());
        return b;
    }

    // The main values of a single build, as zostava prints them.
    QJsonObject zostava(const QString &tlacidlo, const QString &dn, const QString &vyska)
    {
        const Beh b = spusti(QStringLiteral("zostava"),
                             {QStringLiteral("--tlacidlo"), tlacidlo, QStringLiteral("--dn"), dn,
                              QStringLiteral("--vyska"), vyska, QStringLiteral("--json")});
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method has one to
        // return. After a failed build the caller still gets an object and goes on comparing.
        EXPECT_EQ(b.navrat, 0) << b.chyby.toStdString();
        return b.json().value(QStringLiteral("hodnoty")).toObject();
    }

    test::ProgramovyPriecinok p{true};
};

TEST_F(Predaj, PorovnanieSaRovnaSamostatnymZostavam)
{
    const Beh b = spusti(QStringLiteral("porovnaj"),
                         {QStringLiteral("--vyska"), QStringLiteral("9,5"), QStringLiteral("--dn"),
                          QStringLiteral("150"), QStringLiteral("--tlacidlo"),
                          QStringLiteral("TL_KERAMA_DVOJ"), QStringLiteral("--tlacidlo"),
                          QStringLiteral("TL_tria"), QStringLiteral("--tlacidlo"),
                          QStringLiteral("TL_OMNA"), QStringLiteral("--json")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const QJsonArray v = b.json().value(QStringLiteral("varianty")).toArray();
    ASSERT_EQ(v.size(), 3);
    // One --dn 150 is given for the three systems, and each answers with a size of its own: 150
    // for TL_tria, 160 for TL_OMNA and 140/140-160/160 for TL_KERAMA_DVOJ. The variants come in
    // the order of the --tlacidlo options, which the index below relies on.
    const struct
    {
        const char *tlacidlo, *dn;
    } ocakavane[] = {{"TL_KERAMA_DVOJ", "140/140-160/160"}, {"TL_tria", "150"}, {"TL_OMNA", "160"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject x = v.at(i).toObject();
        EXPECT_EQ(x.value(QStringLiteral("tlacidlo")).toString(),
                  QLatin1String(ocakavane[i].tlacidlo));
        EXPECT_EQ(x.value(QStringLiteral("dn")).toString(), QLatin1String(ocakavane[i].dn));
        // The single build is asked for the size found, not for 150, and the whole hodnoty object
        // must agree, not just the prices.
        EXPECT_EQ(x.value(QStringLiteral("hodnoty")).toObject(),
                  zostava(QLatin1String(ocakavane[i].tlacidlo), QLatin1String(ocakavane[i].dn),
                          QStringLiteral("9,5")))
            << ocakavane[i].tlacidlo;
    }
}

TEST_F(Predaj, CennikSaRovnaSamostatnymZostavam)
{
    const QString csv = p.subor(QStringLiteral("cennik.csv"));
    const Beh b =
        spusti(QStringLiteral("cennik"),
               {QStringLiteral("--tlacidlo"), QStringLiteral("TL_PYRA"),
                QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria_SLIM"),
                QStringLiteral("--vysky"), QStringLiteral("5-6"), QStringLiteral("--csv"), csv});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    EXPECT_TRUE(b.vystup.contains(QStringLiteral("Verzia programu: 1,0")));
    EXPECT_TRUE(b.vystup.contains(QStringLiteral("Verzia databázy: ")));
    // No terminal, no progress line.
    EXPECT_EQ(b.chyby, QString());

    const QByteArray obsah = p.citaj(QStringLiteral("cennik.csv"));
    const QStringList riadky = QString::fromLatin1(obsah).split(QStringLiteral("\r\n"));
    // Keeps dole from being empty, so that its first and last lines can be taken below.
    ASSERT_GT(riadky.size(), 3);
    EXPECT_EQ(riadky.first(),
              QStringLiteral("tlacidlo;system;DN;vyska;cena bez DPH;cena s DPH;hmotnost"));
    EXPECT_EQ(riadky.last(), QString()); // every line ends with CR LF

    // Sampled cells: the first, one in the middle and the last.
    const QStringList dole = riadky.mid(1, riadky.size() - 2);
    // With 14 pieces, taking 12 from index 1 drops the header and the empty last piece. Index 12 /
    // 2 = 6 is then the first line of the second button, as each button has 3 x 2 = 6 lines.
    for (const QString &riadok : {dole.first(), dole.at(dole.size() / 2), dole.last()}) {
        const QStringList f = riadok.split(QLatin1Char(';'));
        ASSERT_EQ(f.size(), 7) << riadok.toStdString();
        const QJsonObject h = zostava(f.at(0), f.at(2), f.at(3));
        EXPECT_EQ(f.at(1), h.value(QStringLiteral("SPC_nazov")).toString());
        EXPECT_EQ(f.at(4), h.value(QStringLiteral("SPC_LA_cena_bez_DPH")).toString());
        EXPECT_EQ(f.at(5), h.value(QStringLiteral("SPC_LA_cena_s_DPH")).toString());
        EXPECT_EQ(f.at(6), h.value(QStringLiteral("SPC_LA_Hmotnost")).toString());
        // Accepts 104,50 and a plain 104, refuses 104.50.
        EXPECT_TRUE(f.at(4).contains(QLatin1Char(',')) || !f.at(4).contains(QLatin1Char('.')));
    }
    // Button by button, DN by DN, heights up.
    EXPECT_EQ(dole.size(), 12); // 3 DN x 2 heights each
    EXPECT_TRUE(dole.first().startsWith(QStringLiteral("TL_PYRA;PYRA;")));
    EXPECT_TRUE(dole.last().startsWith(QStringLiteral("TL_tria_SLIM;TRIA DARA;")));
    EXPECT_TRUE(dole.last().split(QLatin1Char(';')).at(3) == QStringLiteral("6"));
}

TEST_F(Predaj, CennikUkazujePriebehLenNaTermanali)
{
    const Beh b = spusti(QStringLiteral("cennik"),
                         {QStringLiteral("--tlacidlo"), QStringLiteral("TL_PYRA"),
                          QStringLiteral("--vysky"), QStringLiteral("5-5")},
                         true);
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    // The total is left out because it follows from the number of DNs in the data. The carriage
    // return lets a count overwrite the one before, and the closing line break frees the line for
    // later output.
    EXPECT_TRUE(b.chyby.startsWith(QStringLiteral("\rCenník: 1 / "))) << b.chyby.toStdString();
    EXPECT_TRUE(b.chyby.endsWith(QStringLiteral(" zostáv\n"))) << b.chyby.toStdString();
}

TEST_F(Predaj, ChybneVolby)
{
    const QStringList dve = {QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"),
                             QStringLiteral("--tlacidlo"), QStringLiteral("TL_OMNA")};
    // Holds --dn too, so the cases that use it lack neither option and fail for the reason being
    // tested.
    const QStringList vyska = {QStringLiteral("--vyska"), QStringLiteral("8"),
                               QStringLiteral("--dn"), QStringLiteral("150")};
    // Each call has to be refused for the reason named in sprava. The list dve + dve.mid(2) names
    // TL_OMNA a second time and lacks --vyska as well, yet the repetition is what must be
    // reported. The height 8.5 fails on its point, as decimals take a comma like the 9,5 above. A
    // range must not run downwards like 9-4, nor start at 0 like 0-4.
    const struct
    {
        const char *prikaz;
        QStringList volby;
        const char *sprava;
    } pripady[] = {
        {"porovnaj", vyska + QStringList{QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria")},
         "2 až 4"},
        {"porovnaj", dve + dve.mid(2) + QStringList{QStringLiteral("--dn"), QStringLiteral("150")},
         "dvakrát"},
        {"porovnaj",
         dve + QStringList{QStringLiteral("--vyska"), QStringLiteral("8.5"), QStringLiteral("--dn"),
                           QStringLiteral("150")},
         ">8.5<"},
        {"porovnaj", dve + QStringList{QStringLiteral("--vyska"), QStringLiteral("8")}, "--dn"},
        {"porovnaj",
         vyska + QStringList{QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"),
                             QStringLiteral("--tlacidlo"), QStringLiteral("TL_GASA")},
         ">TL_GASA<"},
        {"porovnaj",
         vyska + QStringList{QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"),
                             QStringLiteral("--tlacidlo"), QStringLiteral("TL_KOMBI")},
         "TL_KOMBI"},
        {"porovnaj", vyska + dve + QStringList{QStringLiteral("--csv"), QStringLiteral("x")},
         "--csv"},
        {"cennik", {QStringLiteral("--vysky"), QStringLiteral("4-15")}, "--tlacidlo"},
        {"cennik",
         {QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"), QStringLiteral("--vysky"),
          QStringLiteral("9-4")},
         ">9-4<"},
        {"cennik",
         {QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"), QStringLiteral("--vysky"),
          QStringLiteral("0-4")},
         ">0-4<"},
        {"cennik", {QStringLiteral("--tlacidlo"), QStringLiteral("Button11")}, ">Button11<"},
        {"cennik",
         {QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"), QStringLiteral("--json")},
         "--json"},
    };
    for (const auto &c : pripady) {
        const Beh b = spusti(QLatin1String(c.prikaz), c.volby);
        EXPECT_EQ(b.navrat, 2) << c.sprava;
        EXPECT_TRUE(b.chyby.contains(QString::fromUtf8(c.sprava))) << b.chyby.toStdString();
        EXPECT_EQ(b.vystup, QString()) << c.sprava;
    }
}

TEST_F(Predaj, NezapisanySuborJeZlyhanie)
{
    const Beh b = spusti(QStringLiteral("cennik"),
                         {QStringLiteral("--tlacidlo"), QStringLiteral("TL_PYRA"),
                          QStringLiteral("--vysky"), QStringLiteral("5-5"), QStringLiteral("--csv"),
                          p.subor(QStringLiteral("niet/cennik.csv")), QStringLiteral("--pdf"),
                          p.subor(QStringLiteral("niet/cennik.pdf"))});
    EXPECT_EQ(b.navrat, 1);
    // A count of 2 shows that one file's failure does not keep the other from being tried and
    // reported.
    EXPECT_EQ(b.chyby.count(QStringLiteral("sa nezapísal")), 2) << b.chyby.toStdString();
}

} // namespace
} // namespace fumora
