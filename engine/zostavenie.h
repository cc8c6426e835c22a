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

// The steps on a window that shows the system choice. The reason when the
// assembly was not built; dn gets the size built.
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

} // namespace fumora::zostavenie
