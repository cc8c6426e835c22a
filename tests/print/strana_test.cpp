// The quote page and the millimetre toolkit: where the list breaks into
// pages, what an element row, the end block and the summary show, and that
// long texts stay in their columns. Layout results, read from the record of
// the drawing operations, not pixels.

#include "print/pismo.h"
#include "print/strana_cp.h"
#include "print/vykres.h"
#include "tests/print/ponuka.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace fumora {
namespace {

using test::napln_ponuku;
using test::prvky;
using test::Prvok;
using test::Zlozenie;

// Stands between the thousands of a printed amount, as in 1 230,00 €. The space before the euro
// sign is an ordinary one, so expected texts must mix the two in the same way.
const QString kNbsp = QStringLiteral("\u00A0");

// Texts of a page, in drawing order.
QStringList texty(const ZaznamStrany &s)
{
    QStringList t;
    for (const Kresba &k : s)
        if (k.druh == Kresba::Druh::Text)
            t << k.text;
    return t;
}

const Kresba *text(const ZaznamStrany &s, const QString &hladany)
{
    // The whole text must match, so a shortened caption is not found by its full wording. The
    // first hit in drawing order wins, and the pointer is valid as long as the page's record.
    for (const Kresba &k : s)
        if (k.druh == Kresba::Druh::Text && k.text == hladany)
            return &k;
    return nullptr;
}

// The texts drawn on the line at Y from X on, left to right.
QStringList riadok(const ZaznamStrany &s, double y, double x = 0)
{
    std::vector<const Kresba *> r;
    for (const Kresba &k : s)
        if (k.druh == Kresba::Druh::Text && std::abs(k.y1 - y) < 0.01 && k.x1 >= x)
            r.push_back(&k);
    std::stable_sort(r.begin(), r.end(), [](auto *a, auto *b) { return a->x1 < b->x1; });
    QStringList t;
    for (const Kresba *k : r)
        t << k->text;
    return t;
}

// The right half of the summary.
QStringList vpravo(const ZaznamStrany &s, double y)
{
    // The boxes of the summary start at 110 mm, so texts that begin further left belong to the
    // other half and are left out.
    return riadok(s, y, 110);
}

// Element codes "Pnnn" of a page with the Y they stand at.
std::vector<std::pair<QString, double>> kody(const ZaznamStrany &s)
{
    // Exactly P and three digits, the form the tests expect of the elements made by prvky(). Real
    // codes such as "OT PKW 160" don't match, so tests with codes of their own look rows up by
    // their Y instead.
    static const QRegularExpression kod(QStringLiteral("^P\\d{3}$"));
    std::vector<std::pair<QString, double>> v;
    for (const Kresba &k : s)
        if (k.druh == Kresba::Druh::Text && kod.match(k.text).hasMatch())
            v.emplace_back(k.text, k.y1);
    return v;
}

// Lays out a quote without running the program: a test sets fields of u, fills grid through
// napln_ponuku() and reads the record that rozloz_strany() returns. Settings stay in u between the
// cases of one test, so each case must set again whatever an earlier one changed.
class Strana : public ::testing::Test
{
protected:
    Strana()
    {
        // u keeps only a pointer to the table, so refilling grid is enough for the next layout to
        // show the new contents.
        u.data = &grid;
        u.verzia_programu = QStringLiteral("1,0");
        u.verzia_databazy = QStringLiteral("26,03");
        u.adresa = QStringLiteral("FUMORA s.r.o., Priemyselná 12, 917 01 Trnava");
        u.kontakt_vyrobcu = QStringLiteral("tel.: +421 33 123 45 67");
        u.firma = QStringLiteral("FUMORA s.r.o.");
        // Net 1000 and gross 1230 match the 23 % rate that the expected texts show; the tests
        // compare with these figures printed as "1 000,00 €" and "1 230,00 €".
        u.cena_material = QStringLiteral("1000");
        u.cena_bez_dph = QStringLiteral("1000");
        u.cena_s_dph = QStringLiteral("1230");
        u.priecinok_obrazkov = obr.path() + QLatin1Char('/');
    }
    std::vector<ZaznamStrany> rozloz(int prvkov, const Zlozenie &z = {})
    {
        // The table is filled anew on each call, while u is used as it stands, so options must be
        // set before the call.
        napln_ponuku(grid, z, prvky(prvkov));
        return rozloz_strany(u);
    }
    void obrazok(const QString &meno, int sirka, int vyska)
    {
        // Only the proportions matter to the layout, so a plain blue picture will do. The file
        // type follows from the suffix of the name. A failed ASSERT leaves just this helper; the
        // test itself goes on.
        QImage i(sirka, vyska, QImage::Format_RGB32);
        i.fill(Qt::blue);
        ASSERT_TRUE(i.save(obr.filePath(meno)));
    }

