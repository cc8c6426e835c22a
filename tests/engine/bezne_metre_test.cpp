// The running metres: the integer helpers as tables of cases, the four
// branches on small masks built the way a user builds them, the commands that
// run the calculation, and the mended failures.

#include "beh/linux_platforma.h"
#include "engine/bezne_metre.h"
#include "engine/bezne_metre_pomocne.h"
#include "engine/specifikacia.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "quote/zivotny_cyklus.h"
#include "tables/funkcie.h"
#include "tests/engine/zostava.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace fumora {
namespace {

using test::hlavicky;
using test::riadok_katalogu;
using test::RiadokMasky;

QString r(const char *text)
{
    return QString::fromUtf8(text);
}

// ---------------------------------------------------------------- helpers

TEST(BezneMetrePomocne, CeleVysledky)
{
    using F = long long (*)(long long, long long);
    const struct
    {
        const char *nazov;
        F f;
        long long a, b, vysledok;
    } pripady[] = {
        // Rest above 0,65 b: one more; 650 of 1000 is not above.
        {"065", zaokruhli_065, 5000, 1000, 5},
        {"065", zaokruhli_065, 5700, 1000, 6},
        {"065", zaokruhli_065, 5650, 1000, 5},
        {"065", zaokruhli_065, 5651, 1000, 6},
        {"065", zaokruhli_065, 600, 500, 1},
        {"065", zaokruhli_065, 100, 250, 0},
        {"065", zaokruhli_065, 163, 250, 1},
        {"065", zaokruhli_065, -700, 1000, 0},
        {"065", zaokruhli_065, -1800, 1000, -1},
        {"065", zaokruhli_065, 7000, 0, 0},
        {"04", zaokruhli_04, 400, 1000, 0},
        {"04", zaokruhli_04, 401, 1000, 1},
        {"04", zaokruhli_04, 1058, 441, 2},
        {"04", zaokruhli_04, 1059, 441, 3},
        {"04", zaokruhli_04, 5, 0, 0},
        // Above 120 mm of rest one more, but not above 9 m.
        {"nad_120", zaokruhli_nad_120, 7120, 1000, 7},
        {"nad_120", zaokruhli_nad_120, 7121, 1000, 8},
        {"nad_120", zaokruhli_nad_120, 9000, 1000, 9},
        {"nad_120", zaokruhli_nad_120, 8999, 1000, 9},
        {"nad_120", zaokruhli_nad_120, 9999, 1000, 9},
        {"nad_120", zaokruhli_nad_120, -500, 1000, 0},
        {"nad_120", zaokruhli_nad_120, 7500, 0, 0},
        // Round((a + 160) / b), ties to even.
        {"plus_160", zaokruhli_plus_160, 5340, 1000, 6},
        {"plus_160", zaokruhli_plus_160, 4340, 1000, 4},
        {"plus_160", zaokruhli_plus_160, 5341, 1000, 6},
        {"plus_160", zaokruhli_plus_160, 5500, 0, 0},
        {"zaokruhleny", podiel_zaokruhleny, 7500, 335, 22},
        {"zaokruhleny", podiel_zaokruhleny, 500, 200, 2},
        {"zaokruhleny", podiel_zaokruhleny, 700, 200, 4},
        {"zaokruhleny", podiel_zaokruhleny, -500, 200, -2},
        {"zaokruhleny", podiel_zaokruhleny, 8000, 0, 0},
        {"cely", podiel_cely, 8000, 1020, 7},
        {"cely", podiel_cely, -8000, 1020, -7},
        {"cely", podiel_cely, 8000, 0, 0},
        // Whole pieces plus pieces for the rest by the piece length's class.
        {"so_zvyskom", pocet_kusov_so_zvyskom, 1300, 333, 4},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 1249, 333, 3},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 1800, 500, 4},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 1700, 500, 3},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 1150, 500, 2},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 2200, 1000, 3},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 2100, 1000, 2},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 4400, 1500, 4},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 4300, 1500, 3},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 1000, 345, 2},
        {"so_zvyskom", pocet_kusov_so_zvyskom, 5, 0, 0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.nazov) + " " + std::to_string(p.a) + "/" + std::to_string(p.b));
        EXPECT_EQ(p.f(p.a, p.b), p.vysledok);
    }
}

