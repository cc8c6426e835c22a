/*
 * Maintains the specification table and everything computed from it. pridaj_prvok and its variants
 * copy catalogue values into rows, SPC_prepocitaj_tabulku turns counts into line values, totals
 * and the height, and Utriedit_tabulku_specifikacie removes rows that no longer count. The
 * commands run these in a fixed order: running metres first, then the table, then the offer. Row 0
 * holds the titles, so every loop starts at 1 and a row number of 0 means "not found".
 */
#include "engine/specifikacia.h"
#include "tables/prostredie.h"

#include "engine/povod.h"

#include "engine/katalog.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/pubstrgrid.h"

#include <cmath>
#include <limits>

namespace fumora {

namespace {

// Specification column <- catalogue column, for every add.
constexpr struct
{
    // The code and the count are not in this table: zapis_prvok writes the code itself and its
    // callers take care of the count.
    int spc;
    int katalog;
} kPrenos[] = {
    {spc::NAZOV, 8},  {spc::CENA_KS, 16},    {spc::KG_KS, 11}, {spc::DLZKA, 22},
    {spc::AB, 23},    {spc::BC, 24},         {12, 1},          {13, 19},
    {spc::DIN1, 6},   {spc::DIN2, 7},        {16, 14},         {17, 12},
    {spc::SPONA, 28}, {spc::MO_CENA_KS, 17}, {22, 5},
};

// The error log is the only place a failed conversion is reported; when it
// cannot be written either, the value still counts as 0.
float cislo(const Prostredie &p, const QString &text)
{
    try {
        return text_na_cislo(p, text);
    } catch (const EInOutError &) {
        return 0.0f;
    }
}

// Round: to the nearest integer, ties to even.
bool zaokruhli(float x, long long &vysledok)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. NaN, infinity and anything
    // beyond 9.0e15 are refused before the cast, which would be undefined outside the range of
    // long long; vysledok is then left untouched.
    const float r = std::nearbyint(x);
    if (!std::isfinite(r) || std::fabs(r) > 9.0e15f)
        return false;
    vysledok = static_cast<long long>(r);
    return true;
}

// 0 stands for every value that does not fit: 3000000000 is a valid long long but too large for
// int, so it counts as 0.
int zaokruhli_int(float x)
{
    long long r = 0;
    if (!zaokruhli(x, r) || r > std::numeric_limits<int>::max() ||
        r < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(r);
}

// Trunc to a whole-number text, as the weight labels show it.
QString cele_cislo(float x)
{
    // Cuts towards zero, so 12.9 becomes "12".
    const float t = std::trunc(x);
    if (!std::isfinite(t) || std::fabs(t) > 9.0e15f)
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(t));
}

// katalogovy is a row of TAB1. The count cell is left alone, so a row that is reused keeps its old
// count until the caller writes a new one.
void zapis_prvok(const Katalog &db, TPubStrGrid &grid, int riadok, int katalogovy,
                 const QString &kod)
{
    grid.SetCell(spc::KOD, riadok, kod);
    for (const auto &p : kPrenos)
        grid.SetCell(p.spc, riadok, db.TAB1.Cells(p.katalog, katalogovy));
}

bool je_dvojprieduchova_omna(const QString &system)
{
    return system == QLatin1String("OMNA NOBILA") || system == QLatin1String("OMNA") ||
           system == QLatin1String("NOBILA STEEL");
}

bool je_system_so_sponami(const QString &system)
{
    return system == QLatin1String("FLEXA") || system == QLatin1String("TRIA DARA") ||
           system == QLatin1String("TRIA") || system == QLatin1String("TRIA-RAL");
}

void prepocet_bezne_metre_ak_auto(TFUMORA_systems &okno)
{
    // An operation in op may be unset, and calling an empty one would fail, so it is tested first;
    // spocitaj_ponuku does the same.
    if (okno.CH_BM_auto.Checked() && okno.op.Prepocet_bezne_metre)
        okno.op.Prepocet_bezne_metre();
}

void spocitaj_ponuku(TFUMORA_systems &okno)
{
    if (okno.op.CP_Spocitaj)
        okno.op.CP_Spocitaj();
}

// A data row is current and another one besides it exists.
bool moze_menit_riadok(const TPubStrGrid &grid)
{
    const int r = grid.Row();
    // The title row counts too, so 3 rows mean two data rows. With a single data row both deleting
    // and changing the count by the menu are refused.
    return r >= 1 && r < grid.RowCount() && grid.RowCount() >= 3;
}

} // namespace

