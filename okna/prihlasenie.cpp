/*
 * Decides which configured code an entered code or a remembered line stands for, and makes and
 * checks the salted hash form. rozpoznaj_riadok tries the line as a hash of each code through
 * zodpoveda and falls back to typ_kodu for clear text. chranena_podoba and zodpoveda share
 * odtlacok, so changing its order of salt and code would stop stored lines from matching.
 */
#include "okna/prihlasenie.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <array>

namespace fumora {

namespace {
const QLatin1String kZnacka("$s256$");

QByteArray odtlacok(const QByteArray &sol, const QString &kod)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(sol);
    h.addData(kod.toUtf8());
    return h.result();
}

// Compares without stopping at the first difference.
bool rovnake(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differing bits are gathered with OR, so one mismatch keeps the result nonzero to the end.
    unsigned char rozdiel = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        rozdiel |= static_cast<unsigned char>(a[i] ^ b[i]);
    return rozdiel == 0;
}
} // namespace

QString kod_predajcu()
{
    return QStringLiteral(FUMORA_KOD_PREDAJCA);
}

QString kod_zamestnanca()
{
    return QStringLiteral(FUMORA_KOD_ZAMESTNANEC);
}

QString typ_kodu(const QString &kod)
{
    // Without the isEmpty test an empty entry would match a code configured as empty.
    if (!kod.isEmpty() && kod == kod_predajcu())
        return QStringLiteral("0");
    if (!kod.isEmpty() && kod == kod_zamestnanca())
        return QStringLiteral("1");
    return QStringLiteral("-");
}

QString chranena_podoba(const QString &kod)
{
    // Four 32-bit numbers make the 16 salt bytes, written as 32 hexadecimal digits.
    std::array<quint32, 4> nahodne;
    QRandomGenerator::system()->fillRange(nahodne.data(), nahodne.size());
    const QByteArray sol(reinterpret_cast<const char *>(nahodne.data()), sizeof(nahodne));
    return kZnacka + QString::fromLatin1(sol.toHex()) + QLatin1Char('$') +
           QString::fromLatin1(odtlacok(sol, kod).toHex());
}

bool zodpoveda(const QString &riadok, const QString &kod)
{
    if (!riadok.startsWith(kZnacka))
        return false;
    // The marker contains "$" itself, so it is cut off before splitting; exactly salt and hash
    // must remain.
    const QStringList casti = riadok.mid(kZnacka.size()).split(QLatin1Char('$'));
    if (casti.size() != 2)
        return false;
    const QByteArray sol = QByteArray::fromHex(casti[0].toLatin1());
    const QByteArray ulozeny = QByteArray::fromHex(casti[1].toLatin1());
    // fromHex skips invalid characters, so a damaged hash shows up as a length other than
    // SHA-256's 32 bytes.
    if (sol.isEmpty() || ulozeny.size() != 32)
        return false;
    return rovnake(odtlacok(sol, kod), ulozeny);
}

RozpoznanyRiadok rozpoznaj_riadok(const QString &riadok)
{
    RozpoznanyRiadok r;
    if (zodpoveda(riadok, kod_predajcu())) {
        r.typ = QStringLiteral("0");
    } else if (zodpoveda(riadok, kod_zamestnanca())) {
        r.typ = QStringLiteral("1");
    } else {
        r.typ = typ_kodu(riadok);
        r.cistyText = r.typ != QLatin1String("-");
    }
    return r;
}

} // namespace fumora
