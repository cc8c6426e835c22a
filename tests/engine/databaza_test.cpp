// The element catalogue: loading "settings\databaza.csv" into TAB1, the
// quick-search lists, the first-match lookups and their index.

#include "engine/databaza.h"
#include "tests/engine/katalog.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <random>

namespace fumora {
namespace {

using test::hlavicky;
using test::prvok;
using test::riadok_katalogu;

// Checks how the catalogue is parsed from its file into a grid, and how code and name lookups stay
// equal to what that grid holds. Most tests write a file into a temporary program folder, run the
// load button's handler, then read back the grid, the quick-search lists, the recorded messages
// and the lookups. Two header lines open each file, so data line n, counted from 0, belongs in
// grid row n + 2. Cells below a shorter load are kept, so a test that loads twice also checks what
// the first load left. The later tests change the grid directly or compare several programs over
// one folder.
const QString kNepodarilo = QStringLiteral("Nepodarilo sa otvoriť databázu. Ukončite program.");

// Inside this namespace the fixture's name hides the catalogue class, so the tests write
// fumora::Katalog when they mean the latter.
class Katalog : public test::Aplikacia_test
{
protected:
    // Both the window's path label and the missing-file message are compared with this text, so it
    // has to use the platform's own separators.
    QString cesta_databazy() const
    {
        return QDir::toNativeSeparators(p.subor(QStringLiteral("settings\\databaza.csv")));
    }
    // Both bounds are included. Starting at 2 makes the number in a code equal its row, because
    // the headers fill rows 0 and 1: kody(2, 99, "P") puts P55 in row 55. Starting at 1 shifts it
    // by one, so B2 lands in row 3.
    QStringList kody(int od, int po, const QString &predpona)
    {
        QStringList r;
        for (int i = od; i <= po; ++i)
            r << prvok(predpona + QString::number(i));
        return r;
    }
};

TEST_F(Katalog, PatRiadkov)
{
    nacitaj({hlavicky(), prvok(QStringLiteral("A1")), prvok(QStringLiteral("A2")),
             prvok(QStringLiteral("A3"))});
    const TPubStrGrid &t = katalog().TAB1;
    EXPECT_TRUE(spravy().isEmpty());
    // Five lines were read, both headers included, and the grid is nine rows longer: 5 + 9 = 14.
    // The same sum gives 12 for three lines and 59 for fifty in the tests below.
    EXPECT_EQ(t.RowCount(), 14);
    // Column 0 holds the row number, and columns 1 to 31 hold the fields under their own numbers.
    EXPECT_EQ(t.ColCount(), 32);
    EXPECT_EQ(t.FixedRows(), 2);
    // Cells takes the column first and the row second.
    EXPECT_EQ(t.Cells(3, 0), QStringLiteral("SAP_KOD"));
    EXPECT_EQ(t.Cells(3, 1), QStringLiteral("kod2"));
    EXPECT_EQ(t.Cells(3, 2), QStringLiteral("A1"));
    EXPECT_EQ(t.Cells(8, 4), QStringLiteral("N A3"));
    EXPECT_EQ(t.Cells(0, 0), QStringLiteral("0"));
    // Counting lines from 0, the number of line n stands in row n + 1. The last line, 4, therefore
    // numbers row 5, which has no data of its own, and row 6 stays blank.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(t.Cells(0, r), QString::number(r - 1)) << r;
    EXPECT_EQ(t.Cells(0, 6), QString());
    // The lists are columns 3 and 8 read from row 0 down, so the two header texts come before the
    // first element.
    EXPECT_EQ(okno().CB_zoznam_KOD.Items(), QStringList({"SAP_KOD", "kod2", "A1", "A2", "A3"}));
    EXPECT_EQ(okno().CB_zoznam_NAZOV.Items(),
              QStringList({"NAZOV", "nazov2", "N A1", "N A2", "N A3"}));
    EXPECT_EQ(db().LA_databazy.Caption(), cesta_databazy());
}

// A catalogue needs no program run: a window made over it shows its grid, and its
// loads fill that window's lists.
TEST_F(Katalog, MimoBehu)
{
    const QString subor = p.subor(QStringLiteral("settings\\iny.csv"));
    p.zapis(QStringLiteral("settings\\iny.csv"),
            test::cp1250(hlavicky() + QStringLiteral("\r\n") + prvok(QStringLiteral("B1")) +
                         QStringLiteral("\r\n")));
    Prostredie prostredie(p.cesta());
    // The first load runs before any window exists for this catalogue, so parsing and lookups must
    // work without lists to fill.
    fumora::Katalog k(prostredie);
    k.otvorenie(subor);
    EXPECT_TRUE(k.nacitana());
    EXPECT_EQ(k.PrvokToIndex(QStringLiteral("B1"), 3), 2);
    // The application's own catalogue never loaded this file, so a hit here would mean that the
    // two catalogues share state.
    EXPECT_FALSE(katalog().Existuje_prvok(QStringLiteral("B1")));

    TDatabaza okno_katalogu(prostredie, k);
    // The window works on the catalogue's grid itself, not on a copy. The catalogue is declared
    // first and so outlives the window.
    EXPECT_EQ(&okno_katalogu.TAB1_ovladac.grid(), &k.TAB1);
    // The code list is borrowed from the fixture's main window, and the null stands for a name
    // list that is not there. The load that follows has to cope with having just one list.
    okno_katalogu.nastav_zoznamy(&okno().CB_zoznam_KOD, nullptr);
    k.otvorenie(subor); // the unchanged reload skips the parse, not the lists
    EXPECT_EQ(okno().CB_zoznam_KOD.Items(), QStringList({"SAP_KOD", "kod2", "B1"}));
}

TEST_F(Katalog, DeleniePoli)
{
    struct Pripad
    {
        QString riadok;
        // A column missing from the map is expected to read as an empty string, so text that slips
        // into a neighbouring column also fails the test.
        std::map<int, QString> polia; // the non-empty columns of the row
    };
    // Quotes have no special meaning: a;"b;c";d gives four fields, with the quote marks kept in
    // the second and third. Spaces are kept too, and a trailing semicolon adds no text. In the row
    // of growing lengths the leading semicolon makes field 1 empty, so "a" is in column 2, and the
    // double semicolon leaves column 10 empty.
    const QList<Pripad> pripady = {
        {QStringLiteral("x;y;z"), {{1, "x"}, {2, "y"}, {3, "z"}}},
        {QStringLiteral("x;y;"), {{1, "x"}, {2, "y"}}},
        {QStringLiteral("a;\"b;c\";d"), {{1, "a"}, {2, "\"b"}, {3, "c\""}, {4, "d"}}},
        {QStringLiteral(" a ;; b"), {{1, " a "}, {3, " b"}}},
        // Fields 32 ... 35 are read and dropped; empty fields after 35 are harmless.
        {riadok_katalogu({{31, "f31"}, {32, "f32"}, {35, "f35"}}, 35) + QString(10, u';'),
         {{31, "f31"}}},
        {QStringLiteral("áäčďéíĺľňóôŕšťúýž;€"), {{1, "áäčďéíĺľňóôŕšťúýž"}, {2, "€"}}},
        // Fields of every length from 0 to 9 side by side.
        {QStringLiteral(";a;bb;ccc;dddd;eeeee;ffffff;ggggggg;hhhhhhhh;;iiiiiiiii;"),
         {{2, "a"},
          {3, "bb"},
          {4, "ccc"},
          {5, "dddd"},
          {6, "eeeee"},
          {7, "ffffff"},
          {8, "ggggggg"},
          {9, "hhhhhhhh"},
          {11, "iiiiiiiii"}}},
        {QStringLiteral("1234567;12345678;:;;:"),
         {{1, "1234567"}, {2, "12345678"}, {3, ":"}, {5, ":"}}},
    };
    QStringList riadky = {hlavicky()};
    // Within this loop p is the case and hides the fixture's program folder of the same name.
    for (const Pripad &p : pripady)
        riadky << p.riadok;
    nacitaj(riadky);
    EXPECT_TRUE(spravy().isEmpty());
    for (int i = 0; i < pripady.size(); ++i)
        for (int c = 1; c <= 33; ++c) {
            // Columns 32 and 33 lie beyond the 32-column grid, where a read must give an empty
            // string. This is how the dropped field f32 is checked.
            const auto it = pripady[i].polia.find(c);
            EXPECT_EQ(katalog().TAB1.Cells(c, i + 2),
                      it == pripady[i].polia.end() ? QString() : it->second)
                << "line " << i << " column " << c;
        }
}

// Texts repeated down a column are kept once, new ones keep coming (codes,
// names): every cell reads as written, also texts that differ only in a
// letter of the code page's upper half.
TEST_F(Katalog, OpakovaneAJedinecneTexty)
{
    // The first two names differ just in one accented letter, so a text store that confused
    // upper-half bytes would return the wrong one.
    const QStringList nazvy = {QStringLiteral("Rúra š"), QStringLiteral("Rúra ś"),
                               QStringLiteral("Rúra s")};
    QStringList riadky = {hlavicky()};
    constexpr int kRiadkov = 6000;
    // Column 1 alternates between two texts and column 8 cycles through 3 * 7 = 21, while columns
    // 3 and 9 get a new text on each line. Repeated and fresh texts are thus mixed within one
    // load.
    for (int i = 0; i < kRiadkov; ++i)
        riadky << riadok_katalogu({{1, i % 2 ? "TRIA" : "OMNA"},
                                   {3, QStringLiteral("K%1").arg(i)},
                                   {8, nazvy[i % 3] + QString::number(i % 7)},
                                   {9, QStringLiteral("N%1 č").arg(i)}},
                                  31);
    nacitaj(riadky);
    EXPECT_TRUE(spravy().isEmpty());
    const TPubStrGrid &t = katalog().TAB1;
    for (int i = 0; i < kRiadkov; ++i) {
        const int r = i + 2;
        ASSERT_EQ(t.Cells(1, r), i % 2 ? "TRIA" : "OMNA") << i;
        ASSERT_EQ(t.Cells(3, r), QStringLiteral("K%1").arg(i)) << i;
        ASSERT_EQ(t.Cells(8, r), nazvy[i % 3] + QString::number(i % 7)) << i;
        ASSERT_EQ(t.Cells(9, r), QStringLiteral("N%1 č").arg(i)) << i;
    }
    EXPECT_EQ(katalog().PrvokToIndex(QStringLiteral("K5999"), 3), kRiadkov + 1);
}

TEST_F(Katalog, TextZa35PolomZastaviNacitanie)
{
    // This load fills rows 2 to 7 with B1 to B6, so that rows untouched by the next load can be
    // recognised by their old text.
    nacitaj(QStringList{hlavicky()} + kody(1, 6, QStringLiteral("B")));
    nacitaj({hlavicky(), prvok(QStringLiteral("A1")),
             riadok_katalogu({{3, "ZLY"}}, 35) + QStringLiteral(";x"),
             prvok(QStringLiteral("A3"))});
    EXPECT_EQ(spravy(), QStringList{kNepodarilo});
    const TPubStrGrid &t = katalog().TAB1;
    // The failing line still counts towards the size: two headers, A1 and the bad line make 4, and
    // 4 + 9 = 13.
    EXPECT_EQ(t.RowCount(), 13);
    EXPECT_EQ(t.Cells(3, 2), QStringLiteral("A1"));
    // The failing line was not written: its row keeps the earlier load.
    EXPECT_EQ(t.Cells(3, 3), QStringLiteral("B2"));
    EXPECT_EQ(t.Cells(0, 3), QStringLiteral("2"));
    EXPECT_EQ(t.Cells(0, 4), QStringLiteral("3"));
    EXPECT_EQ(t.Cells(0, 5), QStringLiteral("4")); // the earlier load
    EXPECT_TRUE(katalog().Existuje_prvok(QStringLiteral("A1")));
    EXPECT_FALSE(katalog().Existuje_prvok(QStringLiteral("ZLY")));
    EXPECT_FALSE(katalog().Existuje_prvok(QStringLiteral("A3")));
    // The list ends at the last line that was written, although older codes such as B2 are still
    // in the grid below it.
    EXPECT_EQ(okno().CB_zoznam_KOD.Items(), QStringList({"SAP_KOD", "kod2", "A1"}));
}

TEST_F(Katalog, ChybajucaAleboNecitatelnaDatabazaNicNezmaze)
{
    nacitaj({hlavicky(), prvok(QStringLiteral("A1"))});
    const QString popis = db().LA_databazy.Caption();
    ASSERT_TRUE(QFile::remove(p.subor(QStringLiteral("settings\\databaza.csv"))));
    // Recorded messages add up, so they are cleared before each attempt to let the comparison see
    // exactly one.
    p.dialogy().vymaz();

    db().TL_nacitaj_databazuClick();
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("neexistuje databaza ") + cesta_databazy()});

