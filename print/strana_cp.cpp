/*
 * Lays out a quote in millimetres on an A4 sheet and sends the same pages to a preview image, a
 * printer or a PDF. The window's values are first gathered into one UdajeStrany, which both passes
 * then read. A new Strana draws each quote page: header, as much of the list as fits, then, once
 * the list is done, the weights and the summary, and last the footer. Only StavStrany carries over
 * between pages, so they must be run in order from the first. A counting pass without a painter
 * comes before the painted one, because the footer prints the total.
 */
#include "print/strana_cp.h"

#include "engine/katalog.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "print/okno_tlac.h"
#include "print/subor_pdf.h"
#include "print/vykres.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/vyrobca.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace fumora {

namespace {

const QString kArial = QStringLiteral("Arial");
const QColor kTmavoCervena(178, 0, 0);
const QColor kSiva(128, 128, 128);
const QColor kStriebrna(192, 192, 192);
const QColor kCierna(0, 0, 0);
const QColor kBiela(255, 255, 255);

// The bottom of the printable list and the band of the footer.
constexpr double kSpodok = 280;

// Elements counted in metres.
const QStringList kMetre = {
    QStringLiteral("OT PKW 140"), QStringLiteral("OT PKW 160"), QStringLiteral("OT PKW 180"),
    QStringLiteral("OT PKW 200"), QStringLiteral("OT PK 250"),  QStringLiteral("OT PK 300"),
};

// Unreadable numbers are logged and count as 0; a log that cannot be
// written must not stop the page.
float citaj(const Prostredie *p, const QString &text)
{
    if (!p)
        return precitaj_cislo(text).value_or(0.0f);
    try {
        return text_na_cislo(*p, text);
    } catch (const EInOutError &) {
        return 0.0f;
    }
}

// Only formats and adds the currency: VAT must already be in the text when it has to be.
QString peniaze(const QString &text)
{
    return format_ceny(text) + QStringLiteral(" €");
}

QString hmotnost(const QString &text)
{
    return format_ceny(text) + QStringLiteral(" kg");
}

// Cents of a price as printed.
qint64 centy(const QString &text)
{
    // Rounding to whole cents absorbs the float's error: 12.34 is held as about 12.34000015 and
    // still gives 1234. With no environment passed, unreadable text gives 0 cents and no log
    // entry.
    return qRound64(double(citaj(nullptr, text)) * 100.0);
}

// One page being drawn.
class Strana
{
public:
    // Keeps references only, so the canvas, the data and the state must outlive the page.
    Strana(TlacovePlatno &p, const UdajeStrany &u, StavStrany &stav)
        : p(p)
        , u(u)
        , stav(stav)
    {}

    bool kresli();
    void hlavicka();
    void pata();

private:
    QString bunka(int c, int r) const { return u.data ? u.data->Cells(c, r) : QString(); }
    // Sets style, size and colour together, so the white used on a filled box ends with the next
    // call. Widths are measured in the font set last, so this has to come before sirka_textu as
    // well as before the text itself.
    void pismo(TFontStyles styl, int velkost, const QColor &farba = kCierna)
    {
        p.NastavFont(kArial, styl, velkost);
        p.Font.Color = farba;
    }
    // Text that ends at R mm.
    void vpravo(double R, double Y, const QString &S) { p.vypis_text_pravo(R - 20, Y, S); }

    void navstiv(int r);
    void zlozenie();
    // The headings with their text at Y.
    void nadpisy_stlpcov(double Y);
    void prvok(int r);
    // The weight lines; false when the page must break first.
    bool koniec_zoznamu();
    void sumar(double S);
    // A price without VAT as the paper shows it: with the quote's VAT, on the
    // same list and rounded as the totals are, so the lines add up to them.
    QString s_dph(const QString &bez) const
    {
        return cislo_na_text(citaj(u.prostredie, bez) * u.k);
    }
    // What the printed price column adds up to, in cents.
    double sucet_riadkov() const;

