#include "app/gui/okno_databazy.h"

#include "app/gui/pohladtabulky.h"
#include "engine/okno_databaza.h"
#include "okna/pouzivatel.h"
#include "tables/dialogy.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fumora {

PohladDatabazy::PohladDatabazy(TDatabaza &model, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(model)
    , m_nacitaj(new QPushButton(this))
    , m_popis(new QLabel(this))
    , m_zalozky(new QTabWidget(this))
    , m_tabulka(new PohladTabulky(model.prostredie(), &model.katalog().TAB1))
{
    setObjectName(model.Name());
    m_nacitaj->setObjectName(model.TL_nacitaj_databazu.Name());
    m_popis->setObjectName(model.LA_databazy.Name());
    m_tabulka->setObjectName(model.TAB1_ovladac.Name());

    auto *pas = new QHBoxLayout;
    pas->addWidget(m_nacitaj);
    pas->addWidget(m_popis, 1);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addLayout(pas);
    rozlozenie->addWidget(m_zalozky, 1);
    m_zalozky->addTab(m_tabulka, model.TabSheet1.Caption());
    m_zalozky->addTab(new QWidget, model.TabSheet2.Caption());

    connect(m_nacitaj, &QPushButton::clicked, this, [this] {
        const auto v = pouzivatel::klik(m_model, m_model.TL_nacitaj_databazu.Name());
        (void)v; // a hidden or disabled button is simply not pressed
    });
    connect(m_zalozky, &QTabWidget::currentChanged, this, [this](int i) {
        if (!m_zrkadli)
            m_model.PageControl1.setActivePageIndex(i);
    });
    m_tabulka->viewport()->installEventFilter(this);

    m_pozorovatel = model.ovladace().prihlas([this](TOvladac &) { nasleduj(); });
    resize(model.Width(), model.Height());
    nasleduj();
}

PohladDatabazy::~PohladDatabazy()
{
    // The callback holds this pointer, so it must be gone before the view is; the model therefore
    // has to outlive the view.
    m_model.ovladace().odhlas(m_pozorovatel);
}

void PohladDatabazy::nasleduj()
{
    // A notification caused by the mirroring itself returns here instead of recursing.
    if (m_zrkadli)
        return;
    m_zrkadli = true;
    setWindowTitle(m_model.Caption());
    m_nacitaj->setText(m_model.TL_nacitaj_databazu.Caption());
    m_nacitaj->setVisible(m_model.TL_nacitaj_databazu.Visible());
    m_nacitaj->setEnabled(m_model.TL_nacitaj_databazu.Enabled());
    m_popis->setText(m_model.LA_databazy.Caption());
    {
        const QSignalBlocker b(m_zalozky);
        m_zalozky->setTabText(0, m_model.TabSheet1.Caption());
        m_zalozky->setTabText(1, m_model.TabSheet2.Caption());
        // A negative index means no active page; the tab shown then stays as it is.
        if (m_model.PageControl1.ActivePageIndex() >= 0)
            m_zalozky->setCurrentIndex(m_model.PageControl1.ActivePageIndex());
    }
    // Only the change from hidden to shown centres the window, so later notifications leave it
    // where the user moved it. An 800x600 window on a 1920x1080 area at the origin goes to (560,
    // 240).
    if (m_model.Visible() && !isVisible()) {
        if (m_model.NaStredObrazovky())
            if (const QScreen *s = QGuiApplication::primaryScreen()) {
                QRect r = geometry();
                r.moveCenter(s->availableGeometry().center());
                move(r.topLeft());
            }
        show();
    } else if (!m_model.Visible() && isVisible()) {
        hide();
    }
    m_zrkadli = false;
}

void PohladDatabazy::closeEvent(QCloseEvent *udalost)
{
    m_model.Close();
    udalost->accept();
}

bool PohladDatabazy::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt != m_tabulka->viewport())
        return QWidget::eventFilter(objekt, udalost);
    TPubStrGrid &g = m_model.katalog().TAB1;
    if (udalost->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(udalost);
        const QModelIndex i = m_tabulka->indexAt(m->position().toPoint());
        m_tahanyRiadok = m_tahanyStlpec = -1;
        if (m->button() != Qt::LeftButton || !i.isValid())
            return false;
        // A fixed cell in the header column drags its row, one in the header
        // row its column; fixed rows and columns themselves stay.
        if (i.column() < g.FixedCols() && i.row() >= g.FixedRows() && (g.Options() & goRowMoving)) {
            m_tahanyRiadok = i.row();
            return true;
        }
        if (i.row() < g.FixedRows() && i.column() >= g.FixedCols() && (g.Options() & goColMoving)) {
            m_tahanyStlpec = i.column();
            return true;
        }
        return false;
    }
    if (udalost->type() == QEvent::MouseButtonRelease &&
        (m_tahanyRiadok >= 0 || m_tahanyStlpec >= 0)) {
        const auto *m = static_cast<QMouseEvent *>(udalost);
        const QModelIndex i = m_tabulka->indexAt(m->position().toPoint());
        try {
            if (i.isValid() && m_tahanyRiadok >= 0 && i.row() >= g.FixedRows())
                m_model.katalog().presun_riadok(m_tahanyRiadok, i.row());
            else if (i.isValid() && m_tahanyStlpec >= 0 && i.column() >= g.FixedCols())
                m_model.katalog().presun_stlpec(m_tahanyStlpec, i.column());
        } catch (const EPubStrGridError &e) {
            ShowMessage(m_model.prostredie(), e.Message());
        }
        m_tahanyRiadok = m_tahanyStlpec = -1;
        return true;
    }
    return false;
}

} // namespace fumora
