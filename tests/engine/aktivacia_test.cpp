// Component activation on small masks: binding a control to its mask cell,
// stacking, the two-flue rules, the counts derived from the height and the
// mask's numbers, and what one system's activation leaves to the next.

#include "tests/engine/zostava.h"

#include <tuple>

namespace fumora {
namespace {

using test::diel;
using test::hlavicky;
using test::Riadky;
using test::RiadokMasky;

// Loads a small catalogue with nacitaj, opens a system with otvor on a hand-written mask, then
// activates it and reads the controls of the one window that okno() returns. A mask entry is a row
// number with a pair: the default tick, then the component code or a number. SPC_aktivuj_prvky
// runs the activation alone, while the tests that read tabulka() or the counts from the rebuilt
// height go through zostav(). The window keeps its state between systems opened in one test, so
// the looped cases clear what could carry over, and one test relies on the leftovers. The
// catalogue has to be loaded before the activation, which looks the mask's codes up in it.
class Aktivacia : public test::Zostava_test
{
};

// An empty default ticks the control just as "1" does; only "0" leaves it unticked, yet still
// bound, visible and enabled. A code without a catalogue row hides and disables its control and
// reports the code, whatever its default says.
TEST_F(Aktivacia, PrazdnaPredvolbaZaskrtneNulaNieChybajuciKodSkryje)
{
    // Pipes with their lengths: the running metres fill them.
    nacitaj({hlavicky(), diel(QStringLiteral("P250"), {}, QStringLiteral("250")),
             diel(QStringLiteral("P500"), {}, QStringLiteral("500")),
             diel(QStringLiteral("P1000"), {}, QStringLiteral("1000"))});
    // Rows 6, 7 and 8 cover the three defaults with known codes. Row 15 asks for a tick on a code
    // the catalogue lacks; for MONA that row belongs to d_miska1.
    otvor(QStringLiteral("MONA"), 8, QStringLiteral("80"),
          {{6, {QString(), QStringLiteral("P250")}},
           {7, {QStringLiteral("0"), QStringLiteral("P500")}},
           {8, {QStringLiteral("1"), QStringLiteral("P1000")}},
           {15, {QStringLiteral("1"), QStringLiteral("CHYBA")}}});
    SPC_aktivuj_prvky(okno(), katalog());

    TFUMORA_systems &o = okno();
    EXPECT_TRUE(o.dRura_250mm.Checked());
    EXPECT_FALSE(o.dRura_500mm.Checked());
    EXPECT_TRUE(o.dRura_1000mm.Checked());
    for (TCheckBox *c : {&o.dRura_250mm, &o.dRura_500mm, &o.dRura_1000mm}) {
        EXPECT_TRUE(c->Visible());
        EXPECT_TRUE(c->Enabled());
    }
    // The hint keeps the component code and the caption takes the catalogue name. Other tests lean
    // on this and read Hint() to learn which element a control is bound to.
    EXPECT_EQ(o.dRura_500mm.Hint(), QStringLiteral("P500"));
    EXPECT_EQ(o.dRura_500mm.Caption(), QStringLiteral("Názov P500"));
    EXPECT_FALSE(o.d_miska1.Visible());
    EXPECT_FALSE(o.d_miska1.Enabled());
    // Comparing the whole list also proves that the three known codes raise no message.
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("CHYBA nenašiel v databáze")});

    // Stacked from 20 with a gap of 3; the hidden pipes take no room.
    EXPECT_EQ(o.dRura_250mm.Top(), 23);
    // Each bound box moves the next one down by 20: its own height of 17 and the gap of 3.
    EXPECT_EQ(o.dRura_500mm.Top(), 43);
    EXPECT_EQ(o.dRura_1000mm.Top(), 63);
    EXPECT_EQ(o.dRura_1000mm.Left(), 15);
    // Three steps of 20 from 20 bring the running top to 80, and 5 more give 85.
    EXPECT_EQ(o.LA_m_bm.Caption(), QStringLiteral("85"));
    EXPECT_EQ(o.SPC_typ.Caption(), QStringLiteral("NEREZ"));
    EXPECT_EQ(o.SPC_nazov.Caption(), QStringLiteral("VARIANT"));
    EXPECT_EQ(o.SPC_DN1.Caption(), QStringLiteral("80"));
    EXPECT_EQ(o.MASKA_popis_systemu.Caption(), QStringLiteral("Popis systému"));
    EXPECT_EQ(o.SPC_la_charakteristika.Caption(), QStringLiteral("Popis systému"));

