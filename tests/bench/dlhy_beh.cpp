// A long headless run: quotes opened, changed, saved and closed over and over,
// as a user works through a day. Reports the peak memory of the first cycles
// and of the last ones; they must match, or something grows with each quote.
//
//   dlhy_beh [CYCLES]   (default 1000; exit code 1 when memory grew)

#include "app/model/aplikacia.h"
#include "app/model/pouzivatel.h"
#include "app/model/prihlasenie.h"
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
    Aplikacia app(platforma);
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
    return plocha ? 0 : 1;
}
