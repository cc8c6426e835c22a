/*
 * Runs the program without widgets and builds assemblies on its main window. BehBezOkna joins an
 * environment, a recording platform and an application for one program folder and shows the window
 * through a shortened start-up. postav and Stavby make such a run for each build, while
 * stavby_vlakien keeps one for each thread and resets it between builds. These builds end in
 * zostav_na.
 */
#include "beh/bez_okna.h"

#include "beh/linux_platforma.h"

#include "beh/aplikacia.h"
#include "okna/pouzivatel.h"
#include "quote/zivotny_cyklus.h"
#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QDir>

#include <cmath>

namespace fumora::beh {

void zobraz_bez_prihlasenia(Aplikacia &app)
{
    app.Title = QStringLiteral("FUMORA Systems");
    app.vytvor_okna();
    TFUMORA_systems &o = *app.FUMORA_systems;
    // Set before Show, so that this handler runs in the shortened start-up. It captures app and
    // the window by reference.
    o.OnShow = [&app, &o] {
        const QSize plocha = app.platforma().pracovna_plocha();
        o.setWindowState(TFormular::Stav::Maximalizovane);
        o.setBounds(0, 0, plocha.width(), plocha.height());
        // The settings dialog would ask for the user data and write them:
        // this run leaves them as they are.
        auto nastavenia = std::move(app.Nastavenia);
        o.inicializacia_FUMORA();
        // Moving the window out left app.Nastavenia null during the initialisation; from here on
        // it can be used again.
        app.Nastavenia = std::move(nastavenia);
    };
    o.Show();
}

// app keeps references to prostredie and platforma, so they are declared before it: built first,
// destroyed last.
BehBezOkna::BehBezOkna(const QString &cesta, Dialogy &dialogy, std::function<QDateTime()> hodiny,
                       std::shared_ptr<ZdielanyKatalog> katalog)
    : prostredie(cesta, std::move(hodiny), &dialogy)
    , platforma{QDir::tempPath()}
    , app(prostredie, platforma)
{
    // The shared catalogue must be in place before the windows are created, because vytvor_okna
    // passes app.katalog to the catalogue window.
    app.katalog.zdielany = std::move(katalog);
    zobraz_bez_prihlasenia(app);
}

QStringList tlacidla_systemov(const QString &cesta)
{
    ZaznamDialogy dialogy;
    BehBezOkna beh(cesta, dialogy);
    if (!pouzivatel::klik(beh.okno(), QStringLiteral("TL_CP_vytvorit")).ok())
        return {};
    return zostavenie::tlacidla_systemov(beh.okno());
}

namespace {

// One assembly on a program's window; the messages are those of its dialogs.
zostavenie::Vysledok zostav_na(TFUMORA_systems &o, const ZaznamDialogy &dialogy,
                               const zostavenie::Zadanie &z,
                               const std::function<void(TFUMORA_systems &)> &po)
{
    zostavenie::Vysledok r;
    r.chyba = zostavenie::zostav(o, z, &r.dn);
    if (po)
        po(o);
    // Read after po, so that dialogs raised by it are included.
    r.spravy = dialogy.spravy();
    return r;
}

zostavenie::Vysledok postav_na(const QString &cesta, const zostavenie::Zadanie &z,
                               const std::function<void(TFUMORA_systems &)> &po,
                               std::shared_ptr<ZdielanyKatalog> katalog)
{
    ZaznamDialogy dialogy;
    BehBezOkna beh(cesta, dialogy, {}, std::move(katalog));
    return zostav_na(beh.okno(), dialogy, z, po);
}

} // namespace

zostavenie::Vysledok postav(const QString &cesta, const zostavenie::Zadanie &z,
                            const std::function<void(TFUMORA_systems &)> &po)
{
    return postav_na(cesta, z, po, {});
}

Stavby::Stavby()
    : m_katalog(std::make_shared<ZdielanyKatalog>())
{}

namespace {

// One thread's program, made at its first build.
class BehVlakna
{
public:
    explicit BehVlakna(std::shared_ptr<ZdielanyKatalog> katalog)
        : m_katalog(std::move(katalog))
    {}

    zostavenie::Vysledok postav(const QString &cesta, const zostavenie::Zadanie &z,
                                const std::function<void(TFUMORA_systems &)> &po)
    {
        // Builds in folders A, A, B make a program for the first, reset it for the second and
        // replace it for the third. The old program goes before its dialogs are cleared.
        if (!m_beh || m_cesta != cesta) {
            m_beh.reset();
            m_dialogy.vymaz();
            m_cesta = cesta;
            m_beh = std::make_unique<BehBezOkna>(cesta, m_dialogy, nullptr, m_katalog);
        } else {
            // The assembly before goes as a user leaves it for a new one.
            CP_vynulovat(m_beh->okno());
        }
        // Drops what the start-up or the reset recorded, leaving this build's messages alone.
        m_dialogy.vymaz();
        return zostav_na(m_beh->okno(), m_dialogy, z, po);
    }

private:
    std::shared_ptr<ZdielanyKatalog> m_katalog;
    QString m_cesta;
    ZaznamDialogy m_dialogy;
    // Declared after m_dialogy, so that the program is destroyed before the dialogs it was given.
    std::unique_ptr<BehBezOkna> m_beh;
};

} // namespace

zostavenie::Postavy stavby_vlakien()
{
    // The catalogue is made once here and shared by every Postav handed out. A single Postav must
    // not be called from two threads at once: its BehVlakna changes state without a lock.
    return [katalog = std::make_shared<ZdielanyKatalog>()]() -> zostavenie::Postav {
        auto beh = std::make_shared<BehVlakna>(katalog);
        return [beh](const QString &cesta, const zostavenie::Zadanie &z,
                     const std::function<void(TFUMORA_systems &)> &po) {
            return beh->postav(cesta, z, po);
        };
    };
}

zostavenie::Vysledok Stavby::operator()(const QString &cesta, const zostavenie::Zadanie &z,
                                        const std::function<void(TFUMORA_systems &)> &po) const
{
    return postav_na(cesta, z, po, m_katalog);
}

} // namespace fumora::beh
