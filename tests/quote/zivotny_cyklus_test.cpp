// The quote's life: a new quote's number, author block and dates; saving
// through the dialog and silently; closing that never drops an unsaved quote;
// "späť"; opening while a quote is open; the menu states.

#include "quote/zivotny_cyklus.h"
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

// First free number, author block from the user data, today and 31 days on,
// the system choice, the menu for an open quote; the save dialog proposes the
// quote's own file in the quotes folder.
TEST_F(ZivotnyCyklus, NovaPonuka)
{
    p.zapis(u("ponuky\\Nová CP 1.fcp"), "x");
    p.zapis(u("ponuky\\Nová CP 3.fcp"), "x");
    p.nastavCas(QDateTime(QDate(2027, 1, 31), QTime(9, 0)));
    spusti();
    EXPECT_EQ(menu(), QList<bool>({true, true, false, false, true, false})) << "at start";
    klik("TL_CP_vytvorit");

    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 2"));
    EXPECT_EQ(o().nazov_cenovej_ponuky_vygenerovany, u("Nová CP 2"));
    EXPECT_EQ(o().cislo_ponuky_label.Caption(), u("2"));
    EXPECT_EQ(o().ZA_Memo1.Lines(), QStringList({u("Ing. Ján Malý"), u("Komíny Malý s.r.o., Nitra"),
                                                 u("+421 900 000 001 maly@komin.example")}));
    EXPECT_EQ(o().Datum_vyhotovenia.Text(), u("31.01.2027"));
    EXPECT_EQ(o().Datum_platnosti.Text(), u("03.03.2027"));
    EXPECT_EQ(o().StatusBar1.Panel(5), o().cesta_ponuky + u("Nová CP 2.fcp"));
    EXPECT_TRUE(o().Panel_volba_systemu.Visible());
    EXPECT_FALSE(o().Panel_obsluha.Visible());
    EXPECT_FALSE(o().ponuka_ulozena);
    EXPECT_EQ(menu(), otvorena());

    klik("TL_m_ulozit");
    const auto ulozenia = dialogy(Druh::Uloz);
    ASSERT_EQ(ulozenia.size(), 1);
    EXPECT_EQ(ulozenia[0].titulok, u("Uložiť -  FUMORA cenovú ponuku"));
    EXPECT_EQ(ulozenia[0].text, u("Nová CP 2.fcp"));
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

// A new quote is saved through the dialog every time; the file keeps its
// previous version as ".bak"; once saved, closing asks nothing.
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
    odpovedz(u("%1/Moja").arg(p.subor(u("ponuky")))); // the default extension is added
    klik("TL_m_ulozit");
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 2);
    EXPECT_EQ(p.citaj(u("ponuky\\Moja.bak")), p.citaj(u("ponuky\\Moja.fcp")));
    klik("TL_m_zavriet");
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 2);
    EXPECT_EQ(menu(), ziadna());
    EXPECT_TRUE(o().Panel_obsluha.Visible());
    EXPECT_FALSE(o().Panel_specifikacia.Visible());
    EXPECT_EQ(o().Tabulka_specifikacie.Cells(1, 1), QString());
}

// Changed after its last save, a quote is saved again on closing: through
// the dialog when new, silently when read from the quotes folder.
TEST_F(ZivotnyCyklus, ZmenaPoUlozeniSaUlozi)
{
    spusti();
    postav();
    odpovedz(ponuky(u("Zmena.fcp")));
    klik("TL_m_ulozit");
    pis("SU_doprava", u("77"));
    zrus();
    klik("TL_m_zavriet");
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 2);
    EXPECT_EQ(o().SU_doprava.Text(), u("77")) << "still open";
    odpovedz(ponuky(u("Zmena.fcp")));
    klik("TL_m_zavriet");
    EXPECT_TRUE(o().nazov_cenovej_ponuky.isEmpty());
    EXPECT_TRUE(z_cp1250(p.citaj(u("ponuky\\Zmena.fcp"))).contains(u("|77\r\n")));

    odpovedz(ponuky(u("Zmena.fcp")));
    klik("TL_m_Otvorit");
    klik("TL_m_ulozit");
    pis("SU_montaz", u("88"));
    klik("TL_m_zavriet");
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 3) << "no dialog for the quotes folder's file";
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
        EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 1"));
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
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 1"));
    EXPECT_TRUE(chybovy_log().contains(u("Počas ukladania nastala chyba.")));

    // Saved, "Nová cenová ponuka" closes it and starts the next one.
    odpovedz(ponuky(u("Prva.fcp")));
    klik("TL_m_ulozit");
    klik("Button9");
    EXPECT_EQ(o().nazov_cenovej_ponuky, u("Nová CP 1")) << "Prva.fcp does not take a number";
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

// The second discount, the VAT rate and the express tick outlive a close;
// the first discount, skonto, extras and the customer do not.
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
    pis("ZA_memo_odberatel", u("Odberateľ"));
    o().ponuka_ulozena = true;
    klik("TL_m_zavriet");
    klik("TL_CP_vytvorit");
    EXPECT_EQ(o().ZA_ED_zlava2.Text(), u("3"));
    EXPECT_EQ(o().ZA_ED_DPH.Text(), u("20"));
    EXPECT_TRUE(o().CB_ex_dor.Checked());
    EXPECT_EQ(o().ZA_ED_zlava.Text(), QString());
    EXPECT_EQ(o().SKONTO_ED_vyska.Text(), QString());
    EXPECT_EQ(o().SU_doprava.Text(), QString());
    EXPECT_TRUE(o().ZA_memo_odberatel.Lines().isEmpty());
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
    EXPECT_TRUE(spravy()[0].startsWith(u("Cenová ponuka >Nová CP 1< nie je uložená.")));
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
    odpovedz(ponuky(u("Znova.fcp")));
    klik("TL_m_ukoncit_program");
    EXPECT_TRUE(app->ukoncena());
    EXPECT_EQ(dialogy(Druh::Uloz).size(), 2);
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
    zrus();
    p.dialogy().odpovedz(Tlacidlo::Yes);
    klik("TL_m_ukoncit_program");
    EXPECT_TRUE(app->ukoncena());
    EXPECT_FALSE(QFileInfo::exists(ponuky(u("Nová CP 1.fcp"))));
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
    Aplikacia druha(platforma2);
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
    EXPECT_EQ(w.nazov_cenovej_ponuky, u("Nová CP 1"));
    EXPECT_EQ(w.SPC_nazov.Caption(), u("TRIA"));
    EXPECT_GT(w.Tabulka_specifikacie.RowCount(), 2);
    EXPECT_FALSE(w.Panel_obsluha.Visible());
    EXPECT_FALSE(w.ponuka_ulozena);
    // Closing saves it as any unsaved quote, and the copy goes.
    odpovedz(ponuky(u("Nová CP 1.fcp")));
    CP_zavriet(w);
    EXPECT_TRUE(z_cp1250(p.citaj(u("ponuky\\Nová CP 1.fcp"))).contains(u("|TRIA\r\n")));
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
        Aplikacia druha(platforma2);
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
