// The element pop-up on screen, driven by real mouse moves over the main
// window: it opens beside the component list or the system choice, never
// over them, wholly on the screen, at the size of what it shows.

#include "app/gui/pohlad_prvok_info.h"
#include "engine/okno_prvok_info.h"
#include "tests/app/stavy_okna.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace fumora {
namespace {

// What a widget shows of itself, in screen pixels: cut by the panels and
// the scrolled view around it.
QRect na_obrazovke(const QWidget *w)
{
    QRect r(w->mapToGlobal(QPoint()), w->size());
    for (const QWidget *p = w->parentWidget(); p && !w->isWindow(); p = p->parentWidget()) {
        r &= QRect(p->mapToGlobal(QPoint()), p->size());
        if (p->isWindow())
            break;
    }
    return r;
}

class PrvokInfoOkno : public ::testing::Test
{
protected:
    QWidget &okno() { return *s.pohlady.pohlad(*s.app.Prvok_info); }
    QWidget *widget(const char *meno)
    {
        return s.pohlad().findChild<QWidget *>(QString::fromLatin1(meno));
    }
    void nad(QWidget *w)
    {
        QTest::mouseMove(w, w->rect().center());
        s.obnov();
        QApplication::processEvents();
    }
    QRect plocha() { return okno().screen()->availableGeometry(); }

    test::StavyOkna s;
};

TEST(PrvokInfoVedla, StranaSMiestom)
{
    const QRect plocha(0, 0, 1366, 768);
    struct Pripad
    {
        QRect kotva;
        QSize velkost;
        QPoint kam;
    };
    for (const Pripad &c : {
             Pripad{{100, 50, 400, 600}, {203, 153}, {508, 50}},  // right
             Pripad{{900, 50, 400, 600}, {203, 153}, {689, 50}},  // left: no room right
             Pripad{{300, 700, 400, 60}, {203, 153}, {708, 615}}, // kept on the screen
             Pripad{{0, 0, 1300, 768}, {203, 153}, {1163, 0}},    // no room anywhere
         }) {
        SCOPED_TRACE(c.kotva.x());
        EXPECT_EQ(vedla(c.kotva, c.velkost, plocha), c.kam);
    }
}

// An element opens beside the list of components; moving on to the next
// component reaches it, with the pop-up still open and not in the way.
TEST_F(PrvokInfoOkno, PrvokVedlaZoznamuSucasti)
{
    s.volba();
    s.zakladne(s.o().TL_tria);
    s.zostava();
    ASSERT_TRUE(s.klik(QStringLiteral("OBR_show")));
    ASSERT_TRUE(s.o().OBR_show.Checked());
    QWidget *zoznam = widget("SPC_SC_sucasti_nerez");
    ASSERT_TRUE(zoznam && zoznam->isVisible());

    // On a small screen the window and the list scroll: the user brings the list
    // into view first.
    for (QAbstractButton *b : zoznam->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->objectName() == QLatin1String("d_konzola"))
            for (QWidget *p = zoznam; p; p = p->parentWidget())
                if (auto *oblast = qobject_cast<QScrollArea *>(p))
                    oblast->ensureWidgetVisible(b, 0, 0);
    s.obnov();
    QList<QAbstractButton *> sucasti;
    for (QAbstractButton *b : zoznam->findChildren<QAbstractButton *>()) {
        TOvladac *o = s.o().ovladac(b->objectName());
        if (b->isVisible() && o && !o->Hint().isEmpty() &&
            na_obrazovke(zoznam).contains(na_obrazovke(b)) &&
            s.app.katalog.Existuje_prvok(o->Hint()))
            sucasti << b;
    }
    ASSERT_GE(sucasti.size(), 2);
    nad(sucasti.at(0));
    ASSERT_TRUE(okno().isVisible());
    const QRect r = okno().frameGeometry();
    EXPECT_FALSE(r.intersects(na_obrazovke(zoznam))) << r.x() << "," << r.y();
    EXPECT_TRUE(plocha().contains(r));
    // The window holds the picture, the code whole beside the close button.
    EXPECT_LE(r.height(), 200 * s.pohlad().ovladace().mierka().y);
    auto *kod = okno().findChild<QLabel *>(QStringLiteral("LA_TEXT2"));
    ASSERT_TRUE(kod);
    EXPECT_GE(kod->width(), kod->fontMetrics().horizontalAdvance(kod->text()));
    EXPECT_EQ(kod->text(), sucasti.at(0)->toolTip());

    // The next component is reached through the open pop-up's side.
    QWidget *dalsi = sucasti.at(1);
    EXPECT_EQ(QApplication::widgetAt(na_obrazovke(dalsi).center()), dalsi);
    s.app.Prvok_info->zobrazeny = false;
    nad(dalsi);
    EXPECT_EQ(kod->text(), dalsi->toolTip());
    EXPECT_FALSE(okno().frameGeometry().intersects(na_obrazovke(zoznam)));

    // Another window of the program taken up: the pop-up does not stay over it.
    QDialog ine(&s.pohlad());
    ine.show();
    ine.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ine));
    s.obnov();
    EXPECT_FALSE(s.app.Prvok_info->Visible());
    EXPECT_FALSE(okno().isVisible());
}

// A system's picture opens beside the hovered button, wholly on the screen
// (at a large scale shown smaller rather than taller than the screen), and
// the pointer goes through it to the buttons it lies over.
TEST_F(PrvokInfoOkno, SystemVedlaTlacidlaNaObrazovke)
{
    s.volba();
    for (const char *meno : {"TL_tria", "TL_OMNA", "TL_VENTA"}) {
        SCOPED_TRACE(meno);
        QWidget *tlacidlo = widget(meno);
        ASSERT_TRUE(tlacidlo && tlacidlo->isVisible());
        nad(tlacidlo);
        ASSERT_TRUE(okno().isVisible());
        const QRect r = okno().frameGeometry();
        EXPECT_TRUE(plocha().contains(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_FALSE(r.intersects(na_obrazovke(tlacidlo))) << r.x() << "," << r.y();
        auto *obraz = okno().findChild<QLabel *>(QStringLiteral("Image1"));
        ASSERT_TRUE(obraz && obraz->isVisible());
        EXPECT_TRUE(okno().rect().contains(obraz->geometry()));
        EXPECT_TRUE(okno().windowFlags() & Qt::WindowTransparentForInput);
    }
}

} // namespace
} // namespace fumora
