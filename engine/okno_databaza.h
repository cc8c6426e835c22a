#pragma once

#include "engine/databaza.h"
#include "okna/formular.h"
#include "okna/oblast.h"
#include "tables/pubstrgrid.h"

#include <map>
#include <memory>
#include <optional>

namespace fumora {

class Prostredie;

// The catalogue window. Hidden in normal work: its grid TAB1 is the
// in-memory element catalogue that every lookup reads (engine/databaza.cpp).
class TDatabaza : public TFormular
{
public:
    explicit TDatabaza(Prostredie &prostredie);
    // The run the window belongs to.
    Prostredie &prostredie() const { return m_prostredie; }
    ~TDatabaza() override;

    FUMORA_OVLADAC(TPanel, Panel1);
    FUMORA_OVLADAC(TButton, TL_nacitaj_databazu, &Panel1);
    FUMORA_OVLADAC(TLabel, LA_databazy, &Panel1);
    FUMORA_OVLADAC(TPageControl, PageControl1);
    FUMORA_OVLADAC(TTabSheet, TabSheet1, &PageControl1); // "databaza"
    FUMORA_OVLADAC(TTabSheet, TabSheet2, &PageControl1); // "nastavenia"
    // The catalogue: line k of the file in row k, field c in column c.
    TPubStrGrid TAB1;
    TMriezka TAB1_ovladac{r, QStringLiteral("TAB1"), TAB1, &TabSheet1};

    // Loads "settings\databaza.csv" of the program folder and shows its path.
    void TL_nacitaj_databazuClick();
    void otvorenie(const QString &subor);
    // The last load read its whole file: TAB1 holds a catalogue (none before
    // the first load, nor after a load that broke off).
    bool nacitana() const { return m_nacitana; }

    // Lookups scan rows 1 ... RowCount-1 and the first match wins.
    bool Existuje_prvok(const QString &kod) const;
    // The row; 1 when none or the text is empty.
    int PrvokToIndex(const QString &text, int stlpec) const;
    // "Prvok neexistuje." (with a message and an error-log line) for a code no
    // row holds; the empty text for the empty code.
    QString Text_Prvok_STLPEC(const QString &kod, int stlpec) const;
    // As above, but an empty code leaves vysledok as it was.
    void Text_Prvok_STLPEC(const QString &kod, int stlpec, QString &vysledok) const;

    // Moves row (column) od to position kam; the rows between close up. The
    // grid's row and column moving by drag.
    void presun_riadok(int od, int kam);
    void presun_stlpec(int od, int kam);

    // The main window's quick-search lists, filled by every load; null: none.
    void nastav_zoznamy(TComboBox *kody, TComboBox *nazvy);

private:
    Prostredie &m_prostredie;
    IndexStlpca &index(int stlpec) const;

    TComboBox *m_kody = nullptr;
    TComboBox *m_nazvy = nullptr;
    bool m_nacitana = false;
    // What the last whole load left behind. Reading the same bytes into a
    // grid nobody has changed since gives the same catalogue, so such a
    // reload (every system choice makes one) skips the parse.
    struct Nahrata
    {
        QString subor;
        QByteArray obsah;
        quint64 verzia = 0;
        int stlpec = 0;
        int riadok = 0;
        TGridRect vyber;
        QList<QPair<int, int>> vysky;
        QList<QPair<int, int>> sirky;
        QStringList kody;
        QStringList nazvy;
    };
    std::optional<Nahrata> m_nahrata;
    mutable std::map<int, std::unique_ptr<IndexStlpca>> m_indexy;
};

} // namespace fumora
