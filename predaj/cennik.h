#pragma once

// The price list: every system button given x every DN of its list x every
// whole height of a range, each a single build on a window of its own.

#include "engine/zostavenie.h"
#include "predaj/stranky.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace fumora::predaj {

struct BunkaCennika
{
    QString tlacidlo, system, dn;
    int vyska = 0;
    QString cena_bez_dph, cena_s_dph, hmotnost; // as the window shows them
    std::optional<QString> chyba;               // the cell was not built
    QString popis; // the system as its button names it: "KERAMA ( Dvojprieduch )"
};

struct Cennik
{
    QString verzia_programu, verzia_databazy;
    std::vector<BunkaCennika> bunky; // button by button, DN by DN, height up
    // Buttons whose DN list could not be read, with the reason.
    QStringList chyby;
};

// The cells are built on vlakien threads (0: one per core), each thread's
// one after another on the builds postavy gives it; the cells and their
// order do not depend on it. priebeh gets the cells done and all the cells,
// on the calling thread, once every button's DN list is read.
Cennik zostav_cennik(const zostavenie::Postavy &postavy, const QString &cesta,
                     const QStringList &tlacidla, int od, int po,
                     const std::function<void(int hotovo, int spolu)> &priebeh = {},
                     int vlakien = 0);

// The CSV text: the header line, then one line a built cell; semicolons,
// decimal comma.
QString cennik_csv(const Cennik &c);
// The file in the program's encoding (Windows-1250, CR LF), whole or not at
// all. Throws EInOutError.
void uloz_cennik_csv(const Cennik &c, const QString &subor);

// The A4 pages: a heading with the versions, then a section per system with
// DN across and height down; each cell the price without VAT, with VAT and
// the weight.
KresliStranu strany_cennika(const Cennik &c);

} // namespace fumora::predaj