// ---------------------------------------------------------------- adding

void pridaj_prvok(const Katalog &db, TPubStrGrid &grid, const QString &kod, const QString &pocet)
{
    // A count that is negative, zero or no number is turned into "0"; the element is still added.
    const QString ks = cislo(db.prostredie(), pocet) > 0 ? pocet : QStringLiteral("0");
    if (kod.isEmpty())
        return;

    // An element already in the table only has its count raised. If the code occurs more than
    // once, the last row gets it, whereas riadok_prvku finds the first.
    int posledny = 0;
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.Cells(spc::KOD, r) == kod)
            posledny = r;
    if (posledny > 0) {
        // Both counts are read as whole numbers: 2 in the row and 3 given make 5.
        const float sucet = static_cast<float>(text_na_cele(grid.Cells(spc::POCET, posledny))) +
                            static_cast<float>(text_na_cele(ks));
        grid.SetCell(spc::POCET, posledny, cislo_na_text(sucet));
        return;
    }

    // The first row without a code is filled before the table grows, so blank rows are used up
    // from the top.
    int riadok = 0;
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.Cells(spc::KOD, r).isEmpty()) {
            riadok = r;
            break;
        }
    if (riadok == 0) {
        riadok = grid.RowCount();
        grid.SetRowCount(riadok + 1);
        // Texts a shorter table once hid there must not come back with it.
        grid.VymazOblast(0, riadok, TPubStrGrid::MaxStlpcov - 1, riadok);
    }

    // Asked only after the row was chosen. For an unknown code that row stays blank, even one just
    // appended, and the next add can use it.
    if (!db.Existuje_prvok(kod)) {
        ShowMessage(db.prostredie(), kod + QStringLiteral("  nenašiel!"));
        return;
    }
    zapis_prvok(db, grid, riadok, db.PrvokToIndex(kod, 3), kod);
    grid.SetCell(spc::POCET, riadok, ks);
}

void pridaj_prvok_stlpec(const Katalog &db, TPubStrGrid &grid, const QString &kod,
                         const QString &pocet, int kluc)
{
    if (kod.isEmpty())
        return;
    if (!db.Existuje_prvok(kod)) {
        ShowMessage(db.prostredie(), QStringLiteral("Nenašiel: >") + kod + QStringLiteral("< "));
        return;
    }
    // Unlike pridaj_prvok this writes into the current row, whatever it holds, and does not look
    // for the same code elsewhere. The caller has to place the row first.
    const int riadok = grid.Row();
    zapis_prvok(db, grid, riadok, db.PrvokToIndex(kod, kluc), kod);
    // Only a positive count replaces the old one: "0" given for a row that holds "4" leaves 4. An
    // empty cell becomes "0" so that it can be calculated with.
    if (cislo(db.prostredie(), pocet) > 0)
        grid.SetCell(spc::POCET, riadok, pocet);
    else if (grid.Cells(spc::POCET, riadok).isEmpty())
        grid.SetCell(spc::POCET, riadok, QStringLiteral("0"));
}