    // A folder of that name exists but cannot be read as a file.
    QDir().mkpath(p.subor(QStringLiteral("settings\\databaza.csv")));
    p.dialogy().vymaz();
    db().TL_nacitaj_databazuClick();
    EXPECT_EQ(spravy(), QStringList{kNepodarilo});

    // Neither failed attempt may touch the state of the good load: three lines give 3 + 9 = 12
    // rows and three entries in each list.
    EXPECT_EQ(katalog().TAB1.RowCount(), 12);
    EXPECT_TRUE(katalog().Existuje_prvok(QStringLiteral("A1")));
    EXPECT_EQ(okno().CB_zoznam_KOD.Items().size(), 3);
    EXPECT_EQ(okno().CB_zoznam_NAZOV.Items().size(), 3);
    EXPECT_EQ(db().LA_databazy.Caption(), popis);
}

TEST_F(Katalog, PrvaZhodaVyhra)
{
    nacitaj({hlavicky(), prvok(QStringLiteral("A"), QStringLiteral("prvy")),
             prvok(QStringLiteral("B")), prvok(QStringLiteral("A"), QStringLiteral("druhy"))});
    fumora::Katalog &d = katalog();
    EXPECT_TRUE(d.Existuje_prvok(QStringLiteral("A")));
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("A"), 3), 2);
    EXPECT_EQ(d.Text_Prvok_STLPEC(QStringLiteral("A"), 8), QStringLiteral("prvy"));
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("N B"), 8), 3);
    // Row 1, the second header line, is searched; row 0 is not.
    EXPECT_TRUE(d.Existuje_prvok(QStringLiteral("kod2")));
    // Row 1 is a real match here, yet it is also the answer for a text that is not found. A caller
    // that must tell the two apart has to ask Existuje_prvok.
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("kod2"), 3), 1);
    EXPECT_FALSE(d.Existuje_prvok(QStringLiteral("SAP_KOD")));
    // Exact text only; none or empty gives row 1.
    EXPECT_FALSE(d.Existuje_prvok(QStringLiteral("a")));
    EXPECT_FALSE(d.Existuje_prvok(QStringLiteral("A ")));
    EXPECT_FALSE(d.Existuje_prvok(QString()));
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("X"), 3), 1);
    EXPECT_EQ(d.PrvokToIndex(QString(), 3), 1);
    EXPECT_TRUE(spravy().isEmpty());

    // Asking for the text of an unknown code reports the failure in three places: the returned
    // text, a message and a line in the error log.
    EXPECT_EQ(d.Text_Prvok_STLPEC(QStringLiteral("X9"), 8), QStringLiteral("Prvok neexistuje."));
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("Chyba: nenašiel:X9")});
    EXPECT_TRUE(chybovy_log().endsWith(QStringLiteral(" : Chyba: nenašiel:X9\r\n")))
        << chybovy_log().toStdString();

    QString vysledok = QStringLiteral("predtym");
    // With an empty code this overload leaves the caller's string as it was and adds no message,
    // so the count below stays at 1.
    d.Text_Prvok_STLPEC(QString(), 8, vysledok);
    EXPECT_EQ(vysledok, QStringLiteral("predtym"));
    EXPECT_EQ(spravy().size(), 1);
}

