// The print window driven headless: the page labels and the arrows, the
// three print buttons and the sheets they print, a cancelled dialog, the two
// zoom views, wheel scrolling, and PDF files checked with poppler's tools.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "print/strana_cp.h"
#include "print/udalosti_tlace.h"
#include "tables/kodovanie.h"
#include "tests/print/ponuka.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace fumora {
namespace {

using test::napln_ponuku;
using test::prvky;

// A printer that is a PDF file and counts the sheets it was sent.
class PocitajuciPdf : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    // Counts only explicit page breaks. A QPdfWriter opens its first page by itself when painting
    // begins, so the counter stays one behind the number of sheets.
    bool newPage() override
    {
        ++m_novych;
        return QPdfWriter::newPage();
    }
    // Adds the first page, which never passes through newPage(): two breaks mean three sheets. A
    // writer nobody has drawn on also reports 1, so a result of 1 alone does not prove that
    // something was printed.
    int harkov() const { return m_novych + 1; }

private:
    int m_novych = 0;
};

// Answers the form's printer requests without a real dialog. Each accepted request makes a new PDF
// writer, so the sheet count starts again with every print; a cancelled one gives nullptr. The
// object owns the writer, and the pointer it returns is good only until the next PrintDialog().
class SkusobnaTlaciaren : public Tlaciaren
{
public:
    explicit SkusobnaTlaciaren(const QString &priecinok)
        : m_priecinok(priecinok)
    {}
    QPagedPaintDevice *PrintDialog(const QString &titul) override
    {
        tituly << titul;
        // Dropped before the cancel check, so after a cancelled dialog pdf is null and not the
        // writer of an earlier print. It also releases the old writer before a new one opens the
        // same tlac.pdf.
        pdf.reset();
        if (zrusit)
            return nullptr;
        pdf = std::make_unique<PocitajuciPdf>(m_priecinok + QStringLiteral("/tlac.pdf"));
        return pdf.get();
    }
    void PrinterSetupDialog() override { ++nastaveni; }

    QStringList tituly;
    bool zrusit = false;
    int nastaveni = 0;
    std::unique_ptr<PocitajuciPdf> pdf;

private:
    QString m_priecinok;
};

