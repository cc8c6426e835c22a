#include "app/gui/pohlad_vykresu.h"

#include "app/gui/pohlad_ovladacov.h"
#include "okna/oblast_vykres.h"
#include "print/vykres.h"
#include "tables/prostredie.h"

#include <QPainter>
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
        nacrt::kresli_vykres(platno, nacrt::vykres_panela(m_o), 2, 2, sirkaMm - 4, vyskaMm - 4);
    }

private:
    const Prostredie &m_prostredie;
    TVykresZostavy &m_o;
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
