/*
 * Turns a missing length and a piece length into a number of pieces. The functions share one
 * pattern: cut or round the quotient, then let the rest decide whether another piece is worth
 * adding, each with its own limit. They keep no state, and a piece length of 0 gives 0 instead of
 * a division. The three that return text take their divisor or guard as text too and read it
 * through cislo.
 */
#include "engine/bezne_metre_pomocne.h"

#include "tables/funkcie.h"

#include <cmath>

namespace fumora {

namespace {

// Both operands are converted first, since dividing whole numbers would drop the fraction that
// rounding needs.
long double podiel(long long a, long long b)
{
    return static_cast<long double>(a) / static_cast<long double>(b);
}

// |a / b| never exceeds |a| for a whole b other than 0, so both fit.
long long trunc_podiel(long long a, long long b)
{
    return static_cast<long long>(std::trunc(podiel(a, b)));
}

long long round_podiel(long long a, long long b)
{
    // A tie goes to the even neighbour: 500 / 200 gives 2 and 700 / 200 gives 4.
    return static_cast<long long>(std::nearbyint(podiel(a, b)));
}

// An unreadable guard counts as 0; so does one the error log cannot take.
float cislo(const Prostredie &p, const QString &text)
{
    try {
        return text_na_cislo(p, text);
    } catch (const EInOutError &) {
        return 0.0f;
    }
}

long long po_333(long long a)
{
    // For 3000 mm, 2850 / 333 is 8.55, so 8 layers and 16 pieces. Below 483 mm there is no full
    // layer and the result is 0 or less.
    return 2 * trunc_podiel(a - 150, 333);
}

} // namespace

// The rests are compared in whole numbers: rest > 0,65 b is 100 rest > 65 b.
long long zaokruhli_065(long long a, long long b)
{
    if (b == 0)
        return 0;
    const long long q = trunc_podiel(a, b);
    // The limit itself adds nothing: with b = 1000, a = 2650 gives 2 and 2651 gives 3.
    return q + ((a - q * b) * 100 > 65 * b ? 1 : 0);
}

long long zaokruhli_04(long long a, long long b)
{
    if (b == 0)
        return 0;
    const long long q = trunc_podiel(a, b);
    return q + ((a - q * b) * 10 > 4 * b ? 1 : 0);
}

long long zaokruhli_nad_120(long long a, long long b)
{
    if (b == 0)
        return 0;
    const long long q = trunc_podiel(a, b);
    // Above 9000 mm the rest is ignored: with b = 1000, 8150 gives 9 pieces and so does 9150.
    if (a > 9000)
        return q;
    return q + (a - q * b > 120 ? 1 : 0);
}

long long zaokruhli_plus_160(long long a, long long b)
{
    if (b == 0)
        return 0;
    return round_podiel(a + 160, b);
}

long long podiel_zaokruhleny(long long a, long long b)
{
    return b == 0 ? 0 : round_podiel(a, b);
}

long long podiel_cely(long long a, long long b)
{
    return b == 0 ? 0 : trunc_podiel(a, b);
}

QString pocet_po_333_jeden(const Prostredie &p, long long a, const QString &g)
{
    if (cislo(p, g) == 0.0f)
        return QStringLiteral("0");
    // A float holds whole numbers exactly up to 16777216, so the count survives the cast.
    return cislo_na_text(static_cast<float>(po_333(a)));
}

QString pocet_po_333_dva(const Prostredie &p, long long a, const QString &g)
{
    if (cislo(p, g) == 0.0f)
        return QStringLiteral("0");
    return cislo_na_text(static_cast<float>(po_333(a) + 2));
}

QString delenie_minus_15(const Prostredie &p, long long a, const QString &g)
{
    const float delitel = cislo(p, g);
    if (delitel == 0.0f)
        return QStringLiteral("0");
    return cislo_na_text(static_cast<float>(static_cast<long double>(a) / delitel - 15));
}

long long pocet_kusov_so_zvyskom(long long a, long long b)
{
    if (b == 0)
        return 0;
    const long long q = trunc_podiel(a, b);
    const long long r = a - q * b;
    long long n = q;
    // The rest is compared with strict limits, so one of exactly 250, 200 or 100 mm adds nothing
    // in its class. Examples: 2280 / 330 leaves 300 and gives 6 + 1; 1800 / 500 leaves 300 and
    // gives 3 + 1; 4400 / 1500 leaves 1400 and gives 2 + 2. A piece length from 340 to 350, or of
    // exactly 680, gets whole pieces only.
    if (b < 340) {
        if (670 < r && r < 1000)
            n += 3;
        else if (340 < r && r < 670)
            n += 2;
        else if (250 < r && r < 340)
            n += 1;
    } else if (350 < b && b < 680) {
        if (670 < r && r < 1000)
            n += 2;
        else if (200 < r && r < 670)
            n += 1;
    } else if (b > 680) {
        if (100 < r && r < 1330)
            n += 1;
        else if (r > 1330)
            n += 2;
    }
    return n;
}

} // namespace fumora
