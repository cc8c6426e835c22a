/*
 * Drives a chimney build as a chain of steps and hands back the first reason for failure as a
 * text; an empty optional means success. The longer zostav takes its steps through a Ruky object,
 * and each step works on the window as the previous one left it, so their order matters. The
 * default Ruky passes clicks, picks and typing on to pouzivatel, while a subclass can replace them
 * or lift the check on offered sizes. The shorter zostav supplies the default hands and also
 * rejects an empty specification.
 */
#include "engine/zostavenie.h"

#include "engine/systemy.h"
#include "okna/hlavne_okno.h"
#include "okna/pouzivatel.h"
#include "tables/pubstrgrid.h"

#include <cmath>

namespace fumora::zostavenie {

// Column 1 alone decides: a row with texts only in other columns still counts as empty. Row 0 is
// not looked at.
bool specifikacia_prazdna(const TFUMORA_systems &o)
{
    const TPubStrGrid &t = o.Tabulka_specifikacie;
    for (int r = 1; r < t.RowCount(); ++r)
        if (!t.Cells(1, r).isEmpty())
            return false;
    return true;
}

namespace {

// The first flue's size: the leading digits, at most three ("140/140-160/160"
// and "140160" are 140).
std::optional<int> velkost_dn(const QString &dn)
{
    qsizetype n = 0;
    while (n < dn.size() && dn.at(n).isDigit() && n < 3)
        ++n;
    if (n == 0)
        return std::nullopt;
    return dn.left(n).toInt();
}

} // namespace

QString najblizsie_dn(const QStringList &ponuka, const QString &dn)
{
    const std::optional<int> chcem = velkost_dn(dn);
    if (!chcem)
        return {};
    QString najlepsie;
    int odstup = 0, velkost = 0;
    for (const QString &p : ponuka) {
        const std::optional<int> v = velkost_dn(p);
        if (!v)
            continue;
        const int d = std::abs(*v - *chcem);
        // An empty najlepsie marks that nothing is taken yet. For 150 with 140 and 160 offered,
        // both are 10 away: 140 is taken first, then 160 replaces it as the larger. Equal distance
        // and size replace nothing, so the first one stays.
        if (najlepsie.isEmpty() || d < odstup || (d == odstup && *v > velkost)) {
            najlepsie = p;
            odstup = d;
            velkost = *v;
        }
    }
    return najlepsie;
}

QStringList tlacidla_systemov(const TFUMORA_systems &o)
{
    QStringList t;
    for (const TOvladac *c : o.Panel_volba_systemu.deti())
        if (je_tlacidlo_systemu(o, c) && c->Visible() && c->Enabled())
            t << c->Name();
    return t;
}

std::optional<QString> Ruky::klik(TFUMORA_systems &o, Krok, const QString &meno)
{
    const pouzivatel::Vysledok v = pouzivatel::klik(o, meno);
    return v.ok() ? std::nullopt : std::optional<QString>(v.chyba);
}

std::optional<QString> Ruky::vyber(TFUMORA_systems &o, Krok, const QString &meno,
                                   const QString &polozka)
{
    const pouzivatel::Vysledok v = pouzivatel::vyber(o, meno, polozka);
    return v.ok() ? std::nullopt : std::optional<QString>(v.chyba);
}

std::optional<QString> Ruky::pis(TFUMORA_systems &o, Krok, const QString &meno, const QString &text)
{
    const pouzivatel::Vysledok v = pouzivatel::pis(o, meno, text);
    return v.ok() ? std::nullopt : std::optional<QString>(v.chyba);
}

namespace {

// The list as the user knows it.
QString prieduch(const QString &zoznam)
{
    if (zoznam == QLatin1String("SPC_CB_dinOMNA"))
        return QStringLiteral("Prieduch OMNA");
    if (zoznam == QLatin1String("SPC_CB_dinVENTA"))
        return QStringLiteral("Prieduch VENTA");
    return QStringLiteral("Systém");
}

// Picks the size from the list; a size the list does not offer is the
// build's result, not a step the user could not take.
std::optional<QString> vyber_dn(TFUMORA_systems &o, Ruky &ruky, const QString &zoznam,
                                const QString &chcem, bool najblizsie, QString *dn)
{
    ruky.dosiahni(o, Krok::DN, zoznam);
    // A name that is no combo box gives an empty offer, which the check below turns into a failure
    // instead of a null access.
    const auto *c = o.ovladac<TComboBox>(zoznam);
    const QStringList ponuka = c ? c->Items() : QStringList();
    QString velkost = chcem;
    if (ruky.len_ponukane_dn() && !ponuka.contains(velkost)) {
        if (najblizsie)
            velkost = najblizsie_dn(ponuka, chcem);
        // Tested again because najblizsie_dn may have found nothing; the message names the size
        // asked for.
        if (!ponuka.contains(velkost))
            return QStringLiteral("%1 nemá DN %2.").arg(prieduch(zoznam), chcem);
    }
    if (dn)
        *dn = velkost;
    return ruky.vyber(o, Krok::DN, zoznam, velkost);
}

} // namespace

std::optional<QString> zostav(TFUMORA_systems &o, const Zadanie &z, Ruky &ruky, QString *dn)
{
    if (auto chyba = ruky.klik(o, Krok::NovaPonuka, QStringLiteral("TL_CP_vytvorit")))
        return chyba;
    const auto *t = o.ovladac<TButton>(z.tlacidlo);
    if (!t || !je_tlacidlo_systemu(o, t))
        return ruky.odmietni(Krok::Tlacidlo,
                             QStringLiteral(">%1< nie je tlačidlo systému.").arg(z.tlacidlo));
    if (auto chyba = ruky.klik(o, Krok::Tlacidlo, z.tlacidlo))
        return chyba;

    // TL_KOMBI needs a size from two lists. Both must match exactly, as z.najblizsie_dn is not
    // passed on, and dn gets the OMNA size only.
    if (z.tlacidlo == QLatin1String("TL_KOMBI")) {
        if (auto chyba = vyber_dn(o, ruky, QStringLiteral("SPC_CB_dinOMNA"), z.dn, false, dn))
            return chyba;
        if (auto chyba =
                vyber_dn(o, ruky, QStringLiteral("SPC_CB_dinVENTA"), z.dn_venta, false, nullptr))
            return chyba;
    } else if (auto chyba =
                   vyber_dn(o, ruky, QStringLiteral("SPC_CB_din"), z.dn, z.najblizsie_dn, dn)) {
        return chyba;
    }

    if (z.nastavenia)
        if (auto chyba = z.nastavenia(o))
            return chyba;

    // Comes after the settings, so z.vyska overwrites a height that z.nastavenia put in the field.
    if (auto chyba = ruky.pis(o, Krok::Vyska, QStringLiteral("SPC_CB_vyska"), z.vyska))
        return chyba;
    // The key filter drops what is no part of a number: "8.5" would be 85 m.
    if (o.SPC_CB_vyska.Text() != z.vyska)
        return QStringLiteral("Výška >%1< sa nedá napísať.").arg(z.vyska);
    if (auto chyba = ruky.klik(o, Krok::Vytvorenie, QStringLiteral("MASKA_TL_vygenerovat_zostavu")))
        return chyba;
    // The hidden settings panel is the sign of a finished build; the click itself can succeed
    // without one.
    if (o.Panel_zakladne_nastavenia.Visible())
        return QStringLiteral("Komínová zostava sa nevytvorila.");
    return std::nullopt;
}

std::optional<QString> zostav(TFUMORA_systems &o, const Zadanie &z, QString *dn)
{
    Ruky ruky;
    if (auto chyba = zostav(o, z, ruky, dn))
        return chyba;
    // Checked here and not in the shared steps, so callers with their own hands must test for an
    // empty specification themselves.
    if (specifikacia_prazdna(o))
        return QStringLiteral("Špecifikácia je prázdna.");
    return std::nullopt;
}

} // namespace fumora::zostavenie
