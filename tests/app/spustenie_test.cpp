// Start-up, sign-in, user types, menus and shell commands, driven headless
// through the model with scripted dialogs.

#include "beh/aplikacia.h"
#include "beh/bez_okna.h"
#include "beh/linux_platforma.h"
#include "beh/prikazovy_riadok.h"
#include "beh/subor_z_prikazoveho_riadku.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "tables/prostredie.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fumora {
namespace {

using pouzivatel::klik;

// Compared as a whole with the recorded messages after a failed sign-in, so any change to the
// wording or the diacritics has to be made here too.
const QString kNespravne =
    QStringLiteral("Nesprávne HESLO. Prosím, zadajte heslo opäť po reštarte programu.");

// Runs the whole program against a temporary program folder, a recording platform and queued
// dialog answers. A test first writes files through p and queues answers, then calls spusti(),
// then reads okno(), the dialog record and the files left behind. Answers queued after the start
// come too late for the sign-in prompt.
class Spustenie : public ::testing::Test
{
protected:
    // Runs before each test body, so a test that needs this file to be absent has to remove it
    // itself.
    Spustenie()
    {
        // The settings file exists, so the settings dialog stays shut.
        p.zapis(QStringLiteral("settings\\set_n1.fpl"), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
    }

    // A new run; the one before is closed first, as its user would.
    Aplikacia &nova(const QStringList &parametre = {})
    {
        // On the first call app is still null, and a window that was closed or never shown needs
        // no closing. The close has to come before the assignment below: make_unique builds the
        // new Aplikacia while the old one still exists, and an open old window would still hold
        // its FUMORA_SYSTEMS marker, which a new start takes for a second running copy.
        if (app && app->FUMORA_systems && app->FUMORA_systems->Visible())
            app->FUMORA_systems->Close();
        app = std::make_unique<Aplikacia>(p.prostredie(), platforma, parametre);
        return *app;
    }
    // Keeps the result of the start in pokracuje instead of returning it, so a test can still
    // inspect app and its windows after a refused sign-in.
    Aplikacia &spusti(const QStringList &parametre = {})
    {
        pokracuje = nova(parametre).spusti();
        return *app;
    }
    // Valid only once the windows exist, after spusti() or nova().vytvor_okna(). A later start
    // replaces app, so a reference taken before it dangles and must be fetched again.
    TFUMORA_systems &okno() { return *app->FUMORA_systems; }
    // Puts down the remembered sign-in as one line ending in CR LF. Tests that don't care about
    // the user type pass "?", which is not recognised and so starts the program without a prompt,
    // as type "-".
    void zapamataj(const QByteArray &riadok)
    {
        p.zapis(QStringLiteral("settings\\u1.dhl"), riadok + "\r\n");
    }
    // Kinds of the recorded dialogs, in the order they appeared.
    QList<ZaznamDialogy::Zaznam::Druh> druhyDialogov()
    {
        QList<ZaznamDialogy::Zaznam::Druh> d;
        for (const auto &z : p.dialogy().zaznamy())
            d << z.druh;
        return d;
    }
    // Looks through the whole record, not just the latest start. Between two starts in one test
    // the record must be cleared with vymaz(), or the first prompt would be counted for the second
    // start as well.
    bool pytalSaNaHeslo() { return druhyDialogov().contains(ZaznamDialogy::Zaznam::Vstup); }

    // The order of these members matters. Members are destroyed in reverse, so app goes first,
    // while the environment from p and the platform it was given are still alive; platforma in
    // turn needs the path of znacky when it is built.
    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    // Markers live in the folder passed here, so a second ZaznamPlatforma on the same path sees
    // the markers of this one. The second-copy tests rely on that.
    ZaznamPlatforma platforma{znacky.path()};
    std::unique_ptr<Aplikacia> app;
    bool pokracuje = false;
};

// A remembered line that matches the seller's code signs in silently as type "0", with the
// discount fields hidden and the material price locked.
TEST_F(Spustenie, ZapamatanyKodPredajcu)
{
    zapamataj(chranena_podoba(kod_predajcu()).toLatin1());
    spusti();
    ASSERT_TRUE(pokracuje);
    EXPECT_FALSE(pytalSaNaHeslo());
    EXPECT_EQ(okno().TypUzivatela, QStringLiteral("0"));
    EXPECT_EQ(okno().oTypUzivatel.Caption(), QStringLiteral("Zmazať heslo predajcu"));
    EXPECT_FALSE(okno().ZA_ED_zlava2.Visible());
    EXPECT_FALSE(okno().ZA_LA_zlava2.Visible());
    EXPECT_TRUE(okno().ZA_ED_cena_material.ReadOnly());
    EXPECT_TRUE(okno().Visible());
}

// A line that matches neither code is not an error: the program starts as type "-", asks nothing
// and leaves the file byte for byte as it was.
TEST_F(Spustenie, NerozpoznanyRiadokBezOtazky)
{
    zapamataj("nieco ine");
    spusti();
    ASSERT_TRUE(pokracuje);
    EXPECT_FALSE(pytalSaNaHeslo());
    EXPECT_EQ(okno().TypUzivatela, QStringLiteral("-"));
    EXPECT_EQ(okno().oTypUzivatel.Caption(), QStringLiteral("FUMORA"));
    EXPECT_EQ(p.citaj(QStringLiteral("settings\\u1.dhl")), QByteArray("nieco ine\r\n"));
}

TEST_F(Spustenie, ZlyAleboZrusenyKodUkonciProgramBezZapamatania)
{
    // An empty optional stands for a cancelled prompt, which is different from confirming an empty
    // text. Both must end the program just as a wrong code does.
    for (const std::optional<QString> &odpoved :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("316")),
          std::optional<QString>(QString()), std::optional<QString>(QStringLiteral("kominky"))}) {
        SCOPED_TRACE(odpoved ? odpoved->toStdString() : "zrušené");
        // Takes away the file the constructor wrote. Were it left in place, the check for its
        // absence further down would fail even when the program had stopped correctly.
        QFile::remove(p.subor(QStringLiteral("settings\\set_n1.fpl")));
        p.dialogy().vymaz();
        p.dialogy().odpovedz(odpoved);
        spusti();
        EXPECT_FALSE(pokracuje);
        // The prompt and the refusal make two records. spravy() leaves out the prompt, which is
        // why it is compared with a list of one.
        ASSERT_EQ(p.dialogy().zaznamy().size(), 2);
        EXPECT_EQ(p.dialogy().zaznamy()[0].titulok, QStringLiteral("Kalkulačný program FUMORA"));
        EXPECT_EQ(p.dialogy().zaznamy()[0].text, QStringLiteral("Zadajte heslo:"));
        EXPECT_EQ(p.dialogy().spravy(), QStringList{kNespravne});
        EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings\\u1.dhl"))));
        // No step after the sign-in runs: no settings dialog, no settings file.
        EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings\\set_n1.fpl"))));
        EXPECT_TRUE(okno().jeZatvorene());
        EXPECT_FALSE(platforma.znacka_existuje(QStringLiteral("FUMORA_SYSTEMS")));
    }
}

