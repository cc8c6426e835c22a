// The sales desk on the bundled data: states in the quote file, the find
// window's figures, the e-mail hand-over, the job's document and the order.

#include "beh/aplikacia.h"
#include "beh/bez_okna.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "predaj/pult.h"
#include "predaj/zakazka.h"
#include "print/okno_tlac.h"
#include "quote/okno_najst_ponuku.h"
#include "quote/ponuka_subor.h"
#include "quote/stav_ponuky.h"
#include "quote/zivotny_cyklus.h"
#include "quote/zoznam_ponuk.h"
#include "tables/funkcie.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/vyrobca.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

const QString kVzor1 = u("Vzor 1 - TRIA DN 150.fcp");
const QString kVzor2 = u("Vzor 2 - OMNA DN 160.fcp");

// The named values of a quote file as the grid loader reads them.
QHash<QString, QString> hodnoty_suboru(const QString &subor)
{
    TPubStrGrid g;
    g.LoadFromFile(subor);
    QHash<QString, QString> h;
    for (int r = 2; r <= 92; ++r)
        if (!g.Cells(2, r).isEmpty())
            h.insert(g.Cells(2, r), g.Cells(3, r));
    return h;
}

int stran_pdf(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") +
               pdf.count("/Type /Page>") + pdf.count("/Type /Page/"));
}

class Pult : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.nastavCas(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
        beh::zobraz_bez_prihlasenia(app);
    }
    TFUMORA_systems &o() { return *app.FUMORA_systems; }
    QString ponuka(const QString &meno) const { return p.subor(u("ponuky\\") + meno); }
    void otvor(const QString &meno) { ASSERT_TRUE(CP_otvorit_subor(o(), ponuka(meno))); }

    test::ProgramovyPriecinok p{true};
    ZaznamPlatforma platforma{QDir::tempPath()};
    Aplikacia app{p.prostredie(), platforma};
};

// Set in the window and saved, the state, its date, the follow-up and the
// job come back with the file; an older file is "Rozpracovaná"; the grid
// loader (the reader of every older version) writes the new file back
// byte for byte, keys and all.
TEST_F(Pult, StavVSubore)
{
    EXPECT_EQ(nacitaj_zhrnutie(ponuka(kVzor1)).stav, StavPonuky::Rozpracovana);
    otvor(kVzor1);
    EXPECT_EQ(stav_otvorenej(o()), StavPonuky::Rozpracovana);
    ZmenaStavu z;
    z.stav = StavPonuky::Odoslana;
    z.pripomenut = u("09.01.2027");
    z.poznamka = u("zavolať pánovi Horváthovi");
    z.zakazka = u("Dom Horváth");
    ASSERT_TRUE(CP_zmen_stav(o(), z));
    CP_zavriet(o());

    const QHash<QString, QString> h = hodnoty_suboru(ponuka(kVzor1));
    EXPECT_EQ(h.value(u("stav")), u("Odoslaná"));
    EXPECT_EQ(h.value(u("stav_datum")), u("02.01.2027"));
    EXPECT_EQ(h.value(u("pripomenut")), u("09.01.2027"));
    EXPECT_EQ(h.value(u("pripomenut_poznamka")), u("zavolať pánovi Horváthovi"));
    EXPECT_EQ(h.value(u("zakazka")), u("Dom Horváth"));
    EXPECT_EQ(h.value(u("cislo_ponuky")), u("1"));

    otvor(kVzor1);
    EXPECT_EQ(stav_otvorenej(o()), StavPonuky::Odoslana);
    EXPECT_EQ(o().CP_Hodnoty.Values(u("zakazka")), u("Dom Horváth"));
    // A copy as a new quote is a new offer: in work, no follow-up, no job.
    ASSERT_TRUE(pouzivatel::klik(o(), u("TL_m_kopirovat_ako_novu")).ok());
    EXPECT_EQ(stav_otvorenej(o()), StavPonuky::Rozpracovana);
    EXPECT_TRUE(o().TL_m_stav_rozpracovana.Checked());
    for (const char *k : {"stav_datum", "pripomenut", "pripomenut_poznamka", "zakazka"})
        EXPECT_TRUE(o().CP_Hodnoty.Values(u(k)).isEmpty()) << k;
    // Closing the copy unsaved leaves the original as it was.
    p.dialogy().odpovedz(Tlacidlo::No);
    CP_zavriet(o());
    EXPECT_EQ(hodnoty_suboru(ponuka(kVzor1)).value(u("stav")), u("Odoslaná"));

    const QByteArray novy = p.citaj(u("ponuky\\") + kVzor1);
    TPubStrGrid stara;
    stara.LoadFromFile(ponuka(kVzor1));
    stara.SaveToFile(p.subor(u("kopia.fcp")));
    EXPECT_EQ(p.citaj(u("kopia.fcp")), novy);
}