    // Each fragment is searched on its own, so neither the order of the log lines nor the text in
    // front of the colon is pinned.
    const QString log = chybovy_log();
    EXPECT_TRUE(log.contains(QStringLiteral(" : MONA - 80\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral(" : stlpec: 8\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral(" : MONA - Popis systému\r\n")));
}

// An empty system name stops the activation after the header: the DN caption is filled, but no
// control is bound.
TEST_F(Aktivacia, BezSystemuKonciPoHlavicke)
{
    nacitaj({hlavicky(), diel(QStringLiteral("P250"))});
    // Row 6 names a code the catalogue has, so the pipe would be bound if the activation went on
    // to the components.
    otvor(QString(), 8, QStringLiteral("80"), {{6, {QString(), QStringLiteral("P250")}}});
    // With a column already in place, a lacking column is not what keeps the pipe hidden.
    okno().DN_v_stlpci = 8;
    SPC_aktivuj_prvky(okno(), katalog());
    EXPECT_EQ(okno().SPC_DN1.Caption(), QStringLiteral("80"));
    EXPECT_FALSE(okno().dRura_250mm.Visible());
}

// Two flues put the DN I of every element in front of its name.
TEST_F(Aktivacia, DvaPrieduchyPodlaSystemuADN)
{
    // Two flues show as six digits run together (160160) or, for KERAMA, as two pairs joined by a
    // dash. A slash alone does not count: 160/180 is still one flue.
    const struct
    {
        const char *system;
        const char *dn;
        // The mask column handed to otvor; the activation has to arrive at the same one in
        // DN_v_stlpci.
        int stlpec;
        bool dvojprieduch;
    } pripady[] = {
        {"OMNA", "160160", 19, true},
        {"OMNA", "160", 10, false},
        {"OMNA NOBILA", "160/180", 15, false},
        {"NOBILA STEEL", "180200", 17, true},
        {"NOBILA STEEL", "180", 11, false},
        {"OMNA-VENTA", "160140", 13, true},
        {"KERAMA", "140/140-160/160", 19, true},
    };
    // The prefix is the DN of the catalogue part, not that of the system: NOBILA STEEL 180200
    // still shows "160 Názov T".
    nacitaj({hlavicky(), diel(QStringLiteral("T"), QStringLiteral("160"))});
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.system + std::string(" ") + p.dn);
        // Emptied so that a caption left by the case before cannot pass for a fresh binding.
        okno().dRura_500mm.setCaption(QString());
        // For these systems row 15 binds dRura_500mm, whereas for MONA it belongs to d_miska1: the
        // meaning of a row depends on the system.
        otvor(QString::fromUtf8(p.system), p.stlpec, QString::fromUtf8(p.dn),
              {{15, {QStringLiteral("1"), QStringLiteral("T")}}});
        SPC_aktivuj_prvky(okno(), katalog());
        EXPECT_EQ(okno().DN_v_stlpci, p.stlpec);
        EXPECT_EQ(okno().dvojprieduch, p.dvojprieduch);
        EXPECT_EQ(okno().dRura_500mm.Caption(),
                  p.dvojprieduch ? QStringLiteral("160 Názov T") : QStringLiteral("Názov T"));
    }
}

