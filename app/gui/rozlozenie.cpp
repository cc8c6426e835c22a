#include "app/gui/rozlozenie.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace fumora {

namespace {

// Controls whose design edges lie this close count as one row or column.
constexpr int kTolerancia = 2;
// Room left between controls the model let overlap by mistake.
constexpr int kMedzera = 3;

int pravy(const QRect &r)
{
    return r.x() + r.width();
}

int dolny(const QRect &r)
{
    return r.y() + r.height();
}

bool prekryvaSa(int a0, int a1, int b0, int b1)
{
    return a0 < b1 && b0 < a1;
}

bool jeKontajner(const Uzol &u)
{
    return u.druh == Uzol::Druh::Kontajner || u.druh == Uzol::Druh::Posuvny ||
           u.druh == Uzol::Druh::Stranka;
}

} // namespace

Mierka mierka_pisma(const QFont &pismo)
{
    // Slovak text with its accents, as the captions are.
    static const QString vzorka =
        QStringLiteral("Kyselinovzdorný tmel OMNA v kartuši 310 ml, Prestup strechou 45° DN 200");
    const QFontMetricsF fm(pismo);
    const double sirka = fm.horizontalAdvance(vzorka) / vzorka.size();
    return {std::max(1.0, sirka / kNavrhSirkaZnaku),
            std::max(1.0, fm.height() / kNavrhVyskaRiadku)};
}

int Rozlozenie::sx(int v) const
{
    return int(std::lround(v * m_m.x));
}

int Rozlozenie::sy(int v) const
{
    return int(std::lround(v * m_m.y));
}

bool Rozlozenie::zamerneNaSebe(const Uzol &a, const Uzol &b) const
{
    if (a.navrchu || b.navrchu)
        return true;
    if (a.podklad && a.model.contains(b.model))
        return true;
    return b.podklad && b.model.contains(a.model);
}

QSize Rozlozenie::rozloz(const std::vector<int> &surodenci)
{
    std::vector<int> viditelni;
    for (int i : surodenci) {
        Uzol &u = uzly[size_t(i)];
        // A label's bounds past its text show nothing; a neighbour there
        // does not overlap it.
        if (u.lenText && u.potrebna.width() > 0)
            u.model.setWidth(std::min(u.model.width(), int(std::ceil(u.potrebna.width() / m_m.x))));
        rozlozDeti(i);
        rozmer(u);
        u.pohlad.moveTo(sx(u.model.x()), sy(u.model.y()));
        if (u.viditelny)
            viditelni.push_back(i);
    }
    vodorovne(viditelni);
    zvisle(viditelni);
    QSize rozsah(0, 0);
    for (int i : viditelni) {
        const QRect &r = uzly[size_t(i)].pohlad;
        rozsah = rozsah.expandedTo(QSize(pravy(r), dolny(r)));
    }
    return rozsah;
}

bool Rozlozenie::spolu(int prvy, int dalsi, bool riadok) const
{
    // A control brought to the front stands on its own.
    const Uzol &a = uzly[size_t(prvy)];
    const Uzol &b = uzly[size_t(dalsi)];
    if (prvy != dalsi && (a.navrchu || b.navrchu))
        return false;
    const int d = riadok ? b.model.y() - a.model.y() : b.model.x() - a.model.x();
    return d <= kTolerancia;
}

void Rozlozenie::rozlozDeti(int i)
{
    Uzol &u = uzly[size_t(i)];
    if (u.deti.empty())
        return;
    if (u.druh == Uzol::Druh::Zalozky) {
        // Every page lies on the same spot; the control holds the largest.
        for (int s : u.deti) {
            Uzol &stranka = uzly[size_t(s)];
            stranka.obsah = rozloz(stranka.deti);
        }
        return;
    }
    u.obsah = rozloz(u.deti);
    if (u.druh == Uzol::Druh::Posuvny)
        zarovnajStlpce(u.deti);
}

void Rozlozenie::zarovnajStlpce(const std::vector<int> &s)
{
    // Panels the model stacks in one column at one width (the groups of a
    // list) keep one width, the widest one's, instead of each its own.
    for (int i : s) {
        const Uzol &a = uzly[size_t(i)];
        if (!a.viditelny || !jeKontajner(a))
            continue;
        int sirka = a.pohlad.width();
        for (int j : s) {
            const Uzol &b = uzly[size_t(j)];
            if (b.viditelny && jeKontajner(b) && b.model.x() == a.model.x() &&
                b.model.width() == a.model.width())
                sirka = std::max(sirka, b.pohlad.width());
        }
        uzly[size_t(i)].pohlad.setWidth(sirka);
    }
}

