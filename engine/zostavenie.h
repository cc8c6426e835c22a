#pragma once

// Builds a chimney assembly through the same user actions as the window: the
// system button, the DN, the height, "Vytvoriť komínovú zostavu". Every
// headless build (fumora-cli zostava, the comparison, the price list) goes
// through zostav(), so each figure equals a build made by hand.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace fumora {
class TFUMORA_systems;
} // namespace fumora

namespace fumora::zostavenie {

struct Zadanie
{
    QString tlacidlo; // a system button, e.g. TL_tria
    QString dn;       // an item of SPC_CB_din (TL_KOMBI: of SPC_CB_dinOMNA)
    QString vyska;    // as typed, decimal comma
    // A DN the button does not offer is replaced by the nearest it does.
    bool najblizsie_dn = false;
    QString dn_venta = {}; // TL_KOMBI: an item of SPC_CB_dinVENTA
    // The basic settings, between the DN and the height; a reason stops the
    // build there.
    std::function<std::optional<QString>(TFUMORA_systems &)> nastavenia = {};
};

// The steps of a build, in their order.
enum class Krok { NovaPonuka, Tlacidlo, DN, Nastavenia, Vyska, Vytvorenie };

// The hands that take the steps. The default takes each as a user does,
// through the user actions (okna/pouzivatel.h). fumora-cli's also brings each
// control within reach and names its option in what fails; the generator's
// sets the texts in code, as its window does.
class Ruky
{
public:
    virtual ~Ruky() = default;
    // Each answers why the step could not be taken; nothing when done.
    virtual std::optional<QString> klik(TFUMORA_systems &o, Krok krok, const QString &meno);
    virtual std::optional<QString> vyber(TFUMORA_systems &o, Krok krok, const QString &meno,
                                         const QString &polozka);
    virtual std::optional<QString> pis(TFUMORA_systems &o, Krok krok, const QString &meno,
                                       const QString &text);
    // Before the items of the DN list meno are read.
    virtual void dosiahni(TFUMORA_systems &, Krok, const QString &) {}
    // A request no window could take (not a system button); by default the
    // build's result.
    virtual QString odmietni(Krok, const QString &dovod) { return dovod; }
    // A DN the list does not offer is refused before it is picked.
    virtual bool len_ponukane_dn() const { return true; }
};

// The offered size nearest to dn by the first flue's size, the leading number
// of at most three digits ("140/140-160/160" and "140160" are 140); a tie takes the larger, equal
// sizes the first offered. Empty when none is offered or dn has no number.
QString najblizsie_dn(const QStringList &ponuka, const QString &dn);

// The system buttons of the system choice a user can click, in their order.
QStringList tlacidla_systemov(const TFUMORA_systems &o);

// No specification line holds a code.
bool specifikacia_prazdna(const TFUMORA_systems &o);

// The steps from a new quote to "Vytvoriť komínovú zostavu": new quote,
// system, DN (both lists for TL_KOMBI), settings, height, build. The reason
// when the assembly was not built; dn gets the size picked.
std::optional<QString> zostav(TFUMORA_systems &o, const Zadanie &z, Ruky &ruky,
                              QString *dn = nullptr);
// As a user builds: the default hands, and an empty specification fails too.
std::optional<QString> zostav(TFUMORA_systems &o, const Zadanie &z, QString *dn = nullptr);

struct Vysledok
{
    std::optional<QString> chyba; // not built, and why
    QString dn;                   // the size built
    QStringList spravy;           // every message shown
};

// One build on a main window of its own in the program folder cesta (a new
// quote, then zostav); po sees the window once built, also when the build
// failed after the system was chosen. The program run that makes such a
// window lies above the layers that use it: they are handed this function.
using Postav = std::function<Vysledok(const QString &cesta, const Zadanie &z,
                                      const std::function<void(TFUMORA_systems &)> &po)>;

// The builds of one thread for work that builds many assemblies side by
// side: called once on each thread that builds, and the Postav it returns is
// called on that thread only, one build after another.
using Postavy = std::function<Postav()>;

} // namespace fumora::zostavenie
