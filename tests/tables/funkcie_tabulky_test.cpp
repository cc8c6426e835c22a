/*
 * Checks how grids are read from and written to semicolon-separated files, and how they are
 * cleared. Two pairs of functions are covered, and they differ in which rows and columns they
 * touch and in whether a line ends with a semicolon. Fixtures are written as raw bytes into a
 * temporary program folder, and the results are compared as cells or as exact Windows-1250 bytes.
 */
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/pubstrgrid.h"
#include "tests/support/testsupport.h"
#include "tests/tables/limit_velkosti.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace fumora;

namespace {

QString t(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Reads pocet cells whatever ColCount says, so tests can also look at cells beyond the grid's
// edge.
QStringList riadok(const TPubStrGrid &g, int r, int pocet)
{
    QStringList v;
    for (int c = 0; c < pocet; ++c)
        v << g.Cells(c, r);
    return v;
}

} // namespace

TEST(FunkcieTabulky, DelimitedFields)
{
    // A separator inside quotes is text, a doubled quote gives one quote, and a quote left open
    // runs to the end of the line. Text after a closing quote becomes a field of its own. An empty
    // line has no fields, while a lone ";" has two.
    const struct
    {
        const char *riadok;
        QStringList polia;
    } pripady[] = {
        {"abc;\"x;y\";", {"abc", "x;y", ""}},
        {"", {}},
        {";", {"", ""}},
        {" a ; b", {" a ", " b"}},
        {"\"say \"\"hi\"\"\";2", {"say \"hi\"", "2"}},
        {"\"open;end", {"open;end"}},
        {"\"q\"tail;z", {"q", "tail", "z"}},
        {"a;;b", {"a", "", "b"}},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(rozdel_polia(t(c.riadok), QLatin1Char(';')), c.polia) << c.riadok;
}

TEST(FunkcieTabulky, LoadDelimitedFile)
{
    test::ProgramovyPriecinok p;
    p.zapis("settings/u.csv", test::cp1250(t("kód;\"názov; dlhý\";\r\nA1;B1;C1;D1\r\nshort\r\n")));
    TPubStrGrid g;
    // Column 1 of row 2 belongs to the line "short", which has only one field; cells without a
    // field in the file keep their old value.
    g.SetCell(1, 2, QStringLiteral("kept"));
    nacitaj_subor_s_oddelovacom(g, p.subor("settings\\u.csv"), QLatin1Char(';'));
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(riadok(g, 0, 3), (QStringList{t("kód"), t("názov; dlhý"), ""}));
    EXPECT_EQ(riadok(g, 1, 4), (QStringList{"A1", "B1", "C1", ""})); // extra field dropped
    EXPECT_EQ(riadok(g, 2, 3), (QStringList{"short", "kept", ""}));

    // A byte-order mark names the encoding.
    p.zapis("settings/bom.csv", QByteArray("\xEF\xBB\xBF") + t("ž;x").toUtf8());
    nacitaj_subor_s_oddelovacom(g, p.subor("settings/bom.csv"), QLatin1Char(';'));
    EXPECT_EQ(g.Cells(0, 0), t("ž"));
    // The length is given because the text holds zero bytes: three UTF-16 characters of two bytes
    // make 6.
    p.zapis("settings/le.csv", QByteArray("\xFF\xFE") + QByteArray("a\0;\0b\0", 6));
    nacitaj_subor_s_oddelovacom(g, p.subor("settings/le.csv"), QLatin1Char(';'));
    EXPECT_EQ(riadok(g, 0, 2), (QStringList{"a", "b"}));

    // No line: nothing changes; no file: an input/output error.
    p.zapis("settings/empty.csv", {});
    nacitaj_subor_s_oddelovacom(g, p.subor("settings/empty.csv"), QLatin1Char(';'));
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.Cells(1, 0), QStringLiteral("b"));
    EXPECT_THROW(nacitaj_subor_s_oddelovacom(g, p.subor("settings/none.csv"), QLatin1Char(';')),
                 EInOutError);
}

TEST(FunkcieTabulky, SaveDelimitedFileWritesColumnsFromOne)
{
    test::ProgramovyPriecinok p;
    TPubStrGrid g;
    g.SetColCount(3);
    g.SetRowCount(3);
    g.SetCell(0, 0, QStringLiteral("never"));
    g.SetCell(1, 0, QStringLiteral("SAP_KOD"));
    g.SetCell(2, 0, t("Názov"));
    g.SetCell(1, 1, QStringLiteral("a;b"));
    g.SetCell(2, 2, t("€☃"));
    uloz_tabulku_s_oddelovacom(g, p.subor("settings/out.csv"), QLatin1Char(';'));
    // The header row is written but column 0 is not, and no semicolon closes a line. The euro sign
    // becomes byte 80, and the snowman, which Windows-1250 lacks, becomes "?".
    EXPECT_EQ(p.citaj("settings/out.csv"), QByteArray("SAP_KOD;N\xE1zov\r\na;b;\r\n;\x80?\r\n"));

    // And back: the unquoted ";" becomes a field boundary.
    TPubStrGrid h;
    nacitaj_subor_s_oddelovacom(h, p.subor("settings/out.csv"), QLatin1Char(';'));
    EXPECT_EQ(h.ColCount(), 2);
    EXPECT_EQ(riadok(h, 1, 2), (QStringList{"a", "b"}));
}

// This loader fills the grid from column 1 and row 1, and a field counts only when a semicolon
// closes it: "d;e" gives just "d", and a line without one gives nothing. ColCount stays at 2
// although three fields are stored.
TEST(FunkcieTabulky, LoadMaskFile)
{
    test::ProgramovyPriecinok p;
    p.zapis("settings/TRIA.csv", test::cp1250(t("a;b;c;\r\nd;e\r\nno semicolon\r\n ž ;\r\n")));
    TPubStrGrid g;
    g.SetColCount(2);
    g.SetCell(4, 1, QStringLiteral("kept"));
    nacitaj_csv_do_tabulky(g, p.subor("settings/TRIA.csv"));
    EXPECT_EQ(riadok(g, 1, 5), (QStringList{"", "a", "b", "c", "kept"}));
    EXPECT_EQ(riadok(g, 2, 3), (QStringList{"", "d", ""}));
    EXPECT_EQ(riadok(g, 3, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(g.Cells(1, 4), t(" ž "));
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.ColCount(), 2);

    // RowCount only grows, and only when it is at most n+1.
    const struct
    {
        int pred, po;
    } pocty[] = {{3, 6}, {5, 6}, {6, 6}, {40, 40}};
    // The file has n = 4 lines, so a RowCount of up to 5 becomes 6, while 6 and 40 stay.
    for (const auto &c : pocty) {
        TPubStrGrid h;
        h.SetRowCount(c.pred);
        nacitaj_csv_do_tabulky(h, p.subor("settings/TRIA.csv"));
        EXPECT_EQ(h.RowCount(), c.po) << c.pred;
    }
    EXPECT_THROW(nacitaj_csv_do_tabulky(g, p.subor("settings/none.csv")), EInOutError);
}

TEST(FunkcieTabulky, SaveCsvWritesTheBodyWithClosingSemicolons)
{
    test::ProgramovyPriecinok p;
    TPubStrGrid g;
    g.SetColCount(3);
    g.SetRowCount(3);
    g.SetCell(1, 0, QStringLiteral("header"));
    g.SetCell(0, 1, QStringLiteral("fixed"));
    g.SetCell(1, 1, QStringLiteral("x"));
    g.SetCell(2, 2, t("ľ"));
    uloz_tabulku_csv(g, p.subor("gen.csv"));
    // Row 0 and column 0 are left out and a semicolon follows each field, which is the form
    // nacitaj_csv_do_tabulky() needs to read the last one.
    EXPECT_EQ(p.citaj("gen.csv"), QByteArray("x;;\r\n;\xBE;\r\n"));

    // A write that fails halfway is reported and the previous file stays whole.
    {
        test::LimitVelkosti limit(4);
        EXPECT_THROW(uloz_tabulku_csv(g, p.subor("gen.csv")), EInOutError);
        EXPECT_THROW(uloz_tabulku_s_oddelovacom(g, p.subor("gen.csv"), QLatin1Char(';')),
                     EInOutError);
    }
    EXPECT_EQ(p.citaj("gen.csv"), QByteArray("x;;\r\n;\xBE;\r\n"));

    // A folder in the way, or a missing folder.
    QDir(p.cesta()).mkpath(QStringLiteral("dir.csv"));
    EXPECT_THROW(uloz_tabulku_csv(g, p.subor("dir.csv")), EInOutError);
    EXPECT_TRUE(QFileInfo(p.subor("dir.csv")).isDir());
    EXPECT_THROW(uloz_tabulku_s_oddelovacom(g, p.subor("no/such/folder.csv"), QLatin1Char(';')),
                 EInOutError);
}

TEST(FunkcieTabulky, ClearFunctions)
{
    TPubStrGrid g;
    g.SetRowCount(5);
    g.SetColCount(3);
    // Fills well past the 5 rows and 3 columns set above, so that the checks show where clearing
    // stops.
    for (int r = 0; r < 120; ++r)
        for (int c = 0; c < 4; ++c)
            g.SetCell(c, r, QStringLiteral("v"));

    // Clears rows 1 to 4 and columns 1 to 2 only, sparing the header row and the first column.
    vymaz_tabulku(g);
    EXPECT_EQ(riadok(g, 0, 4), (QStringList{"v", "v", "v", "v"}));
    EXPECT_EQ(riadok(g, 4, 4), (QStringList{"v", "", "", "v"}));
    EXPECT_EQ(riadok(g, 5, 4), (QStringList{"v", "v", "v", "v"}));

    // Clears rows 1 to 100 even though RowCount is 5, this time with column 0, but still nothing
    // from column 3 on.
    vymaz_sto_riadkov(g);
    EXPECT_EQ(riadok(g, 0, 4), (QStringList{"v", "v", "v", "v"}));
    EXPECT_EQ(riadok(g, 1, 4), (QStringList{"", "", "", "v"}));
    EXPECT_EQ(riadok(g, 100, 4), (QStringList{"", "", "", "v"}));
    EXPECT_EQ(riadok(g, 101, 4), (QStringList{"v", "v", "v", "v"}));
}
