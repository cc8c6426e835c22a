#pragma once

// The quote's life in the main window: create, open, save, close, reset.
// At most one quote is open; nazov_cenovej_ponuky empty means none.
// ponuka_ulozena tells whether the open quote was written since it was
// created or opened (edits do not clear it).
//
// Closing never drops a quote the user has not chosen to drop: a close whose
// save dialog is cancelled or whose save fails keeps the quote open, and so
// do "Nová cenová ponuka" and the menu's "Vytvoriť novú" after such a close;
// a quote changed since its last save is saved again on closing.

#include "quote/stav_ponuky.h"

#include <QString>

#include <array>
#include <utility>

namespace fumora {

class TFUMORA_systems;
class TMenuItem;

// The quote menu's five state items, each with the state it stands for.
std::array<std::pair<TMenuItem *, StavPonuky>, 5> polozky_stavu(TFUMORA_systems &okno);

// A new quote: "Nová CP n" with the next number n (dalsie_cislo) in the
// quotes folder, the author block from the user data ("settings\set_n1.fpl"), today
// and today + 31 days, the system choice shown, the menu for an open quote.
void CP_vytvorit(TFUMORA_systems &okno);
// With a quote open: closes it (saving first) and opens nothing. Otherwise
// asks for a quote file (the open dialog) and restores the window from it.
// A file that cannot be read is said, logged ("Chyba pri otvoreni") and
// leaves no quote open.
void CP_otvorit(TFUMORA_systems &okno);
// Opens this quote file as "Otvoriť ..." opens the file chosen in its dialog;
// an open quote is closed first (saved when it must be), and when it stays
// open nothing is opened. True when the file's quote is open.
bool CP_otvorit_subor(TFUMORA_systems &okno, const QString &subor);
// The number of a new quote: one more than the highest among the quotes in
// the folder, their stored numbers and their "Nová CP n" names.
int dalsie_cislo(const QString &priecinok);
// A new quote's identity on the open quote: "Nová CP n" with dalsie_cislo,
// the author block from the user data, today and today + 31 days.
void nova_identita(TFUMORA_systems &okno);
// Saves the open quote: silently over the file it was read from when that
// lies in the quotes folder, or over the file it was saved to through the
// dialog, and through the save dialog otherwise or when vzdyDialog ("Uložiť
// ako ..."). A save through the dialog makes that file the quote's: its name
// shows and the next save goes over it. The previous file is kept as ".bak".
// True when the quote was written.
bool CP_ulozit(TFUMORA_systems &okno, bool vzdyDialog = false);
// An opened quote's name is its file name, extension included: without it,
// for the name of a file made from the quote.
QString bez_pripony_fcp(QString nazov);
// Closes the open quote, saving it first when it was never saved or changed
// since it was last saved; a save that does not happen keeps it open.
void CP_zavriet(TFUMORA_systems &okno);
// Back to the start panel with no quote open.
void CP_vynulovat(TFUMORA_systems &okno);
// A recovery copy left by a run that did not end normally: offered, and
// restored as an unsaved quote under its own name; declined, it goes.
void obnov_po_havarii(TFUMORA_systems &okno);

// The quote menu's "Stav ponuky" ticks the open quote's state (none while
// no quote is open).
void oznac_stav_v_menu(TFUMORA_systems &okno);

// A batch of builds on the window for the guard's lifetime (the generator's
// run): no recovery copy is written, as no row's quote is the user's, and
// dalsie_cislo is found once for all the new quotes, which are never saved.
class DavkaZostav
{
public:
    explicit DavkaZostav(TFUMORA_systems &okno);
    ~DavkaZostav();
    DavkaZostav(const DavkaZostav &) = delete;
    DavkaZostav &operator=(const DavkaZostav &) = delete;

private:
    TFUMORA_systems &m_okno;
};

// The start panel's buttons, the quote menu, the summary panel's buttons,
// "späť", op.CP_vynulovat and op.CP_ulozit.
void zapoj_zivotny_cyklus(TFUMORA_systems &okno);

} // namespace fumora
