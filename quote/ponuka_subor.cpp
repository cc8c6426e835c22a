/*
 * Carries a quote between the main window and the bytes of a file, with two stops on the way: the
 * key/value list CP_Hodnoty and the grid CP_data_tabulka. CP_data_nacitaj goes from the window
 * through the list into the grid; CP_data_vycitaj goes the other way and needs a grid that is
 * already loaded. nacitaj_subor_ponuky does that loading, checks that the file is complete and
 * then calls the restore. Both directions rely on the same cell positions and key strings, so a
 * place or key changed on one side must change on the other, and quotes already saved still hold
 * the former one.
 */
#include "quote/ponuka_subor.h"
#include "okna/program.h"
#include "quote/sucty.h"

#include "engine/povod.h"
#include "okna/hlavne_okno.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace fumora {

namespace {

using namespace cp_data;

// The file has a fixed number of keys for each memo, but the memo may hold fewer lines; a missing
// line is stored as empty text. The index must not be negative.
QString riadok_mema(const TMemo &m, int i)
{
    return i < m.Lines().size() ? m.Lines().at(i) : QString();
}

using Citaj = QString (*)(const TFUMORA_systems &);

// Ties a key of the file to the function that reads its value from the window. The lambdas in the
// table capture nothing, so they convert to plain function pointers.
struct Hodnota
{
    // This text is written into the file, and obnov_hodnoty looks the value up by the same
    // literal. Changing the spelling in one place, even of vezia_programu, would lose the value of
    // quotes already saved.
    const char *kluc;
    Citaj citaj;
};

// The named values and where the collect takes them from, in its order.
const Hodnota kHodnoty[] = {
    {"nazov_cenovej_ponuky",
     [](const TFUMORA_systems &o) {
         return o.nazov_cenovej_ponuky;
     }},
    {"vezia_programu",
     [](const TFUMORA_systems &o) {
         return o.StatusBar1.Panel(2);
     }},
    {"vezia_databazy",
     [](const TFUMORA_systems &o) {
         return o.StatusBar1.Panel(3);
     }},
    {"cislo_ponuky",
     [](const TFUMORA_systems &o) {
         return o.cislo_ponuky_label.Caption();
     }},
    {"ponuku vypracoval 1",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.ZA_Memo1, 0);
     }},
    {"ponuku vypracoval 2",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.ZA_Memo1, 1);
     }},
    {"ponuku vypracoval 3",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.ZA_Memo1, 2);
     }},
    {"datum_dna",
     [](const TFUMORA_systems &o) {
         return o.Datum_vyhotovenia.Text();
     }},
    {"datum_platnosti",
     [](const TFUMORA_systems &o) {
         return o.Datum_platnosti.Text();
     }},
    {"za_urcena1",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.ZA_memo_odberatel, 0);
     }},
    {"za_urcena2",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.ZA_memo_odberatel, 1);
     }},
    {"za_kontakt",
     [](const TFUMORA_systems &o) {
         return o.ZA_kontakt.Text();
     }},
    {"za_mail",
     [](const TFUMORA_systems &o) {
         return o.ZA_email.Text();
     }},
    {"za_text1",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.SU_ME_text1, 0);
     }},
    {"za_text2",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.SU_ME_text1, 1);
     }},
    {"za_text3",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.SU_ME_text1, 2);
     }},
    {"za_text4",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.SU_ME_text1, 3);
     }},
    {"za_text5",
     [](const TFUMORA_systems &o) {
         return riadok_mema(o.SU_ME_text1, 4);
     }},
    {"cena_material",
     [](const TFUMORA_systems &o) {
         return o.ZA_ED_cena_material.Text();
     }},
    {"zlava",
     [](const TFUMORA_systems &o) {
         return o.ZA_ED_zlava.Text();
     }},
    {"zlava2",
     [](const TFUMORA_systems &o) {
         return o.ZA_ED_zlava2.Text();
     }},
    {"cena_zlava",
     [](const TFUMORA_systems &o) {
         return o.ZA_ED_cena_material_zlava.Text();
     }},
    {"cena_doprava",
     [](const TFUMORA_systems &o) {
         return o.SU_doprava.Text();
     }},
    {"cena_montaz",
     [](const TFUMORA_systems &o) {
         return o.SU_montaz.Text();
     }},
    {"cena_ine1",
     [](const TFUMORA_systems &o) {
         return o.SU_ED1_ine.Text();
     }},
    {"cena_ine2",
     [](const TFUMORA_systems &o) {
         return o.SU_ED2_ine.Text();
     }},
    {"cena_koncova_bez_DPH",
     [](const TFUMORA_systems &o) {
         return o.ZA_LA_h_cena_bez_DPH.Caption();
     }},
    {"cena_koncova_s_DPH",
     [](const TFUMORA_systems &o) {
         return o.ZA_LA_h_cena_s_DPH.Caption();
     }},
    {"DPH",
     [](const TFUMORA_systems &o) {
         return o.ZA_ED_DPH.Text();
     }},
    {"skonto_vyska",
     [](const TFUMORA_systems &o) {
         return o.SKONTO_ED_vyska.Text();
     }},
    {"skonto_suma",
     [](const TFUMORA_systems &o) {
         return o.SKONTO_LA_vyska.Caption();
     }},
    {"skonto_bez_DPH",
     [](const TFUMORA_systems &o) {
         return o.SKONTO_LA_bez_dpH.Caption();
     }},
    {"skonto_s_DPH",
     [](const TFUMORA_systems &o) {
         return o.SKONTO_LA_vyska_s_dph.Caption();
     }},
    {"Expresne",
     [](const TFUMORA_systems &o) {
         return o.SU_ED2_expressDPH.Text();
     }},
};

