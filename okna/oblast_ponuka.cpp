/*
 * Lays out the quote's header, summary and skonto panels at fixed coordinates and gives their
 * controls captions and starting texts; it calculates no price and connects no click handler. The
 * summary is a grid: riadok turns a row number into a y coordinate, the k constants fix the
 * columns, and euro, percento and vystup place the repeated pieces. The skonto panel shares those
 * columns but sets its rows by hand. The last three buttons belong to controls handed in by the
 * caller.
 */
#include "okna/oblast_ponuka.h"
#include "okna/program.h"

#include "tables/prostredie.h"

namespace fumora {

// The two references must be set before the buttons that take their addresses as parents. The
// class therefore declares them above its controls, since initialisation follows declaration
// order, not the order written here. Both controls must outlive this object.
OblastPonuka::OblastPonuka(Registr &registr, TOvladac &volbaSystemu, TOvladac &pracovnyPanel,
                           const Prostredie &prostredie)
    : Oblast(registr)
    , m_volbaSystemu(volbaSystemu)
    , m_pracovnyPanel(pracovnyPanel)
{
    // The reset at start-up hides the quote panels; they start hidden so.
    Panel_zahlavie.setBounds(0, 0, 1330, 40);
    Panel_zahlavie.Hide();

    Panel_hlavicka.setBounds(0, 40, 1330, 120);
    Panel_hlavicka.Hide();
    HL_LA_Orientacna_ponuka.setCaption(QStringLiteral("Cenová ponuka komínového systému  "));
    HL_LA_Orientacna_ponuka.setBounds(20, 10, 500, 30);
    HL_LA_Orientacna_ponuka.setFontBold(true);
    HL_LA_Orientacna_ponuka.setFontSize(14);
    HL_LA_Orientacna_ponuka.setFontColor(QColor(0x80, 0, 0));
    LA_maloobchod.setItems({QStringLiteral("Maloobchod"), QStringLiteral("Veľkoobchod")});
    LA_maloobchod.setText(QStringLiteral("Maloobchod"));
    // Starts 5 pixels right of the e-mail field, which ends at 935 + 240 = 1175.
    LA_maloobchod.setBounds(1180, 90, 130, 22);

    // Both dates are filled when a quote is created.
    const QString maskaDatumu = QStringLiteral("!99.99.0000");
    ZA_LA_dna.setCaption(QStringLiteral("Dňa:"));
    ZA_LA_dna.setBounds(860, 10, 130, 22);
    Datum_vyhotovenia.setEditMask(maskaDatumu);
    Datum_vyhotovenia.setBounds(995, 10, 90, 22);
    ZA_LA_platnost.setCaption(QStringLiteral("Platnosť ponuky do:"));
    ZA_LA_platnost.setBounds(860, 36, 130, 22);
    Datum_platnosti.setEditMask(maskaDatumu);
    Datum_platnosti.setBounds(995, 36, 90, 22);
    Datum_settt.setFormat(QStringLiteral("dd.MM.yyyy"));
    Datum_settt.setDate(prostredie.dnes());
    Datum_settt.setBounds(1090, 36, 110, 22);

    // Number, author and customer between the assembly's header and the
    // dates (caption left, field right); contact and e-mail under the dates.
    constexpr int kStlpec = 575, kPole = 665, kSirkaPola = 190;
    // Captions are 90 wide, so 575 + 90 meets the fields at 665; the fields end at 665 + 190 =
    // 855, just short of the date captions at 860.
    ZA_LA_cislo_ponuky.setCaption(QStringLiteral("Ponuka č.:"));
    ZA_LA_cislo_ponuky.setBounds(kStlpec, 2, 90, 18);
    cislo_ponuky_label.setBounds(kPole, 2, kSirkaPola, 18);
    cislo_ponuky_label.setFontBold(true);
    ZA_LA_vypracoval.setCaption(QStringLiteral("Vypracoval:"));
    ZA_LA_vypracoval.setBounds(kStlpec, 22, 90, 18);
    ZA_Memo1.setBounds(kPole, 22, kSirkaPola, 52);
    ZA_Memo1.setFontSize(8);
    ZA_LA_odberatel.setCaption(QStringLiteral("Určená pre:"));
    ZA_LA_odberatel.setBounds(kStlpec, 78, 90, 18);
    ZA_memo_odberatel.setBounds(kPole, 78, kSirkaPola, 38);
    ZA_memo_odberatel.setFontSize(8);
    ZA_LA_kontakt.setCaption(QStringLiteral("Kontakt:"));
    ZA_LA_kontakt.setBounds(860, 64, 70, 18);
    ZA_kontakt.setBounds(935, 62, 240, 20);
    ZA_LA_email.setCaption(QStringLiteral("E-mail:"));
    ZA_LA_email.setBounds(860, 88, 70, 18);
    ZA_email.setBounds(935, 86, 240, 20);
    BitBtn2.setBounds(1290, 4, 30, 22);
    BitBtn2.Hide();

    // Columns: caption, per cent, amount without VAT, amount with VAT.
    constexpr int kPopis = 10, kPercento = 130, kBez = 215, kS = 385;
    // An amount is 100 wide and its euro sign covers 103 to 123 from the column's edge, so the
    // kBez column ends at 338, before kS at 385.
    constexpr int kSirka = 100, kVyska = 22;
    // Rows count from 1 and lie 26 apart: row 1 is at 26, row 4 at 104. Controls 22 high leave a
    // gap of 4, and the space above row 1 holds the two column headings.
    auto riadok = [](int i) {
        return 26 + 26 * (i - 1);
    };
    // x is the left edge of the amount, not of the sign, so a caller passes the same column
    // constant for both.
    auto euro = [&](TLabel &l, int x, int y) {
        l.setCaption(QStringLiteral("€"));
        l.setBounds(x + kSirka + 3, y, 20, kVyska);
    };
    // Takes no x because percentages stand only in the kPercento column; the sign starts 3 past
    // the 50-wide field.
    auto percento = [&](TLabel &l, int y) {
        l.setCaption(QStringLiteral("%"));
        l.setBounds(kPercento + 53, y, 20, kVyska);
    };
    // For amounts the user must not type over. Fields placed without it, such as SU_doprava, are
    // not made read-only here.
    auto vystup = [&](TEdit &e, int x, int y) {
        e.setText(QStringLiteral("000000"));
        e.setReadOnly(true);
        e.setBounds(x, y, kSirka, kVyska);
    };

    Panel_sumar.setBounds(760, 500, 570, 300);
    Panel_sumar.Hide();
    Label9.setCaption(QStringLiteral("Cenu sú uvedené bez DPH"));
    Label9.setFontSize(8);
    Label9.setBounds(kBez, 2, 165, 18);
    // Heads the column of amounts with VAT at kS, as its caption says, whatever the member's name
    // suggests.
    ZA_LA_ceny_su_bez_DPH.setCaption(QStringLiteral("Cenu sú uvedené s DPH"));
    ZA_LA_ceny_su_bez_DPH.setFontSize(8);
    ZA_LA_ceny_su_bez_DPH.setBounds(kS, 2, 165, 18);

    int y = riadok(1);
    ZA_cena_zostam.setCaption(QStringLiteral("Základná cena:"));
    ZA_cena_zostam.setBounds(kPopis, y, 115, kVyska);
    // Read-only until the user type says otherwise.
    ZA_ED_cena_material.setText(QStringLiteral("000000"));
    ZA_ED_cena_material.setReadOnly(true);
    ZA_ED_cena_material.setBounds(kBez, y, kSirka, kVyska);
    euro(LabelEuro1, kBez, y);
    LabelEuro1.setFontColor(QColor(128, 128, 128));
    vystup(ZA_ED_cena_materialDPH, kS, y);
    euro(LabelEuro2, kS, y);

    y = riadok(2);
    ZA_LA_zlava.setCaption(QStringLiteral("Zľava:"));
    ZA_LA_zlava.setBounds(kPopis, y, 115, kVyska);
    ZA_ED_zlava.setText(QStringLiteral("0"));
    ZA_ED_zlava.setBounds(kPercento, y, 50, kVyska);
    percento(LabelPercento1, y);
    vystup(ZA_ED_cena_material_zlava, kBez, y);
    euro(LabelEuro3, kBez, y);
    vystup(ZA_ED_cena_material_zlavaDPH, kS, y);
    euro(LabelEuro4, kS, y);

    y = riadok(3);
    ZA_LA_zlava2.setCaption(QStringLiteral("Zľava 2:"));
    ZA_LA_zlava2.setBounds(kPopis, y, 115, kVyska);
    ZA_ED_zlava2.setText(QStringLiteral("0"));
    ZA_ED_zlava2.setBounds(kPercento, y, 50, kVyska);
    percento(LA_percento_znak, y);

    y = riadok(4);
    SU_LA_doprava.setCaption(QStringLiteral("Doprava:"));
    SU_LA_doprava.setBounds(kPopis, y, 115, kVyska);
    SU_doprava.setBounds(kBez, y, kSirka, kVyska);
    euro(LabelEuro5, kBez, y);
    vystup(SU_dopravaDPH, kS, y);
    euro(LabelEuro6, kS, y);

    y = riadok(5);
    SU_LA_montaz.setCaption(QStringLiteral("Montáž:"));
    SU_LA_montaz.setBounds(kPopis, y, 115, kVyska);
    SU_montaz.setBounds(kBez, y, kSirka, kVyska);
    euro(LabelEuro7, kBez, y);
    vystup(SU_montazDPH, kS, y);
    euro(LabelEuro8, kS, y);

    y = riadok(6);
    SU_ED1_ine.setText(QStringLiteral("[ edit - vlastná ]"));
    // Spans the percentage column as well: 215 - 10 - 5 = 200 wide, ending 5 short of kBez.
    SU_ED1_ine.setBounds(kPopis, y, kBez - kPopis - 5, kVyska);
    SU_ED2_ine.setBounds(kBez, y, kSirka, kVyska);
    euro(LabelEuro9, kBez, y);
    vystup(SU_ED2_ineDPH, kS, y);
    euro(LabelEuro10, kS, y);

    y = riadok(7);
    // The 7 per cent is only caption and hint text here; editing these strings changes no
    // calculation.
    CB_ex_dor.setCaption(QStringLiteral("Expresné doručenie +7% "));
    CB_ex_dor.setHint(QStringLiteral("Expresné doručenie: 7% príplatok z ceny matérialu."));
    CB_ex_dor.setBounds(kPopis, y, kBez - kPopis - 5, kVyska);
    // This row has a field only for the amount with VAT; its kBez column stays empty.
    vystup(SU_ED2_expressDPH, kS, y);
    euro(LabelEuro11, kS, y);

    y = riadok(8);
    // Row 8 fills only kBez and row 9 only kS, so each total stands under its own heading.
    ZA_LA_cena_bez_DPH.setCaption(QStringLiteral("Cena bez DPH:"));
    ZA_LA_cena_bez_DPH.setBounds(kPopis, y, 115, kVyska);
    ZA_LA_h_cena_bez_DPH.setCaption(QStringLiteral("10000.00"));
    ZA_LA_h_cena_bez_DPH.setFontBold(true);
    ZA_LA_h_cena_bez_DPH.setBounds(kBez, y, kSirka, kVyska);
    euro(LabelEuro12, kBez, y);

    y = riadok(9);
    ZA_LA_cena_s_DPH.setCaption(QStringLiteral("Cena s DPH:"));
    ZA_LA_cena_s_DPH.setBounds(kPopis, y, 115, kVyska);
    ZA_ED_DPH.setText(QStringLiteral("23"));
    ZA_ED_DPH.setBounds(kPercento, y, 50, kVyska);
    percento(LabelPercento2, y);
    ZA_LA_h_cena_s_DPH.setCaption(QStringLiteral("10000.00"));
    ZA_LA_h_cena_s_DPH.setFontBold(true);
    ZA_LA_h_cena_s_DPH.setBounds(kS, y, kSirka, kVyska);
    euro(LabelEuro13, kS, y);

    // The commands of the quote below the totals.
    y = riadok(10) + 4;
    // Row 10 plus 4 gives 264, and buttons 28 high end at 292 of the panel's 300. Across, they
    // cover 10 to 160, 170 to 350 and 360 to 550.
    Button7.setCaption(QStringLiteral("Vytlačiť"));
    Button7.setBounds(kPopis, y, 150, 28);
    Button8.setCaption(QStringLiteral("Uložiť a zavrieť"));
    Button8.setBounds(kPopis + 160, y, 180, 28);
    Button9.setCaption(QStringLiteral("Nová cenová ponuka"));
    Button9.setBounds(kPopis + 350, y, 190, 28);

    // Lies 5 below the summary, which ends at 500 + 300 = 800, with the same left edge and width,
    // so the shared column constants line up in both panels.
    Panel_skonto.setBounds(760, 805, 570, 84);
    Panel_skonto.Hide();
    // From here y is set by hand to 4, 30 and 56: the step of 26 that riadok uses, but starting
    // higher because this panel has no heading row.
    y = 4;
    SKONTO_LA.setCaption(QStringLiteral("Skonto (%)"));
    SKONTO_LA.setBounds(kPopis, y, 115, kVyska);
    SKONTO_ED_vyska.setText(QStringLiteral("0"));
    SKONTO_ED_vyska.setBounds(kPercento, y, 50, kVyska);
    percento(LabelPercento3, y);
    SKONTO_LA_vyska.setCaption(QStringLiteral("10000.00"));
    SKONTO_LA_vyska.setBounds(kBez, y, kSirka, kVyska);
    euro(LabelEuro14, kBez, y);
    y = 30;
    SKONTO_LA1.setCaption(QStringLiteral("Cena so skontom:"));
    SKONTO_LA1.setBounds(kPopis, y, 115, kVyska);
    Label20.setCaption(QStringLiteral("Cena bez DPH:"));
    Label20.setBounds(kPercento, y, 95, kVyska);
    SKONTO_LA_bez_dpH.setCaption(QStringLiteral("10000.00"));
    SKONTO_LA_bez_dpH.setBounds(kBez, y, kSirka, kVyska);
    euro(LabelEuro15, kBez, y);
    y = 56;
    SKONTO_LA_c_text.setCaption(QStringLiteral("Cena s DPH:"));
    SKONTO_LA_c_text.setBounds(kPercento, y, 95, kVyska);
    SKONTO_LA_vyska_s_dph.setCaption(QStringLiteral("10000.00"));
    SKONTO_LA_vyska_s_dph.setFontBold(true);
    SKONTO_LA_vyska_s_dph.setBounds(kBez, y, kSirka, kVyska);
    euro(LabelEuro16, kBez, y);
    SU_LA_text1.setCaption(QStringLiteral("Poznámky:"));
    // The remarks use the space right of the euro signs, which end at 338: across to 350 + 215 =
    // 565 of 570, and down to 18 + 62 = 80 of 84.
    SU_LA_text1.setBounds(350, 2, 100, 16);
    SU_ME_text1.setBounds(350, 18, 215, 62);
    SU_ME_text1.setFontSize(8);

    // A child of volbaSystemu, and the next two of pracovnyPanel, so hiding the quote panels above
    // is not applied to them.
    btSpat.setCaption(QStringLiteral("späť"));
    btSpat.setBounds(20, 630, 130, 40);
    TL_nacitaj_data_tab.setCaption(QStringLiteral("CP -> data"));
    TL_nacitaj_data_tab.setBounds(10, 10, 100, 25);
    TL_vycitaj_data_tab.setCaption(QStringLiteral("data -> CP"));
    TL_vycitaj_data_tab.setBounds(10, 40, 100, 25);
}

} // namespace fumora
