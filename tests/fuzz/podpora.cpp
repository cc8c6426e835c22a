/*
 * Keeps one program folder, one dialog recorder and one environment in file-level pointers that
 * every helper here shares. priprav() fills them and has to run first, since the other functions
 * dereference them unchecked. Each input then goes through zapis_vstup() to a real path, and
 * dokonci() drops what the run recorded. A setup step or input file that fails aborts the process.
 */
#include "tests/fuzz/podpora.h"

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "quote/ponuka_subor.h"
#include "tables/prostredie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace fumora::fuzz {

namespace {

QTemporaryDir *priecinok = nullptr;
ZaznamDialogy *zaznam = nullptr;
Prostredie *beh = nullptr;

// Copies only the files directly in zdroj, not its subfolders; one that cannot be opened is
// skipped.
void kopiruj(const QString &zdroj, const QString &ciel)
{
    QDir().mkpath(ciel);
    for (const QFileInfo &fi : QDir(zdroj).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        QFile in(fi.filePath());
        QFile out(ciel + QLatin1Char('/') + fi.fileName());
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }
}

} // namespace

void priprav(bool sDatami)
{
    // Replayed in the ordinary tests, the test's own application serves.
    if (!QCoreApplication::instance()) {
        // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
        static int argc = 1;
        static char nazov[] = "fuzz";
        static char *argv[] = {nazov, nullptr};
        // Read when the application is constructed, so it has to be set before.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }

    priecinok = new QTemporaryDir;
    if (!priecinok->isValid())
        std::abort();
    const QString cesta = priecinok->path();
    // zapis_vstup() creates no folders; "ponuky\\fuzz.fcp" opens only because its folder is made
    // here.
    for (const char *sub : {"settings", "settings/TEMP", "obr", "ponuky"})
        QDir(cesta).mkpath(QLatin1String(sub));
    if (sDatami)
        kopiruj(QStringLiteral(FUMORA_DATA_DIR "/settings"), cesta + QStringLiteral("/settings"));

    zaznam = new ZaznamDialogy;
    beh = new Prostredie(
        cesta, [] { return QDateTime(QDate(2026, 3, 5), QTime(10, 15, 30)); }, zaznam);
}

QString zapis_vstup(const QString &relativna, const uint8_t *data, size_t size)
{
    const QString cesta = beh->subor(relativna);
    QFile f(cesta);
    // Truncating matters as targets reuse one name: 3 bytes after 10 must leave no old tail.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    return cesta;
}

Aplikacia &spusti_program(bool sKatalogom)
{
    auto *platforma = new ZaznamPlatforma({});
    auto *app = new Aplikacia(*beh, *platforma);
    app->vytvor_okna();
    if (sKatalogom)
        app->Databaza->TL_nacitaj_databazuClick();
    return *app;
}

void prazdna_ponuka(TFUMORA_systems &o)
{
    // Clears up to the grid's maximum, not its current size, so cells of a larger earlier quote go
    // too.
    o.CP_data_tabulka.VymazOblast(0, 0, TPubStrGrid::MaxStlpcov - 1, TPubStrGrid::MaxRiadkov - 1);
    o.CP_data_tabulka.SetRowCount(5);
    o.CP_data_tabulka.SetColCount(cp_data::STLPCOV);
}

Prostredie &prostredie()
{
    return *beh;
}

ZaznamDialogy &dialogy()
{
    return *zaznam;
}

void dokonci()
{
    zaznam->vymaz();
    const auto &p = *beh;
    // remove() just returns false when an input logged nothing.
    QFile::remove(p.subor(QStringLiteral("settings\\lo_er.txt")));
    QFile::remove(p.subor(QStringLiteral("settings\\lo_ev.txt")));
}

} // namespace fumora::fuzz
