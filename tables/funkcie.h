#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace fumora {

class Prostredie;

// A file could not be created or opened. Failures after a file was opened are
// not reported: the file is closed and the operation goes on.
struct EInOutError : std::runtime_error
{
    EInOutError(const QString &sprava, const QString &subor);

    QString sprava; // the system's reason, e.g. "No such file or directory"
    QString subor;  // the file as the caller named it
};

// File names are full paths; "\" separators are accepted. Files are
// Windows-1250 text; lines are written with CR LF and read up to CR, LF or CR LF.

// Creates the file or empties it. Throws EInOutError.
void vytvor_prazdny_subor(const QString &subor);
// Replaces the file by one line: text and CR LF. Throws EInOutError.
void zapis_subor(const QString &subor, const QString &text);
// Replaces the file by the lines, each with CR LF. Like zapis_subor, whole or
// not at all: a failed write (full disk) leaves the previous file and throws
// EInOutError.
void zapis_riadky(const QString &subor, const QStringList &riadky);
// Appends text and CR LF, creating the file first when it is missing. Throws EInOutError.
void pripis_riadok(const QString &subor, const QString &text);
// The first line, without its line end. When the file cannot be opened, text
// keeps its value and EInOutError is thrown.
void citaj_prvy_riadok(const QString &subor, QString &text);
// Line n counted from 1; empty when the file is shorter or n < 1. When the
// file cannot be opened, text keeps its value and EInOutError is thrown.
void citaj_riadok(const QString &subor, int n, QString &text);

// Append "date - time : message" to "settings\lo_er.txt" or "settings\lo_ev.txt"
// below the program folder. Throw EInOutError when the log cannot be written.
void zapis_chybu(const Prostredie &p, const QString &sprava);
// The same where a log that cannot be written (a missing or read-only
// settings folder) must not break the operation that reports to it.
void zaloguj_chybu(const Prostredie &p, const QString &sprava);
void zapis_udalost(const Prostredie &p, const QString &sprava);

// n above 2000 loses 2000; 0..9 get a leading zero: 7 -> "07", 2026 -> "26",
// 2000 -> "2000".
QString dve_cifry(int n);
// Today as YYMMDD.
QString dnesny_datum_kod(const Prostredie &p);

// Decimal text (decimal comma, optional blanks, sign and exponent) to the
// nearest float. Empty text gives 0; a non-number gives 0 and an error-log
// line, so it throws EInOutError when the log cannot be written.
float text_na_cislo(const Prostredie &p, const QString &s);
// What text_na_cislo reads; nothing where it would log.
std::optional<float> precitaj_cislo(const QString &s);
// At most two decimals, rounded half away from zero from the float's exact
// value; trailing zeros and a bare comma dropped: 12.5f -> "12,5", 2.675f -> "2,67".
QString cislo_na_text(float x);
// Whole number; empty or unreadable text gives 0.
int text_na_cele(const QString &s);
// A money amount with thousands grouping and exactly two decimals
// ("1 234,50" with the thousands separator); "---" when s is no number.
QString format_ceny(const QString &s);

} // namespace fumora
