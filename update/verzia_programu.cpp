/*
 * Looks for a newer program version on the update server, downloads its installer and starts it
 * once the platform has accepted it. The check fetches three small version files and compares the
 * program's number with the local one; if the user agrees, priNovejVerzii leads on to the
 * download. The Tag of the menu item StiahnutInstalovat carries the state between clicks: 0 means
 * download first, 1 means an installer is ready to be verified. Both paths share m_prenos, which
 * turns away a second transfer while the first one's event loop lets clicks through.
 * zapoj_aktualizaciu ties all this to the main window's operations.
 */
#include "update/verzia_programu.h"

#include "okna/hlavne_okno.h"
#include "okna/platforma.h"
#include "okna/program.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/subory_tabulky.h"
#include "update/okno_update.h"

#include <QFile>
#include <QTimeZone>

#include <climits>

namespace fumora {

namespace {

// Serves both as the resource name on the server and as the end of the local file name.
const QString kInstalator = QStringLiteral("FUMORA_install.exe");
// The detached signature published beside the installer.
const QString kPodpis = QStringLiteral(".p7s");
const QString kOffline = QStringLiteral("OFF-LINE");
const QString kCaptionStiahnut = QStringLiteral("Stiahnuť a naištalovať priamo");
// Waiting for the connectivity answer of a platform that has to try the server.
constexpr int kNajviacNaPripojenie = 3'000;

QString subor(const Prostredie &p, const QString &relativna)
{
    return p.subor(relativna);
}

// A failure inside the version check, with the text the user gets.
struct ChybaAktualizacie
{
    // Holds the bare reason; the catch in Internet_over_novu_verziu adds the "Error: UPGRADE"
    // heading.
    QString text;
};

// Turns a failed write into ChybaAktualizacie, so that the check treats it like a failed download.
void zapis_stiahnute(const QString &cesta, const QByteArray &obsah)
{
    try {
        subory_tabulky::nahradSubor(cesta, obsah);
    } catch (const EPubStrGridError &e) {
        throw ChybaAktualizacie{e.Message()};
    }
}

// A read error becomes ChybaAktualizacie with the file's name in front. An EInOutError that still
// reaches the check's second handler therefore did not come from here.
QString prvy_riadok(const QString &cesta)
{
    QString t;
    try {
        citaj_prvy_riadok(cesta, t);
    } catch (const EInOutError &e) {
        throw ChybaAktualizacie{e.subor + QStringLiteral(": ") + e.sprava};
    }
    return t;
}

// Whole kilobytes, rounded down: 2047 bytes give "1".
QString kilobajty(qint64 bajty)
{
    return QString::number(bajty / 1024);
}

// Marks a running transfer for the time of a scope.
class Prenos
{
public:
    // The flag must be clear beforehand: the destructor sets it to false instead of restoring an
    // earlier value, so nested scopes would release it too early. Callers test m_prenos first.
    explicit Prenos(bool &priznak)
        : m_priznak(priznak)
    {
        m_priznak = true;
    }
    // Runs on early returns and exceptions too, so a failed transfer does not block later ones.
    ~Prenos() { m_priznak = false; }
    Prenos(const Prenos &) = delete;
    Prenos &operator=(const Prenos &) = delete;

private:
    bool &m_priznak;
};

} // namespace

// Starts from the built-in values and lets the settings file replace them one by one. A missing or
// unreadable file, an unknown key or an unusable value leaves the value as it was; when a key is
// repeated, the last usable line wins.
NastaveniaAktualizacie nacitaj_nastavenia_aktualizacie(const Prostredie &p)
{
    NastaveniaAktualizacie n;
    n.server = QStringLiteral(FUMORA_UPDATE_URL);
    const QString s = subor(p, QStringLiteral("settings\\aktualizacia.fpl"));
    if (QFile::exists(s)) {
        QStringList riadky;
        try {
            riadky = nacitaj_riadky(s);
        } catch (const EInOutError &e) {
            zaloguj_chybu(p,
                          QStringLiteral("Nastavenia aktualizácie sa nedajú čítať: ") + e.sprava);
        }
        for (const QString &r : std::as_const(riadky)) {
            // Splits at the first equals sign, so the value itself may contain more of them:
            // "server=a=b" yields "a=b".
            const qsizetype rovna = r.indexOf(QLatin1Char('='));
            if (rovna < 0)
                continue;
            const QString kluc = r.left(rovna).trimmed();
            const QString hodnota = r.mid(rovna + 1).trimmed();
            if (kluc == QLatin1String("server") && !hodnota.isEmpty()) {
                n.server = hodnota;
            } else if (kluc == QLatin1String("cakanie_ms")) {
                bool ok = false;
                const int ms = hodnota.toInt(&ok);
                if (ok && ms > 0)
                    n.cakanieMs = ms;
            } else if (kluc == QLatin1String("instalator_najviac_mb")) {
                bool ok = false;
                const qint64 mb = hodnota.toLongLong(&ok);
                // The bound keeps the product within qint64: less than 2^32 megabytes times 2^20
                // stays below 2^52 bytes.
                if (ok && mb > 0 && mb < (qint64(1) << 32))
                    n.najviacInstalator = mb * 1024 * 1024;
            } else if (kluc == QLatin1String("instalator_celkom_s")) {
                bool ok = false;
                const int s = hodnota.toInt(&ok);
                // Milliseconds are kept in an int. INT_MAX / 1000 is 2147483, so the largest
                // accepted value is 2147482 seconds, which still fits after the multiplication.
                if (ok && s > 0 && s < INT_MAX / 1000)
                    n.celkomInstalatorMs = s * 1000;
            }
        }
    }
    // The resource names are appended as they stand.
    if (!n.server.endsWith(QLatin1Char('/')))
        n.server += QLatin1Char('/');
    return n;
}

// Reads the clock's date and time as if they were UTC, so the number follows local time and not
// true Unix time: 1 January 1970, 01:00:00 on the clock gives 3600 in whatever zone.
qint64 nocache_cislo(const Prostredie &p)
{
    const QDateTime t = p.teraz();
    return QDateTime(t.date(), t.time(), QTimeZone::utc()).toSecsSinceEpoch();
}

QString meno_instalatora(const Prostredie &p)
{
    return dnesny_datum_kod(p) + kInstalator;
}

// The handler captures this, so the object has to stay at its address while the handler can be
// called; the window it refers to must outlive it as well.
AktualizaciaProgramu::AktualizaciaProgramu(TFUMORA_systems &okno)
    : m_okno(okno)
{
    // The check that offers the download has just reached the server.
    priNovejVerzii = [this] {
        StiahnutInstalovatClick(true);
    };
}

// Reads the settings file anew at each call, so an edit takes effect without a restart. A server
// set on the object overrides the file's and gets the same closing slash, which adresa relies on.
NastaveniaAktualizacie AktualizaciaProgramu::nastavenia() const
{
    NastaveniaAktualizacie n = nacitaj_nastavenia_aktualizacie(m_okno.program().prostredie());
    if (server) {
        n.server = *server;
        if (!n.server.endsWith(QLatin1Char('/')))
            n.server += QLatin1Char('/');
    }
    return n;
}

// The changing number makes each second's address a new one, so a cache on the way does not answer
// with an old copy.
QString AktualizaciaProgramu::adresa(const QString &zdroj) const
{
    return nastavenia().server + zdroj + QStringLiteral("?nocache=") +
           QString::number(nocache_cislo(m_okno.program().prostredie()));
}

QString AktualizaciaProgramu::subor_instalatora() const
{
    return subor(m_okno.program().prostredie(),
                 QStringLiteral("settings\\") + meno_instalatora(m_okno.program().prostredie()));
}

// False covers three cases: the program was started with "noup", the platform could not tell, or
// there is no connection. Only the second one is reported here.
bool AktualizaciaProgramu::OnlineTest()
{
    if (m_okno.program().ParamStr(1) == QLatin1String("noup"))
        return false;
    // The wait is the smaller of the two limits: a cakanieMs of 10000 is cut to 3000, while 500
    // stays 500.
    const NastaveniaAktualizacie n = nastavenia();
    const std::optional<bool> pripojeny = m_okno.program().platforma().pripojenie(
        QUrl(n.server), std::min(n.cakanieMs, kNajviacNaPripojenie));
    if (!pripojeny) {
        const QString t = QStringLiteral("Error: 116 on/off-line detect!!");
        zaloguj_chybu(m_okno.program().prostredie(), t);
        ShowMessage(m_okno.program().prostredie(), t);
        return false;
    }
    return *pripojeny;
}

// True means that the check itself went through, even if nothing was newer, the user put the
// download off or the installation failed afterwards. False means that a transfer was already
// running or the check broke down.
bool AktualizaciaProgramu::Internet_over_novu_verziu(bool rucne)
{
    if (m_prenos)
        return false;
    const QString program =
        subor(m_okno.program().prostredie(), QStringLiteral("settings\\down_ver_program.txt"));
    const QString databaza =
        subor(m_okno.program().prostredie(), QStringLiteral("settings\\down_ver_DB.txt"));
    const QString podDatabaza =
        subor(m_okno.program().prostredie(), QStringLiteral("settings\\down_ver_DB_sub.txt"));
    TStatusBar &stav = m_okno.StatusBar1;
    try {
        QString vzdialena;
        QString miestna;
        {
            // The flag covers the transfers and the reading of the files but not the dialogs
            // below; StiahnutInstalovatClick would otherwise find it set and return Zaneprazdnene.
            const Prenos p(m_prenos);
            // Copies from an earlier check go first, so that after a failure old numbers do not
            // pass for the server's answer.
            for (const QString &s : {program, databaza, podDatabaza})
                if (QFile::exists(s))
                    QFile::remove(s);
            stav.setPanel(4, QStringLiteral("V:"));
            stav.setPanel(5, QStringLiteral("D:"));

            const NastaveniaAktualizacie n = nastavenia();
            const std::pair<QString, QString> zdroje[] = {
                {QStringLiteral("/pr_v.xcv"), program},
                {QStringLiteral("/da_v.xcv"), databaza},
                {QStringLiteral("/das_v.xcv"), podDatabaza},
            };
            for (const auto &[zdroj, ciel] : zdroje) {
                // Small files: a server that trickles them out is as good as dead.
                const Stahovac::Odpoved o = m_stahovac.stiahni(QUrl(adresa(zdroj)), n.cakanieMs,
                                                               4 * n.cakanieMs, kNajviacVerzia);
                // The first failure ends the check, and the files after it in the list are not
                // requested.
                if (!o.ok)
                    throw ChybaAktualizacie{o.chyba};
                zapis_stiahnute(ciel, o.telo);
            }

            if (QFile::exists(program)) {
                vzdialena = prvy_riadok(program);
                // Appends to the "V:" set above, so the number 125 shows as "V:125".
                stav.setPanel(4, stav.Panel(4) + vzdialena);
            }
            if (QFile::exists(databaza) && QFile::exists(podDatabaza))
                stav.setPanel(5, QStringLiteral("D:") + prvy_riadok(databaza) + QLatin1Char('/') +
                                     prvy_riadok(podDatabaza));
            // A missing local version reads as 0: any version on the server is newer.
            const QString verzia =
                subor(m_okno.program().prostredie(), QStringLiteral("settings\\ver_fumora.fpl"));
            if (QFile::exists(verzia))
                miestna = prvy_riadok(verzia);
        }
        // Compared as numbers, because as text "9" would rank above "10".
        if (text_na_cislo(m_okno.program().prostredie(), vzdialena) >
            text_na_cislo(m_okno.program().prostredie(), miestna)) {
            // The download takes minutes: the user may put it off.
            const Tlacidlo t = MessageDlg(
                m_okno.program().prostredie(),
                QStringLiteral("Aktualizácia\r nová verzia:") + vzdialena +
                    QStringLiteral("  číslo starej verzie:") + miestna +
                    QStringLiteral("\r\rUpozornenie:\rSťahovanie môže trvať niekoľko minút."),
                DruhSpravy::Otazka, {Tlacidlo::Yes, Tlacidlo::No},
                {QStringLiteral("Stiahnuť"), QStringLiteral("Neskôr")}, QString());
            // Done whatever the answer was: an installer fetched earlier may be older than the
            // version just found, so the next click has to download again.
            m_okno.StiahnutInstalovat.setTag(0);
            m_okno.StiahnutInstalovat.setCaption(kCaptionStiahnut);
            if (t == Tlacidlo::Yes && priNovejVerzii)
                priNovejVerzii();
        } else if (rucne) {
            // A check the user asked for gets an answer; the automatic one stays silent when there
            // is nothing new. Without a local version the server's number is shown.
            ShowMessage(m_okno.program().prostredie(),
                        QStringLiteral("Máte najnovšiu verziu (V:%1).")
                            .arg(miestna.isEmpty() ? vzdialena : miestna));
        }
        return true;
    } catch (const ChybaAktualizacie &e) {
        ShowMessage(m_okno.program().prostredie(),
                    QStringLiteral("Error: UPGRADE\r\nDôvod: ") + e.text);
        zaloguj_chybu(m_okno.program().prostredie(), QStringLiteral("Error: UPGRADE - ") + e.text);
    } catch (const EInOutError &e) {
        // The error log itself (a version that is no number is logged).
        const QString t = e.subor + QStringLiteral(": ") + e.sprava;
        ShowMessage(m_okno.program().prostredie(), QStringLiteral("Error: UPGRADE\r\nDôvod: ") + t);
    }
    return false;
}

// Goes as far as it can in one call: download if the Tag is 0, then verify, then start. When the
// start fails or is declined, the Tag stays 1, so the next click skips the download but verifies
// again.
AktualizaciaProgramu::Instalacia AktualizaciaProgramu::StiahnutInstalovatClick(bool serverDostupny)
{
    if (m_prenos)
        return Instalacia::Zaneprazdnene;
    // The test also precedes an installation whose file is already on disk, so "noup" or a lost
    // connection stops that as well. The check passes true to avoid asking twice.
    if (!serverDostupny && !OnlineTest()) {
        ShowMessage(m_okno.program().prostredie(), kOffline);
        return Instalacia::Offline;
    }
    const QString cesta = subor_instalatora();
    const QString podpis = cesta + kPodpis;
    TMenuItem &polozka = m_okno.StiahnutInstalovat;

    if (polozka.Tag() == 0) {
        const Prenos p(m_prenos);
        // Both files go together, so that a signature left from before cannot end up beside a new
        // installer.
        QFile::remove(cesta);
        QFile::remove(podpis);
        const NastaveniaAktualizacie n = nastavenia();
        // Lets the first progress report of this transfer set up the menu item and the bar, as
        // that is when the total first becomes known.
        m_zacate = false;
        const Stahovac::Odpoved o =
            m_stahovac.stiahni(QUrl(adresa(kInstalator)), n.cakanieMs, n.celkomInstalatorMs,
                               n.najviacInstalator, [this](qint64 prijate, qint64 celkom) {
                                   if (!m_zacate) {
                                       m_zacate = true;
                                       IdHTTP1WorkBegin(celkom);
                                   }
                                   IdHTTP1Work(prijate);
                               });
        QString chyba = o.chyba;
        if (o.ok) {
            try {
                subory_tabulky::nahradSubor(cesta, o.telo);
            } catch (const EPubStrGridError &e) {
                chyba = e.Message();
            }
        }
        // Covers a failed transfer and a failed write alike. The Tag is still 0 here, so the next
        // click starts the download over.
        if (!chyba.isEmpty()) {
            IdHTTP1WorkEnd(false);
            zaloguj_chybu(m_okno.program().prostredie(),
                          QStringLiteral("Error: UPGRADE - ") + chyba);
            MessageDlg(m_okno.program().prostredie(), chyba, DruhSpravy::Chyba, {Tlacidlo::Ok});
            return Instalacia::ChybaPrenosu;
        }
        // Without a signature the check below refuses the installer.
        const Stahovac::Odpoved s = m_stahovac.stiahni(
            QUrl(adresa(kInstalator + kPodpis)), n.cakanieMs, 4 * n.cakanieMs, kNajviacPodpis);
        // A missing signature is logged but does not end the call; the decision is left to
        // over_instalator.
        if (s.ok) {
            try {
                subory_tabulky::nahradSubor(podpis, s.telo);
            } catch (const EPubStrGridError &e) {
                zaloguj_chybu(m_okno.program().prostredie(),
                              QStringLiteral("Error: UPGRADE - ") + e.Message());
            }
        } else {
            zaloguj_chybu(m_okno.program().prostredie(),
                          QStringLiteral("Error: UPGRADE - podpis: ") + s.chyba);
        }
        // Sets the Tag to 1, which the test below requires before it goes on.
        IdHTTP1WorkEnd(true);
    }

    if (polozka.Tag() != 1)
        return Instalacia::ChybaPrenosu;
    // Runs in each call that gets this far, also for an installer downloaded by an earlier click,
    // so the file is judged shortly before it is started and not just after its download.
    const Platforma::OverenieInstalatora overenie = m_okno.program().platforma().over_instalator(
        cesta,
        subor(m_okno.program().prostredie(), QStringLiteral("settings\\dovera_aktualizacii.pem")),
        QStringLiteral(FUMORA_VYDAVATEL));
    if (!overenie.platny) {
        // With the files gone the Tag must return to 0, or the next click would try to verify an
        // installer that no longer exists.
        QFile::remove(cesta);
        QFile::remove(podpis);
        // The menu offers the download again, not the installation.
        polozka.setTag(0);
        polozka.setCaption(kCaptionStiahnut);
        zaloguj_chybu(m_okno.program().prostredie(),
                      QStringLiteral("Error: UPGRADE - inštalátor zamietnutý: ") + overenie.dovod);
        MessageDlg(m_okno.program().prostredie(),
                   QStringLiteral("Inštalátor novej verzie neprešiel overením pravosti, preto sa "
                                  "nespustí a bol zmazaný.\r\nDôvod: ") +
                       overenie.dovod,
                   DruhSpravy::Chyba, {Tlacidlo::Ok});
        return Instalacia::Zamietnuty;
    }
    // With spustatInstalator off the call ends after the check; the files and the Tag stay, and
    // the program keeps running.
    if (!spustatInstalator)
        return Instalacia::Overeny;
    ShowMessage(
        m_okno.program().prostredie(),
        QStringLiteral(
            "Automatické ukončenie programu \ra spustenie inštalácie novej verzie programu."));
    // The program ends for the installer: the open quote is saved first, as
    // closing saves it, or dropped only when the user says so.
    if (!m_okno.nazov_cenovej_ponuky.isEmpty() && m_okno.op.CP_ulozit && !m_okno.op.CP_ulozit() &&
        MessageDlg(m_okno.program().prostredie(),
                   QStringLiteral("Cenová ponuka >%1< nie je uložená. Spustiť inštaláciu bez "
                                  "jej uloženia?")
                       .arg(m_okno.nazov_cenovej_ponuky),
                   DruhSpravy::Otazka, {Tlacidlo::No, Tlacidlo::Yes}) != Tlacidlo::Yes)
        return Instalacia::NespustenyChyba;
    // Reached when no quote is open, no save operation is set, the save succeeded or the user
    // chose to go on without it. The window closes only after the installer has started, so a
    // failed start leaves the program open.
    if (!m_okno.program().platforma().spusti_instalator(cesta)) {
        const QString t = QStringLiteral("Inštaláciu sa nepodarilo spustiť: >%1<").arg(cesta);
        zaloguj_chybu(m_okno.program().prostredie(), t);
        MessageDlg(m_okno.program().prostredie(), t, DruhSpravy::Chyba, {Tlacidlo::Ok});
        return Instalacia::NespustenyChyba;
    }
    // Set before Close(), so that code running during the closing already finds it.
    m_okno.instalator_spusteny = true;
    m_okno.Close();
    return Instalacia::Spusteny;
}

// Leaves the download to the web browser: the address goes without the nocache number, and neither
// the Tag nor the local files are touched.
void AktualizaciaProgramu::Stiahnprogram1Click()
{
    const QString adresa = nastavenia().server + kInstalator;
    if (!m_okno.program().platforma().otvor_adresu(adresa))
        ShowMessage(m_okno.program().prostredie(),
                    QStringLiteral("Stránku na stiahnutie programu sa nepodarilo otvoriť: v "
                                   "počítači nie je nastavený webový prehliadač. Nainštalujte "
                                   "prehliadač, alebo otvorte adresu %1 sami.")
                        .arg(adresa));
}

// Sets up the display for one transfer. The item is disabled so that it cannot be clicked
// meanwhile, and its hint keeps the total in kilobytes for IdHTTP1Work to read back; a total of -1
// becomes "?".
void AktualizaciaProgramu::IdHTTP1WorkBegin(qint64 celkom)
{
    TMenuItem &polozka = m_okno.StiahnutInstalovat;
    polozka.setEnabled(false);
    polozka.setCaption(QStringLiteral("Sťahujem ... "));
    polozka.setHint(celkom >= 0 ? kilobajty(celkom) : QStringLiteral("?"));
    TProgressBar &pruh = m_okno.ProgressBar1;
    pruh.setMin(0);
    // An unknown size leaves the bar busy (maximum 0).
    pruh.setMax(static_cast<int>(std::clamp<qint64>(celkom, 0, INT_MAX)));
    pruh.setPosition(0);
    pruh.Show();
}

// Relies on the hint left by IdHTTP1WorkBegin: 5242880 bytes received of 20971520 show as
// "5120/20480 KB".
void AktualizaciaProgramu::IdHTTP1Work(qint64 prijate)
{
    TMenuItem &polozka = m_okno.StiahnutInstalovat;
    polozka.setCaption(QStringLiteral("Program sa sťahuje ") + kilobajty(prijate) +
                       QLatin1Char('/') + polozka.Hint() + QStringLiteral(" KB"));
    // Clamped like the maximum, because the bar counts in int while sizes are 64-bit.
    m_okno.ProgressBar1.setPosition(static_cast<int>(std::clamp<qint64>(prijate, 0, INT_MAX)));
}

// Also correct when no progress was reported and IdHTTP1WorkBegin did not run. On failure the Tag
// is left alone; it is 0 at that point, since a download starts only from 0.
void AktualizaciaProgramu::IdHTTP1WorkEnd(bool ok)
{
    TMenuItem &polozka = m_okno.StiahnutInstalovat;
    polozka.setEnabled(true);
    m_okno.ProgressBar1.Hide();
    if (ok) {
        polozka.setCaption(QStringLiteral("Nainštalovať FUMORA komíny"));
        polozka.setTag(1);
    } else {
        polozka.setCaption(kCaptionStiahnut);
    }
}

void zapoj_aktualizaciu(TFUMORA_systems &okno, TForm_Update *aktualizacia, Katalog *katalog,
                        TDatabaza *databaza)
{
    // The handlers share ownership, so the object lives as long as one of them does. It holds a
    // plain reference to okno, which therefore must still exist whenever a handler runs.
    auto a = std::make_shared<AktualizaciaProgramu>(okno);
    Operacie &op = okno.op;
    op.OnlineTest = [a] {
        return a->OnlineTest();
    };
    op.Internet_over_novu_verziu = [a] {
        a->Internet_over_novu_verziu();
    };
    // Passes true, so the user is told even when the program is up to date.
    op.Overinovverziu1Click = [a] {
        a->Internet_over_novu_verziu(true);
    };
    op.StiahnutInstalovatClick = [a] {
        a->StiahnutInstalovatClick();
    };
    op.Stiahnprogram1Click = [a] {
        a->Stiahnprogram1Click();
    };
    // The update window is held as a plain pointer and has to outlive this handler; with null the
    // menu command does nothing.
    op.Overidostupnosnovejverziedatabzy1Click = [aktualizacia] {
        if (aktualizacia)
            aktualizacia->Show();
    };
    if (aktualizacia)
        aktualizacia->nastav_databazu(katalog, databaza);
}

} // namespace fumora
