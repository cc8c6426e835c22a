// Version check and installer download against a real HTTP server on
// 127.0.0.1, and the signature check of the installer with certificates the
// test makes.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"
#include "tests/update/certifikaty.h"
#include "tests/update/testovaci_server.h"
#include "update/verzia_programu.h"

#include <QFile>
#include <QSslKey>
#include <QTimeZone>

namespace fumora {
namespace {

using test::TestovaciServer;

// %1 takes the version on the server and %2 the local one. The bare \r breaks belong to the text,
// since the tests compare the whole message for equality.
const QString kNovsia = QStringLiteral("Aktualizácia\r nová verzia:%1  číslo starej verzie:%2\r\r"
                                       "Upozornenie:\rSťahovanie môže trvať niekoľko minút.");
const QString kUkoncenie = QStringLiteral(
    "Automatické ukončenie programu \ra spustenie inštalácie novej verzie programu.");
// Only the beginning of the message: the tests append the reason that the signature check gives
// and compare the result as a whole.
const QString kZamietnuty = QStringLiteral("Inštalátor novej verzie neprešiel overením pravosti, "
                                           "preto sa nespustí a bol zmazaný.\r\nDôvod: ");

// Runs the real application object against a temporary program folder, a recording platform and a
// local HTTP server. A test sets the server's answers, clicks a menu item and then reads the
// recorded dialogs, the status bar, the log and the list of started programs. Google Test builds a
// new fixture for each test, so settings and answers do not leak between tests; inside a test with
// a table of cases the loop has to reset them itself.
class VerziaProgramu : public ::testing::Test
{
protected:
    static test::Certifikaty &certifikaty() { return test::certifikaty(); }

    // Starting state for the tests: local version 2,1, the same version on the server, and the
    // test's own authority as trust anchor. All of it is in place before the windows are created.
    VerziaProgramu()
    {
        p.zapis(QStringLiteral("settings\\ver_fumora.fpl"), "2,1\r\n");
        p.zapis(QStringLiteral("settings\\dovera_aktualizacii.pem"),
                certifikaty().obsah(QStringLiteral("ca.pem")));
        nastav_server(server.adresa(), 5000);
        verzie("2,1");
        app.vytvor_okna();
    }

    // Rewrites the whole settings file, so a limit written there earlier is gone afterwards. Tests
    // also call it with the windows already created and expect the next check to use the new
    // address, so the program must not keep the address it read at the start.
    void nastav_server(const QString &adresa, int cakanieMs)
    {
        p.zapis(
            QStringLiteral("settings\\aktualizacia.fpl"),
            QStringLiteral("server=%1\r\ncakanie_ms=%2\r\n").arg(adresa).arg(cakanieMs).toUtf8());
    }
    // Sets the answers for one complete check. Only the program version varies; the two data files
    // stay at 26,03 and 7, which the status bar joins as "D:26,03/7".
    void verzie(const QByteArray &program)
    {
        server.nastav("/pr_v.xcv", program + "\r\n");
        server.nastav("/da_v.xcv", "26,03\r\n");
        server.nastav("/das_v.xcv", "7\r\n");
    }
    // An installer and its signature by a publisher (none: no signature).
    void instalator(const QByteArray &obsah, const QString &podpisal = QStringLiteral("vydavatel"),
                    const QByteArray &podpisane = {})
    {
        // The signature is made over podpisane when that is given, otherwise over obsah. Passing
        // different bytes yields a genuine signature that does not fit the installer. With no
        // signer the signature's address keeps whatever answer it had before, so a loop that
        // reuses the server must clear it first.
        server.nastav("/FUMORA_install.exe", TestovaciServer::Odpoved{200, obsah, false, 1, 5});
        if (!podpisal.isEmpty())
            server.nastav("/FUMORA_install.exe.p7s",
                          certifikaty().podpis(podpisane.isEmpty() ? obsah : podpisane, podpisal));
    }

    TFUMORA_systems &okno() { return *app.FUMORA_systems; }
    QStringList spravy() { return p.dialogy().spravy(); }
    QString chybovy_log() { return z_cp1250(p.citaj(QStringLiteral("settings\\lo_er.txt"))); }
    QString panel(int i) { return okno().StatusBar1.Panel(i); }
    // Takes the date and time as shown on the clock and counts them as if they were UTC, so the
    // number does not depend on the time zone of the machine: 5 March 2026 10:15:30 gives
    // 1772705730.
    static qint64 nocache(const QDateTime &t)
    {
        return QDateTime(t.date(), t.time(), QTimeZone::utc()).toSecsSinceEpoch();
    }