// A quote that is not open: only its value block changes, the rest of the
// file is the same, the previous file is the ".bak"; a file cut short is
// refused and stays as it was.
TEST_F(Pult, ZmenaZatvorenejPonuky)
{
    const QString subor = ponuka(kVzor2);
    const QByteArray pred = p.citaj(u("ponuky\\") + kVzor2);
    ZmenaStavu z;
    z.stav = StavPonuky::Prijata;
    EXPECT_EQ(zmen_stav_suboru(p.prostredie(), subor, z), std::nullopt);
    EXPECT_EQ(p.citaj(u("ponuky\\Vzor 2 - OMNA DN 160.bak")), pred);

    TPubStrGrid a, b;
    a.LoadFromBytes(pred);
    b.LoadFromFile(subor);
    ASSERT_EQ(a.RowCount(), b.RowCount());
    int ine = 0;
    for (int r = 0; r < a.RowCount(); ++r)
        for (int c = 0; c < a.ColCount(); ++c)
            if (a.Cells(c, r) != b.Cells(c, r)) {
                ++ine;
                EXPECT_TRUE((r >= 2 && r <= 92 && c >= 2 && c <= 3) || (r == 1 && c == 2))
                    << c << "," << r;
            }
    EXPECT_EQ(ine, 5); // two keys with their values, the pair count
    EXPECT_EQ(nacitaj_zhrnutie(subor).stav, StavPonuky::Prijata);
    EXPECT_EQ(nacitaj_zhrnutie(subor).stav_datum, u("02.01.2027"));

    // Again: the keys change in place.
    z.stav = StavPonuky::Objednana;
    EXPECT_EQ(zmen_stav_suboru(p.prostredie(), subor, z), std::nullopt);
    TPubStrGrid c;
    c.LoadFromFile(subor);
    EXPECT_EQ(c.Cells(2, 1), b.Cells(2, 1));

    const QByteArray cely = p.citaj(u("ponuky\\") + kVzor2);
    p.zapis(u("ponuky\\rez.fcp"), cely.left(cely.size() / 2));
    EXPECT_NE(zmen_stav_suboru(p.prostredie(), ponuka(u("rez.fcp")), z), std::nullopt);
    EXPECT_EQ(p.citaj(u("ponuky\\rez.fcp")), cely.left(cely.size() / 2));
    EXPECT_FALSE(QFileInfo::exists(ponuka(u("rez.bak"))));
}

// A hand-made quote: the value block and the composition header only.
void zapis_ponuku(const QString &subor, const QList<std::pair<const char *, QString>> &hodnoty,
                  const QString &system)
{
    TPubStrGrid g;
    g.SetColCount(50);
    g.SetRowCount(121);
    g.SetCell(1, 1, u("hodnoty"));
    g.SetCell(2, 1, QString::number(hodnoty.size() + 1));
    g.SetCell(3, 1, u("2"));
    g.SetCell(2, 2, u("Key"));
    for (int i = 0; i < hodnoty.size(); ++i) {
        g.SetCell(2, 3 + i, QString::fromUtf8(hodnoty.at(i).first));
        g.SetCell(3, 3 + i, hodnoty.at(i).second);
    }
    g.SetCell(2, 102, system);
    g.SetCell(3, 102, u("7"));
    g.SetCell(5, 102, u("150"));
    g.SaveToFile(subor);
}

