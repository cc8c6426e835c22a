#include "quote/sucty.h"
#include "okna/program.h"
#include "tables/prostredie.h"

#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "tables/format.h"
#include "tables/funkcie.h"

namespace fumora {

namespace {

// text_na_cislo logs what it cannot read; a log that cannot be written must
// not leave the totals half computed, and the text counts as 0 either way.
float citaj(const Prostredie &p, const QString &text)
{
    try {
        return text_na_cislo(p, text);
    } catch (const EInOutError &) {
        return 0.0f;
    }
}

// The surcharge keeps the toolkit's extended-precision constant.
constexpr long double kExpres = 0.07L;

// An amount's with-VAT figure: kept as its hint and shown in its twin field.
void s_DPH(const Prostredie &p, TEdit &pole, TEdit &sDPH, float k)
{
    pole.setHint(cislo_na_text(citaj(p, pole.Text()) * k));
    sDPH.setText(pole.Hint());
}

float koeficient_DPH(const TFUMORA_systems &o)
{
    return citaj(o.program().prostredie(), o.ZA_ED_DPH.Text()) / 100.0f + 1.0f;
}

} // namespace

void CP_Spocitaj(TFUMORA_systems &o)
{
    // Working values are 32-bit floats; only the discount amount and the
    // skonto price are re-read from their shown (rounded) texts.
    const float k = koeficient_DPH(o);
    float z = citaj(o.program().prostredie(), o.ZA_ED_zlava.Text());
    z = citaj(o.program().prostredie(), o.ZA_ED_zlava2.Text()) + z;
    float M = citaj(o.program().prostredie(), o.ZA_ED_cena_material.Text());

    s_DPH(o.program().prostredie(), o.ZA_ED_cena_material, o.ZA_ED_cena_materialDPH, k);

    o.ZA_ED_cena_material_zlava.setVisible(z > 0);
    o.ZA_ED_cena_material_zlavaDPH.setVisible(z > 0);
    const float zlava = citaj(o.program().prostredie(), o.ZA_ED_cena_material.Text()) * z;
    o.ZA_ED_cena_material_zlava.setText(cislo_na_text(zlava / -100.0f));
    M = M + citaj(o.program().prostredie(), o.ZA_ED_cena_material_zlava.Text());
    s_DPH(o.program().prostredie(), o.ZA_ED_cena_material_zlava, o.ZA_ED_cena_material_zlavaDPH, k);

    const float N = M; // material after discounts: the skonto's base
    float E = 0.0f;
    const std::pair<TEdit *, TEdit *> extra[] = {{&o.SU_doprava, &o.SU_dopravaDPH},
                                                 {&o.SU_montaz, &o.SU_montazDPH},
                                                 {&o.SU_ED2_ine, &o.SU_ED2_ineDPH}};
    for (const auto &[pole, sDPH] : extra) {
        E = E + citaj(o.program().prostredie(), pole->Text());
        s_DPH(o.program().prostredie(), *pole, *sDPH, k);
    }

    if (o.CB_ex_dor.Checked()) {
        o.SU_ED2_expressDPH.setText(QLatin1Char('+') +
                                    cislo_na_text(static_cast<float>(kExpres * M * k)));
        E = static_cast<float>(kExpres * M + E);
    } else {
        o.SU_ED2_expressDPH.setText(QStringLiteral("0"));
    }

    const float T = M + E;
    o.ZA_LA_h_cena_bez_DPH.setCaption(cislo_na_text(T));
    o.ZA_LA_h_cena_s_DPH.setCaption(cislo_na_text(T * k));

    o.SKONTO_LA_vyska_s_dph.setCaption(QStringLiteral("0"));
    o.SKONTO_LA_bez_dpH.setCaption(QStringLiteral("0"));
    o.SKONTO_LA_vyska.setCaption(QStringLiteral("0"));
    const float s = citaj(o.program().prostredie(), o.SKONTO_ED_vyska.Text());
    if (s > 0) {
        // Transport, assembly, other amount and express carry no skonto.
        const float zaklad = (100.0f - s) * N / 100.0f;
        o.SKONTO_LA_bez_dpH.setCaption(cislo_na_text(zaklad + E));
        o.SKONTO_LA_vyska.setCaption(cislo_na_text(s * (N / 100.0f) * -1.0f));
        o.SKONTO_LA_vyska_s_dph.setCaption(
            cislo_na_text(citaj(o.program().prostredie(), o.SKONTO_LA_bez_dpH.Caption()) * k));
    }
}

void ZA_ED_zlavaKeyPress(QChar &key)
{
    const char16_t c = key.unicode();
    if (c <= 13 || c == u',' || (c >= u'0' && c <= u'9'))
        return;
    // Users type both decimal marks; a dropped point would make 2.5 read 25.
    key = c == u'.' ? QChar(u',') : QChar();
}

void zobraz_s_DPH(TFUMORA_systems &o)
{
    const float k = koeficient_DPH(o);
    const Prostredie &p = o.program().prostredie();
    s_DPH(p, o.ZA_ED_cena_material, o.ZA_ED_cena_materialDPH, k);
    s_DPH(p, o.ZA_ED_cena_material_zlava, o.ZA_ED_cena_material_zlavaDPH, k);
    s_DPH(p, o.SU_doprava, o.SU_dopravaDPH, k);
    s_DPH(p, o.SU_montaz, o.SU_montazDPH, k);
    s_DPH(p, o.SU_ED2_ine, o.SU_ED2_ineDPH, k);
}

void ZA_ED_zlavaEnter(TFUMORA_systems &okno)
{
    CP_Spocitaj(okno);
}

void ZA_ED_cena_materialChange(TFUMORA_systems &o)
{
    // Texts are compared, not numbers: "100" against "100,00" counts as an own price.
    o.VlastnaCena = o.ZA_ED_cena_material.Text() != o.SPC_LA_cena_bez_DPH_v.Caption();
    o.LabelEuro1.setFontColor(o.VlastnaCena ? QColor(255, 0, 0) : QColor(128, 128, 128));
}

void ZA_ED_cena_materialDblClick(TFUMORA_systems &o)
{
    o.ZA_ED_cena_material.setText(o.SPC_LA_cena_bez_DPH_v.Caption());
}

void Datum_setttClick(TFUMORA_systems &o)
{
    o.Datum_platnosti.setText(kratky_datum(o.Datum_settt.Date()));
}

void SKONTO_ED_vyskaDblClick(TFUMORA_systems &o)
{
    o.cbxVclStyles.setVisible(!o.cbxVclStyles.Visible());
}

void zapoj_sucty(TFUMORA_systems &o)
{
    o.op.CP_Spocitaj = [&o] {
        CP_Spocitaj(o);
    };

    const auto spocitaj = [&o] {
        ZA_ED_zlavaEnter(o);
    };
    for (TEdit *e : {&o.ZA_ED_zlava, &o.ZA_ED_zlava2, &o.SU_doprava, &o.SU_montaz, &o.SU_ED2_ine,
                     &o.SKONTO_ED_vyska}) {
        e->OnChange = spocitaj;
        e->OnEnter = spocitaj;
        e->OnExit = spocitaj;
    }
    o.CB_ex_dor.OnClick = spocitaj;
    // A new VAT rate shows at once, in the totals and under the table.
    const auto dph = [&o] {
        SPC_prepocitaj_DPH(o);
        CP_Spocitaj(o);
    };
    o.ZA_ED_DPH.OnChange = dph;
    o.ZA_ED_DPH.OnExit = dph;

    // SU_ED1_ine is the user's caption for the other amount: free text.
    for (TEdit *e :
         {&o.ZA_ED_cena_material, &o.ZA_ED_zlava, &o.ZA_ED_zlava2, &o.SU_doprava, &o.SU_montaz,
          &o.SU_ED2_ine, &o.ZA_ED_DPH, &o.SKONTO_ED_vyska, &o.ZA_ED_cena_materialDPH,
          &o.ZA_ED_cena_material_zlava, &o.ZA_ED_cena_material_zlavaDPH, &o.SU_dopravaDPH,
          &o.SU_montazDPH, &o.SU_ED2_ineDPH, &o.SU_ED2_expressDPH})
        e->OnKeyPress = ZA_ED_zlavaKeyPress;

    o.ZA_ED_cena_material.OnChange = [&o] {
        ZA_ED_cena_materialChange(o);
    };
    for (TEdit *e :
         {&o.ZA_ED_cena_material, &o.ZA_ED_cena_materialDPH, &o.ZA_ED_cena_material_zlavaDPH,
          &o.SU_dopravaDPH, &o.SU_montazDPH, &o.SU_ED2_ineDPH, &o.SU_ED2_expressDPH})
        e->OnDblClick = [&o] {
            ZA_ED_cena_materialDblClick(o);
        };

    o.Datum_settt.OnClick = [&o] {
        Datum_setttClick(o);
    };
    o.Datum_settt.OnChange = [&o] {
        Datum_setttClick(o);
    };
    o.SKONTO_ED_vyska.OnDblClick = [&o] {
        SKONTO_ED_vyskaDblClick(o);
    };
}

} // namespace fumora
