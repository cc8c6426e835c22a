// The system choice, masks, DN lists and the basic-settings panel, driven
// through the started main window with small fixture masks.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "engine/systemy.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "tables/pubstrgrid.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

namespace fumora {
namespace {

using pouzivatel::dvojklik;
using pouzivatel::klik;
using pouzivatel::pis;
using pouzivatel::vyber;

// These names double as file names: the table test writes settings\<name>.csv,
// settings\DN_<name>.txt and the pictures from them. A system that a row of the table expects has
// to be listed here, or its mask is missing and the check for an empty message list fails.
const QStringList kSystemy = {
    QStringLiteral("TRIA"),        QStringLiteral("TRIA DARA"),    QStringLiteral("TRIA-RAL"),
    QStringLiteral("MONA"),        QStringLiteral("FLEXA"),        QStringLiteral("OVALA"),
    QStringLiteral("GASA"),        QStringLiteral("AERA"),         QStringLiteral("OMNA"),
    QStringLiteral("OMNA NOBILA"), QStringLiteral("NOBILA STEEL"), QStringLiteral("PYRA"),
    QStringLiteral("PYRA STEEL"),  QStringLiteral("KERAMA"),       QStringLiteral("VENTA"),
    QStringLiteral("OMNA-VENTA")};

// Mask cells by row and column, written as the mask file's lines.
using Bunky = std::map<int, std::map<int, QString>>;

// Rows and columns count from 1, and gaps are filled so that every given cell keeps its place. For
// {3, {{8, "MONA 80"}}} the result is two empty lines, then seven bare semicolons, "MONA 80;" and
// a line end. An empty map gives an empty file.
QByteArray maska(const Bunky &bunky)
{
    QString text;
    // The map is sorted, so its last key is the highest row. The guard is needed because an empty
    // map has no last element to read.
    const int riadkov = bunky.empty() ? 0 : bunky.rbegin()->first;
    for (int r = 1; r <= riadkov; ++r) {
        const auto it = bunky.find(r);
        // A row that is missing or has no cells still gets its line end below; without it, later
        // rows would move up.
        if (it != bunky.end() && !it->second.empty()) {
            for (int c = 1; c <= it->second.rbegin()->first; ++c) {
                const auto bunka = it->second.find(c);
                // Each field ends with a semicolon, the last one included, and a column without a
                // cell becomes an empty field.
                text += (bunka != it->second.end() ? bunka->second : QString()) + QLatin1Char(';');
            }
        }
        text += QStringLiteral("\r\n");
    }
    return test::cp1250(text);
}

// A catalogue line: system, code, DN I and name in their columns 1, 3, 6, 8.
QString prvok(const QString &system, const QString &kod, const QString &dn, const QString &nazov)
{
    // Nothing is escaped, so a value must not contain a semicolon. KERAMA, T1, 140 and "Tvárnica
    // bez" give "KERAMA;;T1;;;140;;Tvárnica bez;". The line brings its own line end, which
    // katalog() relies on.
    return system + QStringLiteral(";;") + kod + QStringLiteral(";;;") + dn + QStringLiteral(";;") +
           nazov + QStringLiteral(";\r\n");
}

// Fixture for the tests below: a program folder of its own, a recording platform and the
// application, which exists only after spusti(). A test usually writes its masks, DN lists and
// pictures into p first, starts, then chooses with zvol() and vyberDN() and reads the window's
// state. Masks are read when a system is chosen, so a mask may also be replaced after the start.
class Systemy : public ::testing::Test
{
protected:
    // sDatami goes straight to the program folder; SystemyNaDatach passes true. The writes below
    // happen in both cases, so that suite too runs with a catalogue of heading lines only.
    explicit Systemy(bool sDatami = false)
        : p(sDatami)
    {
        p.zapis(QStringLiteral("settings\\set_n1.fpl"), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
        // The content is computed with the program's own functions instead of a fixed text, so the
        // fixture follows a change in either of them.
        p.zapis(QStringLiteral("settings\\u1.dhl"),
                chranena_podoba(kod_predajcu()).toLatin1() + "\r\n");
        katalog({});
    }

    void katalog(const QStringList &riadky)
    {
        // Replaces the whole file. Two heading lines come first, and the rows are joined without a
        // separator, so each must end its own line as prvok() does. An empty list leaves just the
        // headings.
        p.zapis(QStringLiteral("settings\\databaza.csv"),
                test::cp1250(QStringLiteral("SYSTEM;;KOD;;;DN;;NAZOV;\r\n-;;-;;;-;;-;\r\n") +
                             riadky.join(QString())));
    }

    // The program up to its start panel, then the system choice, as a new
    // quote shows it.
    void spusti()
    {
        // The application takes the folder's environment and the platform, so whatever a test
        // wants present at the start has to be written before this call.
        app = std::make_unique<Aplikacia>(p.prostredie(), platforma);
        // A failed ASSERT leaves only this helper, not the calling test, and it needs a function
        // that returns void; this is why the helpers with ASSERTs return nothing.
        ASSERT_TRUE(app->spusti());
        okno().Panel_volba_systemu.Show();
        // Drops the messages of the start, so that a later look at spravy() sees only what the
        // test's own steps caused.
        p.dialogy().vymaz();
    }
    // Follows the app pointer without a check, so it may be called only after spusti().
    TFUMORA_systems &okno() { return *app->FUMORA_systems; }

    // Chooses a system as the user does: from the basic settings the back
    // button leads to the choice first.
    void zvol(const QString &tlacidlo)
    {
        // The system buttons sit on Panel_volba_systemu, which a choice hides, and klik() does not
        // succeed on a control out of reach. Going back first lets a test call zvol() several
        // times in a row.
        if (okno().Panel_zakladne_nastavenia.Visible()) {
            ASSERT_TRUE(klik(okno(), QStringLiteral("TL_spat_zakladne_nastavenia")).ok());
        }
        // The result carries the reason of a refused click in chyba, which the assertion prints.
        const auto v = klik(okno(), tlacidlo);
        ASSERT_TRUE(v.ok()) << v.chyba.toStdString();
    }
    void vyberDN(const QString &zoznam, const QString &dn)
    {
        // The DN has to be an item of the list already; KeramaDN adds "999" to the list before
        // picking it. The pick runs the list's handler twice, once for the change and once for the
        // click.
        const auto v = vyber(okno(), zoznam, dn);
        ASSERT_TRUE(v.ok()) << v.chyba.toStdString();
    }

    QStringList udalosti() const
    {
        // The log is read anew on each call. Empty parts are skipped, so the line end after the
        // last entry does not count as a line and size() is the number of entries.
        return QString::fromLatin1(p.citaj(QStringLiteral("settings\\lo_ev.txt")))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // application goes before the platform and the folder it was given.
    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    // Built from the path of znacky, which therefore has to be declared before it.
    ZaznamPlatforma platforma{znacky.path()};
    // Empty until spusti() fills it.
    std::unique_ptr<Aplikacia> app;
};

// Each button: what it opens and what the basic settings then offer.
TEST_F(Systemy, TabulkaSystemov)
{
    // One row of the table. The texts are UTF-8 literals, because captions and titles contain
    // Slovak letters, and are converted with fromUtf8 where they are compared.
    struct Tlacidlo
    {
        const char *meno;
        const char *caption;
        const char *hint;
        const char *system;
        // The variant's suffix in picture names: OMNA with " IS" leads to "FUMORA OMNA IS v1.bmp"
        // and "rozt_OMNA IS.jpg". The mask and the DN list carry the system name alone, so
        // variants share them.
        const char *obr_param;
        bool sachta;
        std::optional<bool> dvoj; // nothing: left as it was
        // The watched controls that must be visible after the choice; the other watched ones must
        // be hidden.
        QStringList zobrazene;
        // True where the choice disables rb45.
        bool bez45;
        const char *dn; // fixed list joined by ";"; null: the DN-list file
        const char *titul;
        const char *glyf;
    };
    // The control shown by every row except the two VENTA ones and OMNA-VENTA.
    const QStringList K{QStringLiteral("CHB_kompl_dozstava")};
    const QString S = QStringLiteral("SPC_CB_Sachta"), P = QStringLiteral("SPC_CB_prieduchov"),
                  N1 = QStringLiteral("PPnapojenie1"), N2 = QStringLiteral("PPnapojenie2"),
                  NP = QStringLiteral("PPnapojenie_pocet"), W = QStringLiteral("PP_Pplastou"),
                  KT = QStringLiteral("Panel_KERAMA"), KZ = QStringLiteral("PanelKERAMA_zalozenie"),
                  K2 = QStringLiteral("pl_p2"), OV = QStringLiteral("PP_OMNAVENTA");
    // The order counts: the checks below take the combo box as RAL[1].
    const QStringList RAL{QStringLiteral("SPC_LA_farbaRAL"), QStringLiteral("SPC_CB_farbaRAL")};
    const char *bezny = "Cenová ponuka komínového systému";
    const char *pyra = "Cenová ponuka komína PYRA";
    const char *nobila = "Cenová ponuka komína NOBILA STEEL";
    // The rows run in this order in one window, each on the state the previous one left. So a row
    // also proves that a choice undoes the earlier one: TL_mona after TL_triaRAL has to hide the
    // RAL controls, and TL_OMNA_SACHAT after TL_KERAMA_DVOJ has to enable rb45 again.
    const Tlacidlo tlacidla[] = {
        {"TL_tria",
         "TRIA ( Trojplášťový )",
         "TRIA",
         "TRIA",
         "",
         false,
         {},
         K + QStringList{N1},
         false,
         nullptr,
         bezny,
         "FUMORA TRIA v1.bmp"},
        {"TL_tria_SLIM",
         "TRIA DARA ( Trojplášťový )",
         "TRIA DARA",
         "TRIA DARA",
         "",
         false,
         {},
         K + QStringList{N1},
         false,
         nullptr,
         bezny,
         "FUMORA TRIA DARA v1.bmp"},
        {"TL_triaRAL",
         "TRIA-RAL ( Trojplášťový )",
         "TRIA-RAL",
         "TRIA-RAL",
         "",
         false,
         {},
         K + QStringList{N1} + RAL,
         false,
         nullptr,
         bezny,
         "FUMORA TRIA-RAL v1.bmp"},
        {"TL_mona",
         "MONA ( Jednoplášťový )",
         "MONA",
         "MONA",
         "",
         false,
         {},
         K + QStringList{N1},
         false,
         nullptr,
         bezny,
         "FUMORA MONA v1.bmp"},
        {"TL_GASA",
         "GASA ( Spalinový )",
         "GASA",
         "GASA",
         "",
         false,
         {},
         K + QStringList{N1},
         false,
         nullptr,
         bezny,
         "FUMORA GASA v1.bmp"},
        {"TL_AERA",
         "AERA ( Vzduchovo-spalinový )",
         "AERA",
         "AERA",
         "",
         false,
         {},
         K + QStringList{N1},
         false,
         nullptr,
         bezny,
         "FUMORA AERA v1.bmp"},
        {"TL_ovala",
         "OVALA ( Oválny )",
         "OVALA",
         "OVALA",
         "",
         false,
         {},
         K + QStringList{N1},
         false,
         nullptr,
         bezny,
         "FUMORA OVALA v1.bmp"},
        {"TL_flexa",
         "FLEXA ( Flexibilný )",
         "FLEXA",
         "FLEXA",
         "",
         false,
         {},
         K + QStringList{W, N1},
         false,
         nullptr,
         bezny,
         "FUMORA FLEXA v1.bmp"},
        {"TL_OMNA",
         "OMNA ( Univerzálny )",
         "OMNA I",
         "OMNA",
         "",
         false,
         {},
         K + QStringList{N1},
         false,
         "140;160;180;200",
         bezny,
         "FUMORA OMNA I v1.bmp"},
        {"TL_OMNANOBILA",
         "OMNA NOBILAN",
         "OMNA I",
         "OMNA NOBILA",
         "",
         false,
         {},
         K + QStringList{N1},
         false,
         "160;180;200",
         bezny,
         "FUMORA OMNA NOBILA I v1.bmp"},
        {"TL_OMNANOBILA_S",
         "OMNA NOBILAN s vetracou šachtou",
         "OMNA NOBILA IS",
         "OMNA NOBILA",
         " IS",
         true,
         {},
         K + QStringList{S, N1},
         false,
         "160;180;200",
         bezny,
         "FUMORA OMNA NOBILA IS v1.bmp"},
        {"TL_OMNANOBILAN_dvoj",
         "OMNA NOBILAN dvojprieduchový",
         "OMNA NOBILA II",
         "OMNA NOBILA",
         " II",
         false,
         {},
         K + QStringList{N1},
         false,
         "160/180;160/200;180/200;200/200",
         bezny,
         "FUMORA OMNA NOBILA II v1.bmp"},
        {"TL_PYRA",
         "PYRA ( Pre pevné palivá )",
         "PYRA",
         "PYRA",
         "",
         false,
         {},
         K,
         false,
         "160;180;200",
         pyra,
         "FUMORA PYRA I v1.bmp"},
        {"TL_PYRASTEEL",
         "PYRA STEEL",
         "PYRA STEEL",
         "PYRA STEEL",
         "",
         false,
         {},
         K,
         true,
         "160;180;200",
         pyra,
         "FUMORA PYRA STEEL I v1.bmp"},
        {"TL_NOBILASTEEL_1", "NOBILA STEEL", "NOBILA STEEL", "NOBILA STEEL", "", false, false, K,
         true, "160;180;200", nobila, "FUMORA NOBILA STEEL 1.bmp"},
        {"TL_NOBILASTEEL_1L", "NOBILA STEEL s vetracou šachtou", "NOBILA STEEL s vetracou šachtou",
         "NOBILA STEEL", "", true, false, K, true, "160;180;200", nobila,
         "FUMORA NOBILA STEEL 1L.bmp"},
        {"TL_NOBILASTEEL_2", "NOBILA STEEL dvojprieduchový", "NOBILA STEEL", "NOBILA STEEL", "",
         false, true, K, true, "160180;160200;180200;200200", nobila, "FUMORA NOBILA STEEL 2.bmp"},
        {"TL_KERAMA",
         "KERAMA ( Univerzálny )",
         "KERAMA I",
         "KERAMA",
         "",
         false,
         {},
         K + QStringList{N1, KT, KZ},
         true,
         "140/140;160/160;180/180;200/200",
         bezny,
         "FUMORA KERAMA v1.bmp"},
        {"TL_KERAMA_SACHTA",
         "KERAMA s vetracou šachtou",
         "KERAMA IS",
         "KERAMA",
         " IS",
         true,
         {},
         K + QStringList{N1, KZ},
         true,
         "140/140;160/160;180/180",
         bezny,
         "FUMORA KERAMA IS v1.bmp"},
        {"TL_KERAMA_DVOJ",
         "KERAMA ( Dvojprieduch )",
         "KERAMA II",
         "KERAMA",
         " II",
         false,
         {},
         K + QStringList{P, N1, KZ, K2},
         true,
         "140/140-160/160;140/140-180/180",
         bezny,
         "FUMORA KERAMA II v1.bmp"},
        {"TL_OMNA_SACHAT",
         "OMNA s vetracou šachtou",
         "OMNA IS",
         "OMNA",
         " IS",
         true,
         {},
         K + QStringList{S, N1},
         false,
         "140;160;180;200",
         bezny,
         "FUMORA OMNA IS v1.bmp"},
        {"TL_OMNA_dvoj",
         "OMNA dvojprieduchový",
         "OMNA II",
         "OMNA",
         " II",
         false,
         {},
         K + QStringList{P, N1, N2},
         false,
         "180180;200200;140180;140200;160180;160200;180200",
         bezny,
         "FUMORA OMNA II v1.bmp"},
        {"TL_VENTA",
         "VENTA ( pre odvod spalín )",
         "VENTA",
         "VENTA",
         "",
         false,
         {},
         {NP},
         false,
         nullptr,
         bezny,
         "FUMORA VENTA I v1.bmp"},
        {"TL_VENTA_SACHTA",
         "VENTA s vetracou šachtou",
         "VENTA IS",
         "VENTA",
         " IS",
         true,
         {},
         {S, NP},
         false,
         "140;200",
         bezny,
         "FUMORA VENTA IS v1.bmp"},
        {"TL_KOMBI",
         "OMNA - VENTA ( kombinovaný )",
         "OMNA-VENTA",
         "OMNA-VENTA",
         "",
         false,
         {},
         {P, N1, NP, OV},
         false,
         nullptr,
         bezny,
         "FUMORA OMNA-VENTA v1.bmp"},
    };
    // Controls a choice shows or hides. pl_p2 is not among them: no choice
    // hides it again, so it is checked for its own button only.
    const QStringList sledovane =
        K + QStringList{S, P, N1, N2, NP, W, KT, KZ, OV} + RAL +
        QStringList{QStringLiteral("pc_kerama"), QStringLiteral("SPC_SC_sucasti_nerez"),
                    QStringLiteral("Paneldn")};

    // Every system's mask names itself in its first cell; DN lists and
    // pictures are there for every variant.
    for (const QString &s : kSystemy) {
        // The name in the first cell shows later which file filled the grid.
        p.zapis(QStringLiteral("settings\\") + s + QStringLiteral(".csv"), maska({{1, {{1, s}}}}));
        // Values such as "TRIA/1" occur in none of the fixed lists, so the checks can tell a list
        // read from the file from one set by the button.
        p.zapis(QStringLiteral("settings\\DN_") + s + QStringLiteral(".txt"),
                test::cp1250(s + QStringLiteral("/1\r\n") + s + QStringLiteral("/2\r\n")));
        for (const char *param : {"", " IS", " II"}) {
            // The contents are mere words, since the checks compare the path of a picture and not
            // its image. Some of these files are written again below as button glyphs under the
            // same name, which changes nothing for the checks.
            p.zapis(QStringLiteral("obr\\FUMORA ") + s + QLatin1String(param) +
                        QStringLiteral(" v1.bmp"),
                    "logo");
            p.zapis(QStringLiteral("obr\\rozt_") + s + QLatin1String(param) +
                        QStringLiteral(".jpg"),
                    "rozt");
        }
    }
    // Glyphs are checked before the first click, so their files are in place before the start.
    for (const Tlacidlo &t : tlacidla)
        p.zapis(QStringLiteral("obr\\") + QString::fromUtf8(t.glyf), "glyf");
    spusti();

    for (const Tlacidlo &t : tlacidla) {
        const QString meno = QString::fromUtf8(t.meno);
        SCOPED_TRACE(t.meno);
        const QString system = QString::fromUtf8(t.system);
        auto *b = okno().ovladac<TButton>(meno);
        // Ends the whole test on a wrong name, as the lines below use the pointer.
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Caption(), QString::fromUtf8(t.caption));
        EXPECT_EQ(b->Hint(), QString::fromUtf8(t.hint));
        EXPECT_EQ(b->Parent(), &okno().Panel_volba_systemu);
        EXPECT_EQ(b->Glyph(), p.subor(QStringLiteral("obr\\") + QString::fromUtf8(t.glyf)));

        // A value the button does not set must survive the click.
        const bool predtym = t.dvoj ? !*t.dvoj : true;
        // The flag is preset to the opposite of what the button should set, so that a handler
        // doing nothing is noticed. TL_NOBILASTEEL_2 expects true and starts from false;
        // TL_NOBILASTEEL_1 expects false and starts from true. A row without a value starts from
        // true and must keep it.
        okno().dvojprieduch = predtym;
        // Taken before the click, because the log grows through the whole loop and only the
        // difference belongs to this row.
        const int udalostiPredtym = int(udalosti().size());
        p.dialogy().vymaz();
        if (b->Enabled()) {
            zvol(meno);
        } else {
            // GASA and AERA are disabled at start; their handler still works.
            b->OnClick();
        }

        EXPECT_EQ(okno().otvoreny_system, system);
        EXPECT_EQ(okno().obr_param, QString::fromUtf8(t.obr_param));
        EXPECT_EQ(okno().vetracia_sachta, t.sachta);
        // For a row without a value the expectation is the preset flag itself.
        EXPECT_EQ(okno().dvojprieduch, t.dvoj.value_or(predtym));
        // Checks both directions: a control named in the row has to be visible, and one not named
        // has to be hidden.
        for (const QString &c : sledovane)
            EXPECT_EQ(okno().ovladac(c)->Visible(), t.zobrazene.contains(c)) << c.toStdString();
        if (t.zobrazene.contains(K2)) {
            EXPECT_TRUE(okno().pl_p2.Visible());
        }
        EXPECT_EQ(okno().SPC_CB_farbaRAL.Enabled(), t.zobrazene.contains(RAL[1]));
        // Taken from the system and not from the button, so it holds for all three KERAMA
        // variants.
        const bool kerama = system == QLatin1String("KERAMA");
        // A disabled rb45 is not particular to KERAMA: PYRA STEEL and the NOBILA STEEL rows expect
        // it too. They keep PP_1rb45 and PP_2rb45 visible, though, which only KERAMA hides.
        EXPECT_EQ(okno().rb45.Enabled(), !t.bez45);
        if (kerama) {
            EXPECT_FALSE(okno().rb45_2.Enabled());
        }
        EXPECT_EQ(okno().PP_1rb45.Visible(), !kerama);
        EXPECT_EQ(okno().PP_2rb45.Visible(), !kerama);
        EXPECT_EQ(okno().HL_LA_Orientacna_ponuka.Caption(), QString::fromUtf8(t.titul));

        const QStringList zoSuboru{system + QStringLiteral("/1"), system + QStringLiteral("/2")};
        // With TL_VENTA_SACHTA the list is the fixed 140 and 200, while the quick search below
        // still holds VENTA/1, VENTA/2 and an empty item.
        EXPECT_EQ(okno().SPC_CB_din.Items(),
                  t.dn ? QString::fromUtf8(t.dn).split(QLatin1Char(';')) : zoSuboru);
        // Filling the list must not pick a DN; the user has to do that.
        EXPECT_EQ(okno().SPC_CB_din.ItemIndex(), -1);
        // The quick search keeps the file's list, whatever the button offers.
        EXPECT_EQ(okno().CB_zoznam_DN1.Items(), zoSuboru + QStringList{QString()});
        // The quick search can show only a system among its own items; for any other its text has
        // to be empty.
        EXPECT_EQ(okno().CB_zoznam_SYSTEM.Text(),
                  okno().CB_zoznam_SYSTEM.Items().contains(system) ? system : QString());
        EXPECT_EQ(okno().SPC_MASKA_LA_SYSTEM_TYP.Caption(), system);

        EXPECT_EQ(okno().spec_TABULKA.Cells(1, 1), system);
        EXPECT_EQ(okno().I_System_logo.Picture(),
                  p.subor(QStringLiteral("obr\\FUMORA ") + system + QString::fromUtf8(t.obr_param) +
                          QStringLiteral(" v1.bmp")));
        EXPECT_EQ(okno().Obr_roztrel.Picture(),
                  p.subor(QStringLiteral("obr\\rozt_") + system + QString::fromUtf8(t.obr_param) +
                          QStringLiteral(".jpg")));

        EXPECT_FALSE(okno().Panel_volba_systemu.Visible());
        EXPECT_TRUE(okno().Panel_zakladne_nastavenia.Visible());
        EXPECT_TRUE(okno().Panel_maska_specifikacie.Visible());
        EXPECT_EQ(okno().MASKA_ScrollBox1.Width(), 580);
        // All files were laid down above, so any message here means that a file was looked for
        // under another name.
        EXPECT_EQ(p.dialogy().spravy(), QStringList());

        // Two identical event-log lines name the system.
        const QStringList log = udalosti();
        // An ASSERT, because the next check reads the last but one entry and needs it to exist.
        ASSERT_EQ(log.size(), udalostiPredtym + 2);
        EXPECT_EQ(log.at(log.size() - 2), log.last());
        // With the separator in the comparison the whole name must match, not just the end of a
        // longer one.
        EXPECT_TRUE(log.last().endsWith(QStringLiteral(" : ") + system))
            << log.last().toStdString();
    }
}

// Going back only changes panels: the open system, the loaded mask and the picked DN stay as they
// were.
TEST_F(Systemy, SpatNechavaSystemAMasku)
{
    // The single cell is in row 3, column 8. maska() takes the row first, while the grid's Cells()
    // takes the column first, so it is read below as Cells(8, 3).
    p.zapis(QStringLiteral("settings\\MONA.csv"), maska({{3, {{8, QStringLiteral("MONA 80")}}}}));
    p.zapis(QStringLiteral("settings\\DN_MONA.txt"), "80\r\n100\r\n");
    spusti();
    zvol(QStringLiteral("TL_mona"));
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("100"));
    // Remembered before going back, to prove that the choice panel then lies above the place the
    // basic settings had, and is not merely visible.
    const int predtym = okno().Panel_zakladne_nastavenia.zPoradie();

