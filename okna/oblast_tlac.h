#pragma once

#include "okna/oblast.h"

namespace fumora {

// The maker's address strip on the main window: contact and address lines
// of this installation, which the printed quote's footer repeats.
struct OblastTlac : Oblast
{
    explicit OblastTlac(Registr &registr);

    FUMORA_OVLADAC(TLabel, zahlavie_Label1); // contact line
    FUMORA_OVLADAC(TLabel, zahlavie_Label2); // address line
};

} // namespace fumora
