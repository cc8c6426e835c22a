#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

#include <algorithm>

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

// The toolkit's value list: (key, value) pairs shown as a grid under the title
// row "Key" / "Value". Setting a missing key appends it (an empty list has
// one empty starting row, which the first key takes); setting an existing key
// changes its value in place, also to the empty text; a missing key reads as
// the empty text. Keys keep the place where they first entered. Keys compare
// without regard to case, as the toolkit's list does.
class TValueListEditor
{
public:
    // Pairs in list order.
    int Count() const { return int(m_pary.size()); }
    QString Names(int i) const { return m_pary.at(i).first; }
    QString ValueFromIndex(int i) const { return m_pary.at(i).second; }

    QString Values(const QString &kluc) const;
    void setValues(const QString &kluc, const QString &hodnota);
    void Clear() { m_pary.clear(); }

    // As the grid shows it: the title row and a row per pair; an empty list
    // shows its empty starting row, so never fewer than 2.
    int RowCount() const { return std::max(Count(), 1) + 1; }
    // The key of grid row i: "Key" for the title row, empty beyond the pairs.
    QString Keys(int i) const;

private:
    int index(const QString &kluc) const;

    QList<QPair<QString, QString>> m_pary;
};

} // namespace fumora
