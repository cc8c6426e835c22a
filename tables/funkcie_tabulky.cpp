/*
 * Moves grids to and from delimited text files and empties blocks of grid cells. A load first
 * reads the whole file into bytes, then walks its lines through a reader and puts the fields into
 * cells, so a file that cannot be opened fails before the grid is touched. A save builds the
 * complete text in memory, converts it to Windows-1250 and hands it to a single replacing write.
 * The byte buffer must stay alive while lines are read, because the Windows-1250 reader only views
 * it.
 */
#include "tables/funkcie_tabulky.h"

#include "tables/funkcie.h"
#include "tables/kodovanie.h"
#include "tables/nahradenie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/subory_tabulky.h"

#include <QFile>
#include <QStringDecoder>

#include <iterator>
#include <optional>
#include <vector>

namespace fumora {

namespace {

// The error carries F as the caller gave it, not the converted path that was opened.
QByteArray citaj(const QString &F)
{
    QFile f(skutocna_cesta(F));
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(f.errorString(), F);
    return subory_tabulky::citajOtvoreny(f);
}

// Unlike the one-line files, a table written halfway is lost data: it is
// written whole or not at all, and a failure is reported.
void nahrad(const QString &F, const QByteArray &obsah)
{
    if (const auto chyba = nahrad_subor(skutocna_cesta(F), obsah))
        throw EInOutError(chyba->dovod, F);
}

// The encoding a byte-order mark names: a loaded list without one is
// Windows-1250.
std::optional<QStringConverter::Encoding> kodovanie_bom(const QByteArray &obsah)
{
    if (obsah.startsWith("\xEF\xBB\xBF"))
        return QStringConverter::Utf8;
    if (obsah.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (obsah.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The lines of a file, one at a time: Windows-1250 is decoded line by line;
// a file with a byte-order mark (rare, and small) is decoded whole first.
class Riadky
{
public:
    // With a mark the Windows-1250 reader gets an empty view, so just one of the two sources holds
    // lines.
    explicit Riadky(const QByteArray &obsah)
        : m_bom(kodovanie_bom(obsah))
        , m_cp1250(m_bom ? QByteArrayView() : QByteArrayView(obsah))
    {
        if (m_bom)
            m_riadky = rozdel_riadky(QStringDecoder(*m_bom).decode(obsah));
        // Windows-1250 lines are counted in an extra pass over the bytes, so the total is known
        // before the first line is decoded.
        m_pocet = m_bom ? m_riadky.size() : pocet_riadkov(obsah);
    }
    qsizetype pocet() const { return m_pocet; }
    bool dalsi()
    {
        if (!m_bom)
            return m_cp1250.dalsi();
        return ++m_k < m_riadky.size();
    }
    QStringView riadok() const { return m_bom ? QStringView(m_riadky.at(m_k)) : m_cp1250.riadok(); }

private:
    // Must stay declared before m_cp1250, whose initialiser reads it.
    std::optional<QStringConverter::Encoding> m_bom;
    RiadkyCp1250 m_cp1250;
    QStringList m_riadky;
    // Stands before the first line, so dalsi() must succeed once before riadok() is called.
    qsizetype m_k = -1;
    qsizetype m_pocet = 0;
};

} // namespace

namespace {

// The fields of a line into polia, as rozdel_polia gives them.
void polia_riadku(QStringView riadok, QChar d, std::vector<QString> &polia)
{
    const QChar uvodzovka = QLatin1Char('"');
    // The vector is reused from line to line, and an empty line leaves it empty. With d = ';' the
    // line "a""b";c; gives a"b, then c, then an empty field.
    polia.clear();
    const qsizetype n = riadok.size();
    qsizetype i = 0;
    while (i < n) {
        QString pole;
        if (riadok.at(i) == uvodzovka) {
            // To the closing quote; a doubled quote stands for one. Without a
            // closing quote the field runs to the end of the line.
            ++i;
            while (i < n) {
                if (riadok.at(i) == uvodzovka) {
                    ++i;
                    if (i >= n || riadok.at(i) != uvodzovka)
                        break;
                }
                pole.append(riadok.at(i));
                ++i;
            }
        } else {
            const qsizetype od = i;
            while (i < n && riadok.at(i) != d)
                ++i;
            pole = riadok.mid(od, i - od).toString();
        }
        polia.push_back(std::move(pole));
        // Text straight after a closing quote is no delimiter, so the next pass takes it as a
        // field of its own: "ab"cd gives ab and cd.
        if (i < n && riadok.at(i) == d) {
            // The loop stops at n, so the empty field after a final delimiter has to be added
            // here.
            if (i + 1 == n)
                polia.emplace_back();
            ++i;
        }
    }
}

} // namespace

QStringList rozdel_polia(QStringView riadok, QChar d)
{
    std::vector<QString> polia;
    polia_riadku(riadok, d, polia);
    return QStringList(std::make_move_iterator(polia.begin()),
                       std::make_move_iterator(polia.end()));
}

void nacitaj_subor_s_oddelovacom(TPubStrGrid &grid, const QString &F, QChar d)
{
    const QByteArray obsah = citaj(F);
    Riadky riadky(obsah);
    if (riadky.pocet() == 0)
        return;
    AktualizaciaTabulky a(grid);
    // Capped at one past the limit: the value stays small enough for the cast, yet an oversized
    // file still asks for more rows than allowed.
    grid.SetRowCount(
        static_cast<int>(std::min<qsizetype>(riadky.pocet(), TPubStrGrid::MaxRiadkov + 1)));
    std::vector<QString> polia;
    for (qsizetype k = 0; riadky.dalsi(); ++k) {
        polia_riadku(riadky.riadok(), d, polia);
        // Has to come before the resize below, which reads ColCount back from the grid.
        if (k == 0)
            grid.SetColCount(
                static_cast<int>(std::min<qsizetype>(polia.size(), TPubStrGrid::MaxStlpcov + 1)));
        // Fields beyond the columns are dropped; a row at a time.
        polia.resize(std::min<size_t>(polia.size(), size_t(grid.ColCount())));
        grid.NastavBunkyRiadku(static_cast<int>(k), 0, polia);
    }
}

void uloz_tabulku_s_oddelovacom(TPubStrGrid &grid, const QString &F, QChar d)
{
    QString t;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 1; c < grid.ColCount(); ++c) {
            // The delimiter goes before each cell but the first, so a row ends without one, unlike
            // in uloz_tabulku_csv.
            if (c > 1)
                t += d;
            t += grid.Cells(c, r);
        }
        t += QLatin1String("\r\n");
    }
    nahrad(F, do_cp1250(t));
}

void nacitaj_csv_do_tabulky(TPubStrGrid &grid, const QString &F)
{
    const QByteArray obsah = citaj(F);
    RiadkyCp1250 riadky(obsah);
    AktualizaciaTabulky a(grid);
    const QChar bodkociarka = QLatin1Char(';');
    qsizetype k = 0;
    for (; riadky.dalsi(); ++k) {
        const QStringView riadok = riadky.riadok();
        // Checked line by line, so the cells of earlier lines are already in the grid when this
        // throws.
        if (k + 1 >= TPubStrGrid::MaxRiadkov)
            throw EPubStrGridError(QStringLiteral("Grid too large for operation"));
        int stlpec = 1;
        qsizetype od = 0;
        // A field is stored only once its ";" is found: a;b;c fills columns 1 and 2 and drops c.
        for (qsizetype p = riadok.indexOf(bodkociarka); p >= 0;
             p = riadok.indexOf(bodkociarka, od)) {
            grid.SetCell(stlpec++, static_cast<int>(k + 1), riadok.mid(od, p - od).toString());
            od = p + 1;
        }
    }
    const int n = static_cast<int>(k);
    // Three lines fill rows 1 to 3, so a RowCount of 4 or less becomes 5, one row more than the
    // data needs.
    if (grid.RowCount() <= n + 1)
        grid.SetRowCount(n + 2);
}

QStringList nacitaj_riadky(const QString &F)
{
    const QByteArray obsah = citaj(F);
    Riadky riadky(obsah);
    QStringList vysledok;
    vysledok.reserve(riadky.pocet());
    while (riadky.dalsi())
        vysledok.append(riadky.riadok().toString());
    return vysledok;
}

void uloz_tabulku_csv(TPubStrGrid &grid, const QString &F)
{
    QString t;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        // The ";" after the last cell matters: nacitaj_csv_do_tabulky drops text that has none
        // behind it.
        for (int c = grid.FixedCols(); c < grid.ColCount(); ++c)
            t += grid.Cells(c, r) + QLatin1Char(';');
        t += QLatin1String("\r\n");
    }
    nahrad(F, do_cp1250(t));
}

void vymaz_tabulku(TPubStrGrid &grid)
{
    // Arguments are left column, top row, right column, bottom row; both ends are included, hence
    // the -1.
    grid.VymazOblast(grid.FixedCols(), grid.FixedRows(), grid.ColCount() - 1, grid.RowCount() - 1);
}

void vymaz_sto_riadkov(TPubStrGrid &grid)
{
    grid.VymazOblast(0, 1, grid.ColCount() - 1, 100);
}

} // namespace fumora
