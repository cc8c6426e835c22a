/*
 * Lays out a quote's pages and paints them into the preview image, onto the printer or into a PDF
 * file. An arrow or the print button leaves its name in Meno_TL, and Vykresli_Stranu_CP reads it
 * to choose between preview and print; saving a PDF goes to vytlac_strany through uloz_pdf. Either
 * way the layout runs twice, first without a surface to count the pages, then with a painter. The
 * form itself holds the shared state (List_Strany, LIST_POCET, the page captions, the font mode),
 * so one run has to end before the next begins.
 */
#include "print/tlac.h"

#include "okna/hlavne_okno.h"
#include "print/okno_tlac.h"
#include "print/strana_cp.h"
#include "print/vykres.h"
#include "quote/ponuka_subor.h"
#include "quote/sucty.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"
#include "tables/vyrobca.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace fumora {

namespace {

// The arrow names must equal the buttons' Name() values, because zapoj_tlac passes those on and
// the comparisons below go by text.
const QString kTlac = QStringLiteral("TL_TLAC");
const QString kSipkaLL = QStringLiteral("TL_sipka_LL");
const QString kSipkaL = QStringLiteral("TL_sipka_L");
const QString kSipkaP = QStringLiteral("TL_sipka_P");
const QString kSipkaPP = QStringLiteral("TL_sipka_PP");

// Gives the canvas back as it was: no surface, the preview's font sizes.
class ObnovaPlatna
{
public:
    explicit ObnovaPlatna(Ttlacovy_formular &t)
        : m_t(t)
        , m_pixely(t.font_velkost_pri)
    {}
    // Runs while an exception unwinds too, so List_Strany can't go on pointing at a painter that
    // no longer exists.
    ~ObnovaPlatna()
    {
        m_t.List_Strany = nullptr;
        m_t.font_velkost_pri = m_pixely;
    }
    ObnovaPlatna(const ObnovaPlatna &) = delete;
    ObnovaPlatna &operator=(const ObnovaPlatna &) = delete;

private:
    Ttlacovy_formular &m_t;
    bool m_pixely;
};

// Pass 1: every page on the scratch surface (laid out, not painted), counted.
int prvy_prechod(Ttlacovy_formular &t, const UdajeStrany &u)
{
    t.List_Strany = nullptr;
    StavStrany stav;
    int pocet = 1;
    bool dalsia = true;
    // Page j is laid out with the count known so far: for three pages LIST_POCET is 1, 1, 2 while
    // the caption reads 1, 2, 3, and 3 is returned. LIST_POCET thus ends one behind on a longer
    // quote, and the caller has to set it afterwards. stav carries the place reached from one page
    // to the next, so the calls must run in order.
    for (int j = 1; dalsia; ++j) {
        t.LIST_POCET = pocet;
        pocet = j;
        t.LA_strana_pocet.setCaption(QString::number(pocet));
        dalsia = Vykresli_Stranu(t, u, stav);
    }
    return pocet;
}

// The quote's pages and, when asked for, the drawing's page after them.
int pocet_stran(Ttlacovy_formular &t, const UdajeStrany &u)
{
    return prvy_prechod(t, u) + (t.chb_vykres.Checked() ? 1 : 0);
}

// Works out the wanted page from the arrow in Meno_TL, recounts the pages, then paints just that
// page. A Meno_TL that is no arrow keeps the current page.
void nahlad(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    // A caption that is no number gives 0 and is raised to 1 below. The upper limit is still the
    // previous run's count: going right from page 3 of 3 gives 4 and falls back to 3.
    int strana = t.LA_strana.Caption().toInt();
    if (t.Meno_TL == kSipkaL)
        --strana;
    else if (t.Meno_TL == kSipkaP)
        ++strana;
    else if (t.Meno_TL == kSipkaLL)
        strana = 1;
    else if (t.Meno_TL == kSipkaPP)
        strana = t.LIST_POCET;
    if (strana < 1)
        strana = 1;
    if (strana > t.LIST_POCET)
        strana = t.LIST_POCET;
    t.LA_strana.setCaption(QString::number(strana));

    // An image with no width or height can't be painted on, so each side is at least one pixel.
    const int sirka = std::max(1, t.Strana_IMG.Width());
    const int vyska = std::max(1, t.Strana_IMG.Height());
    QImage obraz(sirka, vyska, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    // An A4 sheet is 210 by 297 mm, so an image 803 pixels wide has about 3.82 pixels per mm.
    t.PixelsPerMmX = sirka / 210.0;
    t.PixelsPerMmY = vyska / 297.0;

    ObnovaPlatna obnova(t);
    const UdajeStrany u = udaje_strany(o, t);
    const int pocet = pocet_stran(t, u);
    t.LIST_POCET = pocet;
    t.LA_strana_pocet.setCaption(QString::number(pocet));
    // A quote that has become shorter shows its last page, not an empty one.
    if (strana > pocet) {
        strana = pocet;
        t.LA_strana.setCaption(QString::number(strana));
    }
    const bool vykres = t.chb_vykres.Checked() && strana == pocet;

    {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        StavStrany stav;
        stav.stran = pocet;
        if (vykres) {
            t.List_Strany = &p;
            // The drawing follows the quote's pages: after three of them it is page 4, and
            // stav.strana starts at 3.
            stav.strana = pocet - 1;
            Vykresli_Stranu_Vykresu(t, u, nacrt::vykres_zostavy(o), stav);
        }
        // The pages after the shown one change nothing that is seen.
        for (int j = 1; !vykres && j <= strana; ++j) {
            // Earlier pages are laid out without a surface, because stav has to pass through them:
            // to show page 3, pages 1 and 2 get a null List_Strany and only page 3 gets the
            // painter.
            t.List_Strany = j == strana ? &p : nullptr;
            if (!Vykresli_Stranu(t, u, stav))
                break;
        }
        t.List_Strany = nullptr;
    }
    // The painter ended with the block above, so the image is complete when it is handed over.
    t.Strana_IMG.setObraz(obraz);
}

// The preview's scroll position, kept within what the page image allows.
void posun(Ttlacovy_formular &t, int pozicia)
{
    // The lowest edge of the visible children sets the range: a page 1130 high in a box of 600
    // scrolls to 530 at most. When everything fits the limit is 0, since std::clamp must not get
    // an upper bound below the lower one.
    int spodok = 0;
    for (const TOvladac *d : t.ScrollBox1.deti())
        if (d->Visible())
            spodok = std::max(spodok, d->Top() + d->Height());
    const int najviac = std::max(0, spodok - t.ScrollBox1.Height());
    t.ScrollBox1.setVertScrollPosition(std::clamp(pozicia, 0, najviac));
}

// Nothing sets the switches back after a print, so a later preview uses them too.
void prepinace(Ttlacovy_formular &t, bool obrazky, bool podrobnosti, bool cena1ks, bool ceny)
{
    t.chb_prvok_cena1ks.setChecked(cena1ks);
    t.chb_tlac_bez_cien.setChecked(ceny);
    t.LA_strana.setCaption(QStringLiteral("1"));
    t.LA_strana_pocet.setCaption(QStringLiteral("1"));
    t.chb_obrazky.setChecked(obrazky);
    t.chb_prvok_podrobnost.setChecked(podrobnosti);
}

// The next preview derives its pixels per mm from this size, so it has to be set before the page
// is drawn.
void velkost_strany(Ttlacovy_formular &t, int sirka, int vyska)
{
    t.Strana_IMG.setWidth(sirka);
    t.Strana_IMG.setHeight(vyska);
    t.SHAPE_podlozka.setWidth(sirka);
    t.SHAPE_podlozka.setHeight(vyska);
    t.Font.FixedPitch = false;
}

// An event's failure is told to the user and logged; the window goes on.
template <class F>
void bezpecne(F &&udalost)
{
    try {
        udalost();
    } catch (const std::exception &e) {
        const QString text = QStringLiteral("Tlač sa nepodarila: ") + QString::fromUtf8(e.what());
        try {
            // A log that can't be written must not keep the message from the user, so that failure
            // is dropped.
            zapis_chybu(text);
        } catch (const EInOutError &) {
        }
        ShowMessage(text);
    }
}

} // namespace

// Paints all pages onto a printer or PDF device and returns their number, the drawing included.
// Throws when painting can't begin, and passes on what a page throws; the guard resets the form
// either way.
int vytlac_strany(Ttlacovy_formular &t, const TFUMORA_systems &o, QPagedPaintDevice &zariadenie)
{
    ObnovaPlatna obnova(t);
    // Sizes in pixels belong to the fitted preview, never to paper.
    t.font_velkost_pri = false;
    t.InitParameters(zariadenie);
    const UdajeStrany u = udaje_strany(o, t);
    // Counted before painting starts, since the counting pass sets List_Strany to null and the
    // painted pages receive the total in stav.stran.
    const int pocet = pocet_stran(t, u);
    t.LIST_POCET = pocet;
    t.LA_strana_pocet.setCaption(QString::number(pocet));

    QPainter p;
    if (!p.begin(&zariadenie))
        throw std::runtime_error("tlačiareň alebo súbor nie je pripravený");
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    t.List_Strany = &p;
    try {
        StavStrany stav;
        stav.stran = pocet;
        // A new sheet is started only once another page is known to follow, so no empty sheet ends
        // the job: three pages call newPage twice, and the drawing adds one call.
        while (Vykresli_Stranu(t, u, stav))
            zariadenie.newPage();
        if (t.chb_vykres.Checked()) {
            zariadenie.newPage();
            Vykresli_Stranu_Vykresu(t, u, nacrt::vykres_zostavy(o), stav);
        }
    } catch (...) {
        // The form lets go of the painter before it ends; the exception then goes on unchanged.
        t.List_Strany = nullptr;
        p.end();
        throw;
    }
    t.List_Strany = nullptr;
    p.end();
    return pocet;
}

// Prints when Meno_TL is the print name and previews for anything else, an empty name included.
void Vykresli_Stranu_CP(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    if (t.Meno_TL != kTlac) {
        nahlad(t, o);
        return;
    }
    // A missing printer object and a null from the dialog are treated alike: nothing is printed
    // and no error is raised.
    QPagedPaintDevice *tlaciaren =
        t.tlaciaren ? t.tlaciaren->PrintDialog(QStringLiteral("FUMORA document")) : nullptr;
    if (!tlaciaren)
        return;
    vytlac_strany(t, o, *tlaciaren);
}

// Sends the same pages as the printer gets into a QSaveFile. A std::exception while painting
// cancels the file and its text goes to chyba, unless that is null.
bool uloz_pdf(Ttlacovy_formular &t, const TFUMORA_systems &o, const QString &subor, QString *chyba)
{
    const auto zlyhanie = [chyba](const QString &dovod) {
        if (chyba)
            *chyba = dovod;
        return false;
    };
    QSaveFile f(subor);
    if (!f.open(QIODevice::WriteOnly))
        return zlyhanie(f.errorString());
    {
        // The writer refers to f, so it lives in its own block and is gone before commit.
        QPdfWriter pdf(&f);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(600);
        pdf.setTitle(QStringLiteral("FUMORA document"));
        pdf.setCreator(QStringLiteral("FUMORA Systems"));
        try {
            vytlac_strany(t, o, pdf);
        } catch (const std::exception &e) {
            f.cancelWriting();
            return zlyhanie(QString::fromUtf8(e.what()));
        }
    }
    if (!f.commit())
        return zlyhanie(f.errorString());
    return true;
}

void FormShow(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    t.LA_strana.setCaption(QStringLiteral("1"));
    t.LA_strana_pocet.setCaption(QStringLiteral("0"));
    // The first preview limits its page by this value before it has counted for itself.
    t.LIST_POCET = 1;
    // o.cesta is joined as it stands, so it has to end with a separator.
    t.TAB_admin.setVisible(QFileInfo(o.cesta + QStringLiteral("settings/admin.txt")).isFile());
    // The preview needs room the print buttons alone do not.
    if (t.TAB_admin.Visible() && t.Width() < 700) {
        t.setWidth(880);
        t.setHeight(860);
        t.FormResize();
    }
    TL_sipkaClick(t, o, kSipkaLL);
}

void TL_sipkaClick(Ttlacovy_formular &t, const TFUMORA_systems &o, const QString &sipka)
{
    t.Meno_TL = sipka;
    // Going back scrolls one box height down, cut to the range posun allows, towards the end of
    // the previous page; going forward starts at the top. The other two arrows leave the scroll
    // alone.
    if (sipka == kSipkaL)
        posun(t, t.ScrollBox1.Height());
    else if (sipka == kSipkaP)
        posun(t, 0);
    Vykresli_Stranu_CP(t, o);
}

void TL_zobrazenie_1Click(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    const int vyska = t.ScrollBox1.Height();
    // Multiplied first, because 210 / 297 alone is 0 in whole numbers: a box 600 high gives a
    // width of 424.
    velkost_strany(t, vyska * 210 / 297, vyska);
    t.font_velkost_pri = true;
    // The whole page is in view.
    posun(t, 0);
    TL_sipkaClick(t, o, kSipkaLL);
}

void TL_zobrazenie2Click(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    velkost_strany(t, 803, 1130);
    t.font_velkost_pri = false;
    TL_sipkaClick(t, o, kSipkaLL);
}

void TL_TLACClick(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    // The name stays in Meno_TL after printing, so whoever wants a preview next has to replace or
    // clear it.
    t.Meno_TL = kTlac;
    Vykresli_Stranu_CP(t, o);
}

void Button1Click(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    prepinace(t, false, false, true, true);
    TL_TLACClick(t, o);
}

void Button3Click(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    prepinace(t, true, true, true, true);
    TL_TLACClick(t, o);
}

void TL_tlac_bez_cienClick(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    prepinace(t, false, false, false, false);
    TL_TLACClick(t, o);
}

void TL_printsetupClick(Ttlacovy_formular &t)
{
    if (t.tlaciaren)
        t.tlaciaren->PrinterSetupDialog();
}

void TL_uloz_pdfClick(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    // An empty name gets the default; "Dom.FCP" loses its last four characters and is offered as
    // "Dom.pdf".
    QString nazov =
        o.nazov_cenovej_ponuky.isEmpty() ? QStringLiteral("Cenová ponuka") : o.nazov_cenovej_ponuky;
    // An opened quote's name is its file's: the PDF is named after the quote.
    if (nazov.endsWith(QLatin1String(".fcp"), Qt::CaseInsensitive))
        nazov.chop(4);
    const std::optional<QString> vyber = Prostredie::instancia().dialogy().ulozSubor(
        {QStringLiteral("Uložiť ako PDF"), o.cesta_ponuky, nazov + QStringLiteral(".pdf"),
         QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
    // No choice and an empty path both count as cancelled: nothing is written or reported.
    if (!vyber || vyber->isEmpty())
        return;
    QString subor = *vyber;
    if (!subor.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        subor += QStringLiteral(".pdf");
    QString chyba;
    if (uloz_pdf(t, o, subor, &chyba))
        return;
    const QString text =
        QStringLiteral("Súbor PDF sa nepodarilo uložiť: >") + subor + QStringLiteral("< ") + chyba;
    try {
        zapis_chybu(text);
    } catch (const EInOutError &) {
    }
    ShowMessage(text);
}

void FormMouseWheel(Ttlacovy_formular &t, bool dole)
{
    // posun holds the ends, so a notch up from position 4 stops at 0.
    posun(t, t.ScrollBox1.VertScrollPosition() + (dole ? 10 : -10));
}

void TL_m_vytlacitClick(TFUMORA_systems &o, Ttlacovy_formular &t)
{
    CP_Spocitaj(o);
    CP_data_nacitaj(o);
    // For a window already open the show handler is called directly, which takes it back to page
    // 1.
    if (!t.Visible())
        t.Show();
    else if (t.OnShow)
        t.OnShow();
}

// The handlers keep o and t by reference, so both must outlive the bound controls.
void zapoj_tlac(TFUMORA_systems &o, Ttlacovy_formular &t)
{
    o.op.TL_m_vytlacitClick = [&o, &t] {
        TL_m_vytlacitClick(o, t);
    };
    t.LOGO_IMAGE.setPicture(o.cesta + QStringLiteral(FUMORA_LOGO));
    t.OnShow = [&t, &o] {
        bezpecne([&] { FormShow(t, o); });
    };
    for (TButton *sipka : {&t.TL_sipka_LL, &t.TL_sipka_L, &t.TL_sipka_P, &t.TL_sipka_PP})
        sipka->OnClick = [&t, &o, sipka] {
            bezpecne([&] { TL_sipkaClick(t, o, sipka->Name()); });
        };
    // Wraps a handler of the common signature so that its failures are reported. The function
    // pointer is copied into the result, which therefore doesn't depend on this local helper.
    const auto udalost = [&t, &o](void (*f)(Ttlacovy_formular &, const TFUMORA_systems &)) {
        return [&t, &o, f] {
            bezpecne([&] { f(t, o); });
        };
    };
    t.TL_zobrazenie_1.OnClick = udalost(TL_zobrazenie_1Click);
    t.TL_zobrazenie2.OnClick = udalost(TL_zobrazenie2Click);
    t.TL_TLAC.OnClick = udalost(TL_TLACClick);
    t.Button1.OnClick = udalost(Button1Click);
    t.Button3.OnClick = udalost(Button3Click);
    t.TL_tlac_bez_cien.OnClick = udalost(TL_tlac_bez_cienClick);
    t.TL_uloz_pdf.OnClick = udalost(TL_uloz_pdfClick);
    // The preview shows the added page, or no longer shows it, at once.
    t.chb_vykres.OnClick = [&t, &o] {
        if (t.Visible() && t.TAB_admin.Visible())
            bezpecne([&] {
                // Meno_TL may still hold the print name or an arrow from the last click; left
                // there, ticking the box would print or turn the page.
                t.Meno_TL.clear();
                Vykresli_Stranu_CP(t, o);
            });
    };
    t.TL_printsetup.OnClick = [&t] {
        TL_printsetupClick(t);
    };
}

} // namespace fumora
