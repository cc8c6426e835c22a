#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace fumora {

// The program folder: the one given with --cesta, else the environment
// variable FUMORA_CESTA, else the executable's folder, or for an installation
// the user's own (beh/priecinok_pouzivatela.h). An empty one counts as not
// given.
QString priecinok_programu(const QString &zVolby, const QString &premennaFumoraCesta,
                           const QString &priecinokProgramu);

// Why the program cannot run on the folder: it is not there, or the code
// page its files are written in is missing (kodovanie).
struct ChybaPriecinka
{
    QString sprava;
    bool kodovanie = false;
};
std::optional<ChybaPriecinka> over_priecinok_programu(const QString &cesta);

struct PrikazovyRiadok
{
    QString cesta;         // the program folder
    QStringList parametre; // the other arguments, in order ("noup" stays first)
};

// The program folder by priecinok_programu from the option "--cesta DIR"
// (or "--cesta=DIR"). argumenty: the arguments without the program's name.
PrikazovyRiadok spracuj_prikazovy_riadok(const QStringList &argumenty,
                                         const QString &premennaFumoraCesta,
                                         const QString &priecinokProgramu);

} // namespace fumora
