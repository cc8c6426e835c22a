// The chimney drawing follows what was built: the stacked heights add up to
// the reached height, and a line with no place is listed, not guessed.

#include "beh/aplikacia.h"
#include "beh/bez_okna.h"
#include "beh/linux_platforma.h"
#include "engine/specifikacia.h"
#include "okna/pouzivatel.h"
#include "print/vykres.h"
#include "tables/funkcie.h"
#include "tables/pubstrgrid.h"
#include "tests/support/testsupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace fumora {
namespace {

class Vykres : public ::testing::Test
{
protected:
    void SetUp() override { beh::zobraz_bez_prihlasenia(app); }
    TFUMORA_systems &o() { return *app.FUMORA_systems; }

    // The stack ends where the window says the chimney ends, piece on piece.
    static void over_stoh(const TFUMORA_systems &okno, const nacrt::Vykres &v)
    {
        ASSERT_FALSE(v.prazdny());
        EXPECT_EQ(cislo_na_text(float(v.vyska_stohu() / 1000.0)), okno.SPC_vyska.Caption());
        double y = 0;
        for (const nacrt::DielVykresu &d : v.diely) {
            EXPECT_EQ(d.od, y) << d.nazov.toStdString();
            y = d.po;
        }
    }

    test::ProgramovyPriecinok p{true};
    ZaznamPlatforma platforma{QDir::tempPath()};
    Aplikacia app{p.prostredie(), platforma};
};

TEST_F(Vykres, StohDosahujeVyskuZostavy)
{
    const struct
    {
        const char *tlacidlo, *dn, *vyska;
        int prieduchy;
    } pripady[] = {
        {"TL_tria", "150", "8", 1},
        {"TL_OMNA", "160", "8", 1},
        {"TL_OMNA_dvoj", "180180", "6", 2}, // two equal flues
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.tlacidlo);
        // Each on a window of its own.
        const zostavenie::Vysledok r = beh::postav(
            p.cesta(),
            {QLatin1String(c.tlacidlo), QLatin1String(c.dn), QLatin1String(c.vyska), true},
            [&](TFUMORA_systems &okno) {
                const nacrt::Vykres v = nacrt::vykres_zostavy(okno);
                if (c.prieduchy == 2) {
                    EXPECT_EQ(okno.SPC_DN1.Caption(), okno.SPC_DN2.Caption());
                }
                over_stoh(okno, v);
                EXPECT_EQ(v.prieduchy, c.prieduchy);
                EXPECT_TRUE(std::any_of(v.diely.begin(), v.diely.end(),
                                        [](const nacrt::DielVykresu &d) { return d.uhol == 90; }));
                EXPECT_EQ(v.diely.front().skupina, nacrt::DielVykresu::Skupina::Zaklad);
            });
        EXPECT_EQ(r.chyba, std::nullopt);
    }
}

TEST_F(Vykres, NasledujeZmenyPouzivatela)
{
    ASSERT_EQ(zostavenie::zostav(
                  o(), {QStringLiteral("TL_tria"), QStringLiteral("150"), QStringLiteral("8")}),
              std::nullopt);
    // Without the running metres, unticking the condensate bowl lowers the
    // chimney: the stack follows.
    ASSERT_TRUE(pouzivatel::klik(o(), QStringLiteral("CH_BM_auto")).ok());
    ASSERT_TRUE(o().d_miska1.Checked());
    ASSERT_TRUE(pouzivatel::klik(o(), QStringLiteral("d_miska1")).ok());
    ASSERT_NE(o().SPC_vyska.Caption(), QStringLiteral("8"));
    over_stoh(o(), nacrt::vykres_zostavy(o()));
}

