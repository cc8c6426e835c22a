// The version files: a copy the version check downloads and the installed
// version, read and compared as the check does, and the update settings.

#include "tables/funkcie.h"
#include "tests/fuzz/podpora.h"
#include "update/verzia_programu.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fumora::fuzz::priprav();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fumora;
    const QString stiahnuta =
        fuzz::zapis_vstup(QStringLiteral("settings\\down_ver_program.txt"), data, size);
    const QString miestna = fuzz::zapis_vstup(QStringLiteral("settings\\ver_fumora.fpl"), data,
                                              size > 0 ? size - 1 : 0);
    fuzz::zapis_vstup(QStringLiteral("settings\\aktualizacia.fpl"), data, size);
    try {
        QString v;
        QString m;
        QString druhy;
        citaj_prvy_riadok(stiahnuta, v);
        citaj_riadok(stiahnuta, 2, druhy);
        citaj_prvy_riadok(miestna, m);
        [[maybe_unused]] const bool novsia =
            text_na_cislo(fuzz::prostredie(), v) > text_na_cislo(fuzz::prostredie(), m);
    } catch (const EInOutError &) {
    }
    nacitaj_nastavenia_aktualizacie(fuzz::prostredie());
    fuzz::dokonci();
    return 0;
}
