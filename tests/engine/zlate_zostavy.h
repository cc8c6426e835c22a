#pragma once

// Builds on the bundled data written out cell by cell: every system button x
// every DN of its list x three heights, then each component of the last
// assembly ticked and each count box changed once, all on one window per
// button. A case's text holds the specification (cells and origins), every
// control's state (labels, pipe slots, ticks, counts, places) and the
// messages shown since the case before. zlate_zostavy.txt keeps what these
// were before the rebuild was deferred; the test compares against it.

#include <QString>

#include <functional>

namespace fumora::test {

// Calls case once per case, in a fixed order: its name and its text.
void zlate_zostavy(const QString &cesta,
                   const std::function<void(const QString &meno, const QString &text)> &pripad);

// The golden file's short form of a case's text.
QString odtlacok_pripadu(const QString &text);

} // namespace fumora::test
