#pragma once

// The few services the shell asks of the operating system: the system-wide
// marker of a running copy, opening a document or a web address with the
// program associated with it, the screen size, the visual styles and the
// application font. The GUI and the tests provide their own.

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

namespace fumora {

class Platforma
{
public:
    virtual ~Platforma() = default;

    // System-wide marker of a running copy (the name "FUMORA_SYSTEMS").
    enum class Vytvorenie { Vytvorena, UzExistuje, Chyba };
    virtual bool znacka_existuje(const QString &meno) = 0;
    // Atomic: of two copies creating it together exactly one succeeds.
    virtual Vytvorenie vytvor_znacku(const QString &meno) = 0;
    virtual void zmaz_znacku(const QString &meno) = 0;

    // Opens a file with its associated program; false when it could not ask.
    virtual bool otvor_subor(const QString &cesta) = 0;
    // Opens a web address with the default browser.
    virtual bool otvor_adresu(const QString &adresa) = 0;

    // Room a maximised window gets.
    virtual QSize pracovna_plocha() const = 0;

    // Visual styles by name, the active one, and switching to one.
    virtual QStringList styly() const { return {}; }
    virtual QString aktivny_styl() const { return {}; }
    virtual void nastav_styl(const QString &) {}
    // The application's default font.
    virtual void nastav_pismo(const QString &, int) {}
};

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
    QSize pracovna_plocha() const override;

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
    QStringList styly() const override { return m_styly; }
    QString aktivny_styl() const override { return m_aktivny; }
    void nastav_styl(const QString &styl) override { m_aktivny = styl; }
    void nastav_pismo(const QString &meno, int body) override
    {
        m_pismo = meno + QLatin1Char(' ') + QString::number(body);
    }

    QStringList otvorene; // every file and address asked to be opened, in order
    QSize m_plocha{1600, 960};
    QStringList m_styly{QStringLiteral("Windows"), QStringLiteral("Fusion")};
    QString m_aktivny = QStringLiteral("Windows");
    QString m_pismo;
};

} // namespace fumora
