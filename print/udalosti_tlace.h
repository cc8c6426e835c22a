#pragma once

// The print window's events and its two-pass page engine: the preview of one
// page on the administrator's tab, printing through the print dialog, and the
// same pages written into a PDF file.

#include <QString>

class QPagedPaintDevice;

namespace fumora {

class TFUMORA_systems;
class Ttlacovy_formular;

// Renders the quote: with Meno_TL "TL_TLAC" it prints after the print dialog;
// the names of the four arrows page the preview; any other name redraws it.
void Vykresli_Stranu_CP(Ttlacovy_formular &t, const TFUMORA_systems &okno);

// Both passes onto a paged surface (a printer, a PDF writer), one sheet per
// page; the surface's printable area stands for the A4 sheet. Returns the
// number of pages. The job ends also when drawing fails (and the exception
// goes on).
int vytlac_strany(Ttlacovy_formular &t, const TFUMORA_systems &okno, QPagedPaintDevice &zariadenie);

// The pages with the window's switches as they are, into an A4 PDF with
// embedded fonts. False, with the reason in chyba, when the file could not be
// written; an existing file is then left as it was.
bool uloz_pdf(Ttlacovy_formular &t, const TFUMORA_systems &okno, const QString &subor,
              QString *chyba = nullptr);

// Events of the window.
void FormShow(Ttlacovy_formular &t, const TFUMORA_systems &okno);
// The four arrows, by name.
void TL_sipkaClick(Ttlacovy_formular &t, const TFUMORA_systems &okno, const QString &sipka);
void TL_zobrazenie_1Click(Ttlacovy_formular &t, const TFUMORA_systems &okno);
void TL_zobrazenie2Click(Ttlacovy_formular &t, const TFUMORA_systems &okno);
void TL_TLACClick(Ttlacovy_formular &t, const TFUMORA_systems &okno);
void Button1Click(Ttlacovy_formular &t, const TFUMORA_systems &okno);
void Button3Click(Ttlacovy_formular &t, const TFUMORA_systems &okno);
void TL_tlac_bez_cienClick(Ttlacovy_formular &t, const TFUMORA_systems &okno);
void TL_printsetupClick(Ttlacovy_formular &t);
void TL_uloz_pdfClick(Ttlacovy_formular &t, const TFUMORA_systems &okno);
// One notch of the mouse wheel over the window: down or up.
void FormMouseWheel(Ttlacovy_formular &t, bool dole);

// The main window's print command: the totals, the quote collected, the
// print window shown without blocking. A window already open starts again
// at page 1 with the quote as it is now.
void TL_m_vytlacitClick(TFUMORA_systems &okno, Ttlacovy_formular &t);

// Binds the print window's events, its logo and the print command.
void zapoj_tlac(TFUMORA_systems &okno, Ttlacovy_formular &t);

} // namespace fumora
