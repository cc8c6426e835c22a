#pragma once

// The command-line program fumora-cli: its subcommands run the core headless,
// with no display and nobody to answer a dialog.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

namespace fumora {
class TFUMORA_systems;
}

namespace fumora::cli {

// Exit statuses of every subcommand.
enum Navrat : int {
    Hotovo = 0,       // done
    Zlyhanie = 1,     // the run went through but its result is missing
    ChybneVolanie = 2 // wrong arguments, or a control the user could not reach
};

// The program's entry. argumenty: without the program's name.
// priecinokProgramu: the executable's folder (the default program folder);
// hodiny: the runs' clock (empty: the system's).
int spusti(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, std::function<QDateTime()> hodiny = {});

// The command writes a PDF and so needs a QGuiApplication (fonts, the PDF
// writer); the others run on a QCoreApplication.
bool potrebuje_pisma(const QString &prikaz);

// `fumora-cli skript ...`; argumenty: those after the word "skript". The
// script comes from the file named, or from vstup (standard input when null).
// priprav runs once the program has started, before the first line (tests
// stand in there for what the program does not have yet).
int skript(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, QTextStream *vstup = nullptr,
           const std::function<void(TFUMORA_systems &)> &priprav = {});
// `fumora-cli cennik ...`; the price list shows its progress line on stderr
// when terminal is set.
int cennik(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, bool terminal);

// The usage texts that --help prints.
QString navod();
QString navod_zostava();
QString navod_skript();
QString navod_verzia();
QString navod_aktualizuj();
QString navod_ponuka();
QString navod_generuj();
QString navod_ponuky();
QString navod_pdf();
QString navod_porovnaj();
QString navod_cennik();

} // namespace fumora::cli