// TRIA: one load-bearing part every D metres (row 83) of the typed height.
TEST_F(Aktivacia, VynasacieDielyZRiadku83)
{
    // The count is the whole part of height over D. A count of at least one also ticks the part,
    // although its mask default is "0".
    const struct
    {
        const char *d;
        const char *vyska;
        // What the count box holds before the activation. It matters when D gives no count: a
        // usable number survives, other text becomes 1.
        const char *predtym;
        const char *pocet;
        bool zaskrtnuty;
    } pripady[] = {
        {"2,5", "8", "1", "3", true}, // Trunc(3,2)
        {"4", "7,5", "1", "1", true}, // Trunc(1,875)
        {"4", "3", "1", "1", false},  // 0 parts: the box still shows 1
        {"", "8", "5", "5", false},   // no D: the text stays
        {"", "8", "abc", "1", false}, // ... unless it is no count
        {"0", "8", "0", "1", false},
    };
    nacitaj({hlavicky(), diel(QStringLiteral("V"))});
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.d) + " / " + p.vyska);
        otvor(QStringLiteral("TRIA"), 8, QStringLiteral("100"),
              {{17, {QStringLiteral("0"), QStringLiteral("V")}},
               {83, {QString(), QString::fromUtf8(p.d)}}},
              {}, QString::fromUtf8(p.vyska));
        // The first two cases end ticked and the window is shared, so the tick is cleared here.
        // With the mask default at "0", a tick then has to come from the computed count.
        okno().d_vynasaci_diel.setChecked(false);
        // Written after otvor and before the activation, because this is the text the activation
        // falls back on.
        okno().dCB_vynasaci_diel.setText(QString::fromUtf8(p.predtym));
        SPC_aktivuj_prvky(okno(), katalog());
        EXPECT_EQ(okno().dCB_vynasaci_diel.Text(), QString::fromUtf8(p.pocet));
        EXPECT_EQ(okno().d_vynasaci_diel.Checked(), p.zaskrtnuty);
        EXPECT_TRUE(okno().dCB_vynasaci_diel.Visible());
        EXPECT_EQ(okno().dCB_vynasaci_diel.Top(), okno().d_vynasaci_diel.Top());
        // The field shows row 83 as the mask has it, with its decimal comma, or empty when the row
        // is empty.
        EXPECT_EQ(okno().dimenz_D.Text(), QString::fromUtf8(p.d));
    }
}

// KERAMA: the levelling pieces on a half metre, the anchors per block joint.
TEST_F(Aktivacia, KeramaPolMetraAKotvy)
{
    // L is the height in millimetres plus 100, and a block takes 330: 24 · 330 = 7920 leaves 180
    // of 8100. The anchors are two per joint between blocks, so 24 blocks give 2 · 23 = 46. In the
    // last case the rest of 250 is exactly on the limit and adds no block: 15 blocks give 28,
    // where 16 would give 30.
    const struct
    {
        const char *vyska;
        // True for the height that ends on a half metre; 8,2 and 5,1 have a fraction too but need
        // no levelling pieces.
        bool vyrovnanie;
        const char *kotvy;
    } pripady[] = {
        {"8", false, "46"},   // L 8100: 24 blocks, 180 left over
        {"8,2", false, "48"}, // L 8300: 25 blocks, 50 left over
        {"8,5", true, "50"},  // L 8600: 26 blocks, 20 left over
        {"5,1", false, "28"}, // L 5200: 15 blocks and 250 left over, not above 250
    };
    nacitaj({hlavicky(), diel(QStringLiteral("R3")), diel(QStringLiteral("R4")),
             diel(QStringLiteral("A7"))});
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.vyska);
        // Rows 92 and 93 default to "0", so a tick on drr3 or drr4 comes from the height and not
        // from the mask.
        otvor(QStringLiteral("KERAMA"), 9, QStringLiteral("140/140"),
              {{63, {QStringLiteral("1"), QStringLiteral("A7")}},
               {92, {QStringLiteral("0"), QStringLiteral("R3")}},
               {93, {QStringLiteral("0"), QStringLiteral("R4")}}},
              {}, QString::fromUtf8(p.vyska));
        zostav();
        EXPECT_EQ(okno().drr3.Checked(), p.vyrovnanie);
        EXPECT_EQ(okno().drr4.Checked(), p.vyrovnanie);
        EXPECT_EQ(okno().dCB_pris7.Text(), QString::fromUtf8(p.kotvy));
        // The table is compared as an ordered list: the anchors come first, then the levelling
        // pieces with one each.
        Riadky ocakavane{{QStringLiteral("A7"), QString::fromUtf8(p.kotvy)}};
        if (p.vyrovnanie) {
            ocakavane.emplace_back(QStringLiteral("R3"), QStringLiteral("1"));
            ocakavane.emplace_back(QStringLiteral("R4"), QStringLiteral("1"));
        }
        EXPECT_EQ(tabulka(), ocakavane);
        EXPECT_TRUE(spravy().isEmpty());
    }
}

