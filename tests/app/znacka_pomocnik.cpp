// One copy of the program's start-up in its own process, without windows:
//   fumora_znacka_pomocnik MARKER_FOLDER PROGRAM_FOLDER abort|ignore
// It prints "dialog" when the second-copy question came, then "bezi" (running)
// or "koniec" (ended). While running, the line "zavri" on its input closes the
// main window as the user would, and it prints "zavrete".

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication qapp(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 4)
        return 2;
    using namespace fumora;
    ZaznamDialogy dialogy;
    dialogy.odpovedz(a[3] == QLatin1String("ignore") ? Tlacidlo::Ignore : Tlacidlo::Abort);
    Prostredie prostredie(a[2], {}, &dialogy);
    LinuxPlatforma platforma(a[1]);

    QTextStream out(stdout);
    Aplikacia app(prostredie, platforma);
    const bool bezi = app.spusti();
    if (dialogy.spravy().contains(QStringLiteral("FUMORA komíny je už spustený!")))
        out << "dialog\n";
    out << (bezi ? "bezi\n" : "koniec\n");
    out.flush();
    if (!bezi)
        return 0;

    QTextStream in(stdin);
    QString riadok;
    while (in.readLineInto(&riadok)) {
        if (riadok == QLatin1String("zavri")) {
            app.FUMORA_systems->Close();
            out << "zavrete\n";
            out.flush();
            return 0;
        }
    }
    return 0;
}
