#pragma once

// The window "Porovnať varianty": the open quote's height and flue size built
// in up to four systems on windows of their own, side by side, each one
// opening as a quote with one click; printed and saved as PDF.

#include "engine/zostavenie.h"
#include "okna/formular.h"
#include "okna/oblast.h"
#include "predaj/porovnanie.h"
#include "predaj/stranky.h"
#include "tables/pubstrgrid.h"

#include <array>
#include <vector>

namespace fumora {

class TFUMORA_systems;
class Ttlacovy_formular;
class Prostredie;

class TPorovnanie : public TFormular
{
public:
    // tlac: the print window whose printer prints the comparison (none: no
    // printing); postav builds each variant on a window of its own.
    TPorovnanie(TFUMORA_systems &okno, Ttlacovy_formular *tlac, zostavenie::Postav postav);

    FUMORA_OVLADAC(TLabel, LA_vyska);
    FUMORA_OVLADAC(TEdit, ED_vyska);
    FUMORA_OVLADAC(TLabel, LA_dn);
    FUMORA_OVLADAC(TEdit, ED_dn);
    FUMORA_OVLADAC(TLabel, LA_systemy);
    FUMORA_OVLADAC(TComboBox, CB_variant1, nullptr, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TComboBox, CB_variant2, nullptr, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TComboBox, CB_variant3, nullptr, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TComboBox, CB_variant4, nullptr, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TButton, TL_porovnat);

    // Row captions in column 0, a variant per column.
    TPubStrGrid Tabulka_porovnania;
    TMriezka Tabulka_porovnania_ovladac{r, QStringLiteral("Tabulka_porovnania"),
                                        Tabulka_porovnania};
    FUMORA_OVLADAC(TButton, TL_otvorit1);
    FUMORA_OVLADAC(TButton, TL_otvorit2);
    FUMORA_OVLADAC(TButton, TL_otvorit3);
    FUMORA_OVLADAC(TButton, TL_otvorit4);
    // The sizes used in place of the one asked for, and what failed.
    FUMORA_OVLADAC(TMemo, ME_poznamky);

    FUMORA_OVLADAC(TButton, TL_tlacit);
    FUMORA_OVLADAC(TButton, TL_uloz_pdf);
    FUMORA_OVLADAC(TButton, TL_zavriet);

    std::array<TComboBox *, predaj::kMaxVariantov> vybery();
    std::array<TButton *, predaj::kMaxVariantov> otvorenia();

    // The last comparison, in the order of the columns.
    const std::vector<predaj::Variant> &varianty() const { return m_varianty; }
    const QString &vyska() const { return m_vyska; }
    const QString &dn() const { return m_dn; }

    // Takes the open quote's height and DN (8 and 150 without one), offers
    // the system buttons and shows the window.
    void otvor();
    // Builds the chosen systems; the table, the notes and the open buttons
    // follow.
    void porovnaj();
    // Variant i (from 0) as a quote of the main window: the open quote is
    // closed first the usual way (saved when asked); a close that does not
    // happen keeps it and opens nothing.
    void otvor_ako_ponuku(int i);
    void tlacit();
    void uloz_pdf();

private:
    void zobraz();

    TFUMORA_systems &m_okno;
    Prostredie &m_prostredie;
    Ttlacovy_formular *m_tlac;
    zostavenie::Postav m_postav;
    QStringList m_tlacidla; // the system buttons behind the lists' items
    std::vector<predaj::Variant> m_varianty;
    QString m_vyska, m_dn;
};

// The pages of a comparison: a heading, the table and the notes.
predaj::KresliStranu strany_porovnania(const Prostredie &prostredie,
                                       const std::vector<predaj::Variant> &varianty,
                                       const QString &vyska, const QString &dn);

// The quote menu's item "Porovnať varianty".
void zapoj_porovnanie(TFUMORA_systems &okno, TPorovnanie &porovnanie);

} // namespace fumora
