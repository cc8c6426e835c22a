#pragma once

// A job ("zákazka"): quotes of one customer joined by the name stored in
// each of them, printed as one document. Its first page names the customer
// and lists each chimney's system, DN, height and final prices with the
// job's totals; then follow each quote's pages as the quote prints alone,
// headed "Komín n z N".

#include "print/strana_cp.h"
#include "quote/zoznam_ponuk.h"

#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace fumora {

class TFUMORA_systems;
class TPubStrGrid;
class Ttlacovy_formular;

// The job's readable quotes in the folder, by quote number, then file name.
std::vector<ZhrnutiePonuky> ponuky_zakazky(const QString &priecinok, const QString &zakazka);

// Every quote's page data, read from its file; the print switches, the
// logo and the maker's lines come from the print window as it is.
struct Zakazka
{
    QString nazov;
    std::vector<ZhrnutiePonuky> ponuky;
    std::vector<std::unique_ptr<TPubStrGrid>> data;
    std::vector<UdajeStrany> udaje;
    float bez_DPH = 0.0f; // sums of the final prices
    float s_DPH = 0.0f;
};

// Reads the job's quotes; nothing, with the reason in chyba, when the job
// has none or one of them cannot be read.
std::optional<Zakazka> priprav_zakazku(const TFUMORA_systems &okno, const Ttlacovy_formular &t,
                                       const QString &priecinok, const QString &nazov,
                                       QString *chyba = nullptr);

// Lays the pages out without painting: the record of each page.
std::vector<ZaznamStrany> rozloz_zakazku(const Zakazka &z);
// Paints every page onto a paged surface; the number of pages.
int vytlac_zakazku(const Zakazka &z, QPagedPaintDevice &zariadenie);
// The same into a PDF, whole or not at all; stran gets the number of pages.
bool uloz_zakazku_pdf(const Zakazka &z, const QString &subor, QString *chyba = nullptr,
                      int *stran = nullptr);

} // namespace fumora
