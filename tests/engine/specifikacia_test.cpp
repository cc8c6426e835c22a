// The specification table: adding elements, the helpers of the running-metre
// calculation, the recalculation with its worked examples, the tidy-up and
// the commands of the context menu, driven through the main-window model.

#include "engine/povod.h"
#include "engine/specifikacia.h"
#include "okna/pouzivatel.h"
#include "tables/funkcie_tabulky.h"
#include "tests/engine/katalog.h"

#include <random>

namespace fumora {
namespace {

using test::hlavicky;
using test::riadok_katalogu;

// A catalogue element: code, name, price, weight, lengths, clip mark, ...
QString element(const QString &kod, const QString &cena, const QString &kg = {},
                const QString &dlzka = {}, const QString &spona = {}, const QString &system = {},
                const QString &dn1 = {}, const QString &dn2 = {})
{
    // The derived texts differ from their source, so a value taken from the wrong column shows up:
    // price "10,5" gives "10,59" in column 17, and length "330" gives "2330" in column 23. An
    // empty price or length leaves its derived column empty as well.
    return riadok_katalogu({{1, system},
                            {3, kod},
                            {5, QStringLiteral("T") + kod},
                            {6, dn1},
                            {7, dn2},
                            {8, QStringLiteral("Názov ") + kod},
                            {11, kg},
                            {12, QStringLiteral("info2 ") + kod},
                            {14, QStringLiteral("info1 ") + kod},
                            {16, cena},
                            {17, cena.isEmpty() ? QString() : cena + QStringLiteral("9")},
                            {19, kod + QStringLiteral(".jpg")},
                            {22, dlzka},
                            {23, dlzka.isEmpty() ? QString() : QStringLiteral("2") + dlzka},
                            {24, QStringLiteral("24")},
                            {28, spona}});
}

// Fills the specification table from a small catalogue and reads the results back from the grid
// and the window's labels. The two calculations of the main window that the recalculation calls
// are replaced by counters, so the tests see whether and how often they were asked for, while the
// table itself changes only through the code under test. GoogleTest builds a new object for every
// test, so counters and table start fresh.
class Specifikacia : public test::Aplikacia_test
{
protected:
    // E1 is the fully described element. R1 and R2 carry the clip mark "s" and differ in length, V
    // carries "o", and SP and K have no mark and serve as the clips themselves. The four rows with
    // length 330 are for the length adjustments; 12638 and X differ in their second diameter, 160
    // against 140.
    Specifikacia()
    {
        nacitaj({hlavicky(),
                 element(QStringLiteral("E1"), QStringLiteral("10,5"), QStringLiteral("3,2"),
                         QStringLiteral("1000"), {}, QStringLiteral("TRIA"), QStringLiteral("200"),
                         QStringLiteral("160")),
                 element(QStringLiteral("E2"), QStringLiteral("4"), QStringLiteral("1,5")),
                 element(QStringLiteral("R1"), QStringLiteral("20"), {}, QStringLiteral("1000"),
                         QStringLiteral("s")),
                 element(QStringLiteral("R2"), QStringLiteral("10"), {}, QStringLiteral("500"),
                         QStringLiteral("s")),
                 element(QStringLiteral("V"), QStringLiteral("5"), {}, {}, QStringLiteral("o")),
                 element(QStringLiteral("SP"), QStringLiteral("2")),
                 element(QStringLiteral("K"), QStringLiteral("3")),
                 element(QStringLiteral("21461"), QStringLiteral("1"), {}, QStringLiteral("330")),
                 element(QStringLiteral("12655"), QStringLiteral("1"), {}, QStringLiteral("330")),
                 element(QStringLiteral("12638"), QStringLiteral("1"), {}, QStringLiteral("330"),
                         {}, {}, QStringLiteral("200"), QStringLiteral("160")),
                 element(QStringLiteral("X"), QStringLiteral("1"), {}, QStringLiteral("330"), {},
                         {}, QStringLiteral("200"), QStringLiteral("140"))});
        // Drops whatever loading has reported, so that spravy() holds only what the test itself
        // causes.
        p.dialogy().vymaz();
        // Both callbacks only count. The running-metre calculation therefore never adds rows of
        // its own here.
        okno().op.CP_Spocitaj = [this] {
            ++spocitane;
        };
        okno().op.Prepocet_bezne_metre = [this] {
            ++bezne_metre;
        };
    }

    // Cells, SetCell and MoveTo take the column first, then the row. Row 0 is the header, so data
    // starts at row 1.
    TPubStrGrid &t() { return okno().Tabulka_specifikacie; }
    void pridaj(const QString &kod, const QString &pocet)
    {
        pridaj_prvok(katalog(), t(), kod, pocet);
    }
    // As the build of an assembly empties it: texts go, rows stay.
    void vymaz_specifikaciu() { vymaz_tabulku(t()); }
    // Column c of every data row, top down.
    QStringList stlpec(int c)
    {
        QStringList r;
        for (int i = 1; i < t().RowCount(); ++i)
            r << t().Cells(c, i);
        return r;
    }
    // The window shown with the specification, so that user actions reach it.
    void zobraz()
    {
        okno().setVisible(true);
        okno().Panel_specifikacia.Show();
    }

