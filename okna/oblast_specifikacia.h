#pragma once

#include "okna/oblast.h"
#include "tables/pubsortstrgrid.h"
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
    // Their captions, each above its figure, and those of the row below.
    FUMORA_OVLADAC(TLabel, SPC_LT_cena_bez_DPH, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LT_cena_s_DPH, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LT_cena_bez_DPH_v, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LT_cena_s_DPH_v, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LT_Hmotnost, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LT_Hmotnost_v, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LT_vyska, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, SPC_LT_mnozstvo, &Panel_specifikacia);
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
    // Captions stored with the quote's header data.
    FUMORA_OVLADAC(TLabel, La_spc_Nazov_systemu, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, la_spc_vyska, &Panel_specifikacia);
    FUMORA_OVLADAC(TLabel, LA_spc_typ1, &Panel_specifikacia);
    // Sorts the table by a heading click.
    TPubSortStrGrid PubSortStrGrid1;

    // Quick search over the table: hidden until the context menu opens it.
    FUMORA_OVLADAC(TPanel, SPC_rychle_vyhladanie);
    FUMORA_OVLADAC(TLabel, LA_rychle_vyhladanie, &SPC_rychle_vyhladanie);
    // Filters by system and DN; the system choice sets both.
    FUMORA_OVLADAC(TLabel, LA_zoznam_SYSTEM, &SPC_rychle_vyhladanie);
    FUMORA_OVLADAC(TComboBox, CB_zoznam_SYSTEM, &SPC_rychle_vyhladanie, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TLabel, LA_zoznam_DN1, &SPC_rychle_vyhladanie);
    FUMORA_OVLADAC(TComboBox, CB_zoznam_DN1, &SPC_rychle_vyhladanie, TComboBox::Styl::LenVyber);
    // Codes and names of the same catalogue rows, kept in step; every
    // catalogue load fills them.
    FUMORA_OVLADAC(TRadioButton, RB_K, &SPC_rychle_vyhladanie);
    FUMORA_OVLADAC(TComboBox, CB_zoznam_KOD, &SPC_rychle_vyhladanie, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TRadioButton, RB_N, &SPC_rychle_vyhladanie);
    FUMORA_OVLADAC(TComboBox, CB_zoznam_NAZOV, &SPC_rychle_vyhladanie, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TButton, TL_vlozit_prvok, &SPC_rychle_vyhladanie);
    FUMORA_OVLADAC(TButton, BitBtn1, &SPC_rychle_vyhladanie);
};

} // namespace fumora
