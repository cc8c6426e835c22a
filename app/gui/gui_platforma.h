#pragma once

#include "app/model/platforma.h"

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
};

} // namespace fumora
