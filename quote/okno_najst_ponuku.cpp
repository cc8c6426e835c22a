/*
 * Lists the quotes of one folder in a grid, narrows and sorts them, and opens the chosen one or
 * changes its state and reminder. Loading fills m_ponuky; filtering picks indices into it as
 * m_zobrazene and counts the figures; showing writes those rows to the grid, and the grid's row
 * leads back through the same indices to the quote. A new search text, state filter, sort column
 * or saved change runs through filtering and showing again, so the grid and the indices stay in
 * step. Opening and saving are left to the callbacks otvor and zmen_stav.
 */
#include "quote/okno_najst_ponuku.h"
#include "tables/prostredie.h"

#include "tables/dialogy.h"

#include <QHash>

#include <algorithm>

namespace fumora {

namespace {
// Pocet closes the list of columns, so its value is their number; as a value of m_stlpec it means
// that no sort column is chosen.
constexpr int kStlpcov = int(StlpecPonuky::Pocet);
}

TNajst_ponuku::TNajst_ponuku(Prostredie &prostredie)
    : TFormular(QStringLiteral("Najst_ponuku"))
    , m_prostredie(prostredie)
{
    setCaption(QStringLiteral("Nájsť ponuku"));
    setBounds(0, 0, 1180, 540);
    setMinSize(640, 360);
    setNaStredObrazovky(true);

    LA_hladaj.setCaption(QStringLiteral("Hľadať:"));
    LA_hladaj.setBounds(8, 12, 60, 16);
    ED_hladaj.setBounds(72, 8, 300, 24);
    LA_filter_stavu.setCaption(QStringLiteral("Stav:"));
    LA_filter_stavu.setBounds(388, 12, 40, 16);
    CB_filter_stavu.setBounds(432, 8, 150, 24);
    // "All" takes entry 0, so each state sits one place later here than in CB_nastav_stav, whose
    // index is the state itself.
    CB_filter_stavu.setItems(QStringList{QStringLiteral("Všetky stavy")} + nazvy_stavov());
    CB_filter_stavu.setItemIndex(0);
    LA_pocet.setBounds(600, 12, 200, 16);
    LV_ponuky.setBounds(8, 40, 1164, 352);
    LA_nastav_stav.setCaption(QStringLiteral("Vybraná ponuka:"));
    LA_nastav_stav.setBounds(8, 406, 100, 16);
    CB_nastav_stav.setBounds(112, 402, 150, 24);
    CB_nastav_stav.setItems(nazvy_stavov());
    CB_nastav_stav.setItemIndex(0);
    TL_nastav_stav.setCaption(QStringLiteral("Nastaviť stav"));
    TL_nastav_stav.setBounds(270, 400, 110, 28);
    TL_pripomenut.setCaption(QStringLiteral("Pripomenúť …"));
    TL_pripomenut.setBounds(388, 400, 110, 28);
    LA_otvorene.setBounds(8, 440, 1164, 16);
    LA_stavy.setBounds(8, 462, 1164, 16);
    TL_otvorit.setCaption(QStringLiteral("Otvoriť"));
    TL_otvorit.setBounds(992, 500, 86, 28);
    TL_zavriet.setCaption(QStringLiteral("Zavrieť"));
    TL_zavriet.setBounds(1086, 500, 86, 28);

    // The title row stays fixed: the grid keeps one data row below it even
    // when nothing is listed.
    zoznam.SetColCount(kStlpcov);
    zoznam.SetRowCount(2);
    zoznam.SetFixedCols(0);
    zoznam.SetFixedRows(1);
    zoznam.SetOptions(zoznam.Options() | goRowSelect | goFixedRowClick);
    // Together within the window's width on a 1366 px screen: the dates and
    // marks whole, names shortened with their whole text on hovering; the
    // file name gives way on screen.
    const int sirky[kStlpcov] = {44, 120, 120, 78, 162, 60, 60, 70, 80, 96, 92, 80, 130};
    // The widths go by the order of StlpecPonuky; a column added there without a width above would
    // be given 0.
    for (int c = 0; c < kStlpcov; ++c) {
        zoznam.SetCell(c, 0, nadpis_stlpca(StlpecPonuky(c)));
        zoznam.SetColWidths(c, sirky[c]);
    }

    ED_hladaj.OnChange = [this] {
        filtruj();
    };
    CB_filter_stavu.OnChange = [this] {
        filtruj();
    };
    TL_nastav_stav.OnClick = [this] {
        nastav_stav_vybranej();
    };
    TL_pripomenut.OnClick = [this] {
        pripomenut_vybranej();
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
    // The state strip speaks of the chosen quote, whichever row that is.
    QObject::connect(&zoznam, &TPubStrGrid::aktualnaBunkaZmenena, &zoznam,
                     [this](int, int) { ukaz_vybranu(); });
    TL_zavriet.OnClick = [this] {
        Close();
    };
}

void TNajst_ponuku::nacitaj(const QString &priecinok)
{
    // The folder is kept for the reload after a saved change. Replacing m_ponuky makes the indices
    // in m_zobrazene and any pointer from vybrana() stale, so filtering has to follow at once.
    m_priecinok = priecinok;
    m_ponuky = m_pamat.zoznam(priecinok);
    filtruj();
}

void TNajst_ponuku::filtruj()
{
    m_zobrazene.clear();
    std::vector<int> hladane;
    const QString text = ED_hladaj.Text();
    // 0 all, then the states in their order.
    const int filter = CB_filter_stavu.ItemIndex();
    for (int i = 0; i < int(m_ponuky.size()); ++i) {
        const ZhrnutiePonuky &z = m_ponuky[std::size_t(i)];
        if (!vyhovuje(z, text))
            continue;
        hladane.push_back(i);
        // Entry 2 of the box, for instance, lets through quotes whose state is 1. A quote with a
        // read error has no state to compare and shows only under "all". The text matches were
        // already noted in hladane, whatever their state.
        if (filter <= 0 || (z.chyba.isEmpty() && int(z.stav) == filter - 1))
            m_zobrazene.push_back(i);
    }
    // The figures stay those of every state: a filter only narrows the list.
    m_pult = spocitaj_pult(m_ponuky, &hladane, m_prostredie.dnes());
    if (m_stlpec != StlpecPonuky::Pocet) {
        zorad_ponuky(m_zobrazene, m_ponuky, m_stlpec, m_zostupne);
    } else {
        // A job's quotes follow the first of them: each quote takes the place
        // of its job's first one shown.
        QHash<QString, int> prva;
        // Places are indexed by position in m_ponuky, not by row. With A of job X, B without a job
        // and C of job X shown in that order, the places are 0, 1 and 0, which gives A, C, B.
        std::vector<int> miesto(m_ponuky.size());
        for (int i = 0; i < int(m_zobrazene.size()); ++i) {
            const int p = m_zobrazene[std::size_t(i)];
            const QString &zakazka = m_ponuky[std::size_t(p)].zakazka;
            if (zakazka.isEmpty())
                miesto[std::size_t(p)] = i;
            else
                miesto[std::size_t(p)] =
                    prva.contains(zakazka) ? prva.value(zakazka) : *prva.insert(zakazka, i);
        }
        // The sort must be stable: quotes of one job have equal places and keep their order only
        // because of it.
        std::stable_sort(m_zobrazene.begin(), m_zobrazene.end(), [&miesto](int a, int b) {
            return miesto[std::size_t(a)] < miesto[std::size_t(b)];
        });
    }
    ukaz();
}

void TNajst_ponuku::zorad(StlpecPonuky stlpec)
{
    // The direction is worked out while m_stlpec still holds the previous column: the first click
    // on a title sorts ascending, a second one descending, a third ascending again. A title click
    // names a real column, so the grouping by job gives way to it.
    m_zostupne = stlpec == m_stlpec && !m_zostupne;
    m_stlpec = stlpec;
    filtruj();
}

void TNajst_ponuku::ukaz()
{
    zoznam.BeginUpdate();
    // Three quotes need four rows, none still needs two. The first data row is then cleared,
    // because with an empty list nothing below would overwrite what it showed before.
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
        // The marks replace cells that the column loop has just filled, so they have to come after
        // it.
        const QDate dnes = m_prostredie.dnes();
        if (po_platnosti(z, dnes))
            zoznam.SetCell(int(StlpecPonuky::Platnost), r + 1,
                           z.platnost + QStringLiteral(" – po platnosti"));
        if (pripomenut_teraz(z, dnes))
            zoznam.SetCell(int(StlpecPonuky::Pripomenut), r + 1,
                           QStringLiteral("⚑ ") + z.pripomenut);
    }
    zoznam.EndUpdate();
    if (!m_zobrazene.empty())
        zoznam.MoveTo(0, 1);
    // "z" takes the genitive: "1 z 1 ponuky", "2 z 5 ponúk".
    LA_pocet.setCaption(
        QStringLiteral("%1 z %2 %3")
            .arg(m_zobrazene.size())
            .arg(m_ponuky.size())
            .arg(m_ponuky.size() == 1 ? QStringLiteral("ponuky") : QStringLiteral("ponúk")));
    LA_otvorene.setCaption(text_otvorenych(m_pult));
    LA_stavy.setCaption(text_stavov(m_pult));
    TL_otvorit.setEnabled(!m_zobrazene.empty());
    TL_nastav_stav.setEnabled(!m_zobrazene.empty());
    TL_pripomenut.setEnabled(!m_zobrazene.empty());
    // Called directly as well, because with an empty list no row is chosen above and the strip
    // would keep the last quote's state and reminder.
    ukaz_vybranu();
}

void TNajst_ponuku::ukaz_vybranu()
{
    const ZhrnutiePonuky *z = vybrana();
    const bool citatelna = z && z->chyba.isEmpty();
    CB_nastav_stav.setItemIndex(citatelna ? int(z->stav) : 0);
    const QString pripomenut = citatelna ? z->pripomenut : QString();
    TL_pripomenut.setCaption(pripomenut.isEmpty()
                                 ? QStringLiteral("Pripomenúť …")
                                 : QStringLiteral("Pripomenúť %1 …").arg(pripomenut));
    TL_pripomenut.setHint(citatelna ? z->poznamka : QString());
}

const ZhrnutiePonuky *TNajst_ponuku::vybrana() const
{
    // Grid row 1 is index 0 of m_zobrazene. The blank row kept for an empty list falls outside the
    // range and gives null. The pointer leads into m_ponuky and holds only until the next
    // nacitaj().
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
    // The path is copied first, so it stays valid even if the list is reloaded while the window
    // closes or the quote opens.
    const QString subor = z->subor;
    Close();
    if (otvor)
        otvor(subor);
}

void TNajst_ponuku::zmen_vybranu(const ZmenaStavu &zmena)
{
    const ZhrnutiePonuky *z = vybrana();
    if (!z || !zmen_stav)
        return;
    if (!z->chyba.isEmpty()) {
        ShowMessage(m_prostredie,
                    QStringLiteral("Súbor >%1< sa nedá zmeniť: %2").arg(z->subor, z->chyba));
        return;
    }
    // The reload below replaces m_ponuky and leaves z dangling, yet the path is still needed to
    // find the quote again. An empty result from zmen_stav means success, otherwise it carries the
    // error text.
    const QString subor = z->subor;
    if (const std::optional<QString> chyba = zmen_stav(subor, zmena)) {
        ShowMessage(m_prostredie,
                    QStringLiteral("Stav ponuky >%1< sa nepodarilo uložiť. %2").arg(subor, *chyba));
        return;
    }
    // Showing the reloaded list chooses its first row, and the loop then moves back to the quote
    // by its path. If its new state no longer passes the filter, the first row stays chosen.
    nacitaj(m_priecinok);
    // The same quote stays chosen.
    for (int r = 0; r < int(m_zobrazene.size()); ++r)
        if (m_ponuky[std::size_t(m_zobrazene[std::size_t(r)])].subor == subor)
            zoznam.MoveTo(0, r + 1);
}

void TNajst_ponuku::nastav_stav_vybranej()
{
    const int i = CB_nastav_stav.ItemIndex();
    // Nothing chosen gives -1. The cast below relies on the names standing in the order of
    // StavPonuky.
    if (i < 0 || i >= nazvy_stavov().size())
        return;
    ZmenaStavu zmena;
    zmena.stav = StavPonuky(i);
    zmen_vybranu(zmena);
}

void TNajst_ponuku::pripomenut_vybranej()
{
    const ZhrnutiePonuky *z = vybrana();
    if (!z)
        return;
    // An empty answer leaves the quote as it is; otherwise the change is saved the same way as a
    // new state.
    const std::optional<ZmenaStavu> zmena =
        opytaj_pripomenutie(m_prostredie, z->pripomenut, z->poznamka);
    if (zmena)
        zmen_vybranu(*zmena);
}

} // namespace fumora
