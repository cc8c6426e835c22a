// From ticked components to the specification: the rebuild's order and
// counts, the pipe slots, the assembly name, the exclusions of the component
// click and the build command; and every system of the bundled data built
// the way a user builds it.

#include "beh/linux_platforma.h"
#include "engine/systemy.h"
#include "engine/zostavenie.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "quote/zivotny_cyklus.h"
#include "tests/engine/zostava.h"

#include <QFile>

namespace fumora {
namespace {

using test::diel;
using test::hlavicky;
using test::Riadky;
using test::riadok_katalogu;
using test::RiadokMasky;

QString r(const char *kod)
{
    return QString::fromUtf8(kod);
}

class MaskaSpec : public test::Zostava_test
{
protected:
    void nacitaj_diely(std::initializer_list<const char *> kody)
    {
        QStringList riadky{hlavicky()};
        for (const char *k : kody)
            riadky << diel(r(k));
        nacitaj(riadky);
    }
};

// The groups in their order; a code that two boxes share accumulates in its
// first row; the zero-count pipe rows go with the tidy-up.
TEST_F(MaskaSpec, PoradieSkupinAZhodnyKod)
{
    nacitaj_diely({"P1000", "M", "N", "SP", "U", "ST"});
    otvor(r("MONA"), 8, r("80"),
          {{8, {r("1"), r("P1000")}},
           {15, {r("1"), r("M")}},
           {18, {r("1"), r("N")}},
           {39, {r("1"), r("SP")}},
           {57, {r("1"), r("U")}},
           {77, {r("1"), r("ST")}}});
    okno().CH_BM_auto.setChecked(false); // no running metres for the lengthless pipe
    zostav();
    EXPECT_EQ(tabulka(), (Riadky{{r("M"), r("1")},
                                 {r("N"), r("1")},
                                 {r("SP"), r("1")},
                                 {r("U"), r("1")},
                                 {r("ST"), r("2")}}));
    EXPECT_TRUE(spravy().isEmpty());
    EXPECT_FALSE(okno().Panel_zakladne_nastavenia.Visible());
    EXPECT_TRUE(okno().SPC_SC_sucasti_nerez.Visible());
    EXPECT_TRUE(okno().Panel_specifikacia.Visible());
    EXPECT_EQ(okno().SPC_vyska_pozadovana.Caption(), r("8"));
    EXPECT_TRUE(z_cp1250(p.citaj(QStringLiteral("settings\\lo_ev.txt")))
                    .contains(QStringLiteral(" : vygenerovanie kominovej zostavy\r\n")));
}

// An unticked group adds nothing and its panel shows only its group box; a
// ticked but hidden component adds nothing; a count box's pick rebuilds.
TEST_F(MaskaSpec, SkupinaAPocet)
{
    nacitaj_diely({"E90"});
    otvor(r("MONA"), 8, r("80"), {{60, {r("1"), r("E90")}}});
    zostav();
    TFUMORA_systems &o = okno();
    EXPECT_TRUE(o.d_koleno90.Checked());
    EXPECT_TRUE(tabulka().empty());
    EXPECT_EQ(o.MASKA_panel_nerez_kolena.Height(), 19);

    o.d_koleno45.setChecked(true); // hidden: row 61 names nothing
    o.d_Kolena.setChecked(true);
    EXPECT_EQ(tabulka(), (Riadky{{r("E90"), r("1")}}));
    EXPECT_EQ(o.LA_m_kolena.Caption(), r("45")); // 20 + 3 + 17, then 5
    EXPECT_EQ(o.MASKA_panel_nerez_kolena.Height(), 45);

    o.dCB_kol90.setText(r("3"));
    o.dCB_kol90.OnClick();
    EXPECT_EQ(tabulka(), (Riadky{{r("E90"), r("3")}}));

    o.d_Kolena.setChecked(false);
    EXPECT_TRUE(tabulka().empty());
    EXPECT_EQ(o.MASKA_panel_nerez_kolena.Height(), 19);
}

// TRIA: every load-bearing part stands on a bracket of its own.
TEST_F(MaskaSpec, TriaKonzolaAVynasaciDiel)
{
    nacitaj_diely({"K1", "K2", "V1"});
    otvor(r("TRIA"), 8, r("100"),
          {{16, {r("1"), r("K1")}},
           {17, {r("0"), r("V1")}},
           {20, {r("0"), r("K2")}},
           {83, {QString(), r("4")}}});
    zostav();
    TFUMORA_systems &o = okno();
    EXPECT_EQ(o.dCB_vynasaci_diel.Text(), r("2"));
    EXPECT_EQ(tabulka(), (Riadky{{r("K1"), r("3")}, {r("V1"), r("2")}}));
    // Bracket at 22, d_konzola2 at 42 (its row names K2), the part at 62.
    EXPECT_EQ(o.LA_m_zalozenie.Caption(), r("81"));
    EXPECT_EQ(o.MASKA_panel_nerez_zalozenie.Height(), 81);

    o.d_vynasaci_diel.setChecked(false);
    EXPECT_EQ(tabulka(), (Riadky{{r("K1"), r("1")}}));
    o.d_vynasaci_diel.setChecked(true);
    // The sliding bracket excludes the fixed one and takes the parts' count.
    o.d_konzola2.setChecked(true);
    EXPECT_FALSE(o.d_konzola.Checked());
    EXPECT_EQ(tabulka(), (Riadky{{r("K2"), r("3")}, {r("V1"), r("2")}}));
}

// The connection pieces exclude each other; the insulation pieces follow
// them, and for TRIA the single-wall adapters follow the angle.
TEST_F(MaskaSpec, NapojenieVylucenie)
{
    nacitaj_diely({"N45", "N90", "I45", "I90", "JP1", "JP2"});
    otvor(r("OMNA"), 9, r("140"),
          {{18, {r("0"), r("N45")}},
           {20, {r("1"), r("N90")}},
           {55, {r("0"), r("I45")}},
           {57, {r("1"), r("I90")}}});
    zostav();
    TFUMORA_systems &o = okno();
    EXPECT_EQ(tabulka(), (Riadky{{r("N90"), r("1")}, {r("I90"), r("1")}}));
    o.d_napo45.setChecked(true);
    EXPECT_FALSE(o.d_napo90.Checked());
    EXPECT_TRUE(o.d_izo_z45.Checked());
    EXPECT_FALSE(o.d_izo_z90.Checked());
    EXPECT_EQ(tabulka(), (Riadky{{r("N45"), r("1")}, {r("I45"), r("1")}}));

    otvor(r("TRIA"), 8, r("100"),
          {{18, {r("1"), r("N90")}},
           {19, {r("0"), r("N45")}},
           {27, {r("1"), r("JP1")}},
           {28, {r("0"), r("JP2")}}});
    zostav();
    EXPECT_EQ(tabulka(), (Riadky{{r("N90"), r("1")}, {r("JP1"), r("1")}}));
    o.d_napo45.setChecked(true);
    EXPECT_FALSE(o.d_napo90.Checked());
    EXPECT_FALSE(o.d_prechod_jednoplast1.Checked());
    EXPECT_TRUE(o.d_prechod_jednoplast2.Checked());
    EXPECT_EQ(tabulka(), (Riadky{{r("N45"), r("1")}, {r("JP2"), r("1")}}));
}

// A 45° connection picked for another OMNA DN does not follow the user to
// DN 140, which offers no choice of angle: the build takes 90°.
TEST_F(MaskaSpec, SkrytaVolbaNapojeniaNeplati)
{
    nacitaj_diely({"N45", "N90"});
    otvor(r("OMNA"), 9, r("140"), {{18, {r("0"), r("N45")}}, {20, {r("1"), r("N90")}}});
    TFUMORA_systems &o = okno();
    // Picked while the choice was offered.
    o.PPnapojenie1.Show();
    o.PP_1rb45.setChecked(true);
    zostav();
    EXPECT_EQ(tabulka(), (Riadky{{r("N45"), r("1")}}));

    // DN 140 chosen: the choice disappears.
    SPC_CB_dinClick(o, katalog());
    EXPECT_FALSE(o.PPnapojenie1.Visible());
    EXPECT_TRUE(o.PP_1rb90.Checked());
    zostav();
    EXPECT_EQ(tabulka(), (Riadky{{r("N90"), r("1")}}));
}

// Slot 4 takes the last ticked and visible clip in the order 50, 90, 74.
TEST_F(MaskaSpec, SlotSpony)
{
    nacitaj_diely({"S90", "S50", "S74"});
    otvor(r("MONA"), 8, r("80"),
          {{35, {r("0"), r("S90")}}, {37, {r("0"), r("S50")}}, {40, {r("0"), r("S74")}}});
    zostav();
    TFUMORA_systems &o = okno();
    EXPECT_TRUE(o.BM_p4.Text().isEmpty());
    o.d_spona50.setChecked(true);
    EXPECT_EQ(o.BM_p4.Text(), r("S50"));
    o.d_spona74.setChecked(true);
    EXPECT_FALSE(o.d_spona50.Checked());
    EXPECT_EQ(o.BM_p4.Text(), r("S74"));

    // The rebuild alone, with ticks the click would not leave together.
    TCheckBox *const spony[] = {&o.d_spona50, &o.d_spona90, &o.d_spona74};
    for (TCheckBox *s : spony)
        s->OnClick = nullptr;
    const struct
    {
        bool s50, s90, s74, skryta74;
        const char *slot;
    } pripady[] = {
        {true, false, true, false, "S74"}, {true, true, false, false, "S90"},
        {false, true, true, false, "S74"}, {true, false, true, true, "S50"},
        {false, false, false, false, ""},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.slot);
        o.d_spona50.setChecked(p.s50);
        o.d_spona90.setChecked(p.s90);
        o.d_spona74.setChecked(p.s74);
        o.d_spona74.setVisible(!p.skryta74);
        spc_MaskaToSPEC(o, katalog());
        EXPECT_EQ(o.BM_p4.Text(), r(p.slot));
    }
}

// KERAMA: a base with its own opening takes one door more per flue.
TEST_F(MaskaSpec, KeramaDvierka)
{
    nacitaj_diely({"DD", "DV"});
    const struct
    {
        TRadioButton TFUMORA_systems::*zalozenie;
        const char *pocet;
        const char *dvierka;
    } pripady[] = {
        {&TFUMORA_systems::rb_zal2, "1", "2"},
        {&TFUMORA_systems::rb_zal1, "1", "1"},
        {&TFUMORA_systems::rb_zal3, "1", "2"},
    };
    for (const auto &p : pripady) {
        (okno().*p.zalozenie).setChecked(true);
        otvor(r("KERAMA"), 9, r("140/140"), {{23, {r("1"), r("DD")}}, {27, {r("1"), r("DV")}}});
        zostav();
        EXPECT_EQ(tabulka(), (Riadky{{r("DD"), r(p.pocet)}, {r("DV"), r(p.dvierka)}}));
    }
    // A count that is no whole number skips the door.
    okno().dCB_dvierka.setText(r("x"));
    okno().dCB_dvierka.OnClick();
    EXPECT_TRUE(tabulka().empty());
}

// Fixed codes of the accessories: with a rain collar K006 or K003; the
// NOBILA lines always K007, whatever the termination.
TEST_F(MaskaSpec, PevneKodyPrislusenstva)
{
    const struct
    {
        const char *system;
        int stlpec;
        const char *dn;
        const char *kod;
        bool vzdy;
    } pripady[] = {
        {"OMNA", 9, "140", "K006", false},           {"VENTA", 9, "140", "K006", false},
        {"OMNA-VENTA", 13, "160140", "K006", false}, {"PYRA STEEL", 9, "160", "K006", false},
        {"PYRA", 9, "160", "K003", false},           {"NOBILA STEEL", 10, "160", "K007", true},
        {"OMNA NOBILA", 10, "160", "K007", true},
    };
    nacitaj_diely({"PM", "K003", "K006", "K007"});
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.system);
        okno().d_ukoncenie.setChecked(true);
        otvor(r(p.system), p.stlpec, r(p.dn), {{40, {r("1"), r("PM")}}});
        zostav();
        EXPECT_EQ(tabulka(), (Riadky{{r("PM"), r("1")}, {r(p.kod), r("1")}}));
        okno().d_ukoncenie.setChecked(false);
        EXPECT_EQ(tabulka(), (p.vzdy ? Riadky{{r(p.kod), r("1")}} : Riadky{}));
    }
}

