#include "app/cli/prikazy.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // No display: the core's windows are models, nothing is painted; only a
    // PDF is (pdf, cennik --pdf) and a script's print command lays out pages,
    // which needs fonts, so those commands get a GUI application on the
    // offscreen platform.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && fumora::cli::potrebuje_pisma(QString::fromLocal8Bit(argv[1]))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("fumora-cli"));
    QTextStream vystup(stdout);
    QTextStream chyby(stderr);
    const int navrat = fumora::cli::spusti(QCoreApplication::arguments().mid(1), vystup, chyby,
                                           QCoreApplication::applicationDirPath());
    vystup.flush();
    chyby.flush();
    return navrat;
}
