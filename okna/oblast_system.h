#pragma once

#include "okna/oblast.h"

namespace fumora {

// System choice and basic settings: the system buttons, the basic-settings
// panel and the mask area. Add the controls of that area here.
struct OblastSystem : Oblast
{
    explicit OblastSystem(Registr &registr);

    FUMORA_OVLADAC(TPanel, Panel_volba_systemu);
    // Disabled by the start-up: these two systems cannot be chosen.
    FUMORA_OVLADAC(TButton, TL_GASA, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_AERA, &Panel_volba_systemu);
    // The other system buttons; all share one click handler (engine/systemy.h).
    FUMORA_OVLADAC(TLabel, LA_volba_nerez, &Panel_volba_systemu);
    FUMORA_OVLADAC(TLabel, LA_volba_keramika, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_tria, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_tria_SLIM, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_triaRAL, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_mona, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_flexa, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_ovala, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_OMNA, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_OMNA_SACHAT, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_OMNA_dvoj, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_OMNANOBILA, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_OMNANOBILA_S, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_OMNANOBILAN_dvoj, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_NOBILASTEEL_1, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_NOBILASTEEL_1L, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_NOBILASTEEL_2, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_PYRA, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_PYRASTEEL, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_KERAMA, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_KERAMA_SACHTA, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_KERAMA_DVOJ, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_VENTA, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_VENTA_SACHTA, &Panel_volba_systemu);
    FUMORA_OVLADAC(TButton, TL_KOMBI, &Panel_volba_systemu);