    // The order of these members matters. The platform needs the path of znacky, and the
    // application needs both the folder and the platform; destruction runs the other way, so the
    // application goes before the things it refers to.
    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
    TestovaciServer server;
};

// Each row is one click on the user's own version check, answered with "later" if an offer comes.
// The message, the status bar, the log and the stored copy of the server's answer must all agree
// with the row.
TEST_F(VerziaProgramu, VerziaNaServeri)
{
    struct Pripad
    {
        QByteArray vzdialena;
        std::optional<QByteArray> miestna; // none: no local version file
        bool ponuknuta;
        bool nieJeCislo; // logged by the conversion
    };
    // Versions compare as decimal numbers with a comma: 2,15 is more than 2,1, while 2 is less and
    // is not offered. Without a local file even 0,5 counts as newer, but a text that is no number
    // does not.
    const Pripad pripady[] = {
        {"2,15", "2,1", true, false},
        {"2,1", "2,1", false, false},
        {"2", "2,1", false, false},
        {"2.15", "2,1", false, true}, // a point is no decimal separator: reads as 0
        {"0,5", std::nullopt, true, false},
        {"nová", std::nullopt, false, true},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.vzdialena.toStdString());
        p.dialogy().vymaz();
        // The log and the local version file of the previous row would falsify this one: the log
        // is checked for being empty, and a row without a local version needs the file to be
        // really absent.
        QFile::remove(p.subor(QStringLiteral("settings\\lo_er.txt")));
        QFile::remove(p.subor(QStringLiteral("settings\\ver_fumora.fpl")));
        if (c.miestna)
            p.zapis(QStringLiteral("settings\\ver_fumora.fpl"), *c.miestna + "\r\n");
        verzie(c.vzdialena);
        // The offer is put off.
        p.dialogy().odpovedz(Tlacidlo::No);
        okno().Overinovverziu1.OnClick();

        // The expected text passes through the same Windows-1250 decoding as the program's, so the
        // row with the accented word compares equal whatever characters its bytes turn into.
        const QString vzdialena = z_cp1250(c.vzdialena);
        EXPECT_EQ(panel(4), QStringLiteral("V:") + vzdialena);
        EXPECT_EQ(panel(5), QStringLiteral("D:26,03/7"));
        // Nothing newer: the user's own check says so.
        const QString miestna = QString::fromLatin1(c.miestna.value_or(""));
        // When there is nothing newer, the message names the local version; if there is none, it
        // names the one from the server. So the last row expects the server's text in the message,
        // although it is not a number.
        const QStringList ocakavane =
            c.ponuknuta ? QStringList{kNovsia.arg(vzdialena, miestna)}
                        : QStringList{QStringLiteral("Máte najnovšiu verziu (V:%1).")
                                          .arg(miestna.isEmpty() ? vzdialena : miestna)};
        EXPECT_EQ(spravy(), ocakavane);
        // Putting the offer off must leave the installer alone: the server may not have seen a
        // single request for it.
        if (c.ponuknuta) {
            EXPECT_EQ(p.dialogy().zaznamy().first().tlacidla,
                      (QStringList{QStringLiteral("Stiahnuť"), QStringLiteral("Neskôr")}));
            EXPECT_EQ(server.pocet("/FUMORA_install.exe"), 0);
        }
        // The log has an entry exactly in the rows whose text could not be converted, here "2.15"
        // and "nová".
        EXPECT_EQ(chybovy_log().isEmpty(), !c.nieJeCislo);
        // The stored copy is the answer byte for byte, line end included, even when it is not a
        // usable number.
        EXPECT_EQ(p.citaj(QStringLiteral("settings\\down_ver_program.txt")), c.vzdialena + "\r\n");
    }
}

TEST_F(VerziaProgramu, PoziadavkyNesuCestuHlavickyANocache)
{
    // The server's address already ends with a slash, so joining it to "/pr_v.xcv" gives a doubled
    // one. The program builds it this way, and error messages quote it like that.
    AktualizaciaProgramu a(okno());
    EXPECT_EQ(a.adresa(QStringLiteral("/pr_v.xcv")),
              server.adresa() + QStringLiteral("/pr_v.xcv?nocache=1772705730"));
    okno().Overinovverziu1.OnClick();
    const QDateTime teraz(QDate(2026, 3, 5), QTime(10, 15, 30));
    // The first check ran at the clock's starting time, 10:15:30. Moving the clock by one second
    // must raise the nocache number by one, which shows that it is computed anew for each check.
    p.nastavCas(teraz.addSecs(1));
    okno().Overinovverziu1.OnClick();

    // Two checks of three files each. A fatal assertion, because the loop below indexes six
    // requests.
    ASSERT_EQ(server.poziadavky.size(), 6);
    const QByteArray n = QByteArray::number(nocache(teraz));
    const QByteArray n1 = QByteArray::number(nocache(teraz) + 1);
    // The address is base + "/pr_v.xcv"; Qt's HTTP client sends the doubled
    // slash as one, as servers read it anyway.
    const QByteArray cesty[] = {"/pr_v.xcv?nocache=" + n,  "/da_v.xcv?nocache=" + n,
                                "/das_v.xcv?nocache=" + n, "/pr_v.xcv?nocache=" + n1,
                                "/da_v.xcv?nocache=" + n1, "/das_v.xcv?nocache=" + n1};
    for (int i = 0; i < 6; ++i) {
        const TestovaciServer::Poziadavka &r = server.poziadavky.at(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(r.metoda, "GET");
        EXPECT_EQ(r.cesta, cesty[i]);
        EXPECT_EQ(r.hlavicky.value("accept"),
                  "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_EQ(r.hlavicky.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
        EXPECT_EQ(r.hlavicky.value("cache-control"), "no-cache");
        EXPECT_EQ(r.hlavicky.value("pragma"), "no-cache");
        // Lower-cased before comparing, because the value of this header may come in either case.
        EXPECT_EQ(r.hlavicky.value("connection").toLower(), "close");
        EXPECT_FALSE(r.hlavicky.contains("authorization"));
    }
}

TEST_F(VerziaProgramu, ZlyhanaPoziadavkaKonciOverenieSpravou)
{
    // A port nobody listens on.
    quint16 zatvoreny = 0;
    {
        // Port 0 lets the system choose a free port. The listener closes at the end of the block
        // and only the number is kept, so a later connection to it is refused.
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost, 0));
        zatvoreny = s.serverPort();
    }
    // This server takes the request but sends no answer, so only the program's own waiting limit
    // can end the check.
    TestovaciServer mlciaci;
    mlciaci.nastav("/pr_v.xcv", TestovaciServer::Odpoved{200, {}, true, 1, 5});

    struct Pripad
    {
        const char *nazov;
        // Applied just before the click. The changes add up from row to row: the 404 stays set on
        // the first server, but the later rows point the settings at another address.
        std::function<void()> priprav;
        QString dovod; // the start of the reason
        QString panel4;
    };
    const QString n = QString::number(nocache(QDateTime(QDate(2026, 3, 5), QTime(10, 15, 30))));
    // In the first row the program version arrives and only the second file fails, yet the panel
    // must stay at "V:": a check that is not complete shows no version at all. In the last row a
    // wait of 300 ms is reported as "0,3 s".
    const Pripad pripady[] = {
        {"404",
         [&] {
             server.nastav("/da_v.xcv", TestovaciServer::Odpoved{404, "x", false, 1, 5});
         },
         QStringLiteral("Server odpovedal 404 Not Found (%1/da_v.xcv?nocache=%2).")
             .arg(server.adresa(), n),
         QStringLiteral("V:")},
        {"zatvoreny port",
         [&] { nastav_server(QStringLiteral("http://127.0.0.1:%1/").arg(zatvoreny), 5000); },
         QStringLiteral("Server >127.0.0.1< odmietol spojenie"), QStringLiteral("V:")},
        {"server mlci", [&] { nastav_server(mlciaci.adresa(), 300); },
         QStringLiteral("Server >%1/pr_v.xcv?nocache=%2< neodpovedal do 0,3 s.")
             .arg(mlciaci.adresa(), n),
         QStringLiteral("V:")},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        p.dialogy().vymaz();
        QFile::remove(p.subor(QStringLiteral("settings\\lo_er.txt")));
        // An old text is put in the panel so that the test can tell a panel that was cleared from
        // one that was not touched.
        okno().StatusBar1.setPanel(4, QStringLiteral("staré"));
        c.priprav();
        okno().Overinovverziu1.OnClick();
        const QStringList s = spravy();
        // One message although a check reads three files: the first failure ends it.
        ASSERT_EQ(s.size(), 1);
        EXPECT_TRUE(s.first().startsWith(QStringLiteral("Error: UPGRADE\r\nDôvod: ") + c.dovod))
            << s.first().toStdString();
        // The log has the same reason as the dialog, but on one line, after a dash instead of a
        // line break.
        EXPECT_TRUE(chybovy_log().contains(QStringLiteral("Error: UPGRADE - ") + c.dovod))
            << chybovy_log().toStdString();
        EXPECT_EQ(panel(4), c.panel4);
        EXPECT_EQ(panel(5), QStringLiteral("D:"));
    }
    // The silent server was asked once, so after the timeout the program neither repeats the
    // request nor goes on to the next file.
    EXPECT_EQ(mlciaci.poziadavky.size(), 1);
}

// Hostile servers: what is read is capped (a version file is a line, the
// installer has its size and time in the settings), and a transfer that
// broke off is said to have broken off.
TEST_F(VerziaProgramu, NepriatelskyServer)
{
    const QString n = QString::number(nocache(QDateTime(QDate(2026, 3, 5), QTime(10, 15, 30))));
    const QString verzia = server.adresa() + QStringLiteral("/pr_v.xcv?nocache=") + n;
    const QString adresaInst = server.adresa() + QStringLiteral("FUMORA_install.exe?nocache=") + n;
    TestovaciServer::Odpoved bezKonca;
    bezKonca.bezKonca = true;
    // Six bytes are sent but 100 MB are announced. The reason must be the size limit, so the
    // announced length alone has to be enough to refuse the answer.
    TestovaciServer::Odpoved ohlasene100MB{200, "2,15\r\n", false, 1, 5};
    ohlasene100MB.ohlasena = 100LL * 1024 * 1024;
    // Announces 1000 bytes and sends six. Those six would read as a valid newer version, 2,15, but
    // an incomplete transfer must not be taken for an answer.
    TestovaciServer::Odpoved odrezana{200, "2,15\r\n", false, 1, 5};
    odrezana.ohlasena = 1000;
    struct Pripad
    {
        const char *nazov;
        const char *cesta;
        TestovaciServer::Odpoved odpoved;
        QString dovod; // the start of the reason
    };
    // The version file has a fixed cap of 65536 bytes; the installer's cap of 1048576 bytes is the
    // 1 MB written to the settings below. In the slow row data keeps coming, so the total time of
    // 1 s has to stop it and not the wait of 5000 ms.
    const Pripad pripady[] = {
        {"verzia bez konca", "/pr_v.xcv", bezKonca,
         QStringLiteral("Odpoveď z >%1< je väčšia ako 65536 bajtov; prenos sa zastavil.")
             .arg(verzia)},
        {"verzia 100 MB", "/pr_v.xcv", ohlasene100MB,
         QStringLiteral("Odpoveď z >%1< je väčšia ako 65536 bajtov").arg(verzia)},
        {"verzia odrezana", "/pr_v.xcv", odrezana,
         QStringLiteral("Prenos z >%1< sa prerušil").arg(verzia)},
        {"instalator bez konca", "/FUMORA_install.exe", bezKonca,
         QStringLiteral("Odpoveď z >%1< je väčšia ako 1048576 bajtov; prenos sa zastavil.")
             .arg(adresaInst)},
        {"instalator po bajte", "/FUMORA_install.exe",
         TestovaciServer::Odpoved{200, QByteArray(100, 'i'), false, 100, 1000},
         QStringLiteral("Prenos z >%1< nebol dokončený do 1 s.").arg(adresaInst)},
        {"instalator odrezany", "/FUMORA_install.exe", odrezana,
         QStringLiteral("Prenos z >%1< sa prerušil").arg(adresaInst)},
    };
    p.zapis(QStringLiteral("settings\\aktualizacia.fpl"),
            QStringLiteral("server=%1\r\ncakanie_ms=5000\r\ninstalator_najviac_mb=1\r\n"
                           "instalator_celkom_s=1\r\n")
                .arg(server.adresa())
                .toUtf8());
    // The menu's download asks the platform for the connection first; without this the installer
    // rows would end with "OFF-LINE".
    platforma.m_pripojenie = true;
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        verzie("2,1");
        // The good answers are set first and then the row's bad one replaces one of them. In the
        // other order the good answer would overwrite the bad one.
        instalator(QByteArray("balík"));
        server.nastav(c.cesta, c.odpoved);
        p.dialogy().vymaz();
        if (QByteArray(c.cesta) == "/pr_v.xcv")
            okno().Overinovverziu1.OnClick();
        else
            okno().StiahnutInstalovat.OnClick();
        const QStringList s = spravy();
        ASSERT_EQ(s.size(), 1);
        // Searched for anywhere in the message, because a failed version check puts "Error:
        // UPGRADE" before the reason, while a failed download shows the reason by itself.
        EXPECT_TRUE(s.first().contains(c.dovod)) << s.first().toStdString();
        EXPECT_EQ(okno().StiahnutInstalovat.Tag(), 0);
        EXPECT_TRUE(platforma.spustene.isEmpty());
    }
}

