// A dealer's tools: why each specification line is there, copying a quote
// as a new one, the specification as CSV, and the window that finds quotes.

#include "engine/povod.h"
#include "engine/specifikacia.h"
#include "quote/nastroje_ponuky.h"
#include "tables/funkcie.h"
#include "tests/quote/ponuka.h"

#include <QFileInfo>

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// A CSV reader as a spreadsheet reads: ";" between fields, quoted fields
// with doubled quotes, CR LF between records.
QList<QStringList> citaj_csv(const QString &text)
{
    QList<QStringList> zaznamy;
    QStringList zaznam;
    QString pole;
    bool vUvodzovkach = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (vUvodzovkach) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                pole += text.at(++i);
            else if (c == QLatin1Char('"'))
                vUvodzovkach = false;
            else
                pole += c;
        } else if (c == QLatin1Char('"')) {
            vUvodzovkach = true;
        } else if (c == QLatin1Char(';')) {
            zaznam << pole;
            pole.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                   text.at(i + 1) == QLatin1Char('\n')) {
            zaznam << pole;
            zaznamy << zaznam;
            zaznam.clear();
            pole.clear();
            ++i;
        } else {
            pole += c;
        }
    }
    return zaznamy;
}

class Nastroje : public test::Ponuka_test
{
protected:
    TPubStrGrid &t() { return o().Tabulka_specifikacie; }
    QString povod(int r) { return PovodRiadkov::pre(t())->povod(r); }
    QString povod(const QString &kod) { return povod(riadok_prvku(t(), kod)); }
    // Origins of every line with a code, top to bottom.
    QStringList povody()
    {
        QStringList p;
        for (int r = 1; r < t().RowCount(); ++r)
            if (!t().Cells(spc::KOD, r).isEmpty())
                p << povod(r);
        return p;
    }
    QStringList kody()
    {
        QStringList k;
        for (int r = 1; r < t().RowCount(); ++r)
            if (!t().Cells(spc::KOD, r).isEmpty())
                k << t().Cells(spc::KOD, r);
        return k;
    }
    // An elbow or reducer tick the user can reach and has not ticked: a
    // click on it rebuilds the table.
    const TCheckBox *iny_tick()
    {
        for (const TCheckBox *c : {&o().d_koleno45, &o().d_koleno30, &o().d_koleno90, &o().d_red2})
            if (!pouzivatel::nedosiahnutelny(o(), *c) && !c->Checked())
                return c;
        return nullptr;
    }
    // Saves the open, never saved quote into the quotes folder.
    void uloz_ako(const QString &meno)
    {
        odpovedz(ponuky(meno));
        o().op.TL_m_ulozit_akoClick(); // "Uložiť ako ...": always the dialog
        ASSERT_TRUE(o().ponuka_ulozena);
    }
};

