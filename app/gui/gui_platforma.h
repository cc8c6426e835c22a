#pragma once

#include "beh/linux_platforma.h"

#include <QFont>

namespace fumora {

// The Linux platform with the visual styles and the font of the widgets.
class GuiPlatforma : public LinuxPlatforma
{
public:
    using LinuxPlatforma::LinuxPlatforma;
    QStringList styly() const override;
    QString aktivny_styl() const override;
    void nastav_styl(const QString &styl) override;
    void nastav_pismo(const QString &meno, int body) override;
    // The screen's work area in the model's design units.
    QSize pracovna_plocha() const override;
};

// The window font: the face asked for when the machine has it, otherwise
// Liberation Sans (metric-compatible with Arial, installed with the
// program), otherwise DejaVu Sans; set explicitly, so that every machine
// lays the windows out alike.
QFont pismo_okna(const QString &meno, int body);

// Qt's own dialogs (files, printing, questions) in Slovak: Qt's catalogue
// from its translations folder, installed before the first dialog. False
// when the machine has none (they stay in English).
bool nacitaj_preklady_qt();

} // namespace fumora