    // Only its own button moves back.
    TL_spat_zakladne_nastaveniaClick(okno(), &okno().TL_mona);
    EXPECT_TRUE(okno().Panel_zakladne_nastavenia.Visible());

    ASSERT_TRUE(klik(okno(), QStringLiteral("TL_spat_zakladne_nastavenia")).ok());
    EXPECT_FALSE(okno().Panel_zakladne_nastavenia.Visible());
    EXPECT_TRUE(okno().Panel_volba_systemu.Visible());
    EXPECT_GT(okno().Panel_volba_systemu.zPoradie(), predtym);
    EXPECT_EQ(okno().otvoreny_system, QStringLiteral("MONA"));
    EXPECT_EQ(okno().spec_TABULKA.Cells(8, 3), QStringLiteral("MONA 80"));
    EXPECT_EQ(okno().SPC_CB_din.Text(), QStringLiteral("100"));
}

// Blocks of KERAMA come from mask rows 6 and 100 ... 104 of the DN's column.
TEST_F(Systemy, KeramaDN)
{
    // T1, T3, T4 and T6 are in the catalogue and X9 is left out on purpose, so that the mask can
    // name a code the catalogue lacks.
    katalog({prvok(QStringLiteral("KERAMA"), QStringLiteral("T1"), QStringLiteral("140"),
                   QStringLiteral("Tvárnica bez")),
             prvok(QStringLiteral("KERAMA"), QStringLiteral("T3"), QStringLiteral("140"),
                   QStringLiteral("Tvárnica 400/400")),
             prvok(QStringLiteral("KERAMA"), QStringLiteral("T4"), QStringLiteral("140"),
                   QStringLiteral("Tvárnica 360/360")),
             prvok(QStringLiteral("KERAMA"), QStringLiteral("T6"), QStringLiteral("140"),
                   QStringLiteral("Tvárnica s výstupkom"))});
    // Column 9 is 140/140, column 19 140/140-160/160.
    const Bunky bunky{
        {6, {{7, QStringLiteral("0")}, {9, QStringLiteral("T1")}, {19, QStringLiteral("T1")}}},
        {100, {{7, QStringLiteral("1")}}},
        {101, {{9, QStringLiteral("T3")}}},
        {102, {{7, QStringLiteral("1")}, {9, QStringLiteral("T4")}}},
        {103, {{7, QStringLiteral("1")}, {9, QStringLiteral("X9")}}},
        {104, {{7, QStringLiteral("0")}, {9, QStringLiteral("T6")}}}};
    // Row 6 feeds rb_t1 and rows 100 to 104 feed rb_t2 to rb_t6. Column 7 holds the default tick
    // and the DN's column the block code. Row 101 has no default, so rb_t3 is ticked at first, but
    // row 102 with "1" then ticks rb_t4, which takes the tick away. Row 100 has a default but no
    // code, so rb_t2 ends up hidden.
    p.zapis(QStringLiteral("settings\\KERAMA.csv"), maska(bunky));
    spusti();

    zvol(QStringLiteral("TL_KERAMA"));
    // The tabs wait for a DN.
    EXPECT_FALSE(okno().pc_kerama.Visible());
    EXPECT_TRUE(okno().Panel_KERAMA.Visible());
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("140/140"));
    // The DN is turned into a mask column here, and the block codes are then read from that
    // column.
    EXPECT_EQ(okno().DN_v_stlpci, 9);
    EXPECT_TRUE(okno().pc_kerama.Visible());
    EXPECT_TRUE(okno().TabSheetTvarnica.Visible());
    // This label does not repeat the chosen DN: 140 gives 160 here and 160 gives 180 further down.
    // The other two show the DN itself.
    EXPECT_EQ(okno().pLA1.Caption(), QStringLiteral("DN 160 mm"));
    EXPECT_EQ(okno().pLA2.Caption(), QStringLiteral("140mm"));
    EXPECT_EQ(okno().pLA3.Caption(), QStringLiteral("140mm"));

