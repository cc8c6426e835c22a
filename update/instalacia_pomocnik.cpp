// fumora-instalacia PACKAGE SIGNATURE: the privileged step of a program
// update, started through pkexec. The program has checked the package
// already, but the user owns that file and may swap it after the check, so
// this step trusts nothing it is handed: it copies package and signature into
// a folder only root can write, checks the copy against the trust anchor
// installed with the program (a root-owned file, never the user's program
// folder), refuses a package that is not newer than the installed one, and
// installs that very copy.
//
// Exit codes: 0 installed, 2 wrong call, 3 signature refused, 4 not newer,
// 5 dpkg failed, 6 the copy could not be made.

#include "update/podpis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Build settings: a test build points them at its own folder.
const QString kKotva = QStringLiteral(FUMORA_KOTVA_INSTALACIE);
const QString kPriecinok = QStringLiteral(FUMORA_PRIECINOK_INSTALACIE);
const QString kDpkg = QStringLiteral(FUMORA_DPKG_PRIECINOK);
const QString kBalik = QStringLiteral("fumora");
constexpr qint64 kNajviac = 2LL * 1024 * 1024 * 1024;

void povedz(const QString &text)
{
    std::fprintf(stderr, "fumora-instalacia: %s\n", text.toLocal8Bit().constData());
}

// The caller's file read through one descriptor (no link followed) into a
// file of the private folder.
bool skopiruj(const QString &z, const QString &do_)
{
    const int zdroj = ::open(QFile::encodeName(z).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (zdroj < 0)
        return false;
    struct stat st
    {
    };
    if (::fstat(zdroj, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kNajviac) {
        ::close(zdroj);
        return false;
    }
    QFile ciel(do_);
    if (!ciel.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        ::close(zdroj);
        return false;
    }
    char buf[64 * 1024];
    qint64 spolu = 0;
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(zdroj, buf, sizeof buf);
        if (n == 0)
            break;
        spolu += n;
        if (n < 0 || spolu > kNajviac || ciel.write(buf, n) != n) {
            ok = false;
            break;
        }
    }
    ::close(zdroj);
    return ciel.flush() && ok;
}

struct Vystup
{
    int kod = -1;
    QByteArray text;
};

Vystup spusti(const QString &program, const QStringList &argumenty)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(kDpkg + QLatin1Char('/') + program, argumenty);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), p.readAllStandardOutput().trimmed()};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3) {
        povedz(QStringLiteral("použitie: fumora-instalacia BALÍK PODPIS"));
        return 2;
    }
    ::umask(077);
    QDir().mkpath(kPriecinok);
    ::chmod(QFile::encodeName(kPriecinok).constData(), 0700);
    QTemporaryDir dir(kPriecinok + QStringLiteral("/balik-XXXXXX"));
    if (!dir.isValid()) {
        povedz(QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(kPriecinok));
        return 6;
    }
    const QString balik = dir.filePath(QStringLiteral("fumora.deb"));
    const QString podpis = dir.filePath(QStringLiteral("fumora.deb.p7s"));
    if (!skopiruj(a.at(1), balik) || !skopiruj(a.at(2), podpis)) {
        povedz(QStringLiteral("balík sa nedá skopírovať"));
        return 6;
    }

    const fumora::VysledokPodpisu v =
        fumora::over_podpis(balik, podpis, kKotva, QStringLiteral(FUMORA_VYDAVATEL));
    if (!v.platny) {
        povedz(QStringLiteral("podpis zamietnutý: ") + v.dovod);
        return 3;
    }

    // An older package, validly signed once, must not come back.
    const Vystup nova = spusti(QStringLiteral("dpkg-deb"),
                               {QStringLiteral("-f"), balik, QStringLiteral("Version")});
    if (nova.kod != 0 || nova.text.isEmpty()) {
        povedz(QStringLiteral("balík neuvádza verziu"));
        return 4;
    }
    const Vystup stara = spusti(QStringLiteral("dpkg-query"),
                                {QStringLiteral("-W"), QStringLiteral("-f=${Version}"), kBalik});
    if (stara.kod == 0 && !stara.text.isEmpty()) {
        const Vystup novsia =
            spusti(QStringLiteral("dpkg"),
                   {QStringLiteral("--compare-versions"), QString::fromUtf8(nova.text),
                    QStringLiteral("gt"), QString::fromUtf8(stara.text)});
        if (novsia.kod != 0) {
            povedz(QStringLiteral("verzia %1 nie je novšia ako nainštalovaná %2")
                       .arg(QString::fromUtf8(nova.text), QString::fromUtf8(stara.text)));
            return 4;
        }
    }

    const Vystup instalacia = spusti(QStringLiteral("dpkg"), {QStringLiteral("-i"), balik});
    if (instalacia.kod != 0) {
        povedz(QStringLiteral("dpkg skončil s kódom %1").arg(instalacia.kod));
        return 5;
    }
    return 0;
}
