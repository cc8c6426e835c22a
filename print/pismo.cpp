/*
 * Maps a requested font name to the family really used for printing. Names other than Arial,
 * compared without regard to case, pass through; Arial leads to one search of the installed
 * Liberation Sans files, whose result is kept.
 */
#include "print/pismo.h"

#include "tables/funkcie.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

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
            if (!QFileInfo(cesta).isFile())
                continue;
            // A file that cannot be loaded yields an empty family list and is passed over.
            const int id = QFontDatabase::addApplicationFont(cesta);
            const QStringList rodiny = QFontDatabase::applicationFontFamilies(id);
            if (!rodiny.isEmpty())
                rodina = rodiny.first();
        }
        // The first folder that gives a family wins, so the two are not mixed.
        if (!rodina.isEmpty())
            return rodina;
    }
    // A log that cannot be written must not stop printing.
    try {
        zapis_chybu(QStringLiteral("Tlač: písmo Liberation Sans sa nenašlo, tlačí sa náhradným "
                                   "písmom za Arial."));
    } catch (const EInOutError &) {
    }
    return QStringLiteral("Arial");
}

} // namespace

QString rodina_pisma(const QString &meno)
{
    if (meno.compare(QLatin1String("Arial"), Qt::CaseInsensitive) != 0)
        return meno;
    // Runs once per process; a failed search is remembered as well.
    static const QString arial = nacitaj_liberation();
    return arial;
}

} // namespace fumora
