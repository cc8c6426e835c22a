#pragma once

// Two copies of the program on one quotes folder (a network drive): while a
// quote is open in one copy, a lock file beside it ("NAME.fcp.zamok") says
// who has it open; the copy holds a lock on that file, which the system drops
// when the copy ends in any way, so a crashed copy's file blocks nobody.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <variant>

namespace fumora {

struct KtoMaPonuku
{
    QString pouzivatel;
    QString pocitac;
    QDateTime od;
};

class ZamokPonuky
{
public:
    ~ZamokPonuky();
    ZamokPonuky(const ZamokPonuky &) = delete;
    ZamokPonuky &operator=(const ZamokPonuky &) = delete;

    // The lock of a quote file for this copy, or who holds it. Where no lock
    // file can be made (a read-only folder) an empty pointer: the quote opens
    // without one. teraz: since when, as the lock file tells another copy.
    static std::variant<std::shared_ptr<ZamokPonuky>, KtoMaPonuku> zamkni(const QString &subor,
                                                                          const QDateTime &teraz);

private:
    ZamokPonuky(QString cesta, int fd);
    QString m_cesta;
    int m_fd;
};

// The one path a quote file goes by, however it was named (links, "..");
// a file not yet there by its absolute path. Locks are taken on it.
QString kanonicka_cesta(const QString &subor);

// The bytes of a file as a short fingerprint; empty for a file that cannot
// be read.
QByteArray odtlacok_suboru(const QString &subor);

} // namespace fumora