// A poppler tool's output; empty when the tool is missing.
QString poppler(const QString &nastroj, const QStringList &argumenty)
{
    const QString program = QStandardPaths::findExecutable(nastroj);
    if (program.isEmpty())
        return {};
    QProcess p;
    p.start(program, argumenty);
    // Blocks for at most 30 seconds. The outcome is not looked at here: a tool that fails just
    // yields whatever it wrote to standard output, and the caller's check on the text then fails.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Holds a whole application on a temporary program folder, with the print form wired to the test
// printer. Tests fill the quote grid or the specification, show the form, click controls by name
// and read back labels, scroll position, dialogs and the PDF.
class Tlac : public ::testing::Test
{
protected:
    Tlac()
    {
        app.vytvor_okna();
        // Has to follow vytvor_okna(), because t() dereferences the form. The form gets a plain
        // pointer; the printer stays a member of the fixture.
        t().tlaciaren = &tlaciaren;
    }
    TFUMORA_systems &o() { return *app.FUMORA_systems; }
    Ttlacovy_formular &t() { return *app.tlacovy_formular; }
    void ponuka(int prvkov) { napln_ponuku(o().CP_data_tabulka, {}, prvky(prvkov)); }
    // The marker file is empty: its presence alone brings the administrator's tab. It is looked
    // for again when the form is shown, so call this before Show().
    void admin() { p.zapis(QStringLiteral("settings\\admin.txt"), QByteArray()); }
    // A failed ASSERT leaves only this helper, not the test that called it, so later steps still
    // run. Controls on the administrator's tab can be clicked only after admin() and Show().
    void klik(const char *meno)
    {
        const auto v = pouzivatel::klik(t(), QString::fromLatin1(meno));
        ASSERT_TRUE(v.ok()) << v.chyba.toStdString();
    }
    // Gives the labels as "shown/total", for example "1/3". It reads the form through app because
    // t() is not const.
    QString strany() const
    {
        return app.tlacovy_formular->LA_strana.Caption() + QLatin1Char('/') +
               app.tlacovy_formular->LA_strana_pocet.Caption();
    }
    // The log holds CP1250 bytes; they are decoded first so that messages with Slovak letters
    // compare equal to QString literals.
    QString chybovy_log() { return z_cp1250(p.citaj(QStringLiteral("settings\\lo_er.txt"))); }

    // Declaration order matters: platforma takes the path of znacky, app takes p's environment and
    // platforma, and tlaciaren takes the path of vystup. Each must stand after what it is built
    // from.
    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
    QTemporaryDir vystup;
    SkusobnaTlaciaren tlaciaren{vystup.path()};
};

TEST_F(Tlac, SipkyZostavajuMedziStranami)
{
    admin();
    ponuka(120); // three pages
    t().Show();
    EXPECT_TRUE(t().TAB_admin.Visible());
    EXPECT_EQ(strany(), QStringLiteral("1/3"));
    EXPECT_EQ(t().LIST_POCET, 3);
    const struct
    {
        const char *sipka, *strany;
    } kroky[] = {{"TL_sipka_PP", "3/3"}, {"TL_sipka_P", "3/3"}, {"TL_sipka_L", "2/3"},
                 {"TL_sipka_LL", "1/3"}, {"TL_sipka_L", "1/3"}, {"TL_sipka_P", "2/3"}};
    // Each step starts on the page the previous one left. PP goes to the last page and LL to the
    // first, while P on 3/3 and L on 1/3 stay put. The run ends on page 2.
    for (const auto &k : kroky) {
        klik(k.sipka);
        EXPECT_EQ(strany(), QString::fromLatin1(k.strany)) << k.sipka;
    }
    // The shown page is drawn: not blank, at the preview's size.
    const QImage &obraz = t().Strana_IMG.Obraz();
    // The size is asserted because the pixel below is computed from it. The point 110 mm across
    // and 285 mm down an A4 page falls on pixel (420, 1084), near the foot; multiplying before
    // dividing keeps the integer arithmetic exact enough.
    ASSERT_EQ(obraz.size(), QSize(803, 1130));
    EXPECT_NE(obraz.pixel(110 * 803 / 210, 285 * 1130 / 297), qRgb(255, 255, 255));

    // A quote that became shorter shows its last page; showing the window
    // again starts at page 1.
    klik("TL_sipka_PP");
    // The grid shrinks while the form stands on 3/3. The next arrow counts the pages again, finds
    // two and lands on the last one instead of going past it.
    ponuka(30);
    klik("TL_sipka_P");
    EXPECT_EQ(strany(), QStringLiteral("2/2"));
    t().Close();
    ponuka(1);
    t().Show();
    EXPECT_EQ(strany(), QStringLiteral("1/1"));
}

// The main window's print command: the totals and the quote collected from
// the window as they are now, the window shown; shown again from page 1.
TEST_F(Tlac, PrikazTlaceSpocitaZozbieraAZobrazi)
{
    admin();
    o().SPC_nazov.setCaption(QStringLiteral("TRIA"));
    o().SPC_vyska.setCaption(QStringLiteral("8,5"));
    o().ZA_ED_DPH.setText(QStringLiteral("20"));
    o().ZA_ED_cena_material.setText(QStringLiteral("1000"));
    // A text no calculation could produce: if the command skipped the totals, it would still be
    // there. With 1000 for material and 20 % tax the label must become 1200.
    o().ZA_LA_h_cena_s_DPH.setCaption(QStringLiteral("stará suma"));
    ponuka(120); // whatever the grid held before is not printed
    test::napln_specifikaciu(o().Tabulka_specifikacie, prvky(30));

    const auto tlac = [this] {
        o().op.TL_m_vytlacitClick();
    };
    tlac();
    ASSERT_TRUE(t().Visible());
    EXPECT_EQ(o().ZA_LA_h_cena_s_DPH.Caption(), QStringLiteral("1200"));
    // Element n lies in row 111 + n of the quote grid with its name in column 4, so the thirtieth
    // is in row 141. The captions set above are collected too: the name lands in column 2 of row
    // 102.
    EXPECT_EQ(o().CP_data_tabulka.Cells(4, 111 + 30), QStringLiteral("Rúra číslo 30"));
    EXPECT_EQ(o().CP_data_tabulka.Cells(2, 102), QStringLiteral("TRIA"));
    EXPECT_EQ(strany(), QStringLiteral("1/2")); // the summary moves to page 2
    EXPECT_EQ(udaje_strany(o(), t()).cena_s_dph, QStringLiteral("1200"));

    klik("TL_sipka_PP");
    EXPECT_EQ(strany(), QStringLiteral("2/2"));
    // The specification grows from 30 to 120 elements while the form is still open on 2/2. The
    // command has to collect it again and go back to the first page.
    test::napln_specifikaciu(o().Tabulka_specifikacie, prvky(120));
    tlac();
    EXPECT_EQ(strany(), QStringLiteral("1/3"));
}

TEST_F(Tlac, AdminZalozkaLenSoZnackou)
{
    // The order of the two rounds matters: the marker file is not removed once written, so the
    // round without it must come first.
    for (bool soZnackou : {false, true}) {
        SCOPED_TRACE(soZnackou);
        if (soZnackou)
            admin();
        ponuka(1);
        t().Show();
        EXPECT_EQ(t().TAB_admin.Visible(), soZnackou);
        EXPECT_EQ(t().Width(), soZnackou ? 880 : 340);
        // Calls pouzivatel::klik directly, since here a refused click is a valid result; the
        // fixture's klik would fail the test in the round without the tab.
        EXPECT_EQ(pouzivatel::klik(t(), QStringLiteral("TL_sipka_P")).ok(), soZnackou);
        // The print buttons print either way.
        klik("Button1");
        ASSERT_TRUE(tlaciaren.pdf);
        EXPECT_EQ(tlaciaren.pdf->harkov(), 1);
        t().Close();
    }
}

TEST_F(Tlac, TlacidlaNastaviaPrepinaceATlacia)
{
    t().TL_tlac_bez_cien.Show(); // the maker's staff
    const struct
    {
        const char *tlacidlo;
        int prvkov, harkov;
        // The expected states of the four check boxes after the click. Mind the last: ceny is
        // compared with chb_tlac_bez_cien, which is ticked when prices do print, the opposite of
        // what its name suggests.
        bool obrazky, podrobnosti, cena1ks, ceny;
        int zoznamov; // pages that show element rows, each with its headings
    } pripady[] = {
        {"Button1", 1, 1, false, false, true, true, 1},
        {"Button1", 44, 2, false, false, true, true, 2},
        // Details make a row 8 mm: 27 rows on page 1, 17 on page 2.
        {"Button3", 44, 2, true, true, true, true, 2},
        {"Button3", 70, 3, true, true, true, true, 3},
        {"TL_tlac_bez_cien", 44, 2, false, false, false, false, 2},
        // TL_TLAC prints with the switches the last button left.
        {"TL_TLAC", 44, 2, false, false, false, false, 2},
    };
    admin();
    t().Show();
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.tlacidlo << " " << c.prvkov);
        ponuka(c.prvkov);
        ZaznamStrany zaznam;
        t().zaznam = &zaznam;
        // One printer serves all the cases, so the titles are cleared to show that each click asks
        // for the printer exactly once.
        tlaciaren.tituly.clear();
        klik(c.tlacidlo);
        // The record lives only for this round of the loop, so the form must let go of it before
        // it goes out of scope.
        t().zaznam = nullptr;
        EXPECT_EQ(tlaciaren.tituly, QStringList({QStringLiteral("FUMORA document")}));
        ASSERT_TRUE(tlaciaren.pdf);
        EXPECT_EQ(tlaciaren.pdf->harkov(), c.harkov);
        EXPECT_EQ(t().chb_obrazky.Checked(), c.obrazky);
        EXPECT_EQ(t().chb_prvok_podrobnost.Checked(), c.podrobnosti);
        EXPECT_EQ(t().chb_prvok_cena1ks.Checked(), c.cena1ks);
        EXPECT_EQ(t().chb_tlac_bez_cien.Checked(), c.ceny);
        EXPECT_EQ(t().LA_strana_pocet.Caption(), QString::number(c.harkov));
        // Both passes drew the price heading only when prices print.
        int nadpisov = 0;
        for (const Kresba &k : zaznam)
            nadpisov += k.text == QLatin1String("CENA/KS");
        // Each page is drawn twice into the record, so a page with element rows gives two
        // headings. Button1 with 44 elements has two such pages and must give 4; without prices
        // there must be none.
        EXPECT_EQ(nadpisov, c.ceny ? 2 * c.zoznamov : 0);
    }
    klik("TL_printsetup");
    EXPECT_EQ(tlaciaren.nastaveni, 1);
}

