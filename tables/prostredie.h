#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace fumora {

class Dialogy;

// The process's surroundings: the program folder, the clock and the dialogs.
// Tests and the command-line tool point them elsewhere; nothing else in the
// core asks the operating system for these.
class Prostredie
{
public:
    static Prostredie &instancia();

    // The program folder (`cesta`), without a trailing separator.
    QString cesta() const { return m_cesta; }
    void nastavCestu(const QString &priecinok);

    // A path written the system's way ("settings\\databaza.csv", "\\obr\\x.jpg"),
    // below the program folder, as a real path.
    QString subor(const QString &relativna) const;

    QDateTime teraz() const;
    QDate dnes() const { return teraz().date(); }
    // An empty function restores the system clock.
    void nastavHodiny(std::function<QDateTime()> hodiny);

    Dialogy &dialogy() const;
    // Not owned. Null restores the default: the recording dialogs that answer
    // every question with its first button.
    void nastavDialogy(Dialogy *dialogy);

private:
    Prostredie();

    QString m_cesta;
    std::function<QDateTime()> m_hodiny;
    Dialogy *m_dialogy = nullptr;
};

// Turns a path written with "\" (possibly doubled, as the system's code
// concatenates them) into one with single "/" separators. Names keep their case.
QString skutocna_cesta(const QString &cesta);

} // namespace fumora
