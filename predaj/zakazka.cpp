/*
 * Joins the saved quotes of one job into a single document: a summary page, then the pages of each
 * quote. priprav_zakazku reads the files into a Zakazka, whose ponuky, udaje and data run parallel
 * by index. The page data in udaje points into the grids owned by data, so the Zakazka must stay
 * alive while it is drawn. kresli then walks it both for rozloz_zakazku, which records the pages,
 * and for vytlac_zakazku, which paints them.
 */
#include "predaj/zakazka.h"

#include "engine/katalog.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "print/okno_tlac.h"
#include "print/subor_pdf.h"
#include "quote/ponuka_subor.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/subory_tabulky.h"

#include <QFileInfo>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace fumora {

namespace {

using namespace cp_data;

const QString kArial = QStringLiteral("Arial");
const QColor kTmavoCervena(128, 0, 0);
const QColor kSiva(128, 128, 128);

// Column 2 holds the key and column 3 its value. Should a key occur twice, the later row wins,
// because insert replaces.
QHash<QString, QString> hodnoty_bloku(const TPubStrGrid &g)
{
    QHash<QString, QString> h;
    for (int r = PRVY_PAR; r <= POSLEDNY_CITANY_PAR; ++r)
        if (const QString k = g.Cells(2, r); !k.isEmpty())
            h.insert(k, g.Cells(3, r));
    return h;
}

// Reads a price as it is displayed: "1 234,50" loses its space, plain or non-breaking, gets a
// decimal point and gives 1234.5. Text that is no number counts as 0, so a quote without a price
// leaves the job's total unchanged.
float suma(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const float f = t.toFloat(&ok);
    return ok ? f : 0.0f;
}

// The page data of a quote read from its file: what the window would show
// after opening it, the stored texts as they are.
UdajeStrany udaje_ponuky(UdajeStrany u, const TPubStrGrid &g, const QString &cesta,
                         const Katalog *katalog)
{
    // u comes in as a copy of the page data taken from the open window. What is not set below,
    // such as the dealer's logo and address, stays the same for every quote of the job.
    const QHash<QString, QString> h = hodnoty_bloku(g);
    const auto v = [&h](const char *k) {
        return h.value(QLatin1String(k));
    };
    // Only the grid's address is kept, so g has to outlive the returned data.
    u.data = &g;
    u.verzia_programu = v("vezia_programu");
    u.verzia_databazy = v("vezia_databazy");
    u.cislo_ponuky = v("cislo_ponuky");
    const QString system = g.Cells(2, HLAVICKA + 1);
    // Cleared first, or a quote without a usable system name would print the logo of the quote
    // open in the window.
    u.logo_systemu = QImage();
    // A system name is a file name part, never a path.
    if (!system.isEmpty() && !system.contains(QLatin1Char('/')) &&
        !system.contains(QLatin1Char('\\')))
        u.logo_systemu =
            QImage(cesta + QStringLiteral("obr/FUMORA ") + system + QStringLiteral(" v1.bmp"));
    // Gathers the codes whose catalogue unit is "bm". The open quote's set is emptied first, and
    // without a catalogue it stays empty.
    u.metre.clear();
    if (katalog)
        for (int r = SPECIFIKACIA + 1; r < g.RowCount(); ++r) {
            const QString kod = g.Cells(3, r);
            if (!kod.isEmpty() && !u.metre.contains(kod) && katalog->Existuje_prvok(kod) &&
                katalog->TAB1.Cells(9, katalog->PrvokToIndex(kod, 3)).trimmed() ==
                    QLatin1String("bm"))
                u.metre.insert(kod);
        }
    // The stored material price is compared with the header cell as text, so a mere difference in
    // notation also counts as a price of its own.
    u.vlastna_cena = v("cena_material") != g.Cells(7, HLAVICKA + 5);
    u.nastav_dph(v("DPH"));
    u.autor = {v("ponuku vypracoval 1"), v("ponuku vypracoval 2"), v("ponuku vypracoval 3")};
    u.datum_dna = v("datum_dna");
    u.datum_platnosti = v("datum_platnosti");
    u.odberatel = {v("za_urcena1"), v("za_urcena2")};
    u.kontakt = v("za_kontakt");
    u.mail = v("za_mail");
    u.poznamky = {v("za_text1"), v("za_text2"), v("za_text3"), v("za_text4"), v("za_text5")};
    u.cena_material = v("cena_material");
    u.zlava = v("zlava");
    u.zlava2 = v("zlava2");
    u.cena_zlava = v("cena_zlava");
    u.doprava = v("cena_doprava");
    u.montaz = v("cena_montaz");
    u.ine_popis = v("cena_ine1");
    u.ine = v("cena_ine2");
    u.expres_suma = v("Expresne");
    // Both an empty value and "0" mean no express charge.
    u.expres = !u.expres_suma.isEmpty() && u.expres_suma != QLatin1String("0");
    u.cena_bez_dph = v("cena_koncova_bez_DPH");
    u.cena_s_dph = v("cena_koncova_s_DPH");
    u.skonto = v("skonto_vyska");
    u.skonto_suma = v("skonto_suma");
    u.skonto_bez_dph = v("skonto_bez_DPH");
    u.skonto_s_dph = v("skonto_s_DPH");
    return u;
}

// The first page: the customer, a line a chimney, the totals.
void prva_strana(TlacovePlatno &p, const Zakazka &z)
{
    // Needs at least one quote; priprav_zakazku ensures it by refusing a job without any. The
    // first quote supplies the customer, date and logo for the whole job.
    const UdajeStrany &u0 = z.udaje.front();
    p.NastavFont(kArial, fsBold, 14);
    p.Font.Color = kTmavoCervena;
    p.vypis_text(15, 15, QStringLiteral("Cenová ponuka – zákazka: ") + z.nazov);
    p.Obdlznik_vypln(15, 23, 195, 24, kTmavoCervena, kTmavoCervena);
    if (!u0.logo.isNull())
        p.Vykresli_Obrazok(u0.logo, 155, 4, 195, 14, QStringLiteral("logo"));

    double y = 30;
    p.NastavFont(kArial, fsItalic, 9);
    p.Font.Color = Qt::black;
    p.vypis_text(15, y, u0.urcene_pre_popis);
    p.NastavFont(kArial, fsBold, 10);
    for (const QString &riadok : u0.odberatel)
        if (!riadok.isEmpty()) {
            p.vypis_text_po(45, y, riadok, 195);
            y += 5;
        }
    // Keeps the next text clear of the label at 30 mm when no customer line was printed. Two
    // filled lines have already brought y to 40, and the minimum then changes nothing.
    y = std::max(y, 35.0);
    if (!u0.kontakt.isEmpty() || !u0.mail.isEmpty()) {
        p.NastavFont(kArial, {}, 9);
        p.vypis_text_po(45, y, QStringList{u0.kontakt, u0.mail}.join(QStringLiteral("   ")), 195);
        y += 5;
    }
    p.NastavFont(kArial, {}, 9);
    p.vypis_text(
        15, y + 1,
        QStringLiteral("Počet komínov: %1").arg(z.ponuky.size()) +
            (u0.datum_dna.isEmpty() ? QString() : QStringLiteral("   Dňa: ") + u0.datum_dna));
    y += 10;

    // Columns: n, quote, system, DN, height, without VAT, with VAT.
    const double x[] = {15, 32, 55, 100, 125, 145, 172};
    p.NastavFont(kArial, fsBold, 9);
    p.Font.Color = kSiva;
    const QStringList nadpisy{QStringLiteral("Komín"),     QStringLiteral("Ponuka č."),
                              QStringLiteral("Systém"),    QStringLiteral("DN"),
                              QStringLiteral("Výška (m)"), QStringLiteral("Cena bez DPH"),
                              QStringLiteral("Cena s DPH")};
    for (int i = 0; i < 7; ++i)
        p.vypis_text(x[i], y, nadpisy.at(i));
    y += 5;
    p.Kresli_Ciaru(15, y, 195, y, kSiva);
    y += 2;
    p.Font.Color = Qt::black;
    // The rows follow z.ponuky, the order in which the quotes' own pages come later, so "2 z 3"
    // here and "Komín 2 z 3" there are the same chimney.
    for (std::size_t n = 0; n < z.ponuky.size(); ++n) {
        const ZhrnutiePonuky &k = z.ponuky[n];
        p.NastavFont(kArial, {}, 9);
        p.vypis_text(x[0], y, QStringLiteral("%1 z %2").arg(n + 1).arg(z.ponuky.size()));
        p.vypis_text_po(x[1], y, k.cislo, x[2] - 1);
        p.vypis_text_po(x[2], y, k.system, x[3] - 1);
        p.vypis_text_po(x[3], y, k.dn, x[4] - 1);
        p.vypis_text_po(x[4], y, k.vyska, x[5] - 1);
        p.vypis_text_pravo(x[5] + 2, y, format_ceny(k.cena_bez_DPH));
        p.vypis_text_pravo(x[6] + 3, y, format_ceny(k.cena_s_DPH));
        y += 6;
    }
    p.Kresli_Ciaru(15, y, 195, y, kSiva);
    y += 2;
    p.NastavFont(kArial, fsBold, 10);
    p.vypis_text(x[0], y, QStringLiteral("Spolu za zákazku"));
    p.vypis_text_pravo(x[5] + 2, y, format_ceny(cislo_na_text(z.bez_DPH)));
    p.vypis_text_pravo(x[6] + 3, y, format_ceny(cislo_na_text(z.s_DPH)));
    y += 12;
    p.NastavFont(kArial, fsItalic, 8);
    p.vypis_text(
        15, y, QStringLiteral("Na ďalších stranách nasledujú cenové ponuky jednotlivých komínov."));

    // The footer has fixed places near the foot of the A4 sheet and does not move with y.
    p.NastavFont(kArial, {}, 7);
    p.Font.Color = kSiva;
    p.vypis_text(15, 285, u0.adresa);
    p.vypis_text(15, 289, u0.kontakt_vyrobcu);
}

// Over the quote's own header, left of its title.
void nadpis_komina(TlacovePlatno &p, int n, int z)
{
    p.NastavFont(kArial, fsBold, 10);
    p.Font.Color = kTmavoCervena;
    p.vypis_text(55, 5, QStringLiteral("Komín %1 z %2").arg(n).arg(z));
}

// Both the layout and the painting: zaznamy when recording, newPage between
// pages when zariadenie is given.
int kresli(TlacovePlatno &p, const Zakazka &z, QPagedPaintDevice *zariadenie,
           std::vector<ZaznamStrany> *zaznamy)
{
    // Recording and painting share this walk, so both break pages alike. A summary and quotes of 1
    // and 2 pages make 4 pages but 3 newPage calls, as the device starts on its first page.
    int stran = 0;
    const auto dalsia = [&] {
        if (zaznamy) {
            zaznamy->emplace_back();
            // Taken anew for each page: growing the vector may move its elements and leave the
            // earlier pointer dangling.
            p.zaznam = &zaznamy->back();
        }
        if (zariadenie && stran > 0)
            zariadenie->newPage();
        ++stran;
    };
    dalsia();
    prva_strana(p, z);
    const int pocet = int(z.udaje.size());
    for (int n = 0; n < pocet; ++n) {
        const UdajeStrany &u = z.udaje[std::size_t(n)];
        StavStrany stav;
        // The quote is laid out once beforehand so that its page count is known when its first
        // page is drawn. stav is new for each quote and carries the position from one page to the
        // next.
        stav.stran = int(rozloz_strany(u).size());
        bool pokracuje = true;
        while (pokracuje) {
            dalsia();
            pokracuje = Vykresli_Stranu(p, u, stav);
            // Written after the page, so it lies on top of what Vykresli_Stranu drew.
            nadpis_komina(p, n + 1, pocet);
        }
    }
    // The records belong to the caller, so the canvas must not keep pointing into them.
    p.zaznam = nullptr;
    return stran;
}

} // namespace

