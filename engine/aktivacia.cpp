/*
 * Fills the specification mask for the open system and its DN: SPC_aktivuj_prvky finds the DN's
 * column in spec_TABULKA, then runs an Aktivacia through the panels one after another. A panel
 * step binds check boxes and radio buttons to rows of that column, corrects default ticks from the
 * window's choices, works out counts from the height and stacks the visible controls downwards.
 * The window itself is the shared state: ticks raise rebuilds that rewrite captions later steps
 * read, so the order of steps matters. The handlers at the end rebind single controls, recompute
 * counts or rerun the activation.
 */
#include "engine/aktivacia.h"

#include "engine/katalog.h"
#include "engine/maska_spec.h"
#include "engine/systemy.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"

#include <QFile>

#include <cmath>
#include <exception>
#include <initializer_list>
#include <utility>

namespace fumora {

namespace {

// The match is exact and case-sensitive: "OMNA" does not match "OMNA NOBILA". An empty name, or
// one that is not in the list, gives false.
bool jeden_z(const QString &system, std::initializer_list<const char *> systemy)
{
    for (const char *s : systemy)
        if (system == QLatin1String(s))
            return true;
    return false;
}

// A text that text_na_cislo rejects with EInOutError counts as 0, so one bad cell or count box
// cannot stop an activation. Code that divides by the result tests first that it is above 0.
float cislo(const Prostredie &p, const QString &text)
{
    try {
        return text_na_cislo(p, text);
    } catch (const EInOutError &) {
        return 0.0f;
    }
}

// The same text read in full precision (the label holds it as typed);
// whatever text_na_cislo does not read counts as 0.
long double cislo_presne(const Prostredie &p, const QString &text)
{
    const float f = cislo(p, text);
    if (f == 0.0f)
        return 0.0L;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? static_cast<long double>(d) : static_cast<long double>(f);
}

// Round: nearest, ties to even; Trunc: toward zero. Counts are whole numbers
// far inside long long.
QString zaokruhli(long double x)
{
    // By default nearbyint rounds ties to even: 2.5 gives "2" and 3.5 gives "4". Pack counts that
    // must not fall short add 0.499 first, so 2.33 becomes 2.829 and gives "3", while an exact 2
    // becomes 2.499 and stays "2".
    const long double r = std::nearbyint(x);
    // NaN, infinity and values past the limit become "0" before the cast, because converting a
    // floating value that does not fit long long is undefined.
    if (!std::isfinite(r) || std::fabs(r) > 9.0e15L)
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(r));
}

// Cuts the fraction off, so 2.9 gives "2": a started interval does not count yet. The bag
// formulas, where a started bag does count, add 1 afterwards.
QString odrez(long double x)
{
    const long double t = std::trunc(x);
    if (!std::isfinite(t) || std::fabs(t) > 9.0e15L)
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(t));
}

QString subor(const Prostredie &p, const QString &relativna)
{
    return p.subor(relativna);
}

// Names the control's type for the error texts of uloz_ovladac_na_panel. The casts are tried in
// turn, and a control that fits none of them is reported as TControl.
QString meno_triedy(const TOvladac &o)
{
    if (dynamic_cast<const TRadioButton *>(&o))
        return QStringLiteral("TRadioButton");
    if (dynamic_cast<const TCheckBox *>(&o))
        return QStringLiteral("TCheckBox");
    if (dynamic_cast<const TComboBox *>(&o))
        return QStringLiteral("TComboBox");
    if (dynamic_cast<const TLabel *>(&o))
        return QStringLiteral("TLabel");
    if (dynamic_cast<const TEdit *>(&o))
        return QStringLiteral("TEdit");
    if (dynamic_cast<const TImage *>(&o))
        return QStringLiteral("TImage");
    return QStringLiteral("TControl");
}

// Check boxes and radio buttons go through the same steps.
template <class T>
void nastav(TFUMORA_systems &okno, const Katalog &katalog, const QString &kod,
            const QString &predvolene, T &prvok)
{
    // An empty mask cell means the DN has no such part: the control is hidden and disabled, which
    // also keeps uloz_ovladac_na_panel from giving it room. Its hint, caption and tick stay as the
    // previous binding left them.
    const bool je = !kod.isEmpty();
    prvok.setVisible(je);
    prvok.setEnabled(je);
    if (!je)
        return;
    // The hint carries the element's code, and zaloguj_rury in bezne_metre reads it back from
    // there. It is set before the catalogue is asked, so it also holds a code that was not found.
    prvok.setHint(kod);
    if (katalog.Existuje_prvok(kod)) {
        // With a double flue the caption joins catalogue columns 6 and 8, otherwise it is column 8
        // alone, so okno.dvojprieduch must be settled before the first binding.
        QString caption = katalog.Text_Prvok_STLPEC(kod, 8);
        if (okno.dvojprieduch)
            caption = katalog.Text_Prvok_STLPEC(kod, 6) + QLatin1Char(' ') + caption;
        prvok.setCaption(caption);
        // Ticking raises the component's click, which rebuilds the specification.
        prvok.setChecked(predvolene != QLatin1String("0"));
    } else {
        // A code missing from the catalogue hides the control and tells the user, while the
        // activation goes on with the next one.
        prvok.Hide();
        prvok.setEnabled(false);
        ShowMessage(okno.program().prostredie(), kod + QStringLiteral(" nenašiel v databáze"));
    }
}

// One activation: the open system, its DN column and the shortcuts the
// sections share. Window state is read when a step needs it, since the
// rebuilds that ticks raise change some of it on the way.
struct Aktivacia
{
    TFUMORA_systems &o;
    const Katalog &katalog;
    QString system;
    // Column of spec_TABULKA for the chosen DN, copied from okno.DN_v_stlpci before the sections
    // run; they read their codes and amounts through it.
    int stlpec = 0;
    int v = 0;              // 1 with a ventilation shaft: some rows move down by one
    bool predbezna = false; // a pass the next one repeats

    // Cells takes the column first, then the row. The row numbers written into the sections must
    // match the layout of the mask table.
    QString bunka(int riadok) const { return o.spec_TABULKA.Cells(stlpec, riadok); }
    void viaz(TOvladac &c, int riadok) const
    {
        nastav_prvok_masky(o, katalog, o.spec_TABULKA, stlpec, c, riadok);
    }
    // Binds a component and shows its count box like it.
    void viaz(TCheckBox &c, int riadok, TComboBox &pocet) const
    {
        // The binding comes first, since it decides whether the check box is visible and the count
        // box copies that.
        viaz(c, riadok);
        pocet.setVisible(c.Visible());
    }
    // The default tick for the heading of a panel, such as d_zalozenie or d_ukoncenie, in the
    // systems where that heading is not simply ticked or unticked.
    bool K() const { return o.CHB_kompl_dozstava.Checked(); }
    // The required height as the last rebuild wrote it; the rebuilds that
    // bindings raise rewrite it on the way, so it is read afresh each time.
    QString vp() const { return o.SPC_vyska_pozadovana.Caption(); }
    // A caption that is not a number gives height 0, which takes the counts per metre to their
    // lowest values.
    long double h() const
    {
        return static_cast<long double>(cislo(o.program().prostredie(), vp()));
    }
    bool je(const char *s) const { return system == QLatin1String(s); }

    // Stacks the controls from hore with the gap; returns the running top.
    int uloz(int hore, int medzera, std::initializer_list<TOvladac *> ovladace) const
    {
        // The parameter hore is a copy that grows with each control given room, so the caller has
        // to go on from the returned value. From 20 with a gap of 3, two shown controls 17 high
        // get the tops 23 and 43, and the result is 60. A hidden control between them would leave
        // no gap.
        for (TOvladac *c : ovladace)
            uloz_ovladac_na_panel(o.program().prostredie(), hore, medzera, *c);
        return hore;
    }
    static void skry(std::initializer_list<TOvladac *> ovladace)
    {
        // Hiding does not touch Enabled; being invisible is enough to lose the place on the panel.
        for (TOvladac *c : ovladace)
            c->Hide();
    }
    static void k_prvku(TOvladac &pocet, const TOvladac &prvok, int posun = 0)
    {
        // Reads the top the control has at this moment, so a count box lines up with the new
        // position just when this follows the stacking. A positive posun lifts the box by that
        // many pixels.
        pocet.setTop(prvok.Top() - posun);
    }

    void bezne_metre();
    void zalozenie();
    void napojenie();
    void ukotvenie();
    void prestupy();
    void ukoncenie();
    void kolena();
    void prislusenstvo_flexa();
    void prislusenstvo();
    void prislusenstvo_keramika();
    void prislusenstvo_kerama();
    // The closure counts that follow the built height.
    void podla_postavenej_vysky(bool dn2);
    void redukcie();
    void volba_redukcie(int hore);
};

