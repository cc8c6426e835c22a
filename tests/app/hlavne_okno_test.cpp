// The main window on screen driven by real input events: what the user
// scrolled stays scrolled, and a click acts on the control under the pointer.

#include "tests/app/stavy_okna.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace fumora {
namespace {

// A wheel turn of the given notches (down for positive) over a widget.
void koliesko(QWidget *w, int zarezy)
{
    const QPoint bod = w->rect().center();
    QWheelEvent u(bod, w->mapToGlobal(bod), {}, {0, -120 * zarezy}, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &u);
}

class HlavneOkno : public ::testing::Test
{
protected:
    QScrollArea *sucasti()
    {
        return s.pohlad().findChild<QScrollArea *>(QStringLiteral("SPC_SC_sucasti_nerez"));
    }
    // The ticks the components show, by name.
    QHash<QString, bool> zaskrtnutia()
    {
        QHash<QString, bool> z;
        for (TOvladac *o : s.o().ovladace().vsetky()) {
            if (auto *c = dynamic_cast<TCheckBox *>(o))
                z.insert(o->Name(), c->Checked());
            else if (auto *r = dynamic_cast<TRadioButton *>(o))
                z.insert(o->Name(), r->Checked());
        }
        return z;
    }

    test::StavyOkna s;
};

TEST_F(HlavneOkno, KolieskoPohybAKlikNaSpodnuSucast)
{
    s.volba();
    s.zakladne(s.o().TL_tria);
    s.zostava();
    QScrollArea *plocha = sucasti();
    ASSERT_TRUE(plocha && plocha->isVisible());
    QScrollBar *pruh = plocha->verticalScrollBar();
    ASSERT_GT(pruh->maximum(), 0) << "the components fit: nothing to scroll";

    koliesko(plocha->viewport(), 3);
    s.obnov();
    const int posun = pruh->value();
    ASSERT_GT(posun, 0);
    // The model knows where the user scrolled to.
    EXPECT_NEAR(s.o().SPC_SC_sucasti_nerez.VertScrollPosition() * s.pohlad().ovladace().mierka().y,
                posun, 1.0);

    // The tick box shown lowest in the scrolled view.
    QAbstractButton *cielova = nullptr;
    int najnizsie = -1;
    const QRect viditelne = plocha->viewport()->rect();
    for (QAbstractButton *b : plocha->widget()->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !b->isEnabled() || !qobject_cast<QCheckBox *>(b))
            continue;
        const QRect r(b->mapTo(plocha->viewport(), QPoint()), b->size());
        if (viditelne.contains(r) && r.top() > najnizsie) {
            najnizsie = r.top();
            cielova = b;
        }
    }
    ASSERT_TRUE(cielova);
    ASSERT_GT(najnizsie, viditelne.height() / 2);

    // Hovering over components changes nothing.
    for (QAbstractButton *b : plocha->widget()->findChildren<QAbstractButton *>())
        if (b->isVisible()) {
            QTest::mouseMove(b, b->rect().center());
            s.obnov();
        }
    QTest::mouseMove(cielova, {8, cielova->height() / 2});
    s.obnov();
    EXPECT_EQ(pruh->value(), posun) << "hovering scrolled the components";

