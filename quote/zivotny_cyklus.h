#pragma once

// Minimal quote lifecycle: only what building an assembly needs until the
// full lifecycle (open, save, close, the author block, the button pictures)
// replaces it. New quote: numbering, dates and the system choice; reset: the
// no-quote state with an empty specification.

namespace fumora {

class TFUMORA_systems;

// Minimal: names the quote "Nová CP n" with the first free number, dates it
// today and valid for 31 days, and shows the system choice.
void CP_vytvorit(TFUMORA_systems &okno);
// Minimal: back to the start panel, with the specification, the quote data
// and the pipe slots emptied.
void CP_vynulovat(TFUMORA_systems &okno);

// The start panel's "new quote" button and the start-up reset.
void zapoj_zivotny_cyklus(TFUMORA_systems &okno);

} // namespace fumora
