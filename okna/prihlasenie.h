#pragma once

#include <QString>

namespace fumora {

// The access codes are build settings; the remembered code in
// "settings\u1.dhl" is one line "$s256$" + salt + "$" + hash, both in
// hexadecimal: a random 16-byte salt and SHA-256 over the salt and the code's
// UTF-8 bytes. The code itself is never written, shown or logged.

QString kod_predajcu();
QString kod_zamestnanca();

// "0" for the dealer code, "1" for the staff code, "-" for anything else.
QString typ_kodu(const QString &kod);

// The protected line for a code, with a fresh salt.
QString chranena_podoba(const QString &kod);
// True when the line is the protected form of this code.
bool zodpoveda(const QString &riadok, const QString &kod);

struct RozpoznanyRiadok
{
    QString typ = QStringLiteral("-");
    bool cistyText = false; // a configured code stood in clear text
};
// The user type of a remembered line. A configured code in clear text is
// accepted too; the caller rewrites the file protected.
RozpoznanyRiadok rozpoznaj_riadok(const QString &riadok);

} // namespace fumora
