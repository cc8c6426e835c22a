// fumora-cli zostava on a copy of the installation data: the real program
// for its output formats, the entry point in-process for the many runs.

#include "app/cli/prikazy.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <gmock/gmock.h>

#include <map>

namespace fumora {
namespace {

using ::testing::HasSubstr;

// Runs the zostava command of the CLI on test data and checks its exit code, its output and its
// error text. A run goes either through cli::spusti with string-backed streams or through the
// built program as a separate process. Both paths fill the same structure, so the JSON and number
// helpers below work on either result. The tests build a specification from a common set of
// options, append further options, and compare article codes, counts and prices. GoogleTest
// constructs the fixture anew for each test, so no test relies on the result of another.
struct Beh
{
    // Starts at a value that is none of the exit codes the tests expect (0, 1, 2), so a run that
    // sets nothing cannot pass as a result. The process helper returns the same -1 for a crash.
    int navrat = -1;
    QString vystup;
    QString chyby;

    QJsonObject json() const
    {
        QJsonParseError chyba;
        const QJsonDocument d = QJsonDocument::fromJson(vystup.toUtf8(), &chyba);
        // EXPECT rather than ASSERT, because the ASSERT macros need a function returning void.
        // After a parse error the document is null and the returned object empty, so later lookups
        // give empty strings and fail in their own comparisons.
        EXPECT_EQ(chyba.error, QJsonParseError::NoError) << vystup.toStdString();
        return d.object();
    }
};

// Code -> count of every specification row.
std::map<QString, QString> pocty(const QJsonObject &j)
{
    // A row is an array of strings with the code at index 1 and the count at index 3. Counts are
    // not added up: if a code came twice, the later row would replace the earlier one.
    std::map<QString, QString> m;
    for (const QJsonValue &r : j.value(QStringLiteral("riadky")).toArray())
        m[r.toArray().at(1).toString()] = r.toArray().at(3).toString();
    return m;
}

QString hodnota(const QJsonObject &j, const char *meno)
{
    // A name that is not in the object gives an empty string, not an error. ProgramJson therefore
    // checks separately that the keys exist.
    return j.value(QStringLiteral("hodnoty")).toObject().value(QLatin1String(meno)).toString();
}

float cislo(const QString &text)
{
    // The program writes decimals with a comma, while toFloat reads the C notation: "7,5" becomes
    // "7.5" and then 7.5. Text that is no number yields 0, which the checks for a price above 0
    // catch. The copy is needed because replace edits the string in place.
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toFloat();
}

class Zostava : public ::testing::Test
{
protected:
    // In-process, on the data copy.
    Beh zostava(const QStringList &volby)
    {
        // Declared before the streams, because they keep pointers to its two strings until they
        // are destroyed.
        Beh b;
        QTextStream out(&b.vystup);
        QTextStream err(&b.chyby);
        // The caller's options come last and keep their order, which matters to the tests where
        // one change follows another.
        b.navrat = cli::spusti(
            QStringList{QStringLiteral("zostava"), QStringLiteral("--cesta"), p.cesta()} + volby,
            out, err, p.cesta());
        return b;
    }
    Beh zostava_json(const QStringList &volby)
    {
        return zostava(volby + QStringList{QStringLiteral("--json")});
    }

    // The built program, in its own process.
    static Beh program(const QStringList &argumenty)
    {
        QProcess proces;
        // The arguments go to the program as a list without a shell, so values with spaces such as
        // "9003 biela" need no quoting.
        proces.start(QStringLiteral(FUMORA_CLI), argumenty);
        // Also false when the program cannot be started. The limit of 120000 ms is two minutes, so
        // a hanging run ends as a failed expectation instead of blocking the whole suite.
        EXPECT_TRUE(proces.waitForFinished(120000));
        Beh b;
        // The exit code means something only after a normal exit, so a crash is mapped to -1 and
        // cannot be taken for one of the documented codes.
        b.navrat = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
        b.vystup = QString::fromUtf8(proces.readAllStandardOutput());
        b.chyby = QString::fromUtf8(proces.readAllStandardError());
        return b;
    }

