#pragma once

#include "okna/oblast.h"

#include <QRect>

namespace fumora {

// The chimney's component panels inside the scroll box SPC_SC_sucasti_nerez
// and the header of the specification they feed. Each panel opens with a
// group check box and keeps its opened height in a hidden LA_m_ label; the
// component check boxes are bound to mask rows by the activation
// (engine/aktivacia.h) and turned into specification rows by the rebuild
// (engine/maska_spec.h). Most components start hidden.
struct OblastSucasti : Oblast
{
    // sucasti: the scroll box the panels lie in; hlavicka: where the
    // specification's header is shown; spona50: the clip box declared with
    // the specification, moved onto the anchoring panel.
    OblastSucasti(Registr &registr, TOvladac &sucasti, TOvladac &hlavicka, TCheckBox &spona50);

    // Every component panel, in the order they lie in the scroll box.
    std::vector<TPanel *> panely_sucasti();
    // Lays the shown panels one below the other from the header down, each
    // as tall as it is now.
    void rozloz_panely();
    // Every component, group box and list of the panels back to the state
    // the window was created with (unticked, hidden, design texts), without
    // raising a click: a new system then starts from nothing of the previous
    // one.
    void navrhovy_stav_sucasti();

private:
    // What navrhovy_stav_sucasti() restores of one control.
    struct Navrh
    {
        TOvladac *ovladac;
        bool visible, enabled;
        QString hint, caption;
        QRect miesto;
        QColor farbaPisma;
        QStringList items; // lists only
        int index;
        QString text;
    };
    void zapamataj_navrh(const TOvladac &rodic);

    TOvladac &m_sucasti;
    TOvladac &m_hlavicka;
    std::vector<Navrh> m_navrh;

public:
    // --- Header of the specification: system, variant and assembly name.
    FUMORA_OVLADAC(TImage, I_logo_systemu2, &m_hlavicka);
    FUMORA_OVLADAC(TLabel, SPC_typ, &m_hlavicka);
    FUMORA_OVLADAC(TLabel, SPC_nazov, &m_hlavicka);
    FUMORA_OVLADAC(TLabel, SPC_la_charakteristika, &m_hlavicka);
    FUMORA_OVLADAC(TEdit, SPC_meno_specifikacie, &m_hlavicka);

    // --- Header of the component panels.
    FUMORA_OVLADAC(TPanel, MASKA_HL, &m_sucasti);
    FUMORA_OVLADAC(TButton, Button1, &MASKA_HL);  // ">>"
    FUMORA_OVLADAC(TButton, Button11, &MASKA_HL); // "Prednastavené"
    FUMORA_OVLADAC(TLabel, MASKA_popis_systemu, &MASKA_HL);
    // "Informácie o prvku": the mouse over a component shows its element
    // (engine/prvok_info.h).
    FUMORA_OVLADAC(TCheckBox, OBR_show, &MASKA_HL);
    // Developer buttons, never shown.
    FUMORA_OVLADAC(TButton, Button2, &MASKA_HL);
    FUMORA_OVLADAC(TButton, Button3, &MASKA_HL);
    FUMORA_OVLADAC(TButton, Button5, &MASKA_HL);
    FUMORA_OVLADAC(TButton, Button10, &MASKA_HL); // "prepocet bezne metre"

    // --- Running metres.
    FUMORA_OVLADAC(TPanel, MASKA_Panel_bm_nerez, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_bezne_metre, &MASKA_Panel_bm_nerez);
    FUMORA_OVLADAC(TLabel, LA_m_bm, &MASKA_Panel_bm_nerez);
    FUMORA_OVLADAC(TCheckBox, dRura_250mm, &MASKA_Panel_bm_nerez);
    FUMORA_OVLADAC(TCheckBox, dRura_500mm, &MASKA_Panel_bm_nerez);
    FUMORA_OVLADAC(TCheckBox, dRura_1000mm, &MASKA_Panel_bm_nerez);
    FUMORA_OVLADAC(TCheckBox, d_rura2, &MASKA_Panel_bm_nerez);
    FUMORA_OVLADAC(TCheckBox, d_izo2, &MASKA_Panel_bm_nerez);

    // --- Base.
    FUMORA_OVLADAC(TPanel, MASKA_panel_nerez_zalozenie, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_zalozenie, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TLabel, LA_m_zalozenie, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_miska1, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_miska_2, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_sifon_DN1, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_sifon_DN2, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_sokel_DN1, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_sokel_DN2, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_konzola, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_konzola2, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_vynasaci_diel, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TComboBox, dCB_vynasaci_diel, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_jimkaventa, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TCheckBox, d_tvarXX, &MASKA_panel_nerez_zalozenie);
    // Triple-wall: the distance D between two load-bearing parts.
    FUMORA_OVLADAC(TLabel, LA_zalozeni_t1, &MASKA_panel_nerez_zalozenie);
    FUMORA_OVLADAC(TEdit, dimenz_D, &MASKA_panel_nerez_zalozenie);

