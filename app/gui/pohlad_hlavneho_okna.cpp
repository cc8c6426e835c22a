#include "app/gui/pohlad_hlavneho_okna.h"
#include "okna/program.h"

#include "okna/hlavne_okno.h"
#include "okna/pouzivatel.h"
#include "tables/prostredie.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace fumora {

namespace {

// The window's size and splitters as the user left them, for the next start.
QString suborOkna(const TFUMORA_systems &o)
{
    return o.program().prostredie().subor(QStringLiteral("settings\\okno.ini"));
}

QSize ulozenaVelkost(const TFUMORA_systems &o)
{
    return QSettings(suborOkna(o), QSettings::IniFormat)
        .value(QStringLiteral("okno/velkost"))
        .toSize();
}

QWidget *plocha(QWidget *rodic, const char *meno)
{
    auto *w = new QWidget(rodic);
    w->setObjectName(QLatin1String(meno));
    return w;
}

// A scroll box that asks for the whole of what it holds.
class PosuvnaOblast : public QScrollArea
{
public:
    QSize sizeHint() const override
    {
        return widget() ? widget()->minimumSize() : QScrollArea::sizeHint();
    }
};

QScrollArea *posuvna(QWidget *vnutro, const char *meno)
{
    auto *s = new PosuvnaOblast;
    s->setObjectName(QLatin1String(meno));
    s->setFrameShape(QFrame::NoFrame);
    s->setWidgetResizable(true);
    s->setWidget(vnutro);
    return s;
}

} // namespace

