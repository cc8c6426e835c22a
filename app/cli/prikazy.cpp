/*
 * Turns a list of command-line arguments into a call of one command and returns its exit code. The
 * first argument selects an entry in the command table, the rest are parsed into a Zadanie
 * according to that entry, and the entry's handler receives the result. Parsing may end the call
 * by itself, in which case its code is returned and no handler runs. Two further entry points skip
 * the selection and serve script and price list callers that must pass something the common
 * handler signature has no room for. Output and errors go to the streams supplied by the caller.
 */
#include "app/cli/prikazy.h"

#include "app/cli/tabulka.h"

#include <QTextStream>

namespace fumora::cli {

QString navod()
{
    return QStringLiteral(
        "Použitie: fumora-cli PRÍKAZ [voľby]\n"
        "\n"
        "Kalkulačný program komínových systémov FUMORA bez okna.\n"
        "\n"
        "Príkazy:\n"
        "  zostava      vytvorí komínovú zostavu tak ako používateľ v hlavnom okne\n"
        "               a vypíše jej špecifikáciu (--uloz ju uloží ako ponuku)\n"
        "  ponuka       otvorí (a prípadne uloží) súbor cenovej ponuky a vypíše ho\n"
        "  skript       vykoná kroky používateľa zo skriptu a vypíše stav, kde si ho\n"
        "               skript žiada\n"
        "  generuj      generátor zostáv: tabuľku riadkov OMNA vytvorí a ocení\n"
        "  verzia       overí dostupnosť novej verzie programu (a stiahne ju)\n"
        "  aktualizuj   zlúči súbory aktualizácie do databázy\n"
        "  ponuky       vypíše cenové ponuky priečinka ponuky (a vyhľadá v nich)\n"
        "  pdf          otvorí cenovú ponuku a zapíše jej tlačové strany do PDF\n"
        "  porovnaj     vytvorí tú istú zostavu v 2 až 4 systémoch a porovná ich\n"
        "  cennik       cenník zostáv: systémy x DN x výšky, do CSV a PDF\n"
        "\n"
        "Voľby:\n"
        "  -h, --help   vypíše tento návod\n"
        "\n"
        "Každý príkaz berie --cesta PRIEČINOK (priečinok programu so settings, obr,\n"
        "ponuky; bez voľby premenná FUMORA_CESTA, inak priečinok fumora-cli, a keď\n"
        "doň používateľ nemôže zapisovať (inštalácia), ~/.local/share/fumora).\n"
        "Výsledky idú na štandardný výstup, správy a chyby na chybový výstup.\n"
        "Návratový kód: 0 hotovo; 1 výsledok chýba (súbor sa nedá načítať alebo\n"
        "zapísať, zostava sa nevytvorila, požiadavka zlyhala); 2 chybná voľba.\n"
        "\n"
        "Príklady:\n"
        "  fumora-cli zostava --cesta /opt/fumora --tlacidlo TL_OMNA --dn 160 --vyska 8 --json\n"
        "  fumora-cli ponuka --cesta /opt/fumora \"ponuky/Nová CP 1.fcp\"\n"
        "  fumora-cli pdf --cesta /opt/fumora \"ponuky/Nová CP 1.fcp\" ponuka.pdf\n"
        "  fumora-cli skript --cesta /opt/fumora kroky.txt\n"
        "  fumora-cli generuj --cesta /opt/fumora vstup.csv vysledky.csv\n"
        "  fumora-cli verzia --cesta /opt/fumora\n"
        "  fumora-cli aktualizuj --cesta /opt/fumora\n"
        "  fumora-cli porovnaj --cesta /opt/fumora --vyska 8 --dn 160 \\\n"
        "      --tlacidlo TL_OMNA --tlacidlo TL_tria\n"
        "  fumora-cli cennik --cesta /opt/fumora --tlacidlo TL_OMNA --csv cennik.csv\n"
        "\n"
        "Návod k príkazu: fumora-cli PRÍKAZ --help\n");
}

int spusti(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, std::function<QDateTime()> hodiny)
{
    // A call without arguments is an error, so the help goes to the error stream with
    // ChybneVolanie; help that was asked for goes to the standard output with Hotovo.
    if (argumenty.isEmpty()) {
        chyby << navod();
        return ChybneVolanie;
    }
    const QString &meno = argumenty.first();
    if (meno == QLatin1String("-h") || meno == QLatin1String("--help")) {
        vystup << navod();
        return Hotovo;
    }
    const Prikaz *prikaz = najdi_prikaz(meno);
    if (!prikaz) {
        chyby << QStringLiteral("Neznámy príkaz >%1<. Návod: fumora-cli --help\n").arg(meno);
        return ChybneVolanie;
    }
    Zadanie z;
    // The returned optional is tested for presence, not for its value: a code of 0 also ends the
    // call here. Only an empty one means that z is filled and the command should run.
    if (const auto navrat = citaj_volanie(*prikaz, argumenty.mid(1), vystup, chyby, z))
        return *navrat;
    // Set after parsing and before the handler, which is where the clock is read; an empty
    // function leaves the handler to use the system time.
    z.hodiny = std::move(hodiny);
    return prikaz->obsluha(z, vystup, chyby, priecinokProgramu);
}

// Can be asked before the command is run. An unknown name gives false, so the error about it is
// left to spusti.
bool potrebuje_pisma(const QString &prikaz)
{
    const Prikaz *p = najdi_prikaz(prikaz);
    return p && p->pisma;
}

// Here argumenty starts after the command name, unlike in spusti, which cuts the name off itself.
// The final call passes a Zadanie and so picks the other overload, not this one again.
int skript(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, QTextStream *vstup,
           const std::function<void(TFUMORA_systems &)> &priprav)
{
    Zadanie z;
    // The lookup is dereferenced at once, so the command table must keep an entry named exactly
    // "skript"; renaming it there means changing it here.
    if (const auto navrat =
            citaj_volanie(*najdi_prikaz(QStringLiteral("skript")), argumenty, vystup, chyby, z))
        return *navrat;
    return skript(z, vystup, chyby, priecinokProgramu, vstup, priprav);
}

// Follows the same path as skript above, with the terminal flag as the extra value that decides
// whether progress is shown. The entry "cennik" must likewise stay in the table.
int cennik(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, bool terminal)
{
    Zadanie z;
    if (const auto navrat =
            citaj_volanie(*najdi_prikaz(QStringLiteral("cennik")), argumenty, vystup, chyby, z))
        return *navrat;
    return cennik(z, vystup, chyby, priecinokProgramu, terminal);
}

} // namespace fumora::cli
