// The specification table as the user handles it: the column views, sorting
// by a heading click, the editing switch and its key filter, the row
// refresh, and the help menu's panel switches.

#include "engine/specifikacia.h"
#include "quote/udalosti_specifikacie.h"
#include "tables/funkcie.h"
#include "tests/quote/ponuka.h"

#include <algorithm>

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

const QString kTabulka = QStringLiteral("Tabulka_specifikacie");

class PohladSpecifikacie : public test::Ponuka_test
{
protected:
    TPubStrGrid &t() { return o().Tabulka_specifikacie; }
    QStringList stlpec(int c)
    {
        QStringList s;
        for (int r = 1; r < t().RowCount(); ++r)
            s << t().Cells(c, r);
        return s;
    }
    void hlavicka(int c) { ok(pouzivatel::klik_na_pevnu_bunku(o(), kTabulka, c, 0)); }
};

// Compact view after a build: the price pair of the chosen view and, for the
// stainless systems, the length; the full view shows every column.
TEST_F(PohladSpecifikacie, ViditelneStlpce)
{
    struct Pripad
    {
        const char *tlacidlo, *dn, *pohlad;
        bool cela;
        std::map<int, int> sirky; // columns from 4 on that are not hidden (-1) or 45
    };
    const Pripad pripady[] = {
        {"TL_tria", "150", "Maloobchod", false, {{8, 55}, {20, 45}, {21, 50}}},
        {"TL_tria", "150", "Veľkoobchod", false, {{4, 50}, {5, 45}, {8, 55}}},
        {"TL_tria", "150", "Veľkoobchod", true, {{4, 50}, {5, 45}, {8, 55}}},
        {"TL_OMNA", "160", "Maloobchod", false, {{20, 45}, {21, 50}}},
        {"TL_OMNA", "160", "Maloobchod", true, {{20, 45}, {21, 50}}},
    };
    spusti();
    for (const Pripad &pr : pripady) {
        SCOPED_TRACE(std::string(pr.tlacidlo) + " " + pr.pohlad + (pr.cela ? " cela" : ""));
        postav(pr.tlacidlo, pr.dn);
        ok(pouzivatel::vyber(o(), u("LA_maloobchod"), u(pr.pohlad)));
        if (pr.cela)
            klik("ZobraziSkrystpce1");
        const int skryte = pr.cela ? 45 : -1;
        for (int c = 4; c < 25; ++c) {
            const auto it = pr.sirky.find(c);
            EXPECT_EQ(t().ColWidths(c), it == pr.sirky.end() ? skryte : it->second) << c;
        }
        const int prve[] = {14, 77, 524, 62};
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t().ColWidths(c), prve[c]);
        o().ponuka_ulozena = true;
        klik("TL_m_zavriet");
        // The full view stays for the next quote until a build resets it.
        EXPECT_EQ(o().zobr_celu_tabulku, pr.cela);
    }
}

// A heading click sorts the data rows and marks the direction with a
// trailing space; the name compares as text, the rest as whole numbers
// (prices with a comma fall back to text); once the editing switch has been
// used, headings no longer sort.
TEST_F(PohladSpecifikacie, TriedenieHlavickou)
{
    spusti();
    postav();
    const QString kod = t().Cells(spc::KOD, 0);
    ASSERT_FALSE(kod.endsWith(QLatin1Char(' ')));
    QStringList kody = stlpec(spc::KOD);
    const auto cislom = [](const QString &a, const QString &b) {
        return a.toInt() < b.toInt();
    };

    hlavicka(spc::KOD);
    std::sort(kody.begin(), kody.end(), cislom);
    std::reverse(kody.begin(), kody.end());
    EXPECT_EQ(stlpec(spc::KOD), kody);
    EXPECT_EQ(t().Cells(spc::KOD, 0), kod + QLatin1Char(' '));
    hlavicka(spc::KOD);
    std::reverse(kody.begin(), kody.end());
    EXPECT_EQ(stlpec(spc::KOD), kody);
    EXPECT_EQ(t().Cells(spc::KOD, 0), kod);

    // Whole rows travel: every code keeps its name.
    std::map<QString, QString> nazvy;
    for (int r = 1; r < t().RowCount(); ++r)
        nazvy[t().Cells(spc::KOD, r)] = t().Cells(spc::NAZOV, r);
    hlavicka(spc::NAZOV);
    QStringList podlaNazvu = stlpec(spc::NAZOV);
    QStringList ocakavane = podlaNazvu;
    const auto velke = [](QString s) {
        for (QChar &c : s)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                c = c.toUpper();
        return s;
    };
    std::sort(ocakavane.begin(), ocakavane.end(),
              [&](const QString &a, const QString &b) { return velke(a) > velke(b); });
    EXPECT_EQ(podlaNazvu, ocakavane);
    for (int r = 1; r < t().RowCount(); ++r)
        EXPECT_EQ(nazvy[t().Cells(spc::KOD, r)], t().Cells(spc::NAZOV, r));

    hlavicka(spc::MO_CENA_KS);
    EXPECT_EQ(o().PubSortStrGrid1.ErrorCode, -1) << "prices carry a comma";

    klik("Editovatabuku1");
    klik("Editovatabuku1");
    const QStringList predtym = stlpec(spc::KOD);
    const QString nadpis = t().Cells(spc::KOD, 0);
    hlavicka(spc::KOD);
    EXPECT_EQ(stlpec(spc::KOD), predtym);
    EXPECT_EQ(t().Cells(spc::KOD, 0), nadpis);
}

