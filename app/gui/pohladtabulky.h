#pragma once

#include "tables/pubstrgrid.h"

#include <QStyledItemDelegate>
#include <QTableView>

namespace fumora {

class Prostredie;

class ModelTabulky;

// Paints a cell the grid's way: brush and font from OnGetCellColor, alignment
// from Alignment and OnGetAlignment, the first 255 characters on one line,
// vertically centred by the height of "W", and the Grid3D edge.
class DelegatBunky : public QStyledItemDelegate
{
    Q_OBJECT

public:
    DelegatBunky(TPubStrGrid *grid, QObject *parent = nullptr);
    // A text longer than its cell ends with "…" (a list's view), instead of
    // being cut at the cell's edge as the grid draws it.
    void nastavOrezavanie(bool orezavat) { m_orezavat = orezavat; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    TPubStrGrid *m_grid;
    bool m_orezavat = false;
};

// A TPubStrGrid on screen. Fixed rows and columns are cells with the fixed
// look (not editable, not selectable) and scroll with the rest; the view's own
// headers are hidden, so sizes come from the grid only. The current cell
// follows the grid both ways, and the grid's keys (Down on the last row,
// Insert, Ctrl+Delete) run before the view's own.
class PohladTabulky : public QTableView
{
    Q_OBJECT

public:
    // The grid's questions and errors go to the run's dialogs.
    PohladTabulky(Prostredie &prostredie, TPubStrGrid *grid, QWidget *parent = nullptr);

    TPubStrGrid *grid() const { return m_grid; }
    ModelTabulky *modelTabulky() const { return m_model; }
    // A column that takes what the others leave of the visible width, never
    // less than najmenej: it gives way in a narrow view and fills a wide
    // one, so the columns fit without scrolling sideways; -1 for none.
    void nastavPoddajnyStlpec(int stlpec, int najmenej);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    Prostredie &m_prostredie;
    void obnovVzhlad();
    // Sections from prvy on moved by posun (negative: removed).
    void posunVlastne(QList<int> &vlastne, int prvy, int posun);
    void nasledujAktualnu(int ACol, int ARow);
    void nasledujVyber();
    void ukonciEditovanie();
    void rozlozPoddajny();

    TPubStrGrid *m_grid;
    ModelTabulky *m_model;
    QList<int> m_vlastneRiadky;
    QList<int> m_vlastneStlpce;
    bool m_synchronizuje = false;
    int m_poddajny = -1;
    int m_poddajnyNajmenej = 0;
};

} // namespace fumora
