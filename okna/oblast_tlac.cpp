#include "okna/oblast_tlac.h"

#include "tables/vyrobca.h"

namespace fumora {

OblastTlac::OblastTlac(Registr &registr)
    : Oblast(registr)
{
    // On the strip of the quote area, which is declared before this group.
    TOvladac *pas = r.najdi(QStringLiteral("Panel_zahlavie"));
    zahlavie_Label2.setParent(pas);
    zahlavie_Label2.setCaption(QStringLiteral(FUMORA_ADRESA));
    zahlavie_Label2.setBounds(10, 2, 900, 18);
    zahlavie_Label1.setParent(pas);
    zahlavie_Label1.setCaption(QStringLiteral(FUMORA_KONTAKT));
    zahlavie_Label1.setBounds(10, 20, 900, 18);
}

} // namespace fumora