std::vector<ZhrnutiePonuky> ponuky_zakazky(const QString &priecinok, const QString &zakazka)
{
    std::vector<ZhrnutiePonuky> vysledok;
    const QString hladana = zakazka.trimmed();
    // A blank name has to stop here, or it would match every quote that belongs to no job.
    if (hladana.isEmpty())
        return vysledok;
    // Quotes that could not be read are passed over, and the job name must match exactly,
    // including case.
    for (ZhrnutiePonuky &z : zoznam_ponuk(priecinok))
        if (z.chyba.isEmpty() && z.zakazka == hladana)
            vysledok.push_back(std::move(z));
    // Indices are sorted rather than the quotes: numbers 3, 1, 2 give the order 1, 2, 0. The
    // quotes are then moved out in that order, so vysledok must not be used afterwards.
    std::vector<int> poradie(vysledok.size());
    for (int i = 0; i < int(poradie.size()); ++i)
        poradie[std::size_t(i)] = i;
    zorad_ponuky(poradie, vysledok, StlpecPonuky::Cislo, false);
    std::vector<ZhrnutiePonuky> zoradene;
    zoradene.reserve(poradie.size());
    for (int i : poradie)
        zoradene.push_back(std::move(vysledok[std::size_t(i)]));
    return zoradene;
}