    // Kept centred in the window (FormResize).
    FUMORA_OVLADAC(TPanel, Panel_zakladne_nastavenia);
    // Code of the open system, its logo and exploded view.
    FUMORA_OVLADAC(TLabel, SPC_MASKA_LA_SYSTEM_TYP, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TImage, I_System_logo, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TImage, Obr_roztrel, &Panel_zakladne_nastavenia);
    // Required height in metres, typed with a decimal comma.
    FUMORA_OVLADAC(TLabel, LA_zn_vyska, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TComboBox, SPC_CB_vyska, &Panel_zakladne_nastavenia);
    // DN of the variant; its texts are the keys of the DN-to-column table.
    FUMORA_OVLADAC(TLabel, LA_zn_din, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TComboBox, SPC_CB_din, &Panel_zakladne_nastavenia, TComboBox::Styl::LenVyber);
    // OMNA-VENTA: the DN is put together from the two flues.
    FUMORA_OVLADAC(TPanel, PP_OMNAVENTA, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TLabel, LA_zn_dinOMNA, &PP_OMNAVENTA);
    FUMORA_OVLADAC(TComboBox, SPC_CB_dinOMNA, &PP_OMNAVENTA, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TLabel, LA_zn_dinVENTA, &PP_OMNAVENTA);
    FUMORA_OVLADAC(TComboBox, SPC_CB_dinVENTA, &PP_OMNAVENTA, TComboBox::Styl::LenVyber);
    // Shown for information only; the variant is chosen by its button.
    FUMORA_OVLADAC(TComboBox, SPC_CB_prieduchov, &Panel_zakladne_nastavenia,
                   TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TComboBox, SPC_CB_Sachta, &Panel_zakladne_nastavenia, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TCheckBox, CHB_kompl_dozstava, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TLabel, SPC_LA_farbaRAL, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TComboBox, SPC_CB_farbaRAL, &Panel_zakladne_nastavenia,
                   TComboBox::Styl::LenVyber);
    // Connection angle of the first and second flue.
    FUMORA_OVLADAC(TPanel, PPnapojenie1, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TLabel, LA_zn_napojenie1, &PPnapojenie1);
    FUMORA_OVLADAC(TRadioButton, PP_1rb90, &PPnapojenie1);
    FUMORA_OVLADAC(TRadioButton, PP_1rb45, &PPnapojenie1);
    FUMORA_OVLADAC(TPanel, PPnapojenie2, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TLabel, LA_zn_napojenie2, &PPnapojenie2);
    FUMORA_OVLADAC(TRadioButton, PP_2rb90, &PPnapojenie2);
    FUMORA_OVLADAC(TRadioButton, PP_2rb45, &PPnapojenie2);
    FUMORA_OVLADAC(TPanel, PPnapojenie_pocet, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TLabel, LA_zn_pocet_napojeni, &PPnapojenie_pocet);
    FUMORA_OVLADAC(TComboBox, PP_pocet_napojeni, &PPnapojenie_pocet);
    // FLEXA: single- or double-wall connector.
    FUMORA_OVLADAC(TPanel, PP_Pplastou, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TRadioButton, rrJP, &PP_Pplastou);
    FUMORA_OVLADAC(TRadioButton, RadioButton1, &PP_Pplastou);
    // KERAMA: block type, base, connection and the adapter sizes.
    FUMORA_OVLADAC(TPageControl, pc_kerama, &Panel_zakladne_nastavenia);
    FUMORA_OVLADAC(TTabSheet, TabSheetTvarnica, &pc_kerama);
    FUMORA_OVLADAC(TPanel, Panel_KERAMA, &TabSheetTvarnica);
    FUMORA_OVLADAC(TRadioButton, rb_t1, &Panel_KERAMA);
    FUMORA_OVLADAC(TRadioButton, rb_t2, &Panel_KERAMA);
    FUMORA_OVLADAC(TRadioButton, rb_t3, &Panel_KERAMA);
    FUMORA_OVLADAC(TRadioButton, rb_t4, &Panel_KERAMA);
    FUMORA_OVLADAC(TRadioButton, rb_t5, &Panel_KERAMA);
    FUMORA_OVLADAC(TRadioButton, rb_t6, &Panel_KERAMA);
    FUMORA_OVLADAC(TTabSheet, TabSheet2, &pc_kerama);
    FUMORA_OVLADAC(TPanel, PanelKERAMA_zalozenie, &TabSheet2);
    FUMORA_OVLADAC(TRadioButton, rb_zal1, &PanelKERAMA_zalozenie);
    FUMORA_OVLADAC(TRadioButton, rb_zal2, &PanelKERAMA_zalozenie);
    FUMORA_OVLADAC(TRadioButton, rb_zal3, &PanelKERAMA_zalozenie);
    FUMORA_OVLADAC(TTabSheet, TabSheet3, &pc_kerama);
    FUMORA_OVLADAC(TRadioButton, rb90, &TabSheet3);
    FUMORA_OVLADAC(TRadioButton, rb45, &TabSheet3);
    FUMORA_OVLADAC(TPanel, pl_p2, &TabSheet3);
    FUMORA_OVLADAC(TRadioButton, rb90_2, &pl_p2);
    FUMORA_OVLADAC(TRadioButton, rb45_2, &pl_p2);
    FUMORA_OVLADAC(TTabSheet, TabSheet1, &pc_kerama);
    FUMORA_OVLADAC(TLabel, pLA1, &TabSheet1);
    FUMORA_OVLADAC(TLabel, pLA2, &TabSheet1);
    FUMORA_OVLADAC(TLabel, pLA3, &TabSheet1);
    FUMORA_OVLADAC(TButton, TL_spat_zakladne_nastavenia, &Panel_zakladne_nastavenia);
    // Builds the assembly from the mask.
    FUMORA_OVLADAC(TButton, MASKA_TL_vygenerovat_zostavu, &Panel_zakladne_nastavenia);

    FUMORA_OVLADAC(TPanel, Panel_maska_specifikacie);
    // The specification side of the mask area, and the component panels
    // beside it.
    FUMORA_OVLADAC(TScrollBox, MASKA_ScrollBox1, &Panel_maska_specifikacie);
    FUMORA_OVLADAC(TScrollBox, SPC_SC_sucasti_nerez, &Panel_maska_specifikacie);
    // KERAMA: both flues as one text.
    FUMORA_OVLADAC(TPanel, Paneldn, &Panel_maska_specifikacie);
    FUMORA_OVLADAC(TLabel, DN_KERAMA, &Paneldn);
};

} // namespace fumora
