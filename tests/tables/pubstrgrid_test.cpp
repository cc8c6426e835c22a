/*
 * Pins down TPubStrGrid, a string grid whose cell storage does not depend on its visible row and
 * column counts: storage, signals, file formats, HTML, keys, look and selection. bunky lists the
 * visible non-empty cells for comparison, vypln fills the grid with texts that name their own
 * place, and subor builds the bytes of a file so that the loaders can be fed without the saver.
 * Tests that need files or dialogs create a ProgramovyPriecinok first and take their paths and
 * answers from it. Errors are expected as EPubStrGridError, and no grid is shared between tests.
 */
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tests/support/testsupport.h"
#include "tests/tables/limit_velkosti.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace fumora;

namespace {

QString t(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A grid file written byte for byte: Windows-1250, CR LF.
QByteArray subor(std::initializer_list<const char *> riadky)
{
    // Each item gets its own line end, so a closing "" in the list yields the blank line with
    // which SaveToFile ends a file.
    QByteArray b;
    for (const char *r : riadky)
        b += test::cp1250(QString::fromUtf8(r)) + "\r\n";
    return b;
}

// Cell texts within the counts, row by row, as "c,r=text".
QStringList bunky(const TPubStrGrid &g)
{
    // The scan runs row by row but the column is printed first, so "3,1=x" comes before "1,2=x".
    QStringList v;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            if (!g.Cells(c, r).isEmpty())
                v << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(g.Cells(c, r));
    return v;
}

// Column letter and row number, both counted from 0: column 3 of row 4 gets "d4". A text found
// elsewhere later tells where it came from. Only cells within the counts are filled.
void vypln(TPubStrGrid &g)
{
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            g.SetCell(c, r, QStringLiteral("%1%2").arg(QChar(u'a' + c)).arg(r));
}

} // namespace

TEST(PubStrGrid, ConstructionDefaults)
{
    TPubStrGrid g;
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.DefaultRowHeight(), 21);
    EXPECT_EQ(g.DefaultColWidth(), 64);
    // Column 0 starts with a width of its own, 21 instead of the default 64. That is why even a
    // fresh grid saves a "Column 0 Width: 21" line.
    EXPECT_EQ(g.ColWidths(0), 21);
    EXPECT_EQ(g.ColWidths(1), 64);
    EXPECT_EQ(g.CellDelimiter(), QLatin1Char('|'));
    EXPECT_TRUE(g.AutoSave());
    EXPECT_TRUE(g.AutoBackup());
    EXPECT_EQ(g.Caption2Placement(), TCaption2Placement::cpTop);
    EXPECT_EQ(g.Alignment(), TAlignment::taLeftJustify);
    for (TGridOption o : {goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs,
                          goVertLine, goHorzLine, goRangeSelect})
        EXPECT_TRUE(g.Options() & o) << o;
    EXPECT_FALSE(g.Options() & goRowSelect);
}

TEST(PubStrGrid, StorageIsIndependentOfTheCounts)
{
    TPubStrGrid g;
    g.SetRowCount(10);
    vypln(g);
    // Outside the 5 columns and 10 rows: the text is stored and the counts do not grow. Reads
    // outside the storage give an empty text, even at a negative index, whereas writes there
    // throw, as the end of this test shows.
    g.SetCell(7, 20, QStringLiteral("far"));
    EXPECT_EQ(g.Cells(7, 20), QStringLiteral("far"));
    EXPECT_EQ(g.Cells(99, 999), QString());
    EXPECT_EQ(g.Cells(-1, 2), QString());

    // Lowering the counts hides, Clear empties only what is shown.
    g.SetRowCount(5);
    g.SetColCount(3);
    g.Clear();
    EXPECT_TRUE(bunky(g).isEmpty());
    g.SetRowCount(10);
    g.SetColCount(5);
    // "c4" lay within 3 columns by 5 rows when Clear ran and is gone; "d4" in column 3 and "b9" in
    // row 9 were hidden at that moment and survive.
    EXPECT_EQ(g.Cells(2, 4), QString());
    EXPECT_EQ(g.Cells(3, 4), QStringLiteral("d4"));
    EXPECT_EQ(g.Cells(1, 9), QStringLiteral("b9"));
    EXPECT_EQ(g.Cells(7, 20), QStringLiteral("far"));

    // DeleteRow erases the row from storage: rows below move up, nothing is
    // left to reappear at the end.
    g.DeleteRow(5);
    EXPECT_EQ(g.RowCount(), 9);
    EXPECT_EQ(g.Cells(1, 5), QStringLiteral("b6"));
    EXPECT_EQ(g.Cells(1, 8), QStringLiteral("b9"));
    g.SetRowCount(10);
    EXPECT_EQ(g.Cells(1, 9), QString());

    EXPECT_THROW(g.SetCell(-1, 0, QStringLiteral("x")), EPubStrGridError);
    // Row indices start at 0, so MaxRiadkov is already one too many for a cell, while the row
    // count is tried one higher.
    EXPECT_THROW(g.SetCell(0, TPubStrGrid::MaxRiadkov, QStringLiteral("x")), EPubStrGridError);
    EXPECT_THROW(g.SetRowCount(TPubStrGrid::MaxRiadkov + 1), EPubStrGridError);
}