// Ticks, running-metre slots and the clip rule of a TRIA assembly, a fixed
// code of OMNA NOBILA; the origins follow the lines through +1, deletion,
// insertion and a reordering, and a reopened quote says where it came from.
TEST_F(Nastroje, PovodRiadkov)
{
    spusti();
    postav("TL_tria", "150", "8");
    ASSERT_FALSE(kody().isEmpty());

    // Every line comes from a ticked control, a slot or the clip rule.
    const QString slot1 = o().BM_p1.Text();
    const QString spona = o().BM_p4.Text();
    ASSERT_FALSE(slot1.isEmpty());
    ASSERT_FALSE(spona.isEmpty());
    EXPECT_TRUE(povod(slot1).contains(
        u("bežné metre: slot 1 (BM_p1), dĺžka %1 mm").arg(o().BM_dlzka1.Text())))
        << povod(slot1).toStdString();
    EXPECT_TRUE(povod(spona).contains(u("pravidlo spôn systému TRIA")))
        << povod(spona).toStdString();
    const TCheckBox &tick = o().d_Meidinger.Checked() ? o().d_Meidinger : o().d_kominove_ustie;
    ASSERT_TRUE(tick.Checked());
    EXPECT_EQ(povod(tick.Hint()), povod::ovladac(tick));
    EXPECT_TRUE(povod::ovladac(tick).startsWith(u("ovládač %1 „").arg(tick.Name())));
    for (const QString &p : povody())
        EXPECT_FALSE(p.isEmpty());

    // +1 is a hand edit of that line; deleting the line above keeps the rest.
    const QStringList predtym = povody();
    const QStringList kodyPredtym = kody();
    const int r = riadok_prvku(t(), tick.Hint());
    t().SetRow(r);
    klik("tl_m_pp");
    EXPECT_EQ(povod(r), povod::ovladac(tick) + u("; ručná úprava"));
    const QString miska = o().d_miska1.Hint();
    ASSERT_LT(riadok_prvku(t(), miska), r);
    t().SetRow(riadok_prvku(t(), miska));
    klik("TL_zmaz_riadok");
    QStringList bezMisky = kodyPredtym;
    bezMisky.removeOne(miska);
    EXPECT_EQ(kody(), bezMisky);
    EXPECT_EQ(povod(tick.Hint()), povod::ovladac(tick) + u("; ručná úprava"));

    // A reordering in one bulk update (as a sort does): origins go with codes.
    const int a = 1, b = 2;
    const QStringList pa = {povod(a)}, pb = {povod(b)};
    t().BeginUpdate();
    for (int c = 0; c < t().ColCount(); ++c) {
        const QString x = t().Cells(c, a);
        t().SetCell(c, a, t().Cells(c, b));
        t().SetCell(c, b, x);
    }
    t().EndUpdate();
    EXPECT_EQ(QStringList{povod(a)}, pb);
    EXPECT_EQ(QStringList{povod(b)}, pa);

    // The quick search inserts above the current line.
    t().SetRow(1);
    klik("doplniprvokzdatabzy1");
    ok(pouzivatel::vyber(o(), u("CB_zoznam_KOD"), o().CB_zoznam_KOD.Items().at(5)));
    klik("TL_vlozit_prvok");
    EXPECT_EQ(povod(1), povod::rychle_vyhladanie());
    EXPECT_EQ(QStringList{povod(b + 1)}, pa);

    // The file keeps no origins.
    uloz_ako(u("povod.fcp"));
    klik("TL_m_zavriet");
    odpovedz(ponuky(u("povod.fcp")));
    klik("TL_m_Otvorit");
    ASSERT_EQ(o().nazov_cenovej_ponuky, u("povod.fcp"));
    ASSERT_FALSE(povody().isEmpty());
    EXPECT_EQ(povody(), QStringList(povody().size(), povod::ulozena_ponuka()));
    klik("TL_m_zavriet");

    // A fixed code of the system.
    postav("TL_OMNANOBILA", "160", "6");
    ASSERT_GT(riadok_prvku(t(), u("K007")), 0) << kody().join(u(" ")).toStdString();
    EXPECT_EQ(povod(u("K007")), u("pevný kód K007 systému OMNA NOBILA"));
}

