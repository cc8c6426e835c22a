// fumora-cli verzia and aktualizuj: in-process through the entry point, and
// the built program.

#include "app/cli/prikazy.h"
#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"
#include "tests/update/certifikaty.h"
#include "tests/update/testovaci_server.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace fumora {
namespace {

using test::TestovaciServer;

// Exercises the command line in two ways, by calling cli::spusti with string streams and by
// starting the program at FUMORA_CLI, and gathers exit code, output and errors of either into one
// result. The fixture lays out a program folder with version 2,1 and a local server that offers
// 2,15; a test changes single answers, then runs. The server answers from the test's own thread,
// so an event loop has to turn while a child process runs. The catalogue test at the end needs a
// folder only.
struct Vysledok
{
    // Differs from the codes 0, 1 and 2 the tests expect, so a run that crashed matches none of
    // them.
    int navrat = -1;
    QString vystup;
    QString chyby;
};

// hodiny: the run's clock, the fixture's where a file name carries the date.
Vysledok spusti(const QStringList &argumenty, std::function<QDateTime()> hodiny = {})
{
    Vysledok v;
    QTextStream out(&v.vystup);
    QTextStream err(&v.chyby);
    v.navrat = cli::spusti(argumenty, out, err, QStringLiteral("/nikde"), std::move(hodiny));
    // The streams' destructors run only after the return value is formed, so the text is pushed
    // into v explicitly first.
    out.flush();
    err.flush();
    return v;
}

// The built program; the event loop runs meanwhile, so that a server of this
// test can answer it.
Vysledok spusti_program(const QStringList &argumenty)
{
    QProcess proces;
    QEventLoop slucka;
    QObject::connect(&proces, &QProcess::finished, &slucka, &QEventLoop::quit);
    // A program that fails to start emits errorOccurred but not finished; without this connection
    // the loop would have nothing to end it.
    QObject::connect(&proces, &QProcess::errorOccurred, &slucka, &QEventLoop::quit);
    proces.start(QStringLiteral(FUMORA_CLI), argumenty);
    // A failed start may be reported inside start() itself, when quit() has no running loop to
    // stop; entering exec() then would wait forever.
    if (proces.state() != QProcess::NotRunning)
        slucka.exec();
    Vysledok v;
    // exitCode() is meaningful only after a normal exit, so a crash is mapped to -1.
    v.navrat = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    v.vystup = QString::fromUtf8(proces.readAllStandardOutput());
    v.chyby = QString::fromUtf8(proces.readAllStandardError());
    return v;
}

// Every test starts from a complete, correctly signed update offer, so a failure can be traced to
// the one thing that test changes.
class CliVerzia : public ::testing::Test
{
protected:
    CliVerzia()
    {
        p.zapis(QStringLiteral("settings\\ver_fumora.fpl"), "2,1\r\n");
        p.zapis(QStringLiteral("settings\\dovera_aktualizacii.pem"),
                test::certifikaty().obsah(QStringLiteral("ca.pem")));
        server.nastav("/pr_v.xcv", "2,15\r\n");
        server.nastav("/da_v.xcv", "26,03\r\n");
        server.nastav("/das_v.xcv", "7\r\n");
        server.nastav("/FUMORA_install.exe", obsah);
        podpis(QStringLiteral("vydavatel"));
    }
    // Signs the same installer bytes as the given signer and replaces the signature served before;
    // the installer's own answer stays as it is.
    void podpis(const QString &kto)
    {
        server.nastav("/FUMORA_install.exe.p7s", test::certifikaty().podpis(obsah, kto));
    }
    QStringList argumenty(const QStringList &navyse)
    {
        return QStringList{QStringLiteral("verzia"), QStringLiteral("--cesta"), p.cesta(),
                           QStringLiteral("--server"), server.adresa()} +
               navyse;
    }
    // The returned clock reads the fixture through this, so it must not be called after the test
    // ends.
    std::function<QDateTime()> hodiny()
    {
        return [this] {
            return p.prostredie().teraz();
        };
    }

