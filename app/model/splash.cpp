/*
 * Lays out a borderless 520 by 300 start-up window and closes it by counting timer ticks. The
 * constructor places the picture and the captions and sets the count to zero; after that
 * Timer1Timer does the rest.
 */
#include "app/model/splash.h"

#include "tables/prostredie.h"

#include <QFile>

namespace fumora {

TFumoraSplashForm1::TFumoraSplashForm1()
    : TFormular(QStringLiteral("FumoraSplashForm1"))
{
    setBorderStyle(Okraj::Ziadny);
    setNaStredObrazovky(true);
    setBounds(0, 0, 520, 300);

    // The maker's logo when the installation has one; the title in any case.
    const QString logo = Prostredie::instancia().subor(QStringLiteral("obr\\FUMORA logo.bmp"));
    Image1.setBounds(20, 20, 480, 150);
    if (QFile::exists(logo))
        Image1.setPicture(logo);
    LA_nazov.setCaption(QStringLiteral("FUMORA Systems"));
    LA_nazov.setBounds(20, 185, 480, 40);
    LA_podnazov.setCaption(QStringLiteral("Kalkulačný program komínových systémov FUMORA"));
    LA_podnazov.setBounds(20, 230, 480, 24);
    laFumora.setBounds(480, 270, 30, 20);
    laFumora.Hide();

    Timer1.setInterval(1000);
    Timer1.setTag(0);
    Timer1.OnTimer = [this] {
        Timer1Timer();
    };
}

void TFumoraSplashForm1::Timer1Timer()
{
    // The timer's Tag holds the count. Ticks 1 to 3 leave the window open; the fourth makes it 4,
    // stops the timer and closes.
    Timer1.setTag(Timer1.Tag() + 1);
    laFumora.setCaption(QString::number(Timer1.Tag()));
    if (Timer1.Tag() > 3) {
        Timer1.setEnabled(false);
        Close();
    }
}

} // namespace fumora