TEST(BezneMetrePomocne, TextoveVysledky)
{
    test::ProgramovyPriecinok p;
    using F = QString (*)(const Prostredie &, long long, const QString &);
    const struct
    {
        F f;
        long long a;
        const char *g;
        const char *vysledok;
    } pripady[] = {
        {pocet_po_333_jeden, 7500, "333", "44"},
        {pocet_po_333_jeden, 482, "333", "0"},
        {pocet_po_333_jeden, 483, "333", "2"},
        // The divisor is always 333; the guard only stops at 0.
        {pocet_po_333_jeden, 7500, "100", "44"},
        {pocet_po_333_jeden, 7500, "0", "0"},
        {pocet_po_333_jeden, 7500, "x", "0"},
        {pocet_po_333_jeden, 0, "333", "0"},
        {pocet_po_333_jeden, -600, "333", "-4"},
        {pocet_po_333_dva, 8000, "333", "48"},
        {pocet_po_333_dva, 0, "333", "2"},
        {pocet_po_333_dva, 8000, "", "0"},
        {delenie_minus_15, 7350, "10", "720"},
        {delenie_minus_15, 7355, "10", "720,5"},
        {delenie_minus_15, 100, "3", "18,33"},
        {delenie_minus_15, 7350, "0", "0"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + c.g);
        EXPECT_EQ(c.f(p.prostredie(), c.a, r(c.g)), r(c.vysledok));
    }
}

// ---------------------------------------------------------------- through the model

// A catalogue element: DNs (columns 6, 7), lengths A, B, C (22-24), the
// running-metre lengths (25, 26) and the clip mark (28).
struct Prvok
{
    const char *kod;
    const char *dn1 = "";
    const char *dn2 = "";
    const char *a = "";
    const char *b = "";
    const char *c = "";
    const char *d25 = "";
    const char *d26 = "";
    const char *spona = "";
};

constexpr const char *kNie = "-"; // the element has no row

class BezneMetre : public test::Zostava_test
{
protected:
    void katalog(std::initializer_list<Prvok> prvky)
    {
        QStringList riadky{hlavicky()};
        for (const Prvok &p : prvky)
            riadky << riadok_katalogu({{3, r(p.kod)},
                                       {6, r(p.dn1)},
                                       {7, r(p.dn2)},
                                       {8, r("Názov ") + r(p.kod)},
                                       {16, r("1")},
                                       {22, r(p.a)},
                                       {23, r(p.b)},
                                       {24, r(p.c)},
                                       {25, r(p.d25)},
                                       {26, r(p.d26)},
                                       {28, r(p.spona)}});
        nacitaj(riadky);
    }

    // Count of the element's row, kNie when it has none.
    QString ks(const char *kod)
    {
        const TPubStrGrid &t = okno().Tabulka_specifikacie;
        const int riadok = riadok_prvku(t, r(kod));
        return riadok > 0 ? t.Cells(spc::POCET, riadok) : r(kNie);
    }
    // Counts of several elements, for one comparison.
    QStringList pocty(std::initializer_list<const char *> kody)
    {
        QStringList s;
        for (const char *k : kody)
            s << ks(k);
        return s;
    }
    static QStringList ocakavane(std::initializer_list<const char *> texty)
    {
        QStringList s;
        for (const char *t : texty)
            s << r(t);
        return s;
    }
    // The rebuild alone: the calculation and the recalculation, no tidy-up.
    void prestav() { Button3Click(okno(), app.katalog); }
};

