// The quick element search: the lists and their filters, code and name kept
// in step, "vložiť" and "Doplniť prázdy riadok".

#include "engine/okno_databaza.h"
#include "engine/specifikacia.h"
#include "tests/quote/ponuka.h"

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

class RychleVyhladanie : public test::Ponuka_test
{
protected:
    RychleVyhladanie()
    {
        // A TRIA element whose DN carries a trailing blank: no filter matches it.
        QByteArray katalog = p.citaj(u("settings\\databaza.csv"));
        katalog += test::cp1250(u("TRIA;Rúry;ZZ-200;;;200 ;;Rúra s medzerou;ks;;1;;;;;10,00;13,20;"
                                  "23;;1;;;;;;;;;;;\r\n"));
        p.zapis(u("settings\\databaza.csv"), katalog);
    }

    const TPubStrGrid &katalog() { return app->katalog.TAB1; }
    void vyber(const char *meno, const QString &polozka)
    {
        ok(pouzivatel::vyber(o(), QLatin1String(meno), polozka));
    }
};

TEST_F(RychleVyhladanie, FiltreAZoznamy)
{
    spusti();
    postav();
    klik("doplniprvokzdatabzy1");
    ASSERT_TRUE(o().SPC_rychle_vyhladanie.Visible());
    ASSERT_TRUE(o().SPC_rychle_vyhladanie.Enabled());

    // Both filters empty: every catalogue row from row 1 on, in order,
    // rows without a code too.
    vyber("CB_zoznam_SYSTEM", QString());
    EXPECT_EQ(o().CB_zoznam_DN1.Text(), QString());
    QStringList kody;
    QStringList nazvy;
    for (int r = 1; r < katalog().RowCount(); ++r) {
        kody << katalog().Cells(3, r);
        nazvy << katalog().Cells(8, r);
    }
    EXPECT_EQ(o().CB_zoznam_KOD.Items(), kody);
    EXPECT_EQ(o().CB_zoznam_NAZOV.Items(), nazvy);
    EXPECT_TRUE(kody.contains(QString()));

    // A system loads its sizes, sorted, and leaves the size filter empty.
    vyber("CB_zoznam_SYSTEM", u("TRIA"));
    EXPECT_EQ(o().CB_zoznam_DN1.Text(), QString());
    QStringList velkosti = o().CB_zoznam_DN1.Items();
    ASSERT_TRUE(velkosti.contains(u("200")));
    QStringList zoradene = velkosti;
    zoradene.sort(Qt::CaseInsensitive);
    EXPECT_EQ(velkosti, zoradene);
    vyber("CB_zoznam_DN1", u("200"));
    ASSERT_FALSE(o().CB_zoznam_KOD.Items().isEmpty());
    EXPECT_EQ(o().CB_zoznam_KOD.Items().size(), o().CB_zoznam_NAZOV.Items().size());
    for (const QString &kod : o().CB_zoznam_KOD.Items()) {
        const int r = app->katalog.PrvokToIndex(kod, 3);
        EXPECT_EQ(katalog().Cells(1, r), u("TRIA")) << kod.toStdString();
        EXPECT_EQ(katalog().Cells(6, r), u("200")) << kod.toStdString();
    }
    EXPECT_FALSE(o().CB_zoznam_KOD.Items().contains(u("ZZ-200")));

    // Code and name stay in step both ways.
    vyber("CB_zoznam_NAZOV", o().CB_zoznam_NAZOV.Items().at(2));
    EXPECT_EQ(o().CB_zoznam_KOD.ItemIndex(), 2);
    vyber("CB_zoznam_KOD", o().CB_zoznam_KOD.Items().at(1));
    EXPECT_EQ(o().CB_zoznam_NAZOV.ItemIndex(), 1);

    klik("BitBtn1");
    EXPECT_FALSE(o().SPC_rychle_vyhladanie.Visible());
    EXPECT_FALSE(o().SPC_rychle_vyhladanie.Enabled());
}

// "vložiť" puts the chosen element above the current row with one piece and
// the totals follow at once; "Doplniť prázdy riadok" puts an empty row there.
TEST_F(RychleVyhladanie, VlozenieARiadok)
{
    spusti();
    postav();
    TPubStrGrid &t = o().Tabulka_specifikacie;
    const QString tretiKod = t.Cells(spc::KOD, 3);
    const int riadkov = t.RowCount();
    const QString cena = o().ZA_LA_h_cena_bez_DPH.Caption();
    ok(pouzivatel::klik_na_bunku(o(), QStringLiteral("Tabulka_specifikacie"), 1, 3));

    klik("doplniprvokzdatabzy1");
    vyber("CB_zoznam_SYSTEM", u("MONA"));
    vyber("CB_zoznam_NAZOV", o().CB_zoznam_NAZOV.Items().at(2));
    const QString kod = o().CB_zoznam_KOD.Text();
    klik("TL_vlozit_prvok");
    EXPECT_EQ(t.Cells(spc::KOD, 3), kod);
    EXPECT_EQ(t.Cells(spc::POCET, 3), u("1"));
    EXPECT_EQ(t.Cells(spc::KOD, 4), tretiKod);
    EXPECT_EQ(t.RowCount(), riadkov + 1);
    EXPECT_NE(o().ZA_LA_h_cena_bez_DPH.Caption(), cena);
    EXPECT_FALSE(o().SPC_rychle_vyhladanie.Visible());

    ok(pouzivatel::klik_na_bunku(o(), QStringLiteral("Tabulka_specifikacie"), 1, 2));
    const QString druhyKod = t.Cells(spc::KOD, 2);
    klik("Doplniprzdyriadokdozoznamu1");
    EXPECT_EQ(t.Cells(spc::KOD, 2), QString());
    EXPECT_EQ(t.Cells(spc::KOD, 3), druhyKod);
    EXPECT_EQ(t.RowCount(), riadkov + 2);
    EXPECT_TRUE(spravy().isEmpty());
}

} // namespace
} // namespace fumora