// Rows hold only their own cells: a row written short, or with gaps, reads
// empty beyond its end and in the gaps, and a later write there lands where
// it should.
TEST(PubStrGrid, RaggedRowsReadEmptyBeyondTheirCells)
{
    TPubStrGrid g;
    g.SetColCount(32);
    g.SetRowCount(4);
    std::vector<QString> dlhy(32);
    for (int c = 0; c < 32; ++c)
        dlhy[size_t(c)] = QStringLiteral("d%1").arg(c);
    std::vector<QString> kratky = {QStringLiteral("k0"), QString(), QStringLiteral("k2")};
    std::vector<QString> prazdny(32);
    g.NastavBunkyRiadku(1, 0, dlhy);
    g.NastavBunkyRiadku(2, 0, kratky);
    // The result tells whether anything changed. 32 empty texts over an empty row change nothing,
    // hence false.
    EXPECT_FALSE(g.NastavBunkyRiadku(3, 0, prazdny));
    // Runs on to column 39, past both the counts and the longest row, where reading must give an
    // empty text. In row 2, column 1 is the gap between "k0" and "k2".
    for (int c = 0; c < 40; ++c) {
        EXPECT_EQ(g.Cells(c, 1), c < 32 ? QStringLiteral("d%1").arg(c) : QString()) << c;
        EXPECT_EQ(g.Cells(c, 2), c == 0 || c == 2 ? QStringLiteral("k%1").arg(c) : QString()) << c;
        EXPECT_EQ(g.Cells(c, 3), QString()) << c;
    }
    // The row holds three cells here. It has to grow to column 31 and then take a text in its gap
    // without disturbing "k0" and "k2".
    g.SetCell(31, 2, QStringLiteral("end"));
    g.SetCell(1, 2, QStringLiteral("gap"));
    EXPECT_EQ(bunky(g).filter(QStringLiteral(",2=")),
              QStringList({"0,2=k0", "1,2=gap", "2,2=k2", "31,2=end"}));

    // A file's lines with fewer fields than the first.
    test::ProgramovyPriecinok p;
    // The six head lines are the delimiter, rows|columns, the default row height, caption 1,
    // caption 2 and the place of caption 2. Then come cells as column|row|text. So "3|4" means 3
    // rows and 4 columns, and "3|1|ď" fills column 3 of row 1.
    p.zapis("settings/g.csv", subor({"|", "3|4", "21", "", "", "Top", "0|1|a", "3|1|ď", "1|2|b"}));
    TPubStrGrid h;
    h.LoadFromFile(p.subor("settings/g.csv"));
    EXPECT_EQ(bunky(h), QStringList({"0,1=a", t("3,1=ď"), "1,2=b"}));
    EXPECT_EQ(h.Cells(2, 1), QString());
    EXPECT_EQ(h.Cells(3, 2), QString());
}

// A row's texts over what the row holds: cells outside the range stay,
// empty texts clear, the same texts again change nothing (no new version).
TEST(PubStrGrid, RowWriteMergesWithTheStoredCells)
{
    struct Pripad
    {
        int prvy;
        std::vector<QString> texty;
        // Both the expected return value and whether the version moves.
        bool zmena;
        QStringList ocakavane;
    };
    const Pripad pripady[] = {
        // First write of a row not stored yet, not from column 0.
        {2, {"c", "", "e"}, true, {"2,1=c", "4,1=e"}},
        {2, {"c", "", "e"}, false, {"2,1=c", "4,1=e"}},
        {0, {"a"}, true, {"0,1=a", "2,1=c", "4,1=e"}},
        {3, {"d", ""}, true, {"0,1=a", "2,1=c", "3,1=d"}},
        {1, {"", "", ""}, true, {"0,1=a"}},
        {1, {"", ""}, false, {"0,1=a"}},
    };
    TPubStrGrid g;
    g.SetColCount(6);
    g.SetRowCount(3);
    // All cases work on the same row of one grid, so their order matters: each expected list is
    // what has built up so far.
    for (const Pripad &p : pripady) {
        std::vector<QString> texty = p.texty;
        const quint64 v = g.Verzia();
        EXPECT_EQ(g.NastavBunkyRiadku(1, p.prvy, texty), p.zmena) << p.prvy;
        // One step for a row write, however many cells it touches: the case {3, {"d", ""}} stores
        // "d" and clears "e", and the version still rises by 1.
        EXPECT_EQ(g.Verzia(), p.zmena ? v + 1 : v) << p.prvy;
        EXPECT_EQ(bunky(g), p.ocakavane) << p.prvy;
    }
    // An empty row beyond those stored stays unstored.
    std::vector<QString> prazdny(3);
    EXPECT_FALSE(g.NastavBunkyRiadku(2, 0, prazdny));
    EXPECT_TRUE(g.UlozeneBunky(2).empty());
}

// The head of a file reads as the whole file does, up to the first cell of
// the row asked for; the file spans several blocks, and a line crosses each
// block's end.
TEST(PubStrGrid, LoadHeadStopsAtTheRowAndReadsAsTheWholeFile)
{
    test::ProgramovyPriecinok p;
    TPubStrGrid zdroj;
    zdroj.SetColCount(8);
    zdroj.SetRowCount(3000);
    zdroj.SetRowHeights(5, 40);
    // Every row has cells, but shifted ones: row 0 fills columns 0, 2, 4, 6 and row 1 fills 1, 3,
    // 5, 7. The repeat count varies the line length from row to row, so line ends fall at
    // irregular offsets.
    for (int r = 0; r < 3000; ++r)
        for (int c = r % 3; c < 8; c += 2)
            zdroj.SetCell(c, r, QStringLiteral("ťext %1 %2 ").arg(c).arg(r).repeated(1 + r % 4));
    zdroj.SetAutoBackup(false);
    const QString cesta = p.subor("settings/hlava.csv");
    zdroj.SaveToFile(cesta);

    for (const int po : {0, 1, 111, 2500, 3000}) {
        SCOPED_TRACE(po);
        TPubStrGrid cely;
        cely.LoadFromFile(cesta);
        TPubStrGrid hlava;
        // True means that the reading stopped early at a cell line of row po or later. The last
        // row is 2999, so for 3000 the file ends first and the result is false.
        EXPECT_EQ(hlava.LoadHeadFromFile(cesta, po), po < 3000);
        // The counts and row heights stand before the cells in the file, so they are complete even
        // when po is 0 and no cell is read.
        EXPECT_EQ(hlava.RowCount(), cely.RowCount());
        EXPECT_EQ(hlava.RowHeights(5), 40);
        // Goes one row and one column past the counts on purpose, to catch cells stored outside
        // them.
        for (int r = 0; r < 3001; ++r)
            for (int c = 0; c < 9; ++c)
                ASSERT_EQ(hlava.Cells(c, r), r < po ? cely.Cells(c, r) : QString())
                    << c << "," << r;
    }

    // Errors before the row as the whole file gives them, none after it;
    // a missing file is no error.
    p.zapis("settings/zly.csv",
            subor({"|", "3|4", "21", "", "", "Top", "0|1|a", "x|1|b", "1|200|c"}));
    TPubStrGrid g;
    // The bad "x" line comes before the line of row 200 that would end the reading, so it is
    // parsed and raises.
    EXPECT_THROW(g.LoadHeadFromFile(p.subor("settings/zly.csv"), 2), EPubStrGridError);
    p.zapis("settings/zly2.csv",
            subor({"|", "3|4", "21", "", "", "Top", "0|1|a", "0|5|b", "x|1|c"}));
    TPubStrGrid h;
    // "0|5|b" is the first cell line at or past row 2. Reading ends there without storing it, and
    // the "x" line behind it is not parsed.
    EXPECT_TRUE(h.LoadHeadFromFile(p.subor("settings/zly2.csv"), 2));
    EXPECT_EQ(bunky(h), QStringList({"0,1=a"}));
    EXPECT_FALSE(h.LoadHeadFromFile(p.subor("settings/nie.csv"), 2));
}