// The date fields' mask "!99.99.0000": two digits or blanks, ".", two digits
// or blanks, ".", four digits. An empty field is a field without a date.
bool datum_pasuje(const QString &text)
{
    // The shape is tested, not the calendar: "99.99.2024" passes, and so do blanks for day and
    // month, while "1.2.2024" fails because each of the first two parts needs two characters.
    // Being static, the expression is built once.
    static const QRegularExpression maska(QStringLiteral("^[0-9 ]{2}\\.[0-9 ]{2}\\.[0-9]{4}$"));
    return text.isEmpty() || maska.match(text).hasMatch();
}

// Puts the values of CP_Hodnoty into the window's fields. The order is part of the result, because
// setting some fields recomputes totals: the express values go in before the prices, and the
// skonto captions after the inputs whose change could overwrite them.
void obnov_hodnoty(TFUMORA_systems &o)
{
    const TValueListEditor &h = o.CP_Hodnoty;
    auto hodnota = [&h](const char *kluc) {
        return h.Values(QLatin1String(kluc));
    };

    o.nazov_cenovej_ponuky = hodnota("nazov_cenovej_ponuky");
    o.StatusBar1.setPanel(2, hodnota("vezia_programu"));
    o.StatusBar1.setPanel(3, hodnota("vezia_databazy"));
    o.cislo_ponuky_label.setCaption(hodnota("cislo_ponuky"));
    o.ZA_Memo1.setLines({hodnota("ponuku vypracoval 1"), hodnota("ponuku vypracoval 2"),
                         hodnota("ponuku vypracoval 3")});

    // Express before the figures: its tick recomputes the totals.
    const QString expres = hodnota("Expresne");
    o.SU_ED2_expressDPH.setText(expres);
    // An empty value and "0" leave the box unticked; other text ticks it. The text field is filled
    // first, so that the amount is in place when the tick recomputes.
    o.CB_ex_dor.setChecked(!expres.isEmpty() && expres != QLatin1String("0"));

    const QString dna = hodnota("datum_dna");
    const QString platnost = hodnota("datum_platnosti");
    bool datumy = true;
    // Both dates are tried even when the first is refused. A refused date leaves its field as it
    // was, and a single message names the pair: with "1.2.2024" and "01.03.2024" the second field
    // is set and the message ends in "1.2.2024 - 01.03.2024".
    for (const auto &[pole, text] :
         {std::pair{&o.Datum_vyhotovenia, dna}, std::pair{&o.Datum_platnosti, platnost}}) {
        if (datum_pasuje(text))
            pole->setText(text);
        else
            datumy = false;
    }
    if (!datumy) {
        const QString datumyText = dna + QStringLiteral(" - ") + platnost;
        ShowMessage(o.program().prostredie(), QStringLiteral("Chyba dátumu!! ") + datumyText);
        zaloguj_chybu(o.program().prostredie(), QStringLiteral("Chyba dátumu!!") + datumyText);
    }

    // The reset has emptied these two memos: they get their lines added.
    o.ZA_memo_odberatel.setLines(o.ZA_memo_odberatel.Lines() +
                                 QStringList{hodnota("za_urcena1"), hodnota("za_urcena2")});
    o.ZA_kontakt.setText(hodnota("za_kontakt"));
    o.ZA_email.setText(hodnota("za_mail"));
    // Five lines are added even where values are empty, so a key keeps its line: za_text3 lands at
    // index 2 of the emptied memo, where the next collect looks for it. Skipping empty ones would
    // move the later texts up.
    QStringList texty;
    for (const char *kluc : {"za_text1", "za_text2", "za_text3", "za_text4", "za_text5"})
        texty << hodnota(kluc);
    o.SU_ME_text1.setLines(o.SU_ME_text1.Lines() + texty);

    // Fields with a recalculation trigger recompute the totals as they
    // change; the skonto figures come last, as stored.
    // A file edited by hand may hold "23.5": the users type both, and the
    // window and the printed page must read the same rate from it.
    const auto cislo = [&hodnota](const char *kluc) {
        // The point is turned into a comma only if the text has no comma yet: "23.5" becomes
        // "23,5", while "1.234,50" stays as it is, since its point is not the decimal sign.
        QString t = hodnota(kluc);
        if (!t.contains(QLatin1Char(',')))
            t.replace(QLatin1Char('.'), QLatin1Char(','));
        return t;
    };
    o.ZA_ED_cena_material.setText(cislo("cena_material"));
    o.ZA_ED_zlava.setText(cislo("zlava"));
    o.ZA_ED_zlava2.setText(cislo("zlava2"));
    o.ZA_ED_cena_material_zlava.setText(cislo("cena_zlava"));
    o.SU_doprava.setText(cislo("cena_doprava"));
    o.SU_montaz.setText(cislo("cena_montaz"));
    o.SU_ED1_ine.setText(hodnota("cena_ine1"));
    o.SU_ED2_ine.setText(cislo("cena_ine2"));
    o.ZA_LA_h_cena_bez_DPH.setCaption(hodnota("cena_koncova_bez_DPH"));
    o.ZA_LA_h_cena_s_DPH.setCaption(hodnota("cena_koncova_s_DPH"));
    o.ZA_ED_DPH.setText(cislo("DPH"));
    o.SKONTO_ED_vyska.setText(cislo("skonto_vyska"));
    o.SKONTO_LA_vyska.setCaption(hodnota("skonto_suma"));
    o.SKONTO_LA_bez_dpH.setCaption(hodnota("skonto_bez_DPH"));
    o.SKONTO_LA_vyska_s_dph.setCaption(hodnota("skonto_s_DPH"));
    // Where no trigger fired (no discount or extra, the rate unchanged), the
    // with-VAT column still showed the window's previous figures.
    zobraz_s_DPH(o);
}

