#include "okna/oblast_vykres.h"

namespace fumora {

TVykresZostavy::TVykresZostavy(Registr &registr, const QString &meno, TOvladac *rodic)
    : TOvladac(registr, meno, rodic)
    , m_registr(registr)
{
    // Heights, sizes and the system are read from the window's controls.
    m_pozorovatel = registr.prihlas([this](TOvladac &o) {
        if (&o == this)
            return;
        if (&o == vedla) {
            setVisible(vedla->Visible());
            return;
        }
        zastaraj();
    });
}

TVykresZostavy::~TVykresZostavy()
{
    m_registr.odhlas(m_pozorovatel);
}

const std::any &TVykresZostavy::Obsah() const
{
    if (!m_vykres)
        m_vykres = zdroj ? zdroj() : std::any();
    return *m_vykres;
}

void TVykresZostavy::zastaraj()
{
    // One notice per change: the view repaints once, after the rebuild.
    if (!m_vykres)
        return;
    m_vykres.reset();
    zmena();
}

OblastVykres::OblastVykres(Registr &registr)
    : Oblast(registr)
{
    // The strip between the specification and the component lists, above
    // the totals.
    VYK_vykres.setBounds(756, 165, 132, 330);
    VYK_vykres.setHint(QStringLiteral("Náčrt komína tak, ako je zostavený"));
    VYK_vykres.Hide();
}

} // namespace fumora
