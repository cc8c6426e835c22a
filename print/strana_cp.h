#pragma once

// The printed price quote: what one A4 page shows and where, where the
// element list breaks into pages, and the two-pass page engine that calls
// Vykresli_Stranu for each page with the same state until it says the quote
// is complete: the preview of one page on the print window's administrator's
// tab, printing through the print dialog, and the same pages in a PDF file.

#include "print/platno.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

namespace fumora {

class Prostredie;

class TFUMORA_systems;
class TPubStrGrid;
class Ttlacovy_formular;

// What the page reads: the collected quote grid, the print switches and the
// texts of the main window's quote controls, taken once per rendering.
// Captions default to the window's design texts.
struct UdajeStrany
{
    const TPubStrGrid *data = nullptr; // CP_data_tabulka
    // Where unreadable numbers are logged; unset, they count as 0 unlogged.
    const Prostredie *prostredie = nullptr;
    QString verzia_programu, verzia_databazy;

    QString maloobchod; // "Veľkoobchod" prints in the header
    QString ponuka_cislo_popis = QStringLiteral("Ponuka č.:");
    QString cislo_ponuky;
    QString nadpis = QStringLiteral("Cenová ponuka komínového systému  ");
    QImage logo;         // the maker's
    QImage logo_systemu; // of the open system

    bool obrazky = false;
    bool podrobnosti = false;
    bool cena1ks = true;
    bool ceny = true;
    int obr_velkost = 13;
    QString priecinok_obrazkov; // element pictures: a real folder ending in "/"
    bool vlastna_cena = false;  // the material price is the user's own
    QString dph = QStringLiteral("23");
    float k = 1.23f; // 1 + VAT / 100; nastav_dph sets both
    // Codes sold by the metre (catalogue unit "bm"), besides the fixed ones.
    QSet<QString> metre;

    QString vypracoval_popis = QStringLiteral("Ponuku vypracoval:");
    QStringList autor; // lines 1-3
    QString dna_popis = QStringLiteral("Dňa:");
    QString platnost_popis = QStringLiteral("Platnosť ponuky do:");
    QString datum_dna, datum_platnosti;
    QString urcene_pre_popis = QStringLiteral("Určená pre:");
    QStringList odberatel; // lines 1-2
    QString kontakt_popis = QStringLiteral("Kontakt:");
    QString kontakt;
    QString mail_popis = QStringLiteral("E-mail:");
    QString mail;
    QStringList poznamky; // lines 1-3
    QString zakladna_cena_popis = QStringLiteral("Základná cena:");
    QString cena_material;
    QString zlava_popis = QStringLiteral("Zľava:");
    QString zlava, zlava2, cena_zlava;
    QString doprava_popis = QStringLiteral("Doprava:");
    QString doprava;
    QString montaz_popis = QStringLiteral("Montáž:");
    QString montaz;
    QString ine_popis, ine; // the other amount's caption is the user's text
    bool expres = false;
    QString expres_popis = QStringLiteral("Expresné doručenie +7% ");
    QString expres_suma;
    QString bez_dph_popis = QStringLiteral("Cena bez DPH:");
    QString s_dph_popis = QStringLiteral("Cena s DPH:");
    QString cena_bez_dph, cena_s_dph;
    QString skonto_popis = QStringLiteral("Skonto (%)");
    QString skonto, skonto_suma, skonto_bez_dph, skonto_s_dph;

    // The maker: the footer's two lines and the name after the skonto note.
    QString adresa, kontakt_vyrobcu, firma;

    void nastav_dph(const QString &text);
    // An element picture of the folder; a null image when the name is no
    // plain file name there or the file is no readable picture.
    QImage obrazok_prvku(const QString &meno) const;

private:
    mutable QHash<QString, QImage> m_obrazky;
};

// The page data from the main window and the print window's switches.
UdajeStrany udaje_strany(const TFUMORA_systems &okno, const Ttlacovy_formular &tlac);

namespace nacrt {
struct Vykres;
}

// Where the next page goes on.
struct StavStrany
{
    int riadok = 0;             // the next grid row of the list
    bool zoznam_hotovy = false; // only the end block and the summary are left
    int strana = 0;             // the page drawn last, from 1
    int stran = 0;              // pages in all; 0 while they are being counted
};

// Draws one page; true when the quote goes on on another page.
bool Vykresli_Stranu(TlacovePlatno &p, const UdajeStrany &u, StavStrany &stav);

// The page of the chimney drawing after the quote's pages, with their
// header and footer.
void Vykresli_Stranu_Vykresu(TlacovePlatno &p, const UdajeStrany &u, const nacrt::Vykres &v,
                             StavStrany &stav);

// Lays out every page without painting, the drawing's page last when there
// is one; the record of each page.
std::vector<ZaznamStrany> rozloz_strany(const UdajeStrany &u,
                                        const nacrt::Vykres *vykres = nullptr);

// Renders the quote: with Meno_TL "TL_TLAC" it prints after the print dialog;
// the names of the four arrows page the preview; any other name redraws it.
void Vykresli_Stranu_CP(Ttlacovy_formular &t, const TFUMORA_systems &okno);

// Both passes onto a paged surface (a printer, a PDF writer), one sheet per
// page; the surface's printable area stands for the A4 sheet. Returns the
// number of pages. The job ends also when drawing fails (and the exception
// goes on).
int vytlac_strany(Ttlacovy_formular &t, const TFUMORA_systems &okno, QPagedPaintDevice &zariadenie);

// The pages with the window's switches as they are, into an A4 PDF with
// embedded fonts. False, with the reason in chyba, when the file could not be
// written; an existing file is then left as it was.
bool uloz_pdf(Ttlacovy_formular &t, const TFUMORA_systems &okno, const QString &subor,
              QString *chyba = nullptr);

} // namespace fumora
