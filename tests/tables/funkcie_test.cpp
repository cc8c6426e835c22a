/*
 * Checks number parsing and formatting, prices, dates, the two logs and the small line-based files
 * against exact expected results. Tests that touch files or the clock build their own
 * ProgramovyPriecinok, pass its prostredie() to the function under test and read the resulting
 * bytes back, so encoding and CR LF are checked too. Numeric tests pair hand-picked tables with
 * sweeps against an independent reference. The format settings are shared by the whole process, so
 * the test that changes them puts them back.
 */
#include "tables/davka_logu.h"
#include "tables/format.h"
#include "tables/funkcie.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

using namespace fumora;

namespace {

// The no-break space that format_ceny puts between groups of three digits; text_na_cislo rejects
// the same character on input.
const QString nbsp(QChar(0x00A0));

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Raw bytes of the error log. citaj() returns nothing for a missing file as well, so an empty
// result means that no error line was written, whether or not the file exists.
QByteArray logy(const test::ProgramovyPriecinok &p)
{
    return p.citaj(QStringLiteral("settings/lo_er.txt"));
}

} // namespace

// --- text_na_cislo ------------------------------------------------------

TEST(TextNaCislo, ReadsDecimalCommaNumbersToTheNearestFloat)
{
    // The comparison is exact, with no tolerance. For example, floats near 123456789 lie 8 apart,
    // so the text must read as 123456792. A zero mantissa stays zero whatever its exponent, and
    // blanks around the number are ignored.
    test::ProgramovyPriecinok p;
    const struct
    {
        const char *text;
        float cislo;
    } pripady[] = {
        {"12,5", 12.5f},
        {"", 0.0f},
        {"0", 0.0f},
        {"-3,25", -3.25f},
        {"  -3,25  ", -3.25f},
        {"+7", 7.0f},
        {",5", 0.5f},
        {"5,", 5.0f},
        {"0,1", 0.1f},
        {"2,675", 2.675f},
        {"1,5E3", 1500.0f},
        {"1,5e-2", 0.015f},
        {"2E+2", 200.0f},
        {"007", 7.0f},
        {"3,4028235E38", FLT_MAX},
        {"-3,4028235E38", -FLT_MAX},
        {"1E-50", 0.0f}, // too small for a float: its nearest value
        {"1E-40", 1E-40f},
        {"0E999999999999999999999", 0.0f},
        {"123456789", 123456792.0f},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(text_na_cislo(p.prostredie(), u(c.text)), c.cislo) << c.text;
    EXPECT_TRUE(logy(p).isEmpty()) << logy(p).constData();
}

TEST(TextNaCislo, RoundsOnceToSinglePrecision)
{
    test::ProgramovyPriecinok p;
    // Just above the midpoint between 1 and the next float; through a double
    // it would become the midpoint and round to even (1).
    const float x = text_na_cislo(p.prostredie(), QStringLiteral("1,00000005960464477550"));
    // 0x3F800000 is 1.0f, so the final 1 marks the very next float; comparing bits leaves no room
    // for a near match.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(x), 0x3F800001u);
    // -0.0f compares equal to 0.0f, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(text_na_cislo(p.prostredie(), QStringLiteral("-0"))));
}

// Short plain numbers take a shortcut; they must read to the very float the
// full reader gives: every count and length up to 20 000 and random ones up
// to seven digits, with 0 to 7 decimals.
TEST(TextNaCislo, ShortNumbersReadAsTheFullReaderReadsThem)
{
    test::ProgramovyPriecinok p;
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 nahoda(11);
    for (int i = 0; i < 40'000; ++i) {
        const std::uint32_t v = i < 20'000 ? std::uint32_t(i) : nahoda() % 10'000'000u;
        const std::string cifry = std::to_string(v);
        for (int desatinne = 0; desatinne <= 7; ++desatinne) {
            // Pads with zeros so that at least one digit stays before the point. For 5 with three
            // decimals, 3 + 1 - 1 = 3 zeros give "0005", and the point goes in at position 1:
            // "0.005". For 1234 with two decimals no padding is needed and the result is "12.34".
            std::string bodka =
                std::string(std::size_t(std::max(0, desatinne + 1 - int(cifry.size()))), '0') +
                cifry;
            if (desatinne > 0)
                bodka.insert(bodka.size() - std::size_t(desatinne), 1, '.');
            float ocakavane = 0.0f;
            // std::from_chars is the reference because it ignores the locale and rounds to the
            // nearest float. It needs a decimal point, so the comma is put in only afterwards, for
            // the function under test.
            std::from_chars(bodka.data(), bodka.data() + bodka.size(), ocakavane);
            QString text = QString::fromStdString(bodka);
            text.replace(QLatin1Char('.'), QLatin1Char(','));
            ASSERT_EQ(std::bit_cast<std::uint32_t>(text_na_cislo(p.prostredie(), text)),
                      std::bit_cast<std::uint32_t>(ocakavane))
                << bodka;
        }
    }
    // Forms the loop doesn't produce: a comma with nothing after it, eight digits, and eight
    // decimals.
    EXPECT_EQ(text_na_cislo(p.prostredie(), QStringLiteral("5,")), 5.0f);
    EXPECT_EQ(text_na_cislo(p.prostredie(), QStringLiteral("12345678")), 12345678.0f);
    EXPECT_EQ(text_na_cislo(p.prostredie(), QStringLiteral("0,00000001")), 1e-8f);
    EXPECT_TRUE(logy(p).isEmpty()) << logy(p).constData();
}

TEST(TextNaCislo, NonNumbersGiveZeroAndAnErrorLogLine)
{
    test::ProgramovyPriecinok p;
    const char *pripady[] = {
        "12.5",         // decimal point
        "1 234,5",      // thousands grouped with a space
        "1\u00a0234,5", // ... or with the locale's separator
        "abc",          "-",   "+",   ",",    " ",     "1E",  "1E+", "1,2,3",  "12,5 Kč",
        "0x10",         "INF", "NAN", "1E50", "-1E39", "- 5", "5-",  "1e5000",
    };
    // The expected log grows in step with the calls, so the final comparison checks the count,
    // order and wording of the lines. The message quotes the text untrimmed and starts with a
    // blank of its own, hence the two spaces after the colon. Too large a number, such as 1E50,
    // counts as an error, while the too small 1E-50 in the table above reads as 0 without a log
    // line.
    QByteArray ocakavane;
    for (const char *text : pripady) {
        EXPECT_EQ(text_na_cislo(p.prostredie(), u(text)), 0.0f) << text;
        ocakavane += test::cp1250(u("05.03.2026 - 10:15:30 :  Float ") + u(text) + u(" = 0\r\n"));
    }
    EXPECT_EQ(logy(p), ocakavane);
}

TEST(TextNaCislo, FailsWhenTheErrorLogCannotBeWritten)
{
    test::ProgramovyPriecinok p;
    ASSERT_TRUE(QDir(p.subor(QStringLiteral("settings"))).removeRecursively());
    // A valid number writes no log line, so it still reads with the folder gone; only the bad text
    // below has to reach the log and so throws.
    EXPECT_EQ(text_na_cislo(p.prostredie(), QStringLiteral("1,5")), 1.5f);
    EXPECT_THROW(text_na_cislo(p.prostredie(), QStringLiteral("x")), EInOutError);
}

// --- cislo_na_text ------------------------------------------------------

TEST(CisloNaText, AtMostTwoDecimalsHalfAwayFromZeroOfTheExactValue)
{
    // Rounding looks at the value the float really holds, not at the decimal literal: 2.675f lies
    // just under the tie and gives 2,67, while 0.125f is an exact tie and gives 0,13. Trailing
    // zeros are dropped. Large values print all their digits, even past the range of a 64-bit
    // integer, as with 1e20f.
    const struct
    {
        float cislo;
        const char *text;
    } pripady[] = {
        {12.5f, "12,5"},
        {3.0f, "3"},
        {0.0f, "0"},
        {0.004f, "0"},
        {2.675f, "2,67"}, // 2.67499995...
        {-2.675f, "-2,67"},
        {0.005f, "0"},    // 0.00499999988...
        {1.005f, "1"},    // 1.00499999523...
        {0.125f, "0,13"}, // an exact tie goes away from zero
        {-0.125f, "-0,13"},
        {1.125f, "1,13"},
        {0.995f, "1"}, // 0.99500000476...
        {9.995f, "9,99"},
        {9.996f, "10"},
        {99.999f, "100"},
        {0.01f, "0,01"},
        {0.1f, "0,1"},
        {1.1f, "1,1"},
        {100.1f, "100,1"},
        {-0.5f, "-0,5"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {1e20f, "100000002004087734272"},
        {FLT_MAX, "340282346638528859811704183484516925440"},
        {-FLT_MAX, "-340282346638528859811704183484516925440"},
        {FLT_MIN, "0"},
        {-0.001f, "0"}, // rounds to zero and loses its sign
        {-0.0f, "0"},
        {INFINITY, "INF"},
        {-INFINITY, "-INF"},
        {NAN, "NAN"},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(cislo_na_text(c.cislo), u(c.text)) << c.text;
}

// Every float below 2^40 against its exact value times 100 (exact in a long
// double), rounded half away from zero: whole bit patterns of all exponents
// and the neighbours of every hundredth's tie up to 200.
TEST(CisloNaText, AgreesWithTheExactHundredths)
{
    // The reference result, built from whole hundredths. 0.125 gives 12.5, rounded to n = 13, so
    // "0" and "13" make "0,13". 0.1 gives n = 10, whose last zero is chopped to leave "0,1". 0.01
    // gives n = 1, padded to "01" so that it doesn't turn into a tenth.
    auto ocakavane = [](float x) {
        const long double h = std::round(std::fabs(static_cast<long double>(x)) * 100.0L);
        const auto n = static_cast<std::uint64_t>(h);
        QString t = QString::number(n / 100);
        if (n % 100 != 0) {
            QString d = QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
            if (d.endsWith(QLatin1Char('0')))
                d.chop(1);
            t += QLatin1Char(',') + d;
        }
        // The sign depends on the rounded value: -0.001 has n = 0 and so gives "0", not "-0".
        return n != 0 && std::signbit(x) ? QLatin1Char('-') + t : t;
    };
    std::vector<float> cisla;
    std::uint32_t b = 0x9E3779B9u;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, so this is a repeatable sequence of bit patterns.
        b = b * 1664525u + 1013904223u;
        const float x = std::bit_cast<float>(b);
        // Drops NaN, infinities and values from 1e12 up. What remains, times 100, stays below 1e14
        // and fits the reference's 64-bit integer.
        if (std::isfinite(x) && std::fabs(x) < 1e12f)
            cisla.push_back(x);
    }
    for (int k = 0; k < 20000; ++k) {
        // Runs from 0.005 to 199.995. Most ties have no exact float, so the nearest one and its
        // neighbours on both sides are tested; k = 12 gives exactly 0.125. The upper neighbour is
        // negated so that negative numbers are covered as well.
        const float tie = (k + 0.5f) / 100.0f;
        cisla.push_back(std::nextafter(tie, 0.0f));
        cisla.push_back(tie);
        cisla.push_back(-std::nextafter(tie, 2000.0f));
    }
    int zle = 0;
    for (float x : cisla)
        if (cislo_na_text(x) != ocakavane(x) && ++zle < 10)
            ADD_FAILURE() << x << ": " << cislo_na_text(x).toStdString() << " / "
                          << ocakavane(x).toStdString();
    EXPECT_EQ(zle, 0);
}

TEST(CisloNaText, RoundTripsThroughTextNaCislo)
{
    test::ProgramovyPriecinok p;
    for (float x : {0.0f, 12.5f, -3.75f, 0.01f, 123456.78f, 1e20f, FLT_MAX}) {
        const float spat = text_na_cislo(p.prostredie(), cislo_na_text(x));
        // Formatting may lose up to half a hundredth, which the 0.005 allows for; the relative
        // part covers float precision in large values. FLT_MAX must come back from its 39 digits
        // without counting as an overflow.
        EXPECT_NEAR(spat, x, std::fabs(x) * 1e-6f + 0.005f) << x;
    }
    EXPECT_TRUE(logy(p).isEmpty());
}

// --- text_na_cele ---------------------------------------------------------

TEST(TextNaCele, WholeNumbersOrZeroWithoutALogLine)
{
    test::ProgramovyPriecinok p;
    // Values one past INT_MAX give 0 and are neither clamped nor wrapped. A caller can't tell bad
    // text from a real "0".
    const struct
    {
        const char *text;
        int cislo;
    } pripady[] = {
        {"", 0},
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"0012", 12},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 0},
        {"99999999999999999999", 0},
        {"3,5", 0},
        {"3.5", 0},
        {"1E3", 0},
        {"1 000", 0},
        {"abc", 0},
        {"-", 0},
        {"$10", 0},
        {"0x10", 0},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(text_na_cele(u(c.text)), c.cislo) << c.text;
    EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings/lo_er.txt"))));
}

// --- format_ceny ----------------------------------------------------------

TEST(FormatCeny, GroupsThousandsAndKeepsTwoDecimals)
{
    test::ProgramovyPriecinok p;
    // Text that isn't a number gives "---" instead of the 0 of text_na_cislo, yet an empty text is
    // a price of zero. Rounding comes before grouping: 999,999 carries over to 1000,00 and so
    // gains a separator. An exponent too small for the type gives 0,00, one too large gives "---".
    const struct
    {
        const char *text;
        QString cena;
    } pripady[] = {
        {"1234,5", u("1") + nbsp + u("234,50")},
        {"", u("0,00")},
        {"0", u("0,00")},
        {"7", u("7,00")},
        {" 7 ", u("7,00")},
        {"100", u("100,00")},
        {"999,999", u("1") + nbsp + u("000,00")},
        {"1000", u("1") + nbsp + u("000,00")},
        {"-1234567,891", u("-1") + nbsp + u("234") + nbsp + u("567,89")},
        {"123456", u("123") + nbsp + u("456,00")},
        {"0,125", u("0,13")},
        {"2,675", u("2,67")}, // below the tie even in extended precision
        {"1,005", u("1,00")},
        // Above the tie in extended precision, below it in double precision.
        {"1,115", u("1,12")},
        {"2,345", u("2,35")},
        {"-0,001", u("0,00")},
        {"1,5E3", u("1") + nbsp + u("500,00")},
        {"1E20", u("100") + nbsp + u("000") + nbsp + u("000") + nbsp + u("000") + nbsp + u("000") +
                     nbsp + u("000") + nbsp + u("000,00")},
        {"1E-5000", u("0,00")},
        {"abc", u("---")},
        {"12.5", u("---")},
        {"1 234,5", u("---")},
        {"1E5000", u("---")},
        {",", u("---")},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(format_ceny(u(c.text)), c.cena) << c.text;
    const QString obrovske = format_ceny(u("1E4000")); // beyond any float or double
    // 1E4000 has 4001 digits, 1333 separators and three characters for ",00", 5337 in all, so more
    // than 5000 shows that it was written out in full.
    EXPECT_GT(obrovske.size(), 5000);
    EXPECT_TRUE(obrovske.endsWith(u(",00")));
    EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings/lo_er.txt"))));
}

// --- dates and the process format ---------------------------------------

TEST(DveCifry, TwoDigitsAndYearsOfThisCentury)
{
    // Only numbers above 2000 lose 2000, so 2000 and 1999 stay whole, 2100 becomes 100 and 65535
    // becomes 63535. Results below 10 get a leading zero.
    const struct
    {
        int n;
        const char *text;
    } pripady[] = {
        {0, "00"},      {7, "07"},      {9, "09"},        {10, "10"},   {31, "31"},
        {2000, "2000"}, {2001, "01"},   {2009, "09"},     {2026, "26"}, {2099, "99"},
        {2100, "100"},  {1999, "1999"}, {65535, "63535"},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(dve_cifry(c.n), u(c.text)) << c.n;
}

TEST(DnesnyDatumKod, TodayAsYymmdd)
{
    test::ProgramovyPriecinok p;
    EXPECT_EQ(dnesny_datum_kod(p.prostredie()), u("260305"));
    // The code must follow the clock of the surroundings passed in, not the system's; this date
    // also needs the leading zero in the year.
    p.nastavCas(QDateTime(QDate(2009, 12, 1), QTime(23, 59, 59)));
    EXPECT_EQ(dnesny_datum_kod(p.prostredie()), u("091201"));
}

TEST(FormatNastavenia, ShortDateUsesTheDateSeparator)
{
    // A copy, since format_nastavenia() hands out the shared settings themselves and the lines
    // below change them.
    const FormatNastavenia povodne = format_nastavenia();
    EXPECT_EQ(kratky_datum(QDate(2026, 3, 5)), u("05.03.2026"));
    EXPECT_EQ(dlhy_cas(QTime(8, 5, 9)), u("08:05:09"));

    // The slash in the pattern stands for the date separator, so with '-' the date reads 5-3-2026.
    format_nastavenia().kratky_datum = u("d/M/yyyy");
    format_nastavenia().oddelovac_datumu = QLatin1Char('-');
    EXPECT_EQ(kratky_datum(QDate(2026, 3, 5)), u("5-3-2026"));
    // Puts the separators back but leaves the date pattern alone: the day and month stay without
    // leading zeros, now with dots between them.
    nastav_format_procesu();
    EXPECT_EQ(kratky_datum(QDate(2026, 3, 5)), u("5.3.2026"));

    format_nastavenia().desatinny_oddelovac = QLatin1Char('.');
    EXPECT_EQ(cislo_na_text(12.5f), u("12.5"));
    nastav_format_procesu();
    EXPECT_EQ(cislo_na_text(12.5f), u("12,5"));
    // nastav_format_procesu() doesn't restore the pattern, so without this line later date checks
    // would see "d/M/yyyy". The EXPECT checks above don't end the test, so it is reached even when
    // one fails.
    format_nastavenia() = povodne;
}

// --- logs -----------------------------------------------------------------

TEST(Logy, OneLineOfDateTimeAndMessageAppended)
{
    test::ProgramovyPriecinok p;
    zapis_chybu(p.prostredie(), u("Chyba čítania súboru >ľšč<"));
    // Moving the clock between calls shows that each line takes its time when it is written.
    p.nastavCas(QDateTime(QDate(2026, 1, 2), QTime(8, 5, 9)));
    zapis_chybu(p.prostredie(), u("druhá"));
    zapis_udalost(p.prostredie(), u("Otvorený systém TRIA"));
    EXPECT_EQ(logy(p), test::cp1250(u("05.03.2026 - 10:15:30 : Chyba čítania súboru >ľšč<\r\n"
                                      "02.01.2026 - 08:05:09 : druhá\r\n")));
    // Spelled out in bytes, which checks the Windows-1250 output without the cp1250() helper: FD
    // is ý and E9 is é.
    EXPECT_EQ(p.citaj(QStringLiteral("settings/lo_ev.txt")),
              QByteArray("02.01.2026 - 08:05:09 : Otvoren\xfd syst\xe9m TRIA\r\n"));
}

// Held by nested guards: nothing written until the outer one ends, then the
// same lines with their own times, in order, each log in one piece; another
// run's log is not held.
TEST(Logy, HeldInABatchAndWrittenAtItsEnd)
{
    test::ProgramovyPriecinok p;
    test::ProgramovyPriecinok iny;
    {
        // The guard belongs to the surroundings it is given, so it holds p's logs and leaves those
        // of iny alone.
        const DavkaLogu davka(p.prostredie());
        {
            const DavkaLogu vnutorna(p.prostredie());
            zapis_chybu(p.prostredie(), u("prvá"));
        }
        // The first line was logged before this change and must keep its old time, although it is
        // written to disk later.
        p.nastavCas(QDateTime(QDate(2026, 1, 2), QTime(8, 5, 9)));
        zapis_udalost(p.prostredie(), u("udalosť"));
        zapis_chybu(p.prostredie(), u("druhá"));
        zapis_chybu(iny.prostredie(), u("iný beh"));
        // The inner guard has already ended here, so a missing file shows that only the outer one
        // writes.
        EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings/lo_er.txt"))));
        EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings/lo_ev.txt"))));
        EXPECT_EQ(logy(iny), test::cp1250(u("05.03.2026 - 10:15:30 : iný beh\r\n")));
    }
    EXPECT_EQ(logy(p), test::cp1250(u("05.03.2026 - 10:15:30 : prvá\r\n"
                                      "02.01.2026 - 08:05:09 : druhá\r\n")));
    EXPECT_EQ(p.citaj(QStringLiteral("settings/lo_ev.txt")),
              test::cp1250(u("02.01.2026 - 08:05:09 : udalosť\r\n")));
    // With no guard left, a line goes straight to the file again.
    zapis_chybu(p.prostredie(), u("po dávke"));
    EXPECT_TRUE(logy(p).endsWith(test::cp1250(u(" : po dávke\r\n"))));
}

TEST(Logy, MissingSettingsFolderReachesTheCaller)
{
    test::ProgramovyPriecinok p;
    ASSERT_TRUE(QDir(p.subor(QStringLiteral("settings"))).removeRecursively());
    EXPECT_THROW(zapis_chybu(p.prostredie(), u("x")), EInOutError);
    EXPECT_THROW(zapis_udalost(p.prostredie(), u("x")), EInOutError);
    // A failed log call must not create the missing folder on its own.
    EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings"))));
}

// --- one-line files -----------------------------------------------------

TEST(RiadkoveSubory, WriteReplacesAppendCreatesEmptyTruncates)
{
    test::ProgramovyPriecinok p;
    const QString subor = p.cesta() + u("\\settings\\set_n1.fpl"); // the system's own form
    // Three lines to begin with, so the write below must replace the whole content and not just
    // the first line.
    p.zapis(u("settings/set_n1.fpl"), "prvy\r\ndruhy\r\ntreti\r\n");

    zapis_subor(subor, u("Žilina"));
    EXPECT_EQ(p.citaj(u("settings/set_n1.fpl")), QByteArray("\x8eilina\r\n"));

    vytvor_prazdny_subor(subor);
    // citaj() gives an empty result for a missing file too, so existence is checked separately.
    EXPECT_TRUE(QFile::exists(p.subor(u("settings/set_n1.fpl"))));
    EXPECT_EQ(p.citaj(u("settings/set_n1.fpl")), QByteArray());

    pripis_riadok(subor, u("a"));
    // An empty text still adds a line of its own, a bare CR LF.
    pripis_riadok(subor, QString());
    pripis_riadok(subor, u("c"));
    EXPECT_EQ(p.citaj(u("settings/set_n1.fpl")), QByteArray("a\r\n\r\nc\r\n"));

    const QString novy = p.subor(u("settings/u1.dhl"));
    pripis_riadok(novy, u("jediny"));
    EXPECT_EQ(p.citaj(u("settings/u1.dhl")), QByteArray("jediny\r\n"));

    vytvor_prazdny_subor(p.subor(u("settings/novy.txt")));
    EXPECT_TRUE(QFile::exists(p.subor(u("settings/novy.txt"))));
    EXPECT_EQ(p.citaj(u("settings/novy.txt")), QByteArray());
}

TEST(RiadkoveSubory, ReadsLinesEndingInCrLfOrBoth)
{
    test::ProgramovyPriecinok p;
    const QString subor = p.subor(u("settings/ver.fpl"));
    // Lines count from 1, and a number outside the file, INT_MAX included, gives an empty text
    // instead of an error. CR LF counts as one line end, a lone CR or LF as one each. The last
    // line needs no line end, and bytes are decoded from Windows-1250.
    const struct
    {
        QByteArray obsah;
        int n;
        const char *riadok;
    } pripady[] = {
        {"a\r\nb\rc\nd", 1, "a"},
        {"a\r\nb\rc\nd", 2, "b"},
        {"a\r\nb\rc\nd", 3, "c"},
        {"a\r\nb\rc\nd", 4, "d"},
        {"a\r\nb\rc\nd", 5, ""},
        {"a\r\nb\rc\nd", 0, ""},
        {"a\r\nb\rc\nd", -1, ""},
        {"a\r\nb\rc\nd", INT_MAX, ""},
        {"a\r\n\r\nb\r\n", 2, ""},
        {"a\r\n\r\nb\r\n", 3, "b"},
        {"a\n\rb", 2, ""}, // LF then CR: two line ends
        {"a\n\rb", 3, "b"},
        {"1,3\r\n2,0\r\n", 3, ""}, // two lines, n = 3
        {"", 1, ""},
        {"\r\n", 1, ""},
        {"x\xe1\x9e", 1, "xáž"},
    };
    for (const auto &c : pripady) {
        p.zapis(u("settings/ver.fpl"), c.obsah);
        // A non-empty start value shows that the reader clears the text when the line is empty or
        // doesn't exist.
        QString text = u("predtym");
        citaj_riadok(subor, c.n, text);
        EXPECT_EQ(text, u(c.riadok)) << c.obsah.toStdString() << " n=" << c.n;
        if (c.n == 1) {
            text = u("predtym");
            citaj_prvy_riadok(subor, text);
            EXPECT_EQ(text, u(c.riadok)) << c.obsah.toStdString();
        }
    }
}

TEST(RiadkoveSubory, FileThatCannotBeOpenedReachesTheCaller)
{
    test::ProgramovyPriecinok p;
    const QString chyba = p.subor(u("settings/chyba.fpl"));
    QString text = u("predtym");
    // EXPECT_THROW would hide the exception object, and its path and message are checked here.
    try {
        citaj_prvy_riadok(chyba, text);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError &e) {
        EXPECT_EQ(e.subor, chyba);
        EXPECT_FALSE(e.sprava.isEmpty());
    }
    EXPECT_THROW(citaj_riadok(chyba, 2, text), EInOutError);
    EXPECT_THROW(citaj_riadok(chyba, 0, text), EInOutError);
    EXPECT_THROW(citaj_prvy_riadok(p.subor(u("settings")), text), EInOutError);
    // Failed reads leave the caller's text as it was.
    EXPECT_EQ(text, u("predtym"));

    // Runs as root in CI, so a read-only folder would still be writable: a
    // folder that is a regular file, or that is missing, fails for everyone.
    p.zapis(u("settings/subor"), "x");
    for (const QString &nezapisatelny :
         {p.subor(u("settings/subor/a.txt")), p.subor(u("chyba/a.txt"))}) {
        EXPECT_THROW(vytvor_prazdny_subor(nezapisatelny), EInOutError);
        EXPECT_THROW(zapis_subor(nezapisatelny, u("x")), EInOutError);
        EXPECT_THROW(pripis_riadok(nezapisatelny, u("x")), EInOutError);
    }
    EXPECT_THROW(pripis_riadok(p.subor(u("settings")), u("x")), EInOutError);
    // The failed writes neither created the missing folder nor touched the regular file in the
    // way.
    EXPECT_FALSE(QFile::exists(p.subor(u("chyba"))));
    EXPECT_EQ(p.citaj(u("settings/subor")), QByteArray("x"));
}
