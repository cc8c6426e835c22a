#include "engine/katalog.h"

#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/subory_tabulky.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace fumora {

namespace {

const QString kNeexistuje = QStringLiteral("Prvok neexistuje.");
const QString kNepodarilo = QStringLiteral("Nepodarilo sa otvoriť databázu. Ukončite program.");

// Fields a line may have; text beyond them fails the load.
constexpr int kPoli = 35;
// Fields kept in the grid (columns 1 ... 31).
constexpr int kStlpcov = 31;
// Index maintenance follows changes this many rows tall cell by cell; a
// taller change (a sort, a bulk rewrite) is cheaper to rebuild from.
constexpr int kNajviacRiadkovNaZmenu = 256;

// Texts that repeat down a column (system, unit, material, marks, prices)
// share one copy: a catalogue loads with far fewer allocations and takes less
// memory. A column that keeps showing new texts (codes, names) stops adding
// them and only reuses what it holds.
class SpolocneTexty
{
public:
    QString text(QStringView v)
    {
        const size_t h = hash(v);
        size_t i = najdi(v, h);
        if (!m_sloty.empty() && !m_sloty[i].isNull())
            return m_sloty[i];
        QString t = v.toString();
        if (m_pocet >= kNajviac)
            return t;
        if (2 * (m_pocet + 1) > m_sloty.size()) {
            zvacsi();
            i = najdi(v, h);
        }
        m_sloty[i] = t;
        m_hashe[i] = h;
        ++m_pocet;
        return t;
    }

private:
    static constexpr size_t kNajviac = 4096;

