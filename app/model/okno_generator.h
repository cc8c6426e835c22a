/*
 * Names the generator's form and gives it a caption and 900 by 600 bounds; the rest is inherited.
 */
#pragma once

#include "app/model/formular.h"
#include "app/model/oblast.h"

namespace fumora {

// The batch assembly generator.
class TGenerator : public TFormular
{
public:
    TGenerator()
        : TFormular(QStringLiteral("Generator"))
    {
        setCaption(QStringLiteral("FUMORA Generátor"));
        setBounds(0, 0, 900, 600);
    }
};

} // namespace fumora
