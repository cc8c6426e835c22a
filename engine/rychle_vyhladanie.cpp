/*
 * Runs the quick search panel, which puts a catalogue element into the specification by hand.
 * Opening the panel or changing a filter refills the code and name lists through
 * naplnit_rychle_hladanie; picking in one list moves the other by index, and TL_vlozit_prvokClick
 * writes the chosen code into a new row and recalculates. The filters and lists live in the main
 * window's controls, and the two lists must stay parallel for the picking to work.
 */
#include "engine/rychle_vyhladanie.h"
#include "okna/program.h"

#include "engine/katalog.h"
#include "engine/povod.h"
#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"

#include <QFileInfo>

#include <algorithm>

namespace fumora {

namespace {

// The current row, never the title row.
int aktualny_riadok(const TPubStrGrid &t)
{
    // An insertion at the title row would push the titles down; with Row 0 and one fixed row the
    // result is 1.
    return std::max(t.Row(), t.FixedRows());
}

void zatvor_panel(TFUMORA_systems &o)
{
    o.SPC_rychle_vyhladanie.Hide();
    o.SPC_rychle_vyhladanie.setEnabled(false);
}

} // namespace

void doplniprvokzdatabzy1Click(TFUMORA_systems &o, const Katalog &katalog)
{
    o.SPC_rychle_vyhladanie.Show();
    o.SPC_rychle_vyhladanie.setEnabled(true);
    o.SPC_rychle_vyhladanie.BringToFront();
    // The filters are not reset on opening, so the lists start with whatever was chosen last time.
    naplnit_rychle_hladanie(o, katalog);
}

void naplnit_rychle_hladanie(TFUMORA_systems &o, const Katalog &katalog)
{
    const TPubStrGrid &k = katalog.TAB1;
    const QString system = o.CB_zoznam_SYSTEM.Text();
    const QString dn = o.CB_zoznam_DN1.Text();
    QStringList kody;
    QStringList nazvy;
    for (int r = 1; r < k.RowCount(); ++r) {
        if (!system.isEmpty() && system != k.Cells(1, r))
            continue;
        if (!dn.isEmpty() && dn != k.Cells(6, r))
            continue;
        // Both lists grow in the same step, even for a row without a code. Skipping an entry in
        // only one of them would pair codes with the wrong names from there on.
        kody << k.Cells(3, r);
        nazvy << k.Cells(8, r);
    }
    o.CB_zoznam_KOD.setItems(kody);
    o.CB_zoznam_NAZOV.setItems(nazvy);
}

void CB_zoznam_SYSTEMChange(TFUMORA_systems &o, const Katalog &katalog, const TOvladac *Sender)
{
    naplnit_rychle_hladanie(o, katalog);
    if (Sender != &o.CB_zoznam_SYSTEM)
        return;
    // Cleared before the file is looked for, so a system without a list does not keep the sizes of
    // the previous one.
    o.CB_zoznam_DN1.ItemsClear();
    const QString subor = o.program().prostredie().subor(
        QStringLiteral("settings\\DN_") + o.CB_zoznam_SYSTEM.Text() + QStringLiteral(".txt"));
    if (!QFileInfo(subor).isFile())
        return; // no size filter
    try {
        QStringList velkosti = nacitaj_riadky(subor);
        // The order is that of text, not of numbers: "100" comes before "80".
        velkosti.sort(Qt::CaseInsensitive); // a sorted list
        o.CB_zoznam_DN1.setItems(velkosti);
    } catch (const EInOutError &e) {
        // Writing the log can fail too; that failure is swallowed so that changing a filter never
        // ends in an exception from here.
        try {
            zapis_chybu(o.program().prostredie(),
                        QStringLiteral("Zoznam DN sa nedá načítať: ") + e.subor);
        } catch (const EInOutError &) {
        }
    }
}

void CB_zoznam_KODChange(TFUMORA_systems &o)
{
    o.CB_zoznam_NAZOV.setItemIndex(o.CB_zoznam_KOD.ItemIndex());
}

void CB_zoznam_NAZOVChange(TFUMORA_systems &o)
{
    o.CB_zoznam_KOD.setItemIndex(o.CB_zoznam_NAZOV.ItemIndex());
}

void TL_vlozit_prvokClick(TFUMORA_systems &o, const Katalog &katalog)
{
    TPubStrGrid &t = o.Tabulka_specifikacie;
    // Must exist before the row is inserted and live until the element is written, so that the row
    // gets the quick search as its origin.
    const PovodRiadkov::Kontext povod(t, povod::rychle_vyhladanie());
    t.InsertRow(aktualny_riadok(t));
    // The 3 is the catalogue's code column. With an empty or unknown code the inserted row stays
    // blank, yet the table is still recalculated and the panel closed.
    pridaj_prvok_stlpec(katalog, t, o.CB_zoznam_KOD.Text(), QStringLiteral("1"), 3);
    SPC_prepocitaj_tabulku(o, katalog);
    if (o.op.CP_Spocitaj)
        o.op.CP_Spocitaj();
    zatvor_panel(o);
}

void BitBtn1Click(TFUMORA_systems &o)
{
    zatvor_panel(o);
}

void Doplniprzdyriadokdozoznamu1Click(TFUMORA_systems &o)
{
    TPubStrGrid &t = o.Tabulka_specifikacie;
    // The blank row lasts only until pridaj_prvok fills it, as it takes the first row without a
    // code, or until the table is tidied.
    t.InsertRow(aktualny_riadok(t));
}

void zapoj_rychle_vyhladanie(TFUMORA_systems &okno, const Katalog &katalog)
{
    TFUMORA_systems &o = okno;
    o.op.doplniprvokzdatabzy1Click = [&o, &katalog] {
        doplniprvokzdatabzy1Click(o, katalog);
    };
    o.op.Doplniprzdyriadokdozoznamu1Click = [&o] {
        Doplniprzdyriadokdozoznamu1Click(o);
    };
    for (TComboBox *filter : {&o.CB_zoznam_SYSTEM, &o.CB_zoznam_DN1})
        filter->OnChange = [&o, &katalog, filter] {
            CB_zoznam_SYSTEMChange(o, katalog, filter);
        };
    o.CB_zoznam_KOD.OnChange = [&o] {
        CB_zoznam_KODChange(o);
    };
    // Copies the handler assigned just above, so this line has to follow it.
    o.CB_zoznam_KOD.OnClick = o.CB_zoznam_KOD.OnChange;
    o.CB_zoznam_NAZOV.OnChange = [&o] {
        CB_zoznam_NAZOVChange(o);
    };
    o.TL_vlozit_prvok.OnClick = [&o, &katalog] {
        TL_vlozit_prvokClick(o, katalog);
    };
    o.BitBtn1.OnClick = [&o] {
        BitBtn1Click(o);
    };
}

} // namespace fumora
