#pragma once

#include "okna/formular.h"
#include "okna/oblast.h"
#include "tables/pubstrgrid.h"

#include <functional>

namespace fumora {

class Katalog;
class Prostredie;
class TDatabaza;

// The catalogue update window "Aktualizácia": lists the update files of the
// update folder and merges them into the catalogue by their "SAP_KOD"
// (update/aktualizacia_databazy.cpp).
class TForm_Update : public TFormular
{
public:
    explicit TForm_Update(Prostredie &prostredie);
    // The run the window belongs to.
    Prostredie &prostredie() const { return m_prostredie; }
    ~TForm_Update() override;

    FUMORA_OVLADAC(TLabel, Label1);
    FUMORA_OVLADAC(TLabel, la_ZoznamAktualizacii);
    FUMORA_OVLADAC(TMemo, ZoznamSuborovUPD);
    FUMORA_OVLADAC(TMemo, MemoVystup);
    FUMORA_OVLADAC(TProgressBar, ProgressBar1);
    FUMORA_OVLADAC(TButton, Button1);
    FUMORA_OVLADAC(TButton, Button2); // the catalogue window
    // Ticked: the next showing runs the update at once and closes the
    // window when it went through.
    FUMORA_OVLADAC(TCheckBox, CheckBox1);
    // How the last run ended: the files skipped for want of "SAP_KOD".
    FUMORA_OVLADAC(TLabel, LA_stav);
    // The update file being merged (hidden): line i in row i, field j in column j.
    TPubStrGrid TAB1;
    TMriezka TAB1_ovladac{r, QStringLiteral("TAB1"), TAB1};

    // The catalogue the run merges into and writes back, and the catalogue
    // window that shows it (Button2) and loads it when it holds none.
    void nastav_databazu(Katalog *katalog, TDatabaza *databaza)
    {
        m_katalog = katalog;
        m_databaza = databaza;
    }

    // "settings\TEMP\" of the program folder, a real path with a trailing "/".
    QString priecinok_aktualizacii() const;

    void FormShow();
    // The update files of a folder, one name a line, by name as a Windows
    // folder lists them; "Adresár neexistuje!" for a missing folder.
    static void zoznam_aktualizacii(const QString &priecinok, TMemo &memo);
    // "Aktualizovať".
    void Button1Click() { aktualizuj(); }
    // The run; false when it ended on an error (the message was shown).
    bool aktualizuj();
    // Merges the update grid S into the catalogue grid T and reports; false
    // when either lacks the "SAP_KOD" column, and false with the reason in
    // odmietnute() when S names "SAP_KOD" twice or holds a value the
    // catalogue's file cannot hold (";", a line break); nothing changed then.
    // A run writes, marks and deletes nothing unless all of it succeeded.
    bool zluc_podla_kodu(TPubStrGrid &S, TPubStrGrid &T);
    const QString &odmietnute() const { return m_odmietnute; }

    // Lets the window's events run during a long merge; by default the
    // application's pending events.
    std::function<void()> spracujUdalosti;

private:
    Prostredie &m_prostredie;
    void pridaj(const QString &riadok);
    QString m_odmietnute; // why the last merge refused its file
    // Label1 as the list stands; whether a file is left to merge.
    bool obnov_vyrok();

    Katalog *m_katalog = nullptr;
    TDatabaza *m_databaza = nullptr;
    bool m_bezi = false;
};

} // namespace fumora
