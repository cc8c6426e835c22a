// From design units to pixels: the layout itself on small trees, and the
// main window in every state a dealer meets, where no two visible controls
// overlap by mistake, no text is wider or taller than its control, nothing
// is cut by its panel or lies on a panel's frame, the groups of a list keep
// one width and the window fits the screen. The run is registered on
// several screens and scale factors (tests/app/CMakeLists.txt).

#include "app/gui/rozlozenie.h"
#include "quote/zivotny_cyklus.h"
#include "tests/app/stavy_okna.h"

#include <QDir>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace fumora {
namespace {

// ------------------------------------------------------------ the layout

struct Prvok
{
    QRect model;
    QSize potrebna;
    int rodic = -1;
    Uzol::Druh druh = Uzol::Druh::List;
    bool navrchu = false;
    bool podklad = false;
    int z = 0;
};

// Lays a small tree out at scale 1; returns the nodes.
std::vector<Uzol> rozloz(const std::vector<Prvok> &prvky)
{
    Rozlozenie r({1.0, 1.0});
    std::vector<int> horne;
    for (const Prvok &p : prvky) {
        Uzol u;
        u.model = p.model;
        u.potrebna = p.potrebna;
        u.druh = p.druh;
        u.navrchu = p.navrchu;
        u.podklad = p.podklad;
        u.z = p.z;
        r.uzly.push_back(u);
        const int i = int(r.uzly.size()) - 1;
        if (p.rodic < 0)
            horne.push_back(i);
        else
            r.uzly[size_t(p.rodic)].deti.push_back(i);
    }
    r.rozloz(horne);
    return r.uzly;
}

TEST(Rozlozenie, TextPosunieSusedovAPanelRastie)
{
    const auto K = Uzol::Druh::Kontajner;
    const auto u = rozloz({
        {{0, 0, 430, 60}, {}, -1, K},      // 0 panel
        {{15, 20, 300, 17}, {380, 20}, 0}, // 1 long caption
        {{378, 19, 45, 21}, {40, 24}, 0},  // 2 its count box, one row
        {{15, 40, 300, 17}, {100, 20}, 0}, // 3 the next row
        {{378, 40, 45, 21}, {40, 24}, 0},  // 4 its count box, 1 unit over the one above
        {{15, 70, 300, 17}, {100, 20}, 0}, // 5 below the panel's edge: stays cut off
        {{0, 60, 430, 19}, {}, -1, K},     // 6 the next panel
    });
    // The count box stays right of its caption and in its row.
    EXPECT_EQ(u[2].pohlad.x(), 380 + 15 + 63);
    EXPECT_EQ(u[2].pohlad.y() + 1, u[1].pohlad.y());
    // The rows follow what their controls need; the column stays aligned.
    EXPECT_GE(u[3].pohlad.y(), u[1].pohlad.bottom() + 1);
    EXPECT_GE(u[4].pohlad.y(), u[2].pohlad.bottom() + 1);
    EXPECT_EQ(u[4].pohlad.x(), u[2].pohlad.x());
    EXPECT_EQ(u[4].pohlad.y(), u[3].pohlad.y());
    // The panel holds its rows and their margin, not what lay outside it.
    EXPECT_EQ(u[0].pohlad.width(), u[2].pohlad.right() + 1 + 430 - 423);
    EXPECT_EQ(u[0].pohlad.height(), u[4].pohlad.bottom() + 1 + 60 - 61 + 1);
    EXPECT_GE(u[5].pohlad.y(), u[0].pohlad.height());
    // The panel below moves down with it.
    EXPECT_EQ(u[6].pohlad.y(), u[0].pohlad.bottom() + 1);
}

TEST(Rozlozenie, PrekrytieZmodelu)
{
    const auto K = Uzol::Druh::Kontajner;
    const auto u = rozloz({
        {{0, 0, 1000, 120}, {}, -1, K},        // 0 header
        {{860, 36, 130, 22}, {}, 0},           // 1 its date row
        {{0, 40, 1000, 800}, {}, -1, K},       // 2 an area that starts under it
        {{880, 0, 100, 400}, {}, 2},           // 3 its box under the date row
        {{20, 40, 900, 700}, {}, -1, K, true}, // 4 brought to the front
        {{100, 100, 200, 100}, {}, -1, Uzol::Druh::List, false, true}, // 5 a picture
        {{120, 120, 50, 20}, {}, -1},                                  // 6 text over it
        {{400, 300, 100, 20}, {}, -1},                                 // 7 two controls on one spot
        {{400, 300, 100, 20}, {}, -1},                                 // 8
        {{400, 320, 100, 20}, {}, -1},                                 // 9 the row below them
    });
    // The area, stacked over the header, goes below what the header shows.
    EXPECT_EQ(u[2].pohlad.y(), 58 + 3);
    // Stacked under the header, which paints its background over it, the
    // area goes below the whole header.
    const auto pod = rozloz({
        {{0, 0, 1000, 120}, {}, -1, K, false, false, 1},
        {{860, 36, 130, 22}, {}, 0},
        {{0, 40, 1000, 800}, {}, -1, K},
        {{880, 0, 100, 400}, {}, 2},
    });
    EXPECT_EQ(pod[2].pohlad.y(), 120 + 3);
    // Brought to the front, a panel covers its siblings where the model says.
    EXPECT_EQ(u[4].pohlad.topLeft(), QPoint(20, 40));
    // Text on a picture stays on it.
    EXPECT_EQ(u[6].pohlad.topLeft(), QPoint(120, 120));
    // Two controls on one spot: both shown, one below the other, and the
    // row below follows.
    EXPECT_EQ(u[7].pohlad.y(), 300);
    EXPECT_EQ(u[8].pohlad.y(), 320 + 3);
    EXPECT_EQ(u[9].pohlad.y(), 343);
}

// The groups of a list, one column in the model, share the widest one's
// width; a group beside the column keeps its own.
TEST(Rozlozenie, SkupinyZoznamuJednejSirky)
{
    const auto K = Uzol::Druh::Kontajner;
    const auto u = rozloz({
        {{0, 0, 450, 400}, {}, -1, Uzol::Druh::Posuvny}, // 0 the list
        {{0, 0, 430, 50}, {}, 0, K},                     // 1 group
        {{10, 10, 300, 20}, {500, 20}, 1},               // 2 its long caption
        {{0, 50, 430, 50}, {}, 0, K},                    // 3 group
        {{10, 10, 100, 20}, {100, 20}, 3},               // 4 its short caption
        {{0, 100, 200, 50}, {}, 0, K},                   // 5 narrower in the model
    });
    EXPECT_GT(u[1].pohlad.width(), 430);
    EXPECT_EQ(u[3].pohlad.width(), u[1].pohlad.width());
    EXPECT_EQ(u[5].pohlad.width(), 200);
}

TEST(Rozlozenie, MierkaPisma)
{
    // A wider and taller font than the design's scales both ways; a smaller
    // one keeps the design's spacing.
    QFont velke(QStringLiteral("Liberation Sans"));
    velke.setPixelSize(24);
    const Mierka m = mierka_pisma(velke);
    EXPECT_GT(m.x, 1.5);
    EXPECT_GT(m.y, 1.5);
    QFont male(QStringLiteral("Liberation Sans"));
    male.setPixelSize(6);
    EXPECT_EQ(mierka_pisma(male).x, 1.0);
    EXPECT_EQ(mierka_pisma(male).y, 1.0);
}

// ------------------------------------------------------------ the window

// The model's control of a widget; null for widgets of Qt's own.
TOvladac *ovladac(TFormular &okno, const QWidget *w)
{
    return w->objectName().isEmpty() ? nullptr : okno.ovladac(w->objectName());
}

// Shown and not cut off on purpose: a control beyond a collapsed panel's
// edge is not on screen. A scroll box's content can be scrolled to.
bool naObrazovke(const QWidget *w)
{
    if (!w->isVisible())
        return false;
    QRect r = w->geometry();
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (!r.intersects(p->rect()))
            return false;
        if (p->parentWidget() && qobject_cast<QScrollArea *>(p->parentWidget()->parentWidget()))
            return true;
        r.translate(p->pos());
    }
    return true;
}

