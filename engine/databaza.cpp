/*
 * Lays out the catalogue window and loads settings\databaza.csv into the catalogue's grid. Its own
 * button and the main window's op.nacitaj_databazu run the same handler, which leaves reading to
 * Katalog::otvorenie. The codes and names come back through the zoznamy callback, which passes
 * them to the two boxes set by zapoj_databazu.
 */
#include "engine/databaza.h"

#include "engine/okno_databaza.h"
#include "okna/hlavne_okno.h"
#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QDir>
#include <QFileInfo>

namespace fumora {

// ---------------------------------------------------------------- window

TDatabaza::TDatabaza(Prostredie &prostredie, Katalog &katalog)
    : TFormular(QStringLiteral("Databaza"))
    , TAB1_ovladac(r, QStringLiteral("TAB1"), katalog.TAB1, &TabSheet1)
    , m_prostredie(prostredie)
    , m_katalog(katalog)
{
    setCaption(QStringLiteral("Databaza"));
    setNaStredObrazovky(true);
    setBounds(0, 0, 900, 600);

    Panel1.setBounds(0, 0, 900, 41);
    TL_nacitaj_databazu.setCaption(QStringLiteral("nacitaj databazu"));
    TL_nacitaj_databazu.setBounds(8, 8, 121, 25);
    TL_nacitaj_databazu.OnClick = [this] {
        TL_nacitaj_databazuClick();
    };
    LA_databazy.setCaption(QStringLiteral("-"));
    LA_databazy.setBounds(144, 13, 700, 13);
    // The pages fill what the panel leaves: 600 - 41 = 559.
    PageControl1.setBounds(0, 41, 900, 559);
    TabSheet1.setCaption(QStringLiteral("databaza"));
    TabSheet2.setCaption(QStringLiteral("nastavenia"));
    PageControl1.setActivePageIndex(0);
    TAB1_ovladac.setBounds(0, 0, 892, 531);

    // The boxes are looked up at call time, so they may be set after construction; until then they
    // are skipped.
    m_katalog.zoznamy = [this](const QStringList &kody, const QStringList &nazvy) {
        if (m_kody)
            m_kody->setItems(kody);
        if (m_nazvy)
            m_nazvy->setItems(nazvy);
    };
}

TDatabaza::~TDatabaza()
{
    // The callback captures this window, so a load after its destruction would use a dangling
    // pointer. The catalogue must outlive the window.
    m_katalog.zoznamy = nullptr;
}

void TDatabaza::nastav_zoznamy(TComboBox *kody, TComboBox *nazvy)
{
    // Not owned, and not filled until the next load.
    m_kody = kody;
    m_nazvy = nazvy;
}

void TDatabaza::TL_nacitaj_databazuClick()
{
    const QString subor = m_prostredie.subor(QStringLiteral("settings\\databaza.csv"));
    const QString zobrazena = QDir::toNativeSeparators(subor);
    // Returning here keeps the grid, lists and label unchanged.
    if (!QFileInfo::exists(subor)) {
        ShowMessage(m_prostredie, QStringLiteral("neexistuje databaza ") + zobrazena);
        return;
    }
    m_katalog.otvorenie(subor);
    LA_databazy.setCaption(zobrazena);
}

// ---------------------------------------------------------------- wiring

void zapoj_databazu(TFUMORA_systems &okno, TDatabaza &databaza)
{
    databaza.nastav_zoznamy(&okno.CB_zoznam_KOD, &okno.CB_zoznam_NAZOV);
    okno.op.nacitaj_databazu = [&databaza] {
        databaza.TL_nacitaj_databazuClick();
    };
}

} // namespace fumora
