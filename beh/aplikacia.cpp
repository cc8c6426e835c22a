/*
 * Owns the program's windows and takes them from start-up to teardown. spusti runs the splash
 * until it is no longer visible, then creates the other windows, plugs the subsystems in and shows
 * the main window. New windows pass through vytvorene, so priVytvoreniOkna must be set before
 * start-up to see them.
 */
#include "beh/aplikacia.h"

#include "beh/bez_okna.h"
#include "beh/zapojenie.h"
#include "tables/prostredie.h"

namespace fumora {

Aplikacia::Aplikacia(Prostredie &prostredie, Platforma &platforma, const QStringList &parametre)
    : katalog(prostredie)
    , m_prostredie(prostredie)
    , m_platforma(platforma)
    , m_parametre(parametre)
{}

// The secondary windows may refer to the main window: they go first.
Aplikacia::~Aplikacia()
{
    // A run that ends, in any normal way, leaves no recovery copy behind.
    if (FUMORA_systems && FUMORA_systems->op.zmaz_obnovu)
        FUMORA_systems->op.zmaz_obnovu();
    // Porovnanie was given the main window and a raw pointer to the print form, so it is released
    // before either of them.
    Porovnanie.reset();
    Form_Update.reset();
    Generator.reset();
    Prvok_info.reset();
    Nastavenia.reset();
    Databaza.reset();
    tlacovy_formular.reset();
    FUMORA_systems.reset();
    FumoraSplashForm1.reset();
}

QString Aplikacia::ParamStr(int i) const
{
    // Arguments count from 1: with two of them, ParamStr(2) reads position 1, while ParamStr(0)
    // and ParamStr(3) give an empty string.
    return i >= 1 && i <= m_parametre.size() ? m_parametre.at(i - 1) : QString();
}

void Aplikacia::vytvorene(TFormular &okno)
{
    if (priVytvoreniOkna)
        priVytvoreniOkna(okno);
}

bool Aplikacia::spusti()
{
    Title = QStringLiteral("FUMORA Systems");
    splash();
    vytvor_okna();
    return zobraz_hlavne_okno();
}

void Aplikacia::splash()
{
    FumoraSplashForm1 = std::make_unique<TFumoraSplashForm1>(m_prostredie);
    vytvorene(*FumoraSplashForm1);
    FumoraSplashForm1->Show();
    // Only a hidden window ends this loop, so a spracujUdalosti hook has to let the splash's timer
    // fire.
    while (FumoraSplashForm1->Visible()) {
        if (spracujUdalosti)
            spracujUdalosti();
        else
            FumoraSplashForm1->Timer1.tik();
    }
}

bool Aplikacia::zobraz_hlavne_okno()
{
    FUMORA_systems->Show();
    return !ukoncena();
}

void Aplikacia::vytvor_okna()
{
    FUMORA_systems = std::make_unique<TFUMORA_systems>(*this);
    // FormCreate runs before the hook, which therefore gets a main window that is already set up.
    FUMORA_systems->FormCreate();
    vytvorene(*FUMORA_systems);
    tlacovy_formular = std::make_unique<Ttlacovy_formular>();
    tlacovy_formular->prostredie = &m_prostredie;
    vytvorene(*tlacovy_formular);
    Databaza = std::make_unique<TDatabaza>(m_prostredie, katalog);
    vytvorene(*Databaza);
    Nastavenia = std::make_unique<TNastavenia>(*FUMORA_systems);
    vytvorene(*Nastavenia);
    Prvok_info = std::make_unique<TPrvok_info>();
    vytvorene(*Prvok_info);
    Generator = std::make_unique<TGenerator>(m_prostredie);
    vytvorene(*Generator);
    Form_Update = std::make_unique<TForm_Update>(m_prostredie);
    vytvorene(*Form_Update);
    Porovnanie =
        std::make_unique<TPorovnanie>(*FUMORA_systems, tlacovy_formular.get(), beh::Stavby{});
    vytvorene(*Porovnanie);
    Najst_ponuku = std::make_unique<TNajst_ponuku>(m_prostredie);
    vytvorene(*Najst_ponuku);
    zapoj_subsystemy(*this);
}

bool Aplikacia::ukoncena() const
{
    // The main window is still null during the splash; until it exists only Terminate can end the
    // program.
    return m_ukoncena || (FUMORA_systems && FUMORA_systems->jeZatvorene());
}

} // namespace fumora
