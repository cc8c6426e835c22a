// fumora-cli skript on a copy of the installation data: a session of several
// assemblies, the line a user could not do, the dialogs' answers and the
// script's own mistakes.

#include "app/cli/prikazy.h"
#include "okna/hlavne_okno.h"
#include "quote/zivotny_cyklus.h"
#include "tests/support/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>

#include <gmock/gmock.h>

namespace fumora {
namespace {

using ::testing::HasSubstr;

// Plays scripts of user actions against the program and checks the states they print. The scripts
// run either in process through cli::skript, with a callback that can fill in the window's close
// handler, or in the built program started with QProcess. Both ways end in a Beh, which holds the
// exit code and the two outputs, and whose stavy() turns JSON output into objects to compare. The
// fixture's zostava() builds one assembly with a single command, as the reference for a state
// reached in a session.
struct Beh
{
    // Stays -1 until a run reports its code. Program also stores -1 for a process that crashed, so
    // it cannot be taken for the 0 or 2 the tests expect.
    int navrat = -1;
    QString vystup;
    QString chyby;

    // One JSON object a line.
    std::vector<QJsonObject> stavy() const
    {
        // This function returns a value, so the ASSERT macros cannot be used in it. A line that
        // does not parse is reported and still adds an empty object, which keeps size() equal to
        // the number of printed lines.
        std::vector<QJsonObject> v;
        // Skipping empty parts drops the piece after the last line end: two objects, each closed
        // by a newline, give two states and not three.
        for (const QString &riadok : vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QJsonParseError chyba;
            const QJsonDocument d = QJsonDocument::fromJson(riadok.toUtf8(), &chyba);
            EXPECT_EQ(chyba.error, QJsonParseError::NoError) << riadok.toStdString();
            v.push_back(d.object());
        }
        return v;
    }
};

// Text that does not parse gives an empty object and no failure of its own, so callers must check
// that the result holds something.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Google Test constructs a new fixture for each test, so a file one test writes through its p is
// not meant for another. The scripts and zostava() use the same p, which lets their results be
// compared.
class Skript : public ::testing::Test
{
protected:
    // In-process, with the script as standard input.
    Beh skript(QString text, const QStringList &volby = {QStringLiteral("--json")})
    {
        Beh b;
        // QTextStream needs a pointer to a string it may change, which is why text is taken by
        // value.
        QTextStream vstup(&text);
        QTextStream out(&b.vystup);
        QTextStream err(&b.chyby);
        b.navrat = cli::skript(QStringList{QStringLiteral("--cesta"), p.cesta()} + volby, out, err,
                               p.cesta(), &vstup, [](TFUMORA_systems &o) {
                                   // Until the quote can be closed, the menu's
                                   // close resets the window as closing does.
                                   if (!o.op.TL_m_zatvoritClick)
                                       o.op.TL_m_zatvoritClick = [&o] {
                                           // The handler captures the window by reference, so it
                                           // is valid only as long as that window. It is set just
                                           // when the slot is empty, so a handler already there is
                                           // kept.
                                           CP_vynulovat(o);
                                       };
                               });
        return b;
    }

    // The same assembly by `fumora-cli zostava`, in a program of its own.
    QJsonObject zostava(const char *tlacidlo, const char *dn)
    {
        QString vystup, chyby;
        QTextStream out(&vystup);
        QTextStream err(&chyby);
        // The height is fixed at 8 to match "pis SPC_CB_vyska 8" in the scripts; changing one
        // without the other makes the comparison in DveZostavyZaSebou fail.
        const int navrat =
            cli::spusti({QStringLiteral("zostava"), QStringLiteral("--cesta"), p.cesta(),
                         QStringLiteral("--tlacidlo"), QLatin1String(tlacidlo),
                         QStringLiteral("--dn"), QLatin1String(dn), QStringLiteral("--vyska"),
                         QStringLiteral("8"), QStringLiteral("--json")},
                        out, err, p.cesta());
        EXPECT_EQ(navrat, 0) << chyby.toStdString();
        // Flushed before the string is read, so that the parser sees the whole object.
        out.flush();
        return json(vystup);
    }

