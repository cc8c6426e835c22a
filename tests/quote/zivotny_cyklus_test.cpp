// The quote's life: a new quote's number, author block and dates; saving
// through the dialog and silently; closing that never drops an unsaved quote;
// "späť"; opening while a quote is open; the menu states.

#include "quote/zivotny_cyklus.h"
#include "quote/zoznam_ponuk.h"
#include "tests/quote/ponuka.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

namespace fumora {
namespace {

using Druh = ZaznamDialogy::Zaznam::Druh;

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

class ZivotnyCyklus : public test::Ponuka_test
{
protected:
    // Enabled state of the six quote commands of the main menu.
    QList<bool> menu()
    {
        QList<bool> m;
        for (const TMenuItem *i : {&o().TL_m_vytvorit, &o().TL_m_Otvorit, &o().TL_m_ulozit,
                                   &o().TL_m_ulozit_ako, &o().TL_m_zavriet, &o().TL_m_vytlacit})
            m << i->Enabled();
        return m;
    }
    static QList<bool> otvorena() { return {false, false, true, true, true, true}; }
    static QList<bool> ziadna() { return {true, true, false, false, false, false}; }
};

// The next number after the highest, author block from the user data, today
// and 31 days on, the system choice, the menu for an open quote; the save
// dialog proposes the quote's own file in the quotes folder.
TEST_F(ZivotnyCyklus, NovaPonuka)
{
    p.zapis(u("ponuky\\Nová CP 1.fcp"), "x");
    p.zapis(u("ponuky\\Nová CP 3.fcp"), "x");
    p.nastavCas(QDateTime(QDate(2027, 1, 31), QTime(9, 0)));
    spusti();
    // Nothing to close at start: "Zavrieť" is disabled as with no quote open.
    EXPECT_EQ(menu(), ziadna()) << "at start";
    klik("TL_CP_vytvorit");

    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 4"));
    EXPECT_EQ(o().nazov_cenovej_ponuky_vygenerovany, u("Nová CP 4"));
    EXPECT_EQ(o().cislo_ponuky_label.Caption(), u("4"));
    EXPECT_EQ(o().ZA_Memo1.Lines(), QStringList({u("Ing. Ján Malý"), u("Komíny Malý s.r.o., Nitra"),
                                                 u("+421 900 000 001 maly@komin.example")}));
    EXPECT_EQ(o().Datum_vyhotovenia.Text(), u("31.01.2027"));
    EXPECT_EQ(o().Datum_platnosti.Text(), u("03.03.2027"));
    EXPECT_EQ(o().StatusBar1.Panel(5), o().cesta_ponuky + u("Nová CP 4.fcp"));
    EXPECT_TRUE(o().Panel_volba_systemu.Visible());
    EXPECT_FALSE(o().Panel_obsluha.Visible());
    EXPECT_FALSE(o().ponuka_ulozena);
    EXPECT_EQ(menu(), otvorena());

    klik("TL_m_ulozit");
    const auto ulozenia = dialogy(Druh::Uloz);
    ASSERT_EQ(ulozenia.size(), 1);
    EXPECT_EQ(ulozenia[0].titulok, u("Uložiť -  FUMORA cenovú ponuku"));
    EXPECT_EQ(ulozenia[0].text, u("Nová CP 4.fcp"));
    EXPECT_EQ(ulozenia[0].priecinok, o().cesta_ponuky);
    EXPECT_TRUE(spravy().isEmpty());
}

// Without the quotes folder numbering starts at 1; without user data the
// author block is empty, with unreadable user data creating says so.
TEST_F(ZivotnyCyklus, BezPriecinkaABezUdajov)
{
    QDir(p.subor(u("ponuky"))).removeRecursively();
    QFile::remove(p.subor(u("settings\\set_n1.fpl")));
    spusti();
    QFile::remove(p.subor(u("settings\\set_n1.fpl"))); // the settings dialog made one
    klik("TL_CP_vytvorit");
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 1"));
    EXPECT_EQ(o().ZA_Memo1.Lines(), QStringList({QString(), QString(), u(" ")}));
    EXPECT_TRUE(spravy().isEmpty());
    klik("btSpat");

    QDir().mkpath(p.subor(u("settings\\set_n1.fpl"))); // a folder cannot be read as a file
    klik("TL_CP_vytvorit");
    EXPECT_EQ(spravy(), QStringList{u("Pri vytvaraní cenovej ponuky nastala chyba.")});
    EXPECT_TRUE(chybovy_log().contains(u("Pri vytvaraní cenovej ponuky nastala chyba.")));
    EXPECT_FALSE(o().ponuka_ulozena);
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 1")) << "the steps before stay done";
}

// A new quote is saved through the dialog once: from then on it is that
// file, saved over silently (its previous version kept as ".bak"), while
// "Uložiť ako ..." still asks; once saved, closing asks nothing.
TEST_F(ZivotnyCyklus, NovaPonukaUlozenaDvakrat)
{
    spusti();
    postav();
    const QString subor = ponuky(u("Moja.fcp"));
    odpovedz(subor);
    klik("TL_m_ulozit");
    ASSERT_TRUE(o().ponuka_ulozena);
    const QByteArray prvy = p.citaj(u("ponuky\\Moja.fcp"));
    ASSERT_FALSE(prvy.isEmpty());
    klik("Button8"); // "Uložiť a zavrieť": saved and unchanged, so it only closes
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 1);
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());