    TlacovePlatno &p;
    const UdajeStrany &u;
    StavStrany &stav;
    // Top of the next block in millimetres from the sheet's top edge. It belongs to this page
    // alone and grows with each block drawn in the body.
    double y = 25;
};

// Returns true when another page is needed. Each way out draws the footer first, and stav is left
// pointing at the place where the next call goes on.
bool Strana::kresli()
{
    ++stav.strana;
    hlavicka();
    y = 25;
    if (!stav.zoznam_hotovy) {
        // A continued list repeats its headings between the header's bar
        // and the first row, where nothing of the page moves for them.
        const int riadkov = u.data ? u.data->RowCount() : 0;
        // Looks for an element still to come. Without this test, a page left with only empty rows
        // and the end block would get headings over no list.
        bool prvky = false;
        for (int r = std::max(stav.riadok, 112); r < riadkov && !prvky; ++r)
            prvky = !bunka(3, r).isEmpty();
        // Row 111 draws the headings itself when it is visited, so they are repeated only once the
        // list has moved beyond it.
        if (stav.riadok > 111 && prvky)
            nadpisy_stlpcov(21);
    }
    if (!stav.zoznam_hotovy) {
        const int riadkov = u.data ? u.data->RowCount() : 0;
        for (int r = stav.riadok; r < riadkov; ++r) {
            navstiv(r);
            // Tested after the row is drawn, so each row starts at 255 mm at the latest. With a 13
            // mm picture and the detail line it then ends at 255 + 12.5 + 3 + 5 = 275.5, above the
            // footer at 280. A continued page of plain 5 mm rows holds 47 of them: 25 + 47 * 5 =
            // 260 is the first position past 255.
            if (y + 25 > kSpodok) {
                // Row r is already on this page, so the next one starts after it. If r was the
                // last row, the next page finds no rows and goes straight to the end block.
                stav.riadok = r + 1;
                pata();
                return true;
            }
        }
        // Recorded before the end block is tried: if that does not fit, the next page skips the
        // list and draws only what follows it.
        stav.riadok = riadkov;
        stav.zoznam_hotovy = true;
    }
    if (!koniec_zoznamu()) {
        pata();
        return true;
    }
    pata();
    return false;
}

// Everything here has a fixed place and y is not touched, so the drawing's page can use the same
// header.
void Strana::hlavicka()
{
    if (u.maloobchod == QStringLiteral("Veľkoobchod")) {
        pismo(fsBold, 10, kSiva);
        p.vypis_text(130, 6, u.maloobchod);
    }
    pismo(fsBold, 10, kSiva);
    p.vypis_text_po(175, 6, u.ponuka_cislo_popis, 194.5);
    pismo(fsBold, 10);
    p.vypis_text_po(195, 6, u.cislo_ponuky, 210);
    pismo(fsBold, 14, kTmavoCervena);
    // The title is centred on 128 mm but held between 51 and 205, clear of the logo's box, which
    // ends at 50 mm.
    p.vypis_text_stred_v(128, 11, u.nadpis, 51, 205);
    p.Obdlznik_vypln(20, 17, 205, 18, kTmavoCervena, kTmavoCervena);
    if (!u.logo.isNull())
        p.Vykresli_Obrazok(u.logo, 10, 5, 50, 18, QStringLiteral("logo"));
}

// The grid's row numbers decide what is drawn: 100 starts the block about the system, 111 gives
// the headings, and rows from 112 on are elements if column 3 holds a code. Other rows draw
// nothing and take no height.
void Strana::navstiv(int r)
{
    if (r == 100)
        zlozenie();
    else if (r == 111) {
        // The headings' rule ends at y + 6 and the first row's text, after the 5 mm step, stands
        // at y + 7, just below it.
        nadpisy_stlpcov(y + 2);
        y += 5;
    } else if (r > 111 && !bunka(3, r).isEmpty())
        prvok(r);
}

// Draws a block 15 mm high when row 100 is reached, but takes its texts from rows 102 and 107.
void Strana::zlozenie()
{
    if (!u.logo_systemu.isNull())
        p.Vykresli_Obrazok(u.logo_systemu, 144, y, 204, y + 15, QStringLiteral("logo systému"));
    // The left texts stop before the labels at 95 mm.
    pismo(fsBold, 12);
    p.vypis_text_po(11, y + 2, bunka(4, 107), 94);
    pismo({}, 8);
    p.vypis_text_po(11, y + 10, bunka(5, 107), 94);

    const QString system = bunka(2, 102);
    const bool kerama = system == QLatin1String("KERAMA");
    pismo(fsItalic, 8);
    p.vypis_text(95, y + 1, QStringLiteral("Typ: "));
    pismo(fsBold, 10);
    vpravo(140, y + 1, system);
    pismo(fsItalic, 8);
    p.vypis_text(95, y + 5.5, QStringLiteral("Výška komína:"));
    pismo(fsBold, 10);
    vpravo(140, y + 5.5, bunka(3, 102) + QStringLiteral(" m"));
    pismo(fsItalic, 8);
    p.vypis_text(95, y + 10,
                 kerama ? QStringLiteral("Priedchu:") : QStringLiteral("Svetlosť prieduchu:"));

    // With 200 and 120 in the two cells, KERAMA prints "200/200-120/120" and other systems
    // "200/120". With the second cell empty they print "200/200" and "200".
    const QString dn1 = bunka(5, 102);
    const QString dn2 = bunka(6, 102);
    const QChar lomka = QLatin1Char('/');
    QString svetlost;
    if (!dn2.isEmpty())
        svetlost =
            kerama ? dn1 + lomka + dn1 + QLatin1Char('-') + dn2 + lomka + dn2 : dn1 + lomka + dn2;
    else
        svetlost = kerama ? dn1 + lomka + dn1 : dn1;
    // The form with four numbers is the longest and grows leftwards from 140 mm towards its label,
    // so it gets the smaller, lighter type.
    if (kerama && !dn2.isEmpty())
        pismo({}, 8);
    else
        pismo(fsBold, 10);
    vpravo(140, y + 10, svetlost);
    y += 15;
}

// The positions 10, 20, 160, 180 and 200 mm are the same as in prvok and have to change together
// with them. Row 111 holds separate headings for unit and line values, picked by the same cena1ks
// switch as the values below.
void Strana::nadpisy_stlpcov(double Y)
{
    pismo(fsItalic, 7);
    p.vypis_text(10, Y, bunka(3, 111));
    p.vypis_text(20, Y, bunka(4, 111));
    vpravo(160, Y, bunka(5, 111));
    if (u.ceny)
        vpravo(200, Y, bunka(u.cena1ks ? 22 : 23, 111));
    vpravo(180, Y, bunka(u.cena1ks ? 8 : 9, 111));
    p.Obdlznik_vypln(10, Y + 3.8, 205, Y + 4, kCierna, kCierna);
}

// Draws up to three layers from top to bottom: the picture, the detail line and the row itself.
// Each moves y before the next is placed, so a row is 5 mm high, 8 mm with details, and taller by
// the picture's height less 0.5 mm.
void Strana::prvok(int r)
{
    if (u.obrazky) {
        const QString meno = bunka(15, r);
        const QImage obr = u.obrazok_prvku(meno);
        if (!obr.isNull()) {
            const int h = u.obr_velkost;
            // Keeps the picture's proportions at a height of h mm, cut to whole millimetres: at 13
            // mm a 300 x 200 picture becomes 19 mm wide. The 64-bit product cannot overflow with a
            // large height setting, and obrazok_prvku returns no picture of zero height to divide
            // by.
            const qint64 w = qint64(h) * obr.width() / obr.height();
            p.Vykresli_Obrazok(obr, 35, y + 1, 35 + double(w), y + 1 + h, meno);
            // The row's texts start below the picture, never over it.
            y = y + h - 0.5;
        }
    }
    if (u.podrobnosti) {
        pismo(fsItalic, 6);
        // The line's own price is with VAT; this one is labelled as without.
        const QString cena = u.ceny ? QStringLiteral("Cena 1ks bez DPH ") +
                                          format_ceny(bunka(6, r)) + QStringLiteral(" €, ")
                                    : QString();
        // The separators are fixed, so an empty cell still leaves its comma or slash in the line.
        const QString detail = QStringLiteral("[ ") + cena + QStringLiteral("Hmotnosť 1ks: ") +
                               bunka(8, r) + QStringLiteral("kg, A/B/C ") + bunka(10, r) +
                               QLatin1Char('/') + bunka(11, r) + QLatin1Char('/') + bunka(12, r) +
                               QStringLiteral(",  ") + bunka(18, r) + QStringLiteral(",  ") +
                               bunka(19, r) + QStringLiteral(", ") + bunka(16, r) +
                               QLatin1Char(' ') + bunka(17, r) + QStringLiteral(" ]");
        p.vypis_text_po(50, y + 2, detail, 205);
        y += 3;
    }

    pismo({}, 8);
    const QString kod = bunka(3, r);
    // Column 24 may replace the code on paper only. The unit below is still looked up by the code
    // in column 3.
    const QString tlacovy = bunka(24, r);
    const QString zobrazeny = tlacovy.isEmpty() ? kod : tlacovy;
    const QString pocet =
        bunka(5, r) + (kMetre.contains(kod) || u.metre.contains(kod) ? QStringLiteral(" m")
                                                                     : QStringLiteral(" ks"));
    // The name column stays at 20 mm: a longer code is shortened before it,
    // the name stops before the count.
    p.vypis_text_po(10, y + 2, zobrazeny, 19.5);
    // The count is measured in the font it is printed in, and the name is cut 1.5 mm before it
    // begins.
    p.vypis_text_po(20, y + 2, bunka(4, r), 160 - p.sirka_textu(pocet) - 1.5);
    vpravo(160, y + 2, pocet);
    // Columns 6 and 8 hold the price and weight of one piece, 7 and 9 those of the whole line.
    // sucet_riadkov makes the same choice for prices and must follow any change here. Without
    // prices the weight stays in its place.
    if (u.cena1ks) {
        if (u.ceny)
            vpravo(200, y + 2, peniaze(s_dph(bunka(6, r))));
        vpravo(180, y + 2, hmotnost(bunka(8, r)));
    } else {
        if (u.ceny)
            vpravo(200, y + 2, peniaze(s_dph(bunka(7, r))));
        vpravo(180, y + 2, hmotnost(bunka(9, r)));
    }
    y += 5;
}

// Draws the weight lines and, if there is room, the summary. After a false the next page runs the
// whole block again from 25 mm, where it must fit: the lines end at 38 mm at the latest and 38 +
// 90 is far below 280. So a finished list needs at most one more page.
bool Strana::koniec_zoznamu()
{
    if (y + 20 > kSpodok)
        return false;
    p.Obdlznik_vypln(10, y + 1.8, 205, y + 2, kCierna, kCierna);
    y += 3;
    // A price entered by the user does not come from the list, so the list's own totals are left
    // out beside it. The weights are printed in either case.
    const bool cenaZostavy = u.ceny && !u.vlastna_cena;
    pismo(fsBold, 8);
    p.vypis_text(120, y, QStringLiteral("Orientačná hmotnosť:"));
    vpravo(180, y, hmotnost(bunka(3, 106)));
    if (cenaZostavy)
        vpravo(200, y, peniaze(s_dph(bunka(5, 106))));
    y += 5;
    // The second line gives the weight and price for all assemblies together. With one assembly,
    // or a count that cannot be read, it is left out.
    if (citaj(u.prostredie, bunka(3, 107)) > 1) {
        pismo(fsBold, 8);
        p.vypis_text_po(10, y, bunka(4, 107), 54);
        p.vypis_text(55, y, QStringLiteral("Počet komínových zostáv:"));
        p.vypis_text(140, y, bunka(3, 107) + QStringLiteral(" ks"));
        vpravo(180, y, hmotnost(bunka(4, 106)));
        if (cenaZostavy)
            vpravo(200, y, peniaze(s_dph(bunka(7, 106))));
        y += 5;
    }
    p.Obdlznik_vypln(10, y + 0.8, 205, y + 1, kCierna, kCierna);
    // The 90 mm cover the tallest summary: four extra lines move E from S + 30 to S + 50, and the
    // box for the skonto ends at E + 37 = S + 87. A new line in the summary needs this reserve
    // checked again.
    if (y + 90 > kSpodok)
        return false; // the summary goes to the next page
    sumar(y);
    return true;
}

// S is the top of the summary. The left half stands at fixed distances from it, while the lower
// right half moves down with the number of extra charges.
void Strana::sumar(double S)
{
    // Texts of the left half stop before the right half's amounts and boxes.
    constexpr double kVlavoHore = 119, kVlavo = 108;
    p.Obdlznik_vypln(10, S + 11, 205, S + 12, kTmavoCervena, kTmavoCervena);
    pismo(fsItalic, 8);
    p.vypis_text(15, S + 15, u.vypracoval_popis);
    pismo(fsBold, 8);
    // value(i) gives an empty text for a missing line, so the list may hold fewer than three.
    for (int i = 0; i < 3; ++i)
        p.vypis_text_po(45, S + 15 + 5 * i, u.autor.value(i), kVlavoHore);

    p.Obdlznik_vypln(10, S + 30, 110, S + 34, kStriebrna, kStriebrna);
    pismo(fsItalic, 8);
    p.vypis_text(15, S + 30, u.dna_popis);
    p.vypis_text(50, S + 30, u.platnost_popis);
    pismo(fsBold, 8);
    p.vypis_text(30, S + 30, u.datum_dna);
    p.vypis_text(82, S + 30, u.datum_platnosti);

    pismo(fsItalic, 8);
    p.vypis_text(15, S + 35, u.urcene_pre_popis);
    pismo(fsBold, 8);
    p.vypis_text_po(45, S + 35, u.odberatel.value(0), kVlavo);
    p.vypis_text_po(45, S + 40, u.odberatel.value(1), kVlavo);
    pismo(fsItalic, 8);
    p.vypis_text(15, S + 45, u.kontakt_popis);
    pismo(fsBold, 8);
    p.vypis_text_po(45, S + 45, u.kontakt, kVlavo);
    pismo(fsItalic, 8);
    p.vypis_text(15, S + 50, u.mail_popis);
    pismo(fsBold, 8);
    p.vypis_text_po(45, S + 50, u.mail, kVlavo);
    pismo(fsBold, 8);
    for (int i = 0; i < 3; ++i)
        p.vypis_text_po(15, S + 55 + 5 * i, u.poznamky.value(i), kVlavo);

    // A caption at 120 mm and its amount ending at 200 mm; the caption stops
    // before the amount.
    const auto riadok = [this](double Y, const QString &popis, const QString &suma) {
        // The amount is printed in bold, so it is measured in bold before the caption is set in
        // italics. Measured in italics, the caption's limit would not match the amount's real left
        // edge.
        pismo(fsBold, 8);
        const double sirka = p.sirka_textu(suma);
        pismo(fsItalic, 8);
        p.vypis_text_po(120, Y, popis, 200 - sirka - 1.5);
        pismo(fsBold, 8);
        vpravo(200, Y, suma);
    };
    const float k = u.k;
    // Kept as text because the comparison below has to use the amount the reader sees, not the
    // unrounded product.
    const QString zakladna = cislo_na_text(citaj(u.prostredie, u.cena_material) * k);
    riadok(S + 15, u.zakladna_cena_popis, peniaze(zakladna));
    // Lines rounded one by one may miss the total by some cents: say so
    // between the caption and the amount.
    const double q = citaj(u.prostredie, bunka(3, 107));
    if (u.ceny && !u.vlastna_cena && q > 0) {
        const qint64 polozky = qRound64(sucet_riadkov());
        // Example with 23 % VAT: three lines of 0.99 print as 1.22 each, together 3.66, while the
        // total 2.97 * 1.23 prints as 3.65. As 366 and 365 cents differ, the note appears.
        // Comparing whole cents keeps float errors from causing it.
        if (qRound64(double(polozky) * q) != centy(zakladna)) {
            QString text = QStringLiteral("(položky spolu: ") +
                           peniaze(cislo_na_text(float(double(polozky) / 100.0)));
            // The sum in the note is for one assembly, so with more of them the count is added,
            // for example " × 2".
            if (q != 1)
                text += QStringLiteral(" × ") + bunka(3, 107);
            text += QLatin1Char(')');
            pismo(fsBold, 8);
            // The note fills the gap between caption and amount, so each of them is measured in
            // its own style before the small type is chosen.
            const double od = 200 - p.sirka_textu(peniaze(zakladna)) - 1.5;
            pismo(fsItalic, 8);
            const double x = 120 + p.sirka_textu(u.zakladna_cena_popis) + 1.5;
            pismo(fsItalic, 6);
            p.vypis_text_po(x, S + 15.8, text, od);
        }
    }
    // Without a discount the line at S + 20 stays blank and nothing below moves up.
    if (citaj(u.prostredie, u.zlava) > 0) {
        const QString suma = peniaze(cislo_na_text(k * citaj(u.prostredie, u.cena_zlava)));
        riadok(S + 20, u.zlava_popis, suma);
        // Discounts of 10 and 5 print as "[ 10% + 5% ]", and a second one that is zero or empty is
        // left out.
        const QString percenta = citaj(u.prostredie, u.zlava2) > 0
                                     ? QStringLiteral(" [ ") + u.zlava + QStringLiteral("% + ") +
                                           u.zlava2 + QStringLiteral("% ]")
                                     : QStringLiteral(" [ ") + u.zlava + QStringLiteral("% ]");
        pismo(fsBold, 8);
        p.vypis_text_po(160, S + 20, percenta, 200 - p.sirka_textu(suma) - 1.5);
    }

    // E is the height of the next extra line and, after the last one, the base for both boxes
    // below. Each charge printed pushes them down by 5 mm.
    double E = S + 30;
    const auto extra = [&](const QString &popis, const QString &suma) {
        riadok(E, popis, suma);
        E += 5;
    };
    // Only an empty text drops the line: a charge entered as "0" is still printed with its zero
    // amount.
    if (!u.doprava.isEmpty())
        extra(u.doprava_popis, peniaze(cislo_na_text(k * citaj(u.prostredie, u.doprava))));
    if (!u.montaz.isEmpty())
        extra(u.montaz_popis, peniaze(cislo_na_text(k * citaj(u.prostredie, u.montaz))));
    if (!u.ine.isEmpty())
        extra(u.ine_popis, peniaze(cislo_na_text(k * citaj(u.prostredie, u.ine))));
    // This amount is printed as it was read, while the three charges above are multiplied by k.
    if (u.expres)
        extra(u.expres_popis, peniaze(cislo_na_text(citaj(u.prostredie, u.expres_suma))));

    p.Obdlznik_vypln(110, E + 4, 205, E + 15, kTmavoCervena, kTmavoCervena);
    pismo(fsItalic, 10, kBiela);
    p.vypis_text(120, E + 5, u.bez_dph_popis);
    p.vypis_text(120, E + 10, u.s_dph_popis);
    pismo(fsBold, 10, kBiela);
    p.vypis_text(160, E + 10, u.dph + QStringLiteral("% "));
    // Both totals come ready from the window and are only formatted, so the page shows the same
    // result as the screen.
    vpravo(200, E + 5, peniaze(u.cena_bez_dph));
    vpravo(200, E + 10, peniaze(u.cena_s_dph));

    if (citaj(u.prostredie, u.skonto) > 0) {
        p.Obdlznik_vypln(110, E + 17, 205, E + 37, kSiva, kSiva);
        pismo(fsItalic, 10, kBiela);
        p.vypis_text(120, E + 19, u.skonto_popis);
        pismo(fsBold, 10, kBiela);
        p.vypis_text(160, E + 19, u.skonto + QStringLiteral("%"));
        vpravo(200, E + 19, peniaze(u.skonto_suma));
        pismo({}, 8, kBiela);
        p.vypis_text(120, E + 24, u.bez_dph_popis);
        vpravo(200, E + 24, peniaze(u.skonto_bez_dph));
        pismo(fsBold, 10, kBiela);
        p.vypis_text(120, E + 28, u.s_dph_popis);
        vpravo(200, E + 28, peniaze(u.skonto_s_dph));
        pismo(fsItalic, 7, kBiela);
        p.vypis_text_po(130, E + 33, QStringLiteral(" Cena platná za podmienok ") + u.firma, 205);
    }
}

// Rounds each line to cents before adding, as the paper shows them. Unit prices are multiplied by
// the count, which may be a fraction for goods sold by the metre: 1.22 at 2.5 m adds 305 cents.
// The sum therefore stays a double and the caller rounds it. The rows taken must be those that
// navstiv prints.
double Strana::sucet_riadkov() const
{
    double sucet = 0;
    const int riadkov = u.data ? u.data->RowCount() : 0;
    for (int r = 112; r < riadkov; ++r) {
        if (bunka(3, r).isEmpty())
            continue;
        if (u.cena1ks)
            sucet += double(centy(s_dph(bunka(6, r)))) * double(citaj(u.prostredie, bunka(5, r)));
        else
            sucet += double(centy(s_dph(bunka(7, r))));
    }
    return sucet;
}

// Stands at a fixed place whatever y is. The small line at 290 mm is shared by three texts: the
// version on the left, the page number in the middle and the VAT note on the right.
void Strana::pata()
{
    p.Obdlznik_vypln(10, 280, 205, 290, kTmavoCervena, kTmavoCervena);
    pismo({}, 10, kBiela);
    p.vypis_text_stred_v(110, 280, u.adresa, 15, 205);
    p.vypis_text_stred_v(110, 285, u.kontakt_vyrobcu, 15, 205);
    pismo(fsBold, 6);
    // Without prices there is nothing the sentence could be about.
    const QString dph = u.ceny ? QStringLiteral("Ceny položiek sú vrátane DPH. ") : QString();
    double koniec = 205 - p.sirka_textu(dph) - 1.5;
    // While pages are being counted the total is 0 and no number is printed. That cannot change
    // the count, as the footer is drawn after the page break is decided.
    if (stav.stran > 0) {
        const QString strana = QStringLiteral("Strana %1 z %2").arg(stav.strana).arg(stav.stran);
        const double sirka = p.sirka_textu(strana);
        p.vypis_text_stred(110, 290, strana);
        // The version text must stop before whichever neighbour begins first. A page number 20 mm
        // wide, centred on 110, sets the limit at 110 - 10 - 1.5 = 98.5 mm.
        koniec = std::min(koniec, 110 - sirka / 2 - 1.5);
    }
    p.vypis_text_po(10, 290,
                    QStringLiteral("Verzia FUMORA Systems: ") + u.verzia_programu +
                        QStringLiteral(" verzia databázy: ") + u.verzia_databazy,
                    koniec);
    if (!dph.isEmpty())
        vpravo(205, 290, dph);
}

// An empty path, a missing file, a folder and a file Qt cannot decode all give a null image, which
// callers test before drawing.
QImage obrazok(const QString &subor)
{
    return !subor.isEmpty() && QFileInfo(subor).isFile() ? QImage(subor) : QImage();
}

} // namespace