TEST_F(VerziaProgramu, StiahnutieSPriebehomOverenimASpustenim)
{
    // The date becomes the beginning of the installer's file name as year, month and day: 14
    // December 2026 gives 261214.
    p.nastavCas(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    platforma.m_pripojenie = true;
    verzie("2,15");
    const QByteArray obsah(300'000, 'd');
    // Sets the signature together with a quick answer. The slow answer that replaces it carries
    // the same bytes, so the signature still fits.
    instalator(obsah);
    // Qt reports progress at most every 100 ms: a slow transfer shows steps.
    server.nastav("/FUMORA_install.exe", TestovaciServer::Odpoved{200, obsah, false, 6, 80});
    okno().setVisible(true); // shown, so that the start of the installer can close it

    TMenuItem &polozka = okno().StiahnutInstalovat;
    QStringList popisy{polozka.Caption()};
    QList<std::tuple<bool, int, int>> pruh; // visible, max, position
    // Records the changes while the click is still running, since the states in between are gone
    // when it returns. A caption is kept only when it differs from the last one. The listener
    // holds references to local variables and is therefore removed right after the click.
    const int c = okno().ovladace().prihlas([&](TOvladac &o) {
        if (&o == &polozka && (popisy.isEmpty() || popisy.last() != polozka.Caption()))
            popisy << polozka.Caption();
        if (&o == &okno().ProgressBar1)
            pruh << std::tuple{o.Visible(), okno().ProgressBar1.Max(),
                               okno().ProgressBar1.Position()};
    });
    // No answers are prepared, so the recorder's default ones accept the offer and the closing
    // message. One click thus goes through the check, the download, the signature check and the
    // start.
    okno().Overinovverziu1.OnClick();
    okno().ovladace().odhlas(c);

    const QString cesta = p.subor(QStringLiteral("settings\\261214FUMORA_install.exe"));
    EXPECT_EQ(p.citaj(QStringLiteral("settings\\261214FUMORA_install.exe")), obsah);
    EXPECT_EQ(spravy(), QStringList({kNovsia.arg(QStringLiteral("2,15"), QStringLiteral("2,1")),
                                     kUkoncenie}));
    EXPECT_EQ(platforma.spustene, QStringList{cesta});
    EXPECT_TRUE(okno().jeZatvorene());
    // 1 means that the installer is downloaded and passed; after a failed or rejected download the
    // tests expect 0.
    EXPECT_EQ(polozka.Tag(), 1);

    ASSERT_GE(popisy.size(), 5);
    EXPECT_EQ(popisy.at(0), QStringLiteral("Stiahnuť a naištalovať priamo"));
    EXPECT_EQ(popisy.at(1), QStringLiteral("Sťahujem ... "));
    EXPECT_EQ(popisy.last(), QStringLiteral("Nainštalovať FUMORA komíny"));
    // The entry before the last caption is the final progress step. 300000 bytes divided by 1024
    // is 292.97, and the fraction is cut off, hence 292.
    EXPECT_EQ(popisy.at(popisy.size() - 2), QStringLiteral("Program sa sťahuje 292/292 KB"));
    EXPECT_TRUE(polozka.Enabled());
    EXPECT_EQ(polozka.Hint(), QStringLiteral("292"));
    // Shown with the size, moving up to it, hidden at the end.
    ASSERT_FALSE(pruh.isEmpty());
    EXPECT_EQ(std::get<1>(pruh.first()), 300'000);
    // Starts below zero so that a first position of 0 passes. From there the bar may stand still
    // but not go back.
    int posledna = -1;
    bool videny = false;
    for (const auto &[vidno, max, poz] : pruh) {
        EXPECT_GE(poz, posledna);
        posledna = poz;
        videny = videny || vidno;
    }
    EXPECT_TRUE(videny);
    EXPECT_EQ(posledna, 300'000);
    EXPECT_FALSE(okno().ProgressBar1.Visible());
    // The progress arrived in several steps while the window's events ran.
    EXPECT_GE(pruh.size(), 4);
}

// The program ends for the installer: the open quote is saved first (or
// dropped only when the user says so); after a start that failed, closing
// saves it as usual.
TEST_F(VerziaProgramu, OtvorenaPonukaPredInstalatorom)
{
    struct Pripad
    {
        const char *nazov;
        // The answers in the order in which the dialogs ask for them: a button, or a path for the
        // save dialog, where an empty optional means that the user cancelled it.
        QList<ZaznamDialogy::Odpoved> odpovede;
        bool spustenieZlyha;
        bool spusteny;
        bool ulozena; // before the installer or the close
    };
    const QString ciel = p.subor(QStringLiteral("ponuky\\Nová CP 1.fcp"));
    // In the second row the user cancels saving and then answers No to losing the quote, so
    // nothing starts. In the third the answer is Yes, but the start fails; the quote is still open
    // then, and closing the window must offer to save it again, which uses the last path.
    const Pripad pripady[] = {
        {"ulozi a spusti", {Tlacidlo::Ok, std::optional<QString>(ciel)}, false, true, true},
        {"ulozenie zrusene, nespusti",
         {Tlacidlo::Ok, std::optional<QString>(), Tlacidlo::No},
         false,
         false,
         false},
        {"spustenie zlyha, zatvorenie ulozi",
         {Tlacidlo::Ok, std::optional<QString>(), Tlacidlo::Yes, Tlacidlo::Ok,
          std::optional<QString>(ciel)},
         true,
         false,
         true},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        // The file from an earlier row has to go, otherwise its existence would prove nothing
        // about this one.
        QFile::remove(ciel);
        platforma.m_pripojenie = true;
        platforma.spustenieZlyha = c.spustenieZlyha;
        platforma.spustene.clear();
        instalator(QByteArray("balík novej verzie"));
        // Each row gets its own application over the same folder and platform, because a
        // successful start closes the window.
        Aplikacia druha{p.prostredie(), platforma};
        druha.vytvor_okna();
        TFUMORA_systems &o = *druha.FUMORA_systems;
        o.setVisible(true);
        o.nazov_cenovej_ponuky = QStringLiteral("Nová CP 1");
        o.nazov_cenovej_ponuky_vygenerovany = o.nazov_cenovej_ponuky;
        // This text is what the test later looks for in the saved file, to show that the quote
        // itself was written and not just an empty file.
        o.ZA_kontakt.setText(QStringLiteral("Zákazník Ján"));
        p.dialogy().vymaz();
        for (const ZaznamDialogy::Odpoved &od : c.odpovede)
            std::visit([&](const auto &x) { p.dialogy().odpovedz(x); }, od);
        o.StiahnutInstalovat.OnClick();
        EXPECT_EQ(platforma.spustene.size(), c.spusteny ? 1 : 0);
        EXPECT_EQ(o.jeZatvorene(), c.spusteny);
        if (c.spustenieZlyha)
            o.Close();
        // Fatal, because the content is read next. For the failed start it is checked after Close,
        // in the other rows straight after the click.
        ASSERT_EQ(QFile::exists(ciel), c.ulozena);
        if (c.ulozena) {
            EXPECT_TRUE(z_cp1250(p.citaj(QStringLiteral("ponuky\\Nová CP 1.fcp")))
                            .contains(QStringLiteral("Zákazník Ján")));
        }
        if (c.spustenieZlyha) {
            EXPECT_TRUE(o.jeZatvorene());
        }
    }
}

// Every row downloads an installer that must not run. What is expected is the same each time: one
// message with the reason, both files deleted, nothing started and the window still open.
TEST_F(VerziaProgramu, ZamietnutyInstalatorSaZmazeANespusti)
{
    platforma.m_pripojenie = true;
    const QByteArray obsah("balík novej verzie");
    const QByteArray spolu = obsah + " a niečo navyše";
    struct Pripad
    {
        const char *nazov;
        QString podpisal;     // empty: no signature on the server
        QByteArray podpisane; // empty: the installer itself
        QString dovod;
    };
    // A changed file and a foreign authority share one reason, as in both cases the signature
    // cannot be verified against the trust anchor. The second and last rows get past that step and
    // fail later, on the publisher's name and on the purpose of the certificate.
    const Pripad pripady[] = {
        {"zmeneny", QStringLiteral("vydavatel"), spolu,
         QStringLiteral("Podpis nesedí s inštalátorom (súbor bol zmenený) alebo nepochádza od "
                        "dôveryhodného vydavateľa.")},
        {"iny vydavatel",
         QStringLiteral("iny"),
         {},
         QStringLiteral("Inštalátor podpísal >Iný vydavateľ<, nie vydavateľ programu >%1<.")
             .arg(QStringLiteral(FUMORA_VYDAVATEL))},
        {"cudzia CA",
         QStringLiteral("falosny"),
         {},
         QStringLiteral("Podpis nesedí s inštalátorom (súbor bol zmenený) alebo nepochádza od "
                        "dôveryhodného vydavateľa.")},
        {"bez podpisu", QString(), {}, QStringLiteral("Inštalátor nie je podpísaný.")},
        {"certifikat na postu",
         QStringLiteral("posta"),
         {},
         QStringLiteral("Certifikát vydavateľa nie je určený na podpisovanie programov.")},
    };
    const QString subor = QStringLiteral("settings\\260305FUMORA_install.exe");
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        p.dialogy().vymaz();
        // Clears the signature left by the previous row. The row without a signature sets none and
        // would otherwise be served the old one.
        server.nastav("/FUMORA_install.exe.p7s", TestovaciServer::Odpoved{404, {}, false, 1, 5});
        instalator(obsah, c.podpisal, c.podpisane);
        // The server's count runs on through the whole test, so only the difference shows that
        // this click downloaded the file once more.
        const int predtym = server.pocet("/FUMORA_install.exe");
        okno().StiahnutInstalovat.OnClick();

        EXPECT_EQ(server.pocet("/FUMORA_install.exe"), predtym + 1);
        EXPECT_EQ(spravy(), QStringList{kZamietnuty + c.dovod});
        EXPECT_FALSE(QFile::exists(p.subor(subor)));
        EXPECT_FALSE(QFile::exists(p.subor(subor + QStringLiteral(".p7s"))));
        EXPECT_TRUE(platforma.spustene.isEmpty());
        EXPECT_FALSE(okno().jeZatvorene());
        // The next click downloads again, and the menu says so.
        EXPECT_EQ(okno().StiahnutInstalovat.Tag(), 0);
        EXPECT_EQ(okno().StiahnutInstalovat.Caption(),
                  QStringLiteral("Stiahnuť a naištalovať priamo"));
    }
    EXPECT_TRUE(chybovy_log().contains(QStringLiteral("inštalátor zamietnutý")));
}

TEST_F(VerziaProgramu, NepodareneStiahnutieInstalatora)
{
    platforma.m_pripojenie = true;
    // The fixture puts no installer on the server, so the request for it ends with 404.
    okno().StiahnutInstalovat.OnClick();
    const QString n = QString::number(nocache(QDateTime(QDate(2026, 3, 5), QTime(10, 15, 30))));
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("Server odpovedal 404 Not Found "
                                                   "(%1FUMORA_install.exe?nocache=%2).")
                                        .arg(server.adresa(), n)});
    const TMenuItem &polozka = okno().StiahnutInstalovat;
    EXPECT_EQ(polozka.Tag(), 0);
    EXPECT_TRUE(polozka.Enabled());
    EXPECT_EQ(polozka.Caption(), QStringLiteral("Stiahnuť a naištalovať priamo"));
    EXPECT_FALSE(okno().ProgressBar1.Visible());
    // The signature is asked for only after the installer has arrived.
    EXPECT_EQ(server.pocet("/FUMORA_install.exe.p7s"), 0);

    p.dialogy().vymaz();
    platforma.m_pripojenie = false;
    okno().StiahnutInstalovat.OnClick();
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("OFF-LINE")});
}

