// The batch generator on a copy of the installation data: the table, opening
// and saving, the run row by row, skipped rows, cancel.

#include "app/cli/beh.h"
#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "tables/kodovanie.h"
#include "tests/support/generator_riadky.h"
#include "tests/support/testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

QStringList vysledky(const TPubStrGrid &g, int r)
{
    QStringList v;
    for (int c = TGenerator::PrvyVysledok; c <= TGenerator::PoslednyVysledok; ++c)
        v << g.Cells(c, r);
    return v;
}

// A user's step in a window: a click, a pick from a list or typing.
struct Krok
{
    enum Akcia { klik, vyber, pis } akcia;
    const char *meno;
    const char *hodnota = "";
};

// The steps in their order; the first refused one fails with its control.
::testing::AssertionResult urob(TFormular &okno, std::initializer_list<Krok> kroky)
{
    for (const Krok &k : kroky) {
        const pouzivatel::Vysledok v = k.akcia == Krok::klik ? pouzivatel::klik(okno, u(k.meno))
                                       : k.akcia == Krok::vyber
                                           ? pouzivatel::vyber(okno, u(k.meno), u(k.hodnota))
                                           : pouzivatel::pis(okno, u(k.meno), u(k.hodnota));
        if (!v.ok())
            return ::testing::AssertionFailure() << k.meno << ": " << v.chyba.toStdString();
    }
    return ::testing::AssertionSuccess();
}

class Generator : public ::testing::Test
{
protected:
    Generator() { beh::zobraz_bez_prihlasenia(app); }

    TFUMORA_systems &okno() { return *app.FUMORA_systems; }
    TGenerator &gen() { return *app.Generator; }
    TPubStrGrid &tab() { return app.Generator->PubStrGrid1; }

    // Lines of a semicolon file written below the program folder.
    QString subor(const QString &meno, const QStringList &riadky)
    {
        p.zapis(meno, test::cp1250(riadky.join(u("\r\n")) + u("\r\n")));
        return p.subor(meno);
    }
    QStringList riadky_tabulky()
    {
        QStringList t;
        for (int r = 0; r < tab().RowCount(); ++r) {
            QStringList riadok;
            for (int c = 0; c < tab().ColCount(); ++c)
                riadok << tab().Cells(c, r);
            t << riadok.join(QLatin1Char('|'));
        }
        return t;
    }

    test::ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
};

TEST_F(Generator, Okno)
{
    EXPECT_EQ(gen().Caption(), u("FUMORA Generátor"));
    EXPECT_EQ(gen().Label1.Caption(), u("iba OMNA, OMNA s vetracou šachtou a OMNA dvojprieduch"));
    EXPECT_EQ(gen().Label1.FontColor(), QColor(Qt::red));
    EXPECT_TRUE(gen().Label1.FontBold());
    EXPECT_EQ(tab().ColCount(), 20);
    EXPECT_EQ(tab().FixedRows(), 1);
    EXPECT_EQ(tab().FixedCols(), 0);
    EXPECT_EQ(tab().DefaultRowHeight(), 20);
    const QStringList hlavicky = {u("-"),        u("vlastny text"), u("system\t"), u("prieduch\t"),
                                  u("sachta\t"), u("dn1\t"),        u("dn2\t"),    u("vyska\t"),
                                  u("nap1\t"),   u("nap2\t"),       u("-"),        u("hmotnost"),
                                  u("cena"),     u("vyska"),        u("hmonost2"), u("DN"),
                                  u("nazov "),   u("cena bez DPH"), u("\t"),       QString()};
    for (int c = 0; c < 20; ++c)
        EXPECT_EQ(tab().Cells(c, 0), hlavicky.at(c)) << c;
    EXPECT_EQ(gen().Button1.Caption(), u("Otvoriť"));
    EXPECT_EQ(gen().Button2.Caption(), u("Uložiť"));
    EXPECT_EQ(gen().generovať.Caption(), u("generovať"));
    EXPECT_FALSE(gen().TL_zrusit.Enabled());
}

