#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace fumora {

// Why a file could not be replaced.
struct ChybaNahradenia
{
    bool vytvorenie = false; // the new file could not even be created
    QString dovod;           // the system's reason, e.g. "No space left on device"
};

// Replaces the file at the real path cesta by obsah, whole or not at all: the
// content goes to a temporary file beside it, which takes the file's place
// only once it is completely written and flushed to disk. A failure, a full
// disk or the process killed on the way leave the previous file as it was.
// predNahradenim runs after the content is safely written and just before the
// replacement (the ".bak" copy of the grid's own files). Nothing when written.
std::optional<ChybaNahradenia> nahrad_subor(const QString &cesta, const QByteArray &obsah,
                                            const std::function<void()> &predNahradenim = {});

// Tests only: makes replacing writes fail as a full disk would, or stops the
// process in the middle of one. Called before each block of a replacement with
// the real path and the bytes written so far, and once more with all of them
// written before the file takes the previous one's place; a reason returned
// fails the write with it. Empty: no interference (the default).
using ZasahZapisu = std::function<std::optional<QString>(const QString &cesta, qint64 zapisane)>;
void nastav_zasah_zapisu(ZasahZapisu zasah);

} // namespace fumora
