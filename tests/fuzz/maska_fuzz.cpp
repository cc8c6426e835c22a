// A system's mask file: loaded into the mask grid, then the components
// activated from it and the assembly built, on the installation's catalogue.
// The first byte picks the system variant and its DN, the second the height;
// the rest is the mask file.

#include "beh/aplikacia.h"
#include "engine/maska_spec.h"
#include "engine/systemy.h"
#include "tables/funkcie_tabulky.h"
#include "tests/fuzz/podpora.h"

#include <exception>
#include <iterator>

namespace {

// Set up once and used for every input, so each run has to reset what it reads.
fumora::Aplikacia *app = nullptr;

struct Variant
{
    const char *system;
    const char *dn;
    bool sachta;
    bool dvoj;
};

// The first byte is taken modulo the 20 entries: 23 picks index 3, "MONA". Inserting or moving an
// entry changes what the saved inputs select. No entry sets both flags.
const Variant kVarianty[] = {
    {"TRIA", "150", false, false},
    {"TRIA DARA", "180", false, false},
    {"TRIA-RAL", "150", false, false},
    {"MONA", "150", false, false},
    {"FLEXA", "150", false, false},
    {"OVALA", "120/200", false, false},
    {"GASA", "100", false, false},
    {"AERA", "80/125", false, false},
    {"OMNA", "160", false, false},
    {"OMNA", "160", true, false},
    {"OMNA", "160180", false, true},
    {"OMNA NOBILA", "180", false, false},
    {"NOBILA STEEL", "160200", false, true},
    {"PYRA", "180", false, false},
    {"PYRA STEEL", "200", false, false},
    {"KERAMA", "160/160", false, false},
    {"KERAMA", "140/140-160/160", false, true},
    {"VENTA", "140", false, false},
    {"VENTA", "140", true, false},
    {"OMNA-VENTA", "160140", false, false},
};

// Besides usual heights there are a zero, a negative and a text that is no number. The second byte
// is taken modulo 10, so 12 picks "0".
const char *const kVysky[] = {"8", "5", "0", "0,5", "12,25", "25", "3,3", "-4", "abc", "60"};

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
    // Both leading bytes must exist, and size - 2 is unsigned and would wrap round to a huge
    // length.
    if (size < 2)
        return 0;
    const Variant &v = kVarianty[data[0] % std::size(kVarianty)];
    const char *vyska = kVysky[data[1] % std::size(kVysky)];
    const QString subor =
        fuzz::zapis_vstup(QStringLiteral("settings\\maska.csv"), data + 2, size - 2);

    TFUMORA_systems &o = *app->FUMORA_systems;
    // Clears the grid to its largest extent, not just to the current counts, so that nothing of an
    // earlier mask stays.
    o.spec_TABULKA.VymazOblast(0, 0, TPubStrGrid::MaxStlpcov - 1, TPubStrGrid::MaxRiadkov - 1);
    o.spec_TABULKA.SetRowCount(180);
    // A file the loader refuses with an exception is an accepted outcome; the run still ends
    // through dokonci().
    try {
        nacitaj_csv_do_tabulky(o.spec_TABULKA, subor);
    } catch (const std::exception &) {
        fuzz::dokonci();
        return 0;
    }
    // The system, its flags and the DN and height texts are all set before the two handlers below
    // run on this window.
    o.otvoreny_system = QLatin1String(v.system);
    o.vetracia_sachta = v.sachta;
    o.dvojprieduch = v.dvoj;
    o.obr_param = v.sachta ? QStringLiteral(" IS") : v.dvoj ? QStringLiteral(" II") : QString();
    o.SPC_CB_din.setItems({QLatin1String(v.dn)});
    o.SPC_CB_din.setText(QLatin1String(v.dn));
    o.SPC_CB_vyska.setText(QLatin1String(vyska));
    // Outside the try on purpose of the test: an exception from the activation or the build ends
    // the process and so counts as a finding.
    SPC_CB_dinClick(o, app->katalog);
    MASKA_TL_vygenerovat_zostavuClick(o, app->katalog);
    fuzz::dokonci();
    return 0;
}
