#pragma once

#include "okna/oblast.h"

#include <QObject>

#include <any>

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
    // The drawing's type belongs to the layer that draws it (print/vykres.h).
    std::function<std::any()> zdroj;
    // Shown while this control is shown (the specification's panel).
    const TOvladac *vedla = nullptr;

    // The drawing as zdroj made it; an empty one without zdroj.
    const std::any &Obsah() const;
    // Something the drawing rests on changed: the next read works it out again.
    void zastaraj();
    // Context of the signals that call zastaraj(): they end with the control.
    QObject *kontext() { return &m_kontext; }

private:
    QObject m_kontext;
    Registr &m_registr;
    int m_pozorovatel = 0;
    mutable std::optional<std::any> m_vykres;
};

// The drawing beside the specification.
struct OblastVykres : Oblast
{
    explicit OblastVykres(Registr &registr);

    FUMORA_OVLADAC(TVykresZostavy, VYK_vykres);
};

} // namespace fumora