// There is no u1.dhl at this point, so the program has to prompt and takes the queued answer.
TEST_F(Spustenie, ZadanyKodSaZapamataChraneny)
{
    p.dialogy().odpovedz(std::optional<QString>(kod_zamestnanca()));
    spusti();
    ASSERT_TRUE(pokracuje);
    EXPECT_EQ(okno().TypUzivatela, QStringLiteral("1"));
    const QByteArray subor = p.citaj(QStringLiteral("settings\\u1.dhl"));
    // Asserted rather than expected, because chopped(2) below would otherwise cut two characters
    // off the protected text itself.
    ASSERT_TRUE(subor.endsWith("\r\n"));
    const QString riadok = QString::fromLatin1(subor.chopped(2));
    // Checked through zodpoveda() and not by comparing strings: the protected form is salted, so
    // protecting the same code again gives a different text.
    EXPECT_TRUE(zodpoveda(riadok, kod_zamestnanca()));
    EXPECT_FALSE(zodpoveda(riadok, kod_predajcu()));
    EXPECT_FALSE(riadok.contains(kod_zamestnanca()));
    // The next start asks nothing.
    p.dialogy().vymaz();
    spusti();
    EXPECT_FALSE(pytalSaNaHeslo());
    EXPECT_EQ(okno().TypUzivatela, QStringLiteral("1"));
    // The code never reaches a log.
    for (const char *log : {"settings\\lo_er.txt", "settings\\lo_ev.txt"})
        EXPECT_FALSE(p.citaj(QLatin1String(log)).contains(kod_zamestnanca().toLatin1()));
}

// A code stored as plain text is still accepted, but the start replaces the line with the
// protected form, so the file has to be read again after spusti().
TEST_F(Spustenie, KodVCistomTexteSaPrijmeAPrepiseChraneny)
{
    zapamataj(kod_predajcu().toLatin1());
    spusti();
    ASSERT_TRUE(pokracuje);
    EXPECT_FALSE(pytalSaNaHeslo());
    EXPECT_EQ(okno().TypUzivatela, QStringLiteral("0"));
    const QString riadok =
        QString::fromLatin1(p.citaj(QStringLiteral("settings\\u1.dhl"))).trimmed();
    // The prefix tells a protected line from a plain one; the match below then proves that the
    // rewritten line still belongs to the same code.
    EXPECT_TRUE(riadok.startsWith(QLatin1String("$s256$")));
    EXPECT_TRUE(zodpoveda(riadok, kod_predajcu()));
    EXPECT_NE(chranena_podoba(kod_predajcu()), chranena_podoba(kod_predajcu())) << "fresh salt";
}

TEST_F(Spustenie, ZabudnutieKodu)
{
    // Puts the employee's code in place so the start asks nothing. The dialog record is then empty
    // before the click, and the two messages counted below are the question and the report that
    // follows it.
    zapamataj(chranena_podoba(kod_zamestnanca()).toLatin1());
    spusti();
    ASSERT_TRUE(klik(okno(), QStringLiteral("oTypUzivatel")).ok());
    // Asked first; the first button, Áno, deletes.
    ASSERT_EQ(p.dialogy().spravy().size(), 2);
    EXPECT_EQ(p.dialogy().spravy().last(), QStringLiteral("Program odstránil heslo programu."));
    EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings\\u1.dhl"))));
    // The running program keeps its user type.
    EXPECT_EQ(okno().TypUzivatela, QStringLiteral("1"));
    EXPECT_EQ(okno().oTypUzivatel.Caption(), QStringLiteral("Zmazať heslo FUMORA"));
    EXPECT_TRUE(okno().ZA_ED_zlava2.Visible());
    // The next start asks again.
    p.dialogy().vymaz();
    // No answer is queued, since what matters is that the prompt appears, not how the sign-in
    // ends.
    spusti();
    EXPECT_TRUE(pytalSaNaHeslo());
}

