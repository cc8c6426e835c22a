#pragma once

#include <QString>

namespace fumora {

// The face that stands in for a face the page names: "Arial" is Liberation
// Sans (same metrics), loaded from the installed font files the first time it
// is asked for, so that pages look the same on every machine and PDFs embed
// it. Other names are kept. Needs a QGuiApplication.
QString rodina_pisma(const QString &meno);

} // namespace fumora