// A tick rebuilds the table from the components: an element the quick
// search inserted and a count changed by hand come back with their origin;
// a hand count whose line the tick removed is said.
TEST_F(Nastroje, RucneUpravyPrezijuPrestavbu)
{
    spusti();
    postav("TL_tria", "150", "8");
    const TCheckBox &tick = o().d_Meidinger.Checked() ? o().d_Meidinger : o().d_kominove_ustie;
    const QString kod = tick.Hint();
    t().SetRow(riadok_prvku(t(), kod));
    klik("tl_m_pp");
    klik("tl_m_pp");
    const QString pocet = t().Cells(spc::POCET, riadok_prvku(t(), kod));
    t().SetRow(1);
    klik("doplniprvokzdatabzy1");
    QString vlozeny;
    for (const QString &k : o().CB_zoznam_KOD.Items())
        if (!k.isEmpty() && riadok_prvku(t(), k) <= 0) {
            vlozeny = k;
            break;
        }
    ASSERT_FALSE(vlozeny.isEmpty());
    ok(pouzivatel::vyber(o(), u("CB_zoznam_KOD"), vlozeny));
    klik("TL_vlozit_prvok");
    ASSERT_GT(riadok_prvku(t(), vlozeny), 0);

    // Any other component's tick rebuilds the table.
    const TCheckBox *iny = iny_tick();
    ASSERT_TRUE(iny);
    klik(iny->Name().toUtf8().constData());
    ASSERT_TRUE(iny->Checked());
    ASSERT_GT(riadok_prvku(t(), kod), 0);
    EXPECT_EQ(t().Cells(spc::POCET, riadok_prvku(t(), kod)), pocet);
    EXPECT_TRUE(povod(kod).contains(povod::rucna_uprava())) << povod(kod).toStdString();
    ASSERT_GT(riadok_prvku(t(), vlozeny), 0) << "the inserted element is lost";
    EXPECT_EQ(povod(vlozeny), povod::rychle_vyhladanie());
    EXPECT_TRUE(spravy().isEmpty()) << spravy().join(u("\n")).toStdString();

    // Its own component unticked: the hand count cannot come back.
    klik(tick.Name().toUtf8().constData());
    ASSERT_FALSE(tick.Checked());
    EXPECT_LE(riadok_prvku(t(), kod), 0);
    ASSERT_EQ(spravy().size(), 1);
    EXPECT_TRUE(spravy().first().contains(kod)) << spravy().first().toStdString();
}

// A line deleted by hand stays deleted across the rebuilds other ticks
// cause, and comes back once its own component is ticked again.
TEST_F(Nastroje, ZmazanyRiadokOstaneZmazany)
{
    spusti();
    postav("TL_tria", "150", "8");
    const TCheckBox &tick = o().d_Meidinger.Checked() ? o().d_Meidinger : o().d_kominove_ustie;
    const QString kod = tick.Hint();
    ASSERT_GT(riadok_prvku(t(), kod), 0);
    t().SetRow(riadok_prvku(t(), kod));
    klik("TL_zmaz_riadok");
    ASSERT_LE(riadok_prvku(t(), kod), 0);

    // Two other ticks, each a rebuild: the line stays away.
    const TCheckBox *iny = iny_tick();
    ASSERT_TRUE(iny);
    for (int i = 0; i < 2; ++i) {
        klik(iny->Name().toUtf8().constData());
        EXPECT_LE(riadok_prvku(t(), kod), 0) << "tick " << i;
    }
    EXPECT_TRUE(spravy().isEmpty()) << spravy().join(u("\n")).toStdString();

    // Its own component unticked and ticked again: the line is back.
    klik(tick.Name().toUtf8().constData());
    ASSERT_FALSE(tick.Checked());
    klik(tick.Name().toUtf8().constData());
    ASSERT_TRUE(tick.Checked());
    ASSERT_GT(riadok_prvku(t(), kod), 0);
    EXPECT_EQ(povod(kod), povod::ovladac(tick));
    klik(iny->Name().toUtf8().constData());
    EXPECT_GT(riadok_prvku(t(), kod), 0) << "a returned line is not deleted again";

    // Deleted again, then a new assembly of the same system: it is whole.
    t().SetRow(riadok_prvku(t(), kod));
    klik("TL_zmaz_riadok");
    ASSERT_LE(riadok_prvku(t(), kod), 0);
    ASSERT_TRUE(o().op.CP_vynulovat);
    o().op.CP_vynulovat();
    postav("TL_tria", "150", "8");
    EXPECT_GT(riadok_prvku(t(), kod), 0) << "the previous assembly's deletion carried over";
}

