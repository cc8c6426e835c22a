// Every fuzz target's entry function over its committed corpus and over each
// input that once made it fail (regresie/<target>/): a fault fixed stays
// fixed, and the sanitizer build checks each input too.

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

// Two functions of one name with C linkage can't be linked into one program, so each target brings
// its entry points under its own names: FUZZ_CIEL(http) declares fuzz_http_priprav and
// fuzz_http_vstup.
#define FUZZ_CIEL(c)                                                                               \
    extern "C" int fuzz_##c##_priprav(int *, char ***);                                            \
    extern "C" int fuzz_##c##_vstup(const uint8_t *, size_t);
FUZZ_CIEL(ponuka)
FUZZ_CIEL(databaza)
FUZZ_CIEL(maska)
FUZZ_CIEL(aktualizacia)
FUZZ_CIEL(generator)
FUZZ_CIEL(verzia)
FUZZ_CIEL(cisla)
FUZZ_CIEL(tlac)
FUZZ_CIEL(podpis)
FUZZ_CIEL(http)
#undef FUZZ_CIEL

namespace {

struct Ciel
{
    const char *meno;
    int (*priprav)(int *, char ***);
    int (*vstup)(const uint8_t *, size_t);
};

// The same macro name, now building a table entry. The text made from #c is also the folder name
// under corpus and regresie and the name of the test, so a new target needs a line in both lists.
#define FUZZ_CIEL(c)                                                                               \
    Ciel                                                                                           \
    {                                                                                              \
#c, fuzz_##c##_priprav, fuzz_##c##_vstup                                                   \
    }
const Ciel kCiele[] = {FUZZ_CIEL(ponuka),       FUZZ_CIEL(databaza),  FUZZ_CIEL(maska),
                       FUZZ_CIEL(aktualizacia), FUZZ_CIEL(generator), FUZZ_CIEL(verzia),
                       FUZZ_CIEL(cisla),        FUZZ_CIEL(tlac),      FUZZ_CIEL(podpis),
                       FUZZ_CIEL(http)};
#undef FUZZ_CIEL

// GoogleTest finds this by the argument's type and prints the name where it would otherwise print
// the bytes of the struct.
void PrintTo(const Ciel &c, std::ostream *os)
{
    *os << c.meno;
}

class FuzzKorpus : public ::testing::TestWithParam<Ciel>
{
};

TEST_P(FuzzKorpus, KazdyVstupPrejdeBezChyby)
{
    const Ciel &c = GetParam();
    QStringList subory;
    // A missing folder lists no files, so a target without regressions passes; one with no input
    // at all fails below. Sorting by name keeps the order the same on every run.
    for (const char *zdroj : {"corpus", "regresie"}) {
        const QDir d(
            QStringLiteral(FUZZ_DIR "/%1/%2").arg(QLatin1String(zdroj), QLatin1String(c.meno)));
        for (const QString &f : d.entryList(QDir::Files, QDir::Name))
            subory << d.filePath(f);
    }
    ASSERT_FALSE(subory.isEmpty());
    int argc = 0;
    char **argv = nullptr;
    // Runs once per target, ahead of its inputs, which then share the state it set up.
    c.priprav(&argc, &argv);
    for (const QString &s : subory) {
        SCOPED_TRACE(s.toStdString());
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // libFuzzer hands over its own copy: a read past the end shows.
        std::vector<uint8_t> kopia(b.begin(), b.end());
        EXPECT_EQ(c.vstup(kopia.data(), kopia.size()), 0);
    }
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Ciele, FuzzKorpus, ::testing::ValuesIn(kCiele),
                         [](const auto &i) { return std::string(i.param.meno); });

} // namespace
