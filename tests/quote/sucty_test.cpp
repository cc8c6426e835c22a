// The quote's totals, driven headless through the main window: the worked
// figures, cases that tell 32-bit floats from doubles and the extended 0.07
// from a float or double one, the recalculation triggers, the key filter,
// the own-price mark, the date picker and unreadable input.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "engine/specifikacia.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "quote/sucty.h"
#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace fumora {
namespace {

// Fills the quote's inputs as text, has the totals recalculated and compares the texts and
// captions that come out. The arithmetic is checked from a table of cases, where nastav() fills
// the controls and CP_Spocitaj() computes; the other tests act as the user through the pouzivatel
// helpers, to show which events recalculate and which keys get through. A test first calls
// spusti(), which writes the sign-in file, starts the program and shows the panels. The controls
// keep their values between steps, so a test that repeats a step puts the starting values back
// first.
struct Vstupy
{
    // Texts as the fields hold them, with a decimal comma; an empty one counts as 0 and is not
    // logged as unreadable. The cases fill these members by position and neighbours share a type,
    // so changing the order would swap values without a compile error.
    const char *material, *zlava, *zlava2, *doprava, *montaz, *ine;
    bool expres;
    const char *dph, *skonto;
};

// A discount or skonto other than zero is shown with a minus and an express surcharge with a plus,
// while zero is a plain "0". The express figure includes VAT: 7 % of 1000 is 70, shown as "+86,1"
// at 23 %.
struct Vystupy
{
    const char *materialDPH, *zlava, *zlavaDPH, *dopravaDPH, *montazDPH, *ineDPH, *expresDPH;
    // With a skonto of 0 the last three are all "0", not the full price.
    const char *bezDPH, *sDPH, *skonto, *skontoBezDPH, *skontoSDPH;
};

// The order of rounding is part of what a case fixes. For 833,03 with 2 % off and a 5 % skonto,
// the price is rounded to 775,55 before the 10 % VAT and shows 853,1; the unrounded 775,551 would
// show 853,11.
struct Pripad
{
    const char *nazov;
    Vstupy v;
    Vystupy o;
};

// Expected figures come from an independent model of the arithmetic (exact
// rationals rounded to 24-bit or 64-bit mantissas). The cases after the
// worked ones were picked so that computing in doubles, or with 0.07 as a
// float or a double, or dividing before multiplying, shows another figure.
const Pripad kPripady[] = {
    {"two discounts add up: 15 % of the material",
     {"1000", "10", "5", "", "", "", false, "23", "0"},
     {"1230", "-150", "-184,5", "0", "0", "0", "0", "850", "1045,5", "0", "0", "0"}},
    {"express is 7 % of the material, extras carry none",
     {"1000", "0", "0", "100", "", "", true, "23", "0"},
     {"1230", "0", "0", "123", "0", "0", "+86,1", "1170", "1439,1", "0", "0", "0"}},
    {"skonto on the discounted material only",
     {"1000", "15", "0", "100", "", "", false, "23", "2"},
     {"1230", "-150", "-184,5", "123", "0", "0", "0", "950", "1168,5", "-17", "933", "1147,59"}},
    {"discount rounded before it is subtracted",
     {"333,33", "3", "0", "", "", "", false, "23", "0"},
     {"410", "-10", "-12,3", "0", "0", "0", "0", "323,33", "397,7", "0", "0", "0"}},
    {"no discount: zero amount, extras added in full",
     {"500", "0", "0", "20", "30", "12,5", false, "23", "0"},
     {"615", "0", "0", "24,6", "36,9", "15,38", "0", "562,5", "691,88", "0", "0", "0"}},
    {"VAT 0: with-VAT figures equal the others",
     {"1234,56", "2", "0", "10", "", "", true, "0", "3"},
     {"1234,56", "-24,69", "-24,69", "10", "0", "0", "+84,69", "1304,56", "1304,56", "-36,3",
      "1268,26", "1268,26"}},
    {"multiply by the discount, then divide by -100",
     {"7674,95", "7", "3", "", "250", "99,99", false, "23", "2"},
     {"9440,19", "-767,49", "-944,01", "0", "307,5", "122,99", "0", "7257,45", "8926,66", "-138,15",
      "7119,3", "8756,74"}},
    {"float, not double: with-VAT material",
     {"13443,44", "1", "1", "", "", "", true, "19", "2"},
     {"15997,7", "-268,87", "-319,96", "0", "0", "0", "+1097,44", "14096,79", "16775,18", "-263,49",
      "13833,3", "16461,63"}},
    {"float, not double: discount amount",
     {"8379,9", "15", "0", "", "", "", true, "21", "0"},
     {"10139,68", "-1256,99", "-1520,96", "0", "0", "0", "+603,31", "7621,51", "9222,03", "0", "0",
      "0"}},
    {"float, not double: with-VAT transport",
     {"15894,03", "2", "1", "346,15", "", "", false, "10", "5"},
     {"17483,43", "-476,82", "-524,5", "380,77", "0", "0", "0", "15763,36", "17339,7", "-770,86",
      "14992,5", "16491,75"}},
    {"float, not double: skonto amount",
     {"5097,35", "0", "2", "242,61", "", "", false, "20", "2,5"},
     {"6116,82", "-101,95", "-122,34", "291,13", "0", "0", "0", "5238,01", "6285,61", "-124,88",
      "5113,13", "6135,76"}},
    {"float, not double: skonto price",
     {"19333,16", "0", "1", "", "", "", false, "10", "3"},
     {"21266,48", "-193,33", "-212,66", "0", "0", "0", "0", "19139,83", "21053,81", "-574,19",
      "18565,63", "20422,2"}},
    {"skonto price with VAT from the rounded price",
     {"833,03", "1", "1", "", "", "", false, "10", "5"},
     {"916,33", "-16,66", "-18,33", "0", "0", "0", "0", "816,37", "898,01", "-40,82", "775,55",
      "853,1"}},
    {"0.07 extended, not float: express",
     {"18233,84", "17", "0", "361,49", "", "", true, "10", "2,5"},
     {"20057,22", "-3099,75", "-3409,73", "397,64", "0", "0", "+1165,32", "16554,97", "18210,46",
      "-378,35", "16176,61", "17794,27"}},
    {"0.07 extended, not float: final price",
     {"16578,72", "15", "2", "76,68", "", "", true, "21", "0"},
     {"20060,25", "-2818,38", "-3410,24", "92,78", "0", "0", "+1165,5", "14800,24", "17908,3", "0",
      "0", "0"}},
    {"0.07 extended, not double: final price with VAT",
     {"11637,84", "1", "0", "142,22", "", "", true, "23", "0"},
     {"14314,54", "-116,38", "-143,15", "174,93", "0", "0", "+992", "12470,18", "15338,32", "0",
      "0", "0"}},
};

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

class Sucty : public ::testing::Test
{
protected:
    Sucty() { p.zapis(QStringLiteral("settings\\set_n1.fpl"), QByteArray("\r\n\r\n\r\n\r\n\r\n")); }

