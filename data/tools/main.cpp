// fumora_datagen DATA_DIR
//
// Draws the pictures listed in DATA_DIR/tools/obrazky.txt (written by
// generuj_data.py) into DATA_DIR/obr and renders DATA_DIR/tools/manual.html into
// DATA_DIR/settings/manual.pdf. Pictures in obr that the list no longer names
// are removed, so the folder holds exactly what the data refers to.

#include "kreslenie.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

// Returns the exit code 1, so a caller can report and leave in one statement.
int chyba(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

bool ulozJpg(const QImage &obrazok, const QString &subor, int kvalita)
{
    return obrazok.save(subor, "JPG", kvalita);
}

// Missing fields read as empty text through value(), so a short line does not fail here. An
// unknown shape gives a null image, which main tests for.
QImage obrazokPrvku(const QStringList &polia)
{
    // p|file|shape|title|subtitle|schema
    const Schema s = schema(polia.value(5));
    // The element gets the area from (24, 18) to (176, 118); the caption band of ramik starts at
    // 150 - 24 = 126, below it.
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (!kresliPrvok(p, polia.value(2), s, QRectF(24, 18, 152, 100)))
        return {};
    ramik(p, img.size(), polia.value(3), polia.value(4), s);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to exist before text is painted or laid out, since Qt's fonts depend on it.
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return chyba(QStringLiteral("použitie: fumora_datagen PRIEČINOK_DATA"));
    const QDir data(QString::fromLocal8Bit(argv[1]));
    QFile zoznam(data.filePath(QStringLiteral("tools/obrazky.txt")));
    if (!zoznam.open(QIODevice::ReadOnly | QIODevice::Text))
        return chyba(QStringLiteral("chýba ") + zoznam.fileName());
    QDir obr(data.filePath(QStringLiteral("obr")));
    // Creates the folder when it is missing and does nothing when it is there.
    obr.mkpath(QStringLiteral("."));

    QSet<QString> zapisane;
    QTextStream in(&zoznam);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString riadok = in.readLine();
        if (riadok.isEmpty() || riadok.startsWith(QLatin1Char('#')))
            continue;
        // Field 0 is the kind and field 1 the file name; the meaning of the remaining fields
        // depends on the kind.
        const QStringList polia = riadok.split(QLatin1Char('|'));
        const QString druh = polia.value(0);
        const QString subor = obr.filePath(polia.value(1));
        bool ok = false;
        if (druh == QLatin1String("p")) {
            const QImage img = obrazokPrvku(polia);
            if (img.isNull())
                return chyba(QStringLiteral("neznámy tvar ") + polia.value(2));
            ok = ulozJpg(img, subor, 82);
        } else if (druh == QLatin1String("logo")) {
            ok = ulozBmp(logoSystemu(polia.value(2), polia.value(3), polia.value(4)), subor);
        } else if (druh == QLatin1String("rozt")) {
            ok =
                ulozJpg(rozlozenySystem(polia.value(2), polia.value(3), polia.value(4)), subor, 84);
        } else if (druh == QLatin1String("red")) {
            ok = ulozJpg(obrazokRedukcie(polia.value(2)), subor, 85);
        } else if (druh == QLatin1String("znacka")) {
            ok = ulozBmp(znackaVyrobcu(), subor);
        } else if (druh == QLatin1String("uvod")) {
            ok = ulozJpg(uvodnyObrazok(), subor, 86);
        } else {
            return chyba(QStringLiteral("neznámy riadok: ") + riadok);
        }
        // The first failure ends the run before the clean-up below, so a broken list does not cost
        // the older pictures.
        if (!ok)
            return chyba(QStringLiteral("nepodarilo sa zapísať ") + subor);
        // Stored as the bare name from the list, the form that entryList returns below.
        zapisane.insert(polia.value(1));
    }
    // The names are collected before the loop starts, so removing files does not disturb it. A
    // name must match the list exactly, including its case, to be kept.
    for (const QString &meno : obr.entryList(QDir::Files)) {
        if (!zapisane.contains(meno))
            obr.remove(meno);
    }

    QFile html(data.filePath(QStringLiteral("tools/manual.html")));
    if (!html.open(QIODevice::ReadOnly))
        return chyba(QStringLiteral("chýba ") + html.fileName());
    const QString text = QString::fromUtf8(html.readAll());
    // The logo and the illustration are drawn afresh and handed over in memory, so the manual does
    // not depend on the files in obr.
    if (!vytvorManual(text, data.filePath(QStringLiteral("settings/manual.pdf")), znackaVyrobcu(),
                      rozlozenySystem(QStringLiteral("TRIA"), QString(), QStringLiteral("nerez"))))
        return chyba(QStringLiteral("nepodarilo sa vytvoriť príručku"));
    // The set counts distinct names: two list lines that write the same file count as one.
    std::printf("%d obrázkov, príručka\n", int(zapisane.size()));
    return 0;
}