// Reads the header rows 101 to 107 back into the window, from the cells CP_data_nacitaj fills. The
// captions and edits take the text as it stands, so an empty cell gives an empty caption; the logo
// file and the composition count are the values tested here.
void obnov_hlavicku(TFUMORA_systems &o, const TPubStrGrid &g)
{
    o.La_spc_Nazov_systemu.setCaption(g.Cells(2, 101));
    o.SPC_nazov.setCaption(g.Cells(2, 102));
    o.otvoreny_system = o.SPC_nazov.Caption();
    // A system without its logo shows none, never the previous quote's.
    const QString logo = o.program().prostredie().subor(
        QStringLiteral("obr\\FUMORA ") + o.otvoreny_system + QStringLiteral(" v1.bmp"));
    o.I_logo_systemu2.setPicture(QFileInfo(logo).isFile() ? logo : QString());
    o.la_spc_vyska.setCaption(g.Cells(3, 101));
    o.SPC_vyska.setCaption(g.Cells(3, 102));
    o.SPC_vyska_pozadovana.setCaption(g.Cells(4, 102));
    o.La_spc_Nazov_systemu.setCaption(g.Cells(5, 101));
    o.SPC_DN1.setCaption(g.Cells(5, 102));
    o.SPC_DN2.setCaption(g.Cells(6, 102));
    o.LA_spc_typ1.setCaption(g.Cells(7, 101));
    o.SPC_typ.setCaption(g.Cells(7, 102));

    // Code and length of a pair stand one under the other, in rows 104 and 105 of column 2 + i:
    // the third pair is read from (4, 104) and (4, 105).
    TEdit *const kody[] = {&o.BM_p1, &o.BM_p2, &o.BM_p3, &o.BM_p4, &o.BM_p5};
    TEdit *const dlzky[] = {&o.BM_dlzka1, &o.BM_dlzka2, &o.BM_dlzka3, &o.BM_dlzka4, &o.BM_dlzka5};
    for (int i = 0; i < 5; ++i) {
        kody[i]->setText(g.Cells(2 + i, 104));
        dlzky[i]->setText(g.Cells(2 + i, 105));
    }

    // The order of these labels is the column order in the file, from column 3 to column 8. It has
    // to equal the list in CP_data_nacitaj, or the figures would appear under each other's labels.
    TLabel *const sumy[] = {&o.SPC_LA_Hmotnost,   &o.SPC_LA_Hmotnost_v,     &o.SPC_LA_cena_bez_DPH,
                            &o.SPC_LA_cena_s_DPH, &o.SPC_LA_cena_bez_DPH_v, &o.SPC_LA_cena_s_DPH_v};
    for (int i = 0; i < 6; ++i)
        sumy[i]->setCaption(g.Cells(3 + i, 106));

    // The items are "0" ... "20": the index is the count.
    const int pocet = text_na_cele(g.Cells(3, 107));
    // A count outside the list leaves the selection as it was, and the restore goes on after the
    // message. With the items 0 to 20, a count of 20 is taken and 21 is refused.
    if (pocet < 0 || pocet >= o.SPC_CB_mnozstvo.Items().size())
        ShowMessage(o.program().prostredie(), QStringLiteral("chyba pocet kominov"));
    else
        o.SPC_CB_mnozstvo.setItemIndex(pocet);

    o.SPC_meno_specifikacie.setText(g.Cells(4, 107));
    o.SPC_la_charakteristika.setCaption(g.Cells(5, 107));
}

