#include "app/gui/pohlad_specifikacie.h"

#include "app/gui/pohlad_ovladacov.h"
#include "app/gui/pohladtabulky.h"
#include "engine/povod.h"
#include "okna/hlavne_okno.h"
#include "okna/pouzivatel.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace fumora {

namespace {

class VazbaSpecifikacie;

// The grid's painting, and an editor that writes every change into the cell
// at once, as the toolkit's in-place editor does.
class DelegatSpecifikacie : public DelegatBunky
{
public:
    DelegatSpecifikacie(TPubStrGrid *grid, VazbaSpecifikacie &vazba, QObject *parent)
        : DelegatBunky(grid, parent)
        , m_vazba(&vazba)
    {}
    // The binding goes before the widgets: from then on, nothing to report.
    void odpoj() { m_vazba = nullptr; }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // The recalculation writes other cells while the user types; the
        // edited text (and its cursor) stays as it is.
        auto *le = qobject_cast<QLineEdit *>(editor);
        if (le && le->text() == index.data(Qt::EditRole).toString())
            return;
        DelegatBunky::setEditorData(editor, index);
    }

private:
    VazbaSpecifikacie *m_vazba;
};

// Serves several objects at once, so eventFilter() compares objekt with the table or its viewport
// wherever the source or its coordinates matter.
class FilterSpecifikacie : public QObject
{
public:
    FilterSpecifikacie(VazbaSpecifikacie &vazba, QObject *parent)
        : QObject(parent)
        , m_vazba(&vazba)
    {}
    void odpoj() { m_vazba = nullptr; }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    VazbaSpecifikacie *m_vazba;
};

class VazbaSpecifikacie : public Vazba
{
public:
    VazbaSpecifikacie(TMriezka &m, QWidget *rodic, PohladOvladacov &p)
        : Vazba(m, new QFrame(rodic), p)
        , m_m(m)
    {
        auto *rozlozenie = new QVBoxLayout(widget());
        rozlozenie->setContentsMargins(0, 0, 0, 0);
        m_tabulka = new PohladTabulky(p.prostredie(), &m.grid(), widget());
        m_tabulka->setObjectName(m.Name() + QStringLiteral("_pohlad"));
        rozlozenie->addWidget(m_tabulka);
        m_delegat = new DelegatSpecifikacie(&m.grid(), *this, m_tabulka);
        m_tabulka->setItemDelegate(m_delegat);
        m_filter = new FilterSpecifikacie(*this, m_tabulka);
        m_tabulka->installEventFilter(m_filter);
        m_tabulka->viewport()->installEventFilter(m_filter);
        m_fokus = QObject::connect(qApp, &QApplication::focusChanged, m_filter,
                                   [this](QWidget *, QWidget *teraz) { fokus(teraz); });
        // After the view has laid the grid's widths on (it connected first).
        QObject::connect(&m.grid(), &TPubStrGrid::vzhladZmeneny, m_tabulka,
                         [this] { naplanujPrisposobenie(); });
        QObject::connect(m_tabulka->model(), &QAbstractItemModel::modelReset, m_tabulka,
                         [this] { naplanujPrisposobenie(); });
        QObject::connect(m_tabulka->model(), &QAbstractItemModel::columnsInserted, m_tabulka,
                         [this] { naplanujPrisposobenie(); });
        // A longer code or price widens its column.
        QObject::connect(m_tabulka->model(), &QAbstractItemModel::dataChanged, m_tabulka,
                         [this] { naplanujPrisposobenie(); });
        QObject::connect(m_tabulka->model(), &QAbstractItemModel::rowsInserted, m_tabulka,
                         [this] { naplanujPrisposobenie(); });
    }

    // A build changes the table cell by cell: the widths, measured over
    // every cell, are fitted once when it is done, not after each cell.
    void naplanujPrisposobenie()
    {
        if (m_prisposobenieCaka)
            return;
        m_prisposobenieCaka = true;
        // Posted to an object of the binding's own: a binding torn down
        // before the call takes its call with it.
        QMetaObject::invokeMethod(
            &m_planovac,
            [this] {
                m_prisposobenieCaka = false;
                prisposobStlpce();
            },
            Qt::QueuedConnection);
    }