// Pipe slots: stainless lengths from column 22; ceramic from 25, 22, 24, 23, 26.
TEST_F(MaskaSpec, SlotyRur)
{
    auto rura = [](const char *kod) {
        return riadok_katalogu({{3, r(kod)},
                                {8, r(kod)},
                                {22, r("22")},
                                {23, r("23")},
                                {24, r("24")},
                                {25, r("25")},
                                {26, r("26")}});
    };
    nacitaj({hlavicky(), rura("R1000"), rura("R500"), rura("R250"), rura("T"), rura("V1"),
             rura("V2"), rura("I")});
    TFUMORA_systems &o = okno();
    TEdit *const kody[] = {&o.BM_p1, &o.BM_p2, &o.BM_p3, &o.BM_p4, &o.BM_p5};
    TEdit *const dlzky[] = {&o.BM_dlzka1, &o.BM_dlzka2, &o.BM_dlzka3, &o.BM_dlzka4, &o.BM_dlzka5};
    auto sloty = [&] {
        QStringList s;
        for (int i = 0; i < 5; ++i)
            s << kody[i]->Text() + QLatin1Char('/') + dlzky[i]->Text();
        return s;
    };

    otvor(r("MONA"), 8, r("80"),
          {{6, {r("1"), r("R250")}}, {7, {r("0"), r("R500")}}, {8, {r("1"), r("R1000")}}});
    zostav();
    EXPECT_EQ(sloty(), (QStringList{r("R1000/22"), r("/0"), r("R250/22"), r("/0"), r("/0")}));

    otvor(r("OMNA"), 9, r("140"),
          {{6, {r("1"), r("T")}},
           {9, {r("1"), r("R1000")}},
           {10, {r("1"), r("I")}},
           {15, {r("1"), r("V1")}},
           {16, {r("1"), r("V2")}}});
    zostav();
    EXPECT_EQ(sloty(), (QStringList{r("R1000/25"), r("V1/22"), r("T/24"), r("V2/23"), r("I/26")}));
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(MaskaSpec, MenoZostavy)
{
    const struct
    {
        const char *system;
        int stlpec;
        const char *dn;
        const char *dn2;
        bool sachta;
        const char *meno;
    } pripady[] = {
        {"TRIA", 8, "100", "200", false, "TRIA 100"},
        {"TRIA-RAL", 8, "150", "250", false, "TRIA-RAL 9005 čierna DN150"},
        {"OMNA", 19, "160160", "160", false, "OMNA 160160"},
        {"OMNA", 10, "160", "", true, "OMNA 160  s vetracou šachtou"},
        {"KERAMA", 9, "140/140", "", false, "KERAMA 140/140"},
        {"KERAMA", 19, "140/140-160/160", "160", false, "KERAMA 140/140-160/160"},
    };
    nacitaj({hlavicky()});
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.meno);
        okno().vetracia_sachta = p.sachta;
        otvor(r(p.system), p.stlpec, r(p.dn), {}, r(p.dn2));
        zostav();
        EXPECT_EQ(okno().SPC_meno_specifikacie.Text(), r(p.meno));
    }
}

