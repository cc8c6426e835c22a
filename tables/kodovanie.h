#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace fumora {

// The system's files are Windows-1250 text with CR LF line ends and no BOM.

// True when Windows-1250 can be converted; the program refuses to start
// without it, since every file it reads would be garbled. The code page is
// the program's own table, so this holds everywhere.
bool kodovanie_dostupne();

// Text to Windows-1250 bytes; a character the code page cannot hold becomes "?".
QByteArray do_cp1250(QStringView text);
// The same appended to ciel: a file is written into one buffer.
void pridaj_cp1250(QByteArray &ciel, QStringView text);
// The same written at ciel, which has room for text.size() bytes; returns
// the number written (fewer where a surrogate pair becomes one "?").
qsizetype zapis_cp1250(QStringView text, char *ciel);
// Every byte decodes (the five unused ones to the C1 controls of the same value).
QString z_cp1250(QByteArrayView bajty);
// The same into text, reusing its memory.
void z_cp1250(QByteArrayView bajty, QString &text);

// Splits text at CR LF, CR or LF. A final line end does not start another line.
QStringList rozdel_riadky(const QString &text);
// The same lines as views into the text: a file of hundreds of thousands of
// lines spares a copy of each.
std::vector<QStringView> riadky_textu(QStringView text);

// The lines of Windows-1250 bytes, split as rozdel_riadky splits text, each
// decoded when reached into one buffer: a large file is never held as text
// whole. The bytes must outlive the reader.
class RiadkyCp1250
{
public:
    explicit RiadkyCp1250(QByteArrayView bajty)
        : m_bajty(bajty)
    {}
    // The next line; false after the last.
    bool dalsi();
    // The next line's bytes alone, not decoded: a reader that needs few of
    // the lines decodes those (dekoduj). False after the last.
    bool dalsiBajty();
    // The line dalsiBajty reached, decoded; valid as riadok().
    QStringView dekoduj();
    // Valid until the next dalsi().
    QStringView riadok() const { return m_riadok; }
    QByteArrayView bajty() const { return m_bajtyRiadku; }

private:
    QByteArrayView m_bajty;
    QByteArrayView m_bajtyRiadku;
    qsizetype m_zaciatok = 0;
    QString m_riadok;
};

// How many lines RiadkyCp1250 gives for the bytes.
qsizetype pocet_riadkov(QByteArrayView bajty);

} // namespace fumora
