#include "app/gui/gui_platforma.h"
#include "app/gui/pohlady.h"
#include "app/gui/qt_dialogy.h"
#include "beh/aplikacia.h"
#include "beh/prikazovy_riadok.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    using namespace fumora;
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("FUMORA komíny"));
    nacitaj_preklady_qt();
    // The windows' font from the first window on (the splash); the main
    // window sets it again as it is created.
    QApplication::setFont(pismo_okna(QStringLiteral("Bahnschrift Light"), 10));

    const PrikazovyRiadok riadok = spracuj_prikazovy_riadok(QApplication::arguments().mid(1),
                                                            qEnvironmentVariable("FUMORA_CESTA"),
                                                            QApplication::applicationDirPath());
    if (!QDir(riadok.cesta).exists()) {
        QMessageBox::critical(
            nullptr, QStringLiteral("FUMORA Systems"),
            QStringLiteral("Priečinok programu >%1< neexistuje.").arg(riadok.cesta));
        return 1;
    }
    if (!kodovanie_dostupne()) {
        QMessageBox::critical(nullptr, QStringLiteral("FUMORA Systems"),
                              QStringLiteral("Kódovanie Windows-1250 nie je k dispozícii."));
        return 1;
    }
    Prostredie::instancia().nastavCestu(QDir(riadok.cesta).absolutePath());
    QtDialogy dialogy;
    Prostredie::instancia().nastavDialogy(&dialogy);

    GuiPlatforma platforma;
    Aplikacia aplikacia(platforma, riadok.parametre);
    Pohlady pohlady(aplikacia);
    if (!aplikacia.spusti())
        return 0;
    return QApplication::exec();
}