// Sizes the specification table from row 110 of the grid and copies its cells from row 111 on. The
// size is tested before the table is touched. A refused size is reported but does not stop the
// copy, which then runs over the size the table has at that moment.
void obnov_specifikaciu(TFUMORA_systems &o, const TPubStrGrid &g, int riadkov_suboru)
{
    TPubStrGrid &t = o.Tabulka_specifikacie;
    // The file keeps no origins: every line came with the quote.
    const PovodRiadkov::Kontext povod(t, povod::ulozena_ponuka());
    // The texts are kept beside the numbers because the message shows what the file said, not what
    // the conversion made of it.
    const QString riadkyText = g.Cells(3, INFO);
    const QString stlpceText = g.Cells(4, INFO);
    const int riadky = text_na_cele(riadkyText);
    const int stlpce = text_na_cele(stlpceText);
    // The title row and column stay fixed: the table needs more than those.
    // The collect before a save or print writes it back into this grid's
    // columns and rows, and a file written so has a line for every row.
    bool prijate = riadky > t.FixedRows() && stlpce > t.FixedCols() &&
                   riadky <= TPubStrGrid::MaxRiadkov - RIADKOV_NAVYSE && stlpce <= STLPCOV - 2 &&
                   (riadkov_suboru < 0 || riadky <= riadkov_suboru);
    // The limits follow from the layout: 48 columns shifted by 2 end at column 49, the last of 50,
    // and R rows need R + 120 rows in the quote grid. The table may still refuse a size that
    // passed, which ends in the same message.
    if (prijate) {
        try {
            t.SetRowCount(riadky);
            t.SetColCount(stlpce);
        } catch (const EPubStrGridError &) {
            // When the columns are refused after the rows were accepted, the new row count stays.
            prijate = false;
        }
    }
    if (!prijate)
        ShowMessage(o.program().prostredie(),
                    QStringLiteral("chyba rozmeru dat") + riadkyText + stlpceText);

    AktualizaciaTabulky a(t);
    // The bounds are the table's own and not the file's numbers, so the loop also fits after a
    // refusal. Cell (0, 0) comes from (2, 111) and cell (3, 4) from (5, 115).
    for (int r = 0; r < t.RowCount(); ++r)
        for (int c = 0; c < t.ColCount(); ++c)
            t.SetCell(c, r, g.Cells(c + 2, r + SPECIFIKACIA));
}

