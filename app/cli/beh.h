#pragma once

// What the subcommands of fumora-cli share: the run's program folder and
// dialogs, the main window without the sign-in, controls brought within reach
// as a user brings them, and the state of the window printed as text or JSON.

#include "beh/aplikacia.h"
#include "beh/bez_okna.h"
#include "beh/linux_platforma.h"
#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class QTextStream;

#include <optional>
#include <utility>
#include <vector>

namespace fumora {
class TFUMORA_systems;
class TFormular;
class TOvladac;
} // namespace fumora

namespace fumora::cli {

// The run's dialogs: recorded; a message gets its first button; the next
// open and save dialog each get the answer given for it (once), any other a
// cancel. Messages never take a file dialog's answer.
class DialogyBehu : public ZaznamDialogy
{
public:
    void odpovedOtvor(std::optional<QString> subor) { m_otvor = std::move(subor); }
    void odpovedUloz(std::optional<QString> subor) { m_uloz = std::move(subor); }

    std::optional<QString> otvorSubor(const VyberSuboru &vyber) override
    {
        ZaznamDialogy::otvorSubor(vyber);
        return std::exchange(m_otvor, std::nullopt);
    }
    std::optional<QString> ulozSubor(const VyberSuboru &vyber) override
    {
        ZaznamDialogy::ulozSubor(vyber);
        return std::exchange(m_uloz, std::nullopt);
    }

private:
    std::optional<QString> m_otvor;
    std::optional<QString> m_uloz;
};

// A subcommand's program on the run's folder: recorded dialogs, the main
// window as zobraz_bez_prihlasenia leaves it. No marker or document is ever
// asked for: the run is alone by design.
struct ProgramBehu
{
    explicit ProgramBehu(const QString &cesta, std::function<QDateTime()> hodiny = {})
        : beh(cesta, dialogy, std::move(hodiny))
        , app(beh.app)
    {}

    DialogyBehu dialogy;
    beh::BehBezOkna beh;
    Aplikacia &app;
};

// Brings the control within the user's reach as a person would: a tab page
// it lies on is brought forward. The reason when the user cannot reach it.
std::optional<QString> dosiahni(TFormular &okno, TOvladac &ovladac);

// A file named on the command line as a dialog would answer it: a full path
// (relative names are taken from the current folder); empty stays empty.
QString cesta_z_prikazoveho_riadku(const QString &subor);

// The specification rows with a code, every cell.
std::vector<QStringList> riadky(const TFUMORA_systems &o);
QJsonArray riadky_json(const TFUMORA_systems &o);
// Why each of those rows is there, one text a row in the same order.
QJsonArray povod_json(const TFUMORA_systems &o);
// The main values of the assembly and the quote, by control name.
QJsonObject hodnoty_json(const TFUMORA_systems &o);
// The assembly at this moment: specification rows, the main values, every
// check box, radio button and list of the component panels, and the messages.
QJsonObject stav_json(TFUMORA_systems &o, const QStringList &spravy);
// Specification (code, name, count and prices), main values and messages as
// plain text.
QString stav_text(const TFUMORA_systems &o, const QStringList &spravy);

// A wrong call: the reason, for exit status ChybneVolanie.
struct ChybnaVolba
{
    QString sprava;
};

} // namespace fumora::cli
