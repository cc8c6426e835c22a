/*
 * Chooses the font family for a page: Arial, in any letter case, becomes the family loaded from
 * the Liberation Sans files, and other names pass through. The files are tried once per process
 * and the outcome is kept, even an empty one. Without them the name Arial goes to Qt, which picks
 * a substitute.
 */
#include "print/pismo.h"

#include "tables/funkcie.h"
#include "tables/prostredie.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

#include <atomic>

namespace fumora {

namespace {

// Debian's fonts-liberation2, or the older fonts-liberation.
const char *const kPriecinky[] = {
    "/usr/share/fonts/truetype/liberation2/",
    "/usr/share/fonts/truetype/liberation/",
};
const char *const kSubory[] = {
    "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",
    "LiberationSans-Italic.ttf",
    "LiberationSans-BoldItalic.ttf",
};

QString nacitaj_liberation()
{
    for (const char *priecinok : kPriecinky) {
        QString rodina;
        for (const char *subor : kSubory) {
            const QString cesta = QLatin1String(priecinok) + QLatin1String(subor);
            // A missing style is skipped; one loaded file is enough for the folder to count.
            if (!QFileInfo(cesta).isFile())
                continue;
            const int id = QFontDatabase::addApplicationFont(cesta);
            // A file Qt cannot load gives id -1 and an empty list, so rodina keeps the name from
            // an earlier file.
            const QStringList rodiny = QFontDatabase::applicationFontFamilies(id);
            if (!rodiny.isEmpty())
                rodina = rodiny.first();
        }
        if (!rodina.isEmpty())
            return rodina;
    }
    return {};
}

} // namespace

QString rodina_pisma(const QString &meno, const Prostredie *prostredie)
{
    if (meno.compare(QLatin1String("Arial"), Qt::CaseInsensitive) != 0)
        return meno;
    static const QString liberation = nacitaj_liberation();
    if (!liberation.isEmpty())
        return liberation;
    static std::atomic_bool zapisane = false;
    // The run is tested first, so a call without one does not use up the single note.
    if (prostredie && !zapisane.exchange(true)) {
        try {
            zapis_chybu(*prostredie,
                        QStringLiteral("Tlač: písmo Liberation Sans sa nenašlo, tlačí sa náhradným "
                                       "písmom za Arial."));
        } catch (const EInOutError &) {
        }
    }
    return QStringLiteral("Arial");
}

} // namespace fumora
