#pragma once

#include "okna/formular.h"
#include "okna/oblast.h"
#include "print/platno.h"

#include <QImage>

class QPagedPaintDevice;

namespace fumora {

class Katalog;

// An image control that holds a rendered picture (the previewed page).
class TStranaObrazok : public TImage
{
public:
    using TImage::TImage;
    const QImage &Obraz() const { return m_obraz; }
    void setObraz(const QImage &obraz)
    {
        m_obraz = obraz;
        zmena();
    }

private:
    QImage m_obraz;
};

// The printing facility: the print dialog with its printer, and the printer
// set-up. The GUI shows Qt's dialogs; tests give a printer of their own.
class Tlaciaren
{
public:
    virtual ~Tlaciaren() = default;
    // Shows the print dialog for a job of this title. The printer to draw the
    // job on, or null when the user cancelled; it stays valid until the next
    // call.
    virtual QPagedPaintDevice *PrintDialog(const QString &titul) = 0;
    virtual void PrinterSetupDialog() = 0;
};

// The print window "Tlač": three print variants on the first tab, and on the
// administrator's tab a page preview with its tool strip. Its events are in
// print/udalosti_tlace.h, the page engine in print/strana_cp.h; it draws with
// the millimetre toolkit it inherits (print/platno.h).
class Ttlacovy_formular : public TFormular, public TlacovePlatno
{
public:
    Ttlacovy_formular();

    // The run's catalogue: the elements' units and groups (none: every
    // element counts in pieces and draws as a pipe).
    const Katalog *katalog = nullptr;

    // Pages found by the last rendering.
    int LIST_POCET = 1;
    // The control that asked for the rendering: "TL_TLAC" prints, the four
    // arrows page the preview, anything else redraws it.
    QString Meno_TL;
    // Not owned; without one, printing is cancelled at its dialog.
    Tlaciaren *tlaciaren = nullptr;

    FUMORA_OVLADAC(TPageControl, PageControl1);

    FUMORA_OVLADAC(TTabSheet, TabSheet1, &PageControl1);
    FUMORA_OVLADAC(TButton, Button1, &TabSheet1);
    FUMORA_OVLADAC(TButton, Button3, &TabSheet1);
    // Offered to the maker's staff only.
    FUMORA_OVLADAC(TButton, TL_tlac_bez_cien, &TabSheet1);
    FUMORA_OVLADAC(TButton, TL_uloz_pdf, &TabSheet1);
    // The switches the buttons set; they lie below the window's first size.
    FUMORA_OVLADAC(TCheckBox, chb_obrazky, &TabSheet1);
    FUMORA_OVLADAC(TCheckBox, chb_prvok_podrobnost, &TabSheet1);
    FUMORA_OVLADAC(TCheckBox, chb_prvok_cena1ks, &TabSheet1);
    FUMORA_OVLADAC(TCheckBox, chb_tlac_bez_cien, &TabSheet1); // prices; never shown
    FUMORA_OVLADAC(TLabel, LA_obr_velkost, &TabSheet1);
    FUMORA_OVLADAC(TEdit, obr_velkost, &TabSheet1); // picture height in mm
    // Adds a page with the drawing of the chimney after the quote.
    FUMORA_OVLADAC(TCheckBox, chb_vykres, &TabSheet1);

    // The preview, offered when "settings\admin.txt" exists.
    FUMORA_OVLADAC(TTabSheet, TAB_admin, &PageControl1);
    FUMORA_OVLADAC(TPanel, Panel_nastroje, &TAB_admin);
    FUMORA_OVLADAC(TButton, TL_TLAC, &Panel_nastroje);
    FUMORA_OVLADAC(TButton, TL_printsetup, &Panel_nastroje);
    FUMORA_OVLADAC(TButton, TL_zobrazenie_1, &Panel_nastroje);
    FUMORA_OVLADAC(TButton, TL_zobrazenie2, &Panel_nastroje);
    FUMORA_OVLADAC(TButton, TL_sipka_LL, &Panel_nastroje);
    FUMORA_OVLADAC(TButton, TL_sipka_L, &Panel_nastroje);
    FUMORA_OVLADAC(TLabel, LA_strana, &Panel_nastroje);
    FUMORA_OVLADAC(TLabel, LA_pomlcka, &Panel_nastroje);
    FUMORA_OVLADAC(TLabel, LA_strana_pocet, &Panel_nastroje);
    FUMORA_OVLADAC(TButton, TL_sipka_P, &Panel_nastroje);
    FUMORA_OVLADAC(TButton, TL_sipka_PP, &Panel_nastroje);
    FUMORA_OVLADAC(TScrollBox, ScrollBox1, &TAB_admin);
    FUMORA_OVLADAC(TPanel, SHAPE_podlozka, &ScrollBox1); // the page's shadow
    FUMORA_OVLADAC(TStranaObrazok, Strana_IMG, &ScrollBox1);

    // Hidden: the scratch surfaces, the maker's logo, element pictures.
    FUMORA_OVLADAC(TImage, CISTY_obrazok);
    FUMORA_OVLADAC(TImage, CISTY_obrazok2);
    FUMORA_OVLADAC(TImage, LOGO_IMAGE);
    FUMORA_OVLADAC(TImage, i_prvok);

    // Lays the tabs and the preview out in the window's size.
    void FormResize();
};

} // namespace fumora
