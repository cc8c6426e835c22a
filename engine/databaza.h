#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVarLengthArray>

#include <vector>

namespace fumora {

class TPubStrGrid;
class TFUMORA_systems;

// First-match lookups in one column of a grid, as a scan from row 1 down to
// RowCount-1 finds them (header row 1 and rows left over from an earlier,
// longer load included). The grid's change signals keep it true cell by cell;
// whatever it cannot follow (structural changes, bulk updates, anything the
// grid's version counter shows it missed) makes it rebuild at the next lookup.
class IndexStlpca
{
public:
    IndexStlpca(TPubStrGrid &grid, int stlpec);
    ~IndexStlpca();
    IndexStlpca(const IndexStlpca &) = delete;
    IndexStlpca &operator=(const IndexStlpca &) = delete;

    // The first row r (1 <= r < RowCount) whose cell equals text exactly;
    // -1 when there is none. The empty text is never indexed: -1.
    int prvy(const QString &text);

private:
    void obnov();
    void zmenaBuniek(int c1, int r1, int c2, int r2);
    void aktualizujRiadok(int riadok);

    TPubStrGrid &m_grid;
    int m_stlpec;
    bool m_platny = false;
    quint64 m_verzia = 0;
    // Row -> the text indexed for it, rows 0 ... RowCount-1 at the last build.
    std::vector<QString> m_texty;
    // Text -> its rows, ascending. Most texts stand in one row: kept inline.
    QHash<QString, QVarLengthArray<int, 1>> m_riadky;
    QList<QMetaObject::Connection> m_spojenia;
};

// Plugs the catalogue window into the main window: the quick-search lists it
// fills on every load.
void zapoj_databazu(TFUMORA_systems &okno);

} // namespace fumora
