// The print window on screen: the previewed page is shown, the wheel over
// the window scrolls the preview by the window's step, and a drag of the
// scroll bar is the model's position too.

#include "app/gui/pohlady.h"
#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "tests/print/ponuka.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace fumora {
namespace {

class TlacPohlad : public ::testing::Test
{
protected:
    TlacPohlad()
    {
        p.zapis(QStringLiteral("settings\\admin.txt"), QByteArray());
        app.vytvor_okna();
        test::napln_specifikaciu(o().Tabulka_specifikacie, test::prvky(60));
        o().op.TL_m_vytlacitClick();
        QApplication::processEvents();
    }
    TFUMORA_systems &o() { return *app.FUMORA_systems; }
    Ttlacovy_formular &t() { return *app.tlacovy_formular; }
    template <class W = QWidget>
    W *widget(const QString &meno)
    {
        return pohlady.pohlad(t())->findChild<W *>(meno);
    }
    void koliesko(QWidget *w, int uhol)
    {
        const QPointF bod(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(bod, w->mapToGlobal(bod), QPoint(), QPoint(0, uhol), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
    Pohlady pohlady{app};
};

TEST_F(TlacPohlad, NahladKolieskoAPosuvnik)
{
    ASSERT_TRUE(t().Visible());
    // The preview is on the administrator's tab.
    ASSERT_TRUE(pouzivatel::klik(t(), QStringLiteral("TAB_admin")).ok());
    QApplication::processEvents();
    EXPECT_EQ(t().LA_strana_pocet.Caption(), QStringLiteral("2"));
    EXPECT_NE(t().tlaciaren, nullptr);
    auto *strana = widget<QLabel>(QStringLiteral("Strana_IMG"));
    auto *plocha = widget<QScrollArea>(QStringLiteral("ScrollBox1"));
    ASSERT_TRUE(strana && plocha);
    EXPECT_EQ(strana->pixmap().size(), QSize(803, 1130));
    EXPECT_EQ(strana->size(), QSize(803, 1130));

    // Two notches down over the page, one up elsewhere over the window: 10
    // pixels each. (Events sent from code do not travel up to the parents as
    // the user's do; they go where the window catches them.)
    QWidget *nahlad = plocha->viewport();
    koliesko(nahlad, -240);
    EXPECT_EQ(t().ScrollBox1.VertScrollPosition(), 20);
    EXPECT_EQ(plocha->verticalScrollBar()->value(), 20);
    koliesko(pohlady.pohlad(t()), 120);
    EXPECT_EQ(t().ScrollBox1.VertScrollPosition(), 10);
    // Half notches add up.
    koliesko(nahlad, -60);
    koliesko(nahlad, -60);
    EXPECT_EQ(t().ScrollBox1.VertScrollPosition(), 20);

    plocha->verticalScrollBar()->setValue(100);
    EXPECT_EQ(t().ScrollBox1.VertScrollPosition(), 100);
    koliesko(plocha->verticalScrollBar(), -120);
    EXPECT_EQ(plocha->verticalScrollBar()->value(), 110);

    // ">>" shows the last page.
    const qint64 prva = strana->pixmap().cacheKey();
    widget<QAbstractButton>(QStringLiteral("TL_sipka_PP"))->click();
    EXPECT_EQ(t().LA_strana.Caption(), QStringLiteral("2"));
    EXPECT_NE(strana->pixmap().cacheKey(), prva);
}

// The tabs fill the window and the preview its tab: a larger window shows
// more of the page, the tool strip stays above it whole, and the window
// scrolls only when it is smaller than what the open tab holds.
TEST_F(TlacPohlad, NasledujeVelkostOkna)
{
    ASSERT_TRUE(pouzivatel::klik(t(), QStringLiteral("TAB_admin")).ok());
    QWidget *okno = pohlady.pohlad(t());
    auto *zalozky = widget<QTabWidget>(QStringLiteral("PageControl1"));
    auto *nahlad = widget<QScrollArea>(QStringLiteral("ScrollBox1"));
    QWidget *nastroje = widget(QStringLiteral("Panel_nastroje"));
    ASSERT_TRUE(zalozky && nahlad && nastroje);
    auto *vonkajsia = okno->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(vonkajsia);
    auto velkost = [&](QSize v) {
        okno->resize(v);
        QApplication::processEvents();
        QApplication::processEvents();
    };

    // Within the test's screen.
    const QSize plocha = okno->screen()->availableGeometry().size();
    velkost(plocha - QSize(100, 150));
    const QSize pred = nahlad->size();
    velkost(plocha);
    EXPECT_EQ(okno->size(), plocha);
    EXPECT_EQ(nahlad->height(), pred.height() + 150);
    EXPECT_EQ(zalozky->geometry(), vonkajsia->viewport()->rect());
    EXPECT_FALSE(vonkajsia->verticalScrollBar()->isVisible());
    EXPECT_FALSE(vonkajsia->horizontalScrollBar()->isVisible());
    for (QWidget *b : nastroje->findChildren<QAbstractButton *>()) {
        EXPECT_TRUE(nastroje->rect().contains(b->geometry())) << b->objectName().toStdString();
    }
    EXPECT_LE(nastroje->geometry().bottom(), nahlad->geometry().top());

    // The settings tab at the smallest size: every control is reached.
    ASSERT_TRUE(pouzivatel::klik(t(), QStringLiteral("TabSheet1")).ok());
    QApplication::processEvents();
    velkost({100, 100});
    EXPECT_FALSE(vonkajsia->verticalScrollBar()->isVisible());
    QWidget *stranka = zalozky->currentWidget();
    for (QWidget *c : stranka->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisible()) {
            EXPECT_TRUE(stranka->rect().contains(c->geometry())) << c->objectName().toStdString();
        }
}

} // namespace
} // namespace fumora