// The remembered code goes only when the user confirms it.
TEST_F(Spustenie, ZabudnutieKoduSaPytaNajprv)
{
    zapamataj(chranena_podoba(kod_zamestnanca()).toLatin1());
    spusti();
    p.dialogy().vymaz();
    // Answering No must leave the file alone and add no report, hence the single record. The same
    // menu item is then clicked again in the same window with Yes, to show that refusing does not
    // use the command up.
    p.dialogy().odpovedz(Tlacidlo::No);
    ASSERT_TRUE(klik(okno(), QStringLiteral("oTypUzivatel")).ok());
    ASSERT_EQ(p.dialogy().zaznamy().size(), 1);
    EXPECT_TRUE(p.dialogy().zaznamy().at(0).text.startsWith(QStringLiteral("Zmazať")));
    EXPECT_TRUE(QFile::exists(p.subor(QStringLiteral("settings\\u1.dhl"))));

    p.dialogy().odpovedz(Tlacidlo::Yes);
    ASSERT_TRUE(klik(okno(), QStringLiteral("oTypUzivatel")).ok());
    EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings\\u1.dhl"))));
    EXPECT_EQ(p.dialogy().spravy().last(), QStringLiteral("Program odstránil heslo programu."));
}

// A desktop that opens nothing: no browser, no PDF viewer.
class BezPrehliadaca : public ZaznamPlatforma
{
public:
    using ZaznamPlatforma::ZaznamPlatforma;
    // Returning false is how the platform says that nothing was opened. The menu commands must
    // turn that into a message, which the recording base class, with its successful opens, would
    // not bring out.
    bool otvor_subor(const QString &) override { return false; }
    bool otvor_adresu(const QString &) override { return false; }
};

// The help menu's items each answer: what the desktop could not open and
// what to do, and "O programe" with versions, maker and licences.
TEST(PomocnikMenu, KazdaPolozkaOdpovie)
{
    // Built by hand instead of through the fixture, because the platform has to be the one that
    // opens nothing. The order matters here too: app comes last and so is destroyed before the
    // folder and the platform it uses.
    test::ProgramovyPriecinok p;
    p.zapis(QStringLiteral("settings\\ver_fumora.fpl"), "1,4\r\n");
    p.zapis(QStringLiteral("settings\\ver_dat.fpl"), "2,7\r\n");
    QTemporaryDir znacky;
    BezPrehliadaca platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
    // Skips the sign-in, so no code file is needed and no prompt gets into the dialog record.
    beh::zobraz_bez_prihlasenia(app);
    TFUMORA_systems &o = *app.FUMORA_systems;

    const struct
    {
        const char *polozka;
        // May be empty. The loop tests it before the call, since calling an empty std::function
        // throws.
        std::function<void()> priprav;
        QStringList obsahuje;
    } pripady[] = {
        {"MakerWebSite1", {}, {QStringLiteral("prehliadač"), QStringLiteral(FUMORA_WEB)}},
        {"Manul1", {}, {QStringLiteral("manual.pdf"), QStringLiteral("chýba")}},
        {"Manul1",
         [&] { p.zapis(QStringLiteral("settings\\manual.pdf"), "%PDF-1.4\n"); },
         {QStringLiteral("prehliadač PDF"), QStringLiteral("manual.pdf")}},
        {"Oprograme1",
         {},
         {QStringLiteral("1,4"), QStringLiteral("2,7"), QStringLiteral("Qt "),
          QStringLiteral("LGPL"), QStringLiteral("OpenSSL"), QStringLiteral("Apache"),
          QStringLiteral("FUMORA s.r.o.")}},
    };
    // The cases share one program folder and run in the order listed. "Manul1" without a manual
    // must come before the case that writes manual.pdf, because the file stays there for the rest
    // of the loop.
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.polozka);
        if (c.priprav)
            c.priprav();
        // Drops the message of the previous case, so the count of one below belongs to this click
        // alone.
        p.dialogy().vymaz();
        ASSERT_TRUE(klik(o, QLatin1String(c.polozka)).ok());
        ASSERT_EQ(p.dialogy().spravy().size(), 1);
        for (const QString &t : c.obsahuje)
            EXPECT_TRUE(p.dialogy().spravy().at(0).contains(t))
                << t.toStdString() << " | " << p.dialogy().spravy().at(0).toStdString();
    }
}

