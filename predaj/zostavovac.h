#pragma once

// Builds chimney assemblies on a main window of their own, headless, through
// the same user actions as the window and fumora-cli zostava: a new quote,
// the system button, the DN, the height, "Vytvoriť komínovú zostavu". The
// comparison of variants and the price list build this way, so the user's
// open quote is never touched and every figure equals a single build.

#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace fumora {
class Aplikacia;
class TFUMORA_systems;
} // namespace fumora

namespace fumora::predaj {

// Points the process's program folder and dialogs at one run, and back.
class ProstredieBehu
{
public:
    ProstredieBehu(const QString &cesta, Dialogy &dialogy)
        : m_cesta(Prostredie::instancia().cesta())
        , m_dialogy(&Prostredie::instancia().dialogy())
    {
        Prostredie::instancia().nastavCestu(cesta);
        Prostredie::instancia().nastavDialogy(&dialogy);
    }
    ~ProstredieBehu()
    {
        Prostredie::instancia().nastavDialogy(m_dialogy);
        Prostredie::instancia().nastavCestu(m_cesta);
    }
    ProstredieBehu(const ProstredieBehu &) = delete;
    ProstredieBehu &operator=(const ProstredieBehu &) = delete;

private:
    QString m_cesta;
    Dialogy *m_dialogy;
};

// The main window as the start-up leaves it for a new quote, but without the
// second-copy guard, the update check and the sign-in; the settings dialog
// is not opened (the user data stay as they are).
void zobraz_bez_prihlasenia(Aplikacia &app);

struct Zadanie
{
    QString tlacidlo; // a system button, e.g. TL_tria
    QString dn;       // an item of SPC_CB_din
    QString vyska;    // as typed, decimal comma
    // A DN the button does not offer is replaced by the nearest it does.
    bool najblizsie_dn = false;
};

// The offered size nearest to dn by the first flue's size, the leading number
// of at most three digits ("140/140-160/160" and "140160" are 140); a tie takes the larger, equal
// sizes the first offered. Empty when none is offered or dn has no number.
QString najblizsie_dn(const QStringList &ponuka, const QString &dn);

// The system buttons of the system choice a user can click, in their order.
QStringList tlacidla_systemov(const TFUMORA_systems &o);
// The same on a new quote in the program folder cesta.
QStringList tlacidla_systemov(const QString &cesta);

// The steps on a window that shows the system choice. The reason when the
// assembly was not built; dn gets the size built.
std::optional<QString> zostav(TFUMORA_systems &o, const Zadanie &z, QString *dn = nullptr);

struct Vysledok
{
    std::optional<QString> chyba; // not built, and why
    QString dn;                   // the size built
    QStringList spravy;           // every message shown
};

// One build on a main window of its own in the program folder cesta; po sees
// the window once built (also when the build failed after the system was
// chosen). Dialogs are recorded, never shown.
Vysledok postav(const QString &cesta, const Zadanie &z,
                const std::function<void(TFUMORA_systems &)> &po = {});

} // namespace fumora::predaj