// Ceramic counts from the mask's quantities per metre and the height the
// rebuilds wrote: glue Round(M64·H/3 + 0,499), mortar Trunc((M65·H + 0,499)/25) + 1,
// cartridges Round(M66·H/10).
TEST_F(Aktivacia, KeramickePoctyZMnozstievNaMeter)
{
    // Four components are bound, but only three quantities feed them: row 65 serves both U2 and
    // P8.
    nacitaj({hlavicky(), diel(QStringLiteral("U1")), diel(QStringLiteral("U2")),
             diel(QStringLiteral("P8")), diel(QStringLiteral("P6"))});
    // Rows 64 to 66 carry plain numbers in the place of a code, with a decimal comma and no
    // default tick.
    otvor(QStringLiteral("PYRA"), 9, QStringLiteral("160"),
          {{70, {QStringLiteral("1"), QStringLiteral("U1")}},
           {67, {QStringLiteral("1"), QStringLiteral("U2")}},
           {63, {QStringLiteral("1"), QStringLiteral("P8")}},
           {77, {QStringLiteral("1"), QStringLiteral("P6")}},
           {64, {QString(), QStringLiteral("0,46")}},
           {65, {QString(), QStringLiteral("7")}},
           {66, {QString(), QStringLiteral("4")}}},
          {}, QStringLiteral("8,5"));
    zostav();
    TFUMORA_systems &o = okno();
    // 0,46 · 8,5 / 3 + 0,499 = 1,802 -> 2; (7 · 8,5 + 0,499) / 25 = 2,4 -> 2 + 1;
    // 4 · 8,5 / 10 = 3,4 -> 3.
    EXPECT_EQ(o.dCB_uz1.Text(), QStringLiteral("2"));
    // The added 1 means that a full bag is always exceeded: exactly 25 kg would give Trunc(25,499
    // / 25) + 1 = 2 bags. For the glue it is the 0,499 that lifts 1,303 to 2, where plain rounding
    // would give 1.
    EXPECT_EQ(o.dCB_uz2.Text(), QStringLiteral("3"));
    EXPECT_EQ(o.dCB_pris8.Text(), QStringLiteral("3"));
    EXPECT_EQ(o.dCB_pris6.Text(), QStringLiteral("3"));
    // The hints are pinned to the character: two spaces follow the height, and only the first hint
    // has a space before "kg".
    EXPECT_EQ(o.dCB_uz1.Hint(), QStringLiteral("Názov U1 (3kg) Pri 8,5m  0,46 kg na meter = 2 ks"));
    EXPECT_EQ(o.dCB_uz2.Hint(), QStringLiteral("Názov U2 (25kg) Pri 8,5m  7kg na meter = 3 ks"));
    EXPECT_EQ(o.dCB_pris8.Hint(), QStringLiteral("Názov P8 (25kg) Pri 8,5m  7kg na meter = 3 ks"));
    EXPECT_EQ(o.dCB_pris6.Hint(), QStringLiteral("Názov P6 Pri 8,5m  4ks na 10 metrov = 3 ks"));
    for (TComboBox *c : {&o.dCB_uz1, &o.dCB_uz2, &o.dCB_pris8, &o.dCB_pris6})
        EXPECT_TRUE(c->Visible());
    // Ceramic count boxes stand one pixel above the upper four boxes.
    EXPECT_EQ(o.dCB_uz1.Top(), o.d_uzaver_izo1.Top() - 1);
    // Unlike dCB_uz1, this count box stands level with its check box.
    EXPECT_EQ(o.dCB_uz2.Top(), o.d_uzaver_izo2.Top());
    // The exclusions of PYRA leave all four ticked.
    EXPECT_EQ(tabulka(), (Riadky{{QStringLiteral("U1"), QStringLiteral("2")},
                                 {QStringLiteral("U2"), QStringLiteral("3")},
                                 {QStringLiteral("P6"), QStringLiteral("3")},
                                 {QStringLiteral("P8"), QStringLiteral("3")}}));
}