TEST_F(Katalog, KratsiaDatabazaNechavaStareRiadky)
{
    // The first load reads 100 lines and fills rows 0 to 99. The second reads 50, which makes 59
    // rows, so P50 to P58 stay visible under Q49 while P59 to P99 are hidden but kept.
    nacitaj(QStringList{hlavicky()} + kody(2, 99, QStringLiteral("P")));
    nacitaj(QStringList{hlavicky()} + kody(2, 49, QStringLiteral("Q")));
    const TPubStrGrid &t = katalog().TAB1;
    EXPECT_EQ(t.RowCount(), 59);
    EXPECT_EQ(t.Cells(3, 49), QStringLiteral("Q49"));
    EXPECT_EQ(t.Cells(0, 50), QStringLiteral("49"));
    for (int r = 51; r <= 58; ++r)
        EXPECT_EQ(t.Cells(3, r), QStringLiteral("P%1").arg(r));
    // Left-over rows are found after the current ones, hidden rows are not.
    EXPECT_EQ(katalog().PrvokToIndex(QStringLiteral("P55"), 3), 55);
    EXPECT_EQ(katalog().Text_Prvok_STLPEC(QStringLiteral("P58"), 8), QStringLiteral("N P58"));
    EXPECT_FALSE(katalog().Existuje_prvok(QStringLiteral("P59")));
    EXPECT_FALSE(katalog().Existuje_prvok(QStringLiteral("P70")));
    // P20 is gone for a different reason than P59 and P70: its row was overwritten by Q20.
    EXPECT_FALSE(katalog().Existuje_prvok(QStringLiteral("P20")));
    EXPECT_EQ(okno().CB_zoznam_KOD.Items().size(), 50);

    // Raising RowCount uncovers them.
    katalog().TAB1.SetRowCount(80);
    EXPECT_EQ(katalog().PrvokToIndex(QStringLiteral("P70"), 3), 70);
}

