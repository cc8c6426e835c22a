#include "app/gui/pohlad_prvok_info.h"
#include "tables/prostredie.h"

#include "engine/okno_prvok_info.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace fumora {

namespace {

// The model's positions are screen pixels from the primary screen's corner.
QPoint pociatok()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().topLeft() : QPoint();
}

// The gap between the window and what it describes.
constexpr int kMedzera = 8;

} // namespace

QPoint vedla(const QRect &kotva, const QSize &velkost, const QRect &plocha)
{
    const int vpravo = plocha.right() - kotva.right() - kMedzera;
    const int vlavo = kotva.left() - plocha.left() - kMedzera;
    int x;
    if (velkost.width() <= vpravo || (velkost.width() > vlavo && vpravo >= vlavo))
        x = kotva.right() + 1 + kMedzera;
    else
        x = kotva.left() - kMedzera - velkost.width();
    x = std::max(plocha.left(), std::min(x, plocha.right() + 1 - velkost.width()));
    const int y =
        std::max(plocha.top(), std::min(kotva.top(), plocha.bottom() + 1 - velkost.height()));
    return {x, y};
}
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

    // Another window of the program taking the user (a dialog, the print
    // window) is not left under an element's picture.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *okno) {
        const QWidget *hlavne = parentWidget();
        if (!okno || !m_info.Visible() || okno == windowHandle() ||
            (hlavne && okno == hlavne->windowHandle()))
            return;
        ovladace().akcia(m_info, [this] { m_info.Hide(); });
    });

    // Every new element or system places the window anew.
    auto povodne = ovladace().poObnoveni;
    ovladace().poObnoveni = [this, povodne] {
        if (povodne)
            povodne();
        umiestni();
    };
    umiestni();
}

QRect PohladPrvokInfo::kotva() const
{
    QWidget *hlavne = parentWidget();
    if (!hlavne || !hlavne->isVisible())
        return {};
    if (m_info.opisany.isEmpty())
        return {};
    const QWidget *w = hlavne->findChild<QWidget *>(m_info.opisany);
    if (!w || !w->isVisible())
        return {};
    // Only the part the main window shows: a list scrolled partly out of
    // view is not in the way there.
    QRect r(w->mapToGlobal(QPoint()), w->size());
    for (const QWidget *p = w->parentWidget(); p && r.isValid(); p = p->parentWidget()) {
        r &= QRect(p->mapToGlobal(QPoint()), p->size());
        if (p->isWindow())
            break;
    }
    return r.isValid() ? r : QRect();
}

void PohladPrvokInfo::umiestni()
{
    if (m_tahanie)
        return;
    // A system's picture lies over other system buttons: the pointer goes
    // through it to them. An element's window has its close button.
    const bool priehladne = !m_info.Button1.Visible();
    if (testAttribute(Qt::WA_TransparentForMouseEvents) != priehladne) {
        setAttribute(Qt::WA_TransparentForMouseEvents, priehladne);
        const bool videne = isVisible();
        setWindowFlag(Qt::WindowTransparentForInput, priehladne);
        // A window manager's frame around it would still catch the pointer.
        setWindowFlag(Qt::X11BypassWindowManagerHint, priehladne);
        if (videne)
            show();
    }
    QPoint ciel = pociatok() + QPoint(m_info.Left(), m_info.Top());
    const QRect k = kotva();
    const QScreen *s = QGuiApplication::screenAt(k.isEmpty() ? ciel : k.center());
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect plocha = s->availableGeometry();
    // The room a picture may take: the wider side beside what it describes,
    // the screen's height; in design units for the model.
    QSize miesto = plocha.size();
    if (!k.isEmpty())
        miesto.setWidth(std::max(plocha.right() - k.right(), k.left() - plocha.left()) -
                        2 * kMedzera);
    const Mierka m = ovladace().mierka();
    m_info.najviac = QSize(int(miesto.width() / m.x), int(miesto.height() / m.y))
                         .expandedTo(QSize(m_info.MinWidth(), m_info.MinHeight()));
    if (!k.isEmpty()) {
        ciel = vedla(k, size(), plocha);
    } else {
        // Wholly on the screen it opens on: a wide picture moves left, a tall one up.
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
    // Grabbed at (10, 5) with the cursor now at (310, 205), the window goes to (300, 200).
    move(udalost->globalPosition().toPoint() - m_uchopenie);
    udalost->accept();
}

void PohladPrvokInfo::mouseReleaseEvent(QMouseEvent *udalost)
{
    if (!m_tahanie) {
        PohladOkna::mouseReleaseEvent(udalost);
        return;
    }
    // Cleared before the model is written, so that a mirroring caused by the setters is not held
    // back.
    m_tahanie = false;
    // The model keeps where the user left the window.
    const QPoint kde = pos() - pociatok();
    m_info.setLeft(kde.x());
    m_info.setTop(kde.y());
    udalost->accept();
}

} // namespace fumora