// Binds the five pipe and insulation controls, stacks them and unticks the group. The rows depend
// on the system, the buttons rb_t1 to rb_t6, the shaft and the double flue; where several bindings
// of one control follow each other, the last one gives its code.
void Aktivacia::bezne_metre()
{
    // Writes the five bound codes, taken from the hints, into the log as one text joined by
    // asterisks.
    auto zaloguj_rury = [this] {
        zaloguj_chybu(o.program().prostredie(),
                      o.dRura_250mm.Hint() + QLatin1Char('*') + o.dRura_500mm.Hint() +
                          QLatin1Char('*') + o.d_rura2.Hint() + QLatin1Char('*') +
                          o.dRura_1000mm.Hint() + QLatin1Char('*') + o.d_izo2.Hint());
    };

    if (je_nerez(system)) {
        viaz(o.dRura_250mm, 6);
        viaz(o.dRura_500mm, 7);
        viaz(o.dRura_1000mm, 8);
        skry({&o.d_rura2, &o.d_izo2});
        // FLEXA repeats the first binding: with rrJP ticked the control stays on row 6, otherwise
        // it takes its code from row 9.
        if (je("FLEXA"))
            viaz(o.dRura_250mm, o.rrJP.Checked() ? 6 : 9);
    }
    if (je_keramika(system)) {
        // With a shaft v is 1, so this reads row 7 instead of row 6.
        viaz(o.dRura_250mm, 6 + v);
        viaz(o.dRura_500mm, 15);
        viaz(o.d_rura2, 16);
        // With rb_t1 both controls read row 8 and so carry the same code; otherwise they take rows
        // 9 and 10.
        if (o.rb_t1.Checked()) {
            viaz(o.dRura_1000mm, 8);
            viaz(o.d_izo2, 8);
        } else {
            viaz(o.dRura_1000mm, 9);
            viaz(o.d_izo2, 10);
        }
        zaloguj_rury();
    }
    if (je("KERAMA")) {
        const bool jeden = !o.dvojprieduch;
        // Later bindings of the same control replace earlier ones.
        if (jeden && o.rb_t1.Checked()) {
            viaz(o.dRura_250mm, 6);
            const QString dn = o.SPC_CB_din.Text();
            // These two diameters take both codes from row 8; with other diameters d_izo2 reads
            // row 10 and dRura_1000mm row 9.
            if (dn == QLatin1String("160/160") || dn == QLatin1String("180/180")) {
                viaz(o.d_izo2, 8);
                viaz(o.dRura_1000mm, 8);
            } else {
                viaz(o.d_izo2, 10);
                viaz(o.dRura_1000mm, 9);
            }
        }
        const TRadioButton *typy[] = {&o.rb_t2, &o.rb_t3, &o.rb_t4, &o.rb_t5, &o.rb_t6};
        // The position in typy gives the rows: rb_t2 reads 100 and 106, rb_t4 reads 102 and 108,
        // rb_t6 reads 104 and 110. Reordering the array would bind other parts.
        for (int i = 0; i < 5; ++i) {
            if (jeden && typy[i]->Checked()) {
                viaz(o.dRura_250mm, 100 + i);
                viaz(o.d_izo2, 106 + i);
                viaz(o.dRura_1000mm, 9);
            }
        }
        if (o.dvojprieduch) {
            viaz(o.dRura_250mm, 6);
            viaz(o.d_izo2, 10);
            viaz(o.dRura_1000mm, 9);
        }
        // The shaft comes after the types so that its rows override theirs. With a double flue it
        // changes nothing here.
        if (o.vetracia_sachta && jeden) {
            viaz(o.dRura_250mm, 7);
            viaz(o.d_izo2, 105);
            viaz(o.dRura_1000mm, 9);
        }
        // Ticked whatever column 7 says, so it has to follow the bindings above, which set the
        // default.
        o.dRura_250mm.setChecked(true);
        viaz(o.dRura_500mm, 15);
        viaz(o.d_rura2, 16);
        zaloguj_rury();
    }
    const int hore =
        uloz(20, 3, {&o.dRura_250mm, &o.dRura_500mm, &o.dRura_1000mm, &o.d_rura2, &o.d_izo2});
    // The caption holds the end of the stacked controls plus a margin as text: a running top of 60
    // gives "65". The other sections fill their LA_m labels in the same way, some with another
    // margin.
    o.LA_m_bm.setCaption(QString::number(hore + 5));
    o.d_bezne_metre.setChecked(false);
}

// The four branches test groups of systems that do not overlap, so at most one of them runs. It
// sets the heading's tick, binds its rows, places what is visible and writes the height label; the
// lines after the branches serve whichever ran.
void Aktivacia::zalozenie()
{
    if (je_keramika(system)) {
        // VENTA and OMNA-VENTA are ticked outright, the other ceramic systems follow K().
        o.d_zalozenie.setChecked(je_prepojenych_pat(system) ? K() : true);
        o.dCB_vynasaci_diel.setText(QStringLiteral("1"));
        o.dCB_vynasaci_diel.Hide();
        viaz(o.d_miska1, 25);
        viaz(o.d_miska_2, 26);
        viaz(o.d_sifon_DN1, 110);
        viaz(o.d_sifon_DN2, 111);
        viaz(o.d_sokel_DN1, 112);
        viaz(o.d_sokel_DN2, 113);
        viaz(o.d_konzola, 13);
        viaz(o.d_vynasaci_diel, 14);
        viaz(o.d_jimkaventa, 22);
        viaz(o.d_tvarXX, 6 + v);
        // In the ceramic systems d_tvarXX reads the same row as dRura_250mm in bezne_metre. The
        // binding may have ticked it by default, so the tick is taken back here.
        o.d_tvarXX.setChecked(false);
        const int hore =
            uloz(19, 3,
                 {&o.d_miska1, &o.d_sifon_DN1, &o.d_sokel_DN1, &o.d_miska_2, &o.d_sifon_DN2,
                  &o.d_sokel_DN2, &o.d_konzola, &o.d_vynasaci_diel, &o.d_jimkaventa, &o.d_tvarXX});
        o.LA_m_zalozenie.setCaption(QString::number(hore + 5));
        o.LA_zalozeni_t1.Hide();
    }
    if (je("KERAMA")) {
        o.d_zalozenie.setChecked(K());
        o.dCB_vynasaci_diel.setText(QStringLiteral("1"));
        o.dCB_vynasaci_diel.Hide();
        viaz(o.d_miska1, 25);
        viaz(o.d_miska_2, 26);
        viaz(o.d_konzola, 13);
        viaz(o.d_vynasaci_diel, 14);
        viaz(o.d_jimkaventa, 22);
        // The choice of rb_zal2, and of rb_zal3 below, replaces the default from column 7, so
        // these ticks are set after the bindings.
        o.d_jimkaventa.setChecked(o.rb_zal2.Checked());
        viaz(o.d_tvarXX, 17);
        o.d_tvarXX.setChecked(o.rb_zal3.Checked());
        const int hore = uloz(19, 3,
                              {&o.d_miska1, &o.d_miska_2, &o.d_konzola, &o.d_vynasaci_diel,
                               &o.d_jimkaventa, &o.d_tvarXX});
        o.LA_m_zalozenie.setCaption(QString::number(hore + 5));
        o.LA_zalozeni_t1.Hide();
    }
    if (je_trojplast(system)) {
        skry({&o.d_miska_2, &o.d_jimkaventa});
        o.d_zalozenie.setChecked(K());
        viaz(o.d_miska1, 15);
        viaz(o.d_konzola, 16);
        viaz(o.d_vynasaci_diel, 17);
        viaz(o.d_jimkaventa, 102);
        viaz(o.d_miska_2, 107);
        viaz(o.d_konzola2, 20);
        o.dCB_vynasaci_diel.setVisible(o.d_vynasaci_diel.Visible());
        o.dimenz_D.setText(bunka(83));
        // One load-bearing part every D metres of height.
        const float d = cislo(o.program().prostredie(), bunka(83));
        if (d > 0.0f) {
            // A height of 10 with D = 4 gives 2.5, cut to 2, and ticks the part; a height of 3
            // gives 0 and leaves the tick to column 7. An unreadable or zero D skips the whole
            // step, which also avoids dividing by zero.
            const long double n = std::trunc(
                static_cast<long double>(cislo(o.program().prostredie(), o.SPC_CB_vyska.Text())) /
                d);
            o.dCB_vynasaci_diel.setText(odrez(n));
            if (n >= 1)
                o.d_vynasaci_diel.setChecked(true);
        }
        // The box must not stay at zero: a result of 0, or a text that is no number, becomes "1".
        if (cislo(o.program().prostredie(), o.dCB_vynasaci_diel.Text()) <= 0.0f)
            o.dCB_vynasaci_diel.setText(QStringLiteral("1"));
        o.LA_zalozeni_t1.Show();
        const int hore = uloz(19, 3,
                              {&o.d_miska1, &o.d_konzola, &o.d_konzola2, &o.d_vynasaci_diel,
                               &o.d_jimkaventa, &o.d_miska_2});
        o.LA_zalozeni_t1.setTop(o.d_miska_2.Top() + 12);
        k_prvku(o.dCB_vynasaci_diel, o.d_vynasaci_diel);
        o.LA_m_zalozenie.setCaption(QString::number(hore + 2));
    }
    // These systems use the same parts on other rows and have no height rule: the count is fixed
    // at 1 and its box hidden.
    if (jeden_z(system, {"FLEXA", "MONA", "GASA", "AERA", "OVALA"})) {
        skry({&o.d_miska_2, &o.d_jimkaventa});
        o.d_zalozenie.setChecked(K());
        viaz(o.d_miska1, 15);
        viaz(o.d_konzola, 16);
        viaz(o.d_vynasaci_diel, 17);
        viaz(o.d_miska_2, 21);
        viaz(o.d_konzola2, 22);
        o.dCB_vynasaci_diel.setText(QStringLiteral("1"));
        o.dCB_vynasaci_diel.Hide();
        o.LA_zalozeni_t1.Hide();
        const int hore = uloz(
            19, 3, {&o.d_miska1, &o.d_konzola, &o.d_vynasaci_diel, &o.d_konzola2, &o.d_miska_2});
        k_prvku(o.dCB_vynasaci_diel, o.d_vynasaci_diel);
        o.LA_m_zalozenie.setCaption(QString::number(hore + 2));
    }
    // The distance D stands beside its caption.
    o.dimenz_D.setVisible(o.LA_zalozeni_t1.Visible());
    o.dimenz_D.setTop(o.LA_zalozeni_t1.Top());
}

