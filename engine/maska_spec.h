#pragma once

// From the ticked component controls to the specification: the rebuild, the
// component click with its mutual exclusions, and the build command that
// runs activation, rebuild and recalculation in their fixed order.

namespace fumora {

class Katalog;
class TFUMORA_systems;
class TOvladac;

// Empties the specification and the pipe slots and adds every ticked and
// visible component of every ticked group in the fixed order; names the
// assembly, copies the required height, sizes the panels; then the running
// metres and the recalculation.
void spc_MaskaToSPEC(TFUMORA_systems &okno, const Katalog &katalog);

// Click of every component control, count box and group box of the component
// panels: the exclusions between components, the insulation pieces following
// their connections, then the rebuild, recalculation and tidy-up. Ticks it
// sets raise it again (nested), as the controls do.
void d_MeidingerClick(TFUMORA_systems &okno, const Katalog &katalog, TOvladac *Sender);

// "Vytvoriť komínovú zostavu": nothing without a DN and a height.
void MASKA_TL_vygenerovat_zostavuClick(TFUMORA_systems &okno, const Katalog &katalog);

// The rebuild alone (developer button).
void Button3Click(TFUMORA_systems &okno, const Katalog &katalog);

// Events of the component panels, their header and the build button.
void zapoj_sucasti(TFUMORA_systems &okno, const Katalog &katalog);

} // namespace fumora
