/*
 * Stores a grid's texts sparsely: a row is a vector of cells in rising column order, and an empty
 * text is the absence of a cell. Reads go through najdi; writes end in zapis or in the swapping of
 * whole rows, after which the caller raises m_verzia and announces the changed area. Changes of
 * size are framed by pred and po, so listeners hear of them before and after the counts move. The
 * counts are kept apart from the storage, so texts beyond them stay stored. Between BeginUpdate
 * and EndUpdate most signals are held back, and one Reset at the end replaces them.
 */
#include "tables/pubstrgrid.h"

#include "tables/dialogy.h"

#include <algorithm>
#include <charconv>

namespace fumora {

namespace {

const QString kPrazdny;

QString indexMimo()
{
    return QStringLiteral("Grid index out of range");
}

// Halves towards minus infinity, where plain division goes towards zero: 5 gives 2, but -5 gives
// -((5 + 1) / 2) = -3, not -2. TextovyObdlznik meets negative sums when a text is taller than its
// cell.
int zaokruhliNadol(int a)
{
    return a >= 0 ? a / 2 : -((-a + 1) / 2);
}

} // namespace

// The text is kept twice: as std::string for what() and as the QString it came as, which spares
// handlers a conversion back.
EPubStrGridError::EPubStrGridError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

TPubStrGrid::TPubStrGrid(QObject *parent)
    : QObject(parent)
    , m_options(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect |
                goRowSizing | goColSizing | goRowMoving | goColMoving | goEditing | goTabs)
{
    m_defaultRowHeight = 21;
    // Column 0 starts with a width of its own; SetDefaultColWidth drops this entry along with the
    // others.
    m_sirky[0] = 21;
}

// Saving works here because the members, cells included, are destroyed only after this body has
// run. Without m_autoSave or a file name nothing is written.
TPubStrGrid::~TPubStrGrid()
{
    if (m_autoSave && !m_fileName.isEmpty()) {
        try {
            SaveToFile(m_fileName);
        } catch (...) {
            // A destructor cannot report; the previous file survives as ".bak".
        }
    }
}

void TPubStrGrid::Loaded()
{
    applyHCol();
    applyHRow();
}

// ---------------------------------------------------------------- cells

const QString *TPubStrGrid::najdi(int ACol, int ARow) const
{
    // Only the storage limits the search, not the row and column counts, so a position past the
    // stored rows is just an empty cell. The pointer returned leads into the row's vector and must
    // not be kept across a write.
    if (ARow < 0 || ACol < 0 || ARow >= static_cast<int>(m_riadky.size()))
        return nullptr;
    const Riadok &r = m_riadky[ARow];
    // Full rows keep column c at position c.
    if (static_cast<size_t>(ACol) < r.size() && r[ACol].stlpec == ACol)
        return &r[ACol].text;
    // With gaps the position no longer equals the column, but the order still allows a binary
    // search: in a row holding columns 0, 3 and 7, column 3 is found at position 1.
    const auto it = std::lower_bound(r.begin(), r.end(), ACol,
                                     [](const Bunka &b, int c) { return b.stlpec < c; });
    if (it != r.end() && it->stlpec == ACol)
        return &it->text;
    return nullptr;
}

// The bare write: it neither raises m_verzia nor signals, so that callers can do both once for
// many cells. It checks no upper limit, and a text that is not empty needs indices of at least 0.
// It must keep columns unique and rising, since the lookups depend on that.
void TPubStrGrid::zapis(int ACol, int ARow, const QString &text)
{
    if (text.isEmpty()) {
        if (ARow < 0 || ARow >= static_cast<int>(m_riadky.size()))
            return;
        Riadok &r = m_riadky[ARow];
        const auto it = std::lower_bound(r.begin(), r.end(), ACol,
                                         [](const Bunka &b, int c) { return b.stlpec < c; });
        // Erased rather than set to an empty text: IsCell and the comparison in SetCell take a
        // missing cell as the sign of emptiness.
        if (it != r.end() && it->stlpec == ACol)
            r.erase(it);
        return;
    }
    if (ARow >= static_cast<int>(m_riadky.size()))
        m_riadky.resize(ARow + 1);
    Riadok &r = m_riadky[ARow];
    // Filling a row from left to right ends here each time, with no search and no shifting of
    // cells.
    if (r.empty() || r.back().stlpec < ACol) {
        r.push_back({ACol, text});
        return;
    }
    // Columns are unique and rising from 0, so a cell whose position equals its column has no gap
    // before it and can be reached directly.
    if (static_cast<size_t>(ACol) < r.size() && r[ACol].stlpec == ACol) {
        r[ACol].text = text;
        return;
    }
    // The search gives the first cell not left of ACol, which is either the cell itself or the
    // place where inserting keeps the order.
    const auto it = std::lower_bound(r.begin(), r.end(), ACol,
                                     [](const Bunka &b, int c) { return b.stlpec < c; });
    if (it != r.end() && it->stlpec == ACol)
        it->text = text;
    else
        r.insert(it, {ACol, text});
}

QString TPubStrGrid::Cells(int ACol, int ARow) const
{
    const QString *t = najdi(ACol, ARow);
    return t ? *t : kPrazdny;
}

// Returns whether the text really changed. The limits are MaxStlpcov and MaxRiadkov, not the
// current counts, so a text may be stored outside the present grid and show up once the grid
// grows.
bool TPubStrGrid::SetCell(int ACol, int ARow, const QString &text)
{
    if (ACol < 0 || ARow < 0 || ACol >= MaxStlpcov || ARow >= MaxRiadkov)
        throw EPubStrGridError(indexMimo());
    const QString *t = najdi(ACol, ARow);
    // A missing cell equals an empty text, so clearing an empty cell raises no version and sends
    // no signal.
    if (t ? *t == text : text.isEmpty())
        return false;
    zapis(ACol, ARow, text);
    ++m_verzia;
    zmenaTextu(ACol, ARow, ACol, ARow);
    return true;
}

// Writes consecutive cells from column prvy on, with a single signal for the whole run; empty
// texts clear their cells. The texts are moved out of the vector, even when the result is false
// because nothing differed, so the caller must not count on its contents afterwards.
bool TPubStrGrid::NastavBunkyRiadku(int ARow, int prvy, std::vector<QString> &texty)
{
    const int po = prvy + static_cast<int>(texty.size()); // one past the last
    // With prvy 2 and three texts, po is 5 and columns 2 to 4 are written; po may equal MaxStlpcov
    // because it is one past the last.
    if (prvy < 0 || ARow < 0 || ARow >= MaxRiadkov || po > MaxStlpcov)
        throw EPubStrGridError(indexMimo());
    // Exactly the cells the row will hold: a catalogue row fills a third of
    // its columns, and room for all of them would be most of the memory.
    size_t plnych = 0;
    for (const QString &t : texty)
        plnych += !t.isEmpty();
    // The texts that are not empty, moved into cells of their columns.
    const auto pridajTexty = [&texty, prvy](Riadok &riadok) {
        for (size_t i = 0; i < texty.size(); ++i)
            if (!texty[i].isEmpty())
                riadok.push_back({prvy + static_cast<int>(i), std::move(texty[i])});
    };
    if (ARow >= static_cast<int>(m_riadky.size()) || m_riadky[ARow].empty()) {
        // A row written for the first time (a load): nothing to keep or
        // compare against.
        if (plnych == 0)
            return false;
        if (ARow >= static_cast<int>(m_riadky.size()))
            m_riadky.resize(ARow + 1);
        Riadok &novy = m_riadky[ARow];
        novy.reserve(plnych);
        pridajTexty(novy);
        ++m_verzia;
        zmenaTextu(prvy, ARow, po - 1, ARow);
        return true;
    }
    const Riadok &stary = m_riadky[ARow];
    const auto podla = [](const Bunka &b, int c) {
        return b.stlpec < c;
    };
    // The old cells from od up to doStlpca are those to be replaced. In a row with columns 0, 2, 4
    // and 9, prvy 2 and po 5 select 2 and 4, while 0 and 9 are carried over.
    const auto od = std::lower_bound(stary.begin(), stary.end(), prvy, podla);
    const auto doStlpca = std::lower_bound(od, stary.end(), po, podla);

    // The new row is built beside the old one, which stays whole for the comparison below and is
    // replaced only if something differs.
    Riadok novy;
    novy.reserve(static_cast<size_t>(od - stary.begin()) + plnych +
                 static_cast<size_t>(stary.end() - doStlpca));
    novy.insert(novy.end(), stary.begin(), od);
    const size_t zaciatokNovych = novy.size();
    pridajTexty(novy);
    // Columns are compared as well as texts, so a text that merely moved to another column counts
    // as a change. Given both ends, std::equal also reports runs of different length as unequal.
    const bool zmena = !std::equal(
        od, doStlpca, novy.begin() + zaciatokNovych, novy.end(),
        [](const Bunka &a, const Bunka &b) { return a.stlpec == b.stlpec && a.text == b.text; });
    if (!zmena)
        return false;
    novy.insert(novy.end(), doStlpca, stary.end());
    // From here on stary names the new row, and od and doStlpca, which pointed into the old one,
    // may no longer be used.
    m_riadky[ARow] = std::move(novy);
    ++m_verzia;
    zmenaTextu(prvy, ARow, po - 1, ARow);
    return true;
}

// Sets room aside only; the number of stored rows and the row count stay as they are, and a wish
// above MaxRiadkov is cut down to it.
void TPubStrGrid::RezervujRiadky(int riadkov)
{
    if (riadkov > 0)
        m_riadky.reserve(static_cast<size_t>(std::min(riadkov, MaxRiadkov)));
}

// The cells of a row within columns 0 ... poStlpec-1.
TPubStrGrid::Riadok TPubStrGrid::kopiaRiadku(int ARow, int poStlpec) const
{
    // Yields an empty row for an index outside the storage, negative ones included, so callers may
    // shift rows without checking the source index.
    Riadok kopia;
    if (ARow < 0 || ARow >= static_cast<int>(m_riadky.size()))
        return kopia;
    for (const Bunka &b : m_riadky[ARow]) {
        if (b.stlpec >= poStlpec)
            break;
        kopia.push_back(b);
    }
    return kopia;
}

// Replaces the cells of a row below the first column that the new cells do
// not reach; cells at or beyond ColCount stay.
void TPubStrGrid::zapisRiadok(int ARow, Riadok &&riadok)
{
    // An empty row past the end of the storage is already what a missing row means, so nothing is
    // allocated for it.
    if (ARow >= static_cast<int>(m_riadky.size())) {
        if (riadok.empty())
            return;
        m_riadky.resize(ARow + 1);
    }
    Riadok &r = m_riadky[ARow];
    // The new cells must all lie below m_colCount, as those from kopiaRiadku(..., m_colCount) do;
    // the old tail is appended behind them unsorted, and the row has to stay in order.
    const auto zvysok = std::lower_bound(r.begin(), r.end(), m_colCount,
                                         [](const Bunka &b, int c) { return b.stlpec < c; });
    Riadok novy = std::move(riadok);
    novy.insert(novy.end(), std::make_move_iterator(zvysok), std::make_move_iterator(r.end()));
    r = std::move(novy);
}

// Silent during an update: the Reset from EndUpdate makes listeners take everything anew.
void TPubStrGrid::zmenaTextu(int c1, int r1, int c2, int r2)
{
    if (m_aktualizacia == 0)
        emit bunkyZmenene(c1, r1, c2, r2);
}

void TPubStrGrid::zmenaVzhladu()
{
    if (m_aktualizacia == 0)
        emit vzhladZmeneny();
}

// Must be called while the counts still hold their old values, and be followed by po with the same
// arguments once they are changed.
void TPubStrGrid::pred(ZmenaStruktury::Druh druh, int prvy, int posledny)
{
    if (m_aktualizacia == 0)
        emit strukturaSaMeni({druh, prvy, posledny});
}

// The version rises even during an update, when the signal is held back.
void TPubStrGrid::po(ZmenaStruktury::Druh druh, int prvy, int posledny)
{
    ++m_verzia;
    if (m_aktualizacia == 0)
        emit strukturaZmenena({druh, prvy, posledny});
}

// ---------------------------------------------------------------- size

void TPubStrGrid::SetRowCount(int value)
{
    // A grid has at least one row, so 0 and negative counts become 1 instead of raising an error.
    value = std::max(value, 1);
    if (value > MaxRiadkov)
        throw EPubStrGridError(QStringLiteral("Grid too large for operation"));
    const int stary = m_rowCount;
    if (value == stary)
        return;
    // Fixed rows must stay fewer than all rows, so they give way first: shrinking to 3 rows with 4
    // fixed leaves 2 fixed. As value is at least 1, the argument is never negative.
    if (value <= m_fixedRows)
        SetFixedRows(value - 1);
    if (value > stary) {
        pred(ZmenaStruktury::RiadkyVlozene, stary, value - 1);
        m_rowCount = value;
        po(ZmenaStruktury::RiadkyVlozene, stary, value - 1);
    } else {
        pred(ZmenaStruktury::RiadkyOdstranene, value, stary - 1);
        m_rowCount = value;
        // Own heights past the new end are dropped, but the texts in m_riadky are not, so they
        // reappear if the grid grows again.
        m_vysky.erase(m_vysky.lower_bound(value), m_vysky.end());
        po(ZmenaStruktury::RiadkyOdstranene, value, stary - 1);
        // After po, so that a signal about the current cell reaches listeners that already know
        // the new size.
        opravAktualnu();
    }
}

void TPubStrGrid::SetColCount(int value)
{
    value = std::max(value, 1);
    if (value > MaxStlpcov)
        throw EPubStrGridError(QStringLiteral("Grid too large for operation"));
    const int stary = m_colCount;
    if (value == stary)
        return;
    // Same rule as for rows: at least one column stays outside the fixed ones, and the fixed count
    // is lowered before the grid shrinks.
    if (value <= m_fixedCols)
        SetFixedCols(value - 1);
    if (value > stary) {
        pred(ZmenaStruktury::StlpceVlozene, stary, value - 1);
        m_colCount = value;
        po(ZmenaStruktury::StlpceVlozene, stary, value - 1);
    } else {
        pred(ZmenaStruktury::StlpceOdstranene, value, stary - 1);
        m_colCount = value;
        // Only the widths go; cells in the removed columns remain in their rows, which is why
        // loops over a row's cells stop at m_colCount.
        m_sirky.erase(m_sirky.lower_bound(value), m_sirky.end());
        po(ZmenaStruktury::StlpceOdstranene, value, stary - 1);
        opravAktualnu();
    }
}

// Accepts 0 to m_rowCount - 1, so one row at least is not fixed. A current cell that falls into
// the enlarged fixed area is moved out of it.
void TPubStrGrid::SetFixedRows(int value)
{
    if (value < 0)
        throw EPubStrGridError(indexMimo());
    if (value >= m_rowCount)
        throw EPubStrGridError(QStringLiteral("Fixed row count must be less than row count"));
    if (value == m_fixedRows)
        return;
    m_fixedRows = value;
    ++m_verzia;
    zmenaVzhladu();
    opravAktualnu();
}

void TPubStrGrid::SetFixedCols(int value)
{
    if (value < 0)
        throw EPubStrGridError(indexMimo());
    if (value >= m_colCount)
        throw EPubStrGridError(QStringLiteral("Fixed column count must be less than column count"));
    if (value == m_fixedCols)
        return;
    m_fixedCols = value;
    ++m_verzia;
    zmenaVzhladu();
    opravAktualnu();
}

// Also discards the heights set for single rows, so afterwards every row has the new height.
void TPubStrGrid::SetDefaultRowHeight(int value)
{
    m_vysky.clear();
    m_defaultRowHeight = value;
    zmenaVzhladu();
}

void TPubStrGrid::SetDefaultColWidth(int value)
{
    m_sirky.clear();
    m_defaultColWidth = value;
    zmenaVzhladu();
}

int TPubStrGrid::RowHeights(int ARow) const
{
    const auto it = m_vysky.find(ARow);
    return it == m_vysky.end() ? m_defaultRowHeight : it->second;
}

int TPubStrGrid::ColWidths(int ACol) const
{
    const auto it = m_sirky.find(ACol);
    return it == m_sirky.end() ? m_defaultColWidth : it->second;
}

// An index outside the grid is ignored without an error, unlike in SetCell.
void TPubStrGrid::SetRowHeights(int ARow, int height)
{
    if (ARow < 0 || ARow >= m_rowCount || RowHeights(ARow) == height)
        return;
    // A height equal to the default is held as no entry at all, so m_vysky lists only the rows
    // that differ.
    if (height == m_defaultRowHeight)
        m_vysky.erase(ARow);
    else
        m_vysky[ARow] = height;
    zmenaVzhladu();
}

void TPubStrGrid::SetColWidths(int ACol, int width)
{
    if (ACol < 0 || ACol >= m_colCount || ColWidths(ACol) == width)
        return;
    if (width == m_defaultColWidth)
        m_sirky.erase(ACol);
    else
        m_sirky[ACol] = width;
    zmenaVzhladu();
}

QList<QPair<int, int>> TPubStrGrid::VlastneVyskyRiadkov() const
{
    QList<QPair<int, int>> v;
    for (const auto &[i, h] : m_vysky)
        v.append({i, h});
    return v;
}

QList<QPair<int, int>> TPubStrGrid::VlastneSirkyStlpcov() const
{
    QList<QPair<int, int>> v;
    for (const auto &[i, w] : m_sirky)
        v.append({i, w});
    return v;
}

// ---------------------------------------------------------------- settings

void TPubStrGrid::SetOptions(TGridOptions options)
{
    if (options == m_options)
        return;
    m_options = options;
    zmenaVzhladu();
}

void TPubStrGrid::SetDefaultDrawing(bool value)
{
    m_defaultDrawing = value;
    zmenaVzhladu();
}

void TPubStrGrid::SetGrid3D(bool value)
{
    m_grid3D = value;
    zmenaVzhladu();
}

void TPubStrGrid::SetAlignment(TAlignment value)
{
    m_alignment = value;
    zmenaVzhladu();
}

// Setting a name loads that file at once; an empty name only clears the stored one and leaves the
// cells alone.
void TPubStrGrid::SetFileName(const QString &name)
{
    m_fileName = name;
    if (!name.isEmpty())
        LoadFromFile(name);
}

void TPubStrGrid::SetHCol(const QStringList &list)
{
    m_hCol = list;
    applyHCol();
}

void TPubStrGrid::SetHRow(const QStringList &list)
{
    m_hRow = list;
    applyHRow();
}

// Entry c goes to column c of row 0. Columns beyond the list are cleared, so a shorter list leaves
// no old headings behind.
void TPubStrGrid::applyHCol()
{
    for (int c = 0; c < m_colCount; ++c)
        SetCell(c, 0, c < m_hCol.size() ? m_hCol.at(c) : QString());
}

// Starts at row 1, because cell (0, 0) belongs to applyHCol; hence entry r - 1 for row r. A list
// of two in a grid of five rows fills rows 1 and 2 and clears 3 and 4.
void TPubStrGrid::applyHRow()
{
    for (int r = 1; r < m_rowCount; ++r)
        SetCell(0, r, r - 1 < m_hRow.size() ? m_hRow.at(r - 1) : QString());
}

// ---------------------------------------------------------------- current cell

void TPubStrGrid::MoveTo(int ACol, int ARow)
{
    // Fixed cells are accepted here; only positions outside the grid raise an error. The selection
    // shrinks to the target cell, and the signals go out even if the cell was current before.
    if (ACol < 0 || ARow < 0 || ACol >= m_colCount || ARow >= m_rowCount)
        throw EPubStrGridError(indexMimo());
    m_col = ACol;
    m_row = ARow;
    m_selection = {ACol, ARow, ACol, ARow};
    if (m_aktualizacia == 0) {
        emit aktualnaBunkaZmenena(m_col, m_row);
        emit vyberZmeneny();
    }
}

void TPubStrGrid::SetSelection(const TGridRect &r)
{
    if (r == m_selection)
        return;
    m_selection = r;
    if (m_aktualizacia == 0)
        emit vyberZmeneny();
}

void TPubStrGrid::Deselect()
{
    // Column m_colCount is one past the last, so this rectangle covers no cell of the grid.
    SetSelection({m_colCount, 0, m_colCount, 0});
}

// Keeps the current cell inside the grid, out of the fixed area where possible.
void TPubStrGrid::opravAktualnu()
{
    // The lower limit is held at the last column, since std::clamp requires that it not exceed the
    // upper one. With 2 fixed columns out of 5, column 0 becomes 2 and column 7 becomes 4.
    const int c = std::clamp(m_col, std::min(m_fixedCols, m_colCount - 1), m_colCount - 1);
    const int r = std::clamp(m_row, std::min(m_fixedRows, m_rowCount - 1), m_rowCount - 1);
    if (c == m_col && r == m_row)
        return;
    const bool bolVyber = m_selection.Left < m_colCount;
    m_col = c;
    m_row = r;
    if (bolVyber)
        m_selection = {c, r, c, r};
    if (m_aktualizacia == 0) {
        emit aktualnaBunkaZmenena(m_col, m_row);
        emit vyberZmeneny();
    }
}

// ---------------------------------------------------------------- rows and columns

void TPubStrGrid::InsertRow(int ToIndex)
{
    // Sent while the row indices still have their old meaning, and also during an update or when
    // the call then fails on its index.
    emit ukonciEditovanie();
    // An index equal to m_rowCount is allowed and appends a row.
    if (ToIndex < 0 || ToIndex > m_rowCount)
        throw EPubStrGridError(indexMimo());
    if (m_rowCount + 1 > MaxRiadkov)
        throw EPubStrGridError(QStringLiteral("Grid too large for operation"));
    pred(ZmenaStruktury::RiadkyVlozene, ToIndex, ToIndex);
    // Past the stored rows everything is empty already, so there is nothing to shift and only the
    // count grows.
    if (ToIndex < static_cast<int>(m_riadky.size()))
        m_riadky.insert(m_riadky.begin() + ToIndex, Riadok());
    ++m_rowCount;
    po(ZmenaStruktury::RiadkyVlozene, ToIndex, ToIndex);
    // The current cell stays on its index, now the new empty row.
    if (m_aktualizacia == 0)
        emit aktualnaBunkaZmenena(m_col, m_row);
}

void TPubStrGrid::DeleteRow(int DIndex)
{
    emit ukonciEditovanie();
    if (DIndex < 0 || DIndex >= m_rowCount)
        throw EPubStrGridError(indexMimo());
    if (m_rowCount == 1) {
        // The last row cannot go; it loses its texts and takes those below.
        if (DIndex < static_cast<int>(m_riadky.size())) {
            m_riadky.erase(m_riadky.begin() + DIndex);
            ++m_verzia;
            zmenaTextu(0, 0, m_colCount - 1, 0);
        }
        return;
    }
    // One row fewer must still exceed the fixed rows: with 3 rows, 2 of them fixed, the fixed
    // count drops to 1 before the row goes.
    if (m_rowCount - 1 <= m_fixedRows)
        SetFixedRows(m_rowCount - 2);
    pred(ZmenaStruktury::RiadkyOdstranene, DIndex, DIndex);
    if (DIndex < static_cast<int>(m_riadky.size()))
        m_riadky.erase(m_riadky.begin() + DIndex);
    --m_rowCount;
    m_vysky.erase(m_vysky.lower_bound(m_rowCount), m_vysky.end());
    po(ZmenaStruktury::RiadkyOdstranene, DIndex, DIndex);
    opravAktualnu();
    // Sent even if opravAktualnu moved nothing, because the same index may now show a different
    // row.
    if (m_aktualizacia == 0)
        emit aktualnaBunkaZmenena(m_col, m_row);
}

void TPubStrGrid::InsertRows(int RowIndex, int RCount)
{
    if (RowIndex < 0 || RCount < 0)
        throw EPubStrGridError(indexMimo());
    if (RCount == 0)
        return;
    // Written as a subtraction because m_rowCount + RCount could overflow for a huge RCount.
    if (RCount > MaxRiadkov - m_rowCount)
        throw EPubStrGridError(QStringLiteral("Grid too large for operation"));
    SetRowCount(m_rowCount + RCount);
    // Downwards, so every row copies a row not yet overwritten.
    for (int i = m_rowCount - 1; i >= RowIndex; --i)
        zapisRiadok(i, kopiaRiadku(i - RCount, m_colCount));
    ++m_verzia;
    if (RowIndex < m_rowCount)
        zmenaTextu(0, RowIndex, m_colCount - 1, m_rowCount - 1);
}

void TPubStrGrid::RemoveRows(int RowIndex, int RCount)
{
    if (RowIndex < 0 || RCount < 0)
        throw EPubStrGridError(indexMimo());
    if (RCount == 0)
        return;
    // Upwards, so every row takes over a row further down that has not been overwritten yet.
    for (int i = RowIndex; i < m_rowCount; ++i)
        zapisRiadok(i, kopiaRiadku(i + RCount, m_colCount));
    ++m_verzia;
    if (RowIndex < m_rowCount)
        zmenaTextu(0, RowIndex, m_colCount - 1, m_rowCount - 1);
    // The count shrinks last, as the loop above needs the old one. Removing all 4 of 4 rows asks
    // for 0, which SetRowCount turns into 1 row.
    SetRowCount(m_rowCount - RCount);
}

void TPubStrGrid::InsertCols(int ColIndex, int CCount)
{
    if (ColIndex < 0 || CCount < 0)
        throw EPubStrGridError(indexMimo());
    if (CCount == 0)
        return;
    if (CCount > MaxStlpcov - m_colCount)
        throw EPubStrGridError(QStringLiteral("Grid too large for operation"));
    SetColCount(m_colCount + CCount);
    // Rows that are not stored have no cells to shift, so the work is limited to the stored ones
    // within the grid.
    const int riadky = std::min(m_rowCount, static_cast<int>(m_riadky.size()));
    // From right to left, so that each source is read before it is overwritten. Cells returns a
    // copy, which matters because zapis may move the row's cells about.
    for (int r = 0; r < riadky; ++r)
        for (int i = m_colCount - 1; i >= ColIndex; --i)
            zapis(i, r, Cells(i - CCount, r));
    ++m_verzia;
    if (ColIndex < m_colCount)
        zmenaTextu(ColIndex, 0, m_colCount - 1, m_rowCount - 1);
}

void TPubStrGrid::RemoveCols(int ColIndex, int CCount)
{
    if (ColIndex < 0 || CCount < 0)
        throw EPubStrGridError(indexMimo());
    if (CCount == 0)
        return;
    const int riadky = std::min(m_rowCount, static_cast<int>(m_riadky.size()));
    // From left to right here, the sources lying to the right of their targets.
    for (int r = 0; r < riadky; ++r)
        for (int i = ColIndex; i < m_colCount; ++i)
            zapis(i, r, Cells(i + CCount, r));
    ++m_verzia;
    if (ColIndex < m_colCount)
        zmenaTextu(ColIndex, 0, m_colCount - 1, m_rowCount - 1);
    SetColCount(m_colCount - CCount);
}

// Row start + k receives the texts that row zdroje[k] had before the call: start 2 with {4, 2, 3}
// puts old row 4 into 2, old 2 into 3 and old 3 into 4. Row heights are not moved.
void TPubStrGrid::PermutujRiadky(int start, const std::vector<int> &zdroje)
{
    if (zdroje.empty())
        return;
    const int koniec = start + static_cast<int>(zdroje.size()) - 1;
    if (start < 0 || koniec >= MaxRiadkov)
        throw EPubStrGridError(indexMimo());
    // Sources and targets overlap, so everything is copied before anything is written. An invalid
    // source also raises its error while the grid is still unchanged, and a source named twice is
    // simply copied twice.
    std::vector<Riadok> kopie;
    kopie.reserve(zdroje.size());
    int najviacStlpcov = m_colCount;
    for (int z : zdroje) {
        if (z < 0 || z >= MaxRiadkov)
            throw EPubStrGridError(indexMimo());
        kopie.push_back(z < static_cast<int>(m_riadky.size()) ? m_riadky[z] : Riadok());
        // Whole rows move, including cells beyond m_colCount, so the announced area is widened to
        // the last column found in a copy.
        if (!kopie.back().empty())
            najviacStlpcov = std::max(najviacStlpcov, kopie.back().back().stlpec + 1);
    }
    if (koniec >= static_cast<int>(m_riadky.size()))
        m_riadky.resize(koniec + 1);
    for (size_t k = 0; k < kopie.size(); ++k)
        m_riadky[start + k] = std::move(kopie[k]);
    ++m_verzia;
    zmenaTextu(0, start, najviacStlpcov - 1, koniec);
}

// The counterpart for columns: column start + k takes the texts of column zdroje[k], in every
// stored row, even those beyond m_rowCount. All sources are checked before the first write.
void TPubStrGrid::PermutujStlpce(int start, const std::vector<int> &zdroje)
{
    if (zdroje.empty())
        return;
    const int koniec = start + static_cast<int>(zdroje.size()) - 1;
    if (start < 0 || koniec >= MaxStlpcov)
        throw EPubStrGridError(indexMimo());
    for (int z : zdroje)
        if (z < 0 || z >= MaxStlpcov)
            throw EPubStrGridError(indexMimo());
    QStringList texty(zdroje.size());
    for (int r = 0; r < static_cast<int>(m_riadky.size()); ++r) {
        if (m_riadky[r].empty())
            continue;
        // The row is read in full before it is written, since a target may be the source of a
        // later column.
        for (size_t k = 0; k < zdroje.size(); ++k)
            texty[k] = Cells(zdroje[k], r);
        for (size_t k = 0; k < zdroje.size(); ++k)
            zapis(start + static_cast<int>(k), r, texty[k]);
    }
    ++m_verzia;
    zmenaTextu(start, 0, koniec, std::max(m_rowCount, static_cast<int>(m_riadky.size())) - 1);
}

// Empties the cells within the current counts; the size stays, and so do texts stored outside it.
void TPubStrGrid::Clear()
{
    VymazOblast(0, 0, m_colCount - 1, m_rowCount - 1);
}

// Both corners belong to the area. Limits reaching outside the storage are harmless: negative
// starts are raised to 0 and the last row is cut to the stored ones.
void TPubStrGrid::VymazOblast(int c1, int r1, int c2, int r2)
{
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    const int posledny = std::min(r2, static_cast<int>(m_riadky.size()) - 1);
    bool zmena = false;
    for (int r = r1; r <= posledny; ++r) {
        Riadok &riadok = m_riadky[r];
        const auto od = std::lower_bound(riadok.begin(), riadok.end(), c1,
                                         [](const Bunka &b, int c) { return b.stlpec < c; });
        // Searching for c2 + 1 gives the end just past column c2; the search can begin at od
        // because the cells are in order.
        const auto koniec = std::lower_bound(od, riadok.end(), c2 + 1,
                                             [](const Bunka &b, int c) { return b.stlpec < c; });
        if (od != koniec) {
            riadok.erase(od, koniec);
            zmena = true;
        }
    }
    // Rows emptied at the end are not kept: one far cell once written (a
    // damaged file) would otherwise make every later pass over the rows,
    // this one included, walk to it for good.
    while (!m_riadky.empty() && m_riadky.back().empty())
        m_riadky.pop_back();
    // Popping rows frees none of the vector's own memory. It is given back only when well
    // oversized: with 1000 rows left, above a capacity of 5024, so that small clearings cause no
    // reallocation.
    if (m_riadky.capacity() > 4 * m_riadky.size() + 1024)
        m_riadky.shrink_to_fit();
    // Trimming empty rows alone is no change, as they read the same whether stored or not.
    if (zmena) {
        ++m_verzia;
        zmenaTextu(c1, r1, c2, r2);
    }
}

// Searches row by row from the left for a cell whose whole text equals SubStr, case included. ACol
// and ARow are set only when the result is true.
bool TPubStrGrid::IsCell(const QString &SubStr, int &ACol, int &ARow) const
{
    // Empty cells are not stored, so the search for one has to try positions instead of walking
    // the cells.
    if (SubStr.isEmpty()) {
        for (int r = 0; r < m_rowCount; ++r)
            for (int c = 0; c < m_colCount; ++c)
                if (!najdi(c, r)) {
                    ACol = c;
                    ARow = r;
                    return true;
                }
        return false;
    }
    const int riadky = std::min(m_rowCount, static_cast<int>(m_riadky.size()));
    for (int r = 0; r < riadky; ++r)
        for (const Bunka &b : m_riadky[r]) {
            if (b.stlpec >= m_colCount)
                break;
            if (b.text == SubStr) {
                ACol = b.stlpec;
                ARow = r;
                return true;
            }
        }
    return false;
}

// An empty cell counts as 0, but one holding only blanks is an error. For "12a" the scan stops at
// index 2 and reports position 3; the position is printed in hexadecimal, so the tenth appears as
// "a".
double TPubStrGrid::CellToReal(int ACol, int ARow) const
{
    const QString s = Cells(ACol, ARow);
    if (s.isEmpty())
        return 0;
    // Pascal's Val: blanks, sign, digits with "." as the decimal point, an
    // exponent; the error code is the 1-based position of the first bad character.
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s.at(i) == QLatin1Char(' '))
        ++i;
    const qsizetype zaciatok = i;
    auto cifry = [&] {
        const qsizetype od = i;
        while (i < n && s.at(i).unicode() >= '0' && s.at(i).unicode() <= '9')
            ++i;
        return i - od;
    };
    bool chyba = false;
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while a lone
    // "." does not.
    qsizetype pocet = cifry();
    if (i < n && s.at(i) == QLatin1Char('.')) {
        ++i;
        pocet += cifry();
    }
    if (pocet == 0) {
        chyba = true;
    } else if (i < n && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
            ++i;
        if (cifry() == 0)
            chyba = true;
    }
    // Anything left over is an error too, trailing blanks included.
    if (chyba || i < n)
        throw EPubStrGridError(QString::asprintf("Error %x at position in Cell [%d, %d].",
                                                 static_cast<unsigned>(i + 1), ACol, ARow));
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed. The
    // scan has let only ASCII through, hence the conversion to Latin-1 loses nothing.
    QByteArray cislo = s.mid(zaciatok).toLatin1();
    if (cislo.startsWith('+'))
        cislo.remove(0, 1);
    double v = 0;
    const auto [ptr, ec] = std::from_chars(cislo.constData(), cislo.constData() + cislo.size(), v);
    // A well-formed number can still be too large or too small for a double; the position given is
    // then the length of the text, 5 for "1e999".
    if (ec == std::errc::result_out_of_range)
        throw EPubStrGridError(QString::asprintf("Error %x at position in Cell [%d, %d].",
                                                 static_cast<unsigned>(n), ACol, ARow));
    return v;
}