// Begins by hiding the listed controls, so that parts bound for the previous system do not stay
// visible. Steel systems are then handled in a block that returns, KERAMA and the ceramic systems
// go on below it, and a system in neither group leaves between the two.
void Aktivacia::napojenie()
{
    skry({&o.d_napo90,
          &o.d_izo_z90,
          &o.d_napo45,
          &o.d_izo_z45,
          &o.d_napo90_2,
          &o.dVentatesnenie,
          &o.d_izo_z902,
          &o.d_napo45_2,
          &o.d_izo_z452,
          &o.d_dvierkovy_diel,
          &o.d_dvierka,
          &o.d_dvierkovy_diel2,
          &o.d_dvierka2,
          &o.d_dvierka3,
          &o.dVentaUzaver,
          &o.dSifon,
          &o.D_dvierka_zadna_cast,
          &o.d_prechod_jednoplast1,
          &o.d_prechod_jednoplast2,
          &o.d_predlz3,
          &o.d_predlz4});

    if (je_nerez(system)) {
        o.dCBnapojeni_pocet.setText(QStringLiteral("1"));
        o.d_napojenie.setChecked(K());
        viaz(o.d_napo90, 18);
        viaz(o.d_napo45, 19);
        // The angle chosen with the PP buttons overrides the tick the binding took from column 7,
        // so these two lines must follow the bindings.
        o.d_napo90.setChecked(o.PP_1rb90.Checked());
        o.d_napo45.setChecked(o.PP_1rb45.Checked());
        viaz(o.d_dvierkovy_diel, 24);
        o.dCB_dvierka.setText(QStringLiteral("1"));
        viaz(o.d_dvierka, 25);
        viaz(o.D_dvierka_zadna_cast, 26);
        viaz(o.d_prechod_jednoplast1, 27);
        viaz(o.d_prechod_jednoplast2, 28);
        viaz(o.d_predlz3, 20);
        // For the TRIA systems the angle also picks the transition part: 90 ticks
        // d_prechod_jednoplast1, 45 ticks d_prechod_jednoplast2, and the other one is unticked.
        if (je_trojplast(system)) {
            if (o.d_napo90.Checked()) {
                o.d_prechod_jednoplast1.setChecked(true);
                o.d_prechod_jednoplast2.setChecked(false);
            }
            if (o.d_napo45.Checked()) {
                o.d_prechod_jednoplast2.setChecked(true);
                o.d_prechod_jednoplast1.setChecked(false);
            }
        }
        // The length box picks the row of d_prechod_jednoplast1 in dcb_predlzenieClick, so it is
        // shown together with that part, and just for FLEXA and MONA.
        o.dcb_predlzenie.setVisible(o.d_prechod_jednoplast1.Visible() &&
                                    jeden_z(system, {"FLEXA", "MONA"}));
        k_prvku(o.dcb_predlzenie, o.d_prechod_jednoplast1, 2);
        o.dCB_dvierka.setVisible(o.d_dvierkovy_diel.Visible());
        // d_dvierkovy_diel2 was hidden at the start and is not bound for steel, so its count box
        // is hidden here too.
        o.dCB_dvierka2.setVisible(o.d_dvierkovy_diel2.Visible());
        int hore = 18;
        for (TOvladac *c : {&o.d_napo90, &o.d_napo45, &o.d_dvierkovy_diel})
            uloz_ovladac_na_panel(o.program().prostredie(), hore, 3, *c);
        k_prvku(o.dCB_dvierka, o.d_dvierkovy_diel);
        hore = uloz(hore, 3,
                    {&o.d_dvierka, &o.D_dvierka_zadna_cast, &o.d_prechod_jednoplast1,
                     &o.d_prechod_jednoplast2, &o.d_predlz3});
        o.LA_m_napojenie.setCaption(QString::number(hore + 5));
        return;
    }

    const bool kerama = je("KERAMA");
    if (!kerama && !je_keramika(system))
        return;
    const bool venta = je("VENTA");
    const bool kombi = je("OMNA-VENTA");
    o.dCBnapojeni_pocet.setText(QStringLiteral("1"));
    if (kerama)
        o.d_napojenie.setChecked(K());
    else
        o.d_napojenie.setChecked(je_prepojenych_pat(system) ? K() : true);
    viaz(o.d_napo45, 18);
    viaz(o.d_napo45_2, 19);
    viaz(o.d_napo90, 20);
    viaz(o.d_napo90_2, 21);
    viaz(o.d_izo_z45, 55);
    viaz(o.d_izo_z452, 56);
    viaz(o.d_izo_z90, 57);
    viaz(o.d_izo_z902, 58);
    // These two systems take the number of connections from PP_pocet_napojeni; in the others the
    // count stays at the 1 set above.
    if (venta || kombi) {
        o.dCBnapojeni_pocet.Show();
        o.dCBnapojeni_pocet.setText(o.PP_pocet_napojeni.Text());
        o.dCBnapojeni_pocet.setHint(QStringLiteral("Počet napojení"));
    }
    // KERAMA takes the angles from its own tab.
    const TRadioButton &n90 = kerama ? o.rb90 : o.PP_1rb90;
    const TRadioButton &n45 = kerama ? o.rb45 : o.PP_1rb45;
    const TRadioButton &n90_2 = kerama ? o.rb90_2 : o.PP_2rb90;
    const TRadioButton &n45_2 = kerama ? o.rb45_2 : o.PP_2rb45;
    // The connection follows its angle button and the insulation follows the connection, so one
    // chosen angle brings both parts. The order within each pair matters, because the second line
    // reads the tick the first has just set.
    o.d_napo90.setChecked(n90.Checked());
    o.d_izo_z90.setChecked(o.d_napo90.Checked());
    o.d_napo45.setChecked(n45.Checked());
    o.d_izo_z45.setChecked(o.d_napo45.Checked());
    o.d_napo90_2.setChecked(n90_2.Checked());
    o.d_izo_z902.setChecked(o.d_napo90_2.Checked());
    o.d_napo45_2.setChecked(n45_2.Checked());
    o.d_izo_z452.setChecked(o.d_napo45_2.Checked());

    // Two cleaning pieces from 9 m of required height, as the rebuilds the
    // bindings raise have just written it.
    auto vysoky = [this] {
        // A required height of 9 gives two pieces, 8.5 gives one. The caption is read at each
        // call, so the second use sees what the bindings in between have written.
        return cislo(o.program().prostredie(), o.SPC_vyska_pozadovana.Caption()) >= 9.0f;
    };
    const QString dva = QStringLiteral("2");
    const QString jeden = QStringLiteral("1");
    viaz(o.d_dvierkovy_diel, 23);
    o.dCB_dvierka.setText(jeden);
    viaz(o.d_dvierka, 27);
    if (!venta && vysoky())
        o.dCB_dvierka.setText(dva);
    o.dCB_dvierka.setVisible(o.d_dvierkovy_diel.Visible());
    // VENTA keeps a count of 1 at any height and hides the box. This must follow the line above,
    // which shows the box along with the bound part.
    if (venta) {
        o.dCB_dvierka.setText(jeden);
        o.dCB_dvierka.Hide();
    }
    o.dCB_dvierka.setHint(QStringLiteral("Počet čistiacich kusov + dvierka... DN") +
                          o.SPC_DN1.Caption());
    viaz(o.d_dvierkovy_diel2, 24);
    o.dCB_dvierka2.setText(!venta && vysoky() ? dva : jeden);
    o.dCB_dvierka2.setVisible(o.d_dvierkovy_diel2.Visible());
    // OMNA-VENTA treats its second count as VENTA treats the first: fixed at 1 and hidden, even
    // from 9 m up.
    if (kombi) {
        o.dCB_dvierka2.setText(jeden);
        o.dCB_dvierka2.Hide();
    }
    viaz(o.d_dvierka2, 28);
    o.dCB_dvierka2.setHint(QStringLiteral("Počet čistiacich kusov + dvierka... DN") +
                           o.SPC_DN2.Caption());
    viaz(o.d_predlz3, 29);
    viaz(o.d_predlz4, 30);
    viaz(o.d_dvierka3, 31);
    viaz(o.dVentatesnenie, 32);
    viaz(o.dVentaUzaver, 33);
    // KERAMA has no rows for the six extension controls. The same test guards their stacking at
    // the end of the method, and the two places must agree.
    if (!kerama) {
        viaz(o.d_predlzenie_L300_1, 43);
        viaz(o.d_predlzenie_L300_2, 44);
        viaz(o.d_predlzenie_L500_1, 46);
        viaz(o.d_predlzenie_L500_2, 47);
        viaz(o.d_predlzenie_L1000_1, 49);
        viaz(o.d_predlzenie_L1000_2, 50);
    }

    int hore = uloz(19, 3, {&o.d_napo90, &o.d_izo_z90, &o.d_napo45, &o.d_izo_z45});
    // The extra 3 sets a group slightly apart. Each call goes on from the returned top, so the
    // calls must stay in the order of the panel, and a count box is aligned after its part has
    // been placed.
    hore = uloz(hore + 3, 3, {&o.d_napo90_2});
    k_prvku(o.dCBnapojeni_pocet, o.d_napo90_2);
    hore = uloz(hore, 3, {&o.dVentatesnenie, &o.d_izo_z902});
    hore = uloz(hore + 3, 3, {&o.d_napo45_2, &o.d_izo_z452, &o.d_dvierkovy_diel, &o.d_dvierka});
    k_prvku(o.dCB_dvierka, o.d_dvierkovy_diel);
    hore = uloz(hore, 3, {&o.d_dvierkovy_diel2, &o.d_dvierka2});
    k_prvku(o.dCB_dvierka2, o.d_dvierkovy_diel2);
    hore = uloz(hore, 3,
                {&o.d_dvierka3, &o.dVentaUzaver, &o.dSifon, &o.D_dvierka_zadna_cast,
                 &o.d_prechod_jednoplast1, &o.d_prechod_jednoplast2, &o.d_predlz3, &o.d_predlz4});
    if (!kerama)
        hore = uloz(hore, 3,
                    {&o.d_predlzenie_L300_1, &o.d_predlzenie_L300_2, &o.d_predlzenie_L500_1,
                     &o.d_predlzenie_L500_2, &o.d_predlzenie_L1000_1, &o.d_predlzenie_L1000_2});
    o.LA_m_napojenie.setCaption(QString::number(hore + 5));
}

