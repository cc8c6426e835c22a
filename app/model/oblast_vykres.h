#pragma once

#include "app/model/oblast.h"
#include "predaj/vykres.h"

#include <QObject>

#include <functional>
#include <optional>

namespace fumora {

// The pane with the drawing of the built chimney. The drawing is worked out
// again only when it is read after a change (the view reads it once per
// repaint), since a rebuild writes the specification cell by cell.
class TVykresZostavy : public TOvladac
{
public:
    TVykresZostavy(Registr &registr, const QString &meno, TOvladac *rodic = nullptr);
    ~TVykresZostavy() override;

    // Works the drawing out of the window as it is; unset: none is drawn.
    std::function<predaj::Vykres()> zdroj;
    // Shown while this control is shown (the specification's panel).
    const TOvladac *vedla = nullptr;

    const predaj::Vykres &Vykres() const;
    // Something the drawing rests on changed: the next read works it out again.
    void zastaraj();
    // Context of the signals that call zastaraj(): they end with the control.
    QObject *kontext() { return &m_kontext; }

private:
    QObject m_kontext;
    Registr &m_registr;
    int m_pozorovatel = 0;
    mutable std::optional<predaj::Vykres> m_vykres;
};

// The drawing beside the specification.
struct OblastVykres : Oblast
{
    explicit OblastVykres(Registr &registr);

    FUMORA_OVLADAC(TVykresZostavy, VYK_vykres);
};

} // namespace fumora