    // Fields are short: a plain multiplicative hash beats a general one.
    // Fields are short: four characters a multiply, the tail gathered in a
    // register, then mixed so that every character reaches the low bits.
    static size_t hash(QStringView v)
    {
        const char16_t *d = v.utf16();
        size_t n = size_t(v.size());
        quint64 h = 0x9E3779B97F4A7C15ULL ^ n;
        for (; n >= 4; d += 4, n -= 4) {
            quint64 w;
            std::memcpy(&w, d, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 32;
        }
        quint64 w = 0;
        for (size_t k = 0; k < n; ++k)
            w |= quint64(d[k]) << (16 * k);
        h ^= w;
        h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDULL;
        h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ULL;
        return size_t(h ^ (h >> 33));
    }

    // The slot holding v, or the free slot where it would go. Open
    // addressing, never more than half full: no allocation per text.
    size_t najdi(QStringView v, size_t h) const
    {
        if (m_sloty.empty())
            return 0;
        const size_t maska = m_sloty.size() - 1;
        for (size_t i = h & maska;; i = (i + 1) & maska)
            if (m_sloty[i].isNull() || (m_hashe[i] == h && QStringView(m_sloty[i]) == v))
                return i;
    }

    void zvacsi()
    {
        std::vector<QString> sloty(std::max<size_t>(64, 2 * m_sloty.size()));
        std::vector<size_t> hashe(sloty.size());
        const size_t maska = sloty.size() - 1;
        for (size_t j = 0; j < m_sloty.size(); ++j) {
            if (m_sloty[j].isNull())
                continue;
            size_t i = m_hashe[j] & maska;
            while (!sloty[i].isNull())
                i = (i + 1) & maska;
            sloty[i] = std::move(m_sloty[j]);
            hashe[i] = m_hashe[j];
        }
        m_sloty = std::move(sloty);
        m_hashe = std::move(hashe);
    }

    std::vector<QString> m_sloty;
    std::vector<size_t> m_hashe;
    size_t m_pocet = 0;
};

// Cuts a line at every ";" into the 31 kept fields, field c into polia[c]
// (1 ... 31, all empty before). False when a character would go beyond
// field 35.
bool rozdel_riadok(QStringView riadok, std::vector<QString> &polia,
                   std::array<SpolocneTexty, kStlpcov> &texty)
{
    const char16_t *d = riadok.utf16();
    const qsizetype n = riadok.size();
    int pole = 1;
    qsizetype zaciatok = 0;
    while (true) {
        qsizetype koniec = zaciatok;
        while (koniec < n && d[koniec] != u';')
            ++koniec;
        if (koniec > zaciatok) {
            if (pole > kPoli)
                return false;
            if (pole <= kStlpcov)
                polia[static_cast<size_t>(pole)] = texty[static_cast<size_t>(pole - 1)].text(
                    riadok.mid(zaciatok, koniec - zaciatok));
        }
        if (koniec >= n)
            return true;
        ++pole;
        zaciatok = koniec + 1;
    }
}

} // namespace

// ---------------------------------------------------------------- index

IndexStlpca::IndexStlpca(TPubStrGrid &grid, int stlpec)
    : m_grid(grid)
    , m_stlpec(stlpec)
{
    m_spojenia << QObject::connect(
        &grid, &TPubStrGrid::bunkyZmenene, &grid,
        [this](int c1, int r1, int c2, int r2) { zmenaBuniek(c1, r1, c2, r2); });
    // Rows inserted, removed or uncovered shift or reveal texts: rebuild.
    m_spojenia << QObject::connect(&grid, &TPubStrGrid::strukturaZmenena, &grid,
                                   [this] { m_platny = false; });
}

IndexStlpca::~IndexStlpca()
{
    for (const auto &s : std::as_const(m_spojenia))
        QObject::disconnect(s);
}

int IndexStlpca::prvy(const QString &text)
{
    if (text.isEmpty())
        return -1;
    if (!m_platny || m_verzia != m_grid.Verzia())
        obnov();
    const auto it = m_riadky.constFind(text);
    if (it == m_riadky.constEnd())
        return -1;
    return it->front();
}

void IndexStlpca::obnov()
{
    const int pocet = m_grid.RowCount();
    m_riadky.clear();
    m_riadky.reserve(pocet);
    m_texty.assign(static_cast<size_t>(pocet), QString());
    for (int r = 1; r < pocet; ++r) {
        QString t = m_grid.Cells(m_stlpec, r);
        if (!t.isEmpty())
            m_riadky[t].push_back(r);
        m_texty[static_cast<size_t>(r)] = std::move(t);
    }
    m_verzia = m_grid.Verzia();
    m_platny = true;
}

void IndexStlpca::zmenaBuniek(int c1, int r1, int c2, int r2)
{
    // Only a change that directly follows the state indexed can be applied;
    // anything else in between was missed.
    if (!m_platny || m_verzia + 1 != m_grid.Verzia()) {
        m_platny = false;
        return;
    }
    m_verzia = m_grid.Verzia();
    if (m_stlpec < c1 || m_stlpec > c2)
        return;
    const int od = std::max(r1, 1);
    const int po = std::min(r2, static_cast<int>(m_texty.size()) - 1);
    if (po - od + 1 > kNajviacRiadkovNaZmenu) {
        m_platny = false;
        return;
    }
    for (int r = od; r <= po; ++r)
        aktualizujRiadok(r);
}

void IndexStlpca::aktualizujRiadok(int riadok)
{
    QString &stary = m_texty[static_cast<size_t>(riadok)];
    QString novy = m_grid.Cells(m_stlpec, riadok);
    if (novy == stary)
        return;
    if (!stary.isEmpty()) {
        const auto it = m_riadky.find(stary);
        if (it != m_riadky.end()) {
            QVarLengthArray<int, 1> &v = *it;
            const auto p = std::lower_bound(v.begin(), v.end(), riadok);
            if (p != v.end() && *p == riadok)
                v.erase(p);
            if (v.empty())
                m_riadky.erase(it);
        }
    }
    if (!novy.isEmpty()) {
        QVarLengthArray<int, 1> &v = m_riadky[novy];
        v.insert(std::lower_bound(v.begin(), v.end(), riadok), riadok);
    }
    stary = std::move(novy);
}

// ---------------------------------------------------------------- catalogue

Katalog::Katalog(Prostredie &p)
    : m_prostredie(p)
{
    TPubStrGrid &t = TAB1;
    t.SetColCount(32);
    t.SetRowCount(25);
    t.SetFixedRows(2);
    t.SetFixedCols(1);
    t.SetCellDelimiter(QLatin1Char('|'));
    t.SetAutoSave(true);
    t.SetAutoBackup(true);
    t.SetDefaultColWidth(96);
    t.SetDefaultRowHeight(32);
    t.SetColWidths(0, 32);
    QStringList hlavicka;
    for (int i = 0; i <= 26; ++i)
        hlavicka << QString::number(i);
    t.SetHCol(hlavicka);
    t.Loaded();
}

Katalog::~Katalog() = default;

void Katalog::oznam_zoznamy(const QStringList &kody, const QStringList &nazvy) const
{
    if (zoznamy)
        zoznamy(kody, nazvy);
}

void Katalog::otvorenie(const QString &subor)
{
    // Read before anything is emptied: a file that cannot be read leaves the
    // catalogue and the quick-search lists as they were.
    QByteArray obsah;
    try {
        obsah = subory_tabulky::citajSubor(subor);
    } catch (const EPubStrGridError &e) {
        zaloguj_chybu(m_prostredie, e.Message());
        ShowMessage(m_prostredie, kNepodarilo);
        return;
    }
    if (m_nahrata && m_nacitana && m_nahrata->subor == subor && m_nahrata->obsah == obsah) {
        const Nahrata teraz = stav_po(subor, {}, {}, {});
        if (teraz.verzia == m_nahrata->verzia && teraz.stlpec == m_nahrata->stlpec &&
            teraz.riadok == m_nahrata->riadok && teraz.vyber == m_nahrata->vyber &&
            teraz.vysky == m_nahrata->vysky && teraz.sirky == m_nahrata->sirky) {
            oznam_zoznamy(m_nahrata->kody, m_nahrata->nazvy);
            return;
        }
    }
    m_nahrata.reset();
    if (zdielany)
        if (const auto r = zdielany->najdi(subor, obsah)) {
            nahraj(*r);
            return;
        }
    std::shared_ptr<ZdielanyKatalog::Rozobrany> rozobrany;
    if (zdielany)
        rozobrany = std::make_shared<ZdielanyKatalog::Rozobrany>();

    // Counted first (a scan for line ends): the rows and lists then grow
    // without copies and without room they never use.
    const qsizetype riadkov = pocet_riadkov(obsah);
    QStringList kody;
    QStringList nazvy;
    kody.reserve(riadkov);
    nazvy.reserve(riadkov);
    if (rozobrany)
        rozobrany->riadky.reserve(std::size_t(riadkov));
    bool chyba = false;
    std::array<SpolocneTexty, kStlpcov> texty;
    // Column 0 and the fields; emptied again by every row written from it.
    std::vector<QString> polia(kStlpcov + 1);
    int k = 0;
    {
        // One reset for the views instead of a repaint per cell.
        TAB1.BeginUpdate();
        TAB1.RezervujRiadky(int(std::min<qsizetype>(riadkov + 2, TPubStrGrid::MaxRiadkov)));
        try {
            // Column 0 of row k+1 holds k. It goes to the grid with the
            // fields of that row, and by itself where the load stops.
            // Decoded a line at a time: the file is never held whole as text.
            for (RiadkyCp1250 r(obsah); r.dalsi(); ++k) {
                TAB1.SetRowCount(k + 10);
                if (!rozdel_riadok(r.riadok(), polia, texty)) {
                    zaloguj_chybu(m_prostredie,
                                  subor + QStringLiteral(": riadok ") + QString::number(k + 1));
                    chyba = true;
                    break;
                }
                kody << polia[3];
                nazvy << polia[8];
                if (rozobrany)
                    rozobrany->riadky.emplace_back(polia.begin() + 1, polia.end());
                polia[0] = k == 0 ? TAB1.Cells(0, 0) : QString::number(k - 1);
                TAB1.NastavBunkyRiadku(k, 0, polia);
            }
            if (k > 0)
                TAB1.SetCell(0, k, QString::number(k - 1));
            if (chyba) // the line that broke off had its number written first
                TAB1.SetCell(0, k + 1, QString::number(k));
        } catch (const EPubStrGridError &e) {
            // More lines than a grid can hold.
            zaloguj_chybu(m_prostredie, e.Message());
            if (k > 0)
                TAB1.SetCell(0, k, QString::number(k - 1));
            chyba = true;
        }
        TAB1.EndUpdate();
    }
    oznam_zoznamy(kody, nazvy);
    m_nacitana = !chyba;
    if (chyba)
        ShowMessage(m_prostredie, kNepodarilo);
    else {
        if (rozobrany) {
            rozobrany->subor = subor;
            rozobrany->obsah = obsah;
            rozobrany->kody = kody;
            rozobrany->nazvy = nazvy;
            zdielany->uloz(std::move(rozobrany));
        }
        m_nahrata = stav_po(subor, std::move(obsah), kody, nazvy);
    }
}

// The same steps as the parse above, on rows parsed before.
void Katalog::nahraj(const ZdielanyKatalog::Rozobrany &r)
{
    std::vector<QString> polia(kStlpcov + 1);
    const int k = int(r.riadky.size());
    TAB1.BeginUpdate();
    for (int i = 0; i < k; ++i) {
        TAB1.SetRowCount(i + 10);
        polia[0] = i == 0 ? TAB1.Cells(0, 0) : QString::number(i - 1);
        std::copy(r.riadky[std::size_t(i)].begin(), r.riadky[std::size_t(i)].end(),
                  polia.begin() + 1);
        TAB1.NastavBunkyRiadku(i, 0, polia);
    }
    if (k > 0)
        TAB1.SetCell(0, k, QString::number(k - 1));
    TAB1.EndUpdate();
    oznam_zoznamy(r.kody, r.nazvy);
    m_nacitana = true;
    m_nahrata = stav_po(r.subor, r.obsah, r.kody, r.nazvy);
}

Katalog::Nahrata Katalog::stav_po(const QString &subor, QByteArray obsah, QStringList kody,
                                  QStringList nazvy) const
{
    return Nahrata{subor,
                   std::move(obsah),
                   TAB1.Verzia(),
                   TAB1.Col(),
                   TAB1.Row(),
                   TAB1.Selection(),
                   TAB1.VlastneVyskyRiadkov(),
                   TAB1.VlastneSirkyStlpcov(),
                   std::move(kody),
                   std::move(nazvy)};
}

std::shared_ptr<const ZdielanyKatalog::Rozobrany>
ZdielanyKatalog::najdi(const QString &subor, const QByteArray &obsah) const
{
    const std::lock_guard<std::mutex> z(m_zamok);
    if (m_rozobrany && m_rozobrany->subor == subor && m_rozobrany->obsah == obsah)
        return m_rozobrany;
    return nullptr;
}

void ZdielanyKatalog::uloz(std::shared_ptr<const Rozobrany> r)
{
    const std::lock_guard<std::mutex> z(m_zamok);
    m_rozobrany = std::move(r);
}

IndexStlpca &Katalog::index(int stlpec) const
{
    auto &i = m_indexy[stlpec];
    if (!i)
        i = std::make_unique<IndexStlpca>(const_cast<TPubStrGrid &>(TAB1), stlpec);
    return *i;
}

bool Katalog::Existuje_prvok(const QString &kod) const
{
    return !kod.isEmpty() && index(3).prvy(kod) >= 1;
}

int Katalog::PrvokToIndex(const QString &text, int stlpec) const
{
    if (text.isEmpty() || stlpec < 0)
        return 1;
    const int r = index(stlpec).prvy(text);
    return r >= 1 ? r : 1;
}

void Katalog::Text_Prvok_STLPEC(const QString &kod, int stlpec, QString &vysledok) const
{
    if (kod.isEmpty())
        return;
    const int r = index(3).prvy(kod);
    if (r >= 1) {
        vysledok = TAB1.Cells(stlpec, r);
        return;
    }
    vysledok = kNeexistuje;
    const QString sprava = QStringLiteral("Chyba: nenašiel:") + kod;
    ShowMessage(m_prostredie, sprava);
    zaloguj_chybu(m_prostredie, sprava);
}

QString Katalog::Text_Prvok_STLPEC(const QString &kod, int stlpec) const
{
    QString vysledok;
    Text_Prvok_STLPEC(kod, stlpec, vysledok);
    return vysledok;
}

namespace {

// Source indices that move od to kam and close up the ones between, for
// PermutujRiadky/PermutujStlpce starting at min(od, kam).
std::vector<int> presun(int od, int kam)
{
    std::vector<int> zdroje;
    if (od < kam) {
        for (int i = od + 1; i <= kam; ++i)
            zdroje.push_back(i);
        zdroje.push_back(od);
    } else {
        zdroje.push_back(od);
        for (int i = kam; i < od; ++i)
            zdroje.push_back(i);
    }
    return zdroje;
}

} // namespace

void Katalog::presun_riadok(int od, int kam)
{
    if (od == kam || od < 0 || kam < 0 || od >= TAB1.RowCount() || kam >= TAB1.RowCount())
        return;
    TAB1.PermutujRiadky(std::min(od, kam), presun(od, kam));
}

void Katalog::presun_stlpec(int od, int kam)
{
    if (od == kam || od < 0 || kam < 0 || od >= TAB1.ColCount() || kam >= TAB1.ColCount())
        return;
    TAB1.PermutujStlpce(std::min(od, kam), presun(od, kam));
}

} // namespace fumora