// Counts line ends, not lines: CR LF counts once, at its LF, and a lone CR counts as well, so
// "a\r\nb\r" gives 2. Text after the last line end is not counted. The result covers the whole
// file, header rows included, so for the specification it is an upper limit and not its exact
// length.
int pocet_riadkov(const QByteArray &b)
{
    int n = 0;
    for (qsizetype i = 0; i < b.size(); ++i)
        if (b[i] == '\n' || (b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n')))
            ++n;
    return n;
}

} // namespace

// Takes one line end off the tail, be it CR LF, LF or CR, and asks whether another one stands
// right before it. "x\r\n\r\n" passes; "x\r\n" does not, because "x" is left, and neither does an
// empty file or a single line end.
bool konci_prazdnym_riadkom(const QByteArray &b)
{
    qsizetype n = b.size();
    if (n > 0 && b[n - 1] == '\n') {
        --n;
        if (n > 0 && b[n - 1] == '\r')
            --n;
    } else if (n > 0 && b[n - 1] == '\r') {
        --n;
    } else {
        return false;
    }
    return n > 0 && (b[n - 1] == '\n' || b[n - 1] == '\r');
}

NeuplnaPonuka::NeuplnaPonuka()
    : std::runtime_error("quote file cut short")
{}

// The grid is overwritten before the completeness test, so after NeuplnaPonuka it holds the cut
// file while the window still shows the former quote. A caller that goes on working must not take
// the grid for the window's content.
QByteArray nacitaj_subor_ponuky(TFUMORA_systems &o, const QString &subor)
{
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(f.errorString(), subor);
    const QByteArray obsah = f.readAll();
    f.close();
    // Lines the grid cannot read are said as such; the rest may be cut. The
    // bytes read once: the fingerprint is of what was loaded.
    o.CP_data_tabulka.LoadFromBytes(obsah);
    if (!konci_prazdnym_riadkom(obsah))
        throw NeuplnaPonuka();
    // The line count lets the restore refuse a specification with more rows than the file has
    // lines. If the restore throws, no fingerprint is returned.
    CP_data_vycitaj(o, pocet_riadkov(obsah));
    return QCryptographicHash::hash(obsah, QCryptographicHash::Sha256);
}

// The names come from kHodnoty itself, so they cannot drift from what the collect sets. The list
// is built at the first call and the reference stays valid afterwards.
const QStringList &nazvy_hodnot_ponuky()
{
    static const QStringList nazvy = [] {
        QStringList n;
        for (const Hodnota &h : kHodnoty)
            n << QLatin1String(h.kluc);
        return n;
    }();
    return nazvy;
}

// Refreshes the list from the window first, then builds the grid anew from the list. The list is
// not cleared, so keys that are not in kHodnoty, such as those of the quote's state, are carried
// into the grid too.
void CP_data_nacitaj(TFUMORA_systems &o)
{
    TValueListEditor &h = o.CP_Hodnoty;
    for (const Hodnota &hodnota : kHodnoty)
        h.setValues(QLatin1String(hodnota.kluc), hodnota.citaj(o));

    TPubStrGrid &g = o.CP_data_tabulka;
    AktualizaciaTabulky a(g);
    g.Clear();
    vymaz_tabulku(g);
    // A working height for the collect; the true one is set as the last step, once the
    // specification's row count has been used.
    g.SetRowCount(1000);
    // A file read into the grid set these; a save writes the grid's own.
    g.SetCellDelimiter(QLatin1Char('|'));
    g.SetDefaultRowHeight(32);
    g.SetDefaultColWidth(96);
    g.SetColWidths(0, 32);
    g.SetCaption1(QString());
    g.SetCaption2(QString());
    g.SetCaption2Placement(TCaption2Placement::cpTop);

    g.SetCell(1, 1, QStringLiteral("hodnoty"));
    g.SetCell(2, 1, QString::number(h.RowCount()));
    g.SetCell(3, 1, QStringLiteral("2"));
    // Entry 0 is the title row, whose value is left blank. With 34 keys the row count is 35: the
    // title goes to row 2 and the pairs to rows 3 to 36.
    for (int i = 0; i < h.RowCount(); ++i) {
        const QString kluc = h.Keys(i);
        g.SetCell(2, PRVY_PAR + i, kluc);
        g.SetCell(3, PRVY_PAR + i, i == 0 ? QString() : h.Values(kluc));
    }

    for (int r = HLAVICKA; r <= INFO; ++r) {
        g.SetCell(0, r, QStringLiteral("CP"));
        g.SetCell(1, r, QStringLiteral("1"));
    }
    g.SetCell(2, 101, o.La_spc_Nazov_systemu.Caption());
    g.SetCell(3, 101, o.la_spc_vyska.Caption());
    g.SetCell(5, 101, o.La_spc_Nazov_systemu.Caption());
    g.SetCell(7, 101, o.LA_spc_typ1.Caption());
    g.SetCell(2, 102, o.SPC_nazov.Caption());
    g.SetCell(3, 102, o.SPC_vyska.Caption());
    g.SetCell(4, 102, o.SPC_vyska_pozadovana.Caption());
    g.SetCell(5, 102, o.SPC_DN1.Caption());
    g.SetCell(6, 102, o.SPC_DN2.Caption());
    g.SetCell(7, 102, o.SPC_typ.Caption());
    g.SetCell(2, 103, QStringLiteral("bezne metre"));
    g.SetCell(3, 103, QStringLiteral("v paroch kod prvku a dlzka prvku"));
    const TEdit *const kody[] = {&o.BM_p1, &o.BM_p2, &o.BM_p3, &o.BM_p4, &o.BM_p5};
    const TEdit *const dlzky[] = {&o.BM_dlzka1, &o.BM_dlzka2, &o.BM_dlzka3, &o.BM_dlzka4,
                                  &o.BM_dlzka5};
    for (int i = 0; i < 5; ++i) {
        g.SetCell(2 + i, 104, kody[i]->Text());
        g.SetCell(2 + i, 105, dlzky[i]->Text());
    }
    const TLabel *const sumy[] = {&o.SPC_LA_Hmotnost,       &o.SPC_LA_Hmotnost_v,
                                  &o.SPC_LA_cena_bez_DPH,   &o.SPC_LA_cena_s_DPH,
                                  &o.SPC_LA_cena_bez_DPH_v, &o.SPC_LA_cena_s_DPH_v};
    for (int i = 0; i < 6; ++i)
        g.SetCell(3 + i, 106, sumy[i]->Caption());
    // The text is stored here but read back as an index. That works because each item's text
    // equals its position in the list.
    g.SetCell(3, 107, o.SPC_CB_mnozstvo.Text());
    g.SetCell(4, 107, o.SPC_meno_specifikacie.Text());
    g.SetCell(5, 107, o.SPC_la_charakteristika.Caption());

    const TPubStrGrid &t = o.Tabulka_specifikacie;
    g.SetCell(2, INFO, QStringLiteral("info tab"));
    g.SetCell(3, INFO, QString::number(t.RowCount()));
    g.SetCell(4, INFO, QString::number(t.ColCount()));
    for (int r = 0; r < t.RowCount(); ++r) {
        g.SetCell(0, SPECIFIKACIA + r, QStringLiteral("CP"));
        g.SetCell(1, SPECIFIKACIA + r, QStringLiteral("1"));
        for (int c = 0; c < t.ColCount(); ++c)
            g.SetCell(2 + c, SPECIFIKACIA + r, t.Cells(c, r));
    }
    // The specification ends at row 110 + R and the grid at row 119 + R, which leaves nine blank
    // rows: with R = 10, rows 111 to 120 are filled and 121 to 129 are empty.
    g.SetRowCount(t.RowCount() + RIADKOV_NAVYSE);
}

// Works from the grid alone, so it serves both a file just read and the grid filled by hand. The
// list is filled before obnov_hodnoty, which reads its values from there.
void CP_data_vycitaj(TFUMORA_systems &o, int riadkov_suboru)
{
    TPubStrGrid &g = o.CP_data_tabulka;
    // The reads below go to fixed positions, so the grid first gets a size that has them, whatever
    // size the file gave it.
    g.SetRowCount(2000);
    g.SetColCount(STLPCOV);

    // The list holds this file's keys only: another customer's stay out.
    o.CP_Hodnoty.Clear();
    // Row 2 is the list's title pair, not a key.
    for (int r = PRVY_PAR; r <= POSLEDNY_CITANY_PAR; ++r) {
        const QString kluc = g.Cells(2, r);
        // An empty key is skipped and does not end the block, so pairs after a gap are still read.
        // "Key" counts as the title in the first row and nowhere else.
        if (kluc.isEmpty() || (r == PRVY_PAR && kluc == QLatin1String("Key")))
            continue;
        o.CP_Hodnoty.setValues(kluc, g.Cells(3, r));
    }
    obnov_hodnoty(o);

    TPubStrGrid &t = o.Tabulka_specifikacie;
    vymaz_tabulku(t);
    // The table starts empty with ten rows; these are what remains when the stored size fails the
    // tests in obnov_specifikaciu.
    t.SetRowCount(10);
    obnov_hlavicku(o, g);
    obnov_specifikaciu(o, g, riadkov_suboru);
}

// The handlers keep a reference to the window, so they may run only while it exists; the buttons
// that hold them are its own members.
void zapoj_ponuka_subor(TFUMORA_systems &okno)
{
    okno.BitBtn2.OnClick = [&okno] {
        okno.fumora_panel.Show();
    };
    okno.TL_nacitaj_data_tab.OnClick = [&okno] {
        CP_data_nacitaj(okno);
    };
    okno.TL_vycitaj_data_tab.OnClick = [&okno] {
        try {
            // Called without a line count, so the test of rows against the file's lines is off and
            // the other size limits still hold. A grid error ends here as a message, with the
            // window restored as far as it got.
            CP_data_vycitaj(okno);
        } catch (const EPubStrGridError &e) {
            ShowMessage(okno.program().prostredie(), e.Message());
        }
    };
}

} // namespace fumora
