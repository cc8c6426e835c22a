// The quote file: its layout byte for byte, a round trip of every named value
// and the whole specification, files written by hand, and what a restore
// says about data it cannot take.

#include "quote/ponuka_subor.h"
#include "quote/zivotny_cyklus.h"
#include "tables/funkcie.h"
#include "tests/quote/ponuka.h"

#include <map>

namespace fumora {
namespace {

using test::cp1250;

// Checks the quote file from both sides: what saving writes and what opening brings back. Expected
// and hand-made files come from one builder that turns a sparse map of cells into the grid's saved
// text, so each test states only the cells it cares about. One test fills the fields directly and
// compares the saved text whole; the others go through the menu, with the dialog's answer queued
// before the click. Named values sit in the upper rows of the grid, the header data from row 101
// and the specification from row 111. Tests that open several files close each quote before the
// next one, because the program and its value list live on between them.
QString u(const char *s)
{
    return QString::fromUtf8(s);
}

class PonukaSubor : public test::Ponuka_test
{
protected:
    // A quote file from cells (column, row) -> text, with the header lines
    // of a grid of that many rows and 50 columns.
    static QByteArray subor(int riadkov, const std::map<std::pair<int, int>, QString> &bunky)
    {
        // Turning the key round to (row, column) makes the map iterate row by row and, within a
        // row, by column. That is the order in which the saved file lists its cells, and the
        // whole-file comparison depends on it.
        std::map<std::pair<int, int>, QString> podlaRiadkov; // (row, column)
        for (const auto &[cr, text] : bunky)
            podlaRiadkov[{cr.second, cr.first}] = text;
        // The second line carries the size as rows|columns, so 132 rows give "132|50". The rest of
        // the header is the same for every file built here.
        QString t = QStringLiteral("|\r\n%1|50\r\n32\r\n\r\n\r\nTop\r\nColumn 0 Width: 32\r\n")
                        .arg(riadkov);
        // An empty cell gets no line, so a map entry with empty text means the same as no entry.
        // Cell (3, 112) holding 30256 becomes "3|112|30256". The text is the last argument filled
        // in, so a percent sign followed by a digit inside it is not taken for a placeholder.
        for (const auto &[rc, text] : podlaRiadkov)
            if (!text.isEmpty())
                t += QStringLiteral("%1|%2|%3\r\n").arg(rc.second).arg(rc.first).arg(text);
        return cp1250(t + QStringLiteral("\r\n"));
    }

    // The cells of one TRIA composition whose 2 x 25 element table holds one
    // element, 30256.
    static void jedna_zostava(std::map<std::pair<int, int>, QString> &bunky)
    {
        bunky[{2, 102}] = u("TRIA");
        bunky[{3, 107}] = u("1");
        bunky[{3, 110}] = u("2");
        bunky[{4, 110}] = u("25");
        bunky[{3, 111}] = u("KÓD");
        bunky[{3, 112}] = u("30256");
        bunky[{5, 112}] = u("1");
    }

