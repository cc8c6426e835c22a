#pragma once

// The few services the shell asks of the operating system: the system-wide
// marker of a running copy, opening a document or a web address with the
// program associated with it, the screen size, the visual styles and the
// application font. The GUI and the tests provide their own.

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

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

    // Starts a program found on the search path with these arguments, each
    // handed over as it stands (no shell reads them); does not wait for it.
    // False when there is no such program or it could not be started.
    virtual bool spusti_program(const QString &program, const QStringList &argumenty)
    {
        (void)program;
        (void)argumenty;
        return false;
    }

    // Room a maximised window gets.
    virtual QSize pracovna_plocha() const = 0;

    // Visual styles by name, the active one, and switching to one.
    virtual QStringList styly() const { return {}; }
    virtual QString aktivny_styl() const { return {}; }
    virtual void nastav_styl(const QString &) {}
    // The application's default font.
    virtual void nastav_pismo(const QString &, int) {}

    // --- Program updates
    // Whether the computer is connected to the internet; nothing when the
    // platform could not be asked. A platform that has to find out by itself
    // may try the update server, waiting at most cakanieMs.
    virtual std::optional<bool> pripojenie(const QUrl &server, int cakanieMs)
    {
        (void)server;
        (void)cakanieMs;
        return std::nullopt;
    }
    // Is the installer validly signed by the expected publisher? Its detached
    // signature lies beside it (subor + ".p7s"); the trust anchor (dovera) is
    // installed with the program. dovod says why not, for the user.
    struct OverenieInstalatora
    {
        bool platny = false;
        QString dovod;
    };
    virtual OverenieInstalatora over_instalator(const QString &subor, const QString &dovera,
                                                const QString &vydavatel)
    {
        (void)subor;
        (void)dovera;
        (void)vydavatel;
        return {false, QStringLiteral("Overenie podpisu nie je na tomto systéme k dispozícii.")};
    }
    // Hands a verified installer to the system's package installer; false
    // when it could not be started.
    virtual bool spusti_instalator(const QString &subor)
    {
        (void)subor;
        return false;
    }
};

} // namespace fumora
