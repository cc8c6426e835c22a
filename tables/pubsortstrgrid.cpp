/*
 * Sorts a range of grid rows or columns by the cells of one key column or row. Execute checks the
 * settings, copies the keys with their grid positions, sorts that table and only then has the grid
 * permute the real rows or columns. A setting out of range stops it before the grid changes, while
 * a key that is no number merely turns a numeric sort into a character sort.
 */
#include "tables/pubsortstrgrid.h"

#include "tables/dialogy.h"
#include "tables/pubstrgrid.h"

#include <functional>
#include <vector>

namespace fumora {

namespace {

struct Kluc
{
    // The row or column in the grid the key came from; it travels with the key through the sort.
    int pozicia;
    QString text;
    qint64 cislo = 0;
};

// Sorts k[l ... r] with the quicksort of the component; short ranges of
// character keys go to bubble sort. Equal keys end where this order puts them.
template <typename Mensi>
void quickSort(std::vector<Kluc> &k, int l, int r, bool bublina, const Mensi &mensi)
{
    // Covers ranges of up to five keys. Only a strictly smaller neighbour is swapped, so equal
    // keys keep their order here and the loop ends.
    if (bublina && r - l <= 4) {
        bool vymena = true;
        while (vymena) {
            vymena = false;
            for (int i = l; i < r; ++i)
                if (mensi(k[i + 1], k[i])) {
                    std::swap(k[i], k[i + 1]);
                    vymena = true;
                }
        }
        return;
    }
    // A copy, because the swaps below may move the element it came from.
    const Kluc pivot = k[l + (r - l) / 2];
    int i = l;
    int j = r;
    do {
        // Neither scan needs a bounds check: both stop at a key equal to the pivot, and after a
        // swap at the keys already exchanged.
        while (mensi(k[i], pivot))
            ++i;
        while (mensi(pivot, k[j]))
            --j;
        if (i <= j) {
            std::swap(k[i], k[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    // The parts l ... j and i ... r are sorted separately; a key left between them equals the
    // pivot and is already in place.
    if (l < j)
        quickSort(k, l, j, bublina, mensi);
    if (i < r)
        quickSort(k, i, r, bublina, mensi);
}

} // namespace

// Codes 1 to 7 refuse the sort, -1 is a warning about a sort that was still done.
QString TPubSortStrGrid::TextChyby(int kod)
{
    switch (kod) {
    case 0:
        return QStringLiteral("Ok");
    case 1:
        return QStringLiteral("No StringGrid given");
    case 2:
        return QStringLiteral("StartIndex is greater or equal to EndIndex");
    case 3:
        return QStringLiteral("StartIndex is less then 0");
    case 4:
        return QStringLiteral("StartIndex is greater then number of rows/columns in StringGrid");
    case 5:
        return QStringLiteral("EndIndex is greater then number of rows/columns in StringGrid");
    case 6:
        return QStringLiteral("Sort Index is less then 0");
    case 7:
        return QStringLiteral("Sort Index is greater then number of rows/columns in StringGrid");
    case -1:
        return QStringLiteral(
            "Column/Row contains non-numerical values for numeric sort. Sorted as Character.");
    default:
        return QStringLiteral("Any error occurred");
    }
}

bool TPubSortStrGrid::Execute()
{
    TPubStrGrid *g = GridToSort.data();
    // When rows are moved, SortIndex names the key column; when columns are moved, it names the
    // key row.
    const bool riadky = HowToSort == fumora::SortType::Row;
    // Columns are checked against ColCount and the key row against RowCount.
    const int pocet = g ? (riadky ? g->RowCount() : g->ColCount()) : 0;
    const int pocetKlucov = g ? (riadky ? g->ColCount() : g->RowCount()) : 0;
    ErrorCode = 0;
    if (!g)
        ErrorCode = 1;
    else if (StartIndex >= EndIndex)
        ErrorCode = 2;
    else if (StartIndex < 0)
        ErrorCode = 3;
    else if (StartIndex > pocet - 1)
        ErrorCode = 4;
    else if (EndIndex > pocet - 1)
        ErrorCode = 5;
    else if (SortIndex < 0)
        ErrorCode = 6;
    else if (SortIndex > pocetKlucov - 1)
        ErrorCode = 7;

    std::vector<Kluc> kluce;
    if (ErrorCode == 0) {
        kluce.reserve(EndIndex - StartIndex + 1);
        for (int i = StartIndex; i <= EndIndex; ++i)
            kluce.push_back({i, riadky ? g->Cells(SortIndex, i) : g->Cells(i, SortIndex)});
        if (SortType == ToSortType::Numeric) {
            for (Kluc &k : kluce) {
                const auto v = TPubStrGrid::TryStrToInt(k.text);
                if (!v) {
                    ErrorCode = -1;
                    // One unreadable key switches the whole sort. The setting itself is changed,
                    // so later calls sort as characters too until it is set again.
                    SortType = ToSortType::Character;
                    break;
                }
                k.cislo = *v;
            }
        }
    }
    ErrorText = TextChyby(ErrorCode);
    if (ErrorCode > 0) {
        if (ShowMessageOnError && prostredie)
            MessageDlg(*prostredie, ErrorText, DruhSpravy::Chyba, {Tlacidlo::Ok});
        return false;
    }

    // The key table is indexed from 0 for positions StartIndex ... EndIndex.
    const int koniec = EndIndex - StartIndex;
    if (SortType == ToSortType::Numeric) {
        quickSort(kluce, 0, koniec, false,
                  [](const Kluc &a, const Kluc &b) { return a.cislo < b.cislo; });
    } else {
        // Folds a to z in the key copies only, leaving the cells alone. Other letters are not
        // folded, so "á" and "Á" stay different.
        if (!CaseSensitiv)
            for (Kluc &k : kluce)
                for (QChar &c : k.text)
                    if (c.unicode() >= 'a' && c.unicode() <= 'z')
                        c = QChar(c.unicode() - 'a' + 'A');
        // Compares UTF-16 code units, not language order: "10" comes before "9".
        quickSort(kluce, 0, koniec, true,
                  [](const Kluc &a, const Kluc &b) { return a.text < b.text; });
    }

    // Entry i is the old position of what belongs at StartIndex + i: keys c, a, b in rows 1 to 3
    // give 2, 3, 1.
    std::vector<int> zdroje(kluce.size());
    for (size_t i = 0; i < kluce.size(); ++i)
        zdroje[i] = kluce[i].pozicia;
    // Reversing the finished order also reverses equal keys against their ascending order.
    if (SortDirection == SortDirType::Descending)
        std::reverse(zdroje.begin(), zdroje.end());
    if (riadky)
        g->PermutujRiadky(StartIndex, zdroje);
    else
        g->PermutujStlpce(StartIndex, zdroje);

    // Shown after the grid has been rearranged; the fallback still counts as success.
    if (ErrorCode == -1 && ShowMessageOnError && prostredie)
        MessageDlg(*prostredie, ErrorText, DruhSpravy::Varovanie, {Tlacidlo::Ok});
    return true;
}

} // namespace fumora
