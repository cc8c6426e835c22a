// The generator's table: a file opened into it, and the table saved again
// ("Otvoriť", "Uložiť").

#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/pubstrgrid.h"
#include "tests/fuzz/podpora.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fumora::fuzz::priprav();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fumora;
    const QString vstup = fuzz::zapis_vstup(QStringLiteral("generuj.csv"), data, size);
    // The generator window's grid: 20 columns, one header row, no header column.
    TPubStrGrid g;
    g.SetAutoSave(false);
    g.SetColCount(20);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    try {
        nacitaj_csv_do_tabulky(g, vstup);
        uloz_tabulku_csv(g, fuzz::zapis_vstup(QStringLiteral("ulozene.csv"), nullptr, 0));
    } catch (const EInOutError &) {
    } catch (const EPubStrGridError &) {
    }
    fuzz::dokonci();
    return 0;
}
