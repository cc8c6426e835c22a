/*
 * Turns clicks, keys and menu choices around the specification table into changes of its columns,
 * row order and contents. The column commands only set a flag on the window and then let
 * Stlpce_zobraz_skry work out the widths afresh from those flags. Key filtering spans two events:
 * the editor's start on a column sets osetri_klav, and the key press handler reads it. Nothing
 * here reacts until zapoj_pohlad_specifikacie has bound the handlers to the window's events and op
 * entries.
 */
#include "quote/udalosti_specifikacie.h"

#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "tables/pubsortstrgrid.h"
#include "tables/pubstrgrid.h"

namespace fumora {

namespace {

bool je_nerezovy(const QString &system)
{
    // Matched as whole names and case-sensitively, so "TRIA" does not cover "TRIA-RAL"; a further
    // variant needs its own entry.
    static const QStringList nerez = {QStringLiteral("TRIA DARA"), QStringLiteral("TRIA"),
                                      QStringLiteral("TRIA-RAL"),  QStringLiteral("MONA"),
                                      QStringLiteral("FLEXA"),     QStringLiteral("GASA"),
                                      QStringLiteral("AERA"),      QStringLiteral("OVALA")};
    return nerez.contains(system);
}

void prepni(TPanel &panel, TMenuItem &polozka)
{
    // The tick is read back from the panel after the switch, so the two agree whatever the item
    // showed before.
    panel.setVisible(!panel.Visible());
    polozka.setChecked(panel.Visible());
}

} // namespace

void Stlpce_zobraz_skry(TFUMORA_systems &o)
{
    TPubStrGrid &t = o.Tabulka_specifikacie;
    // This pass overwrites the widths from column 4 on, so the exceptions below must come after
    // it. In the short view, a TRIA quote at retail ends with columns 8, 20 and 21 showing; the
    // wholesale pair stays at -1.
    for (int c = 4; c < t.ColCount(); ++c)
        t.SetColWidths(c, o.zobr_celu_tabulku ? 45 : -1);
    if (je_nerezovy(o.otvoreny_system))
        t.SetColWidths(spc::DLZKA, 55);
    if (o.zobr_maloVelkoObchod) {
        t.SetColWidths(spc::MO_CENA, 50);
        t.SetColWidths(spc::MO_CENA_KS, 45);
    } else {
        t.SetColWidths(spc::CENA_KS, 50);
        t.SetColWidths(spc::CENA, 45);
    }
}

void LA_maloobchodClick(TFUMORA_systems &o)
{
    // Any text but the exact "Maloobchod" means wholesale. The flag is set first because the width
    // pass reads it.
    o.zobr_maloVelkoObchod = o.LA_maloobchod.Text() == QLatin1String("Maloobchod");
    Stlpce_zobraz_skry(o);
}

void ZobraziSkrystpce1Click(TFUMORA_systems &o)
{
    o.zobr_celu_tabulku = !o.zobr_celu_tabulku;
    Stlpce_zobraz_skry(o);
}

void Editovatabuku1Click(TFUMORA_systems &o)
{
    o.editovat_tabulku = !o.editovat_tabulku;
    // The options are built whole and replace the grid's set, so a new option belongs in this list
    // to survive the switch. Editing and row selection exclude each other.
    TGridOptions m = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing |
                     goRowMoving | goTabs | goAlwaysShowEditor;
    m |= o.editovat_tabulku ? TGridOptions(goEditing) : TGridOptions(goRowSelect);
    o.Tabulka_specifikacie.SetOptions(m);
}

void Tabulka_specifikacieFixedCellClick(TFUMORA_systems &o, int ACol)
{
    TPubStrGrid &t = o.Tabulka_specifikacie;
    // Row 0 is the heading; without a data row there is nothing to sort.
    if (t.RowCount() <= 1)
        return;
    TPubSortStrGrid &s = o.PubSortStrGrid1;
    s.GridToSort = &t;
    s.SortIndex = ACol;
    s.SortType = ACol == spc::NAZOV ? ToSortType::Character : ToSortType::Numeric;

    // The trailing space is the only mark of the direction.
    QString nadpis = t.Cells(ACol, 0);
    // A heading "Cena" becomes "Cena " and sorts descending; the next click cuts the space and
    // sorts ascending. An empty heading cannot carry the mark, so the direction of the previous
    // sort stays in force.
    if (!nadpis.isEmpty()) {
        if (nadpis.endsWith(QLatin1Char(' '))) {
            nadpis.chop(1);
            s.SortDirection = SortDirType::Ascending;
        } else {
            nadpis += QLatin1Char(' ');
            s.SortDirection = SortDirType::Descending;
        }
        t.SetCell(ACol, 0, nadpis);
    }
    // Both bounds are inclusive row numbers: with 6 rows, rows 1 to 5 are sorted and the heading
    // stays on top.
    s.StartIndex = 1;
    s.EndIndex = t.RowCount() - 1;
    s.Execute();
}

void Tabulka_specifikacieDblClick(TFUMORA_systems &o, const Katalog &katalog)
{
    TPubStrGrid &t = o.Tabulka_specifikacie;
    pridaj_prvok_stlpec(katalog, t, t.Cells(spc::KOD, t.Row()), QStringLiteral("0"), 3);
    SPC_prepocitaj_tabulku(o, katalog);
}

void Tabulka_specifikacieGetEditMask(TFUMORA_systems &o, int ACol)
{
    // Holds until the editor starts on another column, so the key press handler needs no column of
    // its own.
    o.osetri_klav =
        !(ACol == spc::KOD || ACol == spc::NAZOV || ACol == spc::BC || ACol == 11 || ACol == 12);
}

void Tabulka_specifikacieKeyPress(const TFUMORA_systems &o, QChar &key)
{
    if (!o.osetri_klav)
        return;
    const char16_t c = key.unicode();
    // Codes up to 13 let Backspace (8), Tab (9) and Enter (13) through.
    if (c <= 13 || c == u',' || (c >= u'0' && c <= u'9'))
        return;
    key = QChar();
}

void Hlavika1Click(TFUMORA_systems &o)
{
    prepni(o.Panel_hlavicka, o.Hlavika1);
}

void Zobrazovasumr1Click(TFUMORA_systems &o)
{
    prepni(o.Panel_sumar, o.Zobrazovasumr1);
}

void SpodninformanriadokoCP1Click(TFUMORA_systems &o)
{
    o.StatusBar1.setVisible(!o.StatusBar1.Visible());
    o.SpodninformanriadokoCP1.setChecked(o.StatusBar1.Visible());
}

void zapoj_pohlad_specifikacie(TFUMORA_systems &okno, const Katalog &katalog)
{
    // The handlers keep references to the window and the catalogue, so both must outlive the
    // bindings.
    TFUMORA_systems &o = okno;
    o.op.Stlpce_zobraz_skry = [&o] {
        Stlpce_zobraz_skry(o);
    };
    o.LA_maloobchod.OnClick = [&o] {
        LA_maloobchodClick(o);
    };
    o.op.ZobraziSkrystpce1Click = [&o] {
        ZobraziSkrystpce1Click(o);
    };
    o.op.Editovatabuku1Click = [&o] {
        Editovatabuku1Click(o);
    };
    o.op.Hlavika1Click = [&o] {
        Hlavika1Click(o);
    };
    o.op.Zobrazovasumr1Click = [&o] {
        Zobrazovasumr1Click(o);
    };
    o.op.SpodninformanriadokoCP1Click = [&o] {
        SpodninformanriadokoCP1Click(o);
    };

    TMriezka &t = o.Tabulka_specifikacie_ovladac;
    t.OnFixedCellClick = [&o](int ACol, int) {
        Tabulka_specifikacieFixedCellClick(o, ACol);
    };
    t.OnDblClick = [&o, &katalog] {
        Tabulka_specifikacieDblClick(o, katalog);
    };
    t.OnGetEditMask = [&o](int ACol, int) {
        Tabulka_specifikacieGetEditMask(o, ACol);
    };
    t.OnKeyPress = [&o](QChar &key) {
        Tabulka_specifikacieKeyPress(o, key);
    };
    // Runs after a swallowed key too, since the release is reported separately from the press.
    t.OnKeyUp = [&o, &katalog] {
        TL_prepocitajClick(o, katalog);
    };
}

} // namespace fumora
