#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace fumora {

class TPubStrGrid;

// Grid functions of funkcie: semicolon files and clearing. A file that cannot
// be opened or created, or a write that fails, raises EInOutError
// (tables/funkcie.h); a grid that would grow past its limits raises
// EPubStrGridError. A failed write leaves the previous file as it was.

// Reads F whole (a byte-order mark selects UTF-8 or UTF-16, else Windows-1250):
// RowCount becomes the number of lines, ColCount the number of fields of the
// first line, field j of line k goes to cell (j, k). Fields are split as
// delimited text (quotes, doubled quotes, a trailing delimiter gives an empty
// field). No line leaves the grid as it was. Views see one reset.
void nacitaj_subor_s_oddelovacom(TPubStrGrid &grid, const QString &F, QChar d);
// One line per row (headers included) of columns 1 ... ColCount-1 joined by d,
// Windows-1250, CR LF after every line.
void uloz_tabulku_s_oddelovacom(TPubStrGrid &grid, const QString &F, QChar d);
// Line k (from 0) into row k+1: the text before the first ";" to column 1, the
// next to column 2, ...; text after the last ";" is dropped. RowCount becomes
// n+2 when it is at most n+1 for n lines; nothing else is resized or cleared.
void nacitaj_csv_do_tabulky(TPubStrGrid &grid, const QString &F);
// Rows FixedRows ... RowCount-1, each cell of columns FixedCols ... ColCount-1
// followed by ";".
void uloz_tabulku_csv(TPubStrGrid &grid, const QString &F);
// Empties rows FixedRows ... RowCount-1, columns FixedCols ... ColCount-1.
void vymaz_tabulku(TPubStrGrid &grid);
// Empties rows 1 ... 100, columns 0 ... ColCount-1, whatever RowCount is.
void vymaz_sto_riadkov(TPubStrGrid &grid);

// The lines of a text file, as a loaded list reads them (a byte-order mark
// selects UTF-8 or UTF-16, else Windows-1250); a final line end starts no
// further line. Throws EInOutError when the file cannot be opened.
QStringList nacitaj_riadky(const QString &F);

// The fields of one line of delimited text, as nacitaj_subor_s_oddelovacom
// splits them.
QStringList rozdel_polia(QStringView riadok, QChar d);

} // namespace fumora
