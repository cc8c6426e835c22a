// The price list of the whole bundled range: every enabled system button x
// every DN of its list x the heights 4-15 m, one program a thread building
// cell after cell on one parsed catalogue. The goal: 1,5 s on two cores, 3 s on one (a Release
// build). CelyCennikBezZdielania is the reference in the same run: one core, every cell on a fresh
// program parsing the catalogue again, as before.

#include "beh/bez_okna.h"
#include "predaj/cennik.h"
#include "tests/support/testsupport.h"

#include <benchmark/benchmark.h>

using namespace fumora;

namespace {

// The reference's CSV: every other run must give the same bytes.
QString g_referencia;

void cennik(benchmark::State &stav, const zostavenie::Postavy &postavy, int vlakien)
{
    test::ProgramovyPriecinok p{true};
    QStringList tlacidla = beh::tlacidla_systemov(p.cesta());
    tlacidla.removeAll(QStringLiteral("TL_KOMBI"));
    std::size_t zostav = 0;
    QString csv;
    for (auto _ : stav) {
        const predaj::Cennik c =
            predaj::zostav_cennik(postavy, p.cesta(), tlacidla, 4, 15, {}, vlakien);
        zostav = c.bunky.size();
        csv = predaj::cennik_csv(c);
        benchmark::DoNotOptimize(zostav);
    }
    if (g_referencia.isEmpty())
        g_referencia = csv;
    else if (csv != g_referencia)
        stav.SkipWithError("the price list differs from the reference");
    stav.counters["zostav"] = double(zostav);
    stav.counters["tlacidiel"] = double(tlacidla.size());
    stav.counters["vlakien"] = double(vlakien);
}

void CelyCennikBezZdielania(benchmark::State &stav)
{
    cennik(
        stav, [] { return zostavenie::Postav(&beh::postav); }, 1);
}
BENCHMARK(CelyCennikBezZdielania)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Arg: threads.
void CelyCennik(benchmark::State &stav)
{
    cennik(stav, beh::stavby_vlakien(), int(stav.range(0)));
}
BENCHMARK(CelyCennik)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