    // Declared before u, which points to it, so the table is destroyed after its user.
    TPubStrGrid grid;
    UdajeStrany u;
    // A folder of the test's own, deleted with its pictures when the fixture is destroyed.
    QTemporaryDir obr;
};

// One quote and where its parts are expected. Pages are counted from 0 here, while the printed
// page numbers start at 1.
struct Strankovanie
{
    int prvkov;
    const char *mnozstvo;
    std::vector<int> naStranach;                     // element rows per page
    std::vector<std::pair<int, double>> hmotnost;    // pages and Y of the weight line
    std::vector<std::pair<int, double>> pocetZostav; // the same for the count line
    int stranaSumaru;
    double sumarY; // "Ponuku vypracoval:" at S + 15
};

TEST_F(Strana, ZoznamSaLamePodlaVysky)
{
    const Strankovanie pripady[] = {
        // The composition block takes 25-40, the headings 40-45, a row 5 mm.
        {1, "1", {1}, {{0, 53}}, {}, 0, 73},
        // 30 rows end at 195; 203 + 90 > 280 moves the summary to page 2,
        // which repeats the weight line under its header.
        {30, "1", {30, 0}, {{0, 198}, {1, 28}}, {}, 1, 48},
        {30, "2", {30, 0}, {{0, 198}, {1, 28}}, {{0, 203}, {1, 33}}, 1, 53},
        // 43 rows reach 260; the break test after the 43rd ends page 1.
        {43, "1", {43, 0}, {{1, 28}}, {}, 1, 48},
        {44, "1", {43, 1}, {{1, 33}}, {}, 1, 53},
        // Page 2 has no composition block: 47 rows from 25 to 260.
        {120, "1", {43, 47, 30}, {{2, 178}}, {}, 2, 198},
    };
    for (const Strankovanie &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.prvkov << " elements, " << c.mnozstvo);
        Zlozenie z;
        z.mnozstvo = QString::fromLatin1(c.mnozstvo);
        const auto strany = rozloz(c.prvkov, z);
        // A wrong number of pages ends the test here; the loop below uses the page number as an
        // index into the expected row counts.
        ASSERT_EQ(strany.size(), c.naStranach.size());
        // Runs on across the pages, so an element lost or repeated at a page break shows up as a
        // wrong code on the next row.
        int dalsi = 1;
        std::vector<std::pair<int, double>> hmotnost, pocet;
        int sumar = -1;
        double sumarY = 0;
        for (size_t s = 0; s < strany.size(); ++s) {
            const auto k = kody(strany[s]);
            ASSERT_EQ(int(k.size()), c.naStranach[s]) << "page " << s + 1;
            for (size_t i = 0; i < k.size(); ++i) {
                // In order, without gaps, 5 mm apart from the first row.
                EXPECT_EQ(k[i].first, QStringLiteral("P%1").arg(dalsi++, 3, 10, QLatin1Char('0')));
                // Rows start at 45 on the first page and at 25 on the others, with the text 2 mm
                // lower: the third row of the first page stands at 57, that of the second at 37.
                EXPECT_DOUBLE_EQ(k[i].second, (s == 0 ? 47 : 27) + 5.0 * double(i));
            }
            // Every page has its header and footer.
            EXPECT_NE(text(strany[s], QStringLiteral("Ponuka č.:")), nullptr);
            EXPECT_NE(text(strany[s], QStringLiteral("Ceny položiek sú vrátane DPH. ")), nullptr);
            // The composition block belongs to the first page alone, which is why later pages have
            // room for 47 rows instead of 43.
            EXPECT_EQ(text(strany[s], QStringLiteral("Typ: ")) != nullptr, s == 0);
            const Kresba *cislo =
                text(strany[s], QStringLiteral("Strana %1 z %2").arg(s + 1).arg(strany.size()));
            ASSERT_NE(cislo, nullptr) << "page " << s + 1;
            EXPECT_DOUBLE_EQ(cislo->y1, 290);
            // A continued list repeats its headings above its first row,
            // without moving it.
            int nadpisov = 0;
            // Counts every heading instead of taking the first, so one drawn twice would fail. On
            // later pages it must fit above 25, where the first row begins.
            for (const Kresba &k : strany[s])
                if (k.druh == Kresba::Druh::Text && k.text == QStringLiteral("KÓD")) {
                    ++nadpisov;
                    EXPECT_DOUBLE_EQ(k.y1, s == 0 ? 42 : 21);
                    if (s > 0) {
                        EXPECT_LT(k.y2, 25);
                    }
                }
            // A page that holds only the weight line and the summary, such as the second one of 30
            // elements, gets no headings, as there is no list under them.
            EXPECT_EQ(nadpisov, c.naStranach[s] > 0 ? 1 : 0) << "page " << s + 1;
            // Collected over all pages: with 30 elements the line stands at the end of the list
            // and once more above the summary on page 2, and both places are expected.
            if (const Kresba *h = text(strany[s], QStringLiteral("Orientačná hmotnosť:")))
                hmotnost.emplace_back(int(s), h->y1);
            if (const Kresba *h = text(strany[s], QStringLiteral("Počet komínových zostáv:")))
                pocet.emplace_back(int(s), h->y1);
            if (const Kresba *h = text(strany[s], QStringLiteral("Ponuku vypracoval:"))) {
                sumar = int(s);
                sumarY = h->y1;
            }
        }
        // dalsi is one past the last code seen, so this proves that the whole list was printed,
        // not just that its order was right.
        EXPECT_EQ(dalsi, c.prvkov + 1);
        EXPECT_EQ(hmotnost, c.hmotnost);
        EXPECT_EQ(pocet, c.pocetZostav);
        EXPECT_EQ(sumar, c.stranaSumaru);
        EXPECT_DOUBLE_EQ(sumarY, c.sumarY);
    }
}

