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
#include <QStatusBar>
#include <QTimer>

#include <cmath>

namespace fumora {

PohladHlavnehoOkna::PohladHlavnehoOkna(TFUMORA_systems &okno)
    : m_okno(okno)
    , m_oblast(new QScrollArea(this))
    , m_platno(new QWidget)
{
    setObjectName(okno.Name());
    m_oblast->setWidget(m_platno);
    m_oblast->setWidgetResizable(true);
    setCentralWidget(m_oblast);
    m_ovladace = new PohladOvladacov(okno.program().prostredie(), okno, m_platno);
    // Tab reads the window as the dealer does: the header, the choice or the
    // basic settings, the components, the table, then the summary.
    m_ovladace->nastavPoradieOblasti(
        {&okno.Panel_zahlavie, &okno.Panel_hlavicka, &okno.Panel_obsluha, &okno.Panel_volba_systemu,
         &okno.Panel_zakladne_nastavenia, &okno.Panel_maska_specifikacie, &okno.Panel_specifikacia,
         &okno.Panel_sumar, &okno.Panel_skonto});
    m_ovladace->rozloz();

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
        m_platno->setMinimumSize(m_ovladace->rozsah());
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
    m_platno->setMinimumSize(m_ovladace->rozsah());
}

namespace {

// The window's size as the user left it, for the next start.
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

} // namespace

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
            a = lista ? lista->addMenu(pod) : menu->addMenu(pod);
            m_podmenu.insert(polozka, pod);
            vytvorMenu(*polozka, pod);
        } else if (polozka->jeOddelovac()) {
            a = menu ? menu->addSeparator() : lista->addSeparator();
        } else {
            a = new QAction(polozka->Caption(), kam);
            kam->addAction(a);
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
    if (polozka.AutoCheck() || polozka.Checked())
        a->setCheckable(true);
    if (a->isCheckable())
        a->setChecked(polozka.Checked());
}

void PohladHlavnehoOkna::obnovStavovyRiadok()
{
    const TStatusBar &s = m_okno.StatusBar1;
    for (int i = 0; i < m_panely.size(); ++i) {
        m_panely[i]->setText(s.Panel(i));
        m_panely[i]->setMinimumWidth(s.PanelWidth(i));
    }
    statusBar()->setVisible(s.Visible());
}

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
    if (!m_velkost.isValid())
        return;
    QSettings nastavenia(suborOkna(m_okno), QSettings::IniFormat);
    nastavenia.setValue(QStringLiteral("okno/velkost"), m_velkost);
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
    if (!isMaximized() &&
        (static_cast<QWindowStateChangeEvent *>(udalost)->oldState() & Qt::WindowMaximized))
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
