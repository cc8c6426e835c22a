#pragma once

// What the subcommands that drive the main window share: the program started
// headless, controls brought within reach as a user brings them, and the
// state of the assembly printed as text or JSON.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace fumora {
class Aplikacia;
class Dialogy;
class TFUMORA_systems;
class TFormular;
class TOvladac;
} // namespace fumora

namespace fumora::cli {

// The main window as the start-up leaves it for a new quote, but without the
// second-copy guard, the update check and the sign-in: nobody is there to
// answer them, and a command-line run neither needs nor prints a code. The
// user data stay as the folder holds them (the settings dialog does not open).
void zobraz_bez_prihlasenia(Aplikacia &app);

// Brings the control within the user's reach as a person would: a tab page
// it lies on is brought forward. The reason when the user cannot reach it.
std::optional<QString> dosiahni(TFormular &okno, TOvladac &ovladac);

// The assembly at this moment: specification rows (every column of the rows
// with a code), the main values, every check box, radio button and list of
// the component panels, and the messages given.
QJsonObject stav_json(TFUMORA_systems &okno, const QStringList &spravy);
// The same as a table: code, name, count and prices, then the values and the
// messages.
QString stav_text(const TFUMORA_systems &okno, const QStringList &spravy);

// Points the process's program folder and dialogs at one run, and back.
class Prostredie_behu
{
public:
    Prostredie_behu(const QString &cesta, Dialogy &dialogy);
    ~Prostredie_behu();
    Prostredie_behu(const Prostredie_behu &) = delete;
    Prostredie_behu &operator=(const Prostredie_behu &) = delete;

private:
    QString m_cesta;
    Dialogy *m_dialogy;
};

} // namespace fumora::cli
