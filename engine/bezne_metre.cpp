/*
 * Tops up the specification table with straight pieces until it reaches the required height, then
 * sets the counts that depend on that height. A Vypocet object copies the slot codes, lengths and
 * DNs when it is built, and the system name picks one of its four calculations. These work on the
 * live table: they sum a length column, turn the missing length into a piece count, add the pieces
 * and sum again, so the order of the additions decides the result. A slot length that must be a
 * whole number and is not stops the run through Zastav, which ends as a message.
 */
#include "engine/bezne_metre.h"
#include "okna/program.h"
#include "tables/prostredie.h"

#include "engine/bezne_metre_pomocne.h"
#include "engine/katalog.h"
#include "engine/povod.h"
#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/pubstrgrid.h"

#include <cmath>
#include <initializer_list>

namespace fumora {

namespace {

// Ends the calculation with a message; rows added before stay.
struct Zastav
{
    // Zastav does not derive from std::exception, so the catch blocks inside the calculations let
    // it through to Prepocet_bezne_metre.
    QString sprava;
};

// Compares whole names, case included: "OMNA" in a list does not match the system "OMNA NOBILA".
bool jeden_z(const QString &system, std::initializer_list<const char *> systemy)
{
    for (const char *s : systemy)
        if (system == QLatin1String(s))
            return true;
    return false;
}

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

// Round with ties to even; a value no length can have counts as 0.
long long zaokruhli(long double x)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range check comes before the
    // cast because casting a value that does not fit is undefined.
    const long double r = std::nearbyint(x);
    if (!std::isfinite(r) || std::fabs(r) > 1.0e15L)
        return 0;
    return static_cast<long long>(r);
}

// One run of the calculation. The texts of the slots and DNs are copies taken at construction,
// while the table, the ticks and the combo box height are read at the moment of use. Index 0 of S
// and D is a filler, so that the indexes match the slot numbers 1 to 5.
class Vypocet
{
public:
    Vypocet(TFUMORA_systems &okno, const Katalog &katalog)
        : o(okno)
        , db(katalog)
        , t(okno.Tabulka_specifikacie)
        , system(okno.otvoreny_system)
        , S{QString(),         okno.BM_p1.Text(), okno.BM_p2.Text(),
            okno.BM_p3.Text(), okno.BM_p4.Text(), okno.BM_p5.Text()}
        , D{QString(),
            okno.BM_dlzka1.Text(),
            okno.BM_dlzka2.Text(),
            okno.BM_dlzka3.Text(),
            okno.BM_dlzka4.Text(),
            okno.BM_dlzka5.Text()}
        , dn1(okno.SPC_DN1.Caption())
        , dn2(okno.SPC_DN2.Caption())
        , h(cislo(okno.program().prostredie(), okno.SPC_vyska_pozadovana.Caption()))
        , H(zaokruhli(static_cast<long double>(h) * 1000))
    {}

    void nerez();
    void keramika();
    void nobila_steel();
    void kerama();

private:
    // Lengths of flue 1, flue 2 and the shell now in the table, in mm.
    long long L8()
    {
        return sucet_sucinov_stlpcov(o.program().prostredie(), t, spc::DLZKA, spc::POCET);
    }
    long long L9()
    {
        return sucet_sucinov_stlpcov(o.program().prostredie(), t, spc::AB, spc::POCET);
    }
    long long L10()
    {
        return sucet_sucinov_stlpcov(o.program().prostredie(), t, spc::BC, spc::POCET);
    }
    // Round(h x 1000 - L): the required height less what the table holds.
    long long zvysok(long long dlzka)
    {
        // Rounding removes the float error of h: 4.3 is stored as about 4.3000002, and 4300.0002 -
        // 1300 still gives 3000. The result is negative once the table holds more than the
        // required height.
        return zaokruhli(static_cast<long double>(h) * 1000 - dlzka);
    }
    // The combo box's height in mm; the stainless and NOBILA STEEL pipes count from it.
    long long vyska_cb()
    {
        return zaokruhli(
            static_cast<long double>(cislo(o.program().prostredie(), o.SPC_CB_vyska.Text())) *
            1000);
    }
    // Code of the mask row in the DN column.
    QString maska(int riadok) const { return o.spec_TABULKA.Cells(o.DN_v_stlpci, riadok); }