void Rozlozenie::rozmer(Uzol &u)
{
    int w = std::max(sx(u.model.width()), u.potrebna.width());
    int h = std::max(sy(u.model.height()), u.potrebna.height());
    switch (u.druh) {
    case Uzol::Druh::List:
        break;
    case Uzol::Druh::Kontajner:
    case Uzol::Druh::Stranka:
        // What lies inside the design bounds is shown whole, with the same
        // margin to the edge; what lay outside stays cut off.
        for (int d : u.deti) {
            const Uzol &c = uzly[size_t(d)];
            if (!c.viditelny)
                continue;
            if (c.model.x() < u.model.width())
                w = std::max(w,
                             pravy(c.pohlad) + std::max(0, sx(u.model.width() - pravy(c.model))));
            if (c.model.y() < u.model.height())
                h = std::max(h,
                             dolny(c.pohlad) + std::max(0, sy(u.model.height() - dolny(c.model))));
        }
        if (u.druh == Uzol::Druh::Stranka)
            u.obsah = u.obsah.expandedTo(QSize(w, h));
        break;
    case Uzol::Druh::Posuvny:
        // As wide as its content, so that only the height scrolls.
        w = std::max(w, u.obsah.width() + u.okraj.width());
        break;
    case Uzol::Druh::Zalozky:
        for (int s : u.deti) {
            const Uzol &stranka = uzly[size_t(s)];
            if (!stranka.viditelny)
                continue;
            w = std::max(w, stranka.obsah.width() + u.okraj.width());
            h = std::max(h, stranka.obsah.height() + u.okraj.height());
        }
        break;
    }
    u.pohlad.setSize(QSize(w, h));
}

void Rozlozenie::vodorovne(const std::vector<int> &s)
{
    std::vector<int> poradie = s;
    std::stable_sort(poradie.begin(), poradie.end(), [this](int a, int b) {
        return uzly[size_t(a)].model.x() < uzly[size_t(b)].model.x();
    });
    std::vector<int> hotove;
    for (size_t zaciatok = 0; zaciatok < poradie.size();) {
        // One column: controls whose left edges lie together move together.
        const int lavy = uzly[size_t(poradie[zaciatok])].model.x();
        size_t koniec = zaciatok;
        while (koniec < poradie.size() && spolu(poradie[zaciatok], poradie[koniec], false))
            ++koniec;
        int x = sx(lavy);
        for (size_t k = zaciatok; k < koniec; ++k) {
            const Uzol &b = uzly[size_t(poradie[k])];
            int potrebne = sx(b.model.x());
            for (int ia : hotove) {
                const Uzol &a = uzly[size_t(ia)];
                if (!prekryvaSa(a.model.y(), dolny(a.model), b.model.y(), dolny(b.model)))
                    continue;
                if (pravy(a.model) <= b.model.x()) {
                    // Right of a control in the same rows: stays right of it.
                    potrebne =
                        std::max(potrebne, pravy(a.pohlad) + sx(b.model.x() - pravy(a.model)));
                } else if (std::abs(a.model.y() - b.model.y()) <= kTolerancia &&
                           a.model.x() < b.model.x() && !zamerneNaSebe(a, b)) {
                    // One row the model lets overlap by mistake: side by side.
                    potrebne = std::max(potrebne, pravy(a.pohlad) + sx(kMedzera));
                }
            }
            x = std::max(x, potrebne - sx(b.model.x() - lavy));
        }
        for (size_t k = zaciatok; k < koniec; ++k) {
            Uzol &b = uzly[size_t(poradie[k])];
            b.pohlad.moveLeft(x + sx(b.model.x() - lavy));
            hotove.push_back(poradie[k]);
        }
        zaciatok = koniec;
    }
}

