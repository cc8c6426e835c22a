#pragma once

#include "app/model/oblast.h"
#include "tables/pubstrgrid.h"

namespace fumora {

// The specification table as the user sees it and the component panels of
// the mask. Add the controls of that area here.
struct OblastSpecifikacia : Oblast
{
    explicit OblastSpecifikacia(Registr &registr);

    FUMORA_OVLADAC(TPanel, Panel_specifikacia);
    // The specification: the quote's list of elements.
    TPubStrGrid Tabulka_specifikacie;
    TMriezka Tabulka_specifikacie_ovladac{r, QStringLiteral("Tabulka_specifikacie"),
                                          Tabulka_specifikacie, &Panel_specifikacia};

    // Totals of the specification, written by its recalculation.
    FUMORA_OVLADAC(TLabel, SPC_LA_cena_bez_DPH, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LA_cena_s_DPH, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LA_cena_bez_DPH_v, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LA_cena_s_DPH_v, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LA_Hmotnost, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LA_Hmotnost_v, &Panel_specifikacia);
    // Built height in metres; the required height beside it (double click
    // recalculates).
    FUMORA_OVLADAC(TLabel, SPC_vyska, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_vyska_pozadovana, &Panel_specifikacia);
    // Number of identical assemblies, "0" ... "20".
    FUMORA_OVLADAC(TComboBox, SPC_CB_mnozstvo, &Panel_specifikacia, TComboBox::Styl::LenVyber);
    // DN of the first and second flue of the chosen variant.
    FUMORA_OVLADAC(TLabel, SPC_DN1, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_DN2, &Panel_specifikacia);
    // "Prieduch (mm):"; a double click shows both flues.
    FUMORA_OVLADAC(TLabel, LA_spc_DN, &Panel_specifikacia);
    FUMORA_OVLADAC(TButton, TL_prepocitaj, &Panel_specifikacia);
    // The header texts the tidy-up writes into the table's row 0.
    FUMORA_OVLADAC(TMemo, LB_hlavicka, &Panel_specifikacia);
    // Clip of the anchoring panel; its hint is the clip element's code.
    FUMORA_OVLADAC(TCheckBox, d_spona50);
    // Quick-search lists, filled with every catalogue load.
    FUMORA_OVLADAC(TComboBox, CB_zoznam_KOD, nullptr, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TComboBox, CB_zoznam_NAZOV, nullptr, TComboBox::Styl::LenVyber);
    // Quick-search filters by system and DN; the system choice sets both.
    FUMORA_OVLADAC(TComboBox, CB_zoznam_SYSTEM, nullptr, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TComboBox, CB_zoznam_DN1, nullptr, TComboBox::Styl::LenVyber);
};

} // namespace fumora
