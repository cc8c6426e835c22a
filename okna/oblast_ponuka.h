#pragma once

#include "okna/oblast.h"

namespace fumora {

class Prostredie;

// The quote: the maker's address strip, the quote header and the summary and
// skonto panels. Add the controls of that area here. The quote's own controls
// on other areas' panels (the system choice's "späť", the working panel's data
// buttons) are put there from here.
struct OblastPonuka : Oblast
{
    OblastPonuka(Registr &registr, TOvladac &volbaSystemu, TOvladac &pracovnyPanel,
                 const Prostredie &prostredie);

private:
    TOvladac &m_volbaSystemu;
    TOvladac &m_pracovnyPanel;

public:
    FUMORA_OVLADAC(TPanel, Panel_zahlavie);
    // Writes the recovery copy of an open, changed quote once a minute.
    FUMORA_OVLADAC(TTimer, Timer_obnova);

    FUMORA_OVLADAC(TPanel, Panel_hlavicka);
    // The quote's title; the system choice names PYRA and NOBILA STEEL in it.
    FUMORA_OVLADAC(TLabel, HL_LA_Orientacna_ponuka, &Panel_hlavicka);
    // Retail / wholesale view; offered to the maker's staff only.
    FUMORA_OVLADAC(TComboBox, LA_maloobchod, &Panel_hlavicka, TComboBox::Styl::LenVyber);
    // Creation and validity dates (dd.mm.yyyy); the picker fills the validity date.
    FUMORA_OVLADAC(TLabel, ZA_LA_dna, &Panel_hlavicka);
    FUMORA_OVLADAC(TMaskEdit, Datum_vyhotovenia, &Panel_hlavicka);
    FUMORA_OVLADAC(TLabel, ZA_LA_platnost, &Panel_hlavicka);
    FUMORA_OVLADAC(TMaskEdit, Datum_platnosti, &Panel_hlavicka);
    FUMORA_OVLADAC(TDateTimePicker, Datum_settt, &Panel_hlavicka);
    // The quote's number beside "Ponuka č.:".
    FUMORA_OVLADAC(TLabel, ZA_LA_cislo_ponuky, &Panel_hlavicka);
    FUMORA_OVLADAC(TLabel, cislo_ponuky_label, &Panel_hlavicka);
    // Author block, three lines: filled from the user data for a new quote.
    FUMORA_OVLADAC(TLabel, ZA_LA_vypracoval, &Panel_hlavicka);
    FUMORA_OVLADAC(TMemo, ZA_Memo1, &Panel_hlavicka);
    // The customer: two lines, contact and e-mail.
    FUMORA_OVLADAC(TLabel, ZA_LA_odberatel, &Panel_hlavicka);
    FUMORA_OVLADAC(TMemo, ZA_memo_odberatel, &Panel_hlavicka);
    FUMORA_OVLADAC(TLabel, ZA_LA_kontakt, &Panel_hlavicka);
    FUMORA_OVLADAC(TEdit, ZA_kontakt, &Panel_hlavicka);
    FUMORA_OVLADAC(TLabel, ZA_LA_email, &Panel_hlavicka);
    FUMORA_OVLADAC(TEdit, ZA_email, &Panel_hlavicka);
    // Never visible; it would show the working panel with the data buttons.
    FUMORA_OVLADAC(TButton, BitBtn2, &Panel_hlavicka);

    // The quote's totals: every figure lives as the text of its control.
    FUMORA_OVLADAC(TPanel, Panel_sumar);
    FUMORA_OVLADAC(TLabel, Label9, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, ZA_LA_ceny_su_bez_DPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, ZA_cena_zostam, &Panel_sumar);
    // Editable by the maker's staff only.
    FUMORA_OVLADAC(TEdit, ZA_ED_cena_material, &Panel_sumar);
    // Red while a typed price replaces the composition's price.
    FUMORA_OVLADAC(TLabel, LabelEuro1, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, ZA_ED_cena_materialDPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro2, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, ZA_LA_zlava, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, ZA_ED_zlava, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelPercento1, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, ZA_ED_cena_material_zlava, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro3, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, ZA_ED_cena_material_zlavaDPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro4, &Panel_sumar);
    // The second discount, offered to the maker's staff only.
    FUMORA_OVLADAC(TLabel, ZA_LA_zlava2, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, ZA_ED_zlava2, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LA_percento_znak, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, SU_LA_doprava, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, SU_doprava, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro5, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, SU_dopravaDPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro6, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, SU_LA_montaz, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, SU_montaz, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro7, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, SU_montazDPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro8, &Panel_sumar);
    // The other amount's caption is the user's own text.
    FUMORA_OVLADAC(TEdit, SU_ED1_ine, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, SU_ED2_ine, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro9, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, SU_ED2_ineDPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro10, &Panel_sumar);
    FUMORA_OVLADAC(TCheckBox, CB_ex_dor, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, SU_ED2_expressDPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro11, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, ZA_LA_cena_bez_DPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, ZA_LA_h_cena_bez_DPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro12, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, ZA_LA_cena_s_DPH, &Panel_sumar);
    FUMORA_OVLADAC(TEdit, ZA_ED_DPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelPercento2, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, ZA_LA_h_cena_s_DPH, &Panel_sumar);
    FUMORA_OVLADAC(TLabel, LabelEuro13, &Panel_sumar);
    FUMORA_OVLADAC(TButton, Button7, &Panel_sumar); // "Vytlačiť"
    FUMORA_OVLADAC(TButton, Button8, &Panel_sumar); // "Uložiť a zavrieť"
    FUMORA_OVLADAC(TButton, Button9, &Panel_sumar); // "Nová cenová ponuka"

    // Cash discount on the material.
    FUMORA_OVLADAC(TPanel, Panel_skonto);
    FUMORA_OVLADAC(TLabel, SKONTO_LA, &Panel_skonto);
    FUMORA_OVLADAC(TEdit, SKONTO_ED_vyska, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, LabelPercento3, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, SKONTO_LA_vyska, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, LabelEuro14, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, SKONTO_LA1, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, Label20, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, SKONTO_LA_bez_dpH, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, LabelEuro15, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, SKONTO_LA_c_text, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, SKONTO_LA_vyska_s_dph, &Panel_skonto);
    FUMORA_OVLADAC(TLabel, LabelEuro16, &Panel_skonto);
    // Remarks; five lines are kept with the quote.
    FUMORA_OVLADAC(TLabel, SU_LA_text1, &Panel_skonto);
    FUMORA_OVLADAC(TMemo, SU_ME_text1, &Panel_skonto);

    // Back from the system choice to the start panel: drops the new quote.
    FUMORA_OVLADAC(TButton, btSpat, &m_volbaSystemu);
    // Collect the window into the quote data, and restore it from them.
    FUMORA_OVLADAC(TButton, TL_nacitaj_data_tab, &m_pracovnyPanel);
    FUMORA_OVLADAC(TButton, TL_vycitaj_data_tab, &m_pracovnyPanel);
};

} // namespace fumora
