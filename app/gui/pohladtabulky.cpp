/*
 * Puts a TPubStrGrid on screen as a table view and keeps the two in step, with the grid as the
 * owner of looks and sizes. The grid's signals and the model's structural changes lead to the
 * view's refresh methods, while key presses and moves of the current cell go from the view to the
 * grid. Both directions of the current cell share one flag, m_synchronizuje, which stops a move
 * from echoing back. Section sizes are laid in a fixed order: the default, then the grid's own
 * sizes, then the flexible column, which takes what is left. The delegate asks the grid for a
 * cell's look each time it paints.
 */
#include "app/gui/pohladtabulky.h"

#include "app/gui/modeltabulky.h"
#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace fumora {

DelegatBunky::DelegatBunky(TPubStrGrid *grid, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_grid(grid)
{}

void DelegatBunky::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const int c = index.column();
    const int r = index.row();
    TGridDrawState stav;
    // A cell is fixed if either coordinate lies in the fixed band: with one fixed row and one
    // fixed column, column 3 of row 0 is fixed and column 1 of row 1 is not.
    const bool pevna = r < m_grid->FixedRows() || c < m_grid->FixedCols();
    if (pevna)
        stav |= gdFixed;
    if (option.state & QStyle::State_Selected)
        stav |= gdSelected;
    if (option.state & QStyle::State_HasFocus)
        stav |= gdFocused;
    const VzhladBunky v = m_grid->Vzhlad(c, r, stav);

    if (v.defaultDrawing) {
        // The view paints its cells with one painter, so the font, pen and clip set here must be
        // undone before the next cell.
        painter->save();
        painter->fillRect(option.rect, QColor::fromRgb(v.brush.Color));
        QFont pismo = option.font;
        pismo.setBold(v.font.Style & fsBold);
        pismo.setItalic(v.font.Style & fsItalic);
        pismo.setUnderline(v.font.Style & fsUnderline);
        pismo.setStrikeOut(v.font.Style & fsStrikeOut);
        painter->setFont(pismo);
        painter->setPen(QColor::fromRgb(v.font.Color));
        const QRect text = TPubStrGrid::TextovyObdlznik(option.rect, QFontMetrics(pismo).height());
        const int vodorovne = v.alignment == TAlignment::taRightJustify ? Qt::AlignRight
                              : v.alignment == TAlignment::taCenter     ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
        // Intersecting narrows the clip the painter already has instead of replacing it, so
        // nothing is drawn outside the area being repainted.
        painter->setClipRect(text, Qt::IntersectClip);
        // Measured with the cell's final font: bold text is wider, and the view's plain font would
        // shorten it too late.
        const QString zobrazeny =
            m_orezavat ? QFontMetrics(pismo).elidedText(v.text, Qt::ElideRight, text.width())
                       : v.text;
        painter->drawText(text, vodorovne | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs,
                          zobrazeny);
        painter->restore();
        // Drawn after the restore, because the text's clip would cut the frame off. Some styles
        // show a focus frame only with State_KeyboardFocusChange set, hence the added flag.
        if ((stav & gdFocused) && !pevna) {
            QStyleOptionFocusRect o;
            o.rect = option.rect.adjusted(1, 1, -1, -1);
            o.state = option.state | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            o.backgroundColor = QColor::fromRgb(v.brush.Color);
            const QStyle *styl = option.widget ? option.widget->style() : QApplication::style();
            styl->drawPrimitive(QStyle::PE_FrameFocusRect, &o, painter, option.widget);
        }
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }

    // Comes after both branches, so the edge lies over the cell's background whichever way that
    // was painted.
    if (v.ciara3D) {
        painter->save();
        painter->setPen(QColor::fromRgb(clHighlightText));
        const QRect b = option.rect;
        painter->drawLine(b.left(), b.bottom(), b.left(), b.top());
        painter->drawLine(b.left(), b.top(), b.right(), b.top());
        painter->restore();
    }
}

