#pragma once

// Small masks and catalogues for the activation and rebuild tests, and a
// fixture that opens a system on them the way the basic settings leave it.

#include "engine/aktivacia.h"
#include "engine/maska_spec.h"
#include "tables/funkcie_tabulky.h"
#include "tests/engine/katalog.h"

#include <map>
#include <utility>
#include <vector>

namespace fumora::test {

// One component row of a mask: its default (column 7) and its code in the
// DN column.
struct RiadokMasky
{
    QString predvolene;
    QString kod;
};

// A mask file of 120 lines and 29 fields, every field closed by ";": rows
// 3, 4 and 5 give the variant and its DNs in the DN column, row 89 the
// description, the others the given codes and numbers.
inline QString maska(int stlpec, const std::map<int, RiadokMasky> &riadky, const QString &dn1,
                     const QString &dn2 = {}, const QString &nazov = QStringLiteral("VARIANT"))
{
    QStringList subor;
    for (int r = 1; r <= 120; ++r) {
        QStringList polia(29);
        if (r == 3)
            polia[stlpec - 1] = nazov;
        else if (r == 4)
            polia[stlpec - 1] = dn1;
        else if (r == 5)
            polia[stlpec - 1] = dn2;
        else if (r == 89)
            polia[2] = QStringLiteral("Popis systému");
        if (const auto it = riadky.find(r); it != riadky.end()) {
            polia[6] = it->second.predvolene;
            polia[stlpec - 1] = it->second.kod;
        }
        subor << polia.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    return subor.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A catalogue element with its code, name, DN I and length A.
inline QString diel(const QString &kod, const QString &dn1 = {}, const QString &dlzka = {})
{
    return riadok_katalogu({{3, kod},
                            {6, dn1},
                            {8, QStringLiteral("Názov ") + kod},
                            {16, QStringLiteral("1")},
                            {22, dlzka}});
}

class Zostava_test : public Aplikacia_test
{
protected:
    // Loads the mask as the system's mask and leaves the basic settings
    // with that DN and height, as the system choice and the user do.
    void otvor(const QString &system, int stlpec, const QString &dn,
               const std::map<int, RiadokMasky> &riadky, const QString &dn2 = {},
               const QString &vyska = QStringLiteral("8"))
    {
        const QString subor = QStringLiteral("settings\\") + system + QStringLiteral(".csv");
        p.zapis(subor, cp1250(maska(stlpec, riadky, dn.left(3), dn2)));
        nacitaj_csv_do_tabulky(okno().spec_TABULKA, p.subor(subor));
        okno().otvoreny_system = system;
        okno().SPC_CB_din.setItems({dn});
        okno().SPC_CB_din.setText(dn);
        okno().SPC_CB_vyska.setText(vyska);
    }
    void zostav() { MASKA_TL_vygenerovat_zostavuClick(okno(), katalog()); }

    // Code and count of every data row, top down.
    std::vector<std::pair<QString, QString>> tabulka()
    {
        std::vector<std::pair<QString, QString>> riadky;
        const TPubStrGrid &t = okno().Tabulka_specifikacie;
        for (int r = 1; r < t.RowCount(); ++r)
            if (!t.Cells(1, r).isEmpty())
                riadky.emplace_back(t.Cells(1, r), t.Cells(3, r));
        return riadky;
    }
};

using Riadky = std::vector<std::pair<QString, QString>>;

} // namespace fumora::test