    // Opens the file through "Otvoriť ..." and the open dialog.
    void otvor(const QString &subor)
    {
        // The answer has to be waiting before the click, since the open dialog asks for it while
        // the click is being handled.
        odpovedz(subor);
        klik("TL_m_Otvorit");
    }
};

// Every named value and a 12 x 25 specification in their places, and nothing
// else: the file compared whole.
TEST_F(PonukaSubor, RozlozenieSuboru)
{
    TFUMORA_systems &w = spusti();
    // Inputs with a recalculation trigger first, then the figures as shown.
    w.ZA_ED_zlava.setText(u("5"));
    // Setting these inputs may recalculate the totals. Were they set after the figures further
    // down, the recalculation could replace the fixed figures the file is compared with.
    w.ZA_ED_zlava2.setText(u("2"));
    w.SU_doprava.setText(u("60"));
    w.SU_montaz.setText(u("100,5"));
    w.SU_ED2_ine.setText(u("15"));
    w.SKONTO_ED_vyska.setText(u("3"));
    w.CB_ex_dor.setChecked(true);
    // The order is part of the check: entry i is expected in row 3 + i, key in column 2 and value
    // in column 3, which puts the 34 entries in rows 3 to 36. za_text4 is empty on purpose: its
    // key must stand in row 19 with no line for the value. DPH is not set by this test, so 23 is
    // what the program has after starting.
    const std::pair<const char *, QString> hodnoty[] = {
        {"nazov_cenovej_ponuky", u("Nová CP 4")},
        {"vezia_programu", u("1,0")},
        {"vezia_databazy", u("26,03")},
        {"cislo_ponuky", u("4")},
        {"ponuku vypracoval 1", u("Ján")},
        {"ponuku vypracoval 2", u("Nitra")},
        {"ponuku vypracoval 3", u("+421 1 j@x")},
        {"datum_dna", u("05.03.2026")},
        {"datum_platnosti", u("05.04.2026")},
        {"za_urcena1", u("Peter Horváth")},
        {"za_urcena2", u("Lipová 8")},
        {"za_kontakt", u("0905")},
        {"za_mail", u("p@h.sk")},
        {"za_text1", u("prvá")},
        {"za_text2", u("druhá")},
        {"za_text3", u("tretia")},
        {"za_text4", QString()},
        {"za_text5", u("piata")},
        {"cena_material", u("1000")},
        {"zlava", u("5")},
        {"zlava2", u("2")},
        {"cena_zlava", u("-70")},
        {"cena_doprava", u("60")},
        {"cena_montaz", u("100,5")},
        {"cena_ine1", u("Lešenie")},
        {"cena_ine2", u("15")},
        {"cena_koncova_bez_DPH", u("1170,6")},
        {"cena_koncova_s_DPH", u("1439,84")},
        {"DPH", u("23")},
        {"skonto_vyska", u("3")},
        {"skonto_suma", u("-27,9")},
        {"skonto_bez_DPH", u("1142,7")},
        {"skonto_s_DPH", u("1405,52")},
        {"Expresne", u("+80,04")},
    };
    // The fields are filled from the same table the expected cells are built from, so changing a
    // text there changes both sides. The indices follow the table's order; a new entry in the
    // middle shifts those after it.
    w.nazov_cenovej_ponuky = hodnoty[0].second;
    w.StatusBar1.setPanel(2, hodnoty[1].second);
    w.StatusBar1.setPanel(3, hodnoty[2].second);
    w.cislo_ponuky_label.setCaption(hodnoty[3].second);
    w.ZA_Memo1.setLines({hodnoty[4].second, hodnoty[5].second, hodnoty[6].second});
    w.Datum_vyhotovenia.setText(hodnoty[7].second);
    w.Datum_platnosti.setText(hodnoty[8].second);
    w.ZA_memo_odberatel.setLines({hodnoty[9].second, hodnoty[10].second});
    w.ZA_kontakt.setText(hodnoty[11].second);
    w.ZA_email.setText(hodnoty[12].second);
    // Seven lines: the last two are not stored.
    w.SU_ME_text1.setLines(
        {u("prvá"), u("druhá"), u("tretia"), QString(), u("piata"), u("šiesta"), u("siedma")});
    w.ZA_ED_cena_material.setText(u("1000"));
    w.ZA_ED_cena_material_zlava.setText(u("-70"));
    w.SU_ED1_ine.setText(u("Lešenie"));
    w.ZA_LA_h_cena_bez_DPH.setCaption(u("1170,6"));
    w.ZA_LA_h_cena_s_DPH.setCaption(u("1439,84"));
    w.SKONTO_LA_vyska.setCaption(u("-27,9"));
    w.SKONTO_LA_bez_dpH.setCaption(u("1142,7"));
    w.SKONTO_LA_vyska_s_dph.setCaption(u("1405,52"));
    w.SU_ED2_expressDPH.setText(u("+80,04"));

    w.SPC_nazov.setCaption(u("TRIA"));
    w.SPC_vyska.setCaption(u("8"));
    w.SPC_vyska_pozadovana.setCaption(u("8,5"));
    w.SPC_DN1.setCaption(u("150"));
    w.SPC_DN2.setCaption(u("250"));
    w.SPC_typ.setCaption(u("NEREZ"));
    TEdit *const bm[] = {&w.BM_p1,     &w.BM_p2,     &w.BM_p3,     &w.BM_p4,     &w.BM_p5,
                         &w.BM_dlzka1, &w.BM_dlzka2, &w.BM_dlzka3, &w.BM_dlzka4, &w.BM_dlzka5};
    // The ten fields become bm0 to bm4 for the BM_p fields and bm5 to bm9 for the BM_dlzka fields,
    // so a swapped pair or a wrong order shows in the comparison.
    for (int i = 0; i < 10; ++i)
        bm[i]->setText(QStringLiteral("bm%1").arg(i));
    TLabel *const sumy[] = {&w.SPC_LA_Hmotnost,   &w.SPC_LA_Hmotnost_v,     &w.SPC_LA_cena_bez_DPH,
                            &w.SPC_LA_cena_s_DPH, &w.SPC_LA_cena_bez_DPH_v, &w.SPC_LA_cena_s_DPH_v};
    for (int i = 0; i < 6; ++i)
        sumy[i]->setCaption(QStringLiteral("s%1").arg(i));
    w.SPC_CB_mnozstvo.setText(u("2"));
    w.SPC_meno_specifikacie.setText(u("Komín A"));
    w.SPC_la_charakteristika.setCaption(u("Popis"));

    TPubStrGrid &t = w.Tabulka_specifikacie;
    // Each cell holds its own column and row, for example "7.3", so a shifted or transposed table
    // cannot pass. Column 3 of row 5 is left empty to prove that an empty cell inside the table
    // produces no line.
    t.SetRowCount(12);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 25; ++c)
            t.SetCell(c, r, c == 3 && r == 5 ? QString() : QStringLiteral("%1.%2").arg(c).arg(r));

