#pragma once

// A headless application over a temporary program folder, and small
// catalogue files written by the tests.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace fumora::test {

// One catalogue line: the given fields (counted from 1) among 31.
inline QString riadok_katalogu(const std::map<int, QString> &polia, int pocet = 31)
{
    QStringList f(pocet);
    for (const auto &[i, text] : polia)
        f[i - 1] = text;
    return f.join(QLatin1Char(';'));
}

// An element line with code (field 3) and name (field 8).
inline QString prvok(const QString &kod, const QString &nazov = {})
{
    return riadok_katalogu({{3, kod}, {8, nazov.isEmpty() ? QStringLiteral("N ") + kod : nazov}});
}

inline QString hlavicky()
{
    return riadok_katalogu({{1, QStringLiteral("SYSTEM")},
                            {3, QStringLiteral("SAP_KOD")},
                            {8, QStringLiteral("NAZOV")}}) +
           QStringLiteral("\r\n") +
           riadok_katalogu({{3, QStringLiteral("kod2")}, {8, QStringLiteral("nazov2")}});
}

class Aplikacia_test : public ::testing::Test
{
protected:
    Aplikacia_test() { app.vytvor_okna(); }

    TFUMORA_systems &okno() { return *app.FUMORA_systems; }
    TDatabaza &db() { return *app.Databaza; }
    Katalog &katalog() { return app.katalog; }

    // Writes the catalogue (lines joined with CR LF) and loads it.
    void nacitaj(const QStringList &riadky)
    {
        p.zapis(QStringLiteral("settings\\databaza.csv"),
                cp1250(riadky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        db().TL_nacitaj_databazuClick();
    }
    QStringList spravy() { return p.dialogy().spravy(); }
    QString chybovy_log() { return z_cp1250(p.citaj(QStringLiteral("settings\\lo_er.txt"))); }

    ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
};

} // namespace fumora::test
