#include "beh/prikazovy_riadok.h"

#include "beh/priecinok_pouzivatela.h"

namespace fumora {

PrikazovyRiadok spracuj_prikazovy_riadok(const QStringList &argumenty,
                                         const QString &premennaFumoraCesta,
                                         const QString &priecinokProgramu)
{
    PrikazovyRiadok v;
    QString zVolby;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString &a = argumenty.at(i);
        if (a == QLatin1String("--cesta")) {
            if (i + 1 < argumenty.size())
                zVolby = argumenty.at(++i);
        } else if (a.startsWith(QLatin1String("--cesta="))) {
            zVolby = a.mid(8);
        } else {
            v.parametre.append(a);
        }
    }
    if (!zVolby.isEmpty())
        v.cesta = zVolby;
    else if (!premennaFumoraCesta.isEmpty())
        v.cesta = premennaFumoraCesta;
    else
        v.cesta = priecinok_programu(priecinokProgramu);
    return v;
}

} // namespace fumora