    // The expected state of one block button after a DN was picked.
    struct Typ
    {
        TRadioButton *rb;
        bool visible, enabled, checked;
        const char *caption;
    };
    // The trace puts the button's name into a failure, since all rows go through the same lines.
    const auto over = [&](std::initializer_list<Typ> typy) {
        for (const Typ &t : typy) {
            SCOPED_TRACE(t.rb->Name().toStdString());
            EXPECT_EQ(t.rb->Visible(), t.visible);
            EXPECT_EQ(t.rb->Enabled(), t.enabled);
            EXPECT_EQ(t.rb->Checked(), t.checked);
            EXPECT_EQ(t.rb->Caption(), QString::fromUtf8(t.caption));
        }
    };
    // An empty default ticks, "0" does not; the last one ticked stays; an
    // empty code hides the button with its form caption and tick, an unknown
    // one hides and disables it.
    over({{&okno().rb_t1, true, true, false, "Tvárnica bez"},
          {&okno().rb_t2, false, false, false, "s vystupkany"},
          {&okno().rb_t3, true, true, false, "Tvárnica 400/400"},
          {&okno().rb_t4, true, true, true, "Tvárnica 360/360"},
          {&okno().rb_t5, false, false, false, "380/380"},
          {&okno().rb_t6, true, true, false, "Tvárnica s výstupkom"}});
    // The catalogue's own message, and the handler runs for the change and
    // for the click of the pick.
    EXPECT_EQ(p.dialogy().spravy(), (QStringList{QStringLiteral("X9 nenašiel v databáze"),
                                                 QStringLiteral("X9 nenašiel v databáze")}));
    // The hint keeps the code from the mask even though the catalogue did not know it.
    EXPECT_EQ(okno().rb_t5.Hint(), QStringLiteral("X9"));

