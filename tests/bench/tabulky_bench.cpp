/*
 * Times the grid routines on generated data: writing and reading the delimited format and the
 * quote format, sorting by text and by number, and clearing the whole grid area. The file and sort
 * benchmarks take their row count from Arg and fill their grid through one shared function.
 * Loading benchmarks write their file once before the timed loop and read it into a new grid on
 * each pass, while saving benchmarks write the same file again each time.
 */
#include "tables/funkcie_tabulky.h"
#include "tables/pubsortstrgrid.h"
#include "tables/pubstrgrid.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace fumora;

namespace {

// A catalogue-like grid: rows of 35 columns of short codes, names and prices.
void vypln(TPubStrGrid &g, int riadky)
{
    g.SetRowCount(riadky);
    g.SetColCount(35);
    // Values depend only on row and column, so every run works on the same data. The codes in
    // column 3 come out unsorted and do not repeat below 100003 rows: row 12 gives K95028-3, row
    // 13 wraps round to K2944-3.
    for (int r = 0; r < riadky; ++r)
        for (int c = 0; c < 35; ++c)
            g.SetCell(c, r,
                      c == 3   ? QStringLiteral("K%1-%2").arg(r * 7919 % 100003).arg(c)
                      : c == 4 ? QStringLiteral("Komínový prvok DN %1 nerez").arg(r % 300)
                               : QStringLiteral("%1,%2").arg(r % 1000).arg(c));
}

void BM_NacitajSuborSOddelovacom(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("databaza.csv"));
    {
        // The inner scope frees the source grid before timing starts.
        TPubStrGrid g;
        vypln(g, static_cast<int>(state.range(0)));
        uloz_tabulku_s_oddelovacom(g, f, QLatin1Char(';'));
    }
    for (auto _ : state) {
        // A new grid each time, so no pass loads into one already filled; its construction and
        // destruction are part of the measured time.
        TPubStrGrid g;
        nacitaj_subor_s_oddelovacom(g, f, QLatin1Char(';'));
        benchmark::DoNotOptimize(g.RowCount());
    }
}
BENCHMARK(BM_NacitajSuborSOddelovacom)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_UlozTabulkuSOddelovacom(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("databaza.csv"));
    TPubStrGrid g;
    vypln(g, static_cast<int>(state.range(0)));
    for (auto _ : state)
        uloz_tabulku_s_oddelovacom(g, f, QLatin1Char(';'));
}
BENCHMARK(BM_UlozTabulkuSOddelovacom)->Arg(20000)->Unit(benchmark::kMillisecond);

// The quote file format, at catalogue size.
void BM_SaveToFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("CP.fcp"));
    TPubStrGrid g;
    vypln(g, static_cast<int>(state.range(0)));
    for (auto _ : state)
        g.SaveToFile(f);
}
BENCHMARK(BM_SaveToFile)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("CP.fcp"));
    {
        TPubStrGrid g;
        vypln(g, static_cast<int>(state.range(0)));
        g.SaveToFile(f);
    }
    for (auto _ : state) {
        TPubStrGrid h;
        h.LoadFromFile(f);
        benchmark::DoNotOptimize(h.RowCount());
    }
}
BENCHMARK(BM_LoadFromFile)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State &state, ToSortType typ)
{
    TPubStrGrid vzor;
    vypln(vzor, static_cast<int>(state.range(0)));
    // The filled values of column 5 repeat every 1000 rows and carry a decimal comma. They are
    // replaced by distinct whole numbers in mixed order for the numeric sort.
    for (int r = 0; r < vzor.RowCount(); ++r)
        vzor.SetCell(5, r, QString::number(r * 7919 % 100003));
    for (auto _ : state) {
        // Each pass sorts its own unsorted copy of vzor; sorting one grid again would measure
        // input already in order. The copying is kept out of the time.
        state.PauseTiming();
        TPubStrGrid g;
        g.SetRowCount(vzor.RowCount());
        g.SetColCount(vzor.ColCount());
        for (int r = 0; r < vzor.RowCount(); ++r)
            for (int c = 0; c < vzor.ColCount(); ++c)
                g.SetCell(c, r, vzor.Cells(c, r));
        state.ResumeTiming();
        TPubSortStrGrid s;
        s.GridToSort = &g;
        // Row 0 stays outside the range, as a header row would; with 5000 rows the range is 1 to
        // 4999.
        s.StartIndex = 1;
        s.EndIndex = g.RowCount() - 1;
        // Column 5 holds the plain numbers, column 3 the codes that begin with K.
        s.SortIndex = typ == ToSortType::Numeric ? 5 : 3;
        s.SortType = typ;
        benchmark::DoNotOptimize(s.Execute());
    }
}
BENCHMARK_CAPTURE(BM_Sort, character, ToSortType::Character)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, numeric, ToSortType::Numeric)->Arg(5000)->Unit(benchmark::kMillisecond);

// Clearing a quote-sized grid after a damaged file once put a cell a million
// rows down, as closing a quote does; it should cost what clearing the rows
// in use costs.
void BM_VymazPoVzdialenejBunke(benchmark::State &state)
{
    TPubStrGrid g;
    // The far cell is written and cleared once, before the loop, so the timing shows only what it
    // leaves behind.
    g.SetCell(0, TPubStrGrid::MaxRiadkov - 1, QStringLiteral("x"));
    g.VymazOblast(0, 0, TPubStrGrid::MaxStlpcov - 1, TPubStrGrid::MaxRiadkov - 1);
    for (auto _ : state) {
        // Refilled on every pass so that there is something to clear; the refill is timed too. The
        // columns wrap at 50, so row 57 writes to column 7.
        for (int r = 0; r < 120; ++r)
            g.SetCell(r % 50, r, QStringLiteral("12,5"));
        g.VymazOblast(0, 0, TPubStrGrid::MaxStlpcov - 1, TPubStrGrid::MaxRiadkov - 1);
    }
}
BENCHMARK(BM_VymazPoVzdialenejBunke)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
