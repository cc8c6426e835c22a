#pragma once

#include "okna/ovladace.h"

// Declares a control as a member named as the control: FUMORA_OVLADAC(TPanel,
// Panel_obsluha) is `TPanel Panel_obsluha{r, "Panel_obsluha"}`, and
// FUMORA_OVLADAC(TButton, TL_x, &Panel_obsluha) puts it on that panel (declare
// the panel first). Further arguments go to the control's constructor.
// clang-format off
#define FUMORA_OVLADAC(Typ, meno, ...) Typ meno{r, QStringLiteral(#meno) __VA_OPT__(,) __VA_ARGS__}
// clang-format on

namespace fumora {

// Base of a group of a window's controls. Windows are put together from such
// groups (one per area or Part), so that several people can add controls
// without editing the same lines; `r` is the window's registry.
struct Oblast
{
    explicit Oblast(Registr &registr)
        : r(registr)
    {}
    Oblast(const Oblast &) = delete;
    Oblast &operator=(const Oblast &) = delete;

    Registr &r;
};

} // namespace fumora