TEST(PubStrGrid, WriteStoresOnlyAChangedText)
{
    TPubStrGrid g;
    int zmeny = 0;
    QObject::connect(&g, &TPubStrGrid::bunkyZmenene, [&](int, int, int, int) { ++zmeny; });
    const quint64 v0 = g.Verzia();
    EXPECT_TRUE(g.SetCell(1, 1, QStringLiteral("a")));
    EXPECT_FALSE(g.SetCell(1, 1, QStringLiteral("a")));
    // An empty text over a cell that holds none is no change either.
    EXPECT_FALSE(g.SetCell(2, 2, QString()));
    EXPECT_EQ(zmeny, 1);
    // Of the three writes one changed a text, and that one alone moved the version and sent a
    // signal.
    EXPECT_EQ(g.Verzia(), v0 + 1);
    EXPECT_TRUE(g.SetCell(1, 1, QString()));
    EXPECT_EQ(zmeny, 2);
    EXPECT_GT(g.Verzia(), v0 + 1);
}

TEST(PubStrGrid, BulkUpdateSignalsOneResetAndStructuralChangesAreBracketed)
{
    TPubStrGrid g;
    QStringList udalosti;
    // The row count is read inside the handler, so the log proves the order: strukturaSaMeni
    // arrives while the grid still has its old size, strukturaZmenena once the change is in place.
    QObject::connect(&g, &TPubStrGrid::strukturaSaMeni, [&](const ZmenaStruktury &z) {
        udalosti << QStringLiteral("pred %1 %2-%3 rows=%4")
                        .arg(z.druh)
                        .arg(z.prvy)
                        .arg(z.posledny)
                        .arg(g.RowCount());
    });
    QObject::connect(&g, &TPubStrGrid::strukturaZmenena, [&](const ZmenaStruktury &z) {
        udalosti << QStringLiteral("po %1 rows=%2").arg(z.druh).arg(g.RowCount());
    });
    QObject::connect(&g, &TPubStrGrid::bunkyZmenene,
                     [&](int, int, int, int) { udalosti << QStringLiteral("bunky"); });

    // Updates nest: the first EndUpdate only undoes the inner call, so the closing signal has to
    // wait for the second one.
    g.BeginUpdate();
    g.BeginUpdate();
    g.SetRowCount(8);
    g.SetCell(1, 1, QStringLiteral("x"));
    g.InsertRow(2);
    g.EndUpdate();
    // The opening signal carries the old count of 5. The cell write in between sends no "bunky" of
    // its own.
    EXPECT_EQ(udalosti, QStringList{QStringLiteral("pred 4 0-0 rows=5")});
    g.EndUpdate();
    // 5 rows were set to 8 and one was inserted, all covered by this single pair of signals.
    EXPECT_EQ(udalosti.last(), QStringLiteral("po 4 rows=9"));

    udalosti.clear();
    g.InsertRow(3);
    g.DeleteRow(0);
    g.SetRowCount(4);
    // Kind 0 is an insertion and kind 1 a removal, with both ends of the range inclusive. Lowering
    // the count from 9 to 4 is reported as the removal of rows 4-8.
    EXPECT_EQ(udalosti, (QStringList{
                            QStringLiteral("pred 0 3-3 rows=9"),
                            QStringLiteral("po 0 rows=10"),
                            QStringLiteral("pred 1 0-0 rows=10"),
                            QStringLiteral("po 1 rows=9"),
                            QStringLiteral("pred 1 4-8 rows=9"),
                            QStringLiteral("po 1 rows=4"),
                        }));
}

TEST(PubStrGrid, SaveToFileWritesTheExactFormat)
{
    test::ProgramovyPriecinok p;
    // The smallest case: 5 rows, 50 columns, one cell, column 0 narrower.
    TPubStrGrid g;
    g.SetColCount(50);
    g.SetCell(1, 1, QStringLiteral("x"));
    g.SaveToFile(p.subor("ponuky\\a.fcp"));
    EXPECT_EQ(p.citaj("ponuky/a.fcp"),
              QByteArray("|\r\n5|50\r\n21\r\n\r\n\r\nTop\r\nColumn 0 Width: 21\r\n1|1|x\r\n\r\n"));

    // Everything the format holds, in its order; Windows-1250 with "?" for
    // what the code page lacks; the delimiter on line 2 and the cell lines.
    TPubStrGrid h;
    h.SetCellDelimiter(QLatin1Char(';'));
    h.SetRowCount(3);
    h.SetColCount(2);
    h.SetDefaultRowHeight(32);
    h.SetDefaultColWidth(96);
    h.SetColWidths(0, 32);
    h.SetRowHeights(2, 40);
    h.SetRowHeights(0, 32); // the default: not written
    h.SetCaption1(t("Cenová ponuka"));
    h.SetCaption2(QStringLiteral("druhý"));
    h.SetCaption2Placement(TCaption2Placement::cpBottom);
    h.SetCell(1, 0, t("Názov"));
    h.SetCell(0, 2, t("a|b ☃"));
    h.SetCell(1, 1, t("žlť €"));
    h.SetCell(5, 1, QStringLiteral("hidden")); // beyond the counts: not written
    h.SaveToFile(p.subor("ponuky/b.fcp"));
    // Row sizes precede column sizes, and cells follow row by row with the column written first:
    // "0;2" is column 0 of row 2 and so comes after "1;1". With ";" as delimiter the bar in "a|b"
    // is plain text.
    EXPECT_EQ(p.citaj("ponuky/b.fcp"),
              subor({";", "3;2", "32", "Cenová ponuka", "druhý", "Bottom", "Row 2 Height: 40",
                     "Column 0 Width: 32", "1;0;Názov", "1;1;žlť €", "0;2;a|b ?", ""}));
}

