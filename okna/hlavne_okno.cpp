/*
 * Carries the main window from creation to close and connects its menu to the rest of the program.
 * The constructor ties the window events to methods and each menu item either to a hook in op or
 * to a method here. FormCreate sets the defaults; the first show then runs FormShow, which goes
 * through the second-copy check, the update check and the sign-in before inicializacia_FUMORA sets
 * up the working state. Closing passes through FormCloseQuery, which may refuse, and then
 * FormClose. The steps share TypUzivatela, found at sign-in and read when controls are shown or
 * hidden, and status bar panels 2 and 3, which hold the version texts.
 */
#include "okna/hlavne_okno.h"

#include "okna/nastavenia.h"
#include "okna/platforma.h"
#include "okna/prihlasenie.h"
#include "okna/program.h"
#include "tables/dialogy.h"
#include "tables/format.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"
#include "tables/vyrobca.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace fumora {

namespace {
// The name under which a running copy makes itself known: druha_kopia looks for it and creates it,
// FormClose removes it.
const QString kZnacka = QStringLiteral("FUMORA_SYSTEMS");
const QString kCaption = QStringLiteral("Kalkulačný program komínových systémov FUMORA");

QString subor(const Prostredie &p, const QString &relativna)
{
    return p.subor(relativna);
}

// An empty std::function throws when called, so a hook nobody has filled is skipped here and its
// command does nothing. Hooks that take an argument or return a value are tested where they are
// called.
void volaj(const std::function<void()> &operacia)
{
    if (operacia)
        operacia();
}
} // namespace

// TFormular has to be the first base, because every control group receives the registry it holds
// through ovladace(). Bases are built in the order of the class declaration, not of this list, so
// a new group must be placed correctly there.
TFUMORA_systems::TFUMORA_systems(Program &program)
    : TFormular(QStringLiteral("FUMORA_systems"))
    , OblastShell(ovladace())
    , OblastMenu(ovladace())
    , OblastSystem(ovladace())
    , OblastSpecifikacia(ovladace())
    , OblastPonuka(ovladace(), Panel_volba_systemu, fumora_panel, program.prostredie())
    , OblastSucasti(ovladace(), SPC_SC_sucasti_nerez, MASKA_ScrollBox1, d_spona50)
    , OblastTlac(ovladace())
    , OblastVykres(ovladace())
    , m_program(program)
{
    setCaption(kCaption);
    setBounds(0, 0, 1350, 900);
    setMinSize(1350, 900);

    OnShow = [this] {
        FormShow();
    };
    OnCloseQuery = [this] {
        return FormCloseQuery();
    };
    OnClose = [this] {
        FormClose();
    };
    OnResize = [this] {
        FormResize();
    };
    cbxVclStyles.OnChange = [this] {
        cbxVclStylesChange();
    };
    zapoj_menu();
}

