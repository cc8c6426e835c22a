#pragma once

namespace fumora {

class Aplikacia;

// Plugs the operations of every subsystem into the windows (the hooks of
// operacie.h, the events of their controls). Called once, after the windows
// are created and before the main window is shown.
void zapoj_subsystemy(Aplikacia &aplikacia);

} // namespace fumora