// Five quotes on 02.01.2027, worked out by hand:
//  a Rozpracovaná  05.12.2026, valid to 20.12.2026: "po platnosti", 1 000,00, job "Dom"
//  b Odoslaná      10.12.2026, valid to 10.01.2027, follow-up today,   2 500,50
//  c Prijatá       01.06.2026, valid to 01.07.2026 (decided: no mark), 4 000,00
//  d Zamietnutá    15.11.2025 (over a year ago), follow-up 01.01.2027,  300,00, job "Dom"
//  e Objednaná     03.01.2026 (the last day within the 12 months),     999,00
// Open: a and b, 3 500,50 with VAT. Last 12 months: a, b, c, e; accepted
// c and e: 2 of 4, 50 %.
class Pult_stol : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.nastavCas(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
        const auto ponuka = [this](const char *meno, const char *stav, const char *datum,
                                   const char *platnost, const char *cena, const char *pripomenut,
                                   const char *zakazka) {
            QList<std::pair<const char *, QString>> h{{"cislo_ponuky", u(meno)},
                                                      {"nazov_cenovej_ponuky", u(meno)},
                                                      {"za_urcena1", u("Zákazník ") + u(meno)},
                                                      {"datum_dna", u(datum)},
                                                      {"datum_platnosti", u(platnost)},
                                                      {"cena_koncova_s_DPH", u(cena)}};
            if (*stav)
                h.append({"stav", u(stav)});
            if (*pripomenut)
                h.append({"pripomenut", u(pripomenut)});
            if (*zakazka)
                h.append({"zakazka", u(zakazka)});
            zapis_ponuku(priecinok.filePath(u(meno) + u(".fcp")), h, u("TRIA"));
        };
        ponuka("1", "", "05.12.2026", "20.12.2026", "1000", "", "Dom");
        ponuka("2", "Odoslaná", "10.12.2026", "10.01.2027", "2500,5", "02.01.2027", "");
        ponuka("3", "Prijatá", "01.06.2026", "01.07.2026", "4 000,00", "", "");
        ponuka("4", "Zamietnutá", "15.11.2025", "01.12.2025", "300", "01.01.2027", "Dom");
        ponuka("5", "Objednaná", "03.01.2026", "03.02.2026", "999", "", "");
        okno.zmen_stav = [this](const QString &subor, const ZmenaStavu &z) {
            return zmen_stav_suboru(p.prostredie(), subor, z);
        };
        okno.nacitaj(priecinok.path());
        okno.Show();
    }

    QStringList stlpec(StlpecPonuky s) const
    {
        QStringList t;
        for (int r = 1; r < okno.zoznam.RowCount(); ++r)
            t << okno.zoznam.Cells(int(s), r);
        return t;
    }

    test::ProgramovyPriecinok p;
    QTemporaryDir priecinok;
    TNajst_ponuku okno{p.prostredie()};
};

TEST_F(Pult_stol, FiltreZnackyASucty)
{
    // The job's quotes stand together.
    EXPECT_EQ(stlpec(StlpecPonuky::Cislo), QStringList({u("1"), u("4"), u("2"), u("3"), u("5")}));
    EXPECT_EQ(stlpec(StlpecPonuky::Stav),
              QStringList({u("Rozpracovaná"), u("Zamietnutá"), u("Odoslaná"), u("Prijatá"),
                           u("Objednaná")}));
    EXPECT_EQ(stlpec(StlpecPonuky::Platnost),
              QStringList({u("20.12.2026 – po platnosti"), u("01.12.2025"), u("10.01.2027"),
                           u("01.07.2026"), u("03.02.2026")}));
    EXPECT_EQ(stlpec(StlpecPonuky::Pripomenut),
              QStringList({u(""), u("⚑ 01.01.2027"), u("⚑ 02.01.2027"), u(""), u("")}));

    const PultPonuk &s = okno.pult();
    EXPECT_EQ(s.otvorenych, 2);
    EXPECT_FLOAT_EQ(s.suma_otvorenych_s_DPH, 3500.5f);
    EXPECT_EQ(s.za_rok, 4);
    EXPECT_EQ(s.prijatych_za_rok, 2);
    // The thousands are set off by a no-break space, as on the printed quote.
    EXPECT_EQ(okno.LA_otvorene.Caption(), u("Otvorené ponuky: 2, spolu s DPH 3\u00a0500,50"));
    EXPECT_EQ(okno.LA_stavy.Caption(),
              u("Rozpracovaná: 1   Odoslaná: 1   Prijatá: 1   Zamietnutá: 1   Objednaná: 1   |   "
                "Prijaté za 12 mesiacov: 2 z 4 (50 %)"));

    // The filter narrows the list, not the figures.
    ASSERT_TRUE(pouzivatel::vyber(okno, u("CB_filter_stavu"), u("Odoslaná")).ok());
    EXPECT_EQ(stlpec(StlpecPonuky::Cislo), QStringList({u("2")}));
    EXPECT_EQ(okno.pult().otvorenych, 2);
    ASSERT_TRUE(pouzivatel::vyber(okno, u("CB_filter_stavu"), u("Všetky stavy")).ok());
    EXPECT_EQ(okno.zobrazene().size(), 5u);
}

