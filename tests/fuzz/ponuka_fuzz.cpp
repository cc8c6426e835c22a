// A quote file: the grid table file loader, then the window restored from the
// grid, as opening a quote does.

#include "beh/aplikacia.h"
#include "quote/ponuka_subor.h"
#include "quote/zivotny_cyklus.h"
#include "tests/fuzz/podpora.h"

#include <exception>

namespace {
fumora::Aplikacia *app = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace fumora;
    fuzz::priprav(true);
    app = &fuzz::spusti_program(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fumora;
    TFUMORA_systems &o = *app->FUMORA_systems;
    const QString subor = fuzz::zapis_vstup(QStringLiteral("ponuky\\fuzz.fcp"), data, size);
    fuzz::prazdna_ponuka(o);
    try {
        o.CP_data_tabulka.LoadFromFile(subor);
        CP_data_vycitaj(o);
    } catch (const std::exception &) {
    }
    CP_vynulovat(o);
    fuzz::dokonci();
    return 0;
}
