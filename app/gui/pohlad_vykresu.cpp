#include "app/gui/pohlad_vykresu.h"

#include "app/gui/pohlad_ovladacov.h"
#include "okna/oblast_vykres.h"
#include "print/vykres.h"
#include "tables/prostredie.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <memory>

namespace fumora {

namespace {

// The drawing in millimetres scaled to the widget, so the pane, the page and
// the PDF share one drawing.
class PlochaVykresu : public QWidget
{
public:
    PlochaVykresu(const Prostredie &prostredie, TVykresZostavy &o, QWidget *rodic)
        : QWidget(rodic)
        , m_prostredie(prostredie)
        , m_o(o)
    {
        setAutoFillBackground(true);
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, Qt::white);
        setPalette(paleta);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Millimetres of the screen, so the captions keep their printed size
        // in the narrow strip.
        const double mierka = logicalDpiX() / 25.4;
        if (mierka <= 0 || width() <= 0 || height() <= 0)
            return;
        const double sirkaMm = width() / mierka, vyskaMm = height() / mierka;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        TlacovePlatno platno;
        platno.prostredie = &m_prostredie;
        platno.List_Strany = &p;
        platno.PixelsPerMmX = mierka;
        platno.PixelsPerMmY = mierka;
        m_zaznam.clear();
        platno.zaznam = &m_zaznam;
        nacrt::kresli_vykres(platno, nacrt::vykres_panela(m_o), 2, 2, sirkaMm - 4, vyskaMm - 4);
        m_mierka = mierka;
    }

    // A caption shortened for lack of room shows whole under the pointer.
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::ToolTip || m_mierka <= 0)
            return QWidget::event(e);
        auto *h = static_cast<QHelpEvent *>(e);
        const QPointF mm = QPointF(h->pos()) / m_mierka;
        for (const Kresba &k : m_zaznam)
            if (k.druh == Kresba::Druh::Text && !k.cely.isEmpty() && mm.x() >= k.x1 &&
                mm.x() <= k.x2 && mm.y() >= k.y1 && mm.y() <= k.y2) {
                QToolTip::showText(h->globalPos(), k.cely, this);
                return true;
            }
        QToolTip::hideText();
        e->ignore();
        return true;
    }

private:
    const Prostredie &m_prostredie;
    TVykresZostavy &m_o;
    ZaznamStrany m_zaznam; // what the last paint drew, for the tooltips
    double m_mierka = 0;
};

class VazbaVykresu : public Vazba
{
public:
    VazbaVykresu(TVykresZostavy &o, QWidget *rodic, PohladOvladacov &p)
        : Vazba(o, new PlochaVykresu(p.prostredie(), o, rodic), p)
    {}
    void obnov() override
    {
        obnovSpolocne();
        // The model tells of every change of the drawing: paint it anew.
        widget()->update();
    }
};

} // namespace

void registruj_pohlad_vykresu()
{
    static const bool registrovane = [] {
        PohladOvladacov::registruj(
            [](TOvladac &o, QWidget *rodic, PohladOvladacov &p) -> std::unique_ptr<Vazba> {
                if (auto *v = dynamic_cast<TVykresZostavy *>(&o))
                    return std::make_unique<VazbaVykresu>(*v, rodic, p);
                return nullptr;
            });
        return true;
    }();
    (void)registrovane;
}

} // namespace fumora