// "23" gives k = 1.23. Unreadable text counts as 0 and gives k = 1, while dph still keeps the text
// for printing. Set prostredie first, or a bad number is not logged.
void UdajeStrany::nastav_dph(const QString &text)
{
    dph = text;
    k = citaj(prostredie, text) / 100.0f + 1.0f;
}

QImage UdajeStrany::obrazok_prvku(const QString &meno) const
{
    // The name comes from the quote file: a plain file name in the folder,
    // nothing that leads elsewhere.
    if (meno.isEmpty() || meno.contains(QLatin1Char('/')) || meno.contains(QLatin1Char('\\')) ||
        meno == QLatin1String("..") || meno == QLatin1String("."))
        return {};
    const auto it = m_obrazky.constFind(meno);
    if (it != m_obrazky.constEnd())
        return *it;
    QImage obr = obrazok(priecinok_obrazkov + meno);
    if (!obr.isNull() && (obr.width() <= 0 || obr.height() <= 0))
        obr = QImage();
    // Failures are stored too, so a missing picture is looked for on disk once per UdajeStrany and
    // not again for each row and pass. A file changed later is seen only by a new UdajeStrany.
    m_obrazky.insert(meno, obr);
    return obr;
}

// Texts, switches and images are taken over here, but the grid and the environment are only
// pointed to, so the window must outlive the result and its grid must not change between the
// passes.
UdajeStrany udaje_strany(const TFUMORA_systems &o, const Ttlacovy_formular &t)
{
    UdajeStrany u;
    u.prostredie = &o.program().prostredie();
    u.data = &o.CP_data_tabulka;
    u.verzia_programu = o.CP_Hodnoty.Values(QStringLiteral("vezia_programu"));
    u.verzia_databazy = o.CP_Hodnoty.Values(QStringLiteral("vezia_databazy"));

    u.maloobchod = o.LA_maloobchod.Text();
    u.ponuka_cislo_popis = o.ZA_LA_cislo_ponuky.Caption();
    u.cislo_ponuky = o.cislo_ponuky_label.Caption();
    u.nadpis = o.HL_LA_Orientacna_ponuka.Caption();
    u.logo = obrazok(t.LOGO_IMAGE.Picture());
    u.logo_systemu = obrazok(o.I_logo_systemu2.Picture());

    u.obrazky = t.chb_obrazky.Checked();
    u.podrobnosti = t.chb_prvok_podrobnost.Checked();
    u.cena1ks = t.chb_prvok_cena1ks.Checked();
    // Prices are printed while this box is checked. Unchecked, the price columns and the footer's
    // VAT note disappear, but the summary's amounts stay.
    u.ceny = t.chb_tlac_bez_cien.Checked();
    // Anything but a positive whole number keeps the design height.
    bool cislo = false;
    const int velkost = t.obr_velkost.Text().trimmed().toInt(&cislo);
    u.obr_velkost = cislo && velkost > 0 ? velkost : 13;
    // The folder is joined as plain text, so cesta has to end with a separator.
    u.priecinok_obrazkov = o.cesta + QStringLiteral("obr/");
    u.vlastna_cena = o.VlastnaCena;
    u.nastav_dph(o.ZA_ED_DPH.Text());
    // Without a catalogue only the fixed codes of kMetre count as metres. Each code is checked to
    // exist before its row is looked up, and one already found is not searched again.
    if (const Katalog *db = t.katalog) {
        const TPubStrGrid &g = o.CP_data_tabulka;
        for (int r = 112; r < g.RowCount(); ++r) {
            const QString kod = g.Cells(3, r);
            if (!kod.isEmpty() && !u.metre.contains(kod) && db->Existuje_prvok(kod) &&
                db->TAB1.Cells(9, db->PrvokToIndex(kod, 3)).trimmed() == QLatin1String("bm"))
                u.metre.insert(kod);
        }
    }

    // The window's label is shorter for lack of room; paper has the room.
    u.vypracoval_popis = QStringLiteral("Ponuku vypracoval:");
    u.autor = o.ZA_Memo1.Lines();
    u.dna_popis = o.ZA_LA_dna.Caption();
    u.platnost_popis = o.ZA_LA_platnost.Caption();
    u.datum_dna = o.Datum_vyhotovenia.Text();
    u.datum_platnosti = o.Datum_platnosti.Text();
    u.urcene_pre_popis = o.ZA_LA_odberatel.Caption();
    u.odberatel = o.ZA_memo_odberatel.Lines();
    u.kontakt_popis = o.ZA_LA_kontakt.Caption();
    u.kontakt = o.ZA_kontakt.Text();
    u.mail_popis = o.ZA_LA_email.Caption();
    u.mail = o.ZA_email.Text();
    u.poznamky = o.SU_ME_text1.Lines();

    u.zakladna_cena_popis = o.ZA_cena_zostam.Caption();
    u.cena_material = o.ZA_ED_cena_material.Text();
    u.zlava_popis = o.ZA_LA_zlava.Caption();
    u.zlava = o.ZA_ED_zlava.Text();
    u.zlava2 = o.ZA_ED_zlava2.Text();
    u.cena_zlava = o.ZA_ED_cena_material_zlava.Text();
    u.doprava_popis = o.SU_LA_doprava.Caption();
    u.doprava = o.SU_doprava.Text();
    u.montaz_popis = o.SU_LA_montaz.Caption();
    u.montaz = o.SU_montaz.Text();
    u.ine_popis = o.SU_ED1_ine.Text();
    u.ine = o.SU_ED2_ine.Text();
    u.expres = o.CB_ex_dor.Checked();
    u.expres_popis = o.CB_ex_dor.Caption();
    u.expres_suma = o.SU_ED2_expressDPH.Text();
    u.bez_dph_popis = o.ZA_LA_cena_bez_DPH.Caption();
    u.s_dph_popis = o.ZA_LA_cena_s_DPH.Caption();
    u.cena_bez_dph = o.ZA_LA_h_cena_bez_DPH.Caption();
    u.cena_s_dph = o.ZA_LA_h_cena_s_DPH.Caption();
    u.skonto_popis = o.SKONTO_LA.Caption();
    u.skonto = o.SKONTO_ED_vyska.Text();
    u.skonto_suma = o.SKONTO_LA_vyska.Caption();
    u.skonto_bez_dph = o.SKONTO_LA_bez_dpH.Caption();
    u.skonto_s_dph = o.SKONTO_LA_vyska_s_dph.Caption();

    u.adresa = o.zahlavie_Label2.Caption();
    u.kontakt_vyrobcu = o.zahlavie_Label1.Caption();
    u.firma = QStringLiteral(FUMORA_FIRMA);
    return u;
}

