#pragma once

// What a user does to a window: the Qt views and the command-line tool both
// come through here, so a scripted run raises exactly the events that a
// person at the screen raises.
//
// A control is out of the user's reach when the window is not shown, when it
// or any panel it lies on is hidden (here the parents count: a person cannot
// see it) or disabled, and for menu items when a menu above is. Such a call
// does nothing and says why.

#include "okna/formular.h"

#include <optional>

namespace fumora::pouzivatel {

struct Vysledok
{
    QString chyba; // empty when the action was done
    bool ok() const { return chyba.isEmpty(); }
};

// A click: check box toggles (OnClick), radio button becomes checked (OnClick
// when it was not), menu item toggles its check when AutoCheck and then runs
// OnClick, a tab page becomes the active page, anything else gets OnClick.
Vysledok klik(TFormular &okno, const QString &meno);
// Picks an item of a combo box: text and index change, then OnChange and OnClick.
Vysledok vyber(TFormular &okno, const QString &meno, const QString &polozka);
// Selects the whole text of an edit, memo or editable combo box and types
// text over it, character by character through OnKeyPress; each character
// that gets through changes the text (OnChange). "\b" is a backspace, "\n" a
// new line in a memo. An empty text deletes the content.
Vysledok pis(TFormular &okno, const QString &meno, const QString &text);
Vysledok dvojklik(TFormular &okno, const QString &meno);
// Picks a date in a date picker: OnChange when the date differs.
Vysledok vyber_datum(TFormular &okno, const QString &meno, const QDate &datum);
// The window's close button (or Esc in a dialog).
Vysledok zatvor(TFormular &okno);

// Grids (TMriezka). A click on a cell of a fixed row: OnFixedCellClick while
// the grid's options report such clicks, nothing otherwise.
Vysledok klik_na_pevnu_bunku(TFormular &okno, const QString &meno, int ACol, int ARow);
// Moves to a cell as a click does: it becomes the current cell (a data cell).
Vysledok klik_na_bunku(TFormular &okno, const QString &meno, int ACol, int ARow);
// Types into a data cell with the in-place editor, as the grid's editing
// option allows: the cell becomes current, the editor starts (OnGetEditMask),
// its whole text is selected, and every character goes through OnKeyPress,
// changes the cell's text at once and is released (OnKeyUp). "\b" is a
// backspace.
Vysledok pis_do_bunky(TFormular &okno, const QString &meno, int ACol, int ARow,
                      const QString &text);
// A key released in a grid without typing (arrows, Tab ...): OnKeyUp.
Vysledok pusti_klaves(TFormular &okno, const QString &meno);

// Why the user cannot reach this control; nothing when they can.
std::optional<QString> nedosiahnutelny(const TFormular &okno, const TOvladac &ovladac);

// For views that have already let the widget edit its text: the key filter
// of the control (nothing when it swallows the key), and the text the user
// has produced (raises OnChange as typing does, also for combo boxes).
std::optional<QChar> filtruj_klaves(TOvladac &ovladac, QChar klaves);
void text_od_pouzivatela(TOvladac &ovladac, const QString &text);
// Focus moves (OnEnter, OnExit).
void vstup(TOvladac &ovladac);
void vystup(TOvladac &ovladac);
// The user resized the window (OnResize).
void zmena_velkosti(TFormular &okno, int sirka, int vyska);
// The user maximised or restored the window.
void zmena_stavu(TFormular &okno, TFormular::Stav stav);
// The user scrolled a scroll box or the window (design units): the model
// keeps where the user left it, so a later re-layout shows the same part.
void posun(TScrollBox &plocha, int pozicia);
void posun(TFormular &okno, int pozicia);

} // namespace fumora::pouzivatel
