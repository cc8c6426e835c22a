/*
 * Splits the arguments into the program folder and the remaining parameters: the option is taken
 * out, then priecinok_programu picks the folder by precedence. Checking that folder is a separate
 * call, over_priecinok_programu.
 */
#include "beh/prikazovy_riadok.h"

#include "beh/priecinok_pouzivatela.h"
#include "tables/kodovanie.h"

#include <QFileInfo>

namespace fumora {

QString priecinok_programu(const QString &zVolby, const QString &premennaFumoraCesta,
                           const QString &priecinokProgramu)
{
    if (!zVolby.isEmpty())
        return zVolby;
    if (!premennaFumoraCesta.isEmpty())
        return premennaFumoraCesta;
    return predvoleny_priecinok(priecinokProgramu);
}

std::optional<ChybaPriecinka> over_priecinok_programu(const QString &cesta)
{
    if (!QFileInfo(cesta).isDir())
        return ChybaPriecinka{QStringLiteral("Priečinok programu >%1< neexistuje.").arg(cesta)};
    // The flag set to true tells a missing code page from a missing folder.
    if (!kodovanie_dostupne())
        return ChybaPriecinka{QStringLiteral("Kódovanie Windows-1250 nie je k dispozícii."), true};
    return std::nullopt;
}

PrikazovyRiadok spracuj_prikazovy_riadok(const QStringList &argumenty,
                                         const QString &premennaFumoraCesta,
                                         const QString &priecinokProgramu)
{
    PrikazovyRiadok v;
    QString zVolby;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString &a = argumenty.at(i);
        if (a == QLatin1String("--cesta")) {
            // An option at the end without a folder is dropped; when it is repeated, the last one
            // counts.
            if (i + 1 < argumenty.size())
                zVolby = argumenty.at(++i);
        } else if (a.startsWith(QLatin1String("--cesta="))) {
            // The prefix "--cesta=" is 8 characters long; nothing after it counts as not given.
            zVolby = a.mid(8);
        } else {
            v.parametre.append(a);
        }
    }
    v.cesta = priecinok_programu(zVolby, premennaFumoraCesta, priecinokProgramu);
    return v;
}

} // namespace fumora