    // Number of CP_Spocitaj calls; tests set it back to 0 before the step they measure.
    int spocitane = 0;
    // Number of Prepocet_bezne_metre calls.
    int bezne_metre = 0;
};

TEST_F(Specifikacia, PridanieZapiseStlpceKatalogu)
{
    // Column 9 holds "21000", the derived second length, and column 20 "10,59", the derived second
    // price. Columns 16 and 17 take info1 and info2 in the opposite order to the catalogue, where
    // info2 stands in column 12 and info1 in 14. Column 5, the price of the line, stays empty
    // until a recalculation fills it.
    pridaj(QStringLiteral("E1"), QStringLiteral("2"));
    const QList<std::pair<int, QString>> ocakavane = {
        {1, "E1"},        {2, "Názov E1"}, {3, "2"},      {4, "10,5"}, {5, ""},
        {6, "3,2"},       {8, "1000"},     {9, "21000"},  {10, "24"},  {11, ""},
        {12, "TRIA"},     {13, "E1.jpg"},  {14, "200"},   {15, "160"}, {16, "info1 E1"},
        {17, "info2 E1"}, {18, ""},        {20, "10,59"}, {22, "TE1"}, {23, ""}};
    for (const auto &[c, text] : ocakavane)
        EXPECT_EQ(t().Cells(c, 1), text) << "column " << c;
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(Specifikacia, PridanieSciatavaPocty)
{
    // A code already in the table gets no second row: 3 + 2 gives "5" in row 1. The counts "0",
    // "00" and an empty text then leave that 5 alone.
    pridaj(QStringLiteral("E1"), QStringLiteral("3"));
    pridaj(QStringLiteral("E1"), QStringLiteral("2"));
    EXPECT_EQ(t().Cells(3, 1), QStringLiteral("5"));
    pridaj(QStringLiteral("E1"), QStringLiteral("0"));
    pridaj(QStringLiteral("E1"), QStringLiteral("00"));
    pridaj(QStringLiteral("E1"), QString());
    EXPECT_EQ(stlpec(1), QStringList({"E1", "", "", ""}));
    EXPECT_EQ(t().Cells(3, 1), QStringLiteral("5"));

    // "1,5" reads as 0 pieces when whole numbers are added.
    t().SetCell(3, 1, QStringLiteral("1,5"));
    pridaj(QStringLiteral("E1"), QStringLiteral("2"));
    EXPECT_EQ(t().Cells(3, 1), QStringLiteral("2"));

    // A new element with "00" gets "0" and goes with the next tidy-up.
    pridaj(QStringLiteral("E2"), QStringLiteral("00"));
    EXPECT_EQ(t().Cells(3, 2), QStringLiteral("0"));
    // The tidy-up removes the "0" row of E2 and the unused empty rows with it, which is why a
    // single row remains.
    Utriedit_tabulku_specifikacie(okno());
    EXPECT_EQ(stlpec(1), QStringList({"E1"}));

    // An empty code does nothing.
    pridaj(QString(), QStringLiteral("1"));
    EXPECT_EQ(stlpec(1), QStringList({"E1"}));
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(Specifikacia, PrazdneRiadkyZhoraPotomNovyRiadok)
{
    // Four elements exactly fill the four empty data rows of a new table, so the row count stays 5
    // with the header.
    for (const char *kod : {"E1", "E2", "SP", "K"})
        pridaj(QLatin1String(kod), QStringLiteral("1"));
    EXPECT_EQ(t().RowCount(), 5);
    // An empty code alone makes a row free; its other texts need not be cleared. R1 then takes row
    // 2 and not a new row at the end.
    t().SetCell(1, 2, QString());
    pridaj(QStringLiteral("R1"), QStringLiteral("1"));
    EXPECT_EQ(stlpec(1), QStringList({"E1", "R1", "SP", "K"}));
    // No free row is left now, so R2 is appended as row 5.
    pridaj(QStringLiteral("R2"), QStringLiteral("1"));
    EXPECT_EQ(stlpec(1), QStringList({"E1", "R1", "SP", "K", "R2"}));

    // A code missing from the catalogue: message, and the new row stays empty
    // even where an earlier, longer table left texts.
    t().SetCell(2, 6, QStringLiteral("stary text"));
    pridaj(QStringLiteral("NIC"), QStringLiteral("1"));
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("NIC  nenašiel!")});
    // The row for NIC was added before the search failed and is not taken back: 6 rows have become
    // 7.
    EXPECT_EQ(t().RowCount(), 7);
    EXPECT_EQ(t().Cells(1, 6), QString());
    EXPECT_EQ(t().Cells(2, 6), QString());
}

TEST_F(Specifikacia, ZapisDoAktualnehoRiadku)
{
    pridaj(QStringLiteral("E1"), QStringLiteral("4"));
    // pridaj_prvok_stlpec writes to the current row, wherever the code may stand elsewhere, so the
    // position has to be set before each group of calls. Its last argument is the count column.
    t().MoveTo(1, 1);
    // Double-click refresh: count "0" keeps the count.
    t().SetCell(2, 1, QStringLiteral("prepisane"));
    pridaj_prvok_stlpec(katalog(), t(), QStringLiteral("E1"), QStringLiteral("0"), 3);
    EXPECT_EQ(t().Cells(2, 1), QStringLiteral("Názov E1"));
    EXPECT_EQ(t().Cells(3, 1), QStringLiteral("4"));

    // Row 2 is still empty, so there is no count to keep and the "0" is written as it is.
    t().MoveTo(1, 2);
    pridaj_prvok_stlpec(katalog(), t(), QStringLiteral("E2"), QStringLiteral("0"), 3);
    EXPECT_EQ(t().Cells(1, 2), QStringLiteral("E2"));
    EXPECT_EQ(t().Cells(3, 2), QStringLiteral("0"));
    // A different code overwrites the element in the current row; no row is added.
    pridaj_prvok_stlpec(katalog(), t(), QStringLiteral("SP"), QStringLiteral("1"), 3);
    EXPECT_EQ(t().Cells(1, 2), QStringLiteral("SP"));
    EXPECT_EQ(t().Cells(3, 2), QStringLiteral("1"));

    // An unknown code reports and leaves the row untouched. The wording differs from the message
    // of pridaj_prvok.
    pridaj_prvok_stlpec(katalog(), t(), QStringLiteral("NIC"), QStringLiteral("1"), 3);
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("Nenašiel: >NIC< ")});
    EXPECT_EQ(t().Cells(1, 2), QStringLiteral("SP"));
}

