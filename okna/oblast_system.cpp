/*
 * Gives the controls of OblastSystem their starting captions, places, choices and visibility; no
 * event handler is attached here. The members already exist, each with its parent, when the
 * constructor body runs, so the coordinates of a nested control count from its parent panel. The
 * body works through three top-level panels in turn, system choice, basic settings and mask area,
 * and finally stacks them. All three start hidden, as do many option rows inside them, so a row
 * appears only after both it and its panel are shown. Hidden choices still hold the defaults set
 * here.
 */
#include "okna/oblast_system.h"

namespace fumora {

namespace {

// One cell of the button grid. It refers to a button owned by OblastSystem, so the tables of these
// can be temporary: writing through the reference changes the real control.
struct Tlacidlo
{
    TButton &tlacidlo;
    // Both texts are decoded with QString::fromUtf8, so the literals must reach the program as
    // UTF-8 or the Slovak letters come out wrong.
    const char *caption;
    const char *hint;
};

// Leaves the checked state alone; the caller has to check one button of each group afterwards.
void radio(TRadioButton &rb, const QString &caption, int left, int top, int width = 150)
{
    rb.setCaption(caption);
    rb.setBounds(left, top, width, 22);
}

// The default width suits the two-column layout: a label at 20 ends at 210, ten short of the
// fields at 220.
void popis(TLabel &la, const QString &caption, int left, int top, int width = 190)
{
    la.setCaption(caption);
    la.setBounds(left, top, width, 22);
}

} // namespace

OblastSystem::OblastSystem(Registr &registr)
    : Oblast(registr)
{
    // --- System choice: stainless lines above, ceramic lines below.
    Panel_volba_systemu.setBounds(20, 40, 1300, 700);
    Panel_volba_systemu.Hide();
    popis(LA_volba_nerez, QStringLiteral("NEREZ"), 20, 8, 300);
    LA_volba_nerez.setFontBold(true);
    LA_volba_nerez.setFontSize(12);
    popis(LA_volba_keramika, QStringLiteral("KERAMIKA"), 20, 184, 300);
    LA_volba_keramika.setFontBold(true);
    LA_volba_keramika.setFontSize(12);

    // The order of the entries is the order on screen, left to right and then down. Inserting one
    // moves all that follow it.
    const Tlacidlo nerez[] = {
        {TL_tria, "TRIA ( Trojplášťový )", "TRIA"},
        {TL_tria_SLIM, "TRIA DARA ( Trojplášťový )", "TRIA DARA"},
        {TL_triaRAL, "TRIA-RAL ( Trojplášťový )", "TRIA-RAL"},
        {TL_mona, "MONA ( Jednoplášťový )", "MONA"},
        {TL_flexa, "FLEXA ( Flexibilný )", "FLEXA"},
        {TL_ovala, "OVALA ( Oválny )", "OVALA"},
        {TL_GASA, "GASA ( Spalinový )", "GASA"},
        {TL_AERA, "AERA ( Vzduchovo-spalinový )", "AERA"},
    };
    const Tlacidlo keramika[] = {
        {TL_OMNA, "OMNA ( Univerzálny )", "OMNA I"},
        {TL_OMNA_SACHAT, "OMNA s vetracou šachtou", "OMNA IS"},
        {TL_OMNA_dvoj, "OMNA dvojprieduchový", "OMNA II"},
        {TL_KOMBI, "OMNA - VENTA ( kombinovaný )", "OMNA-VENTA"},
        {TL_OMNANOBILA, "OMNA NOBILAN", "OMNA I"},
        {TL_OMNANOBILA_S, "OMNA NOBILAN s vetracou šachtou", "OMNA NOBILA IS"},
        {TL_OMNANOBILAN_dvoj, "OMNA NOBILAN dvojprieduchový", "OMNA NOBILA II"},
        {TL_PYRA, "PYRA ( Pre pevné palivá )", "PYRA"},
        {TL_NOBILASTEEL_1, "NOBILA STEEL", "NOBILA STEEL"},
        {TL_NOBILASTEEL_1L, "NOBILA STEEL s vetracou šachtou", "NOBILA STEEL s vetracou šachtou"},
        {TL_NOBILASTEEL_2, "NOBILA STEEL dvojprieduchový", "NOBILA STEEL"},
        {TL_PYRASTEEL, "PYRA STEEL", "PYRA STEEL"},
        {TL_KERAMA, "KERAMA ( Univerzálny )", "KERAMA I"},
        {TL_KERAMA_SACHTA, "KERAMA s vetracou šachtou", "KERAMA IS"},
        {TL_KERAMA_DVOJ, "KERAMA ( Dvojprieduch )", "KERAMA II"},
        {TL_VENTA, "VENTA ( pre odvod spalín )", "VENTA"},
        {TL_VENTA_SACHTA, "VENTA s vetracou šachtou", "VENTA IS"},
    };
    // Four buttons a row: room for the picture and the longest caption.
    auto rozmiestni = [](const auto &tlacidla, int hore) {
        // The tables have different lengths and therefore different types. The generic parameter
        // takes each array by reference, which keeps its length for the range loop.
        int i = 0;
        for (const Tlacidlo &t : tlacidla) {
            t.tlacidlo.setCaption(QString::fromUtf8(t.caption));
            t.tlacidlo.setHint(QString::fromUtf8(t.hint));
            // The remainder gives the column and the quotient the row. Entry 5 of the stainless
            // table lands in column 1, row 1: left 20 + 318 = 338, top 34 + 72 = 106. The last
            // column ends at 20 + 954 + 310 = 1284, inside the panel's 1300.
            t.tlacidlo.setBounds(20 + (i % 4) * 318, hore + (i / 4) * 72, 310, 64);
            ++i;
        }
    };
    // Eight buttons fill two rows and end at 170, above the ceramic heading at 184. A ninth would
    // open a row at 178 and run into that heading, so the heading and the 210 below would have to
    // move too.
    rozmiestni(nerez, 34);
    // Seventeen buttons take five rows, the last from 498 to 562. The panel's height of 700 has
    // room for one more row.
    rozmiestni(keramika, 210);

    // --- Basic settings: the options on the left, the exploded view on the right.
    Panel_zakladne_nastavenia.setBounds(225, 60, 900, 680);
    Panel_zakladne_nastavenia.Hide();
    SPC_MASKA_LA_SYSTEM_TYP.setBounds(20, 12, 400, 30);
    SPC_MASKA_LA_SYSTEM_TYP.setFontBold(true);
    SPC_MASKA_LA_SYSTEM_TYP.setFontSize(16);
    I_System_logo.setBounds(300, 12, 240, 60);
    // Starts at 590 because the option rows on the left reach to 550.
    Obr_roztrel.setBounds(590, 20, 280, 580);

    popis(LA_zn_vyska, QStringLiteral("Výška komína (m):"), 20, 90);
    SPC_CB_vyska.setBounds(220, 88, 120, 24);
    SPC_CB_vyska.setItems(
        {QStringLiteral("5"),  QStringLiteral("5,5"),  QStringLiteral("6"),  QStringLiteral("6,5"),
         QStringLiteral("7"),  QStringLiteral("7,5"),  QStringLiteral("8"),  QStringLiteral("8,5"),
         QStringLiteral("9"),  QStringLiteral("9,5"),  QStringLiteral("10"), QStringLiteral("10,5"),
         QStringLiteral("11"), QStringLiteral("11,5"), QStringLiteral("12"), QStringLiteral("12,5"),
         QStringLiteral("13"), QStringLiteral("14"),   QStringLiteral("15"), QStringLiteral("16"),
         QStringLiteral("17"), QStringLiteral("18"),   QStringLiteral("20"), QStringLiteral("22"),
         QStringLiteral("25")});
    // The text equals one of the items above. Keep the decimal comma in new heights, as in the
    // list.
    SPC_CB_vyska.setText(QStringLiteral("8"));

    popis(LA_zn_din, QStringLiteral("Priemer prieduchu DN:"), 20, 126);
    // Gets no items here. Whatever fills it must use the key texts of the DN-to-column table.
    SPC_CB_din.setBounds(220, 124, 200, 24);

    PP_OMNAVENTA.setBounds(10, 156, 540, 34);
    PP_OMNAVENTA.Hide();
    popis(LA_zn_dinOMNA, QStringLiteral("OMNA:"), 10, 6, 60);
    SPC_CB_dinOMNA.setBounds(70, 4, 100, 24);
    popis(LA_zn_dinVENTA, QStringLiteral("VENTA:"), 210, 6, 60);
    SPC_CB_dinVENTA.setBounds(270, 4, 100, 24);

    SPC_CB_prieduchov.setBounds(20, 198, 240, 24);
    SPC_CB_prieduchov.setItems(
        {QStringLiteral("Jednoprieduchový"), QStringLiteral("Dvojprieduchový")});
    // Chosen after the items are set, since the index refers to that list.
    SPC_CB_prieduchov.setItemIndex(1);
    SPC_CB_prieduchov.setEnabled(false);
    SPC_CB_prieduchov.Hide();
    SPC_CB_Sachta.setBounds(280, 198, 240, 24);
    SPC_CB_Sachta.setItems(
        {QStringLiteral("s vetracou šachtou"), QStringLiteral("bez betracej šachty")});
    SPC_CB_Sachta.setItemIndex(0);
    SPC_CB_Sachta.setEnabled(false);
    SPC_CB_Sachta.Hide();

    CHB_kompl_dozstava.setCaption(QStringLiteral("Kompletná zostava komína"));
    CHB_kompl_dozstava.setBounds(20, 234, 300, 22);
    // Checked although hidden, so code reading it sees a complete assembly unless something clears
    // it.
    CHB_kompl_dozstava.setChecked(true);
    CHB_kompl_dozstava.Hide();

    popis(SPC_LA_farbaRAL, QStringLiteral("Farba RAL:"), 20, 268);
    SPC_LA_farbaRAL.Hide();
    SPC_CB_farbaRAL.setBounds(220, 266, 200, 24);
    SPC_CB_farbaRAL.setItems({QStringLiteral("9005 čierna"), QStringLiteral("7016 antracit"),
                              QStringLiteral("9003 biela"), QStringLiteral("INÁ FARBA"),
                              QString()});
    SPC_CB_farbaRAL.setItemIndex(0);
    SPC_CB_farbaRAL.setEnabled(false);
    SPC_CB_farbaRAL.Hide();

    // The panel's left edge of 10 plus the inner offsets 10 and 210 gives 20 and 220, the columns
    // of the rows above. The option panels follow every 32 units with a height of 30, so showing
    // any combination causes no overlap.
    PPnapojenie1.setBounds(10, 298, 540, 30);
    PPnapojenie1.Hide();
    popis(LA_zn_napojenie1, QStringLiteral("Napojenie:"), 10, 4);
    radio(PP_1rb90, QStringLiteral("90°"), 210, 4, 80);
    radio(PP_1rb45, QStringLiteral("45°"), 300, 4, 80);
    PP_1rb90.setChecked(true);
    PPnapojenie2.setBounds(10, 330, 540, 30);
    PPnapojenie2.Hide();
    popis(LA_zn_napojenie2, QStringLiteral("Napojenie 2. prieduchu:"), 10, 4);
    radio(PP_2rb90, QStringLiteral("90°"), 210, 4, 80);
    radio(PP_2rb45, QStringLiteral("45°"), 300, 4, 80);
    // The second flue has its own panel and its own default, which keeps its angle separate from
    // the first flue's.
    PP_2rb90.setChecked(true);
    PPnapojenie_pocet.setBounds(10, 362, 540, 30);
    PPnapojenie_pocet.Hide();
    popis(LA_zn_pocet_napojeni, QStringLiteral("Počet napojení:"), 10, 4);
    PP_pocet_napojeni.setBounds(210, 2, 80, 24);
    QStringList pocty;
    for (int i = 1; i <= 10; ++i)
        pocty << QString::number(i);
    PP_pocet_napojeni.setItems(pocty);
    // Matches the first entry of the list built above, which runs from 1 to 10.
    PP_pocet_napojeni.setText(QStringLiteral("1"));
    PP_Pplastou.setBounds(10, 394, 540, 30);
    PP_Pplastou.Hide();
    radio(rrJP, QStringLiteral("Jednoplášť"), 10, 4, 180);
    radio(RadioButton1, QStringLiteral("Dvojplášť -  TWINNA"), 210, 4, 220);
    rrJP.setChecked(true);

    pc_kerama.setBounds(20, 430, 530, 180);
    pc_kerama.Hide();
    TabSheetTvarnica.setCaption(QStringLiteral("Typ tvárnice"));
    Panel_KERAMA.setBounds(0, 0, 520, 145);
    // Hidden separately from the page control around it: showing pc_kerama alone leaves this tab
    // empty. The same holds for PanelKERAMA_zalozenie.
    Panel_KERAMA.Hide();
    // One a line: the catalogue's names of the blocks are long.
    radio(rb_t1, QStringLiteral("bez"), 10, 4, 500);
    radio(rb_t2, QStringLiteral("s vystupkany"), 10, 27, 500);
    radio(rb_t3, QStringLiteral("400/400"), 10, 50, 500);
    radio(rb_t4, QStringLiteral("360/360"), 10, 73, 500);
    radio(rb_t5, QStringLiteral("380/380"), 10, 96, 500);
    radio(rb_t6, QStringLiteral("400/400 s vystupkom"), 10, 119, 500);
    // The default is the second block type, not the first.
    rb_t2.setChecked(true);
    TabSheet2.setCaption(QStringLiteral("Založenie"));
    PanelKERAMA_zalozenie.setBounds(0, 0, 520, 145);
    PanelKERAMA_zalozenie.Hide();
    radio(rb_zal1, QStringLiteral("základné"), 10, 8);
    radio(rb_zal2, QStringLiteral("riešenie 2"), 10, 36);
    radio(rb_zal3, QStringLiteral("riešenie 3"), 10, 64);
    rb_zal1.setChecked(true);
    TabSheet3.setCaption(QStringLiteral("Napojenie"));
    radio(rb90, QStringLiteral("90°"), 10, 8, 80);
    radio(rb45, QStringLiteral("45°"), 10, 36, 80);
    rb90.setChecked(true);
    // The second flue's connection, for the two-flue variant only.
    pl_p2.setBounds(150, 0, 200, 70);
    // The buttons rb90 and rb45 sit directly on the tab, so hiding this panel removes only the
    // second flue's pair.
    pl_p2.Hide();
    radio(rb90_2, QStringLiteral("90° (2. prieduch)"), 10, 8, 180);
    radio(rb45_2, QStringLiteral("45° (2. prieduch)"), 10, 36, 180);
    rb90_2.setChecked(true);
    TabSheet1.setCaption(QStringLiteral("Prevodník"));
    // The three adapter labels get only their places here, no text.
    pLA1.setBounds(10, 8, 300, 22);
    pLA2.setBounds(10, 36, 300, 22);
    pLA3.setBounds(10, 64, 300, 22);

    TL_spat_zakladne_nastavenia.setCaption(QStringLiteral("späť"));
    TL_spat_zakladne_nastavenia.setBounds(20, 625, 110, 36);
    MASKA_TL_vygenerovat_zostavu.setCaption(QStringLiteral("Vytvoriť komínovú zostavu"));
    MASKA_TL_vygenerovat_zostavu.setBounds(280, 625, 270, 36);
    MASKA_TL_vygenerovat_zostavu.setFontBold(true);
    MASKA_TL_vygenerovat_zostavu.setDefault(true);

    // --- Mask area.
    Panel_maska_specifikacie.setBounds(0, 40, 1330, 800);
    Panel_maska_specifikacie.Hide();
    MASKA_ScrollBox1.setBounds(0, 0, 580, 800);
    // Ends above the summary panel, which shares its column.
    SPC_SC_sucasti_nerez.setBounds(880, 0, 450, 455);
    SPC_SC_sucasti_nerez.Hide();
    // Fits the gap between the specification, which ends at 580, and the component list, which
    // starts at 880.
    Paneldn.setBounds(590, 5, 280, 30);
    Paneldn.Hide();
    DN_KERAMA.setBounds(5, 4, 270, 22);
    DN_KERAMA.setFontBold(true);

    // The basic settings lie over the mask area, the system choice over both.
    Panel_zakladne_nastavenia.BringToFront();
    // Must stay the last call: the panel raised last ends on top, and swapping the two would put
    // the basic settings over the system choice.
    Panel_volba_systemu.BringToFront();
}

} // namespace fumora