// Stainless: greedy from the 1000 mm pipe, each slot filling what the longer
// ones left; the empty pipe rows are cleared, a rerun adds only what is missing.
TEST_F(BezneMetre, NerezRury)
{
    const struct
    {
        const char *pevne; // length of the fixed part, mm
        const char *r1000, *r500, *r250;
        const char *vyska; // what the pieces reach, m
    } pripady[] = {
        {"1000", "5", kNie, kNie, "6"},  // 5 000 mm to fill
        {"300", "6", kNie, kNie, "6,3"}, // 5 700: the rest of 700 takes a sixth pipe
        {"400", "5", "1", kNie, "5,9"},  // 5 600: 600 - 500 = 100 is too short for 250
        {"700", "5", kNie, "1", "5,95"}, // 5 300: 300 of 500 is no pipe, of 250 one
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.pevne);
        katalog({{.kod = "P1000", .a = "1000"},
                 {.kod = "P500", .a = "500"},
                 {.kod = "P250", .a = "250"},
                 {.kod = "Z", .a = p.pevne}});
        otvor(r("TRIA"), 8, r("100"),
              {{6, {r("1"), r("P250")}},
               {7, {r("1"), r("P500")}},
               {8, {r("1"), r("P1000")}},
               {15, {r("1"), r("Z")}}},
              {}, r("6"));
        zostav();
        EXPECT_EQ(pocty({"Z", "P1000", "P500", "P250"}), ocakavane({"1", p.r1000, p.r500, p.r250}));
        EXPECT_EQ(okno().SPC_vyska.Caption(), r(p.vyska));
        EXPECT_TRUE(spravy().isEmpty());
    }

    // Pipe rows come first; the unused ones are blanked, not dropped, until
    // the tidy-up (the recalculation then prices the blank row at "0").
    prestav();
    const TPubStrGrid &t = okno().Tabulka_specifikacie;
    EXPECT_EQ(t.Cells(1, 1), r("P1000"));
    for (int c = 0; c < t.ColCount(); ++c)
        if (c != spc::CENA && c != spc::KG && c != spc::MO_CENA) {
            EXPECT_TRUE(t.Cells(c, 2).isEmpty()) << c;
        }
    EXPECT_EQ(t.Cells(1, 3), r("P250"));
    EXPECT_EQ(t.Cells(1, 0), okno().LB_hlavicka.Lines().value(1));

    // A rerun adds nothing; a hand edit beyond the height is kept.
    Prepocet_bezne_metre(okno(), app.katalog);
    EXPECT_EQ(pocty({"P1000", "P500", "P250"}), ocakavane({"5", kNie, "1"}));
    okno().Tabulka_specifikacie.SetCell(spc::POCET, 1, r("9"));
    Prepocet_bezne_metre(okno(), app.katalog);
    EXPECT_EQ(pocty({"P1000", "P250"}), ocakavane({"9", "1"}));
}

// The stainless pipes follow CH_BM_auto, and every command that runs the
// calculation reaches it: a deleted or reduced pipe row is topped up again.
TEST_F(BezneMetre, NerezPrikazy)
{
    katalog({{.kod = "P1000", .a = "1000"}, {.kod = "Z", .a = "1000"}});
    otvor(r("MONA"), 8, r("80"), {{8, {r("1"), r("P1000")}}, {15, {r("1"), r("Z")}}}, {}, r("6"));
    TFUMORA_systems &o = okno();
    o.CH_BM_auto.setChecked(false);
    zostav();
    EXPECT_EQ(pocty({"P1000", "Z"}), ocakavane({kNie, "1"}));
    o.Button10.OnClick();
    EXPECT_EQ(ks("P1000"), r(kNie));

    o.CH_BM_auto.setChecked(true);
    o.Button10.OnClick();
    EXPECT_EQ(ks("P1000"), r("5"));

    TPubStrGrid &t = o.Tabulka_specifikacie;
    t.SetRow(riadok_prvku(t, r("P1000")));
    o.tl_m_po.OnClick();
    EXPECT_EQ(ks("P1000"), r("5"));
    o.TL_zmaz_riadok.OnClick();
    EXPECT_EQ(ks("P1000"), r("5"));
    t.SetCell(spc::POCET, riadok_prvku(t, r("P1000")), r("2"));
    o.TL_prepocitaj.OnClick();
    EXPECT_EQ(ks("P1000"), r("5"));

    o.CH_BM_auto.setChecked(false);
    t.SetRow(riadok_prvku(t, r("P1000")));
    o.TL_zmaz_riadok.OnClick();
    EXPECT_EQ(ks("P1000"), r(kNie));
    EXPECT_TRUE(spravy().isEmpty());
}

