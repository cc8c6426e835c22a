#pragma once

#include <QString>

namespace fumora {

class Prostredie;

// The face that stands in for a face the page names: "Arial" is Liberation
// Sans (same metrics), loaded from the installed font files the first time it
// is asked for, so that pages look the same on every machine and PDFs embed
// it. Other names are kept. Needs a QGuiApplication. Without the files the
// note goes once a process into the error log of the first run that asks.
QString rodina_pisma(const QString &meno, const Prostredie *prostredie = nullptr);

} // namespace fumora