    // A DN the table does not list keeps the column.
    okno().SPC_CB_din.setItems(okno().SPC_CB_din.Items() + QStringList{QStringLiteral("999")});
    // The value was added to the list only so that it can be picked. Column 9 and "DN 160 mm" stay
    // from 140/140, while pLA2 follows the picked text.
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("999"));
    EXPECT_EQ(okno().DN_v_stlpci, 9);
    EXPECT_EQ(okno().pLA1.Caption(), QStringLiteral("DN 160 mm"));
    EXPECT_EQ(okno().pLA2.Caption(), QStringLiteral("999mm"));

    // With a shaft the block tab goes, and the DN brings Panel_KERAMA back.
    zvol(QStringLiteral("TL_KERAMA_SACHTA"));
    // This choice hides the panel, unlike TL_KERAMA, which shows it at once; the DN picked next
    // brings it back.
    EXPECT_FALSE(okno().Panel_KERAMA.Visible());
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("160/160"));
    // 160/160 lies one column after 140/140.
    EXPECT_EQ(okno().DN_v_stlpci, 10);
    EXPECT_TRUE(okno().Panel_KERAMA.Visible());
    EXPECT_TRUE(okno().pc_kerama.Visible());
    EXPECT_FALSE(okno().TabSheetTvarnica.Visible());
    // Nor is its page the current one, and its block types are out of reach.
    EXPECT_EQ(okno().pc_kerama.ActivePageIndex(), 1);
    // rb_t1 sits on the hidden tab, so the click has to be refused.
    EXPECT_FALSE(klik(okno(), QStringLiteral("rb_t1")).ok());
    EXPECT_EQ(okno().pLA1.Caption(), QStringLiteral("DN 180 mm"));

    // Two flues: the adapter label stays, captions carry the DN I.
    zvol(QStringLiteral("TL_KERAMA_DVOJ"));
    // The test sets the flag itself, because TL_KERAMA_DVOJ leaves it as it was, as its row in the
    // table shows.
    okno().dvojprieduch = true;
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("140/140-160/160"));
    EXPECT_EQ(okno().DN_v_stlpci, 19);
    EXPECT_TRUE(okno().TabSheetTvarnica.Visible());
    // Left over from the 160/160 picked before; the double DN does not set it anew.
    EXPECT_EQ(okno().pLA1.Caption(), QStringLiteral("DN 180 mm"));
    EXPECT_EQ(okno().pLA2.Caption(), QStringLiteral("140mm"));
    // The caption is the first number of the DN followed by the catalogue name. Column 19 has a
    // code only in row 6, so rb_t1 is shown and rb_t3, whose row 101 is empty there, is hidden.
    EXPECT_EQ(okno().rb_t1.Caption(), QStringLiteral("140 Tvárnica bez"));
    EXPECT_TRUE(okno().rb_t1.Visible());
    EXPECT_FALSE(okno().rb_t3.Visible());
}

