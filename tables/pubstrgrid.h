#pragma once

#include <QFile>
#include <QFlags>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace fumora {

class Prostredie;

// Every failure of the grid, of its file formats and of the grid functions of
// funkcie (tables/funkcie_tabulky.h): a malformed file (conversion and range
// errors), a file that cannot be opened or written, an index or size out of
// range. A message and nothing else; the English texts are the component's own.
class EPubStrGridError : public std::runtime_error
{
public:
    explicit EPubStrGridError(const QString &message);
    QString Message() const { return m_message; }

private:
    QString m_message;
};

enum class TCaption2Placement { cpTop, cpBottom };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TGridOption : unsigned {
    goFixedVertLine = 0x1,
    goFixedHorzLine = 0x2,
    goVertLine = 0x4,
    goHorzLine = 0x8,
    goRangeSelect = 0x10,
    goDrawFocusSelected = 0x20,
    goRowSizing = 0x40,
    goColSizing = 0x80,
    goRowMoving = 0x100,
    goColMoving = 0x200,
    goEditing = 0x400,
    goTabs = 0x800,
    goRowSelect = 0x1000,
    goAlwaysShowEditor = 0x2000,
    goThumbTracking = 0x4000,
    goFixedRowClick = 0x8000,
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)

enum TGridDrawStateFlag : unsigned { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)

// 0xRRGGBB. The system colours are fixed to the usual desktop values so that a
// headless painter and the screen agree.
using TColor = quint32;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x800000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x808000;
inline constexpr TColor clNavy = 0x000080;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x008080;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0xFFFF00;
inline constexpr TColor clBlue = 0x0000FF;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0x00FFFF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x000000;
inline constexpr TColor clBtnFace = 0xF0F0F0;
inline constexpr TColor clHighlight = 0x0078D7;
inline constexpr TColor clHighlightText = 0xFFFFFF;

enum TFontStyle : unsigned { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)

struct TBrush
{
    TColor Color = clWindow;
};

// Face and size are the grid's own; a handler changes colour and style.
struct TFont
{
    TColor Color = clWindowText;
    TFontStyles Style;
};

struct TGridRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect &) const = default;
};

// How one cell is to be painted; what the screen view and any headless painter
// draw.
struct VzhladBunky
{
    TBrush brush;
    TFont font;
    TAlignment alignment = TAlignment::taLeftJustify;
    QString text;               // the first 255 characters of the cell
    bool defaultDrawing = true; // false: the view's ordinary drawing instead
    bool ciara3D = false;       // the light top-left edge, in clHighlightText
};

// A structural change, announced before (strukturaSaMeni) and after
// (strukturaZmenena) it happens, so that item models can bracket it.
struct ZmenaStruktury
{
    enum Druh { RiadkyVlozene, RiadkyOdstranene, StlpceVlozene, StlpceOdstranene, Reset };
    Druh druh = Reset;
    int prvy = 0;     // first row/column inserted or removed
    int posledny = 0; // last one, inclusive
};

