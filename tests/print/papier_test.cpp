// The printed quote read as a customer reads it, on quotes built from the
// bundled data: the printed prices add up to the totals, at any VAT rate.

#include "beh/aplikacia.h"
#include "beh/bez_okna.h"
#include "beh/linux_platforma.h"
#include "engine/okno_databaza.h"
#include "engine/specifikacia.h"
#include "engine/zostavenie.h"
#include "okna/hlavne_okno.h"
#include "print/okno_tlac.h"
#include "print/strana_cp.h"
#include "quote/ponuka_subor.h"
#include "quote/sucty.h"
#include "tables/funkcie.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace fumora {
namespace {

// "1 234,56 €" as a number.
double suma(QString t)
{
    t.remove(QChar(0xA0));
    t.remove(QStringLiteral(" €"));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

const Kresba *text(const ZaznamStrany &s, const QString &hladany)
{
    // Compares the whole text, not a part of it, and gives the first hit. The pointer leads into
    // the page's own record, so the page must outlive it.
    for (const Kresba &k : s)
        if (k.druh == Kresba::Druh::Text && k.text == hladany)
            return &k;
    return nullptr;
}

// A text on the line at Y that ends at R mm.
const Kresba *vpravo_na(const ZaznamStrany &s, double y, double R)
{
    // The start of a right-aligned text moves with its length, so a column is told by where its
    // texts end.
    for (const Kresba &k : s)
        if (k.druh == Kresba::Druh::Text && std::abs(k.y1 - y) < 0.01 && std::abs(k.x2 - R) < 0.05)
            return &k;
    return nullptr;
}

// One choice of the print form's options. One program prints all variants in turn, so vytlac()
// sets all four boxes each time; otherwise a variant would inherit what the one before it left.
struct Variant
{
    const char *nazov;
    bool obrazky, podrobnosti, cena1ks, ceny;
};
const Variant kVarianty[] = {
    {"štandardná", false, false, true, true},
    {"rozšírená", true, true, true, true},
    {"ceny za riadok", false, false, false, true},
    {"bez cien", false, false, false, false},
};

// What the element rows of all pages show: the count (right to 160) and
// the price (right to 200) of each.
struct Polozky
{
    int riadkov = 0;
    double pocet = 0; // pieces or metres, all rows
    double sucet = 0; // of the printed prices, per piece times the count
    int cien = 0;
    QStringList pocty; // as printed, in the list's order
};

Polozky polozky(const std::vector<ZaznamStrany> &strany, bool cena1ks)
{
    // Anchored at both ends: a row is known by its count alone, digits and commas followed by ks
    // or m. Any other text that ends at 160 mm is passed over.
    static const QRegularExpression pocet(QStringLiteral("^([0-9,]+) (ks|m)$"));
    Polozky p;
    for (const ZaznamStrany &s : strany)
        for (const Kresba &k : s) {
            if (k.druh != Kresba::Druh::Text || std::abs(k.x2 - 160) > 0.05)
                continue;
            const auto m = pocet.match(k.text);
            if (!m.hasMatch())
                continue;
            const double n = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            ++p.riadkov;
            p.pocet += n;
            p.pocty << k.text;
            if (const Kresba *c = vpravo_na(s, k.y1, 200)) {
                ++p.cien;
                // A per-piece price counts n times, a row price once: "2 ks" at "12,91 €" adds
                // 25.82 with cena1ks set, while a row price of "25,83 €" adds 25.83 without it.
                p.sucet += suma(c->text) * (cena1ks ? n : 1);
            }
        }
    return p;
}

class Papier : public ::testing::Test
{
protected:
    // Each quote on a program of its own.
    void novy()
    {
        // The new program is complete before the old one is destroyed, so for a moment two exist
        // side by side, both made from the same p and platforma.
        app = std::make_unique<Aplikacia>(p.prostredie(), platforma);
        beh::zobraz_bez_prihlasenia(*app);
    }
    TFUMORA_systems &o() { return *app->FUMORA_systems; }
    Ttlacovy_formular &t() { return *app->tlacovy_formular; }
    std::vector<ZaznamStrany> vytlac(const Variant &v)
    {
        t().chb_obrazky.setChecked(v.obrazky);
        t().chb_prvok_podrobnost.setChecked(v.podrobnosti);
        t().chb_prvok_cena1ks.setChecked(v.cena1ks);
        // Despite its name, a checked box means that prices are printed: the variant "bez cien"
        // leaves it unchecked, and the test then expects no price in any row.
        t().chb_tlac_bez_cien.setChecked(v.ceny);
        // The test edits the VAT field between prints, so the totals are computed again and the
        // quote's table is filled again before udaje_strany() collects what the page shows.
        CP_Spocitaj(o());
        CP_data_nacitaj(o());
        return rozloz_strany(udaje_strany(o(), t()));
    }

    // Members are destroyed in reverse order, so the program goes before the platform and the
    // environment it was built with.
    test::ProgramovyPriecinok p{true};
    ZaznamPlatforma platforma{QDir::tempPath()};
    std::unique_ptr<Aplikacia> app;
};

struct Zostava
{
    const char *tlacidlo, *dn, *vyska;
};
const Zostava kZostavy[] = {
    {"TL_OMNA", "160", "9"},
    {"TL_tria", "150", "7,5"},
    {"TL_KERAMA_DVOJ", "140/140-180/180", "8"},
    {"TL_flexa", "130", "11"},
    {"TL_flexa", "160", "11"},
};

TEST_F(Papier, CenyPolozekDavajuZakladnuCenu)
{
    for (const Zostava &z : kZostavy) {
        SCOPED_TRACE(testing::Message() << z.tlacidlo << " " << z.dn);
        novy();
        ASSERT_EQ(
            zostavenie::zostav(o(), {QString::fromLatin1(z.tlacidlo), QString::fromLatin1(z.dn),
                                     QString::fromLatin1(z.vyska)}),
            std::nullopt);
        // The VAT rate changed after the build: the paper follows it.
        for (const char *dph : {"23", "20"}) {
            SCOPED_TRACE(dph);
            o().ZA_ED_DPH.setText(QString::fromLatin1(dph));
            for (const Variant &v : kVarianty) {
                SCOPED_TRACE(v.nazov);
                const auto strany = vytlac(v);
                const Polozky pol = polozky(strany, v.cena1ks);
                // Guards against an empty success: with no rows recognised, the sums and counts
                // below would have nothing to compare.
                ASSERT_GT(pol.riadkov, 5);
                const ZaznamStrany &posledna = strany.back();
                const Kresba *popis = text(posledna, QStringLiteral("Základná cena:"));
                ASSERT_NE(popis, nullptr);
                const Kresba *zakladna = vpravo_na(posledna, popis->y1, 200);
                ASSERT_NE(zakladna, nullptr);
                const double zaklad = suma(zakladna->text);
                // The net material price is raised by the VAT rate and rounded to the cent: 1000
                // at 23 gives 1230.00, at 20 gives 1200.00. The tolerance allows one cent of
                // difference.
                EXPECT_NEAR(zaklad,
                            std::round(double(text_na_cislo(p.prostredie(),
                                                            o().ZA_ED_cena_material.Text())) *
                                       (1 + atof(dph) / 100) * 100) /
                                100,
                            0.011);
                // The composition's price in the list is the same figure.
                for (const ZaznamStrany &s : strany) {
                    // The weight line may stand on a page before the summary's, or on both, so
                    // each page is looked at and those without it are skipped.
                    const Kresba *h = text(s, QStringLiteral("Orientačná hmotnosť:"));
                    if (!h)
                        continue;
                    const Kresba *c = vpravo_na(s, h->y1, 200);
                    ASSERT_EQ(c != nullptr, v.ceny);
                    if (c) {
                        EXPECT_EQ(c->text, zakladna->text);
                    }
                }
                const Kresba *poznamka = nullptr;
                for (const Kresba &k : posledna)
                    if (k.druh == Kresba::Druh::Text &&
                        k.text.startsWith(QStringLiteral("(položky spolu: ")))
                        poznamka = &k;
                // Counts in the catalogue's unit: metres for "bm".
                const Katalog &db = app->katalog;
                // The paper is checked against the table it was made from: rows from 112 down, the
                // code in column 3 and the count in column 5. Rows without a code are not printed,
                // so i moves on only for the others and stays in step with the printed counts.
                const TPubStrGrid &g = o().CP_data_tabulka;
                int i = 0, metrov = 0;
                for (int r = 112; r < g.RowCount(); ++r) {
                    const QString kod = g.Cells(3, r);
                    if (kod.isEmpty())
                        continue;
                    // Keeps the index below in range if the paper has fewer rows than the table;
                    // the check after the loop catches the opposite case, a row too many on the
                    // paper.
                    ASSERT_LT(i, pol.pocty.size());
                    const bool bm = db.Text_Prvok_STLPEC(kod, 9) == QLatin1String("bm");
                    metrov += bm;
                    EXPECT_EQ(pol.pocty[i++],
                              g.Cells(5, r) + (bm ? QStringLiteral(" m") : QStringLiteral(" ks")))
                        << kod.toStdString();
                }
                EXPECT_EQ(i, pol.pocty.size());
                // FLEXA's liner is sold by the metre in every size.
                EXPECT_EQ(metrov > 0, QLatin1String(z.tlacidlo) == QLatin1String("TL_flexa"));
                for (const ZaznamStrany &s : strany)
                    for (const Kresba &k : s)
                        if (k.druh == Kresba::Druh::Text && k.y1 < 280) {
                            // Nothing of the list or the page overlaps.
                            for (const Kresba &o : s)
                                if (o.druh == Kresba::Druh::Obrazok) {
                                    // Strict comparisons: a text that only touches the edge of a
                                    // picture passes. The loop variable o hides the fixture's o()
                                    // here.
                                    EXPECT_FALSE(k.x1 < o.x2 && o.x1 < k.x2 && k.y1 < o.y2 &&
                                                 o.y1 < k.y2)
                                        << k.text.toStdString() << " / " << o.text.toStdString();
                                }
                        }
                if (!v.ceny) {
                    EXPECT_EQ(pol.cien, 0);
                    EXPECT_EQ(poznamka, nullptr);
                    for (const ZaznamStrany &s : strany) {
                        EXPECT_EQ(text(s, QStringLiteral("Ceny položiek sú vrátane DPH. ")),
                                  nullptr);
                        EXPECT_EQ(text(s, QStringLiteral("CENA")), nullptr);
                        EXPECT_EQ(text(s, QStringLiteral("CENA/KS")), nullptr);
                    }
                    continue;
                }
                EXPECT_EQ(pol.cien, pol.riadkov);
                // Each printed price is rounded to the cent: per piece, by
                // every piece.
                const double najviac = 0.005 * (v.cena1ks ? pol.pocet : pol.riadkov) + 0.001;
                // Half a cent per rounded price, plus a little for floating point: 40 pieces
                // priced singly may differ by 0.201, 12 row prices by 0.061.
                EXPECT_LE(std::abs(pol.sucet - zaklad), najviac);
                // A difference is stated, and only then.
                const bool rozdiel = std::abs(pol.sucet - zaklad) > 0.001;
                // The note must be there exactly when the printed prices don't add up to the base
                // price, so a missing note fails as much as a needless one.
                ASSERT_EQ(poznamka != nullptr, rozdiel) << pol.sucet << " " << zaklad;
                if (poznamka) {
                    // The opening "(položky spolu: " is 16 characters long; chop(1) then takes off
                    // the closing bracket, which leaves an amount suma() can read.
                    QString cislo = poznamka->text.mid(16);
                    cislo.chop(1);
                    EXPECT_NEAR(suma(cislo), pol.sucet, 0.001) << poznamka->text.toStdString();
                    EXPECT_FALSE(poznamka->text.endsWith(QChar(0x2026)));
                }
            }
        }
    }
}

} // namespace
} // namespace fumora