    const QHash<QString, bool> pred = zaskrtnutia();
    const QString meno = cielova->objectName();
    ASSERT_EQ(QApplication::widgetAt(cielova->mapToGlobal(QPoint(8, cielova->height() / 2))),
              cielova);
    QTest::mouseClick(cielova, Qt::LeftButton, {}, {8, cielova->height() / 2});
    s.obnov();
    EXPECT_EQ(pruh->value(), posun) << "the click scrolled the components";
    const QHash<QString, bool> po = zaskrtnutia();
    EXPECT_NE(po.value(meno), pred.value(meno)) << meno.toStdString() << " did not change";
    // Other ticks follow only from the clicked one: a control the pointer
    // was not on, from another component's panel, keeps its tick.
    const TOvladac *panel = s.o().ovladac(meno)->Parent();
    for (auto it = pred.begin(); it != pred.end(); ++it) {
        const TOvladac *rodic = s.o().ovladac(it.key())->Parent();
        if (rodic && rodic != panel && rodic->Parent() == panel->Parent()) {
            EXPECT_EQ(po.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
}

// Focus and clicks never scroll the window by themselves.
TEST_F(HlavneOkno, KlikDoPolaNeposunieOkno)
{
    s.volba();
    s.zakladne(s.o().TL_tria);
    s.zostava();
    auto *okno = qobject_cast<QScrollArea *>(s.pohlad().centralWidget());
    ASSERT_TRUE(okno);
    QScrollBar *pruh = okno->verticalScrollBar();
    ASSERT_GT(pruh->maximum(), 0) << "the window fits: nothing to scroll";
    koliesko(okno->viewport(), 2);
    s.obnov();
    const int posun = pruh->value();
    ASSERT_GT(posun, 0);
    EXPECT_NEAR(s.o().VertScrollPosition() * s.pohlad().ovladace().mierka().y, posun, 1.0);

    // Into a count field of the summary, then onto a component.
    auto *pole = s.pohlad().findChild<QWidget *>(QStringLiteral("ZA_ED_zlava"));
    ASSERT_TRUE(pole && pole->isVisible());
    QTest::mouseClick(pole, Qt::LeftButton, {}, pole->rect().center());
    s.obnov();
    EXPECT_EQ(pruh->value(), posun);
    QTest::mouseMove(sucasti()->viewport(), sucasti()->viewport()->rect().center());
    s.obnov();
    EXPECT_EQ(pruh->value(), posun);
}

// Every figure under the table has its caption: right above it, or before
// it on its row.
TEST_F(HlavneOkno, CislaPodTabulkouMajuPopis)
{
    s.volba();
    s.zakladne(s.o().TL_tria);
    s.zostava();
    auto najdi = [this](const char *meno) {
        auto *l = s.pohlad().findChild<QLabel *>(QLatin1String(meno));
        EXPECT_TRUE(l && l->isVisible()) << meno;
        return l;
    };
    // The caption whose text ends in ":" nearest above or left of w.
    auto popis = [this](const QLabel *w, bool nad) -> const QLabel * {
        const QRect r(w->mapTo(&s.pohlad(), QPoint()), w->size());
        const QLabel *najblizsi = nullptr;
        int vzdialenost = 1 << 20;
        for (const QLabel *l : s.pohlad().findChildren<QLabel *>()) {
            if (l == w || !l->isVisible() || !l->text().trimmed().endsWith(QLatin1Char(':')))
                continue;
            const QRect p(l->mapTo(&s.pohlad(), QPoint()), l->size());
            const bool ok =
                nad ? (p.bottom() <= r.top() && std::abs(p.left() - r.left()) <= 4)
                    : (p.right() <= r.left() && std::abs(p.center().y() - r.center().y()) <= 4);
            const int d = nad ? r.top() - p.bottom() : r.left() - p.right();
            if (ok && d < vzdialenost) {
                vzdialenost = d;
                najblizsi = l;
            }
        }
        return vzdialenost <= 30 ? najblizsi : nullptr;
    };
    const std::pair<const char *, const char *> nad[] = {{"SPC_LA_cena_bez_DPH", "Cena bez DPH"},
                                                         {"SPC_LA_cena_s_DPH", "Cena s DPH"},
                                                         {"SPC_LA_cena_bez_DPH_v", "Spolu bez DPH"},
                                                         {"SPC_LA_cena_s_DPH_v", "Spolu s DPH"},
                                                         {"SPC_LA_Hmotnost", "Hmotnosť"},
                                                         {"SPC_LA_Hmotnost_v", "Spolu (kg)"}};
    for (const auto &[meno, text] : nad) {
        const QLabel *l = najdi(meno);
        ASSERT_TRUE(l);
        const QLabel *p = popis(l, true);
        ASSERT_TRUE(p) << meno << " has no caption";
        EXPECT_TRUE(p->text().startsWith(QString::fromUtf8(text))) << p->text().toStdString();
    }
    const QLabel *dn = najdi("SPC_DN1");
    ASSERT_TRUE(dn);
    const QLabel *p = popis(dn, false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text(), QStringLiteral("Prieduch (mm):"));
}

} // namespace
} // namespace fumora
