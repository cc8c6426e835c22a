/*
 * Lets the user pick up to four systems, has them built at one height and DN, and shows the
 * results side by side. porovnaj checks the input, stores the variants together with the height
 * and DN they were built for, and zobraz fills the table, the notes and the buttons from that
 * stored state. Opening a variant as a quote, printing and saving a PDF read the stored state too,
 * not the edit fields, so a later edit has no effect until the next comparison. The screen and the
 * printed page take their texts from the same two helpers, tabulka and poznamky, and so agree.
 */
#include "predaj/okno_porovnanie.h"
#include "okna/program.h"

#include "okna/hlavne_okno.h"
#include "okna/pouzivatel.h"
#include "print/okno_tlac.h"
#include "quote/zivotny_cyklus.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QRegularExpression>

namespace fumora {

namespace {

// The order is tied to hodnoty in tabulka: a value lands beside the caption with the same index,
// so a row is added, moved or removed in both places. The grid's row count follows from the size
// of this list.
const QStringList kRiadky = {
    QStringLiteral("Systém"),        QStringLiteral("DN"),
    QStringLiteral("Cena bez DPH"),  QStringLiteral("Cena s DPH"),
    QStringLiteral("Hmotnosť (kg)"), QStringLiteral("Dosiahnutá výška (m)"),
    QStringLiteral("Počet prvkov"),  QStringLiteral("Rozdiel k najlacnejšiemu")};

// The table of a comparison, column 0 the captions, a column per variant.
std::vector<QStringList> tabulka(const std::vector<predaj::Variant> &varianty, const QString &dn)
{
    std::vector<QStringList> t;
    for (const QString &riadok : kRiadky)
        t.push_back({riadok});
    for (const predaj::Variant &v : varianty) {
        // A variant that was not built keeps its column, with its name and DN; the other rows get
        // a dash, so the columns still match the indexes of varianty.
        const bool ok = v.postavena();
        const QString nic = QStringLiteral("–");
        // The exact test of rozdiel against zero holds because the cheapest price has itself
        // subtracted. Prices of 1200 and 1350 give "najlacnejší" and "+ " with 150; two equal
        // lowest prices are both marked as cheapest.
        const QString hodnoty[] = {v.system,
                                   predaj::popis_dn(v, dn),
                                   ok ? format_ceny(v.cena_bez_dph) : nic,
                                   ok ? format_ceny(v.cena_s_dph) : nic,
                                   ok ? v.hmotnost : nic,
                                   ok ? v.vyska : nic,
                                   ok ? QString::number(v.prvkov) : nic,
                                   !ok                ? nic
                                   : v.rozdiel == 0.f ? QStringLiteral("najlacnejší")
                                                      : QStringLiteral("+ ") +
                                                            format_ceny(cislo_na_text(v.rozdiel))};
        for (std::size_t r = 0; r < t.size(); ++r)
            t[r] << hodnoty[r];
    }
    return t;
}

// One line per remark, variant by variant: first the replaced DN, then the reason of a failure,
// then the build's own messages. The texts go into a single arg call, so a percent sign within one
// of them is not taken for a placeholder.
QStringList poznamky(const std::vector<predaj::Variant> &varianty, const QString &dn)
{
    QStringList p;
    for (const predaj::Variant &v : varianty) {
        if (v.ine_dn)
            p << QStringLiteral("%1: DN %2 systém nemá, porovnáva sa najbližšie DN %3.")
                     .arg(v.system, dn, v.dn);
        if (v.chyba)
            p << QStringLiteral("%1: zostava sa nevytvorila – %2").arg(v.system, *v.chyba);
        for (const QString &s : v.spravy)
            p << QStringLiteral("%1: %2").arg(v.system, s);
    }
    return p;
}

// Accepts up to three digits and at most two decimals after a comma: "8" and "8,5" pass, "8.5" and
// "1000" do not. "0,00" fits the pattern but fails the test for more than zero, as does a text
// that cannot be read as a number.
bool je_vyska(const QString &text)
{
    static const QRegularExpression vzor(QStringLiteral("^[0-9]{1,3}(,[0-9]{1,2})?$"));
    return vzor.match(text).hasMatch() && precitaj_cislo(text).value_or(0.0f) > 0;
}

} // namespace

// Only lays out the window and connects the handlers; the lists are filled in otvor. The main
// window is kept by reference and the print window by pointer, so both have to outlive this one.
TPorovnanie::TPorovnanie(TFUMORA_systems &okno, Ttlacovy_formular *tlac, zostavenie::Postav postav)
    : TFormular(QStringLiteral("Porovnanie"))
    , m_okno(okno)
    , m_prostredie(okno.program().prostredie())
    , m_tlac(tlac)
    , m_postav(std::move(postav))
{
    setCaption(QStringLiteral("Porovnať varianty"));
    setBorderStyle(Okraj::Dialog);
    setNaStredObrazovky(true);
    setBounds(0, 0, 880, 540);

    LA_vyska.setCaption(QStringLiteral("Výška (m):"));
    LA_vyska.setBounds(12, 14, 90, 20);
    ED_vyska.setBounds(110, 10, 70, 24);
    LA_dn.setCaption(QStringLiteral("DN:"));
    LA_dn.setBounds(200, 14, 40, 20);
    ED_dn.setBounds(240, 10, 70, 24);
    LA_systemy.setCaption(QStringLiteral("Systémy:"));
    LA_systemy.setBounds(12, 48, 90, 20);
    // Two by two: the system names are long.
    int k = 0;
    for (TComboBox *cb : vybery()) {
        // The remainder picks the column and the quotient the row: the four lists land at (110,
        // 44), (390, 44), (110, 76) and (390, 76).
        cb->setBounds(110 + 280 * (k % 2), 44 + 32 * (k / 2), 270, 24);
        ++k;
    }
    TL_porovnat.setCaption(QStringLiteral("Porovnať"));
    TL_porovnat.setBounds(680, 58, 120, 28);

    Tabulka_porovnania.SetColCount(1 + predaj::kMaxVariantov);
    Tabulka_porovnania.SetRowCount(int(kRiadky.size()) + 1);
    Tabulka_porovnania.SetFixedCols(1);
    Tabulka_porovnania.SetFixedRows(1);
    Tabulka_porovnania.SetColWidths(0, 190);
    for (int c = 1; c <= predaj::kMaxVariantov; ++c)
        Tabulka_porovnania.SetColWidths(c, 160);
    // The captions are written once, here; zobraz starts at column 1 and leaves them alone.
    for (int r = 0; r < kRiadky.size(); ++r)
        Tabulka_porovnania.SetCell(0, r + 1, kRiadky.at(r));
    Tabulka_porovnania_ovladac.setBounds(12, 118, 846, 222);
    k = 0;
    for (TButton *t : otvorenia()) {
        t->setCaption(QStringLiteral("Otvoriť ako ponuku"));
        // The 192 skips the caption column and each step of 161 one variant column, so the buttons
        // start at 204, 365, 526 and 687. They stay hidden until zobraz has a variant for them.
        t->setBounds(12 + 192 + 161 * k++, 346, 150, 26);
        t->Hide();
    }
    ME_poznamky.setReadOnly(true);
    ME_poznamky.setBounds(12, 382, 846, 84);

    TL_tlacit.setCaption(QStringLiteral("Vytlačiť ..."));
    TL_tlacit.setBounds(12, 478, 120, 28);
    TL_uloz_pdf.setCaption(QStringLiteral("Uložiť PDF ..."));
    TL_uloz_pdf.setBounds(140, 478, 120, 28);
    TL_zavriet.setCaption(QStringLiteral("Zavrieť"));
    TL_zavriet.setBounds(738, 478, 120, 28);
    TL_tlacit.setEnabled(false);
    TL_uloz_pdf.setEnabled(false);
    // The table and the notes take the room the window is given; the open
    // buttons stay under their columns, the others at the bottom.
    OnResize = [this] {
        // The size set above is the smallest layout; a smaller window does not squeeze it further.
        // The extra height is split between the table and the notes, the odd pixel going to the
        // notes. At 1000 by 640, sirka is 966 and dole 100: the table is 272 high, the notes run
        // from 432 to 566 and the bottom buttons sit at 578.
        const int sirka = std::max(Width(), 880) - 34;
        const int dole = std::max(Height(), 540) - 540;
        Tabulka_porovnania_ovladac.setBounds(12, 118, sirka, 222 + dole / 2);
        for (TButton *t : otvorenia())
            t->setTop(346 + dole / 2);
        ME_poznamky.setBounds(12, 382 + dole / 2, sirka, 84 + dole - dole / 2);
        for (TButton *t : {&TL_tlacit, &TL_uloz_pdf, &TL_zavriet})
            t->setTop(478 + dole);
        TL_zavriet.setLeft(12 + sirka - TL_zavriet.Width());
    };

    TL_porovnat.OnClick = [this] {
        porovnaj();
    };
    for (int i = 0; i < predaj::kMaxVariantov; ++i)
        otvorenia()[i]->OnClick = [this, i] {
            otvor_ako_ponuku(i);
        };
    TL_tlacit.OnClick = [this] {
        tlacit();
    };
    TL_uloz_pdf.OnClick = [this] {
        uloz_pdf();
    };
    TL_zavriet.OnClick = [this] {
        Close();
    };
}

std::array<TComboBox *, predaj::kMaxVariantov> TPorovnanie::vybery()
{
    return {&CB_variant1, &CB_variant2, &CB_variant3, &CB_variant4};
}

// The position in this array is both the column and the index into m_varianty: button i opens
// variant i.
std::array<TButton *, predaj::kMaxVariantov> TPorovnanie::otvorenia()
{
    return {&TL_otvorit1, &TL_otvorit2, &TL_otvorit3, &TL_otvorit4};
}

// Refreshes the inputs on each opening but does not touch m_varianty or the table, so the last
// comparison is still there when the window is shown again.
void TPorovnanie::otvor()
{
    const TFUMORA_systems &o = m_okno;
    const QString vyska = o.SPC_CB_vyska.Text();
    // The fallback also covers a height the main window holds in a form je_vyska refuses, while
    // the DN below is replaced only when it is empty.
    ED_vyska.setText(je_vyska(vyska) ? vyska : QStringLiteral("8"));
    ED_dn.setText(o.SPC_CB_din.Text().isEmpty() ? QStringLiteral("150") : o.SPC_CB_din.Text());

    // The systems a user can click (the start-up disables some); KOMBI
    // needs two sizes.
    m_tlacidla.clear();
    // The empty first item stands for no choice. It shifts the items by one against m_tlacidla:
    // item 1 is m_tlacidla[0], which porovnaj relies on.
    QStringList popisy{QString()};
    for (const QString &t : zostavenie::tlacidla_systemov(o))
        if (t != QLatin1String("TL_KOMBI")) {
            m_tlacidla << t;
            popisy << o.ovladac<TButton>(t)->Caption();
        }
    for (TComboBox *cb : vybery()) {
        // The choice is carried over by its text, not by its index, because the set of offered
        // buttons is read anew each time.
        const QString bolo = cb->Text();
        cb->setItems(popisy);
        cb->setText(bolo);
    }
    Show();
}

void TPorovnanie::porovnaj()
{
    QStringList tlacidla;
    for (TComboBox *cb : vybery()) {
        const int i = cb->ItemIndex();
        // The empty item and a list without a selection are skipped, and a system chosen twice is
        // built once. Choices A, empty, A, B give two variants, so column 2 is B although it was
        // picked in the fourth list.
        if (i > 0 && i <= m_tlacidla.size() && !tlacidla.contains(m_tlacidla.at(i - 1)))
            tlacidla << m_tlacidla.at(i - 1);
    }
    if (tlacidla.isEmpty()) {
        ShowMessage(m_prostredie, QStringLiteral("Vyberte aspoň jeden systém."));
        return;
    }
    if (!je_vyska(ED_vyska.Text())) {
        ShowMessage(m_prostredie,
                    QStringLiteral("Výška >%1< nie je číslo v metroch (napr. 8 alebo 8,5).")
                        .arg(ED_vyska.Text()));
        return;
    }
    // Two or three digits pass, and so does any text with a slash: "80" and "120/180" are
    // accepted, "5" and "1500" are refused.
    if (!QRegularExpression(QStringLiteral("^[0-9]{2,3}$")).match(ED_dn.Text()).hasMatch() &&
        !ED_dn.Text().contains(QLatin1Char('/'))) {
        ShowMessage(
            m_prostredie,
            QStringLiteral("DN >%1< nie je priemer prieduchu (napr. 150).").arg(ED_dn.Text()));
        return;
    }
    // Stored only after every check has passed, so refused input leaves the previous table with
    // the height and DN that belong to it.
    m_vyska = ED_vyska.Text();
    m_dn = ED_dn.Text();
    m_varianty = predaj::porovnaj(m_postav, m_prostredie.cesta(), m_vyska, m_dn, tlacidla);
    zobraz();
}

// Rewrites all four variant columns every time, so a comparison of two systems after one of four
// blanks columns 3 and 4 and hides their buttons.
void TPorovnanie::zobraz()
{
    const std::vector<QStringList> t = tabulka(m_varianty, m_dn);
    for (int c = 1; c <= predaj::kMaxVariantov; ++c) {
        const std::size_t i = std::size_t(c - 1);
        Tabulka_porovnania.SetCell(
            c, 0, i < m_varianty.size() ? QStringLiteral("Variant %1").arg(c) : QString());
        for (std::size_t r = 0; r < t.size(); ++r)
            Tabulka_porovnania.SetCell(c, int(r) + 1, c < t[r].size() ? t[r].at(c) : QString());
        otvorenia()[i]->setVisible(i < m_varianty.size());
        // A variant that failed keeps its button visible but disabled; its reason is in the notes.
        otvorenia()[i]->setEnabled(i < m_varianty.size() && m_varianty[i].postavena());
    }
    ME_poznamky.setLines(poznamky(m_varianty, m_dn));
    TL_tlacit.setEnabled(!m_varianty.empty());
    TL_uloz_pdf.setEnabled(!m_varianty.empty());
}

void TPorovnanie::otvor_ako_ponuku(int i)
{
    if (i < 0 || std::size_t(i) >= m_varianty.size() || !m_varianty[std::size_t(i)].postavena())
        return;
    const predaj::Variant &v = m_varianty[std::size_t(i)];
    TFUMORA_systems &o = m_okno;
    // A name that is not empty means a quote is open. If it is still set after CP_zavriet, the
    // close did not go through, and going on would build over the user's quote.
    if (!o.nazov_cenovej_ponuky.isEmpty()) {
        CP_zavriet(o);
        if (!o.nazov_cenovej_ponuky.isEmpty())
            return;
    }
    // Takes the DN the variant was really built with, not the one asked for: if 150 was replaced
    // by 160, the quote opens with 160.
    zostavenie::Zadanie z{v.tlacidlo, v.dn, m_vyska};
    // Replays the settings recorded from the variant's own window, so the quote does not depend on
    // the main window's current choices. The lambda refers into m_varianty, which must not change
    // while zostav runs.
    z.nastavenia = [&v](TFUMORA_systems &okno) {
        return predaj::nastav(okno, v);
    };
    if (const std::optional<QString> chyba = zostavenie::zostav(o, z)) {
        ShowMessage(m_prostredie,
                    QStringLiteral("Variant sa nepodarilo otvoriť ako ponuku: ") + *chyba);
        // After a failure the comparison stays open, so another variant can still be chosen.
        return;
    }
    Close();
}

void TPorovnanie::tlacit()
{
    // A missing print window, printer or device each ends the method quietly, before a page is
    // drawn.
    Tlaciaren *t = m_tlac ? m_tlac->tlaciaren : nullptr;
    QPagedPaintDevice *d =
        t ? t->PrintDialog(QStringLiteral("FUMORA porovnanie variantov")) : nullptr;
    if (!d)
        return;
    try {
        predaj::vytlac(*d, strany_porovnania(m_prostredie, m_varianty, m_vyska, m_dn));
    } catch (const std::exception &e) {
        ShowMessage(m_prostredie,
                    QStringLiteral("Tlač sa nepodarila: ") + QString::fromUtf8(e.what()));
    }
}

void TPorovnanie::uloz_pdf()
{
    const TFUMORA_systems &o = m_okno;
    std::optional<QString> subor =
        m_prostredie.dialogy().ulozSubor({QStringLiteral("Uložiť ako PDF"), o.cesta_ponuky,
                                          QStringLiteral("Porovnanie variantov.pdf"),
                                          QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
    if (!subor || subor->isEmpty())
        return;
    // "ponuka" becomes "ponuka.pdf", while a name that already has a suffix, whichever it is,
    // stays as given.
    if (QFileInfo(*subor).suffix().isEmpty())
        *subor += QStringLiteral(".pdf");
    QString dovod;
    if (!predaj::uloz_pdf(*subor, QStringLiteral("FUMORA porovnanie variantov"),
                          strany_porovnania(m_prostredie, m_varianty, m_vyska, m_dn), &dovod))
        ShowMessage(m_prostredie,
                    QStringLiteral("PDF sa nepodarilo uložiť: >%1<\n%2").arg(*subor, dovod));
}

// The texts are prepared now and copied into the returned function, so later changes to varianty
// do not reach the page. prostredie is held by reference and must live until the drawing is over.
predaj::KresliStranu strany_porovnania(const Prostredie &prostredie,
                                       const std::vector<predaj::Variant> &varianty,
                                       const QString &vyska, const QString &dn)
{
    const std::vector<QStringList> t = tabulka(varianty, dn);
    const QStringList p = poznamky(varianty, dn);
    return [&prostredie, t, p, vyska, dn, n = varianty.size()](TlacovePlatno &c, int) {
        c.prostredie = &prostredie;
        const QString pismo = QStringLiteral("Arial");
        const double x0 = 15, popis = 48;
        // Four variants share 210 - 30 - 48 = 132, which is 33 each; two get 66 each. The lower
        // bound of one avoids dividing by zero when there are no variants.
        const double sirka = (210 - 2 * x0 - popis) / double(std::max<std::size_t>(1, n));
        double y = 15;
        c.NastavFont(pismo, TFontStyles{fsBold}, 16);
        c.vypis_text(x0, y, QStringLiteral("Porovnanie variantov"));
        y += 9;
        c.NastavFont(pismo, {}, 10);
        c.vypis_text(x0, y,
                     QStringLiteral("Požadovaná výška %1 m, DN %2, dátum %3")
                         .arg(vyska, dn, prostredie.dnes().toString(QStringLiteral("dd.MM.yyyy"))));
        y += 10;
        for (std::size_t r = 0; r < t.size(); ++r) {
            c.NastavFont(pismo, TFontStyles{fsBold}, 9);
            c.vypis_text_po(x0, y, t[r].at(0), x0 + popis - 1);
            // Set before the cells are measured, because the width of a text depends on the font;
            // the row with the system names is bold.
            c.NastavFont(pismo, r == 0 ? TFontStyles{fsBold} : TFontStyles{}, 9);
            // A text wider than its column goes on a second line at its
            // bracket ("DN 160" / "(zadané 150)"), never cut.
            bool dva = false;
            for (int k = 1; k < t[r].size(); ++k) {
                const double x = x0 + popis + sirka * (k - 0.5);
                // The limits leave 1 free on each side of the column: with four variants the first
                // column runs from 63 to 96 and its text from 64 to 95.
                const double od = x0 + popis + sirka * (k - 1) + 1, po = x0 + popis + sirka * k - 1;
                const QString &text = t[r].at(k);
                const qsizetype z = text.indexOf(QStringLiteral(" ("));
                if (z < 0 || c.sirka_textu(text) <= po - od) {
                    c.vypis_text_stred_v(x, y, text, od, po);
                    continue;
                }
                // z points at the space before the bracket, so the first line ends ahead of it and
                // the second starts with the bracket itself.
                c.vypis_text_stred_v(x, y, text.left(z), od, po);
                c.vypis_text_stred_v(x, y + 4, text.mid(z + 1), od, po);
                dva = true;
            }
            // One split cell makes the whole row taller, so the next row and the separating line
            // clear the second line of text.
            y += dva ? 10 : 6;
            c.Kresli_Ciaru(x0, y - 1, 210 - x0, y - 1, Qt::lightGray);
        }
        y += 6;
        c.NastavFont(pismo, {}, 8);
        for (const QString &riadok : p) {
            // Everything goes on one page, so the notes end at the bottom margin.
            if (y > 285)
                break;
            c.vypis_text_po(x0, y, riadok, 210 - x0);
            y += 4.5;
        }
        return false;
    };
}

// The handler keeps a reference, so porovnanie must exist as long as the menu item can be clicked.
void zapoj_porovnanie(TFUMORA_systems &okno, TPorovnanie &porovnanie)
{
    okno.op.TL_m_porovnatClick = [&porovnanie] {
        porovnanie.otvor();
    };
}

} // namespace fumora
