#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace fumora {

class Dialogy;
class ZaznamDialogy;

// A run's surroundings: the program folder, the clock and the dialogs.
// Whoever starts a run makes one and hands it to what needs it, so that
// runs with different folders can live side by side in one process.
class Prostredie
{
public:
    // An empty clock means the system clock; null dialogs mean recording
    // dialogs of this run's own that answer every question with its first
    // button. The dialogs are not owned.
    explicit Prostredie(const QString &priecinok, std::function<QDateTime()> hodiny = {},
                        Dialogy *dialogy = nullptr);
    ~Prostredie();
    Prostredie(const Prostredie &) = delete;
    Prostredie &operator=(const Prostredie &) = delete;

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
    QString m_cesta;
    std::function<QDateTime()> m_hodiny;
    Dialogy *m_dialogy = nullptr;
    std::unique_ptr<ZaznamDialogy> m_predvolene;
};

// Turns a path written with "\" (possibly doubled, as the system's code
// concatenates them) into one with single "/" separators. Names keep their case.
QString skutocna_cesta(const QString &cesta);

} // namespace fumora