// The text grid on which every table of the program lives: sparse text cells
// addressed (column, row) from 0, fixed header rows and columns, sizes, header
// lists and captions, its own file formats, and the hooks a painter asks.
//
// Cells: Cells(c, r) reads (the empty text where nothing is stored), SetCell
// writes and stores only a changed text. Storage does not depend on RowCount and
// ColCount: texts beyond the counts are kept and show again when the counts grow.
// Indices must lie in 0 ... MaxRiadkov-1 / MaxStlpcov-1 for writing (reads
// outside give the empty text); counts are capped the same way.
//
// Observers: bunkyZmenene for texts, strukturaSaMeni/strukturaZmenena around
// count changes and row/column insertion and removal, vzhladZmeneny for sizes,
// fixed counts and options. Between BeginUpdate and EndUpdate nothing is
// signalled; the outermost pair is one Reset. Verzia() grows with every stored
// text change and every structural change, so lazy indices can tell they are
// stale.
//
// Errors: everything raises EPubStrGridError.
class TPubStrGrid : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRiadkov = 1'000'000;
    static constexpr int MaxStlpcov = 10'000;

    explicit TPubStrGrid(QObject *parent = nullptr);
    // AutoSave: saves to FileName when set; a failure is swallowed here.
    ~TPubStrGrid() override;

    // Call once the instance's own settings are applied: applies HCol, then
    // HRow, so the header lists overwrite row 0 and column 0 of a loaded file.
    void Loaded();

    // --- cells
    QString Cells(int ACol, int ARow) const;
    // Returns whether the stored text changed.
    bool SetCell(int ACol, int ARow, const QString &text);
    // texty into the cells prvy, prvy+1, ... of a row in one step, as SetCell
    // on each would leave them (a catalogue load writes a row at a time). The
    // texts are moved into the grid: texty is left holding empty texts.
    // Returns whether any stored text changed.
    bool NastavBunkyRiadku(int ARow, int prvy, std::vector<QString> &texty);
    // Room for the texts of rows 0 ... riadkov-1, so that a load of a known
    // number of lines grows the grid without copying it.
    void RezervujRiadky(int riadkov);
    QString GetColumnTitle(int C) const { return Cells(C, 0); }
    void SetColumnTitle(int C, const QString &title) { SetCell(C, 0, title); }

    // --- size
    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }
    void SetColCount(int value);
    void SetRowCount(int value);
    int FixedCols() const { return m_fixedCols; }
    int FixedRows() const { return m_fixedRows; }
    void SetFixedCols(int value);
    void SetFixedRows(int value);

    // Setting a default size drops every row's (column's) own size.
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultRowHeight(int value);
    void SetDefaultColWidth(int value);
    int RowHeights(int ARow) const;
    int ColWidths(int ACol) const;
    // An index outside the counts changes nothing.
    void SetRowHeights(int ARow, int height);
    void SetColWidths(int ACol, int width);
    // Rows (columns) whose size was set, ascending, as (index, size).
    QList<QPair<int, int>> VlastneVyskyRiadkov() const;
    QList<QPair<int, int>> VlastneSirkyStlpcov() const;

    // --- settings
    TGridOptions Options() const { return m_options; }
    void SetOptions(TGridOptions options);
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool value);
    QChar CellDelimiter() const { return m_cellDelimiter; }
    void SetCellDelimiter(QChar c) { m_cellDelimiter = c; }
    bool AutoBackup() const { return m_autoBackup; }
    void SetAutoBackup(bool value) { m_autoBackup = value; }
    bool AutoSave() const { return m_autoSave; }
    void SetAutoSave(bool value) { m_autoSave = value; }
    QString FileName() const { return m_fileName; }
    // Loads the file at once when the name is not empty.
    void SetFileName(const QString &name);
    QString Caption1() const { return m_caption1; }
    QString Caption2() const { return m_caption2; }
    void SetCaption1(const QString &text) { m_caption1 = text; }
    void SetCaption2(const QString &text) { m_caption2 = text; }
    TCaption2Placement Caption2Placement() const { return m_caption2Placement; }
    void SetCaption2Placement(TCaption2Placement p) { m_caption2Placement = p; }
    bool Grid3D() const { return m_grid3D; }
    void SetGrid3D(bool value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);

    // Item c goes to cell (c, 0); item i of HRow to cell (0, i+1). Setting a
    // list copies and applies it at once.
    const QStringList &HCol() const { return m_hCol; }
    const QStringList &HRow() const { return m_hRow; }
    void SetHCol(const QStringList &list);
    void SetHRow(const QStringList &list);

    // --- current cell and selection
    int Col() const { return m_col; }
    int Row() const { return m_row; }
    void SetCol(int ACol) { MoveTo(ACol, m_row); }
    void SetRow(int ARow) { MoveTo(m_col, ARow); }
    // Makes the cell current, anchors the selection there and asks views to
    // scroll it into view.
    void MoveTo(int ACol, int ARow);
    TGridRect Selection() const { return m_selection; }
    void SetSelection(const TGridRect &r);
    // No cell shows as selected.
    void Deselect();

    // --- rows and columns
    void InsertRow(int ToIndex);
    void DeleteRow(int DIndex);
    void InsertRows(int RowIndex, int RCount);
    void RemoveRows(int RowIndex, int RCount);
    void InsertCols(int ColIndex, int CCount);
    void RemoveCols(int ColIndex, int CCount);
    // Rows start ... start+n-1 become the rows that stood at zdroje[0 ... n-1]
    // before; every stored cell of a row travels with it. Used by the sorter.
    void PermutujRiadky(int start, const std::vector<int> &zdroje);
    void PermutujStlpce(int start, const std::vector<int> &zdroje);

    // Empties every cell within the counts, headers included; texts beyond
    // the counts stay.
    void Clear();
    // Empties the cells of the rectangle (inclusive), stored beyond the counts
    // or not.
    void VymazOblast(int c1, int r1, int c2, int r2);
    bool IsCell(const QString &SubStr, int &ACol, int &ARow) const;
    double CellToReal(int ACol, int ARow) const;

    // --- files (tables/subory_tabulky.cpp)
    void SaveToFile(const QString &F);
    void LoadFromFile(const QString &F);
    // The same from a file's bytes already read.
    void LoadFromBytes(const QByteArray &obsah);
    // LoadFromFile up to the first cell of row poRiadok or beyond (the
    // program writes cells row by row): a file's head is read, not all of
    // it. True when it stopped there; false when the file ended first or
    // does not exist. With bunka, only the cells it accepts are stored (the
    // others still checked as the whole load checks them): a reader that
    // needs a few cells of the head spares the rest.
    bool LoadHeadFromFile(const QString &F, int poRiadok,
                          const std::function<bool(int ACol, int ARow)> &bunka = {});
    void LoadFromFileUniCodePOVODNE(const QString &F) { LoadFromFile(F); }
    void LoadFromFileUniCode(const QString &F);
    // The lines of SaveToFile in UTF-8 without byte-order mark, backup included.
    void SaveToFileUniCode(const QString &F);
    void SimplSaveToFile(const QString &F) const;
    void SimplLoadFromFile(const QString &F);
    void WriteHTML(QStringList &lines) const;
    void Load();
    void Save();

    // --- painting and keys
    std::function<void(const TPubStrGrid &Sender, int ARow, int ACol, TGridDrawState AState,
                       TBrush &ABrush, TFont &AFont)>
        OnGetCellColor;
    std::function<void(const TPubStrGrid &Sender, int ARow, int ACol, TAlignment &AAlignment)>
        OnGetAlignment;

    // Colours, font style, alignment and text of a cell, hooks applied.
    VzhladBunky Vzhlad(int ACol, int ARow, TGridDrawState AState) const;
    // The text rectangle inside a cell for a font whose "W" is vyskaW high.
    static QRect TextovyObdlznik(const QRect &bunka, int vyskaW);

    // The grid's own keys, looked at before the view's handling. Returns true
    // when the key is used up (Insert, Ctrl+Delete); Down on the last row adds
    // a row and lets the view move into it. Ctrl+Delete asks through p.
    bool KeyDown(Prostredie &p, int key, Qt::KeyboardModifiers modifiers);

    // --- observation
    void BeginUpdate();
    void EndUpdate();
    bool Aktualizuje() const { return m_aktualizacia > 0; }
    quint64 Verzia() const { return m_verzia; }

    // Integer text as the component reads it: optional leading blanks and
    // sign, decimal digits or hexadecimal after "$", "x", "X" or "0x", nothing
    // after; 32-bit.
    static std::optional<int> TryStrToInt(QStringView s);

