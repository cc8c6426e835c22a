/*
 * Gives the print window its captions, hints, first switch states and positions. The constructor
 * places fixed controls once, in pixels, and leaves the parts that follow the window's size to
 * FormResize. It hooks FormResize to OnResize and also runs it once itself, so the first layout
 * and later ones come from the same code.
 */
#include "print/okno_tlac.h"

#include <algorithm>

namespace fumora {

Ttlacovy_formular::Ttlacovy_formular()
    : TFormular(QStringLiteral("tlacovy_formular"))
{
    setCaption(QStringLiteral("Tlač"));
    // The first size shows the print buttons; the switches below them come
    // into view when the window grows.
    setBounds(0, 0, 340, 230);
    // At the smallest width the 300 wide buttons still fit: they end at 310, within the 320 - 8 =
    // 312 that FormResize counts as usable.
    setMinSize(320, 200);

    TabSheet1.setCaption(QStringLiteral("Nastavenie tlače"));
    Button1.setCaption(QStringLiteral("Tlačiť štandartnú zostavu"));
    Button1.setBounds(10, 10, 300, 30);
    Button3.setCaption(QStringLiteral("Tlačiť zostavu rozšírenú"));
    Button3.setBounds(10, 50, 300, 30);
    TL_tlac_bez_cien.setCaption(QStringLiteral("Tlačiť zostavu bez jednotkových cien"));
    TL_tlac_bez_cien.setBounds(10, 90, 300, 30);
    // The hidden button keeps its place at 90 to 120, so showing it moves no other control.
    TL_tlac_bez_cien.Hide();
    TL_uloz_pdf.setCaption(QStringLiteral("Uložiť ako PDF"));
    TL_uloz_pdf.setHint(
        QStringLiteral("Uloží cenovú ponuku do súboru PDF tak, ako sa naposledy tlačila."));
    TL_uloz_pdf.setBounds(10, 130, 300, 30);

    // Within the first size: it is the user's own switch, no button sets it.
    chb_vykres.setCaption(QStringLiteral("Pridať stranu s náčrtom komína"));
    // It ends at 166 + 22 = 188. Of the first height of 230 about 30 go to the tab bar and frame,
    // which leaves 200, where the next switch starts.
    chb_vykres.setBounds(10, 166, 300, 22);
    chb_obrazky.setCaption(QStringLiteral("Tlačiť obrázky"));
    chb_obrazky.setBounds(10, 200, 300, 22);
    chb_prvok_podrobnost.setCaption(QStringLiteral("Tlačiť podrobnosti k prvkom"));
    chb_prvok_podrobnost.setBounds(10, 224, 300, 22);
    chb_prvok_cena1ks.setCaption(QStringLiteral("Tlačiť cenu a váhu za kus"));
    chb_prvok_cena1ks.setBounds(10, 248, 300, 22);
    chb_prvok_cena1ks.setChecked(true);
    chb_tlac_bez_cien.setCaption(QStringLiteral("Cena"));
    chb_tlac_bez_cien.setBounds(10, 296, 300, 22);
    // Checked although hidden: the user cannot click it, so its state changes from code alone.
    chb_tlac_bez_cien.setChecked(true);
    chb_tlac_bez_cien.Hide();
    LA_obr_velkost.setCaption(QStringLiteral("Výška obrázka (mm):"));
    LA_obr_velkost.setBounds(10, 274, 150, 22);
    obr_velkost.setText(QStringLiteral("13"));
    obr_velkost.setBounds(165, 272, 50, 22);

    TAB_admin.setCaption(QStringLiteral("Admin"));
    TAB_admin.Hide();
    // Tools share top 4 and height 28, ending at 32 inside the 36 high strip; only the left edge
    // and width differ.
    const auto nastroj = [](TOvladac &o, int x, int sirka, const QString &text,
                            const QString &hint) {
        o.setBounds(x, 4, sirka, 28);
        o.setCaption(text);
        o.setHint(hint);
    };
    nastroj(TL_TLAC, 4, 60, QStringLiteral("tlac"), QStringLiteral("Tlačiť cenovú ponuku"));
    nastroj(TL_printsetup, 68, 60, QStringLiteral("nastav"), QStringLiteral("Nastavenie tlače"));
    nastroj(TL_zobrazenie_1, 140, 80, QStringLiteral("do okna"),
            QStringLiteral("Zobraziť cenovú ponuku do okna."));
    nastroj(TL_zobrazenie2, 224, 80, QStringLiteral("na šírku"),
            QStringLiteral("Zobraziť cenovú ponuku na šírku strany."));
    nastroj(TL_sipka_LL, 320, 32, QStringLiteral("<<"), QStringLiteral("prvá strana"));
    nastroj(TL_sipka_L, 354, 32, QStringLiteral("<"), QStringLiteral("predchádzajúca strana"));
    nastroj(LA_strana, 392, 28, QStringLiteral("1"), {});
    nastroj(LA_pomlcka, 422, 10, QStringLiteral("-"), {});
    nastroj(LA_strana_pocet, 436, 28, QStringLiteral("0"), {});
    nastroj(TL_sipka_P, 468, 32, QStringLiteral(">"), QStringLiteral("nasledovná strana"));
    nastroj(TL_sipka_PP, 502, 32, QStringLiteral(">>"), QStringLiteral("posledná strana"));

    ScrollBox1.setColor(QColor(128, 128, 128));
    SHAPE_podlozka.setColor(QColor(192, 192, 192));
    // Same size as the page but 3 pixels further right and down, so a 3 pixel edge shows as the
    // shadow.
    SHAPE_podlozka.setBounds(13, 3, 803, 1130);
    Strana_IMG.setBounds(10, 0, 803, 1130);
    Strana_IMG.setStretch(true);

    for (TImage *i : {&CISTY_obrazok, &CISTY_obrazok2, &LOGO_IMAGE, &i_prvok})
        i->Hide();

    OnResize = [this] {
        FormResize();
    };
    // The setBounds at the top ran before OnResize was set, so the first layout has to be asked
    // for here.
    FormResize();
}

void Ttlacovy_formular::FormResize()
{
    // The tabs fill the window; the preview fills the admin tab below its
    // tool strip (the tab bar and frame take about 30 pixels).
    PageControl1.setBounds(0, 0, Width(), Height());
    const int sirka = std::max(100, Width() - 8);
    // The floor of 100 keeps the scroll box at least 100 - 36 = 64 high; a window of 230 gives 200
    // and a box of 164.
    const int vyska = std::max(100, Height() - 30);
    Panel_nastroje.setBounds(0, 0, sirka, 36);
    ScrollBox1.setBounds(0, 36, sirka, vyska - 36);
}

} // namespace fumora
