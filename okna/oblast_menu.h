/*
 * Builds two menu trees out of plain members: a menu bar under MainMenu1 and a context menu under
 * pop_SPEC_menu. An item names its parent by address, so a parent has to be declared above its
 * children, and members are constructed in the order of their declarations. The macro also passes
 * the registry r, which the base Oblast sets before any item is built, and the member's own name
 * as text, so renaming a member changes that text too. Captions stand in the declarations, except
 * MakerWebSite1's.
 */
#pragma once

#include "okna/oblast.h"

namespace fumora {

// The main menu and the specification table's context menu, with every item
// (separators are the items named N...). Clicks are routed in
// hlavne_okno.cpp; the handlers of later Parts are hooks in operacie.h.
struct OblastMenu : Oblast
{
    // The body runs when all the items below already exist; it changes their state and adds none.
    // registr must outlive this object, because Oblast keeps a reference to it.
    explicit OblastMenu(Registr &registr);

    // Root of the bar, so no parent is passed. Its direct children are FUMORA1, Pomocnk1 and
    // MenuAutoUpgrade.
    FUMORA_OVLADAC(TMainMenu, MainMenu1);

    // The macro makes this TMenuItem FUMORA1{r, "FUMORA1", &MainMenu1, caption}: a child of the
    // bar and in turn the parent of the quote commands.
    FUMORA_OVLADAC(TMenuItem, FUMORA1, &MainMenu1,
                   QStringLiteral("Cenová ponuka - FUMORA Systems"));
    FUMORA_OVLADAC(TMenuItem, TL_m_vytvorit, &FUMORA1, QStringLiteral("Vytvoriť novú"));
    FUMORA_OVLADAC(TMenuItem, TL_m_Otvorit, &FUMORA1, QStringLiteral("Otvoriť ..."));
    FUMORA_OVLADAC(TMenuItem, TL_m_ulozit, &FUMORA1, QStringLiteral("Uložiť"));
    // Hidden by the constructor; the member still exists for code that refers to it.
    FUMORA_OVLADAC(TMenuItem, TL_m_ulozit_ako, &FUMORA1, QStringLiteral("Uložiť ako ..."));
    FUMORA_OVLADAC(TMenuItem, TL_m_zavriet, &FUMORA1, QStringLiteral("Zavrieť"));
    // A separator needs a member name of its own like any command; what sets it apart is the
    // caption "-".
    FUMORA_OVLADAC(TMenuItem, N1, &FUMORA1, QStringLiteral("-"));
    FUMORA_OVLADAC(TMenuItem, TL_m_vytlacit, &FUMORA1, QStringLiteral("Vytlačiť ..."));
    FUMORA_OVLADAC(TMenuItem, TL_m_porovnat, &FUMORA1, QStringLiteral("Porovnať varianty"));