TEST_F(Strana, StranaVykresuJeStranouPonuky)
{
    u.cislo_ponuky = QStringLiteral("12");
    u.odberatel = {QStringLiteral("Peter Horváth")};
    u.datum_dna = QStringLiteral("05.03.2026");
    // 60 elements take two pages, 43 rows and 17, and the summary still fits on the second. The
    // drawing is therefore page 3, index 2.
    napln_ponuku(grid, {}, prvky(60));
    nacrt::Vykres v;
    v.nazov = QStringLiteral("Komín číslo 1");
    v.vyska = 2000;
    nacrt::DielVykresu d;
    // Two pieces of 1000 end at 2000, the same as the height of the drawing, so the figures agree
    // with one another.
    d.nazov = QStringLiteral("Rúra");
    d.pocet = 2;
    d.dlzka = 1000;
    d.po = 2000;
    v.diely.push_back(d);
    // Given a drawing, the layout adds a page for it, and that page counts in "Strana 1 z 3" on
    // the pages before it too.
    const auto strany = rozloz_strany(u, &v);
    ASSERT_EQ(strany.size(), 3u);
    EXPECT_NE(text(strany[0], QStringLiteral("Strana 1 z 3")), nullptr);
    const ZaznamStrany &s = strany[2];
    for (const char *t : {"Ponuka č.:", "12", "Peter Horváth", "05.03.2026", "Strana 3 z 3",
                          "Náčrt komína: Komín číslo 1", "Ceny položiek sú vrátane DPH. "})
        EXPECT_NE(text(s, QString::fromUtf8(t)), nullptr) << t;
    // The drawing stays between the header and the footer.
    const Kresba *nadpis = text(s, QStringLiteral("Náčrt komína: Komín číslo 1"));
    ASSERT_NE(nadpis, nullptr);
    for (const Kresba &k : s)
        if (k.y1 >= nadpis->y1) {
            // From the title down, each drawing operation must either end by 280 or begin there:
            // the first kind is the drawing, the second the footer. Anything that crosses the line
            // fails.
            EXPECT_TRUE(k.y2 <= 280 || k.y1 >= 280) << k.text.toStdString();
        }
    EXPECT_GE(nadpis->y1, 24);
}

