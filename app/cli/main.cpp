#include "app/cli/prikazy.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // No display: the core's windows are models, nothing is painted.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fumora-cli"));
    QTextStream vystup(stdout);
    QTextStream chyby(stderr);
    const int navrat = fumora::cli::spusti(QCoreApplication::arguments().mid(1), vystup, chyby,
                                           QCoreApplication::applicationDirPath());
    vystup.flush();
    chyby.flush();
    return navrat;
}
