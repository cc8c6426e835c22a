// The batch generator headless on the bundled data: 1 000 mixed OMNA rows
// (one flue, with a shaft, two flues; every DN; heights 3 to 14 m; both
// angles), each closed, created, built, read back and reset as in the window.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "tests/support/generator_riadky.h"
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
    Aplikacia app{p.prostredie(), platforma};
    app.vytvor_okna();
    TGenerator &g = *app.Generator;
    g.spracujUdalosti = {};

    TPubStrGrid &t = g.PubStrGrid1;
    test::vypln_omna_riadky(t, kRiadkov);

    TGenerator::Beh beh;
    const quint64 pred = app.FUMORA_systems->prestavby;
    for (auto _ : state) {
        beh = g.generovaťClick();
        benchmark::DoNotOptimize(t.Cells(TGenerator::PrvyVysledok, kRiadkov));
    }
    if (beh.zostavy != kRiadkov || !beh.zastavene.isEmpty()) {
        state.SkipWithError("not every row was built");
        return;
    }
    state.SetItemsProcessed(state.iterations() * kRiadkov);
    // On one core: the goal is 2 000 rows a second.
    state.counters["riadkov_za_s"] =
        benchmark::Counter(double(kRiadkov), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["prestavieb_na_riadok"] =
        double(app.FUMORA_systems->prestavby - pred) / double(state.iterations() * kRiadkov);
}
BENCHMARK(BM_Generator)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