TEST_F(VerziaProgramu, OnlineTest)
{
    AktualizaciaProgramu a(okno());
    platforma.m_pripojenie = true;
    EXPECT_TRUE(a.OnlineTest());
    platforma.m_pripojenie = false;
    EXPECT_FALSE(a.OnlineTest());
    EXPECT_TRUE(spravy().isEmpty());

    // An empty value means that the platform cannot tell. The answer is then no, as when off-line,
    // but this time with a message and a log entry.
    platforma.m_pripojenie = std::nullopt;
    EXPECT_FALSE(a.OnlineTest());
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("Error: 116 on/off-line detect!!")});
    EXPECT_TRUE(chybovy_log().contains(QStringLiteral("Error: 116 on/off-line detect!!")));

    // "noup" answers no without asking.
    p.dialogy().vymaz();
    // The platform still cannot tell, so asking it would bring up the error message again. That no
    // message comes proves that it was not asked.
    Aplikacia noup(p.prostredie(), platforma, {QStringLiteral("noup")});
    noup.vytvor_okna();
    EXPECT_FALSE(AktualizaciaProgramu(*noup.FUMORA_systems).OnlineTest());
    EXPECT_TRUE(spravy().isEmpty());
}

// With "noup" the user's own check still goes on-line, and so does the
// download it offers: no "OFF-LINE" after a version was announced. The
// menu's own download stays off-line, the start-up check silent.
TEST_F(VerziaProgramu, NoupRucneOverenieStiahneAjInstalator)
{
    p.nastavCas(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    // The platform reports no connection either, so the requests can only go out because the
    // user's own check does not ask about it.
    platforma.m_pripojenie = false;
    verzie("2,15");
    instalator(QByteArray("balík novej verzie"));
    Aplikacia noup(p.prostredie(), platforma, {QStringLiteral("noup")});
    noup.vytvor_okna();
    TFUMORA_systems &o = *noup.FUMORA_systems;
    o.setVisible(true);
    o.Overinovverziu1.OnClick();
    EXPECT_EQ(spravy(), QStringList({kNovsia.arg(QStringLiteral("2,15"), QStringLiteral("2,1")),
                                     kUkoncenie}));
    EXPECT_EQ(server.pocet("/FUMORA_install.exe"), 1);
    EXPECT_EQ(platforma.spustene.size(), 1);

    p.dialogy().vymaz();
    // A second application with the same switch, since the first one has already handed over to
    // its installer. Here the download is started from the menu and must be refused.
    Aplikacia druha(p.prostredie(), platforma, {QStringLiteral("noup")});
    druha.vytvor_okna();
    druha.FUMORA_systems->StiahnutInstalovat.OnClick();
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("OFF-LINE")});
    // Equal versions at start-up: no word.
    p.dialogy().vymaz();
    verzie("2,1");
    AktualizaciaProgramu a(*druha.FUMORA_systems);
    // True says that the check went through, not that something newer exists: both versions are
    // 2,1 here. Called directly it stays silent, while the menu item would report that the version
    // is the latest.
    EXPECT_TRUE(a.Internet_over_novu_verziu());
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(VerziaProgramu, PriStarteOveriVerziuAkJePripojeny)
{
    p.zapis(QStringLiteral("settings\\u1.dhl"), QByteArray(FUMORA_KOD_PREDAJCA) + "\r\n");
    p.zapis(QStringLiteral("settings\\set_n1.fpl"), "x\r\n");
    platforma.m_pripojenie = true;
    ASSERT_TRUE(app.zobraz_hlavne_okno());
    EXPECT_EQ(panel(4), QStringLiteral("V:2,1"));
    // Showing the main window ran the check exactly once, without a click.
    EXPECT_EQ(server.pocet("/pr_v.xcv"), 1);
    EXPECT_FALSE(okno().MenuAutoUpgrade.Visible());
}

