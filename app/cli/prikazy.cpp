#include "app/cli/prikazy.h"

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
        "               a vypíše jej špecifikáciu\n"
        "  skript       vykoná kroky používateľa zo skriptu a vypíše stav, kde si ho\n"
        "               skript žiada\n"
        "  verzia       overí dostupnosť novej verzie programu (a stiahne ju)\n"
        "  aktualizuj   zlúči súbory aktualizácie do databázy\n"
        "  ponuka       otvorí (a prípadne uloží) súbor cenovej ponuky a vypíše ho\n"
        "  ponuky       vypíše cenové ponuky priečinka ponuky (a vyhľadá v nich)\n"
        "  pdf          otvorí cenovú ponuku a zapíše jej tlačové strany do PDF\n"
        "\n"
        "Voľby:\n"
        "  -h, --help   vypíše tento návod\n"
        "\n"
        "Návod k príkazu: fumora-cli PRÍKAZ --help\n");
}

int spusti(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu)
{
    if (argumenty.isEmpty()) {
        chyby << navod();
        return ChybneVolanie;
    }
    const QString &prikaz = argumenty.first();
    if (prikaz == QLatin1String("-h") || prikaz == QLatin1String("--help")) {
        vystup << navod();
        return Hotovo;
    }
    if (prikaz == QLatin1String("zostava"))
        return zostava(argumenty.mid(1), vystup, chyby, priecinokProgramu);
    if (prikaz == QLatin1String("skript"))
        return skript(argumenty.mid(1), vystup, chyby, priecinokProgramu);
    if (prikaz == QLatin1String("verzia"))
        return verzia(argumenty.mid(1), vystup, chyby, priecinokProgramu);
    if (prikaz == QLatin1String("aktualizuj"))
        return aktualizuj(argumenty.mid(1), vystup, chyby, priecinokProgramu);
    if (prikaz == QLatin1String("ponuka"))
        return ponuka(argumenty.mid(1), vystup, chyby, priecinokProgramu);
    if (prikaz == QLatin1String("ponuky"))
        return ponuky(argumenty.mid(1), vystup, chyby, priecinokProgramu);
    if (prikaz == QLatin1String("pdf"))
        return pdf(argumenty.mid(1), vystup, chyby, priecinokProgramu);
    chyby << QStringLiteral("Neznámy príkaz >%1<. Návod: fumora-cli --help\n").arg(prikaz);
    return ChybneVolanie;
}

} // namespace fumora::cli