PohladTabulky::PohladTabulky(Prostredie &prostredie, TPubStrGrid *grid, QWidget *parent)
    : QTableView(parent)
    , m_prostredie(prostredie)
    , m_grid(grid)
    , m_model(new ModelTabulky(grid, this))
{
    // The headers connect themselves to the model here, before the connections below. Slots run in
    // order of connection, so the headers have already shifted their sections when posunVlastne
    // runs.
    setModel(m_model);
    setItemDelegate(new DelegatBunky(grid, this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // With the style's own minimum left in place, the headers would enlarge the grid's narrow
    // columns and low rows.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setWordWrap(false);

    connect(grid, &TPubStrGrid::vzhladZmeneny, this, &PohladTabulky::obnovVzhlad);
    connect(grid, &TPubStrGrid::aktualnaBunkaZmenena, this, &PohladTabulky::nasledujAktualnu);
    connect(grid, &TPubStrGrid::vyberZmeneny, this, &PohladTabulky::nasledujVyber);
    connect(grid, &TPubStrGrid::ukonciEditovanie, this, &PohladTabulky::ukonciEditovanie);
    // The header moves a section's size with its row, the grid keeps sizes
    // with positions: follow the sections moved, then lay the grid's sizes on.
    connect(m_model, &QAbstractItemModel::modelReset, this, &PohladTabulky::obnovVzhlad);
    // Both ends of the range are inclusive, so rows 2 to 4 make a shift of 3, and the same rows
    // removed a shift of -3.
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int prvy, int posledny) {
                posunVlastne(m_vlastneRiadky, prvy, posledny - prvy + 1);
            });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int prvy, int posledny) {
                posunVlastne(m_vlastneRiadky, prvy, -(posledny - prvy + 1));
            });
    connect(m_model, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex &, int prvy, int posledny) {
                posunVlastne(m_vlastneStlpce, prvy, posledny - prvy + 1);
            });
    connect(m_model, &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex &, int prvy, int posledny) {
                posunVlastne(m_vlastneStlpce, prvy, -(posledny - prvy + 1));
            });
    // Signals tell only of later changes, so the state the grid already has is taken over by hand.
    obnovVzhlad();
    nasledujAktualnu(grid->Col(), grid->Row());
}

