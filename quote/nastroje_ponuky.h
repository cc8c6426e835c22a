#pragma once

// A dealer's daily tools on the quote menu: find a quote ("Nájsť ponuku"),
// copy the open quote as a new one ("Kopírovať ako novú") and export its
// specification for a spreadsheet ("Exportovať špecifikáciu (CSV)").

#include <QByteArray>
#include <QString>

namespace fumora {

class Prostredie;

class TFUMORA_systems;
class TNajst_ponuku;
class TPubStrGrid;

// The open quote becomes a new, unsaved quote: the next free number, the
// author block from the user data, today and today + 31 days; customer,
// specification and prices stay. The file it came from is not touched.
void CP_kopirovat_ako_novu(TFUMORA_systems &okno);

// The specification's rows with a code as CSV for a spreadsheet: UTF-8 with
// a byte-order mark, ";" between fields, decimal comma, CR LF, a header
// line, then code, name, count, unit, unit and line price without VAT, unit
// and line weight, DN, print code; a last line "Spolu" with the totals.
QByteArray specifikacia_csv(const Prostredie &p, const TPubStrGrid &specifikacia);
// Writes it whole or not at all; raises EPubStrGridError on failure.
void zapis_specifikaciu_csv(const Prostredie &p, const TPubStrGrid &specifikacia,
                            const QString &subor);

// The three menu items and the find window.
void zapoj_nastroje_ponuky(TFUMORA_systems &okno, TNajst_ponuku *hladanie);

} // namespace fumora