// The default input file is read when the window is shown: the setting's
// file, else "KZ generuj.csv" in the program folder; none is no error.
TEST_F(Generator, PredvolenySubor)
{
    struct Pripad
    {
        const char *nastavenie; // nullptr: no settings file
        const char *subor;      // the file that lies there
        const char *ocakavane;  // column 1 of row 1 after showing
    };
    const Pripad pripady[] = {
        {nullptr, nullptr, ""},
        {nullptr, "KZ generuj.csv", "predvoleny"},
        {"vstupy\\gen.csv", "vstupy\\gen.csv", "z nastavenia"},
        {"", "KZ generuj.csv", "predvoleny"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nastavenie ? c.nastavenie : "bez nastavenia");
        QFile::remove(p.subor(u("settings\\generator.fpl")));
        QFile::remove(p.subor(u("KZ generuj.csv")));
        tab().SetCell(1, 1, QString());
        if (c.nastavenie)
            p.zapis(u("settings\\generator.fpl"), test::cp1250(u(c.nastavenie) + u("\r\n")));
        if (c.subor)
            subor(u(c.subor), {u(c.ocakavane) + u(";OMNA;")});
        gen().Close();
        gen().Show();
        EXPECT_EQ(tab().Cells(1, 1), u(c.ocakavane));
    }
    EXPECT_TRUE(p.dialogy().spravy().isEmpty());
}

// Opening fills from column 1 and keeps the inputs the file does not reach; a
// saved table opens back unchanged; failures say so and change nothing.
TEST_F(Generator, OtvorenieAUlozenie)
{
    const QString prvy =
        subor(u("prvy.csv"), {u("a;OMNA;1;0;160;;8;45;;x;1;2;3;4;5;6;7;"),
                              u("b;TRIA;1;0;150;;8;90;;"), u("c;OMNA;2;0;180;180;7;45;45;")});
    const QString druhy = subor(u("druhy.csv"), {u("A;KERAMA;")});
    p.dialogy().odpovedz(prvy);
    gen().Button1Click();
    p.dialogy().odpovedz(druhy);
    gen().Button1Click();
    EXPECT_EQ(tab().Cells(1, 1), u("A"));
    EXPECT_EQ(tab().Cells(2, 1), u("KERAMA"));
    EXPECT_EQ(tab().Cells(3, 1), u("1"));     // beyond the second file's fields
    EXPECT_EQ(tab().Cells(17, 1), QString()); // figures go with the table they belong to
    EXPECT_EQ(tab().Cells(1, 3), u("c"));     // beyond its lines
    EXPECT_EQ(tab().Cells(0, 1), QString());
    const auto &z = p.dialogy().zaznamy();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z.at(0).druh, ZaznamDialogy::Zaznam::Otvor);
    EXPECT_EQ(QDir(z.at(0).priecinok), QDir(p.cesta()));

    // Saved, then opened into a fresh window: the same table, the same file.
    const QStringList pred = riadky_tabulky();
    p.dialogy().odpovedz(p.subor(u("ulozeny.csv")));
    gen().Button2Click();
    EXPECT_EQ(p.dialogy().zaznamy().last().druh, ZaznamDialogy::Zaznam::Uloz);
    const QByteArray ulozeny = p.citaj(u("ulozeny.csv"));
    EXPECT_TRUE(ulozeny.startsWith("A;KERAMA;1;0;160;;8;45;;;;;;;;;;;;\r\n"))
        << ulozeny.toStdString();
    {
        TGenerator novy(p.prostredie());
        novy.nacitaj(p.subor(u("ulozeny.csv")));
        for (int i = 0; i < 2; ++i) { // a second round changes nothing either
            gen().nacitaj(p.subor(u("ulozeny.csv")));
            EXPECT_EQ(riadky_tabulky(), pred);
        }
        for (int r = 0; r < tab().RowCount(); ++r)
            for (int c = 0; c < tab().ColCount(); ++c)
                EXPECT_EQ(novy.PubStrGrid1.Cells(c, r), tab().Cells(c, r)) << c << "," << r;
        EXPECT_EQ(novy.PubStrGrid1.RowCount(), tab().RowCount());
        novy.uloz(p.subor(u("znova.csv")));
        EXPECT_EQ(p.citaj(u("znova.csv")), ulozeny);
    }

    // A missing file, a folder that is not there, cancelled dialogs.
    p.dialogy().vymaz();
    p.dialogy().odpovedz(p.subor(u("chyba.csv")));
    gen().Button1Click();
    p.dialogy().odpovedz(p.subor(u("niet/von.csv")));
    gen().Button2Click();
    gen().Button1Click();
    gen().Button2Click();
    EXPECT_EQ(riadky_tabulky(), pred);
    const QStringList s = p.dialogy().spravy();
    ASSERT_EQ(s.size(), 2);
    EXPECT_TRUE(s.at(0).contains(u("chyba.csv"))) << s.at(0).toStdString();
    EXPECT_TRUE(s.at(1).contains(u("von.csv"))) << s.at(1).toStdString();
    EXPECT_FALSE(QFile::exists(p.subor(u("niet"))));
}

