// "Nájsť ponuku" on screen: Qt's layouts give the list the room the window
// gets and keep the desk's figures in view; long texts give way with their
// whole text in a tooltip; typing, the state filter and a title click go
// through the user-action layer.

#include "app/gui/pohlad_najst_ponuku.h"
#include "app/gui/pohladtabulky.h"
#include "quote/okno_najst_ponuku.h"
#include "tables/pubstrgrid.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

void zapis(const QString &subor, const QString &cislo, const QString &stav, const QString &cena,
           const QStringList &dalsie = {})
{
    TPubStrGrid g;
    g.SetColCount(50);
    g.SetRowCount(121);
    g.SetCell(1, 1, u("hodnoty"));
    QStringList pary{u("cislo_ponuky"),
                     cislo,
                     u("za_urcena1"),
                     u("Zákazník s veľmi dlhým menom, ktoré sa do stĺpca nezmestí ") + cislo,
                     u("datum_dna"),
                     u("10.12.2026"),
                     u("cena_koncova_s_DPH"),
                     cena,
                     u("stav"),
                     stav};
    pary += dalsie;
    g.SetCell(2, 1, QString::number(pary.size() / 2 + 1));
    g.SetCell(2, 2, u("Key"));
    for (int i = 0; i < pary.size() / 2; ++i) {
        g.SetCell(2, 3 + i, pary.at(2 * i));
        g.SetCell(3, 3 + i, pary.at(2 * i + 1));
    }
    g.SetCell(2, 102, u("TRIA"));
    g.SaveToFile(subor);
}

const QString kDlhySubor = u("c – rodinný dom so šikmou strechou, druhý variant s nerezom.fcp");

class NajstPohlad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.nastavCas(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
        zapis(dir.filePath(u("a.fcp")), u("1"), u("Odoslaná"), u("100"));
        zapis(dir.filePath(u("b.fcp")), u("2"), u("Prijatá"), u("300"),
              {u("pripomenut"), u("02.01.2027"), u("pripomenut_poznamka"), u("zavolať")});
        // Still open and past its validity; a long file name.
        zapis(dir.filePath(kDlhySubor), u("3"), QString(), u("50"),
              {u("datum_platnosti"), u("05.12.2026")});
        model.nacitaj(dir.path());
        model.Show();
        QApplication::processEvents();
        ASSERT_TRUE(pohlad.isVisible());
    }

    test::ProgramovyPriecinok p;
    QTemporaryDir dir;
    TNajst_ponuku model{p.prostredie()};
    PohladNajstPonuku pohlad{model};
};

TEST_F(NajstPohlad, ZoznamRastieSuctySuVzdyVidiet)
{
    auto *otvorene = pohlad.findChild<OrezanyText *>(u("LA_otvorene"));
    auto *stavy = pohlad.findChild<OrezanyText *>(u("LA_stavy"));
    ASSERT_TRUE(otvorene && stavy);
    EXPECT_EQ(otvorene->celyText(), u("Otvorené ponuky: 2, spolu s DPH 150,00"));

    int predtym = 0;
    for (const QSize velkost : {QSize(700, 420), QSize(1200, 800), QSize(480, 300)}) {
        pohlad.resize(velkost);
        QApplication::processEvents();
        const QSize s = pohlad.size();
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()).toStdString());
        for (QWidget *w : {static_cast<QWidget *>(otvorene), static_cast<QWidget *>(stavy)}) {
            EXPECT_TRUE(w->isVisible());
            const QRect r(w->mapTo(&pohlad, QPoint(0, 0)), w->size());
            EXPECT_TRUE(pohlad.rect().contains(r)) << r.x() << "," << r.y();
        }
        if (velkost.width() == 1200) {
            EXPECT_GT(pohlad.tabulka()->height(), predtym + 300);
            // Room enough: the figures are whole.
            EXPECT_EQ(stavy->text(), stavy->celyText());
            EXPECT_TRUE(stavy->toolTip().isEmpty());
        }
        predtym = pohlad.tabulka()->height();
    }
    // A cell too long for its column shows its whole text on hovering.
    PohladTabulky *t = pohlad.tabulka();
    const QModelIndex i = t->model()->index(1, int(StlpecPonuky::Zakaznik));
    t->scrollTo(i);
    const QPoint bod = t->visualRect(i).center();
    QHelpEvent napoveda(QEvent::ToolTip, bod, t->viewport()->mapToGlobal(bod));
    QApplication::sendEvent(t->viewport(), &napoveda);
    EXPECT_EQ(QToolTip::text(), model.zoznam.Cells(int(StlpecPonuky::Zakaznik), 1));

    // Squeezed, the counts by state give way and keep their whole text.
    EXPECT_NE(stavy->text(), stavy->celyText());
    EXPECT_TRUE(stavy->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(stavy->toolTip(), stavy->celyText());
}

TEST_F(NajstPohlad, PisanieFilterAZoradenie)
{
    auto *hladaj = pohlad.findChild<QLineEdit *>(u("ED_hladaj"));
    auto *filter = pohlad.findChild<QComboBox *>(u("CB_filter_stavu"));
    ASSERT_TRUE(hladaj && filter);
    QTest::keyClicks(hladaj, u("3"));
    EXPECT_EQ(model.zobrazene().size(), 1u);
    QTest::keyClick(hladaj, Qt::Key_Backspace);
    EXPECT_EQ(model.zobrazene().size(), 3u);

    // Down on the filter: "Rozpracovaná", the quote without a state.
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(model.CB_filter_stavu.Text(), u("Rozpracovaná"));
    ASSERT_EQ(model.zobrazene().size(), 1u);
    EXPECT_EQ(model.zoznam.Cells(int(StlpecPonuky::Cislo), 1), u("3"));
    QTest::keyClick(filter, Qt::Key_Up);
    EXPECT_EQ(model.zobrazene().size(), 3u);

    // A click on the price's title sorts by it.
    PohladTabulky *t = pohlad.tabulka();
    const int c = int(StlpecPonuky::Cena);
    t->scrollTo(t->model()->index(0, c));
    QApplication::processEvents();
    const QRect bunka = t->visualRect(t->model()->index(0, c));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, bunka.center());
    EXPECT_EQ(model.zoznam.Cells(int(StlpecPonuky::Cislo), 1), u("3"));
    EXPECT_EQ(model.zoznam.Cells(int(StlpecPonuky::Cislo), 3), u("2"));
}

