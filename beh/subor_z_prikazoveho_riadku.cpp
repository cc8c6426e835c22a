/*
 * Finds the first argument ending in ".fcp", in any letter case, and opens it as a quote, provided
 * the main window exists and the run has not ended.
 */
#include "beh/subor_z_prikazoveho_riadku.h"

#include "beh/aplikacia.h"
#include "quote/zivotny_cyklus.h"

#include <QFileInfo>

namespace fumora {

QString subor_ponuky(const QStringList &parametre)
{
    for (const QString &p : parametre)
        if (p.endsWith(QLatin1String(".fcp"), Qt::CaseInsensitive))
            return QFileInfo(p).absoluteFilePath();
    return {};
}

bool otvor_subor_z_prikazoveho_riadku(Aplikacia &aplikacia, const QStringList &parametre)
{
    const QString subor = subor_ponuky(parametre);
    // Tested in this order so that CP_otvorit_subor gets an existing window.
    if (subor.isEmpty() || !aplikacia.FUMORA_systems || aplikacia.ukoncena())
        return false;
    return CP_otvorit_subor(*aplikacia.FUMORA_systems, subor);
}

} // namespace fumora