    test::ProgramovyPriecinok p{true};
};

// Two assemblies in a row, the quote closed and a new one made in between:
// each state is the assembly `zostava` builds alone, and the messages of a
// state are those shown since the state before.
TEST_F(Skript, DveZostavyZaSebou)
{
    // An answer stands before the action whose dialog takes it: OK is for the message the double
    // click shows, prva.fcp for the question on closing. The blank line and the comments, one of
    // them indented, must be passed over.
    const Beh b = skript(QStringLiteral("# OMNA, then MONA, in one session\n"
                                        "klik TL_CP_vytvorit\n"
                                        "klik TL_OMNA\n"
                                        "vyber SPC_CB_din 160\n"
                                        "pis SPC_CB_vyska 8\n"
                                        "klik MASKA_TL_vygenerovat_zostavu\n"
                                        "\n"
                                        "odpoved OK\n"
                                        "dvojklik LA_spc_DN\n"
                                        "stav\n"
                                        "   # closing asks where to save the new quote\n"
                                        "odpoved prva.fcp\n"
                                        "klik TL_m_zavriet\n"
                                        "klik TL_CP_vytvorit\n"
                                        "klik TL_mona\n"
                                        "vyber SPC_CB_din 150\n"
                                        "pis SPC_CB_vyska 8\n"
                                        "klik MASKA_TL_vygenerovat_zostavu\n"
                                        "stav\n"));
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const std::vector<QJsonObject> stavy = b.stavy();
    // Must stop the test here, since both states are indexed below.
    ASSERT_EQ(stavy.size(), 2u);

    const QJsonObject omna = zostava("TL_OMNA", "160");
    const QJsonObject mona = zostava("TL_mona", "150");
    // Without this, two missing or empty row lists would compare as equal and prove nothing.
    ASSERT_FALSE(mona[QStringLiteral("riadky")].toArray().isEmpty());
    // Only the key names are compared for the whole object. The messages are checked apart,
    // because the session's double click has no counterpart in zostava.
    EXPECT_EQ(stavy[0].keys(), omna.keys());
    for (const char *kluc : {"riadky", "hodnoty", "ovladace"}) {
        SCOPED_TRACE(kluc);
        EXPECT_EQ(stavy[0][QLatin1String(kluc)], omna[QLatin1String(kluc)]);
        EXPECT_EQ(stavy[1][QLatin1String(kluc)], mona[QLatin1String(kluc)]);
    }
    EXPECT_EQ(stavy[0][QStringLiteral("spravy")].toArray(), QJsonArray{QStringLiteral("-160-")});
    // The message -160- went out with the first state and must not come again; the question where
    // to save is not listed either.
    EXPECT_EQ(stavy[1][QStringLiteral("spravy")].toArray(), QJsonArray());
}

// The first line a user could not do ends the run with 2 and names it; what
// came before it was done and printed, nothing after it runs.
TEST_F(Skript, NedosiahnutelnyOvladacKonciBeh)
{
    // In each case one stav comes before the failing line, so exactly one object must be printed.
    struct Pripad
    {
        const char *nazov;
        const char *skript;
        const char *chyba;
    };
    const Pripad pripady[] = {
        {"a block type of KERAMA with shaft lies on the hidden tab",
         "klik TL_CP_vytvorit\nklik TL_KERAMA_SACHTA\nvyber SPC_CB_din 160/160\nstav\n"
         "klik rb_t3\nstav\n",
         "Riadok 5 (klik rb_t3): Ovládač >rb_t3< leží na skrytom >TabSheetTvarnica<."},
        {"the system choice is over once a system is chosen",
         "klik TL_CP_vytvorit\nklik TL_mona\nstav\nklik TL_tria\nstav\n",
         "Riadok 4 (klik TL_tria): Ovládač >TL_tria< leží na skrytom >Panel_volba_systemu<."},
        {"no such item", "klik TL_CP_vytvorit\nklik TL_mona\nstav\nvyber SPC_CB_din 999\n",
         "Riadok 4 (vyber SPC_CB_din 999): Položka >999< nie je v zozname >SPC_CB_din<."},
        // The first answer confirms the question before the deletion.
        {"a message box without that button", "stav\nodpoved Áno\nodpoved Áno\nklik oTypUzivatel\n",
         "Riadok 4 (klik oTypUzivatel): správa >Program odstránil heslo programu.< nemá tlačidlo "
         ">Áno< (odpoveď z riadku 3), má OK."},
        {"unknown action", "stav\nstlac TL_CP_vytvorit\n",
         "Riadok 2 (stlac TL_CP_vytvorit): neznáma akcia >stlac<"},
        {"no such control", "stav\n\n# a comment\nklik TL_neexistuje\n",
         "Riadok 4 (klik TL_neexistuje): Ovládač >TL_neexistuje< neexistuje."},
        {"more than a name", "stav\nklik TL_CP_vytvorit teraz\n",
         "Riadok 2 (klik TL_CP_vytvorit teraz): za menom >TL_CP_vytvorit< nemá byť nič ďalšie."},
    };
    // This p hides the fixture's folder of the same name; skript() still uses the folder.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazov);
        const Beh b = skript(QString::fromUtf8(p.skript));
        EXPECT_EQ(b.navrat, 2);
        EXPECT_THAT(b.chyby.toStdString(), HasSubstr(p.chyba));
        EXPECT_EQ(b.stavy().size(), 1u) << "the state before the failing line only";
    }
}

// The built program prints from a script (the menu item and the summary
// panel's button): the fonts need a GUI application there too.
TEST_F(Skript, ProgramTlaciZoSkriptu)
{
    for (const char *tlac : {"klik TL_m_vytlacit\n", "klik Button7\n"}) {
        SCOPED_TRACE(tlac);
        QProcess proces;
        proces.start(QStringLiteral(FUMORA_CLI),
                     {QStringLiteral("skript"), QStringLiteral("--cesta"), p.cesta(),
                      QStringLiteral("--json")});
        proces.write(QByteArray("klik TL_CP_vytvorit\nklik TL_tria\nvyber SPC_CB_din 150\n"
                                "pis SPC_CB_vyska 8\nklik MASKA_TL_vygenerovat_zostavu\n") +
                     tlac);
        // Ends the script for the program, which would otherwise keep waiting for more input.
        proces.closeWriteChannel();
        // Two minutes is the limit for a hung run; the exit status is read only after this wait.
        EXPECT_TRUE(proces.waitForFinished(120000));
        EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    }
}

// The built program: the script from standard input, one JSON object a line;
// the plain form; wrong calls.
TEST_F(Skript, Program)
{
    auto program = [](const QStringList &argumenty, const QByteArray &vstup) {
        QProcess proces;
        proces.start(QStringLiteral(FUMORA_CLI), argumenty);
        proces.write(vstup);
        proces.closeWriteChannel();
        EXPECT_TRUE(proces.waitForFinished(120000));
        Beh b;
        // An exit code means something only after a normal exit.
        b.navrat = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
        b.vystup = QString::fromUtf8(proces.readAllStandardOutput());
        b.chyby = QString::fromUtf8(proces.readAllStandardError());
        return b;
    };
    // Six lines with stav as the last, hence "Stav po riadku 6" in the plain form below.
    const QByteArray tria = "klik TL_CP_vytvorit\nklik TL_tria\nvyber SPC_CB_din 150\n"
                            "pis SPC_CB_vyska 8\nklik MASKA_TL_vygenerovat_zostavu\nstav\n";
    Beh b = program(
        {QStringLiteral("skript"), QStringLiteral("--cesta"), p.cesta(), QStringLiteral("--json")},
        tria + "stav\n");
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const std::vector<QJsonObject> stavy = b.stavy();
    ASSERT_EQ(stavy.size(), 2u);
    // QJsonObject keeps its keys sorted, so the expected list is alphabetical and not in the order
    // of writing.
    EXPECT_EQ(stavy[0].keys(), (QStringList{QStringLiteral("hodnoty"), QStringLiteral("ovladace"),
                                            QStringLiteral("povod"), QStringLiteral("riadky"),
                                            QStringLiteral("spravy")}));
    EXPECT_EQ(stavy[0][QStringLiteral("hodnoty")][QStringLiteral("SPC_meno_specifikacie")],
              QStringLiteral("TRIA 150"));
    // No action lies between the two stav lines, so printing a state must not change it.
    EXPECT_EQ(stavy[1], stavy[0]);

    // The same script again, now from a file named on the command line and without --json.
    p.zapis(QStringLiteral("tria.txt"), tria);
    b = program({QStringLiteral("skript"), QStringLiteral("--cesta"), p.cesta(),
                 p.subor(QStringLiteral("tria.txt"))},
                {});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    EXPECT_TRUE(b.vystup.startsWith(QStringLiteral("Stav po riadku 6:\nKÓD")));
    EXPECT_THAT(b.vystup.toStdString(), HasSubstr("SPC_meno_specifikacie  TRIA 150"));

    // A script file that was not written, an unknown option, and two files where one is taken.
    // Each must leave standard output empty.
    for (const QStringList &zle :
         {QStringList{QStringLiteral("skript"), QStringLiteral("--cesta"), p.cesta(),
                      p.subor(QStringLiteral("chyba.txt"))},
          QStringList{QStringLiteral("skript"), QStringLiteral("--cesta"), p.cesta(),
                      QStringLiteral("--xml")},
          QStringList{QStringLiteral("skript"), QStringLiteral("--cesta"), p.cesta(),
                      QStringLiteral("a"), QStringLiteral("b")}}) {
        b = program(zle, {});
        EXPECT_EQ(b.navrat, 2) << zle.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(b.vystup, QString());
    }
    b = program({QStringLiteral("skript"), QStringLiteral("--help")}, {});
    EXPECT_EQ(b.navrat, 0);
    EXPECT_TRUE(b.vystup.startsWith(QStringLiteral("Použitie: fumora-cli skript")));
}

} // namespace
} // namespace fumora