    spusti();
    postav();
    odpovedz(subor);
    klik("TL_m_ulozit");
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Moja.fcp"));
    EXPECT_EQ(o().StatusBar1.Panel(5), subor);
    const QByteArray ulozeny = p.citaj(u("ponuky\\Moja.fcp"));
    pis("SU_doprava", u("41"));
    klik("TL_m_ulozit");
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 1) << "saved over its file without a dialog";
    EXPECT_EQ(p.citaj(u("ponuky\\Moja.bak")), ulozeny);
    EXPECT_TRUE(z_cp1250(p.citaj(u("ponuky\\Moja.fcp"))).contains(u("|41\r\n")));
    EXPECT_FALSE(QFileInfo::exists(ponuky(u("Nová CP 3.fcp"))));

    odpovedz(u("%1/Druha").arg(p.subor(u("ponuky")))); // the default extension is added
    o().op.TL_m_ulozit_akoClick();
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 2);
    EXPECT_TRUE(QFileInfo::exists(ponuky(u("Druha.fcp"))));
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Druha.fcp"));
    klik("TL_m_zavriet");
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 2);
    EXPECT_EQ(menu(), ziadna());
    EXPECT_TRUE(o().Panel_obsluha.Visible());
    EXPECT_FALSE(o().Panel_specifikacia.Visible());
    EXPECT_EQ(o().Tabulka_specifikacie.Cells(1, 1), QString());
}

// Changed after its last save, a quote is saved again on closing, silently
// over its file; one opened and closed without a change is not written.
TEST_F(ZivotnyCyklus, ZmenaPoUlozeniSaUlozi)
{
    spusti();
    postav();
    odpovedz(ponuky(u("Zmena.fcp")));
    klik("TL_m_ulozit");
    pis("SU_doprava", u("77"));
    klik("TL_m_zavriet");
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 1);
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_TRUE(z_cp1250(p.citaj(u("ponuky\\Zmena.fcp"))).contains(u("|77\r\n")));

    const QByteArray subor = p.citaj(u("ponuky\\Zmena.fcp"));
    const QByteArray zaloha = p.citaj(u("ponuky\\Zmena.bak"));
    const QDateTime zapisany = QFileInfo(ponuky(u("Zmena.fcp"))).lastModified();
    odpovedz(ponuky(u("Zmena.fcp")));
    klik("TL_m_Otvorit");
    ASSERT_EQ(o().nazov_cenovej_ponuky, u("Zmena.fcp"));
    klik("TL_m_zavriet");
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_EQ(p.citaj(u("ponuky\\Zmena.fcp")), subor);
    EXPECT_EQ(p.citaj(u("ponuky\\Zmena.bak")), zaloha) << "the backup was replaced";
    EXPECT_EQ(QFileInfo(ponuky(u("Zmena.fcp"))).lastModified(), zapisany);

    odpovedz(ponuky(u("Zmena.fcp")));
    klik("TL_m_Otvorit");
    pis("SU_montaz", u("88"));
    klik("TL_m_zavriet");
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 1) << "no dialog for the quotes folder's file";
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_TRUE(z_cp1250(p.citaj(u("ponuky\\Zmena.fcp"))).contains(u("|88\r\n")));
}