TEST(PubStrGrid, SaveAndLoadRoundTrip)
{
    test::ProgramovyPriecinok p;
    TPubStrGrid g;
    g.SetRowCount(4);
    g.SetColCount(6);
    g.SetDefaultColWidth(80);
    g.SetRowHeights(3, 50);
    g.SetColWidths(5, 10);
    g.SetCaption1(QStringLiteral("c1"));
    g.SetCaption2Placement(TCaption2Placement::cpBottom);
    vypln(g);
    // The text contains the delimiter. It survives because only the first two delimiters of a cell
    // line separate fields.
    g.SetCell(2, 2, t("ľščťž | ÁÄ"));
    g.SaveToFile(p.subor("ponuky/r.fcp"));

    TPubStrGrid h;
    h.LoadFromFile(p.subor("ponuky/r.fcp"));
    EXPECT_EQ(bunky(h), bunky(g));
    EXPECT_EQ(h.RowHeights(3), 50);
    EXPECT_EQ(h.ColWidths(5), 10);
    EXPECT_EQ(h.DefaultColWidth(), 64); // widths are stored, the default width is not
    EXPECT_EQ(h.Caption1(), QStringLiteral("c1"));
    EXPECT_EQ(h.Caption2Placement(), TCaption2Placement::cpBottom);

    // Same lines in UTF-8 through the Unicode pair.
    g.SetCell(1, 1, QStringLiteral("☃ snehuliak"));
    // The snowman has no Windows-1250 byte, so SaveToFile would turn it into "?"; UTF-8 keeps it.
    g.SaveToFileUniCode(p.subor("ponuky/u.fcp"));
    TPubStrGrid u;
    u.SetRowCount(4);
    u.SetColCount(6);
    u.LoadFromFileUniCode(p.subor("ponuky/u.fcp"));
    EXPECT_EQ(bunky(u), bunky(g));
    EXPECT_EQ(u.RowHeights(3), 50);
}

TEST(PubStrGrid, LoaderRules)
{
    test::ProgramovyPriecinok p;
    // Holds sizes beyond the 10 rows and 6 columns, a text with delimiters inside, an empty text
    // and a line with no delimiter at all. That last one, "just text", is passed over, whereas a
    // line with a single delimiter raises an error (see the next test).
    p.zapis("ponuky/l.fcp", subor({"|", "10|6", "25", "", "cap2", "top", "Row 12 Height: 40",
                                   "Row 2 Height: 30", "Column 0 Width: 15", "Column 9 Width: 15",
                                   "3|7|a|b||c", "1|1|", "just text", "5|20|hidden", ""}));
    TPubStrGrid g;
    // The grid is filled beforehand to show that loading merges: a cell the file does not mention
    // stays, while caption 1 is emptied by the file's empty line.
    g.SetCell(2, 2, QStringLiteral("kept"));
    g.SetCell(1, 1, QStringLiteral("old"));
    g.SetCaption1(QStringLiteral("old caption"));
    g.SetHCol({QStringLiteral("H0"), QStringLiteral("H1")});
    g.SetHRow({QStringLiteral("R1")});
    g.LoadFromFile(p.subor("ponuky/l.fcp"));

    EXPECT_EQ(g.RowCount(), 10);
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(g.DefaultRowHeight(), 25);
    EXPECT_EQ(g.Caption1(), QString());
    EXPECT_EQ(g.Caption2(), QStringLiteral("cap2"));
    EXPECT_EQ(g.Caption2Placement(), TCaption2Placement::cpBottom); // "top" is not "Top"
    EXPECT_EQ(g.RowHeights(2), 30);
    EXPECT_EQ(g.VlastneVyskyRiadkov().size(), 1); // row 12 lies beyond the counts
    EXPECT_EQ(g.ColWidths(0), 15);
    EXPECT_EQ(g.Cells(3, 7), QStringLiteral("a|b||c"));
    EXPECT_EQ(g.Cells(2, 2), QStringLiteral("kept"));
    EXPECT_EQ(g.Cells(1, 1), QString()); // an empty text empties the cell
    // Row 20 is beyond the 10 rows, yet its text is stored and the count stays as the file gave
    // it.
    EXPECT_EQ(g.Cells(5, 20), QStringLiteral("hidden"));

    // The header lists win over the file once the settings are in place.
    g.SetCell(1, 0, QStringLiteral("from file"));
    // Loaded writes the HCol list along row 0 from column 0, and the HRow list down column 0 from
    // row 1, over what is there. "from file" therefore gives way to "H1".
    g.Loaded();
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("H0"));
    EXPECT_EQ(g.Cells(1, 0), QStringLiteral("H1"));
    EXPECT_EQ(g.Cells(2, 0), QString());
    EXPECT_EQ(g.Cells(0, 1), QStringLiteral("R1"));
    EXPECT_EQ(g.Cells(0, 2), QString());

    // Missing and empty files change nothing.
    const QStringList pred = bunky(g);
    g.LoadFromFile(p.subor("ponuky/none.fcp"));
    p.zapis("ponuky/empty.fcp", {});
    g.LoadFromFile(p.subor("ponuky/empty.fcp"));
    EXPECT_EQ(bunky(g), pred);
    EXPECT_EQ(g.RowCount(), 10);
}

