#pragma once

// The quote's totals: the summary panel Panel_sumar and the skonto panel.
// Every figure lives as the text of its control; these operations hold no
// state of their own.

#include <QChar>

namespace fumora {

class TFUMORA_systems;

// Recomputes every output of both panels from their inputs. Unreadable
// numbers count as 0; nothing here fails.
void CP_Spocitaj(TFUMORA_systems &okno);
// Only the with-VAT twins of the material price, discount amount, transport,
// assembly and other amount, from those amounts and the VAT rate as they
// stand: an opened quote keeps its stored totals and skonto.
void zobraz_s_DPH(TFUMORA_systems &okno);

// The panel's number edits take control keys, "," and digits only.
void ZA_ED_zlavaKeyPress(QChar &key);
// Change, enter and exit of the discounts, extras and skonto; express click.
void ZA_ED_zlavaEnter(TFUMORA_systems &okno);
// Marks a typed material price (VlastnaCena) and colours its euro sign.
void ZA_ED_cena_materialChange(TFUMORA_systems &okno);
// Puts the composition's own price back into the material field.
void ZA_ED_cena_materialDblClick(TFUMORA_systems &okno);
// The picked date becomes the quote's validity date.
void Datum_setttClick(TFUMORA_systems &okno);
// Shows or hides the visual-style list.
void SKONTO_ED_vyskaDblClick(TFUMORA_systems &okno);

// Binds the panels' events and op.CP_Spocitaj.
void zapoj_sucty(TFUMORA_systems &okno);

} // namespace fumora
