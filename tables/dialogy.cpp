/*
 * Turns message, input and file requests into calls on the dialogs held by the run's Prostredie,
 * and implements the scripted dialogs used without a GUI. The free functions only pack their
 * arguments and pass them on. ZaznamDialogy first records each request, then takes at most one
 * answer from the front of a single queue shared by all kinds of dialog, so a script must list its
 * answers in the order the dialogs come up.
 */
#include "tables/dialogy.h"

#include "tables/prostredie.h"

namespace fumora {

QString nazov_tlacidla(Tlacidlo t)
{
    switch (t) {
    case Tlacidlo::Ok:
        return QStringLiteral("OK");
    case Tlacidlo::Cancel:
        return QStringLiteral("Zrušiť");
    case Tlacidlo::Yes:
        return QStringLiteral("Áno");
    case Tlacidlo::No:
        return QStringLiteral("Nie");
    case Tlacidlo::Abort:
        return QStringLiteral("Prerušiť");
    case Tlacidlo::Retry:
        return QStringLiteral("Opakovať");
    case Tlacidlo::Ignore:
        return QStringLiteral("Ignorovať");
    case Tlacidlo::All:
        return QStringLiteral("Všetko");
    case Tlacidlo::NoToAll:
        return QStringLiteral("Nie všetkým");
    case Tlacidlo::YesToAll:
        return QStringLiteral("Áno všetkým");
    case Tlacidlo::Close:
        return QStringLiteral("Zavrieť");
    }
    // Reached only by a value outside the enumerators; the caption is then empty.
    return {};
}

Tlacidlo unikove_tlacidlo(const QList<Tlacidlo> &tlacidla)
{
    // The position in the list decides, not the kind: Yes, No, Cancel gives No.
    for (Tlacidlo t : tlacidla)
        if (t == Tlacidlo::Cancel || t == Tlacidlo::No || t == Tlacidlo::Abort)
            return t;
    return tlacidla.isEmpty() ? Tlacidlo::Ok : tlacidla.first();
}

void ShowMessage(Prostredie &p, const QString &text)
{
    p.dialogy().sprava({DruhSpravy::Vlastna, {}, text, {Tlacidlo::Ok}});
}

Tlacidlo MessageDlg(Prostredie &p, const QString &text, DruhSpravy druh,
                    const QList<Tlacidlo> &tlacidla, const QString &titulok)
{
    return p.dialogy().sprava({druh, titulok, text, tlacidla});
}

std::optional<QString> InputBox(Prostredie &p, const QString &titulok, const QString &vyzva,
                                const QString &predvolene, bool skryte)
{
    return p.dialogy().vstup(titulok, vyzva, predvolene, skryte);
}

QString nazov_tlacidla(const Sprava &sprava, qsizetype i)
{
    // nazvy may be shorter than tlacidla or hold empty entries; such a button falls back to its
    // standard caption, and an index past both lists gives an empty text. The index must not be
    // negative.
    if (i < sprava.nazvy.size() && !sprava.nazvy.at(i).isEmpty())
        return sprava.nazvy.at(i);
    return i < sprava.tlacidla.size() ? nazov_tlacidla(sprava.tlacidla.at(i)) : QString();
}

Tlacidlo MessageDlg(Prostredie &p, const QString &text, DruhSpravy druh,
                    const QList<Tlacidlo> &tlacidla, const QStringList &nazvy,
                    const QString &titulok)
{
    return p.dialogy().sprava({druh, titulok, text, tlacidla, nazvy});
}

Tlacidlo ZaznamDialogy::sprava(const fumora::Sprava &sprava)
{
    QStringList nazvy;
    for (qsizetype i = 0; i < sprava.tlacidla.size(); ++i)
        nazvy << nazov_tlacidla(sprava, i);
    m_zaznamy.append({Zaznam::Sprava, sprava.titulok, sprava.text, {}, nazvy});
    const Tlacidlo prve = sprava.tlacidla.isEmpty() ? Tlacidlo::Ok : sprava.tlacidla.first();
    if (m_odpovede.empty())
        return prve;
    // Copied before the pop, which destroys the queue's element. The scripted button is returned
    // even if the message does not offer it.
    Odpoved o = m_odpovede.front();
    m_odpovede.pop_front();
    if (const auto *t = std::get_if<Tlacidlo>(&o))
        return *t;
    // A text answer at the front is used up all the same, and the message gets its first button.
    return prve;
}

std::optional<QString> ZaznamDialogy::textovaOdpoved()
{
    if (m_odpovede.empty())
        return std::nullopt;
    std::optional<QString> text;
    // A button at the front leaves the text unset, so it reads as a cancel and is still removed
    // below. The pointer leads into the queue, hence the move before the pop.
    if (auto *t = std::get_if<std::optional<QString>>(&m_odpovede.front()))
        text = std::move(*t);
    m_odpovede.pop_front();
    return text;
}

std::optional<QString> ZaznamDialogy::vstup(const QString &titulok, const QString &vyzva,
                                            const QString &, bool)
{
    // The proposed text is neither recorded nor used as an answer.
    m_zaznamy.append({Zaznam::Vstup, titulok, vyzva});
    return textovaOdpoved();
}

std::optional<QString> ZaznamDialogy::otvorSubor(const VyberSuboru &vyber)
{
    m_zaznamy.append({Zaznam::Otvor, vyber.titulok, vyber.nazov, vyber.priecinok});
    return textovaOdpoved();
}

std::optional<QString> ZaznamDialogy::ulozSubor(const VyberSuboru &vyber)
{
    // The scripted path is returned as it stands; pripona is not added to it.
    m_zaznamy.append({Zaznam::Uloz, vyber.titulok, vyber.nazov, vyber.priecinok});
    return textovaOdpoved();
}

QStringList ZaznamDialogy::spravy() const
{
    QStringList texty;
    for (const Zaznam &z : m_zaznamy)
        if (z.druh == Zaznam::Sprava)
            texty.append(z.text);
    return texty;
}

} // namespace fumora