PohladHlavnehoOkna::PohladHlavnehoOkna(TFUMORA_systems &okno)
    : m_okno(okno)
    , m_oblast(new QScrollArea(this))
    , m_platno(new QWidget)
{
    setObjectName(okno.Name());
    m_oblast->setWidget(m_platno);
    m_oblast->setWidgetResizable(true);
    m_oblast->setFrameShape(QFrame::NoFrame);
    setCentralWidget(m_oblast);

    // The areas, top down: the header; the start panel, the system choice
    // or the basic settings, centred; the work area: the system and the
    // table left, the drawing, the components and the summary right.
    auto *stlpec = new QVBoxLayout(m_platno);
    stlpec->setContentsMargins(0, 0, 0, 0);
    stlpec->setSpacing(2);
    QWidget *hlavicka = plocha(m_platno, "oblast_hlavicka");
    stlpec->addWidget(hlavicka);
    QWidget *volba = plocha(nullptr, "oblast_volba");
    m_volba = posuvna(volba, "oblast_volba_posun");
    stlpec->addWidget(m_volba, 1);

    m_delenie = new QSplitter(Qt::Horizontal);
    m_delenie->setObjectName(QStringLiteral("delenie_prace"));
    m_delenie->setChildrenCollapsible(false);
    stlpec->addWidget(m_delenie, 1);
    auto *lavy = new QWidget;
    auto *lavyStlpec = new QVBoxLayout(lavy);
    lavyStlpec->setContentsMargins(0, 0, 0, 0);
    lavyStlpec->setSpacing(0);
    QWidget *system = plocha(lavy, "oblast_system");
    QWidget *tabulka = plocha(lavy, "oblast_tabulka");
    lavyStlpec->addWidget(system);
    lavyStlpec->addWidget(tabulka, 1);
    m_delenie->addWidget(lavy);
    // The drawing between the table and the components: its pane can be
    // widened from either side, or closed.
    QWidget *vykres = plocha(nullptr, "oblast_vykres");
    m_delenie->addWidget(vykres);
    m_pravy = new QWidget;
    m_pravy->setObjectName(QStringLiteral("oblast_pravy"));
    auto *pravyStlpec = new QVBoxLayout(m_pravy);
    pravyStlpec->setContentsMargins(0, 0, 0, 0);
    pravyStlpec->setSpacing(2);
    m_sucasti = plocha(m_pravy, "oblast_sucasti");
    pravyStlpec->addWidget(m_sucasti, 1);
    QWidget *sumar = plocha(nullptr, "oblast_sumar");
    m_sumar = posuvna(sumar, "oblast_sumar_posun");
    pravyStlpec->addWidget(m_sumar);
    // Without the component list the summary stands at the top.
    pravyStlpec->addStretch(0);
    m_delenie->addWidget(m_pravy);
    m_delenie->setCollapsible(1, true);
    // The table takes the width the window has over what the areas need.
    m_delenie->setStretchFactor(0, 1);
    m_delenie->setStretchFactor(1, 0);
    m_delenie->setStretchFactor(2, 0);

    QWidget *ine = plocha(m_platno, "oblast_ine");
    stlpec->addWidget(ine);
    QWidget *priebeh = plocha(m_platno, "oblast_priebeh");
    stlpec->addWidget(priebeh);
    // The mask panel holds areas of its own; the panel itself is not shown.
    QWidget *drzak = plocha(m_platno, "oblast_drzak");
    drzak->hide();

    using D = OblastOkna::Druh;
    std::vector<OblastOkna> oblasti = {
        {hlavicka,
         hlavicka,
         {&okno.Panel_zahlavie, &okno.Panel_hlavicka},
         D::Navrh,
         nullptr,
         nullptr},
        {volba,
         m_volba,
         {&okno.Panel_obsluha, &okno.Panel_volba_systemu, &okno.Panel_zakladne_nastavenia},
         D::Stred,
         nullptr,
         nullptr},
        {system, system, {&okno.MASKA_ScrollBox1, &okno.Paneldn}, D::Navrh, nullptr, nullptr},
        {tabulka,
         tabulka,
         {&okno.Panel_specifikacia, &okno.SPC_rychle_vyhladanie},
         D::Vyplna,
         &okno.Tabulka_specifikacie_ovladac,
         nullptr},
        // The drawing keeps room for the chimney, its scale and a few captions.
        {vykres, vykres, {&okno.VYK_vykres}, D::Vyplna, nullptr, nullptr, QSize(70, 320)},
        {sumar, m_sumar, {&okno.Panel_sumar, &okno.Panel_skonto}, D::Navrh, nullptr},
        {m_sucasti, m_sucasti, {&okno.SPC_SC_sucasti_nerez}, D::Vyplna, nullptr, sumar},
        {ine, ine, {&okno.fumora_panel, &okno.cbxVclStyles}, D::Navrh, nullptr, nullptr},
        {priebeh, priebeh, {&okno.ProgressBar1}, D::Vyplna, nullptr, nullptr},
        {drzak, nullptr, {&okno.Panel_maska_specifikacie}, D::Navrh, nullptr, nullptr},
    };
    m_ovladace =
        new PohladOvladacov(okno.program().prostredie(), okno, m_platno, std::move(oblasti));
    // Tab reads the window as the dealer does: the header, the choice or the
    // basic settings, the components, the table, then the summary.
    m_ovladace->nastavPoradieOblasti(
        {&okno.Panel_zahlavie, &okno.Panel_hlavicka, &okno.Panel_obsluha, &okno.Panel_volba_systemu,
         &okno.Panel_zakladne_nastavenia, &okno.MASKA_ScrollBox1, &okno.Paneldn,
         &okno.SPC_SC_sucasti_nerez, &okno.Panel_specifikacia, &okno.Panel_sumar,
         &okno.Panel_skonto});
    {
        const QSettings nastavenia(suborOkna(okno), QSettings::IniFormat);
        m_delenieObnovene = m_delenie->restoreState(
            nastavenia.value(QStringLiteral("okno/delenie_prace")).toByteArray());
    }
    m_ovladace->rozloz();
    obnovOblasti();

    vytvorMenu(okno.MainMenu1, menuBar());
    m_kontextove = new QMenu(this);
    m_kontextove->setObjectName(okno.pop_SPEC_menu.Name());
    vytvorMenu(okno.pop_SPEC_menu, m_kontextove);
    if (QWidget *tabulka = m_ovladace->widget(okno.Tabulka_specifikacie_ovladac)) {
        tabulka->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tabulka, &QWidget::customContextMenuRequested, this,
                [this, tabulka](QPoint p) { m_kontextove->popup(tabulka->mapToGlobal(p)); });
        // Its shortcuts work while the table has the focus.
        for (QAction *a : m_kontextove->actions()) {
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            tabulka->addAction(a);
        }
    }

    for (int i = 0; i < okno.StatusBar1.pocetPanelov(); ++i) {
        auto *l = new QLabel(this);
        l->setMinimumWidth(okno.StatusBar1.PanelWidth(i));
        statusBar()->addWidget(l);
        m_panely << l;
    }

    m_ovladace->priZmeneOkna = [this] {
        obnovOkno();
    };
    m_ovladace->priZmeneInych = [this](const QList<TOvladac *> &o) {
        obnovInych(o);
    };
    // The window scrolls where the user scrolls it; only the model's own
    // moves scroll it from there.
    connect(m_oblast->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int px) {
        m_posun = int(std::lround(px / m_ovladace->mierka().y));
        pouzivatel::posun(m_okno, m_posun);
    });
    m_ovladace->poObnoveni = [this] {
        obnovOblasti();
        if (m_okno.VertScrollPosition() != m_posun) {
            m_posun = m_okno.VertScrollPosition();
            const QSignalBlocker b(m_oblast->verticalScrollBar());
            m_oblast->verticalScrollBar()->setValue(int(m_posun * m_ovladace->mierka().y));
        }
    };
    for (auto it = m_akcie.begin(); it != m_akcie.end(); ++it)
        obnovMenu(*it.key());
    obnovStavovyRiadok();
    obnovOkno();
}