void Aktivacia::ukotvenie()
{
    const std::pair<TCheckBox *, TComboBox *> s_poctom[] = {
        {&o.d_spona250, &o.dCBspona250},
        {&o.d_objimka_kotviaca, &o.dCB_objimka_k},
        {&o.d_objimka_prestavitelna, &o.dCB_objimka_p},
        {&o.d_objimka_prestavitelna2, &o.dCB_objimka_p2}};
    skry({&o.d_spona90, &o.d_spona50, &o.d_spona74});
    // Parts and count boxes are hidden before the system is tested, so a system without this panel
    // keeps none of them visible from the last one.
    for (const auto &[prvok, pocet] : s_poctom) {
        prvok->Hide();
        pocet->Hide();
    }
    // OVALA and the ceramic systems have no anchoring panel.
    if (!jeden_z(system, {"FLEXA", "MONA", "GASA", "AERA"}) && !je_trojplast(system)) {
        o.MASKA_panel_nerez_ukotvenie.Hide();
        return;
    }
    o.MASKA_panel_nerez_ukotvenie.Show();
    o.d_spony.setChecked(K());
    viaz(o.d_spona90, 35);
    viaz(o.d_spona50, 37);
    viaz(o.d_spona74, 40);
    viaz(o.d_spona250, 39, o.dCBspona250);
    viaz(o.d_objimka_kotviaca, 43, o.dCB_objimka_k);
    viaz(o.d_objimka_prestavitelna, 41, o.dCB_objimka_p);
    viaz(o.d_objimka_prestavitelna2, 52, o.dCB_objimka_p2);
    // One adjustable clamp every A metres of height.
    const QString a = bunka(80);
    const float rozostup = cislo(o.program().prostredie(), a);
    if (rozostup > 0.0f) {
        // A height of 10 with a spacing of 4 gives 2.5, cut to 2. Both adjustable clamps get the
        // same number, and the hint names the spacing. With a zero or unreadable spacing the
        // counts and hints stay as they were.
        const QString n =
            odrez(static_cast<long double>(cislo(o.program().prostredie(), o.SPC_CB_vyska.Text())) /
                  rozostup);
        o.dCB_objimka_p.setText(n);
        o.dCB_objimka_p2.setText(n);
        const QString hint = QStringLiteral("Doporučované každých ") + a + QStringLiteral(" m");
        o.dCB_objimka_p.setHint(hint);
        o.dCB_objimka_p2.setHint(hint);
        // From one clamp up the first adjustable clamp is ticked over its default; MONA gets the
        // count without this tick.
        if (!je("MONA") && cislo(o.program().prostredie(), o.dCB_objimka_p.Text()) >= 1.0f)
            o.d_objimka_prestavitelna.setChecked(true);
    }
    int hore = uloz(20, 3, {&o.d_spona90, &o.d_spona50, &o.d_spona74, &o.d_spona250});
    k_prvku(o.dCBspona250, o.d_spona250);
    hore = uloz(hore, 3,
                {&o.d_objimka_kotviaca, &o.d_objimka_prestavitelna, &o.d_objimka_prestavitelna2});
    o.LA_m_spony.setCaption(QString::number(hore + 5));
    k_prvku(o.dCB_objimka_k, o.d_objimka_kotviaca);
    k_prvku(o.dCB_objimka_p, o.d_objimka_prestavitelna);
    k_prvku(o.dCB_objimka_p2, o.d_objimka_prestavitelna2);
    // FLEXA overrides the tick that K() may have set above, so d_spony ends unticked for it.
    if (je("FLEXA"))
        o.d_spony.setChecked(false);
}

void Aktivacia::prestupy()
{
    // The order of the array is the order of the mask rows: d_prestup20 reads row 45, d_prestup50
    // row 47 and d_prestup50o row 50.
    TRadioButton *const prestupy[] = {&o.d_prestup20,  &o.d_prestup35,  &o.d_prestup50,
                                      &o.d_prestup20o, &o.d_prestup35o, &o.d_prestup50o};
    o.MASKA_panel_nerez_prestupy.Hide();
    for (TRadioButton *rb : prestupy)
        rb->Hide();
    if (je_trojplast(system) || je("AERA")) {
        o.MASKA_panel_nerez_prestupy.Show();
        o.d_prestupy.setChecked(false);
        for (int i = 0; i < 6; ++i)
            viaz(*prestupy[i], 45 + i);
        int hore = 20;
        // The method uloz takes an initializer list, which an array cannot be passed as, so the
        // buttons are stacked in a loop of their own.
        for (TRadioButton *rb : prestupy)
            uloz_ovladac_na_panel(o.program().prostredie(), hore, 3, *rb);
        o.LA_m_prestupi.setCaption(QString::number(hore + 5));
    }
    if (jeden_z(system, {"MONA", "GASA", "OVALA"}))
        o.MASKA_panel_nerez_prestupy.Hide();
    if (je_trojplast(system))
        o.MASKA_panel_nerez_prestupy.Show();
}

void Aktivacia::ukoncenie()
{
    skry({&o.d_Meidinger, &o.d_Meidinger2, &o.d_kominove_ustie, &o.d_kominove_ustie2,
          &o.d_protidazdova_manzeta});
    // A system that takes none of the branches leaves this at 20, so the label becomes 25 with the
    // five controls hidden.
    int hore = 20;
    if (je_nerez(system)) {
        o.d_ukoncenie.setChecked(K());
        // The systems share this control and the ceramic ones colour it red, so the colour has to
        // be set back here.
        o.d_Meidinger2.setFontColor(QColor());
        viaz(o.d_Meidinger, 55);
        viaz(o.d_Meidinger2, 56);
        viaz(o.d_kominove_ustie, 57);
        viaz(o.d_protidazdova_manzeta, 58);
        hore =
            uloz(hore, 3,
                 {&o.d_Meidinger, &o.d_Meidinger2, &o.d_kominove_ustie, &o.d_protidazdova_manzeta});
    } else if (je_keramika(system)) {
        o.d_ukoncenie.setChecked(je_prepojenych_pat(system) ? K() : true);
        viaz(o.d_Meidinger, 34);
        viaz(o.d_Meidinger2, 35);
        o.d_Meidinger2.setFontColor(QColor(Qt::red));
        viaz(o.d_kominove_ustie, 36);
        viaz(o.d_kominove_ustie2, 37);
        // A shaft moves this part one row down, from 40 to 41.
        viaz(o.d_protidazdova_manzeta, 40 + v);
        hore = uloz(hore, 3,
                    {&o.d_Meidinger, &o.d_Meidinger2, &o.d_kominove_ustie, &o.d_kominove_ustie2,
                     &o.d_protidazdova_manzeta});
    } else if (je("KERAMA")) {
        o.d_ukoncenie.setChecked(K());
        o.d_Meidinger2.setFontColor(QColor());
        // For KERAMA the shaft moves d_Meidinger from row 34 to 35. d_Meidinger2 is not bound in
        // this branch and stays hidden.
        viaz(o.d_Meidinger, 34 + v);
        viaz(o.d_kominove_ustie, 36);
        viaz(o.d_kominove_ustie2, 37);
        viaz(o.d_protidazdova_manzeta, 40 + v);
        hore = uloz(
            hore, 3,
            {&o.d_Meidinger, &o.d_kominove_ustie, &o.d_kominove_ustie2, &o.d_protidazdova_manzeta});
    }
    o.LA_m_ukoncenie.setCaption(QString::number(hore + 5));
}

void Aktivacia::kolena()
{
    // The order of the pairs fixes the rows, because riadok counts up from 60 in the binding loop:
    // d_koleno90 reads row 60, d_koleno45 row 61 and d_koleno30n row 65. A new pair in the middle
    // would shift the ones after it.
    const std::pair<TCheckBox *, TComboBox *> kolena[] = {
        {&o.d_koleno90, &o.dCB_kol90},      {&o.d_koleno45, &o.dCB_kol45},
        {&o.d_koleno30, &o.dCB_kol30},      {&o.d_koleno90sko, &o.dCB_kol90s},
        {&o.d_koleno90n, &o.dCB_koleno90n}, {&o.d_koleno30n, &o.dCB_koleno30n}};
    for (const auto &[prvok, pocet] : kolena) {
        prvok->Hide();
        pocet->Hide();
    }
    if (!je_nerez(system)) {
        o.MASKA_panel_nerez_kolena.Hide();
        return;
    }
    o.MASKA_panel_nerez_kolena.Show();
    o.d_Kolena.setChecked(false);
    int riadok = 60;
    for (const auto &[prvok, pocet] : kolena)
        viaz(*prvok, riadok++, *pocet);
    int hore = 20;
    for (const auto &[prvok, pocet] : kolena) {
        uloz_ovladac_na_panel(o.program().prostredie(), hore, 3, *prvok);
        k_prvku(*pocet, *prvok);
    }
    o.LA_m_kolena.setCaption(QString::number(hore + 5));
}

