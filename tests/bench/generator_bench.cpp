// The batch generator headless on the bundled data: 1 000 mixed OMNA rows
// (one flue, with a shaft, two flues; every DN; heights 3 to 14 m; both
// angles), each closed, created, built, read back and reset as in the window.

#include "app/model/aplikacia.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace fumora;

namespace {

constexpr int kRiadkov = 1'000;

void BM_Generator(benchmark::State &state)
{
    test::ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{platforma};
    app.vytvor_okna();
    TGenerator &g = *app.Generator;
    g.spracujUdalosti = {};

    const QStringList jedna = {QStringLiteral("140"), QStringLiteral("160"), QStringLiteral("180"),
                               QStringLiteral("200")};
    const QStringList dvoj = {QStringLiteral("180180"), QStringLiteral("200200"),
                              QStringLiteral("140180"), QStringLiteral("140200"),
                              QStringLiteral("160180"), QStringLiteral("160200"),
                              QStringLiteral("180200")};
    TPubStrGrid &t = g.PubStrGrid1;
    t.SetRowCount(kRiadkov + 1);
    for (int r = 1; r <= kRiadkov; ++r) {
        const int druh = r % 3;
        const QString dn = druh == 2 ? dvoj.at(r % dvoj.size()) : jedna.at(r % jedna.size());
        const QStringList bunky = {
            QString(),
            QStringLiteral("riadok %1").arg(r),
            QStringLiteral("OMNA"),
            druh == 2 ? QStringLiteral("2") : QStringLiteral("1"),
            druh == 1 ? QStringLiteral("1") : QStringLiteral("0"),
            druh == 2 ? dn.left(3) : dn,
            druh == 2 ? dn.mid(3) : QString(),
            QString::number(3 + r % 12),
            r % 2 ? QStringLiteral("45") : QStringLiteral("90"),
            r % 5 ? QStringLiteral("90") : QStringLiteral("45"),
        };
        for (int c = 0; c < bunky.size(); ++c)
            t.SetCell(c, r, bunky.at(c));
    }

    TGenerator::Beh beh;
    for (auto _ : state) {
        beh = g.generovaťClick();
        benchmark::DoNotOptimize(t.Cells(TGenerator::PrvyVysledok, kRiadkov));
    }
    if (beh.zostavy != kRiadkov || !beh.zastavene.isEmpty()) {
        state.SkipWithError("not every row was built");
        return;
    }
    state.SetItemsProcessed(state.iterations() * kRiadkov);
    state.counters["riadkov_za_s"] =
        benchmark::Counter(double(kRiadkov), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Generator)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