// A reload brings back the file whatever happened since: an edit in the
// grid, a file changed in place, emptied quick-search lists.
TEST_F(Katalog, OpakovaneNacitanieObnoviSubor)
{
    const QStringList a = {hlavicky(), prvok(QStringLiteral("A1")), prvok(QStringLiteral("A2"))};
    nacitaj(a);
    const TPubStrGrid &t = katalog().TAB1;
    // The file's bytes stay the same, so the next load has to notice that the grid itself was
    // changed and write the cells again.
    katalog().TAB1.SetCell(8, 2, QStringLiteral("upravene"));
    db().TL_nacitaj_databazuClick();
    EXPECT_EQ(t.Cells(8, 2), QStringLiteral("N A1"));
    okno().CB_zoznam_KOD.setItems({});
    db().TL_nacitaj_databazuClick();
    EXPECT_EQ(okno().CB_zoznam_KOD.Items(), QStringList({"SAP_KOD", "kod2", "A1", "A2"}));
    // B1 is as long as A1, so the new file has the same size as the old one and just its content
    // tells them apart.
    nacitaj({hlavicky(), prvok(QStringLiteral("B1")), prvok(QStringLiteral("A2"))});
    EXPECT_EQ(t.Cells(3, 2), QStringLiteral("B1"));
    EXPECT_EQ(katalog().PrvokToIndex(QStringLiteral("B1"), 3), 2);
    EXPECT_FALSE(katalog().Existuje_prvok(QStringLiteral("A1")));
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(Katalog, IndexSledujeUpravyAPresuny)
{
    nacitaj(QStringList{hlavicky()} + kody(2, 9, QStringLiteral("C")));
    fumora::Katalog &d = katalog();
    TPubStrGrid &t = d.TAB1;
    ASSERT_EQ(d.PrvokToIndex(QStringLiteral("C5"), 3), 5);

    // Editing a code in place, as the window's grid does.
    t.SetCell(3, 5, QStringLiteral("NOVY"));
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("NOVY"), 3), 5);
    EXPECT_FALSE(d.Existuje_prvok(QStringLiteral("C5")));
    EXPECT_EQ(d.Text_Prvok_STLPEC(QStringLiteral("NOVY"), 8), QStringLiteral("N C5"));

    // A duplicate above takes over, and gives way again when it goes.
    t.SetCell(3, 3, QStringLiteral("C7"));
    // Rows 3 and 7 now both hold C7, and the lookup must return the upper one. Emptying row 3 has
    // to bring row 7 back, so an index cannot simply forget the lower duplicate.
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("C7"), 3), 3);
    t.SetCell(3, 3, QString());
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("C7"), 3), 7);

    // Moving rows by drag.
    d.presun_riadok(7, 2);
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("C7"), 3), 2);
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("C2"), 3), 3);
    EXPECT_EQ(t.Cells(0, 2), QStringLiteral("6"));
    // Moving down shifts the rows in between up by one: C7 ends in row 9 and C9 goes from 9 to 8.
    d.presun_riadok(2, 9);
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("C7"), 3), 9);
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("C9"), 3), 8);

    // Moving columns: the code column now holds what column 8 held.
    d.presun_stlpec(8, 3);
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("N C9"), 3), 8);
    EXPECT_FALSE(d.Existuje_prvok(QStringLiteral("C9")));
    d.presun_stlpec(3, 8);

    // Rows inserted and deleted.
    t.InsertRow(2);
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("C9"), 3), 9);
    t.DeleteRow(9);
    EXPECT_FALSE(d.Existuje_prvok(QStringLiteral("C9")));

    // Changes inside a bulk update are seen before it ends.
    t.BeginUpdate();
    t.SetCell(3, 4, QStringLiteral("HROMADNE"));
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("HROMADNE"), 3), 4);
    t.EndUpdate();
    EXPECT_EQ(d.PrvokToIndex(QStringLiteral("HROMADNE"), 3), 4);
}

