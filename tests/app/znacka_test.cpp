// The second-copy guard between real processes.

#include "beh/linux_platforma.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace fumora {
namespace {

const QString kZnacka = QStringLiteral("FUMORA_SYSTEMS");

// Runs copies of the helper program against one shared marker folder and program folder, so they
// contend for the same marker; the tests read each copy's verdict from its output.
class DruhaKopia : public ::testing::Test
{
protected:
    DruhaKopia()
    {
        // A program folder in which the start-up asks nothing but the guard.
        p.zapis(QStringLiteral("settings\\u1.dhl"), "?\r\n");
        p.zapis(QStringLiteral("settings\\set_n1.fpl"), "\r\n\r\n\r\n\r\n\r\n");
    }
    ~DruhaKopia() override
    {
        // Runs before the members are destroyed, so no copy is still using the two temporary
        // folders when they are removed.
        for (auto &k : kopie)
            if (k->state() != QProcess::NotRunning) {
                k->kill();
                k->waitForFinished(5000);
            }
    }

    QProcess &spusti(const char *odpoved)
    {
        // Held by pointer, so a reference returned earlier stays valid when the vector grows; the
        // tests keep several at once.
        kopie.push_back(std::make_unique<QProcess>());
        QProcess &k = *kopie.back();
        k.start(QStringLiteral(FUMORA_ZNACKA_POMOCNIK),
                {znacky.path(), p.cesta(), QLatin1String(odpoved)});
        // An ASSERT would not compile here, since it returns without a value.
        EXPECT_TRUE(k.waitForStarted(10000));
        return k;
    }
    // The lines up to "bezi" or "koniec".
    static QStringList vysledok(QProcess &k)
    {
        QStringList riadky;
        while (riadky.isEmpty() || (riadky.last() != QLatin1String("bezi") &&
                                    riadky.last() != QLatin1String("koniec"))) {
            // Buffered lines are taken before waiting, because waitForReadyRead reports only new
            // data. On a timeout or an early exit the loop stops and the partial list is returned,
            // which then fails the caller's comparison.
            if (!k.canReadLine() && !k.waitForReadyRead(20000))
                break;
            while (k.canReadLine())
                riadky << QString::fromUtf8(k.readLine()).trimmed();
        }
        return riadky;
    }
    static void zavri(QProcess &k)
    {
        // The newline matters: the helper reads its input line by line.
        k.write("zavri\n");
        ASSERT_TRUE(k.waitForReadyRead(20000));
        EXPECT_EQ(QString::fromUtf8(k.readLine()).trimmed(), QStringLiteral("zavrete"));
        EXPECT_TRUE(k.waitForFinished(20000));
    }
    bool znackaExistuje()
    {
        LinuxPlatforma pozorovatel(znacky.path());
        return pozorovatel.znacka_existuje(kZnacka);
    }

    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    std::vector<std::unique_ptr<QProcess>> kopie;
};

TEST_F(DruhaKopia, AbortKonciIgnorePokracujeAZnackaZmiznePriZatvoreni)
{
    QProcess &a = spusti("abort");
    EXPECT_EQ(vysledok(a), QStringList{QStringLiteral("bezi")});
    EXPECT_TRUE(znackaExistuje());

    QProcess &b = spusti("abort");
    EXPECT_EQ(vysledok(b), (QStringList{QStringLiteral("dialog"), QStringLiteral("koniec")}));
    // Waits for the exit itself, so that anything the copy does to the marker while ending has
    // happened before the next check.
    EXPECT_TRUE(b.waitForFinished(20000));
    EXPECT_TRUE(znackaExistuje()) << "Abort must not delete the other copy's marker";

    QProcess &c = spusti("ignore");
    EXPECT_EQ(vysledok(c), (QStringList{QStringLiteral("dialog"), QStringLiteral("bezi")}));
    zavri(c);
    EXPECT_FALSE(znackaExistuje()) << "whichever copy closes deletes it";

    // A third start asks nothing while the first copy still runs.
    QProcess &d = spusti("abort");
    EXPECT_EQ(vysledok(d), QStringList{QStringLiteral("bezi")});
    EXPECT_EQ(a.state(), QProcess::Running);
    zavri(d);
    zavri(a);
}

TEST_F(DruhaKopia, ZnackaPadnutejKopieNeblokuje)
{
    QProcess &a = spusti("abort");
    ASSERT_EQ(vysledok(a), QStringList{QStringLiteral("bezi")});
    // A kill gives the copy no chance to remove its marker file.
    a.kill();
    ASSERT_TRUE(a.waitForFinished(20000));
    LinuxPlatforma pozorovatel(znacky.path());
    EXPECT_TRUE(QFile::exists(pozorovatel.suborZnacky(kZnacka))) << "the crash left its file";
    // The file is there, yet the marker does not count as existing: a leftover file alone must not
    // block a start.
    EXPECT_FALSE(znackaExistuje());

    QProcess &b = spusti("abort");
    EXPECT_EQ(vysledok(b), QStringList{QStringLiteral("bezi")});
    zavri(b);
}

TEST_F(DruhaKopia, DveKopieNarazJednaSaPyta)
{
    for (int kolo = 0; kolo < 3; ++kolo) {
        SCOPED_TRACE(kolo);
        QProcess &a = spusti("abort");
        QProcess &b = spusti("abort");
        const QStringList va = vysledok(a);
        const QStringList vb = vysledok(b);
        // Exactly one list may hold the question: {bezi} against {dialog, koniec} gives false and
        // true, while two questions or none compare equal and fail.
        EXPECT_NE(va.contains(QStringLiteral("dialog")), vb.contains(QStringLiteral("dialog")))
            << va.join(QLatin1Char(',')).toStdString() << " / "
            << vb.join(QLatin1Char(',')).toStdString();
        // The copy answered with Abort has already ended and could not confirm a close.
        if (va.endsWith(QStringLiteral("bezi")))
            zavri(a);
        if (vb.endsWith(QStringLiteral("bezi")))
            zavri(b);
        // The next round needs the marker gone, or both its copies would ask.
        EXPECT_FALSE(znackaExistuje());
    }
}

} // namespace
} // namespace fumora