TEST(PubStrGrid, MalformedFilesRaiseAndKeepWhatWasRead)
{
    test::ProgramovyPriecinok p;
    const struct
    {
        const char *nazov;
        QByteArray obsah;
        const char *chyba;
        int riadky; // RowCount after the failure (the grid starts with 5)
    } pripady[] = {
        {"empty first line", subor({"", "3|3"}), "Range check error: empty first line", 5},
        {"semicolon file", subor({";", "3;3", "21"}), "'' is not a valid integer value", 5},
        {"bad column count", subor({"|", "7|x"}), "'x' is not a valid integer value", 7},
        {"bad height", subor({"|", "7|4", "2l"}), "'2l' is not a valid integer value", 7},
        {"bad row line", subor({"|", "7|4", "21", "", "", "Top", "Row 1 Height 5"}),
         "'' is not a valid integer value", 7},
        {"bad cell index", subor({"|", "7|4", "21", "", "", "Top", "1|1|ok", "1|a|x"}),
         "'a' is not a valid integer value", 7},
        {"one bar only", subor({"|", "7|4", "21", "", "", "Top", "1|1"}),
         "'' is not a valid integer value", 7},
        {"negative index", subor({"|", "7|4", "21", "", "", "Top", "-1|1|x"}),
         "Grid index out of range", 7},
        {"huge index", subor({"|", "7|4", "21", "", "", "Top", "1|2000000000|x"}),
         "Grid index out of range", 7},
        {"huge count", subor({"|", "2000000000|4"}), "Grid too large for operation", 5},
    };
    for (const auto &c : pripady) {
        p.zapis("ponuky/m.fcp", c.obsah);
        TPubStrGrid g;
        // A try block instead of EXPECT_THROW, because the message is compared as well.
        try {
            g.LoadFromFile(p.subor("ponuky/m.fcp"));
            ADD_FAILURE() << c.nazov << ": no error";
        } catch (const EPubStrGridError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.chyba)) << c.nazov;
        }
        // Lines take effect as they are read and a failure does not undo them. In "7|x" the 7 rows
        // are set before the column count fails, so 7 remains; the count of 2000000000 is refused
        // before it is applied, so 5 remains.
        EXPECT_EQ(g.RowCount(), c.riadky) << c.nazov;
        // If a failed load left its update open, later changes would wait for an EndUpdate that no
        // one calls.
        EXPECT_FALSE(g.Aktualizuje()) << c.nazov;
    }

    // A folder where a file should be.
    TPubStrGrid g;
    // Unlike a missing file, which loads as nothing, a folder is an error.
    EXPECT_THROW(g.LoadFromFile(p.subor("ponuky")), EPubStrGridError);
}

TEST(PubStrGrid, SaveKeepsThePreviousFileAsBak)
{
    test::ProgramovyPriecinok p;
    TPubStrGrid g;
    g.SetCell(1, 1, QStringLiteral("first"));
    const QString f = p.subor("ponuky/CP 7.fcp");
    g.SaveToFile(f);
    const QByteArray prva = p.citaj("ponuky/CP 7.fcp");
    // There was no earlier file, so the first save has nothing to keep.
    EXPECT_FALSE(QFile::exists(p.subor("ponuky/CP 7.bak")));

    p.zapis("ponuky/CP 7.bak", "older backup");
    g.SetCell(1, 1, QStringLiteral("second"));
    g.SaveToFile(f);
    // The backup takes the file's name with the extension replaced, and the backup already there
    // gives way to the version just superseded.
    EXPECT_EQ(p.citaj("ponuky/CP 7.bak"), prva);
    EXPECT_TRUE(p.citaj("ponuky/CP 7.fcp").contains("1|1|second"));

    // Without AutoBackup the file is simply replaced.
    g.SetAutoBackup(false);
    g.SetCell(1, 1, QStringLiteral("third"));
    g.SaveToFile(f);
    // The backup still holds "first": the overwritten "second" was not kept anywhere.
    EXPECT_EQ(p.citaj("ponuky/CP 7.bak"), prva);
}