    // This collects the fields, the value list and the specification into CP_data_tabulka. It has
    // to run after the last field is set and before the save, which writes only what that grid
    // holds.
    CP_data_nacitaj(w);
    const QString cesta = ponuky(u("A.fcp"));
    w.CP_data_tabulka.SaveToFile(cesta);

    std::map<std::pair<int, int>, QString> b;
    b[{1, 1}] = u("hodnoty");
    // 35 is the 34 keys plus the title row with "Key"; the 2 beside it is the number of columns,
    // key and value.
    b[{2, 1}] = u("35");
    b[{3, 1}] = u("2");
    b[{2, 2}] = u("Key");
    int r = 3;
    for (const auto &[kluc, hodnota] : hodnoty) {
        b[{2, r}] = QString::fromUtf8(kluc);
        b[{3, r}] = hodnota;
        ++r;
    }
    // These two marks stand in every row of the header block, including rows 108 and 109, which
    // hold nothing else. The specification rows below carry the same marks.
    for (int riadok = 101; riadok <= 110; ++riadok) {
        b[{0, riadok}] = u("CP");
        b[{1, riadok}] = u("1");
    }
    b[{2, 101}] = u("Názov systému");
    b[{3, 101}] = u("Výška (m):");
    b[{5, 101}] = u("Názov systému");
    b[{7, 101}] = u("Typ:");
    const char *hlavicka[] = {"TRIA", "8", "8,5", "150", "250", "NEREZ"};
    for (int i = 0; i < 6; ++i)
        b[{2 + i, 102}] = u(hlavicka[i]);
    b[{2, 103}] = u("bezne metre");
    b[{3, 103}] = u("v paroch kod prvku a dlzka prvku");
    // The pairs are split over two rows: codes bm0 to bm4 in row 104 and lengths bm5 to bm9 in row
    // 105, so that a code and its length share a column.
    for (int i = 0; i < 5; ++i) {
        b[{2 + i, 104}] = QStringLiteral("bm%1").arg(i);
        b[{2 + i, 105}] = QStringLiteral("bm%1").arg(i + 5);
    }
    for (int i = 0; i < 6; ++i)
        b[{3 + i, 106}] = QStringLiteral("s%1").arg(i);
    b[{3, 107}] = u("2");
    b[{4, 107}] = u("Komín A");
    b[{5, 107}] = u("Popis");
    b[{2, 110}] = u("info tab");
    b[{3, 110}] = u("12");
    b[{4, 110}] = u("25");
    // Grid cell (c, r) goes to file cell (2 + c, 111 + r). The empty cell (3, 5) maps to (5, 116),
    // which the builder then leaves out.
    for (int riadok = 0; riadok < 12; ++riadok) {
        b[{0, 111 + riadok}] = u("CP");
        b[{1, 111 + riadok}] = u("1");
        for (int c = 0; c < 25; ++c)
            b[{2 + c, 111 + riadok}] = t.Cells(c, riadok);
    }
    // The grid has 120 rows more than the specification: 12 + 120 = 132. The last specification
    // row is 122, and the rows after it are empty, so only the size line shows them.
    EXPECT_EQ(z_cp1250(p.citaj(u("ponuky\\A.fcp"))), z_cp1250(subor(132, b)));
}

// Everything stored comes back: a built and priced quote saved, closed and
// opened again holds the same named values, header data and specification.
TEST_F(PonukaSubor, OkruhVsetkychHodnotASpecifikacie)
{
    spusti();
    postav();
    pis("ZA_memo_odberatel", u("Peter Horváth\nLipová 8"));
    pis("ZA_kontakt", u("+421 905 111 222"));
    pis("ZA_email", u("peter@example.sk"));
    pis("SU_ME_text1", u("Riadok 1\nRiadok 2\nRiadok 3"));
    pis("ZA_ED_zlava", u("5"));
    pis("ZA_ED_zlava2", u("2"));
    pis("SU_doprava", u("60"));
    pis("SU_montaz", u("100,5"));
    pis("SU_ED1_ine", u("Lešenie"));
    pis("SU_ED2_ine", u("15"));
    pis("ZA_ED_DPH", u("20"));
    klik("CB_ex_dor");
    // The value is typed as 3 here and as 2 after the count has changed. The file must hold the
    // last one, which the check on skonto_vyska at the end confirms.
    pis("SKONTO_ED_vyska", u("3"));
    ok(pouzivatel::vyber(o(), u("SPC_CB_mnozstvo"), u("2")));
    pis("SKONTO_ED_vyska", u("2"));

    odpovedz(ponuky(u("Okruh.fcp")));
    klik("TL_m_ulozit");
    // A failed click or typing is asserted inside a helper, which ends that helper but not the
    // test. This assertion is what stops the test before it compares a quote that was never saved.
    ASSERT_TRUE(o().ponuka_ulozena);
    // A copy, not a reference: the same list is filled again after the reopening, and a reference
    // would then compare the list with itself.
    const TValueListEditor predtym = o().CP_Hodnoty;
    const QList<QStringList> specifikacia = bunky(o().Tabulka_specifikacie);
    // Captions, then edit texts, then the count: the list is built again in exactly this order
    // after the reopening, so a field added here must also be read there.
    QStringList hlavicka;
    const char *popisy[] = {"SPC_nazov",
                            "SPC_vyska",
                            "SPC_vyska_pozadovana",
                            "SPC_DN1",
                            "SPC_DN2",
                            "SPC_typ",
                            "SPC_LA_Hmotnost",
                            "SPC_LA_Hmotnost_v",
                            "SPC_LA_cena_bez_DPH",
                            "SPC_LA_cena_s_DPH",
                            "SPC_LA_cena_bez_DPH_v",
                            "SPC_LA_cena_s_DPH_v",
                            "SPC_la_charakteristika"};
    for (const char *meno : popisy)
        hlavicka << o().ovladac(QLatin1String(meno))->Caption();
    const char *polia[] = {"BM_p1",
                           "BM_p2",
                           "BM_p3",
                           "BM_p4",
                           "BM_p5",
                           "BM_dlzka1",
                           "BM_dlzka2",
                           "BM_dlzka3",
                           "BM_dlzka4",
                           "BM_dlzka5",
                           "SPC_meno_specifikacie"};
    for (const char *meno : polia)
        hlavicka << o().ovladac<TEdit>(QLatin1String(meno))->Text();
    hlavicka << o().SPC_CB_mnozstvo.Text();
    ASSERT_EQ(predtym.Count(), 34);

    klik("TL_m_zavriet");
    EXPECT_TRUE(dialogy(ZaznamDialogy::Zaznam::Uloz).size() == 1) << "saved once: no dialog";
    // Closing must empty the fields first. Otherwise the values found after the reopening could be
    // leftovers on screen and not what the file brought back.
    ASSERT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_TRUE(o().ZA_memo_odberatel.Lines().isEmpty());

    otvor(ponuky(u("Okruh.fcp")));
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Okruh.fcp"));
    EXPECT_EQ(bunky(o().Tabulka_specifikacie), specifikacia);
    QStringList potom;
    for (const char *meno : popisy)
        potom << o().ovladac(QLatin1String(meno))->Caption();
    for (const char *meno : polia)
        potom << o().ovladac<TEdit>(QLatin1String(meno))->Text();
    potom << o().SPC_CB_mnozstvo.Text();
    EXPECT_EQ(potom, hlavicka);
    EXPECT_EQ(o().otvoreny_system, u("TRIA"));
    EXPECT_TRUE(o().CB_ex_dor.Checked());

    // Collected again, every value but the name (now the file's) is the same.
    CP_data_nacitaj(o());
    ASSERT_EQ(o().CP_Hodnoty.Count(), 34);
    for (int i = 0; i < 34; ++i) {
        SCOPED_TRACE(predtym.Names(i).toStdString());
        EXPECT_EQ(o().CP_Hodnoty.Names(i), predtym.Names(i));
        if (i > 0) {
            EXPECT_EQ(o().CP_Hodnoty.ValueFromIndex(i), predtym.ValueFromIndex(i));
        }
    }
    EXPECT_EQ(o().CP_Hodnoty.Values(u("nazov_cenovej_ponuky")), u("Okruh.fcp"));
    EXPECT_EQ(o().CP_Hodnoty.Values(u("skonto_vyska")), u("2"));
    EXPECT_EQ(o().CP_Hodnoty.Values(u("DPH")), u("20"));
    EXPECT_TRUE(spravy().isEmpty()) << spravy().join(u(" | ")).toStdString();
}

// A file written by hand in the documented layout: a key beyond the 34 comes
// in and goes out again, a key below row 92 is not read, the title row is no
// key, the express value ticks the box, one customer line gives two, and
// remarks are kept to five lines.
TEST_F(PonukaSubor, SuborPisanyRucne)
{
    spusti();
    for (const char *expres : {"+12,3", "0"}) {
        SCOPED_TRACE(expres);
        std::map<std::pair<int, int>, QString> b;
        b[{2, 2}] = u("Key");
        b[{2, 3}] = u("za_urcena1");
        b[{3, 3}] = u("Jediný riadok");
        b[{2, 4}] = u("Expresne");
        b[{3, 4}] = u(expres);
        b[{2, 5}] = u("za_text1");
        b[{3, 5}] = u("r1");
        b[{2, 50}] = u("vlastny_kluc");
        b[{3, 50}] = u("vlastná hodnota");
        b[{2, 95}] = u("neskory_kluc");
        b[{3, 95}] = u("x");
        jedna_zostava(b);
        p.zapis(u("ponuky\\Rucna.fcp"), subor(122, b));

        otvor(ponuky(u("Rucna.fcp")));
        ASSERT_EQ(o().nazov_cenovej_ponuky, u("Rucna.fcp"));
        EXPECT_EQ(o().CB_ex_dor.Checked(), QLatin1String(expres) != QLatin1String("0"));
        EXPECT_EQ(o().ZA_memo_odberatel.Lines(), QStringList({u("Jediný riadok"), QString()}));
        EXPECT_EQ(o().SU_ME_text1.Lines().size(), 5);
        EXPECT_EQ(o().CP_Hodnoty.Values(u("vlastny_kluc")), u("vlastná hodnota"));
        EXPECT_EQ(o().Tabulka_specifikacie.Cells(1, 1), u("30256"));
        EXPECT_EQ(o().Tabulka_specifikacie.RowCount(), 2);

        pis("SU_ME_text1", u("1\n2\n3\n4\n5\n6\n7"));
        klik("TL_m_ulozit"); // opened from the quotes folder: no dialog
        EXPECT_TRUE(dialogy(ZaznamDialogy::Zaznam::Uloz).isEmpty());
        const QString ulozeny = z_cp1250(p.citaj(u("ponuky\\Rucna.fcp")));
        EXPECT_TRUE(ulozeny.contains(u("vlastná hodnota")));
        EXPECT_FALSE(ulozeny.contains(u("neskory_kluc")));
        EXPECT_EQ(ulozeny.count(u("|Key\r\n")), 1);
        EXPECT_FALSE(ulozeny.contains(u("|6\r\n")));
        // Keys keep the place where they first entered, for the program's
        // life: the file's four first, then the rest of the 34.
        const TValueListEditor &h = o().CP_Hodnoty;
        ASSERT_EQ(h.Count(), 35);
        EXPECT_EQ(h.Names(0), u("za_urcena1"));
        EXPECT_EQ(h.Names(1), u("Expresne"));
        EXPECT_EQ(h.Names(3), u("vlastny_kluc"));
        EXPECT_EQ(h.Names(4), u("nazov_cenovej_ponuky"));

        klik("TL_m_zavriet");
        otvor(ponuky(u("Rucna.fcp")));
        EXPECT_EQ(o().SU_ME_text1.Lines(), QStringList({u("1"), u("2"), u("3"), u("4"), u("5")}));
        EXPECT_EQ(o().CP_Hodnoty.Count(), 35);
        klik("TL_m_zavriet");
        p.dialogy().vymaz();
    }
}

// A file edited by hand may write the rate with a point: the window, and so
// the printed page that reads its field, take it as the rate it is.
TEST_F(PonukaSubor, DesatinnaBodkaVSubore)
{
    spusti();
    std::map<std::pair<int, int>, QString> b;
    b[{2, 2}] = u("cena_material");
    b[{3, 2}] = u("1000");
    b[{2, 3}] = u("DPH");
    b[{3, 3}] = u("23.5");
    b[{2, 4}] = u("zlava");
    b[{3, 4}] = u("2.5");
    jedna_zostava(b);
    p.zapis(u("ponuky\\Bodka.fcp"), subor(122, b));

    otvor(ponuky(u("Bodka.fcp")));
    EXPECT_EQ(o().ZA_ED_DPH.Text(), u("23,5"));
    EXPECT_EQ(o().ZA_ED_zlava.Text(), u("2,5"));
    const float bez = text_na_cislo(p.prostredie(), o().ZA_LA_h_cena_bez_DPH.Caption());
    ASSERT_GT(bez, 0.0f);
    EXPECT_EQ(o().ZA_LA_h_cena_s_DPH.Caption(), cislo_na_text(bez * 1.235f));
}

// With no discount or extra and the window's own VAT rate no total runs
// while the file is read: the with-VAT column still shows the restored
// amounts at that rate, never the previous quote's figures, and the stored
// totals stay.
TEST_F(PonukaSubor, StlpecSDPHPoOtvoreni)
{
    std::map<std::pair<int, int>, QString> b;
    const std::pair<const char *, const char *> hodnoty[] = {
        {"cena_material", "1000"},
        {"zlava2", "0"}, // as the program writes it
        {"cena_koncova_s_DPH", "999,99"},
        {"DPH", "23"}};
    int r = 2;
    for (const auto &[kluc, hodnota] : hodnoty) {
        b[{2, r}] = u(kluc);
        b[{3, r++}] = u(hodnota);
    }
    jedna_zostava(b);
    const auto over = [this] {
        EXPECT_EQ(o().ZA_ED_cena_materialDPH.Text(), u("1230"));
        for (const TEdit *e : {&o().SU_dopravaDPH, &o().SU_montazDPH, &o().SU_ED2_ineDPH,
                               &o().ZA_ED_cena_material_zlavaDPH})
            EXPECT_EQ(e->Text(), u("0")) << e->Name().toStdString();
        EXPECT_EQ(o().ZA_LA_h_cena_s_DPH.Caption(), u("999,99"));
    };

    // Opened from the start panel of a fresh run.
    p.zapis(u("ponuky\\Sdph.fcp"), subor(122, b));
    spusti();
    ASSERT_EQ(o().ZA_ED_DPH.Text(), u("23"));
    otvor(ponuky(u("Sdph.fcp")));
    ASSERT_EQ(o().nazov_cenovej_ponuky, u("Sdph.fcp"));
    over();
    klik("TL_m_zavriet");

    // Taken back after a crash, as the next start offers it.
    p.zapis(u("settings\\obnova.fcp"), subor(122, b));
    p.zapis(u("settings\\obnova.txt"), QByteArrayLiteral("Nová CP 7\nNová CP 7\n\n\n\n"));
    p.dialogy().odpovedz(Tlacidlo::Yes);
    spusti();
    ASSERT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 7"));
    over();
}

// What a restore cannot take is said, and the restore goes on; a file the
// grid cannot read leaves no quote open.
TEST_F(PonukaSubor, CoObnovaNevezme)
{
    // One damaged file and what it must lead to. The messages are compared as a complete list, so
    // an empty list means nothing may be said; a null log means the error log is not checked.
    struct Pripad
    {
        const char *nazov;
        std::map<std::pair<int, int>, QString> bunky;
        QStringList spravy;
        const char *log; // a line the error log must hold
    };
    // insert leaves an existing key alone, so the cells given by a case win over these defaults.
    // With (3, 3) set to "5.3.2026", the default "05.03.2026" is dropped. An empty text given by a
    // case also wins, and the builder then writes the date's key without a value.
    auto zaklad = [](std::map<std::pair<int, int>, QString> b) {
        b.insert({{2, 102}, u("TRIA")});
        b.insert({{3, 107}, u("1")});
        b.insert({{3, 110}, u("2")});
        b.insert({{4, 110}, u("25")});
        b.insert({{2, 3}, u("datum_dna")});
        b.insert({{3, 3}, u("05.03.2026")});
        b.insert({{2, 4}, u("datum_platnosti")});
        b.insert({{3, 4}, u("05.04.2026")});
        return b;
    };
    const Pripad pripady[] = {
        {"a date that does not fit the field's mask",
         zaklad({{{3, 3}, u("5.3.2026")}}),
         {u("Chyba dátumu!! 5.3.2026 - 05.04.2026")},
         "Chyba dátumu!!5.3.2026 - 05.04.2026"},
        {"a composition count beyond the list",
         zaklad({{{3, 107}, u("25")}}),
         {u("chyba pocet kominov")},
         nullptr},
        {"a specification size the table cannot take",
         zaklad({{{3, 110}, u("1")}, {{4, 110}, u("x")}}),
         {u("chyba rozmeru dat1x")},
         nullptr},
        {"empty dates are empty fields",
         zaklad({{{3, 3}, QString()}, {{3, 4}, QString()}}),
         {},
         nullptr},
    };
    spusti();
    for (const Pripad &pr : pripady) {
        SCOPED_TRACE(pr.nazov);
        // Every case overwrites the same file, which is why the quote is closed at the end of each
        // round.
        p.zapis(u("ponuky\\Chyby.fcp"), subor(122, pr.bunky));
        p.dialogy().vymaz();
        otvor(ponuky(u("Chyby.fcp")));
        EXPECT_EQ(spravy(), pr.spravy);
        if (pr.log) {
            EXPECT_TRUE(chybovy_log().contains(u(pr.log))) << chybovy_log().toStdString();
        }
        // The rest of the quote came back regardless.
        EXPECT_EQ(o().nazov_cenovej_ponuky, u("Chyby.fcp"));
        EXPECT_EQ(o().SPC_nazov.Caption(), u("TRIA"));
        EXPECT_TRUE(o().I_logo_systemu2.Picture().endsWith(u("FUMORA TRIA v1.bmp")));
        klik("TL_m_zavriet");
    }
    EXPECT_EQ(o().Datum_vyhotovenia.Text(), QString());

    // A system without a logo restores everything else and shows no logo.
    p.zapis(u("ponuky\\Bez loga.fcp"), subor(122, zaklad({{{2, 102}, u("NEZNAMY")}})));
    otvor(ponuky(u("Bez loga.fcp")));
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Bez loga.fcp"));
    EXPECT_EQ(o().I_logo_systemu2.Picture(), QString());
    klik("TL_m_zavriet");

    // A size line the grid cannot read: logged, said, and no quote is open.
    p.zapis(u("ponuky\\Zla.fcp"), cp1250(u("|\r\nx|50\r\n32\r\n")));
    p.dialogy().vymaz();
    otvor(ponuky(u("Zla.fcp")));
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_TRUE(o().Panel_obsluha.Visible());
    EXPECT_FALSE(o().TL_m_ulozit.Enabled());
    EXPECT_TRUE(chybovy_log().contains(u("Chyba pri otvoreni\r\n")));
    EXPECT_EQ(
        spravy(),
        QStringList{u("Cenovú ponuku >%1< sa nepodarilo otvoriť.").arg(ponuky(u("Zla.fcp")))});
}

// Hostile stored sizes: refused at the open, so a print or a save of the
// quote never meets a table its file cannot hold.
TEST_F(PonukaSubor, VelkostSpecifikacieMimoSuboru)
{
    struct Pripad
    {
        const char *riadky;
        const char *stlpce;
    };
    const Pripad pripady[] = {
        {"17", "10000"}, {"200", "9999"}, {"5", "49"}, {"1000000", "25"}, {"1000000", "10000"},
    };
    spusti();
    for (const Pripad &pr : pripady) {
        SCOPED_TRACE(std::string(pr.riadky) + " x " + pr.stlpce);
        std::map<std::pair<int, int>, QString> b;
        b[{2, 102}] = u("TRIA");
        b[{3, 110}] = u(pr.riadky);
        b[{4, 110}] = u(pr.stlpce);
        b[{3, 112}] = u("30256");
        p.zapis(u("ponuky\\Velka.fcp"), subor(122, b));
        p.dialogy().vymaz();
        otvor(ponuky(u("Velka.fcp")));
        ASSERT_EQ(o().nazov_cenovej_ponuky, u("Velka.fcp"));
        EXPECT_EQ(spravy(), QStringList{u("chyba rozmeru dat") + u(pr.riadky) + u(pr.stlpce)});
        EXPECT_EQ(o().Tabulka_specifikacie.RowCount(), 10);
        EXPECT_NO_THROW(o().op.TL_m_vytlacitClick());
        EXPECT_TRUE(CP_ulozit(o()));
        CP_vynulovat(o());
    }
}

// A first line other than "|" (another separator, a byte-order mark an
// editor added) opens, and the save writes a file that opens again.
TEST_F(PonukaSubor, PrvyRiadokInyAkoOddelovac)
{
    const QByteArray prve[] = {";", "\xEF\xBB\xBF|", "\t", "a"};
    spusti();
    for (const QByteArray &prvy : prve) {
        SCOPED_TRACE(prvy.toHex().toStdString());
        std::map<std::pair<int, int>, QString> b;
        b[{2, 3}] = u("za_kontakt");
        b[{3, 3}] = u("Jana Nová");
        b[{2, 102}] = u("TRIA");
        b[{3, 110}] = u("2");
        b[{4, 110}] = u("25");
        b[{3, 112}] = u("30256");
        p.zapis(u("ponuky\\Prvy.fcp"), prvy + subor(122, b).mid(1));
        otvor(ponuky(u("Prvy.fcp")));
        ASSERT_EQ(o().ZA_kontakt.Text(), u("Jana Nová"));
        ASSERT_TRUE(CP_ulozit(o()));
        EXPECT_TRUE(p.citaj(u("ponuky\\Prvy.fcp")).startsWith("|\r\n"));
        CP_vynulovat(o());
        p.dialogy().vymaz();
        otvor(ponuky(u("Prvy.fcp")));
        EXPECT_EQ(spravy(), QStringList());
        EXPECT_EQ(o().ZA_kontakt.Text(), u("Jana Nová"));
        EXPECT_EQ(o().Tabulka_specifikacie.Cells(1, 1), u("30256"));
        CP_vynulovat(o());
    }
}

// A quote file cut anywhere inside its specification, or just before its
// closing empty line, is refused with a message; the whole file opens.
TEST_F(PonukaSubor, OdrezanySuborSaNeotvori)
{
    spusti();
    postav();
    odpovedz(ponuky(u("Cela.fcp")));
    ASSERT_TRUE(CP_ulozit(o()));
    const int riadkov = o().Tabulka_specifikacie.RowCount();
    CP_vynulovat(o());
    const QByteArray cely = p.citaj(u("ponuky\\Cela.fcp"));
    const qsizetype zaciatok = cely.indexOf("\r\n0|111|");
    ASSERT_GT(zaciatok, 0);
    QList<qsizetype> rezy;
    for (qsizetype i = zaciatok; i < cely.size() - 2; i += 7)
        rezy << i;
    rezy << cely.size() - 2 << 0;
    for (qsizetype rez : rezy) {
        SCOPED_TRACE(rez);
        p.zapis(u("ponuky\\Rez.fcp"), cely.left(rez));
        p.dialogy().vymaz();
        otvor(ponuky(u("Rez.fcp")));
        EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
        // A cut inside a number is a line the grid cannot read.
        const QStringList moznosti = {
            u("Cenová ponuka >%1< je neúplná: súbor bol odrezaný. Otvorte jej zálohu .bak.")
                .arg(ponuky(u("Rez.fcp"))),
            u("Cenovú ponuku >%1< sa nepodarilo otvoriť.").arg(ponuky(u("Rez.fcp")))};
        ASSERT_EQ(spravy().size(), 1);
        EXPECT_TRUE(moznosti.contains(spravy().at(0))) << spravy().at(0).toStdString();
        EXPECT_EQ(p.citaj(u("ponuky\\Rez.fcp")), cely.left(rez));
    }
    // Only the closing line's LF gone: everything is there.
    for (qsizetype dlzka : {cely.size(), cely.size() - 1}) {
        p.zapis(u("ponuky\\Rez.fcp"), cely.left(dlzka));
        otvor(ponuky(u("Rez.fcp")));
        EXPECT_EQ(o().nazov_cenovej_ponuky, u("Rez.fcp"));
        EXPECT_EQ(o().Tabulka_specifikacie.RowCount(), riadkov);
        CP_vynulovat(o());
    }
}

// What one quote's file brought in (its own keys, captions, row heights)
// never reaches the file of the next quote.
TEST_F(PonukaSubor, CudziaPonukaNezanechaStopu)
{
    spusti();
    std::map<std::pair<int, int>, QString> b;
    b[{2, 3}] = u("moj_kluc");
    b[{3, 3}] = u("zákazník A");
    b[{2, 102}] = u("TRIA");
    b[{3, 110}] = u("2");
    b[{4, 110}] = u("25");
    QByteArray a = subor(122, b);
    a.replace("32\r\n\r\n\r\nTop\r\n", "40\r\nNadpis A\r\n\r\nBottom\r\nRow 5 Height: 77\r\n");
    p.zapis(u("ponuky\\A.fcp"), a);
    otvor(ponuky(u("A.fcp")));
    ASSERT_EQ(o().nazov_cenovej_ponuky, u("A.fcp"));
    ASSERT_EQ(o().CP_Hodnoty.Values(u("moj_kluc")), u("zákazník A"));
    klik("TL_m_zavriet");
    // Its own file keeps the key.
    EXPECT_TRUE(z_cp1250(p.citaj(u("ponuky\\A.fcp"))).contains(u("zákazník A")));

    postav();
    odpovedz(ponuky(u("B.fcp")));
    ASSERT_TRUE(CP_ulozit(o()));
    const QString subB = z_cp1250(p.citaj(u("ponuky\\B.fcp")));
    EXPECT_FALSE(subB.contains(u("moj_kluc")));
    EXPECT_FALSE(subB.contains(u("Nadpis A")));
    EXPECT_FALSE(subB.contains(u("Height")));
    EXPECT_TRUE(subB.startsWith(u("|\r\n")));
    EXPECT_TRUE(subB.contains(u("\r\n32\r\n\r\n\r\nTop\r\n")));
}

// The file dialogs: a quote from another folder is offered under its own
// name, a name typed without extension opens the quote file, and a
// cancelled open from the start panel leaves the start panel.
TEST_F(PonukaSubor, DialogySuborov)
{
    spusti();
    std::map<std::pair<int, int>, QString> b;
    b[{2, 102}] = u("TRIA");
    b[{3, 110}] = u("2");
    b[{4, 110}] = u("25");
    p.zapis(u("ine\\Cudzia.fcp"), subor(122, b));
    otvor(p.subor(u("ine\\Cudzia.fcp")));
    ASSERT_EQ(o().nazov_cenovej_ponuky, u("Cudzia.fcp"));
    p.dialogy().vymaz();
    zrus();
    EXPECT_FALSE(CP_ulozit(o()));
    const auto ulozenia = dialogy(ZaznamDialogy::Zaznam::Uloz);
    ASSERT_EQ(ulozenia.size(), 1);
    EXPECT_EQ(ulozenia[0].text, u("Cudzia.fcp"));
    CP_vynulovat(o());

    p.zapis(u("ponuky\\Bez pripony.fcp"), subor(122, b));
    otvor(ponuky(u("Bez pripony")));
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Bez pripony.fcp"));
    CP_vynulovat(o());

    zrus();
    klik("TL_CP_otvorit");
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_TRUE(o().Panel_obsluha.Visible());
}

} // namespace
} // namespace fumora
