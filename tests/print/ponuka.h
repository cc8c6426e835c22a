/*
 * Builds sample input for print layout: small structs with Slovak default texts, and inline
 * functions that turn them into cells of a TPubStrGrid. prvky makes a list of elements,
 * riadok_specifikacie widens each one to 25 cells, and both fill functions put the shared heading
 * row above them. napln_specifikaciu writes that table from column 0, row 0, while napln_ponuku
 * writes it from column 2, row 111, below the composition's own cells. Both clear the grid first,
 * so one grid can be filled again for the next case.
 */
#pragma once

// Collected quotes for the print tests: the quote grid filled in the layout
// that collecting a quote writes (composition rows 101-110, the
// specification from row 111), and the page data around it.

#include "print/strana_cp.h"
#include "tables/pubstrgrid.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fumora::test {

// Numbers are text with a decimal comma. The _v fields hold the amounts for two compositions
// (125,5 becomes 251, 1000 becomes 2000) and are not computed from mnozstvo, so a case that checks
// them sets mnozstvo to 2. The _s prices are 1.23 times the plain ones.
struct Zlozenie
{
    QString system = QStringLiteral("TRIA");
    QString vyska = QStringLiteral("8,5");
    QString dn1 = QStringLiteral("150");
    QString dn2;
    QString meno = QStringLiteral("Komín číslo 1");
    QString charakteristika = QStringLiteral("Nerezový izolovaný komín");
    QString mnozstvo = QStringLiteral("1");
    QString hmotnost = QStringLiteral("125,5"), hmotnost_v = QStringLiteral("251");
    QString cena = QStringLiteral("1000"), cena_s = QStringLiteral("1230");
    QString cena_v = QStringLiteral("2000"), cena_v_s = QStringLiteral("2460");
};

// One specification row (25 columns) of an element.
struct Prvok
{
    QString kod;
    QString nazov;
    QString pocet = QStringLiteral("2");
    QString obrazok;
    QString tlacovy_kod;
};

// Cells not assigned here (0, 9, 11, 15, 18, 19, 23, 24) stay empty. The row totals are fixed for
// a count of 2, such as 12,92 and 25,84; another pocet does not change them.
inline QStringList riadok_specifikacie(const Prvok &p)
{
    QStringList r(25);
    r[1] = p.kod;
    r[2] = p.nazov;
    r[3] = p.pocet;
    r[4] = QStringLiteral("10,5");
    r[5] = QStringLiteral("21");
    r[6] = QStringLiteral("1,25");
    r[7] = QStringLiteral("2,5");
    r[8] = QStringLiteral("1000");
    r[10] = QStringLiteral("1000");
    r[12] = QStringLiteral("TRIA");
    r[13] = p.obrazok;
    r[14] = QStringLiteral("150");
    r[16] = QStringLiteral("izolácia 25 mm");
    r[17] = QStringLiteral("nerez 316L");
    r[20] = QStringLiteral("12,92");
    r[21] = QStringLiteral("25,84");
    r[22] = p.tlacovy_kod;
    return r;
}

// Elements "P001", "P002", ... named "Rúra číslo n".
inline std::vector<Prvok> prvky(int pocet)
{
    std::vector<Prvok> v;
    // The number is padded to three digits, so 7 gives P007, while 1000 would give the longer
    // P1000.
    for (int i = 1; i <= pocet; ++i)
        v.push_back({QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                     QStringLiteral("Rúra číslo %1").arg(i),
                     QStringLiteral("2"),
                     {},
                     {}});
    return v;
}

// The specification table's heading row.
inline QStringList hlavicka_specifikacie()
{
    return {QStringLiteral("-"),
            QStringLiteral("KÓD"),
            QStringLiteral("NÁZOV"),
            QStringLiteral("POČET"),
            QStringLiteral("CENA/KS"),
            QStringLiteral("CENA"),
            QStringLiteral("kg / ks"),
            QStringLiteral("KG  ="),
            QStringLiteral("DĹŽKA"),
            QStringLiteral("AB"),
            QStringLiteral("BC"),
            QStringLiteral("P"),
            QStringLiteral("SYSTEM"),
            QStringLiteral("OBR"),
            QStringLiteral("DIN I"),
            QStringLiteral("DIN II"),
            QStringLiteral("INFO 1"),
            QStringLiteral("-"),
            QStringLiteral("-"),
            QString(),
            QStringLiteral("CENA/KS"),
            QStringLiteral("CENA"),
            QString(),
            QString(),
            QString()};
}

// The main window's specification table: the heading row, then the elements.
inline void napln_specifikaciu(TPubStrGrid &t, const std::vector<Prvok> &riadky)
{
    t.Clear();
    t.SetColCount(25);
    t.SetRowCount(int(riadky.size()) + 1);
    const QStringList hlavicka = hlavicka_specifikacie();
    for (int c = 0; c < 25; ++c)
        t.SetCell(c, 0, hlavicka[c]);
    for (size_t r = 0; r < riadky.size(); ++r) {
        const QStringList bunky = riadok_specifikacie(riadky[r]);
        for (int c = 0; c < 25; ++c)
            t.SetCell(c, int(r) + 1, bunky[c]);
    }
}

inline void napln_ponuku(TPubStrGrid &g, const Zlozenie &z, const std::vector<Prvok> &riadky)
{
    const QStringList hlavicka = hlavicka_specifikacie();
    // R counts the heading too: 30 elements give 31 rows.
    const int R = int(riadky.size()) + 1;
    g.Clear();
    g.SetColCount(50);
    // The table's last row is 110 + R, so R + 120 rows leave nine empty ones after it.
    g.SetRowCount(R + 120);
    for (int r = 101; r <= 110; ++r) {
        g.SetCell(0, r, QStringLiteral("CP"));
        g.SetCell(1, r, QStringLiteral("1"));
    }
    const QString nazvy[] = {z.system, z.vyska, QStringLiteral("8"),
                             z.dn1,    z.dn2,   QStringLiteral("NEREZ")};
    for (int i = 0; i < 6; ++i)
        g.SetCell(2 + i, 102, nazvy[i]);
    const QString vahy[] = {z.hmotnost, z.hmotnost_v, z.cena, z.cena_s, z.cena_v, z.cena_v_s};
    for (int i = 0; i < 6; ++i)
        g.SetCell(3 + i, 106, vahy[i]);
    g.SetCell(3, 107, z.mnozstvo);
    g.SetCell(4, 107, z.meno);
    g.SetCell(5, 107, z.charakteristika);
    g.SetCell(2, 110, QStringLiteral("info tab"));
    // Row 110 states the size of the table that follows, heading included.
    g.SetCell(3, 110, QString::number(R));
    g.SetCell(4, 110, QStringLiteral("25"));
    for (int r = 0; r < R; ++r) {
        g.SetCell(0, 111 + r, QStringLiteral("CP"));
        g.SetCell(1, 111 + r, QStringLiteral("1"));
        // Table row 0 is the heading, so table row r holds element r - 1.
        const QStringList bunky = r == 0 ? hlavicka : riadok_specifikacie(riadky[size_t(r - 1)]);
        for (int c = 0; c < 25; ++c)
            g.SetCell(2 + c, 111 + r, bunky[c]);
    }
}

} // namespace fumora::test
