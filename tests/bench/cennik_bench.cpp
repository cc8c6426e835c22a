// The price list of the whole bundled range: every enabled system button x
// every DN of its list x the heights 4-15 m, each a single build on a window
// of its own. The aim is under a minute (a Release build).

#include "beh/bez_okna.h"
#include "predaj/cennik.h"
#include "tests/support/testsupport.h"

#include <benchmark/benchmark.h>

using namespace fumora;

namespace {

void CelyCennik(benchmark::State &stav)
{
    test::ProgramovyPriecinok p{true};
    QStringList tlacidla = beh::tlacidla_systemov(p.cesta());
    tlacidla.removeAll(QStringLiteral("TL_KOMBI"));
    std::size_t zostav = 0;
    for (auto _ : stav) {
        const predaj::Cennik c = predaj::zostav_cennik(&beh::postav, p.cesta(), tlacidla, 4, 15);
        zostav = c.bunky.size();
        benchmark::DoNotOptimize(zostav);
    }
    stav.counters["zostav"] = double(zostav);
    stav.counters["tlacidiel"] = double(tlacidla.size());
}
BENCHMARK(CelyCennik)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