signals:
    // Texts of the rectangle (inclusive) changed; may reach beyond the counts.
    void bunkyZmenene(int c1, int r1, int c2, int r2);
    void strukturaSaMeni(const fumora::ZmenaStruktury &zmena);
    void strukturaZmenena(const fumora::ZmenaStruktury &zmena);
    // Sizes, fixed counts, options, alignment, drawing switches.
    void vzhladZmeneny();
    void aktualnaBunkaZmenena(int ACol, int ARow);
    void vyberZmeneny();
    // InsertRow and DeleteRow end cell editing first.
    void ukonciEditovanie();

public:
    // One stored text and its column.
    struct Bunka
    {
        int stlpec;
        QString text;
    };
    // The texts a row stores, by column, beyond the counts too: a writer of
    // the whole grid walks them without a lookup per cell. Valid until the
    // grid next changes.
    std::span<const Bunka> UlozeneBunky(int ARow) const
    {
        if (ARow < 0 || ARow >= static_cast<int>(m_riadky.size()))
            return {};
        return m_riadky[static_cast<size_t>(ARow)];
    }

private:
    using Riadok = std::vector<Bunka>; // sorted by column

    const QString *najdi(int ACol, int ARow) const;
    void zapis(int ACol, int ARow, const QString &text);
    void zapisRiadok(int ARow, Riadok &&riadok);
    Riadok kopiaRiadku(int ARow, int poStlpec) const;
    void zmenaTextu(int c1, int r1, int c2, int r2);
    void zmenaVzhladu();
    void pred(ZmenaStruktury::Druh druh, int prvy, int posledny);
    void po(ZmenaStruktury::Druh druh, int prvy, int posledny);
    void zmenPocty(int cols, int rows);
    void opravAktualnu();
    void applyHCol();
    void applyHRow();
    void ulozRiadky(const QString &F, bool utf8);
    bool nacitajRiadok(QStringView riadok, size_t k, int poRiadok,
                       const std::function<bool(int, int)> &bunka = {});

    std::vector<Riadok> m_riadky; // index = row
    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_defaultRowHeight = 24;
    int m_defaultColWidth = 64;
    std::map<int, int> m_vysky;
    std::map<int, int> m_sirky;
    TGridOptions m_options;
    bool m_defaultDrawing = true;
    QChar m_cellDelimiter = QLatin1Char('|');
    bool m_autoBackup = true;
    bool m_autoSave = true;
    QString m_fileName;
    QString m_caption1;
    QString m_caption2;
    TCaption2Placement m_caption2Placement = TCaption2Placement::cpTop;
    bool m_grid3D = false;
    TAlignment m_alignment = TAlignment::taLeftJustify;
    QStringList m_hCol;
    QStringList m_hRow;
    int m_col = 1;
    int m_row = 1;
    TGridRect m_selection{1, 1, 1, 1};
    int m_aktualizacia = 0;
    quint64 m_verzia = 0;
};

// BeginUpdate for the guard's lifetime: the EndUpdate comes also when a
// malformed file or a failed write throws halfway.
class AktualizaciaTabulky
{
public:
    explicit AktualizaciaTabulky(TPubStrGrid &grid)
        : m_grid(grid)
    {
        m_grid.BeginUpdate();
    }
    ~AktualizaciaTabulky() { m_grid.EndUpdate(); }
    AktualizaciaTabulky(const AktualizaciaTabulky &) = delete;
    AktualizaciaTabulky &operator=(const AktualizaciaTabulky &) = delete;

private:
    TPubStrGrid &m_grid;
};

} // namespace fumora

Q_DECLARE_OPERATORS_FOR_FLAGS(fumora::TGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(fumora::TGridDrawState)
Q_DECLARE_OPERATORS_FOR_FLAGS(fumora::TFontStyles)
