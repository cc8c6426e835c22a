#include "tables/prostredie.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("FUMORA komíny"));
    fumora::Prostredie::instancia().nastavCestu(QCoreApplication::applicationDirPath());
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("FUMORA komíny"));
    okno.resize(1024, 700);
    okno.show();
    return app.exec();
}