TEST_F(Systemy, OmnaVentaSkladaDN)
{
    // Each line is the OMNA diameter followed directly by the VENTA one: 160140 is 160 with 140,
    // and 180200 is 180 with 200.
    p.zapis(QStringLiteral("settings\\DN_OMNA-VENTA.txt"), "160140\r\n180200\r\n");
    spusti();
    zvol(QStringLiteral("TL_KOMBI"));
    // Both half lists are fixed and wider than the file: 140 and 200 are offered for OMNA although
    // no line of the file starts with them.
    EXPECT_EQ(okno().SPC_CB_dinOMNA.Items(),
              (QStringList{QStringLiteral("140"), QStringLiteral("160"), QStringLiteral("180"),
                           QStringLiteral("200")}));
    EXPECT_EQ(okno().SPC_CB_dinVENTA.Items(),
              (QStringList{QStringLiteral("140"), QStringLiteral("200")}));

    vyberDN(QStringLiteral("SPC_CB_dinOMNA"), QStringLiteral("160"));
    // "160" alone is no item.
    EXPECT_EQ(okno().SPC_CB_din.ItemIndex(), -1);
    vyberDN(QStringLiteral("SPC_CB_dinVENTA"), QStringLiteral("140"));
    // The halves are joined to "160140", which is the first line of the file and so gets selected.
    EXPECT_EQ(okno().SPC_CB_din.Text(), QStringLiteral("160140"));
    EXPECT_EQ(okno().SPC_CB_din.ItemIndex(), 0);
    EXPECT_TRUE(okno().PPnapojenie1.Visible());

    // A combination the list lacks leaves nothing selected; OMNA 140 has no
    // connection angle.
    vyberDN(QStringLiteral("SPC_CB_dinOMNA"), QStringLiteral("140"));
    // Now the halves give "140140", which the file does not have, and the earlier selection must
    // not stay behind.
    EXPECT_EQ(okno().SPC_CB_din.Text(), QString());
    EXPECT_EQ(okno().SPC_CB_din.ItemIndex(), -1);
    EXPECT_FALSE(okno().PPnapojenie1.Visible());

    // A pick in the combined list itself is replaced by the two halves.
    vyberDN(QStringLiteral("SPC_CB_dinOMNA"), QStringLiteral("180"));
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("160140"));
    // The halves are 180 and the earlier 140, so the pick of 160140 is overwritten by "180140".
    // The list lacks that, and the box ends empty.
    EXPECT_EQ(okno().SPC_CB_din.Text(), QString());
    vyberDN(QStringLiteral("SPC_CB_dinVENTA"), QStringLiteral("200"));
    EXPECT_EQ(okno().SPC_CB_din.Text(), QStringLiteral("180200"));
}

