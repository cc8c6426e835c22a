#pragma once

#include "app/gui/pohlad_ovladacov.h"

#include <QDialog>

namespace fumora {

// A secondary window (and the splash) on screen: its controls laid out as the
// model places them, caption, size, border, opacity, shown and hidden with
// the model. Showing it modally runs the dialog's own loop until the model
// closes it; Esc and the window's close button close the model's window.
class PohladOkna : public QDialog
{
    Q_OBJECT

public:
    explicit PohladOkna(TFormular &okno, QWidget *parent = nullptr);

    TFormular &model() const { return m_okno; }
    PohladOvladacov &ovladace() const { return *m_ovladace; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent *udalost) override;
    void resizeEvent(QResizeEvent *udalost) override;

private:
    void obnovOkno();

    TFormular &m_okno;
    PohladOvladacov *m_ovladace;
    bool m_vSlucke = false;
    bool m_umiestnene = false;
};

} // namespace fumora
