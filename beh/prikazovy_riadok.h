#pragma once

#include <QString>
#include <QStringList>

namespace fumora {

struct PrikazovyRiadok
{
    QString cesta;         // the program folder
    QStringList parametre; // the other arguments, in order ("noup" stays first)
};

// The program folder comes from the option "--cesta DIR" (or "--cesta=DIR"),
// else from the environment variable FUMORA_CESTA, else it is the
// executable's folder. argumenty: the arguments without the program's name.
PrikazovyRiadok spracuj_prikazovy_riadok(const QStringList &argumenty,
                                         const QString &premennaFumoraCesta,
                                         const QString &priecinokProgramu);

} // namespace fumora