    FUMORA_OVLADAC(TMenuItem, Pomocnk1, &MainMenu1, QStringLiteral("Pomocník"));
    FUMORA_OVLADAC(TMenuItem, Overinovverziu1, &Pomocnk1,
                   QStringLiteral("Overiť dostupnosť novej verzie programu FUMORA"));
    FUMORA_OVLADAC(TMenuItem, Overidostupnosnovejverziedatabzy1, &Pomocnk1,
                   QStringLiteral("Aktualizovať databázu prvkov zo súborov v TEMP ..."));
    FUMORA_OVLADAC(TMenuItem, N3, &Pomocnk1, QStringLiteral("-"));
    FUMORA_OVLADAC(TMenuItem, Manul1, &Pomocnk1, QStringLiteral("Manuál v PDF"));
    FUMORA_OVLADAC(TMenuItem, N4, &Pomocnk1, QStringLiteral("-"));
    // Starts ticked, like the next item; SpodninformanriadokoCP1 is given no starting tick.
    FUMORA_OVLADAC(TMenuItem, Hlavika1, &Pomocnk1, QStringLiteral("Zobrazovať hlavičku CP"));
    FUMORA_OVLADAC(TMenuItem, Zobrazovasumr1, &Pomocnk1, QStringLiteral("Zobrazovať sumár"));
    FUMORA_OVLADAC(TMenuItem, SpodninformanriadokoCP1, &Pomocnk1,
                   QStringLiteral("Spodný informačný riadok o CP"));
    FUMORA_OVLADAC(TMenuItem, N5, &Pomocnk1, QStringLiteral("-"));
    FUMORA_OVLADAC(TMenuItem, NastaveniaFUMORASystems1, &Pomocnk1,
                   QStringLiteral("Nastavenia FUMORA Systems"));
    FUMORA_OVLADAC(TMenuItem, N6, &Pomocnk1, QStringLiteral("-"));
    FUMORA_OVLADAC(TMenuItem, Oprograme1, &Pomocnk1, QStringLiteral("O programe"));
    // Caption: the maker's web address (set in the constructor).
    FUMORA_OVLADAC(TMenuItem, MakerWebSite1, &Pomocnk1);
    FUMORA_OVLADAC(TMenuItem, StiahnutInstalovat, &Pomocnk1,
                   QStringLiteral("Stiahnuť a naištalovať priamo"));
    FUMORA_OVLADAC(TMenuItem, Stiahnprogram1, &Pomocnk1,
                   QStringLiteral("Stiahnuť program cez web"));
    FUMORA_OVLADAC(TMenuItem, N7, &Pomocnk1, QStringLiteral("-"));
    FUMORA_OVLADAC(TMenuItem, oTypUzivatel, &Pomocnk1, QStringLiteral("FUMORA"));
    FUMORA_OVLADAC(TMenuItem, Generovazostavz1, &Pomocnk1, QStringLiteral("Generovať zostavy"));

    // Sits on the bar itself, beside the two drop-down menus, and starts hidden.
    FUMORA_OVLADAC(TMenuItem, MenuAutoUpgrade, &MainMenu1,
                   QStringLiteral("( Vypnuté automatické novej verzie sťahovanie )"));

    // The second root, with no link to MainMenu1; an item moves between the two menus by changing
    // its parent argument.
    FUMORA_OVLADAC(TPopupMenu, pop_SPEC_menu);
    // The constructor gives this item Ctrl+R, and TL_zmaz_riadok Ctrl+D.
    FUMORA_OVLADAC(TMenuItem, refresh1, &pop_SPEC_menu, QStringLiteral("Refresh - Prepočitať"));
    // Starts hidden, so the context menu opens without it unless other code shows it.
    FUMORA_OVLADAC(TMenuItem, Editovatabuku1, &pop_SPEC_menu,
                   QStringLiteral("Povoliť / zakázať editovať zoznam prvkov"));
    FUMORA_OVLADAC(TMenuItem, doplniprvokzdatabzy1, &pop_SPEC_menu,
                   QStringLiteral("Doplniť prvok z databázy"));
    FUMORA_OVLADAC(TMenuItem, Doplniprzdyriadokdozoznamu1, &pop_SPEC_menu,
                   QStringLiteral("Doplniť prázdy riadok"));
    FUMORA_OVLADAC(TMenuItem, ZobraziSkrystpce1, &pop_SPEC_menu,
                   QStringLiteral("Zobraziť / skryť stĺpce"));
    FUMORA_OVLADAC(TMenuItem, N8, &pop_SPEC_menu, QStringLiteral("-"));
    FUMORA_OVLADAC(TMenuItem, tl_m_pp, &pop_SPEC_menu, QStringLiteral("prvok >> pripočítať  1 ks"));
    FUMORA_OVLADAC(TMenuItem, tl_m_po, &pop_SPEC_menu, QStringLiteral("prvok >> odpočítať  1 ks"));
    FUMORA_OVLADAC(TMenuItem, TL_zmaz_riadok, &pop_SPEC_menu, QStringLiteral("Odstrániť prvok"));
    FUMORA_OVLADAC(TMenuItem, N9, &pop_SPEC_menu, QStringLiteral("-"));
    FUMORA_OVLADAC(TMenuItem, Fixova1, &pop_SPEC_menu,
                   QStringLiteral("Ošetriť zoznam od prázdnych zápisov"));
    // Its tick switches the automatic running-metre calculation.
    FUMORA_OVLADAC(TMenuItem, CH_BM_auto, &pop_SPEC_menu,
                   QStringLiteral("Automatický prepočet bežných metrov"));

