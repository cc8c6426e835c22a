/*
 * Names the update form and gives it a caption and 700 by 500 bounds; the rest is inherited.
 */
#pragma once

#include "app/model/formular.h"
#include "app/model/oblast.h"

namespace fumora {

// The catalogue update window.
class TForm_Update : public TFormular
{
public:
    TForm_Update()
        : TFormular(QStringLiteral("Form_Update"))
    {
        setCaption(QStringLiteral("Aktualizácia"));
        setBounds(0, 0, 700, 500);
    }
};

} // namespace fumora
