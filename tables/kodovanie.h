#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace fumora {

// The system's files are Windows-1250 text with CR LF line ends and no BOM.

// True when Qt can convert Windows-1250 on this machine; the program refuses
// to start without it, since every file it reads would be garbled.
bool kodovanie_dostupne();

// Text to Windows-1250 bytes; a character the code page cannot hold becomes "?".
QByteArray do_cp1250(const QString &text);
QString z_cp1250(const QByteArray &bajty);

// Splits text at CR LF, CR or LF. A final line end does not start another line.
QStringList rozdel_riadky(const QString &text);
// The same lines as views into the text: a file of hundreds of thousands of
// lines spares a copy of each.
std::vector<QStringView> riadky_textu(QStringView text);

} // namespace fumora
