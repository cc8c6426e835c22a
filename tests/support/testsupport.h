#pragma once

#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fumora::test {

// A fresh program folder (with settings/, obr/, ponuky/) in a temporary
// directory, a fixed clock and scripted dialogs, for one test: the run's
// surroundings a test hands to what it runs (prostredie()).
class ProgramovyPriecinok
{
public:
    explicit ProgramovyPriecinok(bool sDatami = false);
    ProgramovyPriecinok(const ProgramovyPriecinok &) = delete;
    ProgramovyPriecinok &operator=(const ProgramovyPriecinok &) = delete;
    ~ProgramovyPriecinok();

    QString cesta() const { return m_dir.path(); }
    // A real path below the program folder, written the system's way or not.
    QString subor(const QString &relativna) const;
    // Writes bytes to a file below the program folder (folders created).
    void zapis(const QString &relativna, const QByteArray &obsah) const;
    QByteArray citaj(const QString &relativna) const;

    void nastavCas(const QDateTime &cas) { m_cas = cas; }
    ZaznamDialogy &dialogy() { return m_dialogy; }
    // The run's surroundings on this folder, clock and dialogs.
    Prostredie &prostredie() { return m_prostredie; }

private:
    QTemporaryDir m_dir;
    QDateTime m_cas;
    ZaznamDialogy m_dialogy;
    Prostredie m_prostredie;
};

// Windows-1250 bytes of a text (tests write fixtures with it).
QByteArray cp1250(const QString &text);

} // namespace fumora::test
