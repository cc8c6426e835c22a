// The Qt views mirror the model and hand the user's input back to it.

#include "app/gui/gui_platforma.h"
#include "app/gui/pohlad_hlavneho_okna.h"
#include "app/gui/pohlad_okna.h"
#include "app/gui/pohlad_prvok_info.h"
#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "engine/okno_prvok_info.h"
#include "okna/oblast.h"
#include "tables/prostredie.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace fumora {
namespace {

// A model window with one control for each kind of user input tested below. The bounds matter,
// because the tests click at real positions in the widgets made from it.
class Okno : public TFormular
{
public:
    Okno()
        : TFormular(QStringLiteral("Okno"))
    {
        setBounds(0, 0, 400, 300);
        P.setBounds(0, 0, 400, 200);
        C.setBounds(10, 10, 150, 22);
        R1.setBounds(10, 40, 150, 22);
        R2.setBounds(10, 70, 150, 22);
        K.setBounds(10, 100, 150, 22);
        E.setBounds(10, 130, 150, 22);
        K.setItems({QStringLiteral("a"), QStringLiteral("b")});
        // R1 has no handler, so neither this call nor its loss of the mark to R2 appears in the
        // log.
        R1.setChecked(true);
        C.OnClick = [this] {
            log << QStringLiteral("C");
        };
        R2.OnClick = [this] {
            log << QStringLiteral("R2");
        };
        K.OnChange = [this] {
            log << QStringLiteral("K.change");
        };
        K.OnClick = [this] {
            log << QStringLiteral("K.click");
        };
        E.OnChange = [this] {
            log << E.Text();
        };
        // This filter lets through digits and the comma. A dot is dropped, and so would a control
        // character be if it came this far.
        E.OnKeyPress = [](QChar &k) {
            if (!k.isDigit() && k != QLatin1Char(','))
                k = QChar();
        };
    }
    FUMORA_OVLADAC(TPanel, P);
    FUMORA_OVLADAC(TCheckBox, C, &P);
    FUMORA_OVLADAC(TRadioButton, R1, &P);
    FUMORA_OVLADAC(TRadioButton, R2, &P);
    FUMORA_OVLADAC(TComboBox, K, &P, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TEdit, E, &P);
    QStringList log;
};

// Widgets are found by object name, which the view sets to the name of the model's control. A
// missing widget is reported with its name but doesn't end the test, so callers must check the
// returned pointer before using it.
template <class W>
W *najdi(QWidget &pohlad, const char *meno)
{
    W *w = pohlad.findChild<W *>(QLatin1String(meno));
    EXPECT_TRUE(w) << meno;
    return w;
}

// A click on the tick mark itself.
QPoint naZnacke(QWidget *w)
{
    // The mark is drawn at the left edge, so a click in the middle of a wide widget could land
    // beyond the mark and its text.
    return {8, w->height() / 2};
}

TEST(Pohlad, ZrkadliModelAVraciVstupPouzivatela)
{
    Prostredie prostredie(QDir::tempPath());
    Okno model;
    PohladOkna pohlad(prostredie, model);
    model.Show();
    // obnovTeraz brings the widgets up to date with the model immediately. The tests call it after
    // changing the model from code, before they look at the widgets.
    pohlad.ovladace().obnovTeraz();
    ASSERT_TRUE(pohlad.isVisible());
    auto *c = najdi<QCheckBox>(pohlad, "C");
    auto *r1 = najdi<QRadioButton>(pohlad, "R1");
    auto *r2 = najdi<QRadioButton>(pohlad, "R2");
    auto *k = najdi<QComboBox>(pohlad, "K");
    auto *e = najdi<QLineEdit>(pohlad, "E");
    ASSERT_TRUE(c && r1 && r2 && k && e);

    // Model to view, without raising anything in the model again.
    model.C.setChecked(true);
    model.K.setItemIndex(1);
    model.E.setText(QStringLiteral("7"));
    // The setters above log on their own account. After this line an entry could only come from
    // the view passing the new values back as if the user had entered them.
    model.log.clear();
    pohlad.ovladace().obnovTeraz();
    EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(k->currentText(), QStringLiteral("b"));
    EXPECT_EQ(e->text(), QStringLiteral("7"));
    EXPECT_TRUE(model.log.isEmpty());
    model.P.Hide();
    pohlad.ovladace().obnovTeraz();
    // The widget is out of sight because its panel is, while the model's own flag for C stays
    // true.
    EXPECT_FALSE(c->isVisibleTo(&pohlad));
    EXPECT_TRUE(model.C.Visible());
    // The panel has to be visible again, since the simulated clicks below need widgets on the
    // screen.
    model.P.Show();
    pohlad.ovladace().obnovTeraz();

    // View to model: the model raises the events, the view follows the model.
    QTest::mouseClick(c, Qt::LeftButton, {}, naZnacke(c));
    // C was ticked from code above, so this click clears it. No obnovTeraz is needed: after user
    // input the widgets already match the model.
    EXPECT_FALSE(model.C.Checked());
    EXPECT_FALSE(c->isChecked());
    QTest::mouseClick(r2, Qt::LeftButton, {}, naZnacke(r2));
    EXPECT_TRUE(model.R2.Checked());
    EXPECT_FALSE(model.R1.Checked());
    EXPECT_FALSE(r1->isChecked());
    QTest::mouseClick(r2, Qt::LeftButton, {}, naZnacke(r2)); // already checked: stays so, no event
    EXPECT_TRUE(r2->isChecked());
    // Qt emits activated when the user picks an item, so emitting it stands for a pick without
    // opening the list. K goes from "b" to "a", which logs the change and then the click.
    emit k->activated(0);
    EXPECT_EQ(model.K.Text(), QStringLiteral("a"));
    // With the "7" selected, the first typed character replaces it. "1" gives "1", the dot is
    // filtered out and "5" gives "15", so the log gets two entries for three keys.
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("1.5"));
    EXPECT_EQ(model.E.Text(), QStringLiteral("15"));
    EXPECT_EQ(e->text(), QStringLiteral("15"));
    // The whole log is compared, so the second click on R2 must have added nothing.
    EXPECT_EQ(model.log,
              (QStringList{QStringLiteral("C"), QStringLiteral("R2"), QStringLiteral("K.change"),
                           QStringLiteral("K.click"), QStringLiteral("1"), QStringLiteral("15")}));

