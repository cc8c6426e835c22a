#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <variant>

namespace fumora {

class Prostredie;

enum class Tlacidlo { Ok, Cancel, Yes, No, Abort, Retry, Ignore, All, NoToAll, YesToAll, Close };

enum class DruhSpravy { Informacia, Varovanie, Chyba, Otazka, Vlastna };

struct Sprava
{
    DruhSpravy druh = DruhSpravy::Informacia;
    QString titulok;
    QString text;
    QList<Tlacidlo> tlacidla{Tlacidlo::Ok};
    // Captions of the buttons, in their order, where the standard ones do
    // not say what they do; empty: the standard captions.
    QStringList nazvy = {};
};

// The caption of the i-th button of a message.
QString nazov_tlacidla(const Sprava &sprava, qsizetype i);

struct VyberSuboru
{
    QString titulok;
    QString priecinok; // starting folder, a real path
    QString nazov;     // proposed file name
    QString filter;    // Qt filter text, e.g. "Ponuky (*.fcp)"
    QString pripona;   // default extension without the dot, for a name typed without one
};

// Every message box, input box and file dialog goes through here: the GUI
// shows real dialogs, headless runs record the texts and answer from a script.
class Dialogy
{
public:
    virtual ~Dialogy() = default;
    // Modal message; returns the button pressed.
    virtual Tlacidlo sprava(const Sprava &sprava) = 0;
    // Input box; nothing on cancel.
    virtual std::optional<QString> vstup(const QString &titulok, const QString &vyzva,
                                         const QString &predvolene, bool skryte) = 0;
    virtual std::optional<QString> otvorSubor(const VyberSuboru &vyber) = 0;
    virtual std::optional<QString> ulozSubor(const VyberSuboru &vyber) = 0;
};

// The caption a message box shows on a button.
QString nazov_tlacidla(Tlacidlo tlacidlo);
// The answer of a message box closed with Esc or its close button: the first
// Cancel, No or Abort among its buttons, else its first button.
Tlacidlo unikove_tlacidlo(const QList<Tlacidlo> &tlacidla);

// Through the run's dialogs.
// ShowMessage: an information box with one OK button.
void ShowMessage(Prostredie &p, const QString &text);
// MessageDlg: a box of the given kind and buttons; returns the button pressed.
Tlacidlo MessageDlg(Prostredie &p, const QString &text, DruhSpravy druh,
                    const QList<Tlacidlo> &tlacidla, const QString &titulok = {});
// A question whose buttons carry their own captions (nazvy, in the order of
// tlacidla); returns the button pressed.
Tlacidlo MessageDlg(Prostredie &p, const QString &text, DruhSpravy druh,
                    const QList<Tlacidlo> &tlacidla, const QStringList &nazvy,
                    const QString &titulok);
std::optional<QString> InputBox(Prostredie &p, const QString &titulok, const QString &vyzva,
                                const QString &predvolene = {}, bool skryte = false);

// Headless dialogs: records what was asked and answers from a queue of
// scripted answers; with the queue empty, a message gets its first button,
// an input box and a file dialog get a cancel.
class ZaznamDialogy : public Dialogy
{
public:
    struct Zaznam
    {
        enum Druh { Sprava, Vstup, Otvor, Uloz } druh;
        QString titulok;
        QString text;              // message text, prompt, or proposed file name
        QString priecinok = {};    // a file dialog's starting folder
        QStringList tlacidla = {}; // a message's button captions
    };
    using Odpoved = std::variant<Tlacidlo, std::optional<QString>>;

    Tlacidlo sprava(const fumora::Sprava &sprava) override;
    std::optional<QString> vstup(const QString &titulok, const QString &vyzva,
                                 const QString &predvolene, bool skryte) override;
    std::optional<QString> otvorSubor(const VyberSuboru &vyber) override;
    std::optional<QString> ulozSubor(const VyberSuboru &vyber) override;

    void odpovedz(Tlacidlo tlacidlo) { m_odpovede.push_back(tlacidlo); }
    void odpovedz(std::optional<QString> text) { m_odpovede.push_back(std::move(text)); }

    const QList<Zaznam> &zaznamy() const { return m_zaznamy; }
    // The texts of the message boxes shown, in order.
    QStringList spravy() const;
    void vymaz()
    {
        m_zaznamy.clear();
        m_odpovede.clear();
    }

private:
    std::optional<QString> textovaOdpoved();

    QList<Zaznam> m_zaznamy;
    std::deque<Odpoved> m_odpovede;
};

} // namespace fumora
