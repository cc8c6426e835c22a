// "Nájsť ponuku" on a quotes folder of 1 000 quotes: every file read by the
// grid loader and the quote reader, then the list filled (after the first
// time from what the window remembers); the filter as the user types; and
// the list of 10 000 quotes against reading their files.

#include "quote/okno_najst_ponuku.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tests/bench/cas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace fumora;
using bench::sekundy;

namespace {

constexpr int kPonuk = 1'000;

// A quote file's grid as a save writes it: the named values, the header
// data and a specification of 20 rows by 25 columns.
void zapis_ponuku(const QString &subor, int i)
{
    TPubStrGrid g;
    g.SetColCount(50);
    g.SetRowCount(20 + 120);
    g.SetCell(1, 1, QStringLiteral("hodnoty"));
    const QStringList kluce = {QStringLiteral("nazov_cenovej_ponuky"),
                               QStringLiteral("cislo_ponuky"),
                               QStringLiteral("datum_dna"),
                               QStringLiteral("datum_platnosti"),
                               QStringLiteral("za_urcena1"),
                               QStringLiteral("za_urcena2"),
                               QStringLiteral("cena_koncova_s_DPH")};
    const QStringList hodnoty = {
        QStringLiteral("Nová CP %1").arg(i),
        QString::number(i),
        QStringLiteral("%1.03.2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
        QStringLiteral("01.05.2026"),
        QStringLiteral("Zákazník Šťastný %1").arg(i),
        QStringLiteral("Hlavná %1, Nitra").arg(i),
        QStringLiteral("%1,50").arg(1000 + i * 7 % 5000)};
    for (int k = 0; k < kluce.size(); ++k) {
        g.SetCell(2, 3 + k, kluce.at(k));
        g.SetCell(3, 3 + k, hodnoty.at(k));
    }
    g.SetCell(2, 102, i % 2 ? QStringLiteral("TRIA") : QStringLiteral("OMNA"));
    g.SetCell(4, 102, QStringLiteral("8"));
    g.SetCell(5, 102, QStringLiteral("150"));
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 25; ++c)
            g.SetCell(2 + c, 111 + r, QStringLiteral("bunka %1/%2").arg(c).arg(r));
    g.SaveToFile(subor);
}

struct Priecinok
{
    explicit Priecinok(int n = kPonuk)
    {
        for (int i = 0; i < n; ++i)
            zapis_ponuku(dir.filePath(QStringLiteral("ponuka %1.fcp").arg(i)), i);
    }
    QTemporaryDir dir;
};

Priecinok &priecinok()
{
    static Priecinok p;
    return p;
}

// What "cat" of the folder's files does: each read whole.
qint64 citaj_subory(const QString &priecinok)
{
    qint64 spolu = 0;
    const QFileInfoList subory = QDir(priecinok).entryInfoList(
        {QStringLiteral("*.fcp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    char blok[65536];
    for (const QFileInfo &f : subory) {
        QFile s(f.absoluteFilePath());
        if (!s.open(QIODevice::ReadOnly))
            std::abort();
        for (qint64 n; (n = s.read(blok, sizeof blok)) > 0;)
            spolu += n;
    }
    return spolu;
}

// The list "fumora-cli ponuky" prints, of 10 000 quote files, against
// reading the same files whole, both timed in every iteration: "pomer" is
// list / reading.
void BM_Zoznam10000KCitaniu(benchmark::State &stav)
{
    static Priecinok p(10'000);
    const QString cesta = p.dir.path();
    double zoznam = 0;
    double citanie = 0;
    for (auto _ : stav) {
        auto od = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(citaj_subory(cesta));
        citanie += sekundy(od);
        od = std::chrono::steady_clock::now();
        const std::vector<ZhrnutiePonuky> z = zoznam_ponuk(cesta);
        const double t = sekundy(od);
        if (z.size() != 10'000 || !z.back().chyba.isEmpty())
            std::abort();
        zoznam += t;
        stav.SetIterationTime(t);
    }
    stav.counters["ms_citanie"] = 1000 * citanie / double(stav.iterations());
    stav.counters["pomer"] = zoznam / citanie;
}
BENCHMARK(BM_Zoznam10000KCitaniu)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NacitanieZoznamu(benchmark::State &stav)
{
    const QString cesta = priecinok().dir.path();
    Prostredie prostredie(QDir::tempPath());
    TNajst_ponuku okno(prostredie);
    for (auto _ : stav) {
        okno.nacitaj(cesta);
        benchmark::DoNotOptimize(okno.zobrazene().size());
    }
    stav.counters["ponuk"] = double(okno.ponuky().size());
}
BENCHMARK(BM_NacitanieZoznamu)->Unit(benchmark::kMillisecond);

void BM_Filter(benchmark::State &stav)
{
    Prostredie prostredie(QDir::tempPath());
    TNajst_ponuku okno(prostredie);
    okno.nacitaj(priecinok().dir.path());
    for (auto _ : stav) {
        okno.ED_hladaj.setText(QStringLiteral("stastny 99"));
        okno.ED_hladaj.setText(QString());
    }
}
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
