#pragma once

#include "okna/formular.h"
#include "okna/oblast.h"
#include "quote/zoznam_ponuk.h"
#include "tables/pubstrgrid.h"

#include <functional>
#include <optional>
#include <vector>

namespace fumora {

class Prostredie;

// "Nájsť ponuku": the quotes of the quotes folder in a list that the search
// box narrows as the user types (without regard to diacritics or case) and
// whose columns sort by a click on their title. Enter, a double-click or
// "Otvoriť" opens the chosen quote through otvor (the quote menu's open).
// It is the dealer's desk too: each quote's state, "po platnosti" and due
// follow-ups marked, a filter by state, the state set for the chosen quote,
// and at the bottom the open quotes with their sum and the counts by state.
// A job's quotes stand together while no column sorts.
class TNajst_ponuku : public TFormular
{
public:
    explicit TNajst_ponuku(Prostredie &prostredie);
    // The run the window belongs to.
    Prostredie &prostredie() const { return m_prostredie; }

    FUMORA_OVLADAC(TLabel, LA_hladaj);
    FUMORA_OVLADAC(TEdit, ED_hladaj);
    FUMORA_OVLADAC(TLabel, LA_pocet);
    FUMORA_OVLADAC(TLabel, LA_filter_stavu);
    // "Všetky stavy", then the five states.
    FUMORA_OVLADAC(TComboBox, CB_filter_stavu);
    // Row 0 the column titles, then one quote a row in the list's order.
    TPubStrGrid zoznam;
    TMriezka LV_ponuky{r, QStringLiteral("LV_ponuky"), zoznam};
    FUMORA_OVLADAC(TLabel, LA_nastav_stav);
    FUMORA_OVLADAC(TComboBox, CB_nastav_stav);
    FUMORA_OVLADAC(TButton, TL_nastav_stav);
    FUMORA_OVLADAC(TButton, TL_pripomenut);
    FUMORA_OVLADAC(TLabel, LA_otvorene);
    FUMORA_OVLADAC(TLabel, LA_stavy);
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

    // The chosen quote gets the state of CB_nastav_stav, or a follow-up
    // asked for in two input boxes; the list is read again after.
    void nastav_stav_vybranej();
    void pripomenut_vybranej();
    // Carries a change out (the open quote through its window, another one
    // in its file); the reason when it failed. Unset: nothing changes.
    std::function<std::optional<QString>(const QString &subor, const ZmenaStavu &zmena)> zmen_stav;
    // The desk's figures of the quotes the search text matches.
    const PultPonuk &pult() const { return m_pult; }

private:
    Prostredie &m_prostredie;
    void ukaz();
    // The state box and the follow-up button of the chosen quote.
    void ukaz_vybranu();

    void zmen_vybranu(const ZmenaStavu &zmena);
    QString m_priecinok;
    PultPonuk m_pult;
    PamatZoznamuPonuk m_pamat;
    std::vector<ZhrnutiePonuky> m_ponuky;
    std::vector<int> m_zobrazene;
    StlpecPonuky m_stlpec = StlpecPonuky::Pocet; // Pocet: file order
    bool m_zostupne = false;
};

} // namespace fumora