void PohladHlavnehoOkna::obnovOblasti()
{
    // The start panel, the system choice and the basic settings lie over
    // the work area: while one shows, the quote's areas do not.
    const bool volba = !m_volba->isHidden();
    const bool praca = !volba && (m_okno.Panel_maska_specifikacie.Visible() ||
                                  m_okno.Panel_specifikacia.Visible());
    if (m_delenie->isHidden() == praca)
        m_delenie->setVisible(praca);
    const bool pravy = !m_sumar->isHidden() || !m_sucasti->isHidden();
    if (m_pravy->isHidden() == pravy)
        m_pravy->setVisible(pravy);
    // The summary always shows whole: where the window is too low for it,
    // the whole window scrolls, never the summary alone.
    const int sumar = m_sumar->widget()->minimumHeight();
    if (m_sumar->minimumHeight() != sumar)
        m_sumar->setMinimumHeight(sumar);
    if (m_sumar->maximumHeight() != sumar)
        m_sumar->setMaximumHeight(std::max(sumar, 1));
    // Its width whole beside the components: being whole, it has no scroll bar.
    const int sirka = m_sumar->widget()->minimumWidth();
    if (m_sumar->minimumWidth() != sirka)
        m_sumar->setMinimumWidth(sirka);
    m_sumar->updateGeometry();
    // The areas take their new sizes now, and lay their controls out on them.
    m_platno->layout()->activate();
    // The first time, the drawing takes its design width and the table
    // the rest; later the splitter keeps what the user made of it.
    if (praca && !m_delenieObnovene && m_delenie->isVisible()) {
        m_delenieObnovene = true;
        const int spolu = m_delenie->width() - 2 * m_delenie->handleWidth();
        const int pravy = m_pravy->minimumSizeHint().width();
        // On a wider screen the drawing takes a share of what the table
        // can spare, so the chimney and its captions have room.
        const int lavy = m_delenie->widget(0)->minimumSizeHint().width();
        const int vykres = std::max(
            m_delenie->widget(1)->minimumWidth(),
            std::min(spolu / 5, spolu - pravy - std::max(lavy, int(560 * m_ovladace->mierka().x))));
        m_delenie->setSizes({std::max(0, spolu - vykres - pravy), vykres, pravy});
    }
    // Where the window scrolls anyway (narrower than what the table and the
    // summary need), the drawing keeps room for the chimney and its
    // captions; elsewhere the user may narrow it, and it gives way first to
    // keep the summary on screen.
    if (QWidget *vykres = m_delenie->widget(1); praca && m_delenie->isVisible()) {
        const Mierka m = m_ovladace->mierka();
        const int ine = m_delenie->widget(0)->minimumSizeHint().width() +
                        m_pravy->minimumSizeHint().width() + 2 * m_delenie->handleWidth();
        const int volne = m_oblast->viewport()->width() - ine;
        const int plna = int(160 * m.x), najuzsia = int(70 * m.x);
        const int sirka = volne < najuzsia ? plna : najuzsia;
        if (vykres->minimumWidth() != sirka) {
            m_ovladace->nastavNajmenej(vykres, QSize(int(sirka / m.x), 320));
            vykres->setMinimumWidth(sirka);
        }
    }
    // A pane shown again after it was hidden (the start panel between two
    // quotes) may come back narrower than it must be: the table gives it
    // back.
    if (praca && m_delenie->isVisible()) {
        QList<int> velkosti = m_delenie->sizes();
        bool zmena = false;
        for (int i = 1; i < velkosti.size(); ++i) {
            const QWidget *w = m_delenie->widget(i);
            const int treba =
                w->isHidden() ? 0 : std::max(w->minimumWidth(), w->minimumSizeHint().width());
            if (velkosti[i] < treba) {
                velkosti[0] -= treba - velkosti[i];
                velkosti[i] = treba;
                zmena = true;
            }
        }
        if (zmena)
            m_delenie->setSizes(velkosti);
    }
    // A list of components wider than the summary gets its width where the
    // table can spare it, once for each new width.
    if (praca && m_delenie->isVisible()) {
        const int chce = m_sucasti->property("fumora_obsah").toSize().width();
        if (chce != m_sirkaSucasti && chce > 0) {
            m_sirkaSucasti = chce;
            QList<int> velkosti = m_delenie->sizes();
            const int lavyNajmenej = m_delenie->widget(0)->minimumSizeHint().width();
            const int chyba = chce - velkosti[2];
            const int da = std::min(chyba, velkosti[0] - lavyNajmenej);
            if (velkosti.size() == 3 && da > 0) {
                velkosti[0] -= da;
                velkosti[2] += da;
                m_delenie->setSizes(velkosti);
            }
        }
    }
    // The canvas takes what its areas need at once, not at the scroll box's
    // next layout pass: until then the areas would be squeezed.
    if (const QSize treba = m_platno->size().expandedTo(m_platno->minimumSizeHint());
        treba != m_platno->size())
        m_platno->resize(treba);
    // Another panel opens at its top, not where the previous one was
    // scrolled to.
    QList<QWidget *> ukazane;
    for (QWidget *w : m_volba->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            ukazane << w;
    if (ukazane != m_ukazanaVolba) {
        m_ukazanaVolba = ukazane;
        m_volba->verticalScrollBar()->setValue(0);
        m_volba->horizontalScrollBar()->setValue(0);
    }
}

PohladHlavnehoOkna::~PohladHlavnehoOkna()
{
    ulozVelkost();
    // Tearing the widgets down moves the focus, and a focused field's exit
    // event still mirrors the model: that must not reach this window's parts.
    m_ovladace->priZmeneOkna = nullptr;
    m_ovladace->priZmeneInych = nullptr;
    m_ovladace->poObnoveni = nullptr;
}

QAction *PohladHlavnehoOkna::akcia(const QString &menoPolozky) const
{
    for (auto it = m_akcie.begin(); it != m_akcie.end(); ++it)
        if (it.key()->Name() == menoPolozky)
            return it.value();
    return nullptr;
}

// Builds the entries below koren and calls itself for submenus. kam has to be a QMenuBar or a
// QMenu, since one of the two casts is used without a further test.
void PohladHlavnehoOkna::vytvorMenu(TOvladac &koren, QWidget *kam)
{
    auto *lista = qobject_cast<QMenuBar *>(kam);
    auto *menu = qobject_cast<QMenu *>(kam);
    for (TOvladac *d : koren.deti()) {
        auto *polozka = dynamic_cast<TMenuItem *>(d);
        if (!polozka)
            continue;
        QAction *a = nullptr;
        if (!polozka->deti().empty()) {
            auto *pod = new QMenu(polozka->Caption(), kam);
            pod->setObjectName(polozka->Name());
            // addMenu() returns the submenu's own action, so a submenu's caption and visibility
            // are refreshed through m_akcie like those of a plain item.
            a = lista ? lista->addMenu(pod) : menu->addMenu(pod);
            m_podmenu.insert(polozka, pod);
            vytvorMenu(*polozka, pod);
        } else if (polozka->jeOddelovac()) {
            a = menu ? menu->addSeparator() : lista->addSeparator();
        } else {
            a = new QAction(polozka->Caption(), kam);
            kam->addAction(a);
            // The handler keeps a pointer to the model's item, so the model's menus have to
            // outlive this window.
            connect(a, &QAction::triggered, this, [this, polozka] {
                m_ovladace->akcia(*polozka,
                                  [this, polozka] { pouzivatel::klik(m_okno, polozka->Name()); });
            });
        }
        a->setObjectName(polozka->Name());
        m_akcie.insert(polozka, a);
    }
}

void PohladHlavnehoOkna::obnovMenu(TMenuItem &polozka)
{
    QAction *a = m_akcie.value(&polozka);
    if (!a)
        return;
    const QSignalBlocker b(a);
    if (!polozka.jeOddelovac())
        a->setText(polozka.Caption());
    a->setVisible(polozka.Visible());
    a->setEnabled(polozka.Enabled());
    a->setToolTip(polozka.Hint());
    a->setShortcut(QKeySequence::fromString(polozka.ShortCut(), QKeySequence::PortableText));
    // Checkable is switched on here and not off again: an item that was checked once can still
    // have its mark cleared. On an action that is not checkable setChecked() would have no effect.
    if (polozka.AutoCheck() || polozka.Checked())
        a->setCheckable(true);
    if (a->isCheckable())
        a->setChecked(polozka.Checked());
}

// The number of labels is fixed in the constructor; here only texts, widths and visibility follow
// the model.
void PohladHlavnehoOkna::obnovStavovyRiadok()
{
    const TStatusBar &s = m_okno.StatusBar1;
    for (int i = 0; i < m_panely.size(); ++i) {
        m_panely[i]->setText(s.Panel(i));
        m_panely[i]->setMinimumWidth(s.PanelWidth(i));
    }
    statusBar()->setVisible(s.Visible());
}

// Gets the changed controls that have no binding in PohladOvladacov. Menu items and the status bar
// are served here, others are passed over.
void PohladHlavnehoOkna::obnovInych(const QList<TOvladac *> &ovladace)
{
    for (TOvladac *o : ovladace) {
        if (auto *m = dynamic_cast<TMenuItem *>(o))
            obnovMenu(*m);
        else if (o == &m_okno.StatusBar1)
            obnovStavovyRiadok();
    }
}

void PohladHlavnehoOkna::obnovOkno()
{
    setWindowTitle(m_okno.Caption());
    // While the model refuses input (a generator run owns the window), the
    // menus and controls show it; the secondary windows stay usable.
    if (menuBar()->isEnabled() != m_okno.Enabled())
        menuBar()->setEnabled(m_okno.Enabled());
    if (centralWidget() && centralWidget()->isEnabled() != m_okno.Enabled())
        centralWidget()->setEnabled(m_okno.Enabled());
    // The canvas scrolls: a screen smaller than the design still shows all.
    const Mierka m = m_ovladace->mierka();
    QSize minimum(int(m_okno.MinWidth() * m.x), int(m_okno.MinHeight() * m.y));
    // The frame counts too: a minimum as high as the screen would push the
    // maximised window's bottom below it. Before the first show the frame is
    // not known yet; a title bar's worth is kept free.
    const QSize ram = isVisible() ? frameGeometry().size() - geometry().size() : QSize(8, 40);
    // The restored window can be made smaller than the design, down to
    // two thirds of the screen: the canvas scrolls.
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        minimum = minimum.boundedTo(s->availableGeometry().size() * 2 / 3 - ram);
    // A window manager may take a new size hint of a maximised window as a
    // request to restore it.
    if (!isMaximized() && minimum != minimumSize())
        setMinimumSize(minimum);
    const bool maximalizovane = m_okno.WindowState() == TFormular::Stav::Maximalizovane;
    if (m_okno.Visible()) {
        if (!m_zobrazene || maximalizovane != isMaximized()) {
            m_zobrazene = true;
            if (maximalizovane) {
                // Without a window manager nobody maximises: take the screen.
                // With one, its frame must stay on the screen too, so the
                // manager sizes the window.
                // Restored later, it takes the size the user last gave it.
                if (const QSize ulozena = ulozenaVelkost(m_okno); ulozena.isValid())
                    resize(ulozena);
                const QString platforma = QGuiApplication::platformName();
                if (platforma == QLatin1String("offscreen") ||
                    platforma == QLatin1String("minimal"))
                    if (const QScreen *s = QGuiApplication::primaryScreen())
                        setGeometry(s->availableGeometry());
                showMaximized();
            } else {
                const QSize ulozena = ulozenaVelkost(m_okno);
                resize(ulozena.isValid()
                           ? ulozena
                           : QSize(int(m_okno.Width() * m.x), int(m_okno.Height() * m.y)));
                showNormal();
            }
        }
        return;
    }
    if (m_zobrazene) {
        m_zobrazene = false;
        hide();
        QCoreApplication::quit();
    }
}

void PohladHlavnehoOkna::closeEvent(QCloseEvent *udalost)
{
    ulozVelkost();
    if (m_okno.Visible()) {
        udalost->ignore();
        m_ovladace->akcia(m_okno, [this] { pouzivatel::zatvor(m_okno); });
        return;
    }
    QMainWindow::closeEvent(udalost);
}

void PohladHlavnehoOkna::ulozVelkost()
{
    if (!m_velkost.isValid() && !m_zobrazene)
        return;
    QSettings nastavenia(suborOkna(m_okno), QSettings::IniFormat);
    if (m_velkost.isValid())
        nastavenia.setValue(QStringLiteral("okno/velkost"), m_velkost);
    nastavenia.setValue(QStringLiteral("okno/delenie_prace"), m_delenie->saveState());
}

void PohladHlavnehoOkna::changeEvent(QEvent *udalost)
{
    QMainWindow::changeEvent(udalost);
    // The user's maximising and restoring reach the model, which would
    // otherwise maximise the window again at the next mirroring.
    if (udalost->type() != QEvent::WindowStateChange || !m_zobrazene || !m_okno.Visible())
        return;
    // Only a change of the maximised state counts: a window manager that has
    // not yet carried out the maximising at start reports other changes.
    const bool predtym =
        static_cast<QWindowStateChangeEvent *>(udalost)->oldState() & Qt::WindowMaximized;
    if (predtym == isMaximized())
        return;
    // Restored from maximised: the size the user last gave it.
    if (predtym)
        if (const QSize ulozena = m_velkost.isValid() ? m_velkost : ulozenaVelkost(m_okno);
            ulozena.isValid())
            // After the platform has put back its own idea of the size.
            QTimer::singleShot(0, this, [this, ulozena] {
                if (!isMaximized())
                    resize(ulozena);
            });
    const auto stav = isMaximized() ? TFormular::Stav::Maximalizovane : TFormular::Stav::Normalne;
    if (stav != m_okno.WindowState())
        m_ovladace->akcia(m_okno, [this, stav] { pouzivatel::zmena_stavu(m_okno, stav); });
}

void PohladHlavnehoOkna::resizeEvent(QResizeEvent *udalost)
{
    QMainWindow::resizeEvent(udalost);
    // Only a size the user gave the restored window is remembered.
    if (m_zobrazene && isVisible() && !isMaximized() && !isFullScreen())
        m_velkost = size();
    // The model measures in design units.
    const Mierka m = m_ovladace->mierka();
    if (m_zobrazene && m_okno.Visible())
        m_ovladace->akcia(m_okno, [this, m] {
            pouzivatel::zmena_velkosti(m_okno, int(width() / m.x), int(height() / m.y));
        });
}

} // namespace fumora
