// `fumora-cli zostava`: builds one chimney assembly headless, driving the
// main window through the same user actions as the Qt view, and prints the
// specification.

#include "app/cli/beh.h"
#include "app/cli/prikazy.h"
#include "app/cli/tabulka.h"
#include "beh/aplikacia.h"
#include "engine/zostavenie.h"
#include "okna/pouzivatel.h"
#include "tables/dialogy.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <vector>

namespace fumora::cli {

namespace {

// A run ends early with this: exit status and the reason.
struct Prerusenie
{
    // Set by zle(), the one place that throws this type, and returned by zostava(), which catches
    // it.
    int navrat;
    QString sprava;
};

// The actions after the build, in the order given.
struct Akcia
{
    enum class Druh { Zaskrtni, Odskrtni, Pocet, Vyber, BezBM, Prednastavene } druh;
    QString volba; // as written, for messages
    // The control to act on: the whole value for --zaskrtni and --odskrtni, the part before "="
    // for --pocet and --vyber, a fixed name for the two switches.
    QString meno;
    QString polozka;
};

struct Volby
{
    // The texts as written. An unset one means the option was not given, and its control is then
    // left as the program has it.
    std::optional<QString> tlacidlo, dn, dnOmna, dnVenta, vyska;
    std::optional<QString> napojenie1, napojenie2, farba, pocetNapojeni, tvarnica, zalozenie,
        keramaNapojenie, keramaNapojenie2, kompletna, mnozstvo, dph;
    bool dvojplast = false;
    bool json = false;
    // --uloz: save as "Uložiť" does; the save dialog gets ulozDo, or a cancel.
    bool uloz = false;
    std::optional<QString> ulozDo;
    std::vector<Akcia> akcie;
};

const QString kKombi = QStringLiteral("TL_KOMBI");

// Does not return, and callers build on that: dosiahni() uses its pointer right after the null
// check, and odmietni() has no return statement.
[[noreturn]] void zle(const QString &sprava)
{
    throw Prerusenie{ChybneVolanie, sprava};
}

// ---------------------------------------------------------------- arguments

void over_vyber(const QString &volba, const QString &hodnota, const QStringList &moznosti)
{
    // The text must match exactly, so "045" is refused where "45" is expected. The message joins
    // the choices as "45|90".
    if (!moznosti.contains(hodnota))
        zle(QStringLiteral("Voľba %1 čaká %2, nie >%3<.")
                .arg(volba, moznosti.join(QLatin1Char('|')), hodnota));
}

// What the values mean; the options themselves are read by the table.
Volby citaj_volby(const Zadanie &z)
{
    // Options whose order does not matter are fetched by name; the changes made after the build
    // are gathered in a separate pass that keeps their order. Everything is checked here, before
    // the program folder is even looked at.
    Volby v;
    // Pairs each option with the member that receives it, so a further option with a value needs
    // one more row here and one in the command table.
    const std::pair<const char *, std::optional<QString> Volby::*> sHodnotou[] = {
        {"--tlacidlo", &Volby::tlacidlo},
        {"--dn", &Volby::dn},
        {"--dn-omna", &Volby::dnOmna},
        {"--dn-venta", &Volby::dnVenta},
        {"--vyska", &Volby::vyska},
        {"--napojenie1", &Volby::napojenie1},
        {"--napojenie2", &Volby::napojenie2},
        {"--farba", &Volby::farba},
        {"--pocet-napojeni", &Volby::pocetNapojeni},
        {"--tvarnica", &Volby::tvarnica},
        {"--zalozenie", &Volby::zalozenie},
        {"--kerama-napojenie", &Volby::keramaNapojenie},
        {"--kerama-napojenie2", &Volby::keramaNapojenie2},
        {"--kompletna", &Volby::kompletna},
        {"--mnozstvo", &Volby::mnozstvo},
        {"--dph", &Volby::dph},
    };
    for (const auto &[volba, pole] : sHodnotou)
        v.*pole = z.hodnota(QLatin1String(volba));
    v.json = z.ma(QStringLiteral("--json"));
    v.dvojplast = z.ma(QStringLiteral("--dvojplast"));
    v.uloz = z.ma(QStringLiteral("--uloz"));
    v.ulozDo = z.hodnota(QStringLiteral("--uloz"));

    const QHash<QString, Akcia::Druh> akcie = {
        {QStringLiteral("--zaskrtni"), Akcia::Druh::Zaskrtni},
        {QStringLiteral("--odskrtni"), Akcia::Druh::Odskrtni},
        {QStringLiteral("--pocet"), Akcia::Druh::Pocet},
        {QStringLiteral("--vyber"), Akcia::Druh::Vyber},
    };
    // Goes through all options as given, because hodnoty() would group them by name. "--odskrtni A
    // --pocet B=2 --zaskrtni A" becomes three actions in just that order.
    for (const Zadanie::Vyskyt &x : z.volby) {
        const QString &volba = x.volba;
        if (volba == QLatin1String("--bez-bm")) {
            v.akcie.push_back({Akcia::Druh::BezBM, volba, QStringLiteral("CH_BM_auto"), {}});
        } else if (volba == QLatin1String("--prednastavene")) {
            v.akcie.push_back({Akcia::Druh::Prednastavene, volba, QStringLiteral("Button11"), {}});
        } else if (const auto ak = akcie.constFind(volba); ak != akcie.constEnd()) {
            // Present without a check: the four options in this table are repeatable ones, and the
            // parser refuses those without a value.
            const QString &h = *x.hodnota;
            Akcia a{ak.value(), volba, h, {}};
            if (a.druh == Akcia::Druh::Pocet || a.druh == Akcia::Druh::Vyber) {
                // "dCB_kol90=2" splits at index 9 into "dCB_kol90" and "2". An empty name, as in
                // "=2", is refused. "X=" passes with an empty item, and a further "=" stays in the
                // item.
                const int rovna = h.indexOf(QLatin1Char('='));
                if (rovna <= 0)
                    zle(QStringLiteral("Voľba %1 čaká MENO=POLOŽKA, nie >%2<.").arg(volba, h));
                a.meno = h.left(rovna);
                a.polozka = h.mid(rovna + 1);
            }
            v.akcie.push_back(a);
        }
    }

    const QStringList uhly = {QStringLiteral("45"), QStringLiteral("90")};
    const std::pair<const char *, const std::optional<QString> *> uhlove[] = {
        {"--napojenie1", &v.napojenie1},
        {"--napojenie2", &v.napojenie2},
        {"--kerama-napojenie", &v.keramaNapojenie},
        {"--kerama-napojenie2", &v.keramaNapojenie2}};
    for (const auto &[volba, hodnota] : uhlove)
        if (*hodnota)
            over_vyber(QLatin1String(volba), **hodnota, uhly);
    // nastav() appends this digit to "rb_t" to get a control's name, so a value outside the list
    // must not get past here. --zalozenie is used the same way with "rb_zal".
    if (v.tvarnica)
        over_vyber(QStringLiteral("--tvarnica"), *v.tvarnica,
                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    if (v.zalozenie)
        over_vyber(QStringLiteral("--zalozenie"), *v.zalozenie,
                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    if (v.kompletna)
        over_vyber(QStringLiteral("--kompletna"), *v.kompletna,
                   {QStringLiteral("0"), QStringLiteral("1")});

    // Required options are checked after the values, so a bad value is reported first. zostav()
    // depends on these checks: it dereferences the button, the height and the DN values without
    // testing them again.
    if (!v.tlacidlo)
        zle(QStringLiteral("Chýba voľba --tlacidlo."));
    if (!v.vyska)
        zle(QStringLiteral("Chýba voľba --vyska."));
    // TL_KOMBI takes two DN values and the other buttons one. The wrong kind is refused rather
    // than ignored, so a value the user typed does not go unused.
    if (*v.tlacidlo == kKombi) {
        if (v.dn)
            zle(QStringLiteral(
                "Pri TL_KOMBI sa DN zadáva voľbami --dn-omna a --dn-venta, nie --dn."));
        if (!v.dnOmna || !v.dnVenta)
            zle(QStringLiteral("Pri TL_KOMBI chýba voľba --dn-omna alebo --dn-venta."));
    } else {
        if (v.dnOmna || v.dnVenta)
            zle(QStringLiteral("Voľby --dn-omna a --dn-venta patria len k TL_KOMBI."));
        if (!v.dn)
            zle(QStringLiteral("Chýba voľba --dn."));
    }
    return v;
}

// ---------------------------------------------------------------- user actions

// The user's reach: the control must be there and reachable; a control on a
// tab page is reached after bringing that page forward, as a person would.
TOvladac &dosiahni(TFUMORA_systems &o, const QString &volba, const QString &meno)
{
    TOvladac *c = o.ovladac(meno);
    if (!c)
        zle(QStringLiteral("%1: ovládač >%2< neexistuje.").arg(volba, meno));
    // The qualified name is needed: this function hides the one of the same name in the enclosing
    // namespace, which does the actual check and gives the reason.
    if (const auto dovod = cli::dosiahni(o, *c))
        zle(volba + QStringLiteral(": ") + *dovod);
    return *c;
}

// Turns the refusal of a user action into the early end of the run, with the option in front so
// the user sees which one to change.
void over(const QString &volba, const pouzivatel::Vysledok &v)
{
    if (!v.ok())
        zle(volba + QStringLiteral(": ") + v.chyba);
}

void klikni(TFUMORA_systems &o, const QString &volba, const QString &meno)
{
    // Reach comes before the click, so a control that cannot be reached is reported with that
    // reason and is not clicked.
    dosiahni(o, volba, meno);
    over(volba, pouzivatel::klik(o, meno));
}

void vyber(TFUMORA_systems &o, const QString &volba, const QString &meno, const QString &polozka)
{
    dosiahni(o, volba, meno);
    over(volba, pouzivatel::vyber(o, meno, polozka));
}

// Typing goes through the control's key filter; a character it swallows
// would silently give another number ("8.5" becomes "85"), so that fails.
void napis(TFUMORA_systems &o, const QString &volba, const QString &meno, const QString &text)
{
    // The reference is kept so that the text can be read back from the same control after typing.
    TOvladac &c = dosiahni(o, volba, meno);
    over(volba, pouzivatel::pis(o, meno, text));
    // Stays empty for a control that is neither an edit nor a combo box, so typing any text into
    // such a control ends as a refusal below.
    QString vysledok;
    if (auto *e = dynamic_cast<TEdit *>(&c))
        vysledok = e->Text();
    else if (auto *cb = dynamic_cast<TComboBox *>(&c))
        vysledok = cb->Text();
    if (vysledok != text)
        zle(QStringLiteral("%1: do ovládača >%2< sa text >%3< nedá napísať (ovládač prijal >%4<).")
                .arg(volba, meno, text, vysledok));
}

// Check box: a click when its tick differs from the wanted one.
void zaskrtni(TFUMORA_systems &o, const QString &volba, const QString &meno, bool chcem)
{
    // Null when the control is missing or is no check box; klikni() then reports the missing one
    // or simply clicks the other.
    auto *ch = o.ovladac<TCheckBox>(meno);
    if (ch && ch->Checked() == chcem) {
        // The tick is already right, yet reach is still checked: an option for a hidden or
        // disabled box is refused, not quietly accepted.
        dosiahni(o, volba, meno);
        return;
    }
    klikni(o, volba, meno);
}

// The control lies on one of the component panels.
bool na_paneli_sucasti(TFUMORA_systems &o, const TOvladac &c)
{
    // The search climbs from the control's parent through all its ancestors, so a control nested
    // in a group on a panel counts, while the panel itself does not.
    const std::vector<TPanel *> panely = o.panely_sucasti();
    for (const TOvladac *r = c.Parent(); r; r = r->Parent())
        if (std::find(panely.begin(), panely.end(), r) != panely.end())
            return true;
    return false;
}

// Every refusal is thrown, so the first action that cannot be done ends the run and the later ones
// are not tried.
void vykonaj(TFUMORA_systems &o, const Akcia &a)
{
    switch (a.druh) {
    case Akcia::Druh::Zaskrtni:
    case Akcia::Druh::Odskrtni: {
        const bool chcem = a.druh == Akcia::Druh::Zaskrtni;
        TOvladac &c = dosiahni(o, a.volba, a.meno);
        // Keeps these options to components. Without it they could click basic settings, which
        // have options of their own and belong before the build.
        if (!na_paneli_sucasti(o, c))
            zle(QStringLiteral("%1: >%2< nie je súčasť ani skupina súčastí.").arg(a.volba, a.meno));
        // A click toggles the box, so it is made when the state differs. --odskrtni on a ticked
        // box compares true with false and clicks; on an empty box it does nothing.
        if (auto *ch = dynamic_cast<TCheckBox *>(&c)) {
            if (ch->Checked() != chcem)
                over(a.volba, pouzivatel::klik(o, a.meno));
        } else if (auto *rb = dynamic_cast<TRadioButton *>(&c)) {
            // Refused even when this radio button is not the chosen one, because --odskrtni has no
            // meaning for it in either state.
            if (!chcem)
                zle(QStringLiteral("%1: prepínač >%2< sa nedá odškrtnúť, dá sa len vybrať iný.")
                        .arg(a.volba, a.meno));
            if (!rb->Checked())
                over(a.volba, pouzivatel::klik(o, a.meno));
        } else {
            zle(QStringLiteral("%1: >%2< sa nedá zaškrtnúť.").arg(a.volba, a.meno));
        }
        break;
    }
    case Akcia::Druh::Pocet:
    // --pocet and --vyber do the same thing; they differ in the option that a message names.
    case Akcia::Druh::Vyber: {
        TOvladac &c = dosiahni(o, a.volba, a.meno);
        if (!dynamic_cast<TComboBox *>(&c) || !na_paneli_sucasti(o, c))
            zle(QStringLiteral("%1: >%2< nie je zoznam súčastí.").arg(a.volba, a.meno));
        over(a.volba, pouzivatel::vyber(o, a.meno, a.polozka));
        break;
    }
    case Akcia::Druh::BezBM:
        dosiahni(o, a.volba, a.meno);
        // Clicked just when ticked, so a second --bez-bm does not switch the recalculation back
        // on.
        if (o.CH_BM_auto.Checked())
            over(a.volba, pouzivatel::klik(o, a.meno));
        break;
    // Unlike the ticks, this button is clicked for each --prednastavene given.
    case Akcia::Druh::Prednastavene:
        klikni(o, a.volba, a.meno);
        break;
    }
}

// ---------------------------------------------------------------- the run

void dosiahni_pre_volbu(TFUMORA_systems &o, const QString &volba, const QString &meno)
{
    // Inside RukyVolieb the member dosiahni() hides the free function, so the free one is reached
    // under this other name.
    dosiahni(o, volba, meno);
}

// fumora-cli's hands: each control brought within reach as a user brings
// it, and a step the user cannot take is a wrong call named by its option.
class RukyVolieb : public zostavenie::Ruky
{
public:
    // A refusal leaves as an exception, straight through zostavenie::zostav() up to zostava(). The
    // returned value is therefore empty whenever the method returns at all.
    std::optional<QString> klik(TFUMORA_systems &o, zostavenie::Krok krok,
                                const QString &meno) override
    {
        klikni(o, volba(krok, meno), meno);
        return std::nullopt;
    }
    std::optional<QString> vyber(TFUMORA_systems &o, zostavenie::Krok krok, const QString &meno,
                                 const QString &polozka) override
    {
        // Selects without bringing the control within reach first; dosiahni() below is the
        // separate call for that.
        over(volba(krok, meno), pouzivatel::vyber(o, meno, polozka));
        return std::nullopt;
    }
    std::optional<QString> pis(TFUMORA_systems &o, zostavenie::Krok krok, const QString &meno,
                               const QString &text) override
    {
        napis(o, volba(krok, meno), meno, text);
        return std::nullopt;
    }
    void dosiahni(TFUMORA_systems &o, zostavenie::Krok krok, const QString &meno) override
    {
        dosiahni_pre_volbu(o, volba(krok, meno), meno);
    }
    QString odmietni(zostavenie::Krok krok, const QString &dovod) override
    {
        // Ends by throwing, which is why no value is returned. There is no control to name, so
        // volba() gets an empty one.
        zle(volba(krok, {}) + QStringLiteral(": ") + dovod);
    }

private:
    // Gives the label a message starts with. The step alone is enough except for DN, where the
    // control's name tells which of the three options filled it.
    static QString volba(zostavenie::Krok krok, const QString &meno)
    {
        using zostavenie::Krok;
        switch (krok) {
        case Krok::NovaPonuka:
            return QStringLiteral("nová ponuka");
        case Krok::Tlacidlo:
            return QStringLiteral("--tlacidlo");
        case Krok::DN:
            if (meno == QLatin1String("SPC_CB_dinOMNA"))
                return QStringLiteral("--dn-omna");
            if (meno == QLatin1String("SPC_CB_dinVENTA"))
                return QStringLiteral("--dn-venta");
            return QStringLiteral("--dn");
        // This step covers many options, and nastav() names them itself, so the label stays empty.
        case Krok::Nastavenia:
            break;
        case Krok::Vyska:
            return QStringLiteral("--vyska");
        case Krok::Vytvorenie:
            return QStringLiteral("Vytvoriť komínovú zostavu");
        }
        return {};
    }
};

// The basic settings the options ask for, as the user sets them.
void nastav(TFUMORA_systems &o, const Volby &v)
{
    // Anything other than "45" selects the second name; that holds because citaj_volby() lets
    // through 45 and 90 alone.
    auto uhol = [](const QString &hodnota, const char *meno45, const char *meno90) {
        return QLatin1String(hodnota == QLatin1String("45") ? meno45 : meno90);
    };
    // The settings run in this fixed order, whatever their order on the command line.
    if (v.napojenie1)
        klikni(o, QStringLiteral("--napojenie1"), uhol(*v.napojenie1, "PP_1rb45", "PP_1rb90"));
    if (v.napojenie2)
        klikni(o, QStringLiteral("--napojenie2"), uhol(*v.napojenie2, "PP_2rb45", "PP_2rb90"));
    if (v.farba)
        vyber(o, QStringLiteral("--farba"), QStringLiteral("SPC_CB_farbaRAL"), *v.farba);
    if (v.pocetNapojeni)
        vyber(o, QStringLiteral("--pocet-napojeni"), QStringLiteral("PP_pocet_napojeni"),
              *v.pocetNapojeni);
    if (v.dvojplast)
        klikni(o, QStringLiteral("--dvojplast"), QStringLiteral("RadioButton1"));
    // The number completes the control's name: "3" clicks rb_t3.
    if (v.tvarnica)
        klikni(o, QStringLiteral("--tvarnica"), QStringLiteral("rb_t") + *v.tvarnica);
    if (v.zalozenie)
        klikni(o, QStringLiteral("--zalozenie"), QStringLiteral("rb_zal") + *v.zalozenie);
    if (v.keramaNapojenie)
        klikni(o, QStringLiteral("--kerama-napojenie"), uhol(*v.keramaNapojenie, "rb45", "rb90"));
    if (v.keramaNapojenie2)
        klikni(o, QStringLiteral("--kerama-napojenie2"),
               uhol(*v.keramaNapojenie2, "rb45_2", "rb90_2"));
    // Needed for both values: with "0" the box is clicked if it is ticked, with "1" if it is not.
    if (v.kompletna)
        zaskrtni(o, QStringLiteral("--kompletna"), QStringLiteral("CHB_kompl_dozstava"),
                 *v.kompletna == QLatin1String("1"));
}

// Runs the user's steps; a failure of the result (not of the call) is
// returned, a wrong call or an unreachable control is thrown.
std::optional<QString> zostav(TFUMORA_systems &o, const Volby &v)
{
    const bool kombi = *v.tlacidlo == kKombi;
    // The three texts the build starts from; for TL_KOMBI the first DN is the OMNA one and the
    // VENTA one is added below.
    zostavenie::Zadanie z{*v.tlacidlo, kombi ? *v.dnOmna : *v.dn, *v.vyska};
    if (kombi)
        z.dn_venta = *v.dnVenta;
    // Handed over as a callback so that the settings fall among the build's own steps. It refers
    // to v, which outlives the call. Refusals inside nastav() are thrown, so it reports success.
    z.nastavenia = [&v](TFUMORA_systems &okno) -> std::optional<QString> {
        nastav(okno, v);
        return std::nullopt;
    };
    RukyVolieb ruky;
    // A returned reason means the result is missing, so VAT, quantity and changes are skipped, and
    // zostava() still prints the state reached.
    if (auto chyba = zostavenie::zostav(o, z, ruky))
        return chyba;

    // The quantity and the VAT lie on the specification and summary panels,
    // which only the build shows: the user sets them now. A new VAT rate
    // shows only at the next recalculation, which the user asks for with a
    // double click on the required height.
    if (v.dph) {
        napis(o, QStringLiteral("--dph"), QStringLiteral("ZA_ED_DPH"), *v.dph);
        dosiahni(o, QStringLiteral("--dph"), QStringLiteral("SPC_vyska_pozadovana"));
        over(QStringLiteral("--dph"),
             pouzivatel::dvojklik(o, QStringLiteral("SPC_vyska_pozadovana")));
    }
    if (v.mnozstvo)
        vyber(o, QStringLiteral("--mnozstvo"), QStringLiteral("SPC_CB_mnozstvo"), *v.mnozstvo);

    // 5. The user's changes, in the order given.
    for (const Akcia &a : v.akcie)
        vykonaj(o, a);

    // Checked last, because the changes above can also take components away.
    if (zostavenie::specifikacia_prazdna(o))
        return QStringLiteral("Špecifikácia je prázdna.");
    return std::nullopt;
}

// ---------------------------------------------------------------- output

} // namespace

QString navod_zostava()
{
    return QStringLiteral(
        "Použitie: fumora-cli zostava --cesta PRIEČINOK --tlacidlo TLAČIDLO --dn DN --vyska VÝŠKA\n"
        "                             [voľby] [--json]\n"
        "\n"
        "Vytvorí komínovú zostavu tak, ako ju v hlavnom okne vytvára používateľ (nová ponuka,\n"
        "tlačidlo systému, DN, základné nastavenia, výška, \"Vytvoriť komínovú zostavu\", potom\n"
        "zmeny súčastí), a vypíše jej špecifikáciu a hlavné hodnoty.\n"
        "\n"
        "Zostava:\n"
        "  --cesta PRIEČINOK           priečinok programu (settings, obr, ponuky); bez voľby\n"
        "                              premenná FUMORA_CESTA, inak priečinok fumora-cli\n"
        "  --tlacidlo TLAČIDLO         tlačidlo systému, napr. TL_tria, TL_OMNA, TL_KERAMA_DVOJ\n"
        "  --dn DN                     položka zoznamu SPC_CB_din\n"
        "  --dn-omna DN --dn-venta DN  pri TL_KOMBI namiesto --dn: SPC_CB_dinOMNA, "
        "SPC_CB_dinVENTA\n"
        "  --vyska VÝŠKA               požadovaná výška v metroch, s desatinnou čiarkou (8,5)\n"
        "\n"
        "Základné nastavenia:\n"
        "  --napojenie1 45|90          PP_1rb45 / PP_1rb90\n"
        "  --napojenie2 45|90          PP_2rb45 / PP_2rb90\n"
        "  --farba POLOŽKA             SPC_CB_farbaRAL, napr. \"7016 antracit\"\n"
        "  --pocet-napojeni POLOŽKA    PP_pocet_napojeni\n"
        "  --dvojplast                 RadioButton1 (Dvojplášť - TWINNA)\n"
        "  --tvarnica 1-6              rb_t1 ... rb_t6\n"
        "  --zalozenie 1-3             rb_zal1 ... rb_zal3\n"
        "  --kerama-napojenie 45|90    rb45 / rb90\n"
        "  --kerama-napojenie2 45|90   rb45_2 / rb90_2\n"
        "  --kompletna 0|1             CHB_kompl_dozstava\n"
        "  --mnozstvo POLOŽKA          SPC_CB_mnozstvo (po vytvorení zostavy)\n"
        "  --dph N                     ZA_ED_DPH (po vytvorení zostavy)\n"
        "\n"
        "Po vytvorení zostavy, v zadanom poradí:\n"
        "  --zaskrtni MENO             klik na súčasť alebo skupinu, ak nie je zaškrtnutá\n"
        "  --odskrtni MENO             klik na súčasť alebo skupinu, ak je zaškrtnutá\n"
        "  --pocet MENO=POLOŽKA        výber počtu kusov, napr. dCB_kol90=2\n"
        "  --vyber MENO=POLOŽKA        výber v inom zozname: dR_DN3, dCB_LS, dCB_RTYP,\n"
        "                              dcb_prisl_DLZ, dcb_predlzenie, CB_nadstresna1 ... 3\n"
        "  --bez-bm                    vypne CH_BM_auto (automatický prepočet bežných metrov)\n"
        "  --prednastavene             tlačidlo \"Prednastavené\"\n"
        "\n"
        "Uloženie:\n"
        "  --uloz [SÚBOR]              nakoniec uloží ponuku ako \"Uložiť\": dialóg na uloženie\n"
        "                              dostane SÚBOR (bez neho sa zruší); argument začínajúci\n"
        "                              \"--\" nie je SÚBOR\n"
        "\n"
        "Výstup:\n"
        "  --json                      jeden objekt JSON: riadky, hodnoty, ovladace, spravy\n"
        "  -h, --help                  vypíše tento návod\n"
        "\n"
        "Návratový kód: 0 zostava je hotová (a uložená, ak sa má uložiť); 1 DN nie je\n"
        "v zozname, zostava sa nevytvorila, špecifikácia je prázdna alebo sa ponuka\n"
        "neuložila; 2 chybná voľba alebo ovládač, ku ktorému sa\n"
        "používateľ v tej chvíli nedostane (skrytý, zakázaný, položka mimo zoznamu).\n");
}

int zostava(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
            const QString &priecinokProgramu)
{
    // The options are checked first, then the folder, and the program starts when both are right;
    // a wrong call therefore costs no start.
    Volby v;
    try {
        v = citaj_volby(z);
    } catch (const Prerusenie &p) {
        chyby << p.sprava << QLatin1Char('\n');
        return p.navrat;
    }

    int navrat = Hotovo;
    const std::optional<QString> cesta = priecinok_behu(z, priecinokProgramu, chyby, navrat);
    if (!cesta)
        return navrat;

    // Owns the dialogs and the program; the references below are valid as long as it lives, which
    // is to the end of the function.
    ProgramBehu program(*cesta, z.hodiny);
    DialogyBehu &dialogy = program.dialogy;
    Aplikacia &app = program.app;
    TFUMORA_systems &o = *app.FUMORA_systems;

    // Two kinds of failure are kept apart. A reason stored here still lets the state be printed
    // and gives Zlyhanie; a thrown Prerusenie prints its reason alone.
    std::optional<QString> zlyhanie;
    try {
        zlyhanie = zostav(o, v);
        if (!zlyhanie && v.uloz) {
            // The answer has to be ready before the click, because the save dialog opens while the
            // click is being handled. A bare --uloz hands over nothing, which cancels the dialog.
            dialogy.odpovedUloz(v.ulozDo ? std::optional(cesta_z_prikazoveho_riadku(*v.ulozDo))
                                         : std::nullopt);
            klikni(o, QStringLiteral("--uloz"), QStringLiteral("TL_m_ulozit"));
            // klikni() tells just that the click could be made, so the outcome of the save is read
            // from the window.
            if (!o.ponuka_ulozena)
                zlyhanie = QStringLiteral("Cenová ponuka sa neuložila.");
        }
    } catch (const Prerusenie &p) {
        // Nothing goes to vystup here, so its reader does not mistake a half-built assembly for a
        // result.
        chyby << p.sprava << QLatin1Char('\n');
        return p.navrat;
    }

    // Collected after the save, so its messages are included too.
    const QStringList spravy = dialogy.spravy();
    if (v.json)
        vystup << QString::fromUtf8(
            QJsonDocument(stav_json(o, spravy)).toJson(QJsonDocument::Indented));
    else
        vystup << stav_text(o, spravy);
    // Comes after the output, so with status 1 the caller gets both the state reached and the
    // reason.
    if (zlyhanie) {
        chyby << *zlyhanie << QLatin1Char('\n');
        return Zlyhanie;
    }
    return Hotovo;
}

} // namespace fumora::cli
