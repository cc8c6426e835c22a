#include "engine/maska_spec.h"
#include "tables/prostredie.h"

#include "engine/aktivacia.h"
#include "engine/katalog.h"
#include "engine/povod.h"
#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/pubstrgrid.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

namespace fumora {

namespace {

// The toolkit's conversion error, with its text.
struct EConvertError : std::runtime_error
{
    // The message is stored as UTF-8, which is how udalost reads it back for display. The text
    // "12a" gives "'12a' is not a valid integer value".
    explicit EConvertError(const QString &text)
        : std::runtime_error(
              (QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value"))
                  .toStdString())
    {}
};

// Empty text counts as a failed conversion too, so a caller gets either a real number or an
// exception, not a silent 0.
int StrToInt(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        throw EConvertError(text);
    return n;
}

// Exact, case-sensitive comparison with each name: "OMNA" does not match "OMNA-VENTA", so each
// variant has to be listed by itself.
bool jeden_z(const QString &system, std::initializer_list<const char *> systemy)
{
    for (const char *s : systemy)
        if (system == QLatin1String(s))
            return true;
    return false;
}

// A control that is neither a check box nor a radio button, such as a count box, reads as not
// ticked; so does a null pointer, since dynamic_cast passes null through.
bool zaskrtnute(const TOvladac *o)
{
    if (const auto *c = dynamic_cast<const TCheckBox *>(o))
        return c->Checked();
    if (const auto *r = dynamic_cast<const TRadioButton *>(o))
        return r->Checked();
    return false;
}

// Calling an empty std::function throws, so an operation that has not been plugged in is skipped
// here instead of ending the rebuild.
void volaj(const std::function<void()> &operacia)
{
    if (operacia)
        operacia();
}

// An event of the component panels. Ticks set from code raise nested events;
// a failure goes up to whoever set the tick, and only the outermost event
// shows it, as the toolkit's own handler would.
template <class F>
void udalost(TFUMORA_systems &okno, F &&obsluha)
{
    struct Hlbka
    {
        int &h;
        explicit Hlbka(int &hlbka)
            : h(hlbka)
        {
            ++h;
        }
        ~Hlbka() { --h; }
    } hlbka(okno.hlbka_kliku);
    if (okno.hlbka_kliku > 1) {
        obsluha();
        return;
    }
    try {
        obsluha();
    } catch (const std::exception &e) {
        ShowMessage(okno.program().prostredie(), QString::fromUtf8(e.what()));
    }
}

// One rebuild: the table, the catalogue and the additions in their order.
struct Zostava
{
    TFUMORA_systems &o;
    const Katalog &db;
    // A copy, unlike the two references above, so one rebuild works with one system name from
    // start to end.
    const QString system;

    void pridaj(const TOvladac &c, const QString &pocet)
    {
        pridaj_ak_zaskrtnute(db, o.Tabulka_specifikacie, c, pocet);
    }
    void pridaj(const TOvladac &c, const TComboBox &pocet) { pridaj(c, pocet.Text()); }
    void pridaj1(std::initializer_list<const TOvladac *> ovladace)
    {
        for (const TOvladac *c : ovladace)
            pridaj(*c, QStringLiteral("1"));
    }
    // A slot takes the element of a ticked, visible pipe control with a code.
    void slot(const TCheckBox &c, TEdit &kod, TEdit &dlzka, int stlpec)
    {
        // A control that fails this test leaves the slot as spc_MaskaToSPEC cleared it: empty
        // code, length "0".
        if (!c.Visible() || !c.Checked() || c.Hint().isEmpty())
            return;
        kod.setText(c.Hint());
        // The length comes from the given catalogue column of the row whose code matches. For a
        // code the catalogue lacks, the lookup shows a message and returns "Prvok neexistuje.",
        // which then stands in the length box.
        dlzka.setText(db.Text_Prvok_STLPEC(c.Hint(), stlpec));
    }
    // Opens the panel to its recorded height while its group is ticked.
    bool skupina(const TCheckBox &g, TPanel &p, const TLabel &vyska, int zatvoreny, int navyse = 0)
    {
        // The result tells the caller whether to add the group's elements. Ticks inside an
        // unticked group stay set but add no rows.
        if (!g.Checked()) {
            p.setHeight(zatvoreny);
            return false;
        }
        // The label must hold a whole number. Any other text throws and ends the rebuild at this
        // point, with the table already emptied and partly refilled. A caption of 240 with navyse
        // 5 gives a height of 245.
        p.setHeight(StrToInt(vyska.Caption()) + navyse);
        return true;
    }

