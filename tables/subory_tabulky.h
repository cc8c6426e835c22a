#pragma once

// The grid's files: its formats, declared with TPubStrGrid (tables/pubstrgrid.h),
// are defined in subory_tabulky.cpp beside these helpers, which the grid
// functions of funkcie and the program's other file writers use too.

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

namespace fumora {

// File helpers of the grid's formats and of the grid functions of funkcie.
// File names may be written with "\" separators.
namespace subory_tabulky {

// Larger files are refused rather than read into memory.
inline constexpr qint64 NajvacsiSubor = 256LL * 1024 * 1024;

// The whole file. EPubStrGridError when it cannot be opened (with
// chybaOtvorenia as the message when given), cannot be read, or is too large.
QByteArray citajSubor(const QString &F, const QString &chybaOtvorenia = {});
// The rest of an open file, with the same limit and read check.
QByteArray citajOtvoreny(QFile &f);
// Writes the file whole or not at all (tables/nahradenie.h): a failure leaves
// the previous file untouched and raises EPubStrGridError. predNahradenim runs
// once the content is written, just before it replaces the file.
void nahradSubor(const QString &F, const QByteArray &obsah,
                 const std::function<void()> &predNahradenim = {});
// A second name odkaz for the file F, sharing its content: a backup of a
// file about to be replaced costs neither time nor space. False where the
// file system has no such links, odkaz exists or F is a symbolic link.
bool tvrdyOdkaz(const QString &F, const QString &odkaz);
// F with the extension of its name replaced; appended when it has none.
QString zmenPriponu(const QString &F, const QString &pripona);

} // namespace subory_tabulky

} // namespace fumora
