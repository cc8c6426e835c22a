// A quote file: the grid table file loader, then the window restored from the
// grid, as opening a quote does.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "quote/ponuka_subor.h"
#include "quote/zivotny_cyklus.h"
#include "tests/fuzz/podpora.h"

#include <exception>

namespace {
fumora::ZaznamPlatforma *platforma = nullptr;
fumora::Aplikacia *app = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace fumora;
    fuzz::priprav(true);
    platforma = new ZaznamPlatforma({});
    app = new Aplikacia(fuzz::prostredie(), *platforma);
    app->vytvor_okna();
    app->Databaza->TL_nacitaj_databazuClick();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fumora;
    TFUMORA_systems &o = *app->FUMORA_systems;
    const QString subor = fuzz::zapis_vstup(QStringLiteral("ponuky\\fuzz.fcp"), data, size);
    // A fresh grid for each input, as closing a quote leaves it.
    o.CP_data_tabulka.VymazOblast(0, 0, TPubStrGrid::MaxStlpcov - 1, TPubStrGrid::MaxRiadkov - 1);
    o.CP_data_tabulka.SetRowCount(5);
    o.CP_data_tabulka.SetColCount(cp_data::STLPCOV);
    try {
        o.CP_data_tabulka.LoadFromFile(subor);
        CP_data_vycitaj(o);
    } catch (const std::exception &) {
    }
    CP_vynulovat(o);
    fuzz::dokonci();
    return 0;
}
