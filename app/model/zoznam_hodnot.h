#pragma once

#include <QString>
#include <QStringList>

namespace fumora {

// A list of text lines that also serves as a key/value list of "name=value"
// lines (the toolkit's string list): names compare without regard to case,
// the first line of a name wins, and an empty value removes the line.
class TStringList
{
public:
    int Count() const { return int(m_riadky.size()); }
    const QString &Strings(int i) const { return m_riadky.at(i); }
    void setStrings(int i, const QString &s) { m_riadky[i] = s; }
    void Add(const QString &s) { m_riadky.append(s); }
    void Delete(int i) { m_riadky.removeAt(i); }
    void Clear() { m_riadky.clear(); }
    const QStringList &riadky() const { return m_riadky; }

    // The part before the first "=", and after it.
    QString Names(int i) const;
    QString ValueFromIndex(int i) const;
    int IndexOfName(const QString &meno) const;
    // The value of the first line of that name; empty when there is none.
    QString Values(const QString &meno) const;
    // Replaces the value of the first line of that name or appends a line;
    // an empty value deletes the line.
    void setValues(const QString &meno, const QString &hodnota);

    // Lines joined with CR LF, each line ended.
    QString Text() const;
    // Splits at CR LF, CR or LF.
    void setText(const QString &text);

private:
    QStringList m_riadky;
};

} // namespace fumora