void TFUMORA_systems::zapoj_menu()
{
    // Takes a pointer to the member of Operacie, not the function stored in it, so the hook is
    // looked up at each click. Hooks filled after the constructor has run are therefore reached;
    // copying the function here would keep the empty one for good.
    auto presmeruj = [this](TMenuItem &polozka, std::function<void()> Operacie::*operacia) {
        polozka.OnClick = [this, operacia] {
            volaj(op.*operacia);
        };
    };
    presmeruj(TL_m_vytvorit, &Operacie::TL_m_vytvoritClick);
    presmeruj(TL_m_Otvorit, &Operacie::TL_m_otvoritClick);
    presmeruj(TL_m_ulozit, &Operacie::TL_M_ulozitClick);
    presmeruj(TL_m_ulozit_ako, &Operacie::TL_m_ulozit_akoClick);
    presmeruj(TL_m_zavriet, &Operacie::TL_m_zatvoritClick);
    presmeruj(TL_m_vytlacit, &Operacie::TL_m_vytlacitClick);
    presmeruj(TL_m_porovnat, &Operacie::TL_m_porovnatClick);
    presmeruj(Overinovverziu1, &Operacie::Overinovverziu1Click);
    presmeruj(Overidostupnosnovejverziedatabzy1, &Operacie::Overidostupnosnovejverziedatabzy1Click);
    presmeruj(Hlavika1, &Operacie::Hlavika1Click);
    presmeruj(Zobrazovasumr1, &Operacie::Zobrazovasumr1Click);
    presmeruj(SpodninformanriadokoCP1, &Operacie::SpodninformanriadokoCP1Click);
    presmeruj(StiahnutInstalovat, &Operacie::StiahnutInstalovatClick);
    presmeruj(Stiahnprogram1, &Operacie::Stiahnprogram1Click);
    // Shares the operation of Stiahnprogram1; FormShow decides whether this second item is
    // visible.
    presmeruj(MenuAutoUpgrade, &Operacie::Stiahnprogram1Click);
    presmeruj(refresh1, &Operacie::refresh1Click);
    presmeruj(Editovatabuku1, &Operacie::Editovatabuku1Click);
    presmeruj(doplniprvokzdatabzy1, &Operacie::doplniprvokzdatabzy1Click);
    presmeruj(Doplniprzdyriadokdozoznamu1, &Operacie::Doplniprzdyriadokdozoznamu1Click);
    presmeruj(ZobraziSkrystpce1, &Operacie::ZobraziSkrystpce1Click);
    presmeruj(TL_zmaz_riadok, &Operacie::TL_zmaz_riadokClick);
    presmeruj(Fixova1, &Operacie::Fixova1Click);
    // Both items use one hook, which learns from its argument which of them was clicked. The
    // pointer is captured by value, since the loop variable no longer exists when the click comes.
    for (TMenuItem *m : {&tl_m_pp, &tl_m_po})
        m->OnClick = [this, m] {
            if (op.tl_m_ppClick)
                op.tl_m_ppClick(*m);
        };

    TL_m_ukoncit_program.OnClick = [this] {
        TL_m_ukoncit_programClick();
    };
    Manul1.OnClick = [this] {
        Manul1Click();
    };
    NastaveniaFUMORASystems1.OnClick = [this] {
        NastaveniaFUMORASystems1Click();
    };
    MakerWebSite1.OnClick = [this] {
        MakerWebSite1Click();
    };
    Oprograme1.OnClick = [this] {
        Oprograme1Click();
    };
    oTypUzivatel.OnClick = [this] {
        oTypUzivatelClick();
    };
    Generovazostavz1.OnClick = [this] {
        Generovazostavz1Click();
    };
}

void TFUMORA_systems::FormCreate()
{
    setFontName(QStringLiteral("Bahnschrift Light"));
    setFontSize(10);
    m_program.platforma().nastav_pismo(QStringLiteral("Bahnschrift Light"), 10);
    ZobrazneKomin.clear();
    cbxVclStyles.setItems(m_program.platforma().styly());
    cbxVclStyles.setText(m_program.platforma().aktivny_styl());
    VlastnaCena = false;
    fumora_panel.Hide();
    cesta = m_program.prostredie().cesta();
    // Later paths are made by plain joining, so the slash must be there exactly once: "C:/fumora"
    // and "C:/fumora/" both give "C:/fumora/ponuky/" for the quotes.
    if (!cesta.endsWith(QLatin1Char('/')))
        cesta += QLatin1Char('/');
    cesta_ponuky = cesta + QStringLiteral("ponuky/");
    StatusBar1.setPanel(1, cesta);
    nastav_format_procesu();
    Panel_obsluha.setTop(50);
    StatusBar1.Hide();
    // No user type is known until prihlasenie replaces this.
    TypUzivatela = QStringLiteral("-");
}

