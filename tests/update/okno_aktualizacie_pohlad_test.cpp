// The update window on screen: its progress bar and the clicks of its button.

#include "app/gui/pohlad_okna.h"
#include "tables/prostredie.h"
#include "update/okno_update.h"

#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace fumora {
namespace {

// Sets values on the window's model and checks them on the real Qt widgets, which are found by the
// object names ProgressBar1 and Button1. The click goes the other way: a mouse press on the widget
// has to reach the model's OnClick handler exactly once.
TEST(OknoAktualizaciePohlad, PruhANarazButton)
{
    Prostredie prostredie(QDir::tempPath());
    TForm_Update okno(prostredie);
    int klikov = 0;
    okno.Button1.OnClick = [&] {
        ++klikov;
    };
    PohladOkna pohlad(prostredie, okno);
    okno.Show();
    okno.ProgressBar1.setMax(200);
    okno.ProgressBar1.setPosition(50);
    // Brings the view up to date at once, since no event loop turns between the assignments and
    // the checks.
    pohlad.ovladace().obnovTeraz();

    auto *pruh = pohlad.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(pruh, nullptr);
    EXPECT_EQ(pruh->maximum(), 200);
    EXPECT_EQ(pruh->value(), 50);
    EXPECT_EQ(pruh->palette().color(QPalette::Highlight), QColor(0x80, 0, 0));

    auto *tlacidlo = pohlad.findChild<QPushButton *>(QStringLiteral("Button1"));
    ASSERT_NE(tlacidlo, nullptr);
    EXPECT_EQ(tlacidlo->text(), QStringLiteral("Aktualizovať"));
    QTest::mouseClick(tlacidlo, Qt::LeftButton);
    EXPECT_EQ(klikov, 1);
}

} // namespace
} // namespace fumora