// Any sequence of grid changes leaves every lookup equal to a plain scan.
TEST_F(Katalog, IndexRovnakyAkoPrehladavanie)
{
    nacitaj(QStringList{hlavicky()} + kody(2, 399, QStringLiteral("D")));
    fumora::Katalog &d = katalog();
    TPubStrGrid &t = d.TAB1;
    // A fixed seed repeats the same run with a given build, so the step printed on failure can be
    // reached again. The calls to nahodne and hodnota are arguments of one call, whose order of
    // evaluation C++ leaves open, so another compiler may take a different path.
    std::mt19937 g(20260305);
    auto nahodne = [&g](int od, int po) {
        return std::uniform_int_distribution<int>(od, po)(g);
    };
    // So few values over about 400 rows produce many duplicates and removals. D5 and D350 also
    // occur in the loaded file, one near the top and one far down.
    const QStringList hodnoty = {QString(), "K0", "K1", "K2", "K3", "D5", "D350"};
    auto hodnota = [&] {
        return hodnoty.at(nahodne(0, int(hodnoty.size()) - 1));
    };

    auto skenuj = [&t](const QString &text, int stlpec) {
        // The scan starts at row 1 because the lookups skip row 0.
        for (int r = 1; r < t.RowCount(); ++r)
            if (t.Cells(stlpec, r) == text)
                return r;
        return -1;
    };

    for (int krok = 0; krok < 600; ++krok) {
        switch (nahodne(0, 9)) {
        case 0:
        case 1:
        case 2:
            // The row can lie up to 20 past the end, so writes outside the visible rows are tried
            // as well.
            t.SetCell(3, nahodne(0, t.RowCount() + 20), hodnota());
            break;
        case 3:
            t.SetCell(nahodne(0, 31), nahodne(0, t.RowCount() - 1), hodnota());
            break;
        case 4:
            // Shrinking hides rows and growing uncovers them, so codes can vanish and return
            // without any cell being written.
            t.SetRowCount(nahodne(3, 450));
            break;
        case 5:
            t.InsertRow(nahodne(0, t.RowCount()));
            break;
        case 6:
            // Deleting stops at three rows, and row 2 is the lowest row chosen, so both header
            // rows stay in place.
            if (t.RowCount() > 3)
                t.DeleteRow(nahodne(2, t.RowCount() - 1));
            break;
        case 7:
            d.presun_riadok(nahodne(0, t.RowCount() - 1), nahodne(0, t.RowCount() - 1));
            break;
        case 8: {
            // A sort-sized change and a bulk update.
            std::vector<int> zdroje;
            // The sources run from the last row to row 1, for example 4, 3, 2, 1 with five rows.
            // This reverses everything below row 0.
            for (int r = t.RowCount() - 1; r >= 1; --r)
                zdroje.push_back(r);
            t.PermutujRiadky(1, zdroje);
            break;
        }
        case 9:
            t.BeginUpdate();
            t.SetCell(3, nahodne(1, t.RowCount() - 1), hodnota());
            // The two ranges meet at 50, so the first row never exceeds the last. With a short
            // grid the area can reach past its end.
            t.VymazOblast(3, nahodne(1, 50), 3, nahodne(50, 100));
            t.EndUpdate();
            break;
        }
        for (const QString &h : hodnoty) {
            // A scan would find an empty cell, whereas the lookups treat empty text as no match,
            // so the two cannot be compared for it.
            if (h.isEmpty())
                continue;
            const int ocakavany = skenuj(h, 3);
            ASSERT_EQ(d.Existuje_prvok(h), ocakavany > 0)
                << "step " << krok << " " << h.toStdString();
            ASSERT_EQ(d.PrvokToIndex(h, 3), ocakavany > 0 ? ocakavany : 1) << "step " << krok;
            // No step writes a text beginning with "N ", so the K names always take the fallback
            // to row 1, while those of D5 and D350 start out as real matches that moves and
            // overwrites can change.
            const QString nazov = QStringLiteral("N ") + h;
            const int vNazve = skenuj(nazov, 8);
            ASSERT_EQ(d.PrvokToIndex(nazov, 8), vNazve > 0 ? vNazve : 1) << "step " << krok;
        }
    }
}