// Clips: one for each "s" piece less one for each "o" piece; FLEXA one more;
// the triple-wall systems two fewer and two of the d_spona50 element.
TEST_F(BezneMetre, NerezSpony)
{
    katalog({{.kod = "P1000", .a = "1000", .spona = "s"},
             {.kod = "Z", .spona = "o"},
             {.kod = "KZ", .spona = "o"},
             {.kod = "SP50"},
             {.kod = "SP90"}});
    const std::map<int, RiadokMasky> maska{{8, {r("1"), r("P1000")}},
                                           {15, {r("1"), r("Z")}},
                                           {16, {r("1"), r("KZ")}},
                                           {35, {r("0"), r("SP90")}},
                                           {37, {r("1"), r("SP50")}}};
    TFUMORA_systems &o = okno();

    otvor(r("FLEXA"), 9, r("100"), maska);
    zostav();
    o.d_spony.setChecked(true); // FLEXA's build leaves the anchoring unticked
    EXPECT_EQ(pocty({"P1000", "Z", "KZ", "SP50"}), ocakavane({"8", "1", "1", "7"}));

    // The calculation's own counts, before the recalculation corrects them.
    otvor(r("TRIA"), 8, r("100"), maska);
    zostav();
    Prepocet_bezne_metre(o, app.katalog);
    EXPECT_EQ(pocty({"P1000", "SP50"}), ocakavane({"8", "4"}));
    o.d_spona90.setChecked(true);
    EXPECT_FALSE(o.d_spona50.Checked());
    Prepocet_bezne_metre(o, app.katalog);
    EXPECT_EQ(pocty({"SP50", "SP90"}), ocakavane({"2", "4"}));
    EXPECT_TRUE(spravy().isEmpty());
}

// Ceramic, one flue: shell blocks by the half-metre table, by 335 mm or with
// cladding by 343 mm; flue pipes by 1000 mm with the 120 mm rule; insulation
// two a 333 mm layer above the first 150 mm of flue.
TEST_F(BezneMetre, OmnaJedenPrieduch)
{
    katalog({{.kod = "T", .dn1 = "200", .c = "333"},
             {.kod = "V", .dn1 = "200", .dn2 = "200", .a = "1000", .b = "1000"},
             {.kod = "IZ", .dn1 = "200", .d25 = "333"},
             {.kod = "S", .dn1 = "200", .a = "500", .c = "300"},
             {.kod = "OB"}});
    const std::map<int, RiadokMasky> maska{{6, {r("1"), r("T")}},
                                           {9, {r("1"), r("IZ")}},
                                           {15, {r("1"), r("V")}},
                                           {78, {r("0"), r("OB")}},
                                           {112, {r("1"), r("S")}}};
    const struct
    {
        const char *vyska;
        bool obklad, tvarnica;
        const char *t, *v, *iz;
    } pripady[] = {
        {"7,5", false, false, "22", "7", "44"}, // Trunc(3 x 7,5)
        {"7,3", false, false, "21", "7", "44"}, // Round((7 300 - 300) / 335)
        {"7,5", true, false, "21", "7", "44"},  // Round((7 500 - 300) / 343)
        {"7,5", false, true, "23", "7", "44"},  // a block more for the brick base
        {"4", false, false, "12", "4", "26"},   // 3 500 mm of pipe: 3 and a rest of 500
    };
    TFUMORA_systems &o = okno();
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.vyska) + (p.obklad ? " obklad" : "") +
                     (p.tvarnica ? " tvarnica" : ""));
        otvor(r("OMNA"), 12, r("200"), maska, {}, r(p.vyska));
        o.CH_BM_auto.setChecked(false); // the ceramic branch runs anyway
        zostav();
        o.d_prisl2.setChecked(p.obklad);
        o.d_tvarXX.setChecked(p.tvarnica);
        EXPECT_EQ(pocty({"T", "V", "IZ", "S"}), ocakavane({p.t, p.v, p.iz, "1"}));
        EXPECT_TRUE(spravy().isEmpty());
        o.CH_BM_auto.setChecked(true);
    }
}

