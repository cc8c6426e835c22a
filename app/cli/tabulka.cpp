/*
 * Holds the table of subcommands and reads a command line by the row that belongs to it. The order
 * is najdi_prikaz(), then citaj_volanie(), and the row's handler when that returns no exit status.
 * The parser throws ChybnaVolba at the first wrong word, and citaj_volanie() turns it into a
 * message and a status. Handlers ask the resulting Zadanie for options by name and get their
 * folder from priecinok_behu(). The table is built once and then just read.
 */
#include "app/cli/tabulka.h"

#include "app/cli/beh.h"
#include "app/cli/prikazy.h"
#include "beh/prikazovy_riadok.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace fumora::cli {

namespace {

Volba prepinac(const char *meno)
{
    return {QLatin1String(meno), Druh::Prepinac};
}
Volba hodnota(const char *meno)
{
    return {QLatin1String(meno), Druh::Hodnota};
}
Volba mozna_hodnota(const char *meno)
{
    return {QLatin1String(meno), Druh::MoznaHodnota};
}
Volba opakovana(const char *meno)
{
    return {QLatin1String(meno), Druh::Opakovana};
}

// A word that the parser reads as an option, never as a value.
bool ako_volba(const QString &slovo)
{
    return slovo.startsWith(QLatin1String("--")) || slovo == QLatin1String("-h");
}

Zadanie citaj(const Prikaz &prikaz, const QStringList &argumenty)
{
    // Copied, because the table is constant and --cesta is added to what the row lists.
    std::vector<Volba> volby = prikaz.volby;
    volby.push_back(hodnota("--cesta"));
    const auto neznama = [&prikaz](const QString &slovo) {
        return ChybnaVolba{QStringLiteral("Neznáma voľba >%1<. Návod: fumora-cli %2 --help")
                               .arg(slovo, prikaz.meno)};
    };

    Zadanie z;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString &slovo = argumenty.at(i);
        // A lone "-" is a plain word here, which lets `skript -` name standard input. Plain words
        // are refused for a command whose row takes none.
        if (!ako_volba(slovo)) {
            if (!prikaz.argumenty)
                throw neznama(slovo);
            z.argumenty << slovo;
            continue;
        }
        QString meno = slovo;
        std::optional<QString> priama; // "--volba=hodnota"
        // Split at the first "=", so "--pocet=dCB_kol90=2" gives "--pocet" and "dCB_kol90=2".
        // "--csv=" gives a value that is present but empty.
        if (const int rovna = int(slovo.indexOf(QLatin1Char('='))); rovna > 0) {
            priama = slovo.mid(rovna + 1);
            meno.truncate(rovna);
        }
        const bool pomoc = meno == QLatin1String("-h") || meno == QLatin1String("--help");
        const auto v = std::find_if(volby.begin(), volby.end(),
                                    [&meno](const Volba &v) { return v.meno == meno; });
        if (!pomoc && v == volby.end())
            throw neznama(slovo);
        // Help stands in no row, so v may be the end iterator and must not be read for it.
        const Druh druh = pomoc ? Druh::Prepinac : v->druh;

        // z holds the options read so far, so the second occurrence is the one refused. Switches
        // and repeatable options pass.
        if ((druh == Druh::Hodnota || druh == Druh::MoznaHodnota) && z.ma(meno))
            throw ChybnaVolba{QStringLiteral("Voľba %1 je zadaná dvakrát.").arg(meno)};
        std::optional<QString> h = priama;
        if (druh == Druh::Prepinac && priama)
            throw ChybnaVolba{QStringLiteral("Voľba %1 nemá hodnotu.").arg(meno)};
        // The next word is taken even by an option that could do without: in `ponuka --uloz a` the
        // "a" is the value of --uloz, not an argument. A value that begins with "--" has to be
        // written after "=".
        if (druh != Druh::Prepinac && !h && i + 1 < argumenty.size() &&
            !ako_volba(argumenty.at(i + 1)))
            h = argumenty.at(++i);
        if ((druh == Druh::Hodnota || druh == Druh::Opakovana) && !h)
            throw ChybnaVolba{QStringLiteral("Voľbe %1 chýba hodnota.").arg(meno)};
        // Reading goes on after a help option, so a wrong option later in the line is still
        // reported instead of the help.
        if (pomoc)
            z.pomoc = true;
        else
            z.volby.push_back({meno, h});
    }
    return z;
}

} // namespace

bool Zadanie::ma(const QString &volba) const
{
    return std::any_of(volby.begin(), volby.end(),
                       [&volba](const Vyskyt &v) { return v.volba == volba; });
}

// Nothing is returned both for an option not given and for one given bare; ma() tells the two
// apart.
std::optional<QString> Zadanie::hodnota(const QString &volba) const
{
    for (const Vyskyt &v : volby)
        if (v.volba == volba)
            return v.hodnota;
    return std::nullopt;
}

QStringList Zadanie::hodnoty(const QString &volba) const
{
    QStringList h;
    for (const Vyskyt &v : volby)
        if (v.volba == volba && v.hodnota)
            h << *v.hodnota;
    return h;
}

