#pragma once

// A to-scale side view of the assembled chimney, drawn from the built
// specification with the print's millimetre toolkit: the same drawing shows
// in the main window's pane, on a page of the printed quote and in the PDF.
// Heights are to scale; widths follow the flue and jacket sizes.

#include "print/platno.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fumora {

class TFUMORA_systems;
class TVykresZostavy;

namespace nacrt {

// One specification line stacked in the chimney, bottom to top.
struct DielVykresu
{
    enum class Skupina { Zaklad, Napojenie, Rury, Prestup, Ukoncenie };
    Skupina skupina = Skupina::Rury;
    QString kod, nazov;
    float pocet = 0;       // pieces in one flue
    float dlzka = 0;       // mm, one piece
    double od = 0, po = 0; // mm above the base's bottom
    int uhol = 0;          // a connection's angle (45, 90), else 0
};

struct Vykres
{
    QString nazov;     // the assembly's name
    QString typ;       // "NEREZ" or "KERAMIKA"
    float sirka = 0;   // mm across the chimney as drawn
    int prieduchy = 1; // two equal flues share one stack's lines
    std::vector<DielVykresu> diely;
    double vyska = 0;    // mm, the reached height as the window states it
    double strecha = -1; // mm, the roof line; -1 when the assembly has none
    // Lines that have no place in the stack: accessories, anchoring, and
    // lengths of no known component; "count × name".
    QStringList nezaradene;

    bool prazdny() const { return diely.empty(); }
    // The stacked heights added up, mm.
    double vyska_stohu() const;
};

// The drawing of the assembly the window has built (empty without one).
Vykres vykres_zostavy(const TFUMORA_systems &o);
// What the main window's drawing pane shows (empty before zapoj_vykres).
const Vykres &vykres_panela(const TVykresZostavy &pane);

// Draws into the rectangle (mm) of the canvas: the stack to scale with its
// lengths, the connections to the right with their angle, the roof line,
// a scale of metres, and the lines with no place listed beside it.
void kresli_vykres(TlacovePlatno &p, const Vykres &v, double x, double y, double sirka,
                   double vyska);

// The drawing as a page of its own: the heading and the drawing on the A4
// sheet (210 × 297 mm) of the canvas.
void kresli_stranu_vykresu(TlacovePlatno &p, const Vykres &v);

} // namespace nacrt

// Feeds the main window's drawing pane and keeps it in step with the
// specification.
void zapoj_vykres(TFUMORA_systems &o);

} // namespace fumora
