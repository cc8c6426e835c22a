// `fumora-cli generuj`: the batch generator headless. The input table is read
// as "Otvoriť" reads it, the run drives the main window row by row as the
// window's "generovať" does, and the table is written as "Uložiť" writes it.

#include "app/cli/beh.h"
#include "app/cli/prikazy.h"
#include "app/cli/tabulka.h"
#include "beh/aplikacia.h"
#include "tables/funkcie.h"
#include "tables/pubstrgrid.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <unistd.h>

namespace fumora::cli {

namespace {

// The two files; the reason when they are not.
std::optional<QString> over_subory(const QStringList &subory)
{
    // The count is tested first. generuj() relies on it when it takes the arguments at 0 and 1.
    if (subory.size() != 2)
        return QStringLiteral("Čakám dva súbory: VSTUP.csv a VÝSTUP.csv. Návod: "
                              "fumora-cli generuj --help");
    for (const QString &s : subory)
        if (s.isEmpty())
            return QStringLiteral("Názov súboru je prázdny.");
    return std::nullopt;
}

// A progress line belongs on a person's screen, not in a log.
bool na_terminali(QTextStream &chyby)
{
    // The cast gives null when the stream writes to a string or another device, and handle() is -1
    // for a file without a descriptor. Both count as "no terminal", so isatty() is asked only
    // about a real descriptor.
    const auto *f = qobject_cast<QFile *>(chyby.device());
    return f && f->handle() >= 0 && isatty(f->handle());
}

// The two program exceptions carry their text as a QString, so it is taken from there directly.
// For other exceptions what() is read as text in the local 8-bit encoding.
QString dovod(const std::exception &e)
{
    if (const auto *g = dynamic_cast<const EPubStrGridError *>(&e))
        return g->Message();
    if (const auto *io = dynamic_cast<const EInOutError *>(&e))
        return io->sprava;
    return QString::fromLocal8Bit(e.what());
}

} // namespace

QString navod_generuj()
{
    // The column order and the exit codes described here have to follow the generator and
    // generuj() when those change.
    return QStringLiteral(
        "Použitie: fumora-cli generuj --cesta PRIEČINOK VSTUP.csv VÝSTUP.csv\n"
        "\n"
        "Generátor zostáv bez okna: načíta tabuľku VSTUP.csv tak ako tlačidlo \"Otvoriť\"\n"
        "okna \"FUMORA Generátor\", každý riadok OMNA (stĺpce system; prieduch; sachta; dn1;\n"
        "dn2; vyska; nap1; nap2 po vlastnom texte) vytvorí v hlavnom okne ako používateľ\n"
        "a výsledky (názov, hmotnosti, cena s DPH, výška, DN, názov zostavy, cena bez DPH)\n"
        "zapíše do stĺpcov za vstupmi; tabuľku uloží do VÝSTUP.csv tak ako \"Uložiť\".\n"
        "Riadky iných systémov zostanú bez zmeny; riadok s DN, ktoré nie je v zozname,\n"
        "zostane bez výsledkov a vypíše sa medzi vynechanými.\n"
        "\n"
        "  --cesta PRIEČINOK   priečinok programu (settings, obr, ponuky); bez voľby\n"
        "                      premenná FUMORA_CESTA, inak priečinok fumora-cli\n"
        "  VSTUP.csv           vstupná tabuľka (bodkočiarky, Windows-1250)\n"
        "  VÝSTUP.csv          výstupná tabuľka; môže byť ten istý súbor\n"
        "  -h, --help          vypíše tento návod\n"
        "\n"
        "Na štandardný výstup vypíše počet zostáv a vynechané riadky, správy na chybový\n"
        "výstup; na termináli aj riadok s priebehom.\n"
        "\n"
        "Návratový kód: 0 generovanie prebehlo; 1 súbor sa nedá načítať alebo zapísať,\n"
        "alebo sa generovanie zastavilo; 2 chybná voľba alebo priečinok programu.\n");
}

// Loads, runs and saves through the generator window. A bad call or folder ends before the program
// is built, and a load error ends before the run, so in those cases the output file is not
// touched.
int generuj(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
            const QString &priecinokProgramu)
{
    if (const auto chyba = over_subory(z.argumenty)) {
        chyby << *chyba << QLatin1Char('\n');
        return ChybneVolanie;
    }
    int navrat = Hotovo;
    const std::optional<QString> cesta = priecinok_behu(z, priecinokProgramu, chyby, navrat);
    if (!cesta)
        return navrat;
    const QStringList &subory = z.argumenty;
    // Both names are made absolute before the program starts, so they refer to the folder the
    // command was called from. Error messages still quote the name as it was typed.
    const QString vstup = cesta_z_prikazoveho_riadku(subory.at(0));
    const QString vystupny = cesta_z_prikazoveho_riadku(subory.at(1));

    ProgramBehu program(*cesta, z.hodiny);
    DialogyBehu &dialogy = program.dialogy;
    Aplikacia &app = program.app;
    TGenerator &g = *app.Generator;

    try {
        g.nacitaj(vstup);
    } catch (const std::exception &e) {
        chyby << QStringLiteral("Súbor >%1< sa nedá načítať: %2\n").arg(subory.at(0), dovod(e));
        return Zlyhanie;
    }

    // Asked once, since the stream does not change during the run.
    const bool terminal = na_terminali(chyby);
    // Attached before the run, which calls it as it goes. "\r" goes back to the start of the line,
    // so each step overwrites the one before, as in "Riadok 3 z 120". With no line break to push
    // it out, the text needs the flush.
    g.spracujUdalosti = [&] {
        if (terminal)
            chyby << QStringLiteral("\rRiadok %1 z %2")
                         .arg(g.ProgressBar1.Position())
                         .arg(g.ProgressBar1.Max())
                  << Qt::flush;
    };
    const TGenerator::Beh beh = g.generovaťClick();
    // Closes the progress line, or the first message would be written onto its end.
    if (terminal)
        chyby << QLatin1Char('\n');
    // Messages go to the error stream, which leaves the standard output with just the summary.
    for (const QString &s : dialogy.spravy())
        chyby << s << QLatin1Char('\n');

    // Saved even when the run stopped early. The stop is reported later, through the exit status.
    try {
        g.uloz(vystupny);
    } catch (const std::exception &e) {
        chyby << QStringLiteral("Súbor >%1< sa nedá zapísať: %2\n").arg(subory.at(1), dovod(e));
        return Zlyhanie;
    }
    QStringList vynechane;
    // These are the row numbers as the generator reports them, joined into one line, for example
    // "4, 9".
    for (int r : beh.vynechane)
        vynechane << QString::number(r);
    vystup << QStringLiteral("Vygenerované zostavy: %1\n").arg(beh.zostavy);
    if (!vynechane.isEmpty())
        vystup << QStringLiteral("Vynechané riadky (DN nie je v zozname alebo chýba výška): %1\n")
                      .arg(vynechane.join(QStringLiteral(", ")));
    // Skipped rows do not make the run a failure. Only a non-empty zastavene does, and by then the
    // table has been written.
    return beh.zastavene.isEmpty() ? Hotovo : Zlyhanie;
}

} // namespace fumora::cli