TEST_F(Tlac, ZrusenaTlacNicNevytlaci)
{
    admin();
    ponuka(44);
    t().Show();
    // The cache key changes when an image is replaced or painted on. An equal key after the
    // cancelled print shows that the preview was not redrawn, although Button3 would have switched
    // pictures on.
    const qint64 nahlad = t().Strana_IMG.Obraz().cacheKey();
    tlaciaren.zrusit = true;
    klik("Button3");
    EXPECT_EQ(tlaciaren.tituly.size(), 1);
    EXPECT_FALSE(tlaciaren.pdf);
    EXPECT_EQ(t().Strana_IMG.Obraz().cacheKey(), nahlad);
    EXPECT_TRUE(p.dialogy().zaznamy().isEmpty());
}

TEST_F(Tlac, ChybaKresleniaSaOznami)
{
    QImage obr(200, 100, QImage::Format_RGB32);
    obr.fill(Qt::red);
    ASSERT_TRUE(obr.save(p.subor(QStringLiteral("obr\\rura.png"))));
    auto v = prvky(2);
    v[1].obrazok = QStringLiteral("rura.png");
    napln_ponuku(o().CP_data_tabulka, {}, v);
    // Still fits a 32-bit integer, so it is taken as a valid picture size in millimetres and not
    // replaced by the default 13. Drawing the picture of the second element then fails with the
    // range error.
    t().obr_velkost.setText(QStringLiteral("2000000000"));
    t().Show();
    klik("Button3");
    const QString sprava = QStringLiteral("Tlač sa nepodarila: Range check error");
    EXPECT_EQ(p.dialogy().spravy(), QStringList({sprava}));
    EXPECT_TRUE(chybovy_log().contains(sprava));
    ASSERT_TRUE(tlaciaren.pdf);
    // Painting on the device has to be ended on the error path too, or the writer would remain in
    // use by a painter.
    EXPECT_FALSE(tlaciaren.pdf->paintingActive());
    // The window goes on.
    t().obr_velkost.setText(QStringLiteral("13"));
    klik("Button3");
    EXPECT_EQ(tlaciaren.pdf->harkov(), 1);
}

