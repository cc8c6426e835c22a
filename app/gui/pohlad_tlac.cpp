#include "app/gui/pohlad_tlac.h"
#include "tables/prostredie.h"

#include "print/udalosti_tlace.h"

#include <QFrame>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace fumora {

namespace {

// The page keeps its proportions: both sides scale as the heights do.
QRect rovnomerne(const TOvladac &o, const Uzol &uzol, const Rozlozenie &r)
{
    // The width goes through the vertical scale too: at a scale of 2, a 210 by 297 page becomes
    // 420 by 594 however wide the window is.
    return {uzol.pohlad.topLeft(), QSize(r.sy(o.Width()), r.sy(o.Height()))};
}

// The previewed page: the model's rendered image, stretched to the control.
class VazbaStrany : public Vazba
{
public:
    VazbaStrany(TStranaObrazok &o, QWidget *rodic, PohladOvladacov &p)
        : Vazba(o, new QLabel(rodic), p)
        , m_o(o)
    {
        obraz()->setScaledContents(true);
        obraz()->setAutoFillBackground(true);
    }
    QLabel *obraz() const { return static_cast<QLabel *>(widget()); }
    void umiestni(const Uzol &uzol, const Rozlozenie &r) override
    {
        if (widget()->geometry() != rovnomerne(m_o, uzol, r))
            widget()->setGeometry(rovnomerne(m_o, uzol, r));
    }
    void obnov() override
    {
        obnovSpolocne();
        // An image's cache key changes when its pixels do, so the pixmap is converted only for a
        // new picture. A null image has key 0, the starting value, and leaves the label empty.
        if (m_o.Obraz().cacheKey() != m_kluc) {
            m_kluc = m_o.Obraz().cacheKey();
            obraz()->setPixmap(QPixmap::fromImage(m_o.Obraz()));
        }
    }

private:
    TStranaObrazok &m_o;
    qint64 m_kluc = 0;
};

// The page's shadow behind it, of the page's size.
class VazbaTiena : public Vazba
{
public:
    VazbaTiena(TPanel &o, QWidget *rodic, PohladOvladacov &p)
        : Vazba(o, new QFrame(rodic), p)
    {
        widget()->setAutoFillBackground(true);
    }
    bool podklad() const override { return true; }
    void umiestni(const Uzol &uzol, const Rozlozenie &r) override
    {
        if (widget()->geometry() != rovnomerne(m_ovladac, uzol, r))
            widget()->setGeometry(rovnomerne(m_ovladac, uzol, r));
    }
};

// The bindings of the page and its shadow have to exist before the window's
// controls get their widgets.
Ttlacovy_formular &sObrazkomStrany(Ttlacovy_formular &okno)
{
    // The static initialiser runs once per process, so opening a second print window adds no
    // second registration.
    static const bool registrovane = [] {
        PohladOvladacov::registruj(
            [](TOvladac &o, QWidget *rodic, PohladOvladacov &p) -> std::unique_ptr<Vazba> {
                if (auto *s = dynamic_cast<TStranaObrazok *>(&o))
                    return std::make_unique<VazbaStrany>(*s, rodic, p);
                auto *tien = dynamic_cast<TPanel *>(&o);
                // The shadow is a plain TPanel, so only its name and its window tell it apart; a
                // panel of that name in another window is declined.
                if (tien && o.Name() == QLatin1String("SHAPE_podlozka") &&
                    dynamic_cast<Ttlacovy_formular *>(&p.okno()))
                    return std::make_unique<VazbaTiena>(*tien, rodic, p);
                return nullptr;
            });
        return true;
    }();
    (void)registrovane;
    return okno;
}

} // namespace

PohladTlace::PohladTlace(Prostredie &prostredie, Ttlacovy_formular &okno, QWidget *parent)
    : PohladOkna(prostredie, sObrazkomStrany(okno), parent)
    , m_t(okno)
{
    okno.tlaciaren = this;
    if (auto *plocha = qobject_cast<QScrollArea *>(ovladace().widget(okno.ScrollBox1))) {
        plocha->setFrameShape(QFrame::NoFrame);
        plocha->viewport()->installEventFilter(this);
        plocha->verticalScrollBar()->installEventFilter(this);
        // A drag of the scroll bar is the model's position too.
        // The model counts in design units.
        connect(plocha->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            const int pozicia = int(std::lround(v / ovladace().mierka().y));
            if (pozicia != m_t.ScrollBox1.VertScrollPosition())
                ovladace().akcia(m_t.ScrollBox1, [this, pozicia] {
                    m_t.ScrollBox1.setVertScrollPosition(pozicia);
                });
        });
    }
    if (QWidget *tien = ovladace().widget(okno.SHAPE_podlozka))
        tien->lower();

    // Qt's layouts: the tabs fill the window, the preview fills its tab
    // below the tool strip and grows with the window.
    auto *zalozky = qobject_cast<QTabWidget *>(ovladace().widget(okno.PageControl1));
    QWidget *admin = ovladace().widget(okno.TAB_admin);
    QWidget *nastroje = ovladace().widget(okno.Panel_nastroje);
    QWidget *nahlad = ovladace().widget(okno.ScrollBox1);
    if (zalozky && admin && nastroje && nahlad) {
        auto *okolo = new QVBoxLayout(ovladace().platno());
        okolo->setContentsMargins(0, 0, 0, 0);
        okolo->addWidget(zalozky);
        auto *stlpec = new QVBoxLayout(admin);
        stlpec->setContentsMargins(0, 0, 0, 0);
        stlpec->setSpacing(0);
        nastroje->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        stlpec->addWidget(nastroje);
        stlpec->addWidget(nahlad, 1);
        for (const TOvladac *o : std::initializer_list<const TOvladac *>{
                 &okno.PageControl1, &okno.Panel_nastroje, &okno.ScrollBox1})
            ovladace().vQtRozlozeni(*o);
        auto povodne = ovladace().poObnoveni;
        ovladace().poObnoveni = [this, povodne] {
            if (povodne)
                povodne();
            prisposob();
        };
        connect(zalozky, &QTabWidget::currentChanged, this, [this] { prisposob(); });
        prisposob();
    }
}

