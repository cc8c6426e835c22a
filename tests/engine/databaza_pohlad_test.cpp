// The catalogue window on screen: it follows the model, the load button
// loads, and edits and drags in the grid keep the lookups true.

#include "app/gui/modeltabulky.h"
#include "app/gui/okno_databazy.h"
#include "app/gui/pohladtabulky.h"
#include "tests/engine/katalog.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace fumora {
namespace {

using test::hlavicky;
using test::prvok;

class PohladDatabazyTest : public test::Aplikacia_test
{
protected:
    PohladDatabazyTest()
    {
        p.zapis(QStringLiteral("settings\\databaza.csv"),
                test::cp1250(QStringList{hlavicky(), prvok(QStringLiteral("A")),
                                         prvok(QStringLiteral("B")), prvok(QStringLiteral("C"))}
                                 .join(QStringLiteral("\r\n"))));
    }

    QPoint stred(int riadok, int stlpec)
    {
        PohladTabulky *t = pohlad.tabulka();
        return t->visualRect(t->model()->index(riadok, stlpec)).center();
    }
    void tahaj(QPoint od, QPoint kam)
    {
        QWidget *v = pohlad.tabulka()->viewport();
        QTest::mousePress(v, Qt::LeftButton, {}, od);
        QTest::mouseRelease(v, Qt::LeftButton, {}, kam);
    }

    PohladDatabazy pohlad{db()};
};

TEST_F(PohladDatabazyTest, NasledujeModelANacitava)
{
    EXPECT_FALSE(pohlad.isVisible());
    db().Show();
    EXPECT_TRUE(pohlad.isVisible());
    EXPECT_EQ(pohlad.windowTitle(), QStringLiteral("Databaza"));
    EXPECT_EQ(pohlad.tlacidlo()->text(), QStringLiteral("nacitaj databazu"));
    EXPECT_EQ(pohlad.popis()->text(), QStringLiteral("-"));
    EXPECT_EQ(pohlad.zalozky()->tabText(0), QStringLiteral("databaza"));
    EXPECT_EQ(pohlad.zalozky()->tabText(1), QStringLiteral("nastavenia"));

    QTest::mouseClick(pohlad.tlacidlo(), Qt::LeftButton);
    EXPECT_TRUE(katalog().Existuje_prvok(QStringLiteral("B")));
    EXPECT_EQ(pohlad.popis()->text(), db().LA_databazy.Caption());
    EXPECT_EQ(pohlad.tabulka()->model()->rowCount(), 14);

    pohlad.close();
    EXPECT_FALSE(db().Visible());
}

TEST_F(PohladDatabazyTest, UpravyATahanieDrziaVyhladavanie)
{
    db().TL_nacitaj_databazuClick();
    db().Show();
    QAbstractItemModelTester tester(pohlad.tabulka()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(katalog().PrvokToIndex(QStringLiteral("B"), 3), 3);

    // An edit in place.
    QAbstractItemModel *m = pohlad.tabulka()->model();
    ASSERT_TRUE(m->setData(m->index(3, 3), QStringLiteral("B2")));
    EXPECT_EQ(katalog().PrvokToIndex(QStringLiteral("B2"), 3), 3);
    EXPECT_FALSE(katalog().Existuje_prvok(QStringLiteral("B")));

    // Dragging row 4 (C) by its fixed cell onto row 2.
    tahaj(stred(4, 0), stred(2, 0));
    EXPECT_EQ(katalog().PrvokToIndex(QStringLiteral("C"), 3), 2);
    EXPECT_EQ(katalog().PrvokToIndex(QStringLiteral("A"), 3), 3);
    EXPECT_EQ(m->data(m->index(2, 3)).toString(), QStringLiteral("C"));

    // A header row is no drag target, an ordinary cell no handle.
    tahaj(stred(2, 0), stred(0, 0));
    tahaj(stred(3, 5), stred(2, 5));
    EXPECT_EQ(katalog().PrvokToIndex(QStringLiteral("C"), 3), 2);

    // Dragging column 8 (the names) by its header cell onto column 3.
    tahaj(stred(0, 8), stred(0, 3));
    EXPECT_EQ(katalog().PrvokToIndex(QStringLiteral("N C"), 3), 2);
}

} // namespace
} // namespace fumora
