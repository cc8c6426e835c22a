#pragma once

#include "okna/oblast.h"
#include "tables/pubstrgrid.h"

namespace fumora {

// Controls of the application shell on the main window: the start panel, the
// hidden working panel, the style list and the status bar.
struct OblastShell : Oblast
{
    explicit OblastShell(Registr &registr);

    // Start panel: a new or an existing quote (the clicks belong to the quote
    // lifecycle).
    FUMORA_OVLADAC(TPanel, Panel_obsluha);
    FUMORA_OVLADAC(TButton, TL_CP_vytvorit, &Panel_obsluha);
    FUMORA_OVLADAC(TButton, TL_CP_otvorit, &Panel_obsluha);

    // Hidden working panel; the quote data grids and the pipe slots lie on it.
    FUMORA_OVLADAC(TPanel, fumora_panel);
    // The quote data collected for saving and printing.
    TPubStrGrid CP_data_tabulka;
    TMriezka CP_data_tabulka_ovladac{r, QStringLiteral("CP_data_tabulka"), CP_data_tabulka,
                                     &fumora_panel};
    // The mask of the open chimney system.
    TPubStrGrid spec_TABULKA;
    TMriezka spec_TABULKA_ovladac{r, QStringLiteral("spec_TABULKA"), spec_TABULKA, &fumora_panel};
    // The mask file as last read into spec_TABULKA and the grid's version
    // after it: the same bytes into an unchanged grid give the same grid.
    struct NahrataMaska
    {
        QString subor;
        QByteArray obsah;
        quint64 verzia = 0;
    } nahrata_maska;
    // Pipe slots: code and length of the running-metre elements (slot 4 the
    // clip element).
    FUMORA_OVLADAC(TEdit, BM_p1, &fumora_panel);
    FUMORA_OVLADAC(TEdit, BM_p2, &fumora_panel);
    FUMORA_OVLADAC(TEdit, BM_p3, &fumora_panel);
    FUMORA_OVLADAC(TEdit, BM_p4, &fumora_panel);
    FUMORA_OVLADAC(TEdit, BM_p5, &fumora_panel);
    FUMORA_OVLADAC(TEdit, BM_dlzka1, &fumora_panel);
    FUMORA_OVLADAC(TEdit, BM_dlzka2, &fumora_panel);
    FUMORA_OVLADAC(TEdit, BM_dlzka3, &fumora_panel);
    FUMORA_OVLADAC(TEdit, BM_dlzka4, &fumora_panel);
    FUMORA_OVLADAC(TEdit, BM_dlzka5, &fumora_panel);

    // Visual styles by name; hidden until a double click on the skonto field.
    FUMORA_OVLADAC(TComboBox, cbxVclStyles, nullptr, TComboBox::Styl::LenVyber);

    // Panels: 0 "FUMORA Systems", 1 program folder, 2 program version,
    // 3 catalogue version, 4 and 5 texts of the update check (5 later the
    // quote file's path).
    FUMORA_OVLADAC(TStatusBar, StatusBar1, 6);

    // Across the top of the window while the installer downloads (hidden).
    FUMORA_OVLADAC(TProgressBar, ProgressBar1);
};

} // namespace fumora
