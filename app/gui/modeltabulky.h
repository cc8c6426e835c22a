#pragma once

#include "tables/pubstrgrid.h"

#include <QAbstractTableModel>

namespace fumora {

// A TPubStrGrid as an item model: (row, column) of the model is cell
// (column, row) of the grid, fixed rows and columns included (they are shown
// as fixed-look cells, not as headers). Every change of the grid reaches the
// views through the grid's own signals; a bulk update is one reset.
class ModelTabulky : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModelTabulky(TPubStrGrid *grid, QObject *parent = nullptr);

    TPubStrGrid *grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool jePevna(int riadok, int stlpec) const;

private:
    void predZmenou(const ZmenaStruktury &z);
    void poZmene(const ZmenaStruktury &z);
    void bunkyZmenene(int c1, int r1, int c2, int r2);
    void vzhladZmeneny();
    void gridZnicena();

    TPubStrGrid *m_grid;
    bool m_vReset = false;
};

} // namespace fumora