    // Which slot (or mask row) a line of the running metres comes from.
    QString povod_riadku(const QString &kod) const
    {
        // Slots are tried before mask rows, so a code found in both is recorded under its slot. An
        // empty code matches neither and gets the origin of slot 0.
        for (int k = 1; k <= 5; ++k)
            if (!kod.isEmpty() && S[k] == kod)
                return povod::bezne_metre(k, D[k]);
        for (int r = 1; r < o.spec_TABULKA.RowCount(); ++r)
            if (!kod.isEmpty() && maska(r) == kod)
                return povod::bezne_metre_maska(r);
        return povod::bezne_metre(0, QString());
    }
    void reset(const QString &kod)
    {
        // The context has to be a named local: it then lives until the table call below has
        // returned, whereas an unnamed temporary would end before it.
        const PovodRiadkov::Kontext k(t, povod_riadku(kod));
        nastav_pocet_prvku(t, kod, QStringLiteral("0"));
    }
    void pridaj(const QString &kod, const QString &pocet)
    {
        const PovodRiadkov::Kontext k(t, povod_riadku(kod));
        pridaj_prvok(db, t, kod, pocet);
    }
    void pridaj(const QString &kod, long long pocet) { pridaj(kod, QString::number(pocet)); }
    void nastav(const QString &kod, const QString &pocet)
    {
        const PovodRiadkov::Kontext k(t, povod_riadku(kod));
        nastav_pocet_prvku(t, kod, pocet);
    }
    void nastav(const QString &kod, long long pocet) { nastav(kod, QString::number(pocet)); }
    // Blanks the row; later additions reuse it and the tidy-up drops it.
    void vycisti(const QString &kod)
    {
        const int r = riadok_prvku(t, kod);
        // Row 0 is the header, so only a row number above 0 counts as found.
        if (r > 0)
            t.VymazOblast(0, r, TPubStrGrid::MaxStlpcov - 1, r);
    }
    void vycisti_a_pridaj(const QString &kod, const QString &pocet)
    {
        vycisti(kod);
        pridaj(kod, pocet);
    }
    void uprav_dlzky() { uprav_dlzky_prieduchov(t, dn1, dn2); }

    // A slot length read leniently: unreadable text is 0.
    long long dlzka(int k) const { return text_na_cele(D[k]); }
    // The pieces of a slot are counted only with a length to divide by.
    bool ma_dlzku(int k, long long b) const
    {
        // After a refusal the caller adds nothing. A slot that was reset first therefore stays at
        // 0, and vycisti_prazdne_sloty blanks its row.
        if (b != 0)
            return true;
        ShowMessage(o.program().prostredie(),
                    QStringLiteral("Bežné metre: prvok >") + S[k] +
                        QStringLiteral("< má nulovú dĺžku, jeho počet sa nepripočítal."));
        return false;
    }

    void vycisti_prazdne_sloty();