TEST_F(VerziaProgramu, MenuWebAOknoAktualizacie)
{
    okno().Stiahnprogram1.OnClick();
    okno().MenuAutoUpgrade.OnClick();
    // Both menu items open the same address in the browser, hence a list with two equal entries.
    // The program itself downloads nothing here.
    EXPECT_EQ(platforma.otvorene,
              QStringList(2, server.adresa() + QStringLiteral("FUMORA_install.exe")));
    EXPECT_TRUE(spravy().isEmpty());
    // Nothing on the desktop opens web addresses: the user is told where to go.
    platforma.otvorenieZlyha = true;
    okno().Stiahnprogram1.OnClick();
    ASSERT_EQ(spravy().size(), 1);
    EXPECT_TRUE(spravy().first().contains(server.adresa() + QStringLiteral("FUMORA_install.exe")))
        << spravy().first().toStdString();
    okno().Overidostupnosnovejverziedatabzy1.OnClick();
    EXPECT_TRUE(app.Form_Update->Visible());
    EXPECT_EQ(app.Form_Update->la_ZoznamAktualizacii.Caption(),
              QStringLiteral("Zoznam aktualizáícii:"));
}

TEST_F(VerziaProgramu, HttpsSDoveryhodnymCertifikatom)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(certifikaty().obsah(QStringLiteral("server.pem"))));
    tls.setPrivateKey(QSslKey(certifikaty().obsah(QStringLiteral("server.key")), QSsl::Ec));
    TestovaciServer bezpecny(&tls);
    bezpecny.nastav("/pr_v.xcv", "3,0\r\n");
    bezpecny.nastav("/da_v.xcv", "1\r\n");
    bezpecny.nastav("/das_v.xcv", "2\r\n");
    // Points the settings at the encrypted server; the fixture's plain one is not used in this
    // test.
    nastav_server(bezpecny.adresa(), 5000);

    // Not trusted yet: the check fails on the certificate.
    okno().Overinovverziu1.OnClick();
    ASSERT_EQ(spravy().size(), 1);
    EXPECT_EQ(panel(4), QStringLiteral("V:"));

    p.dialogy().vymaz();
    // The default TLS configuration belongs to the whole process. The original is kept and put
    // back right after the check, or later tests would go on trusting the test's authority.
    QSslConfiguration klient = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration povodna = klient;
    klient.addCaCertificates({QSslCertificate(certifikaty().obsah(QStringLiteral("ca.pem")))});
    QSslConfiguration::setDefaultConfiguration(klient);
    AktualizaciaProgramu a(okno());
    // Emptied so that the check ends with the offer: the message is shown and no download follows
    // it.
    a.priNovejVerzii = {};
    EXPECT_TRUE(a.Internet_over_novu_verziu());
    QSslConfiguration::setDefaultConfiguration(povodna);
    EXPECT_EQ(panel(4), QStringLiteral("V:3,0"));
    EXPECT_EQ(panel(5), QStringLiteral("D:1/2"));
    EXPECT_EQ(spravy(), QStringList{kNovsia.arg(QStringLiteral("3,0"), QStringLiteral("2,1"))});
}