// KERAMA: the cleaning-piece count follows the required height the first
// rebuild writes, so a first activation on a fresh window still sees it.
TEST_F(Aktivacia, CistiaceKusyOdDevatMetrov)
{
    nacitaj({hlavicky(), diel(QStringLiteral("DD")), diel(QStringLiteral("DD2")),
             diel(QStringLiteral("DV"))});
    // The 9 has to come first: it is the case that needs the height on a fresh window. The 8,5
    // after it shows that the count falls back from 2 to 1 and is not kept from the case before.
    for (const char *vyska : {"9", "8,5"}) {
        SCOPED_TRACE(vyska);
        // This is a two-flue variant, which is why there are two door codes, in rows 23 and 24,
        // each with a count box of its own.
        otvor(QStringLiteral("KERAMA"), 19, QStringLiteral("140/140-160/160"),
              {{23, {QStringLiteral("1"), QStringLiteral("DD")}},
               {24, {QStringLiteral("1"), QStringLiteral("DD2")}},
               {27, {QStringLiteral("1"), QStringLiteral("DV")}}},
              QStringLiteral("160"), QString::fromUtf8(vyska));
        zostav();
        // Nine metres itself already calls for two cleaning pieces.
        const QString n = QString::fromUtf8(vyska) == QLatin1String("9") ? QStringLiteral("2")
                                                                         : QStringLiteral("1");
        EXPECT_EQ(okno().dCB_dvierka.Text(), n);
        EXPECT_EQ(okno().dCB_dvierka2.Text(), n);
        // The two hints differ only in the diameter, which tells the user which flue a count
        // belongs to.
        EXPECT_EQ(okno().dCB_dvierka.Hint(),
                  QStringLiteral("Počet čistiacich kusov + dvierka... DN140"));
        EXPECT_EQ(okno().dCB_dvierka2.Hint(),
                  QStringLiteral("Počet čistiacich kusov + dvierka... DN160"));
        // rb_zal1: the doors take the counts as they are.
        EXPECT_EQ(tabulka(), (Riadky{{QStringLiteral("DD"), n},
                                     {QStringLiteral("DD2"), n},
                                     {QStringLiteral("DV"), n}}));
    }
}

// A section that neither binds nor hides a control leaves it as the last
// system's activation did.
TEST_F(Aktivacia, ZvyskyPredchadzajucehoSystemu)
{
    // X and R4 are in the catalogue, so a control that keeps its old binding does so because its
    // section was skipped, not because a code was missing.
    nacitaj({hlavicky(), diel(QStringLiteral("S1")), diel(QStringLiteral("L300")),
             diel(QStringLiteral("N3")), diel(QStringLiteral("R4")), diel(QStringLiteral("X"))});

    // A ceramic system binds the siphons; KERAMA does not touch them.
    otvor(QStringLiteral("OMNA"), 9, QStringLiteral("140"),
          {{110, {QStringLiteral("1"), QStringLiteral("S1")}}});
    SPC_aktivuj_prvky(okno(), katalog());
    // An assertion, because the leftover checks below prove nothing unless the siphon was shown
    // first.
    ASSERT_TRUE(okno().d_sifon_DN1.Visible());
    // Row 110 now names X. If KERAMA read that row for the siphon, the hint would change from S1.
    otvor(QStringLiteral("KERAMA"), 9, QStringLiteral("140/140"),
          {{110, {QStringLiteral("1"), QStringLiteral("X")}}});
    SPC_aktivuj_prvky(okno(), katalog());
    EXPECT_TRUE(okno().d_sifon_DN1.Visible());
    EXPECT_TRUE(okno().d_sifon_DN1.Checked());
    EXPECT_EQ(okno().d_sifon_DN1.Hint(), QStringLiteral("S1"));

    // VENTA shows its extension box, the connection count and an above-roof
    // height box; a stainless system leaves them. After KERAMA it leaves drr4.
    okno().PP_pocet_napojeni.setText(QStringLiteral("3"));
    otvor(QStringLiteral("VENTA"), 9, QStringLiteral("140"),
          {{43, {QStringLiteral("1"), QStringLiteral("L300")}},
           {79, {QStringLiteral("1"), QStringLiteral("N3")}}});
    SPC_aktivuj_prvky(okno(), katalog());
    ASSERT_TRUE(okno().CB_nadstresna1.Visible());
    // VENTA copies the number of connections from PP_pocet_napojeni into its count box.
    EXPECT_EQ(okno().dCBnapojeni_pocet.Text(), QStringLiteral("3"));
    EXPECT_EQ(okno().dCBnapojeni_pocet.Hint(), QStringLiteral("Počet napojení"));
    // The mask is empty, so whatever is still visible afterwards was bound by VENTA.
    otvor(QStringLiteral("TRIA"), 8, QStringLiteral("100"), {});
    SPC_aktivuj_prvky(okno(), katalog());
    EXPECT_TRUE(okno().d_predlzenie_L300_1.Visible());
    EXPECT_EQ(okno().d_predlzenie_L300_1.Hint(), QStringLiteral("L300"));
    EXPECT_TRUE(okno().dCBnapojeni_pocet.Visible());
    // Only the visibility is a leftover here; the text is back at 1 although PP_pocet_napojeni was
    // set to 3.
    EXPECT_EQ(okno().dCBnapojeni_pocet.Text(), QStringLiteral("1"));
    EXPECT_TRUE(okno().CB_nadstresna1.Visible());

    otvor(QStringLiteral("KERAMA"), 9, QStringLiteral("140/140"),
          {{93, {QStringLiteral("1"), QStringLiteral("R4")}}});
    SPC_aktivuj_prvky(okno(), katalog());
    ASSERT_TRUE(okno().drr4.Visible());
    // KERAMA does hide the above-roof height box, which TRIA had left visible.
    EXPECT_FALSE(okno().CB_nadstresna1.Visible());
    otvor(QStringLiteral("TRIA"), 8, QStringLiteral("100"), {});
    SPC_aktivuj_prvky(okno(), katalog());
    EXPECT_TRUE(okno().drr4.Visible());
    // The old code stays along with the visibility, so the control still refers to KERAMA's
    // element.
    EXPECT_EQ(okno().drr4.Hint(), QStringLiteral("R4"));
    // What the stainless sections do touch follows the new mask.
    EXPECT_FALSE(okno().d_miska_2.Visible());
    EXPECT_FALSE(okno().d_napo90.Visible());
}

