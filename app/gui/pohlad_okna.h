#pragma once

#include "app/gui/pohlad_ovladacov.h"

#include <QDialog>

class QScrollArea;

namespace fumora {

class Prostredie;

// A secondary window (and the splash) on screen: its controls laid out as the
// model places them, caption, size, border, opacity, shown and hidden with
// the model. Showing it modally runs the dialog's own loop until the model
// closes it; Esc and the window's close button close the model's window.
// The controls lie on a canvas that scrolls when the window is larger than
// the screen.
class PohladOkna : public QDialog
{
    Q_OBJECT

public:
    PohladOkna(Prostredie &prostredie, TFormular &okno, QWidget *parent = nullptr);

    TFormular &model() const { return m_okno; }
    PohladOvladacov &ovladace() const { return *m_ovladace; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent *udalost) override;
    void resizeEvent(QResizeEvent *udalost) override;
    void showEvent(QShowEvent *udalost) override;

private:
    void obnovOkno();

    // The window's size for the model's size and what its controls need,
    // at most the screen's.
    QSize velkost() const;

    TFormular &m_okno;
    QScrollArea *m_oblast;
    QWidget *m_platno;
    PohladOvladacov *m_ovladace;
    bool m_vSlucke = false;
    bool m_umiestnene = false;
};

} // namespace fumora
