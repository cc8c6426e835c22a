// The settings dialog and its five-line file.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fumora {
namespace {

using pouzivatel::klik;
using pouzivatel::pis;

const QString kSubor = QStringLiteral("settings\\set_n1.fpl");

// Each test starts with both settings files in a temporary program folder and with the main window
// shown, because the dialog is reached through that window's menu. Tests that need other contents
// overwrite kSubor before they call otvor.
class Nastavenia : public ::testing::Test
{
protected:
    // The files are written before the windows are created and shown, so start-up code already
    // finds them.
    Nastavenia()
    {
        p.zapis(QStringLiteral("settings\\u1.dhl"), "?\r\n");
        p.zapis(kSubor, "");
        app.vytvor_okna();
        app.FUMORA_systems->Show();
    }
    TNastavenia &dialog() { return *app.Nastavenia; }
    // Opens the dialog from the menu; the script acts as the user meanwhile.
    void otvor(std::function<void(TNastavenia &)> skript = {})
    {
        // The script takes the place of the modal loop. The cast is valid because the loop is
        // installed on the Nastavenia dialog itself. The script is captured by value, so the
        // stored loop doesn't depend on the argument of otvor. A script that returns without
        // closing the dialog still ends with it hidden, as the check below demands.
        dialog().setModalnaSlucka([skript](TFormular &okno) {
            if (skript)
                skript(static_cast<TNastavenia &>(okno));
        });
        // ASSERT_TRUE leaves this helper only, not the calling test, which goes on after a failed
        // menu click.
        ASSERT_TRUE(klik(*app.FUMORA_systems, QStringLiteral("NastaveniaFUMORASystems1")).ok());
        EXPECT_FALSE(dialog().Visible());
    }