TEST_F(Specifikacia, PridanieZaskrtnutehoOvladaca)
{
    TCheckBox &c = okno().d_spona50;
    // The hint of the control is the code that gets added.
    c.setHint(QStringLiteral("K"));
    c.Show();
    // Visible but not checked: nothing is added.
    pridaj_ak_zaskrtnute(katalog(), t(), c, QStringLiteral("2"));
    EXPECT_EQ(riadok_prvku(t(), QStringLiteral("K")), 0);
    // Checked but hidden: still nothing. Both conditions must hold, as they do after the next
    // Show().
    c.setChecked(true);
    c.Hide();
    pridaj_ak_zaskrtnute(katalog(), t(), c, QStringLiteral("2"));
    EXPECT_EQ(riadok_prvku(t(), QStringLiteral("K")), 0);
    c.Show();
    pridaj_ak_zaskrtnute(katalog(), t(), c, QStringLiteral("2"));
    EXPECT_EQ(pocet_prvku(p.prostredie(), t(), QStringLiteral("K")), 2);
    // Only check boxes and radio buttons count.
    okno().TL_prepocitaj.setHint(QStringLiteral("E1"));
    pridaj_ak_zaskrtnute(katalog(), t(), okno().TL_prepocitaj, QStringLiteral("1"));
    EXPECT_EQ(riadok_prvku(t(), QStringLiteral("E1")), 0);
}

TEST_F(Specifikacia, PomocneFunkcieRiadkovAStlpcov)
{
    // Searches go from the top and the first row with the code wins, so the duplicate in row 3 is
    // never reached. Row 0, the header, doubles as "not found"; an empty code also gives 0
    // although row 4 is empty.
    pridaj(QStringLiteral("E1"), QStringLiteral("2"));
    pridaj(QStringLiteral("E2"), QStringLiteral("3"));
    t().SetCell(1, 3, QStringLiteral("E1")); // a second row of the same code
    EXPECT_EQ(riadok_prvku(t(), QStringLiteral("E1")), 1);
    EXPECT_EQ(riadok_prvku(t(), QStringLiteral("NIC")), 0);
    EXPECT_EQ(riadok_prvku(t(), QString()), 0);
    EXPECT_TRUE(existuje_v_stlpci(t(), QStringLiteral("Názov E2"), 2));
    EXPECT_FALSE(existuje_v_stlpci(t(), QStringLiteral("KÓD"), 1)); // the header is no data row
    // Only the first E1 row gets the 7, the duplicate keeps its empty count, and a code that is
    // not in the table changes nothing.
    nastav_pocet_prvku(t(), QStringLiteral("E1"), QStringLiteral("7"));
    nastav_pocet_prvku(t(), QStringLiteral("NIC"), QStringLiteral("7"));
    EXPECT_EQ(stlpec(3), QStringList({"7", "3", "", ""}));
    // Halves go to the even neighbour: 2,5 gives 2 while 3,5 gives 4.
    t().SetCell(3, 2, QStringLiteral("2,5"));
    EXPECT_EQ(pocet_prvku(p.prostredie(), t(), QStringLiteral("E2")), 2);
    t().SetCell(3, 2, QStringLiteral("3,5"));
    EXPECT_EQ(pocet_prvku(p.prostredie(), t(), QStringLiteral("E2")), 4);
    EXPECT_EQ(pocet_prvku(p.prostredie(), t(), QStringLiteral("NIC")), 0);
}

// Each product is rounded before it is added. The readable rows give 2 + 4 + 0 - 2 + 3000 = 3004,
// whereas adding first would give 3005. The product of 1e30 and 1e30 is too large and counts as 0,
// so one bad row does not spoil the total.
TEST_F(Specifikacia, SucetSucinovZaokruhlujeNaParne)
{
    struct Riadok
    {
        const char *a;
        const char *b;
    };
    // 2,5 -> 2, 3,5 -> 4, 0,5 -> 0, unreadable -> 0, -1,5 -> -2.
    const Riadok riadky[] = {{"2,5", "1"},  {"3,5", "1"},  {"0,5", "1"},    {"abc", "5"},
                             {"-1,5", "1"}, {"1000", "3"}, {"1e30", "1e30"}};
    // Seven data rows and the header; row i + 1 of the grid belongs to riadky[i].
    t().SetRowCount(8);
    for (int i = 0; i < 7; ++i) {
        t().SetCell(8, i + 1, QLatin1String(riadky[i].a));
        t().SetCell(3, i + 1, QLatin1String(riadky[i].b));
    }
    EXPECT_EQ(sucet_sucinov_stlpcov(p.prostredie(), t(), 8, 3), 2 + 4 + 0 + 0 - 2 + 3000);
    EXPECT_TRUE(chybovy_log().contains(QStringLiteral(" Float abc = 0")));
}

