#pragma once

// "fumora Ponuka.fcp": the desktop starts the program with the quote file
// the user double-clicked.

#include <QString>
#include <QStringList>

namespace fumora {

class Aplikacia;

// The quote file among the program's arguments (the first one that ends in
// ".fcp"), as an absolute path; empty when there is none.
QString subor_ponuky(const QStringList &parametre);

// Opens that quote after the start (the sign-in passed) through the normal
// open. True when a file was named and its quote is open.
bool otvor_subor_z_prikazoveho_riadku(Aplikacia &aplikacia, const QStringList &parametre);

} // namespace fumora