// Anchoring: one adjustable clamp every A metres (row 80), ticked except for MONA.
TEST_F(Aktivacia, ObjimkyPodlaRozostupu)
{
    nacitaj({hlavicky(), diel(QStringLiteral("OP")), diel(QStringLiteral("OP2"))});
    const std::pair<const char *, const char *> systemy[] = {{"GASA", "60"}, {"MONA", "80"}};
    for (const auto &[system, dn] : systemy) {
        SCOPED_TRACE(system);
        // GASA runs first and leaves the clamp ticked, which would spoil the check that MONA does
        // not tick it.
        okno().d_objimka_prestavitelna.setChecked(false);
        otvor(QString::fromUtf8(system), 8, QString::fromUtf8(dn),
              {{41, {QStringLiteral("0"), QStringLiteral("OP")}},
               {52, {QStringLiteral("0"), QStringLiteral("OP2")}},
               {80, {QString(), QStringLiteral("2,5")}}},
              {}, QStringLiteral("12"));
        SPC_aktivuj_prvky(okno(), katalog());
        // 12 / 2,5 = 4,8 is cut to 4, not rounded to 5, and both clamps get the same count.
        EXPECT_EQ(okno().dCB_objimka_p.Text(), QStringLiteral("4"));
        EXPECT_EQ(okno().dCB_objimka_p2.Text(), QStringLiteral("4"));
        EXPECT_EQ(okno().dCB_objimka_p.Hint(), QStringLiteral("Doporučované každých 2,5 m"));
        // The mask default is "0", so the tick for GASA comes from the anchoring section. The
        // std::string makes this a comparison of text instead of pointers.
        EXPECT_EQ(okno().d_objimka_prestavitelna.Checked(), std::string(system) != "MONA");
        EXPECT_TRUE(okno().MASKA_panel_nerez_ukotvenie.Visible());
    }
    // The panel is still visible from MONA, so OVALA has to hide it actively.
    otvor(QStringLiteral("OVALA"), 8, QStringLiteral("120/170"), {});
    SPC_aktivuj_prvky(okno(), katalog());
    EXPECT_FALSE(okno().MASKA_panel_nerez_ukotvenie.Visible());
}

