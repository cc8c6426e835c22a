/*
 * Exercises TPubSortStrGrid, which reorders whole rows or columns of a TPubStrGrid by the texts of
 * one key column or row. mriezka builds a grid with row ids beside the keys, sorter aims a sorter
 * at its data rows, and stlpec reads a column back, so a test sees both the order of the keys and
 * which row went where. Execute reports through ErrorCode and ErrorText: a positive code means
 * that nothing was sorted, -1 that a numeric sort was done as text, 0 plain success. Settings stay
 * in the sorter between calls, that fallback included.
 */
#include "tables/pubsortstrgrid.h"
#include "tables/pubstrgrid.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <QSet>

#include <memory>

using namespace fumora;

namespace {

// A grid whose column 1 holds row ids "r<i>" and column 3 the keys of rows
// 1 ... n; row 0 is the header.
std::unique_ptr<TPubStrGrid> mriezka(const QStringList &kluce)
{
    // Keys {"b", "a"} give three rows: "r1" beside "b" in row 1 and "r2" beside "a" in row 2.
    // SetCell takes the column first.
    auto g = std::make_unique<TPubStrGrid>();
    g->SetRowCount(static_cast<int>(kluce.size()) + 1);
    g->SetColCount(4);
    g->SetCell(1, 0, QStringLiteral("id"));
    g->SetCell(3, 0, QStringLiteral("key"));
    for (int i = 0; i < kluce.size(); ++i) {
        g->SetCell(1, i + 1, QStringLiteral("r%1").arg(i + 1));
        g->SetCell(3, i + 1, kluce.at(i));
    }
    return g;
}

// The header is part of the result, so callers that want the data alone cut it off with mid(1).
QStringList stlpec(const TPubStrGrid &g, int c)
{
    QStringList v;
    for (int r = 0; r < g.RowCount(); ++r)
        v << g.Cells(c, r);
    return v;
}

// Both ends of the range are inclusive, and EndIndex is taken from the row count at this moment:
// rows added later are not covered.
TPubSortStrGrid sorter(TPubStrGrid &g, ToSortType typ = ToSortType::Character)
{
    TPubSortStrGrid s;
    s.GridToSort = &g;
    s.StartIndex = 1;
    s.EndIndex = g.RowCount() - 1;
    s.SortIndex = 3;
    s.SortType = typ;
    return s;
}

} // namespace

TEST(PubSortStrGrid, InvalidPropertiesGiveACodeAndLeaveTheGridAlone)
{
    test::ProgramovyPriecinok p;
    auto g = mriezka({"c", "b", "a"});
    const QStringList pred = stlpec(*g, 1);
    const struct
    {
        int start, end, index, kod;
        const char *text;
    } pripady[] = {
        {2, 2, 3, 2, "StartIndex is greater or equal to EndIndex"},
        {3, 1, 3, 2, "StartIndex is greater or equal to EndIndex"},
        {-1, 2, 3, 3, "StartIndex is less then 0"},
        {4, 6, 3, 4, "StartIndex is greater then number of rows/columns in StringGrid"},
        {1, 4, 3, 5, "EndIndex is greater then number of rows/columns in StringGrid"},
        {1, 3, -1, 6, "Sort Index is less then 0"},
        {1, 3, 4, 7, "Sort Index is greater then number of rows/columns in StringGrid"},
    };
    // The grid has 4 rows and 4 columns, so 3 is the last valid index either way. The case {4, 6}
    // breaks the limit at both ends and has to report 4, the start.
    for (const auto &c : pripady) {
        // The keys are letters, so a numeric sort that got as far as reading them would switch
        // SortType to Character.
        TPubSortStrGrid s = sorter(*g, ToSortType::Numeric);
        s.StartIndex = c.start;
        s.EndIndex = c.end;
        s.SortIndex = c.index;
        EXPECT_FALSE(s.Execute()) << c.kod;
        EXPECT_EQ(s.ErrorCode, c.kod);
        EXPECT_EQ(s.ErrorText, QString::fromUtf8(c.text));
        // The numeric check did not run, so no fallback either.
        EXPECT_EQ(s.SortType, ToSortType::Numeric) << c.kod;
        EXPECT_EQ(stlpec(*g, 1), pred) << c.kod;
    }
    EXPECT_TRUE(p.dialogy().spravy().isEmpty());

    TPubSortStrGrid s = sorter(*g);
    s.ShowMessageOnError = true;
    s.prostredie = &p.prostredie();
    // Equal to StartIndex: a range of a single row is an error, not a sort with nothing to do.
    s.EndIndex = 1;
    s.Execute();
    EXPECT_EQ(p.dialogy().spravy(),
              QStringList{QStringLiteral("StartIndex is greater or equal to EndIndex")});
    EXPECT_EQ(p.dialogy().zaznamy().size(), 1);

    // A destroyed grid is forgotten.
    s.EndIndex = 3;
    // The range is valid again, so code 1 can only come from the grid. GridToSort is not cleared
    // here; the sorter has to notice the deletion by itself.
    g.reset();
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(s.ErrorCode, 1);
    EXPECT_EQ(s.ErrorText, QStringLiteral("No StringGrid given"));
}

