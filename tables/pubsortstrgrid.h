#pragma once

#include <QPointer>
#include <QString>

namespace fumora {

class Prostredie;
class TPubStrGrid;

enum class ToSortType { Character, Numeric };
enum class SortDirType { Ascending, Descending };
// Row: rows move, keys are the cells (SortIndex, i); Column: columns move,
// keys are the cells (i, SortIndex).
enum class SortType { Column, Row };

// Sorts rows StartIndex ... EndIndex of a grid by the texts of column
// SortIndex (or columns by a row), as strings or as whole numbers.
class TPubSortStrGrid
{
public:
    // Forgotten by itself when the grid is destroyed.
    QPointer<TPubStrGrid> GridToSort;
    int StartIndex = 0;
    int EndIndex = 0;
    int SortIndex = 0;
    // Numeric falls back to Character for good when a key is no whole number.
    ToSortType SortType = ToSortType::Character;
    bool CaseSensitiv = false;
    SortDirType SortDirection = SortDirType::Ascending;
    fumora::SortType HowToSort = fumora::SortType::Row;
    bool ShowMessageOnError = false;
    // Where those messages go; none are shown without it.
    Prostredie *prostredie = nullptr;

    // Result of the last Execute: 0 sorted, -1 sorted as Character after the
    // fallback, above 0 nothing done.
    int ErrorCode = 0;
    QString ErrorText;

    // True when it sorted (also after the fallback).
    bool Execute();

    static QString TextChyby(int kod);
};

} // namespace fumora