    test::ProgramovyPriecinok p;
    TestovaciServer server;
    // Initialised before the constructor body runs, which both serves these bytes and signs them.
    const QByteArray obsah = QByteArray("nová verzia ") + QByteArray(5000, 'x');
};

TEST_F(CliVerzia, StiahneAOveriNoNespusti)
{
    const Vysledok v = spusti(argumenty({QStringLiteral("--stiahni")}), hodiny());
    EXPECT_EQ(v.navrat, 0) << v.chyby.toStdString();
    // The prefix 260305 comes from the fixture's clock, which is why this test passes hodiny()
    // along.
    const QString instalator = p.subor(QStringLiteral("settings\\260305FUMORA_install.exe"));
    EXPECT_EQ(v.vystup,
              QStringLiteral("Aktualizácia\n nová verzia:2,15  číslo starej verzie:2,1\n\n"
                             "Upozornenie:\nSťahovanie môže trvať niekoľko minút.\n"
                             "V:2,15\nD:26,03/7\n"
                             "Inštalátor %1 prešiel overením podpisu vydavateľa >%2<; "
                             "z príkazového riadka sa nespúšťa.\n")
                  .arg(instalator, QStringLiteral(FUMORA_VYDAVATEL)));
    // The file on disk must match the served bytes exactly.
    EXPECT_EQ(p.citaj(QStringLiteral("settings\\260305FUMORA_install.exe")), obsah);
}

// The server's text reaches the terminal without its control characters.
TEST_F(CliVerzia, TextServeraBezRiadiacichZnakov)
{
    server.nastav("/pr_v.xcv", "2,1\x1b]0;titulok\x07\x1b[31m!\r\n");
    const Vysledok v = spusti(argumenty({}));
    EXPECT_EQ(v.navrat, 0) << v.chyby.toStdString();
    EXPECT_FALSE(v.vystup.contains(QChar(0x1b)));
    EXPECT_FALSE(v.vystup.contains(QChar(0x07)));
    // Each control character becomes one question mark and the printable rest of the sequence
    // stays: ESC before ]0; gives one, BEL followed by ESC gives two in a row.
    EXPECT_TRUE(v.vystup.startsWith(QStringLiteral("V:2,1?]0;titulok??[31m!\n")))
        << v.vystup.toStdString();
}

// A server that sends without end: the built program under a 1 GB
// address-space limit stops at the cap and says so.
TEST_F(CliVerzia, NekonecnyServerPodLimitomPamate)
{
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer reserves terabytes of address space at start: no
    // program starts under such a limit. The plain build runs this test.
    GTEST_SKIP() << "address-space limit under the address sanitizer";
#endif
    // This answer carries no Content-Length, so the client cannot refuse it by its header and has
    // to count the bytes as they arrive.
    TestovaciServer::Odpoved bezKonca;
    bezKonca.bezKonca = true;
    server.nastav("/pr_v.xcv", bezKonca);
    QProcess proces;
    QEventLoop slucka;
    QObject::connect(&proces, &QProcess::finished, &slucka, &QEventLoop::quit);
    QObject::connect(&proces, &QProcess::errorOccurred, &slucka, &QEventLoop::quit);
    // The shell takes the first argument after the script as $0 and the rest as $@, and exec puts
    // the program in the shell's place, so QProcess sees the program's own exit code. ulimit -v
    // counts in KiB: 1048576 KiB is 1 GiB.
    proces.start(QStringLiteral("/bin/sh"),
                 QStringList{QStringLiteral("-c"),
                             QStringLiteral("ulimit -v 1048576 && exec \"$0\" \"$@\""),
                             QStringLiteral(FUMORA_CLI)} +
                     argumenty({}));
    if (proces.state() != QProcess::NotRunning)
        slucka.exec();
    const QString vystup = QString::fromUtf8(proces.readAllStandardOutput());
    EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proces.exitCode(), 1)
        << QString::fromUtf8(proces.readAllStandardError()).toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("je väčšia ako 65536 bajtov")))
        << vystup.toStdString();
}

TEST_F(CliVerzia, NavratoveKody)
{
    struct Pripad
    {
        const char *nazov;
        // Changes the server's answers after the loop has restored the usual ones.
        std::function<void()> priprav;
        QStringList navyse;
        int navrat;
        int stiahnutych; // installer requests
    };
    // Refusal before and after the download are told apart by the request count: a wrong signer
    // shows only once the installer was fetched (1), a failed version request stops earlier (0).
    const Pripad pripady[] = {
        {"bez --stiahni", [] {}, {}, 0, 0},
        {"rovnaka verzia",
         [&] { server.nastav("/pr_v.xcv", "2,1\r\n"); },
         {QStringLiteral("--stiahni")},
         0,
         0},
        {"iny vydavatel",
         [&] { podpis(QStringLiteral("iny")); },
         {QStringLiteral("--stiahni")},
         1,
         1},
        {"chyba poziadavky",
         [&] {
             server.nastav("/das_v.xcv", TestovaciServer::Odpoved{500, "x", false, 1, 5});
         },
         {QStringLiteral("--stiahni")},
         1,
         0},
        {"neznama volba", [] {}, {QStringLiteral("--rychlo")}, 2, 0},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        // The cases share one server, so what an earlier case replaced is put back before priprav
        // runs; the other order would undo the case's change.
        server.nastav("/pr_v.xcv", "2,15\r\n");
        server.nastav("/das_v.xcv", "7\r\n");
        podpis(QStringLiteral("vydavatel"));
        c.priprav();
        // The server's record of requests grows over the whole test, so only the difference
        // belongs to this case.
        const int predtym = server.pocet("/FUMORA_install.exe");
        const Vysledok v = spusti(argumenty(c.navyse));
        EXPECT_EQ(v.navrat, c.navrat) << v.vystup.toStdString() << v.chyby.toStdString();
        EXPECT_EQ(server.pocet("/FUMORA_install.exe") - predtym, c.stiahnutych);
    }
    EXPECT_EQ(spusti({QStringLiteral("verzia"), QStringLiteral("--cesta"), p.cesta(),
                      QStringLiteral("--server"), QStringLiteral("ftp://x/")})
                  .navrat,
              2);
}

