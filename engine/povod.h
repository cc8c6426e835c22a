#pragma once

// Why each line of the specification is there: the component control that
// added it, a fixed code of the system, a running-metre slot, the clip rule,
// the quick search, a hand edit, or a quote reopened from its file.
//
// The origins live beside the grid, never in its cells (the quote file keeps
// its layout). A PovodRiadkov is a child of the grid it follows and keeps in
// step with every insertion, deletion, move, sort and tidy-up through the
// grid's own signals: a row keeps its origin while its code stays with it; a
// row whose code is written anew takes the origin of the operation that is
// running (a Kontext), else it is a hand edit. A count changed later adds
// the origin of that change once.

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace fumora {

class TOvladac;
class TPubStrGrid;
struct ZmenaStruktury;

namespace povod {
// The origins' texts.
QString ovladac(const TOvladac &ovladac);
QString pevny_kod(const QString &system, const QString &kod);
QString bezne_metre(int slot, const QString &dlzka);
QString bezne_metre_maska(int riadokMasky);
QString spony(const QString &system);
QString rychle_vyhladanie();
QString rucna_uprava();
QString ulozena_ponuka();
} // namespace povod

class PovodRiadkov : public QObject
{
    Q_OBJECT

public:
    // Follows the grid from now on; the grid owns it.
    explicit PovodRiadkov(TPubStrGrid &grid);

    // The one that follows this grid; null when none does.
    static PovodRiadkov *pre(const TPubStrGrid &grid);

    // The origins of a data row, oldest first; empty for an empty row.
    QStringList povody(int riadok) const;
    // The same as one text, "; " between them.
    QString povod(int riadok) const;

    // A line the user deleted: the rebuild a tick causes would write it
    // again, so it is remembered with the origins it had.
    struct Zmazany
    {
        QString kod;
        QStringList povody;
    };
    // Remembers a data row that is about to be deleted by hand.
    void zapamataj_zmazany(int riadok);
    std::vector<Zmazany> &zmazane() { return m_zmazane; }

    // While one lives, rows the grid gains take its text as their origin.
    // Nested ones: the innermost wins. Without a follower it does nothing.
    class Kontext
    {
    public:
        Kontext(const TPubStrGrid &grid, const QString &text);
        ~Kontext();
        Kontext(const Kontext &) = delete;
        Kontext &operator=(const Kontext &) = delete;

    private:
        PovodRiadkov *m_povod;
    };

private:
    struct Riadok
    {
        QString kod;
        QString pocet;
        QStringList povody;
    };

    void zmenaBuniek(int c1, int r1, int c2, int r2);
    void zmenaStruktury(const ZmenaStruktury &zmena);
    void zosuladi();
    void zosuladi(int od, int po);
    void spoj(std::vector<Riadok> &stare, int posun, int od, int po);
    QString aktualny() const;

    TPubStrGrid &m_grid;
    std::vector<Riadok> m_riadky; // index = grid row
    std::vector<Zmazany> m_zmazane;
    QStringList m_kontexty;
};

} // namespace fumora
