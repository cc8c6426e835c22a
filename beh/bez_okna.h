#pragma once

// A program run without widgets: the run's folder and dialogs, the main window
// as the start-up leaves it, and builds of an assembly on a window of their
// own, so that the user's open quote is never touched and every figure equals
// a single build.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "engine/zostavenie.h"
#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace fumora::beh {

// The main window as the start-up leaves it for a new quote, but without the
// second-copy guard, the update check and the sign-in; the settings dialog
// is not opened (the user data stay as they are).
void zobraz_bez_prihlasenia(Aplikacia &app);

// A program run without widgets on the program folder cesta: its own
// environment with the given dialogs, a stand-in platform that never opens a
// document nor marks a running copy (the run is alone by design), and the
// main window as zobraz_bez_prihlasenia leaves it.
class BehBezOkna
{
public:
    // hodiny: the run's clock (empty: the system's); katalog: the parsed
    // catalogue this program shares with others of the run (none: its own).
    BehBezOkna(const QString &cesta, Dialogy &dialogy, std::function<QDateTime()> hodiny = {},
               std::shared_ptr<ZdielanyKatalog> katalog = {});
    BehBezOkna(const BehBezOkna &) = delete;
    BehBezOkna &operator=(const BehBezOkna &) = delete;

    TFUMORA_systems &okno() const { return *app.FUMORA_systems; }

    Prostredie prostredie;
    ZaznamPlatforma platforma;
    Aplikacia app;
};

// The system buttons a user can click on a new quote in the program folder
// cesta.
QStringList tlacidla_systemov(const QString &cesta);

// One build on a main window of its own in the program folder cesta; po sees
// the window once built (also when the build failed after the system was
// chosen). Dialogs are recorded, never shown.
zostavenie::Vysledok postav(const QString &cesta, const zostavenie::Zadanie &z,
                            const std::function<void(TFUMORA_systems &)> &po = {});

// Builds as postav does, each on a program of its own, all on one catalogue
// parsed once: for the many builds of one run (the price list, the
// comparison). Copies share the catalogue; calls may run on several threads.
class Stavby
{
public:
    Stavby();
    zostavenie::Vysledok operator()(const QString &cesta, const zostavenie::Zadanie &z,
                                    const std::function<void(TFUMORA_systems &)> &po = {}) const;

private:
    std::shared_ptr<ZdielanyKatalog> m_katalog;
};

// The builds of a run's threads (zostavenie::Postavy), all on one catalogue
// parsed once: each thread gets a headless program of its own, made on the
// thread, and builds one assembly after another on it, each from a new quote
// as a user would after the one before.
zostavenie::Postavy stavby_vlakien();

} // namespace fumora::beh