// One run over every kind of row. Results come from the main window as a
// user's own build of the same assembly shows them; other rows stay as
// they were; a DN not in the list leaves no figures; no dialog, no file.
TEST_F(Generator, Beh)
{
    const QString x = u("x;x;x;x;x;x;x;x;");
    subor(u("vstup.csv"),
          {u("vlastny text;system;prieduch;sachta;dn1;dn2;vyska;nap1;nap2;"),
           u("dvoj;OMNA;2;0;180;180;7;45;90;"), u("jedna;OMNA;1;0;160;;8;45;;"),
           u("tria;TRIA;1;0;150;;8;45;;") + x, u("dvoj so sachtou;OMNA;2;1;160;;8;45;;") + x,
           u("mimo;OMNA;1;0;155;;8;45;;") + x, u("90;OMNA;1;1;200;;6;90;;"),
           u("iny text;OMNA;1;0;180;;5;nie;;"), u(";;;"), u("prazdna vyska;OMNA;1;0;180;;;45;;")});
    gen().nacitaj(p.subor(u("vstup.csv")));
    const QStringList pred = riadky_tabulky();
    const QStringList ponuky = QDir(p.subor(u("ponuky"))).entryList(QDir::Files);
    QList<int> uhol45; // rows after which PP_1rb45 is checked
    QList<bool> okno_zakazane;
    gen().spracujUdalosti = [&] {
        if (okno().PP_1rb45.Checked())
            uhol45 << gen().ProgressBar1.Position();
        okno_zakazane << !pouzivatel::klik(okno(), u("TL_CP_vytvorit")).ok();
    };
    const TGenerator::Beh b = gen().generovaťClick();

    EXPECT_EQ(b.zostavy, 4);
    EXPECT_EQ(b.vynechane, (QList<int>{6, 10}));
    EXPECT_FALSE(b.zrusene);
    EXPECT_TRUE(b.zastavene.isEmpty());
    EXPECT_EQ(uhol45.mid(uhol45.indexOf(2)), (QList<int>{2, 3, 4, 5, 6, 10, 11}));
    EXPECT_EQ(okno_zakazane, QList<bool>(11, true));
    EXPECT_TRUE(pouzivatel::klik(okno(), u("TL_CP_vytvorit")).ok()); // the window is back
    pouzivatel::klik(okno(), u("btSpat"));

    const QStringList riadky = riadky_tabulky();
    for (int r : {1, 4, 5, 9}) // header, TRIA, two flues with a shaft, no system
        EXPECT_EQ(riadky.at(r), pred.at(r)) << r;
    for (int r : {6, 10})
        EXPECT_EQ(vysledky(tab(), r), QStringList(8, QString())) << r;
    for (int r : {2, 3, 7, 8})
        EXPECT_FALSE(tab().Cells(TGenerator::PrvyVysledok, r).isEmpty()) << r;
    EXPECT_EQ(tab().Cells(15, 2), u("180"));
    EXPECT_EQ(tab().Cells(15, 7), u("200"));
    EXPECT_EQ(gen().ProgressBar1.Position(), gen().ProgressBar1.Max());
    EXPECT_TRUE(gen().LA_stav.Caption().contains(u("6, 10")))
        << gen().LA_stav.Caption().toStdString();
    EXPECT_TRUE(gen().generovať.Enabled());
    EXPECT_TRUE(p.dialogy().zaznamy().isEmpty());
    EXPECT_EQ(QDir(p.subor(u("ponuky"))).entryList(QDir::Files), ponuky);

    // Row 3 as a user builds it by hand in a window of its own.
    Aplikacia ruka{p.prostredie(), platforma};
    beh::zobraz_bez_prihlasenia(ruka);
    TFUMORA_systems &o = *ruka.FUMORA_systems;
    ASSERT_TRUE(urob(o, {{Krok::klik, "TL_CP_vytvorit"},
                         {Krok::klik, "TL_OMNA"},
                         {Krok::vyber, "SPC_CB_din", "160"},
                         {Krok::pis, "SPC_CB_vyska", "8"},
                         {Krok::klik, "PP_1rb45"},
                         {Krok::klik, "MASKA_TL_vygenerovat_zostavu"}}));
    EXPECT_EQ(vysledky(tab(), 3),
              (QStringList{o.SPC_nazov.Caption(), o.SPC_LA_Hmotnost.Caption(),
                           o.SPC_LA_cena_s_DPH.Caption(), o.SPC_vyska.Caption(),
                           o.SPC_LA_Hmotnost_v.Caption(), o.SPC_DN1.Caption(),
                           o.SPC_meno_specifikacie.Text(), o.SPC_LA_cena_bez_DPH.Caption()}));
    EXPECT_NE(o.SPC_LA_cena_s_DPH.Caption(), QString());
}

