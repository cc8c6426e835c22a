#include "tables/format.h"

namespace fumora {

FormatNastavenia &format_nastavenia()
{
    static FormatNastavenia nastavenia;
    return nastavenia;
}

void nastav_format_procesu()
{
    // Every window sets it, headless programs on other threads too: once it
    // holds, it is only read.
    auto &f = format_nastavenia();
    if (f.desatinny_oddelovac != QLatin1Char(','))
        f.desatinny_oddelovac = QLatin1Char(',');
    if (f.oddelovac_datumu != QLatin1Char('.'))
        f.oddelovac_datumu = QLatin1Char('.');
}

QString kratky_datum(const QDate &datum)
{
    const auto &f = format_nastavenia();
    // Put the separator in quotes so that no separator is read as a pattern letter.
    QString oddelovac = f.oddelovac_datumu;
    // Inside a Qt pattern a literal quote is written as two.
    if (oddelovac == QLatin1String("'"))
        oddelovac = QStringLiteral("''");
    else
        oddelovac = QLatin1Char('\'') + oddelovac + QLatin1Char('\'');

    QString vzor;
    bool vUvodzovkach = false;
    // "d/M/yyyy" with "." becomes "d'.'M'.'yyyy"; a "/" within quotes stays as it is.
    for (const QChar c : f.kratky_datum) {
        if (c == QLatin1Char('\''))
            vUvodzovkach = !vUvodzovkach;
        if (c == QLatin1Char('/') && !vUvodzovkach)
            vzor += oddelovac;
        else
            vzor += c;
    }
    return datum.toString(vzor);
}

QString dlhy_cas(const QTime &cas)
{
    return cas.toString(format_nastavenia().dlhy_cas);
}

} // namespace fumora
