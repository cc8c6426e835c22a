/*
 * Builds the specification area in its starting state: the table, the strip of totals and settings
 * below it, and the quick search that covers part of it. The constructor runs from the table
 * outwards, and some later steps refine earlier ones, such as the height of the table's view.
 * Several hidden controls serve as text stores for other code rather than as something to look at.
 * Lists that get no entries here depend on being filled later.
 */
#include "okna/oblast_specifikacia.h"

namespace fumora {

OblastSpecifikacia::OblastSpecifikacia(Registr &registr)
    : Oblast(registr)
{
    Panel_specifikacia.setBounds(0, 160, 750, 600);
    Panel_specifikacia.Hide();

    TPubStrGrid &t = Tabulka_specifikacie;
    t.SetColCount(25);
    t.SetRowCount(5);
    t.SetFixedRows(1);
    t.SetFixedCols(1);
    t.SetCellDelimiter(QLatin1Char('|'));
    t.SetAutoSave(false);
    t.SetAutoBackup(false);
    t.SetGrid3D(true);
    // The set holds no editing flag, so in VCL terms cells are not edited in place: a click
    // selects a whole row, and rows can be dragged to a new position.
    t.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowMoving |
                 goTabs | goRowSelect | goFixedRowClick);
    t.SetDefaultColWidth(96);
    t.SetDefaultRowHeight(27);
    // Widths of columns 0 to 12 only; the remaining twelve of the 25 keep the default of 96. The
    // default has to be set first, and the bound of 13 in the loop has to match the length of this
    // array.
    const int sirky[] = {14, 77, 524, 62, 102, 74, 92, 89, 80, 96, 113, 63, 71};
    for (int c = 0; c < 13; ++c)
        t.SetColWidths(c, sirky[c]);
    // Until the first tidy-up writes LB_hlavicka.
    t.SetHCol({QStringLiteral("-"), QStringLiteral("KÓD"), QStringLiteral("NÁZOV"),
               QStringLiteral("KS"), QStringLiteral("KS / EUR"), QStringLiteral("CENA ="),
               QStringLiteral("KS / kg"), QStringLiteral("KG  ="), QStringLiteral("Dĺžka"),
               QStringLiteral("AB"), QStringLiteral("BC"), QStringLiteral("P"),
               QStringLiteral("SYSTEM"), QStringLiteral("OBR"), QStringLiteral("DIN I"),
               QStringLiteral("DIN II"), QStringLiteral("INFO 1"), QStringLiteral("-"),
               QStringLiteral("-")});
    // As in the VCL, Loaded marks the end of the property setup, so it follows the settings above,
    // the first header row included.
    t.Loaded();
    // The height of 590 is provisional. A few lines below it becomes 495, so the view ends at y
    // 500, exactly where the captions of the totals begin.
    Tabulka_specifikacie_ovladac.setBounds(5, 5, 740, 590);
    Tabulka_specifikacie_ovladac.setFontBold(true);

    // Specification totals (their layout is free: a strip below the table),
    // each figure under its caption; "Spolu" counts every assembly.
    Tabulka_specifikacie_ovladac.setHeight(495);
    // Runs parallel to hodnoty below: index i names a caption here and its figure there, so an
    // entry added or moved in one array needs the same change in the other. The captions are plain
    // UTF-8 bytes, hence fromUtf8 in the loop.
    const std::pair<TLabel *, const char *> sucty[] = {
        {&SPC_LT_cena_bez_DPH, "Cena bez DPH (€):"},    {&SPC_LT_cena_s_DPH, "Cena s DPH (€):"},
        {&SPC_LT_cena_bez_DPH_v, "Spolu bez DPH (€):"}, {&SPC_LT_cena_s_DPH_v, "Spolu s DPH (€):"},
        {&SPC_LT_Hmotnost, "Hmotnosť (kg):"},           {&SPC_LT_Hmotnost_v, "Spolu (kg):"}};
    TLabel *const hodnoty[] = {&SPC_LA_cena_bez_DPH, &SPC_LA_cena_s_DPH, &SPC_LA_cena_bez_DPH_v,
                               &SPC_LA_cena_s_DPH_v, &SPC_LA_Hmotnost,   &SPC_LA_Hmotnost_v};
    // Left edge of the current column. A step of 123 is the width of 118 plus a gap of 5, which
    // gives 5, 128, 251, 374, 497 and 620; the last column ends at 738, inside the panel's 750.
    int x = 5;
    for (int i = 0; i < 6; ++i) {
        sucty[i].first->setCaption(QString::fromUtf8(sucty[i].second));
        sucty[i].first->setBounds(x, 500, 118, 17);
        hodnoty[i]->setCaption(QStringLiteral("0"));
        hodnoty[i]->setBounds(x, 517, 118, 17);
        hodnoty[i]->setFontBold(true);
        x += 123;
    }
    // Height, flues and count, each after its caption.
    SPC_LT_vyska.setCaption(QStringLiteral("Výška (m):"));
    SPC_LT_vyska.setBounds(5, 545, 70, 17);
    SPC_vyska.setCaption(QStringLiteral("0"));
    SPC_vyska.setBounds(80, 545, 50, 17);
    // Gets a place but no caption here, unlike the built height beside it, which starts at "0".
    // The same goes for the two flue labels.
    SPC_vyska_pozadovana.setBounds(135, 545, 50, 17);
    LA_spc_DN.setCaption(QStringLiteral("Prieduch (mm):"));
    LA_spc_DN.setBounds(195, 545, 95, 17);
    SPC_DN1.setBounds(295, 545, 45, 17);
    SPC_DN2.setBounds(345, 545, 45, 17);
    SPC_LT_mnozstvo.setCaption(QStringLiteral("Počet komínov:"));
    SPC_LT_mnozstvo.setBounds(400, 545, 95, 17);
    // The list starts at 0, so an entry's index equals its number: "0" is at index 0 and "20" at
    // index 20.
    SPC_CB_mnozstvo.setItems([] {
        QStringList mnozstva;
        for (int i = 0; i <= 20; ++i)
            mnozstva << QString::number(i);
        return mnozstva;
    }());
    SPC_CB_mnozstvo.setText(QStringLiteral("1"));
    SPC_CB_mnozstvo.setBounds(500, 543, 50, 21);
    TL_prepocitaj.setCaption(QStringLiteral("prepočitať"));
    TL_prepocitaj.setBounds(560, 541, 75, 25);
    TL_prepocitaj.Hide();
    // The lines follow the column order of the first header row, with some other wordings: entry 3
    // is POČET here and KS there. The empty entry 19 has to stay, because it keeps the two price
    // headings after it at 20 and 21.
    LB_hlavicka.setLines({QStringLiteral("-"),       QStringLiteral("KÓD"),
                          QStringLiteral("NÁZOV"),   QStringLiteral("POČET"),
                          QStringLiteral("CENA/KS"), QStringLiteral("CENA"),
                          QStringLiteral("kg / ks"), QStringLiteral("KG  ="),
                          QStringLiteral("DĹŽKA"),   QStringLiteral("AB"),
                          QStringLiteral("BC"),      QStringLiteral("P"),
                          QStringLiteral("SYSTEM"),  QStringLiteral("OBR"),
                          QStringLiteral("DIN I"),   QStringLiteral("DIN II"),
                          QStringLiteral("INFO 1"),  QStringLiteral("-"),
                          QStringLiteral("-"),       QString(),
                          QStringLiteral("CENA/KS"), QStringLiteral("CENA")});
    LB_hlavicka.Hide();
    // The box has no parent yet. The constructor of OblastSucasti moves it onto the anchoring
    // panel and places it there with the other components.
    d_spona50.Hide();

