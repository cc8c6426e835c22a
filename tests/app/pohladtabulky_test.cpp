/*
 * Checks that a table model and a table view keep in step with the string grid under them,
 * whichever side makes the change. The first test drives the grid through single edits, a bulk
 * update, file loads and a sort, and compares the model with it after each group of steps. The
 * other two send key presses to the view, read its row and column sizes and sample painted pixels.
 * Where a QAbstractItemModelTester runs beside the model, it is set to warn instead of abort; the
 * first test gathers those warnings in a global list and fails at its end if one reports a
 * failure.
 */
#include "app/gui/modeltabulky.h"
#include "app/gui/pohladtabulky.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"
#include "tables/pubsortstrgrid.h"
#include "tables/pubstrgrid.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace fumora;

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry an object with
// it.
QStringList g_hlasenia;

void zachytHlasenie(QtMsgType, const QMessageLogContext &, const QString &sprava)
{
    g_hlasenia << sprava;
}

// Collects what QAbstractItemModelTester reports while it lives.
class Hlasenia
{
public:
    Hlasenia()
    {
        // The list outlives the collector, so messages left by an earlier one would otherwise
        // count against this test.
        g_hlasenia.clear();
        m_povodny = qInstallMessageHandler(zachytHlasenie);
    }
    ~Hlasenia() { qInstallMessageHandler(m_povodny); }
    // The model tester's warnings carry the word FAIL; other messages caught meanwhile are left
    // out.
    QStringList chyby() const { return g_hlasenia.filter(QStringLiteral("FAIL")); }

private:
    QtMessageHandler m_povodny = nullptr;
};

// Each value names its own place, column letter first: column 1 of row 5 holds "b5". A cell that
// lands in the wrong row or column therefore shows up in a comparison.
void vypln(TPubStrGrid &g)
{
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            g.SetCell(c, r, QStringLiteral("%1%2").arg(QChar(u'a' + c)).arg(r));
}

// The grid takes column then row, the model row then column. A failed ASSERT leaves this helper
// but not the calling test, which runs on.
void zhoda(const TPubStrGrid &g, const QAbstractItemModel &m)
{
    ASSERT_EQ(m.rowCount(), g.RowCount());
    ASSERT_EQ(m.columnCount(), g.ColCount());
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            ASSERT_EQ(m.data(m.index(r, c)).toString(), g.Cells(c, r)) << c << "," << r;
}

} // namespace

TEST(ModelTabulky, FollowsEveryChangeOfTheGrid)
{
    test::ProgramovyPriecinok p;
    // Declared before the tester, so that the handler is already in place for the checks the
    // tester makes while it is constructed.
    Hlasenia h;
    TPubStrGrid g;
    ModelTabulky m(&g);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    vypln(g);

    int resety = 0;
    QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resety; });

    g.SetRowCount(9);
    g.SetColCount(7);
    vypln(g);
    g.InsertRow(2);
    g.DeleteRow(0);
    g.SetRowCount(4);
    g.InsertRows(1, 3);
    g.RemoveRows(0, 2);
    g.InsertCols(2, 2);
    g.RemoveCols(1, 3);
    g.SetFixedRows(2);
    g.SetCell(3, 3, QStringLiteral("x"));
    // Row 300 lies far beyond the rows left by the steps above. Whatever the grid makes of it, the
    // model must report the same size and cells.
    g.SetCell(3, 300, QStringLiteral("beyond"));
    zhoda(g, m);
    // Single changes must arrive as row, column and data signals. A reset would also bring the
    // contents into line, but it costs an attached view its current cell and selection.
    EXPECT_EQ(resety, 0);

    // Bulk work is one reset.
    g.BeginUpdate();
    g.SetRowCount(30);
    vypln(g);
    g.SetColCount(3);
    g.EndUpdate();
    EXPECT_EQ(resety, 1);
    zhoda(g, m);

    g.SaveToFile(p.subor("ponuky/m.fcp"));
    g.Clear();
    g.SetRowCount(2);
    g.LoadFromFile(p.subor("ponuky/m.fcp"));
    // Clearing, resizing and loading together add a single reset, from 1 to 2.
    EXPECT_EQ(resety, 2);
    zhoda(g, m);

    p.zapis("settings/u.csv", "a;b;c;d\r\n1;2;3;4\r\n");
    nacitaj_subor_s_oddelovacom(g, p.subor("settings/u.csv"), QLatin1Char(';'));
    zhoda(g, m);
    vymaz_sto_riadkov(g);
    zhoda(g, m);

    TPubSortStrGrid s;
    s.GridToSort = &g;
    g.SetRowCount(6);
    vypln(g);
    s.StartIndex = 2;
    s.EndIndex = 5;
    // Rows 2 to 5 are ordered by column 1, whose values are b2 to b5. Descending order puts b5
    // into row 2, while rows 0 and 1 stay outside the range.
    s.SortIndex = 1;
    s.SortDirection = SortDirType::Descending;
    ASSERT_TRUE(s.Execute());
    zhoda(g, m);
    EXPECT_EQ(m.data(m.index(2, 1)).toString(), QStringLiteral("b5"));

    // Edits through the model reach the grid; fixed cells are not editable.
    EXPECT_TRUE(m.setData(m.index(3, 2), QStringLiteral("typed")));
    EXPECT_EQ(g.Cells(2, 3), QStringLiteral("typed"));
    EXPECT_FALSE(m.flags(m.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(3, 2)) & Qt::ItemIsEditable);
    g.SetOptions(g.Options() & ~TGridOptions(goEditing));
    EXPECT_FALSE(m.flags(m.index(3, 2)) & Qt::ItemIsEditable);

    EXPECT_TRUE(h.chyby().isEmpty()) << h.chyby().join(QLatin1Char('\n')).toStdString();
}

