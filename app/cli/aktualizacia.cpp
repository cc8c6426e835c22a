// `fumora-cli verzia` and `fumora-cli aktualizuj`: the program-version check
// of the help menu and the catalogue update window's run, headless.

#include "app/cli/prikazy.h"
#include "app/cli/tabulka.h"
#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "beh/priecinok_pouzivatela.h"
#include "tables/dialogy.h"
#include "tables/prostredie.h"
#include "update/okno_update.h"
#include "update/verzia_programu.h"

#include <QDir>
#include <QTextStream>
#include <QUrl>

#include <optional>

namespace fumora::cli {

namespace {

// Messages are printed as they come (a download may take a while) and
// answered with their first button.
class VypisDialogy : public ZaznamDialogy
{
public:
    // The stream is kept by reference, so it must outlive these dialogs. Both commands below pass
    // the caller's vystup, which does.
    explicit VypisDialogy(QTextStream &vystup)
        : m_vystup(vystup)
    {}
    Tlacidlo sprava(const Sprava &sprava) override
    {
        QString t = sprava.text;
        // The pair "\r\n" is folded first, so it gives one line break. Replacing a lone '\r' first
        // would turn "a\r\nb" into "a\n\nb" and print an empty line.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        // Qt::endl also flushes, so the message is on the screen before a slow step goes on.
        m_vystup << t << Qt::endl;
        // The base class still records the message and picks the answer. Without this call the
        // caller would get no button back.
        return ZaznamDialogy::sprava(sprava);
    }

private:
    QTextStream &m_vystup;
};

// The command line reaches the server itself: whether the desktop believes
// it is online does not matter. Nothing is ever opened or started.
class PlatformaPrikazu : public LinuxPlatforma
{
public:
    using LinuxPlatforma::LinuxPlatforma;
    bool otvor_subor(const QString &) override { return false; }
    bool otvor_adresu(const QString &) override { return false; }
    // The answer is a fixed true for every address, with no probe, so an unreachable server shows
    // up in the request itself.
    std::optional<bool> pripojenie(const QUrl &, int) override { return true; }
    bool spusti_instalator(const QString &) override { return false; }
};

// The update server this run asks instead of the configured one; the reason
// when --server names none.
std::optional<QString> over_server(const std::optional<QString> &server)
{
    // An empty result means "no complaint", for a missing option as well as for a good address.
    // The caller hands the option on as it is.
    if (!server)
        return std::nullopt;
    const QUrl u(*server);
    if (!u.isValid() || u.host().isEmpty() ||
        (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")))
        return QStringLiteral("Voľba --server čaká adresu http:// alebo https://, nie >%1<.")
            .arg(*server);
    return std::nullopt;
}

// The server's text for a terminal: its control characters (escape
// sequences among them) shown as "?".
QString bez_riadiacich(QString t)
{
    // Works on its own copy and swaps one character for one, so the length stays the same: ESC
    // followed by "[31m" comes out as "?[31m". Line breaks and tabs are control characters too, so
    // the text stays on one line.
    for (QChar &c : t)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char('?');
    return t;
}

} // namespace

// The options and exit codes promised here are kept by verzia() below. Change the two together.
QString navod_verzia()
{
    return QStringLiteral(
        "Použitie: fumora-cli verzia --cesta PRIEČINOK [--server ADRESA] [--stiahni]\n"
        "\n"
        "Overí dostupnosť novej verzie programu tak ako položka ponuky \"Pomocník\", a vypíše\n"
        "texty stavového riadka (\"V:…\", \"D:…/…\") a každú správu.\n"
        "\n"
        "  --cesta PRIEČINOK   priečinok programu; bez voľby premenná FUMORA_CESTA, inak\n"
        "                      priečinok fumora-cli\n"
        "  --server ADRESA     adresa servera aktualizácií pre tento beh (http:// alebo https://)\n"
        "  --stiahni           novšiu verziu stiahne a overí podpis inštalátora; inštalátor sa\n"
        "                      z príkazového riadka nikdy nespúšťa\n"
        "  -h, --help          vypíše tento návod\n"
        "\n"
        "Návratový kód: 0 overenie prebehlo (a so --stiahni stiahnutý inštalátor prešiel\n"
        "overením); 1 požiadavka zlyhala, inštalátor bol zamietnutý alebo iná chyba;\n"
        "2 chybná voľba.\n");
}

QString navod_aktualizuj()
{
    return QStringLiteral(
        "Použitie: fumora-cli aktualizuj --cesta PRIEČINOK\n"
        "\n"
        "Zlúči súbory aktualizácie \"settings/TEMP/FUMORA_UP_*.csv\" do databázy tak ako\n"
        "tlačidlo \"Aktualizovať\" okna \"Aktualizácia\", a vypíše riadky jeho výpisu a správy.\n"
        "\n"
        "  --cesta PRIEČINOK   priečinok programu; bez voľby premenná FUMORA_CESTA, inak\n"
        "                      priečinok fumora-cli\n"
        "  -h, --help          vypíše tento návod\n"
        "\n"
        "Návratový kód: 0 aktualizácia prebehla; 1 skončila chybou; 2 chybná voľba.\n");
}

// Refuses a bad --server first, then finds the folder, then builds the whole program and runs the
// check in its main window. The exit status comes from three answers in turn: whether the check
// ran, whether a download was tried, and whether the installer was verified.
int verzia(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu)
{
    const std::optional<QString> server = z.hodnota(QStringLiteral("--server"));
    const bool stiahni = z.ma(QStringLiteral("--stiahni"));
    if (const auto chyba = over_server(server)) {
        chyby << *chyba << QLatin1Char('\n');
        return ChybneVolanie;
    }
    int navrat = Hotovo;
    // navrat is filled by reference. Without a folder it is the exit status, so it is returned as
    // it stands and not replaced by a fixed code.
    const std::optional<QString> priecinok = priecinok_behu(z, priecinokProgramu, chyby, navrat);
    if (!priecinok)
        return navrat;
    const QString &cesta = *priecinok;

    // The order of these locals matters. The environment gets a pointer to the dialogs, and the
    // application gets both the environment and the platform. Locals are destroyed in reverse, so
    // the application goes before the things it was given.
    VypisDialogy dialogy(vystup);
    Prostredie prostredie(cesta, z.hodiny, &dialogy);
    PlatformaPrikazu platforma{QDir::tempPath()};
    Aplikacia app(prostredie, platforma);
    // The windows have to be created before the next line dereferences the main one.
    app.vytvor_okna();
    TFUMORA_systems &o = *app.FUMORA_systems;

    AktualizaciaProgramu a(o);
    a.server = server;
    // Both settings and the callback are in place before the check starts, because the callback
    // belongs to that check and may go straight on to the download.
    a.spustatInstalator = false;
    // Stays empty until a download is tried, which keeps "nothing to download" apart from
    // "downloaded but not accepted".
    std::optional<AktualizaciaProgramu::Instalacia> instalacia;
    a.priNovejVerzii = [&] {
        if (stiahni)
            instalacia = a.StiahnutInstalovatClick();
    };
    // A newer version is reported through priNovejVerzii, not through this result, which only says
    // whether the check itself went through.
    const bool overene = a.Internet_over_novu_verziu();
    // Both status panels are printed before the result is looked at, so a failed check shows its
    // texts as well.
    vystup << bez_riadiacich(o.StatusBar1.Panel(4)) << QLatin1Char('\n')
           << bez_riadiacich(o.StatusBar1.Panel(5)) << Qt::endl;
    if (!overene)
        return Zlyhanie;
    // Reached with no newer version, and also with a newer one when --stiahni was not given.
    // Either way the check is complete, so the status is 0.
    if (!instalacia)
        return Hotovo;
    // Overeny is the one outcome that gives 0. Any other value of Instalacia falls through to the
    // failure below.
    if (*instalacia == AktualizaciaProgramu::Instalacia::Overeny) {
        vystup << QStringLiteral("Inštalátor %1 prešiel overením podpisu vydavateľa >%2<; "
                                 "z príkazového riadka sa nespúšťa.")
                      .arg(QDir::toNativeSeparators(a.subor_instalatora()),
                           QStringLiteral(FUMORA_VYDAVATEL))
               << Qt::endl;
        return Hotovo;
    }
    chyby << QStringLiteral("Inštalátor nie je pripravený.") << Qt::endl;
    return Zlyhanie;
}

// Runs the update window's own merge and turns its yes or no into the exit status. The options
// need no checks of their own here; the folder is the one thing that can be refused.
int aktualizuj(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
               const QString &priecinokProgramu)
{
    int navrat = Hotovo;
    const std::optional<QString> priecinok = priecinok_behu(z, priecinokProgramu, chyby, navrat);
    if (!priecinok)
        return navrat;
    const QString &cesta = *priecinok;

    VypisDialogy dialogy(vystup);
    Prostredie prostredie(cesta, z.hodiny, &dialogy);
    ZaznamPlatforma platforma{QDir::tempPath()};
    Aplikacia app(prostredie, platforma);
    app.vytvor_okna();
    TForm_Update &f = *app.Form_Update;
    // The log lines as they are written, among the messages.
    qsizetype vypisane = 0;
    // Prints what was added since the last change. With 3 lines already printed and 5 in the memo,
    // it writes indexes 3 and 4 and leaves the counter at 5. It has to be attached before Show()
    // and the run, or their early lines would not be noticed until a later change.
    f.MemoVystup.OnChange = [&] {
        const QStringList &l = f.MemoVystup.Lines();
        // A list shorter than the counter has been cleared or replaced, so printing starts again
        // from index 0. Otherwise the first new lines would be skipped.
        if (l.size() < vypisane)
            vypisane = 0;
        for (; vypisane < l.size(); ++vypisane)
            vystup << l.at(vypisane) << Qt::endl;
    };
    f.Show();
    return f.aktualizuj() ? Hotovo : Zlyhanie;
}

} // namespace fumora::cli