// Returns true when start-up may go on: no other copy was found, or the user chose to ignore it.
// The marker is looked for first and then created, and the creation itself can still report that
// it exists, which covers two copies starting at nearly the same moment.
bool TFUMORA_systems::druha_kopia()
{
    Platforma &p = m_program.platforma();
    bool ina = p.znacka_existuje(kZnacka);
    if (!ina) {
        switch (p.vytvor_znacku(kZnacka)) {
        case Platforma::Vytvorenie::Vytvorena:
            break;
        case Platforma::Vytvorenie::UzExistuje: // the other copy was quicker
            ina = true;
            break;
        // A failure to create the marker is only logged; ina stays false and the program starts as
        // the sole copy.
        case Platforma::Vytvorenie::Chyba:
            zaloguj_chybu(m_program.prostredie(),
                          QStringLiteral("Značku spusteného programu sa nepodarilo vytvoriť."));
            break;
        }
    }
    if (!ina)
        return true;
    QString text = QStringLiteral("FUMORA komíny je už spustený!");
    // Started with a quote file (a double-click): say which one stays unopened.
    for (int i = 1; !m_program.ParamStr(i).isEmpty(); ++i)
        if (m_program.ParamStr(i).endsWith(QLatin1String(".fcp"), Qt::CaseInsensitive)) {
            text += QStringLiteral("\rSúbor >%1< otvorte v spustenom programe.")
                        .arg(m_program.ParamStr(i));
            break;
        }
    const Tlacidlo t = MessageDlg(m_program.prostredie(), text, DruhSpravy::Otazka,
                                  {Tlacidlo::Abort, Tlacidlo::Ignore});
    // Only Ignore lets this copy continue; every other answer ends it.
    if (t == Tlacidlo::Ignore)
        return true;
    m_program.Terminate();
    return false;
}

// The order matters: each early return leaves the later steps undone. The update check may end the
// program before a code is asked for, and the working state is set up only after a successful
// sign-in, because it depends on the user type.
void TFUMORA_systems::FormShow()
{
    if (!druha_kopia())
        return;

    // The program keeps its settings, logs and user data here; an installation
    // without it can still start and say what is wrong.
    const QString nastavenia = subor(m_program.prostredie(), QStringLiteral("settings"));
    if (!QDir(nastavenia).exists() && !QDir().mkpath(nastavenia))
        ShowMessage(
            m_program.prostredie(),
            QStringLiteral("Priečinok s nastaveniami programu >%1< chýba a nedá sa vytvoriť.")
                .arg(nastavenia));

    const QSize plocha = m_program.platforma().pracovna_plocha();
    setWindowState(Stav::Maximalizovane);
    // The bounds are given as well as the maximised state, because the centring of Panel_obsluha
    // below works from Width().
    setBounds(0, 0, plocha.width(), plocha.height());

    // Without a hook the program counts as offline, so the automatic update check is skipped.
    const bool online = op.OnlineTest ? op.OnlineTest() : false;
    // The presence of this file turns the automatic check off and offers the menu item in its
    // place; its content is not read.
    if (QFile::exists(subor(m_program.prostredie(), QStringLiteral("settings\\noupgrade.txt")))) {
        MenuAutoUpgrade.Show();
    } else {
        MenuAutoUpgrade.Hide();
        if (online)
            volaj(op.Internet_over_novu_verziu);
    }
    if (m_program.ukoncena())
        return; // the update check ended the program to install a new version

    StiahnutInstalovat.setTag(0);

    Panel_obsluha.BringToFront();
    // Half the window less half the panel: a width of 1350 and a panel of 300 give 675 - 150 =
    // 525.
    Panel_obsluha.setLeft(Width() / 2 - Panel_obsluha.Width() / 2);
    Panel_obsluha.setTop(50);

    admin_mode = false;
    if (QFile::exists(subor(m_program.prostredie(), QStringLiteral("settings\\admin.txt")))) {
        admin_mode = true;
        fumora_panel.Show();
    }

    if (!prihlasenie()) {
        // Show has already made the window visible before calling OnShow, so Close takes effect
        // even from inside this handler. With no quote named yet, FormCloseQuery lets it through
        // without a question.
        Close();
        return;
    }

    setVertScrollPosition(0);
    inicializacia_FUMORA();
    // Hides the panel that administrator mode showed above; admin_mode itself stays set.
    fumora_panel.Hide();
}