// A close, "Nová cenová ponuka" or "Vytvoriť novú" whose save is cancelled or
// fails keeps the quote open with everything in it.
TEST_F(ZivotnyCyklus, NeulozenaPonukaOstava)
{
    spusti();
    postav();
    pis("ZA_kontakt", u("0905 123"));
    const QString kod = o().Tabulka_specifikacie.Cells(1, 1);
    for (const char *prikaz : {"TL_m_zavriet", "Button8", "Button9"}) {
        SCOPED_TRACE(prikaz);
        zrus();
        klik(prikaz);
        EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 3"));
        EXPECT_EQ(o().ZA_kontakt.Text(), u("0905 123"));
        EXPECT_EQ(o().Tabulka_specifikacie.Cells(1, 1), kod);
        EXPECT_TRUE(o().Panel_specifikacia.Visible());
        EXPECT_FALSE(o().Panel_volba_systemu.Visible());
    }
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 3);

    // The menu item is disabled while a quote is open; its handler still
    // keeps the quote when both saves are cancelled.
    o().op.TL_m_vytvoritClick();
    EXPECT_EQ(o().ZA_kontakt.Text(), u("0905 123"));
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 5);

    // A save that fails: said, and the quote stays unsaved and open.
    odpovedz(p.subor(u("chyba\\v\\priecinku.fcp")));
    klik("TL_m_zavriet");
    EXPECT_EQ(spravy(), QStringList{u("Počas ukladania nastala chyba.")});
    EXPECT_FALSE(o().ponuka_ulozena);
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 3"));
    EXPECT_TRUE(chybovy_log().contains(u("Počas ukladania nastala chyba.")));

    // Saved, "Nová cenová ponuka" closes it and starts the next one.
    odpovedz(ponuky(u("Prva.fcp")));
    klik("TL_m_ulozit");
    klik("Button9");
    // Prva.fcp keeps its number 3: the next quote is 4.
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 4"));
    EXPECT_EQ(o().cislo_ponuky_label.Caption(), u("4"));
    EXPECT_TRUE(o().Panel_volba_systemu.Visible());
    EXPECT_TRUE(o().ZA_kontakt.Text().isEmpty());
}

// "späť" drops the new quote: no dialog, no file, the start panel.
TEST_F(ZivotnyCyklus, Spat)
{
    spusti();
    const QStringList subory = QDir(p.subor(u("ponuky"))).entryList(QDir::Files);
    klik("TL_CP_vytvorit");
    klik("btSpat");
    EXPECT_TRUE(p.dialogy().zaznamy().isEmpty());
    EXPECT_EQ(QDir(p.subor(u("ponuky"))).entryList(QDir::Files), subory);
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_TRUE(o().Panel_obsluha.Visible());
    EXPECT_FALSE(o().Panel_volba_systemu.Visible());
    EXPECT_EQ(menu(), ziadna());
}

// Opened from the quotes folder: saved silently over its file. From anywhere
// else, also when the quotes folder holds a file of the same name: through
// the dialog, starting in the quotes folder, and the other file untouched.
TEST_F(ZivotnyCyklus, UlozenieOtvorenej)
{
    spusti();
    postav();
    odpovedz(ponuky(u("Ponuka.fcp")));
    klik("TL_m_ulozit");
    klik("TL_m_zavriet");
    QDir().mkpath(p.subor(u("inde")));
    QFile::copy(ponuky(u("Ponuka.fcp")), p.subor(u("inde\\Ponuka.fcp")));
    p.dialogy().vymaz();

    odpovedz(ponuky(u("Ponuka.fcp")));
    klik("TL_m_Otvorit");
    const auto otvorenia = dialogy(Druh::Otvor);
    ASSERT_EQ(otvorenia.size(), 1);
    EXPECT_EQ(otvorenia[0].titulok, u("Otvoriť  - FUMORA Cenovú ponuku"));
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Ponuka.fcp"));
    EXPECT_EQ(o().StatusBar1.Panel(5), ponuky(u("Ponuka.fcp")));
    EXPECT_EQ(menu(), otvorena());
    EXPECT_FALSE(o().ponuka_ulozena);
    pis("SU_doprava", u("33"));
    klik("TL_m_ulozit");
    EXPECT_TRUE(dialogy(Druh::Uloz).isEmpty());
    EXPECT_TRUE(o().ponuka_ulozena);
    EXPECT_TRUE(QFileInfo::exists(ponuky(u("Ponuka.bak"))));
    EXPECT_TRUE(z_cp1250(p.citaj(u("ponuky\\Ponuka.fcp"))).contains(u("|33\r\n")));
    klik("TL_m_zavriet");

    const QByteArray vPonukach = p.citaj(u("ponuky\\Ponuka.fcp"));
    odpovedz(p.subor(u("inde\\Ponuka.fcp")));
    klik("TL_m_Otvorit");
    ASSERT_EQ(o().nazov_cenovej_ponuky, u("Ponuka.fcp"));
    zrus();
    klik("TL_m_ulozit");
    const auto ulozenia = dialogy(Druh::Uloz);
    ASSERT_EQ(ulozenia.size(), 1);
    EXPECT_EQ(ulozenia[0].priecinok, o().cesta_ponuky);
    EXPECT_EQ(p.citaj(u("ponuky\\Ponuka.fcp")), vPonukach);
    EXPECT_FALSE(o().ponuka_ulozena);
}

