// A catalogue update file: the semicolon loader, then the merge by "SAP_KOD"
// into a small catalogue.

#include "beh/aplikacia.h"
#include "tables/funkcie_tabulky.h"
#include "tests/fuzz/podpora.h"

#include <exception>

namespace {
fumora::Aplikacia *app = nullptr;

// Headings, a second heading line and three elements, two with one key.
const char kKatalog[] = "SYSTEM;X;SAP_KOD;POPIS;;;;NAZOV;;;;;;;;CENA\r\n"
                        ";;kod2;;;;;nazov2;;;;;;;;\r\n"
                        "TRIA;;100;a;;150;;Rura;;;;;;;;9,90\r\n"
                        "TRIA;;ABC;b;;150;;Koleno;;;;;;;;12\r\n"
                        "MONA;;abc;c;;;;Kryt;;;;;;;;1,5\r\n";
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace fumora;
    fuzz::priprav();
    app = &fuzz::spusti_program();
    fuzz::zapis_vstup(QStringLiteral("settings\\databaza.csv"),
                      reinterpret_cast<const uint8_t *>(kKatalog), sizeof kKatalog - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fumora;
    TDatabaza &db = *app->Databaza;
    Katalog &katalog = app->katalog;
    TForm_Update &u = *app->Form_Update;
    katalog.TAB1.VymazOblast(0, 0, TPubStrGrid::MaxStlpcov - 1, TPubStrGrid::MaxRiadkov - 1);
    db.TL_nacitaj_databazuClick();
    // The run empties the update grid before each file; here nothing of an
    // earlier input stays, not even beyond the counts.
    u.TAB1.VymazOblast(0, 0, TPubStrGrid::MaxStlpcov - 1, TPubStrGrid::MaxRiadkov - 1);
    u.TAB1.SetRowCount(2);
    const QString subor =
        fuzz::zapis_vstup(QStringLiteral("settings\\TEMP\\FUMORA_UP_fuzz.csv"), data, size);
    try {
        nacitaj_subor_s_oddelovacom(u.TAB1, subor, QLatin1Char(';'));
        u.zluc_podla_kodu(u.TAB1, katalog.TAB1);
    } catch (const std::exception &) {
    }
    fuzz::dokonci();
    return 0;
}