// Two equal flues: both in column 8, so the pipes count half the sum twice,
// and the insulation takes k = 2 below 11 700 mm and from 20 000 to 24 000 mm.
TEST_F(BezneMetre, OmnaRovnakePrieduchy)
{
    katalog({{.kod = "T", .dn1 = "200", .dn2 = "200", .c = "333"},
             {.kod = "V", .dn1 = "200", .dn2 = "200", .a = "1000", .b = "1000"},
             {.kod = "IZ", .dn1 = "200", .d25 = "333"}});
    const struct
    {
        const char *vyska, *v, *iz;
    } pripady[] = {
        {"5", "10", "58"},   // A 10 000: 2 x (2 x 14 + 2) - 2
        {"8", "16", "92"},   // A 16 000: 2 x (2 x 23 + 2) - 4
        {"11", "22", "130"}, // A 22 000: 2 x (2 x 32 + 2) - 2
        {"13", "26", "152"}, // A 26 000: 2 x (2 x 38 + 2) - 4
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.vyska);
        otvor(r("OMNA"), 21, r("200200"),
              {{6, {r("1"), r("T")}}, {9, {r("1"), r("IZ")}}, {15, {r("1"), r("V")}}}, r("200"),
              r(p.vyska));
        zostav();
        EXPECT_TRUE(okno().dvojprieduch);
        EXPECT_EQ(pocty({"V", "IZ"}), ocakavane({p.v, p.iz}));
        EXPECT_EQ(okno().SPC_vyska.Caption(), r(p.vyska));
        EXPECT_TRUE(spravy().isEmpty());
    }
}

// OMNA NOBILA: insulation and reinforcement one a 1 020 mm, plus one;
// blocks of 250 mm.
TEST_F(BezneMetre, OmnaNobila)
{
    katalog({{.kod = "T", .dn1 = "200", .c = "250"},
             {.kod = "V", .dn1 = "200", .dn2 = "200", .a = "1000", .b = "1000"},
             {.kod = "IZ", .dn1 = "200", .d25 = "1000"},
             {.kod = "VY", .d25 = "1000", .d26 = "1000"},
             {.kod = "K007"}});
    otvor(r("OMNA NOBILA"), 12, r("200"),
          {{6, {r("1"), r("T")}},
           {9, {r("1"), r("IZ")}},
           {10, {r("1"), r("VY")}},
           {15, {r("1"), r("V")}}});
    zostav();
    EXPECT_EQ(pocty({"T", "V", "IZ", "VY"}), ocakavane({"32", "8", "8", "8"}));
    EXPECT_TRUE(spravy().isEmpty());
}

// KERAMA: per-metre elements Round(h) with ties to even, except 5,5 m.
TEST_F(BezneMetre, Kerama)
{
    katalog({{.kod = "TK", .dn1 = "140", .c = "330"},
             {.kod = "VK", .dn1 = "140", .dn2 = "140", .a = "1000", .b = "1000"},
             {.kod = "R1", .d25 = "1000"},
             {.kod = "IK", .d26 = "1000"}});
    const struct
    {
        const char *vyska, *tk, *vk, *n;
    } pripady[] = {
        {"5,5", "17", "6", "5"}, // Round(5 660 / 1000) pipes
        {"6,5", "20", "7", "6"},
        {"7,5", "23", "8", "8"},
        {"8", "24", "8", "8"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.vyska);
        otvor(r("KERAMA"), 9, r("140/140"),
              {{9, {r("1"), r("R1")}},
               {15, {r("1"), r("VK")}},
               {100, {r("1"), r("TK")}},
               {106, {r("1"), r("IK")}}},
              {}, r(p.vyska));
        zostav();
        EXPECT_EQ(pocty({"TK", "VK", "R1", "IK"}), ocakavane({p.tk, p.vk, p.n, p.n}));
        EXPECT_TRUE(spravy().isEmpty());
    }

    // An element gone from the table is not brought back, and nothing else
    // (not the header) is cleared for it.
    TPubStrGrid &t = okno().Tabulka_specifikacie;
    const QString hlavicka = t.Cells(1, 0);
    t.DeleteRow(riadok_prvku(t, r("IK")));
    Prepocet_bezne_metre(okno(), app.katalog);
    EXPECT_EQ(pocty({"TK", "VK", "R1", "IK"}), ocakavane({"24", "8", "8", kNie}));
    EXPECT_EQ(t.Cells(1, 0), hlavicka);
}