TEST(PubStrGrid, FailedSaveRaisesAndKeepsThePreviousFile)
{
    test::ProgramovyPriecinok p;
    TPubStrGrid g;
    g.SetCell(1, 1, QStringLiteral("new"));

    // The new file cannot be written (files may not grow beyond a few bytes
    // for a moment): the previous one keeps its name and content, and the
    // older backup is not replaced by it.
    p.zapis("ponuky/f.fcp", "previous");
    p.zapis("ponuky/f.bak", "older backup");
    {
        // The limit holds for the whole process, so it lives only in this block, after the two
        // files above are written. The six head lines alone take 21 bytes (3 + 5 + 4 + 2 + 2 + 5),
        // so 16 are too few for any grid file.
        test::LimitVelkosti limit(16);
        EXPECT_THROW(g.SaveToFile(p.subor("ponuky/f.fcp")), EPubStrGridError);
    }
    EXPECT_EQ(p.citaj("ponuky/f.fcp"), QByteArray("previous"));
    EXPECT_EQ(p.citaj("ponuky/f.bak"), QByteArray("older backup"));

    // A folder in the file's place is neither backed up nor replaced.
    QDir(p.cesta()).mkpath(QStringLiteral("ponuky/dir.fcp"));
    try {
        g.SaveToFile(p.subor("ponuky/dir.fcp"));
        ADD_FAILURE() << "no error";
    } catch (const EPubStrGridError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file"))) << e.what();
    }
    EXPECT_TRUE(QFileInfo(p.subor("ponuky/dir.fcp")).isDir());
    EXPECT_FALSE(QFile::exists(p.subor("ponuky/dir.bak")));

    // A read-only folder (root writes there anyway): the rename fails, the
    // write fails, the file stays.
    if (geteuid() != 0) {
        QDir(p.cesta()).mkpath(QStringLiteral("ro"));
        p.zapis("ro/q.fcp", "kept");
        // Execute permission stays so that the file inside can still be reached; without write
        // permission no entry can be created or renamed.
        QFile::setPermissions(p.subor("ro"), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_THROW(g.SaveToFile(p.subor("ro/q.fcp")), EPubStrGridError);
        // Gives the write permission back, without which the contents of the folder could not be
        // removed later.
        QFile::setPermissions(p.subor("ro"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(p.citaj("ro/q.fcp"), QByteArray("kept"));
    }
}

TEST(PubStrGrid, AutoSaveAndFileName)
{
    test::ProgramovyPriecinok p;
    const QString f = p.subor("settings/own.fcp");
    {
        // No save is called in this block. AutoSave is on by default, so the grid writes itself to
        // its file name when it is destroyed at the closing brace.
        TPubStrGrid g;
        g.SetCell(2, 3, QStringLiteral("saved"));
        g.SetFileName(f); // missing: nothing loaded
        EXPECT_EQ(g.Cells(2, 3), QStringLiteral("saved"));
    }
    TPubStrGrid h;
    // Keeps h from writing the file in turn when it is destroyed.
    h.SetAutoSave(false);
    // Setting the name of an existing file loads it at once.
    h.SetFileName(f);
    EXPECT_EQ(h.Cells(2, 3), QStringLiteral("saved"));
    h.SetCell(2, 3, QStringLiteral("changed"));
    // Reads the file again and drops the unsaved "changed".
    h.Load();
    EXPECT_EQ(h.Cells(2, 3), QStringLiteral("saved"));
}

TEST(PubStrGrid, LoadFromFileUniCodeIsTolerant)
{
    test::ProgramovyPriecinok p;
    // Much of this would make LoadFromFile raise. Here a field that cannot be read is skipped or
    // takes a default, and the reading goes on with the next one.
    p.zapis("ponuky/u.fcp",
            QByteArray("\xEF\xBB\xBF") + "\r\n"                 // empty: delimiter kept
                + "x|8\r\n"                                     // rows stay, columns 8
                + "zz\r\n"                                      // height stays
                + "\r\n\r\nBottom\r\n" + "Row 2 Height: q\r\n"  // default height
                + "Row z Height: 40\r\n"                        // index -1: skipped
                + "Column 7 Width: 33\r\n" + "1|1|\xC5\xBE\r\n" // "ž"
                + "2|x|skipped\r\n" + "3|9|outside\r\n" + "4|1\r\n");
    TPubStrGrid g;
    g.SetCaption1(QStringLiteral("kept"));
    g.SetRowHeights(2, 44);
    g.LoadFromFileUniCode(p.subor("ponuky/u.fcp"));
    // The byte order mark does not count as part of the first line, which is therefore empty and
    // leaves the delimiter as it was.
    EXPECT_EQ(g.CellDelimiter(), QLatin1Char('|'));
    // The two halves of "x|8" are judged separately: the bad row count leaves 5, the good column
    // count is taken.
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.ColCount(), 8);
    EXPECT_EQ(g.DefaultRowHeight(), 21);
    // An empty caption line keeps the old caption here, whereas LoadFromFile clears it.
    EXPECT_EQ(g.Caption1(), QStringLiteral("kept"));
    EXPECT_EQ(g.Caption2Placement(), TCaption2Placement::cpBottom);
    // An unreadable height resets the row to the default; the 44 set before is not kept.
    EXPECT_EQ(g.RowHeights(2), 21);
    EXPECT_EQ(g.ColWidths(7), 33);
    EXPECT_EQ(bunky(g), QStringList{t("1,1=ž")});
    // A cell outside the counts is dropped, whereas LoadFromFile stores it out of sight.
    EXPECT_EQ(g.Cells(3, 9), QString());
}

TEST(PubStrGrid, CommaFile)
{
    test::ProgramovyPriecinok p;
    TPubStrGrid g;
    g.SetColCount(3);
    g.SetCell(2, 0, QStringLiteral("a,b"));
    g.SetCell(0, 4, t("č"));
    g.SimplSaveToFile(p.subor("s.txt"));
    // The first line is columns,rows, the reverse of SaveToFile, followed by column,row,text. The
    // text runs to the end of the line, so "a,b" needs no quotes, and č is written as the
    // Windows-1250 byte E8.
    EXPECT_EQ(p.citaj("s.txt"), QByteArray("3,5\r\n2,0,a,b\r\n0,4,\xE8\r\n"));

    TPubStrGrid h;
    h.SimplLoadFromFile(p.subor("s.txt"));
    EXPECT_EQ(h.ColCount(), 3);
    EXPECT_EQ(bunky(h), bunky(g));

    try {
        // A missing file raises here, whereas LoadFromFile and LoadHeadFromFile accept it.
        h.SimplLoadFromFile(p.subor("nothing.txt"));
        ADD_FAILURE() << "no error";
    } catch (const EPubStrGridError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("File %1 not found").arg(p.subor("nothing.txt")));
    }
    // The cell line ends after the row index, without the comma that would introduce a text.
    p.zapis("bad.txt", "3,5\r\n2,0\r\n");
    EXPECT_THROW(h.SimplLoadFromFile(p.subor("bad.txt")), EPubStrGridError);
}

TEST(PubStrGrid, WriteHTML)
{
    TPubStrGrid g;
    g.SetColCount(3);
    g.SetRowCount(3);
    g.SetCaption1(QStringLiteral("Title"));
    g.SetCaption2(QStringLiteral("Sub"));
    g.SetCell(0, 0, QStringLiteral("never"));
    g.SetCell(1, 0, QStringLiteral("A"));
    g.SetCell(2, 1, QStringLiteral("<b>"));
    QStringList html{QStringLiteral("before")};
    g.WriteHTML(html);
    // Column 0 is left out, so "never" does not appear and the captions span 2 of the 3 columns.
    // Row 0 gives th cells, later rows td, and an empty cell a <br>. The lines are appended, so
    // "before" stays in front.
    EXPECT_EQ(html,
              (QStringList{"before", "<table border=1>", "<tr><th nowrap colspan=2>Title</th></tr>",
                           "<tr><th nowrap colspan=2>Sub</th></tr>", "<tr>", "<th nowrap>A</th>",
                           "<th nowrap><br></th>", "</tr>", "<tr>", "<td nowrap><br></td>",
                           "<td nowrap><b></td>", "</tr>", "<tr>", "<td nowrap><br></td>",
                           "<td nowrap><br></td>", "</tr>", "</table><p>"}));

    g.SetCaption2Placement(TCaption2Placement::cpBottom);
    html.clear();
    g.WriteHTML(html);
    // The list was cleared, so index 0 is the table and 1 the title; with caption 2 at the bottom
    // the first grid row follows directly.
    EXPECT_EQ(html.at(2), QStringLiteral("<tr>"));
    EXPECT_EQ(html.at(html.size() - 2), QStringLiteral("<tr><th nowrap colspan=2>Sub</th></tr>"));
}

TEST(PubStrGrid, CellToReal)
{
    TPubStrGrid g;
    const struct
    {
        const char *text;
        double hodnota;
        // Null where the text is a number. Otherwise the message gives the position of the first
        // bad character, counted from 1 and written in hexadecimal: in "1234567890x" it is the
        // 11th, hence b. "1e" gives 3, one past its end. Blanks are accepted in front of the
        // number but not behind it.
        const char *chyba;
    } pripady[] = {
        {"", 0, nullptr},
        {"1.5", 1.5, nullptr},
        {"  -2e3", -2000, nullptr},
        {"+.25", 0.25, nullptr},
        {"12,5", 0, "Error 3 at position in Cell [2, 1]."},
        {"1234567890x", 0, "Error b at position in Cell [2, 1]."},
        {"abc", 0, "Error 1 at position in Cell [2, 1]."},
        {"1e", 0, "Error 3 at position in Cell [2, 1]."},
        {"1.5 ", 0, "Error 4 at position in Cell [2, 1]."},
    };
    for (const auto &c : pripady) {
        g.SetCell(2, 1, QString::fromUtf8(c.text));
        if (!c.chyba) {
            EXPECT_DOUBLE_EQ(g.CellToReal(2, 1), c.hodnota) << c.text;
            continue;
        }
        try {
            g.CellToReal(2, 1);
            ADD_FAILURE() << c.text << ": no error";
        } catch (const EPubStrGridError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.chyba)) << c.text;
        }
    }
}