TEST_F(Systemy, OmnaAFlexaPodlaDN)
{
    // Only FLEXA reads its DN list from a file here, as OMNA has a fixed one. No masks are
    // written, since a choice goes on without them.
    p.zapis(QStringLiteral("settings\\DN_FLEXA.txt"), "120\r\n150\r\n");
    spusti();
    zvol(QStringLiteral("TL_OMNA"));
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("140"));
    // DN 140 takes the connection angle away, and 160 brings it back without a new choice of the
    // system.
    EXPECT_FALSE(okno().PPnapojenie1.Visible());
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("160"));
    EXPECT_TRUE(okno().PPnapojenie1.Visible());

    zvol(QStringLiteral("TL_flexa"));
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("150"));
    EXPECT_TRUE(okno().PP_Pplastou.Visible());
    // Moves the tick off rrJP first; otherwise the reset caused by DN 120 below could not be seen.
    ASSERT_TRUE(klik(okno(), QStringLiteral("RadioButton1")).ok());
    EXPECT_FALSE(okno().rrJP.Checked());
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("120"));
    EXPECT_FALSE(okno().PP_Pplastou.Visible());
    // Hiding the panel also puts the choice in it back to rrJP, so RadioButton1 does not stay
    // ticked out of sight.
    EXPECT_TRUE(okno().rrJP.Checked());
    EXPECT_FALSE(okno().RadioButton1.Checked());
}

