#pragma once

#include "okna/formular.h"
#include "okna/oblast.h"
#include "quote/zoznam_ponuk.h"
#include "tables/pubstrgrid.h"

#include <functional>
#include <vector>

namespace fumora {

class Prostredie;

// "Nájsť ponuku": the quotes of the quotes folder in a list that the search
// box narrows as the user types (without regard to diacritics or case) and
// whose columns sort by a click on their title. Enter, a double-click or
// "Otvoriť" opens the chosen quote through otvor (the quote menu's open).
class TNajst_ponuku : public TFormular
{
public:
    explicit TNajst_ponuku(Prostredie &prostredie);
    // The run the window belongs to.
    Prostredie &prostredie() const { return m_prostredie; }

    FUMORA_OVLADAC(TLabel, LA_hladaj);
    FUMORA_OVLADAC(TEdit, ED_hladaj);
    FUMORA_OVLADAC(TLabel, LA_pocet);
    // Row 0 the column titles, then one quote a row in the list's order.
    TPubStrGrid zoznam;
    TMriezka LV_ponuky{r, QStringLiteral("LV_ponuky"), zoznam};
    FUMORA_OVLADAC(TButton, TL_otvorit);
    FUMORA_OVLADAC(TButton, TL_zavriet);

    // Reads every quote of the folder and shows them under the search text.
    void nacitaj(const QString &priecinok);
    // Shows the quotes the search text matches, in the chosen order.
    void filtruj();
    // A click on a column's title: sorts by it, a second click reverses.
    void zorad(StlpecPonuky stlpec);

    const std::vector<ZhrnutiePonuky> &ponuky() const { return m_ponuky; }
    // Indices into ponuky() of the rows shown, top to bottom.
    const std::vector<int> &zobrazene() const { return m_zobrazene; }
    // The quote of the list's current row; null when none is chosen.
    const ZhrnutiePonuky *vybrana() const;

    // Opens the chosen quote (an unreadable file is refused with a message).
    void otvor_vybranu();
    std::function<void(const QString &subor)> otvor;

private:
    Prostredie &m_prostredie;
    void ukaz();

    PamatZoznamuPonuk m_pamat;
    std::vector<ZhrnutiePonuky> m_ponuky;
    std::vector<int> m_zobrazene;
    StlpecPonuky m_stlpec = StlpecPonuky::Pocet; // Pocet: file order
    bool m_zostupne = false;
};

} // namespace fumora
