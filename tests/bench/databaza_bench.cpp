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
#include "tests/bench/cas.h"
#include "update/okno_update.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <random>
#include <spawn.h>
#include <sys/wait.h>

using namespace fumora;
using bench::sekundy;

namespace {

constexpr int kPrvkov = 50'000;
constexpr int kVyhladani = 1'000;

QString kod(int i)
{
    return QStringLiteral("%1").arg(100000 + (i * 7919) % 900000);
}

// A catalogue file: two header lines and n elements of 31 fields.
struct Katalog
{
    explicit Katalog(int n = kPrvkov)
    {
        subor = dir.filePath(QStringLiteral("databaza.csv"));
        QStringList hlavicka;
        for (int c = 1; c <= 31; ++c)
            hlavicka << QStringLiteral("STLPEC_%1").arg(c);
        hlavicka[2] = QStringLiteral("SAP_KOD");
        obsah += do_cp1250(hlavicka.join(QLatin1Char(';'))) + "\r\n";
        obsah += do_cp1250(hlavicka.join(QLatin1Char(';')).toLower()) + "\r\n";
        for (int i = 0; i < n; ++i) {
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
    QByteArray obsah;
};

const Katalog &katalog(int n = kPrvkov)
{
    static std::map<int, std::unique_ptr<Katalog>> katalogy;
    auto &k = katalogy[n];
    if (!k)
        k = std::make_unique<Katalog>(n);
    return *k;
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
        spolu += sekundy(zaciatok);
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
        spolu += sekundy(zaciatok);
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
        spolu += sekundy(zaciatok);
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

// ---------------------------------------------------------------- against references

// The reference a load is measured against: the file read and split into
// lines and fields, each field copied out, as awk splits a line.
size_t rozdel_subor(const QString &subor)
{
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray obsah = f.readAll();
    std::vector<std::string> polia;
    size_t spolu = 0;
    const char *d = obsah.constData();
    const char *koniec = d + obsah.size();
    while (d < koniec) {
        const char *lf = static_cast<const char *>(memchr(d, '\n', size_t(koniec - d)));
        const char *kr = lf ? lf : koniec;
        const char *po = kr > d && kr[-1] == '\r' ? kr - 1 : kr;
        polia.clear();
        for (const char *z = d;;) {
            const char *b = static_cast<const char *>(memchr(z, ';', size_t(po - z)));
            const char *k = b ? b : po;
            polia.emplace_back(z, size_t(k - z));
            if (!b)
                break;
            z = b + 1;
        }
        spolu += polia.size();
        d = kr + 1;
    }
    return spolu;
}

std::map<int, double> nacitanie_podla_riadkov;

// The other reference the load is held to: awk splitting the same file
// (its start included, as on a command line). Started with posix_spawn,
// which does not copy this large process as a fork would. Negative where
// awk is missing or fails.
double sekundy_awk(const QString &subor)
{
    const QByteArray cesta = QFile::encodeName(subor);
    char awk[] = "awk";
    char oddelovac[] = "-F;";
    char program[] = "{ n += NF } END { print n }";
    char *argv[] = {awk, oddelovac, program, const_cast<char *>(cesta.constData()), nullptr};
    posix_spawn_file_actions_t akcie;
    posix_spawn_file_actions_init(&akcie);
    posix_spawn_file_actions_addopen(&akcie, 1, "/dev/null", O_WRONLY, 0);
    const auto od = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int chyba = posix_spawnp(&pid, "awk", &akcie, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&akcie);
    if (chyba != 0)
        return -1;
    int stav = 0;
    if (waitpid(pid, &stav, 0) != pid || !WIFEXITED(stav) || WEXITSTATUS(stav) != 0)
        return -1;
    return sekundy(od);
}

// The catalogue load at 50 000 and 200 000 rows against the plain split of
// the same file, both timed in every iteration: "pomer" is load / split,
// "pomer_awk" load / awk splitting the file, "rast" (at the larger size) the
// load's growth from the smaller one.
void BM_KatalogKRozdeleniu(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString subor = katalog(n).subor;
    Prostredie prostredie(QDir::tempPath());
    double nacitanie = 0;
    double rozdelenie = 0;
    double awk = 0;
    for (auto _ : state) {
        auto od = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rozdel_subor(subor));
        rozdelenie += sekundy(od);
        // The load alone: the empty catalogue made and the full one freed
        // outside the time.
        auto db = std::make_unique<fumora::Katalog>(prostredie);
        od = std::chrono::steady_clock::now();
        db->otvorenie(subor);
        const double t = sekundy(od);
        if (!db->nacitana())
            std::abort();
        db.reset();
        nacitanie += t;
        state.SetIterationTime(t);
        if (awk >= 0) {
            const double a = sekundy_awk(subor);
            awk = a < 0 ? -1 : awk + a;
        }
    }
    const double it = double(state.iterations());
    nacitanie_podla_riadkov[n] = nacitanie / it;
    state.counters["ms_rozdelenie"] = 1000 * rozdelenie / it;
    state.counters["pomer"] = nacitanie / rozdelenie;
    if (awk > 0)
        state.counters["pomer_awk"] = nacitanie / awk;
    if (n == 200'000 && nacitanie_podla_riadkov.count(50'000))
        state.counters["rast"] = nacitanie_podla_riadkov[n] / nacitanie_podla_riadkov[50'000];
}
BENCHMARK(BM_KatalogKRozdeleniu)
    ->Arg(50'000)
    ->Arg(200'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// kB from a line of /proc/self/status.
double status_kb(const char *pole)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &riadok : f.readAll().split('\n'))
        if (riadok.startsWith(pole))
            return riadok.mid(qsizetype(strlen(pole))).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// Peak memory of one catalogue load at 200 000 rows: the resident peak
// reset before, the memory the process held before subtracted. "B_na_bajt"
// is bytes per byte of the catalogue file; "MB_spicka" the process' peak.
void BM_KatalogPamat(benchmark::State &state)
{
    const int n = int(state.range(0));
    const Katalog &k = katalog(n);
    Prostredie prostredie(QDir::tempPath());
    double naBajt = 0;
    double spicka = 0;
    for (auto _ : state) {
        malloc_trim(0);
        if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        const double pred = status_kb("VmRSS:");
        fumora::Katalog db(prostredie);
        db.otvorenie(k.subor);
        if (!db.nacitana())
            std::abort();
        spicka = status_kb("VmHWM:");
        naBajt = (spicka - pred) * 1024 / double(k.obsah.size());
    }
    state.counters["B_na_bajt"] = naBajt;
    state.counters["MB_spicka"] = spicka / 1024;
    state.counters["MB_suboru"] = double(k.obsah.size()) / (1024 * 1024);
}
BENCHMARK(BM_KatalogPamat)->Arg(200'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The update run end to end on 50 000 elements and 50 000 update rows (the
// file read, merged, the backup and the catalogue written), against a
// single-pass hash join written here that writes the same bytes; the join's
// result is checked against the run's. "pomer" is run / join.
QByteArray subor_aktualizacie()
{
    QByteArray b = "sap_kod;STLPEC_16;stlpec_17;STLPEC_8\r\n";
    for (int i = 0; i < kPrvkov; ++i) {
        const QString k = i % 10 == 9 ? QStringLiteral("n%1").arg(i) : kod(i);
        const QStringList polia = {i % 2 ? QStringLiteral(" %1 ").arg(k) : k.toLower(),
                                   QStringLiteral("%1,%2").arg(i % 900).arg(i % 100),
                                   QStringLiteral("%1,5").arg(i % 1100),
                                   QStringLiteral("Komínový prvok rúra %1 mm nerez DN %2")
                                       .arg(i % 1000)
                                       .arg(80 + i % 12 * 20)};
        b += do_cp1250(polia.join(QLatin1Char(';'))) + "\r\n";
    }
    return b;
}

std::string_view orez(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

std::string velke(std::string_view s)
{
    std::string v(s);
    for (char &c : v)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return v;
}

void polia_riadku(std::string_view riadok, std::vector<std::string_view> &polia)
{
    polia.clear();
    for (size_t z = 0;;) {
        const size_t b = riadok.find(';', z);
        polia.push_back(
            riadok.substr(z, b == std::string_view::npos ? std::string_view::npos : b - z));
        if (b == std::string_view::npos)
            return;
        z = b + 1;
    }
}

std::vector<std::string_view> riadky_suboru(std::string_view t)
{
    std::vector<std::string_view> r;
    for (size_t z = 0; z < t.size();) {
        size_t k = t.find('\n', z);
        if (k == std::string_view::npos)
            k = t.size();
        r.push_back(t.substr(z, (k > z && t[k - 1] == '\r' ? k - 1 : k) - z));
        z = k + 1;
    }
    return r;
}

QByteArray citaj(const QString &subor)
{
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return f.readAll();
}

void zapis(const QString &subor, const QByteArray &obsah)
{
    QFile f(subor);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        std::abort();
}

// Keys trimmed and in capitals, the update's value columns by heading,
// changed fields replaced, new keys appended after the last line.
QByteArray hash_join(const QString &katalogSubor, const QString &aktSubor, const QString &zaloha,
                     const QString &vystup)
{
    const QByteArray k = citaj(katalogSubor);
    const QByteArray a = citaj(aktSubor);
    zapis(zaloha, k);
    const std::vector<std::string_view> riadky = riadky_suboru({k.constData(), size_t(k.size())});
    std::vector<std::vector<std::string>> zmeny(riadky.size());
    std::unordered_map<std::string, size_t> index;
    index.reserve(riadky.size());
    std::vector<std::string_view> polia;
    for (size_t r = 1; r < riadky.size(); ++r) {
        polia_riadku(riadky[r], polia);
        if (polia.size() > 2 && !polia[2].empty())
            index.emplace(velke(orez(polia[2])), r);
    }
    const std::vector<std::string_view> upd = riadky_suboru({a.constData(), size_t(a.size())});
    // Update columns 1, 2, 3 go to catalogue fields 15, 16, 7 (columns 16, 17, 8).
    const int ciel[] = {-1, 15, 16, 7};
    std::vector<std::vector<std::string>> nove;
    for (size_t r = 1; r < upd.size(); ++r) {
        polia_riadku(upd[r], polia);
        const std::string kluc = velke(orez(polia[0]));
        const auto it = index.find(kluc);
        std::vector<std::string> *riadok;
        if (it == index.end()) {
            nove.emplace_back(31);
            riadok = &nove.back();
            (*riadok)[2] = std::string(orez(polia[0]));
        } else {
            std::vector<std::string> &z = zmeny[it->second];
            if (z.empty()) {
                std::vector<std::string_view> p;
                polia_riadku(riadky[it->second], p);
                z.assign(p.begin(), p.end());
            }
            riadok = &z;
        }
        for (int c = 1; c < 4 && size_t(c) < polia.size(); ++c) {
            const std::string_view v = orez(polia[size_t(c)]);
            if (!v.empty())
                (*riadok)[size_t(ciel[c])] = std::string(v);
        }
    }
    QByteArray out;
    out.reserve(k.size() + k.size() / 8);
    auto pridaj = [&out](const std::vector<std::string> &p) {
        for (size_t i = 0; i < p.size(); ++i) {
            if (i)
                out += ';';
            out.append(p[i].data(), qsizetype(p[i].size()));
        }
        out += "\r\n";
    };
    for (size_t r = 0; r < riadky.size(); ++r) {
        if (zmeny[r].empty()) {
            out.append(riadky[r].data(), qsizetype(riadky[r].size()));
            out += "\r\n";
        } else {
            pridaj(zmeny[r]);
        }
    }
    for (const auto &p : nove)
        pridaj(p);
    zapis(vystup, out);
    return out;
}

void BM_AktualizaciaKHashJoinu(benchmark::State &state)
{
    const Katalog &k = katalog();
    const QByteArray akt = subor_aktualizacie();
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("settings/TEMP")));
    Prostredie prostredie(dir.path());
    const QString db = prostredie.subor(QStringLiteral("settings\\databaza.csv"));
    const QString temp = prostredie.subor(QStringLiteral("settings\\TEMP\\"));
    const QString upd = temp + QStringLiteral("FUMORA_UP_1.csv");
    double beh = 0;
    double join = 0;
    QByteArray vysledokJoinu;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString &z : QDir(temp).entryList({QStringLiteral("DB_Zaloha*")}))
            QFile::remove(temp + z);
        zapis(db, k.obsah);
        zapis(upd, akt);
        auto katalogDb = std::make_unique<fumora::Katalog>(prostredie);
        katalogDb->otvorenie(db);
        TForm_Update okno(prostredie);
        okno.nastav_databazu(katalogDb.get(), nullptr);
        TForm_Update::zoznam_aktualizacii(temp, okno.ZoznamSuborovUPD);
        state.ResumeTiming();

        auto od = std::chrono::steady_clock::now();
        if (!okno.aktualizuj()) {
            state.SkipWithError("aktualizuj zlyhalo");
            return;
        }
        const double t = sekundy(od);
        beh += t;
        state.SetIterationTime(t);

        state.PauseTiming();
        const QByteArray vysledok = citaj(db);
        zapis(upd, akt);
        state.ResumeTiming();
        od = std::chrono::steady_clock::now();
        vysledokJoinu = hash_join(k.subor, upd, dir.filePath(QStringLiteral("zaloha.csv")),
                                  dir.filePath(QStringLiteral("join.csv")));
        join += sekundy(od);
        if (vysledok != vysledokJoinu) {
            state.SkipWithError("hash join zapísal iné bajty");
            return;
        }
        state.PauseTiming();
        okno.nastav_databazu(nullptr, nullptr);
        katalogDb.reset();
        state.ResumeTiming();
    }
    state.counters["ms_join"] = 1000 * join / double(state.iterations());
    state.counters["pomer"] = beh / join;
}
BENCHMARK(BM_AktualizaciaKHashJoinu)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
