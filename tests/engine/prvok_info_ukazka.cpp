// Developer tool: the main window with a TRIA assembly and the element info
// pop-up over one of its components, for looking at the pop-up on screen.
// Usage: prvok_info_ukazka PROGRAM_FOLDER

#include "app/gui/gui_platforma.h"
#include "app/gui/pohlady.h"
#include "beh/aplikacia.h"
#include "engine/maska_spec.h"
#include "engine/prvok_info.h"
#include "engine/systemy.h"
#include "tables/prostredie.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    using namespace fumora;
    QApplication qapp(argc, argv);
    if (argc < 2)
        return 2;
    Prostredie prostredie(QString::fromLocal8Bit(argv[1]));
    GuiPlatforma platforma;
    Aplikacia app(prostredie, platforma);
    Pohlady pohlady(app);
    app.vytvor_okna();
    TFUMORA_systems &o = *app.FUMORA_systems;
    // Past the sign-in: only the window is wanted.
    o.setVisible(true);
    v_sys_FLEXAClick(o, &o.TL_tria);
    o.SPC_CB_vyska.setText(QStringLiteral("6"));
    o.SPC_CB_din.setItemIndex(4);
    SPC_CB_dinClick(o, app.katalog);
    MASKA_TL_vygenerovat_zostavuClick(o, app.katalog);
    o.OBR_show.setChecked(true);
    if (qEnvironmentVariableIsSet("UKAZKA_NEPRIESVITNE")) // Xvfb has no compositor
        app.Prvok_info->setAlphaBlendValue(255);
    QTimer::singleShot(1500, [&o, &app] {
        for (const QString &meno : prvky_s_informaciou()) {
            TOvladac *c = o.ovladac(meno);
            if (c && c->Visible() && !c->Hint().isEmpty()) {
                c->OnMouseMove(5, 5);
                qWarning("%s %s %d", qPrintable(meno), qPrintable(c->Hint()),
                         int(app.Prvok_info->Visible()));
                break;
            }
        }
    });
    return QApplication::exec();
}
