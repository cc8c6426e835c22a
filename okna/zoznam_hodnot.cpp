/*
 * Implements two key/value lists: TStringList finds its pairs by cutting text lines at "=", while
 * TValueListEditor stores keys and values separately. Both look keys up linearly, ignoring case,
 * and setValues relies on that lookup to choose between replacing and appending.
 */
#include "okna/zoznam_hodnot.h"

#include "tables/kodovanie.h"

namespace fumora {

QString TStringList::Names(int i) const
{
    const QString &s = m_riadky.at(i);
    // Only the first "=" divides: "a=b=c" has the name "a" and the value "b=c". A line without "="
    // gives an empty name and an empty value.
    const int p = s.indexOf(QLatin1Char('='));
    return p < 0 ? QString() : s.left(p);
}

QString TStringList::ValueFromIndex(int i) const
{
    const QString &s = m_riadky.at(i);
    const int p = s.indexOf(QLatin1Char('='));
    return p < 0 ? QString() : s.mid(p + 1);
}

int TStringList::IndexOfName(const QString &meno) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString &s = m_riadky.at(i);
        const int p = s.indexOf(QLatin1Char('='));
        // Lines without "=" are passed over, so plain text equal to the name is no match.
        if (p >= 0 && QStringView(s).left(p).compare(meno, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TStringList::Values(const QString &meno) const
{
    const int i = IndexOfName(meno);
    return i < 0 ? QString() : ValueFromIndex(i);
}

void TStringList::setValues(const QString &meno, const QString &hodnota)
{
    const int i = IndexOfName(meno);
    if (hodnota.isEmpty()) {
        if (i >= 0)
            m_riadky.removeAt(i);
        return;
    }
    // The whole line is rebuilt, so the name takes the caller's spelling: setting "name" to 2
    // turns "Name=1" into "name=2".
    const QString riadok = meno + QLatin1Char('=') + hodnota;
    if (i >= 0)
        m_riadky[i] = riadok;
    else
        m_riadky.append(riadok);
}

QString TStringList::Text() const
{
    QString t;
    for (const QString &r : m_riadky)
        t += r + QLatin1String("\r\n");
    return t;
}

void TStringList::setText(const QString &text)
{
    m_riadky = rozdel_riadky(text);
}

int TValueListEditor::index(const QString &kluc) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_pary.at(i).first.compare(kluc, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TValueListEditor::Values(const QString &kluc) const
{
    const int i = index(kluc);
    return i < 0 ? QString() : m_pary.at(i).second;
}

void TValueListEditor::setValues(const QString &kluc, const QString &hodnota)
{
    const int i = index(kluc);
    // An existing key keeps its first spelling, and an empty value is stored rather than removing
    // the pair.
    if (i < 0)
        m_pary.append({kluc, hodnota});
    else
        m_pary[i].second = hodnota;
}

QString TValueListEditor::Keys(int i) const
{
    if (i == 0)
        return QStringLiteral("Key");
    // Grid rows run one ahead of the pairs because of the title: row 1 shows pair 0.
    return i - 1 < Count() ? m_pary.at(i - 1).first : QString();
}

} // namespace fumora