// Open while a quote is open closes it (saving it first) and opens nothing.
TEST_F(ZivotnyCyklus, OtvorenieKedJeOtvorena)
{
    spusti();
    postav();
    odpovedz(ponuky(u("Pred.fcp")));
    CP_otvorit(o());
    EXPECT_TRUE(dialogy(Druh::Otvor).isEmpty());
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(ponuky(u("Pred.fcp"))));
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_TRUE(o().Panel_obsluha.Visible());
}

// The second discount and the VAT rate outlive a close; the first discount,
// skonto, extras, the express tick, the "other" caption and the customer do
// not.
TEST_F(ZivotnyCyklus, CoPrezijeZatvorenie)
{
    spusti();
    postav();
    pis("ZA_ED_zlava", u("5"));
    pis("ZA_ED_zlava2", u("3"));
    pis("ZA_ED_DPH", u("20"));
    klik("CB_ex_dor");
    pis("SKONTO_ED_vyska", u("2"));
    pis("SU_doprava", u("50"));
    pis("SU_ED1_ine", u("Lešenie"));
    pis("ZA_memo_odberatel", u("Odberateľ"));
    o().ponuka_ulozena = true;
    klik("TL_m_zavriet");
    klik("TL_CP_vytvorit");
    EXPECT_EQ(o().ZA_ED_zlava2.Text(), u("3"));
    EXPECT_EQ(o().ZA_ED_DPH.Text(), u("20"));
    EXPECT_FALSE(o().CB_ex_dor.Checked());
    EXPECT_EQ(o().SU_ED1_ine.Text(), u("[ edit - vlastná ]"));
    EXPECT_EQ(o().ZA_ED_zlava.Text(), QString());
    EXPECT_EQ(o().SKONTO_ED_vyska.Text(), QString());
    EXPECT_EQ(o().SU_doprava.Text(), QString());
    EXPECT_TRUE(o().ZA_memo_odberatel.Lines().isEmpty());
}

// The next quote shows and saves nothing of the previous one: built and
// priced, with express and an "other" caption, then closed; the new quote
// saved before anything is built holds no assembly and zero prices.
TEST_F(ZivotnyCyklus, NovaPonukaJeCista)
{
    spusti();
    postav();
    klik("CB_ex_dor");
    pis("SU_ED1_ine", u("Lešenie a doprava materiálu"));
    ASSERT_FALSE(o().SPC_DN1.Caption().isEmpty());
    ASSERT_NE(o().ZA_LA_h_cena_s_DPH.Caption(), u("0"));
    const QString kod = o().Tabulka_specifikacie.Cells(1, 1);
    ASSERT_FALSE(kod.isEmpty());
    odpovedz(ponuky(u("Predosla.fcp")));
    klik("Button9"); // saved, closed, the next one begun

    ASSERT_TRUE(o().Panel_volba_systemu.Visible());
    EXPECT_TRUE(o().I_logo_systemu2.Picture().isEmpty());
    EXPECT_TRUE(o().SPC_nazov.Caption().isEmpty());
    EXPECT_TRUE(o().SPC_la_charakteristika.Caption().isEmpty());
    EXPECT_FALSE(o().CB_ex_dor.Checked());
    EXPECT_EQ(o().SU_ED1_ine.Text(), u("[ edit - vlastná ]"));
    EXPECT_EQ(o().ZA_ED_cena_material.Text(), u("0"));
    EXPECT_EQ(o().ZA_LA_h_cena_s_DPH.Caption(), u("0"));
    EXPECT_EQ(o().SU_ED2_expressDPH.Text(), u("0"));

    odpovedz(ponuky(u("Prazdna.fcp")));
    klik("TL_m_ulozit");
    const ZhrnutiePonuky z = nacitaj_zhrnutie(ponuky(u("Prazdna.fcp")));
    ASSERT_TRUE(z.chyba.isEmpty()) << z.chyba.toStdString();
    EXPECT_EQ(z.cena_s_DPH, u("0"));
    EXPECT_EQ(z.dn, QString());
    EXPECT_EQ(z.vyska, QString());
    EXPECT_EQ(z.system, QString());
    const QString subor = z_cp1250(p.citaj(u("ponuky\\Prazdna.fcp")));
    EXPECT_FALSE(subor.contains(u("|") + kod + u("\r\n"))) << "the previous assembly was saved";
    EXPECT_TRUE(subor.contains(u("|cena_material\r\n")));
    const ZhrnutiePonuky predosla = nacitaj_zhrnutie(ponuky(u("Predosla.fcp")));
    EXPECT_NE(predosla.cena_s_DPH, u("0"));
}

