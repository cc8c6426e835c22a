#pragma once

// The program as a whole: its windows, created in the program's order, and
// the start-up that runs headless as well as under the GUI.
//
//   Aplikacia app(platforma, parametre);
//   app.priVytvoreniOkna = ...;   // the GUI makes a view of each window
//   if (app.spusti())             // splash, windows, the main window's FormShow
//       ... run the event loop ...

#include "app/model/hlavne_okno.h"
#include "app/model/nastavenia.h"
#include "app/model/okno_databaza.h"
#include "app/model/okno_generator.h"
#include "app/model/okno_najst_ponuku.h"
#include "app/model/okno_prvok_info.h"
#include "app/model/okno_tlac.h"
#include "app/model/okno_update.h"
#include "app/model/platforma.h"
#include "app/model/splash.h"
#include "predaj/okno_porovnanie.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace fumora {

class Aplikacia
{
public:
    // parametre: the program's arguments without the program's name and
    // without the options the program consumed (see prikazovy_riadok.h).
    Aplikacia(Platforma &platforma, const QStringList &parametre = {});
    ~Aplikacia();
    Aplikacia(const Aplikacia &) = delete;
    Aplikacia &operator=(const Aplikacia &) = delete;

    Platforma &platforma() const { return m_platforma; }
    // Argument i counted from 1, as the toolkit counts; empty when missing.
    QString ParamStr(int i) const;

    QString Title;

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
    void Terminate() { m_ukoncena = true; }
    // Terminate() was called, or the main window was closed.
    bool ukoncena() const;

private:
    void vytvorene(TFormular &okno);

    Platforma &m_platforma;
    QStringList m_parametre;
    bool m_ukoncena = false;
};

} // namespace fumora
