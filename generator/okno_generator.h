#pragma once

#include "okna/formular.h"
#include "okna/oblast.h"
#include "tables/pubstrgrid.h"

#include <QList>

#include <functional>

namespace fumora {

class Prostredie;

class TFUMORA_systems;

// The batch assembly generator "FUMORA Generátor" (generator/generator.cpp):
// a table of OMNA variants, diameters, heights and angles; each matching row
// is built in the main window as a user would build it, and the assembly's
// name, weights, height and prices go back into the row.
class TGenerator : public TFormular
{
public:
    // Columns of the table.
    enum Stlpec : int {
        Vlastny = 1,
        System = 2,
        Prieduch = 3,
        Sachta = 4,
        Dn1 = 5,
        Dn2 = 6,
        Vyska = 7,
        Nap1 = 8,
        Nap2 = 9,
        PrvyVysledok = 10, // caption of SPC_nazov ... 17 price without VAT
        PoslednyVysledok = 17,
        PocetStlpcov = 20
    };

    // How a run ended.
    struct Beh
    {
        int zostavy = 0;         // rows built
        QList<int> vynechane;    // matching rows whose DN is not in the list (or no height)
        bool zrusene = false;    // cancelled; the rows done keep their results
        int posledny_riadok = 0; // the last row handled
        QString zastavene;       // why the run stopped before the end; empty otherwise
    };

    explicit TGenerator(Prostredie &prostredie);
    // The run the window belongs to.
    Prostredie &prostredie() const { return m_prostredie; }

    FUMORA_OVLADAC(TLabel, Label1);
    TPubStrGrid PubStrGrid1;
    TMriezka PubStrGrid1_ovladac{r, QStringLiteral("PubStrGrid1"), PubStrGrid1};
    FUMORA_OVLADAC(TButton, Button1); // "Otvoriť"
    FUMORA_OVLADAC(TButton, Button2); // "Uložiť"
    FUMORA_OVLADAC(TButton, generovať);
    FUMORA_OVLADAC(TButton, TL_zrusit); // stops a run after its current row
    FUMORA_OVLADAC(TProgressBar, ProgressBar1);
    FUMORA_OVLADAC(TLabel, LA_stav);

    // The main window the run drives.
    void nastav_hlavne_okno(TFUMORA_systems *okno) { m_okno = okno; }

    // The default input file: line 1 of "settings\generator.fpl" (a path
    // below the program folder unless absolute), else "KZ generuj.csv" in
    // the program folder.
    QString predvoleny_subor() const;

    // OnShow: the default input file, when it is there, into the table.
    void FormShow();
    // "Otvoriť": a file picked in the open dialog into the table, without the
    // figures and status of the one it replaces.
    void Button1Click();
    // "Uložiť": the table into a file picked in the save dialog (".csv" added
    // to a name without one).
    void Button2Click();
    // "generovať": the batch run.
    Beh generovaťClick();
    // Cancel: the run stops once the row being built is done.
    void zrus() { m_zrusit = true; }
    bool bezi() const { return m_bezi; }

    // The file's lines into rows 1 ... as they come, field j into column j;
    // cells the file does not reach keep their texts. Throws EInOutError
    // (file) or EPubStrGridError (too large).
    void nacitaj(const QString &subor);
    // Data rows up to the last with a text, columns 1 ... each followed by
    // ";": the file opens back into the same table. Throws EInOutError.
    void uloz(const QString &subor);

    // Lets the windows' events run between rows; by default the
    // application's pending events.
    std::function<void()> spracujUdalosti;

private:
    // A table opened in place of the one shown (nacitaj), said when it fails.
    void otvor_tabulku(const QString &subor);

    Prostredie &m_prostredie;
    void koniec_behu(const Beh &b);

    TFUMORA_systems *m_okno = nullptr;
    bool m_bezi = false;
    bool m_zrusit = false;
};

} // namespace fumora