TEST_F(Tlac, ZobrazenieDoOknaANaSirku)
{
    admin();
    ponuka(1);
    t().Show();
    t().ScrollBox1.setHeight(700);
    klik("TL_zobrazenie_1");
    // The fitted page takes its height from the scroll box and its width from the A4 ratio, cut to
    // a whole pixel: 700 * 210 / 297 = 494.9, so 494. The backing shape must match the page. The
    // casts give the list one common element type.
    for (const TOvladac *c : {static_cast<const TOvladac *>(&t().Strana_IMG),
                              static_cast<const TOvladac *>(&t().SHAPE_podlozka)})
        EXPECT_EQ(QSize(c->Width(), c->Height()), QSize(494, 700)) << c->Name().toStdString();
    EXPECT_EQ(t().Strana_IMG.Obraz().size(), QSize(494, 700));
    EXPECT_TRUE(t().font_velkost_pri);
    EXPECT_DOUBLE_EQ(t().PixelsPerMmX, 494 / 210.0);
    EXPECT_EQ(strany(), QStringLiteral("1/1"));
    // Printing takes point sizes whatever the preview shows.
    klik("TL_TLAC");
    // The print must put back the state of the fitted view, where the flag is true; in the wide
    // view, checked below, it is false.
    EXPECT_TRUE(t().font_velkost_pri);
    klik("TL_zobrazenie2");
    EXPECT_EQ(QSize(t().Strana_IMG.Width(), t().Strana_IMG.Height()), QSize(803, 1130));
    EXPECT_EQ(QSize(t().SHAPE_podlozka.Width(), t().SHAPE_podlozka.Height()), QSize(803, 1130));
    EXPECT_EQ(t().Strana_IMG.Obraz().size(), QSize(803, 1130));
    EXPECT_FALSE(t().font_velkost_pri);
}

