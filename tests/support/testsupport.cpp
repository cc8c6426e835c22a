/*
 * Sets up the folder a test runs in: the constructor can copy the installation data tree into a
 * temporary directory, then makes sure the three standard subfolders exist. The read and write
 * helpers both resolve their path through subor(), and so through the same Prostredie a test hands
 * on. Bytes pass unchanged, so tests can compare encodings and line ends exactly.
 */
#include "tests/support/testsupport.h"

#include "tables/prostredie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

namespace fumora::test {

namespace {
// A plain copy: QFile::copy syncs every file to disk, which makes copying the
// few hundred files of the installation data take seconds.
void kopirujSubor(const QString &zdroj, const QString &ciel)
{
    QFile in(zdroj);
    QFile out(ciel);
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(in.readAll());
}

void kopirujStrom(const QString &zdroj, const QString &ciel)
{
    QDir().mkpath(ciel);
    const QDir d(zdroj);
    for (const QFileInfo &fi : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir())
            kopirujStrom(fi.filePath(), ciel + QLatin1Char('/') + fi.fileName());
        else
            kopirujSubor(fi.filePath(), ciel + QLatin1Char('/') + fi.fileName());
    }
}
} // namespace

// m_prostredie takes m_dir's path and m_dialogy's address, so it must stay declared after both.
// The lambda reads m_cas at each call, so a later nastavCas() takes effect.
ProgramovyPriecinok::ProgramovyPriecinok(bool sDatami)
    : m_cas(QDateTime(QDate(2026, 3, 5), QTime(10, 15, 30)))
    , m_prostredie(
          m_dir.path(), [this] { return m_cas; }, &m_dialogy)
{
    EXPECT_TRUE(m_dir.isValid());
    if (sDatami)
        kopirujStrom(QStringLiteral(FUMORA_DATA_DIR), m_dir.path());
    for (const char *sub : {"settings", "obr", "ponuky"})
        QDir(m_dir.path()).mkpath(QLatin1String(sub));
}

ProgramovyPriecinok::~ProgramovyPriecinok() = default;

QString ProgramovyPriecinok::subor(const QString &relativna) const
{
    return m_prostredie.subor(relativna);
}

void ProgramovyPriecinok::zapis(const QString &relativna, const QByteArray &obsah) const
{
    const QString cesta = subor(relativna);
    QDir().mkpath(QFileInfo(cesta).path());
    QFile f(cesta);
    // A failed ASSERT_TRUE returns from this function only; the calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
    f.write(obsah);
}

QByteArray ProgramovyPriecinok::citaj(const QString &relativna) const
{
    QFile f(subor(relativna));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray cp1250(const QString &text)
{
    QStringEncoder e("windows-1250");
    return e.encode(text);
}

} // namespace fumora::test
