#pragma once

// The running-metre calculation: tops up the specification with the straight
// pieces the required height still needs after the parts already in it (pipes
// of the stainless systems; blocks, flue pipes and the per-height elements of
// the ceramic ones) and derives the dependent counts (clips). It reads the
// pipe slots BM_p1..5 / BM_dlzka1..5 that the rebuild fills.
//
// Only the stainless systems look at CH_BM_auto here; the commands that run
// the calculation check it themselves, the rebuild runs it always.

namespace fumora {

class Katalog;
class TFUMORA_systems;

void Prepocet_bezne_metre(TFUMORA_systems &okno, const Katalog &katalog);

// Developer button "prepocet bezne metre".
void Button10Click(TFUMORA_systems &okno, const Katalog &katalog);

// Sets the operation hook and the developer button.
void zapoj_bezne_metre(TFUMORA_systems &okno, const Katalog &katalog);

} // namespace fumora
