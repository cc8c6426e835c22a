#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QTime>

namespace fumora {

// The process's number and date format. Every conversion between text and
// numbers or dates reads it, so the system's files always carry a decimal
// comma whatever the machine's own locale says.
struct FormatNastavenia
{
    QChar desatinny_oddelovac = QLatin1Char(',');
    QChar oddelovac_datumu = QLatin1Char('.');
    // No-break space, as Slovak Windows groups thousands; Windows-1250 holds it as 0xA0.
    QChar oddelovac_tisicov = QChar(0x00A0);
    // Qt date/time patterns; a "/" in the date pattern stands for the date separator.
    QString kratky_datum = QStringLiteral("dd.MM.yyyy");
    QString dlhy_cas = QStringLiteral("HH:mm:ss");
};

FormatNastavenia &format_nastavenia();

// What the main window sets when it is created: decimal comma and "." between
// the parts of a date; the other settings keep their values.
void nastav_format_procesu();

// A date in the short date format, a time in the long time format.
QString kratky_datum(const QDate &datum);
QString dlhy_cas(const QTime &cas);

} // namespace fumora
