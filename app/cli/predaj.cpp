// `fumora-cli porovnaj` and `fumora-cli cennik`: the selling tools, each
// variant or cell built on a main window of its own as zostava builds it.

#include "app/cli/beh.h"
#include "app/cli/prikazy.h"
#include "app/cli/tabulka.h"
#include "beh/aplikacia.h"
#include "predaj/cennik.h"
#include "predaj/porovnanie.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

namespace fumora::cli {

namespace {

// An empty optional means the option was not given, which each command then treats in its own way:
// as an error, a default or an output that is not wanted.
struct Volby
{
    std::optional<QString> vyska, dn, vysky, csv, pdf;
    QStringList tlacidla;
    bool json = false;
};

// Options of both commands, as the table read them; a button named twice is
// refused.
Volby citaj_volby(const Zadanie &z)
{
    // The table pairs each option name with a pointer to the member that receives it, so another
    // single-value option needs only a member and a row here. Both commands share this reader, and
    // the checks on what is required stay with them.
    Volby v;
    const std::pair<const char *, std::optional<QString> Volby::*> polia[] = {
        {"--vyska", &Volby::vyska},
        {"--dn", &Volby::dn},
        {"--vysky", &Volby::vysky},
        {"--csv", &Volby::csv},
        {"--pdf", &Volby::pdf}};
    for (const auto &[meno, pole] : polia)
        v.*pole = z.hodnota(QLatin1String(meno));
    v.json = z.ma(QStringLiteral("--json"));
    // Buttons keep the order in which they were typed, and the comparison is printed in that
    // order. With A, B, A the third one throws, as A is already in the list.
    for (const QString &t : z.hodnoty(QStringLiteral("--tlacidlo"))) {
        if (v.tlacidla.contains(t))
            throw ChybnaVolba{QStringLiteral("Tlačidlo >%1< je zadané dvakrát.").arg(t)};
        v.tlacidla << t;
    }
    return v;
}

// The buttons must be system buttons a user can click on a new quote.
void over_tlacidla(const QString &cesta, const QStringList &tlacidla)
{
    // The list of valid buttons is read from the program folder, so this check can run only after
    // the folder has been resolved.
    const QStringList ponuka = beh::tlacidla_systemov(cesta);
    for (const QString &t : tlacidla) {
        // Tested before the general list, so that TL_KOMBI gets its own explanation whether or not
        // the list contains it.
        if (t == QLatin1String("TL_KOMBI"))
            throw ChybnaVolba{QStringLiteral(
                "--tlacidlo: TL_KOMBI má dva zoznamy DN, nezostaví sa z jedného DN.")};
        if (!ponuka.contains(t))
            throw ChybnaVolba{
                QStringLiteral("--tlacidlo: >%1< nie je tlačidlo systému, ktoré sa dá zvoliť.")
                    .arg(t)};
    }
}

// The run's program folder, once the buttons are checked against it; the
// reason to chyby otherwise.
std::optional<QString> priecinok_s_tlacidlami(const Zadanie &z, const QStringList &tlacidla,
                                              const QString &priecinokProgramu, QTextStream &chyby,
                                              int &navrat)
{
    // Both ways of failing look the same to the caller: an empty result, with the exit code to
    // return in navrat. The caller therefore returns navrat without writing a message of its own.
    const std::optional<QString> cesta = priecinok_behu(z, priecinokProgramu, chyby, navrat);
    if (!cesta)
        return std::nullopt;
    try {
        // ChybnaVolba is caught here because the callers run this function outside their own try
        // blocks; an exception let through would leave the command instead of becoming an exit
        // code.
        over_tlacidla(*cesta, tlacidla);
    } catch (const ChybnaVolba &c) {
        chyby << c.sprava << QLatin1Char('\n');
        navrat = ChybneVolanie;
        return std::nullopt;
    }
    return cesta;
}

// A height as the user types it: a whole or decimal number with a comma.
bool je_vyska(const QString &text)
{
    // The pattern limits the form and the number test excludes zero: "8" and "8,5" pass, "8.5" and
    // "1000" fail on the pattern, and "0,00" matches it but is not above 0. Text that
    // precitaj_cislo cannot read counts as 0 and is refused too.
    static const QRegularExpression vzor(QStringLiteral("^[0-9]{1,3}(,[0-9]{1,2})?$"));
    return vzor.match(text).hasMatch() && precitaj_cislo(text).value_or(0.0f) > 0;
}

// The first two columns, button and system, are aligned left and the remaining ones right, so that
// figures line up at their last digit. sirky must have an entry for each cell of the row.
QString riadok_tabulky(const QStringList &bunky, const std::vector<int> &sirky)
{
    QStringList r;
    for (int i = 0; i < bunky.size(); ++i)
        r << (i < 2 ? bunky.at(i).leftJustified(sirky.at(i))
                    : bunky.at(i).rightJustified(sirky.at(i)));
    return r.join(QStringLiteral("  ")).trimmed() + QLatin1Char('\n');
}

} // namespace

QString navod_porovnaj()
{
    return QStringLiteral(
        "Použitie: fumora-cli porovnaj --cesta PRIEČINOK --vyska VÝŠKA --dn DN\n"
        "                              --tlacidlo A --tlacidlo B [--tlacidlo C] [--tlacidlo D]\n"
        "                              [--json]\n"
        "\n"
        "Porovná varianty: tú istú zostavu (výška, DN) vytvorí v dvoch až štyroch systémoch,\n"
        "každý s jeho prednastavenými voľbami, každý v samostatnom okne ako \"zostava\".\n"
        "Keď systém zadané DN nemá, použije najbližšie DN zo svojho zoznamu (pri rovnakej\n"
        "vzdialenosti väčšie).\n"
        "\n"
        "Voľby:\n"
        "  --cesta PRIEČINOK   priečinok programu (settings, obr, ponuky); bez voľby\n"
        "                      premenná FUMORA_CESTA, inak priečinok fumora-cli\n"
        "  --vyska VÝŠKA       požadovaná výška v metroch, s desatinnou čiarkou (8,5)\n"
        "  --dn DN             požadované DN, napr. 150\n"
        "  --tlacidlo TLAČIDLO tlačidlo systému, 2 až 4-krát, v poradí výstupu (nie TL_KOMBI)\n"
        "  --json              jeden objekt JSON: varianty (tlacidlo, dn, hodnoty ako pri\n"
        "                      \"zostava\", system, rozdiel k najlacnejšiemu, spravy, chyba)\n"
        "  -h, --help          vypíše tento návod\n"
        "\n"
        "Návratový kód: 0 všetky varianty sú vytvorené; 1 niektorý variant sa nevytvoril;\n"
        "2 chybná voľba alebo tlačidlo, ktoré sa nedá zvoliť.\n");
}

QString navod_cennik()
{
    return QStringLiteral(
        "Použitie: fumora-cli cennik --cesta PRIEČINOK --tlacidlo TLAČIDLO [--tlacidlo ...]\n"
        "                            [--vysky OD-DO] [--csv SÚBOR.csv] [--pdf SÚBOR.pdf]\n"
        "\n"
        "Cenník: každé zadané tlačidlo systému x každé DN jeho zoznamu x každá celá výška\n"
        "rozsahu, každá zostava vytvorená samostatne ako pri \"zostava\". Vypíše verzie\n"
        "programu a databázy a počty; na termináli ukazuje priebeh.\n"
        "\n"
        "Voľby:\n"
        "  --cesta PRIEČINOK   priečinok programu; bez voľby premenná FUMORA_CESTA, inak\n"
        "                      priečinok fumora-cli\n"
        "  --tlacidlo TLAČIDLO tlačidlo systému, aspoň jedno (nie TL_KOMBI)\n"
        "  --vysky OD-DO       celé výšky v metroch, predvolené 4-15\n"
        "  --csv SÚBOR         riadky \"tlacidlo;system;DN;vyska;cena bez DPH;cena s DPH;\n"
        "                      hmotnost\" s hlavičkou, desatinná čiarka, Windows-1250\n"
        "  --pdf SÚBOR         tabuľky A4: systém po systéme, DN vedľa seba, výšky pod sebou\n"
        "  -h, --help          vypíše tento návod\n"
        "\n"
        "Návratový kód: 0 všetky zostavy sú vytvorené a súbory zapísané; 1 niektorá\n"
        "zostava sa nevytvorila alebo sa súbor nezapísal; 2 chybná voľba.\n");
}

// Runs in three stages: options, then folder and buttons, then the builds, so a mistake in the
// call is reported before anything is built. A variant that fails does not hide the others; it
// keeps its place in the output and turns the exit code into Zlyhanie.
int porovnaj(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
             const QString &priecinokProgramu)
{
    Volby v;
    try {
        v = citaj_volby(z);
        if (!v.vyska || !je_vyska(*v.vyska))
            throw ChybnaVolba{
                // A missing height and a malformed one get different messages; v.vyska is
                // dereferenced only in the branch where it has a value.
                v.vyska ? QStringLiteral("--vyska: >%1< nie je výška v metroch.").arg(*v.vyska)
                        : QStringLiteral("Chýba voľba --vyska.")};
        // Only the presence of the DN is checked here, because a value that a system does not
        // offer can be replaced by another one, which ine_dn reports further down.
        if (!v.dn)
            throw ChybnaVolba{QStringLiteral("Chýba voľba --dn.")};
        if (v.tlacidla.size() < 2 || v.tlacidla.size() > predaj::kMaxVariantov)
            throw ChybnaVolba{QStringLiteral("Porovnávajú sa 2 až 4 tlačidlá (--tlacidlo).")};
    } catch (const ChybnaVolba &c) {
        chyby << c.sprava << QLatin1Char('\n');
        return ChybneVolanie;
    }

    int navrat = Hotovo;
    const std::optional<QString> cesta =
        priecinok_s_tlacidlami(z, v.tlacidla, priecinokProgramu, chyby, navrat);
    if (!cesta)
        return navrat;

    // Sized in advance with one slot per button, as the callback writes by index while its window
    // is at hand. A slot the callback does not fill stays an empty object, and the JSON output
    // then shows it as such.
    std::vector<QJsonObject> hodnoty(v.tlacidla.size());
    const std::vector<predaj::Variant> varianty =
        predaj::porovnaj(beh::Stavby{}, *cesta, *v.vyska, *v.dn, v.tlacidla,
                         [&](int i, TFUMORA_systems &o) { hodnoty[i] = hodnoty_json(o); });

    bool vsetky = true;
    if (v.json) {
        QJsonArray pole;
        for (std::size_t i = 0; i < varianty.size(); ++i) {
            const predaj::Variant &x = varianty[i];
            QJsonObject j{{QStringLiteral("tlacidlo"), x.tlacidlo},
                          {QStringLiteral("dn"), x.dn},
                          {QStringLiteral("hodnoty"), hodnoty[i]},
                          {QStringLiteral("system"), x.system},
                          {QStringLiteral("spravy"), QJsonArray::fromStringList(x.spravy)}};
            // An object carries either rozdiel or chyba, so a reader can tell a built variant from
            // a failed one by which key is present.
            if (x.postavena())
                j.insert(QStringLiteral("rozdiel"), cislo_na_text(x.rozdiel));
            else
                j.insert(QStringLiteral("chyba"), *x.chyba);
            pole.append(j);
        }
        vystup << QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("varianty"), pole}}).toJson());
    } else {
        std::vector<QStringList> tabulka{
            {QStringLiteral("TLAČIDLO"), QStringLiteral("SYSTÉM"), QStringLiteral("DN"),
             QStringLiteral("BEZ DPH"), QStringLiteral("S DPH"), QStringLiteral("KG"),
             QStringLiteral("VÝŠKA"), QStringLiteral("PRVKOV"), QStringLiteral("ROZDIEL")}};
        // A failed variant keeps its button, system and DN and gets six dashes, which makes nine
        // cells as in the heading. The equal count matters because the widths are sized from the
        // heading row and indexed by cell.
        for (const predaj::Variant &x : varianty)
            tabulka.push_back(x.postavena()
                                  ? QStringList{x.tlacidlo, x.system, x.dn, x.cena_bez_dph,
                                                x.cena_s_dph, x.hmotnost, x.vyska,
                                                QString::number(x.prvkov), cislo_na_text(x.rozdiel)}
                                  : QStringList{x.tlacidlo, x.system, x.dn, QStringLiteral("-"),
                                                QStringLiteral("-"), QStringLiteral("-"),
                                                QStringLiteral("-"), QStringLiteral("-"),
                                                QStringLiteral("-")});
        std::vector<int> sirky(tabulka.front().size(), 0);
        for (const QStringList &r : tabulka)
            for (int i = 0; i < r.size(); ++i)
                sirky[i] = std::max(sirky[i], int(r.at(i).size()));
        for (const QStringList &r : tabulka)
            vystup << riadok_tabulky(r, sirky);
        for (const predaj::Variant &x : varianty) {
            // Names both the DN asked for and the one used, since the table shows just the latter.
            // With 145 asked for and 150 used, the line gives both numbers.
            if (x.ine_dn)
                vystup << QStringLiteral("%1: DN %2 nie je v zozname, použité DN %3.\n")
                              .arg(x.tlacidlo, *v.dn, x.dn);
            for (const QString &s : x.spravy)
                vystup << x.tlacidlo << QStringLiteral(": ") << s << QLatin1Char('\n');
        }
    }
    // Runs for both output forms, so the reasons reach the error stream even when the JSON already
    // contains them, and the standard output stays valid JSON.
    for (const predaj::Variant &x : varianty)
        if (!x.postavena()) {
            vsetky = false;
            chyby << x.tlacidlo << QStringLiteral(": ") << *x.chyba << QLatin1Char('\n');
        }
    return vsetky ? Hotovo : Zlyhanie;
}

