#include "app/gui/pohlad_okna.h"

#include "app/model/pouzivatel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace fumora {

PohladOkna::PohladOkna(TFormular &okno, QWidget *parent)
    : QDialog(parent)
    , m_okno(okno)
    , m_ovladace(new PohladOvladacov(okno, this))
{
    setObjectName(okno.Name());
    m_ovladace->priZmeneOkna = [this] {
        obnovOkno();
    };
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
    setWindowFlag(Qt::FramelessWindowHint, m_okno.BorderStyle() == TFormular::Okraj::Ziadny);
    setWindowOpacity(m_okno.AlphaBlendValue() / 255.0);
    setMinimumSize(m_okno.MinWidth(), m_okno.MinHeight());
    if (m_okno.Color().isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, m_okno.Color());
        setPalette(p);
        setAutoFillBackground(true);
    }
    if (size() != QSize(m_okno.Width(), m_okno.Height()))
        resize(m_okno.Width(), m_okno.Height());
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

void PohladOkna::reject()
{
    if (m_okno.Visible())
        m_ovladace->akcia(m_okno, [this] { pouzivatel::zatvor(m_okno); });
    else
        QDialog::reject();
}

void PohladOkna::closeEvent(QCloseEvent *udalost)
{
    if (m_okno.Visible()) {
        udalost->ignore();
        m_ovladace->akcia(m_okno, [this] { pouzivatel::zatvor(m_okno); });
        return;
    }
    QDialog::closeEvent(udalost);
}

void PohladOkna::resizeEvent(QResizeEvent *udalost)
{
    QDialog::resizeEvent(udalost);
    if (isVisible())
        pouzivatel::zmena_velkosti(m_okno, width(), height());
}

} // namespace fumora
