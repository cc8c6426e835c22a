#include "engine/zostavenie.h"

#include "okna/hlavne_okno.h"
#include "okna/pouzivatel.h"
#include "tables/pubstrgrid.h"

#include <cmath>

namespace fumora::zostavenie {

namespace {

bool specifikacia_prazdna(const TFUMORA_systems &o)
{
    const TPubStrGrid &t = o.Tabulka_specifikacie;
    for (int r = 1; r < t.RowCount(); ++r)
        if (!t.Cells(1, r).isEmpty())
            return false;
    return true;
}

} // namespace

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
        if (dynamic_cast<const TButton *>(c) && c->Visible() && c->Enabled())
            t << c->Name();
    return t;
}

std::optional<QString> zostav(TFUMORA_systems &o, const Zadanie &z, QString *dn)
{
    const auto *t = o.ovladac<TButton>(z.tlacidlo);
    if (!t || t->Parent() != &o.Panel_volba_systemu)
        return QStringLiteral(">%1< nie je tlačidlo systému.").arg(z.tlacidlo);
    pouzivatel::Vysledok v = pouzivatel::klik(o, z.tlacidlo);
    if (!v.ok())
        return v.chyba;

    QString velkost = z.dn;
    const QStringList ponuka = o.SPC_CB_din.Items();
    if (!ponuka.contains(velkost)) {
        if (z.najblizsie_dn)
            velkost = najblizsie_dn(ponuka, z.dn);
        if (!ponuka.contains(velkost))
            return QStringLiteral("DN >%1< nie je v zozname >SPC_CB_din<.").arg(z.dn);
    }
    if (dn)
        *dn = velkost;
    if (!(v = pouzivatel::vyber(o, QStringLiteral("SPC_CB_din"), velkost)).ok())
        return v.chyba;
    if (!(v = pouzivatel::pis(o, QStringLiteral("SPC_CB_vyska"), z.vyska)).ok())
        return v.chyba;
    // The key filter drops what is no part of a number: "8.5" would be 85 m.
    if (o.SPC_CB_vyska.Text() != z.vyska)
        return QStringLiteral("Výška >%1< sa nedá napísať.").arg(z.vyska);
    if (!(v = pouzivatel::klik(o, QStringLiteral("MASKA_TL_vygenerovat_zostavu"))).ok())
        return v.chyba;
    if (o.Panel_zakladne_nastavenia.Visible())
        return QStringLiteral("Komínová zostava sa nevytvorila.");
    if (specifikacia_prazdna(o))
        return QStringLiteral("Špecifikácia je prázdna.");
    return std::nullopt;
}

} // namespace fumora::zostavenie
