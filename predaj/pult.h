#pragma once

// The dealer's sales desk on the quote menu: the open quote's state and
// follow-up, sending it by e-mail, joining it to a job and printing the
// job, and the order to the maker; and the state set from "Nájsť ponuku".

#include "quote/stav_ponuky.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace fumora {

class Platforma;
class Prostredie;
class TFUMORA_systems;
class TNajst_ponuku;
class TPubStrGrid;
class Ttlacovy_formular;

// The open quote's state in its value list.
StavPonuky stav_otvorenej(const TFUMORA_systems &okno);
// Sets the change in the open quote and saves it as "Uložiť" does; true
// when it was saved.
bool CP_zmen_stav(TFUMORA_systems &okno, const ZmenaStavu &zmena);
// A change from the find window: the open quote through its window, any
// other in its file's value block. The reason when it failed.
std::optional<QString> zmen_stav_ponuky(TFUMORA_systems &okno, const QString &subor,
                                        const ZmenaStavu &zmena);

// A message for the desktop's mail program.
struct Email
{
    QString adresa; // may be empty: the user fills it in
    QString predmet;
    QString telo;
    QString priloha; // a real path, or empty
};
// The customer's e-mail of the open quote: "Cenová ponuka č. N – názov", a
// greeting, the validity date and the author block.
Email email_ponuky(const TFUMORA_systems &okno);
// A mailto: address with subject and body; an address that is not one
// (spaces, several "@", separators) is left out.
QString mailto(const Email &e);
// Through xdg-email: every part one argument, the address inside a mailto:
// address, so that nothing the customer typed can be read as an option.
// False when no mail program could be started.
bool odovzdaj_email(Platforma &platforma, const Email &e);
QStringList argumenty_xdg_email(const Email &e);

// "Odoslať e-mailom": the PDF of the print window's current variant in a
// folder of its own under the temporary folder, handed to the mail program;
// the state "Odoslaná" once it started. Without one: the PDF saved in the
// quotes folder, a mailto: address opened and a message saying where the
// PDF lies.
void CP_odoslat_emailom(TFUMORA_systems &okno, Ttlacovy_formular &t);

// The order for the maker's system: "SAP_KOD;NAZOV;POCET;MJ", then a line a
// specification row with a code, the count for all the quote's chimneys;
// Windows-1250, CR LF, like the catalogue.
QByteArray objednavka_csv(const TPubStrGrid &specifikacia, int kominov);
// "Objednavka <číslo ponuky>.csv"
QString nazov_objednavky(const QString &cislo_ponuky);
// Writes it whole or not at all; EPubStrGridError on failure.
void zapis_objednavku(const TFUMORA_systems &okno, const QString &subor);
// "Objednať u výrobcu" on an accepted quote: the order file in the quotes
// folder, an e-mail to the maker's order address with it attached, the state
// "Objednaná" once the mail program started.
void CP_objednat(TFUMORA_systems &okno);

// The menu items and the find window's state.
void zapoj_pult(TFUMORA_systems &okno, Ttlacovy_formular &t, TNajst_ponuku *hladanie);

} // namespace fumora
