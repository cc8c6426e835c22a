#pragma once

// The main window's drawing pane: the chimney drawn with the print's
// millimetre toolkit straight onto the widget, at the widget's size.

namespace fumora {

// Registers the binding with PohladOvladacov; once is enough, more is harmless.
void registruj_pohlad_vykresu();

} // namespace fumora