void Aktivacia::prislusenstvo_flexa()
{
    // The panel is unticked and hidden before the system is tested, so for other systems the early
    // return is enough to clear it.
    o.d_prislusenstvo_FLEXA.setChecked(false);
    o.MASKA_panel_nerez_prisl_FLEXA.Hide();
    if (!je("FLEXA"))
        return;
    o.d_prislusenstvo_FLEXA.setChecked(true);
    o.MASKA_panel_nerez_prisl_FLEXA.Show();
    viaz(o.d_prisl_flexa_1, 107);
    viaz(o.d_prisl_flexa_2, 108);
    // Starts on row 109, the row for length 150; dcb_prisl_DLZClick moves the control to the rows
    // of the other lengths.
    viaz(o.d_prisl_flexa_3, 109);
    o.dcb_prisl_DLZ.setVisible(o.d_prisl_flexa_3.Visible());
    viaz(o.d_prisl_flexa_6, 112);
    viaz(o.d_prisl_flexa_7, 113);
    int hore = uloz(20, 3, {&o.d_prisl_flexa_1, &o.d_prisl_flexa_2, &o.d_prisl_flexa_3});
    k_prvku(o.dcb_prisl_DLZ, o.d_prisl_flexa_3);
    // d_prisl_flexa_4 and d_prisl_flexa_5 are not bound here; they take room if they are visible
    // and enabled at this point.
    hore = uloz(hore, 3,
                {&o.d_prisl_flexa_4, &o.d_prisl_flexa_5, &o.d_prisl_flexa_6, &o.d_prisl_flexa_7});
    o.LA_m_prisl_FLEXA.setCaption(QString::number(hore + 5));
}

// Ceramic systems and KERAMA go to methods of their own, because they use the same controls with
// other rows and work out counts from the height. The rest of this method serves the steel
// systems, whose counts it does not compute.
void Aktivacia::prislusenstvo()
{
    if (je_keramika(system)) {
        prislusenstvo_keramika();
        return;
    }
    if (je("KERAMA")) {
        prislusenstvo_kerama();
        return;
    }
    if (!je_nerez(system))
        return;
    o.MASKA_panel_nerez_rozne.Show();
    o.d_prislusenstvo.setChecked(true);
    const std::pair<TCheckBox *, TComboBox *> prvky[] = {{&o.d_rura_nastavitelna, &o.dCB_r_nast},
                                                         {&o.d_rura1000meranie, &o.dCB_r1000m},
                                                         {&o.d_uzaver_izo1, &o.dCB_uz1},
                                                         {&o.d_uzaver_izo2, &o.dCB_uz2},
                                                         {&o.d_prisl1, &o.dCB_pris1},
                                                         {&o.d_prisl2, &o.dCB_pris2},
                                                         {&o.d_prisl3, &o.dCB_pris3},
                                                         {&o.d_prisl4, &o.dCB_pris4},
                                                         {&o.d_prisl5, &o.dCB_pris5},
                                                         {&o.d_prisl6, &o.dCB_pris6},
                                                         {&o.d_prisl7, &o.dCB_pris7},
                                                         {&o.d_prisl8, &o.dCB_pris8},
                                                         {&o.dPrisl9, &o.dCB_pris9},
                                                         {&o.dPrisl10, &o.dCB_pris10},
                                                         {&o.dPrisl11, &o.dCB_pris11}};
    // d_prisl6 and d_prisl7 share row 77.
    const int riadky[] = {67, 68, 70, 71, 72, 73, 74, 75, 76, 77, 77, 78, 95, 96, 97};
    // The arrays run in parallel with fifteen entries each, so an accessory added to one needs its
    // row at the same position in the other.
    for (size_t i = 0; i < std::size(prvky); ++i)
        viaz(*prvky[i].first, riadky[i], *prvky[i].second);
    viaz(o.drr1, 10);
    viaz(o.drr2, 11);
    viaz(o.drr3, 12);
    int hore = 23;
    for (const auto &[prvok, pocet] : prvky) {
        uloz_ovladac_na_panel(o.program().prostredie(), hore, 4, *prvok);
        k_prvku(*pocet, *prvok);
    }
    hore = uloz(hore, 4, {&o.drr1, &o.drr2, &o.drr3});
    o.LA_m_prisl.setCaption(QString::number(hore + 5));
    // For OVALA the bindings above have still run, with their codes and ticks; it is the panel
    // that is hidden.
    if (je("OVALA"))
        o.MASKA_panel_nerez_rozne.Hide();
}

void Aktivacia::prislusenstvo_keramika()
{
    // OVALA hides the panel; the ceramic systems need it back.
    o.MASKA_panel_nerez_rozne.Show();
    // PYRA and PYRA STEEL are ticked outright here, together with VENTA and OMNA-VENTA, while the
    // other sections let the two PYRA systems follow K().
    o.d_prislusenstvo.setChecked(jeden_z(system, {"NOBILA STEEL", "OMNA NOBILA", "OMNA"}) ? K()
                                                                                          : true);
    // Amounts for the DN, kept as text because the hints quote them: rows 64 and 65 in kg per
    // metre, row 66 in pieces per 10 metres. An empty cell skips the calculation that needs it.
    const QString m64 = bunka(64);
    const QString m65 = bunka(65);
    const QString m66 = bunka(66);

    viaz(o.d_rura_nastavitelna, 71, o.dCB_r_nast);
    viaz(o.d_rura1000meranie, 68, o.dCB_r1000m);
    // With a ventilation shaft both parts are ticked over their defaults, so this has to follow
    // their bindings.
    if (o.vetracia_sachta) {
        o.d_rura_nastavitelna.setChecked(true);
        o.d_rura1000meranie.setChecked(true);
    }

    viaz(o.d_uzaver_izo1, 70, o.dCB_uz1);
    // Packs of 3 kg, rounded up: 1 kg per metre at 7 m gives 2.333 + 0.499 = 2.832, so 3 packs. At
    // 6 m the need is exactly 2 packs, and 2.499 rounds back to 2.
    if (!m64.isEmpty())
        o.dCB_uz1.setText(zaokruhli(
            static_cast<long double>(cislo(o.program().prostredie(), m64)) * h() / 3 + 0.499L));
    o.dCB_uz1.setHint(o.d_uzaver_izo1.Caption() + QStringLiteral(" (3kg) Pri ") + vp() +
                      QStringLiteral("m  ") + m64 + QStringLiteral(" kg na meter = ") +
                      o.dCB_uz1.Text() + QStringLiteral(" ks"));

    viaz(o.d_uzaver_izo2, 67, o.dCB_uz2);
    viaz(o.d_prisl8, 63, o.dCB_pris8);
    // The value for a DN whose row 65 is empty; otherwise the count worked out below replaces it.
    o.dCB_pris8.setText(QStringLiteral("1"));
    const bool dn2 = !o.SPC_DN2.Caption().isEmpty();
    if (!m65.isEmpty()) {
        // Bags of 25 kg, counting a started one: 5 kg per metre at 9 m gives 45.499 / 25 = 1.82,
        // cut to 1, plus 1 is 2 bags. Because of the added 1 a height of 0 still gives one bag.
        const QString n = QString::number(
            odrez((static_cast<long double>(cislo(o.program().prostredie(), m65)) * h() + 0.499L) /
                  25)
                .toLongLong() +
            1);
        o.dCB_uz2.setText(n);
        o.dCB_pris8.setText(n);
        // The built height of the last rebuild, where it is read; a pass
        // the next one repeats sets these counts again, so it leaves them.
        if (!predbezna)
            podla_postavenej_vysky(dn2);
    }
    if (je("NOBILA STEEL") && dn2)
        o.dCB_pris1.setItemIndex(1);
    // Put together after the counts have been set, since the text quotes dCB_uz2, and shared by
    // the two hints below.
    const QString chvost = QStringLiteral(" (25kg) Pri ") + vp() + QStringLiteral("m  ") + m65 +
                           QStringLiteral("kg na meter = ") + o.dCB_uz2.Text() +
                           QStringLiteral(" ks");
    o.dCB_uz2.setHint(o.d_uzaver_izo2.Caption() + chvost);
    o.dCB_pris8.setHint(o.d_prisl8.Caption() + chvost);

    if (!m66.isEmpty()) {
        // Rounded to the nearest number, without the 0.499 used for packs: 6 pieces per 10 m are
        // 4.8 at 8 m and give 5, at 7 m they are 4.2 and give 4.
        o.dCB_pris6.setText(
            zaokruhli(static_cast<long double>(cislo(o.program().prostredie(), m66)) * h() / 10));
        o.dCB_pris6.setHint(o.d_prisl6.Caption() + QStringLiteral(" Pri ") + vp() +
                            QStringLiteral("m  ") + m66 + QStringLiteral("ks na 10 metrov = ") +
                            o.dCB_pris6.Text() + QStringLiteral(" ks"));
    }

    viaz(o.d_prisl1, 72, o.dCB_pris1);
    // Item indexes start at 0, so this picks the second entry of the list when the DN has a second
    // diameter.
    if (jeden_z(system, {"NOBILA STEEL", "OMNA NOBILA"}) && dn2)
        o.dCB_pris1.setItemIndex(1);

    // The above-roof height boxes stand by their components, where the last
    // activation left those.
    viaz(o.d_prisl2, 78 + 3 * v, o.dCB_pris2);
    o.CB_nadstresna2.setVisible(o.d_prisl2.Visible());
    k_prvku(o.CB_nadstresna2, o.d_prisl2, 1);
    // The shaft moves the three above-roof parts by three rows, not by one as elsewhere: rows 78
    // to 80 become 81 to 83.
    viaz(o.d_prisl3, 79 + 3 * v, o.dCB_pris3);
    o.CB_nadstresna1.setVisible(o.d_prisl3.Visible());
    k_prvku(o.CB_nadstresna1, o.d_prisl3, 1);
    viaz(o.d_prisl7, 80 + 3 * v, o.dCB_pris7);
    o.CB_nadstresna3.setVisible(o.d_prisl7.Visible());
    k_prvku(o.CB_nadstresna3, o.d_prisl7, 1);
    viaz(o.d_prisl4, 75, o.dCB_pris4);
    viaz(o.d_prisl5, 76, o.dCB_pris5);
    viaz(o.d_prisl6, 77, o.dCB_pris6);

    int hore = 16;
    const std::pair<TCheckBox *, TComboBox *> vyssie[] = {{&o.d_rura_nastavitelna, &o.dCB_r_nast},
                                                          {&o.d_rura1000meranie, &o.dCB_r1000m},
                                                          {&o.d_uzaver_izo1, &o.dCB_uz1},
                                                          {&o.d_prisl6, &o.dCB_pris6}};
    // The count boxes of this first group stand one pixel higher than their check boxes; those of
    // the second group are level with them.
    for (const auto &[prvok, pocet] : vyssie) {
        uloz_ovladac_na_panel(o.program().prostredie(), hore, 4, *prvok);
        k_prvku(*pocet, *prvok, 1);
    }
    const std::pair<TCheckBox *, TComboBox *> ostatne[] = {
        {&o.d_uzaver_izo2, &o.dCB_uz2}, {&o.d_prisl8, &o.dCB_pris8}, {&o.d_prisl1, &o.dCB_pris1},
        {&o.d_prisl2, &o.dCB_pris2},    {&o.d_prisl3, &o.dCB_pris3}, {&o.d_prisl4, &o.dCB_pris4},
        {&o.d_prisl5, &o.dCB_pris5},    {&o.d_prisl7, &o.dCB_pris7}};
    for (const auto &[prvok, pocet] : ostatne) {
        uloz_ovladac_na_panel(o.program().prostredie(), hore, 4, *prvok);
        k_prvku(*pocet, *prvok);
    }
    o.LA_m_prisl.setCaption(QString::number(hore + 6));
}

