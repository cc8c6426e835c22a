/*
 * Answers the print window's buttons, arrows and wheel and the main window's print command, and
 * leaves the painting to Vykresli_Stranu_CP and uloz_pdf. A handler first puts what it wants into
 * the form (page size, switches, the button's name in Meno_TL), because the painting learns of it
 * only from there. zapoj_tlac ties the handlers to the controls, and those that paint run inside
 * bezpecne, which turns an exception into a log entry and a message. The print command runs
 * priprav_tlac before it shows the window, so the preview works on freshly collected data.
 */
#include "print/udalosti_tlace.h"
#include "okna/program.h"

#include "okna/hlavne_okno.h"
#include "print/okno_tlac.h"
#include "print/strana_cp.h"
#include "quote/ponuka_subor.h"
#include "quote/sucty.h"
#include "quote/zivotny_cyklus.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"
#include "tables/vyrobca.h"

#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace fumora {

namespace {

// The preview's scroll position, kept within what the page image allows.
void posun(Ttlacovy_formular &t, int pozicia)
{
    // Hidden children don't count. With the lowest visible edge at 1130 and a box 800 high the
    // range ends at 330; when everything fits it is 0, as std::clamp needs bounds in the right
    // order.
    int spodok = 0;
    for (const TOvladac *d : t.ScrollBox1.deti())
        if (d->Visible())
            spodok = std::max(spodok, d->Top() + d->Height());
    const int najviac = std::max(0, spodok - t.ScrollBox1.Height());
    t.ScrollBox1.setVertScrollPosition(std::clamp(pozicia, 0, najviac));
}

// Both page captions go back to 1 with the switches, and the switches keep their new values after
// the print.
void prepinace(Ttlacovy_formular &t, bool obrazky, bool podrobnosti, bool cena1ks, bool ceny)
{
    t.chb_prvok_cena1ks.setChecked(cena1ks);
    t.chb_tlac_bez_cien.setChecked(ceny);
    t.LA_strana.setCaption(QStringLiteral("1"));
    t.LA_strana_pocet.setCaption(QStringLiteral("1"));
    t.chb_obrazky.setChecked(obrazky);
    t.chb_prvok_podrobnost.setChecked(podrobnosti);
}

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
void bezpecne(Prostredie &p, F &&udalost)
{
    try {
        udalost();
    } catch (const std::exception &e) {
        const QString text = QStringLiteral("Tlač sa nepodarila: ") + QString::fromUtf8(e.what());
        try {
            // Logging can fail by itself; dropping that failure lets the message below still
            // appear.
            zapis_chybu(p, text);
        } catch (const EInOutError &) {
        }
        ShowMessage(p, text);
    }
}

} // namespace

void FormShow(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    t.LA_strana.setCaption(QStringLiteral("1"));
    t.LA_strana_pocet.setCaption(QStringLiteral("0"));
    t.LIST_POCET = 1;
    t.TAB_admin.setVisible(QFileInfo(o.cesta + QStringLiteral("settings/admin.txt")).isFile());
    // The preview needs room the print buttons alone do not.
    if (t.TAB_admin.Visible() && t.Width() < 700) {
        t.setWidth(880);
        t.setHeight(860);
        t.FormResize();
    }
    // Opening counts as a click on the first arrow, so it ends with page 1 being drawn.
    TL_sipkaClick(t, o, t.TL_sipka_LL.Name());
}

void TL_sipkaClick(Ttlacovy_formular &t, const TFUMORA_systems &o, const QString &sipka)
{
    // Set before the painting call, which is given no other sign of the button pressed.
    t.Meno_TL = sipka;
    if (sipka == t.TL_sipka_L.Name())
        posun(t, t.ScrollBox1.Height());
    else if (sipka == t.TL_sipka_P.Name())
        posun(t, 0);
    Vykresli_Stranu_CP(t, o);
}

void TL_zobrazenie_1Click(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    const int vyska = t.ScrollBox1.Height();
    // The product comes before the division to keep the ratio in whole numbers: a height of 800
    // gives 168000 / 297, cut to 565.
    velkost_strany(t, vyska * 210 / 297, vyska);
    t.font_velkost_pri = true;
    // The whole page is in view.
    posun(t, 0);
    TL_sipkaClick(t, o, t.TL_sipka_LL.Name());
}

