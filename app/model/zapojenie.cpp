/*
 * Hands the main window to three hook-up functions in turn; the window must already exist, since
 * its pointer is dereferenced here.
 */
#include "app/model/zapojenie.h"

#include "app/model/aplikacia.h"
#include "engine/bezne_metre.h"
#include "engine/systemy.h"
#include "quote/sucty.h"

namespace fumora {

void zapoj_subsystemy(Aplikacia &aplikacia)
{
    // One line per subsystem, e.g. zapoj_zivotny_cyklus(*aplikacia.FUMORA_systems);
    (void)aplikacia;
    zapoj_systemy(*aplikacia.FUMORA_systems);
    zapoj_bezne_metre(*aplikacia.FUMORA_systems);
    zapoj_sucty(*aplikacia.FUMORA_systems);
}

} // namespace fumora
