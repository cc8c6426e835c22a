#pragma once

#include <functional>

namespace fumora {

class TMenuItem;

// Named operations of the main window that the shell calls but other Parts
// carry out. The menus and the start-up call them by these names; each Part
// sets its own (typically from a `zapoj_...(TFUMORA_systems &)` function
// called in beh/zapojenie.cpp). An operation nobody has set does nothing.
struct Operacie
{
    // Quote lifecycle: operations and menu handlers.
    std::function<void()> CP_vynulovat; // reset to the no-quote state (start-up)
    // Closing the program: saves the open quote unless it is saved and
    // unchanged; true when it is saved.
    std::function<bool()> CP_ulozit;
    // The recovery copy of an open, changed quote: offered at a start after a
    // crash (end of the initialisation), removed by a normal end.
    std::function<void()> obnov_po_havarii;
    std::function<void()> zmaz_obnovu;
    std::function<void()> TL_m_vytvoritClick;
    std::function<void()> TL_m_otvoritClick;
    std::function<void()> TL_M_ulozitClick;
    std::function<void()> TL_m_ulozit_akoClick;
    std::function<void()> TL_m_zatvoritClick;

    // The program's other windows: the settings dialog (modal), the batch
    // generator, and the print window's staff-only button.
    std::function<void()> zobraz_nastavenia;
    std::function<void()> zobraz_generator;
    std::function<void(bool)> tlac_bez_cien;

    // Quote totals (quote/sucty.h): recomputes the summary panel.
    std::function<void()> CP_Spocitaj;

    // Print preview.
    std::function<void()> TL_m_vytlacitClick;
    // The comparison of variants (predaj/okno_porovnanie.h).
    std::function<void()> TL_m_porovnatClick;

    // Version check and download. OnlineTest answers whether the computer is
    // connected; unset, it answers no and no check runs at start.
    std::function<bool()> OnlineTest;
    std::function<void()> Internet_over_novu_verziu;
    std::function<void()> Overinovverziu1Click;
    std::function<void()> Overidostupnosnovejverziedatabzy1Click;
    std::function<void()> StiahnutInstalovatClick;
    std::function<void()> Stiahnprogram1Click; // also MenuAutoUpgrade

    // Specification table view.
    std::function<void()> Hlavika1Click;
    std::function<void()> Zobrazovasumr1Click;
    std::function<void()> SpodninformanriadokoCP1Click;
    std::function<void()> Editovatabuku1Click;
    std::function<void()> ZobraziSkrystpce1Click;
    // Sets the visible columns (quote/pohlad); after every generated assembly.
    std::function<void()> Stlpce_zobraz_skry;

    // Specification table.
    std::function<void()> refresh1Click;
    // One piece more or less: the item tells tl_m_pp from tl_m_po.
    std::function<void(TMenuItem &)> tl_m_ppClick;
    std::function<void()> TL_zmaz_riadokClick;
    std::function<void()> Fixova1Click;
    // Running metres (engine/bezne_metre.h); the specification's commands
    // call it while CH_BM_auto is checked.
    std::function<void()> Prepocet_bezne_metre;

    // Quick element search.
    std::function<void()> doplniprvokzdatabzy1Click;
    std::function<void()> Doplniprzdyriadokdozoznamu1Click;

    // The catalogue window's load button: loads the program's catalogue and
    // shows its path (every system choice and every quote opened).
    std::function<void()> nacitaj_databazu;
    // Hides the element information pop-up (a system was chosen).
    std::function<void()> skry_prvok_info;
};

} // namespace fumora
