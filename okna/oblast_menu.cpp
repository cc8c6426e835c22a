/*
 * Gives the finished menu items their starting state: which are hidden, ticked, disabled or
 * reachable by a shortcut. Items not touched here keep what their declarations gave them.
 */
#include "okna/oblast_menu.h"

namespace fumora {

OblastMenu::OblastMenu(Registr &registr)
    : Oblast(registr)
{
    TL_m_ulozit_ako.Hide();
    Hlavika1.setChecked(true);
    Zobrazovasumr1.setChecked(true);
    // QStringLiteral accepts only a string literal, so FUMORA_WEB must be a macro that expands to
    // one.
    MakerWebSite1.setCaption(QStringLiteral(FUMORA_WEB));
    MenuAutoUpgrade.Hide();

    refresh1.setShortCut(QStringLiteral("Ctrl+R"));
    Editovatabuku1.Hide();
    TL_zmaz_riadok.setShortCut(QStringLiteral("Ctrl+D"));
    CH_BM_auto.setAutoCheck(true);
    CH_BM_auto.setChecked(true);
    TL_m_kopirovat_ako_novu.setEnabled(false);
    TL_m_export_csv.setEnabled(false);
    // Checkable: the open quote's state is ticked (oznac_stav_v_menu).
    for (TMenuItem *m : {&TL_m_stav_rozpracovana, &TL_m_stav_odoslana, &TL_m_stav_prijata,
                         &TL_m_stav_zamietnuta, &TL_m_stav_objednana})
        m->setAutoCheck(true);
    for (TMenuItem *m : {&TL_m_stav, &TL_m_pripomenut, &TL_m_odoslat_email, &TL_m_pridat_do_zakazky,
                         &TL_m_vytlacit_zakazku, &TL_m_objednat})
        m->setEnabled(false);
}

} // namespace fumora
