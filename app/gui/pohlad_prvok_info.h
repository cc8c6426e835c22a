#pragma once

#include "app/gui/pohlad_okna.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace fumora {

class Prostredie;

class TPrvok_info;

// Where a window of this size goes beside kotva (screen pixels) on the
// screen's plocha: right of it when it fits there, else left, else on the
// side with more room; level with kotva's top, wholly on plocha.
QPoint vedla(const QRect &kotva, const QSize &velkost, const QRect &plocha);

// The element information pop-up on screen: borderless, translucent, above
// the other windows, shown without taking the focus. It opens beside what it
// describes, never over it: an element beside the main window's component
// list, a system's picture beside the system choice, on the side with room
// and wholly on that screen (a picture too large for it is shown smaller).
// Without the main window it keeps the model's screen position. It can be
// dragged from any point; the dotted frame is Shape1's.
class PohladPrvokInfo : public PohladOkna
{
    Q_OBJECT

public:
    PohladPrvokInfo(Prostredie &prostredie, TPrvok_info &okno, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *udalost) override;
    void mouseMoveEvent(QMouseEvent *udalost) override;
    void mouseReleaseEvent(QMouseEvent *udalost) override;

private:
    void umiestni();
    // The screen rectangle of what the window describes, as the main window
    // shows it now; empty when it is not on screen.
    QRect kotva() const;

    TPrvok_info &m_info;
    QPoint m_uchopenie; // where the drag took the window, in its own pixels
    bool m_tahanie = false;
};

} // namespace fumora
