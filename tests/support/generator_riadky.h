#pragma once

// Generator rows of every OMNA kind for the benchmark and the long run: one
// flue, with a shaft, two flues; every DN; heights 3 to 14 m; both angles.

#include "tables/pubstrgrid.h"

#include <QStringList>

namespace fumora::test {

// Rows 1 ... riadkov of the generator's table (row 0 is its header).
inline void vypln_omna_riadky(TPubStrGrid &t, int riadkov)
{
    const QStringList jedna = {QStringLiteral("140"), QStringLiteral("160"), QStringLiteral("180"),
                               QStringLiteral("200")};
    const QStringList dvoj = {QStringLiteral("180180"), QStringLiteral("200200"),
                              QStringLiteral("140180"), QStringLiteral("140200"),
                              QStringLiteral("160180"), QStringLiteral("160200"),
                              QStringLiteral("180200")};
    t.SetRowCount(riadkov + 1);
    for (int r = 1; r <= riadkov; ++r) {
        const int druh = r % 3;
        const QString dn = druh == 2 ? dvoj.at(r % dvoj.size()) : jedna.at(r % jedna.size());
        const QStringList bunky = {
            QString(),
            QStringLiteral("riadok %1").arg(r),
            QStringLiteral("OMNA"),
            druh == 2 ? QStringLiteral("2") : QStringLiteral("1"),
            druh == 1 ? QStringLiteral("1") : QStringLiteral("0"),
            druh == 2 ? dn.left(3) : dn,
            druh == 2 ? dn.mid(3) : QString(),
            QString::number(3 + r % 12),
            r % 2 ? QStringLiteral("45") : QStringLiteral("90"),
            r % 5 ? QStringLiteral("90") : QStringLiteral("45"),
        };
        for (int c = 0; c < bunky.size(); ++c)
            t.SetCell(c, r, bunky.at(c));
    }
}

} // namespace fumora::test