// A new Strana for each call puts y back to the top, while stav carries the list's position on.
bool Vykresli_Stranu(TlacovePlatno &p, const UdajeStrany &u, StavStrany &stav)
{
    return Strana(p, u, stav).kresli();
}

void Vykresli_Stranu_Vykresu(TlacovePlatno &p, const UdajeStrany &u, const nacrt::Vykres &v,
                             StavStrany &stav)
{
    Strana s(p, u, stav);
    // kresli does not run for this page, so its number is raised here. stav.strana must hold the
    // number of the page before it.
    ++stav.strana;
    s.hlavicka();
    // Whose chimney it is, under the header's bar.
    p.NastavFont(kArial, fsItalic, 8);
    p.Font.Color = kCierna;
    p.vypis_text(10, 20, u.urcene_pre_popis);
    p.vypis_text(140, 20, u.dna_popis);
    p.NastavFont(kArial, fsBold, 8);
    p.vypis_text_po(30, 20, u.odberatel.value(0), 138);
    p.vypis_text_po(150, 20, u.datum_dna, 205);
    nacrt::kresli_vykres(p, v, 15, 27, 180, 250);
    s.pata();
}

std::vector<ZaznamStrany> rozloz_strany(const UdajeStrany &u, const nacrt::Vykres *vykres)
{
    std::vector<ZaznamStrany> strany;
    TlacovePlatno p;
    p.prostredie = u.prostredie;
    // Hundredths of a millimetre keep the recorded positions exact.
    p.PixelsPerMmX = p.PixelsPerMmY = 100;
    // Once to count the pages, once with their number known.
    int stran = 0;
    // The first round runs with the total 0 and serves only to count. The second starts again with
    // empty records and a new state, and its footers carry the number.
    for (int prechod = 0; prechod < 2; ++prechod) {
        strany.clear();
        StavStrany stav;
        stav.stran = stran;
        bool dalsia = true;
        while (dalsia) {
            strany.emplace_back();
            // Adding a page may move the vector's elements, so the canvas gets the new record's
            // address each time before drawing.
            p.zaznam = &strany.back();
            dalsia = Vykresli_Stranu(p, u, stav);
        }
        if (vykres) {
            strany.emplace_back();
            p.zaznam = &strany.back();
            Vykresli_Stranu_Vykresu(p, u, *vykres, stav);
        }
        stran = int(strany.size());
    }
    p.zaznam = nullptr;
    return strany;
}