// One window goes through ever more missing files, and each step relies on what the former left in
// the grid, lists and pictures. The steps cannot be reordered without changing the expected
// leftovers.
TEST_F(Systemy, ChybajuceAKratkeSubory)
{
    // The three rows differ in length, so that the one-cell mask of TRIA leaves old cells beside
    // it and below it.
    p.zapis(QStringLiteral("settings\\MONA.csv"),
            maska({{1, {{1, QStringLiteral("a")}, {2, QStringLiteral("b")}}},
                   {2, {{1, QStringLiteral("c")}}},
                   {3, {{9, QStringLiteral("MONA 100")}}}}));
    p.zapis(QStringLiteral("settings\\DN_MONA.txt"), "80\r\n100\r\n");
    p.zapis(QStringLiteral("obr\\FUMORA MONA v1.bmp"), "logo");
    p.zapis(QStringLiteral("obr\\rozt_MONA.jpg"), "rozt");
    // A shorter mask: one line, one field.
    p.zapis(QStringLiteral("settings\\TRIA.csv"), maska({{1, {{1, QStringLiteral("T")}}}}));
    spusti();
    // Kept because TRIA has no pictures of its own, and the pictures of MONA are expected to
    // remain.
    const QString logo = p.subor(QStringLiteral("obr\\FUMORA MONA v1.bmp"));
    const QString rozt = p.subor(QStringLiteral("obr\\rozt_MONA.jpg"));

    zvol(QStringLiteral("TL_mona"));
    vyberDN(QStringLiteral("SPC_CB_din"), QStringLiteral("100"));
    EXPECT_EQ(p.dialogy().spravy(), QStringList());

    // TRIA: no DN list, no pictures. The short mask leaves MONA's other cells.
    zvol(QStringLiteral("TL_tria"));
    // A missing DN list and missing pictures are passed over without a message, unlike a missing
    // mask.
    EXPECT_EQ(p.dialogy().spravy(), QStringList());
    // Loading overwrites only the cells the file has: "a" becomes "T", while "b", "c" and "MONA
    // 100" remain.
    EXPECT_EQ(okno().spec_TABULKA.Cells(1, 1), QStringLiteral("T"));
    EXPECT_EQ(okno().spec_TABULKA.Cells(2, 1), QStringLiteral("b"));
    EXPECT_EQ(okno().spec_TABULKA.Cells(1, 2), QStringLiteral("c"));
    EXPECT_EQ(okno().spec_TABULKA.Cells(9, 3), QStringLiteral("MONA 100"));
    EXPECT_EQ(okno().SPC_CB_din.Items(),
              (QStringList{QStringLiteral("80"), QStringLiteral("100")}));
    EXPECT_EQ(okno().I_System_logo.Picture(), logo);
    EXPECT_EQ(okno().Obr_roztrel.Picture(), rozt);
    EXPECT_TRUE(okno().Panel_zakladne_nastavenia.Visible());

    // No mask: a message, the grid as it was, the choice goes on.
    zvol(QStringLiteral("TL_ovala"));
    // The messages were not cleared since the start, so this also shows that OVALA's is the first
    // and only one.
    EXPECT_EQ(p.dialogy().spravy(), QStringList{QStringLiteral("Chyba: Modul sa nenašiel: OVALA")});
    EXPECT_EQ(okno().spec_TABULKA.Cells(1, 1), QStringLiteral("T"));
    EXPECT_EQ(okno().otvoreny_system, QStringLiteral("OVALA"));
    EXPECT_TRUE(okno().Panel_zakladne_nastavenia.Visible());
    EXPECT_EQ(okno().SPC_MASKA_LA_SYSTEM_TYP.Caption(), QStringLiteral("OVALA"));

    // A mask that cannot be read: reported and logged, the choice goes on.
    QDir().mkpath(p.subor(QStringLiteral("settings\\GASA.csv")));
    // OVALA's message is dropped here, so that the next list holds GASA's alone. The directory
    // made above under the mask's name exists but cannot be read as a file, which leads to another
    // message than a missing mask.
    p.dialogy().vymaz();
    // Called directly, because the button is disabled at the start and a click would not reach the
    // handler.
    okno().TL_GASA.OnClick();
    EXPECT_EQ(p.dialogy().spravy(),
              QStringList{QStringLiteral("Chyba: Modul sa nepodarilo načítať: GASA")});
    EXPECT_TRUE(QString::fromUtf8(p.citaj(QStringLiteral("settings\\lo_er.txt")))
                    .contains(QStringLiteral("GASA.csv")));
    EXPECT_EQ(okno().otvoreny_system, QStringLiteral("GASA"));
    EXPECT_EQ(okno().spec_TABULKA.Cells(1, 1), QStringLiteral("T"));

    // No catalogue: its message, and the choice goes on.
    QFile::remove(p.subor(QStringLiteral("settings\\databaza.csv")));
    // The mask gets a new text, so that a fresh load can be told from the "T" left in the grid.
    p.zapis(QStringLiteral("settings\\TRIA.csv"), maska({{1, {{1, QStringLiteral("T2")}}}}));
    p.dialogy().vymaz();
    zvol(QStringLiteral("TL_tria"));
    ASSERT_EQ(p.dialogy().spravy().size(), 1);
    // Only the beginning is compared, as more text may follow it.
    EXPECT_TRUE(p.dialogy().spravy().first().startsWith(QStringLiteral("neexistuje databaza ")));
    EXPECT_EQ(okno().spec_TABULKA.Cells(1, 1), QStringLiteral("T2"));
}

