/*
 * Connects the window FUMORA_systems with the subsystems by calling their zapoj functions, then
 * fills three of its op hooks with lambdas that reach other windows. The windows in aplikacia must
 * already exist, because several are dereferenced here without a test; others are handed over as
 * plain pointers, without ownership. The hooks keep a reference to aplikacia, so it must outlive
 * them.
 */
#include "beh/zapojenie.h"

#include "beh/aplikacia.h"
#include "engine/bezne_metre.h"
#include "engine/databaza.h"
#include "engine/maska_spec.h"
#include "engine/prvok_info.h"
#include "engine/redukcie.h"
#include "engine/rychle_vyhladanie.h"
#include "engine/specifikacia.h"
#include "engine/systemy.h"
#include "generator/generator.h"
#include "predaj/okno_porovnanie.h"
#include "predaj/pult.h"
#include "print/udalosti_tlace.h"
#include "print/vykres.h"
#include "quote/nastroje_ponuky.h"
#include "quote/ponuka_subor.h"
#include "quote/sucty.h"
#include "quote/udalosti_specifikacie.h"
#include "quote/zivotny_cyklus.h"
#include "update/verzia_programu.h"

namespace fumora {

void zapoj_subsystemy(Aplikacia &aplikacia)
{
    Katalog &katalog = aplikacia.katalog;
    zapoj_databazu(*aplikacia.FUMORA_systems, *aplikacia.Databaza);
    zapoj_specifikaciu(*aplikacia.FUMORA_systems, katalog);
    zapoj_systemy(*aplikacia.FUMORA_systems, katalog);
    zapoj_sucasti(*aplikacia.FUMORA_systems, katalog);
    zapoj_redukcie(*aplikacia.FUMORA_systems, katalog);
    zapoj_prvok_info(*aplikacia.FUMORA_systems, *aplikacia.Prvok_info, katalog);
    zapoj_bezne_metre(*aplikacia.FUMORA_systems, katalog);
    zapoj_zivotny_cyklus(*aplikacia.FUMORA_systems);
    zapoj_sucty(*aplikacia.FUMORA_systems);
    zapoj_aktualizaciu(*aplikacia.FUMORA_systems, aplikacia.Form_Update.get(), &katalog,
                       aplikacia.Databaza.get());
    zapoj_ponuka_subor(*aplikacia.FUMORA_systems);
    zapoj_pohlad_specifikacie(*aplikacia.FUMORA_systems, katalog);
    zapoj_rychle_vyhladanie(*aplikacia.FUMORA_systems, katalog);
    // Without a generator window its wiring is left out, and zobraz_generator below then does
    // nothing.
    if (aplikacia.Generator)
        zapoj_generator(*aplikacia.Generator, *aplikacia.FUMORA_systems);
    zapoj_nastroje_ponuky(*aplikacia.FUMORA_systems, aplikacia.Najst_ponuku.get());
    zapoj_tlac(*aplikacia.FUMORA_systems, *aplikacia.tlacovy_formular, aplikacia.katalog);
    zapoj_porovnanie(*aplikacia.FUMORA_systems, *aplikacia.Porovnanie);
    zapoj_vykres(*aplikacia.FUMORA_systems, aplikacia.katalog);
    zapoj_pult(*aplikacia.FUMORA_systems, *aplikacia.tlacovy_formular,
               aplikacia.Najst_ponuku.get());

    Operacie &op = aplikacia.FUMORA_systems->op;
    // The hooks look the window up when they are called, not now, so one that is missing at that
    // moment turns the call into nothing.
    op.zobraz_nastavenia = [&aplikacia] {
        if (aplikacia.Nastavenia)
            aplikacia.Nastavenia->ShowModal();
    };
    op.zobraz_generator = [&aplikacia] {
        if (aplikacia.Generator)
            aplikacia.Generator->Show();
    };
    op.tlac_bez_cien = [&aplikacia](bool viditelne) {
        if (aplikacia.tlacovy_formular)
            aplikacia.tlacovy_formular->TL_tlac_bez_cien.setVisible(viditelne);
    };
}

} // namespace fumora