// Rows 21461 and 12655 get lengths that depend on the pair of diameters: 250 and 75 for different
// ones, 150 for equal ones, and the catalogue lengths when the second diameter is empty. X, which
// stands in the catalogue at 200/140, keeps at most one: with 200/160 the first length stays and
// the second becomes "0", with 160/140 it is the other way round.
TEST_F(Specifikacia, UpravaDlziekDvochPrieduchov)
{
    struct Pripad
    {
        const char *dn1;
        const char *dn2;
        QStringList dlzky21461; // columns 8 and 9
        QStringList dlzky12655;
        QStringList dlzkyX;
    };
    const Pripad pripady[] = {
        {"200", "160", {"250", "250"}, {"75", "75"}, {"330", "0"}},
        {"200", "200", {"150", "150"}, {"150", "150"}, {"330", "0"}},
        {"200", "", {"330", "2330"}, {"330", "2330"}, {"330", "0"}},
        {"160", "140", {"250", "250"}, {"75", "75"}, {"0", "2330"}},
    };
    for (const Pripad &p : pripady) {
        // Lengths are overwritten in place, so every case needs rows filled afresh from the
        // catalogue. Emptying keeps the rows, and adding in a fixed order puts the three codes
        // back into rows 1 to 3.
        vymaz_specifikaciu();
        for (const char *kod : {"21461", "12655", "X"})
            pridaj(QLatin1String(kod), QStringLiteral("1"));
        uprav_dlzky_prieduchov(t(), QLatin1String(p.dn1), QLatin1String(p.dn2));
        // The two length cells of row r, in the order of the expected pairs.
        const auto dlzky = [this](int r) {
            return QStringList{t().Cells(8, r), t().Cells(9, r)};
        };
        EXPECT_EQ(dlzky(1), p.dlzky21461) << p.dn1 << "/" << p.dn2;
        EXPECT_EQ(dlzky(2), p.dlzky12655) << p.dn1 << "/" << p.dn2;
        EXPECT_EQ(dlzky(3), p.dlzkyX) << p.dn1 << "/" << p.dn2;
    }

    vymaz_specifikaciu();
    for (const char *kod : {"12638", "X"})
        pridaj(QLatin1String(kod), QStringLiteral("1"));
    // With 200/160 the row 12638, whose diameters are the same pair, keeps only its second length,
    // and X at 200/140 only its first. The two empty rows get "0" in both columns.
    uprav_dlzky_kombi(t(), QStringLiteral("200"), QStringLiteral("160"));
    EXPECT_EQ(stlpec(8), QStringList({"0", "330", "0", "0"}));
    EXPECT_EQ(stlpec(9), QStringList({"2330", "0", "0", "0"}));
    // Works on what the first call left, since nothing was added again. A length that is already
    // "0" does not come back; the remaining 2330 and 330 are cleared as well.
    uprav_dlzky_kombi(t(), QStringLiteral("160"), QStringLiteral("140"));
    EXPECT_EQ(stlpec(8), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(stlpec(9), QStringList({"0", "0", "0", "0"}));
}

TEST_F(Specifikacia, PrepocetCienAHmotnosti)
{
    // The choice of the number of assemblies further down is made as a user action, which needs
    // the window and the panel shown.
    zobraz();
    pridaj(QStringLiteral("E1"), QStringLiteral("2"));
    okno().ZA_ED_DPH.setText(QStringLiteral("23"));
    refresh1Click(okno(), katalog());
    // 2 x 10,5 = 21, and with 23 % added 25,83. Column 21 does the same with the second price, 2 x
    // 10,59 = 21,18, and column 7 with the weight, 2 x 3,2 = 6,4.
    EXPECT_EQ(okno().SPC_LA_cena_bez_DPH.Caption(), QStringLiteral("21"));
    EXPECT_EQ(okno().SPC_LA_cena_s_DPH.Caption(), QStringLiteral("25,83"));
    EXPECT_EQ(t().Cells(5, 1), QStringLiteral("21"));
    EXPECT_EQ(t().Cells(21, 1), QStringLiteral("21,18"));
    EXPECT_EQ(t().Cells(7, 1), QStringLiteral("6,4"));
    // Empty rows get "0".
    EXPECT_EQ(t().Cells(5, 2), QStringLiteral("0"));
    EXPECT_EQ(t().Cells(7, 4), QStringLiteral("0"));
    EXPECT_EQ(spocitane, 1);

    // Picking the number of assemblies recalculates.
    ASSERT_TRUE(
        pouzivatel::vyber(okno(), QStringLiteral("SPC_CB_mnozstvo"), QStringLiteral("3")).ok());
    // The labels ending in _v are for all assemblies: 3 x 21 = 63 and 3 x 25,83 = 77,49. The
    // material price takes the total without tax.
    EXPECT_EQ(okno().SPC_LA_cena_bez_DPH_v.Caption(), QStringLiteral("63"));
    EXPECT_EQ(okno().SPC_LA_cena_s_DPH_v.Caption(), QStringLiteral("77,49"));
    EXPECT_EQ(okno().ZA_ED_cena_material.Text(), QStringLiteral("63"));

    // Weights: the integer part, also of the total for 3 assemblies.
    nastav_pocet_prvku(t(), QStringLiteral("E1"), QStringLiteral("1"));
    pridaj(QStringLiteral("E2"), QStringLiteral("2")); // 3,2 + 2 x 1,5 = 6,2
    pridaj(QStringLiteral("R1"), QStringLiteral("1"));
    // R1 has no weight in the catalogue, so it is written in by hand. Together 3,2 + 3 + 6,5 =
    // 12,7 is shown as 12. The total for three is cut only after multiplying: 38,1 gives 38, not 3
    // x 12 = 36.
    t().SetCell(6, 3, QStringLiteral("6,5"));
    refresh1Click(okno(), katalog());
    EXPECT_EQ(okno().SPC_LA_Hmotnost.Caption(), QStringLiteral("12"));
    EXPECT_EQ(okno().SPC_LA_Hmotnost_v.Caption(), QStringLiteral("38"));

    // A count that is no number prices as 0, with an error-log line.
    t().SetCell(3, 1, QStringLiteral("dva"));
    refresh1Click(okno(), katalog());
    // Only the line of the unreadable count drops to 0; the text "dva" stays in the table and no
    // message is raised.
    EXPECT_EQ(t().Cells(5, 1), QStringLiteral("0"));
    EXPECT_TRUE(chybovy_log().contains(QStringLiteral(" Float dva = 0")));
    EXPECT_TRUE(spravy().isEmpty());
}

// A catalogue price that is no number, or whose line overflows, never prints
// as "INF" beside a total that leaves it out: the line counts 0, the total
// agrees with the lines, and the user is told which elements, once.
TEST_F(Specifikacia, NeplatnaCenaSaPocitaAkoNula)
{
    // Replaces the catalogue of the fixture, so V here is a different element from the one in the
    // constructor.
    nacitaj({hlavicky(), element(QStringLiteral("A"), QStringLiteral("10")),
             element(QStringLiteral("N"), QStringLiteral("nan")),
             element(QStringLiteral("V"), QStringLiteral("1e38"))});
    zobraz();
    pridaj(QStringLiteral("A"), QStringLiteral("1"));
    pridaj(QStringLiteral("N"), QStringLiteral("1"));
    // 1e38 still fits a single-precision number, whose limit is about 3,4e38, but seven pieces
    // make 7e38 and overflow. With a smaller count the line would be valid.
    pridaj(QStringLiteral("V"), QStringLiteral("7"));
    p.dialogy().vymaz();
    refresh1Click(okno(), katalog());
    EXPECT_EQ(t().Cells(spc::CENA, 1), QStringLiteral("10"));
    EXPECT_EQ(t().Cells(spc::CENA, 2), QStringLiteral("0"));
    EXPECT_EQ(t().Cells(spc::CENA, 3), QStringLiteral("0"));
    EXPECT_EQ(okno().SPC_LA_cena_bez_DPH.Caption(), QStringLiteral("10"));
    // Text that is no number is logged as every such conversion is; a number
    // whose line overflows is told.
    EXPECT_TRUE(chybovy_log().contains(QStringLiteral(" Float nan = 0")));
    // One message, for V only. N is not told to the user, since its price could not be read as a
    // number at all and went to the log.
    ASSERT_EQ(spravy().size(), 1);
    EXPECT_TRUE(spravy()[0].contains(QStringLiteral("prvku V "))) << spravy()[0].toStdString();
    refresh1Click(okno(), katalog()); // told once a run
    EXPECT_EQ(spravy().size(), 1);
}

TEST_F(Specifikacia, RiadokSDesatinnymPoctomSaOceniPriamo)
{
    // Here 1,5 x 4 = 6. The line price uses the fraction as written, although pocet_prvku would
    // round the same count to 2 and pridaj would read it as 0.
    pridaj(QStringLiteral("E2"), QStringLiteral("1"));
    t().SetCell(3, 1, QStringLiteral("1,5"));
    refresh1Click(okno(), katalog());
    EXPECT_EQ(t().Cells(5, 1), QStringLiteral("6"));
}

TEST_F(Specifikacia, VypocitanaVyska)
{
    struct Pripad
    {
        const char *system;
        const char *dn1;
        const char *dn2;
        const char *vyska;
    };
    // Nine pieces of length 1000 give a height of 9. It is halved to 4,5 only for OMNA and NOBILA
    // STEEL with two equal diameters; OMNA with different ones and TRIA with equal ones keep the
    // full 9.
    const Pripad pripady[] = {{"OMNA", "200", "200", "4,5"},
                              {"OMNA", "200", "160", "9"},
                              {"NOBILA STEEL", "180", "180", "4,5"},
                              {"TRIA", "200", "200", "9"}};
    pridaj(QStringLiteral("R1"), QStringLiteral("9"));
    for (const Pripad &p : pripady) {
        okno().otvoreny_system = QLatin1String(p.system);
        okno().SPC_DN1.setCaption(QLatin1String(p.dn1));
        okno().SPC_DN2.setCaption(QLatin1String(p.dn2));
        // With the automatic off the clip correction leaves the table alone, so R1 remains its
        // only element.
        okno().CH_BM_auto.setChecked(false);
        refresh1Click(okno(), katalog());
        EXPECT_EQ(okno().SPC_vyska.Caption(), QLatin1String(p.vyska)) << p.system << " " << p.dn2;
    }
}

// The "s" rows ask for one clip per piece, here 6 + 4 = 10. On TRIA three of them go to the clip
// named by the hint of d_spona50 and seven to the one in BM_p4; if both name the same code, a
// single row gets all 10. TRIA-RAL with an empty hint puts all 10 into BM_p4, and FLEXA puts 11
// there and none into K. OMNA, an empty BM_p4 or the automatic switched off leave the clips as
// they were.
TEST_F(Specifikacia, KorekciaSpon)
{
    struct Pripad
    {
        const char *system;
        const char *bm_p4;
        const char *k; // hint of d_spona50
        bool automaticky;
        std::map<QString, QString> pocty; // code -> count after recalculation
    };
    // Rows: R1 6 x "s", R2 4 x "s" (10 clips needed), V 2 x "o" only where named.
    const Pripad pripady[] = {
        {"TRIA", "SP", "K", true, {{"SP", "7"}, {"K", "3"}}},
        {"TRIA", "K", "K", true, {{"K", "10"}}},
        {"TRIA-RAL", "SP", "", true, {{"SP", "10"}}},
        {"FLEXA", "SP", "K", true, {{"SP", "11"}}},
        {"TRIA", "SP", "K", false, {}},
        {"OMNA", "SP", "K", true, {}},
        {"TRIA", "", "K", true, {}},
    };
    for (const Pripad &p : pripady) {
        vymaz_specifikaciu();
        pridaj(QStringLiteral("R1"), QStringLiteral("6"));
        pridaj(QStringLiteral("R2"), QStringLiteral("4"));
        pridaj(QStringLiteral("SP"), QStringLiteral("50")); // replaced, not added to
        okno().otvoreny_system = QLatin1String(p.system);
        okno().BM_p4.setText(QLatin1String(p.bm_p4));
        okno().d_spona50.setHint(QLatin1String(p.k));
        okno().CH_BM_auto.setChecked(p.automaticky);
        refresh1Click(okno(), katalog());
        // A case that does not list SP expects the 50 written above to be untouched.
        const QString sp = p.pocty.count("SP") ? p.pocty.at("SP") : QStringLiteral("50");
        EXPECT_EQ(t().Cells(3, riadok_prvku(t(), QStringLiteral("SP"))), sp) << p.system << p.bm_p4;
        // K is never added by the test itself, so a row for it can only come from the correction,
        // and 0 means that none was made.
        const int k = riadok_prvku(t(), QStringLiteral("K"));
        if (p.pocty.count("K"))
            EXPECT_EQ(t().Cells(3, k), p.pocty.at("K")) << p.system << p.bm_p4;
        else
            EXPECT_EQ(k, 0) << p.system << p.bm_p4;
    }

    // Elements that bring their own clip; a deficit leaves the clip row alone.
    vymaz_specifikaciu();
    okno().otvoreny_system = QStringLiteral("TRIA");
    okno().CH_BM_auto.setChecked(true);
    okno().BM_p4.setText(QStringLiteral("SP"));
    okno().d_spona50.setHint(QStringLiteral("K"));
    pridaj(QStringLiteral("R1"), QStringLiteral("6"));
    pridaj(QStringLiteral("V"), QStringLiteral("2"));
    pridaj(QStringLiteral("SP"), QStringLiteral("9"));
    refresh1Click(okno(), katalog());
    EXPECT_EQ(pocet_prvku(p.prostredie(), t(), QStringLiteral("SP")), 1); // 6 - 2 - 3
    okno().BM_p4.setText(QStringLiteral("SP"));
    // Five pieces of V now bring more than is left: 6 - 5 - 3 = -2. The SP row keeps the 1 from
    // the previous run and gets neither a negative count nor 0.
    t().SetCell(3, riadok_prvku(t(), QStringLiteral("V")), QStringLiteral("5"));
    refresh1Click(okno(), katalog());
    EXPECT_EQ(pocet_prvku(p.prostredie(), t(), QStringLiteral("SP")), 1);
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(Specifikacia, UpratanieNechaJedenRiadok)
{
    pridaj(QStringLiteral("E1"), QStringLiteral("1"));
    pridaj(QStringLiteral("E2"), QStringLiteral("0"));
    pridaj(QStringLiteral("SP"), QStringLiteral("2"));
    // Three kinds of row have to go: a count of "0", a count of "00" and rows without a code. K is
    // placed in row 6 behind two empty rows, so it also has to move up to row 2.
    t().SetCell(3, 3, QStringLiteral("00"));
    t().SetRowCount(7);
    t().SetCell(1, 6, QStringLiteral("K"));
    t().SetCell(3, 6, QStringLiteral("4"));
    Fixova1Click(okno());
    EXPECT_EQ(stlpec(1), QStringList({"E1", "K"}));
    // The tidy-up writes its own header: column 3 reads "KS" in a new window and "POČET" from here
    // on.
    EXPECT_EQ(t().Cells(1, 0), QStringLiteral("KÓD"));
    EXPECT_EQ(t().Cells(3, 0), QStringLiteral("POČET"));
    EXPECT_EQ(t().Cells(21, 0), QStringLiteral("CENA"));
    EXPECT_EQ(t().Cells(22, 0), QString());

    // With every count at 0 one blank data row is kept below the header. It has neither code nor
    // count, so the next element goes into it and not into a new row.
    nastav_pocet_prvku(t(), QStringLiteral("E1"), QStringLiteral("0"));
    nastav_pocet_prvku(t(), QStringLiteral("K"), QStringLiteral("0"));
    Fixova1Click(okno());
    EXPECT_EQ(t().RowCount(), 2);
    EXPECT_EQ(t().FixedRows(), 1);
    EXPECT_EQ(stlpec(1), QStringList({""}));
    EXPECT_EQ(stlpec(3), QStringList({""}));
    pridaj(QStringLiteral("E2"), QStringLiteral("1"));
    EXPECT_EQ(stlpec(1), QStringList({"E2"}));
}

TEST_F(Specifikacia, PlusMinusJedenKus)
{
    pridaj(QStringLiteral("E1"), QStringLiteral("1"));
    pridaj(QStringLiteral("E2"), QStringLiteral("0"));
    // Dropping the "0" row of E2 together with the empty rows leaves E1 alone in the table.
    Utriedit_tabulku_specifikacie(okno()); // one data row left
    t().MoveTo(1, 1);
    // With a single data row all three buttons refuse with a message, and even plus leaves the
    // count at 1.
    okno().tl_m_pp.OnClick();
    okno().tl_m_po.OnClick();
    okno().TL_zmaz_riadok.OnClick();
    EXPECT_EQ(spravy(), QStringList({" !!! ", " !!! ", "Prvok nieje možné odstrániť"}));
    EXPECT_EQ(stlpec(3), QStringList({"1"}));

    // A second element unlocks the buttons.
    pridaj(QStringLiteral("E2"), QStringLiteral("1"));
    p.dialogy().vymaz();
    spocitane = bezne_metre = 0;
    okno().tl_m_pp.OnClick();
    EXPECT_EQ(t().Cells(3, 1), QStringLiteral("2"));
    // 2 x 10,5 + 1 x 4 = 25, so the click has already recalculated the table.
    EXPECT_EQ(okno().SPC_LA_cena_bez_DPH.Caption(), QStringLiteral("25"));
    // One click asks for CP_Spocitaj twice but for the running metres only once.
    EXPECT_EQ(spocitane, 2);
    EXPECT_EQ(bezne_metre, 1);
    // Three clicks on a count of 2: it ends at 0, not at -1, and the warning about 0 pieces
    // appears once in all.
    okno().tl_m_po.OnClick();
    okno().tl_m_po.OnClick();
    okno().tl_m_po.OnClick();
    EXPECT_EQ(t().Cells(3, 1), QStringLiteral("0"));
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("Upozornenie: \rE1 = 0 ks")});
    EXPECT_EQ(stlpec(1), QStringList({"E1", "E2"})); // stays until the tidy-up

    // Without the automatic, removing a row does not ask for the running metres. The counter is
    // cleared after the switch, so only the removal is measured.
    okno().CH_BM_auto.setChecked(false);
    bezne_metre = 0;
    t().MoveTo(1, 2);
    okno().TL_zmaz_riadok.OnClick();
    EXPECT_EQ(stlpec(1), QStringList({"E1"}));
    EXPECT_EQ(bezne_metre, 0);
    // The header row is not current while the table has rows to choose from.
    EXPECT_EQ(t().Row(), 1);
}