TEST_F(Tlac, KolieskoAPosunNahladu)
{
    admin();
    ponuka(1);
    t().Show();
    t().ScrollBox1.setHeight(800);
    // The page and its shadow reach 1133 pixels: 333 to scroll.
    const struct
    {
        int dole; // wheel notches down (negative: up)
        const char *sipka;
        int pozicia;
    } kroky[] = {{3, nullptr, 30},       {-5, nullptr, 0},       {50, nullptr, 333},
                 {0, "TL_sipka_P", 0},   {0, "TL_sipka_L", 333}, {-1, nullptr, 323},
                 {0, "TL_sipka_LL", 323}};
    // Positions carry over from row to row. A notch is 10 pixels: 3 down give 30, 5 up stop at 0,
    // and 50 down stop at 333, not 500. On this single page P still jumps to the top and L to the
    // bottom, while LL leaves the position alone.
    for (const auto &k : kroky) {
        for (int i = 0; i < std::abs(k.dole); ++i)
            FormMouseWheel(t(), k.dole > 0);
        if (k.sipka)
            klik(k.sipka);
        EXPECT_EQ(t().ScrollBox1.VertScrollPosition(), k.pozicia) << k.dole << " " << k.sipka;
    }
}

TEST_F(Tlac, UdajeStranyZOkien)
{
    o().VlastnaCena = true;
    o().ZA_ED_DPH.setText(QStringLiteral("20"));
    o().LA_maloobchod.setText(QStringLiteral("Veľkoobchod"));
    o().SU_ED1_ine.setText(QStringLiteral("Lešenie"));
    // The key is written "vezia_programu"; udaje_strany finds the version under exactly this
    // spelling, so change both together.
    o().CP_Hodnoty.setValues(QStringLiteral("vezia_programu"), QStringLiteral("1,0"));
    t().chb_obrazky.setChecked(true);
    const struct
    {
        const char *text;
        int mm;
    } velkosti[] = {{"20", 20}, {"13", 13}, {"0", 13}, {"-5", 13}, {"abc", 13}, {"12,5", 13}};
    // Only a positive whole number is accepted as the picture size. Zero, a negative number,
    // letters and a decimal such as "12,5" all fall back to 13.
    for (const auto &v : velkosti) {
        t().obr_velkost.setText(QString::fromLatin1(v.text));
        const UdajeStrany u = udaje_strany(o(), t());
        EXPECT_EQ(u.obr_velkost, v.mm) << v.text;
        // The page data points at the live grid and holds no copy, so later changes to the grid
        // show through it. Below, k is the tax as a factor: 20 % gives 1 + 20/100 = 1.2.
        EXPECT_EQ(u.data, &o().CP_data_tabulka);
        EXPECT_FLOAT_EQ(u.k, 1.2f);
        EXPECT_TRUE(u.vlastna_cena);
        EXPECT_TRUE(u.obrazky);
        EXPECT_FALSE(u.podrobnosti);
        EXPECT_EQ(u.maloobchod, QStringLiteral("Veľkoobchod"));
        EXPECT_EQ(u.ine_popis, QStringLiteral("Lešenie"));
        EXPECT_EQ(u.verzia_programu, QStringLiteral("1,0"));
        EXPECT_EQ(u.priecinok_obrazkov, o().cesta + QStringLiteral("obr/"));
        EXPECT_FALSE(u.adresa.isEmpty());
        EXPECT_FALSE(u.firma.isEmpty());
    }
}

