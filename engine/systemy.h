#pragma once

// The chimney systems: the system-choice buttons, the mask and DN list of
// the chosen system, and the handlers of the basic-settings panel.

#include <QChar>
#include <QString>

#include <optional>

namespace fumora {

class Katalog;
class TFUMORA_systems;
class TOvladac;

// The click of every system button; the sender (compared by identity) says
// which system and variant opens. Reloads the catalogue, resets the basic
// settings, applies the button's settings, loads the mask and the DN list and
// shows the basic-settings panel.
void v_sys_FLEXAClick(TFUMORA_systems &okno, TOvladac *Sender);

// c is one of the system buttons (not "späť" or another control of the
// system choice).
bool je_tlacidlo_systemu(const TFUMORA_systems &okno, const TOvladac *c);

// Mask, logo and DN list of `otvoreny_system`. The mask grid is not cleared
// first: cells the file does not reach keep the previous mask's texts.
void SPC_nacitaj_masku(TFUMORA_systems &okno);

// Mask column of a DN text of the system; nothing when the table does not
// list it (the caller then keeps its column).
std::optional<int> stlpec_DN(const QString &system, const QString &dn);

// A DN was picked (SPC_CB_din, SPC_CB_dinOMNA or SPC_CB_dinVENTA).
void SPC_CB_dinClick(TFUMORA_systems &okno, const Katalog &katalog);

// Key filter of the height and the connection count: control keys, digits
// and the decimal comma pass, any other key becomes QChar() (discarded).
void SPC_CB_vyskaKeyPress(QChar &Key);

// Shows both flue diameters of the variant.
void LA_spc_DNDblClick(TFUMORA_systems &okno);

// Back to the system choice; the open system and its mask stay.
void TL_spat_zakladne_nastaveniaClick(TFUMORA_systems &okno, TOvladac *Sender);

// Gives each system button its picture from the folder obr when the file is
// there; a missing file leaves the button's picture as it was.
void nacitaj_obrazky_tlacidiel_systemov(TFUMORA_systems &okno);

// Binds the buttons and the basic-settings controls to the handlers above.
void zapoj_systemy(TFUMORA_systems &okno, const Katalog &katalog);

} // namespace fumora
