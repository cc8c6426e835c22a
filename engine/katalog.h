#pragma once

#include "tables/pubstrgrid.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace fumora {

class Prostredie;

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

class Katalog;

// The catalogue file as the last whole load parsed it, for the catalogues of
// the headless programs of one run (the price list's cells, the comparison's
// variants): one that reads the same bytes takes the parsed rows from here
// instead of parsing them again. Read-only once stored; the catalogues may
// be loaded on several threads at once.
class ZdielanyKatalog
{
public:
    struct Rozobrany
    {
        QString subor;
        QByteArray obsah;
        // Fields 1 ... of each line read; column 0 is the load's own.
        std::vector<std::vector<QString>> riadky;
        QStringList kody;
        QStringList nazvy;
    };
    std::shared_ptr<const Rozobrany> najdi(const QString &subor, const QByteArray &obsah) const;
    void uloz(std::shared_ptr<const Rozobrany> r);

private:
    mutable std::mutex m_zamok;
    std::shared_ptr<const Rozobrany> m_rozobrany;
};

// The element catalogue of the run: line k of the file in row k of TAB1,
// field c in column c. The hidden catalogue window (engine/okno_databaza.h)
// shows it; every lookup reads it.
class Katalog
{
public:
    // Messages and the error log go to the run p.
    explicit Katalog(Prostredie &p);
    // The run whose messages and log the catalogue writes.
    Prostredie &prostredie() const { return m_prostredie; }
    ~Katalog();
    Katalog(const Katalog &) = delete;
    Katalog &operator=(const Katalog &) = delete;

    TPubStrGrid TAB1;

    // Reads the catalogue file (CP 1250, ";" between fields) into TAB1. A
    // file that cannot be read leaves everything as it was; a line with too
    // many fields stops the load with a message.
    void otvorenie(const QString &subor);
    // The last load read its whole file: TAB1 holds a catalogue (none before
    // the first load, nor after a load that broke off).
    bool nacitana() const { return m_nacitana; }

    // Lookups scan rows 1 ... RowCount-1 and the first match wins.
    bool Existuje_prvok(const QString &kod) const;
    // The row; 1 when none or the text is empty.
    int PrvokToIndex(const QString &text, int stlpec) const;
    // "Prvok neexistuje." (with a message and an error-log line) for a code no
    // row holds; the empty text for the empty code.
    QString Text_Prvok_STLPEC(const QString &kod, int stlpec) const;
    // As above, but an empty code leaves vysledok as it was.
    void Text_Prvok_STLPEC(const QString &kod, int stlpec, QString &vysledok) const;

    // Moves row (column) od to position kam; the rows between close up. The
    // grid's row and column moving by drag.
    void presun_riadok(int od, int kam);
    void presun_stlpec(int od, int kam);

    // Told by every load that read its file, the parse skipped or not: the
    // codes (field 3) and names (field 8) of the lines read, for the main
    // window's quick-search lists.
    std::function<void(const QStringList &kody, const QStringList &nazvy)> zoznamy;

    // Shared with the other headless programs of the run; none by default.
    std::shared_ptr<ZdielanyKatalog> zdielany;

private:
    void nahraj(const ZdielanyKatalog::Rozobrany &r);
    Prostredie &m_prostredie;
    IndexStlpca &index(int stlpec) const;
    void oznam_zoznamy(const QStringList &kody, const QStringList &nazvy) const;

    bool m_nacitana = false;
    // What the last whole load left behind. Reading the same bytes into a
    // grid nobody has changed since gives the same catalogue, so such a
    // reload (every system choice makes one) skips the parse.
    struct Nahrata
    {
        QString subor;
        QByteArray obsah;
        quint64 verzia = 0;
        int stlpec = 0;
        int riadok = 0;
        TGridRect vyber;
        QList<QPair<int, int>> vysky;
        QList<QPair<int, int>> sirky;
        QStringList kody;
        QStringList nazvy;
    };
    // The load's file and lists with the grid's state as it now stands.
    Nahrata stav_po(const QString &subor, QByteArray obsah, QStringList kody,
                    QStringList nazvy) const;
    std::optional<Nahrata> m_nahrata;
    mutable std::map<int, std::unique_ptr<IndexStlpca>> m_indexy;
};

} // namespace fumora