void pridaj_ak_zaskrtnute(const Katalog &db, TPubStrGrid &grid, const TOvladac &ovladac,
                          const QString &pocet)
{
    // Works for check boxes and radio buttons; any other control is ignored. The control must be
    // visible as well as ticked, so a tick left on a hidden control adds nothing.
    bool zaskrtnute = false;
    if (const auto *c = dynamic_cast<const TCheckBox *>(&ovladac))
        zaskrtnute = c->Checked();
    else if (const auto *rb = dynamic_cast<const TRadioButton *>(&ovladac))
        zaskrtnute = rb->Checked();
    else
        return;
    if (zaskrtnute && ovladac.Visible()) {
        // Has to be a named object: a temporary would end at the semicolon, before pridaj_prvok
        // writes the row, and the row would lose the control as its origin.
        const PovodRiadkov::Kontext povod(grid, povod::ovladac(ovladac));
        pridaj_prvok(db, grid, ovladac.Hint(), pocet);
    }
}

// ---------------------------------------------------------------- helpers

int sucet_sucinov_stlpcov(const Prostredie &p, TPubStrGrid &grid, int stlpecA, int stlpecB)
{
    long long sucet = 0;
    for (int r = 1; r < grid.RowCount(); ++r) {
        const float a = cislo(p, grid.Cells(stlpecA, r));
        const float b = cislo(p, grid.Cells(stlpecB, r));
        const float sucin = a * b;
        long long hodnota = 0;
        // Each product is rounded on its own before it is added, so lines of 2.5 and 2.5 give 4
        // and not 5. A product that cannot be rounded is left out.
        if (zaokruhli(sucin, hodnota))
            sucet += hodnota;
    }
    // The sum is kept in a wider type so that leaving the range of int can be noticed; the result
    // is then 0.
    if (sucet > std::numeric_limits<int>::max() || sucet < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(sucet);
}

int riadok_prvku(const TPubStrGrid &grid, const QString &kod)
{
    // Without this test an empty code would match the first blank row.
    if (kod.isEmpty())
        return 0;
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.Cells(spc::KOD, r) == kod)
            return r;
    return 0;
}

bool existuje_v_stlpci(const TPubStrGrid &grid, const QString &text, int stlpec)
{
    // An exact comparison; an empty text is therefore found as soon as one cell of the column is
    // blank.
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.Cells(stlpec, r) == text)
            return true;
    return false;
}

void nastav_pocet_prvku(TPubStrGrid &grid, const QString &kod, const QString &pocet)
{
    // Sets the count of the first row with this code and does nothing when there is none, so
    // callers need not check beforehand.
    const int r = riadok_prvku(grid, kod);
    if (r > 0)
        grid.SetCell(spc::POCET, r, pocet);
}

int pocet_prvku(const Prostredie &p, TPubStrGrid &grid, const QString &kod)
{
    const int r = riadok_prvku(grid, kod);
    if (r == 0)
        return 0;
    // An absent element and an unreadable count both give 0.
    return zaokruhli_int(cislo(p, grid.Cells(spc::POCET, r)));
}

// Adjusts the two length columns to the chosen flue sizes. Rows whose size does not match have the
// length zeroed, which takes them out of the height total. Nothing here restores such a length
// when the sizes match again; it comes back only when the row is written from the catalogue. The
// codes in spojky are the exception, their lengths are set anew on each call.
void uprav_dlzky_prieduchov(TPubStrGrid &grid, const QString &dn1, const QString &dn2)
{
    static const QStringList spojky = {QStringLiteral("12655"), QStringLiteral("15174"),
                                       QStringLiteral("14904"), QStringLiteral("15175"),
                                       QStringLiteral("21461"), QStringLiteral("21631")};
    for (int r = 1; r < grid.RowCount(); ++r) {
        const QString kod = grid.Cells(spc::KOD, r);
        if (spojky.contains(kod)) {
            // Without a second size there is nothing to compare, so these rows keep their lengths.
            if (dn2.isEmpty())
                continue;
            // Equal sizes, say "160" and "160", give 150; different ones give 75, or 250 for the
            // code 21461.
            QString dlzka = dn1 == dn2 ? QStringLiteral("150") : QStringLiteral("75");
            if (kod == QLatin1String("21461") && dn1 != dn2)
                dlzka = QStringLiteral("250");
            grid.SetCell(spc::DLZKA, r, dlzka);
            grid.SetCell(spc::AB, r, dlzka);
        } else {
            // Blank rows get the zeros as well; they are overwritten when zapis_prvok fills the
            // row.
            if (grid.Cells(spc::DIN1, r) != dn1)
                grid.SetCell(spc::DLZKA, r, QStringLiteral("0"));
            if (grid.Cells(spc::DIN2, r) != dn2)
                grid.SetCell(spc::AB, r, QStringLiteral("0"));
        }
    }
}