// Reads everything anew from the grid and can be called at any time; m_vlastneStlpce and
// m_vlastneRiadky remember which sections to undo at the next call.
void PohladTabulky::obnovVzhlad()
{
    const TGridOptions o = m_grid->Options();
    setEditTriggers((o & goEditing)
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    setSelectionBehavior((o & goRowSelect) ? SelectRows : SelectItems);
    setSelectionMode((o & goRangeSelect) ? ExtendedSelection : SingleSelection);
    setShowGrid(o & (goVertLine | goHorzLine));
    // Tab walks the cells only while they are edited; otherwise it leaves
    // the table, so the controls after it are a press away.
    setTabKeyNavigation((o & goTabs) && (o & goEditing));

    // Sections set by the grid before go back to the default first.
    auto nastav = [](QHeaderView *h, int predvolena, QList<int> &vlastne,
                     const QList<QPair<int, int>> &nove) {
        predvolena = std::max(predvolena, 0);
        // The default goes first, since setting it later could overwrite the grid's own sizes.
        if (h->defaultSectionSize() != predvolena)
            h->setDefaultSectionSize(predvolena);
        // With a default of 64, if column 2 had its own width and now only column 3 has one, of
        // 80, column 2 returns to 64, column 3 gets 80 and the list holds just 3. Remembered
        // indices may lie past the end of a table that has shrunk, hence the check.
        for (int i : std::as_const(vlastne))
            if (i < h->count())
                h->resizeSection(i, predvolena);
        vlastne.clear();
        for (const auto &[i, velkost] : nove)
            if (i < h->count()) {
                h->resizeSection(i, std::max(velkost, 0));
                vlastne.append(i);
            }
    };
    nastav(horizontalHeader(), m_grid->DefaultColWidth(), m_vlastneStlpce,
           m_grid->VlastneSirkyStlpcov());
    nastav(verticalHeader(), m_grid->DefaultRowHeight(), m_vlastneRiadky,
           m_grid->VlastneVyskyRiadkov());
    // Must follow the sizes above, which may have changed the flexible column or the room the
    // others leave it.
    rozlozPoddajny();
    viewport()->update();
}

void PohladTabulky::nastavPoddajnyStlpec(int stlpec, int najmenej)
{
    m_poddajny = stlpec;
    m_poddajnyNajmenej = std::max(najmenej, 0);
    obnovVzhlad();
}

void PohladTabulky::rozlozPoddajny()
{
    QHeaderView *h = horizontalHeader();
    if (m_poddajny < 0 || m_poddajny >= h->count())
        return;
    int ostatne = 0;
    for (int c = 0; c < h->count(); ++c)
        if (c != m_poddajny && !h->isSectionHidden(c))
            ostatne += h->sectionSize(c);
    // In a viewport 500 wide with a minimum of 80, others taking 380 leave 120; others taking 450
    // leave 50, which is raised to 80, and the table then scrolls sideways.
    const int sirka = std::max(m_poddajnyNajmenej, viewport()->width() - ostatne);
    if (h->sectionSize(m_poddajny) != sirka)
        h->resizeSection(m_poddajny, sirka);
}

bool PohladTabulky::viewportEvent(QEvent *event)
{
    // The visible width changes with the window and with the vertical
    // scroll bar coming and going.
    if (event->type() == QEvent::Resize)
        rozlozPoddajny();
    return QTableView::viewportEvent(event);
}

// Renumbers the remembered sections. For 1, 4 and 7, removing 3 to 5 (prvy 3, posun -3) keeps 1,
// drops 4 as it lies below 6, and turns 7 into 4; inserting two at 3 gives 1, 6 and 9.
void PohladTabulky::posunVlastne(QList<int> &vlastne, int prvy, int posun)
{
    QList<int> nove;
    for (int i : std::as_const(vlastne)) {
        if (i < prvy)
            nove.append(i);
        else if (posun > 0 || i >= prvy - posun)
            nove.append(i + posun);
    }
    // Stored before the refresh, which reads this same list to know what to reset.
    vlastne = nove;
    obnovVzhlad();
}

// The grid sees the key first, and a true result ends the handling; otherwise the view would act
// on the same key again.
void PohladTabulky::keyPressEvent(QKeyEvent *event)
{
    try {
        if (m_grid->KeyDown(m_prostredie, event->key(), event->modifiers())) {
            event->accept();
            return;
        }
    } catch (const EPubStrGridError &e) {
        // Nothing may leave an event handler; a grid at its size limit says so.
        ShowMessage(m_prostredie, e.Message());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// The base class runs even during synchronisation, as the view needs it for its own upkeep; only
// the report to the grid is held back.
void PohladTabulky::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_synchronizuje || !current.isValid())
        return;
    m_synchronizuje = true;
    m_grid->MoveTo(current.column(), current.row());
    m_synchronizuje = false;
}

void PohladTabulky::nasledujAktualnu(int ACol, int ARow)
{
    if (m_synchronizuje)
        return;
    // The model takes the row first, the grid's signal the column first.
    const QModelIndex i = m_model->index(ARow, ACol);
    if (!i.isValid())
        return;
    m_synchronizuje = true;
    // A list chosen by rows shows the whole row, also when the grid moved.
    if (i != currentIndex())
        selectionModel()->setCurrentIndex(i, selectionBehavior() == SelectRows
                                                 ? QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows
                                                 : QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
    m_synchronizuje = false;
}

// Passes on only the grid's cleared selection: with 5 columns, a Left of 5 or more clears the
// view's.
void PohladTabulky::nasledujVyber()
{
    if (m_synchronizuje)
        return;
    // Deselect puts the selection beyond the last column.
    if (m_grid->Selection().Left >= m_grid->ColCount())
        selectionModel()->clearSelection();
}

void PohladTabulky::ukonciEditovanie()
{
    if (state() != EditingState)
        return;
    // The open editor is found through the focus, and must lie inside the viewport so that a field
    // elsewhere is never committed.
    QWidget *editor = QApplication::focusWidget();
    if (editor && viewport()->isAncestorOf(editor)) {
        // The commit precedes the close, since closing alone would drop the typed text. NoHint
        // keeps the view from opening another editor.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace fumora
