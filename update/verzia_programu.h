#pragma once

#include "update/stahovac.h"

#include <QString>

#include <functional>
#include <optional>

namespace fumora {

class Prostredie;

class TFUMORA_systems;
class TForm_Update;
class Katalog;
class TDatabaza;

// The update server and how long to wait for it: the build settings
// FUMORA_UPDATE_URL and a 15 s wait, each replaceable by a line of the
// installation's "settings\aktualizacia.fpl": "server=ADDRESS" and
// "cakanie_ms=MILLISECONDS"; the installer's largest size and longest
// transfer likewise: "instalator_najviac_mb=MB", "instalator_celkom_s=S".
struct NastaveniaAktualizacie
{
    QString server; // ends with "/"
    int cakanieMs = 15'000;
    qint64 najviacInstalator = 512LL * 1024 * 1024;
    int celkomInstalatorMs = 30 * 60 * 1000;
};
// A version file is one line: no more of it is read.
inline constexpr qint64 kNajviacVerzia = 64 * 1024;
inline constexpr qint64 kNajviacPodpis = 1024 * 1024;
NastaveniaAktualizacie nacitaj_nastavenia_aktualizacie(const Prostredie &p);

// Whole seconds from 1970-01-01 00:00:00 to the local date and time read as
// if it were UTC: the value that keeps caches from answering a request.
qint64 nocache_cislo(const Prostredie &p);

// The file name of an installer downloaded today: "YYMMDDFUMORA_install.exe".
QString meno_instalatora(const Prostredie &p);

// Version check and program download of the main window: the menu items of
// the help menu, the start-up check, the progress of the installer download.
// Transfers wait for the server while the window's events keep running.
class AktualizaciaProgramu
{
public:
    explicit AktualizaciaProgramu(TFUMORA_systems &okno);

    // The server for every request instead of the settings' (fumora-cli --server).
    std::optional<QString> server;
    // False: a verified installer is not started (fumora-cli).
    bool spustatInstalator = true;
    // What a newer version on the server leads to; by default the download.
    std::function<void()> priNovejVerzii;

    // False for the argument "noup", else the platform's answer; when the
    // platform cannot be asked, an error-log line, a message and false.
    bool OnlineTest();
    // The program-version check. False when it ended on an error (shown).
    // The user's own check (rucne) also says when nothing is newer.
    bool Internet_over_novu_verziu(bool rucne = false);

    enum class Instalacia {
        Offline,       // "OFF-LINE"
        Zaneprazdnene, // a transfer of this window runs already
        ChybaPrenosu,  // the installer could not be downloaded or saved
        Zamietnuty,    // failed the signature check: deleted
        Overeny,       // passed, and not to be started
        Spusteny,      // handed to the package installer; the window closes
        NespustenyChyba,
    };
    // serverDostupny: the caller has just reached the server (the version
    // check), so the download goes on-line whatever OnlineTest says.
    Instalacia StiahnutInstalovatClick(bool serverDostupny = false);
    void Stiahnprogram1Click();

    // Progress of the installer download (total and received in bytes).
    void IdHTTP1WorkBegin(qint64 celkom);
    void IdHTTP1Work(qint64 prijate);
    // ok: the transfer completed (only then is the installer ready).
    void IdHTTP1WorkEnd(bool ok);

    // The installer's path below the program folder, for today.
    QString subor_instalatora() const;
    // Base address + resource + "?nocache=" + N.
    QString adresa(const QString &zdroj) const;
    NastaveniaAktualizacie nastavenia() const;

private:
    TFUMORA_systems &m_okno;
    Stahovac m_stahovac;
    bool m_prenos = false;
    bool m_zacate = false;
};

// Plugs the version check, the download and the catalogue update window into
// the main window's menus and start-up.
void zapoj_aktualizaciu(TFUMORA_systems &okno, TForm_Update *aktualizacia, Katalog *katalog,
                        TDatabaza *databaza);

} // namespace fumora
