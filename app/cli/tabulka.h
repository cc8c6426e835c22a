#pragma once

// The subcommands of fumora-cli as one table, and the one parser that reads
// a call by its row. A subcommand is a row and a handler; its options are
// read here, its handler only checks what the values mean.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QTextStream;

namespace fumora {
class TFUMORA_systems;
}

namespace fumora::cli {

// How an option takes its value. "--volba=hodnota" and "--volba hodnota"
// are the same; a word that looks like an option is never a value.
enum class Druh {
    Prepinac,     // no value; given again changes nothing, but each time is in the order
    Hodnota,      // a value, once
    MoznaHodnota, // a value or none (--uloz [SÚBOR]), once
    Opakovana,    // a value, any number of times
};

struct Volba
{
    QString meno; // with the leading "--"
    Druh druh;
};

// A call as read: the options in the order given, and the other words.
struct Zadanie
{
    struct Vyskyt
    {
        QString volba;
        std::optional<QString> hodnota;
    };
    std::vector<Vyskyt> volby;
    QStringList argumenty;
    bool pomoc = false;
    // The run's clock; empty: the system's.
    std::function<QDateTime()> hodiny;

    bool ma(const QString &volba) const;
    // The value of an option given once (a MoznaHodnota given bare has none).
    std::optional<QString> hodnota(const QString &volba) const;
    QStringList hodnoty(const QString &volba) const;
};

using Obsluha = int (*)(const Zadanie &zadanie, QTextStream &vystup, QTextStream &chyby,
                        const QString &priecinokProgramu);

// Every row also takes --cesta PRIEČINOK and -h/--help.
struct Prikaz
{
    QString meno;
    QString (*navod)();
    std::vector<Volba> volby;
    bool argumenty; // takes words that are not options (files)
    bool pisma;     // writes a PDF, so needs a QGuiApplication (fonts)
    Obsluha obsluha;
};

const std::vector<Prikaz> &prikazy();
const Prikaz *najdi_prikaz(const QString &meno);

// Reads the call by the row. The exit status when the run ends here: the
// help printed to vystup, or a wrong call with its reason printed to chyby.
std::optional<int> citaj_volanie(const Prikaz &prikaz, const QStringList &argumenty,
                                 QTextStream &vystup, QTextStream &chyby, Zadanie &zadanie);

// The run's program folder (beh/prikazovy_riadok.h) from the call's --cesta,
// as an absolute path. Nothing when it is missing (navrat: ChybneVolanie)
// or the code page is not there (Zlyhanie); the reason goes to chyby.
std::optional<QString> priecinok_behu(const Zadanie &zadanie, const QString &priecinokProgramu,
                                      QTextStream &chyby, int &navrat);

// The handlers, each beside its command's help text.
int zostava(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
            const QString &priecinokProgramu);
int ponuka(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu);
int ponuky(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu);
int pdf(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
        const QString &priecinokProgramu);
int generuj(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
            const QString &priecinokProgramu);
int skript(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, QTextStream *vstup,
           const std::function<void(TFUMORA_systems &)> &priprav);
int verzia(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu);
int aktualizuj(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
               const QString &priecinokProgramu);
int porovnaj(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
             const QString &priecinokProgramu);
int cennik(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, bool terminal);

} // namespace fumora::cli
