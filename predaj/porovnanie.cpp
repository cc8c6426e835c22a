/*
 * Builds one variant for each given button and collects what the finished window shows. porovnaj
 * runs the builds side by side, each one filling its own element of the result, and works out the
 * price differences once all have ended. The settings recorded from each window travel inside the
 * variant, so nastav can later repeat them on another window.
 */
#include "predaj/porovnanie.h"
#include "predaj/paralelne.h"

#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"

#include <algorithm>
#include <limits>

namespace fumora::predaj {

namespace {

// The choices of the basic-settings panel; the height and the DN lists are
// the build's own steps.
std::vector<TOvladac *> volby(TFUMORA_systems &o)
{
    static const QStringList kKroky = {QStringLiteral("SPC_CB_vyska"), QStringLiteral("SPC_CB_din"),
                                       QStringLiteral("SPC_CB_dinOMNA"),
                                       QStringLiteral("SPC_CB_dinVENTA")};
    std::vector<TOvladac *> v;
    for (TOvladac *c : o.ovladace().vsetky()) {
        if (kKroky.contains(c->Name()))
            continue;
        if (!dynamic_cast<TRadioButton *>(c) && !dynamic_cast<TCheckBox *>(c) &&
            !dynamic_cast<TComboBox *>(c))
            continue;
        // Climbs the whole chain of parents, so a control nested in a group inside the panel
        // counts as well.
        for (const TOvladac *r = c->Parent(); r; r = r->Parent())
            if (r == &o.Panel_zakladne_nastavenia) {
                v.push_back(c);
                break;
            }
    }
    return v;
}

std::vector<std::pair<QString, QString>> zapis_nastavenia(TFUMORA_systems &o)
{
    std::vector<std::pair<QString, QString>> n;
    for (TOvladac *c : volby(o)) {
        if (auto *r = dynamic_cast<TRadioButton *>(c))
            n.emplace_back(c->Name(), r->Checked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto *ch = dynamic_cast<TCheckBox *>(c))
            n.emplace_back(c->Name(), ch->Checked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto *cb = dynamic_cast<TComboBox *>(c))
            n.emplace_back(c->Name(), cb->Text());
    }
    return n;
}

} // namespace

std::optional<QString> nastav(TFUMORA_systems &o, const Variant &v)
{
    for (const auto &[meno, hodnota] : v.nastavenia) {
        TOvladac *c = o.ovladace().najdi(meno);
        if (auto *r = dynamic_cast<TRadioButton *>(c)) {
            // A radio button recorded as "0" is left alone; setting the one recorded as "1" is
            // what makes the choice.
            if (hodnota == QLatin1String("1"))
                r->setChecked(true);
        } else if (auto *ch = dynamic_cast<TCheckBox *>(c)) {
            ch->setChecked(hodnota == QLatin1String("1"));
        } else if (auto *cb = dynamic_cast<TComboBox *>(c)) {
            // An unchanged text is skipped so that its handlers do not run again for nothing.
            if (cb->Text() == hodnota)
                continue;
            // As a pick: the handlers follow the new text.
            cb->setText(hodnota);
            if (cb->OnChange)
                cb->OnChange();
            if (cb->OnClick)
                cb->OnClick();
        }
    }
    return std::nullopt;
}

std::vector<Variant> porovnaj(const zostavenie::Postav &postav, const QString &cesta,
                              const QString &vyska, const QString &dn, const QStringList &tlacidla,
                              const std::function<void(int, TFUMORA_systems &)> &po, int vlakien)
{
    // Both vectors get their full size before the threads start: each call writes only at its own
    // index and nothing is reallocated, so no lock is needed.
    std::vector<Variant> varianty(std::size_t(tlacidla.size()));
    // Each price is read in the run that built it.
    std::vector<float> ceny(varianty.size(), 0.0f);
    // Each variant on a program of its own, side by side.
    paralelne(int(tlacidla.size()), vlakien, [&](int i) {
        Variant &v = varianty[std::size_t(i)];
        float &cena = ceny[std::size_t(i)];
        v.tlacidlo = tlacidla.at(i);
        const zostavenie::Vysledok r =
            postav(cesta, {v.tlacidlo, dn, vyska, true}, [&](TFUMORA_systems &o) {
                // The name is the window's SPC_nazov if it has one, else the button's caption,
                // else the button's own name.
                const auto *t = o.ovladac<TButton>(v.tlacidlo);
                v.system = t ? t->Caption() : v.tlacidlo;
                if (!o.SPC_nazov.Caption().isEmpty())
                    v.system = o.SPC_nazov.Caption();
                v.cena_bez_dph = o.SPC_LA_cena_bez_DPH.Caption();
                v.cena_s_dph = o.SPC_LA_cena_s_DPH.Caption();
                cena = text_na_cislo(o.program().prostredie(), v.cena_bez_dph);
                v.hmotnost = o.SPC_LA_Hmotnost.Caption();
                v.vyska = o.SPC_vyska.Caption();
                v.nastavenia = zapis_nastavenia(o);
                const TPubStrGrid &s = o.Tabulka_specifikacie;
                // Counts the rows with text in column 1, starting below the heading row.
                for (int r = 1; r < s.RowCount(); ++r)
                    if (!s.Cells(1, r).isEmpty())
                        ++v.prvkov;
                // Runs inside the build, while its window still exists; with more than one thread,
                // calls for different variants may overlap.
                if (po)
                    po(i, o);
            });
        v.chyba = r.chyba;
        v.spravy = r.spravy;
        v.dn = r.dn;
        // A result without a DN is not reported as a replacement.
        v.ine_dn = !r.dn.isEmpty() && r.dn != dn;
    });

    // Failed variants are left out, as their price stays 0 and would otherwise be the lowest. With
    // 1200, a failure and 1350, the lowest is 1200 and the differences are 0, untouched and 150.
    float najnizsia = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < varianty.size(); ++i)
        if (varianty[i].postavena())
            najnizsia = std::min(najnizsia, ceny[i]);
    for (std::size_t i = 0; i < varianty.size(); ++i)
        if (varianty[i].postavena())
            varianty[i].rozdiel = ceny[i] - najnizsia;
    return varianty;
}

// Asked for 150 and built with 160, it gives "DN 160 (zadané 150)"; the printed page splits the
// text at that bracket when the column is narrow. Without a DN the text is empty.
QString popis_dn(const Variant &v, const QString &dn)
{
    if (v.dn.isEmpty())
        return {};
    if (!v.ine_dn)
        return QStringLiteral("DN ") + v.dn;
    return QStringLiteral("DN %1 (zadané %2)").arg(v.dn, dn);
}

} // namespace fumora::predaj
