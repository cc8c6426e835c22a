#pragma once

// The reduction configurator of the stainless systems: the chosen from- and
// to-size, make and type give the reduction's catalogue code, which d_red1
// offers (with its count dCB_red1) when the catalogue holds it.

#include <QString>

namespace fumora {

class Katalog;
class TFUMORA_systems;
class TOvladac;

// Selection in dR_DN1, dR_DN3, dCB_LS or dCB_RTYP. For the TRIA family a
// code the catalogue lacks falls back to a reduction of the same type that
// shares the larger size's part; MONA and FLEXA reload the to-sizes when
// the make changes. Other systems: nothing.
void dR_DN1Click(TFUMORA_systems &okno, const Katalog &katalog, TOvladac *Sender);

// The first catalogue row (1 ... RowCount-1) whose code begins with "RDD",
// ends with typ and holds fragment in the seven characters from pozicia
// (counted from 1); riadok is 0 when there is none.
bool ExistujeRedukciaTRIA(const Katalog &db, const QString &fragment, const QString &typ,
                          int &riadok, int pozicia);

// The handlers of the reduction choosers.
void zapoj_redukcie(TFUMORA_systems &okno, const Katalog &katalog);

} // namespace fumora