TEST(PubStrGrid, IsCellScansRowsThenColumns)
{
    TPubStrGrid g;
    g.SetCell(3, 1, QStringLiteral("x"));
    g.SetCell(1, 2, QStringLiteral("x"));
    g.SetCell(0, 0, QStringLiteral("head"));
    g.SetCell(7, 0, QStringLiteral("y")); // beyond ColCount
    // No valid index, so a search that fails can be seen to leave both variables alone.
    int c = -5, r = -5;
    ASSERT_TRUE(g.IsCell(QStringLiteral("x"), c, r));
    // Row 1 is searched before row 2, so column 3 of row 1 wins over column 1 of row 2.
    EXPECT_EQ(c, 3);
    EXPECT_EQ(r, 1);
    ASSERT_TRUE(g.IsCell(QStringLiteral("head"), c, r));
    EXPECT_EQ(c, 0);
    EXPECT_EQ(r, 0);
    c = r = -5;
    // The search respects case, and "y" is not found because it is stored beyond the 5 columns.
    EXPECT_FALSE(g.IsCell(QStringLiteral("X"), c, r));
    EXPECT_FALSE(g.IsCell(QStringLiteral("y"), c, r));
    EXPECT_EQ(c, -5);
    EXPECT_EQ(r, -5);
    // An empty text can be searched for as well. Column 0 of row 0 holds "head", so the first
    // match is column 1.
    ASSERT_TRUE(g.IsCell(QString(), c, r));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 0);
}

TEST(PubStrGrid, InsertAndRemoveRowsAndColumnsCopy)
{
    const struct
    {
        const char *nazov;
        // InsertRows and InsertCols fill the gap with copies: from the index on, each line takes
        // the text that stood count places before it. With (2, 2), row 2 takes row 0 and row 3
        // takes row 1, and "b2" moves to row 4. InsertRow, by contrast, adds an empty row.
        std::function<void(TPubStrGrid &)> krok;
        int riadky, stlpce;
        // column 1 of rows 0..riadky-1, or row 1 of columns 0..stlpce-1
        QStringList ocakavane;
        bool podlaRiadkov;
    } pripady[] = {
        {"InsertRows",
         [](TPubStrGrid &g) { g.InsertRows(2, 2); },
         7,
         3,
         {"b0", "b1", "b0", "b1", "b2", "b3", "b4"},
         true},
        {"RemoveRows", [](TPubStrGrid &g) { g.RemoveRows(1, 2); }, 3, 3, {"b0", "b3", "b4"}, true},
        {"InsertCols",
         [](TPubStrGrid &g) { g.InsertCols(1, 1); },
         5,
         4,
         {"a1", "a1", "b1", "c1"},
         false},
        {"RemoveCols", [](TPubStrGrid &g) { g.RemoveCols(0, 1); }, 5, 2, {"b1", "c1"}, false},
        {"InsertRow",
         [](TPubStrGrid &g) { g.InsertRow(3); },
         6,
         3,
         {"b0", "b1", "b2", "", "b3", "b4"},
         true},
        {"DeleteRow", [](TPubStrGrid &g) { g.DeleteRow(0); }, 4, 3, {"b1", "b2", "b3", "b4"}, true},
    };
    for (const auto &c : pripady) {
        TPubStrGrid g;
        g.SetColCount(3);
        vypln(g);
        g.SetRowHeights(3, 40);
        c.krok(g);
        EXPECT_EQ(g.RowCount(), c.riadky) << c.nazov;
        EXPECT_EQ(g.ColCount(), c.stlpce) << c.nazov;
        QStringList v;
        for (int i = 0; i < (c.podlaRiadkov ? c.riadky : c.stlpce); ++i)
            v << (c.podlaRiadkov ? g.Cells(1, i) : g.Cells(i, 1));
        EXPECT_EQ(v, c.ocakavane) << c.nazov;
        // Heights stay with their positions.
        if (c.riadky > 3) {
            // RemoveRows leaves 3 rows, so there is no row 3 to look at in that case. Elsewhere
            // the 40 stays at row 3 even though the texts have moved.
            EXPECT_EQ(g.RowHeights(3), 40) << c.nazov;
        }
    }
}

