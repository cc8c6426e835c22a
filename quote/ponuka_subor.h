#pragma once

// What a quote file holds: the window collected into the quote data grid
// CP_data_tabulka and the key/value list CP_Hodnoty, and the window restored
// from a loaded grid. The grid reads and writes the file itself (SaveToFile,
// LoadFromFile); the quote lifecycle (quote/zivotny_cyklus.h) decides when.
//
// Layout of CP_data_tabulka (column, row), 50 columns:
//   (1,1) "hodnoty", (2,1) rows of CP_Hodnoty with its title row, (3,1) "2";
//   rows 2 ... : the title pair "Key" / "", then one key/value pair a row in
//   columns 2 and 3;
//   rows 101-110: "CP", "1" in columns 0 and 1, header data of the assembly
//   in rows 101-107, "info tab" with the specification's size in row 110;
//   rows 111 ... : the specification table, its cell (c, r) at (c+2, 111+r).
// After collecting, the grid has R + 120 rows for R specification rows.

#include <QStringList>

#include <stdexcept>

namespace fumora {

class TFUMORA_systems;

namespace cp_data {
inline constexpr int STLPCOV = 50;
inline constexpr int PRVY_PAR = 2; // the title pair; the pairs follow
// Pairs below this row are not read back.
inline constexpr int POSLEDNY_CITANY_PAR = 92;
inline constexpr int HLAVICKA = 101;
inline constexpr int INFO = 110;
inline constexpr int SPECIFIKACIA = 111;
inline constexpr int RIADKOV_NAVYSE = 120;
} // namespace cp_data

// The 34 named values in the order the collect sets them.
const QStringList &nazvy_hodnot_ponuky();

// Collects the window into CP_Hodnoty and CP_data_tabulka: before every save
// and before printing. The list keeps the keys it has and their places.
void CP_data_nacitaj(TFUMORA_systems &okno);

// A quote file that ends before its closing empty line: it was cut short
// (a copy broke off, a disk filled), and what it lacks is unknown.
struct NeuplnaPonuka : std::runtime_error
{
    NeuplnaPonuka();
};

// A file the grid wrote ends with an empty line; a cut one does not.
bool konci_prazdnym_riadkom(const QByteArray &obsah);

// Reads a quote file into CP_data_tabulka and restores the window from it.
// A file that cannot be read throws EInOutError, one the grid cannot read
// its error; one cut short then throws NeuplnaPonuka before the window is
// touched; the rest as CP_data_vycitaj. Returns the fingerprint of the bytes
// read (as odtlacok_suboru gives it).
QByteArray nacitaj_subor_ponuky(TFUMORA_systems &okno, const QString &subor);

// Restores the window from CP_data_tabulka once a quote file was loaded into
// it. A date the field cannot take ("Chyba dátumu!! ..."), a composition
// count the list does not hold ("chyba pocet kominov") and a specification
// size the table cannot take ("chyba rozmeru dat...") are said and the
// restore goes on; any other failure (EPubStrGridError) reaches the caller,
// with the window as far as it was restored. A specification size is taken
// only when the file can hold it again (at most 48 columns, the rows within
// the grid's limit) and, with riadkov_suboru given, when the file has a
// line for each of its rows: a forged size costs no time.
void CP_data_vycitaj(TFUMORA_systems &okno, int riadkov_suboru = -1);

// The working panel's two data buttons and the hidden button that shows it.
void zapoj_ponuka_subor(TFUMORA_systems &okno);

} // namespace fumora