// Builds the whole price list in memory before writing anything, then reports the failures, the
// summary and the files in that order. Failed cells do not prevent the CSV or PDF from being
// written; they only change the exit code.
int cennik(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, bool terminal)
{
    Volby v;
    // The range used without --vysky. Both ends count, so 4 to 15 is 12 heights, and a button with
    // 5 DN values would come to 60 builds.
    int od = 4, po = 15;
    try {
        v = citaj_volby(z);
        if (v.tlacidla.isEmpty())
            throw ChybnaVolba{QStringLiteral("Chýba voľba --tlacidlo.")};
        if (v.vysky) {
            static const QRegularExpression vzor(QStringLiteral("^([0-9]{1,3})-([0-9]{1,3})$"));
            const QRegularExpressionMatch m = vzor.match(*v.vysky);
            // The order of the ends is compared as numbers, so "9-10" is accepted although "9"
            // sorts after "10" as text. "5-5" is a valid range of one height, while "0-5" and
            // "15-4" are refused.
            if (!m.hasMatch() || m.captured(1).toInt() < 1 ||
                m.captured(1).toInt() > m.captured(2).toInt())
                throw ChybnaVolba{
                    QStringLiteral("--vysky: >%1< nie je rozsah celých výšok OD-DO (napr. 4-15).")
                        .arg(*v.vysky)};
            od = m.captured(1).toInt();
            po = m.captured(2).toInt();
        }
    } catch (const ChybnaVolba &c) {
        chyby << c.sprava << QLatin1Char('\n');
        return ChybneVolanie;
    }

    int navrat = Hotovo;
    const std::optional<QString> cesta =
        priecinok_s_tlacidlami(z, v.tlacidla, priecinokProgramu, chyby, navrat);
    if (!cesta)
        return navrat;

    const predaj::Cennik c = predaj::zostav_cennik(
        beh::stavby_vlakien(), *cesta, v.tlacidla, od, po, [&](int hotovo, int spolu) {
            // The carriage return makes each report overwrite the previous one on the same line,
            // and the flush shows it at once. Without a terminal nothing is written, so a
            // redirected error stream holds only messages.
            if (terminal) {
                chyby << QStringLiteral("\rCenník: %1 / %2 zostáv").arg(hotovo).arg(spolu);
                chyby.flush();
            }
        });
    // Ends the progress line, which has no line break of its own; the first error message would
    // otherwise continue on it.
    if (terminal)
        chyby << QLatin1Char('\n');

    int zlych = 0;
    for (const predaj::BunkaCennika &b : c.bunky)
        if (b.chyba) {
            // The error text is inserted by the last arg call, so a percent sign followed by a
            // digit inside it is not taken for a placeholder.
            ++zlych;
            chyby << QStringLiteral("%1 DN %2, %3 m: %4\n")
                         .arg(b.tlacidlo, b.dn)
                         .arg(b.vyska)
                         .arg(*b.chyba);
        }
    for (const QString &ch : c.chyby)
        chyby << ch << QLatin1Char('\n');
    // The first count covers all cells, failed ones included: 60 cells with 2 failures print as 60
    // and 2, not 58 and 2.
    vystup << QStringLiteral("Verzia programu: %1\nVerzia databázy: %2\nZostáv: %3, "
                             "nevytvorených: %4\n")
                  .arg(c.verzia_programu, c.verzia_databazy)
                  .arg(c.bunky.size())
                  .arg(zlych);

    bool zapisane = true;
    if (v.csv) {
        // A failed CSV is recorded in zapisane and the run goes on, so the PDF is still attempted.
        // The CSV writer reports failure by an exception, the PDF writer by returning false and
        // filling dovod.
        try {
            predaj::uloz_cennik_csv(c, cesta_z_prikazoveho_riadku(*v.csv));
        } catch (const EInOutError &e) {
            chyby << QStringLiteral("Súbor >%1< sa nezapísal: %2\n").arg(*v.csv, e.sprava);
            zapisane = false;
        }
    }
    if (v.pdf) {
        QString dovod;
        if (!predaj::uloz_pdf(cesta_z_prikazoveho_riadku(*v.pdf), QStringLiteral("FUMORA cenník"),
                              predaj::strany_cennika(c), &dovod)) {
            chyby << QStringLiteral("Súbor >%1< sa nezapísal: %2\n").arg(*v.pdf, dovod);
            zapisane = false;
        }
    }
    // Success needs all three: no failed cell, no general error in c.chyby and each requested file
    // written. With neither file requested, zapisane keeps its initial true.
    return zlych == 0 && c.chyby.isEmpty() && zapisane ? Hotovo : Zlyhanie;
}

} // namespace fumora::cli