// The panels a family offers.
TEST_F(Aktivacia, PanelyPodlaSystemu)
{
    // The cases share one window, so each also has to undo the one before: OVALA hides the FLEXA
    // panel and the one for rozne, and OMNA brings the latter back.
    const struct
    {
        const char *system;
        int stlpec;
        const char *dn;
        bool prestupy, kolena, flexa, rozne, redukcie;
    } pripady[] = {
        {"TRIA", 8, "100", true, true, false, true, true},
        {"AERA", 8, "60/100", true, true, false, true, true},
        {"FLEXA", 9, "100", false, true, true, true, true},
        {"OVALA", 8, "120/170", false, true, false, false, true},
        {"OMNA", 9, "140", false, false, false, true, false},
    };
    nacitaj({hlavicky()});
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.system);
        // With no mask rows at all, the panels can depend only on the system and not on the parts
        // it offers.
        otvor(QString::fromUtf8(p.system), p.stlpec, QString::fromUtf8(p.dn), {});
        SPC_aktivuj_prvky(okno(), katalog());
        EXPECT_EQ(okno().MASKA_panel_nerez_prestupy.Visible(), p.prestupy);
        EXPECT_EQ(okno().MASKA_panel_nerez_kolena.Visible(), p.kolena);
        EXPECT_EQ(okno().MASKA_panel_nerez_prisl_FLEXA.Visible(), p.flexa);
        EXPECT_EQ(okno().d_prislusenstvo_FLEXA.Checked(), p.flexa);
        EXPECT_EQ(okno().MASKA_panel_nerez_rozne.Visible(), p.rozne);
        EXPECT_EQ(okno().MASKA_panel_nerez_redukcie.Visible(), p.redukcie);
    }
}

// The reduction choosers of the triple-wall systems: the sizes of the variant.
TEST_F(Aktivacia, VolbaRedukcieTria)
{
    nacitaj({hlavicky()});
    // The choosers are filled from these files, so they must exist before the activation. Each
    // line becomes one item, and the closing line break adds no empty one.
    p.zapis(QStringLiteral("settings\\DN_TRIA.txt"), "100\r\n110\r\n");
    p.zapis(QStringLiteral("settings\\tria red dn3.txt"), "100/200\r\n110/210\r\n");
    otvor(QStringLiteral("TRIA"), 8, QStringLiteral("100"), {}, QStringLiteral("200"));
    SPC_aktivuj_prvky(okno(), katalog());
    TFUMORA_systems &o = okno();
    EXPECT_FALSE(o.dCB_LS.Visible());
    EXPECT_EQ(o.dCB_RTYP.Items(), (QStringList{QStringLiteral("I"), QStringLiteral("II")}));
    EXPECT_EQ(o.dR_DN1.Items(), (QStringList{QStringLiteral("100"), QStringLiteral("110")}));
    EXPECT_EQ(o.dR_DN3.Items(),
              (QStringList{QStringLiteral("100/200"), QStringLiteral("110/210")}));
    // Both choosers start with the same text, even though the list of dR_DN1 holds only single
    // sizes.
    EXPECT_EQ(o.dR_DN1.Text(), QStringLiteral("100/200"));
    EXPECT_EQ(o.dR_DN3.Text(), QStringLiteral("100/200"));
    // No reduction bound: the running top is 20, then 5 more.
    EXPECT_EQ(o.dCB_RTYP.Top(), 55);
    // The rows are 30 apart: 20 + 5 + 30 = 55 for the type, then 85 for the sizes.
    EXPECT_EQ(o.dR_DN1.Top(), 85);
    EXPECT_EQ(o.LA_m_redukcie.Caption(), QString::number(o.i_red1.Height() + 25 + 30));
}

// The above-roof height gives one piece per 8,5 cm, rounded half to even.
TEST_F(Aktivacia, NadstresnaVyska)
{
    nacitaj({hlavicky()});
    otvor(QStringLiteral("OMNA"), 9, QStringLiteral("140"), {});
    zostav();
    TFUMORA_systems &o = okno();
    // The heights round both ways: 50 / 8,5 = 5,88 gives 6, while 250 / 8,5 = 29,41 gives 29. An
    // empty height counts as 0 and raises no error.
    const std::pair<const char *, const char *> pripady[] = {
        {"50", "6"},   {"100", "12"}, {"150", "18"}, {"200", "24"},
        {"250", "29"}, {"300", "35"}, {"350", "41"}, {"", "0"}};
    for (const auto &[vyska, kusy] : pripady) {
        SCOPED_TRACE(vyska);
        // All three boxes get the same height, so the result does not depend on which box feeds
        // which count.
        for (TComboBox *c : {&o.CB_nadstresna1, &o.CB_nadstresna2, &o.CB_nadstresna3})
            c->setText(QString::fromUtf8(vyska));
        o.CB_nadstresna2.OnClick();
        // One click has to refresh all three counts. The expected number differs from case to
        // case, so a count left behind would fail.
        EXPECT_EQ(o.dCB_pris3.Text(), QString::fromUtf8(kusy));
        EXPECT_EQ(o.dCB_pris2.Text(), QString::fromUtf8(kusy));
        EXPECT_EQ(o.dCB_pris7.Text(), QString::fromUtf8(kusy));
    }
}

