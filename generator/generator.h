#pragma once

// The batch assembly generator's window is generator/okno_generator.h; its
// operations are in generator.cpp.

namespace fumora {

class TFUMORA_systems;
class TGenerator;

// Gives the generator the main window its runs drive.
void zapoj_generator(TGenerator &generator, TFUMORA_systems &okno);

} // namespace fumora
