// A long headless run: quotes opened, changed, saved and closed over and over,
// as a user works through a day, then the batch generator over many rows.
// Reports the peak memory of the first and of the last part of each; they
// must match, or something grows with each quote or row.
//
//   dlhy_beh [CYCLES] [ROWS]   (defaults 1000 and 10000; exit code 1 when
//                              memory grew)

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "tests/support/generator_riadky.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace fumora;

namespace {

// A line of /proc/self/status in kB ("VmHWM", "VmRSS").
long kb(const char *pole)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray hladane = QByteArray(pole) + ':';
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(hladane))
            return r.mid(hladane.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The peak from here on: the kernel forgets the one so far.
void nuluj_spicku()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void ok(const pouzivatel::Vysledok &v)
{
    if (!v.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(v.chyba));
        std::exit(2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    const int cyklov = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int okno = std::max(1, cyklov / 10);

    test::ProgramovyPriecinok p(true);
    p.zapis(QStringLiteral("settings\\u1.dhl"),
            chranena_podoba(kod_zamestnanca()).toLatin1() + "\r\n");
    QTemporaryDir znacky;
    ZaznamPlatforma platforma(znacky.path());
    Aplikacia app(p.prostredie(), platforma);
    if (!app.spusti())
        return 2;
    TFUMORA_systems &o = *app.FUMORA_systems;
    auto klik = [&](const char *m) {
        ok(pouzivatel::klik(o, QLatin1String(m)));
    };

    // The quote every cycle opens: a built assembly, saved once.
    const QString subor = p.subor(QStringLiteral("ponuky\\Dlhy beh.fcp"));
    klik("TL_CP_vytvorit");
    klik("TL_tria");
    ok(pouzivatel::vyber(o, QStringLiteral("SPC_CB_din"), QStringLiteral("150")));
    ok(pouzivatel::pis(o, QStringLiteral("SPC_CB_vyska"), QStringLiteral("8")));
    klik("MASKA_TL_vygenerovat_zostavu");
    p.dialogy().odpovedz(std::optional<QString>(subor));
    klik("TL_m_ulozit");
    klik("TL_m_zavriet");

    long spickaZaciatok = 0;
    for (int i = 1; i <= cyklov; ++i) {
        if (i == okno + 1)
            spickaZaciatok = kb("VmHWM");
        if (i == 2 || i == cyklov - okno + 1)
            nuluj_spicku(); // the first cycle builds what stays: caches, the catalogue
        p.dialogy().odpovedz(std::optional<QString>(subor));
        klik("TL_m_Otvorit");
        if (o.nazov_cenovej_ponuky.isEmpty()) {
            std::fprintf(stderr, "cycle %d: the quote did not open\n", i);
            return 2;
        }
        ok(pouzivatel::pis(o, QStringLiteral("ZA_kontakt"), QStringLiteral("cyklus %1").arg(i)));
        klik("TL_m_ulozit");
        klik("TL_m_zavriet");
        p.dialogy().vymaz();
    }
    const long spickaKoniec = kb("VmHWM");
    std::printf(
        "cycles: %d\npeak kB, cycles 2-%d: %ld\npeak kB, cycles %d-%d: %ld\nRSS kB at end: %ld\n",
        cyklov, okno, spickaZaciatok, cyklov - okno + 1, cyklov, spickaKoniec, kb("VmRSS"));
    // Allocator noise is a few hundred kB; a leak of a quote's grid per cycle
    // would be megabytes over the run.
    const bool plocha = spickaKoniec <= spickaZaciatok + 1024;
    std::printf("%s\n", plocha ? "memory flat" : "MEMORY GREW");
    std::fflush(stdout);

    // The generator: ten runs over a tenth of the rows each, as the window
    // runs one table after another.
    const int riadkov = argc > 2 ? std::atoi(argv[2]) : 10'000;
    const int davka = std::max(1, riadkov / 10);
    const int davok = std::max(1, riadkov / davka);
    TGenerator &g = *app.Generator;
    g.spracujUdalosti = {};
    test::vypln_omna_riadky(g.PubStrGrid1, davka);
    long genZaciatok = 0;
    for (int i = 1; i <= davok; ++i) {
        if (i == 3)
            genZaciatok = kb("VmHWM");
        if (i == 2 || i == davok)
            nuluj_spicku(); // the first run fills the caches that stay
        const TGenerator::Beh beh = g.generovaťClick();
        if (beh.zostavy != davka || !beh.zastavene.isEmpty()) {
            std::fprintf(stderr, "run %d: %d of %d rows built %s\n", i, beh.zostavy, davka,
                         qPrintable(beh.zastavene));
            return 2;
        }
        p.dialogy().vymaz();
    }
    if (davok < 3)
        genZaciatok = kb("VmHWM");
    const long genKoniec = kb("VmHWM");
    std::printf("generator rows: %d in %d runs\npeak kB, run 2: %ld\npeak kB, run %d: %ld\n"
                "RSS kB at end: %ld\n",
                davok * davka, davok, genZaciatok, davok, genKoniec, kb("VmRSS"));
    const bool genPlocha = genKoniec <= genZaciatok + 1024;
    std::printf("%s\n", genPlocha ? "memory flat" : "MEMORY GREW");
    return plocha && genPlocha ? 0 : 1;
}
