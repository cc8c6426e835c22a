/*
 * Writes new content to a temporary file through QSaveFile and lets it take the old file's place
 * at the very end. An error return before commit() destroys the QSaveFile, which discards the
 * temporary file. One process-wide hook, empty by default, can make a write fail at chosen points.
 */
#include "tables/nahradenie.h"

#include <QSaveFile>

namespace fumora {

namespace {

ZasahZapisu &zasah()
{
    static ZasahZapisu z;
    return z;
}

constexpr qint64 kBlok = 4096;

} // namespace

void nastav_zasah_zapisu(ZasahZapisu z)
{
    zasah() = std::move(z);
}

std::optional<ChybaNahradenia> nahrad_subor(const QString &cesta, const QByteArray &obsah,
                                            const std::function<void()> &predNahradenim)
{
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return ChybaNahradenia{true, f.errorString()};
    const ZasahZapisu &z = zasah();
    qint64 zapisane = 0;
    while (zapisane < obsah.size()) {
        if (z)
            if (auto dovod = z(cesta, zapisane)) {
                f.cancelWriting();
                return ChybaNahradenia{false, *dovod};
            }
        // With 5000 bytes the blocks are 4096 and 904 long, and the hook sees 0, 4096 and, after
        // the flush, 5000. Empty content skips the loop but still meets the later hook call.
        const qint64 blok = std::min(kBlok, obsah.size() - zapisane);
        if (f.write(obsah.constData() + zapisane, blok) != blok)
            return ChybaNahradenia{false, f.errorString()};
        zapisane += blok;
    }
    // commit() alone would rename a file cut short by a failed flush.
    if (!f.flush())
        return ChybaNahradenia{false, f.errorString()};
    if (z)
        if (auto dovod = z(cesta, zapisane)) {
            f.cancelWriting();
            return ChybaNahradenia{false, *dovod};
        }
    if (predNahradenim)
        predNahradenim();
    if (!f.commit())
        return ChybaNahradenia{false, f.errorString()};
    return std::nullopt;
}

} // namespace fumora