// Splits the rows between the two length columns: a code listed in kombi can keep only AB, and
// only if its DIN2 equals dn2, while any other row can keep only DLZKA, if its DIN1 equals dn1. No
// row therefore counts in both.
void uprav_dlzky_kombi(TPubStrGrid &grid, const QString &dn1, const QString &dn2)
{
    static const QStringList kombi = {QStringLiteral("12638"), QStringLiteral("12639"),
                                      QStringLiteral("12640"), QStringLiteral("12641"),
                                      QStringLiteral("12648"), QStringLiteral("15178"),
                                      QStringLiteral("15179"), QStringLiteral("15180")};
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (kombi.contains(grid.Cells(spc::KOD, r))) {
            grid.SetCell(spc::DLZKA, r, QStringLiteral("0"));
            if (grid.Cells(spc::DIN2, r) != dn2)
                grid.SetCell(spc::AB, r, QStringLiteral("0"));
        } else {
            if (grid.Cells(spc::DIN1, r) != dn1)
                grid.SetCell(spc::DLZKA, r, QStringLiteral("0"));
            grid.SetCell(spc::AB, r, QStringLiteral("0"));
        }
    }
}

// ---------------------------------------------------------------- recalculation

namespace {

void nastav_ceny_s_DPH(TFUMORA_systems &okno, float f, float p, float q)
{
    // f is the tax factor, p the net total and q the number of sets: 1.2, 100 and 3 give 120 and
    // 360. The second figure uses the unrounded product, not the caption above it.
    const float s_dph = f * p;
    okno.SPC_LA_cena_s_DPH.setCaption(cislo_na_text(s_dph));
    okno.SPC_LA_cena_s_DPH_v.setCaption(cislo_na_text(s_dph * q));
}

} // namespace

void SPC_prepocitaj_DPH(TFUMORA_systems &okno)
{
    const TPubStrGrid &t = okno.Tabulka_specifikacie;
    // Adds up the line prices already in the table without computing them again, so they must be
    // current. Only the two labels with tax change; a rate of 20 becomes the factor 1.2.
    float p = 0.0f;
    for (int r = 1; r < t.RowCount(); ++r)
        p += cislo(okno.program().prostredie(), t.Cells(spc::CENA, r));
    nastav_ceny_s_DPH(okno,
                      cislo(okno.program().prostredie(), okno.ZA_ED_DPH.Text()) / 100.0f + 1.0f, p,
                      cislo(okno.program().prostredie(), okno.SPC_CB_mnozstvo.Text()));
}