TEST_F(Vykres, PanelOknaNasledujeZostavu)
{
    const TVykresZostavy &panel = o().VYK_vykres;
    EXPECT_TRUE(nacrt::vykres_panela(panel).prazdny());
    int oznamy = 0;
    const int pozorovatel = o().ovladace().prihlas([&](TOvladac &c) {
        if (&c == &panel)
            ++oznamy;
    });
    const auto over = [&](const char *krok) {
        SCOPED_TRACE(krok);
        EXPECT_GT(oznamy, 0);
        oznamy = 0;
        const nacrt::Vykres teraz = nacrt::vykres_zostavy(o());
        ASSERT_FALSE(nacrt::vykres_panela(panel).prazdny());
        EXPECT_EQ(nacrt::vykres_panela(panel).vyska_stohu(), teraz.vyska_stohu());
        EXPECT_EQ(nacrt::vykres_panela(panel).diely.size(), teraz.diely.size());
        EXPECT_EQ(nacrt::vykres_panela(panel).nezaradene, teraz.nezaradene);
        EXPECT_TRUE(panel.Visible());
    };
    ASSERT_EQ(zostavenie::zostav(
                  o(), {QStringLiteral("TL_tria"), QStringLiteral("150"), QStringLiteral("8")}),
              std::nullopt);
    over("zostavená");
    const double pred = nacrt::vykres_panela(panel).vyska_stohu();
    // A change the user makes rebuilds the table; the pane follows it.
    ASSERT_TRUE(pouzivatel::klik(o(), QStringLiteral("CH_BM_auto")).ok());
    ASSERT_TRUE(pouzivatel::klik(o(), QStringLiteral("d_miska1")).ok());
    over("bez misky");
    EXPECT_NE(nacrt::vykres_panela(panel).vyska_stohu(), pred);
    // An edit by hand in the table too.
    TPubStrGrid &t = o().Tabulka_specifikacie;
    t.SetCell(spc::DLZKA, 1, QStringLiteral("120"));
    t.SetCell(spc::POCET, 1, QStringLiteral("0"));
    over("úprava riadku");
    o().ovladace().odhlas(pozorovatel);
}

TEST_F(Vykres, RiadokBezMiestaJeVZozname)
{
    ASSERT_EQ(zostavenie::zostav(
                  o(), {QStringLiteral("TL_tria"), QStringLiteral("150"), QStringLiteral("8")}),
              std::nullopt);
    // An anchoring clamp given a length by hand has no place in the stack.
    TPubStrGrid &t = o().Tabulka_specifikacie;
    int riadok = -1;
    for (int r = 1; r < t.RowCount(); ++r)
        if (t.Cells(spc::KOD, r) == QLatin1String("30279"))
            riadok = r;
    ASSERT_GT(riadok, 0);
    t.SetCell(spc::DLZKA, riadok, QStringLiteral("120"));
    const nacrt::Vykres v = nacrt::vykres_zostavy(o());
    for (const nacrt::DielVykresu &d : v.diely)
        EXPECT_NE(d.kod, QStringLiteral("30279"));
    EXPECT_TRUE(v.nezaradene.contains(QStringLiteral("1 × ") + t.Cells(spc::NAZOV, riadok)));
    // Clips (no length) are listed too.
    EXPECT_TRUE(v.nezaradene.contains(QStringLiteral("9 × ") +
                                      QStringLiteral("Spona 90 mm TRIA DN 150/250")));

    // The drawing lists them beside the chimney and names the reached height.
    ZaznamStrany zaznam;
    TlacovePlatno platno;
    platno.zaznam = &zaznam;
    nacrt::kresli_vykres(platno, v, 10, 10, 190, 260);
    QStringList texty;
    for (const Kresba &k : zaznam)
        if (k.druh == Kresba::Druh::Text)
            texty << k.text;
    EXPECT_TRUE(texty.contains(QStringLiteral("Bez miesta na náčrte:")));
    EXPECT_TRUE(texty.contains(QStringLiteral("8 m")));
    EXPECT_TRUE(texty.contains(QStringLiteral("90°")));
    for (const Kresba &k : zaznam) {
        EXPECT_GE(k.x1, 9.99);
        EXPECT_LE(k.y2, 270.01);
    }
}

} // namespace
} // namespace fumora