TEST_F(CliVerzia, Program)
{
    server.nastav("/pr_v.xcv", "2,1\r\n");
    const Vysledok v = spusti_program(argumenty({}));
    EXPECT_EQ(v.navrat, 0) << v.chyby.toStdString();
    // The D line joins two answers, 26,03 from da_v.xcv and 7 from das_v.xcv.
    EXPECT_EQ(v.vystup, QStringLiteral("V:2,1\nD:26,03/7\n"));
    EXPECT_EQ(server.pocet("/pr_v.xcv"), 1);
}

TEST(CliAktualizuj, VypiseVypisASpravy)
{
    // Catalogue lines of 31 fields, as the program writes them.
    const auto katalog = [](const QString &cena) {
        QString t;
        for (const QString &r : {QStringLiteral("SYSTEM;x;SAP_KOD;CENA"), QStringLiteral(";;kód;"),
                                 QStringLiteral("TRIA;;A1;") + cena})
            t += r + QString(27, u';') + QStringLiteral("\r\n");
        return test::cp1250(t);
    };
    test::ProgramovyPriecinok p;
    p.zapis(QStringLiteral("settings\\databaza.csv"), katalog(QStringLiteral("1")));
    // Gives A1 the price 2 where the catalogue has 1: one row and one cell changed, no row added,
    // as the expected report counts.
    p.zapis(QStringLiteral("settings\\TEMP\\FUMORA_UP_1.csv"), "SAP_KOD;CENA\r\nA1;2\r\n");
    const QStringList argumenty = {QStringLiteral("aktualizuj"), QStringLiteral("--cesta"),
                                   p.cesta()};
    const Vysledok v = spusti(argumenty, [&p] { return p.prostredie().teraz(); });
    EXPECT_EQ(v.navrat, 0) << v.chyby.toStdString();
    EXPECT_EQ(v.vystup, QStringLiteral("Zalohuj DB_Zaloha260305.csv\n"
                                       "0 Nacitavam: FUMORA_UP_1.csv\n"
                                       "Aktualizujem - FUMORA_UP_1.csv\n"
                                       "Synchronizácia ukončená.\n"
                                       "--------------------------------\n"
                                       "Aktualizovaných riadkov v DB: 1\n"
                                       "Celkovo zmenených parametrov (buniek): 1\n"
                                       "Novo pridaných unikátnych riadkov: 0\n"
                                       "OK - Ulozenie hlavnej DB.\n"
                                       "-----------------------------\n"));
    EXPECT_EQ(p.citaj(QStringLiteral("settings\\databaza.csv")), katalog(QStringLiteral("2")));

    // The built program: nothing left to merge, the run completes.
    const Vysledok w = spusti_program(argumenty);
    EXPECT_EQ(w.navrat, 0) << w.chyby.toStdString();
    EXPECT_TRUE(w.vystup.endsWith(QStringLiteral("-----------------------------\n")));

    // No catalogue: the run ends on an error.
    QFile::remove(p.subor(QStringLiteral("settings\\databaza.csv")));
    const Vysledok x = spusti(argumenty);
    EXPECT_EQ(x.navrat, 1);
    EXPECT_TRUE(x.vystup.contains(QStringLiteral("aktualizácia sa nevykonala")));
    // The --server option belongs to verzia; here it ends with 2, like the unknown option above.
    EXPECT_EQ(spusti({QStringLiteral("aktualizuj"), QStringLiteral("--server"),
                      QStringLiteral("http://x/")})
                  .navrat,
              2);
}

} // namespace
} // namespace fumora
