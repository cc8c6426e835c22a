/*
 * Keeps a run's folder, clock and dialogs, with fallbacks for the last two, and normalises the
 * paths built on that folder.
 */
#include "tables/prostredie.h"

#include "tables/dialogy.h"

namespace fumora {

Prostredie::Prostredie(const QString &priecinok, std::function<QDateTime()> hodiny,
                       Dialogy *dialogy)
    : m_hodiny(std::move(hodiny))
    , m_dialogy(dialogy)
    , m_predvolene(std::make_unique<ZaznamDialogy>())
{
    nastavCestu(priecinok);
}

// Defined here because the header only forward-declares ZaznamDialogy, and unique_ptr needs the
// complete type to delete it.
Prostredie::~Prostredie() = default;

void Prostredie::nastavCestu(const QString &priecinok)
{
    QString c = skutocna_cesta(priecinok);
    // A lone "/" is kept, so the root folder does not become an empty path.
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    m_cesta = c;
}

QString Prostredie::subor(const QString &relativna) const
{
    return skutocna_cesta(m_cesta + QLatin1Char('/') + relativna);
}

QDateTime Prostredie::teraz() const
{
    return m_hodiny ? m_hodiny() : QDateTime::currentDateTime();
}

void Prostredie::nastavHodiny(std::function<QDateTime()> hodiny)
{
    m_hodiny = std::move(hodiny);
}

Dialogy &Prostredie::dialogy() const
{
    return m_dialogy ? *m_dialogy : *m_predvolene;
}

void Prostredie::nastavDialogy(Dialogy *dialogy)
{
    m_dialogy = dialogy;
}

QString skutocna_cesta(const QString &cesta)
{
    QString c = cesta;
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool unc = c.startsWith(QLatin1String("//"));
    // One pass only halves a run of separators: "a////b" becomes "a//b", then "a/b".
    while (c.contains(QLatin1String("//")))
        c.replace(QLatin1String("//"), QLatin1String("/"));
    // The loop also shortened the leading pair of a network path, so one "/" is put back.
    if (unc)
        c.prepend(QLatin1Char('/'));
    return c;
}

} // namespace fumora
