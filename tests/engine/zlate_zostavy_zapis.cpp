// Writes the golden file of the builds on the bundled data (see
// zlate_zostavy.h): zlate_zostavy_zapis OUT [FULL-EVERY]. Every case gets its
// fingerprint; every FULL-EVERY-th (default 150) its whole text too, so that
// a difference can be shown line by line.

#include "tests/engine/zlate_zostavy.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "zlate_zostavy_zapis OUT [FULL-EVERY]\n");
        return 2;
    }
    const int kazdy = argc > 2 ? std::max(1, std::atoi(argv[2])) : 150;
    fumora::test::ProgramovyPriecinok p{true};
    QStringList odtlacky, texty;
    int n = 0;
    fumora::test::zlate_zostavy(p.cesta(), [&](const QString &meno, const QString &text) {
        odtlacky << fumora::test::odtlacok_pripadu(text) + QLatin1Char(' ') + meno;
        if (n++ % kazdy == 0)
            texty << QStringLiteral("== ") + meno + QLatin1Char('\n') + text;
    });
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    f.write(
        (odtlacky.join(QLatin1Char('\n')) + QLatin1Char('\n') + texty.join(QString())).toUtf8());
    std::printf("%d cases\n", n);
    return 0;
}
