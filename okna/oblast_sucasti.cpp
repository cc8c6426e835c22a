/*
 * Sets up the component panels and the specification header, remembers that state and can return
 * to it. The constructor first sizes the panels and hides the components, then fills the choosers,
 * and last takes a snapshot into m_navrh, which navrhovy_stav_sucasti() replays for each new
 * system. panely_sucasti() is the shared list behind the setup, the snapshot and the stacking in
 * rozloz_panely(), so its order and completeness matter to all three.
 */
#include "okna/oblast_sucasti.h"

#include <utility>

namespace fumora {

namespace {

// The columns of a panel fit side by side: a component runs from 15 to 315, an extra chooser from
// 318 to 373, a count box from 378 to 423, which leaves 7 of the 430.
constexpr int kSirkaPanelu = 430;
constexpr int kLavyOkraj = 15;
constexpr int kSirkaPrvku = 300;
constexpr int kVyskaPrvku = 17;
// Count boxes stand at the right of their component; the few extra choosers
// (lengths, heights above the roof) between the two.
constexpr int kLavyPocet = 378;
constexpr int kLavyVolba = 318;

// Both ends are included when the step hits them: cisla(50, 350, 50) gives seven entries, "50" to
// "350". If od is above po the list is empty. The step has to be positive, since the loop ends
// only when i passes po.
QStringList cisla(int od, int po, int krok = 1)
{
    QStringList vysledok;
    for (int i = od; i <= po; i += krok)
        vysledok << QString::number(i);
    return vysledok;
}

// The box occupies y 1 to 18, so a panel closed to a height of 19 still shows it whole and nothing
// of the components, which start at 20.
void skupina(TCheckBox &box, const char *caption)
{
    box.setCaption(QString::fromUtf8(caption));
    box.setBounds(5, 1, 300, kVyskaPrvku);
    box.setFontBold(true);
}

// The label serves as a store for a number kept as decimal text, so whoever reads it has to
// convert the caption back. The starting values, 20 for the running metres and 19 for the others,
// equal the closed heights of their panels.
void vyska(TLabel &label, int hodnota)
{
    label.setCaption(QString::number(hodnota));
    label.setBounds(360, 1, 40, 13);
    label.Hide();
}

} // namespace

OblastSucasti::OblastSucasti(Registr &registr, TOvladac &sucasti, TOvladac &hlavicka,
                             TCheckBox &spona50)
    : Oblast(registr)
    , m_sucasti(sucasti)
    , m_hlavicka(hlavicka)
{
    // The members are already built when this body runs, so d_spony is the panel's first child and
    // the clip box joins behind it. The loop below that skips the first child therefore treats the
    // clip box as an ordinary component.
    spona50.setParent(&MASKA_panel_nerez_ukotvenie);

    // --- Header of the specification.
    I_logo_systemu2.setBounds(5, 5, 240, 60);
    I_logo_systemu2.setStretch(true);
    SPC_typ.setBounds(255, 5, 100, 18);
    SPC_nazov.setBounds(360, 5, 210, 18);
    SPC_nazov.setFontBold(true);
    SPC_meno_specifikacie.setText(QStringLiteral("Komin cislo 1"));
    SPC_meno_specifikacie.setBounds(255, 28, 315, 22);
    SPC_la_charakteristika.setBounds(5, 70, 570, 32);

    // --- Header of the component panels.
    MASKA_HL.setBounds(0, 0, kSirkaPanelu, 62);
    Button1.setCaption(QStringLiteral(">>"));
    Button1.setHint(QStringLiteral("Zavrieť "));
    Button1.setBounds(5, 5, 30, 25);
    Button11.setCaption(QStringLiteral("Prednastavené"));
    Button11.setBounds(40, 5, 110, 25);
    MASKA_popis_systemu.setBounds(5, 34, 420, 26);
    OBR_show.setCaption(QStringLiteral("Informácie o prvku"));
    OBR_show.setBounds(290, 9, 135, 17);
    Button2.setCaption(QStringLiteral("vygenerovanie masky"));
    Button3.setCaption(QStringLiteral("predanie masky CP"));
    Button5.setCaption(QStringLiteral("Tlacitdlo pre vygener MASKY"));
    // These three and Button10 share one place, which works only because they stay hidden.
    for (TButton *b : {&Button2, &Button3, &Button5}) {
        b->setBounds(160, 5, 120, 25);
        b->Hide();
    }
    Button10.setCaption(QStringLiteral("prepocet bezne metre"));
    Button10.setBounds(160, 5, 120, 25);
    Button10.Hide();

    // --- Panels, group boxes and height labels; opened heights come from
    // the activation.
    skupina(d_bezne_metre, "Bežné metre prepočítavať ");
    skupina(d_zalozenie, "Založenie");
    skupina(d_napojenie, "Napojenie");
    skupina(d_spony, "Spony a ukotvenie komína");
    skupina(d_prestupy, "Prestup strechou");
    skupina(d_ukoncenie, "Ústie komína");
    skupina(d_Kolena, "Kolená");
    skupina(d_prislusenstvo_FLEXA, "Príslušenstvo FLEXA");
    skupina(d_prislusenstvo, "Príslušenstvo ku komínu");
    skupina(d_Redukcie, "Redukcie");
    vyska(LA_m_bm, 20);
    for (TLabel *l :
         {&LA_m_zalozenie, &LA_m_napojenie, &LA_m_spony, &LA_m_prestupi, &LA_m_ukoncenie,
          &LA_m_kolena, &LA_m_prisl_FLEXA, &LA_m_prisl, &LA_m_redukcie})
        vyska(*l, 19);
    // The top of 0 is provisional for each panel; rozloz_panely() replaces it for the visible
    // ones.
    for (TPanel *p : panely_sucasti())
        p->setBounds(0, 0, kSirkaPanelu, 19);
    // One more than the other panels, in step with LA_m_bm. It has to come before the stacking,
    // which adds up the current heights.
    MASKA_Panel_bm_nerez.setHeight(20);
    rozloz_panely();

    // --- Components: hidden until a mask names an element for them. The
    // group box is the first child of its panel.
    for (TPanel *p : panely_sucasti()) {
        const auto &deti = p->deti();
        // Starting at 1 spares the group box, which must stay visible and keep its place at the
        // top. A control placed ahead of it in the panel would be skipped in its stead, and the
        // group box would be hidden.
        for (size_t i = 1; i < deti.size(); ++i) {
            if (dynamic_cast<TCheckBox *>(deti[i]) || dynamic_cast<TRadioButton *>(deti[i])) {
                // All of them share the same place while hidden, so components shown together need
                // tops of their own.
                deti[i]->setBounds(kLavyOkraj, 20, kSirkaPrvku, kVyskaPrvku);
                deti[i]->Hide();
            }
        }
    }

    // Count boxes: "1" to "5", the piece count as text.
    for (TComboBox *c :
         {&dCB_vynasaci_diel, &dCB_dvierka,    &dCB_dvierka2,  &dCBspona250, &dCB_objimka_k,
          &dCB_objimka_p,     &dCB_objimka_p2, &dCB_kol90,     &dCB_kol45,   &dCB_kol30,
          &dCB_kol90s,        &dCB_koleno90n,  &dCB_koleno30n, &dCB_r_nast,  &dCB_r1000m,
          &dCB_uz1,           &dCB_uz2,        &dCB_pris1,     &dCB_pris2,   &dCB_pris3,
          &dCB_pris4,         &dCB_pris5,      &dCB_pris6,     &dCB_pris7,   &dCB_pris8,
          &dCB_pris9,         &dCB_pris10,     &dCB_pris11,    &dCB_red1,    &dCB_red2,
          &dCB_red3,          &dCB_red4,       &dCB_red5,      &dCB_red6,    &dCB_red7}) {
        c->setItems(cisla(1, 5));
        c->setText(QStringLiteral("1"));
        c->setBounds(kLavyPocet, 20, 45, 21);
        c->Hide();
    }
    // Number of connections, up to the basic settings' ten.
    dCBnapojeni_pocet.setItems(cisla(1, 10));
    dCBnapojeni_pocet.setText(QStringLiteral("1"));
    dCBnapojeni_pocet.setBounds(kLavyPocet, 20, 45, 21);
    dCBnapojeni_pocet.Hide();

    LA_zalozeni_t1.setCaption(QStringLiteral("D - vzdialenosť medzi dvoma vynášacimi dielmi (m):"));
    LA_zalozeni_t1.setBounds(kLavyOkraj, 20, 320, 15);
    LA_zalozeni_t1.Hide();
    dimenz_D.setBounds(kLavyPocet, 20, 45, 21);
    dimenz_D.Hide();

    dcb_predlzenie.setItems({QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("500"),
                             QStringLiteral("1000")});
    // Index 0 makes the shortest length, 200, the starting choice; the FLEXA length below starts
    // at 150 in the same way.
    dcb_predlzenie.setItemIndex(0);
    dcb_predlzenie.setBounds(kLavyVolba, 20, 55, 21);
    dcb_predlzenie.Hide();
    dcb_prisl_DLZ.setItems({QStringLiteral("150"), QStringLiteral("250"), QStringLiteral("500")});
    dcb_prisl_DLZ.setItemIndex(0);
    dcb_prisl_DLZ.setBounds(kLavyVolba, 20, 55, 21);
    dcb_prisl_DLZ.Hide();
    for (TComboBox *c : {&CB_nadstresna1, &CB_nadstresna2, &CB_nadstresna3}) {
        // Seven heights, with none chosen here, unlike the count boxes, which start at "1".
        c->setItems(cisla(50, 350, 50));
        c->setHint(QStringLiteral("Výška nadstrešnej časti ( cm )"));
        c->setBounds(kLavyVolba, 20, 55, 21);
        c->Hide();
    }

    dCB_LS.setItems({QStringLiteral("R - Lisovaná"), QStringLiteral("S - Segmentová")});
    dCB_LS.setItemIndex(0);
    dCB_LS.setBounds(kLavyOkraj, 20, 130, 21);
    dCB_LS.Hide();
    dCB_RTYP.setHint(QStringLiteral("TYP redukcie"));
    // No entries are set for this chooser or for the two size boxes below. The snapshot records
    // their lists as they are now, so a reset also drops whatever was loaded into them since.
    dCB_RTYP.setBounds(kLavyOkraj, 20, 60, 21);
    dCB_RTYP.Hide();
    // The from-size follows the chosen variant; the user only reads it.
    dR_DN1.setBounds(kLavyOkraj, 20, 110, 21);
    // The handler gets the typed character by reference; replacing it with the null character
    // discards the key press, as in the VCL.
    dR_DN1.OnKeyPress = [](QChar &k) {
        k = QChar();
    };
    dR_DN1.Hide();
    dR_DN3.setHint(QStringLiteral("redukovať na DN ... "));
    dR_DN3.setBounds(kLavyOkraj + 120, 20, 110, 21);
    dR_DN3.Hide();
    i_red1.setBounds(kLavyOkraj, 20, 200, 150);
    i_red1.Hide();

    // Has to remain the last step: a setting made after it would be missing from the snapshot and
    // be lost at the next reset.
    for (TPanel *p : panely_sucasti())
        zapamataj_navrh(*p);
}

// Walks the children depth first and records check boxes, radio buttons and combo boxes. Other
// controls are not recorded, but their own children are still visited. Entries are appended, so a
// second pass over the same panel would store its controls twice. The entries hold plain pointers,
// so the controls have to outlive m_navrh.
void OblastSucasti::zapamataj_navrh(const TOvladac &rodic)
{
    for (TOvladac *c : rodic.deti()) {
        const auto *cb = dynamic_cast<const TComboBox *>(c);
        if (cb || dynamic_cast<const TCheckBox *>(c) || dynamic_cast<const TRadioButton *>(c)) {
            // For anything but a combo box the last three values are fillers, an empty list, -1
            // and an empty text, and the reset does not read them.
            m_navrh.push_back({c, c->Visible(), c->Enabled(), c->Hint(), c->Caption(),
                               QRect(c->Left(), c->Top(), c->Width(), c->Height()), c->FontColor(),
                               cb ? cb->Items() : QStringList(), cb ? cb->ItemIndex() : -1,
                               cb ? cb->Text() : QString()});
        }
        zapamataj_navrh(*c);
    }
}

// Replays the snapshot in the order it was taken. Panels, height labels, edits and images are not
// part of it and keep their current state, as do the tops and heights of the panels, so a caller
// that needs those reset has to see to it separately.
void OblastSucasti::navrhovy_stav_sucasti()
{
    for (const Navrh &n : m_navrh) {
        TOvladac &c = *n.ovladac;
        if (auto *ch = dynamic_cast<TCheckBox *>(&c)) {
            // Unticked quietly: a click here would rebuild from half a reset.
            const auto klik = std::exchange(ch->OnClick, {});
            // The handler is absent for this one call and put back right after, so later clicks
            // reach it again.
            ch->setChecked(false);
            ch->OnClick = klik;
        } else if (auto *rb = dynamic_cast<TRadioButton *>(&c)) {
            rb->setChecked(false); // raises nothing
        } else if (auto *cb = dynamic_cast<TComboBox *>(&c)) {
            // The list goes first because the index counts within the original entries: index 0 of
            // dcb_predlzenie means "200" only once its own four lengths are back.
            cb->setItems(n.items);
            if (cb->styl() == TComboBox::Styl::LenVyber)
                cb->setItemIndex(n.index);
            else
                cb->setText(n.text);
        }
        // From here on the values apply to all three kinds of control alike.
        c.setVisible(n.visible);
        c.setEnabled(n.enabled);
        c.setHint(n.hint);
        c.setCaption(n.caption);
        c.setBounds(n.miesto.x(), n.miesto.y(), n.miesto.width(), n.miesto.height());
        c.setFontColor(n.farbaPisma);
    }
}

// A new component panel has to be listed here, or it gets no size, its components are neither
// hidden nor reset, and the stacking passes it by. Position in the list is position on the screen.
std::vector<TPanel *> OblastSucasti::panely_sucasti()
{
    return {&MASKA_Panel_bm_nerez,        &MASKA_panel_nerez_zalozenie,
            &MASKA_panel_nerez_napojenie, &MASKA_panel_nerez_ukotvenie,
            &MASKA_panel_nerez_prestupy,  &MASKA_panel_nerez_ukoncenie,
            &MASKA_panel_nerez_kolena,    &MASKA_panel_nerez_prisl_FLEXA,
            &MASKA_panel_nerez_rozne,     &MASKA_panel_nerez_redukcie};
}

void OblastSucasti::rozloz_panely()
{
    // With the header shown at its 62 and all panels closed, the tops are 62, 82, 101 and so on in
    // steps of 19; without the header they start at 0.
    int hore = MASKA_HL.Visible() ? MASKA_HL.Top() + MASKA_HL.Height() : 0;
    for (TPanel *p : panely_sucasti()) {
        // A hidden panel takes up no room and keeps its old top, so this method has to run again
        // after a panel is shown, hidden or resized.
        if (!p->Visible())
            continue;
        p->setTop(hore);
        hore += p->Height();
    }
}

} // namespace fumora
