/*
 * Provides the platform services on Linux: markers of a running copy, opening of files, addresses
 * and programs, the connection check, and the checking and starting of installers. A marker counts
 * only while a descriptor holds its lock, so vytvor_znacku keeps that descriptor in m_drzane until
 * zmaz_znacku or the destructor closes it. ZaznamPlatforma records files and addresses instead of
 * opening them.
 */
#include "beh/linux_platforma.h"

#include "beh/priecinok_pouzivatela.h"
#include "update/podpis.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QNetworkInformation>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fumora {

namespace {
// Replaces everything but ASCII letters, digits and underscores, so a marker's name cannot bring
// in a slash and point outside the folder. Different names may meet in one file: "a b" and "a-b"
// both become "a_b".
QString bezpecneMeno(const QString &meno)
{
    QString m = meno;
    for (QChar &c : m)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return m;
}

// True when some open descriptor holds a lock on the file.
bool zamknuty(const QByteArray &cesta)
{
    const int fd = ::open(cesta.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A shared lock is refused while another descriptor holds the exclusive one, and LOCK_NB makes
    // the refusal immediate. Two copies testing at the same moment do not disturb each other, as
    // shared locks coexist.
    const bool volny = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd); // also releases the shared lock taken for the test
    return !volny;
}
} // namespace

LinuxPlatforma::LinuxPlatforma(const QString &priecinokZnaciek)
    : pkexec(QStringLiteral(FUMORA_PKEXEC))
    , pomocnik(QStringLiteral(FUMORA_POMOCNIK_INSTALACIE))
    , m_priecinok(priecinokZnaciek)
{
    if (m_priecinok.isEmpty())
        m_priecinok = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime location can be empty when the session has none; the temporary folder then takes
    // its place.
    if (m_priecinok.isEmpty())
        m_priecinok = QDir::tempPath();
}

LinuxPlatforma::~LinuxPlatforma()
{
    // Closing drops the locks but leaves the files, which count as absent from then on.
    for (int fd : std::as_const(m_drzane))
        ::close(fd);
}

QString LinuxPlatforma::suborZnacky(const QString &meno) const
{
    return m_priecinok + QLatin1Char('/') + bezpecneMeno(meno);
}

bool LinuxPlatforma::znacka_existuje(const QString &meno)
{
    const QString subor = suborZnacky(meno);
    if (!QFile::exists(subor))
        return false;
    return zamknuty(QFile::encodeName(subor));
}

Platforma::Vytvorenie LinuxPlatforma::vytvor_znacku(const QString &meno)
{
    const QString subor = suborZnacky(meno);
    const QByteArray cesta = QFile::encodeName(subor);
    QDir().mkpath(m_priecinok);
    // Another copy may delete the file between our open and our lock; then
    // the lock would hold a file nobody can see, so try again.
    for (int pokus = 0; pokus < 5; ++pokus) {
        // O_CLOEXEC keeps the descriptor from programs started later, which would otherwise go on
        // holding the lock after this one ends.
        const int fd = ::open(cesta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return Vytvorenie::Chyba;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Saved before close can change errno. EWOULDBLOCK means that the lock is held
            // elsewhere, the usual sign of a running copy; other values are real errors.
            const int chyba = errno;
            ::close(fd);
            return chyba == EWOULDBLOCK ? Vytvorenie::UzExistuje : Vytvorenie::Chyba;
        }
        struct stat otvoreny
        {
        }, na_disku{};
        // Compares the locked file with the one the path leads to now. If the inode or device
        // differs, or the path is gone, the lock is on a deleted file and the next of the five
        // attempts opens a new one.
        if (::fstat(fd, &otvoreny) == 0 && ::stat(cesta.constData(), &na_disku) == 0 &&
            otvoreny.st_ino == na_disku.st_ino && otvoreny.st_dev == na_disku.st_dev) {
            // The owner's process number, for whoever looks at the marker.
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.constData(), size_t(pid.size())) < 0) {
                // the lock is what counts; the number is only informative
            }
            // An older descriptor can be here when the marker's file was deleted from outside
            // while this object held it; without the close it would leak.
            if (int stary = m_drzane.value(subor, -1); stary >= 0)
                ::close(stary);
            m_drzane.insert(subor, fd);
            return Vytvorenie::Vytvorena;
        }
        ::close(fd);
    }
    return Vytvorenie::Chyba;
}

