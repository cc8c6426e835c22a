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
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

void zapis(const QString &subor, const QString &cislo, const QString &stav, const QString &cena)
{
    TPubStrGrid g;
    g.SetColCount(50);
    g.SetRowCount(121);
    g.SetCell(1, 1, u("hodnoty"));
    const QStringList pary{u("cislo_ponuky"),
                           cislo,
                           u("za_urcena1"),
                           u("Zákazník s veľmi dlhým menom, ktoré sa do stĺpca nezmestí ") + cislo,
                           u("datum_dna"),
                           u("10.12.2026"),
                           u("cena_koncova_s_DPH"),
                           cena,
                           u("stav"),
                           stav};
    g.SetCell(2, 1, QString::number(pary.size() / 2 + 1));
    g.SetCell(2, 2, u("Key"));
    for (int i = 0; i < pary.size() / 2; ++i) {
        g.SetCell(2, 3 + i, pary.at(2 * i));
        g.SetCell(3, 3 + i, pary.at(2 * i + 1));
    }
    g.SetCell(2, 102, u("TRIA"));
    g.SaveToFile(subor);
}

class NajstPohlad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.nastavCas(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
        zapis(dir.filePath(u("a.fcp")), u("1"), u("Odoslaná"), u("100"));
        zapis(dir.filePath(u("b.fcp")), u("2"), u("Prijatá"), u("300"));
        zapis(dir.filePath(u("c.fcp")), u("3"), QString(), u("50"));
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

} // namespace
} // namespace fumora