// All or nothing: one quote that cannot be loaded gives up the whole job with its path in chyba,
// so no job is printed with a chimney missing from its total.
std::optional<Zakazka> priprav_zakazku(const TFUMORA_systems &o, const Ttlacovy_formular &t,
                                       const QString &priecinok, const QString &nazov,
                                       QString *chyba)
{
    Zakazka z;
    z.nazov = nazov.trimmed();
    z.ponuky = ponuky_zakazky(priecinok, z.nazov);
    if (z.ponuky.empty()) {
        if (chyba)
            *chyba =
                QStringLiteral("Zákazka >%1< nemá v priečinku ponúk žiadnu ponuku.").arg(nazov);
        return std::nullopt;
    }
    const UdajeStrany zaklad = udaje_strany(o, t);
    for (const ZhrnutiePonuky &k : z.ponuky) {
        auto g = std::make_unique<TPubStrGrid>();
        try {
            g->LoadFromFile(k.subor);
        } catch (const EPubStrGridError &e) {
            if (chyba)
                *chyba = QStringLiteral("Ponuku >%1< sa nepodarilo prečítať. %2")
                             .arg(k.subor, e.Message());
            return std::nullopt;
        }
        // The page data takes the address of the grid itself. Moving the unique_ptr into z.data
        // leaves the grid where it is, so the address stays valid, even when the vector grows.
        z.udaje.push_back(udaje_ponuky(zaklad, *g, o.cesta, t.katalog));
        z.data.push_back(std::move(g));
        z.bez_DPH += suma(k.cena_bez_DPH);
        z.s_DPH += suma(k.cena_s_DPH);
    }
    return z;
}