// What the widget's text needs.
QSize textPotrebuje(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty())
            return {};
        if (l->wordWrap())
            return {0, l->heightForWidth(l->width())};
        return l->sizeHint();
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return w->sizeHint();
    if (auto *b = qobject_cast<const QPushButton *>(w)) {
        const QFontMetrics fm(b->font());
        int sirka = 0;
        const QStringList riadky = b->text().remove(QLatin1Char('&')).split(QLatin1Char('\n'));
        for (const QString &r : riadky)
            sirka = std::max(sirka, fm.horizontalAdvance(r));
        if (!b->icon().isNull())
            sirka += b->iconSize().width();
        return {sirka + 8, int(riadky.size()) * fm.height()};
    }
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return {QFontMetrics(g->font()).horizontalAdvance(g->title()), 0};
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return {QFontMetrics(e->font()).horizontalAdvance(e->displayText()) + 4, 0};
    return {};
}

// Every fault of the window's layout, one line each.
QStringList chyby(TFormular &okno, QWidget *pohlad)
{
    QStringList vysledok;
    const QSize obrazovka = pohlad->screen()->availableGeometry().size();
    if (pohlad->frameGeometry().width() > obrazovka.width() ||
        pohlad->frameGeometry().height() > obrazovka.height())
        vysledok << QStringLiteral("okno %1x%2 je väčšie ako obrazovka")
                        .arg(pohlad->frameGeometry().width())
                        .arg(pohlad->frameGeometry().height());
    QHash<QWidget *, QList<QWidget *>> podlaRodica;
    const Rozlozenie pravidla({1.0, 1.0});
    for (QWidget *w : pohlad->findChildren<QWidget *>()) {
        TOvladac *o = ovladac(okno, w);
        if (!o || !naObrazovke(w))
            continue;
        const QString meno = w->objectName();
        const QSize potrebne = textPotrebuje(w);
        if (potrebne.width() > w->width() || potrebne.height() > w->height())
            vysledok << QStringLiteral("%1: text potrebuje %2x%3, má %4x%5")
                            .arg(meno)
                            .arg(potrebne.width())
                            .arg(potrebne.height())
                            .arg(w->width())
                            .arg(w->height());
        // A frame a control lies on is drawn only in parts.
        if (auto *ram = qobject_cast<const QFrame *>(w->parentWidget());
            ram && ram->frameShape() != QFrame::NoFrame && ovladac(okno, ram) &&
            !ram->contentsRect().contains(w->geometry()))
            vysledok << QStringLiteral("%1: leží na ráme %2").arg(meno, ram->objectName());
        if (QWidget *rodic = w->parentWidget(); !rodic->rect().contains(w->geometry()))
            vysledok << QStringLiteral("%1: orezaný okrajom %2 [%3,%4 %5x%6 v %7x%8]")
                            .arg(meno, rodic->objectName())
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(rodic->width())
                            .arg(rodic->height());
        podlaRodica[w->parentWidget()] << w;
    }
    // The groups a list stacks in one column of the model show one width.
    for (auto it = podlaRodica.begin(); it != podlaRodica.end(); ++it) {
        const QWidget *rodic = it.key();
        const QWidget *box =
            rodic->parentWidget() ? rodic->parentWidget()->parentWidget() : nullptr;
        if (!qobject_cast<const QScrollArea *>(box) || !ovladac(okno, box))
            continue;
        QHash<QPair<int, int>, const QWidget *> stlpce;
        for (const QWidget *w : it.value()) {
            const TOvladac *o = ovladac(okno, w);
            if (o->deti().empty())
                continue;
            const QWidget *&prvy = stlpce[{o->Left(), o->Width()}];
            if (!prvy)
                prvy = w;
            else if (prvy->width() != w->width())
                vysledok << QStringLiteral("%1 (%2) a %3 (%4): jeden stĺpec, rôzne šírky")
                                .arg(prvy->objectName())
                                .arg(prvy->width())
                                .arg(w->objectName())
                                .arg(w->width());
        }
    }
    // Overlaps: every pair of controls that draw something (no control of
    // their own on them, or a tab control's frame), where they show.
    QList<QWidget *> listy;
    for (const QList<QWidget *> &surodenci : podlaRodica)
        for (QWidget *w : surodenci) {
            bool maDeti = false;
            for (QWidget *d : w->findChildren<QWidget *>())
                if (d != w && ovladac(okno, d) && naObrazovke(d))
                    maDeti = true;
            if (!maDeti || qobject_cast<QTabWidget *>(w) || w->autoFillBackground())
                listy << w;
        }
    auto viditelne = [pohlad](const QWidget *w) {
        QRect r = w->geometry();
        for (const QWidget *p = w->parentWidget(); p && p != pohlad; p = p->parentWidget())
            r = r.intersected(p->rect()).translated(p->pos());
        return r;
    };
    // The control on w's way up that lies right on predok.
    auto vetva = [&okno](QWidget *w, const QWidget *predok) {
        QWidget *najvyssi = nullptr;
        for (; w && w != predok; w = w->parentWidget())
            if (ovladac(okno, w))
                najvyssi = w;
        return najvyssi;
    };
    auto uzol = [&okno](const QWidget *w) {
        const TOvladac *o = ovladac(okno, w);
        Uzol u;
        u.model = QRect(o->Left(), o->Top(), o->Width(), o->Height());
        u.navrchu = o->zPoradie() > 0;
        u.druh = o->deti().empty() ? Uzol::Druh::List : Uzol::Druh::Kontajner;
        u.podklad = dynamic_cast<const TImage *>(o) ||
                    (dynamic_cast<const TPanel *>(o) && o->deti().empty());
        return u;
    };
    for (qsizetype i = 0; i < listy.size(); ++i) {
        const QRect ri = viditelne(listy[i]);
        for (qsizetype j = i + 1; j < listy.size(); ++j) {
            QWidget *a = listy[i];
            QWidget *b = listy[j];
            if (!ri.intersects(viditelne(b)) || a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            const QWidget *spolocny = a->parentWidget();
            while (!spolocny->isAncestorOf(b))
                spolocny = spolocny->parentWidget();
            QWidget *va = vetva(a, spolocny);
            QWidget *vb = vetva(b, spolocny);
            if (va && vb && pravidla.zamerneNaSebe(uzol(va), uzol(vb)))
                continue;
            // A panel hides what lies below it: a fault where it is stacked
            // over the other's branch, none where the other lies over it.
            auto jePanel = [&okno](QWidget *w) {
                for (QWidget *d : w->findChildren<QWidget *>())
                    if (ovladac(okno, d) && naObrazovke(d))
                        return !qobject_cast<QTabWidget *>(w);
                return false;
            };
            const bool panelA = jePanel(a), panelB = jePanel(b);
            if (panelA && panelB)
                continue;
            if (panelA || panelB) {
                auto priamy = [spolocny](QWidget *w) {
                    while (w->parentWidget() != spolocny)
                        w = w->parentWidget();
                    return w;
                };
                const QObjectList &stoh = spolocny->children();
                const bool aVyssie = stoh.indexOf(priamy(a)) > stoh.indexOf(priamy(b));
                if (panelA != aVyssie)
                    continue;
            }
            vysledok
                << QStringLiteral("%1 a %2 sa prekrývajú").arg(a->objectName(), b->objectName());
        }
    }
    return vysledok;
}

// What the window as a whole owes the dealer: the maximised window on the
// screen, every column of the table in view from 1366 px up, the summary
// wholly in view while a quote is open from 1280 x 720 up.
QStringList chybyCelku(TFUMORA_systems &okno, QWidget *pohlad)
{
    QStringList vysledok;
    const QRect obrazovka = pohlad->screen()->availableGeometry();
    if (pohlad->isMaximized() && !obrazovka.contains(pohlad->frameGeometry()))
        vysledok << QStringLiteral("maximalizované okno [%1,%2 %3x%4] presahuje obrazovku")
                        .arg(pohlad->frameGeometry().x())
                        .arg(pohlad->frameGeometry().y())
                        .arg(pohlad->frameGeometry().width())
                        .arg(pohlad->frameGeometry().height());
    // The part of w the window shows, in the window's coordinates.
    auto viditelne = [pohlad](const QWidget *w) {
        QRect r = w->rect().translated(w->mapTo(pohlad, QPoint()));
        for (const QWidget *p = w->parentWidget(); p && p != pohlad; p = p->parentWidget())
            r &= p->rect().translated(p->mapTo(pohlad, QPoint()));
        return r & pohlad->rect();
    };
    auto *tabulka =
        pohlad->findChild<QAbstractScrollArea *>(QStringLiteral("Tabulka_specifikacie_pohlad"));
    if (tabulka && tabulka->isVisible() && obrazovka.width() >= 1366) {
        auto *view = qobject_cast<QTableView *>(tabulka);
        int spolu = 0;
        for (int c = 0; view && c < view->model()->columnCount(); ++c)
            spolu += view->columnWidth(c);
        if (tabulka->horizontalScrollBar()->maximum() > 0 || spolu > tabulka->viewport()->width())
            vysledok << QStringLiteral("tabuľka: stĺpce %1 px, vidno %2 px")
                            .arg(spolu)
                            .arg(tabulka->viewport()->width());
    }
    // Below that the window scrolls to it, which the check of cut controls
    // covers.
    if (okno.ovladac(QStringLiteral("Panel_sumar"))->Visible() && obrazovka.width() >= 1280 &&
        obrazovka.height() >= 720) {
        const QWidget *sumar = pohlad->findChild<QWidget *>(QStringLiteral("Panel_sumar"));
        const QRect vidno = sumar && sumar->isVisible() ? viditelne(sumar) : QRect();
        if (!sumar || vidno.size() != sumar->size())
            vysledok << QStringLiteral("sumár: vidno %1x%2 z %3x%4")
                            .arg(vidno.width())
                            .arg(vidno.height())
                            .arg(sumar ? sumar->width() : 0)
                            .arg(sumar ? sumar->height() : 0);
    }
    // Where the window is smaller than its areas need, the window scrolls:
    // the areas themselves are never squeezed below what they must show.
    const QWidget *platno = pohlad->findChild<QScrollArea *>()->widget();
    auto naPlatne = [platno](const QWidget *w) {
        QRect r = w->rect().translated(w->mapTo(platno, QPoint()));
        for (const QWidget *p = w->parentWidget(); p && p != platno; p = p->parentWidget())
            r &= p->rect().translated(p->mapTo(platno, QPoint()));
        return r;
    };
    // Every control of the summary wholly within reach of the window's scrolling.
    for (const char *panel : {"Panel_sumar", "Panel_skonto"}) {
        const auto *p = pohlad->findChild<QWidget *>(QLatin1String(panel));
        if (!p || !p->isVisible())
            continue;
        for (const QWidget *w : p->findChildren<QWidget *>())
            if (ovladac(okno, w) && w->isVisible() && naPlatne(w).size() != w->size())
                vysledok << QStringLiteral("%1: v sumári vidno %2x%3 z %4x%5")
                                .arg(w->objectName())
                                .arg(naPlatne(w).width())
                                .arg(naPlatne(w).height())
                                .arg(w->width())
                                .arg(w->height());
    }
    // The component list shows a few rows of its components.
    const auto *zoznam = pohlad->findChild<QScrollArea *>(QStringLiteral("SPC_SC_sucasti_nerez"));
    if (zoznam && zoznam->isVisible() && zoznam->widget()) {
        const int riadok = QFontMetrics(zoznam->font()).height() + 8;
        const int chce = std::min(zoznam->widget()->height(), 5 * riadok);
        if (zoznam->viewport()->height() < chce)
            vysledok << QStringLiteral("zoznam súčastí: vidno %1 px, menej ako 5 riadkov (%2 px)")
                            .arg(zoznam->viewport()->height())
                            .arg(chce);
    }
    // The drawing wide and high enough for the chimney and its scale; on a
    // screen from 1280 px that is narrower than 1366 px it gives way to the
    // summary, which must show whole there.
    const int znakov = obrazovka.width() >= 1280 && obrazovka.width() < 1366 ? 8 : 20;
    if (const auto *vykres = pohlad->findChild<QWidget *>(QStringLiteral("VYK_vykres"));
        vykres && vykres->isVisible() &&
        (vykres->width() < QFontMetrics(vykres->font()).averageCharWidth() * znakov ||
         vykres->height() < QFontMetrics(vykres->font()).height() * 15))
        vysledok << QStringLiteral("náčrt: len %1x%2").arg(vykres->width()).arg(vykres->height());
    return vysledok;
}

class Okno : public ::testing::Test
{
protected:
    void skontroluj(const QString &stav)
    {
        // What the user sees once the window has settled: a mirroring may
        // post a second layout pass (the status bar hidden by an opened quote).
        s.obnov();
        s.obnov();
        const QStringList c = chyby(s.o(), &s.pohlad()) + chybyCelku(s.o(), &s.pohlad());
        EXPECT_TRUE(c.isEmpty()) << stav.toStdString() << ":\n  "
                                 << c.join(QStringLiteral("\n  ")).toStdString();
    }

    test::StavyOkna s;
};

// Each registration runs at the scale its name gives: a lost variable
// would run every variant at 1.
TEST_F(Okno, BeziVMierkeRegistracie)
{
    const QString mierka = qEnvironmentVariable("QT_SCALE_FACTOR");
    ASSERT_FALSE(mierka.isEmpty());
    EXPECT_DOUBLE_EQ(s.pohlad().devicePixelRatioF(), mierka.toDouble());
    // The screen configurations are named by their size.
    const QStringList rozmer = s.pohlad().screen()->name().split(QLatin1Char('x'));
    ASSERT_EQ(rozmer.size(), 2) << s.pohlad().screen()->name().toStdString();
    EXPECT_EQ(s.pohlad().screen()->geometry().width(),
              qRound(rozmer[0].toInt() / mierka.toDouble()));
    EXPECT_EQ(s.pohlad().screen()->geometry().height(),
              qRound(rozmer[1].toInt() / mierka.toDouble()));
}

TEST_F(Okno, PismoProgramu)
{
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(Okno, KazdyStavBezPrekrytiaAOrezania)
{
    ASSERT_TRUE(s.zobrazene);
    skontroluj(QStringLiteral("úvodný panel"));
    // The bundled sample quotes, opened as from the start panel.
    const QDir ponuky(s.p.subor(QStringLiteral("ponuky")));
    const QStringList vzory =
        ponuky.entryList({QStringLiteral("Vzor*.fcp")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(vzory.isEmpty());
    for (const QString &vzor : vzory) {
        ASSERT_TRUE(CP_otvorit_subor(s.o(), ponuky.filePath(vzor))) << vzor.toStdString();
        skontroluj(vzor);
        // Back to the start panel without a change to save.
        CP_vynulovat(s.o());
        s.obnov();
    }
    s.volba();
    skontroluj(QStringLiteral("voľba systému"));
    for (TButton *t : s.tlacidla()) {
        const QString meno = t->Name();
        s.volba();
        s.zakladne(*t);
        skontroluj(meno + QStringLiteral(": základné nastavenia"));
        s.zostava();
        skontroluj(meno + QStringLiteral(": zostava"));
    }
    s.sumar();
    skontroluj(QStringLiteral("sumár"));
}

TEST_F(Okno, PoradieTabulatoraAEnterVytvoriZostavu)
{
    s.volba();
    s.zakladne(s.o().TL_tria);
    QWidget *vyska = s.pohlad().findChild<QWidget *>(QStringLiteral("SPC_CB_vyska"));
    QWidget *dn = s.pohlad().findChild<QWidget *>(QStringLiteral("SPC_CB_din"));
    QWidget *spat = s.pohlad().findChild<QWidget *>(QStringLiteral("TL_spat_zakladne_nastavenia"));
    QWidget *vytvor =
        s.pohlad().findChild<QWidget *>(QStringLiteral("MASKA_TL_vygenerovat_zostavu"));
    ASSERT_TRUE(vyska && dn && spat && vytvor);
    // Reading order: height, DN, ... "späť", then the build button.
    QList<QWidget *> poradie;
    QWidget *w = vyska;
    for (int i = 0; i < 40 && !poradie.contains(w); ++i, w = w->nextInFocusChain())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && ovladac(s.o(), w))
            poradie << w;
    ASSERT_TRUE(poradie.contains(dn) && poradie.contains(spat) && poradie.contains(vytvor));
    EXPECT_LT(poradie.indexOf(vyska), poradie.indexOf(dn));
    EXPECT_LT(poradie.indexOf(dn), poradie.indexOf(spat));
    EXPECT_EQ(poradie.indexOf(spat) + 1, poradie.indexOf(vytvor));

    // Enter in the height box builds the assembly.
    pouzivatel::vyber(s.o(), QStringLiteral("SPC_CB_din"), s.o().SPC_CB_din.Items().constFirst());
    s.obnov();
    s.pohlad().activateWindow();
    auto *box = qobject_cast<QComboBox *>(vyska);
    ASSERT_TRUE(box && box->lineEdit());
    box->setFocus();
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    s.obnov();
    EXPECT_FALSE(s.o().Panel_zakladne_nastavenia.Visible());
    EXPECT_TRUE(s.o().Panel_specifikacia.Visible());
    EXPECT_FALSE(s.o().Tabulka_specifikacie.Cells(1, 1).isEmpty());
}

// The system choice brought back over a built assembly hides it wholly: the
// panel paints its background.
TEST_F(Okno, PanelyZakryvajuCoJePodNimi)
{
    s.volba();
    s.zakladne(s.o().TL_KERAMA);
    s.zostava();
    // Back to the basic settings, then "späť".
    s.o().Panel_maska_specifikacie.Show();
    s.o().Panel_zakladne_nastavenia.Show();
    s.o().Panel_zakladne_nastavenia.BringToFront();
    ASSERT_TRUE(s.klik(QStringLiteral("TL_spat_zakladne_nastavenia")));
    ASSERT_TRUE(s.o().SPC_la_charakteristika.Visible());
    QWidget *panel = s.pohlad().findChild<QWidget *>(QStringLiteral("Panel_volba_systemu"));
    ASSERT_TRUE(panel && panel->isVisible());
    // The panel alone and the window over its bounds look the same.
    const QImage samotny = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage naOkne = panel->parentWidget()
                              ->grab(panel->geometry())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(samotny == naOkne);
}

} // namespace
} // namespace fumora
