#pragma once

#include "okna/formular.h"
#include "okna/oblast.h"

namespace fumora {

class Prostredie;

class TFUMORA_systems;

// The settings dialog: the user's own data for the header of every new quote,
// kept in the five-line file "settings\set_n1.fpl". It has no cancel: every
// way of closing it saves (the button, Esc, the window's close button).
class TNastavenia : public TFormular
{
public:
    explicit TNastavenia(TFUMORA_systems &hlavne);

    FUMORA_OVLADAC(TPageControl, PageControl1);
    FUMORA_OVLADAC(TTabSheet, TabSheet1, &PageControl1);
    FUMORA_OVLADAC(TTabSheet, TabSheet2, &PageControl1);
    FUMORA_OVLADAC(TTabSheet, TabSheet3, &PageControl1);

    FUMORA_OVLADAC(TLabel, Label1, &TabSheet1);
    FUMORA_OVLADAC(TEdit, Ed_n1, &TabSheet1);
    FUMORA_OVLADAC(TEdit, Ed_n2, &TabSheet1);
    FUMORA_OVLADAC(TLabel, Label2, &TabSheet1);
    FUMORA_OVLADAC(TEdit, Ed_kontakt, &TabSheet1);
    FUMORA_OVLADAC(TLabel, Label3, &TabSheet1);
    FUMORA_OVLADAC(TEdit, Ed_mail, &TabSheet1);
    FUMORA_OVLADAC(TLabel, Label4, &TabSheet1);
    // Shown and written back unchanged; the user cannot edit it.
    FUMORA_OVLADAC(TEdit, ED_ident, &TabSheet1);
    FUMORA_OVLADAC(TButton, Button1, &TabSheet1);

    // No operation reads its state.
    FUMORA_OVLADAC(TCheckBox, CheckBox1, &TabSheet2);
    // The dialog has no frame: every tab has its own way to close it, which
    // saves like Button1.
    FUMORA_OVLADAC(TButton, TL_zavriet2, &TabSheet2);
    FUMORA_OVLADAC(TButton, TL_zavriet3, &TabSheet3);

    // OnShow: loads the fields; the last two tabs only in administrator mode.
    void FormShow();
    void nacitaj_nastavenia();
    void Button1Click() { ulozit_nastavenia(); }
    // Saves the fields and closes the dialog (also after an error).
    void ulozit_nastavenia();

    static QString subor(const Prostredie &prostredie);

private:
    void uloz();

    TFUMORA_systems &m_hlavne;
    bool m_zatvaraPoUlozeni = false;
    // The last save failed: the fields hold what the user typed and the
    // next showing keeps it instead of reading the file again.
    bool m_neulozene = false;
};

} // namespace fumora