TEST_F(Strana, ObrazkyAPodrobnosti)
{
    obrazok(QStringLiteral("rura.png"), 200, 100);
    obrazok(QStringLiteral("vysoka.png"), 50, 100);
    // The folder must exist before the picture is saved into it. The file is really there, so that
    // case shows that the name is refused, not that nothing was found.
    QDir(obr.path()).mkdir(QStringLiteral("ine"));
    obrazok(QStringLiteral("ine/skryta.png"), 200, 100);
    struct Pripad
    {
        const char *nazov;
        bool obrazky, podrobnosti;
        int velkost;
        const char *subor;
        // The width follows from the height and the picture's proportions: 200 x 100 gives 26 at
        // 13 mm and 40 at 20 mm, while 50 x 100 would give 6.5 and is drawn 6 wide.
        double sirka; // of the picture; 0: none drawn
        // A plain row takes 5 mm. A picture adds its height less 0.5, so 13 mm gives 17.5 and 20
        // mm gives 24.5; details add 3 more, with a picture or without.
        double krok;  // from one element's line to the next
    } pripady[] = {
        // The row's texts start below the picture: y + h - 0.5, then 5.
        {"200 x 100 at 13 mm: 26 x 13, y + 12.5 + 5", true, false, 13, "rura.png", 26, 17.5},
        {"with details 3 mm more", true, true, 13, "rura.png", 26, 20.5},
        {"width in whole millimetres", true, false, 13, "vysoka.png", 6, 17.5},
        {"another height", true, false, 20, "rura.png", 40, 24.5},
        {"missing picture: nothing drawn, nothing moved", true, false, 13, "chyba.png", 0, 5},
        {"a name that leads to another folder counts as missing", true, false, 13, "ine/skryta.png",
         0, 5},
        {"pictures off", false, false, 13, "rura.png", 0, 5},
        {"details only", false, true, 13, "rura.png", 0, 8},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        u.obrazky = c.obrazky;
        u.podrobnosti = c.podrobnosti;
        u.obr_velkost = c.velkost;
        // Two elements are the fewest that show a step from one line to the next.
        std::vector<Prvok> v = prvky(2);
        for (Prvok &p : v)
            p.obrazok = QString::fromLatin1(c.subor);
        napln_ponuku(grid, {}, v);
        const auto strany = rozloz_strany(u);
        const auto k = kody(strany[0]);
        ASSERT_EQ(k.size(), 2u);
        EXPECT_DOUBLE_EQ(k[1].second - k[0].second, c.krok);
        // A picture's record carries its file name as text, so other pictures on the page aren't
        // counted.
        std::vector<const Kresba *> obrazky;
        for (const Kresba &d : strany[0])
            if (d.druh == Kresba::Druh::Obrazok && d.text == QLatin1String(c.subor))
                obrazky.push_back(&d);
        ASSERT_EQ(obrazky.size(), c.sirka > 0 ? 2u : 0u);
        if (c.sirka > 0) {
            // The first row starts at y 45: the picture at (35, 46), the line
            // at y + h - 0.5 (+ 3 for details) + 2.
            EXPECT_DOUBLE_EQ(obrazky[0]->x1, 35);
            EXPECT_DOUBLE_EQ(obrazky[0]->y1, 46);
            EXPECT_DOUBLE_EQ(obrazky[0]->x2, 35 + c.sirka);
            EXPECT_DOUBLE_EQ(obrazky[0]->y2, 46 + c.velkost);
            // At 13 mm the first code stands at 45 + 13 - 0.5 + 2 = 59.5, with details at 62.5,
            // and at 20 mm without them at 66.5.
            EXPECT_DOUBLE_EQ(k[0].second, 45 + c.velkost - 0.5 + (c.podrobnosti ? 3 : 0) + 2);
            // No text of the page lies on a picture.
            for (const Kresba *o : obrazky)
                for (const Kresba &t : strany[0])
                    if (t.druh == Kresba::Druh::Text) {
                        EXPECT_FALSE(t.x1 < o->x2 && o->x1 < t.x2 && t.y1 < o->y2 && o->y1 < t.y2)
                            << t.text.toStdString();
                    }
        }
        // Only the start of the text is looked for; the whole wording is compared below. The
        // detail line must appear exactly when details are on, whether or not a picture was drawn.
        const Kresba *detail = nullptr;
        for (const Kresba &d : strany[0])
            if (d.druh == Kresba::Druh::Text && d.text.startsWith(QLatin1String("[ Cena 1ks ")))
                detail = &d;
        ASSERT_EQ(detail != nullptr, c.podrobnosti);
        if (detail) {
            EXPECT_EQ(detail->text,
                      QStringLiteral("[ Cena 1ks bez DPH 10,50 €, Hmotnosť 1ks: 1,25kg, A/B/C "
                                     "1000//1000,  izolácia 25 mm,  nerez 316L, 150  ]"));
            EXPECT_DOUBLE_EQ(detail->x1, 50);
            EXPECT_EQ(detail->velkost, 6);
            EXPECT_TRUE(detail->styl.testFlag(fsItalic));
        }
    }
}

TEST_F(Strana, RiadokPrvku)
{
    // The code (or the print code), the name, the count with its unit, the
    // weight at 180 and the price at 200.
    struct Pripad
    {
        const char *kod, *tlacovy, *pocet;
        QStringList riadok;
    } pripady[] = {
        {"OT PKW 160", "", "12", {"OT PKW 160", "N", "12 m", "1,25 kg", "12,91 €"}},
        {"OT PKW 140", "", "3", {"OT PKW 140", "N", "3 m", "1,25 kg", "12,91 €"}},
        {"OT PK 250", "", "3", {"OT PK 250", "N", "3 m", "1,25 kg", "12,91 €"}},
        {"OT PK 300", "", "3", {"OT PK 300", "N", "3 m", "1,25 kg", "12,91 €"}},
        {"OT PKW 161", "", "12", {"OT PKW 161", "N", "12 ks", "1,25 kg", "12,91 €"}},
        {"ot pkw 160", "", "12", {"ot pkw 160", "N", "12 ks", "1,25 kg", "12,91 €"}},
        {"32001", "TRR-150-001", "1", {"TRR-150-001", "N", "1 ks", "1,25 kg", "12,91 €"}},
    };
    // The unit depends on the exact code: "OT PKW 160" is counted in metres, but "OT PKW 161" and
    // the same code in small letters in pieces. A print code, where filled in, replaces the code
    // in the first column.
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.kod);
        napln_ponuku(grid, {},
                     {{QString::fromUtf8(c.kod),
                       QStringLiteral("N"),
                       QString::fromUtf8(c.pocet),
                       {},
                       QString::fromUtf8(c.tlacovy)}});
        const auto strany = rozloz_strany(u);
        QStringList r = riadok(strany[0], 47);
        ASSERT_FALSE(r.isEmpty());
        // A code wider than its column is shortened there.
        const QString kod = r.takeFirst();
        // Either the full code or its beginning with an ellipsis is accepted, since how much fits
        // depends on the width of the letters. The other columns must match in full.
        const QString plny = c.riadok.first();
        EXPECT_TRUE(kod == plny || (kod.endsWith(QChar(0x2026)) && plny.startsWith(kod.chopped(1))))
            << kod.toStdString();
        EXPECT_EQ(r, c.riadok.mid(1));
        // However long the code is, the name starts at 20 mm.
        EXPECT_DOUBLE_EQ(text(strany[0], QStringLiteral("N"))->x1, 20);
    }
}

