// The text-to-number and number-to-text functions on any text, and
// cislo_na_text on any float.

#include "tables/funkcie.h"
#include "tables/kodovanie.h"
#include "tests/fuzz/podpora.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fumora::fuzz::priprav();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fumora;
    const QString text =
        z_cp1250(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    const float x = text_na_cislo(fuzz::prostredie(), text);
    text_na_cele(text);
    format_ceny(text);
    // What the program writes it reads back: the text of a number is a number
    // within the two decimals it keeps.
    const QString zapisane = cislo_na_text(x);
    if (std::isfinite(x)) {
        const float spat = text_na_cislo(fuzz::prostredie(), zapisane);
        // Half a hundredth of rounding, plus the float the text reads back
        // into (",085" is 0.0850000009 and reads back as 0.0900000036).
        const double odchylka = std::fabs(double(spat) - double(x));
        if (std::isnan(spat) ||
            odchylka > 0.005 * std::max(1.0, std::fabs(double(x))) + std::fabs(double(spat)) * 1e-7)
            std::abort();
        if (format_ceny(zapisane) == QLatin1String("---"))
            std::abort();
    }

    if (size >= sizeof(float)) {
        float f;
        std::memcpy(&f, data, sizeof f);
        cislo_na_text(f);
    }
    fuzz::dokonci();
    return 0;
}
