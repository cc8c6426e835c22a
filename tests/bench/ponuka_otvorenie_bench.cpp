// Opening a quote of 5 000 and of 30 000 elements through the normal open:
// the time per element should stay the same (a per-row scan over the table
// once made the larger one 25 times slower per row).

#include "beh/aplikacia.h"
#include "beh/bez_okna.h"
#include "beh/linux_platforma.h"
#include "quote/zivotny_cyklus.h"
#include "tests/print/ponuka.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace fumora;

namespace {

void otvorenie(benchmark::State &state)
{
    const int prvkov = int(state.range(0));
    test::ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    const QString subor = p.subor(QStringLiteral("ponuky\\velka.fcp"));
    {
        Aplikacia app{p.prostredie(), platforma};
        beh::zobraz_bez_prihlasenia(app);
        test::napln_ponuku(app.FUMORA_systems->CP_data_tabulka, {}, test::prvky(prvkov));
        app.FUMORA_systems->CP_data_tabulka.SaveToFile(subor);
    }
    for (auto _ : state) {
        state.PauseTiming();
        Aplikacia app{p.prostredie(), platforma};
        beh::zobraz_bez_prihlasenia(app);
        state.ResumeTiming();
        if (!CP_otvorit_subor(*app.FUMORA_systems, subor)) {
            state.SkipWithError("the quote did not open");
            return;
        }
    }
    state.counters["us_na_prvok"] =
        benchmark::Counter(double(prvkov), benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(otvorenie)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(2);