TEST_F(Strana, CenyZaKusZaRiadokABezCien)
{
    // The expected figures show where rounding happens: 10,50 net with 23 % is 12.915, printed as
    // 12,91 for one piece, but two pieces give 25,83, not twice the rounded price, 25,82.
    struct Pripad
    {
        bool cena1ks, ceny, vlastna;
        QStringList nadpisy, prvok, hmotnost;
    } pripady[] = {
        {true,
         true,
         false,
         {"KÓD", "NÁZOV", "POČET", "kg / ks", "CENA/KS"},
         {"P001", "Rúra číslo 1", "2 ks", "1,25 kg", "12,91 €"},
         {"Orientačná hmotnosť:", "125,50 kg", "1" + kNbsp + "230,00 €"}},
        {false,
         true,
         false,
         {"KÓD", "NÁZOV", "POČET", "KG  =", "CENA"},
         {"P001", "Rúra číslo 1", "2 ks", "2,50 kg", "25,83 €"},
         {"Orientačná hmotnosť:", "125,50 kg", "1" + kNbsp + "230,00 €"}},
        // Without prices: no element or composition prices, no price heading.
        {true,
         false,
         false,
         {"KÓD", "NÁZOV", "POČET", "kg / ks"},
         {"P001", "Rúra číslo 1", "2 ks", "1,25 kg"},
         {"Orientačná hmotnosť:", "125,50 kg"}},
        {false,
         false,
         false,
         {"KÓD", "NÁZOV", "POČET", "KG  ="},
         {"P001", "Rúra číslo 1", "2 ks", "2,50 kg"},
         {"Orientačná hmotnosť:", "125,50 kg"}},
        // The user's own material price hides the composition's price only.
        {true,
         true,
         true,
         {"KÓD", "NÁZOV", "POČET", "kg / ks", "CENA/KS"},
         {"P001", "Rúra číslo 1", "2 ks", "1,25 kg", "12,91 €"},
         {"Orientačná hmotnosť:", "125,50 kg"}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.cena1ks << c.ceny << c.vlastna);
        u.cena1ks = c.cena1ks;
        u.ceny = c.ceny;
        u.vlastna_cena = c.vlastna;
        Zlozenie z;
        // More than one composition brings up the count line under the weight line, with both
        // figures doubled: 125,50 kg becomes 251,00 kg and 1230 becomes 2460. It also moves S from
        // 58 to 63.
        z.mnozstvo = QStringLiteral("2");
        const auto strany = rozloz(1, z);
        ASSERT_EQ(strany.size(), 1u);
        EXPECT_EQ(riadok(strany[0], 42), c.nadpisy);
        EXPECT_EQ(riadok(strany[0], 47), c.prvok);
        EXPECT_EQ(riadok(strany[0], 53), c.hmotnost);
        QStringList pocet = {"Komín číslo 1", "Počet komínových zostáv:", "2 ks", "251,00 kg"};
        // The price for all compositions goes the same way as the price of one: it is missing
        // without prices and with the user's own material price.
        if (c.ceny && !c.vlastna)
            pocet << "2" + kNbsp + "460,00 €";
        EXPECT_EQ(riadok(strany[0], 58), pocet);
        // The footer's sentence is about the item prices: none, no sentence.
        EXPECT_EQ(text(strany[0], QStringLiteral("Ceny položiek sú vrátane DPH. ")) != nullptr,
                  c.ceny);
        // Totals and VAT print in every variant.
        EXPECT_EQ(vpravo(strany[0], 63 + 30 + 10),
                  QStringList({"Cena s DPH:", "23% ", "1" + kNbsp + "230,00 €"}));
    }
}

TEST_F(Strana, VelkoobchodVHlavickeKazdejStrany)
{
    for (const char *druh : {"Veľkoobchod", "Maloobchod"}) {
        SCOPED_TRACE(druh);
        u.maloobchod = QString::fromUtf8(druh);
        // 60 elements give two pages, so the mark is looked for in the header of a continued page
        // too.
        const auto strany = rozloz(60);
        ASSERT_EQ(strany.size(), 2u);
        for (const ZaznamStrany &s : strany) {
            const Kresba *v = text(s, QStringLiteral("Veľkoobchod"));
            // The mark must be there for wholesale and missing for retail; either mistake fails.
            ASSERT_EQ(v != nullptr, u.maloobchod == QStringLiteral("Veľkoobchod"));
            if (v) {
                EXPECT_DOUBLE_EQ(v->x1, 130);
                EXPECT_DOUBLE_EQ(v->y1, 6);
                EXPECT_EQ(v->farba, QColor(128, 128, 128));
            }
            // Element prices are the retail columns in both modes.
            EXPECT_TRUE(texty(s).contains(QStringLiteral("12,91 €")));
        }
    }
}

