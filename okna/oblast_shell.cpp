/*
 * Gives the shell's controls their starting captions, places and visibility, all in one pass
 * through the constructor. Each of the two grids is configured first, finished with Loaded(), and
 * only then is its view placed on the hidden panel. Both grids thus exist and hold their settings
 * while fumora_panel is out of sight.
 */
#include "okna/oblast_shell.h"

namespace fumora {

OblastShell::OblastShell(Registr &registr)
    : Oblast(registr)
{
    // The buttons sit 30 from either side: 30 + 400 leaves 30 of the 460.
    Panel_obsluha.setBounds(445, 50, 460, 250);
    TL_CP_vytvorit.setCaption(
        QStringLiteral("            &Vytvoriť novú               cenovú ponuku"));
    TL_CP_vytvorit.setBounds(30, 25, 400, 90);
    TL_CP_otvorit.setCaption(QStringLiteral("       &Otvoriť existujúcu         cenovú ponuku"));
    TL_CP_otvorit.setBounds(30, 135, 400, 90);

    fumora_panel.setBounds(0, 400, 1330, 300);
    fumora_panel.Hide();

    CP_data_tabulka.SetColCount(50);
    CP_data_tabulka.SetRowCount(5);
    CP_data_tabulka.SetFixedRows(1);
    CP_data_tabulka.SetFixedCols(1);
    CP_data_tabulka.SetCellDelimiter(QLatin1Char('|'));
    CP_data_tabulka.SetAutoSave(true);
    CP_data_tabulka.SetAutoBackup(true);
    CP_data_tabulka.SetDefaultColWidth(96);
    CP_data_tabulka.SetDefaultRowHeight(32);
    // Follows the default width, so the fixed column alone is 32 wide and the others keep 96.
    CP_data_tabulka.SetColWidths(0, 32);
    CP_data_tabulka.Loaded();
    CP_data_tabulka_ovladac.setBounds(10, 10, 640, 280);

    spec_TABULKA.SetColCount(30);
    spec_TABULKA.SetRowCount(180);
    spec_TABULKA.SetFixedRows(1);
    spec_TABULKA.SetFixedCols(1);
    spec_TABULKA.SetCellDelimiter(QLatin1Char(';'));
    spec_TABULKA.SetAutoSave(false);
    spec_TABULKA.SetAutoBackup(false);
    spec_TABULKA.SetAlignment(TAlignment::taCenter);
    spec_TABULKA.SetDefaultColWidth(45);
    spec_TABULKA.SetDefaultRowHeight(32);
    spec_TABULKA.Loaded();
    // Starts 10 to the right of the other grid, which ends at 10 + 640 = 650.
    spec_TABULKA_ovladac.setBounds(660, 10, 660, 280);

    cbxVclStyles.setBounds(8, 8, 180, 22);
    cbxVclStyles.Hide();

    // Only this panel gets its text here; the other five get just a width.
    StatusBar1.setPanel(0, QStringLiteral("FUMORA Systems"));
    StatusBar1.setPanelWidth(0, 110);
    StatusBar1.setPanelWidth(1, 300);
    StatusBar1.setPanelWidth(2, 90);
    StatusBar1.setPanelWidth(3, 90);
    StatusBar1.setPanelWidth(4, 250);
    StatusBar1.setPanelWidth(5, 400);
    StatusBar1.Hide();

    ProgressBar1.setBounds(0, 0, 1350, 17);
    ProgressBar1.Hide();
}

} // namespace fumora
