// The privileged step of a program update (fumora-instalacia, built for the
// test with its anchor, its root-owned folder and dpkg stand-ins in a folder
// of the build tree), handed the package by the platform through a stand-in
// for pkexec.

#include "beh/linux_platforma.h"
#include "tests/update/certifikaty.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace fumora {
namespace {

const QString kPriecinok = QStringLiteral(FUMORA_INSTALACIA_PRIECINOK);

void zapis(const QString &cesta, const QByteArray &obsah, bool spustitelny = false)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
    f.write(obsah);
    f.close();
    if (spustitelny)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

QByteArray citaj(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// pkexec runs the step and keeps its exit code; dpkg knows one installed
// version and records what it installs and from where.
void stand_ins()
{
    QDir(kPriecinok).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(kPriecinok + QStringLiteral("/bin")));
    const QByteArray d = QFile::encodeName(kPriecinok);
    zapis(kPriecinok + QStringLiteral("/bin/pkexec"),
          "#!/bin/sh\n\"$@\"\necho $? > '" + d + "/rc.tmp' && mv '" + d + "/rc.tmp' '" + d +
              "/rc'\n",
          true);
    zapis(kPriecinok + QStringLiteral("/bin/dpkg-deb"),
          "#!/bin/sh\nsed -n 's/^Version: //p' \"$2\"\n", true);
    zapis(kPriecinok + QStringLiteral("/bin/dpkg-query"),
          "#!/bin/sh\ncat '" + d + "/nainstalovana' || exit 1\n", true);
    zapis(kPriecinok + QStringLiteral("/bin/dpkg"),
          "#!/bin/sh\ncase \"$1\" in\n"
          "--compare-versions) [ \"$2\" != \"$4\" ] && "
          "[ \"$(printf '%s\\n%s\\n' \"$2\" \"$4\" | sort -V | tail -n1)\" = \"$2\" ];;\n"
          "-i) cp \"$2\" '" +
              d + "/nainstalovane' && printf '%s' \"$2\" > '" + d +
              "/odkial';;\n"
              "*) exit 2;;\nesac\n",
          true);
    zapis(kPriecinok + QStringLiteral("/kotva.pem"),
          test::certifikaty().obsah(QStringLiteral("ca.pem")));
    zapis(kPriecinok + QStringLiteral("/nainstalovana"), "2.1\n");
}

TEST(PrivilegovanaInstalacia, InstalujeLenOverenyANovsiBalik)
{
    struct Pripad
    {
        const char *nazov;
        QByteArray podpisany; // the bytes the signature covers
        QByteArray odovzdany; // the file as it lies when handed over
        QString podpisal;
        int kod;
    };
    const QByteArray novy = "Version: 2.2\nbalík novej verzie\n";
    const Pripad pripady[] = {
        {"novsi", novy, novy, QStringLiteral("vydavatel"), 0},
        {"starsi", "Version: 2.0\nstarý\n", "Version: 2.0\nstarý\n", QStringLiteral("vydavatel"),
         4},
        {"rovnaky", "Version: 2.1\nten istý\n", "Version: 2.1\nten istý\n",
         QStringLiteral("vydavatel"), 4},
        {"vymeneny po overeni", novy, "Version: 2.3\niné bajty\n", QStringLiteral("vydavatel"), 3},
        {"cudzia autorita", novy, novy, QStringLiteral("falosny"), 3},
    };
    stand_ins();
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        for (const char *s : {"/rc", "/nainstalovane", "/odkial"})
            QFile::remove(kPriecinok + QLatin1String(s));
        // The user's program folder, with a trust anchor of the stranger's:
        // the step never reads it.
        QTemporaryDir program;
        QDir().mkpath(program.filePath(QStringLiteral("settings")));
        zapis(program.filePath(QStringLiteral("settings/dovera_aktualizacii.pem")),
              test::certifikaty().obsah(QStringLiteral("cudzia_ca.pem")));
        const QString balik = program.filePath(QStringLiteral("settings/261214FUMORA_install.exe"));
        zapis(balik + QStringLiteral(".p7s"), test::certifikaty().podpis(c.podpisany, c.podpisal));
        zapis(balik, c.odovzdany);

        QTemporaryDir znacky;
        LinuxPlatforma platforma(znacky.path());
        platforma.pkexec = kPriecinok + QStringLiteral("/bin/pkexec");
        platforma.pomocnik = QStringLiteral(FUMORA_INSTALACIA_TEST);
        ASSERT_TRUE(platforma.spusti_instalator(balik));
        const QDeadlineTimer limit(30'000);
        while (!QFile::exists(kPriecinok + QStringLiteral("/rc")) && !limit.hasExpired())
            QThread::msleep(20);
        ASSERT_TRUE(QFile::exists(kPriecinok + QStringLiteral("/rc")));
        EXPECT_EQ(citaj(kPriecinok + QStringLiteral("/rc")).trimmed().toInt(), c.kod);
        if (c.kod == 0) {
            // The step's own copy, in its folder, with the bytes it checked.
            EXPECT_EQ(citaj(kPriecinok + QStringLiteral("/nainstalovane")), c.podpisany);
            EXPECT_TRUE(QString::fromLocal8Bit(citaj(kPriecinok + QStringLiteral("/odkial")))
                            .startsWith(kPriecinok + QStringLiteral("/koren/")));
        } else {
            EXPECT_FALSE(QFile::exists(kPriecinok + QStringLiteral("/nainstalovane")));
        }
    }
}

} // namespace
} // namespace fumora
