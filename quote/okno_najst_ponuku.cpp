#include "quote/okno_najst_ponuku.h"
#include "tables/prostredie.h"

#include "tables/dialogy.h"

#include <algorithm>

namespace fumora {

namespace {
constexpr int kStlpcov = int(StlpecPonuky::Pocet);
}

TNajst_ponuku::TNajst_ponuku(Prostredie &prostredie)
    : TFormular(QStringLiteral("Najst_ponuku"))
    , m_prostredie(prostredie)
{
    setCaption(QStringLiteral("Nájsť ponuku"));
    setBounds(0, 0, 1000, 480);
    setMinSize(560, 300);
    setNaStredObrazovky(true);

    LA_hladaj.setCaption(QStringLiteral("Hľadať:"));
    LA_hladaj.setBounds(8, 12, 60, 16);
    ED_hladaj.setBounds(72, 8, 380, 24);
    LA_pocet.setBounds(470, 12, 300, 16);
    LV_ponuky.setBounds(8, 40, 984, 392);
    TL_otvorit.setCaption(QStringLiteral("Otvoriť"));
    TL_otvorit.setBounds(812, 442, 86, 28);
    TL_zavriet.setCaption(QStringLiteral("Zavrieť"));
    TL_zavriet.setBounds(906, 442, 86, 28);

    // The title row stays fixed: the grid keeps one data row below it even
    // when nothing is listed.
    zoznam.SetColCount(kStlpcov);
    zoznam.SetRowCount(2);
    zoznam.SetFixedCols(0);
    zoznam.SetFixedRows(1);
    zoznam.SetOptions(zoznam.Options() | goRowSelect | goFixedRowClick);
    const int sirky[kStlpcov] = {50, 150, 170, 76, 76, 90, 64, 64, 90, 200};
    for (int c = 0; c < kStlpcov; ++c) {
        zoznam.SetCell(c, 0, nadpis_stlpca(StlpecPonuky(c)));
        zoznam.SetColWidths(c, sirky[c]);
    }

    ED_hladaj.OnChange = [this] {
        filtruj();
    };
    LV_ponuky.OnFixedCellClick = [this](int c, int) {
        if (c >= 0 && c < kStlpcov)
            zorad(StlpecPonuky(c));
    };
    LV_ponuky.OnDblClick = [this] {
        otvor_vybranu();
    };
    // Enter in the list.
    LV_ponuky.OnKeyPress = [this](QChar &klaves) {
        if (klaves == QLatin1Char('\r')) {
            klaves = QChar();
            otvor_vybranu();
        }
    };
    TL_otvorit.OnClick = [this] {
        otvor_vybranu();
    };
    TL_zavriet.OnClick = [this] {
        Close();
    };
}

void TNajst_ponuku::nacitaj(const QString &priecinok)
{
    m_ponuky = m_pamat.zoznam(priecinok);
    filtruj();
}

void TNajst_ponuku::filtruj()
{
    m_zobrazene.clear();
    const QString hladane = ED_hladaj.Text();
    for (int i = 0; i < int(m_ponuky.size()); ++i)
        if (vyhovuje(m_ponuky[std::size_t(i)], hladane))
            m_zobrazene.push_back(i);
    if (m_stlpec != StlpecPonuky::Pocet)
        zorad_ponuky(m_zobrazene, m_ponuky, m_stlpec, m_zostupne);
    ukaz();
}

void TNajst_ponuku::zorad(StlpecPonuky stlpec)
{
    m_zostupne = stlpec == m_stlpec && !m_zostupne;
    m_stlpec = stlpec;
    filtruj();
}

void TNajst_ponuku::ukaz()
{
    zoznam.BeginUpdate();
    zoznam.SetRowCount(std::max(2, 1 + int(m_zobrazene.size())));
    zoznam.VymazOblast(0, 1, kStlpcov - 1, 1);
    for (int c = 0; c < kStlpcov; ++c) {
        QString nadpis = nadpis_stlpca(StlpecPonuky(c));
        if (StlpecPonuky(c) == m_stlpec)
            nadpis += m_zostupne ? QStringLiteral(" ▼") : QStringLiteral(" ▲");
        zoznam.SetCell(c, 0, nadpis);
    }
    for (int r = 0; r < int(m_zobrazene.size()); ++r) {
        const ZhrnutiePonuky &z = m_ponuky[std::size_t(m_zobrazene[std::size_t(r)])];
        for (int c = 0; c < kStlpcov; ++c)
            zoznam.SetCell(c, r + 1, text_stlpca(z, StlpecPonuky(c)));
    }
    zoznam.EndUpdate();
    if (!m_zobrazene.empty())
        zoznam.MoveTo(0, 1);
    LA_pocet.setCaption(
        QStringLiteral("%1 z %2 ponúk").arg(m_zobrazene.size()).arg(m_ponuky.size()));
    TL_otvorit.setEnabled(!m_zobrazene.empty());
}

const ZhrnutiePonuky *TNajst_ponuku::vybrana() const
{
    const int r = zoznam.Row() - 1;
    if (r < 0 || r >= int(m_zobrazene.size()))
        return nullptr;
    return &m_ponuky[std::size_t(m_zobrazene[std::size_t(r)])];
}

void TNajst_ponuku::otvor_vybranu()
{
    const ZhrnutiePonuky *z = vybrana();
    if (!z)
        return;
    if (!z->chyba.isEmpty()) {
        ShowMessage(m_prostredie,
                    QStringLiteral("Súbor >%1< sa nedá otvoriť: %2").arg(z->subor, z->chyba));
        return;
    }
    const QString subor = z->subor;
    Close();
    if (otvor)
        otvor(subor);
}

} // namespace fumora
