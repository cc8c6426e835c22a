#pragma once

#include "app/gui/pohlad_okna.h"

#include <QPoint>

namespace fumora {

class Prostredie;

class TPrvok_info;

// The element information pop-up on screen: borderless, translucent, above
// the other windows, shown without taking the focus, placed at the model's
// screen position. It can be dragged from any point; the dotted frame is
// Shape1's.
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

    TPrvok_info &m_info;
    QPoint m_uchopenie; // where the drag took the window, in its own pixels
    bool m_tahanie = false;
};

} // namespace fumora
