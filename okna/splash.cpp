/*
 * Lays out the splash window in the constructor, with the picture and the name labels sharing one
 * area, and closes it from the timer's handler. The tick count is kept in the timer's Tag.
 */
#include "okna/splash.h"
#include "okna/program.h"

#include "tables/prostredie.h"

#include <QFile>

namespace fumora {

TFumoraSplashForm1::TFumoraSplashForm1(const Prostredie &prostredie)
    : TFormular(QStringLiteral("FumoraSplashForm1"))
{
    setBorderStyle(Okraj::Ziadny);
    setNaStredObrazovky(true);
    setColor(Qt::white);
    setBounds(0, 0, 480, 300);

    // The installation's start picture; without it the program's names.
    const QString obrazok = prostredie.subor(QStringLiteral("obr\\FUMORA uvod.jpg"));
    Image1.setBounds(0, 0, 480, 300);
    LA_nazov.setCaption(QStringLiteral("FUMORA Systems"));
    LA_nazov.setBounds(24, 90, 440, 40);
    LA_nazov.setFontSize(20);
    LA_nazov.setFontBold(true);
    LA_podnazov.setCaption(QStringLiteral("Kalkulačný program komínových systémov FUMORA"));
    LA_podnazov.setBounds(24, 140, 440, 24);
    // The labels are complete before this test, so they simply stay visible when the picture file
    // is missing.
    if (QFile::exists(obrazok)) {
        Image1.setPicture(obrazok);
        LA_nazov.Hide();
        LA_podnazov.Hide();
    }
    laFumora.setBounds(450, 275, 26, 20);
    laFumora.Hide();

    Timer1.setInterval(1000);
    Timer1.setTag(0);
    Timer1.OnTimer = [this] {
        Timer1Timer();
    };
}

void TFumoraSplashForm1::Timer1Timer()
{
    Timer1.setTag(Timer1.Tag() + 1);
    laFumora.setCaption(QString::number(Timer1.Tag()));
    // Ticks 1 to 3 pass and the fourth closes. The timer stops first, so no further tick can call
    // Close() again.
    if (Timer1.Tag() > 3) {
        Timer1.setEnabled(false);
        Close();
    }
}

} // namespace fumora