// A quote keeps its number under any name: the next one is numbered after
// the highest stored number and the highest "Nová CP n" name.
TEST_F(ZivotnyCyklus, CislaSaNeopakuju)
{
    spusti();
    const QByteArray vzor = p.citaj(u("ponuky\\Vzor 2 - OMNA DN 160.fcp"));
    ASSERT_TRUE(vzor.contains("3|6|2\r\n"));
    QByteArray dvanast = vzor;
    dvanast.replace("3|6|2\r\n", "3|6|12\r\n");
    struct Pripad
    {
        std::vector<std::pair<const char *, QByteArray>> subory;
        int cislo;
    };
    const Pripad pripady[] = {
        {{}, 3}, // the two sample quotes hold 1 and 2
        {{{"Nová CP 7.fcp", "x"}}, 8},
        {{{"Ďurčo Prievidza OMNA.fcp", dvanast}}, 13},
        {{{"Ďurčo Prievidza OMNA.fcp", dvanast}, {"Nová CP 20.fcp", "x"}}, 21},
        {{{"nová cp 30.fcp", "x"}, {"Nová CP x.fcp", "x"}}, 31},
    };
    for (const Pripad &c : pripady) {
        QDir(p.subor(u("ponuky"))).removeRecursively();
        QDir().mkpath(p.subor(u("ponuky")));
        p.zapis(u("ponuky\\Vzor 2 - OMNA DN 160.fcp"), vzor);
        p.zapis(u("ponuky\\Vzor 1.fcp"), QByteArray(vzor).replace("3|6|2\r\n", "3|6|1\r\n"));
        for (const auto &[meno, obsah] : c.subory)
            p.zapis(u("ponuky\\") + u(meno), obsah);
        EXPECT_EQ(dalsie_cislo(o().cesta_ponuky), c.cislo) << c.subory.size();
    }
}

// Ending the program with a quote open saves it; a cancelled save keeps the
// program open unless the user lets the quote go.
TEST_F(ZivotnyCyklus, UkoncenieProgramu)
{
    spusti();
    postav();
    zrus();
    klik("TL_m_ukoncit_program");
    ASSERT_EQ(spravy().size(), 1);
    EXPECT_TRUE(spravy()[0].startsWith(u("Cenová ponuka >Nová CP 3< nie je uložená.")));
    EXPECT_TRUE(o().Visible());
    EXPECT_FALSE(app->ukoncena());

    odpovedz(ponuky(u("Koniec.fcp")));
    klik("TL_m_ukoncit_program");
    EXPECT_TRUE(QFileInfo::exists(ponuky(u("Koniec.fcp"))));
    EXPECT_TRUE(app->ukoncena());

    // Saved and unchanged: nothing to ask; changed since: saved again.
    spusti();
    postav();
    odpovedz(ponuky(u("Znova.fcp")));
    klik("TL_m_ulozit");
    pis("SU_montaz", u("12"));
    klik("TL_m_ukoncit_program");
    EXPECT_TRUE(app->ukoncena());
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 1) << "saved over its file";
    EXPECT_TRUE(z_cp1250(p.citaj(u("ponuky\\Znova.fcp"))).contains(u("|12\r\n")));
    spusti();
    postav();
    odpovedz(ponuky(u("Znova.fcp")));
    klik("TL_m_ulozit");
    klik("TL_m_ukoncit_program");
    EXPECT_TRUE(app->ukoncena());
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 1);

    spusti();
    postav();
    const QString nova = ponuky(o().nazov_cenovej_ponuky + u(".fcp"));
    zrus();
    p.dialogy().odpovedz(Tlacidlo::Yes);
    klik("TL_m_ukoncit_program");
    EXPECT_TRUE(app->ukoncena());
    EXPECT_FALSE(QFileInfo::exists(nova));
}