// The copy is a new, unsaved quote numbered after every quote, of today with the customer and the
// specification; the file it came from stays byte for byte.
TEST_F(Nastroje, KopirovatAkoNovu)
{
    p.nastavCas(QDateTime(QDate(2027, 1, 31), QTime(9, 0)));
    spusti();
    EXPECT_FALSE(o().TL_m_kopirovat_ako_novu.Enabled());
    postav();
    ok(pouzivatel::pis(o(), u("ZA_memo_odberatel"), u("Šťastný Peter\nBratislava")));
    uloz_ako(u("Nová CP 1.fcp"));
    klik("TL_m_zavriet");
    p.zapis(u("ponuky\\Nová CP 2.fcp"), "x");

    p.nastavCas(QDateTime(QDate(2027, 3, 1), QTime(9, 0)));
    odpovedz(ponuky(u("Nová CP 1.fcp")));
    klik("TL_m_Otvorit");
    const QByteArray original = p.citaj(u("ponuky\\Nová CP 1.fcp"));
    const QList<QStringList> specifikacia = bunky(t());
    const QString cena = o().ZA_LA_h_cena_s_DPH.Caption();
    ASSERT_TRUE(o().TL_m_kopirovat_ako_novu.Enabled());
    klik("TL_m_kopirovat_ako_novu");

    // One more than any number in the folder: the sample quotes hold 1 and
    // 2, the saved one 3, the names 1 and 2.
    EXPECT_EQ(o().cislo_ponuky_label.Caption(), u("4"));
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 4"));
    EXPECT_FALSE(o().ponuka_ulozena);
    EXPECT_EQ(o().Datum_vyhotovenia.Text(), u("01.03.2027"));
    EXPECT_EQ(o().Datum_platnosti.Text(), u("01.04.2027"));
    EXPECT_EQ(o().ZA_Memo1.Lines().value(0), u("Ing. Ján Malý"));
    EXPECT_EQ(o().ZA_memo_odberatel.Lines(), QStringList({u("Šťastný Peter"), u("Bratislava")}));
    EXPECT_EQ(bunky(t()), specifikacia);
    EXPECT_EQ(o().ZA_LA_h_cena_s_DPH.Caption(), cena);

    // Saving goes through the dialog to the new quote's file.
    odpovedz(ponuky(u("Nová CP 4.fcp")));
    klik("TL_m_ulozit");
    EXPECT_TRUE(o().ponuka_ulozena);
    klik("TL_m_zavriet");
    EXPECT_EQ(p.citaj(u("ponuky\\Nová CP 1.fcp")), original);
    EXPECT_TRUE(QFileInfo::exists(ponuky(u("Nová CP 4.fcp"))));
}