TEST_F(Spustenie, OvladaceATypyPouzivatela)
{
    struct Typ
    {
        QString kod;
        QString typ;
        QString polozka;
    };
    // One start per user type, with the differences between the types held in this table and in
    // zamestnanec. An empty kod stands for a line that matches nothing.
    for (const Typ &t :
         {Typ{QString(), QStringLiteral("-"), QStringLiteral("FUMORA")},
          Typ{kod_predajcu(), QStringLiteral("0"), QStringLiteral("Zmazať heslo predajcu")},
          Typ{kod_zamestnanca(), QStringLiteral("1"), QStringLiteral("Zmazať heslo FUMORA")}}) {
        SCOPED_TRACE(t.typ.toStdString());
        zapamataj(t.kod.isEmpty() ? QByteArray("?") : chranena_podoba(t.kod).toLatin1());
        spusti();
        TFUMORA_systems &o = okno();
        // Decides all the checks that depend on the type. For "0" it is false, so the six controls
        // below must be hidden and the material price read-only; for "1" both are the other way
        // round.
        const bool zamestnanec = t.typ == QLatin1String("1");
        EXPECT_EQ(o.TypUzivatela, t.typ);
        EXPECT_EQ(o.oTypUzivatel.Caption(), t.polozka);
        for (TOvladac *c : std::initializer_list<TOvladac *>{
                 &o.ZA_LA_zlava2, &o.ZA_ED_zlava2, &o.LA_percento_znak, &o.LA_maloobchod,
                 &o.Editovatabuku1, &app->tlacovy_formular->TL_tlac_bez_cien})
            EXPECT_EQ(c->Visible(), zamestnanec) << c->Name().toStdString();
        EXPECT_EQ(o.ZA_ED_cena_material.ReadOnly(), !zamestnanec);

        // The same for everyone: quote commands with no quote open, switches.
        EXPECT_TRUE(o.TL_m_vytvorit.Enabled());
        EXPECT_TRUE(o.TL_m_Otvorit.Enabled());
        EXPECT_FALSE(o.TL_m_zavriet.Enabled());
        EXPECT_FALSE(o.TL_m_ulozit.Enabled());
        EXPECT_FALSE(o.TL_m_ulozit_ako.Enabled());
        EXPECT_FALSE(o.TL_m_ulozit_ako.Visible());
        EXPECT_FALSE(o.TL_m_vytlacit.Enabled());
        EXPECT_FALSE(o.MenuAutoUpgrade.Visible());
        EXPECT_TRUE(o.CH_BM_auto.Checked());
        EXPECT_TRUE(o.Hlavika1.Checked());
        EXPECT_TRUE(o.Zobrazovasumr1.Checked());
        EXPECT_FALSE(o.SpodninformanriadokoCP1.Checked());
        EXPECT_EQ(o.refresh1.ShortCut(), QStringLiteral("Ctrl+R"));
        EXPECT_EQ(o.TL_zmaz_riadok.ShortCut(), QStringLiteral("Ctrl+D"));
        EXPECT_FALSE(o.TL_GASA.Enabled());
        EXPECT_FALSE(o.TL_AERA.Enabled());
        EXPECT_TRUE(o.zobr_maloVelkoObchod);
        EXPECT_FALSE(o.StatusBar1.Visible());
        EXPECT_FALSE(o.fumora_panel.Visible());
        EXPECT_TRUE(o.Panel_obsluha.Visible());
        EXPECT_EQ(o.WindowState(), TFormular::Stav::Maximalizovane);
        // Centred in the maximised window, integer halves.
        EXPECT_EQ(o.Panel_obsluha.Left(), 1600 / 2 - o.Panel_obsluha.Width() / 2);
        EXPECT_EQ(o.Panel_obsluha.Top(), 50);
    }
}

TEST_F(Spustenie, StavPoVytvoreniOkna)
{
    // Set before the windows are created, because the style list takes its initial text from the
    // active style at that moment.
    platforma.m_aktivny = QStringLiteral("Fusion");
    zapamataj("?");
    // A local program with its windows created but no sign-in, so the values below are those the
    // windows have before any user type is applied.
    Aplikacia a(p.prostredie(), platforma);
    a.vytvor_okna();
    TFUMORA_systems &o = *a.FUMORA_systems;
    // The program folder is kept with a trailing slash, which is what lets the quotes folder be
    // formed by plain appending.
    EXPECT_EQ(o.cesta, p.cesta() + QLatin1Char('/'));
    EXPECT_EQ(o.cesta_ponuky, p.cesta() + QStringLiteral("/ponuky/"));
    EXPECT_EQ(o.StatusBar1.Panel(0), QStringLiteral("FUMORA Systems"));
    EXPECT_EQ(o.StatusBar1.Panel(1), o.cesta);
    EXPECT_EQ(o.TypUzivatela, QStringLiteral("-"));
    EXPECT_EQ(o.FontName(), QStringLiteral("Bahnschrift Light"));
    EXPECT_EQ(platforma.m_pismo, QStringLiteral("Bahnschrift Light 10"));
    EXPECT_EQ(o.cbxVclStyles.Items(), platforma.m_styly);
    EXPECT_EQ(o.cbxVclStyles.Text(), QStringLiteral("Fusion"));
    EXPECT_EQ(o.MakerWebSite1.Caption(), QStringLiteral(FUMORA_WEB));
    // Every window exists, hidden, in the program's order.
    EXPECT_TRUE(a.tlacovy_formular && a.Databaza && a.Nastavenia && a.Prvok_info && a.Generator &&
                a.Form_Update);
    EXPECT_EQ(a.tlacovy_formular->Caption(), QStringLiteral("Tlač"));
    EXPECT_EQ(a.Generator->Caption(), QStringLiteral("FUMORA Generátor"));
    EXPECT_FALSE(a.Databaza->Visible());

    // The style list, once a user can reach it, switches the style.
    o.Show();
    o.cbxVclStyles.Show();
    ASSERT_TRUE(
        pouzivatel::vyber(o, QStringLiteral("cbxVclStyles"), QStringLiteral("Windows")).ok());
    EXPECT_EQ(platforma.aktivny_styl(), QStringLiteral("Windows"));

    // A resize keeps the basic-settings panel centred.
    pouzivatel::zmena_velkosti(o, 1401, 950);
    EXPECT_EQ(o.Panel_zakladne_nastavenia.Left(),
              1401 / 2 - o.Panel_zakladne_nastavenia.Width() / 2);
}