// The state set in the window goes into the file; the list and the figures
// follow, the quote stays chosen.
TEST_F(Pult_stol, StavZOkna)
{
    ASSERT_TRUE(pouzivatel::klik_na_bunku(okno, u("LV_ponuky"), 1, 3).ok()); // quote 2
    ASSERT_TRUE(pouzivatel::vyber(okno, u("CB_nastav_stav"), u("Prijatá")).ok());
    ASSERT_TRUE(pouzivatel::klik(okno, u("TL_nastav_stav")).ok());
    EXPECT_EQ(nacitaj_zhrnutie(priecinok.filePath(u("2.fcp"))).stav, StavPonuky::Prijata);
    ASSERT_NE(okno.vybrana(), nullptr);
    EXPECT_EQ(okno.vybrana()->cislo, u("2"));
    EXPECT_EQ(okno.pult().otvorenych, 1);
    EXPECT_EQ(okno.pult().prijatych_za_rok, 3);

    // A follow-up: a date that does not read is asked again; the note after.
    p.dialogy().odpovedz(std::optional(u("31.02.2027")));
    p.dialogy().odpovedz(Tlacidlo::Ok);
    p.dialogy().odpovedz(std::optional(u("15.1.2027")));
    p.dialogy().odpovedz(std::optional(u("poslať zálohovú faktúru")));
    ASSERT_TRUE(pouzivatel::klik(okno, u("TL_pripomenut")).ok());
    EXPECT_TRUE(p.dialogy().spravy().contains(
        u("Dátum >31.02.2027< nie je platný, zadajte ho ako dd.mm.rrrr.")));
    const ZhrnutiePonuky z = nacitaj_zhrnutie(priecinok.filePath(u("2.fcp")));
    EXPECT_EQ(z.pripomenut, u("15.01.2027"));
    EXPECT_EQ(z.poznamka, u("poslať zálohovú faktúru"));
}

