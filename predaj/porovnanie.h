#pragma once

// The comparison of variants: the same chimney (height, flue size) built in
// up to four systems, each with its own default options, side by side.

#include "engine/zostavenie.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace fumora::predaj {

inline constexpr int kMaxVariantov = 4;

struct Variant
{
    QString tlacidlo;
    QString system;      // SPC_nazov once built, else the button's caption
    QString dn;          // the size built; empty when nothing was built
    bool ine_dn = false; // the size asked for is not offered
    std::optional<QString> chyba;
    QStringList spravy;
    // As the window shows them after the build.
    QString cena_bez_dph, cena_s_dph, hmotnost, vyska;
    int prvkov = 0;    // specification lines
    float rozdiel = 0; // price without VAT above the cheapest variant built
    // The basic settings it was built with (ticks "1"/"0", list texts): the
    // main window keeps the last quote's, which a variant must not take.
    std::vector<std::pair<QString, QString>> nastavenia;

    bool postavena() const { return !chyba; }
};

// Builds each button's variant on a window of its own (postav), on vlakien
// threads (0: one per core). po sees each built window, with its index in
// tlacidla, on the thread that built it.
std::vector<Variant> porovnaj(const zostavenie::Postav &postav, const QString &cesta,
                              const QString &vyska, const QString &dn, const QStringList &tlacidla,
                              const std::function<void(int, TFUMORA_systems &)> &po = {},
                              int vlakien = 0);

// Sets the basic settings of a variant on o, as zostavenie::Zadanie::nastavenia.
std::optional<QString> nastav(TFUMORA_systems &o, const Variant &v);

// "DN 150" or "DN 160 (zadané 150)" when the size differs.
QString popis_dn(const Variant &v, const QString &dn);

} // namespace fumora::predaj
