// The main window on screen driven by real input events: what the user
// scrolled stays scrolled, and a click acts on the control under the pointer.

#include "tests/app/stavy_okna.h"

#include "quote/stav_ponuky.h"
#include "quote/zivotny_cyklus.h"
#include "quote/zoznam_ponuk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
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
    // The quote fits the screen: a window made as small as it goes scrolls.
    s.pohlad().showNormal();
    s.pohlad().resize(s.pohlad().minimumSize());
    s.obnov();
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

// Shown to the user: visible, of some size, and not cut away by a panel.
bool naObrazovke(const QWidget *w)
{
    if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
        return false;
    QRect r = w->rect();
    for (const QWidget *x = w; x->parentWidget() && !x->isWindow(); x = x->parentWidget()) {
        r = r.translated(x->pos()).intersected(x->parentWidget()->rect());
        if (r.isEmpty())
            return false;
        if (qobject_cast<QScrollArea *>(x->parentWidget()->parentWidget()))
            r = x->parentWidget()->rect(); // a scroll box's content can be scrolled to
    }
    return true;
}

// Tab goes through what the user sees, from the table to the summary in a
// few presses, and leaves the remarks memo without typing into it.
TEST_F(HlavneOkno, TabulatorPodlaCitania)
{
    s.volba();
    s.zakladne(s.o().TL_tria);
    s.zostava();
    s.sumar();
    s.pohlad().activateWindow();
    QWidget *tabulka = s.pohlad()
                           .findChild<QWidget *>(QStringLiteral("Tabulka_specifikacie"))
                           ->findChild<QAbstractItemView *>();
    ASSERT_TRUE(tabulka);
    tabulka->setFocus();
    QStringList cesta;
    int doSumaru = -1;
    for (int i = 1; i <= 200 && doSumaru < 0; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        s.obnov();
        QWidget *f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        cesta << f->objectName();
        EXPECT_TRUE(naObrazovke(f))
            << "press " << i << " on hidden " << f->objectName().toStdString();
        for (QWidget *w = f; w; w = w->parentWidget())
            if (w->objectName() == QLatin1String("Panel_sumar"))
                doSumaru = i;
    }
    EXPECT_GT(doSumaru, 0);
    EXPECT_LE(doSumaru, 12) << cesta.join(QLatin1Char(' ')).toStdString();

    auto *memo = s.pohlad().findChild<QWidget *>(QStringLiteral("SU_ME_text1"));
    ASSERT_TRUE(memo && memo->isVisible());
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Tab);
    s.obnov();
    EXPECT_FALSE(s.o().SU_ME_text1.Lines().join(QString()).contains(QLatin1Char('\t')));
    EXPECT_NE(QApplication::focusWidget(), memo);
}

// The window can be restored and maximised again, and stays as the user
// left it.
TEST_F(HlavneOkno, OknoSaDaObnovitAMaximalizovat)
{
    s.volba();
    ASSERT_TRUE(s.pohlad().isMaximized());
    s.pohlad().showNormal();
    s.obnov();
    QTest::qWait(150);
    s.obnov();
    EXPECT_FALSE(s.pohlad().isMaximized());
    EXPECT_EQ(s.o().WindowState(), TFormular::Stav::Normalne);
    s.pohlad().showMaximized();
    s.obnov();
    EXPECT_TRUE(s.pohlad().isMaximized());
    EXPECT_EQ(s.o().WindowState(), TFormular::Stav::Maximalizovane);
}