    // --- Connection.
    FUMORA_OVLADAC(TPanel, MASKA_panel_nerez_napojenie, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_napojenie, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TLabel, LA_m_napojenie, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_napo90, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_izo_z90, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_napo45, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_izo_z45, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_napo90_2, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TComboBox, dCBnapojeni_pocet, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, dVentatesnenie, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_izo_z902, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_napo45_2, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_izo_z452, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_dvierkovy_diel, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TComboBox, dCB_dvierka, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_dvierka, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_dvierkovy_diel2, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TComboBox, dCB_dvierka2, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_dvierka2, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_dvierka3, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, dVentaUzaver, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, dSifon, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, D_dvierka_zadna_cast, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_prechod_jednoplast1, &MASKA_panel_nerez_napojenie);
    // FLEXA and MONA: length of the extension behind the connection.
    FUMORA_OVLADAC(TComboBox, dcb_predlzenie, &MASKA_panel_nerez_napojenie,
                   TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TCheckBox, d_prechod_jednoplast2, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_predlz3, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_predlz4, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_predlzenie_L300_1, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_predlzenie_L300_2, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_predlzenie_L500_1, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_predlzenie_L500_2, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_predlzenie_L1000_1, &MASKA_panel_nerez_napojenie);
    FUMORA_OVLADAC(TCheckBox, d_predlzenie_L1000_2, &MASKA_panel_nerez_napojenie);

    // --- Anchoring (d_spona50 lies here too; it is declared with the
    // specification, which reads its hint).
    FUMORA_OVLADAC(TPanel, MASKA_panel_nerez_ukotvenie, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_spony, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TLabel, LA_m_spony, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TCheckBox, d_spona90, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TCheckBox, d_spona74, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TCheckBox, d_spona250, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TComboBox, dCBspona250, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TCheckBox, d_objimka_kotviaca, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TComboBox, dCB_objimka_k, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TCheckBox, d_objimka_prestavitelna, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TComboBox, dCB_objimka_p, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TCheckBox, d_objimka_prestavitelna2, &MASKA_panel_nerez_ukotvenie);
    FUMORA_OVLADAC(TComboBox, dCB_objimka_p2, &MASKA_panel_nerez_ukotvenie);

    // --- Roof penetration: one radio group.
    FUMORA_OVLADAC(TPanel, MASKA_panel_nerez_prestupy, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_prestupy, &MASKA_panel_nerez_prestupy);
    FUMORA_OVLADAC(TLabel, LA_m_prestupi, &MASKA_panel_nerez_prestupy);
    FUMORA_OVLADAC(TRadioButton, d_prestup20, &MASKA_panel_nerez_prestupy);
    FUMORA_OVLADAC(TRadioButton, d_prestup35, &MASKA_panel_nerez_prestupy);
    FUMORA_OVLADAC(TRadioButton, d_prestup50, &MASKA_panel_nerez_prestupy);
    FUMORA_OVLADAC(TRadioButton, d_prestup20o, &MASKA_panel_nerez_prestupy);
    FUMORA_OVLADAC(TRadioButton, d_prestup35o, &MASKA_panel_nerez_prestupy);
    FUMORA_OVLADAC(TRadioButton, d_prestup50o, &MASKA_panel_nerez_prestupy);

    // --- Termination.
    FUMORA_OVLADAC(TPanel, MASKA_panel_nerez_ukoncenie, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_ukoncenie, &MASKA_panel_nerez_ukoncenie);
    FUMORA_OVLADAC(TLabel, LA_m_ukoncenie, &MASKA_panel_nerez_ukoncenie);
    FUMORA_OVLADAC(TCheckBox, d_Meidinger, &MASKA_panel_nerez_ukoncenie);
    FUMORA_OVLADAC(TCheckBox, d_Meidinger2, &MASKA_panel_nerez_ukoncenie);
    FUMORA_OVLADAC(TCheckBox, d_kominove_ustie, &MASKA_panel_nerez_ukoncenie);
    FUMORA_OVLADAC(TCheckBox, d_kominove_ustie2, &MASKA_panel_nerez_ukoncenie);
    FUMORA_OVLADAC(TCheckBox, d_protidazdova_manzeta, &MASKA_panel_nerez_ukoncenie);

