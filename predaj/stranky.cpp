#include "predaj/stranky.h"

#include "print/subor_pdf.h"

#include <QPagedPaintDevice>
#include <QPainter>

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
