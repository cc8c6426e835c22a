// The toolkit rules that the operations rely on, and what the user-action API
// lets a user reach.

#include "okna/formular.h"
#include "okna/oblast.h"
#include "okna/pouzivatel.h"

#include <gtest/gtest.h>

#include <functional>

namespace fumora {
namespace {

// A window with one of each kind of control; every event writes to a log.
class SkusobneOkno : public TFormular
{
public:
    // Handlers are attached first, then the starting state is set, then the log is cleared, so a
    // case sees only the events it causes itself.
    SkusobneOkno()
        : TFormular(QStringLiteral("SkusobneOkno"))
    {
        // zapis builds a handler that logs a fixed text. It keeps the bare pointer, which is fine
        // for string literals because they live as long as the program.
        auto zapis = [this](const char *text) {
            return [this, text] {
                log << QLatin1String(text);
            };
        };
        C.OnClick = zapis("C.click");
        R1.OnClick = zapis("R1.click");
        R2.OnClick = zapis("R2.click");
        R3.OnClick = zapis("R3.click");
        K.OnChange = zapis("K.change");
        K.OnClick = zapis("K.click");
        KE.OnChange = zapis("KE.change");
        KE.OnClick = zapis("KE.click");
        E.OnChange = [this] {
            log << QStringLiteral("E.change:") + E.Text();
        };
        // A key filter drops a character by setting it to a null QChar; here the dot is dropped,
        // so typing "1.5" gives "15".
        E.OnKeyPress = [](QChar &k) {
            if (k == QLatin1Char('.'))
                k = QChar();
        };
        // The state is logged along with the event, which shows whether the tick changed before or
        // after the handler ran.
        M.OnClick = [this] {
            log << QStringLiteral("M.click:%1").arg(M.Checked());
        };
        B.OnClick = zapis("B.click");
        L.OnDblClick = zapis("L.dblclick");
        K.setItems({QStringLiteral("a"), QStringLiteral("b")});
        KE.setItems({QStringLiteral("1"), QStringLiteral("2")});
        // R1 and R3 can both be checked because they have different parents: R1 lies on the panel
        // P, R3 directly on the window.
        R1.setChecked(true);
        R3.setChecked(true);
        M.setAutoCheck(true);
        // The two setChecked calls on the radios above have logged R1.click and R3.click. Without
        // this line, they would head the log of each case.
        log.clear();
        Show();
    }

    // The macro's arguments are type, member name, parent and further constructor arguments. With
    // no parent given, the control lies directly on the window.
    FUMORA_OVLADAC(TPanel, P);
    FUMORA_OVLADAC(TCheckBox, C, &P);
    FUMORA_OVLADAC(TRadioButton, R1, &P);
    FUMORA_OVLADAC(TRadioButton, R2, &P);
    FUMORA_OVLADAC(TRadioButton, R3);
    // nullptr fills the parent's place so that the style can follow it. This combo only lets the
    // user pick, while KE below also accepts typing.
    FUMORA_OVLADAC(TComboBox, K, nullptr, TComboBox::Styl::LenVyber);
    FUMORA_OVLADAC(TComboBox, KE);
    FUMORA_OVLADAC(TEdit, E);
    FUMORA_OVLADAC(TLabel, L);
    FUMORA_OVLADAC(TButton, B, &P);
    FUMORA_OVLADAC(TPageControl, PC);
    // The pages get their index from the order of declaration: S1 is 0, S2 is 1 and S3 is 2. The
    // page cases below count on these numbers.
    FUMORA_OVLADAC(TTabSheet, S1, &PC);
    FUMORA_OVLADAC(TTabSheet, S2, &PC);
    FUMORA_OVLADAC(TTabSheet, S3, &PC);
    FUMORA_OVLADAC(TMainMenu, Menu);
    FUMORA_OVLADAC(TMenuItem, Sub, &Menu, QStringLiteral("Sub"));
    // M sits two levels deep, under Sub in Menu, so that a disabled submenu can be tested as an
    // obstacle.
    FUMORA_OVLADAC(TMenuItem, M, &Sub, QStringLiteral("M"));