    // Captions of the header data; the header beside the logo shows the values.
    La_spc_Nazov_systemu.setCaption(QStringLiteral("Názov systému"));
    La_spc_Nazov_systemu.Hide();
    // Same words as SPC_LT_vyska, but that one is the label on show and this one stays hidden.
    la_spc_vyska.setCaption(QStringLiteral("Výška (m):"));
    la_spc_vyska.Hide();
    LA_spc_typ1.setCaption(QStringLiteral("Typ:"));
    LA_spc_typ1.Hide();

    // The quick search lies over the table.
    SPC_rychle_vyhladanie.setBounds(90, 260, 580, 190);
    SPC_rychle_vyhladanie.Hide();
    // Hidden and disabled are two separate states, so opening the search means undoing both.
    SPC_rychle_vyhladanie.setEnabled(false);
    // It lies over the table: its own background hides the rows beneath.
    SPC_rychle_vyhladanie.setColor(QColor(0xF0, 0xF0, 0xF0));
    LA_rychle_vyhladanie.setCaption(QStringLiteral("Rýchle vyhľadanie prvku v databáze"));
    LA_rychle_vyhladanie.setBounds(10, 8, 400, 20);
    LA_rychle_vyhladanie.setFontBold(true);
    LA_zoznam_SYSTEM.setCaption(QStringLiteral("Systém:"));
    LA_zoznam_SYSTEM.setBounds(10, 42, 60, 20);
    // Sorted list: the two empty entries first.
    CB_zoznam_SYSTEM.setItems({QString(), QString(), QStringLiteral("FLEXA"),
                               QStringLiteral("MONA"), QStringLiteral("OMNA"),
                               QStringLiteral("OMNA-VENTA"), QStringLiteral("OVALA"),
                               QStringLiteral("TRIA"), QStringLiteral("VENTA")});
    CB_zoznam_SYSTEM.setBounds(130, 40, 150, 22);
    LA_zoznam_DN1.setCaption(QStringLiteral("Prieduch:"));
    LA_zoznam_DN1.setBounds(300, 42, 70, 20);
    // Only placed here. Like the code and name lists below, it stays without entries until other
    // code fills it.
    CB_zoznam_DN1.setBounds(375, 40, 120, 22);
    RB_K.setCaption(QStringLiteral("podľa kódu:"));
    RB_K.setBounds(10, 76, 115, 20);
    // The search starts by code; RB_N is disabled below, so the user cannot switch to names until
    // it is enabled.
    RB_K.setChecked(true);
    CB_zoznam_KOD.setBounds(130, 74, 150, 22);
    RB_N.setCaption(QStringLiteral("podľa názvu:"));
    RB_N.setBounds(10, 108, 115, 20);
    RB_N.setEnabled(false);
    CB_zoznam_NAZOV.setBounds(130, 106, 440, 22);
    TL_vlozit_prvok.setCaption(QStringLiteral("vložiť"));
    TL_vlozit_prvok.setBounds(360, 148, 100, 30);
    BitBtn1.setCaption(QStringLiteral("zavrieť"));
    BitBtn1.setBounds(470, 148, 100, 30);
}

} // namespace fumora