void LinuxPlatforma::zmaz_znacku(const QString &meno)
{
    const QString subor = suborZnacky(meno);
    // Removed while the lock is still held. If the lock went first, another copy could take the
    // file over and then lose its marker to this removal.
    QFile::remove(subor);
    if (m_drzane.contains(subor))
        ::close(m_drzane.take(subor));
}

bool LinuxPlatforma::otvor_subor(const QString &cesta)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(cesta));
}

bool LinuxPlatforma::otvor_adresu(const QString &adresa)
{
    const QUrl url(adresa);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

bool LinuxPlatforma::spusti_program(const QString &program, const QStringList &argumenty)
{
    // Looked up first, so that a program missing from the search path is reported as false.
    const QString cesta = QStandardPaths::findExecutable(program);
    if (cesta.isEmpty())
        return false;
    return QProcess::startDetached(cesta, argumenty);
}

QSize LinuxPlatforma::pracovna_plocha() const
{
    // Without a GUI application, or without a primary screen, there is nothing to measure and the
    // fixed size below serves.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (const QScreen *s = QGuiApplication::primaryScreen())
            return s->availableGeometry().size();
    return {1350, 900};
}

std::optional<bool> LinuxPlatforma::pripojenie(const QUrl &server, int cakanieMs)
{
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        switch (QNetworkInformation::instance()->reachability()) {
        case QNetworkInformation::Reachability::Online:
            return true;
        case QNetworkInformation::Reachability::Disconnected:
            return false;
        default: // unknown, or a local network that may hold the server
            break;
        }
    }
    // No answer from the system: can the update server be reached?
    if (!server.isValid() || server.host().isEmpty())
        return std::nullopt;
    // A local event loop waits for whichever comes first: the connection, an error or the time
    // limit. The signals are connected before connectToHost so that none is missed.
    QTcpSocket spojenie;
    QEventLoop slucka;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&spojenie, &QTcpSocket::connected, &slucka, &QEventLoop::quit);
    QObject::connect(&spojenie, &QTcpSocket::errorOccurred, &slucka, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &slucka, &QEventLoop::quit);
    // A port written in the address wins; otherwise https gives 443 and other schemes give 80.
    const int port = server.port(server.scheme() == QLatin1String("https") ? 443 : 80);
    spojenie.connectToHost(server.host(), static_cast<quint16>(port));
    limit.start(cakanieMs);
    // The attempt may already be over here. Its quit would then have come before exec and had no
    // effect, and the loop would wait out the whole limit.
    if (spojenie.state() != QAbstractSocket::ConnectedState &&
        spojenie.state() != QAbstractSocket::UnconnectedState)
        slucka.exec();
    // Read before abort, which resets the state. After a timeout the socket is not connected, so
    // the answer is false.
    const bool pripojeny = spojenie.state() == QAbstractSocket::ConnectedState;
    spojenie.abort();
    return pripojeny;
}

Platforma::OverenieInstalatora LinuxPlatforma::over_instalator(const QString &subor,
                                                               const QString &dovera,
                                                               const QString &vydavatel)
{
    // The caller names the program folder's anchor; an installation trusts
    // only its own.
    const QString kotva = je_instalacia(QCoreApplication::applicationDirPath())
                              ? kotva_dovery(QCoreApplication::applicationDirPath(), {})
                              : dovera;
    // The signature is expected beside the file, under its full name with .p7s added.
    const VysledokPodpisu v = over_podpis(subor, subor + QStringLiteral(".p7s"), kotva, vydavatel);
    return {v.platny, v.dovod};
}

bool LinuxPlatforma::spusti_instalator(const QString &subor)
{
    // The user may swap the file after the program's own check: the step
    // started here checks again what it installs. The program ends meanwhile.
    const QString balik = QFileInfo(subor).absoluteFilePath();
    // The path is absolute because the started step need not share this program's working folder.
    // True means only that pkexec was started, not that consent was given or the package
    // installed.
    return QProcess::startDetached(pkexec, {pomocnik, balik, balik + QStringLiteral(".p7s")});
}

ZaznamPlatforma::ZaznamPlatforma(const QString &priecinokZnaciek)
    : LinuxPlatforma(priecinokZnaciek)
{}

bool ZaznamPlatforma::otvor_subor(const QString &cesta)
{
    // Recorded even when otvorenieZlyha makes the call report failure.
    otvorene.append(cesta);
    return !otvorenieZlyha;
}

bool ZaznamPlatforma::otvor_adresu(const QString &adresa)
{
    otvorene.append(adresa);
    return !otvorenieZlyha;
}

} // namespace fumora