    QStringList log;
};

using pouzivatel::dvojklik;
using pouzivatel::klik;
using pouzivatel::pis;
using pouzivatel::vyber;

// One row of the rule table: akcia runs on a fresh window and udalosti is the complete log
// expected from it, in order. An extra event fails the row just as a missing one does.
struct Pripad
{
    const char *nazov;
    std::function<void(SkusobneOkno &)> akcia;
    QStringList udalosti;
    // The default is an empty function, which tests as false, so rows with no state to check can
    // leave it out.
    std::function<void(const SkusobneOkno &)> stav = {};
};

TEST(Ovladace, PravidlaNastrojov)
{
    const QStringList nic;
    const std::vector<Pripad> pripady = {
        {"tick from code raises the click once, only on change",
         [](auto &o) {
             // Three calls give two events: the first sets the tick, the second changes nothing
             // and stays silent, the third clears it.
             o.C.setChecked(true);
             o.C.setChecked(true);
             o.C.setChecked(false);
         },
         {"C.click", "C.click"}},
        {"user click toggles the tick and raises the click",
         [](auto &o) { ASSERT_TRUE(klik(o, QStringLiteral("C")).ok()); },
         {"C.click"},
         [](auto &o) {
             EXPECT_TRUE(o.C.Checked());
         }},
        {"checking a radio unchecks its siblings, raises only its own click",
         [](auto &o) { o.R2.setChecked(true); },
         {"R2.click"},
         [](auto &o) {
             // R1 was checked by the constructor and loses its mark without an R1.click in the
             // log.
             EXPECT_FALSE(o.R1.Checked());
             EXPECT_TRUE(o.R3.Checked()) << "another parent";
         }},
        {"radio unchecked from code raises nothing and leaves siblings",
         [](auto &o) { o.R1.setChecked(false); }, nic,
         [](auto &o) {
             // A group may end up with no radio checked; clearing one from code doesn't choose
             // another.
             EXPECT_FALSE(o.R1.Checked());
             EXPECT_FALSE(o.R2.Checked());
         }},
        {"clicking a checked radio raises nothing",
         [](auto &o) { ASSERT_TRUE(klik(o, QStringLiteral("R1")).ok()); }, nic},
        {"hiding keeps hint, caption and tick",
         [](auto &o) {
             // The single C.click comes from setChecked. Setting the hint or caption and hiding
             // add nothing to the log.
             o.C.setHint(QStringLiteral("K003"));
             o.C.setCaption(QStringLiteral("Komínový prvok"));
             o.C.setChecked(true);
             o.P.Hide();
             o.C.Hide();
         },
         {"C.click"},
         [](auto &o) {
             EXPECT_EQ(o.C.Hint(), QStringLiteral("K003"));
             EXPECT_EQ(o.C.Caption(), QStringLiteral("Komínový prvok"));
             EXPECT_TRUE(o.C.Checked());
         }},
        {"a hidden panel does not change the child's own flag", [](auto &o) { o.P.Hide(); }, nic,
         [](auto &o) {
             // Visible() reports the control's own flag, not whether the user can see it. Whether
             // a parent hides it is decided separately, when the user's action is attempted.
             EXPECT_TRUE(o.C.Visible());
         }},
        {"edit text from code raises the change, only on change",
         [](auto &o) {
             o.E.setText(QStringLiteral("5"));
             o.E.setText(QStringLiteral("5"));
         },
         {"E.change:5"}},
        {"typing goes through the key filter, one change per character",
         [](auto &o) {
             // Typing replaces the old text: "1" gives "1" rather than "991". The dot is filtered
             // out and raises no change, then "5" gives "15".
             o.E.setText(QStringLiteral("99"));
             ASSERT_TRUE(pis(o, QStringLiteral("E"), QStringLiteral("1.5")).ok());
         },
         {"E.change:99", "E.change:1", "E.change:15"}},
        {"combo from code raises nothing",
         [](auto &o) {
             // Unlike an edit field, a combo stays silent when set from code, in both styles. K
             // goes to "b" and back to "a" by index, and KE accepts "x" although its list doesn't
             // contain it.
             o.K.setText(QStringLiteral("b"));
             o.K.setItemIndex(0);
             o.KE.setText(QStringLiteral("x"));
         },
         nic,
         [](auto &o) {
             EXPECT_EQ(o.K.Text(), QStringLiteral("a"));
         }},
        {"a pick raises change, then click",
         [](auto &o) { ASSERT_TRUE(vyber(o, QStringLiteral("K"), QStringLiteral("b")).ok()); },
         {"K.change", "K.click"},
         [](auto &o) {
             EXPECT_EQ(o.K.ItemIndex(), 1);
             EXPECT_EQ(o.K.Text(), QStringLiteral("b"));
         }},
        {"typing into an editable combo raises change, not click",
         [](auto &o) { ASSERT_TRUE(pis(o, QStringLiteral("KE"), QStringLiteral("7")).ok()); },
         {"KE.change"}},
        {"new items of a pick-only combo leave nothing selected; editable keeps its text",
         [](auto &o) {
             // "b" is in the old list and in the new one, but the selection isn't carried over:
             // the index falls to -1 and the text is empty. KE keeps "2" although the new list has
             // only "3".
             o.K.setText(QStringLiteral("b"));
             o.K.setItems({QStringLiteral("b"), QStringLiteral("c")});
             o.KE.setText(QStringLiteral("2"));
             o.KE.setItems({QStringLiteral("3")});
         },
         nic,
         [](auto &o) {
             EXPECT_EQ(o.K.ItemIndex(), -1);
             EXPECT_EQ(o.K.Text(), QString());
             EXPECT_EQ(o.KE.Text(), QStringLiteral("2"));
         }},
        {"menu auto-check toggles before the handler runs",
         [](auto &o) {
             // M starts unticked, so two clicks log 1 and then 0. A handler called before the
             // toggle would log them the other way round.
             ASSERT_TRUE(klik(o, QStringLiteral("M")).ok());
             ASSERT_TRUE(klik(o, QStringLiteral("M")).ok());
         },
         {"M.click:1", "M.click:0"}},
        {"menu check from code raises nothing", [](auto &o) { o.M.setChecked(true); }, nic},
        {"a hidden page is never the current one: the first visible page is",
         [](auto &o) {
             // Only S2 is hidden at first, so a request for index 1 falls back to the first
             // visible page, 0.
             o.S2.Hide();
             o.PC.setActivePageIndex(1);
             EXPECT_EQ(o.PC.ActivePageIndex(), 0) << "asking for a hidden page";
             // Page 2 is current when S1 is hidden, so hiding another page must not move the user.
             o.PC.setActivePageIndex(2);
             o.S1.Hide();
             EXPECT_EQ(o.PC.ActivePageIndex(), 2) << "another page hidden";
             // Now no page is visible and the index is -1. Showing S2 makes it current at once,
             // without a call to setActivePageIndex.
             o.S3.Hide();
             EXPECT_EQ(o.PC.ActivePageIndex(), -1) << "no page left";
             o.S2.Show();
             EXPECT_EQ(o.PC.ActivePageIndex(), 1) << "a page shows up";
             // S1 comes before S2, yet its return must not take the place of the current page; the
             // state check still expects 1.
             o.S1.Show();
         },
         nic,
         [](auto &o) {
             EXPECT_EQ(o.PC.ActivePageIndex(), 1);
         }},
        {"double click",
         [](auto &o) { ASSERT_TRUE(dvojklik(o, QStringLiteral("L")).ok()); },
         {"L.dblclick"}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazov);
        // A new window for each row keeps ticks, texts and hidden pages of one case out of the
        // next.
        SkusobneOkno o;
        p.akcia(o);
        EXPECT_EQ(o.log, p.udalosti);
        if (p.stav)
            p.stav(o);
    }
}

TEST(Ovladace, PouzivatelNedosiahneSkryteAZakazane)
{
    // One refused action: priprava puts the obstacle in place, akcia tries to act as the user, and
    // chyba is the exact message expected back.
    struct Odmietnutie
    {
        const char *nazov;
        std::function<void(SkusobneOkno &)> priprava;
        std::function<pouzivatel::Vysledok(SkusobneOkno &)> akcia;
        QString chyba;
    };
    // The messages tell a control's own state from that of something it lies on: a hidden C is
    // reported as hidden itself, while B on a hidden panel is reported together with the name of
    // that panel, P. Rows with an empty priprava are refused for the request itself, such as an
    // item that isn't in the list.
    const std::vector<Odmietnutie> pripady = {
        {"hidden", [](auto &o) { o.C.Hide(); },
         [](auto &o) { return klik(o, QStringLiteral("C")); },
         QStringLiteral("Ovládač >C< je skrytý.")},
        {"on a hidden panel", [](auto &o) { o.P.Hide(); },
         [](auto &o) { return klik(o, QStringLiteral("B")); },
         QStringLiteral("Ovládač >B< leží na skrytom >P<.")},
        {"disabled", [](auto &o) { o.E.setEnabled(false); },
         [](auto &o) { return pis(o, QStringLiteral("E"), QStringLiteral("1")); },
         QStringLiteral("Ovládač >E< je zakázaný.")},
        {"on a disabled panel", [](auto &o) { o.P.setEnabled(false); },
         [](auto &o) { return klik(o, QStringLiteral("C")); },
         QStringLiteral("Ovládač >C< leží na zakázanom >P<.")},
        {"item not in the list", [](auto &) {},
         [](auto &o) { return vyber(o, QStringLiteral("K"), QStringLiteral("z")); },
         QStringLiteral("Položka >z< nie je v zozname >K<.")},
        {"read-only", [](auto &o) { o.E.setReadOnly(true); },
         [](auto &o) { return pis(o, QStringLiteral("E"), QStringLiteral("1")); },
         QStringLiteral("Ovládač >E< je len na čítanie.")},
        {"typing into a pick-only list", [](auto &) {},
         [](auto &o) { return pis(o, QStringLiteral("K"), QStringLiteral("a")); },
         QStringLiteral("Do ovládača >K< sa nedá písať.")},
        {"menu item under a disabled submenu", [](auto &o) { o.Sub.setEnabled(false); },
         [](auto &o) { return klik(o, QStringLiteral("M")); },
         QStringLiteral("Ovládač >M< leží na zakázanom >Sub<.")},
        {"no such control", [](auto &) {}, [](auto &o) { return klik(o, QStringLiteral("X")); },
         QStringLiteral("Ovládač >X< v okne >SkusobneOkno< neexistuje.")},
        {"window not shown", [](auto &o) { o.Close(); },
         [](auto &o) { return klik(o, QStringLiteral("C")); },
         QStringLiteral("Okno >SkusobneOkno< nie je zobrazené.")},
    };
    for (const Odmietnutie &p : pripady) {
        SCOPED_TRACE(p.nazov);
        SkusobneOkno o;
        p.priprava(o);
        // The state is recorded and the log cleared after priprava, so that effects of the setup
        // aren't taken for effects of the refused action.
        const bool tick = o.C.Checked();
        const QString text = o.E.Text();
        o.log.clear();
        EXPECT_EQ(p.akcia(o).chyba, p.chyba);
        EXPECT_TRUE(o.log.isEmpty()) << o.log.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(o.C.Checked(), tick);
        EXPECT_EQ(o.E.Text(), text);
        // K has no selection in these cases, so an empty text shows that neither the refused pick
        // nor the refused typing got through.
        EXPECT_EQ(o.K.Text(), QString());
    }
}

TEST(Ovladace, PozorovateliaPocujuKazduZmenuAzPoOdhlaseni)
{
    SkusobneOkno o;
    QList<TOvladac *> zmenene;
    // prihlas returns a number that odhlas needs later to remove this observer. The observer hears
    // of changes that raise no event as well: K.setItemIndex is silent in the log but is reported
    // here.
    const int cislo = o.ovladace().prihlas([&](TOvladac &c) { zmenene << &c; });
    o.C.setChecked(true);
    o.C.setChecked(true); // no change, no notice
    // Without a parent, B disappears from the children of P, but the window still finds it by
    // name; both are checked below.
    o.B.setParent(nullptr);
    o.K.setItemIndex(1);
    o.ovladace().odhlas(cislo);
    // This change comes after odhlas, so E must be absent from the list.
    o.E.setText(QStringLiteral("x"));
    EXPECT_EQ(zmenene, (QList<TOvladac *>{&o.C, &o.B, &o.K}));
    EXPECT_EQ(o.ovladac(QStringLiteral("B")), &o.B);
    // The typed lookup returns nullptr when the name exists but the control is of another type: C
    // is a TCheckBox, not a TButton.
    EXPECT_EQ(o.ovladac<TButton>(QStringLiteral("C")), nullptr);
    EXPECT_EQ(o.P.deti(), (std::vector<TOvladac *>{&o.C, &o.R1, &o.R2}));
}

TEST(Ovladace, ModalneOknoSaZatvoriAjBezPohladu)
{
    SkusobneOkno o;
    // The constructor has already shown the window, so it's closed first to let ShowModal start
    // from a hidden one. OnClose is set afterwards, which keeps this closing out of the count.
    o.Close();
    int zatvorene = 0;
    o.OnClose = [&] {
        ++zatvorene;
    };
    // The loop clicks a button that doesn't close anything and returns. ShowModal then has to hide
    // the window, end the modal state and raise OnClose exactly once.
    o.setModalnaSlucka([](TFormular &okno) {
        EXPECT_TRUE(okno.jeModalne());
        EXPECT_TRUE(klik(okno, QStringLiteral("B")).ok());
    });
    o.ShowModal();
    EXPECT_FALSE(o.Visible());
    EXPECT_FALSE(o.jeModalne());
    EXPECT_EQ(zatvorene, 1);
    EXPECT_EQ(o.log, QStringList{QStringLiteral("B.click")});
}

} // namespace
} // namespace fumora