TEST(PubSortStrGrid, Orders)
{
    // In the case with signs, "x1" and "0x2" are read as hexadecimal 1 and 2 and "$10" as 16,
    // which gives the order -3, 1, 2, 5, 7, 16.
    const struct
    {
        const char *nazov;
        QStringList kluce;
        // Numeric holds only if all keys are 32-bit integers. One "", "1,5" or 4294967296 (2 to
        // the 32nd) makes the whole range sort as text, where "100" stands before "9".
        ToSortType typ;
        // With true the code units decide, so "B" (66) precedes "a" (97). With false "Ž" (U+017D)
        // still precedes "ž" (U+017E): they are not folded together.
        bool velkost;
        SortDirType smer;
        QStringList kluceVysledok;
        int kod;
    } pripady[] = {
        {"numeric",
         {"10", "9", "100", "2"},
         ToSortType::Numeric,
         false,
         SortDirType::Ascending,
         {"2", "9", "10", "100"},
         0},
        {"numeric with signs, blanks and hex",
         {" 7", "-3", "$10", "0x2", "+5", "x1"},
         ToSortType::Numeric,
         false,
         SortDirType::Ascending,
         {"-3", "x1", "0x2", "+5", " 7", "$10"},
         0},
        {"empty key falls back",
         {"10", "9", "100", ""},
         ToSortType::Numeric,
         false,
         SortDirType::Ascending,
         {"", "10", "100", "9"},
         -1},
        {"decimal comma falls back",
         {"2", "1,5", "10"},
         ToSortType::Numeric,
         false,
         SortDirType::Ascending,
         {"1,5", "10", "2"},
         -1},
        {"beyond 32 bits falls back",
         {"1", "4294967296"},
         ToSortType::Numeric,
         false,
         SortDirType::Ascending,
         {"1", "4294967296"},
         -1},
        {"descending",
         {"a", "c", "b"},
         ToSortType::Character,
         false,
         SortDirType::Descending,
         {"c", "b", "a"},
         0},
        {"case sensitive",
         {"b", "a", "B", "A"},
         ToSortType::Character,
         true,
         SortDirType::Ascending,
         {"A", "B", "a", "b"},
         0},
        {"code units, prefix first",
         {"ab", "a", "Z", "é", "a b"},
         ToSortType::Character,
         true,
         SortDirType::Ascending,
         {"Z", "a", "a b", "ab", "é"},
         0},
        {"accents keep their case",
         {"ž", "Ž", "z"},
         ToSortType::Character,
         false,
         SortDirType::Ascending,
         {"z", "Ž", "ž"},
         0},
        {"quicksort",
         {"k", "c", "x", "a", "m", "b", "q", "d"},
         ToSortType::Character,
         false,
         SortDirType::Ascending,
         {"a", "b", "c", "d", "k", "m", "q", "x"},
         0},
    };
    for (const auto &c : pripady) {
        test::ProgramovyPriecinok p;
        auto g = mriezka(c.kluce);
        TPubSortStrGrid s = sorter(*g, c.typ);
        s.CaseSensitiv = c.velkost;
        s.SortDirection = c.smer;
        s.ShowMessageOnError = true;
        s.prostredie = &p.prostredie();
        EXPECT_TRUE(s.Execute()) << c.nazov;
        EXPECT_EQ(s.ErrorCode, c.kod) << c.nazov;
        EXPECT_EQ(stlpec(*g, 3).mid(1), c.kluceVysledok) << c.nazov;
        // Whole rows travel, the header stays.
        EXPECT_EQ(g->Cells(3, 0), QStringLiteral("key")) << c.nazov;
        for (int r = 1; r < g->RowCount(); ++r) {
            // "r4" says that the row began as row 4 and must still carry kluce[3], whatever its
            // place now.
            const int id = g->Cells(1, r).mid(1).toInt();
            EXPECT_EQ(c.kluce.at(id - 1), g->Cells(3, r)) << c.nazov;
        }
        if (c.kod == -1) {
            EXPECT_EQ(s.SortType, ToSortType::Character) << c.nazov;
            EXPECT_EQ(s.ErrorText, QStringLiteral("Column/Row contains non-numerical values for "
                                                  "numeric sort. Sorted as Character."));
            EXPECT_EQ(p.dialogy().spravy(), QStringList{s.ErrorText});
        } else {
            EXPECT_EQ(s.ErrorText, QStringLiteral("Ok"));
            EXPECT_TRUE(p.dialogy().spravy().isEmpty()) << c.nazov;
        }
    }
}