void PohladTlace::prisposob()
{
    auto *zalozky = qobject_cast<QTabWidget *>(ovladace().widget(m_t.PageControl1));
    QWidget *nastroje = ovladace().widget(m_t.Panel_nastroje);
    QWidget *stranka = zalozky ? zalozky->currentWidget() : nullptr;
    if (!stranka)
        return;
    // The tool strip as high as its buttons.
    const QRect tlacidla = nastroje->childrenRect();
    if (!tlacidla.isEmpty() && nastroje->minimumHeight() != tlacidla.bottom() + 5)
        nastroje->setMinimumHeight(tlacidla.bottom() + 5);
    // The canvas scrolls only when the window is smaller than what the open
    // tab shows: its controls, or the tool strip and some of the page.
    QSize potreba;
    if (stranka == ovladace().widget(m_t.TAB_admin)) {
        potreba = QSize(tlacidla.right() + 1, nastroje->minimumHeight() + 120);
    } else {
        const QRect r = stranka->childrenRect();
        potreba = QSize(r.right() + 9, r.bottom() + 9);
    }
    const int ram = zalozky->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, zalozky);
    potreba += QSize(2 * ram + 2, zalozky->tabBar()->sizeHint().height() + 2 * ram + 2);
    if (ovladace().platno()->minimumSize() != potreba)
        ovladace().platno()->setMinimumSize(potreba);
    // Nor is the window made smaller than that, unless the screen is.
    QSize najmenej = potreba;
    if (const QScreen *s = screen())
        najmenej = najmenej.boundedTo(s->availableGeometry().size());
    if (minimumSize() != najmenej)
        setMinimumSize(najmenej);
}

PohladTlace::~PohladTlace()
{
    // Another view may have taken over as the window's printer since; its pointer must stay.
    if (m_t.tlaciaren == this)
        m_t.tlaciaren = nullptr;
}

void PohladTlace::koliesko(QWheelEvent *udalost)
{
    // One notch moves the preview by the window's own step.
    m_zvysokKolieska += udalost->angleDelta().y();
    // Qt reports 120 for a full notch. Three turns of 50 make one step and leave 30 for the next;
    // a turn back first uses up that remainder.
    while (std::abs(m_zvysokKolieska) >= 120) {
        const bool dole = m_zvysokKolieska < 0;
        m_zvysokKolieska += dole ? 120 : -120;
        ovladace().akcia(m_t.ScrollBox1, [this, dole] { FormMouseWheel(m_t, dole); });
    }
    udalost->accept();
}

void PohladTlace::wheelEvent(QWheelEvent *udalost)
{
    koliesko(udalost);
}

bool PohladTlace::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (udalost->type() == QEvent::Wheel) {
        koliesko(static_cast<QWheelEvent *>(udalost));
        // Returning true keeps the turn from the object it was meant for, which would otherwise
        // scroll a second time.
        return true;
    }
    return PohladOkna::eventFilter(objekt, udalost);
}

QPrinter &PohladTlace::tlaciaren()
{
    // Created on first use and then kept. A4 is set only here, so a paper size picked later in the
    // set-up dialog is not overwritten.
    if (!m_tlaciaren) {
        m_tlaciaren = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_tlaciaren->setPageSize(QPageSize(QPageSize::A4));
    }
    return *m_tlaciaren;
}

QPagedPaintDevice *PohladTlace::PrintDialog(const QString &titul)
{
    QPrinter &t = tlaciaren();
    t.setDocName(titul);
    // The printer object is reused, so the range is reset before each dialog.
    t.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&t, this);
    dialog.setWindowTitle(QStringLiteral("Tlač"));
    // The whole quote prints, one sheet per page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // The view keeps ownership of the returned device; null means the user cancelled.
    return dialog.exec() == QDialog::Accepted ? &t : nullptr;
}

void PohladTlace::PrinterSetupDialog()
{
    QPageSetupDialog dialog(&tlaciaren(), this);
    dialog.setWindowTitle(QStringLiteral("Nastavenie tlače"));
    // On acceptance the dialog writes the choices into the shared printer itself, so its result
    // needs no handling.
    dialog.exec();
}

} // namespace fumora