// NOBILA STEEL, one flue: the mask's rows 109-116 name the liner pieces; the
// 500 mm piece starts with 2 at a half metre.
TEST_F(BezneMetre, NobilaSteel)
{
    katalog({{.kod = "T", .dn1 = "200", .c = "250"},
             {.kod = "L1000", .dn1 = "200", .a = "1000"},
             {.kod = "L500", .dn1 = "200", .a = "500"},
             {.kod = "SD", .dn1 = "200", .a = "300"},
             {.kod = "DO", .dn1 = "200"},
             {.kod = "K007"}});
    const struct
    {
        const char *vyska, *t, *l1000, *l500, *dist;
    } pripady[] = {
        {"8,5", "34", "7", "2", "7"}, // 8 500 - 1 000 - 300: 7 pipes, the rest 200
        {"8", "32", "7", "1", "7"},   // 8 000 - 500 - 300
        {"9", "36", "8", "1", "8"},   // 9 000 - 800 = 8 200; the rest 200 takes no 500
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.vyska);
        otvor(r("NOBILA STEEL"), 12, r("200"),
              {{6, {r("1"), r("T")}},
               {109, {r("1"), r("L1000")}},
               {111, {r("0"), r("L500")}},
               {113, {r("1"), r("SD")}},
               {115, {r("1"), r("DO")}}},
              {}, r(p.vyska));
        zostav();
        EXPECT_EQ(pocty({"T", "L1000", "L500", "SD", "DO"}),
                  ocakavane({p.t, p.l1000, p.l500, "1", p.dist}));
        EXPECT_TRUE(spravy().isEmpty());
    }
}

// Lengths the calculation cannot divide by. A stainless length that is no
// whole number stops it with a message naming the element.
TEST_F(BezneMetre, NerezNecelaDlzka)
{
    katalog({{.kod = "P1000", .a = "1000,5"}, {.kod = "P500", .a = "500"}});
    otvor(r("MONA"), 8, r("80"), {{7, {r("1"), r("P500")}}, {8, {r("1"), r("P1000")}}}, {}, r("6"));
    zostav();
    const QString nerez =
        r("Bežné metre: dĺžka prvku >P1000< nie je celé číslo (>1000,5<), prepočet sa zastavil.");
    EXPECT_FALSE(spravy().isEmpty());
    for (const QString &s : spravy())
        EXPECT_EQ(s, nerez);
    EXPECT_EQ(pocty({"P1000", "P500"}), ocakavane({kNie, kNie}));
}

// A zero length adds nothing, with a message.
TEST_F(BezneMetre, NulovaDlzka)
{
    katalog({{.kod = "V", .dn1 = "200", .dn2 = "200"}, {.kod = "T", .dn1 = "200", .c = "333"}});
    otvor(r("OMNA"), 12, r("200"), {{6, {r("1"), r("T")}}, {15, {r("1"), r("V")}}});
    zostav();
    EXPECT_FALSE(spravy().isEmpty());
    for (const QString &s : spravy())
        EXPECT_EQ(s, r("Bežné metre: prvok >V< má nulovú dĺžku, jeho počet sa nepripočítal."));
    EXPECT_EQ(pocty({"T", "V"}), ocakavane({"24", kNie}));
}

// OMNA-VENTA reads its fifth slot's length strictly: the toolkit's conversion
// error ends the calculation.
TEST_F(BezneMetre, OmnaVentaNecelaDlzka)
{
    TFUMORA_systems &o = okno();
    o.otvoreny_system = r("OMNA-VENTA");
    o.BM_p5.setText(r("X"));
    o.BM_dlzka5.setText(r("Prvok neexistuje."));
    Prepocet_bezne_metre(o, app.katalog);
    EXPECT_EQ(spravy(), QStringList{r("'Prvok neexistuje.' is not a valid integer value")});
}

// ---------------------------------------------------------------- bundled data

