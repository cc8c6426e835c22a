#pragma once

// The specification table: its column layout, adding elements from the
// catalogue, the row and column helpers of the running-metre calculation,
// the recalculation of line values and totals, the tidy-up and the commands
// of the table's context menu.
//
// Columns: 0 selector, 1 code, 2 name, 3 count, 4 unit price, 5 line price,
// 6 unit weight, 7 line weight, 8/9/10 lengths A/B/C (mm), 11 free, 12 system,
// 13 picture, 14/15 DN I/II, 16/17 info texts, 18 clip mark ("s" needs a clip,
// "o" brings its own), 19 free, 20/21 retail unit/line price, 22 print code.
// Row 0 is the header; data rows are 1 ... RowCount-1; a row without a code
// is empty.

#include <QString>
#include <QStringList>

namespace fumora {

class Katalog;
class Prostredie;
class TFUMORA_systems;
class TMenuItem;
class TOvladac;
class TPubStrGrid;

namespace spc {
inline constexpr int KOD = 1;
inline constexpr int NAZOV = 2;
inline constexpr int POCET = 3;
inline constexpr int CENA_KS = 4;
inline constexpr int CENA = 5;
inline constexpr int KG_KS = 6;
inline constexpr int KG = 7;
inline constexpr int DLZKA = 8;
inline constexpr int AB = 9;
inline constexpr int BC = 10;
inline constexpr int DIN1 = 14;
inline constexpr int DIN2 = 15;
inline constexpr int SPONA = 18;
inline constexpr int MO_CENA_KS = 20;
inline constexpr int MO_CENA = 21;
} // namespace spc

// Adds the element with that code, or adds the count to the last row that
// already holds it. A count that does not read above 0 becomes "0". A code
// missing from the catalogue shows code + "  nenašiel!".
void pridaj_prvok(const Katalog &db, TPubStrGrid &grid, const QString &kod, const QString &pocet);
// Writes the element whose key column holds the code into the grid's current
// row; the count only when it reads above 0 (an empty count becomes "0").
void pridaj_prvok_stlpec(const Katalog &db, TPubStrGrid &grid, const QString &kod,
                         const QString &pocet, int kluc);
// pridaj_prvok with the control's hint, when it is a checked and visible
// check box or radio button.
void pridaj_ak_zaskrtnute(const Katalog &db, TPubStrGrid &grid, const TOvladac &ovladac,
                          const QString &pocet);

// Sum over the data rows of Round(A x B), products in single precision; a row
// whose product is no representable integer adds 0.
int sucet_sucinov_stlpcov(const Prostredie &p, TPubStrGrid &grid, int stlpecA, int stlpecB);
// The first data row holding the code in column 1; 0 for none or an empty code.
int riadok_prvku(const TPubStrGrid &grid, const QString &kod);
bool existuje_v_stlpci(const TPubStrGrid &grid, const QString &text, int stlpec);
void nastav_pocet_prvku(TPubStrGrid &grid, const QString &kod, const QString &pocet);
int pocet_prvku(const Prostredie &p, TPubStrGrid &grid, const QString &kod);

// Lengths of two-flue ceramic systems; dn1/dn2 are the captions of SPC_DN1
// and SPC_DN2.
void uprav_dlzky_prieduchov(TPubStrGrid &grid, const QString &dn1, const QString &dn2);
void uprav_dlzky_kombi(TPubStrGrid &grid, const QString &dn1, const QString &dn2);

// Clip correction, line values, totals and labels, computed height, then the
// quote totals.
void SPC_prepocitaj_tabulku(TFUMORA_systems &okno, const Katalog &katalog);
// The table's with-VAT totals at the current VAT rate, from its line prices.
void SPC_prepocitaj_DPH(TFUMORA_systems &okno);
// Drops rows without a code or with the count "0"/"00" and writes the header.
// One (empty) data row always stays.
void Utriedit_tabulku_specifikacie(TFUMORA_systems &okno);

// Commands.
void TL_prepocitajClick(TFUMORA_systems &okno, const Katalog &katalog);
void refresh1Click(TFUMORA_systems &okno, const Katalog &katalog);
void Fixova1Click(TFUMORA_systems &okno);
// One piece more (tl_m_pp) or less (tl_m_po) in the current row.
void tl_m_ppClick(TFUMORA_systems &okno, const Katalog &katalog, const TMenuItem &polozka);
void TL_zmaz_riadokClick(TFUMORA_systems &okno, const Katalog &katalog);

// Design-time settings of the specification area's controls and the events
// of the table's triggers and menus.
void zapoj_specifikaciu(TFUMORA_systems &okno, const Katalog &katalog);

} // namespace fumora