    // --- Elbows.
    FUMORA_OVLADAC(TPanel, MASKA_panel_nerez_kolena, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_Kolena, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TLabel, LA_m_kolena, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TCheckBox, d_koleno90, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TComboBox, dCB_kol90, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TCheckBox, d_koleno45, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TComboBox, dCB_kol45, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TCheckBox, d_koleno30, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TComboBox, dCB_kol30, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TCheckBox, d_koleno90sko, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TComboBox, dCB_kol90s, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TCheckBox, d_koleno90n, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TComboBox, dCB_koleno90n, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TCheckBox, d_koleno30n, &MASKA_panel_nerez_kolena);
    FUMORA_OVLADAC(TComboBox, dCB_koleno30n, &MASKA_panel_nerez_kolena);

    // --- FLEXA accessories.
    FUMORA_OVLADAC(TPanel, MASKA_panel_nerez_prisl_FLEXA, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_prislusenstvo_FLEXA, &MASKA_panel_nerez_prisl_FLEXA);
    FUMORA_OVLADAC(TLabel, LA_m_prisl_FLEXA, &MASKA_panel_nerez_prisl_FLEXA);
    FUMORA_OVLADAC(TCheckBox, d_prisl_flexa_1, &MASKA_panel_nerez_prisl_FLEXA);
    FUMORA_OVLADAC(TCheckBox, d_prisl_flexa_2, &MASKA_panel_nerez_prisl_FLEXA);
    FUMORA_OVLADAC(TCheckBox, d_prisl_flexa_3, &MASKA_panel_nerez_prisl_FLEXA);
    // Length of d_prisl_flexa_3.
    FUMORA_OVLADAC(TComboBox, dcb_prisl_DLZ, &MASKA_panel_nerez_prisl_FLEXA,
                   TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TCheckBox, d_prisl_flexa_4, &MASKA_panel_nerez_prisl_FLEXA);
    FUMORA_OVLADAC(TCheckBox, d_prisl_flexa_5, &MASKA_panel_nerez_prisl_FLEXA);
    FUMORA_OVLADAC(TCheckBox, d_prisl_flexa_6, &MASKA_panel_nerez_prisl_FLEXA);
    FUMORA_OVLADAC(TCheckBox, d_prisl_flexa_7, &MASKA_panel_nerez_prisl_FLEXA);

    // --- Accessories.
    FUMORA_OVLADAC(TPanel, MASKA_panel_nerez_rozne, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_prislusenstvo, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TLabel, LA_m_prisl, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_rura_nastavitelna, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_r_nast, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_rura1000meranie, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_r1000m, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_uzaver_izo1, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_uz1, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_uzaver_izo2, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_uz2, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_prisl1, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris1, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_prisl2, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris2, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_prisl3, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris3, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_prisl4, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris4, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_prisl5, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris5, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_prisl6, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris6, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_prisl7, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris7, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, d_prisl8, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris8, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, dPrisl9, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris9, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, dPrisl10, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris10, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, dPrisl11, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, dCB_pris11, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, drr1, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, drr2, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, drr3, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TCheckBox, drr4, &MASKA_panel_nerez_rozne);
    // Ceramic: height above the roof (cm), from which three counts follow.
    FUMORA_OVLADAC(TComboBox, CB_nadstresna1, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, CB_nadstresna2, &MASKA_panel_nerez_rozne);
    FUMORA_OVLADAC(TComboBox, CB_nadstresna3, &MASKA_panel_nerez_rozne);

    // --- Reductions, with the choosers of the reduction configurator.
    FUMORA_OVLADAC(TPanel, MASKA_panel_nerez_redukcie, &m_sucasti);
    FUMORA_OVLADAC(TCheckBox, d_Redukcie, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TLabel, LA_m_redukcie, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TCheckBox, d_red1, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TComboBox, dCB_red1, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TCheckBox, d_red2, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TComboBox, dCB_red2, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TCheckBox, d_red3, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TComboBox, dCB_red3, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TCheckBox, d_red4, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TComboBox, dCB_red4, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TCheckBox, d_red5, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TComboBox, dCB_red5, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TCheckBox, d_red6, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TComboBox, dCB_red6, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TCheckBox, d_red7, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TComboBox, dCB_red7, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TComboBox, dCB_LS, &MASKA_panel_nerez_redukcie, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TComboBox, dCB_RTYP, &MASKA_panel_nerez_redukcie, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TComboBox, dR_DN1, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TComboBox, dR_DN3, &MASKA_panel_nerez_redukcie);
    FUMORA_OVLADAC(TImage, i_red1, &MASKA_panel_nerez_redukcie);

    // Depth of the component click handler's nested calls (a tick set from
    // code raises the click again); the outermost call reports failures.
    int hlbka_kliku = 0;
    // While above 0, a click asks for its rebuild of the specification
    // instead of running it; the operation that ticks runs it once
    // (engine/maska_spec.h).
    int odklad_prestavby = 0;
    bool prestavba_caka = false;
    // Full rebuilds of the specification so far.
    quint64 prestavby = 0;
};

} // namespace fumora