// Typing goes key by key through a filter that works the same in both boxes.
TEST_F(Systemy, VyskaAPocetLenCislaSCiarkou)
{
    spusti();
    zvol(QStringLiteral("TL_VENTA"));
    struct Pripad
    {
        // What is typed, and what the box has to hold afterwards.
        const char *pisane, *vysledok;
    };
    for (const char *ovladac : {"SPC_CB_vyska", "PP_pocet_napojeni"}) {
        // A typed point turns into a comma, and letters and the minus are dropped. In the last
        // case the backspace has to pass the filter: it removes the comma after 9, and the 5 then
        // makes 95.
        for (const Pripad &c : {Pripad{"8.5", "8,5"}, Pripad{"8,5", "8,5"}, Pripad{"12a-", "12"},
                                Pripad{"9,\b5", "95"}}) {
            SCOPED_TRACE(std::string(ovladac) + " " + c.pisane);
            // The cases share one box, and each expects nothing but its own text, so the typing
            // has to replace what the box held before.
            ASSERT_TRUE(pis(okno(), QLatin1String(ovladac), QString::fromLatin1(c.pisane)).ok());
            EXPECT_EQ(okno().ovladac<TComboBox>(QLatin1String(ovladac))->Text(),
                      QString::fromLatin1(c.vysledok));
        }
    }
}

TEST_F(Systemy, DvojklikNaDNUkazeObaPrieduchy)
{
    spusti();
    // The label can be double-clicked only while its panel is shown.
    okno().Panel_specifikacia.Show();
    okno().SPC_DN1.setCaption(QStringLiteral("160"));
    okno().SPC_DN2.setCaption(QStringLiteral("180"));
    ASSERT_TRUE(dvojklik(okno(), QStringLiteral("LA_spc_DN")).ok());
    okno().SPC_DN2.setCaption(QString());
    ASSERT_TRUE(dvojklik(okno(), QStringLiteral("LA_spc_DN")).ok());
    // Nothing clears the messages between the two double-clicks, so both appear in order. With an
    // empty second DN the dash before it stays.
    EXPECT_EQ(p.dialogy().spravy(),
              (QStringList{QStringLiteral("-160-180"), QStringLiteral("-160-")}));
}

// The installation data: every button that can be chosen opens its mask,
// logo and exploded view, and each DN it offers has a mask column that names
// the variant.
class SystemyNaDatach : public Systemy
{
protected:
    // Starts the program folder with the installation data; the settings and the catalogue are
    // then still written over by the base constructor.
    SystemyNaDatach()
        : Systemy(true)
    {}
};

// The buttons are taken from the panel itself and not from a list, so a new system button is
// tested as soon as it is there, and only the count at the end has to follow.
TEST_F(SystemyNaDatach, KazdeTlacidloMaMaskuADN)
{
    spusti();
    int zvolenych = 0;
    for (const TOvladac *o : okno().Panel_volba_systemu.deti()) {
        const auto *b = dynamic_cast<const TButton *>(o);
        // Leaves out the other controls of the panel and the disabled buttons, which a user cannot
        // choose.
        if (!b || !b->Enabled() || !b->Name().startsWith(QLatin1String("TL_")))
            continue;
        SCOPED_TRACE(b->Name().toStdString());
        ++zvolenych;
        EXPECT_TRUE(QFileInfo::exists(b->Glyph()));
        p.dialogy().vymaz();
        zvol(b->Name());
        // No message means that the mask of this system was found and read.
        EXPECT_EQ(p.dialogy().spravy(), QStringList());
        const QString system = okno().otvoreny_system;
        EXPECT_TRUE(okno().I_System_logo.Picture().endsWith(QStringLiteral("/obr/FUMORA ") +
                                                            system + okno().obr_param +
                                                            QStringLiteral(" v1.bmp")));
        EXPECT_TRUE(okno().Obr_roztrel.Picture().endsWith(
            QStringLiteral("/obr/rozt_") + system + okno().obr_param + QStringLiteral(".jpg")));
        QStringList dn = okno().SPC_CB_din.Items();
        // An empty list would let the loop over the DNs pass without checking anything.
        ASSERT_FALSE(dn.isEmpty());
        // Here the user picks two halves, so only the pairs that the combined list also holds can
        // be reached; these are collected and tested instead of the whole list.
        if (system == QLatin1String("OMNA-VENTA")) {
            dn.clear();
            for (const QString &o : okno().SPC_CB_dinOMNA.Items())
                for (const QString &v : okno().SPC_CB_dinVENTA.Items())
                    if (okno().SPC_CB_din.Items().contains(o + v))
                        dn << o + v;
            EXPECT_FALSE(dn.isEmpty());
        }
        for (const QString &d : dn) {
            const auto stlpec = stlpec_DN(system, d);
            // An ASSERT, because the column is read from the optional on the next line. For KERAMA
            // 140/140 it would be column 9.
            ASSERT_TRUE(stlpec) << d.toStdString();
            // Row 3 of the DN's column is the cell that names the variant, and an empty one means
            // the list offers a DN the mask does not cover.
            EXPECT_FALSE(okno().spec_TABULKA.Cells(*stlpec, 3).isEmpty()) << d.toStdString();
        }
    }
    // The table test has 25 buttons, and GASA and AERA are disabled, which leaves 23. The count
    // also fails if the filter above stops matching and the loop checks nothing.
    EXPECT_EQ(zvolenych, 23);
}

} // namespace
} // namespace fumora
