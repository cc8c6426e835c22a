// A quote file through the whole print path: opened as the open command
// reads it, collected for printing, and laid out into pages. Opening may
// refuse a file; what it accepted must collect and lay out without an error.

#include "beh/aplikacia.h"
#include "print/strana_cp.h"
#include "quote/ponuka_subor.h"
#include "quote/zivotny_cyklus.h"
#include "tests/fuzz/podpora.h"

#include <cstdlib>
#include <exception>

namespace {
fumora::Aplikacia *app = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace fumora;
    fuzz::priprav(true);
    app = &fuzz::spusti_program(true);
#ifndef LLVMFuzzerInitialize
    // The fonts the layout loaded outlive Qt's thread storage in the exit
    // handlers; a fuzzing run that ended well ends here.
    std::atexit([] { std::_Exit(0); });
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fumora;
    TFUMORA_systems &o = *app->FUMORA_systems;
    const QString subor = fuzz::zapis_vstup(QStringLiteral("ponuky\\fuzz.fcp"), data, size);
    fuzz::prazdna_ponuka(o);
    bool otvorena = true;
    try {
        nacitaj_subor_ponuky(o, subor);
    } catch (const std::exception &) {
        otvorena = false;
    }
    if (otvorena) {
        // No catch: an error here ends the program, as it did the print.
        CP_data_nacitaj(o);
        const UdajeStrany u = udaje_strany(o, *app->tlacovy_formular);
        [[maybe_unused]] const auto strany = rozloz_strany(u);
    }
    CP_vynulovat(o);
    fuzz::dokonci();
    return 0;
}
