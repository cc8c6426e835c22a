// `fumora-cli ponuky`: the quotes of the program folder's quotes folder, as
// the window "Nájsť ponuku" lists them, optionally narrowed by a search text.

#include "app/cli/beh.h"
#include "app/cli/prikazy.h"
#include "app/cli/tabulka.h"
#include "quote/stav_ponuky.h"
#include "quote/zoznam_ponuk.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>

namespace fumora::cli {

namespace {

// The caller passes in the day, so every quote of one listing is judged against the same date when
// po_platnosti is worked out, even if the run crosses midnight.
QJsonObject ponuka_json(const ZhrnutiePonuky &z, const QDate &dnes)
{
    // A quote with a reason in chyba gets an empty state name, so whatever z.stav holds in that
    // case is not presented as a real state.
    return QJsonObject{
        {QStringLiteral("stav"), z.chyba.isEmpty() ? nazov_stavu(z.stav) : QString()},
        {QStringLiteral("stav_datum"), z.stav_datum},
        {QStringLiteral("pripomenut"), z.pripomenut},
        {QStringLiteral("po_platnosti"), po_platnosti(z, dnes)},
        {QStringLiteral("subor"), QFileInfo(z.subor).fileName()},
        {QStringLiteral("cislo"), z.cislo},
        {QStringLiteral("nazov"), z.nazov},
        {QStringLiteral("zakaznik"), z.zakaznik},
        {QStringLiteral("datum"), z.datum},
        {QStringLiteral("system"), z.system},
        {QStringLiteral("dn"), z.dn},
        {QStringLiteral("vyska"), z.vyska},
        {QStringLiteral("cena_s_DPH"), z.cena_s_DPH},
        {QStringLiteral("chyba"), z.chyba},
    };
}

// Collects all cells first, heading row included, because the column widths are known only once
// the longest cell of each column has been seen. An empty list still gives the heading row and the
// closing count.
QString ponuky_text(const std::vector<const ZhrnutiePonuky *> &zoznam)
{
    // Pocet serves as the number of columns, so the values of StlpecPonuky must run from 0 up to
    // it without gaps.
    const int stlpcov = int(StlpecPonuky::Pocet);
    std::vector<QStringList> riadky;
    QStringList nadpisy;
    for (int c = 0; c < stlpcov; ++c)
        nadpisy << nadpis_stlpca(StlpecPonuky(c));
    riadky.push_back(nadpisy);
    for (const ZhrnutiePonuky *z : zoznam) {
        QStringList r;
        for (int c = 0; c < stlpcov; ++c)
            r << text_stlpca(*z, StlpecPonuky(c));
        riadky.push_back(r);
    }
    // Each width is that of the longest cell in its column: "DN", "80" and "150" give 3, and the
    // two shorter cells are padded to it.
    std::vector<int> sirky(std::size_t(stlpcov), 0);
    for (const QStringList &r : riadky)
        for (int c = 0; c < stlpcov; ++c)
            sirky[std::size_t(c)] = std::max(sirky[std::size_t(c)], int(r.at(c).size()));
    QString text;
    for (const QStringList &r : riadky) {
        QStringList bunky;
        for (int c = 0; c < stlpcov; ++c)
            bunky << r.at(c).leftJustified(sirky[std::size_t(c)]);
        text += bunky.join(QStringLiteral("  ")).trimmed() + QLatin1Char('\n');
    }
    return text +
           s_poctom(qint64(zoznam.size()), QStringLiteral("ponuka"), QStringLiteral("ponuky"),
                    QStringLiteral("ponúk")) +
           QLatin1Char('\n');
}

} // namespace

QString navod_ponuky()
{
    return QStringLiteral(
        "Použitie: fumora-cli ponuky --cesta PRIEČINOK [--hladaj TEXT] [--stav STAV] [--json]\n"
        "\n"
        "Vypíše cenové ponuky (súbory .fcp) priečinka ponuky programu tak ako okno\n"
        "\"Nájsť ponuku\": číslo, názov, zákazníka, dátumy, systém, DN, výšku a cenu s DPH.\n"
        "Súbor, ktorý sa nedá prečítať, je v zozname s dôvodom.\n"
        "\n"
        "  --cesta PRIEČINOK   priečinok programu (settings, obr, ponuky); bez voľby\n"
        "                      premenná FUMORA_CESTA, inak priečinok fumora-cli\n"
        "  --hladaj TEXT       len ponuky, ktorých číslo, názov, zákazník, systém alebo\n"
        "                      súbor obsahuje každé slovo textu (bez ohľadu na diakritiku\n"
        "                      a veľkosť písmen: \"stastny\" nájde \"Šťastný\")\n"
        "  --stav STAV         len ponuky v tomto stave (Rozpracovaná, Odoslaná, Prijatá,\n"
        "                      Zamietnutá, Objednaná; aj bez diakritiky)\n"
        "  --json              jeden objekt JSON: ponuky (subor, cislo, nazov, zakaznik,\n"
        "                      datum, system, dn, vyska, cena_s_DPH, chyba, stav,\n"
        "                      stav_datum, pripomenut, po_platnosti)\n"
        "  -h, --help          vypíše tento návod\n"
        "\n"
        "Návratový kód: 0 zoznam je vypísaný (aj prázdny); 1 priečinok programu sa\n"
        "nedá použiť; 2 chybná voľba (aj neznámy stav).\n");
}

// Checks the state filter before the program folder is resolved, so an unknown state ends with
// ChybneVolanie before any quote is read. A search that finds nothing still returns Hotovo.
int ponuky(const Zadanie &zadanie, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu)
{
    std::optional<StavPonuky> stav;
    if (const auto text = zadanie.hodnota(QStringLiteral("--stav"))) {
        stav = stav_z_nazvu(*text);
        if (!stav) {
            // Both values go in through one arg call, so a "%2" typed by the user stays as it is
            // and is not replaced by the list of states.
            chyby << QStringLiteral("Neznámy stav ponuky >%1<; stavy sú: %2.\n")
                         .arg(*text, nazvy_stavov().join(QStringLiteral(", ")));
            return ChybneVolanie;
        }
    }
    int navrat = Hotovo;
    const std::optional<QString> cesta = priecinok_behu(zadanie, priecinokProgramu, chyby, navrat);
    if (!cesta)
        return navrat;
    // A clock set in zadanie takes precedence over the system clock, which lets a caller fix the
    // day; an empty hodiny means the real date.
    const QDate dnes = (zadanie.hodiny ? zadanie.hodiny() : QDateTime::currentDateTime()).date();

    // The filtered list below holds pointers into this vector, so it must stay alive and unchanged
    // until the output is written.
    const std::vector<ZhrnutiePonuky> vsetky =
        zoznam_ponuk(QDir(*cesta).filePath(QStringLiteral("ponuky")));
    const QString hladaj = zadanie.hodnota(QStringLiteral("--hladaj")).value_or(QString());
    std::vector<const ZhrnutiePonuky *> zoznam;
    // Unreadable quotes can pass the text search alone, but any --stav filter drops them, since
    // their state is not known.
    for (const ZhrnutiePonuky &z : vsetky)
        if (vyhovuje(z, hladaj) && (!stav || (z.chyba.isEmpty() && z.stav == *stav)))
            zoznam.push_back(&z);

    if (zadanie.ma(QStringLiteral("--json"))) {
        QJsonArray j;
        for (const ZhrnutiePonuky *z : zoznam)
            j.append(ponuka_json(*z, dnes));
        vystup << QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("ponuky"), j}})
                                        .toJson(QJsonDocument::Indented));
    } else {
        vystup << ponuky_text(zoznam);
    }
    return Hotovo;
}

} // namespace fumora::cli