// ---------------------------------------------------------------- the two passes

namespace {

// Gives the canvas back as it was: no surface, the preview's font sizes.
class ObnovaPlatna
{
public:
    // Create it before font_velkost_pri is changed, since the value found here is the one put
    // back. The scale is not restored: the preview and the printing each set their own at the
    // start.
    explicit ObnovaPlatna(Ttlacovy_formular &t)
        : m_t(t)
        , m_pixely(t.font_velkost_pri)
    {}
    ~ObnovaPlatna()
    {
        m_t.List_Strany = nullptr;
        m_t.font_velkost_pri = m_pixely;
    }
    ObnovaPlatna(const ObnovaPlatna &) = delete;
    ObnovaPlatna &operator=(const ObnovaPlatna &) = delete;

private:
    Ttlacovy_formular &m_t;
    bool m_pixely;
};

// Pass 1: every page on the scratch surface (laid out, not painted), counted.
int prvy_prechod(Ttlacovy_formular &t, const UdajeStrany &u)
{
    // With no surface the pages are laid out as usual but nothing is painted. stav.stran stays 0,
    // which also leaves out the page number.
    t.List_Strany = nullptr;
    StavStrany stav;
    int pocet = 1;
    bool dalsia = true;
    for (int j = 1; dalsia; ++j) {
        // Runs one page behind the count, so both callers store the final number, with the
        // drawing's page, after this returns.
        t.LIST_POCET = pocet;
        pocet = j;
        t.LA_strana_pocet.setCaption(QString::number(pocet));
        dalsia = Vykresli_Stranu(t, u, stav);
    }
    return pocet;
}

// The quote's pages and, when asked for, the drawing's page after them.
int pocet_stran(Ttlacovy_formular &t, const UdajeStrany &u)
{
    return prvy_prechod(t, u) + (t.chb_vykres.Checked() ? 1 : 0);
}

void nahlad(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    // The label itself holds the current page. Text that is no number reads as 0 and is raised to
    // 1 below.
    int strana = t.LA_strana.Caption().toInt();
    if (t.Meno_TL == t.TL_sipka_L.Name())
        --strana;
    else if (t.Meno_TL == t.TL_sipka_P.Name())
        ++strana;
    else if (t.Meno_TL == t.TL_sipka_LL.Name())
        strana = 1;
    else if (t.Meno_TL == t.TL_sipka_PP.Name())
        strana = t.LIST_POCET;
    if (strana < 1)
        strana = 1;
    // This limit is the count from the previous rendering. The page is checked again once the new
    // count is known.
    if (strana > t.LIST_POCET)
        strana = t.LIST_POCET;
    t.LA_strana.setCaption(QString::number(strana));

    // A window not yet laid out may have no size, and an image needs at least one pixel to be
    // painted on.
    const int sirka = std::max(1, t.Strana_IMG.Width());
    const int vyska = std::max(1, t.Strana_IMG.Height());
    QImage obraz(sirka, vyska, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    // The image stands for the full 210 x 297 mm, so 420 pixels across give 2 per millimetre. The
    // scale is set before counting so that both passes break the pages alike.
    t.PixelsPerMmX = sirka / 210.0;
    t.PixelsPerMmY = vyska / 297.0;

    ObnovaPlatna obnova(t);
    const UdajeStrany u = udaje_strany(o, t);
    const int pocet = pocet_stran(t, u);
    t.LIST_POCET = pocet;
    t.LA_strana_pocet.setCaption(QString::number(pocet));
    // A quote that has become shorter shows its last page, not an empty one.
    if (strana > pocet) {
        strana = pocet;
        t.LA_strana.setCaption(QString::number(strana));
    }
    const bool vykres = t.chb_vykres.Checked() && strana == pocet;

    {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        StavStrany stav;
        stav.stran = pocet;
        if (vykres) {
            t.List_Strany = &p;
            // The drawing is the last page and raises the number itself, so the quote's pages need
            // not be run for it.
            stav.strana = pocet - 1;
            Vykresli_Stranu_Vykresu(t, u, nacrt::vykres_zostavy(o, t.katalog), stav);
        }
        // The pages after the shown one change nothing that is seen.
        for (int j = 1; !vykres && j <= strana; ++j) {
            // Earlier pages are run without a painter only to bring stav to the row where the
            // shown page starts.
            t.List_Strany = j == strana ? &p : nullptr;
            if (!Vykresli_Stranu(t, u, stav))
                break;
        }
        // The painter ends with this block, so the canvas must let go of it first. The image is
        // handed over only after painting on it has finished.
        t.List_Strany = nullptr;
    }
    t.Strana_IMG.setObraz(obraz);
}

} // namespace

int vytlac_strany(Ttlacovy_formular &t, const TFUMORA_systems &o, QPagedPaintDevice &zariadenie)
{
    ObnovaPlatna obnova(t);
    // Sizes in pixels belong to the fitted preview, never to paper.
    t.font_velkost_pri = false;
    // Takes the scale from the device before the pages are counted, so the count is made for the
    // surface that is printed.
    t.InitParameters(zariadenie);
    const UdajeStrany u = udaje_strany(o, t);
    const int pocet = pocet_stran(t, u);
    t.LIST_POCET = pocet;
    t.LA_strana_pocet.setCaption(QString::number(pocet));

    QPainter p;
    zacni_strany(p, zariadenie);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    t.List_Strany = &p;
    try {
        StavStrany stav;
        stav.stran = pocet;
        // A new sheet is started only after a page that asked for another one, so no blank sheet
        // follows the last.
        while (Vykresli_Stranu(t, u, stav))
            zariadenie.newPage();
        if (t.chb_vykres.Checked()) {
            zariadenie.newPage();
            // The same stav goes on, so the drawing gets the number after the last quote page.
            Vykresli_Stranu_Vykresu(t, u, nacrt::vykres_zostavy(o, t.katalog), stav);
        }
    } catch (...) {
        // The canvas must drop the painter while it still exists, and ending it here closes the
        // job before the exception goes on.
        t.List_Strany = nullptr;
        p.end();
        throw;
    }
    t.List_Strany = nullptr;
    p.end();
    return pocet;
}

void Vykresli_Stranu_CP(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    if (t.Meno_TL != t.TL_TLAC.Name()) {
        nahlad(t, o);
        return;
    }
    QPagedPaintDevice *tlaciaren =
        t.tlaciaren ? t.tlaciaren->PrintDialog(QStringLiteral("FUMORA document")) : nullptr;
    // With no printer object, or no device returned by the dialog, nothing is printed and the
    // preview stays as it is.
    if (!tlaciaren)
        return;
    vytlac_strany(t, o, *tlaciaren);
}

// Uses the printing path with the PDF as its device, so pages are counted and broken for the PDF's
// own scale. The page count is not passed on, only whether the file was written.
bool uloz_pdf(Ttlacovy_formular &t, const TFUMORA_systems &o, const QString &subor, QString *chyba)
{
    return zapis_pdf(
        subor, QStringLiteral("FUMORA document"),
        [&](QPagedPaintDevice &pdf) { vytlac_strany(t, o, pdf); }, chyba);
}

} // namespace fumora