TEST_F(Spustenie, VerzieVStavovomRiadkuAVNazveOkna)
{
    zapamataj("?");
    p.zapis(QStringLiteral("settings\\ver_fumora.fpl"), "2.5.1\r\n");
    // Only the first line of a version file counts. The second line here must show up neither in
    // the status bar nor in the title.
    p.zapis(QStringLiteral("settings\\ver_dat.fpl"), "2026.03\r\nstary\r\n");
    spusti();
    EXPECT_EQ(okno().StatusBar1.Panel(2), QStringLiteral("2.5.1"));
    EXPECT_EQ(okno().StatusBar1.Panel(3), QStringLiteral("2026.03"));
    EXPECT_EQ(okno().Caption(), QStringLiteral("Kalkulačný program komínových systémov FUMORA    "
                                               "||| verzia pro./dat.: 2.5.1/2026.03  |||"));

    // Without the version files the fields are empty, but the title keeps its fixed parts, which
    // leaves a lone slash between the two missing numbers.
    QFile::remove(p.subor(QStringLiteral("settings\\ver_fumora.fpl")));
    QFile::remove(p.subor(QStringLiteral("settings\\ver_dat.fpl")));
    spusti();
    EXPECT_EQ(okno().StatusBar1.Panel(2), QString());
    EXPECT_EQ(okno().Caption(), QStringLiteral("Kalkulačný program komínových systémov FUMORA    "
                                               "||| verzia pro./dat.: /  |||"));
}

TEST_F(Spustenie, KontrolaVerziePriStarte)
{
    zapamataj("?");
    // The order false, true is needed: noupgrade.txt is written in the second pass and nothing
    // removes it, so the other way round both passes would find it.
    for (bool marker : {false, true}) {
        SCOPED_TRACE(marker);
        if (marker)
            p.zapis(QStringLiteral("settings\\noupgrade.txt"), "");
        // Stops after creating the windows, because the hooks below have to be in place before
        // zobraz_hlavne_okno() calls them. spusti() would run straight past that point.
        nova({QStringLiteral("noup")}).vytvor_okna();
        int testov = 0, kontrol = 0;
        okno().op.OnlineTest = [&] {
            ++testov;
            return true;
        };
        okno().op.Internet_over_novu_verziu = [&] {
            ++kontrol;
        };
        // A non-zero tag is planted so that the check for 0 at the end proves the start resets it.
        okno().StiahnutInstalovat.setTag(1);
        ASSERT_TRUE(app->zobraz_hlavne_okno());
        EXPECT_EQ(app->ParamStr(1), QStringLiteral("noup"));
        EXPECT_EQ(testov, 1);
        // The marker file, not the "noup" parameter, holds back the version check: both passes are
        // given "noup", yet the pass without the file still checks once. The online test runs in
        // both.
        EXPECT_EQ(kontrol, marker ? 0 : 1);
        EXPECT_EQ(okno().MenuAutoUpgrade.Visible(), marker);
        EXPECT_EQ(okno().StiahnutInstalovat.Tag(), 0);
    }
}

TEST_F(Spustenie, AdministratorskyRezim)
{
    zapamataj("?");
    p.zapis(QStringLiteral("settings\\admin.txt"), "");
    nova().vytvor_okna();
    bool panelPocasPrihlasenia = false;
    // This hook is called while the main window is being brought up, so it can catch the panel in
    // a state that is gone by the end: shown in between, hidden again when zobraz_hlavne_okno()
    // returns.
    okno().op.CP_vynulovat = [&] {
        panelPocasPrihlasenia = okno().fumora_panel.Visible();
    };
    app->zobraz_hlavne_okno();
    EXPECT_TRUE(okno().admin_mode);
    EXPECT_TRUE(panelPocasPrihlasenia);
    EXPECT_FALSE(okno().fumora_panel.Visible());
}

