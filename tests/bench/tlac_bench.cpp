// A quote of 500 elements written as a PDF through the print engine: the
// standard variant, and the extended one with a picture and a detail line
// on every row (the bundled element pictures); each beside pdftotext of its
// result, timed in the same run.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "print/strana_cp.h"
#include "tests/print/ponuka.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace fumora;

namespace {

constexpr int kPrvkov = 500;

struct Ponuka
{
    explicit Ponuka(bool rozsirena)
    {
        // Creates the windows whose pointers are used below, so it has to come first.
        app.vytvor_okna();
        const QStringList obrazky =
            QDir(p.subor(QStringLiteral("obr")))
                .entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        std::vector<test::Prvok> v = test::prvky(kPrvkov);
        // Pictures are dealt out in turn: with three of them, element 4 gets index 1. If the
        // folder has none, max keeps the divisor at 1 and value() returns an empty name.
        for (size_t i = 0; i < v.size(); ++i)
            v[i].obrazok = obrazky.value(int(i) % std::max(1, int(obrazky.size())));
        test::napln_ponuku(app.FUMORA_systems->CP_data_tabulka, {}, v);
        Ttlacovy_formular &t = *app.tlacovy_formular;
        t.chb_obrazky.setChecked(rozsirena);
        t.chb_prvok_podrobnost.setChecked(rozsirena);
    }

    test::ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
    QTemporaryDir vystup;
};

void pdf(benchmark::State &state, bool rozsirena)
{
    Ponuka ponuka(rozsirena);
    const QString subor = ponuka.vystup.filePath(QStringLiteral("ponuka.pdf"));
    std::chrono::duration<double> pdf{};
    for (auto _ : state) {
        QString chyba;
        const auto od = std::chrono::steady_clock::now();
        if (!uloz_pdf(*ponuka.app.tlacovy_formular, *ponuka.app.FUMORA_systems, subor, &chyba)) {
            state.SkipWithError(chyba.toUtf8().constData());
            return;
        }
        pdf += std::chrono::steady_clock::now() - od;
    }
    state.counters["stran"] = ponuka.app.tlacovy_formular->LIST_POCET;
    state.counters["kB"] = double(QFileInfo(subor).size()) / 1024;
    // The reference: pdftotext of the same result, timed in the same run.
    // "pomer" is the PDF's time / pdftotext's.
    const QString text = ponuka.vystup.filePath(QStringLiteral("ponuka.txt"));
    const int kolo = 5;
    std::chrono::duration<double> spolu{};
    for (int i = 0; i < kolo; ++i) {
        QProcess p;
        const auto od = std::chrono::steady_clock::now();
        p.start(QStringLiteral("pdftotext"), {subor, text});
        if (!p.waitForFinished(60'000) || p.exitCode() != 0)
            return;
        spolu += std::chrono::steady_clock::now() - od;
    }
    const double pdftotext = spolu.count() / kolo;
    state.counters["ms_pdftotext"] = 1000 * pdftotext;
    state.counters["pomer"] = pdf.count() / double(state.iterations()) / pdftotext;
}

void BM_Pdf500Standard(benchmark::State &state)
{
    pdf(state, false);
}
BENCHMARK(BM_Pdf500Standard)->Unit(benchmark::kMillisecond);

void BM_Pdf500Rozsirena(benchmark::State &state)
{
    pdf(state, true);
}
BENCHMARK(BM_Pdf500Rozsirena)->Unit(benchmark::kMillisecond);

} // namespace
