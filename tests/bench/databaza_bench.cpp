// Catalogue load and lookups on a generated 50 000-element catalogue, beside
// the bare reading of the same file's lines.
//
// BM_NacitanieAVyhladanie reports "pomer": its time per iteration divided by
// that of BM_CitanieRiadkov (measured in the same run). BM_Zlucenie merges
// 50 000 update rows into the loaded catalogue and reports "k_nacitaniu":
// its time divided by that of BM_NacitanieAVyhladanie.

#include "engine/katalog.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "update/okno_update.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

using namespace fumora;

namespace {

constexpr int kPrvkov = 50'000;
constexpr int kVyhladani = 1'000;

QString kod(int i)
{
    return QStringLiteral("%1").arg(100000 + (i * 7919) % 900000);
}

// A catalogue file: two header lines and kPrvkov elements of 31 fields.
struct Katalog
{
    Katalog()
    {
        subor = dir.filePath(QStringLiteral("databaza.csv"));
        QByteArray obsah;
        QStringList hlavicka;
        for (int c = 1; c <= 31; ++c)
            hlavicka << QStringLiteral("STLPEC_%1").arg(c);
        hlavicka[2] = QStringLiteral("SAP_KOD");
        obsah += do_cp1250(hlavicka.join(QLatin1Char(';'))) + "\r\n";
        obsah += do_cp1250(hlavicka.join(QLatin1Char(';')).toLower()) + "\r\n";
        for (int i = 0; i < kPrvkov; ++i) {
            QStringList f(31);
            f[0] = QStringLiteral("TRIA");
            f[2] = kod(i);
            f[5] = QString::number(80 + i % 12 * 20);
            f[7] = QStringLiteral("Komínový prvok rúra %1 mm nerez DN %2").arg(i % 1000).arg(f[5]);
            f[10] = QStringLiteral("%1,%2").arg(i % 30).arg(i % 10);
            f[15] = QStringLiteral("%1,%2").arg(i % 900).arg(i % 100);
            f[16] = QStringLiteral("%1,%2").arg(i % 1100).arg(i % 100);
            f[18] = QStringLiteral("prvok_%1.jpg").arg(i % 400);
            f[21] = QString::number(250 * (1 + i % 4));
            f[27] = i % 3 == 0 ? QStringLiteral("s") : QString();
            obsah += do_cp1250(f.join(QLatin1Char(';'))) + "\r\n";
        }
        QFile out(subor);
        if (!out.open(QIODevice::WriteOnly) || out.write(obsah) != obsah.size())
            std::abort();
    }