// KERAMA shows both flues on its own panel after opening; others hide it.
TEST_F(ZivotnyCyklus, KeramaPoOtvoreni)
{
    spusti();
    klik("TL_CP_vytvorit");
    klik("TL_KERAMA_DVOJ");
    ok(pouzivatel::vyber(o(), u("SPC_CB_din"), o().SPC_CB_din.Items().first()));
    pis("SPC_CB_vyska", u("6"));
    klik("MASKA_TL_vygenerovat_zostavu");
    ASSERT_EQ(o().otvoreny_system, u("KERAMA"));
    odpovedz(ponuky(u("K.fcp")));
    klik("Button8");
    o().DN_KERAMA.setCaption(QString());
    odpovedz(ponuky(u("K.fcp")));
    klik("TL_m_Otvorit");
    EXPECT_TRUE(o().Paneldn.Visible());
    const QString dn1 = o().SPC_DN1.Caption();
    const QString dn2 = o().SPC_DN2.Caption();
    ASSERT_FALSE(dn2.isEmpty());
    EXPECT_EQ(o().DN_KERAMA.Caption(), dn1 + u("/") + dn1 + u("-") + dn2 + u("/") + dn2);
    klik("TL_m_zavriet");

    postav();
    odpovedz(ponuky(u("T.fcp")));
    klik("Button8");
    odpovedz(ponuky(u("T.fcp")));
    klik("TL_m_Otvorit");
    EXPECT_FALSE(o().Paneldn.Visible());
}

// Two copies of the program on one quotes folder: the second opener is told
// who has the quote open and opens it read-only; both change it and both
// save with success, and neither change is lost (the second goes to a copy).
// A lock left by a copy that ended blocks nobody; a save over a file that
// changed on disk since it was read asks first.
TEST_F(ZivotnyCyklus, DvajaPredajcoviaJednaPonuka)
{
    TFUMORA_systems &a = spusti();
    postav();
    const QString spolocna = ponuky(u("Spoločná.fcp"));
    odpovedz(spolocna);
    ASSERT_TRUE(CP_ulozit(a));
    CP_vynulovat(a);

    QTemporaryDir znacky2;
    ZaznamPlatforma platforma2{znacky2.path()};
    Aplikacia druha(p.prostredie(), platforma2);
    ASSERT_TRUE(druha.spusti());
    TFUMORA_systems &b = *druha.FUMORA_systems;

    ASSERT_TRUE(CP_otvorit_subor(a, spolocna));
    EXPECT_TRUE(QFileInfo::exists(spolocna + u(".zamok")));
    p.dialogy().vymaz();
    p.dialogy().odpovedz(Tlacidlo::Yes); // read-only
    ASSERT_TRUE(CP_otvorit_subor(b, spolocna));
    ASSERT_EQ(spravy().size(), 1);
    QString pouzivatel = qEnvironmentVariable("USER");
    if (pouzivatel.isEmpty())
        pouzivatel = qEnvironmentVariable("LOGNAME");
    EXPECT_TRUE(spravy().first().startsWith(
        u("Cenovú ponuku >Spoločná.fcp< má otvorenú %1 na počítači %2 od ")
            .arg(pouzivatel, QSysInfo::machineHostName())))
        << spravy().first().toStdString();

    a.ZA_kontakt.setText(u("Zmena predajcu A"));
    b.ZA_email.setText(u("zmena@predajca-b.example"));
    p.dialogy().vymaz();
    EXPECT_TRUE(CP_ulozit(a));
    // B saves through the dialog onto the same file: it changed meanwhile,
    // so B's changes go to a copy.
    const QString kopia = ponuky(u("Spoločná - kópia.fcp"));
    odpovedz(spolocna);
    p.dialogy().odpovedz(Tlacidlo::Yes);
    odpovedz(kopia);
    EXPECT_TRUE(CP_ulozit(b));
    const QString subA = z_cp1250(p.citaj(u("ponuky\\Spoločná.fcp")));
    const QString subB = z_cp1250(p.citaj(u("ponuky\\Spoločná - kópia.fcp")));
    EXPECT_TRUE(subA.contains(u("Zmena predajcu A")));
    EXPECT_FALSE(subA.contains(u("zmena@predajca-b.example")));
    EXPECT_TRUE(subB.contains(u("zmena@predajca-b.example")));
    const auto ulozenia = dialogy(Druh::Uloz);
    ASSERT_EQ(ulozenia.size(), 2);
    EXPECT_EQ(ulozenia.at(1).text, u("Spoločná - kópia.fcp"));

    // Closed in A: the lock goes, B's next open asks nothing.
    CP_vynulovat(a);
    CP_vynulovat(b);
    EXPECT_FALSE(QFileInfo::exists(spolocna + u(".zamok")));
    p.dialogy().vymaz();
    ASSERT_TRUE(CP_otvorit_subor(b, spolocna));
    EXPECT_TRUE(spravy().isEmpty());
    CP_vynulovat(b);

    // A lock file nobody holds (its copy crashed) does not block.
    p.zapis(u("ponuky\\Spoločná.fcp.zamok"), "iny\nvzdialeny\n2026-03-01T08:00:00\n");
    ASSERT_TRUE(CP_otvorit_subor(a, spolocna));
    EXPECT_TRUE(spravy().isEmpty());

    // The file changed on disk behind the lock: the save asks, and a "no"
    // writes nothing.
    const QByteArray cudzi = p.citaj(u("ponuky\\Spoločná - kópia.fcp"));
    p.zapis(u("ponuky\\Spoločná.fcp"), cudzi);
    p.dialogy().odpovedz(Tlacidlo::No);
    EXPECT_FALSE(CP_ulozit(a));
    EXPECT_EQ(p.citaj(u("ponuky\\Spoločná.fcp")), cudzi);
    ASSERT_EQ(spravy().size(), 1);
    EXPECT_EQ(spravy().first(),
              u("Cenovú ponuku >Spoločná.fcp< medzitým uložil niekto iný. Uložiť vaše zmeny ako "
                "kópiu?"));
    CP_vynulovat(a);
}