    TFUMORA_systems &o;
    const Katalog &db;
    TPubStrGrid &t;
    const QString system;
    const QString S[6]; // slot codes 1 ... 5
    const QString D[6]; // slot lengths 1 ... 5
    const QString dn1;
    const QString dn2;
    const float h;     // required height in m (label)
    const long long H; // the same in mm
};

void Vypocet::nerez()
{
    if (!o.CH_BM_auto.Checked())
        return;

    // Greedy from the longest pipe: each slot fills what the previous left.
    for (int k = 1; k <= 3; ++k) {
        // The slots are not reset here, so pieces already in the table count towards the height.
        // With 5000 mm required, 400 held and pipes of 1000, 500 and 250, the 4600 missing give 4,
        // the 600 left give 1 and the last 100 give 0.
        if (S[k].isEmpty())
            continue;
        bool ok = false;
        const int d = D[k].trimmed().toInt(&ok);
        if (!ok)
            throw Zastav{QStringLiteral("Bežné metre: dĺžka prvku >") + S[k] +
                         QStringLiteral("< nie je celé číslo (>") + D[k] +
                         QStringLiteral("<), prepočet sa zastavil.")};
        // L8 must be read again for each slot, because it has to include the pipes the previous
        // pass added.
        pridaj(S[k], zaokruhli_065(vyska_cb() - L8(), d));
    }
    for (int k = 1; k <= 3; ++k)
        if (pocet_prvku(o.program().prostredie(), t, S[k]) < 1)
            vycisti(S[k]);

    // Clips: every element marked "s" needs one, every "o" brings its own.
    if (S[4].isEmpty())
        return;
    // The balance of clips is counts, not rows: a row marked "s" with count 7 and one marked "o"
    // with count 1 leave 6. It is taken after the pipes are settled, since their rows may carry
    // marks too.
    long long a = 0;
    for (int r = 1; r < t.RowCount(); ++r) {
        const QString znacka = t.Cells(spc::SPONA, r);
        if (znacka == QLatin1String("s"))
            a += zaokruhli(cislo(o.program().prostredie(), t.Cells(spc::POCET, r)));
        else if (znacka == QLatin1String("o"))
            a -= zaokruhli(cislo(o.program().prostredie(), t.Cells(spc::POCET, r)));
    }
    if (system == QLatin1String("FLEXA"))
        a += 1;
    if (jeden_z(system, {"TRIA DARA", "TRIA", "TRIA-RAL"})) {
        // Two of the clips are replaced by two pieces of the element named in the hint of
        // d_spona50. A balance of 6 thus becomes 4 from slot 4 and 2 of the other code.
        a -= 2;
        const QString k = o.d_spona50.Hint();
        reset(k);
        pridaj(k, QStringLiteral("2"));
    }
    // With a balance of 0 or less the row of slot 4 is left as it stands.
    if (a > 0) {
        reset(S[4]);
        pridaj(S[4], a);
    }
}

void Vypocet::keramika()
{
    // One extra shell block when d_tvarXX is ticked; it is added to the count after the division.
    const int c = o.d_tvarXX.Checked() ? 1 : 0;
    const bool omna = jeden_z(system, {"OMNA", "OMNA NOBILA"});
    const bool kombi = system == QLatin1String("OMNA-VENTA");
    const bool nobila = system == QLatin1String("OMNA NOBILA");
    const bool dn300 = dn1 == QLatin1String("300");

    // Shell blocks.
    if (!S[3].isEmpty()) {
        try {
            // The old block count has to go before L10 is summed. Otherwise the blocks of the last
            // run would be taken for height already filled.
            reset(S[3]);
        } catch (const std::exception &) {
        }
        const long long p = zvysok(L10());
        // Whole and half metres from 4 to 25 m take three blocks a metre from h itself, whatever
        // the table holds: 5.5 m gives Trunc(16.5) = 16. Other heights divide the missing length,
        // so 3900 mm over 335 is 11.64, which rounds to 12.
        if (!nobila && !dn300) {
            long long n = 0;
            // Above-roof cladding takes a taller block course.
            if (o.d_prisl2.Checked() || o.d_prisl3.Checked() || o.d_prisl7.Checked())
                n = podiel_zaokruhleny(p, 343) + c;
            else if (h >= 4 && h <= 25 && std::trunc(h * 2) == h * 2)
                n = static_cast<long long>(std::trunc(3 * h)) + c;
            else
                n = podiel_zaokruhleny(p, 335) + c;
            pridaj(S[3], n);
        } else {
            // DN 300 cuts the quotient instead of rounding it: 4700 over 240 is 19.58 and gives 19
            // blocks, where rounding would give 20.
            if (dn300)
                pridaj(S[3], podiel_cely(p, 240) + c);
            if (nobila)
                pridaj(S[3], podiel_zaokruhleny(p, 250) + c);
        }
    }

    // From here on each length column counts only its own flue.
    if (kombi && dn1 == dn2)
        uprav_dlzky_kombi(t, dn1, dn2);
    else
        uprav_dlzky();

    // A and B keep the flue lengths including the pipes just added; the counts per height further
    // down are taken from them. They stay 0 when the slot of that flue is empty.
    long long A = 0;
    long long B = 0;
    if (!kombi) {
        if (!S[2].isEmpty()) {
            reset(S[2]);
            // Two equal flues are both counted in column 8.
            const long long m = omna && dn1 == dn2 ? 2 : 1;
            if (system != QLatin1String("PYRA STEEL")) {
                // With two equal flues the missing length is shared evenly and the pieces doubled.
                // For H = 6000 and 2000 mm in column 8, p is (12000 - 2000) / 2 = 5000, so 1000 mm
                // pipes give 5 for one flue and 10 in all.
                long long p = m * H - L8();
                if (m == 2)
                    p /= 2;
                if (ma_dlzku(2, dlzka(2)))
                    pridaj(S[2], m * zaokruhli_nad_120(p, dlzka(2)));
            } else {
                QString e;
                if (dn1 == QLatin1String("160"))
                    e = QStringLiteral("10705");
                else if (dn1 == QLatin1String("180"))
                    e = QStringLiteral("10708");
                else if (dn1 == QLatin1String("200"))
                    e = QStringLiteral("10711");
                // One 500 mm pipe always, more where the 1000 mm pipes leave room.
                reset(e);
                pridaj(e, QStringLiteral("1"));
                // The long pipes come before the further short ones, which only fill the rest. If
                // 4300 mm are missing, 4300 / 950 is 4 with 500 left, below the 65 % limit of
                // 617.5, so 4 pipes are added and the short ones get what remains.
                pridaj(S[2], zaokruhli_065(H - L8(), 950));
                pridaj(e, zaokruhli_04(H - L8(), 441));
            }
            A = L8();
        }
        if (!S[4].isEmpty()) {
            // Without the reset the row keeps its count, L9 includes it, and only the difference
            // is added.
            if (omna && dn1 != dn2)
                reset(S[4]);
            if (ma_dlzku(4, dlzka(4)))
                pridaj(S[4], zaokruhli_nad_120(zvysok(L9()), dlzka(4)));
            B = L9();
        }
    } else {
        if (!S[2].isEmpty()) {
            reset(S[2]);
            if (ma_dlzku(2, dlzka(2)))
                pridaj(S[2], zaokruhli_nad_120(H - L8(), dlzka(2)));
            A = L8();
        }
        if (!S[4].isEmpty()) {
            reset(S[4]);
            if (ma_dlzku(4, dlzka(4)))
                pridaj(S[4], zaokruhli_nad_120(zvysok(L9()), dlzka(4)));
            B = L9();
        }
    }

    // Depends on the block count set above, so it must follow the shell: 15 blocks give 2 x 15 - 2
    // = 28.
    if (system == QLatin1String("PYRA STEEL"))
        nastav(S[1], 2LL * pocet_prvku(o.program().prostredie(), t, S[3]) - 2);

    if (nobila) {
        // One for each full 1020 mm and one more: 6000 mm gives 5 + 1 = 6, the same number for
        // both slots.
        const long long n = podiel_cely(H, 1020) + 1;
        nastav(S[1], n);
        nastav(S[5], n);
    }

    if (jeden_z(system, {"OMNA", "PYRA", "OMNA-VENTA"})) {
        const QString g = QStringLiteral("333");
        if (!S[1].isEmpty()) {
            const long long p = A;
            QString n;
            if (!dn300) {
                if (dn1 != dn2) {
                    n = pocet_po_333_jeden(o.program().prostredie(), p, g);
                } else {
                    // With equal DNs, A holds both flues, so one half is counted, doubled and
                    // corrected by k. For A = 12000, the half of 6000 gives 2 x 17 + 2 = 36, and 2
                    // x 36 - 4 = 68. For A = 10000 the half gives 30, and 2 x 30 - 2 = 58.
                    const int k = p < 11700 || (20000 < p && p < 24000) ? 2 : 4;
                    n = QString::number(
                        2LL * text_na_cele(pocet_po_333_dva(o.program().prostredie(), p / 2, g)) -
                        k);
                }
            } else {
                // The quotient may have a fraction and comes back as text, so it is read and
                // rounded to a whole count here: 3050 mm gives 305 - 15 = 290.
                n = QString::number(zaokruhli(
                    cislo(o.program().prostredie(),
                          delenie_minus_15(o.program().prostredie(), p, QStringLiteral("10")))));
            }
            nastav(S[1], n);
        }
        if (!S[5].isEmpty()) {
            const long long p = B;
            QString n;
            if (kombi) {
                bool ok = false;
                // The strict conversion separates a bad length from a length of 0, which
                // zaokruhli_065 answers with 0 pieces.
                const int d = D[5].toInt(&ok);
                if (!ok)
                    throw Zastav{QLatin1Char('\'') + D[5] +
                                 QStringLiteral("' is not a valid integer value")};
                n = QString::number(zaokruhli_065(p, d));
            } else {
                n = dn1 != dn2 ? pocet_po_333_jeden(o.program().prostredie(), p, g)
                               : pocet_po_333_dva(o.program().prostredie(), p, g);
            }
            nastav(S[5], n);
        }
    }

    if (system == QLatin1String("VENTA")) {
        // Counts from the whole height, not from what is missing, so the old count is reset before
        // the new one is added.
        const long long n = zaokruhli_065(H, dlzka(1));
        reset(S[1]);
        pridaj(S[1], n);
    }

    // Runs last, because the counts set above may themselves be 0 or negative.
    vycisti_prazdne_sloty();
}

void Vypocet::nobila_steel()
{
    const long long hcb = vyska_cb();
    // Frac(H_cb / 1000) in thousandths, compared exactly.
    const long long f = hcb % 1000;
    auto medzi = [f](long long od, long long po) {
        return od < f && f < po;
    };
    const int c = o.d_tvarXX.Checked() ? 1 : 0;

    if (!S[3].isEmpty()) {
        try {
            reset(S[3]);
        } catch (const std::exception &) {
        }
    }
    pridaj(S[3], podiel_zaokruhleny(zvysok(L10()), 250) + c);
    uprav_dlzky();

    // Spacers: one set a metre, less the first.
    try {
        // Round goes to the even neighbour on a tie: 5.5 m gives 6 - 1 = 5, but 4.5 m gives 4 - 1
        // = 3.
        const long long n = zaokruhli(h) - 1;
        vycisti_a_pridaj(maska(115), QString::number(n));
        if (o.dvojprieduch) {
            // With equal DNs row 116 is not cleared, so if both mask rows name one code, the
            // second addition raises the count just set.
            if (dn1 != dn2)
                vycisti(maska(116));
            pridaj(maska(116), n);
        }
    } catch (const std::exception &) {
    }

    const QString jeden = QStringLiteral("1");
    const QString dva = QStringLiteral("2");
    if (!o.dvojprieduch) {
        uprav_dlzky();
        // The fixed pieces of rows 111 and 113 go in first, because the pipes of row 109 are
        // counted from the length still missing after them.
        vycisti_a_pridaj(maska(111), medzi(450, 550) ? dva : jeden);
        vycisti_a_pridaj(maska(113), jeden);
        const long long p = hcb - L8();
        uprav_dlzky();
        pridaj(maska(109), zaokruhli_065(p, 1000));
        pridaj(maska(111), zaokruhli_065(hcb - L8(), 460));
    } else if (dn1 != dn2) {
        uprav_dlzky();
        vycisti_a_pridaj(maska(111), medzi(400, 600) ? dva : jeden);
        vycisti_a_pridaj(maska(113), jeden);
        // The lengths are split by flue again after the additions, so that L8 below, and L9 for
        // the second flue, read the new rows correctly.
        uprav_dlzky();
        pridaj(maska(109), zaokruhli_065(hcb - L8(), 1000));
        vycisti_a_pridaj(maska(112), medzi(400, 600) ? dva : jeden);
        vycisti_a_pridaj(maska(114), jeden);
        uprav_dlzky();
        pridaj(maska(110), zaokruhli_065(hcb - L9(), 1000));
    } else {
        vycisti_a_pridaj(maska(111), medzi(450, 550) ? QStringLiteral("4") : dva);
        vycisti_a_pridaj(maska(113), dva);
        // Column 8 holds both flues here, so half of it stands for one. With 6000 mm required and
        // 3000 in the column, 4500 / 1000 gives 4, because the rest of 500 is below 650, and 8
        // pipes are added.
        pridaj(maska(109), 2 * zaokruhli_065(hcb - L8() / 2, 1000));
    }

    vycisti_prazdne_sloty();
}

void Vypocet::kerama()
{
    if (!S[3].isEmpty()) {
        reset(S[3]);
        pridaj(S[3], podiel_zaokruhleny(zvysok(L10()), 330));
    }
    uprav_dlzky();
    if (!S[2].isEmpty()) {
        reset(S[2]);
        // Flue 1 rounds after adding 160 mm, unlike flue 2 below: 5400 missing with 1000 mm pieces
        // is 5.56 and gives 6, while 5300 is 5.46 and gives 5.
        if (ma_dlzku(2, dlzka(2)))
            pridaj(S[2], zaokruhli_plus_160(H - L8(), dlzka(2)));
    }
    if (!S[4].isEmpty()) {
        try {
            reset(S[4]);
        } catch (const std::exception &) {
            ShowMessage(o.program().prostredie(), QStringLiteral("Chyba 547"));
        }
        long long p = 0;
        try {
            p = zvysok(L9());
        } catch (const std::exception &) {
            ShowMessage(o.program().prostredie(), QStringLiteral("Chyba 548"));
        }
        try {
            if (ma_dlzku(4, dlzka(4)))
                pridaj(S[4], zaokruhli_nad_120(p, dlzka(4)));
        } catch (const std::exception &) {
            ShowMessage(o.program().prostredie(), QStringLiteral("Chyba 549"));
        }
    }

    // Plain rounding would take 5.5 to the even 6, so this height is caught by its label text and
    // gets 5. Other halves keep the rule: 6.5 gives 6 and 7.5 gives 8.
    const long long n = o.SPC_vyska_pozadovana.Caption() == QLatin1String("5,5") ? 5 : zaokruhli(h);
    nastav(S[1], n);
    nastav(S[5], n);

    vycisti_prazdne_sloty();
}

void Vypocet::vycisti_prazdne_sloty()
{
    try {
        // Blanks slot rows whose count is below 1, so that pieces which turned out not to be
        // needed do not stay in the table.
        for (int k = 1; k <= 5; ++k)
            if (!S[k].isEmpty() && pocet_prvku(o.program().prostredie(), t, S[k]) < 1)
                vycisti(S[k]);
    } catch (const std::exception &) {
        zaloguj_chybu(o.program().prostredie(), QStringLiteral("Chyba nulovania"));
    }
}

} // namespace