TEST_F(Spustenie, PrikazyPomocnika)
{
    zapamataj("?");
    spusti();
    TFUMORA_systems &o = okno();

    ASSERT_TRUE(klik(o, QStringLiteral("Manul1")).ok());
    // Checks the platform's record rather than the messages. With no manual the click must not
    // reach the desktop at all; once the file exists, the same item opens it.
    EXPECT_TRUE(platforma.otvorene.isEmpty()) << "no manual, nothing visible";
    p.zapis(QStringLiteral("settings\\manual.pdf"), "%PDF");
    ASSERT_TRUE(klik(o, QStringLiteral("Manul1")).ok());
    ASSERT_TRUE(klik(o, QStringLiteral("MakerWebSite1")).ok());
    EXPECT_EQ(platforma.otvorene, (QStringList{p.subor(QStringLiteral("settings/manual.pdf")),
                                               QStringLiteral(FUMORA_WEB)}));

    // The generator is reachable only while Kelto.txt lies in the program folder. The click itself
    // succeeds without it, but the window stays hidden.
    ASSERT_TRUE(klik(o, QStringLiteral("Generovazostavz1")).ok());
    EXPECT_FALSE(app->Generator->Visible());
    p.zapis(QStringLiteral("Kelto.txt"), "");
    ASSERT_TRUE(klik(o, QStringLiteral("Generovazostavz1")).ok());
    EXPECT_TRUE(app->Generator->Visible());
    EXPECT_FALSE(app->Generator->jeModalne());

    // Later Parts' handlers are reached through their hooks.
    QStringList volane;
    o.op.TL_m_vytvoritClick = [&] {
        volane << QStringLiteral("vytvorit");
    };
    o.op.Stiahnprogram1Click = [&] {
        volane << QStringLiteral("web");
    };
    // Shared by tl_m_po and tl_m_pp, so the handler is given the clicked item and has to tell them
    // apart by it.
    o.op.tl_m_ppClick = [&](TMenuItem &m) {
        volane << m.Name();
    };
    // Seven clicks but four entries in volane: TL_m_Otvorit, CH_BM_auto and FUMORA1 reach none of
    // the hooks set here and just have to be clickable.
    for (const char *m : {"TL_m_vytvorit", "TL_m_Otvorit", "Stiahnprogram1", "tl_m_po", "tl_m_pp",
                          "CH_BM_auto", "FUMORA1"})
        EXPECT_TRUE(klik(o, QLatin1String(m)).ok()) << m;
    EXPECT_EQ(volane, (QStringList{QStringLiteral("vytvorit"), QStringLiteral("web"),
                                   QStringLiteral("tl_m_po"), QStringLiteral("tl_m_pp")}));
    EXPECT_FALSE(o.CH_BM_auto.Checked()) << "toggles itself";
    // klik() refuses an item the user could not click, so a failed result is the expected outcome
    // for a disabled or hidden one.
    EXPECT_FALSE(klik(o, QStringLiteral("TL_m_ulozit")).ok()) << "disabled with no quote open";
    EXPECT_FALSE(klik(o, QStringLiteral("MenuAutoUpgrade")).ok()) << "hidden";
}

TEST_F(Spustenie, ZatvorenieUlozOtvorenuPonuku)
{
    zapamataj("?");
    // A quote that is not saved on the way out stays open unless the user
    // answers that the program may end without it.
    struct Pripad
    {
        QString ponuka;
        int tag;
        bool ulozena;
        // Empty when no question is expected. The loop then queues nothing and requires that no
        // message was shown.
        std::optional<Tlacidlo> odpoved;
        int ulozeni;
        bool koniec;
    };
    const QString p7 = QStringLiteral("Nová CP 7");
    // Without a quote nothing is saved and the program ends. With one, CP_ulozit is called once;
    // if it returns false the user is asked, and No keeps the window and its marker while Yes ends
    // the program anyway.
    for (const Pripad &pr :
         {Pripad{QString(), 0, false, {}, 0, true}, Pripad{p7, 0, true, {}, 1, true},
          // A downloaded installer that was not started saves like any close.
          Pripad{p7, 1, true, {}, 1, true}, Pripad{p7, 0, false, Tlacidlo::No, 1, false},
          Pripad{p7, 0, false, Tlacidlo::Yes, 1, true}}) {
        SCOPED_TRACE(pr.tag);
        SCOPED_TRACE(pr.ulozena);
        spusti();
        int ulozeni = 0;
        okno().op.CP_ulozit = [&] {
            ++ulozeni;
            return pr.ulozena;
        };
        // A non-empty name is what makes the program treat a quote as open. It is set after the
        // start, directly, so no quote file is needed.
        okno().nazov_cenovej_ponuky = pr.ponuka;
        okno().StiahnutInstalovat.setTag(pr.tag);
        p.dialogy().vymaz();
        if (pr.odpoved)
            p.dialogy().odpovedz(*pr.odpoved);
        ASSERT_TRUE(platforma.znacka_existuje(QStringLiteral("FUMORA_SYSTEMS")));
        ASSERT_TRUE(klik(okno(), QStringLiteral("TL_m_ukoncit_program")).ok());
        EXPECT_EQ(ulozeni, pr.ulozeni);
        EXPECT_EQ(p.dialogy().spravy().size(), pr.odpoved ? 1 : 0);
        EXPECT_EQ(app->ukoncena(), pr.koniec);
        EXPECT_EQ(okno().Visible(), !pr.koniec);
        EXPECT_EQ(platforma.znacka_existuje(QStringLiteral("FUMORA_SYSTEMS")), !pr.koniec);
        if (!pr.koniec) {
            // Closed for good once the quote went.
            okno().nazov_cenovej_ponuky.clear();
            ASSERT_TRUE(klik(okno(), QStringLiteral("TL_m_ukoncit_program")).ok());
            EXPECT_TRUE(app->ukoncena());
        }
    }
}

TEST_F(Spustenie, DruhaKopiaVJednomProcese)
{
    // Abort ends at once: no sign-in, no closing steps, the other copy's
    // marker stays. Ignore goes on.
    zapamataj("?");
    // Plays the part of the other running copy by taking the marker first. druha looks into the
    // same folder and therefore finds it.
    ASSERT_EQ(platforma.vytvor_znacku(QStringLiteral("FUMORA_SYSTEMS")),
              Platforma::Vytvorenie::Vytvorena);
    ZaznamPlatforma druha(znacky.path());
    for (Tlacidlo t : {Tlacidlo::Abort, Tlacidlo::Ignore}) {
        p.dialogy().vymaz();
        p.dialogy().odpovedz(t);
        Aplikacia a(p.prostredie(), druha);
        const bool ide = a.spusti();
        ASSERT_EQ(p.dialogy().zaznamy().size(), 1);
        EXPECT_EQ(p.dialogy().zaznamy()[0].text, QStringLiteral("FUMORA komíny je už spustený!"));
        EXPECT_EQ(ide, t == Tlacidlo::Ignore);
        // Holds for both answers. Abort leaves by returning false from spusti() and does not close
        // the window, since the closing steps would also take away the marker that belongs to the
        // other copy.
        EXPECT_EQ(a.FUMORA_systems->jeZatvorene(), false);
        EXPECT_TRUE(platforma.znacka_existuje(QStringLiteral("FUMORA_SYSTEMS")));
        EXPECT_EQ(a.FUMORA_systems->Panel_obsluha.zPoradie() > 0, t == Tlacidlo::Ignore);
    }
}