// The recovery copy: a run killed in the middle of editing leaves it, the
// next start offers it and brings the quote back unsaved under its name; a
// "no" removes it, a normal end leaves none, and a copy another live run
// holds is neither offered nor removed.
TEST_F(ZivotnyCyklus, ObnovaPoHavarii)
{
    const QString obnova = u("settings\\obnova.fcp");
    const auto havaria = [this, &obnova] {
        QProcess proces;
        proces.start(QStringLiteral(FUMORA_CLI),
                     {u("skript"), u("--cesta"), p.cesta(), u("--json")});
        // The script stays open: the run is killed after its build.
        proces.write("klik TL_CP_vytvorit\nklik TL_tria\nvyber SPC_CB_din 150\n"
                     "pis SPC_CB_vyska 8\nklik MASKA_TL_vygenerovat_zostavu\n");
        const QDeadlineTimer limit(60'000);
        while (!z_cp1250(p.citaj(obnova)).contains(u("|TRIA\r\n")) && !limit.hasExpired())
            proces.waitForReadyRead(50);
        proces.kill(); // no normal end
        proces.waitForFinished();
        ASSERT_TRUE(z_cp1250(p.citaj(obnova)).contains(u("|TRIA\r\n")));
    };

    havaria();
    p.dialogy().odpovedz(Tlacidlo::Yes);
    TFUMORA_systems &w = spusti();
    EXPECT_EQ(w.nazov_cenovej_ponuky, u("Nová CP 3"));
    EXPECT_EQ(w.SPC_nazov.Caption(), u("TRIA"));
    EXPECT_GT(w.Tabulka_specifikacie.RowCount(), 2);
    EXPECT_FALSE(w.Panel_obsluha.Visible());
    EXPECT_FALSE(w.ponuka_ulozena);
    // Closing saves it as any unsaved quote, and the copy goes.
    odpovedz(ponuky(u("Nová CP 3.fcp")));
    CP_zavriet(w);
    EXPECT_TRUE(z_cp1250(p.citaj(u("ponuky\\Nová CP 3.fcp"))).contains(u("|TRIA\r\n")));
    EXPECT_FALSE(QFileInfo::exists(p.subor(obnova)));

    // Declined: gone, and nothing is open.
    havaria();
    p.dialogy().odpovedz(Tlacidlo::No);
    spusti();
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(p.subor(obnova)));

    // A live run's copy: the timer writes it, another run leaves it alone,
    // and the run's normal end removes it.
    postav();
    o().ZA_kontakt.setText(u("Zákazník pred pádom"));
    o().Timer_obnova.tik();
    ASSERT_TRUE(z_cp1250(p.citaj(obnova)).contains(u("Zákazník pred pádom")));
    {
        QTemporaryDir znacky2;
        ZaznamPlatforma platforma2{znacky2.path()};
        Aplikacia druha(p.prostredie(), platforma2);
        p.dialogy().vymaz();
        ASSERT_TRUE(druha.spusti());
        EXPECT_TRUE(p.dialogy().spravy().isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(p.subor(obnova)));
    app.reset();
    EXPECT_FALSE(QFileInfo::exists(p.subor(obnova)));
}

} // namespace
} // namespace fumora