void Prepocet_bezne_metre(TFUMORA_systems &okno, const Katalog &katalog)
{
    TPubStrGrid &t = okno.Tabulka_specifikacie;
    if (t.RowCount() > 1)
        t.SetFixedRows(1);

    const QString &system = okno.otvoreny_system;
    Vypocet v(okno, katalog);
    try {
        // A system in none of the lists leaves the rows as they are. Pieces added before a stop
        // also remain, since nothing is rolled back.
        if (jeden_z(system,
                    {"TRIA DARA", "TRIA", "TRIA-RAL", "OVALA", "GASA", "AERA", "MONA", "FLEXA"}))
            v.nerez();
        else if (jeden_z(system,
                         {"OMNA NOBILA", "OMNA", "PYRA", "PYRA STEEL", "VENTA", "OMNA-VENTA"}))
            v.keramika();
        else if (system == QLatin1String("NOBILA STEEL"))
            v.nobila_steel();
        else if (system == QLatin1String("KERAMA"))
            v.kerama();
    } catch (const Zastav &z) {
        ShowMessage(okno.program().prostredie(), z.sprava);
    }
}

void Button10Click(TFUMORA_systems &okno, const Katalog &katalog)
{
    if (okno.CH_BM_auto.Checked())
        Prepocet_bezne_metre(okno, katalog);
}

void zapoj_bezne_metre(TFUMORA_systems &okno, const Katalog &katalog)
{
    // Both handlers hold references, so the window and the catalogue must outlive them. This hook
    // runs the calculation without looking at CH_BM_auto; the button checks it first.
    okno.op.Prepocet_bezne_metre = [&okno, &katalog] {
        Prepocet_bezne_metre(okno, katalog);
    };
    okno.Button10.OnClick = [&okno, &katalog] {
        Button10Click(okno, katalog);
    };
}

} // namespace fumora