std::optional<QString> priecinok_behu(const Zadanie &zadanie, const QString &priecinokProgramu,
                                      QTextStream &chyby, int &navrat)
{
    const QString c =
        priecinok_programu(zadanie.hodnota(QStringLiteral("--cesta")).value_or(QString()),
                           qEnvironmentVariable("FUMORA_CESTA"), priecinokProgramu);
    if (const auto chyba = over_priecinok_programu(c)) {
        chyby << chyba->sprava << QLatin1Char('\n');
        navrat = chyba->kodovanie ? Zlyhanie : ChybneVolanie;
        return std::nullopt;
    }
    // Made absolute, so the result no longer depends on the working directory.
    return QDir(c).absolutePath();
}

const std::vector<Prikaz> &prikazy()
{
    // Built at the first call and kept to the end of the program, so the pointers najdi_prikaz()
    // returns stay valid. The two flags in a row are argumenty, then pisma.
    static const std::vector<Prikaz> tabulka = {
        {QStringLiteral("zostava"),
         navod_zostava,
         {hodnota("--tlacidlo"),
          hodnota("--dn"),
          hodnota("--dn-omna"),
          hodnota("--dn-venta"),
          hodnota("--vyska"),
          hodnota("--napojenie1"),
          hodnota("--napojenie2"),
          hodnota("--farba"),
          hodnota("--pocet-napojeni"),
          prepinac("--dvojplast"),
          hodnota("--tvarnica"),
          hodnota("--zalozenie"),
          hodnota("--kerama-napojenie"),
          hodnota("--kerama-napojenie2"),
          hodnota("--kompletna"),
          hodnota("--mnozstvo"),
          hodnota("--dph"),
          opakovana("--zaskrtni"),
          opakovana("--odskrtni"),
          opakovana("--pocet"),
          opakovana("--vyber"),
          prepinac("--bez-bm"),
          prepinac("--prednastavene"),
          mozna_hodnota("--uloz"),
          prepinac("--json")},
         false,
         false,
         zostava},
        {QStringLiteral("ponuka"),
         navod_ponuka,
         {mozna_hodnota("--uloz"), hodnota("--csv"), prepinac("--json"), hodnota("--stav"),
          hodnota("--pripomenut"), hodnota("--poznamka"), hodnota("--zakazka"),
          hodnota("--objednavka")},
         true,
         false,
         ponuka},
        {QStringLiteral("skript"),
         navod_skript,
         {prepinac("--json")},
         true,
         // A script may print: the font loader needs a GUI application.
         true,
         [](const Zadanie &z, QTextStream &vystup, QTextStream &chyby, const QString &priecinok) {
             // Obsluha is a plain function pointer, so a lambda without captures supplies the two
             // extra parameters. The null stream selects standard input when no file is named.
             return skript(z, vystup, chyby, priecinok, nullptr, {});
         }},
        {QStringLiteral("generuj"), navod_generuj, {}, true, false, generuj},
        {QStringLiteral("verzia"),
         navod_verzia,
         {hodnota("--server"), prepinac("--stiahni")},
         false,
         false,
         verzia},
        {QStringLiteral("aktualizuj"), navod_aktualizuj, {}, false, false, aktualizuj},
        {QStringLiteral("ponuky"),
         navod_ponuky,
         {hodnota("--hladaj"), hodnota("--stav"), prepinac("--json")},
         false,
         false,
         ponuky},
        {QStringLiteral("pdf"),
         navod_pdf,
         {hodnota("--variant"), hodnota("--cena-za-kus"), prepinac("--obrazky"),
          prepinac("--podrobnosti"), prepinac("--vykres"), hodnota("--zakazka")},
         true,
         true,
         pdf},
        {QStringLiteral("porovnaj"),
         navod_porovnaj,
         {hodnota("--vyska"), hodnota("--dn"), opakovana("--tlacidlo"), prepinac("--json")},
         false,
         false,
         porovnaj},
        {QStringLiteral("cennik"),
         navod_cennik,
         {opakovana("--tlacidlo"), hodnota("--vysky"), hodnota("--csv"), hodnota("--pdf")},
         false,
         true,
         [](const Zadanie &z, QTextStream &vystup, QTextStream &chyby, const QString &priecinok) {
             // The progress line is meant for a terminal; with stderr redirected to a file it is
             // left out.
             return cennik(z, vystup, chyby, priecinok, isatty(fileno(stderr)) != 0);
         }},
    };
    return tabulka;
}

const Prikaz *najdi_prikaz(const QString &meno)
{
    for (const Prikaz &p : prikazy())
        if (p.meno == meno)
            return &p;
    return nullptr;
}

// The whole zadanie is replaced, including hodiny, so a clock has to be set after this call. When
// reading fails, zadanie keeps its former content.
std::optional<int> citaj_volanie(const Prikaz &prikaz, const QStringList &argumenty,
                                 QTextStream &vystup, QTextStream &chyby, Zadanie &zadanie)
{
    try {
        zadanie = citaj(prikaz, argumenty);
    } catch (const ChybnaVolba &c) {
        chyby << c.sprava << QLatin1Char('\n');
        return ChybneVolanie;
    }
    // Help wins over missing required options, because those are checked later, by the handler.
    if (zadanie.pomoc) {
        vystup << prikaz.navod();
        return Hotovo;
    }
    return std::nullopt;
}

} // namespace fumora::cli