// The start panel stays centred in a window the user makes smaller; the
// basic settings open at their top, however far the system choice was
// scrolled, and nothing of the quote's areas shows behind them.
TEST_F(HlavneOkno, PanelyVolbyVStredeAOdVrchu)
{
    auto *volba = s.pohlad().findChild<QScrollArea *>(QStringLiteral("oblast_volba_posun"));
    QWidget *start = s.pohlad().findChild<QWidget *>(QStringLiteral("Panel_obsluha"));
    ASSERT_TRUE(volba && start && start->isVisible());
    s.pohlad().showNormal();
    s.pohlad().resize(s.pohlad().minimumSize());
    s.obnov();
    const QPoint stred = start->mapTo(volba->viewport(), start->rect().center());
    EXPECT_NEAR(stred.x(), volba->viewport()->width() / 2, 2);
    EXPECT_NEAR(stred.y(), volba->viewport()->height() / 2, 2);

    // A new quote maximises the window again.
    s.volba();
    s.pohlad().showNormal();
    s.obnov();
    s.pohlad().resize(s.pohlad().minimumSize());
    s.obnov();
    ASSERT_GT(volba->verticalScrollBar()->maximum(), 0) << "the choice fits: nothing to scroll";
    koliesko(volba->viewport(), 3);
    s.obnov();
    ASSERT_GT(volba->verticalScrollBar()->value(), 0);
    // A system near the bottom of the choice.
    auto *kerama = s.pohlad().findChild<QAbstractButton *>(QStringLiteral("TL_KERAMA"));
    ASSERT_TRUE(kerama);
    volba->ensureWidgetVisible(kerama);
    ASSERT_GT(volba->verticalScrollBar()->value(), 0);
    QTest::mouseClick(kerama, Qt::LeftButton, {}, kerama->rect().center());
    s.obnov();
    ASSERT_TRUE(s.o().Panel_zakladne_nastavenia.Visible());
    EXPECT_EQ(volba->verticalScrollBar()->value(), 0);
    EXPECT_EQ(volba->horizontalScrollBar()->value(), 0);
    QWidget *meno = s.pohlad().findChild<QWidget *>(QStringLiteral("SPC_meno_specifikacie"));
    ASSERT_TRUE(meno);
    EXPECT_FALSE(meno->isVisible()) << "the quote's name shows behind the basic settings";
}