TEST_F(Tlac, PdfMaTextSoSlovenskymiZnakmiAVlozenePismo)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed (scripts/install-deps.sh)";
    o().LA_maloobchod.setText(QStringLiteral("Veľkoobchod"));
    // Must come before the two captions below, because the recalculation it sets off would
    // overwrite them. The figures agree with each other: 2952,32 less 2 % is 2893,27.
    o().SKONTO_ED_vyska.setText(QStringLiteral("2")); // recomputes the totals
    o().ZA_LA_h_cena_s_DPH.setCaption(QStringLiteral("2952,32"));
    o().SKONTO_LA_vyska_s_dph.setCaption(QStringLiteral("2893,27"));
    ponuka(60);
    const QString subor = vystup.filePath(QStringLiteral("ponuka.pdf"));
    QString chyba;
    ASSERT_TRUE(uloz_pdf(t(), o(), subor, &chyba)) << chyba.toStdString();
    EXPECT_TRUE(poppler(QStringLiteral("pdfinfo"), {subor})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    // A4 in points is 595.28 x 841.89; the pattern accepts the height written as 841 or 842, with
    // or without decimals.
    EXPECT_TRUE(poppler(QStringLiteral("pdfinfo"), {subor})
                    .contains(QRegularExpression(
                        QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))));
    // The thousands separator (a no-break space) comes out as a space.
    const QString text = poppler(QStringLiteral("pdftotext"), {subor, QStringLiteral("-")})
                             .replace(QChar(0xA0), QLatin1Char(' '));
    for (const QString &hladany :
         {QStringLiteral("Rúra číslo 1"), QStringLiteral("Rúra číslo 60"),
          QStringLiteral("Veľkoobchod"), QStringLiteral("Orientačná hmotnosť:"),
          QStringLiteral("Komín číslo 1"), QStringLiteral("2 952,32 €"),
          QStringLiteral("2 893,27 €"), QStringLiteral("Ceny položiek sú vrátane DPH."),
          QStringLiteral("Platnosť ponuky do:"), QStringLiteral("Výška komína:")})
        EXPECT_TRUE(text.contains(hladany)) << hladany.toStdString();
    // Every font is embedded; the page's face is Liberation Sans.
    const QStringList pisma =
        poppler(QStringLiteral("pdffonts"), {subor}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // pdffonts prints two heading lines before the fonts. More than two lines means at least one
    // font, without which the loop below would pass having checked nothing.
    ASSERT_GT(pisma.size(), 2);
    for (const QString &riadok : pisma.mid(2)) {
        EXPECT_TRUE(riadok.contains(QStringLiteral("LiberationSans"))) << riadok.toStdString();
        // The three columns are embedded, subset and Unicode map. The first and last must be yes,
        // the last because text extraction relies on it; subsetting may go either way.
        EXPECT_TRUE(
            riadok.contains(QRegularExpression(QStringLiteral("\\syes\\s+(yes|no)\\s+yes\\s"))))
            << riadok.toStdString();
    }
    // The preview's state is not touched by a PDF.
    EXPECT_FALSE(t().font_velkost_pri);
    EXPECT_EQ(t().List_Strany, nullptr);
}

TEST_F(Tlac, NacrtKominaPridaStranuZaPonukou)
{
    admin();
    ponuka(120); // three pages
    t().Show();
    EXPECT_EQ(strany(), QStringLiteral("1/3"));
    // The switch counts its page at once; the last page is the drawing.
    t().chb_vykres.setChecked(true);
    // Setting the box from code is enough to recount: three pages of quote plus one drawing, with
    // the shown page still the first.
    EXPECT_EQ(strany(), QStringLiteral("1/4"));
    klik("TL_sipka_PP");
    EXPECT_EQ(strany(), QStringLiteral("4/4"));
    klik("TL_TLAC");
    ASSERT_TRUE(tlaciaren.pdf);
    EXPECT_EQ(tlaciaren.pdf->harkov(), 4);

    const QString subor = vystup.filePath(QStringLiteral("nacrt.pdf"));
    QString chyba;
    ASSERT_TRUE(uloz_pdf(t(), o(), subor, &chyba)) << chyba.toStdString();
    EXPECT_EQ(t().LIST_POCET, 4);
    // The page counts above need no outside tool, so they are checked before the test can be
    // skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed (scripts/install-deps.sh)";
    EXPECT_TRUE(poppler(QStringLiteral("pdfinfo"), {subor})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))));
    // Extracts the text of a single page by giving the same number as first and last; the final
    // "-" sends it to standard output. This pins the drawing to page 4 and shows that it has not
    // slipped into page 3.
    const auto strana = [&](const char *cislo) {
        return poppler(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QLatin1String(cislo), QStringLiteral("-l"),
                        QLatin1String(cislo), subor, QStringLiteral("-")});
    };
    EXPECT_TRUE(strana("4").contains(QStringLiteral("Náčrt komína")));
    EXPECT_FALSE(strana("3").contains(QStringLiteral("Náčrt komína")));

    // Unticked, the quote prints alone again.
    t().chb_vykres.setChecked(false);
    ASSERT_TRUE(uloz_pdf(t(), o(), subor, &chyba)) << chyba.toStdString();
    EXPECT_EQ(t().LIST_POCET, 3);
}

