// The specification table on screen: a heading click sorts, typing in a cell
// goes through the key filter and recalculates on release, and only a real
// move of the focus out of the table runs the recalculation of leaving it
// (a pop-up menu does not).

#include "app/gui/pohladtabulky.h"
#include "app/gui/pohlady.h"
#include "engine/rychle_vyhladanie.h"
#include "engine/specifikacia.h"
#include "tables/funkcie.h"
#include "tests/quote/ponuka.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

class PonukaPohlad : public test::Ponuka_test
{
protected:
    PonukaPohlad()
    {
        // Without the splash: it keeps a real timer for four seconds.
        app = std::make_unique<Aplikacia>(p.prostredie(), platforma);
        pohlady = std::make_unique<Pohlady>(*app);
        app->vytvor_okna();
        EXPECT_TRUE(app->zobraz_hlavne_okno());
        postav();
        QApplication::processEvents();
        okno()->activateWindow();
        tabulka()->setFocus();
        QApplication::processEvents();
    }
    ~PonukaPohlad() override
    {
        o().nazov_cenovej_ponuky.clear();
        pohlady.reset();
    }

    QWidget *okno() { return pohlady->pohlad(o()); }
    PohladTabulky *tabulka()
    {
        return okno()->findChild<PohladTabulky *>(u("Tabulka_specifikacie_pohlad"));
    }
    QPoint stred(int c, int r)
    {
        const QModelIndex i = tabulka()->model()->index(r, c);
        return tabulka()->visualRect(i).center();
    }
    TPubStrGrid &t() { return o().Tabulka_specifikacie; }

    std::unique_ptr<Pohlady> pohlady;
};

TEST_F(PonukaPohlad, HlavickaTriedi)
{
    ASSERT_TRUE(tabulka());
    const QString kod = t().Cells(spc::KOD, 0);
    QTest::mouseClick(tabulka()->viewport(), Qt::LeftButton, {}, stred(spc::KOD, 0));
    EXPECT_EQ(t().Cells(spc::KOD, 0), kod + QLatin1Char(' '));
    for (int r = 2; r < t().RowCount(); ++r)
        EXPECT_GE(t().Cells(spc::KOD, r - 1).toInt(), t().Cells(spc::KOD, r).toInt());
}

TEST_F(PonukaPohlad, PisanieDoBunky)
{
    ok(pouzivatel::klik(o(), u("Editovatabuku1")));
    QApplication::processEvents();
    const float jednotkova = text_na_cislo(p.prostredie(), t().Cells(spc::CENA_KS, 4));
    QTest::mouseClick(tabulka()->viewport(), Qt::LeftButton, {}, stred(spc::POCET, 4));
    QTest::keyClicks(tabulka(), u("x7"));
    QApplication::processEvents();
    // Each key's recalculation ends the editing; the editor comes back and
    // typing goes on at the end of the text.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), u("7"));
    QTest::keyClicks(editor, u("."));
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, u("5"));
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(t().Cells(spc::POCET, 4), u("75"));
    EXPECT_EQ(t().Cells(spc::CENA, 4), cislo_na_text(jednotkova * 75.0f)) << "key release";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(t().Cells(spc::POCET, 4), u("75"));
}

TEST_F(PonukaPohlad, LenOdchodZTabulkyPrepocita)
{
    ASSERT_TRUE(tabulka()->hasFocus());
    const int riadkov = t().RowCount();
    ok(pouzivatel::klik_na_bunku(o(), u("Tabulka_specifikacie"), 1, 2));
    Doplniprzdyriadokdozoznamu1Click(o());
    ASSERT_EQ(t().RowCount(), riadkov + 1);

    QMenu *menu = okno()->findChild<QMenu *>(u("pop_SPEC_menu"));
    ASSERT_TRUE(menu);
    menu->popup(tabulka()->mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(t().RowCount(), riadkov + 1) << "the empty row stays";

    okno()->findChild<QLineEdit *>(u("SU_doprava"))->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(t().RowCount(), riadkov) << "leaving the table tidied it";
}

} // namespace
} // namespace fumora
