/*
 * Turns a click on a system button into a prepared specification form. The clicked button is
 * looked up in a constant table; its row decides the system name, the shaft and two-flue flags,
 * the controls shown, the DN list and the title. The handler first resets the window, then applies
 * that row, then loads the system's mask, pictures and DN list from files, and last puts a fixed
 * DN list over the file's. A later DN choice adjusts the controls that depend on it. The steps
 * share state held in the window, chiefly otvoreny_system, obr_param, vetracia_sachta and
 * DN_v_stlpci, so their order matters.
 */
#include "engine/systemy.h"

#include "engine/aktivacia.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"

#include <QFile>

#include <algorithm>
#include <exception>
#include <initializer_list>

namespace fumora {

namespace {

// Basic-settings controls a button shows.
enum Zobraz : unsigned {
    // Each value is a separate bit, so a row of kVolby can combine them with "|". A new bit also
    // needs its control in the table inside zobraz(), or setting it has no effect.
    K = 1u << 0,   // CHB_kompl_dozstava
    S = 1u << 1,   // SPC_CB_Sachta
    P = 1u << 2,   // SPC_CB_prieduchov
    N1 = 1u << 3,  // PPnapojenie1
    N2 = 1u << 4,  // PPnapojenie2
    NP = 1u << 5,  // PPnapojenie_pocet
    W = 1u << 6,   // PP_Pplastou
    RAL = 1u << 7, // SPC_LA_farbaRAL, SPC_CB_farbaRAL
    KT = 1u << 8,  // Panel_KERAMA
    KZ = 1u << 9,  // PanelKERAMA_zalozenie
    K2 = 1u << 10, // pl_p2
    OV = 1u << 11, // PP_OMNAVENTA
};

// Picks the title of the quote. Systemu needs no step of its own in the click handler, because
// resetuj() has already set that caption.
enum class Titul { Systemu, Pyra, NobilaSteel };

// Three-valued on purpose: Nechaj means the click handler does not assign okno.dvojprieduch. Only
// the NOBILA STEEL rows use Nie and Ano.
enum Dvoj { Nechaj = -1, Nie = 0, Ano = 1 };

// What one system button stands for. Several buttons may share a system and differ only in the
// other fields, as the three KERAMA rows do.
struct Volba
{
    // A pointer to member rather than to a button, so the table can be constant and needs no
    // window; tlacidlo() resolves it for a given window.
    TButton OblastSystem::*tlacidlo;
    // Used literally in the names of the mask, DN-list and picture files and as the key into
    // kDnStlpce, so a changed spelling must be changed in those places too.
    const char *system;
    // Variant suffix that follows the system name in picture names. The leading blank belongs to
    // it: "KERAMA" and " IS" give "FUMORA KERAMA IS v1.bmp".
    const char *obr_param;
    // Kept apart from the suffix because it cannot be derived from it: TL_NOBILASTEEL_1L has the
    // shaft but an empty obr_param.
    bool vetracia_sachta;
    Dvoj dvojprieduch;
    // A combination of Zobraz bits.
    unsigned zobraz;
    // rb45 disabled; the KERAMA buttons also disable rb45_2 and hide both
    // 45° choices of the basic settings.
    bool bez45;
    bool kerama;
    // Fixed DN list, ";" between items; null: the DN-list file's.
    const char *dn;
    Titul titul;
    const char *obrazok; // button picture in obr
};

// Rows are found by the button's address, so their order is free, but each button may have just
// one row. A button gets its click handler, its picture and its recognition in
// je_tlacidlo_systemu() from being listed here. The DN texts must match those in kDnStlpce
// character by character, because stlpec_DN() compares them literally: "160/180" and "160180" are
// different items.
const Volba kVolby[] = {
    {&OblastSystem::TL_KERAMA, "KERAMA", "", false, Nechaj, K | N1 | KT | KZ, true, true,
     "140/140;160/160;180/180;200/200", Titul::Systemu, "FUMORA KERAMA v1.bmp"},
    {&OblastSystem::TL_KERAMA_SACHTA, "KERAMA", " IS", true, Nechaj, K | N1 | KZ, true, true,
     "140/140;160/160;180/180", Titul::Systemu, "FUMORA KERAMA IS v1.bmp"},
    {&OblastSystem::TL_KERAMA_DVOJ, "KERAMA", " II", false, Nechaj, K | P | N1 | KZ | K2, true,
     true, "140/140-160/160;140/140-180/180", Titul::Systemu, "FUMORA KERAMA II v1.bmp"},
    {&OblastSystem::TL_tria, "TRIA", "", false, Nechaj, K | N1, false, false, nullptr,
     Titul::Systemu, "FUMORA TRIA v1.bmp"},
    {&OblastSystem::TL_tria_SLIM, "TRIA DARA", "", false, Nechaj, K | N1, false, false, nullptr,
     Titul::Systemu, "FUMORA TRIA DARA v1.bmp"},
    {&OblastSystem::TL_triaRAL, "TRIA-RAL", "", false, Nechaj, K | N1 | RAL, false, false, nullptr,
     Titul::Systemu, "FUMORA TRIA-RAL v1.bmp"},
    {&OblastSystem::TL_GASA, "GASA", "", false, Nechaj, K | N1, false, false, nullptr,
     Titul::Systemu, "FUMORA GASA v1.bmp"},
    {&OblastSystem::TL_AERA, "AERA", "", false, Nechaj, K | N1, false, false, nullptr,
     Titul::Systemu, "FUMORA AERA v1.bmp"},
    {&OblastSystem::TL_flexa, "FLEXA", "", false, Nechaj, K | W | N1, false, false, nullptr,
     Titul::Systemu, "FUMORA FLEXA v1.bmp"},
    {&OblastSystem::TL_mona, "MONA", "", false, Nechaj, K | N1, false, false, nullptr,
     Titul::Systemu, "FUMORA MONA v1.bmp"},
    {&OblastSystem::TL_ovala, "OVALA", "", false, Nechaj, K | N1, false, false, nullptr,
     Titul::Systemu, "FUMORA OVALA v1.bmp"},
    {&OblastSystem::TL_OMNA, "OMNA", "", false, Nechaj, K | N1, false, false, "140;160;180;200",
     Titul::Systemu, "FUMORA OMNA I v1.bmp"},
    {&OblastSystem::TL_OMNANOBILA, "OMNA NOBILA", "", false, Nechaj, K | N1, false, false,
     "160;180;200", Titul::Systemu, "FUMORA OMNA NOBILA I v1.bmp"},
    {&OblastSystem::TL_OMNANOBILA_S, "OMNA NOBILA", " IS", true, Nechaj, K | S | N1, false, false,
     "160;180;200", Titul::Systemu, "FUMORA OMNA NOBILA IS v1.bmp"},
    {&OblastSystem::TL_OMNANOBILAN_dvoj, "OMNA NOBILA", " II", false, Nechaj, K | N1, false, false,
     "160/180;160/200;180/200;200/200", Titul::Systemu, "FUMORA OMNA NOBILA II v1.bmp"},
    {&OblastSystem::TL_PYRA, "PYRA", "", false, Nechaj, K, false, false, "160;180;200", Titul::Pyra,
     "FUMORA PYRA I v1.bmp"},
    {&OblastSystem::TL_PYRASTEEL, "PYRA STEEL", "", false, Nechaj, K, true, false, "160;180;200",
     Titul::Pyra, "FUMORA PYRA STEEL I v1.bmp"},
    {&OblastSystem::TL_NOBILASTEEL_1, "NOBILA STEEL", "", false, Nie, K, true, false, "160;180;200",
     Titul::NobilaSteel, "FUMORA NOBILA STEEL 1.bmp"},
    {&OblastSystem::TL_NOBILASTEEL_1L, "NOBILA STEEL", "", true, Nie, K, true, false, "160;180;200",
     Titul::NobilaSteel, "FUMORA NOBILA STEEL 1L.bmp"},
    {&OblastSystem::TL_NOBILASTEEL_2, "NOBILA STEEL", "", false, Ano, K, true, false,
     "160180;160200;180200;200200", Titul::NobilaSteel, "FUMORA NOBILA STEEL 2.bmp"},
    {&OblastSystem::TL_OMNA_SACHAT, "OMNA", " IS", true, Nechaj, K | S | N1, false, false,
     "140;160;180;200", Titul::Systemu, "FUMORA OMNA IS v1.bmp"},
    {&OblastSystem::TL_OMNA_dvoj, "OMNA", " II", false, Nechaj, K | P | N1 | N2, false, false,
     "180180;200200;140180;140200;160180;160200;180200", Titul::Systemu, "FUMORA OMNA II v1.bmp"},
    {&OblastSystem::TL_VENTA, "VENTA", "", false, Nechaj, NP, false, false, nullptr, Titul::Systemu,
     "FUMORA VENTA I v1.bmp"},
    {&OblastSystem::TL_VENTA_SACHTA, "VENTA", " IS", true, Nechaj, S | NP, false, false, "140;200",
     Titul::Systemu, "FUMORA VENTA IS v1.bmp"},
    {&OblastSystem::TL_KOMBI, "OMNA-VENTA", "", false, Nechaj, P | N1 | NP | OV, false, false,
     nullptr, Titul::Systemu, "FUMORA OMNA-VENTA v1.bmp"},
};

const char *const kTitulSystemu = "Cenová ponuka komínového systému";

// A DN text with a number. In kDnStlpce the number is a mask column; in kPrevodnik the same field
// holds a DN in millimetres.
struct DnStlpec
{
    const char *dn;
    int stlpec;
};

// The initializer_list does not own its items. That works here because the tables are constants at
// namespace scope, so the arrays behind the lists live as long as the program.
struct DnTabulka
{
    const char *system;
    std::initializer_list<DnStlpec> stlpce;
};

// Columns of each system's mask by DN. They follow no common rule and must agree with that
// system's CSV: "150" is column 13 for TRIA, 8 for TRIA-RAL and 14 for MONA. OMNA NOBILA lists its
// pairs with and without the slash, both leading to one column. OMNA-VENTA keys are the OMNA DN
// followed by the VENTA DN, so 160 with 200 is "160200", column 26.
const DnTabulka kDnStlpce[] = {
    {"TRIA",
     {{"100", 8},
      {"110", 9},
      {"120", 10},
      {"130", 11},
      {"140", 12},
      {"150", 13},
      {"160", 14},
      {"180", 15},
      {"200", 16},
      {"225", 17},
      {"250", 18},
      {"300", 19},
      {"350", 20},
      {"400", 21},
      {"450", 22},
      {"500", 23}}},
    {"TRIA DARA", {{"150", 13}, {"180", 14}, {"200", 15}}},
    {"TRIA-RAL", {{"150", 8}, {"180", 9}, {"200", 10}}},
    {"MONA",
     {{"80", 8},
      {"100", 9},
      {"110", 10},
      {"120", 11},
      {"130", 12},
      {"140", 13},
      {"150", 14},
      {"160", 15},
      {"180", 16},
      {"200", 17},
      {"225", 18},
      {"250", 19},
      {"300", 20},
      {"350", 21},
      {"400", 22},
      {"450", 23},
      {"500", 24}}},
    {"FLEXA",
     {{"100", 9},
      {"110", 10},
      {"120", 11},
      {"130", 12},
      {"140", 13},
      {"150", 14},
      {"160", 15},
      {"180", 16},
      {"200", 17}}},
    {"OVALA",
     {{"120/170", 8},
      {"120/185", 9},
      {"120/200", 10},
      {"120/215", 11},
      {"120/230", 12},
      {"120/245", 13},
      {"130/255", 14},
      {"120/285", 15},
      {"140/275", 16},
      {"130/320", 17}}},
    {"GASA",
     {{"60", 8},
      {"80", 9},
      {"100", 10},
      {"110", 11},
      {"120", 12},
      {"130", 13},
      {"140", 14},
      {"150", 15},
      {"160", 16},
      {"180", 17},
      {"200", 18},
      {"225", 19},
      {"250", 20}}},
    {"AERA",
     {{"60/100", 8},
      {"80/125", 9},
      {"100/150", 10},
      {"130/200", 11},
      {"140/225", 12},
      {"150/225", 13},
      {"180/300", 14},
      {"200/300", 15},
      {"250/350", 16},
      {"250/400", 17},
      {"250/500", 18}}},
    {"OMNA",
     {{"140", 9},
      {"160", 10},
      {"180", 11},
      {"200", 12},
      {"250", 13},
      {"300", 14},
      {"140140", 18},
      {"160160", 19},
      {"180180", 20},
      {"200200", 21},
      {"140160", 22},
      {"140180", 23},
      {"140200", 24},
      {"160180", 25},
      {"160200", 26},
      {"180200", 27}}},
    {"OMNA NOBILA",
     {{"160", 10},
      {"180", 11},
      {"200", 12},
      {"160/180", 15},
      {"160180", 15},
      {"160/200", 16},
      {"160200", 16},
      {"180/200", 17},
      {"180200", 17},
      {"200/200", 18},
      {"200200", 18}}},
    {"NOBILA STEEL",
     {{"160", 10},
      {"180", 11},
      {"200", 12},
      {"160180", 15},
      {"160200", 16},
      {"180200", 17},
      {"200200", 18}}},
    {"PYRA", {{"160", 9}, {"180", 10}, {"200", 11}}},
    {"PYRA STEEL", {{"160", 9}, {"180", 10}, {"200", 11}}},
    {"KERAMA",
     {{"120/120", 8},
      {"140/140", 9},
      {"160/160", 10},
      {"180/180", 11},
      {"200/200", 12},
      {"250/250", 13},
      {"120/120-160/160", 18},
      {"140/140-160/160", 19},
      {"120/120-180/180", 20},
      {"140/140-180/180", 21}}},
    {"VENTA", {{"100", 8}, {"140", 9}, {"200", 12}, {"250", 13}}},
    {"OMNA-VENTA",
     {{"140100", 17},
      {"140140", 18},
      {"140200", 24},
      {"160100", 12},
      {"160140", 13},
      {"160200", 26},
      {"180100", 14},
      {"180140", 15},
      {"180200", 27},
      {"200100", 19},
      {"200140", 20},
      {"200200", 21}}},
};

// KERAMA's one-flue DNs and the DN of the adapter they take.
const DnStlpec kPrevodnik[] = {{"120/120", 140}, {"140/140", 160}, {"160/160", 180},
                               {"180/180", 200}, {"200/200", 225}, {"250/250", 270}};

QString subor(const Prostredie &p, const QString &relativna)
{
    return p.subor(relativna);
}

// A log that cannot be written must not stop the user's choice.
void udalost(const Prostredie &p, const QString &sprava)
{
    // Only EInOutError is swallowed; any other exception still reaches the caller.
    try {
        zapis_udalost(p, sprava);
    } catch (const EInOutError &) {
    }
}

// Splits a list such as "140;200" into its items. Null or empty text would give one empty item,
// not an empty list, so the click handler tests Volba::dn for null before calling.
QStringList zoznam(const char *polozky)
{
    return QString::fromUtf8(polozky).split(QLatin1Char(';'));
}

// Returns the window's own button by reference, so that its address can be compared with a click's
// Sender.
TButton &tlacidlo(TFUMORA_systems &okno, const Volba &v)
{
    return static_cast<OblastSystem &>(okno).*(v.tlacidlo);
}

// The picture when its file is there; otherwise the previous one stays.
void obrazok(const Prostredie &p, TImage &image, const QString &relativna)
{
    const QString s = subor(p, relativna);
    if (QFile::exists(s))
        image.setPicture(s);
}

// Takes back what an earlier choice of system left in the window. It has to run before a row of
// kVolby is applied, since it also clears the name, the suffix and the shaft flag which that row
// sets.
void resetuj(TFUMORA_systems &o)
{
    o.obr_param.clear();
    o.rb45.setEnabled(true);
    o.vetracia_sachta = false;
    // Hiding has to happen here, because zobraz() only shows controls and would leave those of the
    // previous system visible.
    for (TOvladac *c : std::initializer_list<TOvladac *>{
             &o.Paneldn, &o.SPC_CB_prieduchov, &o.SPC_CB_Sachta, &o.PPnapojenie1, &o.PPnapojenie2,
             &o.PPnapojenie_pocet, &o.CHB_kompl_dozstava, &o.SPC_LA_farbaRAL, &o.SPC_CB_farbaRAL,
             &o.SPC_SC_sucasti_nerez, &o.Panel_KERAMA, &o.pc_kerama, &o.PanelKERAMA_zalozenie})
        c->Hide();
    o.SPC_CB_farbaRAL.setEnabled(false);
    o.otvoreny_system.clear();
    o.MASKA_ScrollBox1.setWidth(580);
    // Centres the panel in the window. The top is kept at 0 or more so that the panel's upper edge
    // stays reachable in a low window: height 600 with a panel of 700 gives 300 - 350 = -50, hence
    // 0.
    TPanel &p = o.Panel_zakladne_nastavenia;
    p.setLeft(o.Width() / 2 - p.Width() / 2);
    p.setTop(std::max(0, o.Height() / 2 - p.Height() / 2));
    o.PP_Pplastou.Hide();
    o.PP_OMNAVENTA.Hide();
    // A KERAMA choice hides these two, so they must come back for the other systems.
    o.PP_1rb45.Show();
    o.PP_2rb45.Show();
    o.HL_LA_Orientacna_ponuka.setCaption(QString::fromUtf8(kTitulSystemu));
    // Whatever an earlier system's activation bound, ticked or counted would
    // otherwise go into this system's specification.
    o.navrhovy_stav_sucasti();
}

// Shows the controls of the set bits and leaves the others as they are. One bit may stand for
// several controls: RAL shows both the label and the combo box.
void zobraz(TFUMORA_systems &o, unsigned z)
{
    const std::pair<unsigned, TOvladac *> ovladace[] = {
        {K, &o.CHB_kompl_dozstava}, {S, &o.SPC_CB_Sachta},          {P, &o.SPC_CB_prieduchov},
        {N1, &o.PPnapojenie1},      {N2, &o.PPnapojenie2},          {NP, &o.PPnapojenie_pocet},
        {W, &o.PP_Pplastou},        {RAL, &o.SPC_LA_farbaRAL},      {RAL, &o.SPC_CB_farbaRAL},
        {KT, &o.Panel_KERAMA},      {KZ, &o.PanelKERAMA_zalozenie}, {K2, &o.pl_p2},
        {OV, &o.PP_OMNAVENTA},
    };
    for (const auto &[bit, ovladac] : ovladace)
        if (z & bit)
            ovladac->Show();
    // Showing is not enough here, because resetuj() also disables this combo box.
    if (z & RAL)
        o.SPC_CB_farbaRAL.setEnabled(true);
}

// Prepares the KERAMA panels for the chosen DN: the mask column, the labels and the element behind
// each radio button.
void kerama_dn(TFUMORA_systems &o, const Katalog &katalog, const QString &dn)
{
    o.pc_kerama.Show();
    o.Panel_KERAMA.Show();
    // Must precede the loop over the radio buttons, which passes DN_v_stlpci on. "160/160" gives
    // column 10; a DN the table lacks leaves the column as it was.
    if (const auto stlpec = stlpec_DN(QStringLiteral("KERAMA"), dn))
        o.DN_v_stlpci = *stlpec;
    // Here the second field is the adapter's DN, not a column: "160/160" sets the caption "DN 180
    // mm".
    for (const DnStlpec &p : kPrevodnik)
        if (dn == QLatin1String(p.dn))
            o.pLA1.setCaption(QStringLiteral("DN %1 mm").arg(p.stlpec));
    // The first three characters are the first flue's diameter, also for two flues:
    // "140/140-180/180" gives "140mm".
    const QString prieduch = dn.left(3) + QStringLiteral("mm");
    o.pLA2.setCaption(prieduch);
    o.pLA3.setCaption(prieduch);
    // Radio buttons of one panel: the last one the mask ticks stays checked.
    const std::pair<TRadioButton *, int> typy[] = {{&o.rb_t1, 6},   {&o.rb_t2, 100},
                                                   {&o.rb_t3, 101}, {&o.rb_t4, 102},
                                                   {&o.rb_t5, 103}, {&o.rb_t6, 104}};
    for (const auto &[rb, riadok] : typy)
        nastav_prvok_masky(o, katalog, o.spec_TABULKA, o.DN_v_stlpci, *rb, riadok);
    // Relies on vetracia_sachta having been set by the system choice before a DN is picked.
    o.TabSheetTvarnica.setVisible(!o.vetracia_sachta);
}

} // namespace

// Finds the mask column for a DN by exact text; an unknown system or DN gives nullopt. For OMNA
// "160200" gives 26, while "160/200" gives nothing, though OMNA NOBILA knows both spellings. The
// search ends at the first table with the system's name, so a second table for the same system
// would not be reached.
std::optional<int> stlpec_DN(const QString &system, const QString &dn)
{
    for (const DnTabulka &t : kDnStlpce) {
        if (system != QLatin1String(t.system))
            continue;
        for (const DnStlpec &p : t.stlpce)
            if (dn == QLatin1String(p.dn))
                return p.stlpec;
        return std::nullopt;
    }
    return std::nullopt;
}

// Compares addresses, not names or captions; a null pointer matches no button and gives false.
bool je_tlacidlo_systemu(const TFUMORA_systems &okno, const TOvladac *c)
{
    for (const Volba &v : kVolby)
        if (&(static_cast<const OblastSystem &>(okno).*(v.tlacidlo)) == c)
            return true;
    return false;
}

// Shared click handler of the buttons in kVolby, not just of FLEXA; Sender selects the row.
void v_sys_FLEXAClick(TFUMORA_systems &okno, TOvladac *Sender)
{
    // The hooks in okno.op may be unset, so each is tested before it is called.
    if (okno.op.nacitaj_databazu)
        okno.op.nacitaj_databazu();
    resetuj(okno);

    const Volba *volba = nullptr;
    for (const Volba &v : kVolby)
        if (&tlacidlo(okno, v) == Sender)
            volba = &v;
    // With an unknown Sender the window stays reset and otvoreny_system empty, a state in which
    // SPC_nacitaj_masku() returns at once.
    if (!volba)
        return;

    // Name and suffix have to be set before SPC_nacitaj_masku(), which builds its file names from
    // them.
    okno.otvoreny_system = QString::fromUtf8(volba->system);
    okno.obr_param = QString::fromUtf8(volba->obr_param);
    okno.vetracia_sachta = volba->vetracia_sachta;
    if (volba->dvojprieduch != Nechaj)
        okno.dvojprieduch = volba->dvojprieduch == Ano;
    zobraz(okno, volba->zobraz);
    if (volba->bez45)
        okno.rb45.setEnabled(false);
    // The two hidden choices come back through resetuj() at the next system choice.
    if (volba->kerama) {
        okno.rb45_2.setEnabled(false);
        okno.PP_1rb45.Hide();
        okno.PP_2rb45.Hide();
    }
    udalost(okno.program().prostredie(), okno.otvoreny_system);
    okno.Panel_maska_specifikacie.Show();
    okno.SPC_SC_sucasti_nerez.Hide();
    SPC_nacitaj_masku(okno);

    // After the mask: the quick search keeps the DN-list file's items.
    if (volba->dn)
        okno.SPC_CB_din.setItems(zoznam(volba->dn));
    // This row has no fixed list, so SPC_CB_din keeps the combined DNs from the file. The user
    // picks the two parts here, and SPC_CB_dinClick() joins them: "160" and "200" select "160200".
    if (volba->tlacidlo == &OblastSystem::TL_KOMBI) {
        okno.SPC_CB_dinOMNA.setItems(zoznam("140;160;180;200"));
        okno.SPC_CB_dinVENTA.setItems(zoznam("140;200"));
    }
    if (volba->titul == Titul::Pyra)
        okno.HL_LA_Orientacna_ponuka.setCaption(QStringLiteral("Cenová ponuka komína PYRA"));
    else if (volba->titul == Titul::NobilaSteel)
        okno.HL_LA_Orientacna_ponuka.setCaption(
            QStringLiteral("Cenová ponuka komína NOBILA STEEL"));

    // Name, suffix and extension are joined without separators, for example "\obr\rozt_OMNA
    // II.jpg".
    obrazok(okno.program().prostredie(), okno.Obr_roztrel,
            QStringLiteral("\\obr\\rozt_") + okno.otvoreny_system + okno.obr_param +
                QStringLiteral(".jpg"));

    okno.Panel_volba_systemu.Hide();
    if (okno.op.skry_prvok_info)
        okno.op.skry_prvok_info();
}

// Loads the mask, logo and DN list of otvoreny_system; without an open system it does nothing. A
// missing or unreadable mask is reported, but the logo and the DN list are still handled
// afterwards.
void SPC_nacitaj_masku(TFUMORA_systems &okno)
{
    const QString &system = okno.otvoreny_system;
    if (system.isEmpty())
        return;
    udalost(okno.program().prostredie(), system);
    okno.Panel_zakladne_nastavenia.Show();

    const QString maska = subor(okno.program().prostredie(),
                                QStringLiteral("settings\\") + system + QStringLiteral(".csv"));
    if (!QFile::exists(maska)) {
        ShowMessage(okno.program().prostredie(),
                    QStringLiteral("Chyba: Modul sa nenašiel: ") + system);
    } else {
        try {
            // Every system choice reads the mask; the generator's rows choose
            // the same system again and again.
            QFile f(maska);
            // The file is read on each call, but parsed only when something differs: the path, the
            // bytes, or the grid's Verzia() against the one noted after the last load. The bytes
            // reveal a mask edited on disk, the version a grid that has changed since. An empty or
            // unopenable file has no bytes to compare, so it is parsed each time and not
            // remembered.
            const QByteArray obsah = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            OblastShell::NahrataMaska &m = okno.nahrata_maska;
            if (obsah.isEmpty() || m.subor != maska || m.obsah != obsah ||
                m.verzia != okno.spec_TABULKA.Verzia()) {
                // Forgotten before loading, so that an exception halfway leaves no record matching
                // a partly filled grid, and the next choice loads the mask again.
                m = {};
                nacitaj_csv_do_tabulky(okno.spec_TABULKA, maska);
                if (!obsah.isEmpty())
                    m = {maska, obsah, okno.spec_TABULKA.Verzia()};
            }
        } catch (const std::exception &e) {
            // The rows read before the failure stay, as with a short mask.
            zaloguj_chybu(okno.program().prostredie(), QStringLiteral("Maska sa nedá načítať: ") +
                                                           maska + QStringLiteral(" - ") +
                                                           QString::fromLocal8Bit(e.what()));
            ShowMessage(okno.program().prostredie(),
                        QStringLiteral("Chyba: Modul sa nepodarilo načítať: ") + system);
        }
    }

    obrazok(okno.program().prostredie(), okno.I_System_logo,
            QStringLiteral("obr\\FUMORA ") + system + okno.obr_param + QStringLiteral(" v1.bmp"));

    // The name is built without obr_param, so the variants of a system share one DN file; where a
    // variant offers other DNs, Volba::dn replaces the list afterwards. Without the file the combo
    // box keeps its items.
    const QString dn = subor(okno.program().prostredie(),
                             QStringLiteral("settings\\DN_") + system + QStringLiteral(".txt"));
    if (QFile::exists(dn)) {
        try {
            // The items are replaced only once the whole file has been read. A failure is logged
            // without a message to the user, and the old items remain.
            okno.SPC_CB_din.setItems(nacitaj_riadky(dn));
        } catch (const EInOutError &) {
            zaloguj_chybu(okno.program().prostredie(),
                          QStringLiteral("Zoznam DN sa nedá načítať: ") + dn);
        }
    }

    // Copied now, before the click handler may put a fixed list into SPC_CB_din. The extra empty
    // item at the end allows choosing no DN.
    okno.CB_zoznam_DN1.setItems(okno.SPC_CB_din.Items() + QStringList{QString()});
    okno.CB_zoznam_SYSTEM.setText(system);
    okno.SPC_MASKA_LA_SYSTEM_TYP.setCaption(system);
}

// Brings the connection, jacket and KERAMA controls in line with the selected DN. Systems other
// than OMNA, OMNA-VENTA, FLEXA and KERAMA need no change. For the first two, hiding PPnapojenie1
// also forces the 90° button, since the user can no longer see or correct the angle.
void SPC_CB_dinClick(TFUMORA_systems &okno, const Katalog &katalog)
{
    const QString &system = okno.otvoreny_system;
    const QString dn = okno.SPC_CB_din.Text();
    if (system == QLatin1String("OMNA")) {
        okno.PPnapojenie1.setVisible(dn != QLatin1String("140"));
    } else if (system == QLatin1String("OMNA-VENTA")) {
        // Decided from SPC_CB_dinOMNA, because dn was read before the two parts are joined below
        // and still holds the previous combination.
        okno.PPnapojenie1.setVisible(okno.SPC_CB_dinOMNA.Text() != QLatin1String("140"));
        // A combination the list lacks leaves no DN selected.
        okno.SPC_CB_din.setText(okno.SPC_CB_dinOMNA.Text() + okno.SPC_CB_dinVENTA.Text());
    } else if (system == QLatin1String("FLEXA")) {
        // Only these DNs offer the jacket choice. For the others the panel is hidden and rrJP is
        // checked, so that no earlier selection stays in force out of sight.
        const bool dvojplast = dn == QLatin1String("130") || dn == QLatin1String("150") ||
                               dn == QLatin1String("180") || dn == QLatin1String("200");
        okno.PP_Pplastou.setVisible(dvojplast);
        if (!dvojplast)
            okno.rrJP.setChecked(true);
    } else if (system == QLatin1String("KERAMA")) {
        kerama_dn(okno, katalog, dn);
    }
    // A DN without a choice of angle connects at 90°: a 45° picked for
    // another DN no longer applies.
    if ((system == QLatin1String("OMNA") || system == QLatin1String("OMNA-VENTA")) &&
        !okno.PPnapojenie1.Visible())
        okno.PP_1rb90.setChecked(true);
}

// Filters one typed character through the reference: digits, the comma and codes up to 13, which
// include Backspace, Tab and Enter, pass unchanged. A full stop becomes a comma, and anything
// else, a minus sign for instance, becomes the null character.
void SPC_CB_vyskaKeyPress(QChar &Key)
{
    const char16_t k = Key.unicode();
    if (k <= 13 || k == u',' || (k >= u'0' && k <= u'9'))
        return;
    // Users type both decimal marks.
    Key = k == u'.' ? QChar(u',') : QChar();
}

// Shows both DN captions as they stand, each after a dash: "160" and "180" give "-160-180".
void LA_spc_DNDblClick(TFUMORA_systems &okno)
{
    ShowMessage(okno.program().prostredie(), QStringLiteral("-") + okno.SPC_DN1.Caption() +
                                                 QStringLiteral("-") + okno.SPC_DN2.Caption());
}

// Goes back to the system choice only for its own button. The open system is not cleared here;
// resetuj() does that when the next one is chosen.
void TL_spat_zakladne_nastaveniaClick(TFUMORA_systems &okno, TOvladac *Sender)
{
    if (Sender != &okno.TL_spat_zakladne_nastavenia)
        return;
    okno.Panel_zakladne_nastavenia.Hide();
    okno.Panel_volba_systemu.Show();
    okno.Panel_volba_systemu.BringToFront();
}

// A button whose picture file is missing keeps the glyph it has.
void nacitaj_obrazky_tlacidiel_systemov(TFUMORA_systems &okno)
{
    for (const Volba &v : kVolby) {
        const QString s = subor(okno.program().prostredie(),
                                QStringLiteral("\\obr\\") + QString::fromUtf8(v.obrazok));
        if (QFile::exists(s))
            tlacidlo(okno, v).setGlyph(s);
    }
}

// The handlers hold references to okno and katalog, so both must outlive the controls' events.
// Handlers are assigned, not added, so a repeated call replaces them.
void zapoj_systemy(TFUMORA_systems &okno, const Katalog &katalog)
{
    for (const Volba &v : kVolby) {
        TButton &b = tlacidlo(okno, v);
        // Although b is local to the loop, capturing it by reference binds to the window's button
        // itself, so it stays valid after the iteration.
        b.OnClick = [&okno, &b] {
            v_sys_FLEXAClick(okno, &b);
        };
    }
    // Both events lead to the same handler, so one choice may run it more than once. It therefore
    // has to work from the current texts of the boxes and not count its calls.
    for (TComboBox *cb : {&okno.SPC_CB_din, &okno.SPC_CB_dinOMNA, &okno.SPC_CB_dinVENTA}) {
        cb->OnChange = [&okno, &katalog] {
            SPC_CB_dinClick(okno, katalog);
        };
        cb->OnClick = [&okno, &katalog] {
            SPC_CB_dinClick(okno, katalog);
        };
    }
    okno.SPC_CB_vyska.OnKeyPress = SPC_CB_vyskaKeyPress;
    okno.PP_pocet_napojeni.OnKeyPress = SPC_CB_vyskaKeyPress;
    okno.LA_spc_DN.OnDblClick = [&okno] {
        LA_spc_DNDblClick(okno);
    };
    // Passes the button's own address, which the handler checks before it switches panels.
    okno.TL_spat_zakladne_nastavenia.OnClick = [&okno] {
        TL_spat_zakladne_nastaveniaClick(okno, &okno.TL_spat_zakladne_nastavenia);
    };
    // The buttons' own pictures, as the installation brings them.
    nacitaj_obrazky_tlacidiel_systemov(okno);
}

} // namespace fumora