TEST_F(Tlac, PdfKtoryNejdeZapisatNechaPovodnySubor)
{
    ponuka(2);
    QString chyba;
    // The folder "chyba" was never created, so the file cannot be opened. The call must return
    // false and fill in the reason.
    EXPECT_FALSE(uloz_pdf(t(), o(), vystup.filePath(QStringLiteral("chyba/ponuka.pdf")), &chyba));
    EXPECT_FALSE(chyba.isEmpty());

    const QString subor = vystup.filePath(QStringLiteral("ponuka.pdf"));
    QFile f(subor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("povodny");
    f.close();
    QImage obr(200, 100, QImage::Format_RGB32);
    ASSERT_TRUE(obr.save(p.subor(QStringLiteral("obr\\rura.png"))));
    auto v = prvky(1);
    v[0].obrazok = QStringLiteral("rura.png");
    napln_ponuku(o().CP_data_tabulka, {}, v);
    // No print button is clicked here to switch the pictures on, so the box is ticked by hand; the
    // oversized picture has to be drawn for the save to fail.
    t().chb_obrazky.setChecked(true);
    t().obr_velkost.setText(QStringLiteral("2000000000"));
    EXPECT_FALSE(uloz_pdf(t(), o(), subor, &chyba));
    // The bare error text comes back. The prefix "Tlač sa nepodarila: " belongs to the print
    // buttons' message.
    EXPECT_EQ(chyba, QStringLiteral("Range check error"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The failure strikes while the page is being drawn, yet the earlier contents survive: a save
    // replaces the target only once it has succeeded.
    EXPECT_EQ(f.readAll(), QByteArray("povodny"));
}

TEST_F(Tlac, UlozitAkoPdfCezDialog)
{
    ponuka(2);
    o().nazov_cenovej_ponuky = QStringLiteral("Nová CP 3");
    const QString bezPripony = vystup.filePath(QStringLiteral("pre zákazníka"));
    // Queues one answer for the next dialog. The name has no extension, so the save must add .pdf
    // and leave nothing under the bare name.
    p.dialogy().odpovedz(std::optional<QString>(bezPripony));
    t().Show();
    klik("TL_uloz_pdf");
    ASSERT_EQ(p.dialogy().zaznamy().size(), 1);
    const auto &z = p.dialogy().zaznamy().first();
    EXPECT_EQ(z.druh, ZaznamDialogy::Zaznam::Uloz);
    EXPECT_EQ(z.titulok, QStringLiteral("Uložiť ako PDF"));
    EXPECT_EQ(z.text, QStringLiteral("Nová CP 3.pdf"));
    EXPECT_TRUE(QFile::exists(bezPripony + QStringLiteral(".pdf")));
    EXPECT_FALSE(QFile::exists(bezPripony));

    // Cancelled: nothing written, nothing said.
    p.dialogy().vymaz();
    // No answer is queued this time, which the test dialogs treat as a cancel. The folder still
    // holds just the PDF from the first save.
    klik("TL_uloz_pdf");
    EXPECT_EQ(QDir(vystup.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(p.dialogy().spravy().isEmpty());

    // An opened quote is named after its file: the PDF after the quote.
    p.dialogy().vymaz();
    // The suggested name swaps the .fcp ending for .pdf, whereas "Nová CP 3" above, having no
    // ending, simply gained one.
    o().nazov_cenovej_ponuky = QStringLiteral("Ďurčo Prievidza OMNA.fcp");
    klik("TL_uloz_pdf");
    ASSERT_EQ(p.dialogy().zaznamy().size(), 1);
    EXPECT_EQ(p.dialogy().zaznamy().first().text, QStringLiteral("Ďurčo Prievidza OMNA.pdf"));
}

} // namespace
} // namespace fumora