void TL_zobrazenie2Click(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    // A fixed size close to the A4 ratio: a height of 1130 would give a width of about 799. It
    // doesn't depend on the box, so the page may need scrolling.
    velkost_strany(t, 803, 1130);
    t.font_velkost_pri = false;
    TL_sipkaClick(t, o, t.TL_sipka_LL.Name());
}

void TL_TLACClick(Ttlacovy_formular &t, const TFUMORA_systems &o)
{
    t.Meno_TL = t.TL_TLAC.Name();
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
    // All four switches go off, then the print starts at once with them.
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
    // An opened quote's name is its file's: the PDF is named after the quote.
    const QString nazov =
        bez_pripony_fcp(o.nazov_cenovej_ponuky.isEmpty() ? QStringLiteral("Cenová ponuka")
                                                         : o.nazov_cenovej_ponuky);
    const std::optional<QString> vyber = o.program().prostredie().dialogy().ulozSubor(
        {QStringLiteral("Uložiť ako PDF"), o.cesta_ponuky, nazov + QStringLiteral(".pdf"),
         QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
    // A cancelled dialog ends here without a message.
    if (!vyber || vyber->isEmpty())
        return;
    QString subor = *vyber;
    // The test ignores case: "ponuka" becomes "ponuka.pdf", while "ponuka.PDF" stays as chosen.
    if (!subor.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        subor += QStringLiteral(".pdf");
    QString chyba;
    if (uloz_pdf(t, o, subor, &chyba))
        return;
    const QString text =
        QStringLiteral("Súbor PDF sa nepodarilo uložiť: >") + subor + QStringLiteral("< ") + chyba;
    try {
        zapis_chybu(o.program().prostredie(), text);
    } catch (const EInOutError &) {
    }
    ShowMessage(o.program().prostredie(), text);
}

void FormMouseWheel(Ttlacovy_formular &t, bool dole)
{
    // The position may leave the range here, as posun brings it back: 4 less 10 ends at 0.
    posun(t, t.ScrollBox1.VertScrollPosition() + (dole ? 10 : -10));
}

void priprav_tlac(TFUMORA_systems &o)
{
    CP_Spocitaj(o);
    CP_data_nacitaj(o);
}

void TL_m_vytlacitClick(TFUMORA_systems &o, Ttlacovy_formular &t)
{
    priprav_tlac(o);
    // An open window isn't shown again; its handler is called instead, if one is bound, to restart
    // the preview.
    if (!t.Visible())
        t.Show();
    else if (t.OnShow)
        t.OnShow();
}

void zapoj_tlac(TFUMORA_systems &o, Ttlacovy_formular &t, const Katalog &katalog)
{
    // Only the address is kept, so the catalogue must stay alive as long as the form uses it.
    t.katalog = &katalog;
    o.op.TL_m_vytlacitClick = [&o, &t] {
        TL_m_vytlacitClick(o, t);
    };
    t.LOGO_IMAGE.setPicture(o.cesta + QStringLiteral(FUMORA_LOGO));
    t.OnShow = [&t, &o] {
        bezpecne(o.program().prostredie(), [&] { FormShow(t, o); });
    };
    // Each handler copies the pointer sipka, since the loop variable is gone by the time of a
    // click, and reads the name only then.
    for (TButton *sipka : {&t.TL_sipka_LL, &t.TL_sipka_L, &t.TL_sipka_P, &t.TL_sipka_PP})
        sipka->OnClick = [&t, &o, sipka] {
            bezpecne(o.program().prostredie(), [&] { TL_sipkaClick(t, o, sipka->Name()); });
        };
    // Makes a click event from a handler taking the form and the quote; handlers with other
    // parameters are bound on their own. The Prostredie is looked up at each event, not when
    // binding.
    const auto udalost = [&t, &o](void (*f)(Ttlacovy_formular &, const TFUMORA_systems &)) {
        return [&t, &o, f] {
            bezpecne(o.program().prostredie(), [&] { f(t, o); });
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
        // With the window or its admin tab hidden nothing is redrawn; the next FormShow draws the
        // page anew.
        if (t.Visible() && t.TAB_admin.Visible())
            bezpecne(o.program().prostredie(), [&] {
                // An empty name is neither an arrow nor the print button, so a name left from an
                // earlier click can't act again.
                t.Meno_TL.clear();
                Vykresli_Stranu_CP(t, o);
            });
    };
    t.TL_printsetup.OnClick = [&t] {
        TL_printsetupClick(t);
    };
}

} // namespace fumora
