#pragma once

namespace fumora {

// The list of "Nájsť ponuku" on screen: a click on a column's title sorts,
// a double-click or Enter opens the chosen quote. Called once before the
// windows are made.
void registruj_pohlad_najst_ponuku();

} // namespace fumora
