#pragma once

#include "okna/formular.h"
#include "okna/oblast.h"

namespace fumora {

class Prostredie;

// The splash window: borderless, white, centred, the product picture and a
// hidden counter. Its timer ticks once a second from creation; the window
// closes itself once the counter exceeds 3, so it stays about four seconds.
class TFumoraSplashForm1 : public TFormular
{
public:
    explicit TFumoraSplashForm1(const Prostredie &prostredie);

    FUMORA_OVLADAC(TImage, Image1);
    FUMORA_OVLADAC(TLabel, LA_nazov);
    FUMORA_OVLADAC(TLabel, LA_podnazov);
    FUMORA_OVLADAC(TLabel, laFumora);
    FUMORA_OVLADAC(TTimer, Timer1);

    void Timer1Timer();
};

} // namespace fumora
