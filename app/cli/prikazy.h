#pragma once

// The command-line program fumora-cli: its subcommands run the core headless,
// with no display and nobody to answer a dialog.

#include <QString>
#include <QStringList>

class QTextStream;

namespace fumora::cli {

// Exit statuses of every subcommand.
enum Navrat : int {
    Hotovo = 0,       // done
    Zlyhanie = 1,     // the run went through but its result is missing
    ChybneVolanie = 2 // wrong arguments, or a control the user could not reach
};

// The program's entry. argumenty: without the program's name.
// priecinokProgramu: the executable's folder (the default program folder).
int spusti(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu);

// `fumora-cli zostava ...`; argumenty: those after the word "zostava".
int zostava(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
            const QString &priecinokProgramu);

// `fumora-cli ponuka ...`; argumenty: those after the word "ponuka".
int ponuka(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu);

// The usage texts that --help prints.
QString navod();
QString navod_zostava();
QString navod_ponuka();

} // namespace fumora::cli
