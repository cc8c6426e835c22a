/*
 * Presents a live string grid to Qt's views without keeping a copy: counts, texts, colours and
 * flags are read from the grid on each call. Edits go into the grid and come back as its signals,
 * which are translated into the model's notifications. Structural changes arrive in two halves,
 * one before and one after the change, and each begin call must be closed by its matching end
 * call. Once the grid is destroyed the model stays usable but empty.
 */
#include "app/gui/modeltabulky.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace fumora {

ModelTabulky::ModelTabulky(TPubStrGrid *grid, QObject *parent)
    : QAbstractTableModel(parent)
    , m_grid(grid)
{
    connect(grid, &TPubStrGrid::strukturaSaMeni, this, &ModelTabulky::predZmenou);
    connect(grid, &TPubStrGrid::strukturaZmenena, this, &ModelTabulky::poZmene);
    connect(grid, &TPubStrGrid::bunkyZmenene, this, &ModelTabulky::bunkyZmenene);
    connect(grid, &TPubStrGrid::vzhladZmeneny, this, &ModelTabulky::vzhladZmeneny);
    connect(grid, &QObject::destroyed, this, &ModelTabulky::gridZnicena);
    // Created in the middle of a bulk update: the reset that ends it has no
    // beginning here.
    if (grid->Aktualizuje()) {
        beginResetModel();
        m_vReset = true;
    }
}

int ModelTabulky::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() || !m_grid ? 0 : m_grid->RowCount();
}

int ModelTabulky::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_grid ? 0 : m_grid->ColCount();
}

bool ModelTabulky::jePevna(int riadok, int stlpec) const
{
    return m_grid && (riadok < m_grid->FixedRows() || stlpec < m_grid->FixedCols());
}

QVariant ModelTabulky::data(const QModelIndex &index, int role) const
{
    // checkIndex also refuses an index of another model or one outside the present counts, so the
    // grid is asked only for cells that exist.
    if (!m_grid || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int c = index.column();
    const int r = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_grid->Cells(c, r);
    case Qt::TextAlignmentRole: {
        const TAlignment a = m_grid->Vzhlad(c, r, {}).alignment;
        const Qt::Alignment h = a == TAlignment::taRightJustify ? Qt::AlignRight
                                : a == TAlignment::taCenter     ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
        return static_cast<int>(h | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // The fixed state is passed along so that the grid can give header cells their own look;
        // both colour roles use the same answer.
        const VzhladBunky v =
            m_grid->Vzhlad(c, r, jePevna(r, c) ? TGridDrawState(gdFixed) : TGridDrawState());
        return QBrush(QColor::fromRgb(role == Qt::BackgroundRole ? v.brush.Color : v.font.Color));
    }
    default:
        return {};
    }
}

bool ModelTabulky::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_grid || role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // The grid signals the change itself (and only when the text differs).
    m_grid->SetCell(index.column(), index.row(), value.toString());
    // True means the edit was handed over, even when the text was the same and nothing is
    // signalled.
    return true;
}

Qt::ItemFlags ModelTabulky::flags(const QModelIndex &index) const
{
    if (!m_grid || !index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells are enabled but can be neither selected nor edited, whatever the grid's options
    // say.
    if (jePevna(index.row(), index.column()))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_grid->Options() & goEditing)
        f |= Qt::ItemIsEditable;
    return f;
}

// Must run while the grid still has its old counts, because rowCount() and columnCount() read them
// directly. The range is inclusive: two rows inserted at row 3 are announced as 3 to 4.
void ModelTabulky::predZmenou(const ZmenaStruktury &z)
{
    switch (z.druh) {
    case ZmenaStruktury::RiadkyVlozene:
        beginInsertRows({}, z.prvy, z.posledny);
        break;
    case ZmenaStruktury::RiadkyOdstranene:
        beginRemoveRows({}, z.prvy, z.posledny);
        break;
    case ZmenaStruktury::StlpceVlozene:
        beginInsertColumns({}, z.prvy, z.posledny);
        break;
    case ZmenaStruktury::StlpceOdstranene:
        beginRemoveColumns({}, z.prvy, z.posledny);
        break;
    case ZmenaStruktury::Reset:
        beginResetModel();
        m_vReset = true;
        break;
    }
}

void ModelTabulky::poZmene(const ZmenaStruktury &z)
{
    switch (z.druh) {
    case ZmenaStruktury::RiadkyVlozene:
        endInsertRows();
        break;
    case ZmenaStruktury::RiadkyOdstranene:
        endRemoveRows();
        break;
    case ZmenaStruktury::StlpceVlozene:
        endInsertColumns();
        break;
    case ZmenaStruktury::StlpceOdstranene:
        endRemoveColumns();
        break;
    case ZmenaStruktury::Reset:
        // A reset whose beginning was not seen is opened here, so that endResetModel() always has
        // its pair.
        if (!m_vReset)
            beginResetModel();
        m_vReset = false;
        endResetModel();
        break;
    }
}

void ModelTabulky::bunkyZmenene(int c1, int r1, int c2, int r2)
{
    // Texts stored beyond the counts are not shown.
    c2 = std::min(c2, columnCount() - 1);
    // With 10 rows, a change of rows 8 to 12 is reported as 8 to 9, while one of rows 11 to 12
    // ends up with r1 above r2 and is dropped. An empty grid gives an upper limit of -1 and is
    // dropped the same way.
    r2 = std::min(r2, rowCount() - 1);
    c1 = std::max(c1, 0);
    r1 = std::max(r1, 0);
    if (c1 > c2 || r1 > r2)
        return;
    emit dataChanged(index(r1, c1), index(r2, c2), {Qt::DisplayRole, Qt::EditRole});
}

void ModelTabulky::vzhladZmeneny()
{
    // Fixed counts and options change flags and colours of any cell.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ModelTabulky::gridZnicena()
{
    // QObject emits destroyed from its own destructor, when the grid's derived part is already
    // gone, so this slot only forgets the pointer. The reset makes the views drop their indexes
    // and read zero counts.
    beginResetModel();
    m_grid = nullptr;
    endResetModel();
}

} // namespace fumora
