#pragma once

// Quick element search: any catalogue element put into the specification by
// hand. The panel SPC_rychle_vyhladanie narrows the catalogue by system and
// flue size; the code list and the name list hold the same rows in the same
// order, so picking in one picks in the other; "vložiť" inserts the element
// at the current row with one piece.

namespace fumora {

class Katalog;
class TFUMORA_systems;
class TOvladac;

// "Doplniť prvok z databázy": shows the panel and fills the lists.
void doplniprvokzdatabzy1Click(TFUMORA_systems &okno, const Katalog &katalog);
// Code and name of every catalogue row from row 1 on, in catalogue order,
// whose system (column 1) and DN I (column 6) equal the filters exactly; an
// empty filter lets every row through, rows without a code too.
void naplnit_rychle_hladanie(TFUMORA_systems &okno, const Katalog &katalog);
// A filter changed: the lists are refilled with the filters as they are;
// a new system then also loads its DN list ("settings\DN_" + system +
// ".txt") as the DN filter's items, which leaves the DN filter empty.
void CB_zoznam_SYSTEMChange(TFUMORA_systems &okno, const Katalog &katalog, const TOvladac *Sender);
void CB_zoznam_KODChange(TFUMORA_systems &okno);
void CB_zoznam_NAZOVChange(TFUMORA_systems &okno);
// Inserts an empty row at the current row and writes the chosen element into
// it with the count "1", recalculates, closes the panel.
void TL_vlozit_prvokClick(TFUMORA_systems &okno, const Katalog &katalog);
// "zavrieť".
void BitBtn1Click(TFUMORA_systems &okno);
// "Doplniť prázdy riadok": an empty row at the current row, the rows below
// move down.
void Doplniprzdyriadokdozoznamu1Click(TFUMORA_systems &okno);

void zapoj_rychle_vyhladanie(TFUMORA_systems &okno, const Katalog &katalog);

} // namespace fumora