TEST(PubStrGrid, Keys)
{
    test::ProgramovyPriecinok p;
    TPubStrGrid g;
    g.SetRowCount(10);
    vypln(g);

    g.MoveTo(1, 3);
    // Insert adds an empty row at the current one and reports the key as handled. The current row
    // number stays the same, so the new row is now current.
    EXPECT_TRUE(g.KeyDown(p.prostredie(), Qt::Key_Insert, Qt::NoModifier));
    EXPECT_EQ(g.RowCount(), 11);
    EXPECT_EQ(g.Cells(1, 3), QString());
    EXPECT_EQ(g.Cells(1, 4), QStringLiteral("b3"));
    EXPECT_EQ(g.Row(), 3);

    // Ctrl+Delete asks; Cancel keeps the row, OK deletes it.
    g.MoveTo(1, 4);
    // Each answer has to be queued before the key press that opens the question.
    p.dialogy().odpovedz(Tlacidlo::Cancel);
    EXPECT_TRUE(g.KeyDown(p.prostredie(), Qt::Key_Delete, Qt::ControlModifier));
    EXPECT_EQ(g.RowCount(), 11);
    p.dialogy().odpovedz(Tlacidlo::Ok);
    g.KeyDown(p.prostredie(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(g.RowCount(), 10);
    // Row 4 held "b3" since the insertion above, so its deletion brings "b4" back there.
    EXPECT_EQ(g.Cells(1, 4), QStringLiteral("b4"));
    // Both presses asked, the cancelled one included.
    EXPECT_EQ(p.dialogy().spravy(),
              QStringList(2, QStringLiteral("Are you sure you want to delete this row?")));
    // Delete without Ctrl is not handled by the grid, and no row is removed.
    EXPECT_FALSE(g.KeyDown(p.prostredie(), Qt::Key_Delete, Qt::NoModifier));
    EXPECT_EQ(g.RowCount(), 10);

    // Down on the last row adds one and leaves the move to the view.
    g.MoveTo(1, 9);
    EXPECT_FALSE(g.KeyDown(p.prostredie(), Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(g.RowCount(), 11);
    g.MoveTo(1, 5);
    g.KeyDown(p.prostredie(), Qt::Key_Down, Qt::NoModifier);
    // Row 5 of 11 is not the last one, so nothing is added.
    EXPECT_EQ(g.RowCount(), 11);

    // Two rows: Ctrl+Delete does nothing and asks nothing.
    p.dialogy().vymaz();
    g.SetRowCount(2);
    g.KeyDown(p.prostredie(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_TRUE(p.dialogy().spravy().isEmpty());
}

TEST(PubStrGrid, CellLookAndHooks)
{
    TPubStrGrid g;
    g.SetCell(1, 1, QString(300, QLatin1Char('x')));
    g.SetCell(2, 2, QStringLiteral("r"));

    VzhladBunky v = g.Vzhlad(1, 1, {});
    // The text to be drawn is cut at 255 characters; the cell itself holds 300.
    EXPECT_EQ(v.text.size(), 255);
    EXPECT_EQ(v.brush.Color, clWindow);
    EXPECT_EQ(g.Vzhlad(0, 1, gdFixed).brush.Color, clBtnFace);
    EXPECT_EQ(g.Vzhlad(1, 1, gdSelected).brush.Color, clHighlight);
    // The cell with the focus keeps the window colour although it is selected too.
    EXPECT_EQ(g.Vzhlad(1, 1, gdSelected | gdFocused).brush.Color, clWindow);
    EXPECT_FALSE(v.ciara3D);

    g.SetAlignment(TAlignment::taCenter);
    g.SetGrid3D(true);
    // The colour hook gets the row before the column, the reverse of Cells, so the two must be
    // swapped in the call below.
    g.OnGetCellColor = [](const TPubStrGrid &s, int ARow, int ACol, TGridDrawState, TBrush &b,
                          TFont &f) {
        if (s.Cells(ACol, ARow) == QStringLiteral("r")) {
            b.Color = clYellow;
            f.Style |= fsBold;
        }
    };
    // The hook starts from the grid's own alignment and may leave it: row 1 stays centred, row 2
    // is changed to the right.
    g.OnGetAlignment = [](const TPubStrGrid &, int ARow, int, TAlignment &a) {
        if (ARow == 2)
            a = TAlignment::taRightJustify;
    };
    v = g.Vzhlad(2, 2, {});
    EXPECT_EQ(v.brush.Color, clYellow);
    EXPECT_TRUE(v.font.Style & fsBold);
    EXPECT_EQ(v.alignment, TAlignment::taRightJustify);
    EXPECT_EQ(g.Vzhlad(1, 1, {}).alignment, TAlignment::taCenter);
    EXPECT_TRUE(v.ciara3D);

    // Without default drawing the alignment hook is not asked.
    g.SetDefaultDrawing(false);
    EXPECT_EQ(g.Vzhlad(2, 2, {}).alignment, TAlignment::taCenter);

    // Text centred by the height of "W", 2 pixels in from each side.
    EXPECT_EQ(TPubStrGrid::TextovyObdlznik(QRect(10, 20, 64, 21), 16), QRect(12, 22, 60, 16));
    // The spare height is halved and rounded down. Above, (21 - 16) / 2 = 2.5 becomes 2 and the
    // top is 22; here (10 - 13) / 2 = -1.5 becomes -2, where plain integer division would give -1.
    // The width loses 2 pixels a side: 64 - 4 = 60.
    EXPECT_EQ(TPubStrGrid::TextovyObdlznik(QRect(0, 0, 64, 10), 13), QRect(2, -2, 60, 13));
}

TEST(PubStrGrid, CurrentCellAndSelection)
{
    TPubStrGrid g;
    // A new grid starts on the first cell outside its one fixed row and one fixed column.
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 1);
    g.MoveTo(3, 4);
    EXPECT_EQ(g.Selection(), (TGridRect{3, 4, 3, 4}));
    g.Deselect();
    // Column 5 is one past the last of the 5 columns, so the selection covers no visible cell.
    // MoveTo refuses that same place.
    EXPECT_EQ(g.Selection(), (TGridRect{5, 0, 5, 0}));
    EXPECT_THROW(g.MoveTo(5, 0), EPubStrGridError);
    g.SetRowCount(3);
    // The current row was 4; with 3 rows left it is pulled back to the last one.
    EXPECT_EQ(g.Row(), 2);
    // At least one row has to remain that is not fixed, so 3 of 3 is refused.
    EXPECT_THROW(g.SetFixedRows(3), EPubStrGridError);
    g.SetRowCount(1);
    // By the same rule the default of one fixed row drops to 0 when a single row is left.
    EXPECT_EQ(g.FixedRows(), 0);
}
