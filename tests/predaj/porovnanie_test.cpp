// The comparison of variants in the window, on the bundled data: the user's
// open quote stays as it was, each variant opens as a quote, and the nearest
// offered size stands in for one a system does not have.

#include "beh/aplikacia.h"
#include "beh/bez_okna.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "predaj/cennik.h"
#include "predaj/okno_porovnanie.h"
#include "predaj/porovnanie.h"
#include "print/platno.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFileInfo>

#include <thread>

#include <gtest/gtest.h>

namespace fumora {
namespace {

TEST(NajblizsieDN, Tabulka)
{
    const QStringList nerez = {QStringLiteral("130"), QStringLiteral("140"), QStringLiteral("160"),
                               QStringLiteral("180")};
    const QStringList dvoj = {QStringLiteral("140/140"), QStringLiteral("160/160"),
                              QStringLiteral("140/140-160/160")};
    const struct
    {
        QStringList ponuka;
        const char *dn, *ocakavane;
    } pripady[] = {
        {nerez, "140", "140"},
        {nerez, "150", "160"}, // a tie takes the larger
        {nerez, "100", "130"},
        {nerez, "500", "180"},
        {dvoj, "150", "160/160"},
        {dvoj, "140", "140/140"}, // equal sizes: the first offered
        {{QStringLiteral("140140"), QStringLiteral("140180"), QStringLiteral("160160"),
          QStringLiteral("160180")},
         "150",
         "160160"},
        {nerez, "DN", ""},
        {{}, "150", ""},
        {{QStringLiteral("x"), QStringLiteral("200")}, "120", "200"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(zostavenie::najblizsie_dn(p.ponuka, QLatin1String(p.dn)),
                  QLatin1String(p.ocakavane))
            << p.dn;
}

class Porovnanie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        beh::zobraz_bez_prihlasenia(app);
        ASSERT_EQ(zostavenie::zostav(
                      o(), {QStringLiteral("TL_tria"), QStringLiteral("150"), QStringLiteral("7")}),
                  std::nullopt);
    }

    TFUMORA_systems &o() { return *app.FUMORA_systems; }
    TPorovnanie &okno() { return *app.Porovnanie; }

    // What the user sees of the open quote: the specification, every edit,
    // list and label text of the main window, the quote's name.
    QStringList stav()
    {
        QStringList s{o().nazov_cenovej_ponuky};
        const TPubStrGrid &t = o().Tabulka_specifikacie;
        for (int r = 0; r < t.RowCount(); ++r)
            for (int c = 0; c < t.ColCount(); ++c)
                s << t.Cells(c, r);
        for (const TOvladac *c : o().ovladace().vsetky()) {
            if (auto *e = dynamic_cast<const TEdit *>(c))
                s << c->Name() + QLatin1Char('=') + e->Text();
            else if (auto *cb = dynamic_cast<const TComboBox *>(c))
                s << c->Name() + QLatin1Char('=') + cb->Text();
            else if (dynamic_cast<const TLabel *>(c))
                s << c->Name() + QLatin1Char('=') + c->Caption();
            if (auto *ch = dynamic_cast<const TCheckBox *>(c))
                s << c->Name() + (ch->Checked() ? QStringLiteral("+") : QStringLiteral("-"));
            s << c->Name() + (c->Visible() ? QStringLiteral(" v") : QStringLiteral(" h"));
        }
        return s;
    }

    // Opens the window from the menu and compares the given systems.
    void porovnaj(const QStringList &popisy)
    {
        ASSERT_TRUE(pouzivatel::klik(o(), QStringLiteral("TL_m_porovnat")).ok());
        ASSERT_TRUE(okno().Visible());
        for (int i = 0; i < popisy.size(); ++i)
            ASSERT_TRUE(
                pouzivatel::vyber(okno(), QStringLiteral("CB_variant%1").arg(i + 1), popisy.at(i))
                    .ok());
        ASSERT_TRUE(pouzivatel::klik(okno(), QStringLiteral("TL_porovnat")).ok());
    }

    QString bunka(int c, int r) const { return app.Porovnanie->Tabulka_porovnania.Cells(c, r); }

    test::ProgramovyPriecinok p{true};
    ZaznamPlatforma platforma{QDir::tempPath()};
    Aplikacia app{p.prostredie(), platforma};
};

TEST_F(Porovnanie, OtvorenaPonukaOstaneAkoBola)
{
    const QStringList pred = stav();
    const int sprav = int(p.dialogy().zaznamy().size());
    porovnaj({QStringLiteral("OMNA ( Univerzálny )"), QStringLiteral("MONA ( Jednoplášťový )"),
              QStringLiteral("TRIA ( Trojplášťový )")});
    EXPECT_EQ(stav(), pred);
    // The variants' own messages go to the notes, not to the user's dialogs.
    EXPECT_EQ(p.dialogy().zaznamy().size(), sprav);

    // The window took the quote's height and DN; OMNA has no 150.
    EXPECT_EQ(okno().ED_vyska.Text(), QStringLiteral("7"));
    EXPECT_EQ(okno().ED_dn.Text(), QStringLiteral("150"));
    ASSERT_EQ(okno().varianty().size(), 3u);
    EXPECT_EQ(bunka(1, 1), QStringLiteral("OMNA"));
    EXPECT_EQ(bunka(1, 2), QStringLiteral("DN 160 (zadané 150)"));
    EXPECT_EQ(bunka(3, 2), QStringLiteral("DN 150"));
    EXPECT_TRUE(okno().ME_poznamky.Text().contains(QStringLiteral("najbližšie DN 160")));
    // The TRIA column equals the quote built in the main window.
    EXPECT_EQ(okno().varianty()[2].cena_bez_dph, o().SPC_LA_cena_bez_DPH.Caption());
    EXPECT_EQ(okno().varianty()[2].hmotnost, o().SPC_LA_Hmotnost.Caption());
    // Exactly one is the cheapest; the others say how much more they cost.
    int najlacnejsie = 0;
    for (int c = 1; c <= 3; ++c) {
        if (bunka(c, 8) == QStringLiteral("najlacnejší"))
            ++najlacnejsie;
        else
            EXPECT_TRUE(bunka(c, 8).startsWith(QStringLiteral("+ "))) << bunka(c, 8).toStdString();
    }
    EXPECT_EQ(najlacnejsie, 1);
    EXPECT_TRUE(okno().TL_otvorit3.Visible());
    EXPECT_FALSE(okno().TL_otvorit4.Visible());
}

TEST_F(Porovnanie, VariantSaOtvoriAkoPonuka)
{
    porovnaj({QStringLiteral("TRIA ( Trojplášťový )"), QStringLiteral("OMNA ( Univerzálny )")});
    ASSERT_EQ(okno().varianty().size(), 2u);
    const predaj::Variant omna = okno().varianty()[1];
    const QStringList pred = stav();

    // The open quote was never saved: closing it asks where; a cancel keeps
    // it and opens nothing.
    p.dialogy().odpovedz(std::optional<QString>());
    ASSERT_TRUE(pouzivatel::klik(okno(), QStringLiteral("TL_otvorit2")).ok());
    EXPECT_EQ(stav(), pred);
    EXPECT_TRUE(okno().Visible());

    const QString subor = p.subor(QStringLiteral("ponuky/stara.fcp"));
    p.dialogy().odpovedz(std::optional<QString>(subor));
    ASSERT_TRUE(pouzivatel::klik(okno(), QStringLiteral("TL_otvorit2")).ok());
    EXPECT_TRUE(QFileInfo::exists(subor));
    EXPECT_FALSE(okno().Visible());
    EXPECT_FALSE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_EQ(o().SPC_nazov.Caption(), QStringLiteral("OMNA"));
    EXPECT_EQ(o().SPC_CB_din.Text(), QStringLiteral("160"));
    EXPECT_EQ(o().SPC_LA_cena_bez_DPH.Caption(), omna.cena_bez_dph);
    EXPECT_EQ(o().SPC_LA_cena_s_DPH.Caption(), omna.cena_s_dph);
}

// The main window keeps the last quote's basic settings; the variant opened
// is the one compared, not one with the earlier quote's 45° connection.
TEST_F(Porovnanie, OtvorenyVariantJeTenPorovnany)
{
    // The open quote was built with 45°.
    o().PP_1rb45.setChecked(true);

    porovnaj({QStringLiteral("TRIA ( Trojplášťový )")});
    ASSERT_EQ(okno().varianty().size(), 1u);
    const predaj::Variant v = okno().varianty()[0];
    ASSERT_TRUE(v.postavena());
    p.dialogy().odpovedz(std::optional<QString>(p.subor(QStringLiteral("ponuky/s45.fcp"))));
    ASSERT_TRUE(pouzivatel::klik(okno(), QStringLiteral("TL_otvorit1")).ok());
    EXPECT_FALSE(okno().Visible());
    EXPECT_EQ(o().SPC_LA_cena_bez_DPH.Caption(), v.cena_bez_dph);
    EXPECT_EQ(o().SPC_LA_cena_s_DPH.Caption(), v.cena_s_dph);
    EXPECT_EQ(o().SPC_LA_Hmotnost.Caption(), v.hmotnost);
    EXPECT_EQ(o().SPC_vyska.Caption(), v.vyska);
    int prvkov = 0;
    for (int r = 1; r < o().Tabulka_specifikacie.RowCount(); ++r)
        if (!o().Tabulka_specifikacie.Cells(1, r).isEmpty())
            ++prvkov;
    EXPECT_EQ(prvkov, v.prvkov);
    EXPECT_FALSE(o().PP_1rb45.Checked());
}

// Only the system buttons a user can click are offered: neither "späť" on
// the same panel nor a disabled system.
TEST_F(Porovnanie, PonukaLenSystemy)
{
    ASSERT_TRUE(pouzivatel::klik(o(), QStringLiteral("TL_m_porovnat")).ok());
    const QStringList ponuka = okno().CB_variant1.Items();
    EXPECT_TRUE(ponuka.contains(QStringLiteral("TRIA ( Trojplášťový )")));
    EXPECT_FALSE(ponuka.contains(QStringLiteral("späť")));
    for (const TOvladac *c : o().Panel_volba_systemu.deti()) {
        if (!c->Enabled() || !c->Visible() || c->Name() == QLatin1String("btSpat")) {
            EXPECT_FALSE(ponuka.contains(c->Caption())) << c->Name().toStdString();
        }
    }
    QStringList systemy = zostavenie::tlacidla_systemov(o());
    EXPECT_FALSE(systemy.contains(QStringLiteral("btSpat")));
    systemy.removeAll(QStringLiteral("TL_KOMBI"));
    EXPECT_EQ(ponuka.size(), systemy.size() + 1); // and the empty choice
}

// What fails names the system and the size, never a control.
TEST(ZostavenieSpravy, BezMienOvladacov)
{
    test::ProgramovyPriecinok p{true};
    ZaznamPlatforma platforma{QDir::tempPath()};
    Aplikacia app{p.prostredie(), platforma};
    beh::zobraz_bez_prihlasenia(app);
    const std::optional<QString> chyba =
        zostavenie::zostav(*app.FUMORA_systems,
                           {QStringLiteral("TL_tria"), QStringLiteral("999"), QStringLiteral("8")});
    ASSERT_TRUE(chyba);
    EXPECT_EQ(*chyba, QStringLiteral("Systém nemá DN 999."));
}

// The price list a customer reads: a 16-DN system's table with prices in
// the thousands keeps a clear gap between its columns (split over several
// tables when they do not fit the page), and headings name the system.
TEST(CennikStrany, CitatelneStlpceANadpisy)
{
    predaj::Cennik c;
    QStringList dn;
    for (int i = 0; i < 15; ++i)
        dn << QString::number(80 + 10 * i);
    dn << QStringLiteral("140/140-160/160"); // wider than a column
    for (const QString &d : dn)
        for (int v = 4; v <= 5; ++v)
            c.bunky.push_back({QStringLiteral("TL_KERAMA_DVOJ"), QStringLiteral("KERAMA dvoj"), d,
                               v, QStringLiteral("1182,72"), QStringLiteral("1224,33"),
                               QStringLiteral("875"), std::nullopt,
                               QStringLiteral("KERAMA ( Dvojprieduch )")});
    std::vector<ZaznamStrany> strany;
    const predaj::KresliStranu kresli = predaj::strany_cennika(c);
    for (bool dalsia = true; dalsia && strany.size() < 10;) {
        strany.emplace_back();
        TlacovePlatno p;
        p.zaznam = &strany.back();
        dalsia = kresli(p, int(strany.size()) - 1);
    }
    QStringList dn_v_nadpisoch, nadpisy;
    for (const ZaznamStrany &z : strany) {
        for (const Kresba &k : z) {
            if (k.druh != Kresba::Druh::Text)
                continue;
            if (k.text.startsWith(QStringLiteral("KERAMA")))
                nadpisy << k.text;
            EXPECT_FALSE(k.text.contains(QStringLiteral("TL_"))) << k.text.toStdString();
            EXPECT_LE(k.x2, 210 - 5) << k.text.toStdString();
            if (k.text.startsWith(QStringLiteral("DN ")))
                dn_v_nadpisoch << k.text.mid(3);
            else if (k.text == QStringLiteral("160/160"))
                dn_v_nadpisoch.last() += k.text;
            // Texts on one line stand at least 2 mm apart.
            for (const Kresba &i : z) {
                if (&i != &k && i.druh == Kresba::Druh::Text && i.x1 >= k.x1 && i.y1 < k.y2 &&
                    k.y1 < i.y2) {
                    EXPECT_GE(i.x1 - k.x2, 2.0)
                        << k.text.toStdString() << " | " << i.text.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(dn_v_nadpisoch, dn);
    EXPECT_EQ(nadpisy,
              (QStringList{QStringLiteral("KERAMA ( Dvojprieduch ) (DN 80 – 160)"),
                           QStringLiteral("KERAMA ( Dvojprieduch ) (DN 170 – 140/140-160/160)")}));
}

// The comparison's page cuts no heading, also with four variants whose
// sizes differ from the one asked for.
TEST(PorovnanieStrana, NadpisyCele)
{
    Prostredie prostredie(QDir::tempPath());
    std::vector<predaj::Variant> varianty(4);
    for (predaj::Variant &v : varianty) {
        v.system = QStringLiteral("KERAMA ( Dvojprieduch )");
        v.dn = QStringLiteral("140/140");
        v.ine_dn = true;
    }
    ZaznamStrany z;
    TlacovePlatno p;
    p.zaznam = &z;
    strany_porovnania(prostredie, varianty, QStringLiteral("8"), QStringLiteral("150"))(p, 0);
    int zadane = 0;
    for (const Kresba &k : z) {
        EXPECT_TRUE(k.cely.isEmpty()) << k.cely.toStdString();
        if (k.text == QStringLiteral("(zadané 150)"))
            ++zadane;
    }
    EXPECT_EQ(zadane, 4);
}

// Enlarged, the table and the notes grow and the buttons keep their places
// to them; back at the design size, the design.
TEST_F(Porovnanie, NasledujeVelkostOkna)
{
    TPorovnanie &w = okno();
    pouzivatel::zmena_velkosti(w, 1280, 800);
    EXPECT_EQ(w.Tabulka_porovnania_ovladac.Width(), 1246);
    EXPECT_EQ(w.Tabulka_porovnania_ovladac.Height(), 352);
    EXPECT_EQ(w.TL_otvorit1.Top(), 476);
    EXPECT_EQ(w.ME_poznamky.Top() + w.ME_poznamky.Height(), 726);
    EXPECT_EQ(w.TL_zavriet.Left() + w.TL_zavriet.Width(), 1258);
    EXPECT_EQ(w.TL_tlacit.Top(), 738);
    pouzivatel::zmena_velkosti(w, 880, 540);
    EXPECT_EQ(w.Tabulka_porovnania_ovladac.Width(), 846);
    EXPECT_EQ(w.TL_zavriet.Left(), 738);
    EXPECT_EQ(w.ME_poznamky.Height(), 84);
}

TEST_F(Porovnanie, ChybneZadanieSaOznami)
{
    ASSERT_TRUE(pouzivatel::klik(o(), QStringLiteral("TL_m_porovnat")).ok());
    ASSERT_TRUE(pouzivatel::klik(okno(), QStringLiteral("TL_porovnat")).ok());
    ASSERT_TRUE(pouzivatel::vyber(okno(), QStringLiteral("CB_variant1"),
                                  QStringLiteral("MONA ( Jednoplášťový )"))
                    .ok());
    ASSERT_TRUE(pouzivatel::pis(okno(), QStringLiteral("ED_vyska"), QStringLiteral("8.5")).ok());
    ASSERT_TRUE(pouzivatel::klik(okno(), QStringLiteral("TL_porovnat")).ok());
    EXPECT_EQ(
        p.dialogy().spravy().mid(p.dialogy().spravy().size() - 2),
        (QStringList{QStringLiteral("Vyberte aspoň jeden systém."),
                     QStringLiteral("Výška >8.5< nie je číslo v metroch (napr. 8 alebo 8,5).")}));
    EXPECT_TRUE(okno().varianty().empty());
    EXPECT_FALSE(okno().TL_uloz_pdf.Enabled());
}

// The price list built side by side, one program a thread building cell
// after cell on one shared catalogue, is, byte for byte and in its order, the
// one built cell after cell each on a fresh program of its own; the progress
// counts up on the calling thread. The comparison likewise.
TEST(CennikVoVlaknach, RovnakyAkoPoJednom)
{
    test::ProgramovyPriecinok p{true};
    const QStringList tlacidla = {QStringLiteral("TL_tria"), QStringLiteral("TL_OMNA_dvoj"),
                                  QStringLiteral("TL_KERAMA"), QStringLiteral("Button11")};
    const predaj::Cennik po_jednom = predaj::zostav_cennik(
        [] { return zostavenie::Postav(&beh::postav); }, p.cesta(), tlacidla, 7, 8, {}, 1);
    QList<int> priebeh;
    const auto vlakno = std::this_thread::get_id();
    const predaj::Cennik vo_vlaknach = predaj::zostav_cennik(
        beh::stavby_vlakien(), p.cesta(), tlacidla, 7, 8,
        [&](int hotovo, int spolu) {
            EXPECT_EQ(std::this_thread::get_id(), vlakno);
            EXPECT_EQ(spolu, int(po_jednom.bunky.size()));
            priebeh << hotovo;
        },
        3);
    ASSERT_GT(po_jednom.bunky.size(), 20u);
    EXPECT_EQ(predaj::cennik_csv(vo_vlaknach), predaj::cennik_csv(po_jednom));
    EXPECT_EQ(vo_vlaknach.chyby, po_jednom.chyby);
    EXPECT_EQ(vo_vlaknach.chyby.size(), 1); // Button11 is no system button
    EXPECT_EQ(vo_vlaknach.verzia_databazy, po_jednom.verzia_databazy);
    QList<int> poradie;
    for (int i = 1; i <= int(po_jednom.bunky.size()); ++i)
        poradie << i;
    EXPECT_EQ(priebeh, poradie);

    auto text = [](const std::vector<predaj::Variant> &v) {
        QStringList t;
        for (const predaj::Variant &x : v)
            t << QStringList{x.tlacidlo,
                             x.system,
                             x.dn,
                             x.cena_bez_dph,
                             x.hmotnost,
                             x.vyska,
                             QString::number(x.rozdiel),
                             x.chyba.value_or(QString())}
                     .join(QLatin1Char('|'));
        return t;
    };
    const QStringList varianty = {QStringLiteral("TL_tria"), QStringLiteral("TL_mona"),
                                  QStringLiteral("TL_OMNA"), QStringLiteral("TL_PYRA")};
    EXPECT_EQ(text(predaj::porovnaj(beh::Stavby{}, p.cesta(), QStringLiteral("8"),
                                    QStringLiteral("150"), varianty, {}, 4)),
              text(predaj::porovnaj(&beh::postav, p.cesta(), QStringLiteral("8"),
                                    QStringLiteral("150"), varianty, {}, 1)));
}

} // namespace
} // namespace fumora
