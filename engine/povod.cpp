#include "engine/povod.h"

#include "app/model/ovladace.h"
#include "engine/specifikacia.h"
#include "tables/pubstrgrid.h"

#include <algorithm>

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

QString PovodRiadkov::aktualny() const
{
    return m_kontexty.isEmpty() ? povod::rucna_uprava() : m_kontexty.constLast();
}

void PovodRiadkov::zmenaBuniek(int c1, int, int c2, int)
{
    if (c2 < spc::KOD || c1 > spc::POCET)
        return; // neither the code nor the count
    zosuladi();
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
    const int n = m_grid.RowCount();
    std::vector<Riadok> stare = std::move(m_riadky);
    m_riadky.assign(std::size_t(std::max(n, 0)), Riadok{});
    std::vector<bool> pouzity(stare.size(), false);
    std::vector<int> bezParu;

    // A row whose code stayed in its place keeps its origin.
    for (int r = 1; r < n; ++r) {
        const QString kod = m_grid.Cells(spc::KOD, r);
        if (kod.isEmpty())
            continue;
        if (r < int(stare.size()) && stare[r].kod == kod) {
            m_riadky[r] = std::move(stare[r]);
            pouzity[r] = true;
        } else {
            bezParu.push_back(r);
        }
    }
    // A row that moved takes the first unused one with its code; else the
    // code is new there.
    for (int r : bezParu) {
        const QString kod = m_grid.Cells(spc::KOD, r);
        bool najdeny = false;
        for (std::size_t i = 1; i < stare.size(); ++i) {
            if (!pouzity[i] && stare[i].kod == kod) {
                m_riadky[r] = std::move(stare[i]);
                pouzity[i] = true;
                najdeny = true;
                break;
            }
        }
        if (!najdeny)
            m_riadky[r] = Riadok{kod, m_grid.Cells(spc::POCET, r), {aktualny()}};
    }
    // A count changed since: that change is a reason too.
    for (int r = 1; r < n; ++r) {
        Riadok &riadok = m_riadky[r];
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