// The CSV read back by a CSV reader: every line with its Slovak letters, a
// field holding ";" and quotes intact, totals last.
TEST_F(Nastroje, ExportCsv)
{
    spusti();
    EXPECT_FALSE(o().TL_m_export_csv.Enabled());
    postav();
    t().SetCell(spc::NAZOV, 1, u("Komínová „rúra“; \"Šťastný\""));

    const QString subor = p.subor(u("export"));
    odpovedz(subor);
    klik("TL_m_export_csv");
    ASSERT_TRUE(spravy().isEmpty()) << spravy().join(u("|")).toStdString();
    const QByteArray obsah = p.citaj(u("export.csv"));
    ASSERT_TRUE(obsah.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> csv = citaj_csv(QString::fromUtf8(obsah.mid(3)));

    ASSERT_EQ(csv.size(), kody().size() + 2);
    EXPECT_EQ(csv.first(),
              QStringList({u("Kód"), u("Názov"), u("Počet"), u("MJ"), u("Cena/MJ bez DPH"),
                           u("Cena bez DPH"), u("Hmotnosť/MJ (kg)"), u("Hmotnosť (kg)"), u("DN"),
                           u("Tlačový kód")}));
    auto dn = [this](int r) {
        return t().Cells(15, r).isEmpty() ? t().Cells(14, r)
                                          : t().Cells(14, r) + u("/") + t().Cells(15, r);
    };
    float hmotnost = 0;
    int i = 1;
    for (int r = 1; r < t().RowCount(); ++r) {
        if (t().Cells(spc::KOD, r).isEmpty())
            continue;
        const QStringList riadok = {
            t().Cells(1, r), t().Cells(2, r), t().Cells(3, r), u("ks"), t().Cells(4, r),
            t().Cells(5, r), t().Cells(6, r), t().Cells(7, r), dn(r),   t().Cells(22, r)};
        EXPECT_EQ(csv.at(i++), riadok);
        hmotnost += text_na_cislo(p.prostredie(), t().Cells(7, r));
    }
    EXPECT_EQ(csv.at(1).at(1), u("Komínová „rúra“; \"Šťastný\""));
    EXPECT_EQ(csv.last(), QStringList({u("Spolu"), u(""), u(""), u(""), u(""),
                                       o().SPC_LA_cena_bez_DPH.Caption(), u(""),
                                       cislo_na_text(hmotnost), u(""), u("")}));
}

// Text cells a spreadsheet would run as a formula get the leading
// apostrophe; numbers, also negative ones, stay numbers.
TEST(ExportCsvVzorce, TextyZacinajuceAkoVzorecSaNespustia)
{
    const std::pair<QString, QString> pripady[] = {
        {u("=cmd|' /C calc'!A0"), u("'=cmd|' /C calc'!A0")},
        {u("=HYPERLINK(\"http://x\";\"y\")"), u("'=HYPERLINK(\"http://x\";\"y\")")},
        {u("+1+cmd"), u("'+1+cmd")},
        {u("-2+3"), u("'-2+3")},
        {u("@SUM(A1)"), u("'@SUM(A1)")},
        {u("\tzaciatok"), u("'\tzaciatok")},
        {u("-12,5"), u("-12,5")},
        {u("+7"), u("+7")},
        {u("Rúra = 1 m"), u("Rúra = 1 m")},
    };
    Prostredie prostredie(QDir::tempPath());
    TPubStrGrid t;
    t.SetColCount(25);
    t.SetRowCount(2);
    for (const auto &[text, ocakavany] : pripady) {
        SCOPED_TRACE(text.toStdString());
        t.SetCell(spc::KOD, 1, u("30256"));
        t.SetCell(spc::NAZOV, 1, text);
        t.SetCell(spc::POCET, 1, text);
        const QList<QStringList> csv =
            citaj_csv(QString::fromUtf8(specifikacia_csv(prostredie, t).mid(3)));
        ASSERT_GE(csv.size(), 2);
        EXPECT_EQ(csv.at(1).at(1), ocakavany);
        EXPECT_EQ(csv.at(1).at(2), ocakavany);
    }
}

// The window lists every quote of the folder, an unreadable file as such;
// "stastny" finds "Šťastný"; the columns sort; a double-click and Enter open
// through the normal open command, which closes the open quote first.
TEST_F(Nastroje, NajstPonuku)
{
    spusti();
    postav();
    const char *zakaznici[] = {"Šťastný Peter", "Novák Ján", "Kováč Eva"};
    for (int i = 0; i < 3; ++i) {
        ok(pouzivatel::pis(o(), u("ZA_memo_odberatel"), u(zakaznici[i])));
        ok(pouzivatel::pis(o(), u("SU_doprava"), QString::number(100 * (3 - i))));
        uloz_ako(u("cp%1.fcp").arg(i));
    }
    p.zapis(u("ponuky\\zly.fcp"), QByteArray("\x01\x02 toto nie je ponuka\r\n", 22));

    klik("TL_m_najst_ponuku");
    TNajst_ponuku &h = *app->Najst_ponuku;
    ASSERT_TRUE(h.Visible());
    // Two sample quotes, three saved, one unreadable.
    ASSERT_EQ(h.ponuky().size(), 6u);
    ASSERT_EQ(h.zoznam.RowCount(), 7);
    int zly = 0;
    for (const ZhrnutiePonuky &z : h.ponuky())
        if (QFileInfo(z.subor).fileName() == u("zly.fcp")) {
            EXPECT_FALSE(z.chyba.isEmpty());
            ++zly;
        } else {
            EXPECT_TRUE(z.chyba.isEmpty()) << z.chyba.toStdString();
        }
    EXPECT_EQ(zly, 1);

    ok(pouzivatel::pis(h, u("ED_hladaj"), u("stastny")));
    ASSERT_EQ(h.zobrazene().size(), 1u);
    EXPECT_EQ(h.zoznam.Cells(int(StlpecPonuky::Zakaznik), 1), u("Šťastný Peter"));
    EXPECT_EQ(h.zoznam.Cells(int(StlpecPonuky::System), 1), u("TRIA"));
    EXPECT_EQ(h.zoznam.Cells(int(StlpecPonuky::DN), 1), u("150/250"));
    EXPECT_EQ(h.zoznam.Cells(int(StlpecPonuky::Subor), 1), u("cp0.fcp"));
    ok(pouzivatel::pis(h, u("ED_hladaj"), u("CP0 ŠŤASTNÝ")));
    EXPECT_EQ(h.zobrazene().size(), 1u);

    // Our three quotes by price with VAT, both ways.
    ok(pouzivatel::pis(h, u("ED_hladaj"), QString()));
    ASSERT_EQ(h.zobrazene().size(), 6u);
    auto nase = [&h] {
        QStringList s;
        for (int r = 1; r < h.zoznam.RowCount(); ++r)
            if (h.zoznam.Cells(int(StlpecPonuky::Subor), r).startsWith(u("cp")))
                s << h.zoznam.Cells(int(StlpecPonuky::Subor), r);
        return s;
    };
    const int cena = int(StlpecPonuky::Cena);
    ok(pouzivatel::klik_na_pevnu_bunku(h, u("LV_ponuky"), cena, 0));
    EXPECT_EQ(nase(), QStringList({u("cp2.fcp"), u("cp1.fcp"), u("cp0.fcp")}));
    ok(pouzivatel::klik_na_pevnu_bunku(h, u("LV_ponuky"), cena, 0));
    EXPECT_EQ(nase(), QStringList({u("cp0.fcp"), u("cp1.fcp"), u("cp2.fcp")}));
    // The unreadable file sorts last either way.
    EXPECT_EQ(h.zoznam.Cells(int(StlpecPonuky::Subor), 6), u("zly.fcp"));

    // The open quote, saved and unchanged since, is closed first.
    ok(pouzivatel::pis(h, u("ED_hladaj"), u("novak")));
    ok(pouzivatel::klik_na_bunku(h, u("LV_ponuky"), 0, 1));
    ok(pouzivatel::dvojklik(h, u("LV_ponuky")));
    EXPECT_FALSE(h.Visible());
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("cp1.fcp"));
    EXPECT_EQ(o().ZA_memo_odberatel.Lines().value(0), u("Novák Ján"));

    // Enter on an unreadable file says so and opens nothing.
    klik("TL_m_najst_ponuku");
    ok(pouzivatel::pis(h, u("ED_hladaj"), u("zly")));
    ASSERT_EQ(h.zobrazene().size(), 1u);
    p.dialogy().vymaz();
    QChar enter = QLatin1Char('\r');
    h.LV_ponuky.OnKeyPress(enter);
    EXPECT_EQ(spravy().size(), 1);
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("cp1.fcp"));

    ok(pouzivatel::pis(h, u("ED_hladaj"), u("kovac")));
    enter = QLatin1Char('\r');
    h.LV_ponuky.OnKeyPress(enter);
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("cp2.fcp"));
}

} // namespace
} // namespace fumora
