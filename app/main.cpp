/*
 * Starts the program: it resolves the command line, checks the program folder, builds the
 * environment and application, and hands over to Qt's event loop. Later objects are built from
 * earlier ones and destroyed in reverse order, so the dialogs outlive the environment that points
 * to them.
 */
#include "app/gui/gui_platforma.h"
#include "app/gui/pohlady.h"
#include "app/gui/qt_dialogy.h"
#include "beh/aplikacia.h"
#include "beh/priecinok_pouzivatela.h"
#include "beh/prikazovy_riadok.h"
#include "beh/subor_z_prikazoveho_riadku.h"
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

    // mid(1) drops the executable's own name; without further arguments the list is empty.
    const PrikazovyRiadok riadok = spracuj_prikazovy_riadok(QApplication::arguments().mid(1),
                                                            qEnvironmentVariable("FUMORA_CESTA"),
                                                            QApplication::applicationDirPath());
    // A set result means failure: its message is shown and the process ends with 1 before the
    // environment exists.
    if (const auto chyba = over_priecinok_programu(riadok.cesta)) {
        QMessageBox::critical(nullptr, QStringLiteral("FUMORA Systems"), chyba->sprava);
        return 1;
    }
    QtDialogy dialogy;
    Prostredie prostredie(QDir(riadok.cesta).absolutePath(), {}, &dialogy);
    ponukni_databazu_z_instalacie(QApplication::applicationDirPath(), riadok.cesta, prostredie);

    GuiPlatforma platforma;
    Aplikacia aplikacia(prostredie, platforma, riadok.parametre);
    Pohlady pohlady(aplikacia);
    // Exit code 0: a start-up that declines to go on is not reported as an error.
    if (!aplikacia.spusti())
        return 0;
    otvor_subor_z_prikazoveho_riadku(aplikacia, riadok.parametre);
    return QApplication::exec();
}