// A catalogue that takes another program's parse of the same bytes is the
// one its own parse gives, rows left over from a longer load included; other
// bytes are parsed anew, and a load that broke off is never shared.
TEST_F(Katalog, ZdielaneRozobratieAkoVlastne)
{
    // Three programs read one folder: the fixture's and zdielajuci hold this shared object, while
    // vlastny always parses for itself and serves as the reference.
    const auto zdielany = std::make_shared<ZdielanyKatalog>();
    katalog().zdielany = zdielany;
    QTemporaryDir z1, z2;
    ZaznamPlatforma pl1{z1.path()}, pl2{z2.path()};
    Aplikacia vlastny{p.prostredie(), pl1}, zdielajuci{p.prostredie(), pl2};
    vlastny.vytvor_okna();
    zdielajuci.vytvor_okna();
    zdielajuci.katalog.zdielany = zdielany;
    auto zapis = [this](const QStringList &riadky) {
        p.zapis(QStringLiteral("settings\\databaza.csv"),
                test::cp1250(riadky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    };
    // A failed ASSERT leaves just this lambda, and the test goes on. Row counts are compared first
    // because the loop reads both grids up to the first one's count.
    auto rovnake = [&] {
        const TPubStrGrid &a = vlastny.katalog.TAB1, &b = zdielajuci.katalog.TAB1;
        ASSERT_EQ(a.RowCount(), b.RowCount());
        for (int r = 0; r < a.RowCount(); ++r)
            for (int c = 0; c < 32; ++c)
                ASSERT_EQ(a.Cells(c, r), b.Cells(c, r)) << c << "," << r;
        EXPECT_EQ(vlastny.FUMORA_systems->CB_zoznam_KOD.Items(),
                  zdielajuci.FUMORA_systems->CB_zoznam_KOD.Items());
        EXPECT_EQ(vlastny.katalog.nacitana(), zdielajuci.katalog.nacitana());
    };

    zapis(QStringList{hlavicky()} + kody(2, 99, QStringLiteral("P")));
    vlastny.Databaza->TL_nacitaj_databazuClick();
    zdielajuci.Databaza->TL_nacitaj_databazuClick();
    rovnake();
    // Parsed by the fixture's program, taken by the one with the longer grid.
    zapis(QStringList{hlavicky()} + kody(2, 49, QStringLiteral("Q")));
    db().TL_nacitaj_databazuClick();
    vlastny.Databaza->TL_nacitaj_databazuClick();
    zdielajuci.Databaza->TL_nacitaj_databazuClick();
    rovnake();
    // The fixture's program never loaded the longer file, so P55 cannot come from the parse it
    // shared. It must be the taker's own left-over row.
    EXPECT_EQ(zdielajuci.katalog.TAB1.Cells(3, 55), QStringLiteral("P55"));
    EXPECT_EQ(zdielajuci.katalog.PrvokToIndex(QStringLiteral("Q49"), 3), 49);
    // A line with too many fields: both break off alike, nothing is shared.
    zapis({hlavicky(), prvok(QStringLiteral("R1")),
           riadok_katalogu({{3, "ZLY"}}, 35) + QStringLiteral(";x")});
    vlastny.Databaza->TL_nacitaj_databazuClick();
    zdielajuci.Databaza->TL_nacitaj_databazuClick();
    rovnake();
    // The comparison above would also pass if both programs claimed to be loaded, so the expected
    // value is checked on its own.
    EXPECT_FALSE(zdielajuci.katalog.nacitana());
}

} // namespace
} // namespace fumora