    test::ProgramovyPriecinok p{true};
};

// The smallest complete call for a stainless system: button, diameter 150 and height 8. Tests
// append their own options to it, and the specification it gives unchanged serves ZmenySucasti as
// the baseline.
QStringList tria150()
{
    return {QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"), QStringLiteral("--dn"),
            QStringLiteral("150"),        QStringLiteral("--vyska"), QStringLiteral("8")};
}

// A stainless, a ceramic and the combined system, each built the way a user
// builds it, with the mask's variant, the assembly name and key elements.
TEST_F(Zostava, Systemy)
{
    // One system with the texts expected in the header values. The counts in prvky are compared as
    // text, and bez holds the codes of the alternative that must stay out.
    struct Pripad
    {
        QStringList volby;
        const char *vyska;
        const char *nazov, *typ, *dn1, *dn2, *meno;
        std::map<QString, QString> prvky; // code -> count that must be there
        QStringList bez;                  // codes that must not
    };
    // The first two cases differ only in the connection angle: with 45 the code 30269 replaces
    // 30268. The combined system takes two diameters, 160 and 140, which come back as DN1, DN2 and
    // joined in the name as "160140". Its height "7,5" must return with the comma, as the
    // comparison is by text.
    const Pripad pripady[] = {
        {tria150(),
         "8",
         "TRIA",
         "NEREZ",
         "150",
         "250",
         "TRIA 150",
         // base, 90° connection, termination; 45° connection unticked
         {{QStringLiteral("30262"), QStringLiteral("1")},
          {QStringLiteral("30268"), QStringLiteral("1")},
          {QStringLiteral("30284"), QStringLiteral("1")}},
         {QStringLiteral("30269")}},
        {tria150() + QStringList{QStringLiteral("--napojenie1"), QStringLiteral("45")},
         "8",
         "TRIA",
         "NEREZ",
         "150",
         "250",
         "TRIA 150",
         {{QStringLiteral("30269"), QStringLiteral("1")}},
         {QStringLiteral("30268")}},
        {{QStringLiteral("--tlacidlo"), QStringLiteral("TL_OMNA"), QStringLiteral("--dn"),
          QStringLiteral("160"), QStringLiteral("--vyska"), QStringLiteral("8")},
         "8",
         "OMNA",
         "KERAMIKA",
         "160",
         "",
         "OMNA 160",
         // base, 90° connection, Meidinger
         {{QStringLiteral("40044"), QStringLiteral("1")},
          {QStringLiteral("40046"), QStringLiteral("1")},
          {QStringLiteral("40021"), QStringLiteral("1")}},
         {QStringLiteral("40047")}},
        {{QStringLiteral("--tlacidlo"), QStringLiteral("TL_KOMBI"), QStringLiteral("--dn-omna"),
          QStringLiteral("160"), QStringLiteral("--dn-venta"), QStringLiteral("140"),
          QStringLiteral("--vyska"), QStringLiteral("7,5")},
         "7,5",
         "OMNA-VENTA",
         "KERAMIKA",
         "160",
         "140",
         "OMNA-VENTA 160140",
         {},
         {}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.volby.join(QLatin1Char(' ')).toStdString());
        const Beh b = zostava_json(c.volby);
        ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
        EXPECT_EQ(b.chyby, QString());
        const QJsonObject j = b.json();
        EXPECT_EQ(hodnota(j, "SPC_nazov"), QLatin1String(c.nazov));
        EXPECT_EQ(hodnota(j, "SPC_typ"), QLatin1String(c.typ));
        EXPECT_EQ(hodnota(j, "SPC_DN1"), QLatin1String(c.dn1));
        EXPECT_EQ(hodnota(j, "SPC_DN2"), QLatin1String(c.dn2));
        EXPECT_EQ(hodnota(j, "SPC_meno_specifikacie"), QLatin1String(c.meno));
        EXPECT_EQ(hodnota(j, "SPC_vyska_pozadovana"), QLatin1String(c.vyska));
        EXPECT_GT(cislo(hodnota(j, "SPC_LA_cena_bez_DPH")), 0.f);
        // Compared as text, so both places must show the same amount in the same format. No
        // quantity is given in these cases.
        EXPECT_EQ(hodnota(j, "ZA_ED_cena_material"), hodnota(j, "SPC_LA_cena_bez_DPH_v"));
        // The running metres fill the height with pipes.
        EXPECT_FALSE(hodnota(j, "BM_p1").isEmpty());
        // A loose lower bound on the height that was built: above 4 for a requested 8, above 3,75
        // for "7,5". It catches a run whose pipes were not filled in, without fixing the exact sum
        // of the lengths.
        EXPECT_GT(cislo(hodnota(j, "SPC_vyska")), 0.5f * cislo(QLatin1String(c.vyska)));
        const auto m = pocty(j);
        for (const auto &[kod, pocet] : c.prvky) {
            // Must stop the test here, since at() in the next line throws for a code that is not
            // in the map.
            ASSERT_TRUE(m.count(kod)) << kod.toStdString();
            EXPECT_EQ(m.at(kod), pocet) << kod.toStdString();
        }
        for (const QString &kod : c.bez)
            EXPECT_FALSE(m.count(kod)) << kod.toStdString();
        EXPECT_EQ(j.value(QStringLiteral("spravy")).toArray(), QJsonArray());
    }
}

// The user's changes after the build, in their order, change the
// specification as the clicks in the window do.
TEST_F(Zostava, ZmenySucasti)
{
    const auto zaklad = pocty(zostava_json(tria150()).json());
    // Makes sure the termination is in the baseline, otherwise its absence after the untick
    // further down would prove nothing.
    ASSERT_TRUE(zaklad.count(QStringLiteral("30284")));

    // Elbows: the group box opens the panel, the 45° elbow with two pieces.
    Beh b = zostava_json(
        tria150() + QStringList{QStringLiteral("--zaskrtni"), QStringLiteral("d_Kolena"),
                                QStringLiteral("--zaskrtni"), QStringLiteral("d_koleno45"),
                                QStringLiteral("--pocet"), QStringLiteral("dCB_kol45=2"),
                                QStringLiteral("--odskrtni"), QStringLiteral("d_kominove_ustie")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    auto m = pocty(b.json());
    // Operator [] adds an empty entry for a missing code, so a missing elbow shows up as ""
    // against "2". This is why the map is not const.
    EXPECT_EQ(m[QStringLiteral("30287")], QStringLiteral("2"));
    EXPECT_FALSE(m.count(QStringLiteral("30284")));
    // The elbow is not part of the plain build, so the two pieces above come from the options.
    EXPECT_FALSE(zaklad.count(QStringLiteral("30287")));
    const QJsonObject kolena =
        b.json()[QStringLiteral("ovladace")][QStringLiteral("d_koleno45")].toObject();
    EXPECT_TRUE(kolena[QStringLiteral("checked")].toBool());

    // Ticking what is ticked changes nothing: no click, no toggle.
    b = zostava_json(tria150() +
                     QStringList{QStringLiteral("--zaskrtni"), QStringLiteral("d_kominove_ustie")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    EXPECT_EQ(pocty(b.json()), zaklad);

    // In the order given: the defaults come back after the untick.
    b = zostava_json(tria150() + QStringList{QStringLiteral("--odskrtni"),
                                             QStringLiteral("d_kominove_ustie"),
                                             QStringLiteral("--prednastavene")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    // The whole maps are compared. If the options were applied in the opposite order, the untick
    // would come last and 30284 would be missing here.
    EXPECT_EQ(pocty(b.json()), zaklad);
}

// Quantity and VAT are set where the user finds them, after the build.
TEST_F(Zostava, MnozstvoADph)
{
    const Beh b =
        zostava_json(tria150() + QStringList{QStringLiteral("--mnozstvo"), QStringLiteral("3"),
                                             QStringLiteral("--dph"), QStringLiteral("20")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const QJsonObject j = b.json();
    const float cena = cislo(hodnota(j, "SPC_LA_cena_bez_DPH"));
    ASSERT_GT(cena, 0.f);
    // The amounts are read back from displayed text. If that text has two decimals, the unit price
    // can be off by 0.005, three times that is 0.015, and the rounding of the total adds up to
    // 0.005 more: together the 0.02 allowed.
    EXPECT_NEAR(cislo(hodnota(j, "SPC_LA_cena_bez_DPH_v")), 3 * cena, 0.02f);
    const float spolu = cislo(hodnota(j, "ZA_LA_h_cena_bez_DPH"));
    EXPECT_NEAR(spolu, 3 * cena, 0.02f);
    // VAT of 20 % means a factor of 1.2. It is applied to the displayed total here and to the
    // price of a single piece in the next line.
    EXPECT_NEAR(cislo(hodnota(j, "ZA_LA_h_cena_s_DPH")), 1.2f * spolu, 0.02f);
    EXPECT_NEAR(cislo(hodnota(j, "SPC_LA_cena_s_DPH")), 1.2f * cena, 0.02f);
}

// Wrong calls and controls out of the user's reach end with 2 before any
// output; a missing result with 1 after it.
TEST_F(Zostava, Zlyhania)
{
    // A call with its exit code and a text that must appear in the error output. For a refused
    // control that text is the control's name, for a bad or missing option mostly the option
    // itself.
    struct Pripad
    {
        QStringList volby;
        int navrat;
        const char *sprava; // part of the message on stderr
    };
    const QString dn = QStringLiteral("--dn"), vyska = QStringLiteral("--vyska");
    const Pripad pripady[] = {
        // KERAMA's block type is not offered for TRIA.
        {tria150() + QStringList{QStringLiteral("--tvarnica"), QStringLiteral("3")}, 2, "rb_t3"},
        // FLEXA's double wall is not offered for TRIA.
        {tria150() + QStringList{QStringLiteral("--dvojplast")}, 2, "RadioButton1"},
        // The colour belongs to TRIA-RAL.
        {tria150() + QStringList{QStringLiteral("--farba"), QStringLiteral("9003 biela")}, 2,
         "SPC_CB_farbaRAL"},
        // A ceramic base piece: never offered for a stainless system.
        {tria150() + QStringList{QStringLiteral("--zaskrtni"), QStringLiteral("d_sifon_DN1")}, 2,
         "d_sifon_DN1"},
        {tria150() + QStringList{QStringLiteral("--pocet"), QStringLiteral("dCB_kol90=9")}, 2,
         "dCB_kol90"},
        {tria150() + QStringList{QStringLiteral("--odskrtni"), QStringLiteral("d_prestup20")}, 2,
         "d_prestup20"},
        {tria150() + QStringList{QStringLiteral("--zaskrtni"), QStringLiteral("TL_OMNA")}, 2,
         "TL_OMNA"},
        {tria150() + QStringList{QStringLiteral("--zaskrtni"), QStringLiteral("d_neexistuje")}, 2,
         "d_neexistuje"},
        // GASA cannot be chosen.
        {{QStringLiteral("--tlacidlo"), QStringLiteral("TL_GASA"), dn, QStringLiteral("100"), vyska,
          QStringLiteral("8")},
         2,
         "TL_GASA"},
        // A point is not a decimal separator: "8.5" would be typed as 85.
        {{QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"), dn, QStringLiteral("150"), vyska,
          QStringLiteral("8.5")},
         2,
         "SPC_CB_vyska"},
        {tria150() + QStringList{QStringLiteral("--bez-metrov")}, 2, "--bez-metrov"},
        {tria150() + QStringList{QStringLiteral("--napojenie1"), QStringLiteral("30")}, 2,
         "--napojenie1"},
        {{QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"), vyska, QStringLiteral("8")},
         2,
         "--dn"},
        {{QStringLiteral("--tlacidlo"), QStringLiteral("TL_KOMBI"), dn, QStringLiteral("160140"),
          vyska, QStringLiteral("8")},
         2,
         "--dn-omna"},
        {{QStringLiteral("--tlacidlo"), QStringLiteral("TL_tria"), dn, QStringLiteral("155"), vyska,
          QStringLiteral("8")},
         1,
         "155"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.volby.join(QLatin1Char(' ')).toStdString());
        const Beh b = zostava(c.volby);
        EXPECT_EQ(b.navrat, c.navrat);
        EXPECT_THAT(b.chyby.toStdString(), HasSubstr(c.sprava));
        // Output is required to be empty only for code 2. The diameter 155 ends with 1, where the
        // run has already got as far as printing a result.
        if (c.navrat == 2) {
            EXPECT_EQ(b.vystup, QString());
        }
    }
}

// A missing mask: the run shows the message, builds nothing and says so.
TEST_F(Zostava, PraznaSpecifikacia)
{
    // If the file could not be removed, the build would succeed and the expectations below would
    // fail for a misleading reason.
    ASSERT_TRUE(QFile::remove(p.subor(QStringLiteral("settings\\TRIA.csv"))));
    const Beh b = zostava_json(tria150());
    EXPECT_EQ(b.navrat, 1);
    EXPECT_THAT(b.chyby.toStdString(), HasSubstr("prázdna"));
    // The JSON is still complete and readable after exit code 1: the rows are empty and the reason
    // is in the messages.
    const QJsonObject j = b.json();
    EXPECT_EQ(j[QStringLiteral("riadky")].toArray(), QJsonArray());
    EXPECT_EQ(j[QStringLiteral("spravy")].toArray().first().toString(),
              QStringLiteral("Chyba: Modul sa nenašiel: TRIA"));
}

// The built program: the JSON object's shape, and a run that asks for no
// access code and leaves the user data alone.
TEST_F(Zostava, ProgramJson)
{
    // Here --json stands before the build options, while zostava_json puts it after them, so both
    // positions are exercised.
    const Beh b = program(QStringList{QStringLiteral("zostava"), QStringLiteral("--cesta"),
                                      p.cesta(), QStringLiteral("--json")} +
                          tria150());
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const QJsonObject j = b.json();
    // QJsonObject returns its keys sorted, so the expected list has to be in alphabetical order. A
    // new key in the output needs a new entry here.
    EXPECT_EQ(j.keys(), (QStringList{QStringLiteral("hodnoty"), QStringLiteral("ovladace"),
                                     QStringLiteral("povod"), QStringLiteral("riadky"),
                                     QStringLiteral("spravy")}));

    const QJsonArray riadky = j[QStringLiteral("riadky")].toArray();
    ASSERT_GE(riadky.size(), 5);
    for (const QJsonValue &r : riadky) {
        // The fixed width guards the index access to the columns, such as the system name at index
        // 12 below.
        ASSERT_EQ(r.toArray().size(), 25);
        EXPECT_FALSE(r.toArray().at(1).toString().isEmpty());
    }
    EXPECT_EQ(riadky.first().toArray().at(12).toString(), QStringLiteral("TRIA"));
    // Why each line is there, one entry a line: the first is the 1000 mm pipe
    // of its control, filled by the running metres.
    const QJsonArray povod = j[QStringLiteral("povod")].toArray();
    ASSERT_EQ(povod.size(), riadky.size());
    EXPECT_TRUE(povod.first().toString().startsWith(QStringLiteral("ovládač dRura_1000mm „")));
    EXPECT_TRUE(povod.first().toString().contains(QStringLiteral("; bežné metre: slot 1 (BM_p1)")))
        << povod.first().toString().toStdString();

    const QStringList hodnoty = j[QStringLiteral("hodnoty")].toObject().keys();
    for (const char *meno : {"SPC_nazov",
                             "SPC_DN1",
                             "SPC_DN2",
                             "SPC_typ",
                             "SPC_vyska",
                             "SPC_vyska_pozadovana",
                             "SPC_meno_specifikacie",
                             "SPC_LA_cena_bez_DPH",
                             "SPC_LA_cena_s_DPH",
                             "SPC_LA_cena_bez_DPH_v",
                             "SPC_LA_cena_s_DPH_v",
                             "SPC_LA_Hmotnost",
                             "SPC_LA_Hmotnost_v",
                             "BM_p1",
                             "BM_p5",
                             "BM_dlzka1",
                             "BM_dlzka5",
                             "ZA_ED_cena_material",
                             "ZA_LA_h_cena_bez_DPH",
                             "ZA_LA_h_cena_s_DPH"})
        EXPECT_TRUE(hodnoty.contains(QLatin1String(meno))) << meno;
    // The loop names 20 keys and the total is 26. If the BM_p and BM_dlzka series run from 1 to 5
    // without gaps, the three members between the ends of each series are the remaining six.
    EXPECT_EQ(hodnoty.size(), 26);

    const QJsonObject ovladace = j[QStringLiteral("ovladace")].toObject();
    // Components, count boxes, group boxes and the radio group.
    for (const char *meno : {"d_napo90", "dCB_kol90", "d_Kolena", "d_prestup20", "d_spona50"})
        EXPECT_TRUE(ovladace.contains(QLatin1String(meno))) << meno;
    const QJsonObject napo90 = ovladace[QStringLiteral("d_napo90")].toObject();
    EXPECT_EQ(napo90.keys(), (QStringList{QStringLiteral("caption"), QStringLiteral("checked"),
                                          QStringLiteral("druh"), QStringLiteral("enabled"),
                                          QStringLiteral("hint"), QStringLiteral("text"),
                                          QStringLiteral("top"), QStringLiteral("visible")}));
    EXPECT_EQ(napo90[QStringLiteral("hint")].toString(), QStringLiteral("30268"));
    EXPECT_TRUE(napo90[QStringLiteral("visible")].toBool());
    EXPECT_TRUE(napo90[QStringLiteral("checked")].toBool());
    // The same control that Zlyhania expects to be refused with code 2 for this system.
    EXPECT_FALSE(ovladace[QStringLiteral("d_sifon_DN1")][QStringLiteral("visible")].toBool());
    EXPECT_EQ(ovladace[QStringLiteral("dCB_kol90")][QStringLiteral("text")].toString(),
              QStringLiteral("1"));

    EXPECT_EQ(j[QStringLiteral("spravy")].toArray(), QJsonArray());
    // The checks of the installation data make sure that neither file is shipped, so finding one
    // here would mean that the run has written it.
    EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings\\u1.dhl"))));
    EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings\\set_n1.fpl"))));
}

// The built program's plain table, its help texts and its wrong calls.
TEST_F(Zostava, ProgramText)
{
    Beh b = program(QStringList{QStringLiteral("zostava"), QStringLiteral("--cesta"), p.cesta()} +
                    tria150());
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const QStringList riadky = b.vystup.split(QLatin1Char('\n'));
    ASSERT_FALSE(riadky.isEmpty());
    EXPECT_TRUE(riadky.first().startsWith(QStringLiteral("KÓD")));
    // The position of the heading in the first line is the column at which the names in the rows
    // below must begin.
    const int naz = int(riadky.first().indexOf(QStringLiteral("NÁZOV")));
    // The space after the code keeps a longer code with the same beginning from matching.
    const QStringList kod = riadky.filter(QRegularExpression(QStringLiteral("^30268 ")));
    ASSERT_EQ(kod.size(), 1);
    EXPECT_NE(kod.first().at(naz), QLatin1Char(' ')); // names start in one column
    EXPECT_THAT(b.vystup.toStdString(), HasSubstr("SPC_meno_specifikacie  TRIA 150"));
    EXPECT_THAT(b.vystup.toStdString(), HasSubstr("Správy: žiadne"));

    b = program({QStringLiteral("--help")});
    EXPECT_EQ(b.navrat, 0);
    EXPECT_TRUE(b.vystup.startsWith(QStringLiteral("Použitie: fumora-cli PRÍKAZ")));
    b = program({QStringLiteral("zostava"), QStringLiteral("--help")});
    EXPECT_EQ(b.navrat, 0);
    EXPECT_TRUE(b.vystup.startsWith(QStringLiteral("Použitie: fumora-cli zostava")));
    // Without a command the usage text goes to stderr with code 2, whereas a requested help goes
    // to stdout with code 0.
    b = program({});
    EXPECT_EQ(b.navrat, 2);
    EXPECT_THAT(b.chyby.toStdString(), HasSubstr("Použitie"));
    b = program({QStringLiteral("rozpis")});
    EXPECT_EQ(b.navrat, 2);
    EXPECT_THAT(b.chyby.toStdString(), HasSubstr("rozpis"));
    b = program(QStringList{QStringLiteral("zostava"), QStringLiteral("--cesta"), p.cesta()} +
                tria150() + QStringList{QStringLiteral("--tvarnica"), QStringLiteral("2")});
    EXPECT_EQ(b.navrat, 2);
    EXPECT_THAT(b.chyby.toStdString(), HasSubstr("rb_t2"));
    EXPECT_EQ(b.vystup, QString());
}

} // namespace
} // namespace fumora
