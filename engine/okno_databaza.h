#pragma once

#include "engine/katalog.h"
#include "okna/formular.h"
#include "okna/oblast.h"

namespace fumora {

class Prostredie;

// The catalogue window. Hidden in normal work: it shows the run's catalogue
// (engine/katalog.h) and fills the main window's quick-search lists from it.
class TDatabaza : public TFormular
{
public:
    TDatabaza(Prostredie &prostredie, Katalog &katalog);
    // The run the window belongs to.
    Prostredie &prostredie() const { return m_prostredie; }
    ~TDatabaza() override;

    FUMORA_OVLADAC(TPanel, Panel1);
    FUMORA_OVLADAC(TButton, TL_nacitaj_databazu, &Panel1);
    FUMORA_OVLADAC(TLabel, LA_databazy, &Panel1);
    FUMORA_OVLADAC(TPageControl, PageControl1);
    FUMORA_OVLADAC(TTabSheet, TabSheet1, &PageControl1); // "databaza"
    FUMORA_OVLADAC(TTabSheet, TabSheet2, &PageControl1); // "nastavenia"
    TMriezka TAB1_ovladac;

    // Loads "settings\databaza.csv" of the program folder into the catalogue
    // and shows its path.
    void TL_nacitaj_databazuClick();
    Katalog &katalog() const { return m_katalog; }

    // The main window's quick-search lists, filled by every load; null: none.
    void nastav_zoznamy(TComboBox *kody, TComboBox *nazvy);

private:
    Prostredie &m_prostredie;
    Katalog &m_katalog;
    TComboBox *m_kody = nullptr;
    TComboBox *m_nazvy = nullptr;
};

} // namespace fumora
