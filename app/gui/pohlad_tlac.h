#pragma once

#include "app/gui/pohlad_okna.h"
#include "print/okno_tlac.h"

#include <memory>

class QPrinter;

namespace fumora {

class Prostredie;

// The print window on screen: the window's controls, the previewed page,
// the wheel scrolling the preview from anywhere over the window, and Qt's
// print and page set-up dialogs as the window's printer.
class PohladTlace : public PohladOkna, private Tlaciaren
{
    Q_OBJECT

public:
    PohladTlace(Prostredie &prostredie, Ttlacovy_formular &okno, QWidget *parent = nullptr);
    ~PohladTlace() override;

protected:
    void wheelEvent(QWheelEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    QPagedPaintDevice *PrintDialog(const QString &titul) override;
    void PrinterSetupDialog() override;
    QPrinter &tlaciaren();
    void koliesko(QWheelEvent *udalost);
    // What the open tab needs before the window scrolls it.
    void prisposob();

    Ttlacovy_formular &m_t;
    std::unique_ptr<QPrinter> m_tlaciaren;
    int m_zvysokKolieska = 0; // of a notch, for fine-grained wheels
};

} // namespace fumora