    QTemporaryDir dir;
    QString subor;
};

const Katalog &katalog()
{
    static const Katalog k;
    return k;
}

// Codes to look up: mostly present, some missing (a full scan without an index).
QStringList hladane()
{
    std::mt19937 g(42);
    QStringList r;
    for (int i = 0; i < kVyhladani; ++i) {
        const int n = std::uniform_int_distribution<int>(0, kPrvkov + kPrvkov / 10)(g);
        r << (n < kPrvkov ? kod(n) : QStringLiteral("X%1").arg(n));
    }
    return r;
}

// What the load cannot avoid: reading and decoding the lines.
qsizetype citaj_riadky(const QString &subor)
{
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return rozdel_riadky(z_cp1250(f.readAll())).size();
}

double sekundy_citania = 0;
double sekundy_nacitania = 0;

void BM_CitanieRiadkov(benchmark::State &state)
{
    const QString subor = katalog().subor;
    double spolu = 0;
    for (auto _ : state) {
        const auto zaciatok = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(citaj_riadky(subor));
        spolu += std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count();
    }
    sekundy_citania = spolu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CitanieRiadkov)->Unit(benchmark::kMillisecond);

void BM_NacitanieAVyhladanie(benchmark::State &state)
{
    Prostredie prostredie(QDir::tempPath());
    const QString subor = katalog().subor;
    const QStringList kody = hladane();
    double spolu = 0;
    for (auto _ : state) {
        const auto zaciatok = std::chrono::steady_clock::now();
        fumora::Katalog db(prostredie);
        db.otvorenie(subor);
        int najdene = 0;
        for (const QString &k : kody)
            najdene += db.Existuje_prvok(k) ? db.PrvokToIndex(k, 3) : 0;
        benchmark::DoNotOptimize(najdene);
        spolu += std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count();
    }
    sekundy_nacitania = spolu / static_cast<double>(state.iterations());
    if (sekundy_citania > 0)
        state.counters["pomer"] = sekundy_nacitania / sekundy_citania;
}
BENCHMARK(BM_NacitanieAVyhladanie)->Unit(benchmark::kMillisecond);

// An update file of kPrvkov rows: nine in ten codes the catalogue holds
// (written with other letter case and blanks around), every tenth new; three
// value columns, one of them changed.
TPubStrGrid &aktualizacia()
{
    static TPubStrGrid S;
    static bool hotova = false;
    if (hotova)
        return S;
    hotova = true;
    S.SetColCount(4);
    S.SetRowCount(kPrvkov + 1);
    const QStringList hlavicka = {QStringLiteral("sap_kod"), QStringLiteral("STLPEC_16"),
                                  QStringLiteral("stlpec_17"), QStringLiteral("STLPEC_8")};
    for (int c = 0; c < 4; ++c)
        S.SetCell(c, 0, hlavicka.at(c));
    for (int i = 0; i < kPrvkov; ++i) {
        const QString k = i % 10 == 9 ? QStringLiteral("n%1").arg(i) : kod(i);
        S.SetCell(0, i + 1, i % 2 ? QStringLiteral(" %1 ").arg(k) : k.toLower());
        S.SetCell(1, i + 1, QStringLiteral("%1,%2").arg(i % 900).arg(i % 100));
        S.SetCell(2, i + 1, QStringLiteral("%1,5").arg(i % 1100));
        S.SetCell(3, i + 1,
                  QStringLiteral("Komínový prvok rúra %1 mm nerez DN %2")
                      .arg(i % 1000)
                      .arg(80 + i % 12 * 20));
    }
    return S;
}

void BM_Zlucenie(benchmark::State &state)
{
    TPubStrGrid &S = aktualizacia();
    Prostredie prostredie(QDir::tempPath());
    TForm_Update okno(prostredie);
    double spolu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<fumora::Katalog>(prostredie);
        db->otvorenie(katalog().subor);
        state.ResumeTiming();
        const auto zaciatok = std::chrono::steady_clock::now();
        if (!okno.zluc_podla_kodu(S, db->TAB1))
            std::abort();
        spolu += std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count();
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    if (sekundy_nacitania > 0)
        state.counters["k_nacitaniu"] =
            spolu / static_cast<double>(state.iterations()) / sekundy_nacitania;
}
// Each run needs a fresh catalogue, loaded outside the timing: a fixed count
// keeps the benchmark from repeating it hundreds of times.
BENCHMARK(BM_Zlucenie)->Unit(benchmark::kMillisecond)->Iterations(5);

// Lookups alone, on a loaded catalogue whose index is built.
void BM_Vyhladanie1000(benchmark::State &state)
{
    Prostredie prostredie(QDir::tempPath());
    fumora::Katalog db(prostredie);
    db.otvorenie(katalog().subor);
    const QStringList kody = hladane();
    benchmark::DoNotOptimize(db.Existuje_prvok(kody.front()));
    for (auto _ : state) {
        int najdene = 0;
        for (const QString &k : kody)
            najdene += db.Existuje_prvok(k) ? db.PrvokToIndex(k, 3) : 0;
        benchmark::DoNotOptimize(najdene);
    }
}
BENCHMARK(BM_Vyhladanie1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