namespace fumora {
namespace {

// What a whole quote file says, as the list read it before it read only
// the head.
ZhrnutiePonuky zhrnutie_celeho(const QString &subor)
{
    TPubStrGrid g;
    g.LoadFromFile(subor);
    ZhrnutiePonuky z = zhrnutie_ponuky(g);
    z.subor = subor;
    return z;
}

void porovnaj(const ZhrnutiePonuky &a, const ZhrnutiePonuky &b)
{
    EXPECT_EQ(a.subor, b.subor);
    EXPECT_EQ(QStringList({a.cislo, a.nazov, a.zakaznik, a.zakaznik2, a.datum, a.platnost, a.system,
                           a.dn, a.vyska, a.cena_s_DPH, a.chyba}),
              QStringList({b.cislo, b.nazov, b.zakaznik, b.zakaznik2, b.datum, b.platnost, b.system,
                           b.dn, b.vyska, b.cena_s_DPH, b.chyba}));
}

// The list reads the head of each file and says what the whole file says;
// read again, it reads only the files whose size or time changed.
TEST(ZoznamPonuk, HlavaAkoCelySuborAPamatPodlaVelkostiACasu)
{
    test::ProgramovyPriecinok p(true);
    const QString priecinok = p.subor(QStringLiteral("ponuky"));
    const std::vector<ZhrnutiePonuky> zoznam = zoznam_ponuk(priecinok);
    ASSERT_EQ(zoznam.size(), 2u);
    for (const ZhrnutiePonuky &z : zoznam) {
        EXPECT_TRUE(z.chyba.isEmpty()) << z.chyba.toStdString();
        EXPECT_FALSE(z.system.isEmpty());
        porovnaj(z, zhrnutie_celeho(z.subor));
    }

    PamatZoznamuPonuk pamat;
    const std::vector<ZhrnutiePonuky> prvy = pamat.zoznam(priecinok);
    ASSERT_EQ(prvy.size(), 2u);
    for (size_t i = 0; i < prvy.size(); ++i)
        porovnaj(prvy[i], zoznam[i]);

    // The same size and time: the entry remembered, not the file read.
    const QString subor = zoznam[0].subor;
    QFile f(subor);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime cas = f.fileTime(QFileDevice::FileModificationTime);
    QByteArray obsah = f.readAll();
    // The number's last digit, on the line after its name.
    const qsizetype meno = obsah.indexOf("|cislo_ponuky\r\n");
    ASSERT_GE(meno, 0);
    const qsizetype koniec = obsah.indexOf("\r\n", meno + 15);
    ASSERT_GT(koniec, 0);
    obsah[koniec - 1] = obsah[koniec - 1] == '9' ? '8' : '9';
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(obsah), obsah.size());
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(cas, QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(pamat.zoznam(priecinok)[0].cislo, zoznam[0].cislo);

    // A new time: read again. A file gone is gone from the list.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(cas.addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    const std::vector<ZhrnutiePonuky> treti = pamat.zoznam(priecinok);
    EXPECT_NE(treti[0].cislo, zoznam[0].cislo);
    porovnaj(treti[0], zhrnutie_celeho(subor));
    ASSERT_TRUE(QFile::remove(zoznam[1].subor));
    EXPECT_EQ(pamat.zoznam(priecinok).size(), 1u);
}

} // namespace
} // namespace fumora
