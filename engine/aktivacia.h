#pragma once

// Component activation: binds the controls of the component panels to the
// mask of the open system and DN, shows only those the mask names an element
// for, presets ticks and counts, stacks them and records each panel's opened
// height.
//
// Ticks set here raise the components' click (d_MeidingerClick,
// engine/maska_spec.h), which rebuilds the specification; those rebuilds
// write the required height that later sections of the activation read,
// which is why a build runs the activation twice.

#include <QString>

namespace fumora {

class Katalog;
class Prostredie;
class TFUMORA_systems;
class TOvladac;
class TPubStrGrid;

// System groups the activation and the rebuild branch on.
bool je_nerez(const QString &system);           // the stainless family
bool je_trojplast(const QString &system);       // TRIA, TRIA DARA, TRIA-RAL
bool je_keramika(const QString &system);        // ceramic family without KERAMA
bool je_prepojenych_pat(const QString &system); // OMNA, OMNA NOBILA, NOBILA STEEL, PYRA, PYRA STEEL

// Binds a component check box or radio button to the mask cell (stlpec,
// riadok): shown and enabled only when the cell names a catalogue element,
// whose code becomes the hint and whose name the caption (with its DN I in
// front for two flues); ticked unless column 7 of the row reads "0". A code
// the catalogue lacks hides and disables the control with a message. A hidden
// control keeps its hint, caption and tick. Other kinds of control are left
// alone.
void nastav_prvok_masky(TFUMORA_systems &okno, const Katalog &katalog, const TPubStrGrid &maska,
                        int stlpec, TOvladac &ovladac, int riadok);

// Stacks an enabled and visible check box or radio button at hore + medzera,
// 15 from the left, and moves hore below it; returns the space it took
// (0 for anything else).
int uloz_ovladac_na_panel(Prostredie &p, int &hore, int medzera, TOvladac &ovladac);

// Full activation for `otvoreny_system` and the DN of SPC_CB_din. A
// preliminary pass, which another follows at once, leaves the counts that
// follow the built height to that one: they are all it would read it for.
void SPC_aktivuj_prvky(TFUMORA_systems &okno, const Katalog &katalog, bool predbezna = false);

// Handlers of the component panels. The two length choosers rebind their
// component to the row of the chosen length, then the component click runs.
void dcb_prisl_DLZClick(TFUMORA_systems &okno, const Katalog &katalog);
void dcb_predlzenieClick(TFUMORA_systems &okno, const Katalog &katalog);
// The three above-roof heights set their counts, then the component click runs.
void CB_nadstresna1Click(TFUMORA_systems &okno, const Katalog &katalog, TOvladac *Sender);
// ">>": the component panels to the right edge.
void Button1Click(TFUMORA_systems &okno, const Katalog &katalog);
// "Prednastavené": the mask's defaults replace the user's ticks.
void Button11Click(TFUMORA_systems &okno, const Katalog &katalog);
// Activation alone (developer button).
void Button2Click(TFUMORA_systems &okno, const Katalog &katalog);

} // namespace fumora
