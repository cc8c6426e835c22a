#pragma once

#include "app/model/formular.h"
#include "app/model/oblast.h"

namespace fumora {

// The print window (print preview); exists for the whole run.
class Ttlacovy_formular : public TFormular
{
public:
    Ttlacovy_formular()
        : TFormular(QStringLiteral("tlacovy_formular"))
    {
        setCaption(QStringLiteral("Tlač"));
        setBounds(0, 0, 900, 700);
        TL_tlac_bez_cien.setCaption(QStringLiteral("Tlačiť zostavu bez jednotkových cien"));
        TL_tlac_bez_cien.setBounds(10, 90, 300, 30);
        TL_tlac_bez_cien.Hide();
    }

    // Print without unit prices; offered to the maker's staff only.
    FUMORA_OVLADAC(TButton, TL_tlac_bez_cien);
};

} // namespace fumora
