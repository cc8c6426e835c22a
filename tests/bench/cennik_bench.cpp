// The price list of the whole bundled range: every enabled system button x
// every DN of its list x the heights 4-15 m, each a single build on a program
// of its own. The goal: 1,5 s on two cores, 3 s on one (a Release build).
// CelyCennikBezZdielania is the reference in the same run: one core, every
// cell parsing the catalogue again, as before the catalogue was shared.

#include "beh/bez_okna.h"
#include "predaj/cennik.h"
#include "tests/support/testsupport.h"

#include <benchmark/benchmark.h>

using namespace fumora;

namespace {

void cennik(benchmark::State &stav, const zostavenie::Postav &postav, int vlakien)
{
    test::ProgramovyPriecinok p{true};
    QStringList tlacidla = beh::tlacidla_systemov(p.cesta());
    tlacidla.removeAll(QStringLiteral("TL_KOMBI"));
    std::size_t zostav = 0;
    for (auto _ : stav) {
        const predaj::Cennik c =
            predaj::zostav_cennik(postav, p.cesta(), tlacidla, 4, 15, {}, vlakien);
        zostav = c.bunky.size();
        benchmark::DoNotOptimize(zostav);
    }
    stav.counters["zostav"] = double(zostav);
    stav.counters["tlacidiel"] = double(tlacidla.size());
    stav.counters["vlakien"] = double(vlakien);
}

void CelyCennikBezZdielania(benchmark::State &stav)
{
    cennik(stav, &beh::postav, 1);
}
BENCHMARK(CelyCennikBezZdielania)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Arg: threads.
void CelyCennik(benchmark::State &stav)
{
    cennik(stav, beh::Stavby{}, int(stav.range(0)));
}
BENCHMARK(CelyCennik)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
