#include "app/gui/pohlad_tlac.h"

#include "print/tlac.h"

#include <QLabel>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace fumora {

namespace {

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
    void obnov() override
    {
        obnovSpolocne();
        if (m_o.Obraz().cacheKey() != m_kluc) {
            m_kluc = m_o.Obraz().cacheKey();
            obraz()->setPixmap(QPixmap::fromImage(m_o.Obraz()));
        }
    }

private:
    TStranaObrazok &m_o;
    qint64 m_kluc = 0;
};

// The page image's binding has to exist before the window's controls get
// their widgets.
Ttlacovy_formular &sObrazkomStrany(Ttlacovy_formular &okno)
{
    static const bool registrovane = [] {
        PohladOvladacov::registruj(
            [](TOvladac &o, QWidget *rodic, PohladOvladacov &p) -> std::unique_ptr<Vazba> {
                if (auto *s = dynamic_cast<TStranaObrazok *>(&o))
                    return std::make_unique<VazbaStrany>(*s, rodic, p);
                return nullptr;
            });
        return true;
    }();
    (void)registrovane;
    return okno;
}

} // namespace

PohladTlace::PohladTlace(Ttlacovy_formular &okno, QWidget *parent)
    : PohladOkna(sObrazkomStrany(okno), parent)
    , m_t(okno)
{
    okno.tlaciaren = this;
    if (auto *plocha = qobject_cast<QScrollArea *>(ovladace().widget(okno.ScrollBox1))) {
        plocha->setFrameShape(QFrame::NoFrame);
        plocha->viewport()->installEventFilter(this);
        plocha->verticalScrollBar()->installEventFilter(this);
        // A drag of the scroll bar is the model's position too.
        connect(plocha->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (v != m_t.ScrollBox1.VertScrollPosition())
                ovladace().akcia(m_t.ScrollBox1,
                                 [this, v] { m_t.ScrollBox1.setVertScrollPosition(v); });
        });
    }
    if (QWidget *tien = ovladace().widget(okno.SHAPE_podlozka))
        tien->lower();
}

PohladTlace::~PohladTlace()
{
    if (m_t.tlaciaren == this)
        m_t.tlaciaren = nullptr;
}

void PohladTlace::koliesko(QWheelEvent *udalost)
{
    // One notch moves the preview by the window's own step.
    m_zvysokKolieska += udalost->angleDelta().y();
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
        return true;
    }
    return PohladOkna::eventFilter(objekt, udalost);
}

QPrinter &PohladTlace::tlaciaren()
{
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
    t.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&t, this);
    dialog.setWindowTitle(QStringLiteral("Tlač"));
    // The whole quote prints, one sheet per page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted ? &t : nullptr;
}

void PohladTlace::PrinterSetupDialog()
{
    QPageSetupDialog dialog(&tlaciaren(), this);
    dialog.setWindowTitle(QStringLiteral("Nastavenie tlače"));
    dialog.exec();
}

} // namespace fumora