void Aktivacia::podla_postavenej_vysky(bool dn2)
{
    // The counts below depend on the built height in SPC_vyska, not on the required one, so a
    // rebuild still pending is finished first. For a system with one diameter other than NOBILA
    // STEEL none of the counts change, and the rebuild is left alone.
    if (dn2 || je("NOBILA STEEL"))
        dokonci_prestavbu(o, katalog);
    const float postavena = cislo(o.program().prostredie(), o.SPC_vyska.Caption());
    // Two diameters with a built height up to 7 m take 2 of both. An unreadable height counts as 0
    // and so belongs here too.
    if (dn2 && postavena <= 7.0f) {
        o.dCB_uz2.setText(QStringLiteral("2"));
        o.dCB_pris8.setText(QStringLiteral("2"));
    }
    // NOBILA STEEL sets dCB_uz2 anew, whatever the lines above gave: with one flue 7.5 m still
    // gives 1 and 8 m gives 2, while a double flue gives 2 at any height.
    if (je("NOBILA STEEL")) {
        o.dCB_uz2.setText(QStringLiteral("1"));
        if (postavena > 7.5f)
            o.dCB_uz2.setText(QStringLiteral("2"));
        if (o.dvojprieduch)
            o.dCB_uz2.setText(QStringLiteral("2"));
    }
}

void Aktivacia::prislusenstvo_kerama()
{
    o.MASKA_panel_nerez_rozne.Show();
    o.d_prislusenstvo.setChecked(K());
    const QString m64 = bunka(64);
    const QString m65 = bunka(65);
    const QString m66 = bunka(66);
    // The need in kg, worked out again at each call so that it uses the height the last binding
    // left. It is turned into packs of 3.5, 5 and 25 kg below: 1.5 kg per metre at 8 m is 12 kg,
    // and with the added 0.499 that gives 3.93, 2.9 and 0.98, so 4, 3 or 1 packs.
    auto tmel = [&] {
        return static_cast<long double>(cislo(o.program().prostredie(), m64)) * h();
    };
    // The caption of d_uzaver_izo1 heads the hints of all three pack sizes, while the count is
    // read from the box passed in, so that box must be filled first.
    auto hint_tmelu = [&](const char *balenie, const TComboBox &pocet) {
        return o.d_uzaver_izo1.Caption() + QString::fromUtf8(balenie) + vp() +
               QStringLiteral("m  ") + m64 + QStringLiteral(" kg na meter = ") + pocet.Text() +
               QStringLiteral(" ks");
    };

    viaz(o.d_rura_nastavitelna, 94, o.dCB_r_nast);
    viaz(o.d_rura1000meranie, 95, o.dCB_r1000m);
    viaz(o.d_uzaver_izo1, 70, o.dCB_uz1);
    if (!m64.isEmpty()) {
        o.dCB_uz1.setText(zaokruhli(tmel() / 3.5L + 0.499L));
        o.dCB_uz1.setHint(hint_tmelu(" (3,5 kg) Pri ", o.dCB_uz1));
    }

    viaz(o.d_uzaver_izo2, 67, o.dCB_uz2);
    viaz(o.d_prisl8, 76, o.dCB_pris8);
    if (!m65.isEmpty()) {
        // The same bag rule as in the ceramic systems: 4 kg per metre at 7 m gives 28.499 / 25 =
        // 1.14, cut to 1, plus 1 is 2 bags.
        o.dCB_uz2.setText(QString::number(
            odrez((static_cast<long double>(cislo(o.program().prostredie(), m65)) * h() + 0.499L) /
                  25)
                .toLongLong() +
            1));
        if (!predbezna && !o.SPC_DN2.Caption().isEmpty()) {
            // The built height of the last rebuild; a pass the next one
            // repeats leaves this count to it.
            dokonci_prestavbu(o, katalog);
            // With a second diameter and a built height up to 7 m the count is 2 whatever the
            // formula gave. The hint is written after this, so it shows the corrected number.
            if (cislo(o.program().prostredie(), o.SPC_vyska.Caption()) <= 7.0f)
                o.dCB_uz2.setText(QStringLiteral("2"));
        }
        o.dCB_uz2.setHint(o.d_uzaver_izo2.Caption() + QStringLiteral(" (25kg) Pri ") + vp() +
                          QStringLiteral("m  ") + m65 + QStringLiteral("kg na meter = ") +
                          o.dCB_uz2.Text() + QStringLiteral(" ks"));
    }

    if (!m66.isEmpty()) {
        o.dCB_pris6.setText(
            zaokruhli(static_cast<long double>(cislo(o.program().prostredie(), m66)) * h() / 10));
        o.dCB_pris6.setHint(o.d_prisl6.Caption() + QStringLiteral(" Pri ") + vp() +
                            QStringLiteral("m  ") + m66 + QStringLiteral("ks na 10 metrov = ") +
                            o.dCB_pris6.Text() + QStringLiteral(" ks"));
    }

    viaz(o.d_prisl1, 74, o.dCB_pris1);
    viaz(o.d_prisl2, 71, o.dCB_pris2);
    // KERAMA works out the counts of d_prisl2, d_prisl3 and d_prisl7 from weight or blocks, so the
    // above-roof height boxes that stand beside them in the ceramic systems are hidden.
    o.CB_nadstresna2.Hide();
    if (!m64.isEmpty()) {
        o.dCB_pris2.setText(zaokruhli(tmel() / 5 + 0.499L));
        o.dCB_pris2.setHint(hint_tmelu(" ( 5 kg) Pri ", o.dCB_pris2));
    }

    viaz(o.d_prisl3, 72, o.dCB_pris3);
    o.CB_nadstresna1.Hide();
    if (!m64.isEmpty()) {
        o.dCB_pris3.setText(zaokruhli(tmel() / 25 + 0.499L));
        o.dCB_pris3.setHint(hint_tmelu(" ( 25 kg) Pri ", o.dCB_pris3));
    }

    // A half metre of height takes the levelling block and its liner.
    auto pol_metra = [&] {
        // The test is on the text with a decimal comma: "7,5" matches, "7" and "7,25" do not. It
        // is asked again after each binding, because a binding can rewrite the caption.
        return vp().endsWith(QStringLiteral(",5"));
    };
    // Both controls read row 33 and so carry the same code; the tick of drr1 is also forced below
    // when rb_zal2 or rb_zal3 is on.
    viaz(o.drr1, 33);
    viaz(o.drr2, 33);
    viaz(o.drr3, 92);
    if (pol_metra())
        o.drr3.setChecked(true);
    viaz(o.drr4, 93);
    if (pol_metra())
        o.drr4.setChecked(true);
    if (o.rb_zal2.Checked() || o.rb_zal3.Checked())
        o.drr1.setChecked(true);

    // Anchors: two per block joint of 330 mm blocks, in full precision.
    viaz(o.d_prisl7, 63, o.dCB_pris7);
    // The required height plus 0.1 m, in whole millimetres: "4,5" gives 4600.
    const long double l =
        std::nearbyint((cislo_presne(o.program().prostredie(), vp()) + 0.1L) * 1000);
    long long bloky = 0;
    if (std::isfinite(l) && std::fabs(l) < 9.0e15L) {
        const long long dlzka = static_cast<long long>(l);
        // 4600 mm holds 13 blocks, or 4290 mm, and leaves 310 mm; a rest above 250 counts as one
        // more block, so 14. At 8 m the 8100 mm hold 24 blocks and the rest of 180 mm is dropped.
        bloky = dlzka / 330;
        if (dlzka - 330 * bloky > 250)
            ++bloky;
    }
    // 14 blocks have 13 joints between them, so 26 anchors.
    o.dCB_pris7.setText(QString::number(2 * bloky - 2));
    o.CB_nadstresna3.Hide();

    viaz(o.d_prisl4, 75, o.dCB_pris4);
    viaz(o.d_prisl6, 77, o.dCB_pris6);

    int hore = 20;
    const std::pair<TCheckBox *, TComboBox *> prvky[] = {{&o.d_rura_nastavitelna, &o.dCB_r_nast},
                                                         {&o.d_rura1000meranie, &o.dCB_r1000m},
                                                         {&o.d_uzaver_izo1, &o.dCB_uz1},
                                                         {&o.d_prisl6, &o.dCB_pris6},
                                                         {&o.d_uzaver_izo2, &o.dCB_uz2},
                                                         {&o.d_prisl8, &o.dCB_pris8},
                                                         {&o.d_prisl1, &o.dCB_pris1},
                                                         {&o.d_prisl2, &o.dCB_pris2},
                                                         {&o.d_prisl3, &o.dCB_pris3},
                                                         {&o.d_prisl4, &o.dCB_pris4},
                                                         {&o.d_prisl5, &o.dCB_pris5}};
    for (const auto &[prvok, pocet] : prvky) {
        // d_prisl8 gets a gap of 10 instead of 8, which sets it slightly apart from the control
        // above.
        uloz_ovladac_na_panel(o.program().prostredie(), hore, prvok == &o.d_prisl8 ? 10 : 8,
                              *prvok);
        k_prvku(*pocet, *prvok);
    }
    hore = uloz(hore, 8, {&o.drr1, &o.drr2, &o.drr3, &o.drr4});
    o.LA_m_prisl.setCaption(QString::number(hore + 5));
}