// A stand-in for the desktop's mail program on the search path.
class Posta
{
public:
    Posta()
    {
        const QString skript = m_dir.filePath(u("xdg-email"));
        QFile f(skript);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.args\"\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }
    ~Posta() { qputenv("PATH", m_path); }
    // The arguments it was started with, once it has run.
    QStringList argumenty() const
    {
        const QString subor = m_dir.filePath(u("xdg-email.args"));
        for (int i = 0; i < 200 && !QFileInfo::exists(subor); ++i)
            QThread::msleep(25);
        QThread::msleep(50);
        QFile f(subor);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList a = QString::fromUtf8(f.readAll()).split(QChar(0));
        a.removeLast();
        return a;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

// With the mail program: the customer's address, the subject and body, the
// quote's PDF attached; the state "Odoslaná". An address that would carry
// more than an address is left out, never passed on.
TEST_F(Pult, EmailCezXdgEmail)
{
    Posta posta;
    platforma.spustajProgramy = true;
    otvor(kVzor1);
    ASSERT_TRUE(pouzivatel::pis(o(), u("ZA_email"), u("horvath@example.sk")).ok());
    ASSERT_TRUE(pouzivatel::klik(o(), u("TL_m_odoslat_email")).ok());

    const QStringList a = posta.argumenty();
    ASSERT_EQ(a.size(), 8) << a.join(u("|")).toStdString();
    EXPECT_EQ(a.mid(0, 2), QStringList({u("--utf8"), u("--subject")}));
    EXPECT_EQ(a.at(2), u("Cenová ponuka č. 1 – Vzor 1 - TRIA DN 150"));
    EXPECT_EQ(a.at(3), u("--body"));
    EXPECT_TRUE(a.at(4).startsWith(u("Dobrý deň,\n")));
    EXPECT_TRUE(a.at(4).contains(u("Ponuka platí do ") + o().Datum_platnosti.Text() + u(".")));
    EXPECT_TRUE(a.at(4).contains(u("S pozdravom\n") + o().ZA_Memo1.Lines().at(0).trimmed()));
    EXPECT_EQ(a.at(5), u("--attach"));
    EXPECT_EQ(a.at(7), u("mailto:horvath@example.sk"));
    QFile pdf(a.at(6));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << a.at(6).toStdString();
    const QByteArray obsah = pdf.readAll();
    EXPECT_TRUE(obsah.startsWith("%PDF"));
    EXPECT_EQ(stran_pdf(obsah), app.tlacovy_formular->LIST_POCET);
    QDir(QFileInfo(a.at(6)).path()).removeRecursively();
    EXPECT_EQ(stav_otvorenej(o()), StavPonuky::Odoslana);
    EXPECT_TRUE(o().ponuka_ulozena);

    for (const char *zla : {"a@b.sk?cc=cudzi@x.sk", "--help x@y.sk", "a@b.sk,c@d.sk"}) {
        Email e;
        e.adresa = u(zla);
        const QStringList arg = argumenty_xdg_email(e);
        EXPECT_EQ(arg.last(), u("mailto:")) << zla;
        EXPECT_EQ(QUrl(mailto(e)).path(), u("")) << zla;
    }
}

// Without one: the PDF beside the quote, a mailto: address with the
// subject and body, a message saying where the PDF lies, the state kept.
TEST_F(Pult, EmailBezPostovehoProgramu)
{
    otvor(kVzor1);
    ASSERT_TRUE(pouzivatel::pis(o(), u("ZA_email"), u("horvath@example.sk")).ok());
    ASSERT_TRUE(pouzivatel::klik(o(), u("TL_m_odoslat_email")).ok());
    ASSERT_EQ(platforma.programy.size(), 1);
    EXPECT_EQ(platforma.programy.at(0).at(0), u("xdg-email"));
    const QString pdf = p.subor(u("ponuky\\Cenová ponuka 1.pdf"));
    EXPECT_TRUE(p.citaj(u("ponuky\\Cenová ponuka 1.pdf")).startsWith("%PDF"));
    ASSERT_EQ(platforma.otvorene.size(), 1);
    const QUrl url(platforma.otvorene.at(0));
    EXPECT_EQ(url.scheme(), u("mailto"));
    EXPECT_EQ(url.path(), u("horvath@example.sk"));
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue(u("subject"), QUrl::FullyDecoded),
              u("Cenová ponuka č. 1 – Vzor 1 - TRIA DN 150"));
    EXPECT_TRUE(q.queryItemValue(u("body"), QUrl::FullyDecoded).startsWith(u("Dobrý deň,\n")));
    EXPECT_EQ(p.dialogy().spravy().last(),
              u("Program na e-mail sa nedá spustiť s prílohou. Otvorila sa nová správa; PDF "
                "ponuky je uložené v >%1<, priložte ho k nej.")
                  .arg(QDir::toNativeSeparators(pdf)));
    EXPECT_EQ(stav_otvorenej(o()), StavPonuky::Rozpracovana);
}

// Two chimneys in one job: the first page's totals are the sums of the
// quotes' final prices, the pages those of the quotes plus one, each of
// them headed with its chimney.
TEST_F(Pult, Zakazka)
{
    for (const QString &m : {kVzor1, kVzor2}) {
        ZmenaStavu z;
        z.zakazka = u("Dom Horváth");
        ASSERT_EQ(zmen_stav_suboru(p.prostredie(), ponuka(m), z), std::nullopt);
    }
    QString chyba;
    const std::optional<Zakazka> z =
        priprav_zakazku(o(), *app.tlacovy_formular, o().cesta_ponuky, u("Dom Horváth"), &chyba);
    ASSERT_TRUE(z) << chyba.toStdString();
    ASSERT_EQ(z->ponuky.size(), 2u);

    float bez = 0, s = 0;
    int stran = 1;
    for (std::size_t i = 0; i < 2; ++i) {
        const QHash<QString, QString> h = hodnoty_suboru(z->ponuky[i].subor);
        bez += h.value(u("cena_koncova_bez_DPH")).replace(u(","), u(".")).toFloat();
        s += h.value(u("cena_koncova_s_DPH")).replace(u(","), u(".")).toFloat();
        stran += int(rozloz_strany(z->udaje[i]).size());
    }
    EXPECT_FLOAT_EQ(z->bez_DPH, bez);
    EXPECT_FLOAT_EQ(z->s_DPH, s);

    const std::vector<ZaznamStrany> strany = rozloz_zakazku(*z);
    ASSERT_EQ(int(strany.size()), stran);
    QStringList prva;
    for (const Kresba &k : strany.front())
        prva << k.text;
    EXPECT_TRUE(prva.contains(format_ceny(cislo_na_text(bez)))) << prva.join(u("|")).toStdString();
    EXPECT_TRUE(prva.contains(format_ceny(cislo_na_text(s))));
    EXPECT_TRUE(prva.contains(u("Spolu za zákazku")));
    int nadpisov = 0;
    for (std::size_t i = 1; i < strany.size(); ++i)
        for (const Kresba &k : strany[i])
            if (k.text.startsWith(u("Komín ")) && k.text.endsWith(u(" z 2")))
                ++nadpisov;
    EXPECT_EQ(nadpisov, stran - 1);

    const QString subor = p.subor(u("zakazka.pdf"));
    ASSERT_TRUE(uloz_zakazku_pdf(*z, subor, &chyba)) << chyba.toStdString();
    EXPECT_EQ(stran_pdf(p.citaj(u("zakazka.pdf"))), stran);

    EXPECT_FALSE(priprav_zakazku(o(), *app.tlacovy_formular, o().cesta_ponuky, u("iná"), &chyba));
    EXPECT_EQ(chyba, u("Zákazka >iná< nemá v priečinku ponúk žiadnu ponuku."));
}

// The order read back as the maker's system reads it: its codes and counts
// are the specification's, for all the quote's chimneys; only an accepted
// quote is ordered from the menu.
TEST_F(Pult, Objednavka)
{
    otvor(kVzor1);
    const auto precitaj = [](const QByteArray &b) {
        std::vector<QStringList> riadky;
        for (const QString &r : z_cp1250(b).split(u("\r\n"), Qt::SkipEmptyParts))
            riadky.push_back(r.split(QLatin1Char(';')));
        return riadky;
    };
    const TPubStrGrid &t = o().Tabulka_specifikacie;
    for (int kominov : {1, 3}) {
        const std::vector<QStringList> csv = precitaj(objednavka_csv(t, kominov));
        ASSERT_FALSE(csv.empty());
        EXPECT_EQ(csv[0], QStringList({u("SAP_KOD"), u("NAZOV"), u("POCET"), u("MJ")}));
        std::size_t i = 1;
        for (int r = 1; r < t.RowCount(); ++r) {
            if (t.Cells(1, r).isEmpty())
                continue;
            ASSERT_LT(i, csv.size());
            EXPECT_EQ(csv[i],
                      QStringList({t.Cells(1, r), t.Cells(2, r),
                                   QString::number(t.Cells(3, r).toInt() * kominov), u("ks")}));
            ++i;
        }
        EXPECT_EQ(i, csv.size());
    }

    ASSERT_TRUE(pouzivatel::klik(o(), u("TL_m_objednat")).ok());
    EXPECT_TRUE(p.dialogy().spravy().last().startsWith(u("Objednať u výrobcu možno len prijatú")));
    EXPECT_FALSE(QFileInfo::exists(ponuka(u("Objednavka 1.csv"))));
    ASSERT_TRUE(pouzivatel::klik(o(), u("TL_m_stav_prijata")).ok());
    ASSERT_TRUE(pouzivatel::klik(o(), u("TL_m_objednat")).ok());
    EXPECT_EQ(p.citaj(u("ponuky\\Objednavka 1.csv")), objednavka_csv(t, 1));
    ASSERT_FALSE(platforma.programy.isEmpty());
    EXPECT_EQ(platforma.programy.last().last(), u("mailto:") + u(FUMORA_OBJEDNAVKY));
}

// Counts in the desk's messages agree with their noun.
TEST(PocetSlovom, SlovenskaZhoda)
{
    const std::pair<qint64, const char *> pripady[] = {
        {0, "0 komínov"}, {1, "1 komín"},   {2, "2 komíny"},
        {4, "4 komíny"},  {5, "5 komínov"}, {11, "11 komínov"},
    };
    for (const auto &[n, text] : pripady)
        EXPECT_EQ(s_poctom(n, u("komín"), u("komíny"), u("komínov")), u(text));
}

} // namespace
} // namespace fumora
