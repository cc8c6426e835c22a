#pragma once

// The main window on screen in the states a dealer goes through: the start
// panel, the system choice, the basic settings of every system button, an
// assembly of every button with all its component panels open, and the
// totals filled in. For the layout check and the developer tool that shows
// the states.

#include "app/gui/gui_platforma.h"
#include "app/gui/pohlad_hlavneho_okna.h"
#include "app/gui/pohlady.h"
#include "beh/aplikacia.h"
#include "engine/systemy.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <functional>

namespace fumora::test {

// The program's own platform, with its markers in a folder of the test.
class PlatformaOkna : public GuiPlatforma
{
public:
    explicit PlatformaOkna(const QString &znacky)
        : GuiPlatforma(znacky)
    {}
    bool otvor_subor(const QString &) override { return true; }
    bool otvor_adresu(const QString &) override { return true; }
};

class StavyOkna
{
public:
    // The bundled data, signed in as a dealer, the main window shown;
    // priprav adds to the folder before the program starts.
    explicit StavyOkna(const std::function<void(ProgramovyPriecinok &)> &priprav = {})
    {
        if (priprav)
            priprav(p);
        p.zapis(QStringLiteral("settings\\set_n1.fpl"), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
        p.zapis(QStringLiteral("settings\\u1.dhl"),
                chranena_podoba(kod_predajcu()).toLatin1() + "\r\n");
        app.vytvor_okna();
        zobrazene = app.zobraz_hlavne_okno();
        obnov();
    }

    TFUMORA_systems &o() { return *app.FUMORA_systems; }
    PohladHlavnehoOkna &pohlad() { return *static_cast<PohladHlavnehoOkna *>(pohlady.pohlad(o())); }
    void obnov()
    {
        QApplication::processEvents();
        pohlad().ovladace().obnovTeraz();
    }
    // A user's click; false when the control could not be clicked.
    bool klik(const QString &meno)
    {
        const bool ok = pouzivatel::klik(o(), meno).ok();
        obnov();
        return ok;
    }

    // Every system button, in the order of the system choice.
    std::vector<TButton *> tlacidla()
    {
        std::vector<TButton *> t;
        for (TOvladac *c : o().Panel_volba_systemu.deti())
            if (auto *b = dynamic_cast<TButton *>(c))
                t.push_back(b);
        return t;
    }

    // New quote: the system choice.
    void volba()
    {
        if (o().op.CP_vynulovat)
            o().op.CP_vynulovat();
        klik(QStringLiteral("TL_CP_vytvorit"));
    }
    // The basic settings of a button; the two systems the start-up disables
    // are opened the way their button would.
    void zakladne(TButton &tlacidlo)
    {
        if (tlacidlo.Enabled())
            klik(tlacidlo.Name());
        else
            v_sys_FLEXAClick(o(), &tlacidlo);
        obnov();
    }
    // The first DN of the list, the assembly built, every component panel
    // opened.
    void zostava()
    {
        for (TComboBox *dn : {&o().SPC_CB_din, &o().SPC_CB_dinOMNA, &o().SPC_CB_dinVENTA})
            if (dn->Visible() && dn->Parent()->Visible() && !dn->Items().isEmpty())
                pouzivatel::vyber(o(), dn->Name(), dn->Items().constFirst());
        klik(QStringLiteral("MASKA_TL_vygenerovat_zostavu"));
        for (TPanel *panel : o().panely_sucasti()) {
            auto *skupina = dynamic_cast<TCheckBox *>(panel->deti().front());
            if (panel->Visible() && skupina && skupina->Visible() && !skupina->Checked())
                klik(skupina->Name());
        }
    }
    // Discount, transport, assembly, another amount, express and skonto;
    // the maker's staff, who are offered every field of the totals.
    void sumar()
    {
        o().TypUzivatela = QStringLiteral("1");
        o().nastav_typ_uzivatela();
        const std::pair<const char *, const char *> polia[] = {
            {"ZA_ED_zlava", "10"},
            {"ZA_ED_zlava2", "5"},
            {"SU_doprava", "150"},
            {"SU_montaz", "1200"},
            {"SU_ED1_ine", "Lešenie a žeriav"},
            {"SU_ED2_ine", "85,5"},
            {"SKONTO_ED_vyska", "3"},
        };
        for (const auto &[meno, text] : polia)
            pouzivatel::pis(o(), QLatin1String(meno), QString::fromUtf8(text));
        if (!o().CB_ex_dor.Checked())
            klik(QStringLiteral("CB_ex_dor"));
        obnov();
    }

    ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    PlatformaOkna platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
    Pohlady pohlady{app};
    bool zobrazene = false;
};

} // namespace fumora::test