void SPC_prepocitaj_tabulku(TFUMORA_systems &okno, const Katalog &db)
{
    // The order matters throughout: clips are settled first because they can add rows, those rows
    // then get their line values, and only after that are the totals and the height taken.
    TPubStrGrid &t = okno.Tabulka_specifikacie;
    const QString &system = okno.otvoreny_system;

    // Clips: every element marked "s" needs one, every "o" brings its own.
    const QString spona = okno.BM_p4.Text();
    if (je_system_so_sponami(system) && okno.CH_BM_auto.Checked() && !spona.isEmpty()) {
        const PovodRiadkov::Kontext povod(t, povod::spony(system));
        // a is the number of clips still to be supplied. With 7 pieces marked "s" and 2 marked "o"
        // it is 5.
        int a = 0;
        for (int r = 1; r < t.RowCount(); ++r) {
            const QString znacka = t.Cells(spc::SPONA, r);
            if (znacka == QLatin1String("o"))
                a -= zaokruhli_int(cislo(okno.program().prostredie(), t.Cells(spc::POCET, r)));
            else if (znacka == QLatin1String("s"))
                a += zaokruhli_int(cislo(okno.program().prostredie(), t.Cells(spc::POCET, r)));
        }
        if (system == QLatin1String("FLEXA"))
            a += 1;
        const QString k = okno.d_spona50.Hint();
        // Three pieces of the clip in the hint of d_spona50 are put in. If the chosen clip is a
        // different one, these three come off its number, so 5 becomes 2. If it is the same code,
        // nothing is taken off, and the step below replaces the 3 by the full 5.
        if (system != QLatin1String("FLEXA") && !k.isEmpty()) {
            if (spona != k)
                a -= 3;
            // pridaj_prvok adds to the count it finds, so the count is put to 0 first; otherwise
            // every recalculation would add another three. The chosen clip below is handled in the
            // same way.
            nastav_pocet_prvku(t, k, QStringLiteral("0"));
            pridaj_prvok(db, t, k, QStringLiteral("3"));
        }
        if (a > 0) {
            nastav_pocet_prvku(t, spona, QStringLiteral("0"));
            pridaj_prvok(db, t, spona, QString::number(a));
        }
    }

    const float f = cislo(okno.program().prostredie(), okno.ZA_ED_DPH.Text()) / 100.0f + 1.0f;

    // A catalogue value that is no finite number ("nan", or a price whose line
    // overflows) would print as "INF" and drop out of the total unseen: the
    // line counts 0 and the user is told which element it is, once a run.
    QStringList neplatne;
    // neplatne collects the codes that are new in this pass, while neplatne_hodnoty in the main
    // window keeps those already reported.
    auto riadkovy_sucin = [&t, &okno, &neplatne](int vysledok, int jednotkova) {
        for (int r = 1; r < t.RowCount(); ++r) {
            float sucin = cislo(okno.program().prostredie(), t.Cells(jednotkova, r)) *
                          cislo(okno.program().prostredie(), t.Cells(spc::POCET, r));
            if (!std::isfinite(sucin)) {
                sucin = 0.0f;
                const QString kod = t.Cells(spc::KOD, r);
                if (!okno.neplatne_hodnoty.contains(kod)) {
                    okno.neplatne_hodnoty.insert(kod);
                    neplatne << kod;
                }
            }
            t.SetCell(vysledok, r, cislo_na_text(sucin));
        }
    };
    // All three products are done before the message, so it names the new codes together, and a
    // code that fails in both price and weight appears once.
    riadkovy_sucin(spc::CENA, spc::CENA_KS);
    riadkovy_sucin(spc::MO_CENA, spc::MO_CENA_KS);
    riadkovy_sucin(spc::KG, spc::KG_KS);
    if (!neplatne.isEmpty()) {
        const QString sprava =
            QStringLiteral("Cena alebo hmotnosť prvku %1 v databáze nie je číslo; "
                           "riadok sa počíta ako 0.")
                .arg(neplatne.join(QStringLiteral(", ")));
        zaloguj_chybu(okno.program().prostredie(), sprava);
        ShowMessage(okno.program().prostredie(), sprava);
    }

    // The sums take the formatted line values, each rounded to cents.
    float w = 0.0f;
    float p = 0.0f;
    for (int r = 1; r < t.RowCount(); ++r) {
        // Reading back the cells makes the total agree with the lines on view: three lines of
        // 0.333 count as 0.33 each and give 0.99.
        w += cislo(okno.program().prostredie(), t.Cells(spc::KG, r));
        p += cislo(okno.program().prostredie(), t.Cells(spc::CENA, r));
    }

    // An empty or unreadable quantity counts as 0, and the labels for all sets then show zero.
    const float q = cislo(okno.program().prostredie(), okno.SPC_CB_mnozstvo.Text());
    okno.SPC_LA_cena_bez_DPH.setCaption(cislo_na_text(p));
    okno.SPC_LA_cena_bez_DPH_v.setCaption(cislo_na_text(p * q));
    nastav_ceny_s_DPH(okno, f, p, q);
    // Takes the finished caption rather than the number, so the offer's material price is exactly
    // the text shown.
    okno.ZA_ED_cena_material.setText(okno.SPC_LA_cena_bez_DPH_v.Caption());

    // Each label is cut separately: 12.9 for one set and 2 sets show 12 and 25, not 24.
    okno.SPC_LA_Hmotnost.setCaption(cele_cislo(w));
    okno.SPC_LA_Hmotnost_v.setCaption(cele_cislo(w * q));

    // Two equal flues are both counted in column 8.
    const float d =
        je_dvojprieduchova_omna(system) && okno.SPC_DN1.Caption() == okno.SPC_DN2.Caption()
            ? 2000.0f
            : 1000.0f;
    // Lengths times counts, divided by d. When both flues have the same size, eight pieces of 1000
    // are four for each flue, and 8000 / 2000 gives 4. With different sizes uprav_dlzky_prieduchov
    // zeroes the length of rows that do not match the first size, so the plain 1000 fits.
    okno.SPC_vyska.setCaption(
        cislo_na_text(static_cast<float>(sucet_sucinov_stlpcov(okno.program().prostredie(), t,
                                                               spc::DLZKA, spc::POCET)) /
                      d));

    // Comes last, when the table and the labels are all up to date.
    spocitaj_ponuku(okno);
}

