#pragma once

// A to-scale side view of the assembled chimney, worked out of the
// specification table and the catalogue alone (so a reopened quote draws as
// the built one), drawn with the print's millimetre toolkit: the same drawing
// shows in the main window's pane, on a page of the printed quote and in the
// PDF. Heights are to scale; widths follow the flue and shell sizes.

#include "print/platno.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fumora {

class Katalog;
class TFUMORA_systems;
class TVykresZostavy;

namespace nacrt {

// One specification line stacked in the chimney, bottom to top.
struct DielVykresu
{
    // From the catalogue's group of the element, in stacking order.
    enum class Skupina { Zaklad, Napojenie, Rury, Prestup, Ukoncenie };
    // The stacks: the flues by their lengths along them, the shell by its.
    enum class Stoh { Prieduch1, Prieduch2, Plast };
    Skupina skupina = Skupina::Rury;
    Stoh stoh = Stoh::Prieduch1;
    QString kod, nazov;
    float pocet = 0;       // pieces in one flue
    float dlzka = 0;       // mm, one piece
    double od = 0, po = 0; // mm above the base's bottom
    int uhol = 0;          // a connection's angle as the catalogue names it, else 0
    bool dvierka = false;  // a cleaning door
};

struct Vykres
{
    QString nazov;            // the assembly's name
    QString typ;              // "NEREZ" or "KERAMIKA"
    float sirka = 0;          // mm across the chimney as drawn
    int prieduchy = 1;        // two equal flues share one stack's lines
    bool dva_rovnake = false; // two equal flues counted in one length column
    std::vector<DielVykresu> diely;
    double vyska = 0;    // mm, the reached height: flue 1's lengths, as the window counts them
    double strecha = -1; // mm, the roof line; -1 when the assembly has none
    // Lines without a length (mortar, sealant, labels, clips): "count × name".
    QStringList material;

    bool prazdny() const { return diely.empty(); }
    // One stack's heights added up, mm.
    double vyska_stohu(DielVykresu::Stoh stoh = DielVykresu::Stoh::Prieduch1) const;
};

// The drawing of the assembly in the window's specification table (empty
// without one).
// The elements' groups come from the catalogue (none: all are pipes).
Vykres vykres_zostavy(const TFUMORA_systems &o, const Katalog *katalog);
// What the main window's drawing pane shows (empty before zapoj_vykres).
const Vykres &vykres_panela(const TVykresZostavy &pane);

// Draws into the rectangle (mm) of the canvas: the stacks to scale with
// their captions to the left, the connections to the right with their angle,
// a scale of metres, and the material apart (beside it, or below it when the
// rectangle is narrow). Captions never overlap one another or the scale.
void kresli_vykres(TlacovePlatno &p, const Vykres &v, double x, double y, double sirka,
                   double vyska);

} // namespace nacrt

// Feeds the main window's drawing pane and keeps it in step with the
// specification.
void zapoj_vykres(TFUMORA_systems &o, const Katalog &katalog);

} // namespace fumora