TEST_F(Strana, ZlozenieASvetlost)
{
    struct Pripad
    {
        // KERAMA writes each flue as a pair, so 200 becomes "200/200" and two flues
        // "200/200-160/160", in size 8 instead of 10. OMNA only joins its two diameters:
        // "160/200".
        const char *system, *dn1, *dn2, *popis, *svetlost;
        int velkost;
    } pripady[] = {
        {"TRIA", "150", "", "Svetlosť prieduchu:", "150", 10},
        {"OMNA", "160", "200", "Svetlosť prieduchu:", "160/200", 10},
        {"KERAMA", "200", "", "Priedchu:", "200/200", 10},
        {"KERAMA", "200", "160", "Priedchu:", "200/200-160/160", 8},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.svetlost);
        Zlozenie z;
        z.system = QString::fromLatin1(c.system);
        z.dn1 = QString::fromLatin1(c.dn1);
        z.dn2 = QString::fromLatin1(c.dn2);
        const auto strany = rozloz(1, z);
        EXPECT_EQ(riadok(strany[0], 26), QStringList({"Typ: ", z.system}));
        EXPECT_EQ(riadok(strany[0], 30.5), QStringList({"Výška komína:", "8,5 m"}));
        EXPECT_EQ(riadok(strany[0], 35),
                  QStringList({"Nerezový izolovaný komín", c.popis, c.svetlost}));
        const Kresba *s = text(strany[0], QString::fromLatin1(c.svetlost));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->velkost, c.velkost);
        // The opening is aligned to end at 140 whatever its length and size, so the smaller
        // letters mustn't move its right edge.
        EXPECT_NEAR(s->x2, 140, 0.05);
        EXPECT_EQ(riadok(strany[0], 27), QStringList({"Komín číslo 1"}));
    }
}

TEST_F(Strana, SumarZlavaPriplatkySkonto)
{
    struct Pripad
    {
        const char *nazov;
        const char *zlava, *zlava2, *doprava, *montaz, *ine;
        bool expres;
        const char *skonto;
        // Entry 0 stands at S + 15, so entry 3 is at S + 30, where the extras begin. An empty
        // entry demands that nothing is printed there: the space for the discount stays free even
        // without one.
        std::vector<QStringList> riadky; // the right half from S+15, 5 mm apart
        bool skontoBlok;
    } pripady[] = {
        {"two discounts",
         "10",
         "5",
         "",
         "",
         "",
         false,
         "0",
         {{"Základná cena:", "1" + kNbsp + "230,00 €"},
          {"Zľava:", " [ 10% + 5% ]", "-184,50 €"},
          {},
          {}},
         false},
        {"first discount 0: no discount line",
         "0",
         "5",
         "",
         "",
         "",
         false,
         "0",
         {{"Základná cena:", "1" + kNbsp + "230,00 €"}, {}, {}, {}},
         false},
        {"one discount",
         "10",
         "0",
         "",
         "",
         "",
         false,
         "0",
         {{"Základná cena:", "1" + kNbsp + "230,00 €"}, {"Zľava:", " [ 10% ]", "-184,50 €"}},
         false},
        {"extras from S+30 in order, only those filled in",
         "0",
         "0",
         "100",
         "",
         "20",
         true,
         "0",
         {{"Základná cena:", "1" + kNbsp + "230,00 €"},
          {},
          {},
          {"Doprava:", "123,00 €"},
          {"Lešenie", "24,60 €"},
          {"Expresné doručenie +7% ", "86,10 €"}},
         false},
        {"an amount of 0 still prints when filled in",
         "0",
         "0",
         "0",
         "",
         "",
         false,
         "2",
         {{"Základná cena:", "1" + kNbsp + "230,00 €"}, {}, {}, {"Doprava:", "0,00 €"}},
         true},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        u.zlava = QString::fromLatin1(c.zlava);
        u.zlava2 = QString::fromLatin1(c.zlava2);
        // The discount is given as an amount, not worked out from the percentages: -150 with 23 %
        // VAT prints as -184,50 € for 10 % + 5 % and for 10 % alone. A first discount of 0 hides
        // the line, even with a second one of 5.
        u.cena_zlava = QStringLiteral("-150");
        u.doprava = QString::fromLatin1(c.doprava);
        u.montaz = QString::fromLatin1(c.montaz);
        u.ine_popis = QStringLiteral("Lešenie");
        u.ine = QString::fromLatin1(c.ine);
        u.expres = c.expres;
        // Printed as it is, without adding VAT: 86,10. Transport and the other extra are net
        // amounts, so 100 becomes 123,00 and 20 becomes 24,60.
        u.expres_suma = QStringLiteral("+86,1");
        u.skonto = QString::fromLatin1(c.skonto);
        u.skonto_suma = QStringLiteral("-17");
        u.skonto_bez_dph = QStringLiteral("933");
        u.skonto_s_dph = QStringLiteral("1147,59");
        const auto strany = rozloz(1);
        ASSERT_EQ(strany.size(), 1u);
        const ZaznamStrany &s = strany[0];
        // One element's row ends at 50, the weight line stands at 53 and no count line follows, so
        // the summary starts at 58.
        const double S = 58;
        for (size_t i = 0; i < c.riadky.size(); ++i)
            EXPECT_EQ(vpravo(s, S + 15 + 5 * double(i)), c.riadky[i]) << "line " << i;
        // The red total box follows the last extra line.
        int extras = int(!u.doprava.isEmpty()) + int(!u.montaz.isEmpty()) + int(!u.ine.isEmpty()) +
                     int(u.expres);
        // Whether a field is filled in decides, not its amount: transport of "0" takes a line, so
        // E is 93. Transport, the other extra and express delivery make three lines, and E is 103.
        // An empty field leaves no gap.
        const double E = S + 30 + 5 * extras;
        EXPECT_EQ(vpravo(s, E + 5), QStringList({"Cena bez DPH:", "1" + kNbsp + "000,00 €"}));
        const Kresba *box = nullptr;
        // The box is known by its colour and left edge, as a rectangle has no caption to search
        // for.
        for (const Kresba &k : s)
            if (k.druh == Kresba::Druh::Obdlznik && k.farba == QColor(178, 0, 0) && k.x1 == 110)
                box = &k;
        ASSERT_NE(box, nullptr);
        EXPECT_DOUBLE_EQ(box->y1, E + 4);
        EXPECT_EQ(text(s, QStringLiteral("Skonto (%)")) != nullptr, c.skontoBlok);
        EXPECT_EQ(text(s, QStringLiteral(" Cena platná za podmienok FUMORA s.r.o.")) != nullptr,
                  c.skontoBlok);
        if (c.skontoBlok) {
            // The cash discount block hangs on E as well: with the one extra line of its case E is
            // 93, so its lines stand at 112 and 121. The rate "0" leaves the whole block out.
            EXPECT_EQ(vpravo(s, E + 19), QStringList({"Skonto (%)", "2%", "-17,00 €"}));
            EXPECT_EQ(vpravo(s, E + 28), QStringList({"Cena s DPH:", "1" + kNbsp + "147,59 €"}));
        }
    }
}

