#pragma once

// The main window `TFUMORA_systems` as a headless model: its state fields,
// its controls, its grids and the operations of the shell.
//
// Controls are grouped by area, one struct per area in its own header
// (oblast_*.h), and the window inherits every group, so a control is reached
// by its own name: `okno.Panel_obsluha`, `okno.CH_BM_auto`. To add controls,
// declare them with FUMORA_OVLADAC in the group of your area (or add a new
// group header and one base below); set their design-time properties in the
// group's constructor. Any control is also found by name: `okno.ovladac("x")`.
//
// Operations of later Parts are free functions over the window in their own
// folders; the shell calls them through the hooks in `op` (operacie.h).

#include "okna/formular.h"
#include "okna/oblast_menu.h"
#include "okna/oblast_ponuka.h"
#include "okna/oblast_shell.h"
#include "okna/oblast_specifikacia.h"
#include "okna/oblast_sucasti.h"
#include "okna/oblast_system.h"
#include "okna/oblast_tlac.h"
#include "okna/oblast_vykres.h"
#include "okna/operacie.h"
#include "okna/zoznam_hodnot.h"

#include <memory>
#include <optional>

#include <QSet>

namespace fumora {

class Program;

class TFUMORA_systems : public TFormular,
                        public OblastShell,
                        public OblastMenu,
                        public OblastSystem,
                        public OblastSpecifikacia,
                        public OblastPonuka,
                        public OblastSucasti,
                        public OblastTlac,
                        public OblastVykres
{
public:
    explicit TFUMORA_systems(Program &program);
    Program &program() const { return m_program; }

    // --- State fields
    // Program folder with a trailing "/"; every data path is built on it.
    QString cesta;
    QString cesta_ponuky; // cesta + "ponuky/"
    QString nazov_cenovej_ponuky;
    QString nazov_cenovej_ponuky_vygenerovany;
    // Full path of the file the open quote was read from or saved to
    // through the save dialog; empty otherwise. A quote read from the quotes
    // folder, or saved through the dialog, is saved over its file.
    QString cesta_otvoreneho_suboru;
    bool ulozena_cez_dialog = false;
    // The quote data as last written or read; a close that finds it changed
    // since then saves it again rather than dropping the changes.
    QString obsah_pri_ulozeni;
    // The file the open quote was read from (also when opened read-only) and
    // its bytes' fingerprint as read or last written: a save over it that
    // finds other bytes there would drop another copy's changes.
    QString cesta_precitaneho_suboru;
    QByteArray odtlacok_precitaneho;
    // The lock that tells other copies this quote is open here.
    std::shared_ptr<void> zamok_ponuky;
    // Held while this run owns the recovery copy: a copy whose owner still
    // runs is never offered or removed by another run.
    std::shared_ptr<void> zamok_obnovy;
    // A batch of builds owns the window (quote/zivotny_cyklus.h DavkaZostav):
    // its rows' quotes are nobody's work to recover, and the quotes folder
    // does not change between them, so its next number is found once.
    bool davka_zostav = false;
    std::optional<int> cislo_davky;
    QString otvoreny_system;
    bool ponuka_ulozena = false;
    // The installer was started: the quote was saved (or dropped by the
    // user) before, and the close that follows asks nothing.
    bool instalator_spusteny = false;
    bool admin_mode = false;
    bool dvojprieduch = false;
    bool vetracia_sachta = false;
    QString obr_param;
    int DN_v_stlpci = 0;
    bool VlastnaCena = false;
    // "0" dealer, "1" the maker's staff, "-" none recognised.
    QString TypUzivatela = QStringLiteral("-");
    bool zobr_celu_tabulku = false;
    bool zobr_maloVelkoObchod = false;
    bool editovat_tabulku = false;
    bool osetri_klav = false;
    QString ZobrazneKomin;
    // Elements whose catalogue price or weight was found not to be a number,
    // already told to the user.
    QSet<QString> neplatne_hodnoty;
    QString nazov_prvku2;

    // --- Data of the working area
    // The quote's named values (quote/ponuka_subor.h); the print reads them.
    TValueListEditor CP_Hodnoty;

    // --- Operations of other Parts
    Operacie op;

    // --- Start-up and closing
    // While the window is created: font, styles, folders, number format.
    void FormCreate();
    // When the window is first shown (OnShow): second copy, update check,
    // administrator mode, sign-in, initialisation. Ends the program on Abort
    // or a wrong code.
    void FormShow();
    void inicializacia_FUMORA();
    // OnCloseQuery: an open quote is saved first; false (stay open) when it
    // was not saved and the user does not want to end without it.
    bool FormCloseQuery();
    // OnClose: the marker goes.
    void FormClose();
    // The window has been closed, which ends the program.
    bool jeZatvorene() const { return m_zatvorene; }
    // OnResize: keeps the basic-settings panel centred.
    void FormResize();
    void cbxVclStylesChange();

    // Sign-in with the access code; false when the program must end.
    bool prihlasenie();
    // Shows and hides what the user type offers.
    void nastav_typ_uzivatela();

    // --- Shell commands
    void oTypUzivatelClick();
    void Manul1Click();
    void MakerWebSite1Click();
    // "O programe": versions, the maker and the libraries' licences.
    void Oprograme1Click();
    void NastaveniaFUMORASystems1Click();
    void Generovazostavz1Click();
    void TL_m_ukoncit_programClick();

private:
    // Step 5; false when the user chose to end this copy.
    bool druha_kopia();
    void zapoj_menu();

    Program &m_program;
    bool m_zatvorene = false;
};

} // namespace fumora
