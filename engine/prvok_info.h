#pragma once

// The element information pop-up (TPrvok_info, engine/okno_prvok_info.h):
// what the mouse over a component control or a system button shows in it.

#include <QString>
#include <QStringList>

namespace fumora {

class Katalog;
class TFUMORA_systems;
class TOvladac;
class TPrvok_info;

// The element's picture, code, name, second price and text from the
// catalogue; nothing for an empty code or the code shown last (nazov_prvku2).
void zobraz_info_prvku(TFUMORA_systems &okno, TPrvok_info &info, const Katalog &katalog,
                       const QString &kod);
// Element information: the picture in a 200 pixels wide frame under the
// texts, with the "x" button. A missing picture hides the window.
void Zobraz_Info(TFUMORA_systems &okno, TPrvok_info &info, const QString &obrazok,
                 const QString &prvy, const QString &dalsie);
// A system's exploded view at its own size, without the button.
void Zobraz_Info2(TFUMORA_systems &okno, TPrvok_info &info, const QString &obrazok,
                  const QString &prvy, const QString &dalsie);

// Mouse over a component control or a mask panel; only while OBR_show is
// ticked.
void dRura_1000mmMouseMove(TFUMORA_systems &okno, TPrvok_info &info, const Katalog &katalog,
                           TOvladac *Sender);
// The mouse left a component control: the next component may show itself.
void d_konzolaMouseLeave(TPrvok_info &info);
// Mouse over a system button (or the system choice panel itself).
void TL_OMNAMouseMove(TFUMORA_systems &okno, TPrvok_info &info, TOvladac *Sender);

// The picture a system button shows, below the program folder ("\obr\..."),
// empty for the buttons without one.
QString obrazok_systemu(const TOvladac &tlacidlo);

// Names of the component controls that show element information.
const QStringList &prvky_s_informaciou();

// Sets the mouse handlers of the component controls, the mask panels and the
// system buttons, and op.skry_prvok_info.
void zapoj_prvok_info(TFUMORA_systems &okno, TPrvok_info &info, const Katalog &katalog);

} // namespace fumora
