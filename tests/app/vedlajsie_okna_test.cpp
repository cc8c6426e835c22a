// Secondary windows on screen with the main window: a generator run greys
// the main window's menus and controls, the generator is a window of its
// own, and the print window follows its size.

#include "generator/okno_generator.h"
#include "print/okno_tlac.h"
#include "tests/app/stavy_okna.h"

#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace fumora {
namespace {

class VedlajsieOkna : public ::testing::Test
{
protected:
    test::StavyOkna s;
};

TEST_F(VedlajsieOkna, BehGeneratoraZasediHlavneOkno)
{
    TGenerator &g = *s.app.Generator;
    QWidget *okno = s.pohlady.pohlad(g);
    ASSERT_TRUE(okno);
    // Minimised alone: no transient parent, a minimise button of its own.
    EXPECT_EQ(okno->parentWidget(), nullptr);
    EXPECT_TRUE(okno->windowFlags() & Qt::WindowMinimizeButtonHint);

    g.PubStrGrid1.SetRowCount(3);
    g.PubStrGrid1.SetCell(TGenerator::System, 1, QStringLiteral("TRIA"));
    g.PubStrGrid1.SetCell(TGenerator::System, 2, QStringLiteral("TRIA"));
    g.Show();
    s.obnov();
    QList<bool> menu, plocha, generator;
    g.spracujUdalosti = [&] {
        s.obnov();
        menu << s.pohlad().menuBar()->isEnabled();
        plocha << s.pohlad().centralWidget()->isEnabled();
        generator << okno->isEnabled();
    };
    g.generovaťClick();
    EXPECT_EQ(menu, (QList<bool>{false, false}));
    EXPECT_EQ(plocha, (QList<bool>{false, false}));
    EXPECT_EQ(generator, (QList<bool>{true, true}));
    s.obnov();
    EXPECT_TRUE(s.pohlad().menuBar()->isEnabled());
    EXPECT_TRUE(s.pohlad().centralWidget()->isEnabled());
}

} // namespace
} // namespace fumora