    // Every column shows without scrolling sideways: the others as wide as
    // their heading and cells, the widest one (the name) takes what the view
    // has over them or gives up what it lacks, down to a readable width.
    // A column the grid hides stays hidden.
    void prisposobStlpce()
    {
        const TPubStrGrid &g = m_m.grid();
        QHeaderView *h = m_tabulka->horizontalHeader();
        const int stlpce = std::min(h->count(), g.ColCount());
        int najsirsi = -1;
        for (int c = 0; c < stlpce; ++c)
            if (najsirsi < 0 || g.ColWidths(c) > g.ColWidths(najsirsi))
                najsirsi = c;
        if (najsirsi < 0 || g.ColWidths(najsirsi) <= 0)
            return;
        const QFontMetrics fm(m_tabulka->font());
        // A cell's text and the frame the delegate paints around it.
        const int okraj = fm.averageCharWidth() + 6;
        QList<int> sirky(stlpce, 0);
        int spolu = 0;
        for (int c = 0; c < stlpce; ++c) {
            if (g.ColWidths(c) <= 0 || c == najsirsi)
                continue;
            int w = 0;
            for (int r = 0; r < g.RowCount(); ++r)
                w = std::max(w, fm.horizontalAdvance(g.Cells(c, r)));
            // A column without any text (the row marks) keeps the grid's width.
            sirky[c] = w > 0 ? w + okraj : g.ColWidths(c);
            spolu += sirky[c];
        }
        int nazov = 0;
        for (int r = 0; r < g.RowCount(); ++r)
            nazov = std::max(nazov, fm.horizontalAdvance(g.Cells(najsirsi, r)));
        const int najmenej = std::min(nazov + okraj, fm.averageCharWidth() * 16);
        sirky[najsirsi] = std::max(najmenej, m_tabulka->viewport()->width() - spolu);
        for (int c = 0; c < stlpce; ++c)
            if (g.ColWidths(c) > 0 && h->sectionSize(c) != sirky[c])
                h->resizeSection(c, sirky[c]);
    }
    // The widgets outlive the binding while the window is torn down.
    ~VazbaSpecifikacie() override
    {
        QObject::disconnect(m_fokus);
        if (m_filter)
            m_filter->odpoj();
        if (m_delegat)
            m_delegat->odpoj();
    }

    void obnov() override { obnovSpolocne(); }

    PohladTabulky *tabulka() const { return m_tabulka; }
    TMriezka &mriezka() const { return m_m; }

    void akcia(const std::function<void()> &vykonaj) { m_pohlad.akcia(m_m, vykonaj); }

    // The filter on a typed character; false when it swallows it.
    bool klaves(QChar znak)
    {
        bool prejde = true;
        // The result is captured by reference and read right after the call, which relies on
        // akcia() running the function before it returns.
        akcia([this, znak, &prejde] {
            const std::optional<QChar> k = pouzivatel::filtruj_klaves(m_m, znak);
            prejde = k.has_value();
        });
        return prejde;
    }

    void editor_zacal(QWidget *editor, const QModelIndex &index)
    {
        const int c = index.column();
        const int r = index.row();
        // The cell's edit mask handler runs before any key reaches the editor, so klaves() filters
        // by the rule of this cell.
        akcia([this, c, r] {
            if (m_m.OnGetEditMask)
                m_m.OnGetEditMask(c, r);
        });
        m_editor = editor;
        // Keys typed in the editor go to the editor, not to the table, so it needs the filter as
        // well.
        editor->installEventFilter(m_filter);
        if (auto *le = qobject_cast<QLineEdit *>(editor)) {
            // textEdited fires for the user's typing but not for setText(), so loading a cell into
            // the editor does not write it back.
            QObject::connect(le, &QLineEdit::textEdited, le, [this, c, r](const QString &text) {
                akcia([this, c, r, text] {
                    TPubStrGrid &g = m_m.grid();
                    // The column and row were fixed when the editor opened, and the grid may have
                    // shrunk since. An editor opened on row 7 of a grid that now has 7 rows (0 to
                    // 6) writes nothing.
                    if (r < g.RowCount() && c < g.ColCount())
                        g.SetCell(c, r, text);
                });
            });
        }
    }

    // A closed editor may exist until its deferred deletion, so being visible is required too.
    bool edituje() const { return m_editor && m_editor->isVisible(); }

    // The recalculation after a key moves rows, which ends cell editing; the
    // editor is always shown, so it comes back on the current cell with the
    // text as it is and the cursor at its end, and typing goes on.
    void editor_znova()
    {
        const TPubStrGrid &g = m_m.grid();
        if (!(g.Options() & goEditing) || !(g.Options() & goAlwaysShowEditor))
            return;
        if (edituje())
            return;
        // Without a current editable cell there is nothing to reopen, and without focus on the
        // table the editor would take it from another widget.
        const QModelIndex i = m_tabulka->currentIndex();
        if (!i.isValid() || !(i.flags() & Qt::ItemIsEditable) || !m_tabulka->hasFocus())
            return;
        m_tabulka->edit(i);
        if (auto *le = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
            // Opening an editor from the view selects its whole text, and the next typed character
            // would replace it.
            le->deselect();
            le->end(false);
        }
    }

private:
    bool vnutri(const QWidget *w) const
    {
        return w && (w == m_tabulka || m_tabulka->isAncestorOf(w));
    }