// Uses the remembered code when its file can be read, and asks for one otherwise. Either way
// TypUzivatela is set before true is returned, and nastav_typ_uzivatela relies on that.
bool TFUMORA_systems::prihlasenie()
{
    const QString s = subor(m_program.prostredie(), QStringLiteral("settings\\u1.dhl"));
    if (QFile::exists(s)) {
        QString riadok;
        bool precitany = true;
        try {
            citaj_prvy_riadok(s, riadok);
        } catch (const EInOutError &e) {
            // Unreadable: ask for the code as if nothing were remembered.
            precitany = false;
            zaloguj_chybu(m_program.prostredie(),
                          QStringLiteral("Zapamätané heslo sa nedá čítať: ") + e.sprava);
        }
        if (precitany) {
            const RozpoznanyRiadok r = rozpoznaj_riadok(riadok);
            TypUzivatela = r.typ;
            // A line still stored as plain text is written back in the form chranena_podoba gives.
            // The user type is already known by then, so a failed write is logged and does not
            // stop the sign-in.
            if (r.cistyText) {
                try {
                    zapis_subor(s, chranena_podoba(riadok));
                } catch (const EInOutError &e) {
                    zaloguj_chybu(m_program.prostredie(),
                                  QStringLiteral("Zapamätané heslo sa nedá prepísať: ") + e.sprava);
                }
            }
            return true;
        }
    }

    // Typed hidden, so that nobody reads the code over the user's shoulder.
    const std::optional<QString> kod =
        InputBox(m_program.prostredie(), QStringLiteral("Kalkulačný program FUMORA"),
                 QStringLiteral("Zadajte heslo:"), QString(), true);
    // A cancelled dialog returns no value and is treated like a code that is not recognised.
    const QString typ = kod ? typ_kodu(*kod) : QStringLiteral("-");
    if (typ == QLatin1String("-")) {
        ShowMessage(
            m_program.prostredie(),
            QStringLiteral("Nesprávne HESLO. Prosím, zadajte heslo opäť po reštarte programu."));
        return false;
    }
    TypUzivatela = typ;
    // The code has been accepted at this point, so a failed save costs only another prompt at the
    // next start and the method still returns true.
    try {
        zapis_subor(s, chranena_podoba(*kod));
    } catch (const EInOutError &) {
        ShowMessage(m_program.prostredie(),
                    QStringLiteral("Heslo sa nepodarilo uložiť do súboru >%1<. Pri ďalšom "
                                   "spustení programu ho bude treba zadať znova.")
                        .arg(s));
    }
    return true;
}

// Brings the window to its state without an open quote. It is meant to run once for a window,
// after the sign-in: it adds to the caption and not replaces it, so a second call would repeat the
// version text.
void TFUMORA_systems::inicializacia_FUMORA()
{
    TL_GASA.setEnabled(false);
    TL_AERA.setEnabled(false);
    zobr_maloVelkoObchod = true;
    volaj(op.CP_vynulovat);
    // A missing settings file opens the settings window, so the user can fill it in at the first
    // start.
    if (!QFile::exists(TNastavenia::subor(m_program.prostredie())))
        volaj(op.zobraz_nastavenia);

    TL_m_vytvorit.setEnabled(true);
    TL_m_Otvorit.setEnabled(true);
    // Nothing to close yet: disabled like "Uložiť".
    TL_m_zavriet.setEnabled(false);
    TL_m_ulozit.setEnabled(false);
    TL_m_ulozit_ako.setEnabled(false);
    TL_m_vytlacit.setEnabled(false);

    const QString verzie[2] = {QStringLiteral("settings\\ver_fumora.fpl"),
                               QStringLiteral("settings\\ver_dat.fpl")};
    // The index picks both the file and the panel: 0 fills panel 2 with the program version, 1
    // fills panel 3 with the database version. A missing file leaves its panel as it was, and an
    // unreadable one is logged, so neither stops the start.
    for (int i = 0; i < 2; ++i) {
        const QString s = subor(m_program.prostredie(), verzie[i]);
        if (!QFile::exists(s))
            continue;
        QString riadok;
        try {
            citaj_prvy_riadok(s, riadok);
            StatusBar1.setPanel(2 + i, riadok);
        } catch (const EInOutError &e) {
            zaloguj_chybu(m_program.prostredie(),
                          QStringLiteral("Verzia sa nedá čítať: ") + e.sprava);
        }
    }
    // Reads the panels filled just above, so it must follow the loop. With "2.1" and "7" in them
    // the caption ends in "2.1/7  |||".
    setCaption(Caption() + QStringLiteral("    ||| verzia pro./dat.: ") + StatusBar1.Panel(2) +
               QLatin1Char('/') + StatusBar1.Panel(3) + QStringLiteral("  |||"));
    setObnovenaVelkost({900, 500});
    nastav_typ_uzivatela();
    // Comes last because the steps above set the menu for no open quote, and would undo whatever
    // this hook opens or enables.
    volaj(op.obnov_po_havarii);
}

