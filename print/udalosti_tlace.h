#pragma once

// The print window's events (its model is print/okno_tlac.h) and the main
// window's print command. The pages they preview, print and save as PDF come
// from the page engine in print/strana_cp.h.

#include <QString>

namespace fumora {

class Katalog;

class TFUMORA_systems;
class Ttlacovy_formular;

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
// What the print command collects (totals, the print table), without the
// window and its preview: for a PDF written with no one to look.
void priprav_tlac(TFUMORA_systems &okno);

// Binds the print window's events, its logo and the print command.
void zapoj_tlac(TFUMORA_systems &okno, Ttlacovy_formular &t, const Katalog &katalog);

} // namespace fumora
