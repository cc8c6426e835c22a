/*
 * Runs a page function over a paint device, either one handed in or a PDF file made here. The page
 * function is called with 0, 1, 2 and so on until it returns false.
 */
#include "predaj/stranky.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <stdexcept>

namespace fumora::predaj {

int vytlac(QPagedPaintDevice &zariadenie, const KresliStranu &kresli)
{
    TlacovePlatno platno;
    platno.InitParameters(zariadenie);
    QPainter p;
    if (!p.begin(&zariadenie))
        throw std::runtime_error("tlačiareň alebo súbor nie je pripravený");
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    platno.List_Strany = &p;
    int strana = 0;
    try {
        // newPage comes only after a page that announces another, so no blank sheet trails. Three
        // pages mean two newPage calls and a result of 3.
        while (kresli(platno, strana++))
            zariadenie.newPage();
    } catch (...) {
        p.end();
        throw;
    }
    p.end();
    return strana;
}

bool uloz_pdf(const QString &subor, const QString &titul, const KresliStranu &kresli,
              QString *chyba)
{
    const auto zlyhanie = [chyba](const QString &dovod) {
        if (chyba)
            *chyba = dovod;
        return false;
    };
    // Writes to a temporary file that replaces the target at commit, so a failure leaves an
    // existing PDF untouched. The inner block ends the writer before that commit.
    QSaveFile f(subor);
    if (!f.open(QIODevice::WriteOnly))
        return zlyhanie(f.errorString());
    {
        QPdfWriter pdf(&f);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(600);
        pdf.setTitle(titul);
        pdf.setCreator(QStringLiteral("FUMORA Systems"));
        try {
            vytlac(pdf, kresli);
        } catch (const std::exception &e) {
            f.cancelWriting();
            return zlyhanie(QString::fromUtf8(e.what()));
        }
    }
    if (!f.commit())
        return zlyhanie(f.errorString());
    return true;
}

} // namespace fumora::predaj