    void nerez();
    void keramika();
    void zalozenie();
    void napojenie();
    void spony();
    void ukoncenie();
    void prislusenstvo(bool manzeta);
};

// Sets up a stainless assembly: heading, pipe rows and the first three slots. The fourth slot is
// left for spony, which puts the ticked clip's code there.
void Zostava::nerez()
{
    o.I_logo_systemu2.setPicture(o.I_System_logo.Picture());
    // With colour 9005 and diameter 150 the name reads "TRIA-RAL 9005 DN150"; other stainless
    // systems get just the name and diameter, as in "OMNA 150".
    if (system == QLatin1String("TRIA-RAL"))
        o.SPC_meno_specifikacie.setText(system + QLatin1Char(' ') + o.SPC_CB_farbaRAL.Text() +
                                        QStringLiteral(" DN") + o.SPC_DN1.Caption());
    else
        o.SPC_meno_specifikacie.setText(system + QLatin1Char(' ') + o.SPC_DN1.Caption());
    o.SPC_vyska_pozadovana.setCaption(o.SPC_CB_vyska.Text());
    // Zero-count rows that the running metres fill.
    const QString nula = QStringLiteral("00");
    pridaj(o.dRura_1000mm, nula);
    pridaj(o.dRura_500mm, nula);
    pridaj(o.dRura_250mm, nula);
    pridaj1({&o.drr1, &o.drr2, &o.drr3});
    slot(o.dRura_1000mm, o.BM_p1, o.BM_dlzka1, 22);
    slot(o.dRura_500mm, o.BM_p2, o.BM_dlzka2, 22);
    slot(o.dRura_250mm, o.BM_p3, o.BM_dlzka3, 22);
}

// The ceramic counterpart of nerez. It uses all five slots: three pipe lengths, then d_rura2 and
// d_izo2.
void Zostava::keramika()
{
    o.I_logo_systemu2.setPicture(o.I_System_logo.Picture());
    const QString sachta = o.vetracia_sachta ? QStringLiteral("  s vetracou šachtou") : QString();
    const QString dn1 = o.SPC_DN1.Caption();
    const QString dn2 = o.SPC_DN2.Caption();
    if (system == QLatin1String("KERAMA")) {
        // The second diameter enters the name only with a double flue. Diameters 200 and 160 give
        // "KERAMA 200/200-160/160", and a single flue gives "KERAMA 200/200".
        const QString druhy =
            o.dvojprieduch ? QLatin1Char('-') + dn2 + QLatin1Char('/') + dn2 : QString();
        o.SPC_meno_specifikacie.setText(system + QLatin1Char(' ') + dn1 + QLatin1Char('/') + dn1 +
                                        druhy + sachta);
    } else {
        o.SPC_meno_specifikacie.setText(system + QLatin1Char(' ') + dn1 + dn2 + sachta);
    }
    o.SPC_vyska_pozadovana.setCaption(o.SPC_CB_vyska.Text());
    const QString nula = QStringLiteral("00");
    for (const TOvladac *c :
         {&o.dRura_250mm, &o.dRura_500mm, &o.dRura_1000mm, &o.d_rura2, &o.d_izo2})
        pridaj(*c, nula);
    // Unlike the stainless systems, which read column 22 for each pipe, the ceramic ones take each
    // slot's length from a column of its own. Code and column belong together and must be changed
    // together.
    slot(o.dRura_1000mm, o.BM_p1, o.BM_dlzka1, 25);
    slot(o.dRura_500mm, o.BM_p2, o.BM_dlzka2, 22);
    slot(o.dRura_250mm, o.BM_p3, o.BM_dlzka3, 24);
    slot(o.d_rura2, o.BM_p4, o.BM_dlzka4, 23);
    slot(o.d_izo2, o.BM_p5, o.BM_dlzka5, 26);
}

void Zostava::zalozenie()
{
    pridaj1({&o.d_miska1, &o.d_miska_2, &o.d_sifon_DN1, &o.d_sifon_DN2, &o.d_sokel_DN1,
             &o.d_sokel_DN2, &o.d_konzola, &o.d_konzola2});
    // Every load-bearing part sits on a bracket of its own.
    if (je_trojplast(system) && o.d_vynasaci_diel.Checked()) {
        // These come on top of the single bracket requested above: with a count of 2, a ticked
        // bracket is requested once with 1 and once with 2.
        pridaj(o.d_konzola, o.dCB_vynasaci_diel);
        pridaj(o.d_konzola2, o.dCB_vynasaci_diel);
    }
    pridaj1({&o.d_jimkaventa, &o.d_tvarXX});
    if (system != QLatin1String("KERAMA"))
        o.d_tvarXX.setCaption(QStringLiteral("Komínová tvárnica pre podmurovku"));
    pridaj(o.d_vynasaci_diel, o.dCB_vynasaci_diel);
}

void Zostava::napojenie()
{
    const bool kombi = system == QLatin1String("OMNA-VENTA");
    const bool kerama = system == QLatin1String("KERAMA");
    const QString &napojeni = o.dCBnapojeni_pocet.Text();
    // For OMNA-VENTA the number of connections does not multiply the 90 degree piece and its
    // insulation; it goes to d_predlz4 instead.
    const QString pocet90 = kombi ? QStringLiteral("1") : napojeni;
    pridaj(o.d_napo90, pocet90);
    pridaj(o.d_izo_z90, pocet90);
    pridaj1({&o.d_napo45, &o.d_izo_z45});
    for (const TOvladac *c : {&o.d_napo90_2, &o.d_izo_z902, &o.dVentatesnenie})
        pridaj(*c, napojeni);
    // d_predlz4 is requested once per build: here with the connection count for OMNA-VENTA, near
    // the end of this method with 1 for the other systems.
    if (kombi)
        pridaj(o.d_predlz4, napojeni);
    pridaj1({&o.d_napo45_2, &o.d_izo_z452, &o.d_predlzenie_L300_1, &o.d_predlzenie_L300_2,
             &o.d_predlzenie_L500_1, &o.d_predlzenie_L500_2, &o.d_predlzenie_L1000_1,
             &o.d_predlzenie_L1000_2});
    pridaj(o.d_dvierkovy_diel, o.dCB_dvierka);

    if (!kerama) {
        // On triple-wall systems the chosen count applies to d_dvierkovy_diel, while d_dvierka
        // stays at one.
        pridaj(o.d_dvierka, je_trojplast(system) ? QStringLiteral("1") : o.dCB_dvierka.Text());
        pridaj(o.d_dvierkovy_diel2, o.dCB_dvierka2);
        pridaj(o.d_dvierka2, o.dCB_dvierka2);
    } else {
        pridaj(o.d_dvierkovy_diel2, o.dCB_dvierka2);
        if (o.rb_zal2.Checked() || o.rb_zal3.Checked()) {
            // One door more for the base's own opening; a count that is no
            // whole number skips this door and the next.
            bool ok = false;
            const int n1 = o.dCB_dvierka.Text().toInt(&ok);
            if (ok) {
                // A box reading 1 yields 2 doors here.
                pridaj(o.d_dvierka, QString::number(n1 + 1));
                // Reuses ok, so a bad second count drops just the second door; the first has
                // already been added.
                const int n2 = o.dCB_dvierka2.Text().toInt(&ok);
                if (ok)
                    pridaj(o.d_dvierka2, QString::number(n2 + 1));
            }
        } else {
            // Without that opening the count texts are passed on as they stand, with no number
            // check.
            pridaj(o.d_dvierka, o.dCB_dvierka);
            pridaj(o.d_dvierka2, o.dCB_dvierka2);
        }
    }

    // OMNA-VENTA takes this count from the second door box, the other systems from the first.
    pridaj(o.d_dvierka3, kombi ? o.dCB_dvierka2 : o.dCB_dvierka);
    pridaj1({&o.dVentaUzaver});
    pridaj(o.D_dvierka_zadna_cast, o.dCB_dvierka);
    pridaj1({&o.d_prechod_jednoplast1, &o.d_prechod_jednoplast2});
    pridaj(o.d_predlz3, system == QLatin1String("VENTA") ? napojeni : QStringLiteral("1"));
    if (!kombi)
        pridaj1({&o.d_predlz4});
    pridaj1({&o.dSifon});
}

// Adds the fastening parts with their chosen counts, then hands the clip over through a slot
// instead of adding a row. It has to run after nerez or keramika, since both work on the same
// slots.
void Zostava::spony()
{
    pridaj(o.d_spona250, o.dCBspona250);
    pridaj(o.d_objimka_kotviaca, o.dCB_objimka_k);
    pridaj(o.d_objimka_prestavitelna, o.dCB_objimka_p);
    pridaj(o.d_objimka_prestavitelna2, o.dCB_objimka_p2);
    // The clip element: the recalculation adds it with the computed count.
    // Ceramic systems keep the second flue's pipe in this slot; a clip box
    // left ticked by an earlier stainless assembly must not replace it.
    if (o.SPC_typ.Caption() != QLatin1String("NEREZ"))
        return;
    // The last ticked and visible clip in this order wins. d_MeidingerClick normally leaves one
    // ticked. Just the code is set, so BM_dlzka4 keeps its "0".
    for (const TCheckBox *c : {&o.d_spona50, &o.d_spona90, &o.d_spona74})
        if (c->Checked() && c->Visible())
            o.BM_p4.setText(c->Hint());
}

void Zostava::ukoncenie()
{
    pridaj1({&o.d_Meidinger, &o.d_Meidinger2, &o.d_kominove_ustie, &o.d_kominove_ustie2,
             &o.d_protidazdova_manzeta});
}

// manzeta says that the rain collar is in effect. The caller works it out from the termination
// group, so an element tied to the collar needs both that group and this one ticked.
void Zostava::prislusenstvo(bool manzeta)
{
    pridaj(o.d_uzaver_izo1, o.dCB_uz1);
    pridaj(o.d_uzaver_izo2, o.dCB_uz2);
    pridaj(o.d_rura1000meranie, o.dCB_r1000m);
    pridaj(o.d_rura_nastavitelna, o.dCB_r_nast);
    const std::pair<const TCheckBox *, const TComboBox *> prvky[] = {
        {&o.d_prisl1, &o.dCB_pris1},  {&o.d_prisl2, &o.dCB_pris2}, {&o.d_prisl3, &o.dCB_pris3},
        {&o.d_prisl4, &o.dCB_pris4},  {&o.d_prisl5, &o.dCB_pris5}, {&o.d_prisl6, &o.dCB_pris6},
        {&o.d_prisl7, &o.dCB_pris7},  {&o.d_prisl8, &o.dCB_pris8}, {&o.dPrisl9, &o.dCB_pris9},
        {&o.dPrisl10, &o.dCB_pris10}, {&o.dPrisl11, &o.dCB_pris11}};
    for (const auto &[prvok, pocet] : prvky)
        pridaj(*prvok, *pocet);
    // Stainless assemblies get the first three of these from nerez; KERAMA gets them here, with
    // drr4 added.
    if (system == QLatin1String("KERAMA"))
        pridaj1({&o.drr1, &o.drr2, &o.drr3, &o.drr4});

    TPubStrGrid &t = o.Tabulka_specifikacie;
    // Adds one piece of an element that has no control of its own. The context must be a named
    // local: a temporary would be gone before pridaj_prvok runs.
    auto pevny = [&](const QString &kod) {
        const PovodRiadkov::Kontext povod(t, povod::pevny_kod(system, kod));
        pridaj_prvok(db, t, kod, QStringLiteral("1"));
    };
    // The system lists of these four conditions do not overlap, so a build adds at most one fixed
    // element.
    if (manzeta && jeden_z(system, {"OMNA-VENTA", "OMNA", "VENTA"}))
        pevny(QStringLiteral("K006"));
    if (manzeta && system == QLatin1String("PYRA STEEL"))
        pevny(QStringLiteral("K006"));
    if (manzeta && system == QLatin1String("PYRA"))
        pevny(QStringLiteral("K003"));
    // For these two systems the ticked accessories group is enough; manzeta is not consulted.
    if (jeden_z(system, {"NOBILA STEEL", "OMNA NOBILA"}))
        pevny(QStringLiteral("K007"));
}

} // namespace

namespace {

// What the user did to the table by hand: elements added (quick search, a
// filled empty row) and counts changed. The rebuild writes the table anew;
// these go back on top of it.
struct RucnaUprava
{
    QString kod, pocet, povod;
    bool pridany; // the whole line, not only its count
};

std::vector<RucnaUprava> rucne_upravy(const TPubStrGrid &t)
{
    std::vector<RucnaUprava> u;
    const PovodRiadkov *p = PovodRiadkov::pre(t);
    if (!p)
        return u;
    const QString rucne = povod::rucna_uprava();
    const QString vyhladanie = povod::rychle_vyhladanie();
    for (int r = 1; r < t.RowCount(); ++r) {
        const QString kod = t.Cells(spc::KOD, r);
        const QStringList povody = p->povody(r);
        if (kod.isEmpty() || povody.isEmpty())
            continue;
        if (povody.front() == rucne || povody.front() == vyhladanie)
            u.push_back({kod, t.Cells(spc::POCET, r), povody.front(), true});
        else if (povody.contains(rucne))
            u.push_back({kod, t.Cells(spc::POCET, r), rucne, false});
    }
    return u;
}

// Origins that name no component: the line came from the user or a file.
bool bez_suciastky(const QString &povod)
{
    return povod == povod::rucna_uprava() || povod == povod::rychle_vyhladanie() ||
           povod == povod::ulozena_ponuka();
}

// A deleted line whose code is in the table again (typed, searched, opened
// with a quote) is no longer deleted.
void zabudni_vratene_zmazane(const TPubStrGrid &t)
{
    if (PovodRiadkov *p = PovodRiadkov::pre(t))
        std::erase_if(p->zmazane(), [&t](const PovodRiadkov::Zmazany &z) {
            return existuje_v_stlpci(t, z.kod, spc::KOD);
        });
}

// The rebuild wrote the deleted lines again: those their component still
// adds go again; one that the rebuild left out had its component unticked,
// so the next tick brings it back.
void zmaz_znova(TPubStrGrid &t)
{
    PovodRiadkov *p = PovodRiadkov::pre(t);
    if (!p)
        return;
    std::vector<PovodRiadkov::Zmazany> ostava;
    for (PovodRiadkov::Zmazany &z : p->zmazane()) {
        const int r = riadok_prvku(t, z.kod);
        if (r <= 0)
            continue;
        const QStringList teraz = p->povody(r);
        const bool znamy = std::all_of(z.povody.begin(), z.povody.end(), bez_suciastky) ||
                           std::any_of(teraz.begin(), teraz.end(), [&z](const QString &povod) {
                               return !bez_suciastky(povod) && z.povody.contains(povod);
                           });
        if (!znamy)
            continue;
        ostava.push_back({z.kod, teraz});
        if (t.RowCount() > 2)
            t.DeleteRow(r);
        else
            t.VymazOblast(0, r, TPubStrGrid::MaxStlpcov - 1, r);
    }
    p->zmazane() = std::move(ostava);
}

void vrat_upravy(TFUMORA_systems &o, const Katalog &db, const std::vector<RucnaUprava> &upravy)
{
    TPubStrGrid &t = o.Tabulka_specifikacie;
    QStringList nevratene;
    for (const RucnaUprava &u : upravy) {
        const PovodRiadkov::Kontext povod(t, u.povod);
        if (existuje_v_stlpci(t, u.kod, spc::KOD))
            nastav_pocet_prvku(t, u.kod, u.pocet);
        else if (u.pridany)
            pridaj_prvok(db, t, u.kod, u.pocet);
        else
            nevratene << u.kod;
    }
    zmaz_znova(t);
    if (!nevratene.isEmpty())
        ShowMessage(o.program().prostredie(),
                    QStringLiteral("Ručne zmenený počet sa nedal vrátiť, prvok už nie je v "
                                   "zostave: %1")
                        .arg(nevratene.join(QStringLiteral(", "))));
}

} // namespace

namespace {

// What a component click does after its exclusions.
void prestavba_kliku(TFUMORA_systems &o, const Katalog &katalog)
{
    o.prestavba_caka = false;
    spc_MaskaToSPEC(o, katalog);
    SPC_prepocitaj_tabulku(o, katalog);
    Utriedit_tabulku_specifikacie(o);
}

// A click asks for its rebuild. The rebuild's first step, the required
// height, depends on nothing else a click sets: it is taken at once, so
// that what reads it in the meantime reads what the rebuild would write.
void poziadaj_o_prestavbu(TFUMORA_systems &o)
{
    o.prestavba_caka = true;
    const QString typ = o.SPC_typ.Caption();
    if (typ == QLatin1String("NEREZ") || typ == QLatin1String("KERAMIKA"))
        o.SPC_vyska_pozadovana.setCaption(o.SPC_CB_vyska.Text());
}

// The exclusions of a click tick other components from code: their clicks
// leave the rebuild to this one.
struct Odklad
{
    TFUMORA_systems &o;
    explicit Odklad(TFUMORA_systems &okno)
        : o(okno)
    {
        ++o.odklad_prestavby;
    }
    ~Odklad() { --o.odklad_prestavby; }
    Odklad(const Odklad &) = delete;
    Odklad &operator=(const Odklad &) = delete;
};

} // namespace

OdlozenaPrestavba::OdlozenaPrestavba(TFUMORA_systems &okno, const Katalog &katalog)
    : m_okno(okno)
    , m_katalog(katalog)
{
    ++m_okno.odklad_prestavby;
}

OdlozenaPrestavba::~OdlozenaPrestavba()
{
    if (!m_koniec)
        --m_okno.odklad_prestavby;
    // Left by a failure: what is asked for goes with it, as the failure
    // stopped the operation.
    if (m_okno.odklad_prestavby == 0)
        m_okno.prestavba_caka = false;
}

void OdlozenaPrestavba::dokonci()
{
    if (m_koniec)
        return;
    m_koniec = true;
    if (--m_okno.odklad_prestavby == 0 && m_okno.prestavba_caka)
        prestavba_kliku(m_okno, m_katalog);
}

void OdlozenaPrestavba::zahod()
{
    if (m_koniec)
        return;
    m_koniec = true;
    if (--m_okno.odklad_prestavby == 0)
        m_okno.prestavba_caka = false;
}

void dokonci_prestavbu(TFUMORA_systems &okno, const Katalog &katalog)
{
    if (okno.prestavba_caka)
        prestavba_kliku(okno, katalog);
}

void spc_MaskaToSPEC(TFUMORA_systems &okno, const Katalog &katalog)
{
    ++okno.prestavby;
    Zostava z{okno, katalog, okno.otvoreny_system};
    TFUMORA_systems &o = okno;

    const std::vector<RucnaUprava> upravy = rucne_upravy(o.Tabulka_specifikacie);
    zabudni_vratene_zmazane(o.Tabulka_specifikacie);
    vymaz_tabulku(o.Tabulka_specifikacie);
    for (TEdit *kod : {&o.BM_p1, &o.BM_p2, &o.BM_p3, &o.BM_p4, &o.BM_p5})
        kod->setText(QString());
    for (TEdit *dlzka : {&o.BM_dlzka1, &o.BM_dlzka2, &o.BM_dlzka3, &o.BM_dlzka4, &o.BM_dlzka5})
        dlzka->setText(QStringLiteral("0"));

    const QString typ = o.SPC_typ.Caption();
    if (typ == QLatin1String("NEREZ"))
        z.nerez();
    if (typ == QLatin1String("KERAMIKA"))
        z.keramika();

    z.skupina(o.d_bezne_metre, o.MASKA_Panel_bm_nerez, o.LA_m_bm, 20);
    if (z.skupina(o.d_zalozenie, o.MASKA_panel_nerez_zalozenie, o.LA_m_zalozenie, 19))
        z.zalozenie();
    if (z.skupina(o.d_napojenie, o.MASKA_panel_nerez_napojenie, o.LA_m_napojenie, 19))
        z.napojenie();
    if (z.skupina(o.d_spony, o.MASKA_panel_nerez_ukotvenie, o.LA_m_spony, 19))
        z.spony();
    if (z.skupina(o.d_ukoncenie, o.MASKA_panel_nerez_ukoncenie, o.LA_m_ukoncenie, 19))
        z.ukoncenie();
    // The rain collar of these systems brings a fixed extra element.
    const bool manzeta = o.d_ukoncenie.Checked() &&
                         jeden_z(z.system, {"OMNA-VENTA", "OMNA", "OMNA NOBILA", "NOBILA STEEL",
                                            "VENTA", "PYRA", "PYRA STEEL"}) &&
                         o.d_protidazdova_manzeta.Checked() && o.d_protidazdova_manzeta.Visible();
    if (z.skupina(o.d_prestupy, o.MASKA_panel_nerez_prestupy, o.LA_m_prestupi, 19))
        z.pridaj1({&o.d_prestup20, &o.d_prestup35, &o.d_prestup50, &o.d_prestup20o, &o.d_prestup35o,
                   &o.d_prestup50o});
    if (z.skupina(o.d_Kolena, o.MASKA_panel_nerez_kolena, o.LA_m_kolena, 19)) {
        z.pridaj(o.d_koleno30, o.dCB_kol30);
        z.pridaj(o.d_koleno45, o.dCB_kol45);
        z.pridaj(o.d_koleno90, o.dCB_kol90);
        z.pridaj(o.d_koleno90sko, o.dCB_kol90s);
        z.pridaj(o.d_koleno90n, o.dCB_koleno90n);
        z.pridaj(o.d_koleno30n, o.dCB_koleno30n);
    }
    if (z.skupina(o.d_Redukcie, o.MASKA_panel_nerez_redukcie, o.LA_m_redukcie, 19)) {
        const std::pair<const TCheckBox *, const TComboBox *> redukcie[] = {
            {&o.d_red1, &o.dCB_red1}, {&o.d_red2, &o.dCB_red2}, {&o.d_red3, &o.dCB_red3},
            {&o.d_red4, &o.dCB_red4}, {&o.d_red5, &o.dCB_red5}, {&o.d_red6, &o.dCB_red6},
            {&o.d_red7, &o.dCB_red7}};
        for (const auto &[prvok, pocet] : redukcie)
            z.pridaj(*prvok, *pocet);
    }
    if (z.skupina(o.d_prislusenstvo, o.MASKA_panel_nerez_rozne, o.LA_m_prisl, 19, 5))
        z.prislusenstvo(manzeta);
    if (z.skupina(o.d_prislusenstvo_FLEXA, o.MASKA_panel_nerez_prisl_FLEXA, o.LA_m_prisl_FLEXA, 19))
        z.pridaj1({&o.d_prisl_flexa_1, &o.d_prisl_flexa_2, &o.d_prisl_flexa_3, &o.d_prisl_flexa_4,
                   &o.d_prisl_flexa_5, &o.d_prisl_flexa_6, &o.d_prisl_flexa_7});
    o.rozloz_panely();
    vrat_upravy(o, katalog, upravy);

    volaj(o.op.Prepocet_bezne_metre);
    SPC_prepocitaj_tabulku(o, katalog);
}

void d_MeidingerClick(TFUMORA_systems &okno, const Katalog &katalog, TOvladac *Sender)
{
    TFUMORA_systems &o = okno;
    const QString &system = o.otvoreny_system;
    std::optional<Odklad> odklad(std::in_place, o);
    // A rule fires for its own sender only, and only while that one is ticked.
    auto je = [Sender](const TOvladac &c) {
        return Sender == &c && zaskrtnute(&c);
    };
    auto dvojica = [&](TCheckBox &a, TCheckBox &b) {
        if (je(a))
            b.setChecked(false);
        if (je(b))
            a.setChecked(false);
    };

    if (!jeden_z(system, {"PYRA", "PYRA STEEL", "NOBILA STEEL", "OMNA", "OMNA NOBILA", "OMNA-VENTA",
                          "VENTA", "KERAMA"})) {
        dvojica(o.d_Meidinger, o.d_kominove_ustie);
        dvojica(o.d_Meidinger2, o.d_kominove_ustie2);
    }
    if (jeden_z(system, {"NOBILA STEEL", "OMNA NOBILA", "OMNA", "OMNA-VENTA", "VENTA"})) {
        dvojica(o.d_prisl6, o.d_uzaver_izo1);
        dvojica(o.d_prisl8, o.d_uzaver_izo2);
    }
    dvojica(o.d_napo45, o.d_napo90);
    dvojica(o.d_napo45_2, o.d_napo90_2);
    TCheckBox *const spony[] = {&o.d_spona50, &o.d_spona90, &o.d_spona74};
    for (TCheckBox *s : spony)
        if (je(*s))
            for (TCheckBox *ina : spony)
                if (ina != s)
                    ina->setChecked(false);
    if (je_trojplast(system)) {
        for (const TRadioButton *rb : {&o.d_prestup20, &o.d_prestup35, &o.d_prestup50,
                                       &o.d_prestup20o, &o.d_prestup35o, &o.d_prestup50o})
            if (je(*rb))
                o.d_protidazdova_manzeta.setChecked(true);
        dvojica(o.d_konzola, o.d_konzola2);
        dvojica(o.d_objimka_prestavitelna, o.d_objimka_prestavitelna2);
        if (je(o.d_napo45)) {
            o.d_prechod_jednoplast1.setChecked(false);
            o.d_prechod_jednoplast2.setChecked(true);
        }
        if (je(o.d_napo90)) {
            o.d_prechod_jednoplast1.setChecked(true);
            o.d_prechod_jednoplast2.setChecked(false);
        }
    }
    if (system == QLatin1String("MONA"))
        dvojica(o.D_dvierka_zadna_cast, o.d_dvierkovy_diel);

    // The insulation pieces follow their connections.
    o.d_izo_z90.setChecked(o.d_napo90.Checked());
    o.d_izo_z45.setChecked(o.d_napo45.Checked());
    o.d_izo_z902.setChecked(o.d_napo90_2.Checked());
    o.d_izo_z452.setChecked(o.d_napo45_2.Checked());

    odklad.reset();
    if (o.odklad_prestavby > 0)
        poziadaj_o_prestavbu(o);
    else
        prestavba_kliku(o, katalog);
}

void MASKA_TL_vygenerovat_zostavuClick(TFUMORA_systems &okno, const Katalog &katalog)
{
    TFUMORA_systems &o = okno;
    if (o.SPC_CB_din.Text().isEmpty() || o.SPC_CB_vyska.Text().isEmpty())
        return;

    o.zobr_celu_tabulku = false;
    // A new assembly: what was deleted from the previous one is not.
    if (PovodRiadkov *p = PovodRiadkov::pre(o.Tabulka_specifikacie))
        p->zmazane().clear();
    volaj(o.op.Stlpce_zobraz_skry);
    try {
        zapis_udalost(okno.program().prostredie(),
                      QStringLiteral("vygenerovanie kominovej zostavy"));
    } catch (const EInOutError &) {
    }

    o.Panel_zakladne_nastavenia.Hide();
    o.SPC_SC_sucasti_nerez.Show();
    o.Panel_maska_specifikacie.Show();
    o.Panel_hlavicka.setTop(0);
    o.Panel_hlavicka.Show();
    o.Panel_specifikacia.Show();
    o.Panel_sumar.Show();
    o.Panel_skonto.Show();
    o.StatusBar1.Hide();
    o.StatusBar1.setTop(o.Height() - o.StatusBar1.Height());

    // The activation reads the required height the rebuilds write; a build
    // whose activation changes no tick would see the previous build's height.
    o.SPC_vyska_pozadovana.setCaption(o.SPC_CB_vyska.Text());
    // The second activation places what the first one's rebuilds moved.
    // What the first reads the built height for, the second sets again; a
    // rebuild there would still keep or drop the manual changes by what is
    // ticked by then, so with any it reads as before.
    {
        OdlozenaPrestavba odklad(o, katalog);
        SPC_aktivuj_prvky(o, katalog, rucne_upravy(o.Tabulka_specifikacie).empty());
        SPC_aktivuj_prvky(o, katalog);
        // The rebuild below stands for those the ticks asked for.
        odklad.zahod();
    }
    spc_MaskaToSPEC(o, katalog);
    SPC_prepocitaj_tabulku(o, katalog);
    SPC_prepocitaj_tabulku(o, katalog);
    Utriedit_tabulku_specifikacie(o);
    SPC_prepocitaj_tabulku(o, katalog);
    Utriedit_tabulku_specifikacie(o);
    volaj(o.op.CP_Spocitaj);

    o.SPC_SC_sucasti_nerez.setVertScrollPosition(0);

    if (o.CH_BM_auto.Checked())
        volaj(o.op.Prepocet_bezne_metre);
    SPC_prepocitaj_tabulku(o, katalog);
    Utriedit_tabulku_specifikacie(o);
    volaj(o.op.CP_Spocitaj);
}

void Button3Click(TFUMORA_systems &okno, const Katalog &katalog)
{
    spc_MaskaToSPEC(okno, katalog);
}

void zapoj_sucasti(TFUMORA_systems &okno, const Katalog &katalog)
{
    // Components, group boxes and count boxes share the component click; the
    // reduction choosers have their own.
    for (TPanel *p : okno.panely_sucasti()) {
        for (TOvladac *c : p->deti()) {
            const bool prvok = dynamic_cast<TCheckBox *>(c) || dynamic_cast<TRadioButton *>(c);
            const bool pocet = dynamic_cast<TComboBox *>(c) &&
                               c->Name().startsWith(QLatin1String("dCB")) && c != &okno.dCB_LS &&
                               c != &okno.dCB_RTYP;
            if (prvok || pocet)
                c->OnClick = [&okno, &katalog, c] {
                    udalost(okno, [&] { d_MeidingerClick(okno, katalog, c); });
                };
        }
    }
    okno.dcb_prisl_DLZ.OnClick = [&okno, &katalog] {
        udalost(okno, [&] { dcb_prisl_DLZClick(okno, katalog); });
    };
    okno.dcb_predlzenie.OnClick = [&okno, &katalog] {
        udalost(okno, [&] { dcb_predlzenieClick(okno, katalog); });
    };
    for (TComboBox *c : {&okno.CB_nadstresna1, &okno.CB_nadstresna2, &okno.CB_nadstresna3})
        c->OnClick = [&okno, &katalog, c] {
            udalost(okno, [&] { CB_nadstresna1Click(okno, katalog, c); });
        };
    okno.Button1.OnClick = [&okno, &katalog] {
        udalost(okno, [&] { Button1Click(okno, katalog); });
    };
    okno.Button11.OnClick = [&okno, &katalog] {
        udalost(okno, [&] { Button11Click(okno, katalog); });
    };
    okno.Button2.OnClick = [&okno, &katalog] {
        udalost(okno, [&] { Button2Click(okno, katalog); });
    };
    okno.Button3.OnClick = [&okno, &katalog] {
        udalost(okno, [&] { Button3Click(okno, katalog); });
    };
    auto zostav = [&okno, &katalog] {
        udalost(okno, [&] { MASKA_TL_vygenerovat_zostavuClick(okno, katalog); });
    };
    okno.Button5.OnClick = zostav;
    okno.MASKA_TL_vygenerovat_zostavu.OnClick = zostav;
}

} // namespace fumora
