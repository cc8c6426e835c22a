/*
 * Draws a PDF through the callback tlac into a QSaveFile, so the target file changes only when
 * commit succeeds.
 */
#include "print/subor_pdf.h"

#include <QPdfWriter>
#include <QSaveFile>

#include <exception>

namespace fumora {

bool zapis_pdf(const QString &subor, const QString &titul, const TlacStran &tlac, QString *chyba)
{
    const auto zlyhanie = [chyba](const QString &dovod) {
        if (chyba)
            *chyba = dovod;
        return false;
    };
    QSaveFile f(subor);
    if (!f.open(QIODevice::WriteOnly))
        return zlyhanie(f.errorString());
    {
        // The inner block ends the writer before commit: the writer holds the address of f and
        // must not be able to write to it once the file is in place.
        QPdfWriter pdf(&f);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(600);
        pdf.setTitle(titul);
        pdf.setCreator(QStringLiteral("FUMORA Systems"));
        try {
            tlac(pdf);
        } catch (const std::exception &e) {
            f.cancelWriting();
            return zlyhanie(QString::fromUtf8(e.what()));
        }
    }
    if (!f.commit())
        return zlyhanie(f.errorString());
    return true;
}

} // namespace fumora
