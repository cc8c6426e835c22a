#pragma once

// The specification table as the user sees and handles it: which columns
// show, sorting by a heading click, refreshing a row, hand editing with a
// numeric key filter, the recalculation on every key release, and the help
// menu's switches of the quote header, the summary panel and the status bar.

#include <QChar>

namespace fumora {

class Katalog;
class TFUMORA_systems;

// Columns from 4 on: all at 45 pixels in the full view, hidden otherwise;
// the stainless systems show the length (8) at 55; the retail (20, 21) or the
// wholesale (4, 5) price pair at 50 and 45. Columns 0 to 3 keep their widths.
void Stlpce_zobraz_skry(TFUMORA_systems &okno);
// An item picked in LA_maloobchod: retail exactly for "Maloobchod".
void LA_maloobchodClick(TFUMORA_systems &okno);
// Full view on and off.
void ZobraziSkrystpce1Click(TFUMORA_systems &okno);
// Hand editing on and off, with the grid options of each state; neither
// reports heading clicks any more.
void Editovatabuku1Click(TFUMORA_systems &okno);

// A heading click: sorts the data rows by that column (the name as text, the
// others as whole numbers, falling back to text) and flips the direction
// mark, a trailing space on the heading (with it: descending).
void Tabulka_specifikacieFixedCellClick(TFUMORA_systems &okno, int ACol);
// Writes the current row's element again from the catalogue, keeping its
// count, and recalculates the table.
void Tabulka_specifikacieDblClick(TFUMORA_systems &okno, const Katalog &katalog);
// The in-place editor starts on a column: numbers only, except code, name,
// dimension C, "P" and system.
void Tabulka_specifikacieGetEditMask(TFUMORA_systems &okno, int ACol);
// While numbers only: control keys, "," and digits pass; the rest becomes
// QChar() (swallowed).
void Tabulka_specifikacieKeyPress(const TFUMORA_systems &okno, QChar &key);

// Help menu: show or hide the quote header, the summary panel, the status
// bar, and tick the item as the panel now is.
void Hlavika1Click(TFUMORA_systems &okno);
void Zobrazovasumr1Click(TFUMORA_systems &okno);
void SpodninformanriadokoCP1Click(TFUMORA_systems &okno);

// Binds the table's events, the retail/wholesale choice and the menu items,
// and op.Stlpce_zobraz_skry.
void zapoj_pohlad_specifikacie(TFUMORA_systems &okno, const Katalog &katalog);

} // namespace fumora
