#pragma once

// The platform services on Linux, and the recording stand-in that headless
// runs and tests use.

#include "okna/platforma.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace fumora {

// Linux: the marker is a file in a folder (the user's runtime folder unless
// told otherwise) holding the owner's process number; the owner keeps a lock
// on it while it runs. A marker file that nobody holds locked (its copy
// crashed) counts as absent. Documents and addresses open through the
// desktop services.
class LinuxPlatforma : public Platforma
{
public:
    // An empty folder means the user's runtime folder.
    explicit LinuxPlatforma(const QString &priecinokZnaciek = {});
    ~LinuxPlatforma() override;
    LinuxPlatforma(const LinuxPlatforma &) = delete;
    LinuxPlatforma &operator=(const LinuxPlatforma &) = delete;

    bool znacka_existuje(const QString &meno) override;
    Vytvorenie vytvor_znacku(const QString &meno) override;
    void zmaz_znacku(const QString &meno) override;
    bool otvor_subor(const QString &cesta) override;
    bool otvor_adresu(const QString &adresa) override;
    bool spusti_program(const QString &program, const QStringList &argumenty) override;
    QSize pracovna_plocha() const override;
    // Qt's network information; where it cannot tell, a short connection to
    // the update server decides.
    std::optional<bool> pripojenie(const QUrl &server, int cakanieMs) override;
    // A CMS signature checked with OpenSSL against the trust anchor
    // dovera, or the installation's own when the program runs from one
    // (kotva_dovery): a user's folder cannot vouch for an installer.
    OverenieInstalatora over_instalator(const QString &subor, const QString &dovera,
                                        const QString &vydavatel) override;
    // The Debian package and its signature go to the privileged step
    // (fumora-instalacia), with the administrator's consent asked by pkexec;
    // that step checks and installs its own root-owned copy.
    bool spusti_instalator(const QString &subor) override;
    // From the build settings; a test puts stand-ins here.
    QString pkexec;
    QString pomocnik;

    QString suborZnacky(const QString &meno) const;

private:
    QString m_priecinok;
    // The markers this object created: file -> descriptor holding the lock.
    // The kernel drops the lock when the process ends in any way, which is
    // what makes a crashed copy's marker count as absent.
    QHash<QString, int> m_drzane;
};

// Headless runs and tests: markers in memory (or shared through a folder when
// one is given), opened documents recorded, a fixed screen.
class ZaznamPlatforma : public LinuxPlatforma
{
public:
    explicit ZaznamPlatforma(const QString &priecinokZnaciek);

    bool otvor_subor(const QString &cesta) override;
    bool otvor_adresu(const QString &adresa) override;
    QSize pracovna_plocha() const override { return m_plocha; }
    // Recorded as program and arguments; run only when spustajProgramy
    // (a test with a stand-in on the search path), otherwise as missing.
    bool spusti_program(const QString &program, const QStringList &argumenty) override
    {
        programy.append(QStringList{program} + argumenty);
        return spustajProgramy && LinuxPlatforma::spusti_program(program, argumenty);
    }
    std::optional<bool> pripojenie(const QUrl &, int) override { return m_pripojenie; }
    // Recorded, never run; spustenieZlyha: as a platform that cannot start it.
    bool spusti_instalator(const QString &subor) override
    {
        if (spustenieZlyha)
            return false;
        spustene.append(subor);
        return true;
    }
    QStringList styly() const override { return m_styly; }
    QString aktivny_styl() const override { return m_aktivny; }
    void nastav_styl(const QString &styl) override { m_aktivny = styl; }
    void nastav_pismo(const QString &meno, int body) override
    {
        m_pismo = meno + QLatin1Char(' ') + QString::number(body);
    }

    QStringList otvorene; // every file and address asked to be opened, in order
    QStringList spustene; // installers handed over, in order
    QList<QStringList> programy;
    bool spustajProgramy = false;
    bool spustenieZlyha = false;
    // As a desktop with nothing to open files and addresses with.
    bool otvorenieZlyha = false;
    // Offline unless a test says otherwise, so that no start-up asks a server.
    std::optional<bool> m_pripojenie = false;
    QSize m_plocha{1600, 960};
    QStringList m_styly{QStringLiteral("Windows"), QStringLiteral("Fusion")};
    QString m_aktivny = QStringLiteral("Windows");
    QString m_pismo;
};

} // namespace fumora
