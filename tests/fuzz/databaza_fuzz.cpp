// The catalogue loader, followed by the lookups every other part makes.

#include "beh/aplikacia.h"
#include "tests/fuzz/podpora.h"

namespace {
fumora::Aplikacia *app = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace fumora;
    fuzz::priprav();
    app = &fuzz::spusti_program();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fumora;
    TDatabaza &db = *app->Databaza;
    Katalog &katalog = app->katalog;
    // Each input on its own: what an earlier one left in the grid goes.
    katalog.TAB1.VymazOblast(0, 0, TPubStrGrid::MaxStlpcov - 1, TPubStrGrid::MaxRiadkov - 1);
    fuzz::zapis_vstup(QStringLiteral("settings\\databaza.csv"), data, size);
    db.TL_nacitaj_databazuClick();
    const QString kod = katalog.TAB1.Cells(3, katalog.TAB1.RowCount() > 3 ? 3 : 1);
    katalog.Existuje_prvok(kod);
    katalog.PrvokToIndex(kod, 3);
    katalog.Text_Prvok_STLPEC(kod, 16);
    katalog.Text_Prvok_STLPEC(QStringLiteral("neexistuje"), 8);
    fuzz::dokonci();
    return 0;
}
