#include "app/gui/pohlad_prvok_info.h"
#include "tables/prostredie.h"

#include "engine/okno_prvok_info.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace fumora {

namespace {

// The model's positions are screen pixels from the primary screen's corner.
QPoint pociatok()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().topLeft() : QPoint();
}

} // namespace

PohladPrvokInfo::PohladPrvokInfo(Prostredie &prostredie, TPrvok_info &okno, QWidget *parent)
    : PohladOkna(prostredie, okno, parent)
    , m_info(okno)
{
    setWindowFlag(Qt::Tool);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::FramelessWindowHint);
    // Hovering must not take the focus from the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);

    if (QWidget *ram = ovladace().widget(okno.Shape1)) {
        ram->setObjectName(QStringLiteral("Shape1"));
        ram->setStyleSheet(
            QStringLiteral("#Shape1 { border: 2px dotted silver; background: transparent; }"));
        ram->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (auto *t = qobject_cast<QLabel *>(ovladace().widget(okno.LA_TEXT2)))
        t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (auto *t = qobject_cast<QLabel *>(ovladace().widget(okno.LA_TEXT3))) {
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->setWordWrap(true);
    }
    // Texts over the picture: clicks and drags go through to the window.
    for (TOvladac *o :
         {static_cast<TOvladac *>(&okno.LA_TEXT2), static_cast<TOvladac *>(&okno.LA_TEXT3)})
        if (QWidget *w = ovladace().widget(*o))
            w->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto povodna = ovladace().priZmeneOkna;
    ovladace().priZmeneOkna = [this, povodna] {
        if (povodna)
            povodna();
        umiestni();
    };
    umiestni();
}

void PohladPrvokInfo::umiestni()
{
    if (m_tahanie)
        return;
    QPoint ciel = pociatok() + QPoint(m_info.Left(), m_info.Top());
    // Wholly on the screen it opens on: a wide picture moves left, a tall one up.
    const QScreen *s = QGuiApplication::screenAt(ciel);
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (s) {
        const QRect plocha = s->availableGeometry();
        ciel.setX(std::max(plocha.left(), std::min(ciel.x(), plocha.right() + 1 - width())));
        ciel.setY(std::max(plocha.top(), std::min(ciel.y(), plocha.bottom() + 1 - height())));
    }
    if (pos() != ciel)
        move(ciel);
}

void PohladPrvokInfo::mousePressEvent(QMouseEvent *udalost)
{
    if (udalost->button() != Qt::LeftButton) {
        PohladOkna::mousePressEvent(udalost);
        return;
    }
    m_tahanie = true;
    m_uchopenie = udalost->position().toPoint();
    udalost->accept();
}

void PohladPrvokInfo::mouseMoveEvent(QMouseEvent *udalost)
{
    if (!m_tahanie || !(udalost->buttons() & Qt::LeftButton)) {
        PohladOkna::mouseMoveEvent(udalost);
        return;
    }
    move(udalost->globalPosition().toPoint() - m_uchopenie);
    udalost->accept();
}

void PohladPrvokInfo::mouseReleaseEvent(QMouseEvent *udalost)
{
    if (!m_tahanie) {
        PohladOkna::mouseReleaseEvent(udalost);
        return;
    }
    m_tahanie = false;
    // The model keeps where the user left the window.
    const QPoint kde = pos() - pociatok();
    m_info.setLeft(kde.x());
    m_info.setTop(kde.y());
    udalost->accept();
}

} // namespace fumora