TEST(PohladTabulky, KeysInsertDeleteAndAppendRows)
{
    test::ProgramovyPriecinok p;
    TPubStrGrid g;
    g.SetRowCount(10);
    vypln(g);
    PohladTabulky v(p.prostredie(), &g);
    v.resize(400, 300);
    v.show();
    v.setFocus();
    QAbstractItemModelTester tester(v.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);

    // MoveTo takes the column first, so this cell is model index (3, 2).
    g.MoveTo(2, 3);
    EXPECT_EQ(v.currentIndex(), v.model()->index(3, 2));
    QTest::keyClick(&v, Qt::Key_Insert);
    EXPECT_EQ(g.RowCount(), 11);
    EXPECT_EQ(g.Cells(2, 3), QString());
    // The new empty row takes position 3 and pushes the old one, with c3, down to 4.
    EXPECT_EQ(g.Cells(2, 4), QStringLiteral("c3"));
    EXPECT_EQ(v.currentIndex().row(), 3);

    // The user moves; the grid follows.
    QTest::keyClick(&v, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 4);
    // The answer has to be ready beforehand, because keyClick returns only after the key has been
    // handled, question included.
    p.dialogy().odpovedz(Tlacidlo::Ok);
    QTest::keyClick(&v, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(p.dialogy().spravy(),
              QStringList{QStringLiteral("Are you sure you want to delete this row?")});
    EXPECT_EQ(g.RowCount(), 10);
    // The row with c3 is gone, and c4, which the insertion had moved to row 5, is back at 4.
    EXPECT_EQ(g.Cells(2, 4), QStringLiteral("c4"));

    // Down on the last row adds one and moves into it.
    g.MoveTo(2, 9);
    QTest::keyClick(&v, Qt::Key_Down);
    EXPECT_EQ(g.RowCount(), 11);
    EXPECT_EQ(g.Row(), 10);
    EXPECT_EQ(v.currentIndex().row(), 10);
    EXPECT_EQ(v.model()->rowCount(), 11);
}

TEST(PohladTabulky, PaintsWithTheHooksAndTakesSizesFromTheGrid)
{
    TPubStrGrid g;
    g.SetDefaultColWidth(60);
    g.SetDefaultRowHeight(24);
    g.SetColWidths(2, 90);
    g.SetRowHeights(3, 40);
    g.SetCell(2, 2, QStringLiteral("x"));
    g.SetGrid3D(true);
    g.OnGetCellColor = [](const TPubStrGrid &, int ARow, int ACol, TGridDrawState, TBrush &b,
                          TFont &) {
        if (ACol == 2 && ARow == 2)
            b.Color = clYellow;
    };
    g.Deselect();
    Prostredie prostredie(QDir::tempPath());
    PohladTabulky v(prostredie, &g);
    v.resize(500, 400);
    v.show();

    EXPECT_EQ(v.columnWidth(1), 60);
    EXPECT_EQ(v.columnWidth(2), 90);
    EXPECT_EQ(v.rowHeight(3), 40);
    EXPECT_EQ(v.rowHeight(2), 24);

    QImage obraz = v.viewport()->grab().toImage();
    const QRect b = v.visualRect(v.model()->index(2, 2));
    // Taken slightly inside the corner, to hit the cell's fill and not its edge.
    EXPECT_EQ(QColor(obraz.pixel(b.right() - 3, b.bottom() - 2)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(obraz.pixel(b.left(), b.center().y())), QColor(Qt::white)); // 3D edge
    const QRect f = v.visualRect(v.model()->index(0, 2));
    // QColor::rgb() sets the alpha byte, which the mask drops before the comparison with the
    // grid's colour value.
    EXPECT_EQ(QColor(obraz.pixel(f.right() - 3, f.bottom() - 2)).rgb() & 0xFFFFFF, clBtnFace);

    // Sizes come back after a bulk reload resets the view.
    g.BeginUpdate();
    g.SetRowCount(8);
    g.SetColWidths(1, 33);
    g.EndUpdate();
    EXPECT_EQ(v.columnWidth(1), 33);
    EXPECT_EQ(v.columnWidth(2), 90);
    g.SetDefaultColWidth(50);
    // A new default also replaces the width set for a single column: column 2 goes from 90 to 50.
    EXPECT_EQ(v.columnWidth(2), 50);

    // Heights stay with their positions when rows come and go.
    g.InsertRow(1);
    EXPECT_EQ(v.rowHeight(3), 40);
    EXPECT_EQ(v.rowHeight(4), 24);
    g.DeleteRow(0);
    g.DeleteRow(0);
    // The height of 40 belongs to position 3, not to the row's contents, so one insertion and two
    // deletions leave it there.
    EXPECT_EQ(v.rowHeight(3), 40);
    EXPECT_EQ(v.rowHeight(1), 24);
    EXPECT_EQ(v.rowHeight(2), 24);
}
