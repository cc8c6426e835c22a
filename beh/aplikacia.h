#pragma once

// The program as a whole: its windows, created in the program's order, and
// the start-up that runs headless as well as under the GUI.
//
//   Aplikacia app(prostredie, platforma, parametre);
//   app.priVytvoreniOkna = ...;   // the GUI makes a view of each window
//   if (app.spusti())             // splash, windows, the main window's FormShow
//       ... run the event loop ...

#include "engine/katalog.h"
#include "engine/okno_databaza.h"
#include "engine/okno_prvok_info.h"
#include "generator/okno_generator.h"
#include "okna/hlavne_okno.h"
#include "okna/nastavenia.h"
#include "okna/platforma.h"
#include "okna/program.h"
#include "okna/splash.h"
#include "predaj/okno_porovnanie.h"
#include "print/okno_tlac.h"
#include "quote/okno_najst_ponuku.h"
#include "update/okno_update.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace fumora {

class Aplikacia : public Program
{
public:
    // parametre: the program's arguments without the program's name and
    // without the options the program consumed (see prikazovy_riadok.h).
    Aplikacia(Prostredie &prostredie, Platforma &platforma, const QStringList &parametre = {});
    ~Aplikacia() override;
    Aplikacia(const Aplikacia &) = delete;
    Aplikacia &operator=(const Aplikacia &) = delete;

    Platforma &platforma() const override { return m_platforma; }
    Prostredie &prostredie() const override { return m_prostredie; }
    QString ParamStr(int i) const override;

    QString Title;

    // The element catalogue the operations read; the catalogue window shows it.
    Katalog katalog;

    // The windows; null until created. All but the splash live for the run.
    std::unique_ptr<TFumoraSplashForm1> FumoraSplashForm1;
    std::unique_ptr<TFUMORA_systems> FUMORA_systems;
    std::unique_ptr<Ttlacovy_formular> tlacovy_formular;
    std::unique_ptr<TDatabaza> Databaza;
    std::unique_ptr<TNastavenia> Nastavenia;
    std::unique_ptr<TPrvok_info> Prvok_info;
    std::unique_ptr<TGenerator> Generator;
    std::unique_ptr<TForm_Update> Form_Update;
    std::unique_ptr<TPorovnanie> Porovnanie;
    std::unique_ptr<TNajst_ponuku> Najst_ponuku;

    // Called for every window right after it is created.
    std::function<void(TFormular &)> priVytvoreniOkna;
    // Processes pending window events (the GUI's event loop, once). Headless
    // runs leave it empty and the splash's timer is ticked directly.
    std::function<void()> spracujUdalosti;

    // The start-up up to the event loop: title, splash until it closes,
    // the windows, then the main window is shown (FormShow). True when the
    // program goes on with its event loop.
    bool spusti();
    // Its steps: the splash until it closes itself ...
    void splash();
    // Creates the main window and the secondary windows, in that order, and
    // plugs the subsystems in (zapojenie.h). Tests of a single operation may
    // call this alone, then FUMORA_systems->Show() to run the start-up.
    void vytvor_okna();
    // ... and showing the main window, which runs its FormShow. True when the
    // program goes on.
    bool zobraz_hlavne_okno();

    // Ends the program at once: no closing steps run.
    void Terminate() override { m_ukoncena = true; }
    // Terminate() was called, or the main window was closed.
    bool ukoncena() const override;

private:
    void vytvorene(TFormular &okno);

    Prostredie &m_prostredie;
    Platforma &m_platforma;
    QStringList m_parametre;
    bool m_ukoncena = false;
};

} // namespace fumora