// "Prednastavené": the mask's defaults replace the user's ticks.
TEST_F(MaskaSpec, Prednastavene)
{
    nacitaj_diely({"U1"});
    otvor(r("MONA"), 8, r("80"), {{70, {r("1"), r("U1")}}});
    zostav();
    EXPECT_EQ(tabulka(), (Riadky{{r("U1"), r("1")}}));
    okno().d_uzaver_izo1.setChecked(false);
    EXPECT_TRUE(tabulka().empty());
    okno().Button11.OnClick();
    EXPECT_TRUE(okno().d_uzaver_izo1.Checked());
    EXPECT_EQ(tabulka(), (Riadky{{r("U1"), r("1")}}));
}

TEST_F(MaskaSpec, BezDnAleboVyskyNicNerobi)
{
    nacitaj_diely({"U1"});
    for (const auto &[dn, vyska] : {std::pair{"", "8"}, std::pair{"80", ""}}) {
        SCOPED_TRACE(std::string(dn) + "/" + vyska);
        otvor(r("MONA"), 8, r(dn), {{70, {r("1"), r("U1")}}}, {}, r(vyska));
        okno().SPC_CB_din.setText(r(dn));
        okno().Panel_zakladne_nastavenia.Show();
        okno().MASKA_TL_vygenerovat_zostavu.OnClick();
        EXPECT_TRUE(okno().Panel_zakladne_nastavenia.Visible());
        EXPECT_FALSE(okno().SPC_SC_sucasti_nerez.Visible());
        EXPECT_FALSE(okno().d_uzaver_izo1.Visible());
        EXPECT_TRUE(tabulka().empty());
        EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings\\lo_ev.txt"))));
    }
}