// The length choosers rebind their component to the row of the length.
TEST_F(Aktivacia, DlzkaPredlzeniaAFlexa)
{
    nacitaj({hlavicky(), diel(QStringLiteral("J200")), diel(QStringLiteral("J300")),
             diel(QStringLiteral("J500")), diel(QStringLiteral("J1000")),
             diel(QStringLiteral("F150")), diel(QStringLiteral("F250")),
             diel(QStringLiteral("F500"))});
    // Rows 27 to 30 hold the lengths 200, 300, 500 and 1000. The chooser switches
    // d_prechod_jednoplast1 among them, and before any pick it is bound to row 27.
    otvor(QStringLiteral("MONA"), 8, QStringLiteral("80"),
          {{27, {QStringLiteral("1"), QStringLiteral("J200")}},
           {28, {QStringLiteral("1"), QStringLiteral("J300")}},
           {29, {QStringLiteral("1"), QStringLiteral("J500")}},
           {30, {QStringLiteral("1"), QStringLiteral("J1000")}}});
    zostav();
    TFUMORA_systems &o = okno();
    EXPECT_TRUE(o.dcb_predlzenie.Visible());
    EXPECT_EQ(o.dcb_predlzenie.Top(), o.d_prechod_jednoplast1.Top() - 2);
    EXPECT_EQ(o.d_prechod_jednoplast1.Hint(), QStringLiteral("J200"));
    // The pick rebinds the extension and the table lists the new element at
    // once (d_prechod_jednoplast2 is J300 throughout).
    const QString j300 = QStringLiteral("J300");
    // With 300 picked, both controls carry J300 and the table merges them into one row with the
    // count 2. Going to 200 afterwards shows that the merged row splits again.
    const std::tuple<const char *, const char *, Riadky> dlzky[] = {
        {"500",
         "J500",
         {{QStringLiteral("J500"), QStringLiteral("1")}, {j300, QStringLiteral("1")}}},
        {"1000",
         "J1000",
         {{QStringLiteral("J1000"), QStringLiteral("1")}, {j300, QStringLiteral("1")}}},
        {"300", "J300", {{j300, QStringLiteral("2")}}},
        {"200",
         "J200",
         {{QStringLiteral("J200"), QStringLiteral("1")}, {j300, QStringLiteral("1")}}}};
    for (const auto &[dlzka, kod, riadky] : dlzky) {
        SCOPED_TRACE(dlzka);
        o.dcb_predlzenie.setText(QString::fromUtf8(dlzka));
        // The text has to be set first, because the handler picks the row by it.
        o.dcb_predlzenie.OnClick();
        EXPECT_EQ(o.d_prechod_jednoplast1.Hint(), QString::fromUtf8(kod));
        EXPECT_EQ(tabulka(), riadky);
    }

    otvor(QStringLiteral("FLEXA"), 9, QStringLiteral("100"),
          {{109, {QStringLiteral("1"), QStringLiteral("F150")}},
           {110, {QStringLiteral("1"), QStringLiteral("F250")}},
           {111, {QStringLiteral("1"), QStringLiteral("F500")}}});
    zostav();
    EXPECT_TRUE(o.dcb_prisl_DLZ.Visible());
    EXPECT_FALSE(o.dcb_predlzenie.Visible()); // FLEXA's row 27 names nothing here
    // All three rows default to "1", yet only F150 is listed: they are alternative lengths of one
    // component, not three parts.
    EXPECT_EQ(tabulka(), (Riadky{{QStringLiteral("F150"), QStringLiteral("1")}}));
    o.dcb_prisl_DLZ.setText(QStringLiteral("500"));
    o.dcb_prisl_DLZ.OnClick();
    EXPECT_EQ(o.d_prisl_flexa_3.Hint(), QStringLiteral("F500"));
    // F500 replaces F150 instead of joining it, and the table follows without another zostav().
    EXPECT_EQ(tabulka(), (Riadky{{QStringLiteral("F500"), QStringLiteral("1")}}));
}

} // namespace
} // namespace fumora