// A copy of the installed data, signed in as a dealer; assemblies are built
// the way the user builds them.
class DodaneData : public ::testing::Test
{
protected:
    DodaneData()
    {
        p.zapis(QStringLiteral("settings\\set_n1.fpl"), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
        p.zapis(QStringLiteral("settings\\u1.dhl"),
                chranena_podoba(kod_predajcu()).toLatin1() + "\r\n");
    }
    void SetUp() override { ASSERT_TRUE(app.spusti()); }

    TFUMORA_systems &o() { return *app.FUMORA_systems; }

    static void ok(const pouzivatel::Vysledok &v) { ASSERT_TRUE(v.ok()) << v.chyba.toStdString(); }
    // New quote, system button, DN (the combined system's from its two
    // lists), height, "Vytvoriť komínovú zostavu".
    void postav(const QString &tlacidlo, const QString &dn, const QString &vyska)
    {
        using namespace pouzivatel;
        p.dialogy().vymaz();
        CP_vynulovat(o());
        ok(klik(o(), QStringLiteral("TL_CP_vytvorit")));
        ok(klik(o(), tlacidlo));
        if (tlacidlo == QLatin1String("TL_KOMBI")) {
            ok(vyber(o(), QStringLiteral("SPC_CB_dinOMNA"), dn.left(3)));
            ok(vyber(o(), QStringLiteral("SPC_CB_dinVENTA"), dn.mid(3)));
        } else {
            ok(vyber(o(), QStringLiteral("SPC_CB_din"), dn));
        }
        ok(pis(o(), QStringLiteral("SPC_CB_vyska"), vyska));
        ok(klik(o(), QStringLiteral("MASKA_TL_vygenerovat_zostavu")));
    }
    QString ks(const QString &kod)
    {
        const TPubStrGrid &t = o().Tabulka_specifikacie;
        const int riadok = riadok_prvku(t, kod);
        return riadok > 0 ? t.Cells(spc::POCET, riadok) : r(kNie);
    }

    test::ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
};

// One assembly of the bundled data with counts worked out by hand from the
// catalogue's lengths (the clips' counts are the recalculation's, which
// follows the calculation).
struct RucnyPripad
{
    const char *tlacidlo, *dn, *vyska;
    std::vector<std::pair<const char *, const char *>> pocty;
    const char *postavene; // SPC_vyska
};

const RucnyPripad kRucnePripady[] = {
    // Fixed 950 mm; 4 050 left: 4 x 950 (rest 250), no 450, 1 x 200.
    {"TL_tria",
     "150",
     "5",
     {{"30256", "4"}, {"30257", kNie}, {"30258", "1"}, {"30276", "3"}, {"30275", "5"}},
     "4,95"},
    // Half metres: 3 x 8,5 blocks; fixed 760, 7 740 of pipes: 8 (rest 740);
    // insulation 2 x Trunc(8 610 / 333).
    {"TL_OMNA", "200", "8,5", {{"40074", "25"}, {"40076", "8"}, {"40077", "50"}}, "8,76"},
    // Equal flues, fixed 2 330: (28 000 - 2 330) / 2 = 12 835 above 9 m gives
    // 12 pipes a flue; A = 26 330: 2 x (2 x 39 + 2) - 4.
    {"TL_OMNA_dvoj", "200200", "14", {{"40134", "42"}, {"40076", "24"}, {"40077", "156"}}, "13,16"},
    // Blocks Round(14 000 / 330); pipes Round((12 910 + 160) / 330); Round(14).
    {"TL_KERAMA",
     "160/160",
     "14",
     {{"45069", "42"}, {"45080", "40"}, {"45009", "14"}, {"45070", "14"}},
     "14,29"},
    // The 500 mm liner (460) starts with 2 at a half metre; 6 830 mm left
    // for the 1000 mm liner: 7; spacers Round(8,5) - 1.
    {"TL_NOBILASTEEL_1",
     "180",
     "8,5",
     {{"42041", "34"}, {"42043", "7"}, {"42044", "2"}, {"42045", "1"}, {"42046", "7"}},
     "8,67"},
    // One 500 mm pipe (441), 3 859 mm: 4 of 950, the rest 59 takes no
    // 500; insulation 2 x 15 blocks - 2.
    {"TL_PYRASTEEL",
     "180",
     "5",
     {{"44035", "15"}, {"44036", "4"}, {"10708", "1"}, {"44037", "28"}},
     "4,94"},
    // 14 000 / 250 blocks; 13 150 mm of pipes above 9 m: 13; 14 000 / 1 020 + 1.
    {"TL_OMNANOBILA",
     "160",
     "14",
     {{"41001", "56"}, {"41003", "13"}, {"41004", "14"}, {"41005", "14"}},
     "13,85"},
    // Reinforcement by the height: 14 000 / 1 000.
    {"TL_VENTA", "200", "14", {{"46050", "42"}, {"12639", "13"}, {"46004", "14"}}, "13,76"},
    // 7 490 mm on each flue: 8 pipes (rest 490 above 120); insulation by
    // A = 9 010, reinforcement by B = 9 010 of 1 000.
    {"TL_KOMBI",
     "160140",
     "8,5",
     {{"47045", "25"}, {"47035", "8"}, {"12638", "8"}, {"47036", "52"}, {"46004", "9"}},
     "9,01"},
};

// A stainless assembly with its clip ticked, then a ceramic one in the same
// run: the clip box left over from the first must not take the second flue's
// pipe slot, or every rebuild reports a pipe of no length.
TEST_F(DodaneData, KeramikaPoNerezeBezSpravy)
{
    postav(r("TL_tria"), r("150"), r("8"));
    ASSERT_TRUE(o().d_spona90.Checked() || o().d_spona50.Checked() || o().d_spona74.Checked());
    ASSERT_EQ(p.dialogy().spravy(), QStringList());
    postav(r("TL_OMNA"), r("200"), r("8,5"));
    EXPECT_EQ(p.dialogy().spravy(), QStringList());
    EXPECT_EQ(ks(r("40076")), r("8"));
}

// Each case in a fresh program: what an earlier assembly leaves on the
// controls is not this test's subject.
class DodaneDataRucne : public DodaneData, public ::testing::WithParamInterface<RucnyPripad>
{
};

TEST_P(DodaneDataRucne, PoctyPrepocitaneRucne)
{
    const RucnyPripad &c = GetParam();
    postav(r(c.tlacidlo), r(c.dn), r(c.vyska));
    for (const auto &[kod, pocet] : c.pocty)
        EXPECT_EQ(ks(kod), r(pocet)) << kod;
    EXPECT_EQ(o().SPC_vyska.Caption(), r(c.postavene));
    EXPECT_EQ(p.dialogy().spravy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Pripady, DodaneDataRucne, ::testing::ValuesIn(kRucnePripady),
                         [](const ::testing::TestParamInfo<RucnyPripad> &i) {
                             std::string meno = std::string(i.param.tlacidlo) + "_" + i.param.dn +
                                                "_" + i.param.vyska;
                             for (char &z : meno)
                                 if (!std::isalnum(static_cast<unsigned char>(z)))
                                     z = '_';
                             return meno;
                         });

// Every system button at every DN of its list builds at 5, 8,5 and 14 m
// without a message, and its flue comes within a metre of the height.
class DodaneDataVysky : public DodaneData, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(DodaneDataVysky, KazdySystemAKazdeDN)
{
    const QString vyska = r(GetParam());
    int zostav = 0;
    for (TOvladac *c : o().Panel_volba_systemu.deti()) {
        auto *tlacidlo = dynamic_cast<TButton *>(c);
        // System buttons only ("späť" lies on the panel too).
        if (!tlacidlo || !tlacidlo->Enabled() || !tlacidlo->Name().startsWith(QLatin1String("TL_")))
            continue;
        SCOPED_TRACE(tlacidlo->Name().toStdString());
        CP_vynulovat(o());
        ok(pouzivatel::klik(o(), QStringLiteral("TL_CP_vytvorit")));
        ok(pouzivatel::klik(o(), tlacidlo->Name()));
        const QStringList dns = o().SPC_CB_din.Items();
        ASSERT_FALSE(dns.isEmpty());
        const bool kombi = tlacidlo == &o().TL_KOMBI;
        for (const QString &dn : dns) {
            // The combined system's DN is put together from its two lists.
            if (kombi && (!o().SPC_CB_dinOMNA.Items().contains(dn.left(3)) ||
                          !o().SPC_CB_dinVENTA.Items().contains(dn.mid(3))))
                continue;
            SCOPED_TRACE(dn.toStdString());
            postav(tlacidlo->Name(), dn, vyska);
            EXPECT_EQ(p.dialogy().spravy(), QStringList());
            // The rules may stop short of the height or pass it, by less than a piece.
            EXPECT_LT(std::fabs(text_na_cislo(p.prostredie(), o().SPC_vyska.Caption()) -
                                text_na_cislo(p.prostredie(), vyska)),
                      1.0f)
                << o().SPC_vyska.Caption().toStdString();
            ++zostav;
        }
    }
    EXPECT_GT(zostav, 100);
}

INSTANTIATE_TEST_SUITE_P(Vysky, DodaneDataVysky, ::testing::Values("5", "8,5", "14"));

} // namespace
} // namespace fumora
