#pragma once

#include "engine/katalog.h"

namespace fumora {

class TDatabaza;
class TFUMORA_systems;

// Plugs the catalogue window into the main window: the quick-search lists it
// fills on every load, and its load button as op.nacitaj_databazu.
void zapoj_databazu(TFUMORA_systems &okno, TDatabaza &databaza);

} // namespace fumora
