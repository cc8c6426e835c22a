#pragma once

// An installed program (a folder the user cannot write, e.g. /opt/fumora)
// keeps each user's settings, logs and quotes in the user's data folder; a
// program run from a build tree or a copy the user owns keeps them in its
// own folder, as always.

#include <QString>

namespace fumora {

class Prostredie;

// The program folder when no option and no variable names one: the
// executable's folder when the user can write it, else the user's data
// folder, made from the installation when it does not exist yet.
QString predvoleny_priecinok(const QString &priecinokProgramu);

// $XDG_DATA_HOME/fumora, or ~/.local/share/fumora when the variable is unset
// or not an absolute path.
QString priecinok_dat_pouzivatela();

// The executable's folder is an installation: the user cannot write it.
bool je_instalacia(const QString &priecinokProgramu);

// Makes ciel from the installation's data: the catalogue, masks, lists and
// version files of settings/ and the sample quotes are copied, the pictures
// and the manual are links into the installation, the trust anchor stays
// there. The folder appears whole or not at all. When ciel exists, only the
// program's version file is brought up to the installation's. False with the
// reason when the folder could not be made.
bool priprav_priecinok_pouzivatela(const QString &instalacia, const QString &ciel,
                                   QString *chyba = nullptr);

// The installation's catalogue is newer (its version file) than the one in
// the program folder cesta, and the user has not declined that version yet.
bool novsia_databaza_v_instalacii(const QString &instalacia, const QString &cesta);
// Takes the installation's catalogue, masks and lists into cesta, keeping the
// user's catalogue as a dated backup "settings/TEMP/DB_Zaloha…csv".
bool prevezmi_databazu_z_instalacie(const QString &instalacia, const QString &cesta,
                                    const Prostredie &prostredie, QString *chyba = nullptr);
// Asks the user (through the run's dialogs) whether to take a newer installed
// catalogue, and takes it or remembers the answer. Nothing when cesta is the
// installation itself or the installation's catalogue is not newer.
void ponukni_databazu_z_instalacie(const QString &instalacia, const QString &cesta,
                                   Prostredie &prostredie);

// The trust anchor of the update check: the installation's when the program
// runs from one, so that a user's folder cannot vouch for an installer; else
// the program folder's.
QString kotva_dovery(const QString &priecinokProgramu, const QString &cesta);

} // namespace fumora
