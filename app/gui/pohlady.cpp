/*
 * Gives each window that Aplikacia announces a widget chosen by the window's dynamic type, and
 * owns these widgets in order of creation. The constructor registers the control bindings and
 * installs the hooks; from then on priVytvoreniOkna leads to vytvor, which records the pair that
 * the two lookups search.
 */
#include "app/gui/pohlady.h"
#include "tables/prostredie.h"

#include "app/gui/okno_databazy.h"
#include "app/gui/pohlad_hlavneho_okna.h"
#include "app/gui/pohlad_najst_ponuku.h"
#include "app/gui/pohlad_okna.h"
#include "app/gui/pohlad_prvok_info.h"
#include "app/gui/pohlad_specifikacie.h"
#include "app/gui/pohlad_tlac.h"
#include "app/gui/pohlad_vykresu.h"
#include "beh/aplikacia.h"
#include "generator/okno_generator.h"
#include "quote/okno_najst_ponuku.h"

#include <QCoreApplication>

namespace fumora {

Pohlady::Pohlady(Aplikacia &aplikacia)
{
    registruj_pohlad_specifikacie();
    registruj_pohlad_vykresu();
    // The hook keeps this pointer, so no window may be created through it once this object is
    // gone.
    aplikacia.priVytvoreniOkna = [this, &aplikacia](TFormular &okno) {
        vytvor(aplikacia.prostredie(), okno);
    };
    aplikacia.spracujUdalosti = [] {
        // Waits for an event when none is pending, so a loop calling this does not spin.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
}

// A view with the main view as its parent would be deleted by that parent and again by its own
// unique_ptr if the main view went first.
Pohlady::~Pohlady()
{
    // Secondary windows first, the main window last.
    while (!m_pohlady.empty())
        m_pohlady.pop_back();
}

void Pohlady::vytvor(Prostredie &prostredie, TFormular &okno)
{
    std::unique_ptr<QWidget> w;
    if (auto *hlavne = dynamic_cast<TFUMORA_systems *>(&okno))
        w = std::make_unique<PohladHlavnehoOkna>(*hlavne);
    else if (auto *databaza = dynamic_cast<TDatabaza *>(&okno))
        w = std::make_unique<PohladDatabazy>(*databaza);
    else if (auto *info = dynamic_cast<TPrvok_info *>(&okno))
        w = std::make_unique<PohladPrvokInfo>(prostredie, *info, hlavnyPohlad());
    else if (auto *najst = dynamic_cast<TNajst_ponuku *>(&okno))
        w = std::make_unique<PohladNajstPonuku>(*najst, hlavnyPohlad());
    else if (auto *tlac = dynamic_cast<Ttlacovy_formular *>(&okno))
        w = std::make_unique<PohladTlace>(prostredie, *tlac, hlavnyPohlad());
    else if (dynamic_cast<TGenerator *>(&okno)) {
        // A long run: a window of its own, minimised without the main window.
        w = std::make_unique<PohladOkna>(prostredie, okno);
        w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    } else // over the main window once it exists
        w = std::make_unique<PohladOkna>(prostredie, okno,
                                         m_pohlady.empty() ? nullptr : hlavnyPohlad());
    // Recorded only once built, so the main view is not yet found during its own construction.
    m_pohlady.emplace_back(&okno, std::move(w));
}

// The cast reads the window object itself, so recorded windows must still be alive here; pohlad
// compares only addresses.
QWidget *Pohlady::hlavnyPohlad() const
{
    for (const auto &[o, w] : m_pohlady)
        if (dynamic_cast<const TFUMORA_systems *>(o))
            return w.get();
    return nullptr;
}

QWidget *Pohlady::pohlad(const TFormular &okno) const
{
    for (const auto &[o, w] : m_pohlady)
        if (o == &okno)
            return w.get();
    return nullptr;
}

} // namespace fumora