// Only type "1" gets the staff controls and an editable material price; "0" and "-" are treated
// alike except for the caption of the menu item.
void TFUMORA_systems::nastav_typ_uzivatela()
{
    const bool zamestnanec = TypUzivatela == QLatin1String("1");
    ZA_LA_zlava2.setVisible(zamestnanec);
    ZA_ED_zlava2.setVisible(zamestnanec);
    LA_percento_znak.setVisible(zamestnanec);
    LA_maloobchod.setVisible(zamestnanec);
    if (op.tlac_bez_cien)
        op.tlac_bez_cien(zamestnanec);
    ZA_ED_cena_material.setReadOnly(!zamestnanec);
    Editovatabuku1.setVisible(zamestnanec);
    if (zamestnanec)
        oTypUzivatel.setCaption(QStringLiteral("Zmazať heslo FUMORA"));
    else if (TypUzivatela == QLatin1String("0"))
        oTypUzivatel.setCaption(QStringLiteral("Zmazať heslo predajcu"));
    else
        oTypUzivatel.setCaption(QStringLiteral("FUMORA"));
}

// True lets the window close. A successful save closes without a question; otherwise only an
// explicit Yes does, so dismissing the question keeps the quote open. TFormular::Close ignores
// further close requests while this waits for an answer.
bool TFUMORA_systems::FormCloseQuery()
{
    // Not once the installer was started: the quote was dealt with before.
    if (instalator_spusteny || nazov_cenovej_ponuky.isEmpty() || !op.CP_ulozit)
        return true;
    if (op.CP_ulozit())
        return true;
    // A cancelled save dialog or a failed save: the quote goes only when the
    // user says so.
    return MessageDlg(m_program.prostredie(),
                      QStringLiteral("Cenová ponuka >%1< nie je uložená. Ukončiť program bez "
                                     "jej uloženia?")
                          .arg(nazov_cenovej_ponuky),
                      DruhSpravy::Otazka, {Tlacidlo::No, Tlacidlo::Yes}) == Tlacidlo::Yes;
}

// TFormular::Close calls this only after FormCloseQuery has agreed, and hides the window
// afterwards. The marker goes here so that the next start does not take this copy for a running
// one.
void TFUMORA_systems::FormClose()
{
    m_zatvorene = true;
    volaj(op.zmaz_obnovu);
    Platforma &p = m_program.platforma();
    if (p.znacka_existuje(kZnacka))
        p.zmaz_znacku(kZnacka);
}

void TFUMORA_systems::FormResize()
{
    // Works in whole pixels, each half rounded down: a window of 1351 and a panel of 401 give 675
    // - 200 = 475.
    Panel_zakladne_nastavenia.setLeft(Width() / 2 - Panel_zakladne_nastavenia.Width() / 2);
}

void TFUMORA_systems::cbxVclStylesChange()
{
    m_program.platforma().nastav_styl(cbxVclStyles.Text());
}