TEST_F(Specifikacia, SpustaciePrepoctu)
{
    zobraz();
    pridaj(QStringLiteral("E1"), QStringLiteral("2"));
    pridaj(QStringLiteral("E2"), QStringLiteral("0"));
    // Checks one trigger and sets the trap again for the next: the E2 row with "0" is put back and
    // the price label emptied, so an old result can never pass as a new one. It therefore has to
    // be called exactly once after each trigger.
    auto prepocitane = [this] {
        // A recalculation with tidy-up dropped the "0" row and priced the rest.
        const bool ano = riadok_prvku(t(), QStringLiteral("E2")) == 0 &&
                         okno().SPC_LA_cena_bez_DPH.Caption() == QLatin1String("21");
        pridaj(QStringLiteral("E2"), QStringLiteral("0"));
        okno().SPC_LA_cena_bez_DPH.setCaption(QString());
        return ano;
    };
    ASSERT_TRUE(
        pouzivatel::vyber(okno(), QStringLiteral("SPC_CB_mnozstvo"), QStringLiteral("2")).ok());
    EXPECT_TRUE(prepocitane());
    pouzivatel::vstup(okno().SPC_CB_mnozstvo);
    EXPECT_TRUE(prepocitane());
    ASSERT_TRUE(pouzivatel::dvojklik(okno(), QStringLiteral("SPC_vyska_pozadovana")).ok());
    EXPECT_TRUE(prepocitane());
    pouzivatel::vstup(okno().Tabulka_specifikacie_ovladac);
    EXPECT_TRUE(prepocitane());
    pouzivatel::vystup(okno().Tabulka_specifikacie_ovladac);
    EXPECT_TRUE(prepocitane());
    okno().TL_prepocitaj.OnClick();
    EXPECT_TRUE(prepocitane());
    // The running metres come first, while automatic.
    EXPECT_EQ(bezne_metre, 7);
    okno().CH_BM_auto.setChecked(false);
    // The table is still tidied and priced with the automatic off; only the running metres are
    // left out, so the counter stays at 7.
    okno().TL_prepocitaj.OnClick();
    EXPECT_TRUE(prepocitane());
    EXPECT_EQ(bezne_metre, 7);
    // Refresh recalculates without tidying up.
    okno().refresh1.OnClick();
    // The "0" row of E2 is still there, yet the price is again 21, because a count of 0 adds
    // nothing.
    EXPECT_NE(riadok_prvku(t(), QStringLiteral("E2")), 0);
    EXPECT_EQ(okno().SPC_LA_cena_bez_DPH.Caption(), QStringLiteral("21"));
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(Specifikacia, NavrhovaHlavicka)
{
    // These are the captions of a new window, before any tidy-up rewrites the header; compare "KS"
    // here with "POČET" in UpratanieNechaJedenRiadok.
    EXPECT_EQ(t().Cells(3, 0), QStringLiteral("KS"));
    EXPECT_EQ(t().Cells(8, 0), QStringLiteral("Dĺžka"));
    EXPECT_EQ(t().Cells(18, 0), QStringLiteral("-"));
    EXPECT_EQ(t().Cells(19, 0), QString());
    EXPECT_EQ(okno().LB_hlavicka.Lines().size(), 22);
    EXPECT_EQ(okno().SPC_CB_mnozstvo.Text(), QStringLiteral("1"));
    EXPECT_EQ(okno().SPC_CB_mnozstvo.Items().size(), 21);
    // The button starts hidden, which does not stop its handler from working when it is raised
    // directly, as SpustaciePrepoctu does.
    EXPECT_FALSE(okno().TL_prepocitaj.Visible());
}

// Origins matched per written rectangle equal origins matched over the
// whole grid after each write (a bulk update around it), through a random
// run of writes of codes, counts and whole rows, moves of codes, row
// insertions and removals, under changing operations.
TEST(PovodRiadkov, PoBunkachAkoCelaTabulka)
{
    // Both grids get the same operations. In bunky each write is matched on its own, in cela each
    // one is wrapped in an update, so that the whole grid is matched.
    TPubStrGrid bunky, cela;
    for (TPubStrGrid *g : {&bunky, &cela}) {
        g->SetColCount(5);
        g->SetRowCount(12);
        // No pointer is kept here; PovodRiadkov::pre finds the object again from its grid.
        new PovodRiadkov(*g);
    }
    const QStringList kody = {QString(), QStringLiteral("A"), QStringLiteral("B"),
                              QStringLiteral("C")};
    const QStringList kontexty = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    // The fixed seed and the plain remainder below give the same sequence on every run and
    // platform, so the step number of a failure is enough to repeat it.
    std::mt19937 nahoda(7);
    const auto vyber = [&](int n) {
        return int(nahoda() % unsigned(n));
    };
    for (int krok = 0; krok < 3000; ++krok) {
        // 0 inserts a row, 1 removes one, 2 moves a code, 3 writes a whole row and 4 to 9 write
        // one cell. All random values are drawn before urob runs, otherwise the two grids would
        // get different operations.
        const int druh = vyber(10);
        // Gives 1 to RowCount + 1, while the last row is RowCount - 1. Some writes thus land up to
        // two rows past the end, which the matching has to handle as well; insertion and removal
        // cut the value back to the last row.
        const int r = 1 + vyber(bunky.RowCount() + 1);
        const int c = vyber(5);
        const QString text = c == spc::POCET ? QString::number(vyber(3)) : kody.at(vyber(4));
        const QString kontext = kontexty.at(vyber(3));
        const auto urob = [&](TPubStrGrid &g) {
            // each signalled write on its own
            const auto zapis = [&](auto &&f) {
                // Only cela is wrapped. Wrapping bunky too would make both sides take the same
                // path and the comparison would prove nothing.
                if (&g == &cela)
                    g.BeginUpdate();
                f();
                if (&g == &cela)
                    g.EndUpdate();
            };
            // Lives until the end of urob, so every write of this operation happens under the same
            // context.
            PovodRiadkov::Kontext k(g, kontext);
            if (druh == 0 && g.RowCount() < 20) {
                // When the table has reached 20 rows, or for removal only 3, the condition fails
                // and the step falls through to the single-cell write at the end. There are
                // therefore never fewer than 3 rows.
                g.InsertRow(std::min(r, g.RowCount() - 1));
            } else if (druh == 1 && g.RowCount() > 3) {
                g.DeleteRow(std::min(r, g.RowCount() - 1));
            } else if (druh == 2) {
                // a code moved to another row, as the tidy-up does
                const int kam = 1 + (r % (g.RowCount() - 1));
                // The target is always another data row: with 12 rows, r = 4 gives 5 and the last
                // row, 11, wraps round to 1. The code is read first and stands in both rows for a
                // moment, because the old one is cleared by a separate write.
                const QString kod = g.Cells(spc::KOD, r);
                zapis([&] { g.SetCell(spc::KOD, kam, kod); });
                zapis([&] { g.SetCell(spc::KOD, r, QString()); });
            } else if (druh == 3) {
                // Values for columns 0 to 3, with the code in 1 and the count in 3. They go in
                // with a single call and so reach the matching as one rectangle.
                std::vector<QString> riadok = {QString(), kody.at(r % 4), QString(),
                                               QString::number(r % 3)};
                zapis([&] { g.NastavBunkyRiadku(r, 0, riadok); });
            } else {
                zapis([&] { g.SetCell(c, r, text); });
            }
        };
        urob(bunky);
        urob(cela);
        ASSERT_EQ(bunky.RowCount(), cela.RowCount());
        // Compared after every step, so the first difference stops the run at the operation that
        // caused it. The loop goes one row past the end, because writes there can have an origin
        // too.
        for (int i = 0; i <= bunky.RowCount(); ++i)
            ASSERT_EQ(PovodRiadkov::pre(bunky)->povody(i), PovodRiadkov::pre(cela)->povody(i))
                << "step " << krok << ", row " << i;
    }
}

} // namespace
} // namespace fumora
