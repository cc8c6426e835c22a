#pragma once

#include "okna/formular.h"
#include "okna/oblast.h"

namespace fumora {

// The element information pop-up: a borderless, translucent window that
// stays on top and shows an element's picture with its code, name and price,
// or a system's exploded view (engine/prvok_info.h fills it). The view draws
// Shape1 as a dotted frame, lets the window be dragged from any point and
// keeps it above the other windows.
class TPrvok_info : public TFormular
{
public:
    TPrvok_info()
        : TFormular(QStringLiteral("Prvok_info"))
    {
        setBorderStyle(Okraj::Ziadny);
        setAlphaBlendValue(200);
        setBounds(0, 0, 300, 250);
        setMinSize(200, 150);

        Shape1.setBounds(0, 0, 300, 250);
        Image1.setBounds(1, 1, 200, 150);
        // Right of the close button: the code is read whole.
        LA_TEXT2.setBounds(21, 4, 180, 16);
        LA_TEXT2.setFontBold(true);
        LA_TEXT3.setBounds(8, 22, 190, 60);
        LA_TEXT3.setFontSize(7);
        Button1.setCaption(QStringLiteral("x"));
        Button1.setBounds(2, 2, 17, 17);
        // The texts and the button lie over the picture.
        LA_TEXT2.BringToFront();
        LA_TEXT3.BringToFront();
        Button1.BringToFront();

        Image1.OnDblClick = [this] {
            Image1DblClick();
        };
        Button1.OnClick = [this] {
            Image1DblClick();
        };
        OnShow = [this] {
            FormShow();
        };
        OnClose = [this] {
            FormClose();
        };
        OnResize = [this] {
            Shape1.setBounds(0, 0, Width(), Height());
        };
        FormCreate();
    }

    FUMORA_OVLADAC(TPanel, Shape1); // dotted silver frame, 2 pixels
    FUMORA_OVLADAC(TImage, Image1); // the picture, centred
    FUMORA_OVLADAC(TLabel, LA_TEXT2);
    FUMORA_OVLADAC(TLabel, LA_TEXT3);
    FUMORA_OVLADAC(TButton, Button1);

    // True from the moment the window is shown until it is closed or the
    // mouse leaves a component control.
    bool zobrazeny = false;
    // The largest the window may be on the screen it opens on, in design
    // units (the view keeps it); a larger picture is shown smaller. Empty:
    // no limit.
    QSize najviac;
    // The control the window describes, which the view opens it beside:
    // the component list for an element, the hovered button for a system.
    QString opisany;

    void FormCreate() { zobrazeny = false; }
    void FormShow() { zobrazeny = true; }
    void FormClose() { zobrazeny = false; }
    void Image1DblClick() { Close(); }
};

} // namespace fumora