void Utriedit_tabulku_specifikacie(TFUMORA_systems &okno)
{
    TPubStrGrid &t = okno.Tabulka_specifikacie;
    // Runs from the bottom because DeleteRow moves the rows below up; counting upwards would skip
    // the row after each deletion.
    for (int r = t.RowCount() - 1; r >= 1; --r) {
        const QString pocet = t.Cells(spc::POCET, r);
        // The count is compared as text: only "0" and "00" mark a row for removal, while a row
        // with a code and an empty count stays.
        if (!t.Cells(spc::KOD, r).isEmpty() && pocet != QLatin1String("0") &&
            pocet != QLatin1String("00"))
            continue;
        if (t.RowCount() > 2)
            t.DeleteRow(r);
        else
            // The last data row stays, emptied: operations add into empty rows.
            t.VymazOblast(0, r, TPubStrGrid::MaxStlpcov - 1, r);
    }
    // The titles are written again from LB_hlavicka, one line for each column; columns beyond its
    // last line are not touched.
    const QStringList hlavicka = okno.LB_hlavicka.Lines();
    for (int c = 0; c < hlavicka.size(); ++c)
        t.SetCell(c, 0, hlavicka.at(c));
}

// ---------------------------------------------------------------- commands

void TL_prepocitajClick(TFUMORA_systems &okno, const Katalog &katalog)
{
    // Running metres come first since the table must be calculated with their result. Tidying
    // follows the calculation and may drop rows, so the offer is computed once more afterwards.
    prepocet_bezne_metre_ak_auto(okno);
    SPC_prepocitaj_tabulku(okno, katalog);
    Utriedit_tabulku_specifikacie(okno);
    spocitaj_ponuku(okno);
}

void refresh1Click(TFUMORA_systems &okno, const Katalog &katalog)
{
    // Does not tidy, so rows with the count 0 stay in view.
    SPC_prepocitaj_tabulku(okno, katalog);
}

void Fixova1Click(TFUMORA_systems &okno)
{
    Utriedit_tabulku_specifikacie(okno);
}

