// The summary and skonto panels on screen: every control has its widget at
// its place, typing goes through the key filter and recomputes, and a double
// click restores the composition's price.

#include "app/gui/pohlady.h"
#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "engine/specifikacia.h"
#include "okna/prihlasenie.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace fumora {
namespace {

// Runs the program with its Qt views and checks both directions between the engine's controls and
// their widgets: values set in a control must appear in its widget, and keys, clicks and dates
// given to a widget must reach the control. The fixture writes the settings, opens the main window
// and shows three panels; the tests then look widgets up by control name through widget(). Queued
// events are processed after direct changes to the controls, before the widgets are used.
class SuctyPohlad : public ::testing::Test
{
protected:
    // The member initialisers have already built app and pohlady when this body runs, so the
    // settings reach the disk before the windows are created, though not before the program
    // object. EXPECT is used because the ASSERT macros cannot stand in a constructor.
    SuctyPohlad()
    {
        p.zapis(QStringLiteral("settings\\set_n1.fpl"), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
        p.zapis(QStringLiteral("settings\\u1.dhl"),
                chranena_podoba(kod_zamestnanca()).toLatin1() + "\r\n");
        // Without the splash: it keeps a real timer for four seconds.
        app.vytvor_okna();
        EXPECT_TRUE(app.zobraz_hlavne_okno());
        o().Panel_sumar.Show();
        o().Panel_skonto.Show();
        o().Panel_hlavicka.Show();
        QApplication::processEvents();
    }

    TFUMORA_systems &o() { return *app.FUMORA_systems; }
    // The search covers the whole view and gives null unless a child has both this object name and
    // type W, so asking for a QLineEdit or QDateEdit also checks the kind of widget.
    template <class W = QWidget>
    W *widget(const QString &meno)
    {
        return pohlady.pohlad(o())->findChild<W *>(meno);
    }

    // Members are built top down and destroyed in reverse. app takes p's environment and
    // platforma, and pohlady takes app, so each must stay below what it uses.
    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
    Pohlady pohlady{app};
};

TEST_F(SuctyPohlad, KazdyOvladacMaWidgetNaSvojomMieste)
{
    const TOvladac *panely[] = {&o().Panel_sumar, &o().Panel_skonto};
    for (const TOvladac *panel : panely) {
        // Without this an empty panel would pass, since the loop would check nothing.
        ASSERT_FALSE(panel->deti().empty());
        for (TOvladac *c : panel->deti()) {
            SCOPED_TRACE(c->Name().toStdString());
            QWidget *w = widget(c->Name());
            ASSERT_TRUE(w);
            // The layout only moves controls right and down from their
            // design place (app/gui/rozlozenie.h).
            EXPECT_GE(w->x(), c->Left());
            EXPECT_GE(w->y(), c->Top());
            // Visibility is asked relative to the panel, so the state of the window around it does
            // not matter.
            EXPECT_EQ(w->isVisibleTo(widget(panel->Name())), c->Visible());
        }
    }
    EXPECT_EQ(widget<QLabel>(QStringLiteral("ZA_cena_zostam"))->text(),
              QStringLiteral("Základná cena:"));
    EXPECT_EQ(widget<QCheckBox>(QStringLiteral("CB_ex_dor"))->toolTip(),
              QStringLiteral("Expresné doručenie: 7% príplatok z ceny matérialu."));
    EXPECT_TRUE(widget<QDateEdit>(QStringLiteral("Datum_settt")));
}

TEST_F(SuctyPohlad, PisanieAPrepocet)
{
    o().ZA_ED_cena_material.setText(QStringLiteral("1000"));
    QApplication::processEvents();
    auto *zlava = widget<QLineEdit>(QStringLiteral("ZA_ED_zlava"));
    ASSERT_TRUE(zlava);
    zlava->setFocus();
    zlava->selectAll();
    // A point is a decimal mark; a refused key says so where it was typed.
    QTest::keyClicks(zlava, QStringLiteral("2.-5"));
    // The point turned into a comma and the minus was dropped. 2,5 % of 1000 is 25, which leaves
    // 975.
    EXPECT_EQ(o().ZA_ED_zlava.Text(), QStringLiteral("2,5"));
    EXPECT_EQ(zlava->text(), QStringLiteral("2,5"));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("„-“"))) << QToolTip::text().toStdString();
    EXPECT_EQ(widget<QLabel>(QStringLiteral("ZA_LA_h_cena_bez_DPH"))->text(),
              QStringLiteral("975"));
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("ZA_ED_cena_material_zlava"))->text(),
              QStringLiteral("-25"));

    QTest::mouseClick(widget(QStringLiteral("CB_ex_dor")), Qt::LeftButton);
    // The surcharge is taken from the discounted material: 7 % of 975 is 68,25, and with 23 % VAT
    // 83,9475.
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("SU_ED2_expressDPH"))->text(),
              QStringLiteral("+83,95"));

    // A new VAT rate shows while it is typed, under the table too.
    o().Tabulka_specifikacie.SetCell(spc::CENA, 1, QStringLiteral("1000"));
    auto *dph = widget<QLineEdit>(QStringLiteral("ZA_ED_DPH"));
    dph->setFocus();
    dph->selectAll();
    QTest::keyClicks(dph, QStringLiteral("10"));
    QApplication::processEvents();
    // (975 + 68,25) * 1,10 = 1147,575, while the table total is 1000 * 1,10.
    EXPECT_EQ(widget<QLabel>(QStringLiteral("ZA_LA_h_cena_s_DPH"))->text(),
              QStringLiteral("1147,58"));
    EXPECT_EQ(widget<QLabel>(QStringLiteral("SPC_LA_cena_s_DPH"))->text(), QStringLiteral("1100"));
}

TEST_F(SuctyPohlad, DvojklikVratiCenuZostavy)
{
    o().SPC_LA_cena_bez_DPH_v.setCaption(QStringLiteral("850"));
    o().ZA_ED_cena_material.setText(QStringLiteral("900"));
    QApplication::processEvents();
    // 900 differs from the composition's 850, so the price now counts as the user's own.
    ASSERT_TRUE(o().VlastnaCena);
    QTest::mouseDClick(widget(QStringLiteral("SU_dopravaDPH")), Qt::LeftButton);
    EXPECT_FALSE(o().VlastnaCena);
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("ZA_ED_cena_material"))->text(),
              QStringLiteral("850"));
}

TEST_F(SuctyPohlad, DatumZKalendara)
{
    widget<QDateEdit>(QStringLiteral("Datum_settt"))->setDate(QDate(2027, 2, 3));
    EXPECT_EQ(o().Datum_platnosti.Text(), QStringLiteral("03.02.2027"));
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("Datum_platnosti"))->text(),
              QStringLiteral("03.02.2027"));
}

} // namespace
} // namespace fumora