std::vector<ZaznamStrany> rozloz_zakazku(const Zakazka &z)
{
    std::vector<ZaznamStrany> strany;
    TlacovePlatno p;
    p.prostredie = z.udaje.empty() ? nullptr : z.udaje.front().prostredie;
    // With no device to take the scale from, it is set by hand: at 100 pixels a millimetre a 210
    // mm sheet is 21000 wide.
    p.PixelsPerMmX = p.PixelsPerMmY = 100;
    kresli(p, z, nullptr, &strany);
    return strany;
}

int vytlac_zakazku(const Zakazka &z, QPagedPaintDevice &zariadenie)
{
    TlacovePlatno p;
    p.prostredie = z.udaje.empty() ? nullptr : z.udaje.front().prostredie;
    p.InitParameters(zariadenie);
    QPainter painter;
    zacni_strany(painter, zariadenie);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    p.List_Strany = &painter;
    int stran = 0;
    try {
        stran = kresli(p, z, &zariadenie, nullptr);
    } catch (...) {
        // The canvas lets go of the painter before it ends, here as on the normal way out, and the
        // caller receives the original exception.
        p.List_Strany = nullptr;
        painter.end();
        throw;
    }
    p.List_Strany = nullptr;
    painter.end();
    return stran;
}

bool uloz_zakazku_pdf(const Zakazka &z, const QString &subor, QString *chyba, int *stran)
{
    int pocet = 0;
    const bool ok = zapis_pdf(
        subor, QStringLiteral("FUMORA zákazka ") + z.nazov,
        [&z, &pocet](QPagedPaintDevice &pdf) { pocet = vytlac_zakazku(z, pdf); }, chyba);
    // The page count is given out only for a file that was written; after a failure the caller's
    // value is untouched.
    if (ok && stran)
        *stran = pocet;
    return ok;
}

} // namespace fumora