// The state strip speaks of the chosen quote: its state in the box, its
// follow-up on the button with the note in its tooltip, as the selection
// moves by a click and by a key.
TEST_F(NajstPohlad, VybranaPonukaUkazujeSvojStav)
{
    auto *stav = pohlad.findChild<QComboBox *>(u("CB_nastav_stav"));
    auto *pripomenut = pohlad.findChild<QPushButton *>(u("TL_pripomenut"));
    ASSERT_TRUE(stav && pripomenut);
    PohladTabulky *t = pohlad.tabulka();
    ASSERT_EQ(model.zoznam.Cells(int(StlpecPonuky::Cislo), 1), u("1"));
    EXPECT_EQ(stav->currentText(), u("Odoslaná"));
    EXPECT_EQ(pripomenut->text(), u("Pripomenúť …"));
    // The chosen row shows whole, not only its first cell.
    EXPECT_TRUE(t->selectionModel()->isRowSelected(1, {}));

    const QRect druhy = t->visualRect(t->model()->index(2, int(StlpecPonuky::Cislo)));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, druhy.center());
    QApplication::processEvents();
    EXPECT_EQ(stav->currentText(), u("Prijatá"));
    EXPECT_EQ(pripomenut->text(), u("Pripomenúť 02.01.2027 …"));
    EXPECT_EQ(pripomenut->toolTip(), u("zavolať"));

    QTest::keyClick(t, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(model.vybrana()->cislo, u("3"));
    EXPECT_EQ(stav->currentText(), u("Rozpracovaná"));
    EXPECT_EQ(pripomenut->text(), u("Pripomenúť …"));
    EXPECT_TRUE(pripomenut->toolTip().isEmpty());

    // The filter chooses the first row anew, and the box follows.
    auto *filter = pohlad.findChild<QComboBox *>(u("CB_filter_stavu"));
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Down); // "Rozpracovaná"
    QTest::keyClick(filter, Qt::Key_Down); // "Odoslaná"
    QApplication::processEvents();
    EXPECT_EQ(model.vybrana()->cislo, u("1"));
    EXPECT_EQ(stav->currentText(), u("Odoslaná"));
}

// At its default size on a 1366 x 768 screen the window fits the screen
// and every column is in view without scrolling sideways: the dates, the
// state and the marks whole, the file name giving way with its whole text
// in a tooltip. Enlarged, the columns still fill the width.
TEST_F(NajstPohlad, PredvolenaVelkostVsetkyStlpceVidno)
{
    const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(obrazovka.width(), 1366);
    EXPECT_TRUE(obrazovka.contains(pohlad.frameGeometry()));

    PohladTabulky *t = pohlad.tabulka();
    const QFontMetrics fm = t->fontMetrics();
    const auto celeVidno = [&] {
        EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0);
        for (int c = 0; c < int(StlpecPonuky::Pocet); ++c) {
            const QRect r = t->visualRect(t->model()->index(0, c));
            SCOPED_TRACE(model.zoznam.Cells(c, 0).toStdString());
            EXPECT_GE(r.left(), 0);
            EXPECT_LE(r.right(), t->viewport()->width() - 1);
            EXPECT_GT(r.width(), 0);
        }
    };
    celeVidno();
    for (int c = 0; c < int(StlpecPonuky::Pocet); ++c) {
        const StlpecPonuky s = StlpecPonuky(c);
        if (s == StlpecPonuky::Nazov || s == StlpecPonuky::Zakaznik || s == StlpecPonuky::Subor)
            continue;
        for (int r = 0; r < model.zoznam.RowCount(); ++r) {
            const QString text = model.zoznam.Cells(c, r);
            EXPECT_LE(fm.horizontalAdvance(text) + 8, t->columnWidth(c))
                << "cut: " << text.toStdString();
        }
    }
    EXPECT_EQ(model.zoznam.Cells(int(StlpecPonuky::Platnost), 3), u("05.12.2026 – po platnosti"));

    // The long file name gives way; hovering shows it whole.
    const QModelIndex subor = t->model()->index(3, int(StlpecPonuky::Subor));
    ASSERT_EQ(subor.data().toString(), kDlhySubor);
    EXPECT_LT(t->columnWidth(int(StlpecPonuky::Subor)), fm.horizontalAdvance(kDlhySubor));
    const QPoint bod = t->visualRect(subor).center();
    QHelpEvent napoveda(QEvent::ToolTip, bod, t->viewport()->mapToGlobal(bod));
    QApplication::sendEvent(t->viewport(), &napoveda);
    EXPECT_EQ(QToolTip::text(), kDlhySubor);

    pohlad.resize(1300, 700);
    QApplication::processEvents();
    celeVidno();
    const QRect posledny = t->visualRect(t->model()->index(0, int(StlpecPonuky::Subor)));
    EXPECT_NEAR(posledny.right(), t->viewport()->width() - 1, 1); // the grid line
}

} // namespace
} // namespace fumora