void Aktivacia::redukcie()
{
    TCheckBox *const redukcie[] = {&o.d_red1, &o.d_red2, &o.d_red3, &o.d_red4,
                                   &o.d_red5, &o.d_red6, &o.d_red7};
    TComboBox *const pocty[] = {&o.dCB_red1, &o.dCB_red2, &o.dCB_red3, &o.dCB_red4,
                                &o.dCB_red5, &o.dCB_red6, &o.dCB_red7};
    for (int i = 0; i < 6; ++i) {
        redukcie[i]->Hide();
        pocty[i]->Hide();
    }
    if (!je_nerez(system)) {
        o.MASKA_panel_nerez_redukcie.Hide();
        return;
    }
    o.MASKA_panel_nerez_redukcie.Show();
    o.d_Redukcie.setChecked(false);
    // One index ties the two arrays to the mask: d_red1 with dCB_red1 reads row 92, d_red7 with
    // dCB_red7 reads row 98.
    for (int i = 0; i < 7; ++i)
        viaz(*redukcie[i], 92 + i, *pocty[i]);
    int hore = 20;
    for (int i = 0; i < 7; ++i) {
        uloz_ovladac_na_panel(o.program().prostredie(), hore, 3, *redukcie[i]);
        k_prvku(*pocty[i], *redukcie[i]);
    }
    // This value covers the check boxes alone; volba_redukcie writes a larger one for the systems
    // that get the choice of type below them.
    o.LA_m_redukcie.setCaption(QString::number(hore + 5));
    volba_redukcie(hore);
}

void Aktivacia::volba_redukcie(int hore)
{
    // The TRIA systems, MONA and FLEXA have this extra choice; for the other steel systems the
    // label written by redukcie stands.
    const bool trojplast = je_trojplast(system);
    if (!trojplast && !jeden_z(system, {"MONA", "FLEXA"}))
        return;
    hore += 5;
    if (trojplast) {
        o.dCB_LS.Hide();
        o.dCB_RTYP.setItems({QStringLiteral("I"), QStringLiteral("II")});
        o.dCB_RTYP.setLeft(15);
        o.dCB_RTYP.setTop(hore + 30);
    } else {
        o.dCB_LS.setTop(hore + 5);
        o.dCB_LS.Show();
        o.dCB_RTYP.setItems({QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                             QStringLiteral("IV")});
        o.dCB_RTYP.setTop(o.dCB_LS.Top());
        o.dCB_RTYP.setLeft(o.dCB_LS.Left() + o.dCB_LS.Width() + 5);
    }
    o.dCB_RTYP.Show();
    // The DN boxes hang 30 below dCB_RTYP, so its top must be set first. With hore at 105,
    // dCB_RTYP stands at 135 for TRIA and at 110 for MONA and FLEXA, which puts the DN boxes at
    // 165 or 140.
    o.dR_DN1.setTop(o.dCB_RTYP.Top() + 30);
    o.dR_DN1.Show();
    o.dR_DN3.setTop(o.dR_DN1.Top());
    o.dR_DN3.Show();

    auto nacitaj = [this](TComboBox &zoznam, const QString &relativna) {
        const QString s = subor(o.program().prostredie(), relativna);
        // A missing file leaves the list as it was without any message. A file that cannot be read
        // is logged and leaves the list alone as well, so the activation goes on in both cases.
        if (!QFile::exists(s))
            return;
        try {
            zoznam.setItems(nacitaj_riadky(s));
        } catch (const EInOutError &) {
            zaloguj_chybu(o.program().prostredie(), QStringLiteral("Zoznam sa nedá načítať: ") + s);
        }
    };
    // The system's name is part of the file name, so FLEXA reads "DN_FLEXA.txt". For the second
    // list of MONA and FLEXA the first character of dCB_LS picks the file.
    nacitaj(o.dR_DN1, QStringLiteral("settings\\DN_") + system + QStringLiteral(".txt"));
    QString obrazok;
    if (trojplast) {
        nacitaj(o.dR_DN3, QStringLiteral("settings\\tria red dn3.txt"));
        const QString dn = o.SPC_DN1.Caption() + QLatin1Char('/') + o.SPC_DN2.Caption();
        // Presets the open DN as a pair, "150/200" for the diameters 150 and 200.
        // SPC_aktivuj_prvky has to write both captions before the sections run.
        o.dR_DN1.setText(dn);
        o.dR_DN3.setText(dn);
        obrazok = QStringLiteral("obr\\TRIA red 1.jpg");
    } else {
        nacitaj(o.dR_DN3, QStringLiteral("settings\\mona red dn3 ") + o.dCB_LS.Text().left(1) +
                              QStringLiteral(".txt"));
        o.dR_DN1.setText(o.SPC_DN1.Caption());
        obrazok = QStringLiteral("obr\\MONA red 2.jpg");
    }
    o.i_red1.setTop(o.dR_DN3.Top() + 20);
    const QString s = subor(o.program().prostredie(), obrazok);
    if (QFile::exists(s))
        o.i_red1.setPicture(s);
    o.i_red1.Show();
    o.LA_m_redukcie.setCaption(QString::number(o.i_red1.Height() + hore + 30));
}

} // namespace

// The TRIA systems belong here as well, so code that treats them differently also tests
// je_trojplast. KERAMA is neither here nor in je_keramika and has branches of its own.
bool je_nerez(const QString &system)
{
    return jeden_z(system,
                   {"FLEXA", "MONA", "GASA", "AERA", "OVALA", "TRIA", "TRIA DARA", "TRIA-RAL"});
}

bool je_trojplast(const QString &system)
{
    return jeden_z(system, {"TRIA", "TRIA DARA", "TRIA-RAL"});
}

bool je_keramika(const QString &system)
{
    return jeden_z(system, {"NOBILA STEEL", "OMNA NOBILA", "OMNA", "PYRA", "PYRA STEEL", "VENTA",
                            "OMNA-VENTA"});
}

// These are the ceramic systems without VENTA and OMNA-VENTA. In zalozenie, napojenie and
// ukoncenie their headings follow K(), while those two are ticked outright.
bool je_prepojenych_pat(const QString &system)
{
    return jeden_z(system, {"NOBILA STEEL", "OMNA NOBILA", "OMNA", "PYRA", "PYRA STEEL"});
}

void nastav_prvok_masky(TFUMORA_systems &okno, const Katalog &katalog, const TPubStrGrid &maska,
                        int stlpec, TOvladac &ovladac, int riadok)
{
    const QString kod = maska.Cells(stlpec, riadok);
    // The default tick stands in column 7 and is the same for any DN, while the code comes from
    // the DN's own column.
    const QString predvolene = maska.Cells(7, riadok);
    const QString chyba =
        QStringLiteral(">") + kod + QStringLiteral("<") + predvolene + QStringLiteral(">");
    // Check boxes and radio buttons are bound; a control of another type passes through untouched.
    // A std::exception on the way ends in a message that names the code and the default, so the
    // controls after this one are still bound.
    if (auto *chb = dynamic_cast<TCheckBox *>(&ovladac)) {
        try {
            nastav(okno, katalog, kod, predvolene, *chb);
        } catch (const std::exception &) {
            ShowMessage(okno.program().prostredie(),
                        QStringLiteral(" CHB. Chyba pri prvku: ") + chyba);
        }
    } else if (auto *rb = dynamic_cast<TRadioButton *>(&ovladac)) {
        try {
            nastav(okno, katalog, kod, predvolene, *rb);
        } catch (const std::exception &) {
            ShowMessage(okno.program().prostredie(),
                        QStringLiteral(" RB. Chyba pri prvku: ") + chyba);
        }
    }
}