// The editing switch and its grid options; numbers only in the number
// columns; every released key recalculates the table and the totals.
TEST_F(PohladSpecifikacie, EditovanieAFilterKlaves)
{
    // Row 4 is neither a pipe nor a clip: the recalculation keeps its count.
    spusti();
    postav();
    const TGridOptions zaklad = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine |
                                goColSizing | goRowMoving | goTabs | goAlwaysShowEditor;
    EXPECT_FALSE(pouzivatel::pis_do_bunky(o(), kTabulka, spc::POCET, 1, u("2")).ok());
    klik("Editovatabuku1");
    EXPECT_TRUE(o().editovat_tabulku);
    EXPECT_EQ(t().Options(), zaklad | goEditing);

    const QString cena = o().ZA_LA_h_cena_bez_DPH.Caption();
    const float jednotkova = text_na_cislo(p.prostredie(), t().Cells(spc::CENA_KS, 4));
    ok(pouzivatel::pis_do_bunky(o(), kTabulka, spc::POCET, 4, u("a1.2-")));
    EXPECT_EQ(t().Cells(spc::POCET, 4), u("12"));
    EXPECT_EQ(t().Cells(spc::CENA, 4), cislo_na_text(jednotkova * 12.0f));
    EXPECT_NE(o().ZA_LA_h_cena_bez_DPH.Caption(), cena);
    ok(pouzivatel::pis_do_bunky(o(), kTabulka, spc::NAZOV, 4, u("Vlastný názov")));
    EXPECT_EQ(t().Cells(spc::NAZOV, 4), u("Vlastný názov"));

    for (int c = 0; c < 25; ++c) {
        Tabulka_specifikacieGetEditMask(o(), c);
        const bool text = c == 1 || c == 2 || c == 10 || c == 11 || c == 12;
        EXPECT_EQ(o().osetri_klav, !text) << c;
    }

    // A count typed to 0 goes at the next key release (the tidy-up).
    const int riadkov = t().RowCount();
    ok(pouzivatel::pis_do_bunky(o(), kTabulka, spc::POCET, 4, u("0")));
    EXPECT_EQ(t().RowCount(), riadkov - 1);

    klik("Editovatabuku1");
    EXPECT_FALSE(o().editovat_tabulku);
    EXPECT_EQ(t().Options(), zaklad | goRowSelect);
}

// A double click writes the row's element again from the catalogue, keeping
// its count; an element the catalogue no longer has is said and stays.
TEST_F(PohladSpecifikacie, DvojklikObnoviRiadok)
{
    spusti();
    postav();
    const QStringList riadok = [this] {
        QStringList r;
        for (int c = 0; c < 25; ++c)
            r << t().Cells(c, 4);
        return r;
    }();
    t().SetCell(spc::NAZOV, 4, u("prepísané"));
    t().SetCell(spc::CENA_KS, 4, u("1"));
    t().SetCell(spc::POCET, 4, u("4"));
    ok(pouzivatel::klik_na_bunku(o(), kTabulka, 2, 4));
    ok(pouzivatel::dvojklik(o(), kTabulka));
    EXPECT_EQ(t().Cells(spc::NAZOV, 4), riadok[spc::NAZOV]);
    EXPECT_EQ(t().Cells(spc::CENA_KS, 4), riadok[spc::CENA_KS]);
    EXPECT_EQ(t().Cells(spc::POCET, 4), u("4"));
    EXPECT_EQ(t().Cells(spc::CENA, 4),
              cislo_na_text(text_na_cislo(p.prostredie(), riadok[spc::CENA_KS]) * 4.0f));
    EXPECT_TRUE(spravy().isEmpty());

    t().SetCell(spc::KOD, 4, u("NIE-JE"));
    t().SetCell(spc::NAZOV, 4, u("prepísané"));
    ok(pouzivatel::dvojklik(o(), kTabulka));
    EXPECT_EQ(spravy(), QStringList{u("Nenašiel: >NIE-JE< ")});
    EXPECT_EQ(t().Cells(spc::NAZOV, 4), u("prepísané"));
}

// The help menu shows and hides the header, the totals and the status bar,
// and ticks each item as its panel now is.
TEST_F(PohladSpecifikacie, PrepinacePanelov)
{
    spusti();
    postav();
    struct Pripad
    {
        const char *polozka;
        TOvladac *panel;
        bool zaciatok;
    };
    const Pripad pripady[] = {{"Hlavika1", &o().Panel_hlavicka, true},
                              {"Zobrazovasumr1", &o().Panel_sumar, true},
                              {"SpodninformanriadokoCP1", &o().StatusBar1, false}};
    for (const Pripad &pr : pripady) {
        SCOPED_TRACE(pr.polozka);
        auto *m = o().ovladac<TMenuItem>(QLatin1String(pr.polozka));
        EXPECT_EQ(m->Checked(), pr.zaciatok);
        EXPECT_EQ(pr.panel->Visible(), pr.zaciatok);
        for (int i = 0; i < 2; ++i) {
            klik(pr.polozka);
            EXPECT_EQ(pr.panel->Visible(), pr.zaciatok == (i == 1));
            EXPECT_EQ(m->Checked(), pr.panel->Visible());
        }
    }
}

} // namespace
} // namespace fumora
