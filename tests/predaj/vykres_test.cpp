// The chimney drawing follows the specification table: the stacked heights
// add up to the reached height, a reopened quote draws as the built one, the
// material stands apart and no two captions overlap.

#include "beh/aplikacia.h"
#include "beh/bez_okna.h"
#include "beh/linux_platforma.h"
#include "engine/specifikacia.h"
#include "okna/pouzivatel.h"
#include "print/vykres.h"
#include "quote/ponuka_subor.h"
#include "quote/zivotny_cyklus.h"
#include "tables/funkcie.h"
#include "tables/pubstrgrid.h"
#include "tests/support/testsupport.h"

#include <QDir>

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace fumora {
namespace {

class Vykres : public ::testing::Test
{
protected:
    void SetUp() override { beh::zobraz_bez_prihlasenia(app); }
    TFUMORA_systems &o() { return *app.FUMORA_systems; }

    // Flue 1's stack ends where the window says the chimney ends; every
    // stack is piece on piece from the bottom.
    static void over_stoh(const TFUMORA_systems &okno, const nacrt::Vykres &v)
    {
        ASSERT_FALSE(v.prazdny());
        EXPECT_EQ(cislo_na_text(float(v.vyska_stohu() / 1000.0)), okno.SPC_vyska.Caption());
        EXPECT_EQ(v.vyska, v.vyska_stohu());
        std::map<int, double> y;
        for (const nacrt::DielVykresu &d : v.diely) {
            EXPECT_EQ(d.od, y[int(d.stoh)]) << d.nazov.toStdString();
            y[int(d.stoh)] = d.po;
        }
    }

    test::ProgramovyPriecinok p{true};
    ZaznamPlatforma platforma{QDir::tempPath()};
    Aplikacia app{p.prostredie(), platforma};
};

// Texts of a drawing that overlap one another.
QStringList prekryte(const ZaznamStrany &z)
{
    QStringList v;
    for (size_t i = 0; i < z.size(); ++i)
        for (size_t j = i + 1; j < z.size(); ++j) {
            const Kresba &a = z[i], &b = z[j];
            if (a.druh == Kresba::Druh::Text && b.druh == Kresba::Druh::Text && a.x1 < b.x2 &&
                b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
                v << a.text + QStringLiteral(" / ") + b.text;
        }
    return v;
}

ZaznamStrany nakresli(const nacrt::Vykres &v, double sirka, double vyska)
{
    ZaznamStrany zaznam;
    TlacovePlatno platno;
    platno.zaznam = &zaznam;
    nacrt::kresli_vykres(platno, v, 10, 10, sirka, vyska);
    return zaznam;
}

TEST_F(Vykres, StohDosahujeVyskuZostavy)
{
    using Stoh = nacrt::DielVykresu::Stoh;
    const struct
    {
        const char *tlacidlo, *dn, *vyska;
        int prieduchy;
        bool plast;       // a ceramic shell of blocks
        bool druhy;       // a second flue of its own
        const char *blok; // a name the shell shows
    } pripady[] = {
        {"TL_tria", "150", "8", 1, false, false, ""},
        {"TL_OMNA", "160", "9", 1, true, false, "Tvárnica"},
        {"TL_OMNA_dvoj", "180180", "6", 2, true, false, "Tvárnica"}, // two equal flues
        {"TL_KERAMA", "160/160", "7,5", 1, true, false, "Tvárnica"},
        {"TL_KERAMA_DVOJ", "140/140-180/180", "8", 2, true, true, "Tvárnica"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.tlacidlo);
        const QString subor = p.subor(QStringLiteral("ponuky\\vykres.fcp"));
        nacrt::Vykres postavena;
        // Each on a window of its own.
        const zostavenie::Vysledok r = beh::postav(
            p.cesta(),
            {QLatin1String(c.tlacidlo), QLatin1String(c.dn), QLatin1String(c.vyska), true},
            [&](TFUMORA_systems &okno) {
                postavena = nacrt::vykres_panela(okno.VYK_vykres); // its own run's catalogue
                if (c.prieduchy == 2 && !c.druhy) {
                    EXPECT_EQ(okno.SPC_DN1.Caption(), okno.SPC_DN2.Caption());
                }
                over_stoh(okno, postavena);
                CP_data_nacitaj(okno);
                okno.CP_data_tabulka.SaveToFile(subor);
            });
        ASSERT_EQ(r.chyba, std::nullopt);
        const nacrt::Vykres &v = postavena;
        EXPECT_EQ(v.prieduchy, c.prieduchy);
        EXPECT_TRUE(std::any_of(v.diely.begin(), v.diely.end(),
                                [](const nacrt::DielVykresu &d) { return d.uhol >= 87; }));
        EXPECT_EQ(v.diely.front().skupina, nacrt::DielVykresu::Skupina::Zaklad);
        EXPECT_EQ(v.vyska_stohu(Stoh::Plast) > 0, c.plast);
        EXPECT_EQ(v.vyska_stohu(Stoh::Prieduch2) > 0, c.druhy);
        if (c.druhy) {
            EXPECT_NEAR(v.vyska_stohu(Stoh::Prieduch2), v.vyska, 500);
        }
        if (c.plast) {
            EXPECT_NEAR(v.vyska_stohu(Stoh::Plast), v.vyska, 1000);
            EXPECT_TRUE(std::any_of(v.diely.begin(), v.diely.end(), [&](const auto &d) {
                return d.stoh == Stoh::Plast && d.nazov.startsWith(QString::fromUtf8(c.blok));
            }));
            // Mortar and sealant have no length: material, not a stack.
            EXPECT_TRUE(std::any_of(v.material.begin(), v.material.end(), [](const QString &m) {
                return m.contains(QStringLiteral("malta"));
            }));
        }
        for (const nacrt::DielVykresu &d : v.diely)
            for (const QString &m : v.material)
                EXPECT_FALSE(m.endsWith(QStringLiteral(" × ") + d.nazov)) << m.toStdString();

        // The same quote reopened, with nothing but its file: the same drawing.
        Aplikacia druha{p.prostredie(), platforma};
        beh::zobraz_bez_prihlasenia(druha);
        ASSERT_TRUE(CP_otvorit_subor(*druha.FUMORA_systems, subor));
        const nacrt::Vykres o2 = nacrt::vykres_zostavy(*druha.FUMORA_systems, &druha.katalog);
        ASSERT_EQ(o2.diely.size(), v.diely.size());
        for (size_t i = 0; i < v.diely.size(); ++i) {
            EXPECT_EQ(o2.diely[i].kod, v.diely[i].kod);
            EXPECT_EQ(o2.diely[i].stoh, v.diely[i].stoh);
            EXPECT_EQ(o2.diely[i].od, v.diely[i].od);
            EXPECT_EQ(o2.diely[i].po, v.diely[i].po);
            EXPECT_EQ(o2.diely[i].uhol, v.diely[i].uhol);
        }
        EXPECT_EQ(o2.material, v.material);
        EXPECT_EQ(o2.vyska, v.vyska);
        EXPECT_EQ(o2.prieduchy, v.prieduchy);

        // On the sheet and in panes down to the narrowest the window gives
        // (about 85 px): no caption on another, nothing outside.
        for (const auto &[sirka, vyska] : {std::pair{180.0, 250.0}, std::pair{60.0, 150.0},
                                           std::pair{40.0, 150.0}, std::pair{22.0, 140.0}}) {
            SCOPED_TRACE(sirka);
            const ZaznamStrany z = nakresli(v, sirka, vyska);
            EXPECT_EQ(prekryte(z), QStringList());
            for (const Kresba &k : z) {
                // A shortened caption keeps its whole text for the pane's tooltip.
                if (k.text.endsWith(QChar(0x2026)) && k.text.size() > 1) {
                    EXPECT_TRUE(k.cely.startsWith(k.text.chopped(1))) << k.text.toStdString();
                }
                EXPECT_GE(k.x1, 9.99);
                EXPECT_LE(k.x2, 10 + sirka + 0.01) << k.text.toStdString();
                EXPECT_LE(k.y2, 10 + vyska + 0.01) << k.text.toStdString();
            }
        }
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
    over_stoh(o(), nacrt::vykres_zostavy(o(), &app.katalog));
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
        const nacrt::Vykres teraz = nacrt::vykres_zostavy(o(), &app.katalog);
        ASSERT_FALSE(nacrt::vykres_panela(panel).prazdny());
        EXPECT_EQ(nacrt::vykres_panela(panel).vyska_stohu(), teraz.vyska_stohu());
        EXPECT_EQ(nacrt::vykres_panela(panel).diely.size(), teraz.diely.size());
        EXPECT_EQ(nacrt::vykres_panela(panel).material, teraz.material);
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

TEST_F(Vykres, MaterialStojiBokom)
{
    ASSERT_EQ(zostavenie::zostav(
                  o(), {QStringLiteral("TL_tria"), QStringLiteral("150"), QStringLiteral("8")}),
              std::nullopt);
    const nacrt::Vykres v = nacrt::vykres_zostavy(o(), &app.katalog);
    // Clips have no length: material.
    EXPECT_TRUE(v.material.contains(QStringLiteral("9 × ") +
                                    QStringLiteral("Spona 90 mm TRIA DN 150/250")));
    // The drawing lists it beside the chimney and names the reached height.
    const ZaznamStrany zaznam = nakresli(v, 190, 260);
    QStringList texty;
    for (const Kresba &k : zaznam)
        if (k.druh == Kresba::Druh::Text)
            texty << k.text;
    EXPECT_TRUE(texty.contains(QStringLiteral("Materiál:")));
    EXPECT_TRUE(texty.contains(QStringLiteral("8 m")));
    EXPECT_TRUE(texty.contains(QStringLiteral("87°")));
    EXPECT_EQ(prekryte(zaznam), QStringList());
    // The material's column starts right of everything else.
    const Kresba *nadpis = nullptr;
    for (const Kresba &k : zaznam)
        if (k.text == QStringLiteral("Materiál:"))
            nadpis = &k;
    ASSERT_NE(nadpis, nullptr);
    for (const Kresba &k : zaznam)
        if (k.druh != Kresba::Druh::Text && k.x2 > nadpis->x1) {
            ADD_FAILURE() << "a line of the drawing reaches the material";
            break;
        }
}

} // namespace
} // namespace fumora