TEST_F(Strana, DlheTextyNezasahujuDoDalsiehoStlpca)
{
    const QString dlhy =
        QStringLiteral("Veľmi dlhý názov prvku, ktorý by bez skrátenia prešiel cez "
                       "stĺpec počtu, hmotnosti aj ceny až na okraj strany");
    Zlozenie z;
    z.meno = dlhy;
    z.charakteristika = dlhy;
    u.odberatel = {dlhy, QStringLiteral("Lipová 8")};
    u.poznamky = {dlhy};
    // Doubled so that the line is sure to be too long for the footer, which is much wider than the
    // other places tested here.
    u.adresa = dlhy + dlhy;
    napln_ponuku(grid, z,
                 {{QStringLiteral("K1"), dlhy, QStringLiteral("2"), {}, {}},
                  {QStringLiteral("RDD110/210/130/230 - II"),
                   QStringLiteral("Redukcia"),
                   QStringLiteral("2"),
                   {},
                   {}}});
    const auto strany = rozloz_strany(u);
    ASSERT_EQ(strany.size(), 1u);
    const ZaznamStrany &s = strany[0];
    // Looks for the start of a text, because the end is expected to be cut off. The line's Y is
    // needed as well, as several long texts begin with the same word.
    const auto vlavo_od = [&](double y, const QString &zaciatok) {
        for (const Kresba &k : s)
            if (k.druh == Kresba::Druh::Text && std::abs(k.y1 - y) < 0.01 &&
                k.text.startsWith(zaciatok))
                return &k;
        // The cast gives both returns the same pointer type, without which the lambda's return
        // type could not be deduced.
        return static_cast<const Kresba *>(nullptr);
    };
    // The element's name stops before its count.
    const Kresba *nazov = vlavo_od(47, QStringLiteral("Veľmi"));
    const Kresba *pocet = text(s, QStringLiteral("2 ks"));
    ASSERT_TRUE(nazov && pocet);
    EXPECT_TRUE(nazov->text.endsWith(QChar(0x2026)));
    // A shortened text alone proves little; it must also end before the next column begins.
    EXPECT_LT(nazov->x2, pocet->x1);
    // A code wider than its column is shortened before the name at 20 mm.
    const Kresba *kod = vlavo_od(52, QStringLiteral("RDD"));
    const Kresba *redukcia = text(s, QStringLiteral("Redukcia"));
    ASSERT_TRUE(kod && redukcia);
    EXPECT_TRUE(kod->text.endsWith(QChar(0x2026)));
    EXPECT_LT(kod->x2, redukcia->x1);
    EXPECT_DOUBLE_EQ(redukcia->x1, 20);
    // The composition's texts stop before the labels at 95 mm.
    for (double y : {27.0, 35.0}) {
        const Kresba *k = vlavo_od(y, QStringLiteral("Veľmi"));
        ASSERT_NE(k, nullptr);
        EXPECT_LE(k->x2, 94.01);
    }
    // Left-half summary lines stop before the boxes at 110 mm.
    for (double y : {63.0 + 35, 63.0 + 55}) {
        // Two rows end at 55 and the weight line stands at 58, so S is 63 here and the two lines
        // are at 98 and 118. They must end 2 mm before the boxes, with 0.01 for rounding.
        const Kresba *k = vlavo_od(y, QStringLiteral("Veľmi"));
        ASSERT_NE(k, nullptr);
        EXPECT_LE(k->x2, 108.01);
    }
    // The footer line stays in its band, centred.
    const Kresba *adresa = vlavo_od(280, QStringLiteral("Veľmi"));
    ASSERT_NE(adresa, nullptr);
    // The band runs from 15 to 205, centred on 110 mm.
    EXPECT_GE(adresa->x1, 15 - 0.01);
    EXPECT_LE(adresa->x2, 205.01);
}