    // Only focus moves inside the main window count: a pop-up menu or a
    // dialog takes the focus without the table being left.
    void fokus(QWidget *teraz)
    {
        if (!teraz || teraz->window() != m_tabulka->window())
            return;
        const bool dnu = vnutri(teraz);
        // Moves between the table and its editor stay inside, so only crossing the border raises
        // an enter or leave.
        if (dnu == m_vnutri)
            return;
        // Stored before the action, so a focus change caused by the handlers is compared with the
        // new state.
        m_vnutri = dnu;
        akcia([this, dnu] {
            if (dnu)
                pouzivatel::vstup(m_m);
            else
                pouzivatel::vystup(m_m);
        });
    }

    TMriezka &m_m;
    PohladTabulky *m_tabulka = nullptr;
    bool m_prisposobenieCaka = false;
    QObject m_planovac;
    QPointer<DelegatSpecifikacie> m_delegat;
    QPointer<FilterSpecifikacie> m_filter;
    QMetaObject::Connection m_fokus;
    QPointer<QWidget> m_editor;
    bool m_vnutri = false;
};

QWidget *DelegatSpecifikacie::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QWidget *editor = DelegatBunky::createEditor(parent, option, index);
    // The base class may return no editor, and a detached delegate has nobody to tell.
    if (editor && m_vazba)
        m_vazba->editor_zacal(editor, index);
    return editor;
}

bool FilterSpecifikacie::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (!m_vazba)
        return false;
    VazbaSpecifikacie &vazba = *m_vazba;
    PohladTabulky *t = vazba.tabulka();
    TMriezka &m = vazba.mriezka();

    switch (udalost->type()) {
    case QEvent::Resize:
        if (objekt == t->viewport()) {
            vazba.prisposobStlpce();
            // A view that grew keeps the headings in sight where the current
            // row fits below them: a row scrolled to while the view was
            // small does not keep them hidden.
            QScrollBar *pruh = t->verticalScrollBar();
            const int r = t->currentIndex().row();
            if (pruh->value() > 0 && r >= 0 &&
                t->verticalHeader()->sectionPosition(r) + t->verticalHeader()->sectionSize(r) <=
                    t->viewport()->height())
                pruh->setValue(0);
        }
        return false;
    case QEvent::MouseButtonPress: {
        if (objekt != t->viewport())
            return false;
        auto *mys = static_cast<QMouseEvent *>(udalost);
        const QModelIndex i = t->indexAt(mys->position().toPoint());
        if (mys->button() == Qt::LeftButton && i.isValid() && i.row() < m.grid().FixedRows()) {
            const int c = i.column();
            const int r = i.row();
            vazba.akcia([&m, c, r] {
                if ((m.grid().Options() & goFixedRowClick) && m.OnFixedCellClick)
                    m.OnFixedCellClick(c, r);
            });
        }
        return false;
    }
    case QEvent::ToolTip: {
        // Why the line is there.
        if (objekt != t->viewport())
            return false;
        auto *h = static_cast<QHelpEvent *>(udalost);
        const QModelIndex i = t->indexAt(h->pos());
        const PovodRiadkov *povod = PovodRiadkov::pre(m.grid());
        const QString text = i.isValid() && povod ? povod->povod(i.row()) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), QStringLiteral("Pôvod: ") + text, t->viewport(),
                               t->visualRect(i));
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (objekt == t->viewport() && m.OnDblClick)
            vazba.akcia([&m] { m.OnDblClick(); });
        return false;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(udalost);
        if (k->text().size() != 1 || k->text().at(0).unicode() < 32)
            return false;
        // A key on the table itself opens the editor: it is filtered by the
        // rule of the cell the editor opens on.
        if (objekt == t && (m.grid().Options() & goEditing)) {
            const QModelIndex i = t->currentIndex();
            if (i.isValid() && !(i.flags() & Qt::ItemIsEditable))
                return false;
            if (i.isValid())
                vazba.akcia([&m, i] {
                    if (m.OnGetEditMask)
                        m.OnGetEditMask(i.column(), i.row());
                });
        }
        return !vazba.klaves(k->text().at(0));
    }
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent *>(udalost)->isAutoRepeat() && m.OnKeyUp) {
            const bool editoval = vazba.edituje();
            vazba.akcia([&m] { m.OnKeyUp(); });
            if (editoval)
                vazba.editor_znova();
        }
        return false;
    default:
        return false;
    }
}

} // namespace

void registruj_pohlad_specifikacie()
{
    // Makes repeated calls harmless: the maker is registered on the first one only.
    static bool registrovane = false;
    if (registrovane)
        return;
    registrovane = true;
    PohladOvladacov::registruj([](TOvladac &o, QWidget *rodic,
                                  PohladOvladacov &p) -> std::unique_ptr<Vazba> {
        auto *okno = dynamic_cast<TFUMORA_systems *>(&p.okno());
        // Matched by the control's address, not its type, so other grids, and other windows where
        // the cast gives null, are left to other makers.
        if (!okno || &o != &okno->Tabulka_specifikacie_ovladac)
            return nullptr;
        return std::make_unique<VazbaSpecifikacie>(okno->Tabulka_specifikacie_ovladac, rodic, p);
    });
}

} // namespace fumora