TEST_F(VerziaProgramu, DodanaKotvaDoveryJeCertifikatAutority)
{
    // The trust anchor installed with the program: loaded, but it does not
    // vouch for the test's publisher.
    QFile kotva(QStringLiteral(FUMORA_DATA_DIR) +
                QStringLiteral("/settings/dovera_aktualizacii.pem"));
    ASSERT_TRUE(kotva.open(QIODevice::ReadOnly));
    const QList<QSslCertificate> c = QSslCertificate::fromData(kotva.readAll());
    ASSERT_EQ(c.size(), 1);
    EXPECT_FALSE(c.first().isNull());
    // Compared with the real clock and not the one the tests set, so this starts to fail on the
    // day the installed certificate expires.
    EXPECT_GT(c.first().expiryDate(), QDateTime::currentDateTimeUtc());
    // Replaces the test's own authority in the program folder. The signature below is correct in
    // itself, but the publisher's certificate no longer leads to the trust anchor.
    p.zapis(QStringLiteral("settings\\dovera_aktualizacii.pem"), c.first().toPem());

    const QByteArray obsah("balík");
    p.zapis(QStringLiteral("settings\\x.exe"), obsah);
    p.zapis(QStringLiteral("settings\\x.exe.p7s"),
            certifikaty().podpis(obsah, QStringLiteral("vydavatel")));
    const Platforma::OverenieInstalatora o =
        platforma.over_instalator(p.subor(QStringLiteral("settings\\x.exe")),
                                  p.subor(QStringLiteral("settings\\dovera_aktualizacii.pem")),
                                  QStringLiteral(FUMORA_VYDAVATEL));
    EXPECT_FALSE(o.platny);
    // The same reason as for a foreign authority, which shows that the file was refused for its
    // signer and not because something could not be read.
    EXPECT_TRUE(o.dovod.startsWith(QStringLiteral("Podpis nesedí"))) << o.dovod.toStdString();
}

} // namespace
} // namespace fumora
