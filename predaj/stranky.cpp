/*
 * Calls a page-drawing function until it reports that no page follows, painting onto a printer or,
 * through uloz_pdf, into a PDF.
 */
#include "predaj/stranky.h"

#include "print/subor_pdf.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace fumora::predaj {

int vytlac(QPagedPaintDevice &zariadenie, const KresliStranu &kresli)
{
    TlacovePlatno platno;
    platno.InitParameters(zariadenie);
    QPainter p;
    zacni_strany(p, zariadenie);
    platno.List_Strany = &p;
    int strana = 0;
    try {
        // Pages count from 0. newPage runs only after a true result, so no blank page trails.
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
    return zapis_pdf(
        subor, titul, [&](QPagedPaintDevice &pdf) { vytlac(pdf, kresli); }, chyba);
}

} // namespace fumora::predaj