TEST(PubSortStrGrid, CaseInsensitiveKeysCompareEqual)
{
    auto g = mriezka({"b", "A", "a"});
    TPubSortStrGrid s = sorter(*g);
    ASSERT_TRUE(s.Execute());
    EXPECT_EQ(g->Cells(3, 3), QStringLiteral("b"));
    // "A" and "a" tie, and the order of ties is not that of the input, so rows 1 and 2 are
    // compared as a set.
    EXPECT_EQ(QSet<QString>({g->Cells(3, 1), g->Cells(3, 2)}),
              QSet<QString>({QStringLiteral("A"), QStringLiteral("a")}));
    // The grid's own texts keep their case.
    EXPECT_TRUE(stlpec(*g, 3).contains(QStringLiteral("a")));
}

TEST(PubSortStrGrid, EqualKeysEndWhereTheQuicksortPutsThem)
{
    // Six keys take the quicksort; its parts of four and two the bubble sort.
    auto g = mriezka({"b", "a", "b", "a", "b", "a"});
    TPubSortStrGrid s = sorter(*g);
    ASSERT_TRUE(s.Execute());
    // The sort is not stable: the "a" rows come out as r6, r2, r4. The exact order is fixed here,
    // so another algorithm fails this test even if it sorts correctly.
    EXPECT_EQ(stlpec(*g, 1).mid(1), (QStringList{"r6", "r2", "r4", "r5", "r3", "r1"}));

    auto h = mriezka({"b", "a", "b", "a", "b", "a"});
    TPubSortStrGrid d = sorter(*h);
    d.SortDirection = SortDirType::Descending;
    ASSERT_TRUE(d.Execute());
    // The exact mirror of the ascending result, ties included.
    EXPECT_EQ(stlpec(*h, 1).mid(1), (QStringList{"r1", "r3", "r5", "r4", "r2", "r6"}));

    // The fallback stays for later calls.
    auto n = mriezka({"3", "x", "1"});
    TPubSortStrGrid f = sorter(*n, ToSortType::Numeric);
    ASSERT_TRUE(f.Execute());
    // The first run left the keys as "1", "3", "x", so this replaces "3" and "x" stays. Code 0
    // below then shows that the numeric check is not tried again, as "x" would give -1.
    n->SetCell(3, 2, QStringLiteral("2"));
    ASSERT_TRUE(f.Execute());
    EXPECT_EQ(f.ErrorCode, 0);
    EXPECT_EQ(f.SortType, ToSortType::Character);
}

TEST(PubSortStrGrid, SortsColumnsByARow)
{
    TPubStrGrid g;
    g.SetColCount(6);
    g.SetRowCount(3);
    const QStringList kluce{"h", "3", "1", "2", "10"};
    for (int c = 1; c < 6; ++c) {
        g.SetCell(c, 1, kluce.at(c - 1));
        g.SetCell(c, 2, QStringLiteral("c%1").arg(c));
        g.SetCell(c, 9, QStringLiteral("hidden%1").arg(c)); // beyond RowCount: travels too
    }
    TPubSortStrGrid s;
    s.GridToSort = &g;
    s.HowToSort = SortType::Column;
    s.SortType = ToSortType::Numeric;
    // Column 1 stays outside the range, so its "h" neither moves nor spoils the numeric check.
    s.StartIndex = 2;
    s.EndIndex = 5; // beyond RowCount, within ColCount
    s.SortIndex = 1;
    ASSERT_TRUE(s.Execute()) << s.ErrorText.toStdString();
    QStringList kluc, druhy;
    for (int c = 0; c < 6; ++c) {
        kluc << g.Cells(c, 1);
        druhy << g.Cells(c, 9);
    }
    EXPECT_EQ(kluc, (QStringList{"", "h", "1", "2", "3", "10"}));
    // The keys 1, 2, 3, 10 stood in columns 3, 4, 2, 5, and the texts of row 9 follow in that
    // order.
    EXPECT_EQ(druhy, (QStringList{"", "hidden1", "hidden3", "hidden4", "hidden2", "hidden5"}));

    s.SortIndex = 3; // a row index: checked against RowCount
    EXPECT_FALSE(s.Execute());
    // Index 3 would be a valid column among the 6, but there are only 3 rows.
    EXPECT_EQ(s.ErrorCode, 7);
}