    // Esc closes the model's window, and so the view.
    QTest::keyClick(&pohlad, Qt::Key_Escape);
    EXPECT_FALSE(model.Visible());
    EXPECT_FALSE(pohlad.isVisible());
}

// Editing keys carry control characters (Delete U+007F on Linux): they edit
// the field themselves and never reach its key filter, which would swallow
// them as it swallows every character but digits.
TEST(Pohlad, EditacneKlavesyObiduFilter)
{
    // klaves and text go into the key event as they are, and vysledok is what both the field and
    // the model must hold afterwards.
    struct Pripad
    {
        Qt::Key klaves;
        QString text;
        QString vysledok;
    };
    // The field holds "1234" with the cursor behind the "1". Delete removes the "2" to its right
    // and leaves "134"; Backspace removes the "1" to its left and leaves "234".
    const Pripad pripady[] = {
        {Qt::Key_Delete, QString(QChar(0x7f)), QStringLiteral("134")},
        {Qt::Key_Backspace, QString(QChar(0x08)), QStringLiteral("234")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        Prostredie prostredie(QDir::tempPath());
        Okno model;
        PohladOkna pohlad(prostredie, model);
        model.Show();
        model.E.setText(QStringLiteral("1234"));
        pohlad.ovladace().obnovTeraz();
        auto *e = najdi<QLineEdit>(pohlad, "E");
        ASSERT_TRUE(e);
        e->setCursorPosition(1);
        // The event is built by hand so that it carries the control character as its text.
        // sendEvent delivers it before returning, so an event on the stack is enough.
        QKeyEvent stlacenie(QEvent::KeyPress, p.klaves, Qt::NoModifier, p.text);
        QApplication::sendEvent(e, &stlacenie);
        EXPECT_EQ(e->text(), p.vysledok);
        EXPECT_EQ(model.E.Text(), p.vysledok);
    }
}

TEST(Pohlad, HlavneOknoMenuStavovyRiadokAZatvorenie)
{
    test::ProgramovyPriecinok p;
    p.zapis(QStringLiteral("settings\\u1.dhl"), "?\r\n");
    // With set_n1.fpl in place, the settings dialog doesn't open by itself at start, so the main
    // window comes up alone.
    p.zapis(QStringLiteral("settings\\set_n1.fpl"), "");
    QTemporaryDir znacky;
    ZaznamPlatforma platforma(znacky.path());
    Aplikacia app(p.prostredie(), platforma);
    app.vytvor_okna();
    TFUMORA_systems &o = *app.FUMORA_systems;
    // The view is made before the main window is shown, so it has to follow the model's change
    // from hidden to visible.
    PohladHlavnehoOkna pohlad(o);
    ASSERT_TRUE(app.zobraz_hlavne_okno());
    pohlad.ovladace().obnovTeraz();
    EXPECT_TRUE(pohlad.isVisible());
    EXPECT_EQ(pohlad.windowTitle(), o.Caption());

    // Menu items are looked up by the name of the model's control. They must mirror its tick, its
    // enabled and visible state and its caption, as the checks below compare in turn.
    QAction *auto_ = pohlad.akcia(QStringLiteral("CH_BM_auto"));
    QAction *ulozit = pohlad.akcia(QStringLiteral("TL_m_ulozit"));
    QAction *upgrade = pohlad.akcia(QStringLiteral("MenuAutoUpgrade"));
    QAction *typ = pohlad.akcia(QStringLiteral("oTypUzivatel"));
    ASSERT_TRUE(auto_ && ulozit && upgrade && typ);
    EXPECT_TRUE(auto_->isChecked());
    EXPECT_FALSE(ulozit->isEnabled());
    EXPECT_FALSE(upgrade->isVisible());
    EXPECT_EQ(typ->text(), QStringLiteral("FUMORA"));
    EXPECT_EQ(pohlad.akcia(QStringLiteral("refresh1"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+R")));
    // The context menu holds the same QAction as the one found by name, not a copy, so its state
    // can't differ from it.
    EXPECT_TRUE(pohlad.kontextoveMenu()->actions().contains(auto_));

    // trigger acts like the user's click: the model clears its tick and the action follows without
    // a call to obnovTeraz.
    auto_->trigger();
    EXPECT_FALSE(o.CH_BM_auto.Checked());
    EXPECT_FALSE(auto_->isChecked());

    o.StatusBar1.Show();
    o.StatusBar1.setPanel(2, QStringLiteral("2.5"));
    pohlad.ovladace().obnovTeraz();
    EXPECT_TRUE(pohlad.statusBar()->isVisible());
    EXPECT_TRUE(pohlad.statusBar()->findChildren<QLabel *>().size() >= 6);

    // The window's close button runs the closing steps.
    EXPECT_TRUE(platforma.znacka_existuje(QStringLiteral("FUMORA_SYSTEMS")));
    pohlad.close();
    EXPECT_TRUE(o.jeZatvorene());
    EXPECT_FALSE(pohlad.isVisible());
    EXPECT_FALSE(platforma.znacka_existuje(QStringLiteral("FUMORA_SYSTEMS")));
}

// The size the user gives the restored window is there at the next start,
// kept in a small file of the settings folder.
TEST(Pohlad, VelkostOknaPreDalsiStart)
{
    test::ProgramovyPriecinok p;
    p.zapis(QStringLiteral("settings\\u1.dhl"), "?\r\n");
    p.zapis(QStringLiteral("settings\\set_n1.fpl"), "");
    QTemporaryDir znacky;
    // The size has to outlive the first run, which is confined to the block below.
    QSize dana;
    {
        // The first start has its own block, so its view, application and platform are destroyed
        // before the file is checked and the second start begins.
        ZaznamPlatforma platforma(znacky.path());
        Aplikacia app(p.prostredie(), platforma);
        app.vytvor_okna();
        PohladHlavnehoOkna pohlad(*app.FUMORA_systems);
        ASSERT_TRUE(app.zobraz_hlavne_okno());
        pohlad.ovladace().obnovTeraz();
        // The size that counts is that of the restored window, so the window leaves any maximised
        // state before it's resized.
        pohlad.showNormal();
        pohlad.resize(720, 560);
        // Pending events are processed so that the resize has reached the view before its size is
        // read.
        QApplication::processEvents();
        pohlad.ovladace().obnovTeraz();
        dana = pohlad.size();
        // If the restored window filled the screen, the comparison at the end could succeed
        // without a size having been kept.
        ASSERT_NE(dana, pohlad.screen()->availableGeometry().size());
    }
    ASSERT_TRUE(QFileInfo::exists(p.subor(QStringLiteral("settings\\okno.ini"))));
    // The second start uses the same program folder and the same folder of marks, with new objects
    // for everything else.
    ZaznamPlatforma platforma(znacky.path());
    Aplikacia app(p.prostredie(), platforma);
    app.vytvor_okna();
    PohladHlavnehoOkna pohlad(*app.FUMORA_systems);
    ASSERT_TRUE(app.zobraz_hlavne_okno());
    pohlad.ovladace().obnovTeraz();
    // The stored size applies to the restored state, so the window is restored here as well before
    // the sizes are compared.
    pohlad.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(pohlad.size(), dana);
}

// Each of the first two pages carries a radio at the same position, so its visibility tells which
// page is on screen. The pages are numbered in order of declaration, S1 to S3 as 0 to 2, whatever
// stands between them.
class OknoZaloziek : public TFormular
{
public:
    OknoZaloziek()
        : TFormular(QStringLiteral("OknoZaloziek"))
    {
        setBounds(0, 0, 400, 300);
        PC.setBounds(10, 10, 300, 200);
        R1.setBounds(10, 10, 150, 22);
        R2.setBounds(10, 10, 150, 22);
    }
    FUMORA_OVLADAC(TPageControl, PC);
    FUMORA_OVLADAC(TTabSheet, S1, &PC);
    FUMORA_OVLADAC(TRadioButton, R1, &S1);
    FUMORA_OVLADAC(TTabSheet, S2, &PC);
    FUMORA_OVLADAC(TRadioButton, R2, &S2);
    FUMORA_OVLADAC(TTabSheet, S3, &PC);
};

// A page whose tab goes while it is current leaves the screen: the next
// visible page is shown, and the user's tab pick reaches the model.
TEST(Pohlad, SkrytaStrankaNieJeAktualna)
{
    Prostredie prostredie(QDir::tempPath());
    OknoZaloziek model;
    PohladOkna pohlad(prostredie, model);
    model.Show();
    pohlad.ovladace().obnovTeraz();
    auto *zalozky = najdi<QTabWidget>(pohlad, "PC");
    auto *r1 = najdi<QRadioButton>(pohlad, "R1");
    auto *r2 = najdi<QRadioButton>(pohlad, "R2");
    ASSERT_TRUE(zalozky && r1 && r2);
    ASSERT_EQ(zalozky->currentIndex(), 0);
    EXPECT_TRUE(r1->isVisibleTo(&pohlad));

    model.S1.Hide();
    pohlad.ovladace().obnovTeraz();
    // The model picks the new page itself and the view follows. The tab of S1 is hidden rather
    // than removed, so S2 keeps index 1 in both and the numbers still match.
    EXPECT_EQ(model.PC.ActivePageIndex(), 1);
    EXPECT_EQ(zalozky->currentIndex(), 1);
    EXPECT_FALSE(zalozky->isTabVisible(0));
    EXPECT_FALSE(r1->isVisibleTo(&pohlad));
    EXPECT_TRUE(r2->isVisibleTo(&pohlad));

    // The change of tab reaches the model directly, without a refresh.
    zalozky->setCurrentIndex(2);
    EXPECT_EQ(model.PC.ActivePageIndex(), 2);
    // A page that comes back must not draw the user away from page 2, in the model or in the view.
    model.S1.Show();
    pohlad.ovladace().obnovTeraz();
    EXPECT_EQ(zalozky->currentIndex(), 2);
    EXPECT_FALSE(r1->isVisibleTo(&pohlad));
}

// Qt's own dialogs speak Slovak once its catalogue is loaded.
TEST(Pohlad, DialogyQtPoSlovensky)
{
    // The catalogue is loaded before the buttons are made, so they can take their texts from it.
    ASSERT_TRUE(nacitaj_preklady_qt());
    QDialogButtonBox tlacidla(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    // The ampersand marks the shortcut letter and isn't part of the word, so it's removed before
    // comparing.
    EXPECT_EQ(tlacidla.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Zrušiť"));
    EXPECT_EQ(tlacidla.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
              QStringLiteral("Uložiť"));
    // translate returns the source text when it finds no translation, so a different result proves
    // that the catalogue covers the file dialog, without fixing its wording.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"),
              QStringLiteral("File &name:"));
}

// The element pop-up stays wholly on the screen wherever the model puts it,
// and its code is not under its close button.
TEST(Pohlad, PrvokInfoNaObrazovke)
{
    Prostredie prostredie(QDir::tempPath());
    TPrvok_info model;
    PohladPrvokInfo pohlad(prostredie, model);
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    // The model asks for a place near the bottom right corner, where a window 400 wide has 50
    // pixels left and one 500 high has 20. The view has to move it to fit.
    model.setBounds(plocha.width() - 50, plocha.height() - 20, 400, 500);
    model.Show();
    pohlad.ovladace().obnovTeraz();
    // frameGeometry includes the window frame, so the frame must fit on the screen too, not just
    // the contents.
    EXPECT_TRUE(plocha.contains(pohlad.frameGeometry()))
        << pohlad.x() << "," << pohlad.y() << " " << pohlad.width() << "x" << pohlad.height();

    // The lookup uses plain QWidget because only the positions matter here, not the kind of
    // widget.
    QWidget *kod = pohlad.findChild<QWidget *>(QStringLiteral("LA_TEXT2"));
    QWidget *zavriet = pohlad.findChild<QWidget *>(QStringLiteral("Button1"));
    ASSERT_TRUE(kod && zavriet);
    EXPECT_FALSE(kod->geometry().intersects(zavriet->geometry()));
}

// The settings dialog on screen: typing goes into the first field at once,
// and Tab walks the fields the user sees, nothing hidden between them.
TEST(Pohlad, NastaveniaFokusATabulator)
{
    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
    app.vytvor_okna();
    // The dialog's model is shown directly, without the main window or a modal loop, so the test
    // can send keys to the view itself.
    TNastavenia &model = *app.Nastavenia;
    PohladOkna pohlad(p.prostredie(), model);
    model.Show();
    pohlad.ovladace().obnovTeraz();
    QApplication::processEvents();
    // QApplication::focusWidget reports a widget only while one of the application's windows is
    // active, so the test activates the window and waits for it.
    pohlad.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pohlad));

    QWidget *prvy = najdi<QLineEdit>(pohlad, "Ed_n1");
    ASSERT_NE(prvy, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), prvy);

    prvy->setFocus();
    QStringList poradie;
    // Tab is pressed until the focus is back on the first field. The limit of eight steps ends the
    // walk if it doesn't return there.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        poradie << w->objectName();
        if (w == prvy)
            break;
    }
    // Only the first four stops are fixed. ED_ident isn't among them, and the order after Button1
    // is left open.
    EXPECT_EQ(poradie.mid(0, 4),
              (QStringList{QStringLiteral("Ed_n2"), QStringLiteral("Ed_kontakt"),
                           QStringLiteral("Ed_mail"), QStringLiteral("Button1")}))
        << poradie.join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace fumora