TEST(Platno, MilimetreNaPixely)
{
    TlacovePlatno p;
    struct Pripad
    {
        // A half goes to the even pixel: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. At 2 pixels
        // per millimetre, 1.25 is again 2.5 and gives 2; 3.82 times 210 is 802.2, so 802.
        double ppm, mm;
        int px;
    } pripady[] = {{1, 2.5, 2}, {1, 3.5, 4}, {1, -2.5, -2}, {2, 1.25, 2}, {3.82, 210, 802}};
    for (const Pripad &c : pripady) {
        p.PixelsPerMmX = p.PixelsPerMmY = c.ppm;
        EXPECT_EQ(p.pxX(c.mm), c.px) << c.ppm << " " << c.mm;
        EXPECT_EQ(p.pxY(c.mm), c.px) << c.ppm << " " << c.mm;
    }
    p.PixelsPerMmX = 1e9;
    // 10 mm would be 1e10 pixels, more than an int holds. The conversion throws instead of
    // wrapping round, and printing a text goes through the same check.
    EXPECT_THROW(p.pxX(10), std::range_error);
    EXPECT_THROW(p.vypis_text(10, 0, QStringLiteral("x")), std::range_error);
}

TEST(Platno, ZarovnaniePismoAVyskaVPixeloch)
{
    QImage obraz(803, 1130, QImage::Format_RGB32);
    QPainter painter(&obraz);
    TlacovePlatno p;
    ZaznamStrany z;
    p.zaznam = &z;
    p.List_Strany = &painter;
    // The sheet of 210 x 297 mm spread over the image gives about 3.82 pixels per millimetre
    // across and 3.80 down, so the two directions need their own scale.
    p.PixelsPerMmX = 803 / 210.0;
    p.PixelsPerMmY = 1130 / 297.0;
    p.NastavFont(QStringLiteral("Arial"), fsBold, 10);
    p.vypis_text_pravo(180, 50, QStringLiteral("1 234,56 €"));
    p.vypis_text_stred(110, 60, QStringLiteral("stred"));
    p.vypis_text(10, 70, QStringLiteral("vľavo"));
    // The record keeps the order of the calls, so the indexes below stand for right, centre and
    // left. The size is checked first to keep them in range.
    ASSERT_EQ(z.size(), 3u);
    // Right: ends at X + 20; centred on X; left at X (within a pixel).
    const double px = 1 / p.PixelsPerMmX;
    EXPECT_NEAR(z[0].x2, 200, px);
    EXPECT_NEAR((z[1].x1 + z[1].x2) / 2, 110, px);
    EXPECT_NEAR(z[2].x1, 10, px / 2);
    // 10 points tall on the page: the font's cell is a little over 1.1 em.
    EXPECT_NEAR((z[2].y2 - z[2].y1), 10 * 25.4 / 72 * 1.13, 0.1);
    // The fitted preview: the font's cell is Size pixels.
    p.font_velkost_pri = true;
    p.vypis_text(10, 80, QStringLiteral("vľavo"));
    // In this mode the size no longer follows the scale of the page: 10 means 10 pixels, about 2.6
    // mm here, where 10 points came to about 4 mm. The record is in millimetres, hence the
    // conversion back.
    EXPECT_NEAR((z[3].y2 - z[3].y1) * p.PixelsPerMmY, 10, 0.01);
    // Liberation Sans stands for Arial; the text was painted.
    EXPECT_EQ(rodina_pisma(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    painter.end();
    bool tmavy = false;
    for (int y = p.pxY(70); y < p.pxY(75) && !tmavy; ++y)
        for (int x = p.pxX(10); x < p.pxX(25) && !tmavy; ++x)
            tmavy = qGray(obraz.pixel(x, y)) < 128;
    EXPECT_TRUE(tmavy);
}

} // namespace
} // namespace fumora