void Rozlozenie::zvisle(const std::vector<int> &s)
{
    std::vector<int> poradie = s;
    std::stable_sort(poradie.begin(), poradie.end(), [this](int a, int b) {
        return uzly[size_t(a)].model.y() < uzly[size_t(b)].model.y();
    });
    std::vector<int> hotove;
    for (size_t zaciatok = 0; zaciatok < poradie.size();) {
        // One row: controls whose tops lie together stay aligned. One the
        // model puts over another of the row by mistake goes to a row of
        // its own after it.
        const int horny = uzly[size_t(poradie[zaciatok])].model.y();
        size_t koniec = zaciatok;
        std::vector<int> rad, odlozene;
        for (; koniec < poradie.size() && spolu(poradie[zaciatok], poradie[koniec], true);
             ++koniec) {
            const Uzol &c = uzly[size_t(poradie[koniec])];
            const bool naSebe = std::any_of(rad.begin(), rad.end(), [&](int i) {
                const Uzol &a = uzly[size_t(i)];
                return a.model.x() == c.model.x() && a.model.intersects(c.model) &&
                       !zamerneNaSebe(a, c);
            });
            (naSebe ? odlozene : rad).push_back(poradie[koniec]);
        }
        std::copy(rad.begin(), rad.end(), poradie.begin() + long(zaciatok));
        std::copy(odlozene.begin(), odlozene.end(), poradie.begin() + long(zaciatok + rad.size()));
        koniec = zaciatok + rad.size();
        int y = sy(horny);
        for (size_t k = zaciatok; k < koniec; ++k) {
            const Uzol &b = uzly[size_t(poradie[k])];
            int potrebne = sy(b.model.y());
            for (int ia : hotove) {
                const Uzol &a = uzly[size_t(ia)];
                const bool vedlaSeba =
                    pravy(a.model) <= b.model.x() || pravy(b.model) <= a.model.x();
                if (dolny(a.model) <= b.model.y()) {
                    // Below a control it shares columns with: stays below it.
                    if (prekryvaSa(a.pohlad.x(), pravy(a.pohlad), b.pohlad.x(), pravy(b.pohlad)))
                        potrebne =
                            std::max(potrebne, dolny(a.pohlad) + sy(b.model.y() - dolny(a.model)));
                } else if (!vedlaSeba && !zamerneNaSebe(a, b) &&
                           !(std::abs(a.model.y() - b.model.y()) <= kTolerancia &&
                             a.model.x() != b.model.x())) {
                    // The model lets them overlap by mistake: b goes below
                    // a where a paints over b's controls (a is stacked
                    // higher and hides what lies below it), or below a's
                    // controls where b paints over them.
                    int dol = -1;
                    if (a.z > b.z) {
                        if (obsadenyDol(b, a.pohlad.x() - b.pohlad.x(),
                                        pravy(a.pohlad) - b.pohlad.x()) >= 0)
                            dol = a.pohlad.height();
                    } else {
                        dol = obsadenyDol(a, b.pohlad.x() - a.pohlad.x(),
                                          pravy(b.pohlad) - a.pohlad.x());
                    }
                    if (dol >= 0)
                        potrebne = std::max(potrebne, a.pohlad.y() + dol + sy(kMedzera));
                }
            }
            y = std::max(y, potrebne - sy(b.model.y() - horny));
        }
        for (size_t k = zaciatok; k < koniec; ++k) {
            Uzol &b = uzly[size_t(poradie[k])];
            b.pohlad.moveTop(y + sy(b.model.y() - horny));
            hotove.push_back(poradie[k]);
        }
        zaciatok = koniec;
    }
}

int Rozlozenie::obsadenyDol(const Uzol &u, int x0, int x1) const
{
    const int w = u.pohlad.width();
    const int h = u.pohlad.height();
    if (!prekryvaSa(0, w, x0, x1))
        return -1;
    if (!jeKontajner(u) || u.deti.empty())
        return h;
    int dol = -1;
    for (int d : u.deti) {
        const Uzol &c = uzly[size_t(d)];
        if (!c.viditelny || c.pohlad.x() >= w || c.pohlad.y() >= h)
            continue;
        const int x0c = std::max(x0, 0) - c.pohlad.x();
        const int x1c = std::min(x1, w) - c.pohlad.x();
        const int b = obsadenyDol(c, x0c, x1c);
        if (b >= 0)
            dol = std::max(dol, std::min(h, c.pohlad.y() + b));
    }
    return dol;
}

} // namespace fumora