// ---------------------------------------------------------------- bundled data

class DodaneData : public ::testing::Test
{
protected:
    DodaneData()
    {
        p.zapis(QStringLiteral("settings\\set_n1.fpl"), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
        p.zapis(QStringLiteral("settings\\u1.dhl"),
                chranena_podoba(kod_predajcu()).toLatin1() + "\r\n");
    }

    void ok(const pouzivatel::Vysledok &v) { ASSERT_TRUE(v.ok()) << v.chyba.toStdString(); }

    // Row 4 of the system's mask file in the DN's column.
    QString dn1_z_masky(const QString &system, const QString &dn)
    {
        const auto stlpec = stlpec_DN(system, dn);
        if (!stlpec)
            return {};
        const QStringList riadky =
            nacitaj_riadky(p.subor(QStringLiteral("settings\\") + system + QStringLiteral(".csv")));
        return riadky.value(3).split(QLatin1Char(';')).value(*stlpec - 1);
    }

    test::ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
};

// Every system button the user may press builds at every DN of its list,
// with a non-empty specification and without a message.
TEST_F(DodaneData, KazdySystemPriKazdomDN)
{
    ASSERT_TRUE(app.spusti());
    TFUMORA_systems &o = *app.FUMORA_systems;
    using pouzivatel::klik;
    using pouzivatel::pis;
    using pouzivatel::vyber;

    int zostav = 0;
    for (TOvladac *c : o.Panel_volba_systemu.deti()) {
        auto *tlacidlo = dynamic_cast<TButton *>(c);
        // System buttons only ("späť" lies on the panel too).
        if (!tlacidlo || !tlacidlo->Enabled() || !tlacidlo->Name().startsWith(QLatin1String("TL_")))
            continue;
        SCOPED_TRACE(tlacidlo->Name().toStdString());
        CP_vynulovat(o);
        ok(klik(o, QStringLiteral("TL_CP_vytvorit")));
        ok(klik(o, tlacidlo->Name()));
        const QStringList dns = o.SPC_CB_din.Items();
        ASSERT_FALSE(dns.isEmpty());
        const bool kombi = tlacidlo == &o.TL_KOMBI;
        for (const QString &dn : dns) {
            // The combined system's DN is put together from its two lists.
            if (kombi && (!o.SPC_CB_dinOMNA.Items().contains(dn.left(3)) ||
                          !o.SPC_CB_dinVENTA.Items().contains(dn.mid(3))))
                continue;
            SCOPED_TRACE(dn.toStdString());
            p.dialogy().vymaz();
            CP_vynulovat(o);
            ok(klik(o, QStringLiteral("TL_CP_vytvorit")));
            ok(klik(o, tlacidlo->Name()));
            if (kombi) {
                ok(vyber(o, QStringLiteral("SPC_CB_dinOMNA"), dn.left(3)));
                ok(vyber(o, QStringLiteral("SPC_CB_dinVENTA"), dn.mid(3)));
            } else {
                ok(vyber(o, QStringLiteral("SPC_CB_din"), dn));
            }
            ok(pis(o, QStringLiteral("SPC_CB_vyska"), QStringLiteral("8")));
            ok(klik(o, QStringLiteral("MASKA_TL_vygenerovat_zostavu")));

            EXPECT_EQ(o.SPC_DN1.Caption(), dn1_z_masky(o.otvoreny_system, dn));
            EXPECT_FALSE(o.SPC_DN1.Caption().isEmpty());
            EXPECT_FALSE(o.Tabulka_specifikacie.Cells(1, 1).isEmpty());
            EXPECT_EQ(p.dialogy().spravy(), QStringList());
            ++zostav;
        }
    }
    EXPECT_GT(zostav, 100);
}

// Assemblies built one after another in one session: each specification is
// the one a freshly started program builds, nothing of the system before it
// stays (siphons, base blocks, accessory counts).
TEST_F(DodaneData, DalsiSystemAkoVNovomPrograme)
{
    struct Zostava
    {
        const char *tlacidlo;
        const char *dn;
    };
    const std::pair<Zostava, Zostava> poradie[] = {
        {{"TL_OMNA", "160"}, {"TL_mona", "150"}},
        {{"TL_OMNA_dvoj", "160180"}, {"TL_mona", "150"}},
        {{"TL_PYRA", "160"}, {"TL_tria", "150"}},
    };
    // Every column of every row a line, then the pipe slots.
    auto vysledok = [](const TFUMORA_systems &o) {
        QStringList v;
        const TPubStrGrid &t = o.Tabulka_specifikacie;
        for (int r = 1; r < t.RowCount(); ++r) {
            QStringList riadok;
            for (int c = 0; c < 25; ++c)
                riadok << t.Cells(c, r);
            if (!t.Cells(1, r).isEmpty())
                v << riadok.join(QLatin1Char('|'));
        }
        for (const TEdit *e : {&o.BM_p1, &o.BM_p2, &o.BM_p3, &o.BM_p4, &o.BM_p5})
            v << e->Text();
        return v.join(QLatin1Char('\n')).toStdString();
    };
    // A new quote, the system, its DN, 8 m and the build, as the user does.
    auto zostav = [this](TFUMORA_systems &o, const Zostava &z) {
        using namespace pouzivatel;
        ok(klik(o, QStringLiteral("TL_CP_vytvorit")));
        ok(klik(o, QString::fromUtf8(z.tlacidlo)));
        ok(vyber(o, QStringLiteral("SPC_CB_din"), QString::fromUtf8(z.dn)));
        ok(pis(o, QStringLiteral("SPC_CB_vyska"), QStringLiteral("8")));
        ok(klik(o, QStringLiteral("MASKA_TL_vygenerovat_zostavu")));
        EXPECT_EQ(p.dialogy().spravy(), QStringList());
    };

    std::vector<std::string> ciste;
    for (const auto &[prva, druha] : poradie) {
        QTemporaryDir ine;
        ZaznamPlatforma platformaCista{ine.path()};
        Aplikacia cista(p.prostredie(), platformaCista);
        ASSERT_TRUE(cista.spusti());
        zostav(*cista.FUMORA_systems, druha);
        ciste.push_back(vysledok(*cista.FUMORA_systems));
        ASSERT_GT(ciste.back().size(), 200u);
    }

    ASSERT_TRUE(app.spusti());
    TFUMORA_systems &o = *app.FUMORA_systems;
    for (size_t i = 0; i < std::size(poradie); ++i) {
        const auto &[prva, druha] = poradie[i];
        SCOPED_TRACE(std::string(prva.tlacidlo) + " -> " + druha.tlacidlo);
        // The quote is closed before the next one: the window as a reset leaves it.
        CP_vynulovat(o);
        zostav(o, prva);
        CP_vynulovat(o);
        zostav(o, druha);
        EXPECT_EQ(vysledok(o), ciste[i]);
    }
}

// One user action, one full rebuild: the build command, whose activations
// tick many components, a tick whose exclusions tick others, a count. What
// reads the specification between ticks still reads what the ticks built.
TEST_F(DodaneData, JednaPrestavbaNaUkon)
{
    ASSERT_TRUE(app.spusti());
    TFUMORA_systems &o = *app.FUMORA_systems;
    using pouzivatel::klik;
    ok(klik(o, QStringLiteral("TL_CP_vytvorit")));
    const QStringList tlacidla = zostavenie::tlacidla_systemov(o);
    ASSERT_GT(tlacidla.size(), 15);
    for (const QString &tlacidlo : tlacidla) {
        SCOPED_TRACE(tlacidlo.toStdString());
        CP_vynulovat(o);
        ok(klik(o, QStringLiteral("TL_CP_vytvorit")));
        ok(klik(o, tlacidlo));
        const bool kombi = tlacidlo == QLatin1String("TL_KOMBI");
        if (kombi) {
            ok(pouzivatel::vyber(o, QStringLiteral("SPC_CB_dinOMNA"),
                                 o.SPC_CB_dinOMNA.Items().value(1)));
            ok(pouzivatel::vyber(o, QStringLiteral("SPC_CB_dinVENTA"),
                                 o.SPC_CB_dinVENTA.Items().value(1)));
        } else {
            ok(pouzivatel::vyber(o, QStringLiteral("SPC_CB_din"), o.SPC_CB_din.Items().value(1)));
        }
        ok(pouzivatel::pis(o, QStringLiteral("SPC_CB_vyska"), QStringLiteral("8")));
        auto prestavby = [&o](const std::function<void()> &ukon) {
            const quint64 pred = o.prestavby;
            ukon();
            return o.prestavby - pred;
        };
        const quint64 zostavenie =
            prestavby([&] { ok(klik(o, QStringLiteral("MASKA_TL_vygenerovat_zostavu"))); });
        // Two flues and NOBILA STEEL: the second activation reads the built
        // height between its ticks, and gets it from a rebuild; the first
        // leaves what follows that height to the second.
        const bool cita_vysku =
            QStringList{"TL_KERAMA_DVOJ",    "TL_KOMBI",         "TL_NOBILASTEEL_1",
                        "TL_NOBILASTEEL_1L", "TL_NOBILASTEEL_2", "TL_OMNANOBILAN_dvoj",
                        "TL_OMNA_dvoj"}
                .contains(tlacidlo);
        EXPECT_EQ(zostavenie, cita_vysku ? 2u : 1u);
        ASSERT_FALSE(zostavenie::specifikacia_prazdna(o));

        // The connection first: ticking it unticks the other one.
        TOvladac *prvok = o.d_napo45.Visible() && o.d_napo45.Enabled() ? &o.d_napo45 : nullptr;
        TComboBox *pocet = nullptr;
        for (TPanel *panel : o.panely_sucasti())
            for (TOvladac *c : panel->deti()) {
                if (!c->Visible() || !c->Enabled() || pouzivatel::nedosiahnutelny(o, *c))
                    continue;
                if (!prvok && dynamic_cast<TCheckBox *>(c))
                    prvok = c;
                auto *cb = dynamic_cast<TComboBox *>(c);
                if (!pocet && cb && cb->Name().startsWith(QLatin1String("dCB")) &&
                    cb->Items().size() > 1)
                    pocet = cb;
            }
        ASSERT_TRUE(prvok);
        EXPECT_EQ(prestavby([&] { ok(klik(o, prvok->Name())); }), 1u)
            << prvok->Name().toStdString();
        if (pocet) {
            const QString ina =
                pocet->Items().value((pocet->ItemIndex() + 1) % int(pocet->Items().size()));
            EXPECT_EQ(prestavby([&] { ok(pouzivatel::vyber(o, pocet->Name(), ina)); }), 1u)
                << pocet->Name().toStdString();
        }
    }
}

} // namespace
} // namespace fumora
