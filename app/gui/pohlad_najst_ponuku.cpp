#include "app/gui/pohlad_najst_ponuku.h"

#include "app/gui/pohlad_ovladacov.h"
#include "app/gui/pohladtabulky.h"
#include "okna/pouzivatel.h"
#include "quote/okno_najst_ponuku.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace fumora {

namespace {

class VazbaZoznamuPonuk;

class FilterZoznamu : public QObject
{
public:
    FilterZoznamu(VazbaZoznamuPonuk &vazba, QObject *parent)
        : QObject(parent)
        , m_vazba(&vazba)
    {}
    void odpoj() { m_vazba = nullptr; }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    VazbaZoznamuPonuk *m_vazba;
};

class VazbaZoznamuPonuk : public Vazba
{
public:
    VazbaZoznamuPonuk(TNajst_ponuku &okno, QWidget *rodic, PohladOvladacov &p)
        : Vazba(okno.LV_ponuky, new PohladTabulky(okno.prostredie(), &okno.zoznam, rodic), p)
        , m_okno(okno)
    {
        tabulka()->setObjectName(QStringLiteral("LV_ponuky_pohlad"));
        tabulka()->setSelectionBehavior(QAbstractItemView::SelectRows);
        tabulka()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_filter = new FilterZoznamu(*this, tabulka());
        tabulka()->installEventFilter(m_filter);
        tabulka()->viewport()->installEventFilter(m_filter);
    }
    ~VazbaZoznamuPonuk() override
    {
        if (m_filter)
            m_filter->odpoj();
    }
    PohladTabulky *tabulka() const { return static_cast<PohladTabulky *>(widget()); }
    void obnov() override { obnovSpolocne(); }

    bool udalost(QObject *objekt, QEvent *u)
    {
        PohladTabulky *t = tabulka();
        TFormular &okno = m_okno;
        const QString meno = m_okno.LV_ponuky.Name();
        switch (u->type()) {
        case QEvent::MouseButtonPress: {
            if (objekt != t->viewport())
                return false;
            auto *mys = static_cast<QMouseEvent *>(u);
            const QModelIndex i = t->indexAt(mys->position().toPoint());
            if (mys->button() == Qt::LeftButton && i.isValid() && i.row() == 0) {
                const int c = i.column();
                m_pohlad.akcia(m_okno.LV_ponuky, [&okno, meno, c] {
                    pouzivatel::klik_na_pevnu_bunku(okno, meno, c, 0);
                });
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonDblClick: {
            if (objekt != t->viewport())
                return false;
            auto *mys = static_cast<QMouseEvent *>(u);
            const QModelIndex i = t->indexAt(mys->position().toPoint());
            if (!i.isValid() || i.row() == 0)
                return true;
            m_pohlad.akcia(m_okno.LV_ponuky, [&okno, meno] { pouzivatel::dvojklik(okno, meno); });
            return true;
        }
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(u);
            if (objekt != t)
                return false;
            // Typing in the list goes on in the search box.
            auto *hladaj = qobject_cast<QLineEdit *>(m_pohlad.widget(m_okno.ED_hladaj));
            if (hladaj && k->text().size() == 1 && k->text().at(0).isPrint()) {
                hladaj->setFocus();
                hladaj->insert(k->text());
                emit hladaj->textEdited(hladaj->text());
                return true;
            }
            if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
                return false;
            TMriezka &m = m_okno.LV_ponuky;
            m_pohlad.akcia(m, [&m] { pouzivatel::filtruj_klaves(m, QLatin1Char('\r')); });
            return true;
        }
        default:
            return false;
        }
    }

private:
    TNajst_ponuku &m_okno;
    QPointer<FilterZoznamu> m_filter;
};

bool FilterZoznamu::eventFilter(QObject *objekt, QEvent *udalost)
{
    return m_vazba && m_vazba->udalost(objekt, udalost);
}

} // namespace

void registruj_pohlad_najst_ponuku()
{
    static bool registrovane = false;
    if (registrovane)
        return;
    registrovane = true;
    PohladOvladacov::registruj(
        [](TOvladac &o, QWidget *rodic, PohladOvladacov &p) -> std::unique_ptr<Vazba> {
            auto *okno = dynamic_cast<TNajst_ponuku *>(&p.okno());
            if (!okno || &o != &okno->LV_ponuky)
                return nullptr;
            return std::make_unique<VazbaZoznamuPonuk>(*okno, rodic, p);
        });
}

} // namespace fumora
