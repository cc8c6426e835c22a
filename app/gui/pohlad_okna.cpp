/*
 * Keeps a dialog in step with a window model. One refresh copies the model's caption, border,
 * opacity, colour, size and visibility to the widget, and the view of the controls calls it back
 * after the window has changed. Closing goes the other way round: Esc and the close button only
 * ask the model to close, and the dialog goes once the refresh finds the model hidden. Shown
 * modally, the model runs the loop installed here, which stays in exec() until that refresh calls
 * done().
 */
#include "app/gui/pohlad_okna.h"
#include "tables/prostredie.h"

#include "okna/pouzivatel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace fumora {

PohladOkna::PohladOkna(Prostredie &prostredie, TFormular &okno, QWidget *parent)
    : QDialog(parent)
    , m_okno(okno)
    , m_oblast(new QScrollArea(this))
    , m_platno(new QWidget)
{
    setObjectName(okno.Name());
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->addWidget(m_oblast);
    m_oblast->setFrameShape(QFrame::NoFrame);
    m_oblast->setWidgetResizable(true);
    // The canvas around the controls is no Tab stop of its own.
    m_oblast->setFocusPolicy(Qt::NoFocus);
    m_oblast->setWidget(m_platno);
    m_ovladace = new PohladOvladacov(prostredie, okno, m_platno);
    m_ovladace->priZmeneOkna = [this] {
        obnovOkno();
    };
    m_ovladace->poObnoveni = [this] {
        m_platno->setMinimumSize(m_ovladace->rozsah());
    };
    // The view laid its controls out in its own constructor, before poObnoveni was set, so the
    // first extent is fetched by hand.
    m_platno->setMinimumSize(m_ovladace->rozsah());
    okno.setModalnaSlucka([this](TFormular &) {
        // Windows the models have just shown come up first, the dialog over them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        m_ovladace->obnovTeraz();
        m_vSlucke = true;
        obnovOkno();
        exec();
        m_vSlucke = false;
    });
    obnovOkno();
}

void PohladOkna::obnovOkno()
{
    setWindowTitle(m_okno.Caption());
    // Qt hides a visible window when this flag changes; the show() further down brings a non-modal
    // one back.
    setWindowFlag(Qt::FramelessWindowHint, m_okno.BorderStyle() == TFormular::Okraj::Ziadny);
    setWindowOpacity(m_okno.AlphaBlendValue() / 255.0);
    const Mierka m = m_ovladace->mierka();
    setMinimumSize(
        QSize(int(m_okno.MinWidth() * m.x), int(m_okno.MinHeight() * m.y)).boundedTo(velkost()));
    if (m_okno.Color().isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, m_okno.Color());
        setPalette(p);
        setAutoFillBackground(true);
    }
    if (size() != velkost())
        resize(velkost());
    if (!m_okno.Visible()) {
        if (isVisible())
            done(0); // ends the modal loop, or just hides
        return;
    }
    if (!m_umiestnene) {
        m_umiestnene = true;
        if (m_okno.NaStredObrazovky())
            if (const QScreen *s = QGuiApplication::primaryScreen())
                move(s->availableGeometry().center() - rect().center());
    }
    // A modal showing is the loop's own exec().
    if (!isVisible() && !m_okno.jeModalne())
        show();
    if (isVisible())
        raise();
}

// A model 400 by 300 at scale 1.25 gives 500 by 375; controls reaching to 520 widen that to 520 by
// 375, and the screen's free area caps it last.
QSize PohladOkna::velkost() const
{
    const Mierka m = m_ovladace->mierka();
    QSize v = QSize(int(m_okno.Width() * m.x), int(m_okno.Height() * m.y))
                  .expandedTo(m_ovladace->rozsah());
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        v = v.boundedTo(s->availableGeometry().size());
    return v;
}

void PohladOkna::reject()
{
    if (m_okno.Visible())
        m_ovladace->akcia(m_okno, [this] { pouzivatel::zatvor(m_okno); });
    else
        QDialog::reject();
}

void PohladOkna::closeEvent(QCloseEvent *udalost)
{
    // The event is refused while the model is visible, so the dialog stays until the model has
    // really closed.
    if (m_okno.Visible()) {
        udalost->ignore();
        m_ovladace->akcia(m_okno, [this] { pouzivatel::zatvor(m_okno); });
        return;
    }
    QDialog::closeEvent(udalost);
}

void PohladOkna::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    QWidget *f = focusWidget();
    // A field that already has the focus keeps it; the search below is for a window that starts on
    // nothing or on a tab bar.
    if (f && f != this && !qobject_cast<QTabBar *>(f))
        return;
    // Typing goes into the first field at once, not onto a tab.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) &&
            !w->focusProxy() && !qobject_cast<QTabBar *>(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void PohladOkna::resizeEvent(QResizeEvent *udalost)
{
    QDialog::resizeEvent(udalost);
    // The model measures in design units.
    if (isVisible() && size() != velkost()) {
        const Mierka m = m_ovladace->mierka();
        pouzivatel::zmena_velkosti(m_okno, int(width() / m.x), int(height() / m.y));
    }
}

} // namespace fumora
