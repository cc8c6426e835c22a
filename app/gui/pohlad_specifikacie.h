#pragma once

// The specification table on screen. The grid view lies in a frame of its
// own, so the generic control handling leaves the table's keys, clicks and
// focus to this binding: heading clicks, double-clicks, the in-place editor
// with its key filter, every key release, and entering and leaving the table
// (a pop-up menu or a dialog in between is neither).

namespace fumora {

// Registers the binding with PohladOvladacov; once is enough, more is harmless.
void registruj_pohlad_specifikacie();

} // namespace fumora
