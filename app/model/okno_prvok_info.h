/*
 * Sets up a borderless form that starts at 300 by 250, above its own minimum of 200 by 150.
 */
#pragma once

#include "app/model/formular.h"
#include "app/model/oblast.h"

namespace fumora {

// The element information pop-up.
class TPrvok_info : public TFormular
{
public:
    TPrvok_info()
        : TFormular(QStringLiteral("Prvok_info"))
    {
        setBorderStyle(Okraj::Ziadny);
        setAlphaBlendValue(200);
        setBounds(0, 0, 300, 250);
        setMinSize(200, 150);
    }
};

} // namespace fumora