    // The order of these members matters: platforma needs the path of znacky, and app needs both p
    // and platforma. Destruction runs in reverse, so app goes first while what it refers to still
    // exists.
    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
};

TEST_F(Nastavenia, BezSuboruVytvoriPrazdnyAUlozPatRiadkov)
{
    // Opened from the menu: the file appears when shown and holds five lines,
    // empty ones included, after closing.
    QFile::remove(p.subor(kSubor));
    // Inside the script the dialog is open and the file is still zero bytes long; the five line
    // ends appear only with the save on closing.
    otvor([&](TNastavenia &) {
        EXPECT_TRUE(QFile::exists(p.subor(kSubor)));
        EXPECT_EQ(p.citaj(kSubor), QByteArray());
    });
    EXPECT_EQ(p.citaj(kSubor), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(Nastavenia, TriRiadkyNaplniaTriPoliaAIdentifikaciaSaZachova)
{
    // A file shorter than five lines is valid: the two missing lines give empty fields. The text
    // is encoded as cp1250 because the expected files below are compared byte for byte in that
    // encoding.
    p.zapis(kSubor, test::cp1250(QStringLiteral("Ján Kováč\r\nHlavná 1\r\n0905 123 456\r\n")));
    otvor([](TNastavenia &d) {
        EXPECT_EQ(d.Ed_n1.Text(), QStringLiteral("Ján Kováč"));
        EXPECT_EQ(d.Ed_n2.Text(), QStringLiteral("Hlavná 1"));
        EXPECT_EQ(d.Ed_kontakt.Text(), QStringLiteral("0905 123 456"));
        EXPECT_EQ(d.Ed_mail.Text(), QString());
        EXPECT_EQ(d.ED_ident.Text(), QString());
    });
    // The fifth line belongs to ED_ident, which refuses typing, yet the save must write it back.
    // Just the fourth line changes here, from "d" to the typed address.
    p.zapis(kSubor, test::cp1250(QStringLiteral("a\r\nb\r\nc\r\nd\r\nIČO 123\r\n")));
    otvor([](TNastavenia &d) {
        EXPECT_FALSE(pis(d, QStringLiteral("ED_ident"), QStringLiteral("x")).ok());
        EXPECT_TRUE(pis(d, QStringLiteral("Ed_mail"), QStringLiteral("jan@kovac.sk")).ok());
        EXPECT_TRUE(klik(d, QStringLiteral("Button1")).ok());
    });
    EXPECT_EQ(p.citaj(kSubor),
              test::cp1250(QStringLiteral("a\r\nb\r\nc\r\njan@kovac.sk\r\nIČO 123\r\n")));
}

TEST_F(Nastavenia, ZatvorenieBezTlacidlaUkladaTiez)
{
    // Closing through zatvor must save as Button1 does: one filled field gives its text and a line
    // end, followed by four empty lines.
    p.zapis(kSubor, "");
    otvor([](TNastavenia &d) {
        EXPECT_TRUE(pis(d, QStringLiteral("Ed_n1"), QStringLiteral("Firma s.r.o.")).ok());
        EXPECT_TRUE(pouzivatel::zatvor(d).ok());
    });
    EXPECT_EQ(p.citaj(kSubor), QByteArray("Firma s.r.o.\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_TRUE(p.dialogy().spravy().isEmpty());
}

TEST_F(Nastavenia, KartyLenVAdministratorskomRezime)
{
    // The mode is set before each opening. The order matters too: the loop ends with admin true,
    // so the closing buttons tried afterwards are tested with the extra tabs visible.
    for (bool admin : {false, true}) {
        SCOPED_TRACE(admin);
        app.FUMORA_systems->admin_mode = admin;
        otvor([admin](TNastavenia &d) {
            EXPECT_TRUE(d.TabSheet1.Visible());
            EXPECT_EQ(d.TabSheet2.Visible(), admin);
            EXPECT_EQ(d.TabSheet3.Visible(), admin);
            EXPECT_EQ(klik(d, QStringLiteral("CheckBox1")).ok(), admin);
        });
    }
    // The dialog has no frame: each tab closes it with its own button.
    for (const char *zavriet : {"TL_zavriet2", "TL_zavriet3"}) {
        SCOPED_TRACE(zavriet);
        otvor([zavriet](TNastavenia &d) {
            EXPECT_TRUE(pis(d, QStringLiteral("Ed_n1"), QString::fromLatin1(zavriet)).ok());
            EXPECT_TRUE(klik(d, QString::fromLatin1(zavriet)).ok());
            EXPECT_FALSE(d.Visible());
        });
        // The typed text is the button's own name, so content left by the previous pass can't
        // satisfy this check.
        EXPECT_TRUE(p.citaj(kSubor).startsWith(zavriet));
    }
}

TEST_F(Nastavenia, ChybaCitaniaAUkladaniaNestratiNapisane)
{
    // A folder where the file should be: it can be neither read nor written.
    QFile::remove(p.subor(kSubor));
    // mkpath creates a directory under the file's name, which makes both opening and saving fail;
    // the messages are expected in that order.
    QDir().mkpath(p.subor(kSubor));
    otvor([](TNastavenia &d) {
        EXPECT_TRUE(pis(d, QStringLiteral("Ed_n1"), QStringLiteral("Ján")).ok());
        EXPECT_TRUE(klik(d, QStringLiteral("Button1")).ok());
    });
    EXPECT_EQ(p.dialogy().spravy(),
              (QStringList{QStringLiteral("chyba otvarania"), QStringLiteral("chyba ukladania")}));

    // Shown again, the dialog keeps what could not be saved, and saves it
    // once the file can be written.
    QDir(p.subor(kSubor)).removeRecursively();
    p.dialogy().vymaz();
    // The reopened dialog finds no file, yet shows "Ján" rather than empty fields. The script
    // presses nothing, so the save checked below comes from the end of the modal loop.
    otvor([](TNastavenia &d) { EXPECT_EQ(d.Ed_n1.Text(), QStringLiteral("Ján")); });
    EXPECT_TRUE(p.dialogy().spravy().isEmpty());
    EXPECT_EQ(p.citaj(kSubor), test::cp1250(QStringLiteral("Ján\r\n\r\n\r\n\r\n\r\n")));
}

TEST(NastaveniaPriStarte, OtvoriaSaSamyPriChybajucomSubore)
{
    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma(znacky.path());
    p.zapis(QStringLiteral("settings\\u1.dhl"), "?\r\n");
    // Both passes share one folder and stand for two starts in a row. The first begins without
    // set_n1.fpl, opens the dialog once and leaves the file behind; the second finds it and must
    // not open the dialog.
    for (bool existuje : {false, true}) {
        SCOPED_TRACE(existuje);
        Aplikacia app(p.prostredie(), platforma);
        app.vytvor_okna();
        int zobrazeni = 0;
        app.Nastavenia->setModalnaSlucka([&](TFormular &) { ++zobrazeni; });
        int resetov = 0;
        // The hook fails if the dialog has already been shown, which fixes the order of the
        // start-up steps, and the counter makes sure the reset runs once per start.
        app.FUMORA_systems->op.CP_vynulovat = [&] {
            EXPECT_EQ(zobrazeni, 0) << "the reset comes first";
            ++resetov;
        };
        ASSERT_TRUE(app.zobraz_hlavne_okno());
        EXPECT_EQ(zobrazeni, existuje ? 0 : 1);
        EXPECT_EQ(resetov, 1);
        EXPECT_TRUE(QFile::exists(p.subor(kSubor)));
        app.FUMORA_systems->Close();
    }
}

} // namespace
} // namespace fumora
