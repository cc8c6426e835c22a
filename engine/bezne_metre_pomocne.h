#pragma once

// Integer helpers of the running-metre calculation: piece counts from a
// length still to fill (a, in mm) and the length of one piece (b, in mm).
// The quotients are taken in extended precision; Round is to the nearest
// integer with ties to even, Trunc cuts toward zero. A negative length gives
// 0 or a negative count, which adds nothing to the specification.

#include <QString>

namespace fumora {

class Prostredie;

// Trunc(a / b), one more when the rest is above 0,65 b; 0 for b = 0.
long long zaokruhli_065(long long a, long long b);
// Trunc(a / b), one more when the rest is above 0,4 b; 0 for b = 0.
long long zaokruhli_04(long long a, long long b);
// Trunc(a / b), one more when the rest is above 120 mm, but only up to
// a = 9000; 0 for b = 0 (the caller reports a missing length).
long long zaokruhli_nad_120(long long a, long long b);
// Round((a + 160) / b); 0 for b = 0 (the caller reports a missing length).
long long zaokruhli_plus_160(long long a, long long b);
// Round(a / b); 0 for b = 0.
long long podiel_zaokruhleny(long long a, long long b);
// Trunc(a / b); 0 for b = 0.
long long podiel_cely(long long a, long long b);

// Pieces per 333 mm of height above the first 150 mm, two a layer, as text;
// g only guards ("0" when it reads as 0), the divisor is always 333.
QString pocet_po_333_jeden(const Prostredie &p, long long a, const QString &g);
// As pocet_po_333_jeden, and two more.
QString pocet_po_333_dva(const Prostredie &p, long long a, const QString &g);
// a / g - 15 as text; "0" when g reads as 0.
QString delenie_minus_15(const Prostredie &p, long long a, const QString &g);

// Trunc(a / b) whole pieces, plus pieces for the rest by the piece length's
// class (below 340, 350 to 680, above 680 mm); 0 for b = 0.
long long pocet_kusov_so_zvyskom(long long a, long long b);

} // namespace fumora