void tl_m_ppClick(TFUMORA_systems &okno, const Katalog &katalog, const TMenuItem &polozka)
{
    TPubStrGrid &t = okno.Tabulka_specifikacie;
    // A refused change only shows the message; the recalculation at the end runs all the same.
    if (!moze_menit_riadok(t)) {
        ShowMessage(okno.program().prostredie(), QStringLiteral(" !!! "));
    } else {
        const int r = t.Row();
        const QString stary = t.Cells(spc::POCET, r);
        // Only the item tl_m_po, recognised by address, takes one off; any other adds one. Taking
        // one from 0 gives -1, which is put back to 0 with a warning. The row itself remains until
        // the table is tidied.
        int n = text_na_cele(stary) + (&polozka == &okno.tl_m_po ? -1 : 1);
        if (n < 0) {
            n = 0;
            ShowMessage(okno.program().prostredie(), QStringLiteral("Upozornenie: \r") +
                                                         t.Cells(spc::KOD, r) +
                                                         QStringLiteral(" = 0 ks"));
        }
        // A write the grid refuses is only logged, so the recalculation below still takes place.
        try {
            t.SetCell(spc::POCET, r, QString::number(n));
        } catch (const EPubStrGridError &) {
            zaloguj_chybu(okno.program().prostredie(), QStringLiteral("chyba >> ") + stary +
                                                           QStringLiteral(" >") +
                                                           QString::number(n));
        }
    }
    prepocet_bezne_metre_ak_auto(okno);
    SPC_prepocitaj_tabulku(okno, katalog);
    spocitaj_ponuku(okno);
}

void TL_zmaz_riadokClick(TFUMORA_systems &okno, const Katalog &katalog)
{
    TPubStrGrid &t = okno.Tabulka_specifikacie;
    if (!moze_menit_riadok(t))
        ShowMessage(okno.program().prostredie(), QStringLiteral("Prvok nieje možné odstrániť"));
    else {
        // Stays deleted across the rebuilds of later ticks.
        if (PovodRiadkov *p = PovodRiadkov::pre(t))
            p->zapamataj_zmazany(t.Row());
        // Has to follow zapamataj_zmazany, which needs the row's code and origins while they are
        // still there.
        t.DeleteRow(t.Row());
    }
    prepocet_bezne_metre_ak_auto(okno);
    SPC_prepocitaj_tabulku(okno, katalog);
    spocitaj_ponuku(okno);
}

// ---------------------------------------------------------------- wiring

void zapoj_specifikaciu(TFUMORA_systems &okno, const Katalog &katalog)
{
    // The test keeps a second call of this function from attaching another follower to the same
    // grid.
    if (!PovodRiadkov::pre(okno.Tabulka_specifikacie))
        new PovodRiadkov(okno.Tabulka_specifikacie); // owned by the grid
    // One closure is copied into all the handlers below. It holds references, so the window and
    // the catalogue must outlive the controls' use of it.
    auto prepocitaj = [&okno, &katalog] {
        TL_prepocitajClick(okno, katalog);
    };
    okno.TL_prepocitaj.OnClick = prepocitaj;
    okno.SPC_CB_mnozstvo.OnChange = prepocitaj;
    okno.SPC_CB_mnozstvo.OnClick = prepocitaj;
    okno.SPC_CB_mnozstvo.OnEnter = prepocitaj;
    okno.SPC_vyska_pozadovana.OnDblClick = prepocitaj;
    // Entering and leaving the table both recalculate, so a cell edited by hand takes effect at
    // the latest when the table loses the focus.
    okno.Tabulka_specifikacie_ovladac.OnEnter = prepocitaj;
    okno.Tabulka_specifikacie_ovladac.OnExit = prepocitaj;

    okno.op.refresh1Click = [&okno, &katalog] {
        refresh1Click(okno, katalog);
    };
    okno.op.Fixova1Click = [&okno] {
        Fixova1Click(okno);
    };
    // The menu item is passed on because tl_m_ppClick tells plus from minus by it.
    okno.op.tl_m_ppClick = [&okno, &katalog](TMenuItem &polozka) {
        tl_m_ppClick(okno, katalog, polozka);
    };
    okno.op.TL_zmaz_riadokClick = [&okno, &katalog] {
        TL_zmaz_riadokClick(okno, katalog);
    };
}

} // namespace fumora