// 1 000 rows of every OMNA kind give the bytes, and the error log the lines,
// they gave before the run was made faster (SHA-256 below, from a folder
// with no log); the run leaves no recovery copy: none of its quotes is the
// user's.
TEST_F(Generator, TisicRiadkovAkoPredtym)
{
    test::vypln_omna_riadky(tab(), 1'000);
    gen().spracujUdalosti = {};
    const TGenerator::Beh b = gen().generovaťClick();
    EXPECT_EQ(b.zostavy, 1'000);
    EXPECT_TRUE(b.zastavene.isEmpty()) << b.zastavene.toStdString();
    gen().uloz(p.subor(u("vysledok.csv")));
    EXPECT_EQ(QCryptographicHash::hash(p.citaj(u("vysledok.csv")), QCryptographicHash::Sha256)
                  .toHex()
                  .toStdString(),
              "02b9381ab12b649996d0d71bf1a01e6ebf36e4b4b1568e582943215f525feac4");
    EXPECT_FALSE(QFileInfo::exists(p.subor(u("settings/obnova.fcp"))));
    EXPECT_FALSE(QFileInfo::exists(p.subor(u("settings/obnova.txt"))));
    // The activations' log lines stay, in their order: held during the run
    // and written once.
    EXPECT_EQ(QCryptographicHash::hash(p.citaj(u("settings/lo_er.txt")), QCryptographicHash::Sha256)
                  .toHex()
                  .toStdString(),
              "2beb470acfaa4fd7a65e14cd719bd0e763939a514ba342fc8e518007a6a943ea");

    // The user's own build after the run keeps its recovery copy.
    ASSERT_TRUE(urob(okno(), {{Krok::klik, "TL_CP_vytvorit"},
                              {Krok::klik, "TL_OMNA"},
                              {Krok::vyber, "SPC_CB_din", "160"},
                              {Krok::pis, "SPC_CB_vyska", "8"},
                              {Krok::klik, "MASKA_TL_vygenerovat_zostavu"}}));
    EXPECT_TRUE(QFileInfo::exists(p.subor(u("settings/obnova.fcp"))));
}

// A table opened after a run: no figures or status of the table it
// replaces; a name typed without an extension is saved as .csv.
TEST_F(Generator, NovaTabulkaBezStarychVysledkov)
{
    subor(u("prvy.csv"), {u("a;OMNA;1;0;160;;8;45;;"), u("b;OMNA;2;0;180;180;7;45;90;")});
    gen().nacitaj(p.subor(u("prvy.csv")));
    ASSERT_EQ(gen().generovaťClick().zostavy, 2);
    ASSERT_FALSE(tab().Cells(TGenerator::PrvyVysledok, 2).isEmpty());
    ASSERT_FALSE(gen().LA_stav.Caption().isEmpty());

    const QString druhy = subor(u("druhy.csv"), {u("v2;OMNA;1;0;140;;6;90;;")});
    p.dialogy().odpovedz(druhy);
    gen().Button1Click();
    EXPECT_EQ(tab().Cells(1, 1), u("v2"));
    for (int r = 1; r < tab().RowCount(); ++r)
        EXPECT_EQ(vysledky(tab(), r), QStringList(8, QString())) << r;
    EXPECT_EQ(gen().LA_stav.Caption(), QString());
    EXPECT_EQ(gen().ProgressBar1.Position(), 0);

    // A saved table's figures come back with it.
    subor(u("s_vysledkami.csv"), {u("c;OMNA;1;0;160;;8;45;;;1;2;3;4;5;6;7;")});
    p.dialogy().odpovedz(p.subor(u("s_vysledkami.csv")));
    gen().Button1Click();
    EXPECT_EQ(tab().Cells(17, 1), u("7"));

    p.dialogy().odpovedz(p.subor(u("bez_pripony")));
    gen().Button2Click();
    EXPECT_TRUE(QFile::exists(p.subor(u("bez_pripony.csv"))));
    EXPECT_FALSE(QFile::exists(p.subor(u("bez_pripony"))));
}

// The table, the progress bar and the status follow the window's size.
TEST_F(Generator, NasledujeVelkostOkna)
{
    for (const auto &[sirka, vyska] : {std::pair{1400, 900}, std::pair{900, 600}}) {
        pouzivatel::zmena_velkosti(gen(), sirka, vyska);
        const TOvladac &t = gen().PubStrGrid1_ovladac;
        EXPECT_EQ(t.Left() + t.Width(), sirka - 8) << sirka;
        EXPECT_EQ(t.Top() + t.Height(), vyska - 8) << sirka;
        EXPECT_EQ(gen().ProgressBar1.Left() + gen().ProgressBar1.Width(), sirka - 12);
        EXPECT_LE(gen().LA_stav.Left() + gen().LA_stav.Width(), sirka);
    }
}

// With no quote open, the run leaves the main window as it found it: the
// start panel alone, no system's settings under it.
TEST_F(Generator, HlavneOknoPoBehu)
{
    auto viditelne = [this] {
        QStringList v;
        for (const TOvladac *c : okno().ovladace().vsetky()) {
            bool vidno = true; // itself and every panel around it
            for (const TOvladac *r = c; r; r = r->Parent())
                vidno = vidno && r->Visible();
            if (vidno)
                v << c->Name();
        }
        return v.join(QLatin1Char(' ')).toStdString();
    };
    const std::string pred = viditelne();
    subor(u("vstup.csv"), {u("a;OMNA;1;0;160;;8;45;;"), u("b;OMNA;1;0;155;;8;45;;")});
    gen().nacitaj(p.subor(u("vstup.csv")));
    ASSERT_EQ(gen().generovaťClick().zostavy, 1);
    EXPECT_EQ(viditelne(), pred);
    EXPECT_FALSE(okno().Panel_zakladne_nastavenia.Visible());
}

// Cancel stops after the row being built; the rows done keep their results.
// A quote the user keeps open is never built over.
TEST_F(Generator, ZrusenieAOtvorenaPonuka)
{
    subor(u("vstup.csv"),
          {u("a;OMNA;1;0;160;;8;45;;"), u("b;OMNA;1;0;180;;8;45;;"), u("c;OMNA;1;0;200;;8;45;;")});
    gen().nacitaj(p.subor(u("vstup.csv")));
    int riadkov = 0;
    gen().spracujUdalosti = [&] {
        if (++riadkov == 2) {
            EXPECT_TRUE(pouzivatel::klik(gen(), u("TL_zrusit")).ok());
        }
    };
    gen().Show();
    TGenerator::Beh b = gen().generovaťClick();
    EXPECT_TRUE(b.zrusene);
    EXPECT_EQ(b.zostavy, 2);
    EXPECT_FALSE(tab().Cells(TGenerator::PrvyVysledok, 2).isEmpty());
    EXPECT_TRUE(tab().Cells(TGenerator::PrvyVysledok, 3).isEmpty());
    EXPECT_TRUE(gen().LA_stav.Caption().startsWith(u("Zrušené po riadku 2.")))
        << gen().LA_stav.Caption().toStdString();
    EXPECT_FALSE(gen().TL_zrusit.Enabled());
    EXPECT_TRUE(okno().Enabled());

    // An unsaved quote: its save dialog once; cancelled, nothing is built.
    gen().spracujUdalosti = {};
    ASSERT_TRUE(pouzivatel::klik(okno(), u("TL_CP_vytvorit")).ok());
    const QString nazov = okno().nazov_cenovej_ponuky;
    b = gen().generovaťClick();
    EXPECT_EQ(b.zostavy, 0);
    EXPECT_FALSE(b.zastavene.isEmpty());
    EXPECT_EQ(okno().nazov_cenovej_ponuky, nazov);
    EXPECT_TRUE(tab().Cells(TGenerator::PrvyVysledok, 3).isEmpty());
    ASSERT_EQ(p.dialogy().zaznamy().size(), 2);
    EXPECT_EQ(p.dialogy().zaznamy().at(0).druh, ZaznamDialogy::Zaznam::Uloz);
    EXPECT_EQ(p.dialogy().spravy(), QStringList{b.zastavene});
}

} // namespace
} // namespace fumora