    // Starts the program signed in with the code, with the panels shown as
    // after a composition is built.
    TFUMORA_systems &spusti(const QString &kod = kod_zamestnanca())
    {
        // The sign-in file has to be there before the program is built and started, which is why
        // app is a pointer filled here and not a plain member.
        p.zapis(QStringLiteral("settings\\u1.dhl"), chranena_podoba(kod).toLatin1() + "\r\n");
        app = std::make_unique<Aplikacia>(p.prostredie(), platforma);
        // ASSERT would not compile here, because it returns without a value and this function
        // returns a reference.
        EXPECT_TRUE(app->spusti());
        TFUMORA_systems &o = *app->FUMORA_systems;
        o.Panel_sumar.Show();
        o.Panel_skonto.Show();
        o.Panel_hlavicka.Show();
        // Drops the dialogs recorded during the start, so that a test sees just those it caused
        // itself.
        p.dialogy().vymaz();
        return o;
    }

    // Sets the texts directly, past the key filter, so a test can also enter what a user could not
    // type, such as "-2" or "abc". Tests do not rely on these assignments to recalculate: they
    // call CP_Spocitaj or fire a trigger afterwards.
    static void nastav(TFUMORA_systems &o, const Vstupy &v)
    {
        o.ZA_ED_cena_material.setText(q(v.material));
        o.ZA_ED_zlava.setText(q(v.zlava));
        o.ZA_ED_zlava2.setText(q(v.zlava2));
        o.SU_doprava.setText(q(v.doprava));
        o.SU_montaz.setText(q(v.montaz));
        o.SU_ED2_ine.setText(q(v.ine));
        o.CB_ex_dor.setChecked(v.expres);
        o.ZA_ED_DPH.setText(q(v.dph));
        o.SKONTO_ED_vyska.setText(q(v.skonto));
    }