TEST_F(Spustenie, DruhaKopiaSoSuboromHoPomenuje)
{
    zapamataj("?");
    ASSERT_EQ(platforma.vytvor_znacku(QStringLiteral("FUMORA_SYSTEMS")),
              Platforma::Vytvorenie::Vytvorena);
    ZaznamPlatforma druha(znacky.path());
    p.dialogy().odpovedz(Tlacidlo::Abort);
    const QStringList parametre{QStringLiteral("/x/Ponuka.fcp")};
    Aplikacia a(p.prostredie(), druha, parametre);
    // The file cannot be handed over to the running copy, so the question names it and tells the
    // user where to open it. After Abort the call below must not open it here either.
    EXPECT_FALSE(a.spusti());
    ASSERT_EQ(p.dialogy().zaznamy().size(), 1);
    EXPECT_EQ(p.dialogy().zaznamy()[0].text,
              QStringLiteral("FUMORA komíny je už spustený!\r"
                             "Súbor >/x/Ponuka.fcp< otvorte v spustenom programe."));
    EXPECT_FALSE(otvor_subor_z_prikazoveho_riadku(a, parametre));
}

TEST_F(Spustenie, SuborPonukyZPrikazovehoRiadkuSaOtvoriPoPrihlaseni)
{
    struct Pripad
    {
        QStringList parametre;
        QString subor;
    };
    // Parameters that are not quote files are passed over, the ending is matched without regard to
    // case, and a relative name becomes absolute: "zoznam.txt", "c.fcp" gives c.fcp in the current
    // folder.
    for (const Pripad &pr :
         {Pripad{{}, {}}, Pripad{{QStringLiteral("noup")}, {}},
          Pripad{{QStringLiteral("noup"), QStringLiteral("/a/B.FCP")}, QStringLiteral("/a/B.FCP")},
          Pripad{{QStringLiteral("zoznam.txt"), QStringLiteral("c.fcp")},
                 QDir::current().absoluteFilePath(QStringLiteral("c.fcp"))}}) {
        SCOPED_TRACE(pr.parametre.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(subor_ponuky(pr.parametre), pr.subor);
    }

    const QString vzor = QStringLiteral("Vzor 1 - TRIA DN 150.fcp");
    // Copies a real quote and the database it is opened with into the temporary folder, so the
    // last part of the test loads them as the program would.
    for (const QString &s :
         {QStringLiteral("ponuky/") + vzor, QStringLiteral("settings/databaza.csv")}) {
        QFile f(QStringLiteral(FUMORA_DATA_DIR "/") + s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        p.zapis(s, f.readAll());
    }
    const QStringList parametre{QStringLiteral("noup"), p.subor(QStringLiteral("ponuky\\") + vzor)};

    // A sign-in that fails opens nothing.
    p.dialogy().odpovedz(std::optional<QString>());
    spusti(parametre);
    ASSERT_FALSE(pokracuje);
    // The caller may pass the parameters on even after a failed start; the function itself returns
    // false then and opens nothing.
    EXPECT_FALSE(otvor_subor_z_prikazoveho_riadku(*app, parametre));

    zapamataj(chranena_podoba(kod_predajcu()).toLatin1());
    p.dialogy().vymaz();
    spusti(parametre);
    ASSERT_TRUE(pokracuje);
    EXPECT_TRUE(otvor_subor_z_prikazoveho_riadku(*app, parametre));
    EXPECT_EQ(okno().nazov_cenovej_ponuky, vzor);
    // The status bar keeps the full path, while nazov_cenovej_ponuky holds the file name alone.
    EXPECT_EQ(okno().StatusBar1.Panel(5), parametre.at(1));
    EXPECT_FALSE(okno().Panel_obsluha.Visible());
    EXPECT_TRUE(okno().Panel_specifikacia.Visible());
    EXPECT_TRUE(p.dialogy().spravy().isEmpty())
        << p.dialogy().spravy().join(QLatin1Char('|')).toStdString();
}

TEST_F(Spustenie, SplashSaZatvoriPoStyrochTikoch)
{
    TFumoraSplashForm1 s(p.prostredie());
    s.Show();
    for (int i = 1; i <= 3; ++i) {
        // Fires the timer by hand, so the test does not wait. In real use the interval of 1000 ms
        // makes the four ticks about four seconds.
        s.Timer1.tik();
        EXPECT_TRUE(s.Visible());
        EXPECT_EQ(s.laFumora.Caption(), QString::number(i));
    }
    s.Timer1.tik();
    EXPECT_FALSE(s.Visible());
    EXPECT_EQ(s.laFumora.Caption(), QStringLiteral("4"));
    EXPECT_EQ(s.Timer1.Interval(), 1000);
    EXPECT_FALSE(s.Timer1.Enabled());
}

TEST_F(Spustenie, ChybajuciAleboNezapisovatelnyPriecinokNastaveni)
{
    // Missing: made again, everything goes on.
    QDir(p.subor(QStringLiteral("settings"))).removeRecursively();
    // With the folder gone there is no remembered code, so a prompt is certain and needs an
    // answer.
    p.dialogy().odpovedz(std::optional<QString>(kod_predajcu()));
    spusti();
    EXPECT_TRUE(pokracuje);
    EXPECT_TRUE(QFile::exists(p.subor(QStringLiteral("settings\\u1.dhl"))));

    // Cannot be made (a file stands in its way): clear messages, no crash,
    // and the program still runs with what the user typed.
    QDir(p.subor(QStringLiteral("settings"))).removeRecursively();
    p.zapis(QStringLiteral("settings"), "");
    p.dialogy().vymaz();
    // Answers are used in the order they are queued. The message about the folder comes before the
    // prompt, so its Ok has to stand before the code.
    p.dialogy().odpovedz(Tlacidlo::Ok);
    p.dialogy().odpovedz(std::optional<QString>(kod_zamestnanca()));
    spusti();
    EXPECT_TRUE(pokracuje);
    EXPECT_EQ(okno().TypUzivatela, QStringLiteral("1"));
    const QStringList spravy = p.dialogy().spravy();
    // The exact count matters as much as the texts: one message for the folder, one for the code
    // that could not be stored, and two from the settings file. A repeated message would fail
    // here.
    ASSERT_EQ(spravy.size(), 4) << spravy.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(spravy[0].startsWith(QStringLiteral("Priečinok s nastaveniami programu >")));
    EXPECT_TRUE(spravy[1].startsWith(QStringLiteral("Heslo sa nepodarilo uložiť do súboru >")));
    EXPECT_EQ(spravy[2], QStringLiteral("chyba otvarania"));
    EXPECT_EQ(spravy[3], QStringLiteral("chyba ukladania"));
}

// An unreadable file counts as no remembered code and leads to the prompt, unlike a readable line
// that matches nothing, which starts the program without asking.
TEST_F(Spustenie, NecitatelnyZapamatanyKodSaPyta)
{
    // A folder where the file should be cannot be read as a file.
    QDir().mkpath(p.subor(QStringLiteral("settings\\u1.dhl")));
    p.dialogy().odpovedz(std::optional<QString>(kod_predajcu()));
    spusti();
    EXPECT_TRUE(pokracuje);
    EXPECT_TRUE(pytalSaNaHeslo());
    EXPECT_EQ(okno().TypUzivatela, QStringLiteral("0"));
}

TEST(PrikazovyRiadok, PriecinokProgramuAParametre)
{
    struct Pripad
    {
        QStringList argumenty;
        QString premenna;
        QString cesta;
        QStringList parametre;
    };
    const QString exe = QStringLiteral("/opt/fumora");
    // The folder comes from --cesta if given, else from the variable, else from the program's own
    // folder. Both spellings of the option are removed from the parameters wherever they stand,
    // and a --cesta with no value after it is dropped without effect.
    const std::vector<Pripad> pripady = {
        {{}, {}, exe, {}},
        {{QStringLiteral("noup")}, {}, exe, {QStringLiteral("noup")}},
        {{QStringLiteral("--cesta"), QStringLiteral("/a"), QStringLiteral("noup")},
         {},
         QStringLiteral("/a"),
         {QStringLiteral("noup")}},
        {{QStringLiteral("noup"), QStringLiteral("--cesta=/b")},
         QStringLiteral("/e"),
         QStringLiteral("/b"),
         {QStringLiteral("noup")}},
        {{QStringLiteral("x")}, QStringLiteral("/e"), QStringLiteral("/e"), {QStringLiteral("x")}},
        {{QStringLiteral("--cesta")}, {}, exe, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.argumenty.join(QLatin1Char(' ')).toStdString());
        const PrikazovyRiadok r = spracuj_prikazovy_riadok(p.argumenty, p.premenna, exe);
        EXPECT_EQ(r.cesta, p.cesta);
        EXPECT_EQ(r.parametre, p.parametre);
    }
}

TEST(ZoznamHodnot, MenaBezOhladuNaVelkostPismenAPrazdnaHodnotaMaze)
{
    TStringList z;
    // Mixes CR LF and LF on purpose. Text() must give CR LF after every line, whatever ending was
    // read.
    z.setText(QStringLiteral("a=1\r\nB=2\nc\r\n"));
    EXPECT_EQ(z.Values(QStringLiteral("b")), QStringLiteral("2"));
    // Finds "a=1" regardless of case and replaces the whole line, so the name takes the spelling
    // given here. The value may itself contain "=", because the split is made at the first one.
    z.setValues(QStringLiteral("A"), QStringLiteral("x=y"));
    z.setValues(QStringLiteral("d"), QStringLiteral("4"));
    // An empty value removes the line "B=2". The line "c", which has no "=", is left alone, and
    // "d=4" stays at the end where the call above added it.
    z.setValues(QStringLiteral("b"), QString());
    EXPECT_EQ(z.Text(), QStringLiteral("A=x=y\r\nc\r\nd=4\r\n"));
    EXPECT_EQ(z.ValueFromIndex(0), QStringLiteral("x=y"));
}

} // namespace
} // namespace fumora
