#include "app/model/zapojenie.h"

#include "app/model/aplikacia.h"

namespace fumora {

void zapoj_subsystemy(Aplikacia &aplikacia)
{
    // One line per subsystem, e.g. zapoj_zivotny_cyklus(*aplikacia.FUMORA_systems);
    (void)aplikacia;
}

} // namespace fumora