    // A dealer's tools, after the quote menu's own items.
    FUMORA_OVLADAC(TMenuItem, N_nastroje, &FUMORA1, QStringLiteral("-"));
    FUMORA_OVLADAC(TMenuItem, TL_m_najst_ponuku, &FUMORA1, QStringLiteral("Nájsť ponuku"));
    // Starts disabled, as does the CSV export below; both stay so until other code enables them.
    FUMORA_OVLADAC(TMenuItem, TL_m_kopirovat_ako_novu, &FUMORA1,
                   QStringLiteral("Kopírovať ako novú"));
    FUMORA_OVLADAC(TMenuItem, TL_m_export_csv, &FUMORA1,
                   QStringLiteral("Exportovať špecifikáciu (CSV)"));
    // The sales desk: what became of the open quote, sending it, the job
    // it belongs to and the order to the maker.
    FUMORA_OVLADAC(TMenuItem, N_predaj, &FUMORA1, QStringLiteral("-"));
    // Both a child of FUMORA1 and the parent of the five states below, which adds a third menu
    // level. The constructor disables this item and makes the five checkable; nothing in these
    // declarations makes their ticks exclusive.
    FUMORA_OVLADAC(TMenuItem, TL_m_stav, &FUMORA1, QStringLiteral("Stav ponuky"));
    FUMORA_OVLADAC(TMenuItem, TL_m_stav_rozpracovana, &TL_m_stav, QStringLiteral("Rozpracovaná"));
    FUMORA_OVLADAC(TMenuItem, TL_m_stav_odoslana, &TL_m_stav, QStringLiteral("Odoslaná"));
    FUMORA_OVLADAC(TMenuItem, TL_m_stav_prijata, &TL_m_stav, QStringLiteral("Prijatá"));
    FUMORA_OVLADAC(TMenuItem, TL_m_stav_zamietnuta, &TL_m_stav, QStringLiteral("Zamietnutá"));
    FUMORA_OVLADAC(TMenuItem, TL_m_stav_objednana, &TL_m_stav, QStringLiteral("Objednaná"));
    // This item and the four after it start disabled, together with TL_m_stav.
    FUMORA_OVLADAC(TMenuItem, TL_m_pripomenut, &FUMORA1, QStringLiteral("Pripomenúť …"));
    FUMORA_OVLADAC(TMenuItem, TL_m_odoslat_email, &FUMORA1, QStringLiteral("Odoslať e-mailom"));
    FUMORA_OVLADAC(TMenuItem, TL_m_pridat_do_zakazky, &FUMORA1,
                   QStringLiteral("Pridať do zákazky …"));
    FUMORA_OVLADAC(TMenuItem, TL_m_vytlacit_zakazku, &FUMORA1, QStringLiteral("Vytlačiť zákazku"));
    FUMORA_OVLADAC(TMenuItem, TL_m_objednat, &FUMORA1, QStringLiteral("Objednať u výrobcu"));
    // Ending the program closes the quote menu, below its own separator.
    FUMORA_OVLADAC(TMenuItem, N2, &FUMORA1, QStringLiteral("-"));
    FUMORA_OVLADAC(TMenuItem, TL_m_ukoncit_program, &FUMORA1,
                   QStringLiteral("Ukončiť prácu v programe"));
};

} // namespace fumora
