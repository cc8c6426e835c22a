// One click on a component of a built assembly: the exclusions, the rebuild
// of the specification, the recalculation and the totals. On the bundled
// data (a stainless and a ceramic system) and on the bundled catalogue grown
// to 50 000 elements.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "engine/maska_spec.h"
#include "engine/systemy.h"
#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace fumora;

namespace {

constexpr int kVelkyKatalog = 50'000;

// Filler elements in front of the bundled ones, so the catalogue holds
// kVelkyKatalog elements and the real ones lie at its end.
void zvacsi_katalog(const test::ProgramovyPriecinok &p)
{
    const QString subor = QStringLiteral("settings\\databaza.csv");
    const QStringList riadky = rozdel_riadky(z_cp1250(p.citaj(subor)));
    QStringList novy = riadky.mid(0, 2);
    for (int i = 0; novy.size() < kVelkyKatalog - (riadky.size() - 2) + 2; ++i) {
        QStringList f(31);
        f[0] = QStringLiteral("TRIA");
        f[2] = QStringLiteral("V%1").arg(i);
        f[5] = QString::number(80 + i % 12 * 20);
        f[7] = QStringLiteral("Výplňový prvok %1").arg(i);
        f[15] = QStringLiteral("%1,%2").arg(i % 900).arg(i % 100);
        f[21] = QString::number(250 * (1 + i % 4));
        novy << f.join(QLatin1Char(';'));
    }
    novy << riadky.mid(2);
    p.zapis(subor, do_cp1250(novy.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// A built assembly: the system's button, a DN, the height and the build.
struct Zostava
{
    Zostava(TButton TFUMORA_systems::*tlacidlo, const QString &dn, bool velky)
    {
        if (velky)
            zvacsi_katalog(p);
        app.vytvor_okna();
        TFUMORA_systems &o = *app.FUMORA_systems;
        v_sys_FLEXAClick(o, &(o.*tlacidlo));
        o.SPC_CB_din.setText(dn);
        SPC_CB_dinClick(o, app.katalog);
        o.SPC_CB_vyska.setText(QStringLiteral("8"));
        MASKA_TL_vygenerovat_zostavuClick(o, app.katalog);
    }

    test::ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
};

void klikni(benchmark::State &state, TButton TFUMORA_systems::*tlacidlo, const char *dn,
            TCheckBox TFUMORA_systems::*prvok, bool velky)
{
    Zostava z(tlacidlo, QString::fromUtf8(dn), velky);
    TFUMORA_systems &o = *z.app.FUMORA_systems;
    TCheckBox &c = o.*prvok;
    if (!c.Visible() || o.Tabulka_specifikacie.Cells(1, 1).isEmpty()) {
        state.SkipWithError("the assembly was not built");
        return;
    }
    const quint64 pred = o.prestavby;
    for (auto _ : state) {
        // A user's click toggles the box, which raises its click.
        c.setChecked(!c.Checked());
        benchmark::DoNotOptimize(o.Tabulka_specifikacie.RowCount());
    }
    state.counters["riadkov"] = o.Tabulka_specifikacie.RowCount() - 1;
    // The goal is one.
    state.counters["prestavieb_na_klik"] =
        double(o.prestavby - pred) /
        double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_KlikTria(benchmark::State &state)
{
    klikni(state, &TFUMORA_systems::TL_tria, "150", &TFUMORA_systems::d_prisl1, false);
}
BENCHMARK(BM_KlikTria)->Unit(benchmark::kMicrosecond);

void BM_KlikOmna(benchmark::State &state)
{
    klikni(state, &TFUMORA_systems::TL_OMNA, "160", &TFUMORA_systems::d_prisl1, false);
}
BENCHMARK(BM_KlikOmna)->Unit(benchmark::kMicrosecond);

void BM_KlikTria50000(benchmark::State &state)
{
    klikni(state, &TFUMORA_systems::TL_tria, "150", &TFUMORA_systems::d_prisl1, true);
}
BENCHMARK(BM_KlikTria50000)->Unit(benchmark::kMicrosecond);

// A tick that activation and its exclusions answer with further ticks: the
// nested rebuilds all run.
void BM_KlikNapojenie45Tria(benchmark::State &state)
{
    klikni(state, &TFUMORA_systems::TL_tria, "150", &TFUMORA_systems::d_napo45, false);
}
BENCHMARK(BM_KlikNapojenie45Tria)->Unit(benchmark::kMicrosecond);

// The whole build command, both activations included.
void BM_ZostavenieTria50000(benchmark::State &state)
{
    Zostava z(&TFUMORA_systems::TL_tria, QStringLiteral("150"), true);
    TFUMORA_systems &o = *z.app.FUMORA_systems;
    for (auto _ : state) {
        MASKA_TL_vygenerovat_zostavuClick(o, z.app.katalog);
        benchmark::DoNotOptimize(o.Tabulka_specifikacie.RowCount());
    }
}
BENCHMARK(BM_ZostavenieTria50000)->Unit(benchmark::kMillisecond);

// The build command alone on the bundled data, and the full rebuilds of the
// specification it runs: the goal is one. The two-flue OMNA's activations
// read the built height between their ticks, which takes a rebuild each.
void zostavenie(benchmark::State &state, TButton TFUMORA_systems::*tlacidlo, const char *dn)
{
    Zostava z(tlacidlo, QString::fromUtf8(dn), false);
    TFUMORA_systems &o = *z.app.FUMORA_systems;
    if (o.Tabulka_specifikacie.Cells(1, 1).isEmpty()) {
        state.SkipWithError("the assembly was not built");
        return;
    }
    const quint64 pred = o.prestavby;
    for (auto _ : state) {
        MASKA_TL_vygenerovat_zostavuClick(o, z.app.katalog);
        benchmark::DoNotOptimize(o.Tabulka_specifikacie.RowCount());
    }
    state.counters["prestavieb_na_zostavenie"] =
        double(o.prestavby - pred) /
        double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_ZostavenieOmna200(benchmark::State &state)
{
    zostavenie(state, &TFUMORA_systems::TL_OMNA, "200");
}
BENCHMARK(BM_ZostavenieOmna200)->Unit(benchmark::kMillisecond);

void BM_ZostavenieTria150(benchmark::State &state)
{
    zostavenie(state, &TFUMORA_systems::TL_tria, "150");
}
BENCHMARK(BM_ZostavenieTria150)->Unit(benchmark::kMillisecond);

void BM_ZostavenieOmnaDvoj(benchmark::State &state)
{
    zostavenie(state, &TFUMORA_systems::TL_OMNA_dvoj, "160180");
}
BENCHMARK(BM_ZostavenieOmnaDvoj)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