// The drawing pane's width, set by dragging its splitter handle, is kept
// for the next start, through "settings\okno.ini".
TEST(HlavneOknoNastavenia, SirkaVykresuDoDalsiehoStartu)
{
    QByteArray stav;
    int sirka = 0;
    {
        test::StavyOkna s;
        s.volba();
        s.zakladne(s.o().TL_tria);
        s.zostava();
        auto *delenie = s.pohlad().findChild<QSplitter *>(QStringLiteral("delenie_prace"));
        QWidget *vykres = s.pohlad().findChild<QWidget *>(QStringLiteral("VYK_vykres"));
        ASSERT_TRUE(delenie && vykres && vykres->isVisible());
        s.obnov();
        const int predtym = vykres->width();
        // The handle left of the drawing, 60 px to the right.
        QSplitterHandle *rucka = delenie->handle(1);
        const QPoint bod = rucka->rect().center();
        QTest::mousePress(rucka, Qt::LeftButton, {}, bod);
        QTest::mouseMove(rucka, bod + QPoint(60, 0));
        QTest::mouseRelease(rucka, Qt::LeftButton, {}, bod + QPoint(60, 0));
        s.obnov();
        sirka = vykres->width();
        ASSERT_LT(sirka, predtym - 40) << "the handle did not move: " << predtym;
        s.o().op.CP_vynulovat();
        s.obnov();
        s.pohlad().close();
        stav = QSettings(s.p.prostredie().subor(QStringLiteral("settings\\okno.ini")),
                         QSettings::IniFormat)
                   .value(QStringLiteral("okno/delenie_prace"))
                   .toByteArray();
    }
    ASSERT_FALSE(stav.isEmpty());
    test::StavyOkna s([&stav](test::ProgramovyPriecinok &p) {
        QSettings(p.prostredie().subor(QStringLiteral("settings\\okno.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("okno/delenie_prace"), stav);
    });
    s.volba();
    s.zakladne(s.o().TL_tria);
    s.zostava();
    QWidget *vykres = s.pohlad().findChild<QWidget *>(QStringLiteral("VYK_vykres"));
    ASSERT_TRUE(vykres && vykres->isVisible());
    EXPECT_NEAR(vykres->width(), sirka, 2);
}

// The author block shows its three lines whole; ending the program closes
// the quote menu.
TEST_F(HlavneOkno, HlavickaAMenu)
{
    s.volba();
    s.zakladne(s.o().TL_tria);
    s.zostava();
    auto *autor = s.pohlad().findChild<QPlainTextEdit *>(QStringLiteral("ZA_Memo1"));
    ASSERT_TRUE(autor && autor->isVisible());
    s.o().ZA_Memo1.setLines({QStringLiteral("Ing. Ján Malý"),
                             QStringLiteral("Komíny Malý s.r.o., Nitra"),
                             QStringLiteral("+421 900 000 001 maly@komin.example")});
    s.obnov();
    EXPECT_EQ(autor->verticalScrollBar()->maximum(), 0) << "a line of the author is cut";

    const auto &polozky = s.o().FUMORA1.deti();
    ASSERT_FALSE(polozky.empty());
    EXPECT_EQ(polozky.back(), &s.o().TL_m_ukoncit_program);
}

// In the basic settings Tab goes down each group before it leaves it.
TEST_F(HlavneOkno, TabulatorVZakladnychNastaveniach)
{
    struct Pripad
    {
        TButton *system;
        const char *prvy, *druhy;
    };
    for (const Pripad &c : {Pripad{&s.o().TL_tria, "PP_1rb90", "PP_1rb45"},
                            Pripad{&s.o().TL_OMNA, "PP_1rb90", "PP_1rb45"}}) {
        SCOPED_TRACE(c.system->Name().toStdString());
        s.volba();
        s.zakladne(*c.system);
        QStringList cesta;
        QWidget *w = s.pohlad().findChild<QWidget *>(QStringLiteral("SPC_CB_vyska"));
        ASSERT_TRUE(w);
        for (int i = 0; i < 80 && w; ++i, w = w->nextInFocusChain())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                s.o().ovladac(w->objectName()) && !cesta.contains(w->objectName()))
                cesta << w->objectName();
        const std::string text = cesta.join(QLatin1Char(' ')).toStdString();
        const qsizetype i90 = cesta.indexOf(QLatin1String(c.prvy));
        const qsizetype i45 = cesta.indexOf(QLatin1String(c.druhy));
        const qsizetype spat = cesta.indexOf(QStringLiteral("TL_spat_zakladne_nastavenia"));
        EXPECT_TRUE(i90 >= 0 && i45 >= 0 && spat >= 0) << text;
        EXPECT_EQ(i45, i90 + 1) << text;
        EXPECT_LT(i45, spat) << text;
        if (s.o().op.CP_vynulovat)
            s.o().op.CP_vynulovat();
    }
}

// "Stav ponuky" ticks the open quote's state and moves the tick with a
// state chosen by a click in the submenu; with no quote open nothing is
// ticked and "Zavrieť" is disabled like "Uložiť".
TEST_F(HlavneOkno, MenuStavuPonukyAZavriet)
{
    const auto akcia = [this](const char *meno) {
        return s.pohlad().findChild<QAction *>(QLatin1String(meno));
    };
    const char *stavy[] = {"TL_m_stav_rozpracovana", "TL_m_stav_odoslana", "TL_m_stav_prijata",
                           "TL_m_stav_zamietnuta", "TL_m_stav_objednana"};
    const auto zaskrtnute = [&] {
        QStringList z;
        for (const char *meno : stavy) {
            QAction *a = akcia(meno);
            EXPECT_TRUE(a && a->isCheckable()) << meno;
            if (a && a->isChecked())
                z << a->text();
        }
        return z;
    };
    ASSERT_TRUE(akcia("TL_m_zavriet") && akcia("TL_m_ulozit"));
    EXPECT_FALSE(akcia("TL_m_zavriet")->isEnabled());
    EXPECT_FALSE(akcia("TL_m_ulozit")->isEnabled());
    EXPECT_EQ(zaskrtnute(), QStringList());

    const QString subor = s.p.subor(QStringLiteral("ponuky\\Vzor 1 - TRIA DN 150.fcp"));
    ASSERT_TRUE(CP_otvorit_subor(s.o(), subor));
    s.obnov();
    EXPECT_TRUE(akcia("TL_m_zavriet")->isEnabled());
    EXPECT_EQ(zaskrtnute(), QStringList({QStringLiteral("Rozpracovaná")}));

    auto *menu = s.pohlad().findChild<QMenu *>(QStringLiteral("TL_m_stav"));
    ASSERT_TRUE(menu);
    menu->popup(s.pohlad().mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QPoint bod = menu->actionGeometry(akcia("TL_m_stav_prijata")).center();
    QTest::mouseMove(menu, bod);
    QTest::mouseClick(menu, Qt::LeftButton, {}, bod);
    s.obnov();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(zaskrtnute(), QStringList({QStringLiteral("Prijatá")}));
    EXPECT_EQ(nacitaj_zhrnutie(subor).stav, StavPonuky::Prijata);

    // Opened again, the file's state is ticked; closed, nothing is.
    ASSERT_TRUE(s.klik(QStringLiteral("TL_m_zavriet")));
    EXPECT_EQ(zaskrtnute(), QStringList());
    EXPECT_FALSE(akcia("TL_m_zavriet")->isEnabled());
    ASSERT_TRUE(CP_otvorit_subor(s.o(), subor));
    s.obnov();
    EXPECT_EQ(zaskrtnute(), QStringList({QStringLiteral("Prijatá")}));
}

} // namespace
} // namespace fumora
