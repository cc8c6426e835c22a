// Developer tool: the main window in the states of the layout check, each
// saved as a picture, for looking at the layout.
// Usage: rozlozenie_ukazka OUT_FOLDER [BUTTON...]

#include "tests/app/stavy_okna.h"

#include <QDir>

int main(int argc, char *argv[])
{
    using namespace fumora;
    QApplication qapp(argc, argv);
    if (argc < 2)
        return 2;
    const QString ciel = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ciel);
    QStringList vybrane;
    for (int i = 2; i < argc; ++i)
        vybrane << QString::fromLocal8Bit(argv[i]);
    test::StavyOkna s;
    auto uloz = [&](const QString &nazov) {
        s.obnov();
        s.pohlad().grab().save(ciel + QStringLiteral("/view_") + nazov + QStringLiteral(".png"));
    };
    uloz(QStringLiteral("start"));
    s.volba();
    uloz(QStringLiteral("volba"));
    for (TButton *t : s.tlacidla()) {
        if (!vybrane.isEmpty() && !vybrane.contains(t->Name()))
            continue;
        s.volba();
        s.zakladne(*t);
        uloz(t->Name() + QStringLiteral("_zakladne"));
        s.zostava();
        uloz(t->Name() + QStringLiteral("_zostava"));
    }
    s.sumar();
    uloz(QStringLiteral("sumar"));
    return 0;
}
