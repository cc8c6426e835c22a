#pragma once

// Pages of our own (the comparison, the price list, the drawing) on the
// print's millimetre toolkit: into a PDF file or onto a printer.

#include "print/platno.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace fumora::predaj {

// Draws one page; true when another page follows.
using KresliStranu = std::function<bool(TlacovePlatno &p, int strana)>;

// Every page onto the surface (its printable area stands for the A4 sheet).
// Returns the number of pages; throws when the surface cannot be painted.
int vytlac(QPagedPaintDevice &zariadenie, const KresliStranu &kresli);

// Every page into a PDF file (print/subor_pdf.h); false with the reason in chyba.
bool uloz_pdf(const QString &subor, const QString &titul, const KresliStranu &kresli,
              QString *chyba = nullptr);

} // namespace fumora::predaj