void TFUMORA_systems::oTypUzivatelClick()
{
    // The code cannot be had back from the program: the user says so first.
    if (MessageDlg(m_program.prostredie(),
                   QStringLiteral("Zmazať zapamätané heslo? Pri ďalšom spustení ho program "
                                  "bude znova žiadať."),
                   DruhSpravy::Otazka, {Tlacidlo::Yes, Tlacidlo::No}) != Tlacidlo::Yes)
        return;
    const QString s = subor(m_program.prostredie(), QStringLiteral("settings\\u1.dhl"));
    // A file that is already gone counts as removed. TypUzivatela is not touched, so the current
    // run keeps its user type and the code is asked for at the next start.
    if (QFile::exists(s) && !QFile::remove(s)) {
        ShowMessage(
            m_program.prostredie(),
            QStringLiteral("Heslo sa nepodarilo odstrániť: súbor >%1< sa nedá zmazať.").arg(s));
        return;
    }
    ShowMessage(m_program.prostredie(), QStringLiteral("Program odstránil heslo programu."));
}

void TFUMORA_systems::Manul1Click()
{
    Prostredie &p = m_program.prostredie();
    const QString s = subor(p, QStringLiteral("settings\\manual.pdf"));
    // Checked before opening, so that a missing manual and a missing PDF reader get different
    // advice.
    if (!QFile::exists(s)) {
        ShowMessage(p, QStringLiteral("Manuál sa nenašiel: súbor >%1< chýba. Nainštalujte "
                                      "program znova.")
                           .arg(QDir::toNativeSeparators(s)));
        return;
    }
    if (!m_program.platforma().otvor_subor(s))
        ShowMessage(p, QStringLiteral("Manuál sa nepodarilo otvoriť: v počítači nie je program na "
                                      "čítanie PDF. Nainštalujte prehliadač PDF, alebo otvorte "
                                      "súbor >%1< sami.")
                           .arg(QDir::toNativeSeparators(s)));
}

void TFUMORA_systems::MakerWebSite1Click()
{
    const QString adresa = QStringLiteral(FUMORA_WEB);
    if (!m_program.platforma().otvor_adresu(adresa))
        ShowMessage(m_program.prostredie(),
                    QStringLiteral("Webovú stránku sa nepodarilo otvoriť: v počítači nie je "
                                   "nastavený webový prehliadač. Nainštalujte prehliadač, alebo "
                                   "otvorte adresu %1 sami.")
                        .arg(adresa));
}

void TFUMORA_systems::Oprograme1Click()
{
    const QString text =
        QStringLiteral(
            "Kalkulačný program komínových systémov FUMORA\n\n"
            "Verzia programu: %1\nVerzia databázy: %2\nZostavenie: Qt %3, %4\n\n"
            "%5\n%6\n\n"
            "Program používa tieto knižnice:\n"
            "Qt %7 – © The Qt Company Ltd. a ďalší autori; používaná pod licenciou "
            "GNU Lesser General Public License verzie 3 (LGPLv3). Knižnicu môžete "
            "nahradiť vlastnou zostavou; jej zdrojové kódy sú na https://download.qt.io.\n"
            "OpenSSL – © The OpenSSL Project Authors; používaná pod licenciou Apache "
            "License 2.0 (https://www.openssl.org/source/license.html).")
            .arg(StatusBar1.Panel(2), StatusBar1.Panel(3), QStringLiteral(QT_VERSION_STR),
                 QSysInfo::buildAbi(), QStringLiteral(FUMORA_ADRESA),
                 QStringLiteral(FUMORA_KONTAKT), QString::fromLatin1(qVersion()));
    MessageDlg(m_program.prostredie(), text, DruhSpravy::Informacia, {Tlacidlo::Ok},
               QStringLiteral("O programe"));
}

void TFUMORA_systems::NastaveniaFUMORASystems1Click()
{
    volaj(op.zobraz_nastavenia);
}

void TFUMORA_systems::Generovazostavz1Click()
{
    // The generator opens only when this file is in the program folder; without it the click does
    // nothing and says nothing.
    if (QFile::exists(subor(m_program.prostredie(), QStringLiteral("Kelto.txt"))))
        volaj(op.zobraz_generator);
}

void TFUMORA_systems::TL_m_ukoncit_programClick()
{
    // Goes through Close rather than ending the program directly, so FormCloseQuery still gets to
    // save an open quote.
    Close();
}

} // namespace fumora