// Reads leading blanks, a sign, and decimal digits or hexadecimal ones after "$", "x" or "0x". Any
// other character, trailing blanks included, and any value outside 32 bits give nullopt instead of
// an exception.
std::optional<int> TPubStrGrid::TryStrToInt(QStringView s)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s.at(i) == QLatin1Char(' '))
        ++i;
    bool zaporne = false;
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
        zaporne = s.at(i) == QLatin1Char('-');
        ++i;
    }
    int zaklad = 10;
    if (i < n && (s.at(i) == QLatin1Char('$') || s.at(i) == QLatin1Char('x') ||
                  s.at(i) == QLatin1Char('X'))) {
        zaklad = 16;
        ++i;
    } else if (i + 1 < n && s.at(i) == QLatin1Char('0') &&
               (s.at(i + 1) == QLatin1Char('x') || s.at(i + 1) == QLatin1Char('X'))) {
        zaklad = 16;
        i += 2;
    }
    // A text that ends after its blanks, sign or prefix has no digits and is no number.
    if (i >= n)
        return std::nullopt;
    quint64 hodnota = 0;
    for (; i < n; ++i) {
        const char16_t c = s.at(i).unicode();
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (zaklad == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (zaklad == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        hodnota = hodnota * zaklad + d;
        // Checked after each digit, so the value is below 2^32 before the next multiplication and
        // the 64-bit variable cannot overflow, however long the text.
        if (hodnota > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (zaklad == 16) {
        // Hexadecimal fills all 32 bits, as $FFFFFFFF is -1.
        const auto u = static_cast<quint32>(hodnota);
        // Negated as unsigned, where wrapping is defined: "-$1" becomes 0xFFFFFFFF and so -1.
        return static_cast<qint32>(zaporne ? 0u - u : u);
    }
    if (zaporne) {
        // The negative side reaches one further, so -2147483648 is accepted. Its magnitude does
        // not fit an int, hence the negation in 64 bits.
        if (hodnota > 0x80000000ull)
            return std::nullopt;
        return static_cast<int>(-static_cast<qint64>(hodnota));
    }
    if (hodnota > 0x7FFFFFFFull)
        return std::nullopt;
    return static_cast<int>(hodnota);
}

// ---------------------------------------------------------------- painting and keys

VzhladBunky TPubStrGrid::Vzhlad(int ACol, int ARow, TGridDrawState AState) const
{
    VzhladBunky v;
    // Fixed wins over selected. The focused cell of a selection keeps its plain colours unless
    // goDrawFocusSelected or goRowSelect is set.
    if (AState & gdFixed) {
        v.brush.Color = clBtnFace;
    } else if ((AState & gdSelected) &&
               (!(AState & gdFocused) || (m_options & (goDrawFocusSelected | goRowSelect)))) {
        v.brush.Color = clHighlight;
        v.font.Color = clHighlightText;
    }
    // Called after the standard colours are chosen, so the handler sees them and has the last
    // word. Note that it takes the row before the column.
    if (OnGetCellColor)
        OnGetCellColor(*this, ARow, ACol, AState, v.brush, v.font);
    v.defaultDrawing = m_defaultDrawing;
    v.alignment = m_alignment;
    if (m_defaultDrawing && OnGetAlignment)
        OnGetAlignment(*this, ARow, ACol, v.alignment);
    // At most the first 255 characters are shown; the stored text stays whole.
    v.text = Cells(ACol, ARow).left(255);
    v.ciara3D = m_grid3D && (m_options & goVertLine) && (m_options & goHorzLine);
    return v;
}

// Centres a line of height vyskaW in the cell, with 2 pixels free on either side. For y 10, height
// 20 and a line of 15, the top is (10 + 30 - 15) / 2 = 12.
QRect TPubStrGrid::TextovyObdlznik(const QRect &bunka, int vyskaW)
{
    const int hore = bunka.y();
    const int dole = bunka.y() + bunka.height();
    const int top = zaokruhliNadol(hore + dole - vyskaW);
    return QRect(bunka.x() + 2, top, bunka.width() - 4, vyskaW);
}

bool TPubStrGrid::KeyDown(Prostredie &p, int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Down:
        // Down on the last row first appends one, so that there is a row to go to; the result is
        // false here even so, unlike for Insert.
        if (m_row == m_rowCount - 1)
            SetRowCount(m_rowCount + 1);
        return false;
    case Qt::Key_Insert:
        InsertRow(m_row);
        return true;
    case Qt::Key_Delete:
        if (!(modifiers & Qt::ControlModifier))
            return false;
        // With two rows or fewer the question is not even asked. Ctrl+Delete returns true whether
        // or not a row was deleted.
        if (m_rowCount > 2 &&
            MessageDlg(p, QStringLiteral("Are you sure you want to delete this row?"),
                       DruhSpravy::Otazka, {Tlacidlo::Ok, Tlacidlo::Cancel}) == Tlacidlo::Ok)
            DeleteRow(m_row);
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- observation

void TPubStrGrid::BeginUpdate()
{
    // Calls may be nested; only the outermost one announces the Reset, which the last EndUpdate
    // completes.
    if (m_aktualizacia++ == 0)
        emit strukturaSaMeni({ZmenaStruktury::Reset, 0, 0});
}

void TPubStrGrid::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored and cannot push the counter below 0. After two
    // BeginUpdate calls, the first EndUpdate only counts down to 1 and the second sends the
    // signals.
    if (m_aktualizacia <= 0 || --m_aktualizacia > 0)
        return;
    // Raised without checking whether anything changed during the update.
    ++m_verzia;
    emit strukturaZmenena({ZmenaStruktury::Reset, 0, 0});
    emit vzhladZmeneny();
    emit aktualnaBunkaZmenena(m_col, m_row);
}

} // namespace fumora
