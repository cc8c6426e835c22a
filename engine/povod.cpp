#include "engine/povod.h"

#include "engine/specifikacia.h"
#include "okna/ovladace.h"
#include "tables/pubstrgrid.h"

#include <QHash>

#include <algorithm>
#include <deque>
#include <utility>

namespace fumora {

namespace povod {

QString ovladac(const TOvladac &o)
{
    const QString popis = o.Caption().trimmed();
    if (popis.isEmpty())
        return QStringLiteral("ovládač ") + o.Name();
    return QStringLiteral("ovládač %1 „%2“").arg(o.Name(), popis);
}

QString pevny_kod(const QString &system, const QString &kod)
{
    return QStringLiteral("pevný kód %1 systému %2").arg(kod, system);
}

QString bezne_metre(int slot, const QString &dlzka)
{
    if (slot < 1)
        return QStringLiteral("bežné metre");
    if (dlzka.isEmpty() || dlzka == QLatin1String("0"))
        return QStringLiteral("bežné metre: slot %1 (BM_p%1)").arg(slot);
    return QStringLiteral("bežné metre: slot %1 (BM_p%1), dĺžka %2 mm").arg(slot).arg(dlzka);
}

QString bezne_metre_maska(int riadokMasky)
{
    return QStringLiteral("bežné metre: riadok masky %1").arg(riadokMasky);
}

QString spony(const QString &system)
{
    return QStringLiteral("pravidlo spôn systému ") + system;
}

QString rychle_vyhladanie()
{
    return QStringLiteral("rýchle vyhľadanie");
}

QString rucna_uprava()
{
    return QStringLiteral("ručná úprava");
}

QString ulozena_ponuka()
{
    return QStringLiteral("z uloženej ponuky");
}

} // namespace povod

PovodRiadkov::PovodRiadkov(TPubStrGrid &grid)
    : QObject(&grid)
    , m_grid(grid)
{
    connect(&grid, &TPubStrGrid::bunkyZmenene, this, &PovodRiadkov::zmenaBuniek);
    connect(&grid, &TPubStrGrid::strukturaZmenena, this, &PovodRiadkov::zmenaStruktury);
    zosuladi();
}

PovodRiadkov *PovodRiadkov::pre(const TPubStrGrid &grid)
{
    return grid.findChild<PovodRiadkov *>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList PovodRiadkov::povody(int riadok) const
{
    if (riadok < 1 || riadok >= int(m_riadky.size()))
        return {};
    return m_riadky[riadok].povody;
}

QString PovodRiadkov::povod(int riadok) const
{
    return povody(riadok).join(QStringLiteral("; "));
}

void PovodRiadkov::zapamataj_zmazany(int riadok)
{
    if (riadok < 1 || riadok >= int(m_riadky.size()) || m_riadky[riadok].kod.isEmpty())
        return;
    m_zmazane.push_back({m_riadky[riadok].kod, m_riadky[riadok].povody});
}

QString PovodRiadkov::aktualny() const
{
    return m_kontexty.isEmpty() ? povod::rucna_uprava() : m_kontexty.constLast();
}

void PovodRiadkov::zmenaBuniek(int c1, int r1, int c2, int r2)
{
    if (c2 < spc::KOD || c1 > spc::POCET)
        return; // neither the code nor the count
    // Rows outside the rectangle kept their codes and counts, so only the
    // rectangle needs matching; the engine writes a cell at a time and a
    // whole-grid pass per cell was most of a build.
    const int n = m_grid.RowCount();
    if (int(m_riadky.size()) != n) {
        zosuladi();
        return;
    }
    zosuladi(std::max(r1, 1), std::min(r2, n - 1));
}

void PovodRiadkov::zmenaStruktury(const ZmenaStruktury &z)
{
    // Rows inserted or removed shift the ones below exactly; anything else
    // (a reset, a bulk update, a sort) is matched by code.
    if (z.druh == ZmenaStruktury::RiadkyVlozene) {
        const int prvy = std::clamp(z.prvy, 0, int(m_riadky.size()));
        m_riadky.insert(m_riadky.begin() + prvy, std::size_t(z.posledny - z.prvy + 1), Riadok{});
    } else if (z.druh == ZmenaStruktury::RiadkyOdstranene) {
        const int prvy = std::clamp(z.prvy, 0, int(m_riadky.size()));
        const int koniec = std::clamp(z.posledny + 1, prvy, int(m_riadky.size()));
        m_riadky.erase(m_riadky.begin() + prvy, m_riadky.begin() + koniec);
    }
    zosuladi();
}

void PovodRiadkov::zosuladi()
{
    const int n = std::max(m_grid.RowCount(), 0);
    std::vector<Riadok> stare = std::move(m_riadky);
    m_riadky.assign(std::size_t(n), Riadok{});
    // Row 0 is the heading; what an odd removal shifted there is not a row.
    if (!stare.empty())
        stare.front() = Riadok{};
    spoj(stare, 0, 1, n - 1);
}

void PovodRiadkov::zosuladi(int od, int po)
{
    if (od > po)
        return;
    if (od == po) {
        // One row (the usual write): its own past is the only one it can
        // match, so no lists are needed.
        Riadok &riadok = m_riadky[std::size_t(od)];
        const QString kod = m_grid.Cells(spc::KOD, od);
        if (kod.isEmpty()) {
            riadok = Riadok{};
            return;
        }
        if (riadok.kod != kod) {
            riadok = Riadok{kod, m_grid.Cells(spc::POCET, od), {aktualny()}};
            return;
        }
        const QString pocet = m_grid.Cells(spc::POCET, od);
        if (riadok.pocet != pocet) {
            riadok.pocet = pocet;
            const QString dovod = aktualny();
            if (!riadok.povody.contains(dovod))
                riadok.povody.append(dovod);
        }
        return;
    }
    std::vector<Riadok> stare(std::size_t(po - od + 1));
    for (int r = od; r <= po; ++r)
        stare[std::size_t(r - od)] = std::exchange(m_riadky[std::size_t(r)], Riadok{});
    spoj(stare, od, od, po);
}

// Gives rows od ... po (inclusive, all empty in m_riadky) what was known of
// them: stare[i] held row i + posun. Every row outside already holds its
// code's origins.
void PovodRiadkov::spoj(std::vector<Riadok> &stare, int posun, int od, int po)
{
    std::vector<bool> pouzity(stare.size(), false);
    std::vector<int> bezParu;

    // A row whose code stayed in its place keeps its origin.
    for (int r = od; r <= po; ++r) {
        const QString kod = m_grid.Cells(spc::KOD, r);
        if (kod.isEmpty())
            continue;
        const std::size_t i = std::size_t(r - posun);
        if (i < stare.size() && stare[i].kod == kod) {
            m_riadky[std::size_t(r)] = std::move(stare[i]);
            pouzity[i] = true;
        } else {
            bezParu.push_back(r);
        }
    }
    // A row that moved takes the first unused one with its code; else the
    // code is new there. The unused rows by code, in order: a table of
    // thousands of rows is matched in one pass, not one scan a row.
    QHash<QString, std::deque<std::size_t>> volne;
    if (!bezParu.empty())
        for (std::size_t i = 0; i < stare.size(); ++i)
            if (!pouzity[i] && !stare[i].kod.isEmpty())
                volne[stare[i].kod].push_back(i);
    for (int r : bezParu) {
        const QString kod = m_grid.Cells(spc::KOD, r);
        const auto it = volne.find(kod);
        if (it != volne.end() && !it->empty()) {
            const std::size_t i = it->front();
            it->pop_front();
            m_riadky[std::size_t(r)] = std::move(stare[i]);
            pouzity[i] = true;
        } else {
            m_riadky[std::size_t(r)] = Riadok{kod, m_grid.Cells(spc::POCET, r), {aktualny()}};
        }
    }
    // A count changed since: that change is a reason too.
    for (int r = od; r <= po; ++r) {
        Riadok &riadok = m_riadky[std::size_t(r)];
        if (riadok.kod.isEmpty())
            continue;
        const QString pocet = m_grid.Cells(spc::POCET, r);
        if (riadok.pocet == pocet)
            continue;
        riadok.pocet = pocet;
        const QString dovod = aktualny();
        if (!riadok.povody.contains(dovod))
            riadok.povody.append(dovod);
    }
}

PovodRiadkov::Kontext::Kontext(const TPubStrGrid &grid, const QString &text)
    : m_povod(PovodRiadkov::pre(grid))
{
    if (m_povod)
        m_povod->m_kontexty.append(text);
}

PovodRiadkov::Kontext::~Kontext()
{
    if (m_povod)
        m_povod->m_kontexty.removeLast();
}

} // namespace fumora