int uloz_ovladac_na_panel(Prostredie &p, int &hore, int medzera, TOvladac &ovladac)
{
    int pridane = 0;
    try {
        // Other types get no place here, which is why the sections align the count boxes with
        // their check boxes by k_prvku.
        const bool prvok =
            dynamic_cast<TCheckBox *>(&ovladac) || dynamic_cast<TRadioButton *>(&ovladac);
        // A disabled or hidden control adds nothing, so the next one moves up into its place. For
        // a shown one 17 high with a gap of 3, hore grows from 20 to 40 and 20 is returned.
        if (prvok && ovladac.Enabled() && ovladac.Visible()) {
            ovladac.setTop(hore + medzera);
            ovladac.setLeft(15);
            pridane = medzera + ovladac.Height();
        }
        hore += pridane;
    } catch (const std::exception &) {
        const QString trieda = meno_triedy(ovladac);
        zaloguj_chybu(p, QStringLiteral("vyska panelu ") + QString::number(hore) +
                             QLatin1Char(' ') + trieda);
        ShowMessage(p, QStringLiteral("Chyba vysky panelov ") + trieda);
    }
    return pridane;
}

void SPC_aktivuj_prvky(TFUMORA_systems &okno, const Katalog &katalog, bool predbezna)
{
    // The activation holds its own copy of the system's name, so its steps agree on it even if
    // okno.otvoreny_system changes on the way.
    Aktivacia a{okno, katalog, okno.otvoreny_system};
    a.predbezna = predbezna;
    const QString dn = okno.SPC_CB_din.Text();

    zaloguj_chybu(okno.program().prostredie(), a.system + QStringLiteral(" - ") + dn);
    // Cleared first, because the chain below sets it for four systems; a value left from the
    // previous system would change the captions in nastav and the rows in bezne_metre.
    okno.dvojprieduch = false;

    if (je_nerez(a.system))
        okno.SPC_typ.setCaption(QStringLiteral("NEREZ"));
    else if (je_keramika(a.system) || a.je("KERAMA"))
        okno.SPC_typ.setCaption(QStringLiteral("KERAMIKA"));
    // When stlpec_DN finds no column for the DN, DN_v_stlpci keeps its earlier value and the
    // activation uses that column.
    if (const auto stlpec = stlpec_DN(a.system, dn))
        okno.DN_v_stlpci = *stlpec;
    a.stlpec = okno.DN_v_stlpci;
    // For OMNA and KERAMA the columns above 14 mean a double flue. NOBILA STEEL is told by the
    // length of the DN text instead: "200" is single, "160/200" is double.
    if (a.je("OMNA") || a.je("KERAMA"))
        okno.dvojprieduch = a.stlpec > 14;
    else if (a.je("NOBILA STEEL"))
        okno.dvojprieduch = dn.size() > 3;
    else if (a.je("OMNA-VENTA"))
        okno.dvojprieduch = true;
    a.v = okno.vetracia_sachta ? 1 : 0;

    zaloguj_chybu(okno.program().prostredie(),
                  QStringLiteral("stlpec: ") + QString::number(a.stlpec));

    // Written before the sections run, because they test SPC_DN2 for a second diameter and put
    // both diameters into hints and presets.
    okno.SPC_nazov.setCaption(a.bunka(3));
    okno.SPC_DN1.setCaption(a.bunka(4));
    okno.SPC_DN2.setCaption(a.bunka(5));
    if (a.je("KERAMA")) {
        okno.Paneldn.Show();
        const QString dn1 = okno.SPC_DN1.Caption();
        const QString dn2 = okno.SPC_DN2.Caption();
        // A single diameter of 160 gives "160/160"; 160 with a second one of 200 gives
        // "160/160-200/200".
        okno.DN_KERAMA.setCaption(dn2.isEmpty() ? dn1 + QLatin1Char('/') + dn1
                                                : dn1 + QLatin1Char('/') + dn1 + QLatin1Char('-') +
                                                      dn2 + QLatin1Char('/') + dn2);
    } else {
        okno.Paneldn.Hide();
    }

    // The description stands in the fixed column 3, not in the column of the DN.
    const QString popis = okno.spec_TABULKA.Cells(3, 89);
    okno.MASKA_popis_systemu.setCaption(popis);
    okno.SPC_la_charakteristika.setCaption(popis);
    zaloguj_chybu(okno.program().prostredie(), a.system + QStringLiteral(" - ") + popis);

    // A system in none of the groups above has kept the caption from before. With any text other
    // than these two the sections are skipped and the controls stay as they are.
    const QString typ = okno.SPC_typ.Caption();
    if (typ != QLatin1String("NEREZ") && typ != QLatin1String("KERAMIKA"))
        return;

    // The sections run in this order on the same window, so a later one sees the heights and ticks
    // the earlier ones left. The counts in prislusenstvo, which depend on the height, come after
    // the pipes, the foot and the connections are bound.
    a.bezne_metre();
    a.zalozenie();
    a.napojenie();
    a.ukotvenie();
    a.prestupy();
    a.ukoncenie();
    a.kolena();
    a.prislusenstvo_flexa();
    a.prislusenstvo();
    a.redukcie();
}

// ---------------------------------------------------------------- handlers

void dcb_prisl_DLZClick(TFUMORA_systems &okno, const Katalog &katalog)
{
    // The lengths 150, 250 and 500 stand for rows 109, 110 and 111; another text leaves both the
    // mask and the table alone.
    const QString d = okno.dcb_prisl_DLZ.Text();
    const int riadok = d == QLatin1String("150")   ? 109
                       : d == QLatin1String("250") ? 110
                       : d == QLatin1String("500") ? 111
                                                   : 0;
    if (!riadok)
        return;
    // Uses the column stored in the window, so an activation has to have set DN_v_stlpci before.
    // The tick is set anew from column 7 of the chosen row.
    nastav_prvok_masky(okno, katalog, okno.spec_TABULKA, okno.DN_v_stlpci, okno.d_prisl_flexa_3,
                       riadok);
    // The table lists the new element at once, not after some later click.
    d_MeidingerClick(okno, katalog, &okno.dcb_prisl_DLZ);
}

void dcb_predlzenieClick(TFUMORA_systems &okno, const Katalog &katalog)
{
    // The length picks the row, 200 for instance row 27 and 500 row 29; another text returns
    // without a rebuild.
    const QString d = okno.dcb_predlzenie.Text();
    const int riadok = d == QLatin1String("200")    ? 27
                       : d == QLatin1String("300")  ? 28
                       : d == QLatin1String("500")  ? 29
                       : d == QLatin1String("1000") ? 30
                                                    : 0;
    if (!riadok)
        return;
    nastav_prvok_masky(okno, katalog, okno.spec_TABULKA, okno.DN_v_stlpci,
                       okno.d_prechod_jednoplast1, riadok);
    // The click runs after the binding, so the table is rebuilt with the new code.
    d_MeidingerClick(okno, katalog, &okno.dcb_predlzenie);
}

void CB_nadstresna1Click(TFUMORA_systems &okno, const Katalog &katalog, TOvladac *Sender)
{
    // One piece per 8,5 cm above the roof.
    auto kusy = [&okno](const TComboBox &vyska) {
        // A height of 85 gives exactly 10 pieces, 40 gives 4.7 and so 5; an unreadable height
        // gives 0.
        return zaokruhli(
            static_cast<long double>(cislo(okno.program().prostredie(), vyska.Text())) / 8.5L);
    };
    // The three counts are worked out again whichever box raised the click. The pairs match the
    // places given in prislusenstvo_keramika: box 1 stands by d_prisl3, box 2 by d_prisl2 and box
    // 3 by d_prisl7.
    okno.dCB_pris3.setText(kusy(okno.CB_nadstresna1));
    okno.dCB_pris2.setText(kusy(okno.CB_nadstresna2));
    okno.dCB_pris7.setText(kusy(okno.CB_nadstresna3));
    d_MeidingerClick(okno, katalog, Sender);
}

void Button1Click(TFUMORA_systems &okno, const Katalog &katalog)
{
    TScrollBox &sucasti = okno.SPC_SC_sucasti_nerez;
    // Docks the box to the right edge at the full height of its parent: 1200 wide with a box of
    // 300 gives a left edge of 900. Without a parent it stays where it is.
    if (const TOvladac *rodic = sucasti.Parent()) {
        sucasti.setBounds(rodic->Width() - sucasti.Width(), 0, sucasti.Width(), rodic->Height());
    }
    d_MeidingerClick(okno, katalog, &okno.Button1);
    // The mask's scroll box gets the width of the window less that of the parts box, so the two
    // share the window side by side.
    okno.MASKA_ScrollBox1.setWidth(okno.Width() - sucasti.Width());
}

void Button11Click(TFUMORA_systems &okno, const Katalog &katalog)
{
    {
        // Covers the rebuilds that the many ticks of an activation would raise. The inner braces
        // end it before the click, so the one rebuild that is wanted runs outside the deferral.
        OdlozenaPrestavba odklad(okno, katalog);
        SPC_aktivuj_prvky(okno, katalog);
        // The click below rebuilds.
        odklad.zahod();
    }
    d_MeidingerClick(okno, katalog, &okno.Button11);
}

void Button2Click(TFUMORA_systems &okno, const Katalog &katalog)
{
    // Runs the activation without the deferral of Button11Click and without a click afterwards, so
    // the rebuilds are those the activation itself raises.
    SPC_aktivuj_prvky(okno, katalog);
}

} // namespace fumora
