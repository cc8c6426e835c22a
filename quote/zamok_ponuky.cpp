/*
 * Guards a quote file against two copies of the program by means of a locked file beside it, and
 * supplies the path and fingerprint by which quote files are compared. zamkni returns an object
 * that owns the open descriptor; the lock lasts as long as that object, and its destructor removes
 * the file and lets go.
 */
#include "quote/zamok_ponuky.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fumora {

// Takes over the descriptor, which must already hold the lock.
ZamokPonuky::ZamokPonuky(QString cesta, int fd)
    : m_cesta(std::move(cesta))
    , m_fd(fd)
{}

ZamokPonuky::~ZamokPonuky()
{
    // Removed while still held, so that no other copy takes a file on its way out.
    ::unlink(QFile::encodeName(m_cesta).constData());
    ::close(m_fd);
}

std::variant<std::shared_ptr<ZamokPonuky>, KtoMaPonuku> ZamokPonuky::zamkni(const QString &subor,
                                                                            const QDateTime &teraz)
{
    const QString cesta = subor + QStringLiteral(".zamok");
    const QByteArray c = QFile::encodeName(cesta);
    // Another copy may remove the file between our open and our lock.
    for (int pokus = 0; pokus < 5; ++pokus) {
        // Opened without truncating, because the file may hold the text of its present holder.
        // O_CLOEXEC keeps child processes from inheriting the descriptor and with it the lock.
        const int fd = ::open(c.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return std::shared_ptr<ZamokPonuky>();
        // Does not wait. flock belongs to the opening, so a second call for the same file within
        // this process is refused as well.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            QByteArray obsah(4096, '\0');
            const ssize_t n = ::pread(fd, obsah.data(), size_t(obsah.size()), 0);
            ::close(fd);
            // The holder may have locked but not yet written: missing lines then read as empty
            // texts and an invalid date.
            const QStringList r =
                QString::fromUtf8(obsah.left(n > 0 ? n : 0)).split(QLatin1Char('\n'));
            return KtoMaPonuku{r.value(0), r.value(1),
                               QDateTime::fromString(r.value(2), Qt::ISODate)};
        }
        struct stat otvoreny
        {
        }, na_disku{};
        // The lock counts only if the path still leads to the file we locked. Otherwise the
        // previous holder deleted it after our open, and another copy could create and lock a new
        // one under the same name.
        if (::fstat(fd, &otvoreny) == 0 && ::stat(c.constData(), &na_disku) == 0 &&
            otvoreny.st_ino == na_disku.st_ino && otvoreny.st_dev == na_disku.st_dev) {
            QString pouzivatel = qEnvironmentVariable("USER");
            if (pouzivatel.isEmpty())
                pouzivatel = qEnvironmentVariable("LOGNAME");
            const QByteArray info =
                (pouzivatel + QLatin1Char('\n') + QSysInfo::machineHostName() + QLatin1Char('\n') +
                 teraz.toString(Qt::ISODate) + QLatin1Char('\n'))
                    .toUtf8();
            // Truncated first, so that a longer text left by a crashed copy leaves no tail behind
            // the new one.
            if (::ftruncate(fd, 0) != 0 ||
                ::pwrite(fd, info.constData(), size_t(info.size()), 0) != info.size()) {
                // the lock is what counts; the text only tells who
            }
            return std::shared_ptr<ZamokPonuky>(new ZamokPonuky(cesta, fd));
        }
        ::close(fd);
    }
    // After five lost races the quote opens without a lock, as in a read-only folder.
    return std::shared_ptr<ZamokPonuky>();
}

QString kanonicka_cesta(const QString &subor)
{
    const QFileInfo f(subor);
    // Qt gives an empty canonical path for a file that does not exist.
    const QString k = f.canonicalFilePath();
    return k.isEmpty() ? f.absoluteFilePath() : k;
}

QByteArray odtlacok_suboru(const QString &subor)
{
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    // A read that breaks off gives no fingerprint rather than one of a part. An empty file still
    // has a full 32-byte one.
    if (!h.addData(&f))
        return {};
    return h.result();
}

} // namespace fumora