    // The log is stored in code page 1250 and is converted before comparing. An empty result means
    // that nothing was logged.
    QString chybovy_log() const { return z_cp1250(p.citaj(QStringLiteral("settings\\lo_er.txt"))); }

    // The program uses p's environment and platforma, so app stays last: it is then destroyed
    // first, while both still exist.
    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    std::unique_ptr<Aplikacia> app;
};

// All cases run in one program, so a figure left over from the previous case would show up as an
// error. A case with a skonto followed by one without it, for example, proves that the three
// skonto captions go back to "0".
TEST_F(Sucty, VypocetPodlaTabulky)
{
    TFUMORA_systems &o = spusti();
    for (const Pripad &c : kPripady) {
        SCOPED_TRACE(c.nazov);
        nastav(o, c.v);
        CP_Spocitaj(o);
        EXPECT_EQ(o.ZA_ED_cena_materialDPH.Text(), q(c.o.materialDPH));
        EXPECT_EQ(o.ZA_ED_cena_material_zlava.Text(), q(c.o.zlava));
        EXPECT_EQ(o.ZA_ED_cena_material_zlavaDPH.Text(), q(c.o.zlavaDPH));
        EXPECT_EQ(o.SU_dopravaDPH.Text(), q(c.o.dopravaDPH));
        EXPECT_EQ(o.SU_montazDPH.Text(), q(c.o.montazDPH));
        EXPECT_EQ(o.SU_ED2_ineDPH.Text(), q(c.o.ineDPH));
        EXPECT_EQ(o.SU_ED2_expressDPH.Text(), q(c.o.expresDPH));
        EXPECT_EQ(o.ZA_LA_h_cena_bez_DPH.Caption(), q(c.o.bezDPH));
        EXPECT_EQ(o.ZA_LA_h_cena_s_DPH.Caption(), q(c.o.sDPH));
        EXPECT_EQ(o.SKONTO_LA_vyska.Caption(), q(c.o.skonto));
        EXPECT_EQ(o.SKONTO_LA_bez_dpH.Caption(), q(c.o.skontoBezDPH));
        EXPECT_EQ(o.SKONTO_LA_vyska_s_dph.Caption(), q(c.o.skontoSDPH));
        // The with-VAT texts double as the inputs' hints.
        EXPECT_EQ(o.ZA_ED_cena_material.Hint(), q(c.o.materialDPH));
        EXPECT_EQ(o.ZA_ED_cena_material_zlava.Hint(), q(c.o.zlavaDPH));
        EXPECT_EQ(o.SU_doprava.Hint(), q(c.o.dopravaDPH));
        EXPECT_EQ(o.SU_montaz.Hint(), q(c.o.montazDPH));
        EXPECT_EQ(o.SU_ED2_ine.Hint(), q(c.o.ineDPH));
        // The discounts in the table are whole numbers, so toInt is enough here. A case with "2,5"
        // would read as 0 and expect the outputs hidden. The two discounts are added first, so
        // either one alone shows them.
        const bool zlava = q(c.v.zlava).toInt() + q(c.v.zlava2).toInt() > 0;
        EXPECT_EQ(o.ZA_ED_cena_material_zlava.Visible(), zlava);
        EXPECT_EQ(o.ZA_ED_cena_material_zlavaDPH.Visible(), zlava);
    }
    // Neither the empty inputs nor the decimal commas in the table may count as unreadable.
    EXPECT_TRUE(p.dialogy().zaznamy().isEmpty());
    EXPECT_TRUE(chybovy_log().isEmpty());
}

// Empty, zero and negative rates must all clear the skonto captions. Each round first computes
// with 2 %, which gives -20 from the material of 1000 and leaves the transport of 100 out, so that
// there is a figure to clear.
TEST_F(Sucty, SkontoLenKladne)
{
    TFUMORA_systems &o = spusti();
    for (const char *skonto : {"", "0", "-2", "0,0"}) {
        SCOPED_TRACE(skonto);
        nastav(o, {"1000", "0", "0", "100", "", "", false, "23", "2"});
        CP_Spocitaj(o);
        ASSERT_EQ(o.SKONTO_LA_vyska.Caption(), QStringLiteral("-20"));
        o.SKONTO_ED_vyska.setText(q(skonto));
        CP_Spocitaj(o);
        EXPECT_EQ(o.SKONTO_LA_vyska.Caption(), QStringLiteral("0"));
        EXPECT_EQ(o.SKONTO_LA_bez_dpH.Caption(), QStringLiteral("0"));
        EXPECT_EQ(o.SKONTO_LA_vyska_s_dph.Caption(), QStringLiteral("0"));
    }
}

// The second discount is hidden from dealers, but a stored value still counts.
TEST_F(Sucty, DruhaZlavaSkrytaPredajcoviAleSaRata)
{
    TFUMORA_systems &o = spusti(kod_predajcu());
    // Typing is refused in both fields when a dealer is signed in, so the stored second discount
    // has to be set with nastav().
    EXPECT_FALSE(pouzivatel::pis(o, QStringLiteral("ZA_ED_zlava2"), QStringLiteral("5")).ok());
    EXPECT_FALSE(
        pouzivatel::pis(o, QStringLiteral("ZA_ED_cena_material"), QStringLiteral("9")).ok());
    nastav(o, {"1000", "0", "5", "", "", "", false, "23", "0"});
    // Typing replaces the old text and is also the trigger: 10 + the stored 5 makes 15 % of 1000,
    // so 150 comes off.
    ASSERT_TRUE(pouzivatel::pis(o, QStringLiteral("ZA_ED_zlava"), QStringLiteral("10")).ok());
    EXPECT_EQ(o.ZA_ED_cena_material_zlava.Text(), QStringLiteral("-150"));
    EXPECT_EQ(o.ZA_LA_h_cena_bez_DPH.Caption(), QStringLiteral("850"));
}

// Each trigger recomputes; the material price waits for the next trigger.
// The VAT rate recomputes as it changes and when it is left.
TEST_F(Sucty, SpustaciePrepoctu)
{
    TFUMORA_systems &o = spusti();
    // A marker no calculation can produce; while it stands in the caption, nothing has been
    // recalculated.
    const QString stare = QStringLiteral("stare");
    // The marker goes in after nastav(), because setting the VAT rate already recalculates. The
    // price then changes to 2000 and the marker must survive, which shows that a new material
    // price alone does not recalculate.
    auto pripravene = [&] {
        nastav(o, {"1000", "0", "0", "", "", "", false, "10", "0"});
        o.ZA_LA_h_cena_bez_DPH.setCaption(stare);
        o.ZA_ED_cena_material.setText(QStringLiteral("2000"));
        EXPECT_EQ(o.ZA_LA_h_cena_bez_DPH.Caption(), stare);
    };
    // Both figures belong to 2000 at 10 % VAT, so a result still based on the earlier 1000 fails.
    auto prepocitane = [&] {
        EXPECT_EQ(o.ZA_LA_h_cena_bez_DPH.Caption(), QStringLiteral("2000"));
        EXPECT_EQ(o.ZA_LA_h_cena_s_DPH.Caption(), QStringLiteral("2200"));
    };

    for (const char *pole : {"ZA_ED_zlava", "ZA_ED_zlava2", "SU_doprava", "SU_montaz", "SU_ED2_ine",
                             "SKONTO_ED_vyska"}) {
        SCOPED_TRACE(pole);
        TOvladac &ovladac = *o.ovladac(q(pole));
        pripravene();
        // "00" changes the text but keeps the value at zero, so the same expected totals hold for
        // all six fields.
        ASSERT_TRUE(pouzivatel::pis(o, q(pole), QStringLiteral("00")).ok());
        prepocitane();
        pripravene();
        // Entering and leaving a field recalculate even though its text stays the same. The state
        // is prepared again before each event, so one trigger cannot hide another that does
        // nothing.
        pouzivatel::vstup(ovladac);
        prepocitane();
        pripravene();
        pouzivatel::vystup(ovladac);
        prepocitane();
    }

    pripravene();
    ASSERT_TRUE(pouzivatel::klik(o, QStringLiteral("CB_ex_dor")).ok());
    // 7 % of 2000 is 140, or 154 with 10 % VAT; the price without VAT rises by the 140.
    EXPECT_EQ(o.SU_ED2_expressDPH.Text(), QStringLiteral("+154"));
    EXPECT_EQ(o.ZA_LA_h_cena_bez_DPH.Caption(), QStringLiteral("2140"));

    pripravene();
    // The recalculation can also be called through op; it has to be filled in by the time the
    // program has started, and must give the same totals.
    ASSERT_TRUE(o.op.CP_Spocitaj);
    o.op.CP_Spocitaj();
    prepocitane();

    pripravene();
    ASSERT_TRUE(
        pouzivatel::pis(o, QStringLiteral("ZA_ED_cena_material"), QStringLiteral("5")).ok());
    // Typed keys in the material price do not recalculate either, just like setText above.
    EXPECT_EQ(o.ZA_LA_h_cena_bez_DPH.Caption(), stare);

    pripravene();
    // Leaving the rate field is enough without any change to it; typing 5 afterwards gives 2000 *
    // 1,05 = 2100.
    pouzivatel::vystup(o.ZA_ED_DPH);
    prepocitane();
    pripravene();
    ASSERT_TRUE(pouzivatel::pis(o, QStringLiteral("ZA_ED_DPH"), QStringLiteral("5")).ok());
    EXPECT_EQ(o.ZA_LA_h_cena_bez_DPH.Caption(), QStringLiteral("2000"));
    EXPECT_EQ(o.ZA_LA_h_cena_s_DPH.Caption(), QStringLiteral("2100"));
}

// The with-VAT totals under the table follow the rate at once.
TEST_F(Sucty, DPHPrepociaTabulku)
{
    TFUMORA_systems &o = spusti();
    TPubStrGrid &t = o.Tabulka_specifikacie;
    // Row 0 holds the headings, so two priced rows need at least three rows. A table that is
    // already larger keeps its size.
    t.SetRowCount(std::max(t.RowCount(), 3));
    t.SetCell(spc::CENA, 1, QStringLiteral("100"));
    t.SetCell(spc::CENA, 2, QStringLiteral("20,5"));
    o.SPC_CB_mnozstvo.setText(QStringLiteral("2"));
    ASSERT_TRUE(pouzivatel::pis(o, QStringLiteral("ZA_ED_DPH"), QStringLiteral("10")).ok());
    // (100 + 20,5) * 1,10 = 132,55 for one piece, and twice that for the quantity of 2.
    EXPECT_EQ(o.SPC_LA_cena_s_DPH.Caption(), QStringLiteral("132,55"));
    EXPECT_EQ(o.SPC_LA_cena_s_DPH_v.Caption(), QStringLiteral("265,1"));
}

// The filter is tested through simulated typing, through the lookup of a control's filter, and by
// calling the handler directly, which changes the key in place: accepted keys stay, a point
// becomes a comma and a refused key becomes null.
TEST_F(Sucty, KlavesovyFilter)
{
    TFUMORA_systems &o = spusti();
    for (const char *pole : {"ZA_ED_cena_material", "ZA_ED_zlava", "ZA_ED_zlava2", "SU_doprava",
                             "SU_montaz", "SU_ED2_ine", "ZA_ED_DPH", "SKONTO_ED_vyska"}) {
        SCOPED_TRACE(pole);
        // The point turns into a comma, and the minus, space, e, plus and x are dropped. That
        // leaves "1,234", from which the final backspace removes the 4.
        ASSERT_TRUE(pouzivatel::pis(o, q(pole), QStringLiteral("1.2-3 e+4x\b")).ok());
        EXPECT_EQ(o.ovladac<TEdit>(q(pole))->Text(), QStringLiteral("1,23"));
    }
    // The read-only outputs share the filter.
    for (const char *pole :
         {"ZA_ED_cena_materialDPH", "ZA_ED_cena_material_zlava", "ZA_ED_cena_material_zlavaDPH",
          "SU_dopravaDPH", "SU_montazDPH", "SU_ED2_ineDPH", "SU_ED2_expressDPH"}) {
        SCOPED_TRACE(pole);
        TOvladac &ovladac = *o.ovladac(q(pole));
        // These fields are outputs, so the filter is asked directly instead of typing into them.
        EXPECT_FALSE(pouzivatel::filtruj_klaves(ovladac, QLatin1Char('-')));
        EXPECT_EQ(pouzivatel::filtruj_klaves(ovladac, QLatin1Char(',')), QLatin1Char(','));
    }
    // Backspace, tab and Enter must pass as well as digits, or editing and moving between fields
    // would stop working.
    for (const char16_t znak : {u'\0', u'\b', u'\t', u'\r', u'0', u'9', u','}) {
        QChar k(znak);
        ZA_ED_zlavaKeyPress(k);
        EXPECT_EQ(k, QChar(znak));
    }
    // Users type both decimal marks.
    QChar bodka(u'.');
    ZA_ED_zlavaKeyPress(bodka);
    EXPECT_EQ(bodka, QChar(u','));
    // The slash and the colon are the direct neighbours of 0 and 9 in the character table, and
    // \x0e follows Enter, so a range that is one too wide is caught.
    for (const char16_t znak : {u'\x0e', u' ', u'-', u'+', u'e', u'ä', u'/', u':'}) {
        QChar k(znak);
        ZA_ED_zlavaKeyPress(k);
        EXPECT_TRUE(k.isNull()) << int(znak);
    }
    // The other amount's caption is free text.
    ASSERT_TRUE(
        pouzivatel::pis(o, QStringLiteral("SU_ED1_ine"), QStringLiteral("Lešenie 2.")).ok());
    EXPECT_EQ(o.SU_ED1_ine.Text(), QStringLiteral("Lešenie 2."));
}

TEST_F(Sucty, VlastnaCenaADvojklik)
{
    TFUMORA_systems &o = spusti();
    const QColor seda(128, 128, 128);
    const QColor cervena(255, 0, 0);
    // The composition's price is set first, because the own-price mark depends on comparing the
    // material price with this caption. With equal texts the mark is off and the label grey.
    o.SPC_LA_cena_bez_DPH_v.setCaption(QStringLiteral("850"));
    o.ZA_ED_cena_material.setText(QStringLiteral("850"));
    EXPECT_FALSE(o.VlastnaCena);
    EXPECT_EQ(o.LabelEuro1.FontColor(), seda);
    o.ZA_ED_zlava.setText(QStringLiteral("10")); // shows the discount outputs

    for (const char *pole :
         {"ZA_ED_cena_material", "ZA_ED_cena_materialDPH", "ZA_ED_cena_material_zlavaDPH",
          "SU_dopravaDPH", "SU_montazDPH", "SU_ED2_ineDPH", "SU_ED2_expressDPH"}) {
        SCOPED_TRACE(pole);
        // "850,0" reads as the same number but is not the same text.
        ASSERT_TRUE(
            pouzivatel::pis(o, QStringLiteral("ZA_ED_cena_material"), QStringLiteral("850,0"))
                .ok());
        EXPECT_TRUE(o.VlastnaCena);
        EXPECT_EQ(o.LabelEuro1.FontColor(), cervena);
        // Whichever of these fields is double-clicked, the composition's price returns to the
        // material field and the mark goes off. "850,0" is typed again in every round, so each
        // field has something to restore.
        ASSERT_TRUE(pouzivatel::dvojklik(o, q(pole)).ok());
        EXPECT_EQ(o.ZA_ED_cena_material.Text(), QStringLiteral("850"));
        EXPECT_FALSE(o.VlastnaCena);
        EXPECT_EQ(o.LabelEuro1.FontColor(), seda);
    }
}

TEST_F(Sucty, DatumPlatnostiZoVyberu)
{
    TFUMORA_systems &o = spusti();
    EXPECT_EQ(o.Datum_platnosti.EditMask(), QStringLiteral("!99.99.0000"));
    EXPECT_EQ(o.Datum_vyhotovenia.EditMask(), QStringLiteral("!99.99.0000"));
    // Day and month are padded to two digits, which also fits the mask's fixed positions.
    ASSERT_TRUE(pouzivatel::vyber_datum(o, QStringLiteral("Datum_settt"), QDate(2027, 2, 3)).ok());
    EXPECT_EQ(o.Datum_platnosti.Text(), QStringLiteral("03.02.2027"));
    // Any date, and a click copies the shown one again.
    o.Datum_platnosti.setText(QString());
    ASSERT_TRUE(
        pouzivatel::vyber_datum(o, QStringLiteral("Datum_settt"), QDate(1999, 12, 31)).ok());
    EXPECT_EQ(o.Datum_platnosti.Text(), QStringLiteral("31.12.1999"));
    // The picker still stands at the last date here, so the click copies it although no date has
    // changed.
    o.Datum_platnosti.setText(QString());
    ASSERT_TRUE(pouzivatel::klik(o, QStringLiteral("Datum_settt")).ok());
    EXPECT_EQ(o.Datum_platnosti.Text(), QStringLiteral("31.12.1999"));
}

TEST_F(Sucty, DvojklikNaSkontoPrepinaStyly)
{
    TFUMORA_systems &o = spusti();
    // The list starts hidden; the first double click shows it and the second hides it again.
    ASSERT_FALSE(o.cbxVclStyles.Visible());
    ASSERT_TRUE(pouzivatel::dvojklik(o, QStringLiteral("SKONTO_ED_vyska")).ok());
    EXPECT_TRUE(o.cbxVclStyles.Visible());
    ASSERT_TRUE(pouzivatel::dvojklik(o, QStringLiteral("SKONTO_ED_vyska")).ok());
    EXPECT_FALSE(o.cbxVclStyles.Visible());
}

// Unreadable numbers count as 0 and are logged; nothing stops the totals,
// not even a log that cannot be written.
TEST_F(Sucty, NecitatelneCisla)
{
    TFUMORA_systems &o = spusti();
    // "12.5" is unreadable here because the point never went through the key filter, which would
    // have made it a comma.
    nastav(o, {"1000", "10", "0", "12.5", "abc", "", true, "23", "2"});
    CP_Spocitaj(o);
    EXPECT_EQ(o.SU_dopravaDPH.Text(), QStringLiteral("0"));
    EXPECT_EQ(o.SU_montazDPH.Text(), QStringLiteral("0"));
    // Transport and installation count as 0: 1000 less 10 % is 900, and 7 % express adds 63.
    EXPECT_EQ(o.ZA_LA_h_cena_bez_DPH.Caption(), QStringLiteral("963"));
    EXPECT_TRUE(chybovy_log().contains(QStringLiteral(" :  Float 12.5 = 0\r\n")));
    EXPECT_TRUE(chybovy_log().contains(QStringLiteral(" :  Float abc = 0\r\n")));
    EXPECT_TRUE(p.dialogy().zaznamy().isEmpty());

    // With the folder gone the log cannot be written, so the unreadable inputs below also test a
    // failing log.
    ASSERT_TRUE(QDir(p.subor(QStringLiteral("settings"))).removeRecursively());
    // The values also press the number range: the largest 32-bit float is about 3,4e38, and 1e40
    // lies beyond it. Just the absence of an exception is checked, not the figures.
    nastav(o, {"1e30", "x", "y", "3,4e38", "-", ",", true, "z", "1e40"});
    EXPECT_NO_THROW(CP_Spocitaj(o));
    // Ordinary inputs must give correct totals again after the extreme ones. The discount "z"
    // counts as 0, so 1000 with 23 % VAT makes 1230.
    nastav(o, {"1000", "z", "0", "", "", "", false, "23", "0"});
    EXPECT_NO_THROW(CP_Spocitaj(o));
    EXPECT_EQ(o.ZA_LA_h_cena_s_DPH.Caption(), QStringLiteral("1230"));
}

} // namespace
} // namespace fumora
