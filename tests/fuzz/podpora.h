#pragma once

// What every fuzz target shares: a program folder for the whole run, headless
// dialogs, the program started on it, and the input written to a file the
// reader under test opens.

#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fumora {
class Aplikacia;
class TFUMORA_systems;
} // namespace fumora

namespace fumora::fuzz {

// Once, from LLVMFuzzerInitialize: a Qt application without a display and a
// program folder in a temporary directory (with the installation's settings
// folder copied in when sDatami).
void priprav(bool sDatami = false);

// The input as a file below the program folder (a path written the system's
// way, "settings\\x.csv"); returns the real path.
QString zapis_vstup(const QString &relativna, const uint8_t *data, size_t size);

// The program as it starts on that folder, its windows made and, with
// sKatalogom, the catalogue in its settings loaded: one for each target, kept
// for the whole run.
Aplikacia &spusti_program(bool sKatalogom = false);

// Before each quote file: an empty quote grid, as closing a quote leaves it.
void prazdna_ponuka(TFUMORA_systems &o);

// The dialogs answer every message with its first button and cancel the
// others; what they recorded is dropped by dokonci().
ZaznamDialogy &dialogy();

// The run's surroundings on that folder, with a fixed clock and those dialogs.
Prostredie &prostredie();

// After each input: the records of the dialogs and the logs go, so that a long
// run neither grows in memory nor fills the disk.
void dokonci();

} // namespace fumora::fuzz
