/*
 * Builds a chimney assembly on the main window for each table row that names a known system, and
 * writes the resulting figures back into that row. The rows come from a CSV file and can be saved
 * to one. A run picks the system button from the row's cells, lets zostavenie::zostav take the
 * steps through RukyGeneratora and copies the captions the main window then shows. Events are
 * processed between rows, so m_bezi blocks a second run or a change of file meanwhile, and
 * m_zrusit ends the run after a row. zapoj_generator has to supply the main window first, else a
 * run returns at once.
 */
#include "generator/generator.h"

#include "engine/zostavenie.h"
#include "generator/okno_generator.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "quote/zivotny_cyklus.h"
#include "tables/davka_logu.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <vector>

namespace fumora {

namespace {

// Several headers end with a tab: the texts are the table's own.
const QStringList kHlavicky = {
    QStringLiteral("-"),        QStringLiteral("vlastny text"),
    QStringLiteral("system\t"), QStringLiteral("prieduch\t"),
    QStringLiteral("sachta\t"), QStringLiteral("dn1\t"),
    QStringLiteral("dn2\t"),    QStringLiteral("vyska\t"),
    QStringLiteral("nap1\t"),   QStringLiteral("nap2\t"),
    QStringLiteral("-"),        QStringLiteral("hmotnost"),
    QStringLiteral("cena"),     QStringLiteral("vyska"),
    QStringLiteral("hmonost2"), QStringLiteral("DN"),
    QStringLiteral("nazov "),   QStringLiteral("cena bez DPH"),
    QStringLiteral("\t"),
};

// Windows matches "*.CSV" in any case; Linux does not.
const QString kFilter = QStringLiteral("Excel CSV (*.CSV *.csv)");

// Calls the handler directly, without asking whether the button is enabled, so it also works while
// the run keeps the main window disabled.
void klikni(TButton &tlacidlo)
{
    if (tlacidlo.OnClick)
        tlacidlo.OnClick();
}

// A row the window leaves out.
const QString kVynechany = QStringLiteral("vynechaný riadok");

// The window's own steps: a new quote and the buttons' handlers called in
// code, the DN and the height set as texts, so the lists' change handlers do
// not run; a DN the list does not offer is set all the same.
class RukyGeneratora : public zostavenie::Ruky
{
public:
    std::optional<QString> klik(TFUMORA_systems &o, zostavenie::Krok krok,
                                const QString &meno) override
    {
        if (krok == zostavenie::Krok::NovaPonuka)
            CP_vytvorit(o);
        else if (auto *t = o.ovladac<TButton>(meno))
            klikni(*t);
        // Success is reported even when no button has that name; a failed step shows only in the
        // checks zostav makes itself.
        return std::nullopt;
    }
    std::optional<QString> vyber(TFUMORA_systems &o, zostavenie::Krok, const QString &meno,
                                 const QString &polozka) override
    {
        if (auto *c = o.ovladac<TComboBox>(meno))
            c->setText(polozka);
        return std::nullopt;
    }
    std::optional<QString> pis(TFUMORA_systems &o, zostavenie::Krok, const QString &meno,
                               const QString &text) override
    {
        if (auto *c = o.ovladac<TComboBox>(meno))
            c->setText(text);
        return std::nullopt;
    }
    // Lets vyber_dn pass on a size the list does not hold. The row's settings step then finds
    // ItemIndex below 0 and leaves the row out.
    bool len_ponukane_dn() const override { return false; }
};

// The two known exception types are tried first because they carry their own texts; anything else
// falls back to what(), read in the local 8-bit encoding.
QString dovod(const std::exception &e)
{
    if (const auto *g = dynamic_cast<const EPubStrGridError *>(&e))
        return g->Message();
    if (const auto *io = dynamic_cast<const EInOutError *>(&e))
        return io->subor + QStringLiteral(": ") + io->sprava;
    return QString::fromLocal8Bit(e.what());
}

QString zoznam_riadkov(const QList<int> &riadky)
{
    QStringList t;
    for (int r : riadky)
        t << QString::number(r);
    return t.join(QStringLiteral(", "));
}

} // namespace

TGenerator::TGenerator(Prostredie &prostredie)
    : TFormular(QStringLiteral("Generator"))
    , m_prostredie(prostredie)
{
    setCaption(QStringLiteral("FUMORA Generátor"));
    setBounds(0, 0, 900, 600);

    Label1.setCaption(QStringLiteral("iba OMNA, OMNA s vetracou šachtou a OMNA dvojprieduch"));
    Label1.setFontColor(Qt::red);
    Label1.setFontBold(true);
    Label1.setBounds(8, 8, 600, 20);

    Button1.setCaption(QStringLiteral("Otvoriť"));
    Button1.setBounds(8, 34, 90, 28);
    Button2.setCaption(QStringLiteral("Uložiť"));
    Button2.setBounds(104, 34, 90, 28);
    generovať.setCaption(QStringLiteral("generovať"));
    generovať.setBounds(200, 34, 90, 28);
    TL_zrusit.setCaption(QStringLiteral("Zrušiť"));
    TL_zrusit.setBounds(296, 34, 90, 28);
    TL_zrusit.setEnabled(false);
    ProgressBar1.setBounds(400, 38, 488, 20);
    LA_stav.setBounds(8, 68, 880, 20);

    PubStrGrid1.SetColCount(PocetStlpcov);
    PubStrGrid1.SetRowCount(2);
    // The single fixed row is the header: saving, clearing and restoring all start at FixedRows()
    // and so leave it alone.
    PubStrGrid1.SetFixedRows(1);
    PubStrGrid1.SetFixedCols(0);
    PubStrGrid1.SetDefaultRowHeight(20);
    PubStrGrid1.SetOptions(PubStrGrid1.Options() | goEditing | goColSizing);
    PubStrGrid1.SetHCol(kHlavicky);
    PubStrGrid1_ovladac.setBounds(8, 94, 884, 498);
    // The table, the bar and the status take the room the window is given.
    OnResize = [this] {
        // At 900 by 600 this gives the sizes set above: bar 900 - 12 - 400 = 488, table 884 by
        // 498. Below 400 by 300 the table stays at 384 by 198 and no longer follows the window.
        const int sirka = std::max(Width(), 400);
        const int vyska = std::max(Height(), 300);
        ProgressBar1.setWidth(sirka - 12 - ProgressBar1.Left());
        LA_stav.setWidth(sirka - 12 - LA_stav.Left());
        PubStrGrid1_ovladac.setBounds(8, 94, sirka - 16, vyska - 102);
    };

    Button1.OnClick = [this] {
        Button1Click();
    };
    Button2.OnClick = [this] {
        Button2Click();
    };
    generovať.OnClick = [this] {
        generovaťClick();
    };
    TL_zrusit.OnClick = [this] {
        zrus();
    };
    OnShow = [this] {
        FormShow();
    };
    // A window closed during a run takes the run with it.
    OnCloseQuery = [this] {
        if (m_bezi)
            zrus();
        // Closing is not refused during a run; the run is only told to stop.
        return true;
    };
    // Run between rows inside generovaťClick, so handlers of this window can fire in the middle of
    // a run. Without an application object there are no events to process.
    spracujUdalosti = [] {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    };
}

QString TGenerator::predvoleny_subor() const
{
    const Prostredie &p = m_prostredie;
    const QString nastavenie = p.subor(QStringLiteral("settings\\generator.fpl"));
    QString subor;
    if (QFileInfo(nastavenie).isFile()) {
        try {
            citaj_prvy_riadok(nastavenie, subor);
        } catch (const EInOutError &) {
            // An unreadable settings file counts as no setting. The text is cleared so that
            // nothing read before the failure is used as a path.
            subor.clear();
        }
    }
    subor = subor.trimmed();
    if (subor.isEmpty())
        return p.subor(QStringLiteral("KZ generuj.csv"));
    const QString skutocna = skutocna_cesta(subor);
    // The converted path decides whether the setting is absolute; a relative one goes to p.subor
    // as it was written in the file.
    return QDir::isAbsolutePath(skutocna) ? skutocna : p.subor(subor);
}

void TGenerator::nacitaj(const QString &subor)
{
    nacitaj_csv_do_tabulky(PubStrGrid1, subor);
}

void TGenerator::uloz(const QString &subor)
{
    const TPubStrGrid &g = PubStrGrid1;
    // Rows the load left empty after the file's last line are not written,
    // else every save and open would add one.
    int posledny = g.RowCount() - 1;
    // Column 0 is left out because it is not saved either: a row with text only there counts as
    // empty.
    auto prazdny = [&g](int r) {
        for (int c = 1; c < g.ColCount(); ++c)
            if (!g.Cells(c, r).isEmpty())
                return false;
        return true;
    };
    // Only rows at the end are dropped; an empty row between filled ones is written. If all rows
    // are empty, posledny ends above the first data row and the file is written with no lines.
    while (posledny >= g.FixedRows() && prazdny(posledny))
        --posledny;
    // From column 1, where opening puts the first field.
    QString t;
    for (int r = g.FixedRows(); r <= posledny; ++r) {
        // A semicolon follows the last field too: the cells "x" and "y" become "x;y;".
        for (int c = 1; c < g.ColCount(); ++c)
            t += g.Cells(c, r) + QLatin1Char(';');
        t += QLatin1String("\r\n");
    }
    const QByteArray obsah = do_cp1250(t);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves the earlier file as it was.
    QSaveFile f(skutocna_cesta(subor));
    if (!f.open(QIODevice::WriteOnly))
        throw EInOutError(f.errorString(), subor);
    // The tests run left to right: commit() is reached only after the full length was written and
    // flushed. A short write counts as a failure.
    if (f.write(obsah) != obsah.size() || !f.flush() || !f.commit())
        throw EInOutError(f.errorString(), subor);
}

void TGenerator::FormShow()
{
    const QString subor = predvoleny_subor();
    // A missing default file is no error: the window opens without a message and with the table it
    // has.
    if (!QFileInfo(subor).isFile())
        return;
    otvor_tabulku(subor);
}

void TGenerator::otvor_tabulku(const QString &subor)
{
    // The figures and the status belong to the table they replace; a file
    // that cannot be read leaves the old table as it was.
    TPubStrGrid &g = PubStrGrid1;
    std::vector<QStringList> vysledky;
    for (int r = 0; r < g.RowCount(); ++r) {
        QStringList v;
        for (int c = PrvyVysledok; c <= PoslednyVysledok; ++c) {
            // The header row is saved as well, though not cleared, so that the index in vysledky
            // equals the row number.
            v << g.Cells(c, r);
            if (r >= g.FixedRows())
                g.SetCell(c, r, QString());
        }
        vysledky.push_back(v);
    }
    try {
        nacitaj(subor);
    } catch (const std::exception &e) {
        // Stops at the shorter of the table and the saved rows, in case the failed load changed
        // the row count. Subtracting PrvyVysledok turns the column into the position in the saved
        // list.
        for (int r = g.FixedRows(); r < g.RowCount() && std::size_t(r) < vysledky.size(); ++r)
            for (int c = PrvyVysledok; c <= PoslednyVysledok; ++c)
                g.SetCell(c, r, vysledky[std::size_t(r)].at(c - PrvyVysledok));
        ShowMessage(m_prostredie,
                    QStringLiteral("Súbor >%1< sa nepodarilo načítať: %2").arg(subor, dovod(e)));
        return;
    }
    LA_stav.setCaption(QString());
    ProgressBar1.setPosition(0);
}

void TGenerator::Button1Click()
{
    // The run walks the rows by index, so the table must not be exchanged under it, even if this
    // handler is called in code past the disabled button.
    if (m_bezi)
        return;
    VyberSuboru vyber;
    vyber.titulok = QStringLiteral("Otvoriť");
    vyber.priecinok = m_prostredie.cesta();
    vyber.filter = kFilter;
    vyber.pripona = QStringLiteral("csv");
    const std::optional<QString> subor = m_prostredie.dialogy().otvorSubor(vyber);
    if (!subor || subor->isEmpty())
        return;
    otvor_tabulku(*subor);
}

void TGenerator::Button2Click()
{
    if (m_bezi)
        return;
    VyberSuboru vyber;
    vyber.titulok = QStringLiteral("Uložiť");
    vyber.priecinok = m_prostredie.cesta();
    vyber.filter = kFilter;
    vyber.pripona = QStringLiteral("csv");
    std::optional<QString> subor = m_prostredie.dialogy().ulozSubor(vyber);
    if (!subor || subor->isEmpty())
        return;
    // Only a name without any ending gets one: "ceny" becomes "ceny.csv", while "ceny.txt" stays.
    if (QFileInfo(*subor).suffix().isEmpty())
        *subor += QStringLiteral(".csv");
    try {
        uloz(*subor);
    } catch (const std::exception &e) {
        ShowMessage(m_prostredie,
                    QStringLiteral("Súbor >%1< sa nepodarilo uložiť: %2").arg(*subor, dovod(e)));
    }
}

TGenerator::Beh TGenerator::generovaťClick()
{
    Beh b;
    // Leaves before anything is changed and without koniec_behu, which would otherwise release the
    // windows of a run still going on.
    if (m_bezi || !m_okno)
        return b;
    TFUMORA_systems &o = *m_okno;
    TPubStrGrid &g = PubStrGrid1;
    m_bezi = true;
    m_zrusit = false;
    for (TButton *t : {&Button1, &Button2, &generovať})
        t->setEnabled(false);
    TL_zrusit.setEnabled(true);
    // The run owns the main window: a user's click there would land in
    // the middle of a row.
    o.setEnabled(false);
    ProgressBar1.setMin(0);
    // With only the header row the maximum would be 0; 1 keeps the range from being empty.
    ProgressBar1.setMax(std::max(1, g.RowCount() - 1));
    ProgressBar1.setPosition(0);
    LA_stav.setCaption(QString());

    try {
        // Both objects span all rows and are destroyed before koniec_behu, also when the loop is
        // left by a break or an exception.
        const DavkaZostav davka(o);
        const DavkaLogu log(o.program().prostredie());
        for (int r = 1; r < g.RowCount(); ++r) {
            // Set before any work on the row, so that the catch below can name the row that
            // failed.
            b.posledny_riadok = r;
            const QString system = g.Cells(System, r);
            const QString prieduch = g.Cells(Prieduch, r);
            const QString sachta = g.Cells(Sachta, r);
            // Stays null for any other combination of the three cells. Such a row keeps its cells
            // and is counted neither as built nor as skipped.
            TButton *tlacidlo = nullptr;
            bool dvoj = false;
            if (system == QLatin1String("OMNA") && prieduch == QLatin1String("1") &&
                sachta == QLatin1String("0"))
                tlacidlo = &o.TL_OMNA;
            if (system == QLatin1String("OMNA") && prieduch == QLatin1String("1") &&
                sachta == QLatin1String("1"))
                tlacidlo = &o.TL_OMNA_SACHAT;
            if (system == QLatin1String("OMNA") && prieduch == QLatin1String("2") &&
                sachta == QLatin1String("0")) {
                tlacidlo = &o.TL_OMNA_dvoj;
                dvoj = true;
            }

            if (tlacidlo) {
                // Must come before the test below: a quote name still set after closing shows that
                // the quote stayed open.
                CP_zavriet(o);
                // A quote the user kept open (save cancelled or failed) is
                // never built over.
                if (!o.nazov_cenovej_ponuky.isEmpty()) {
                    b.zastavene = QStringLiteral("Otvorená cenová ponuka sa neuložila, "
                                                 "generovanie sa zastavilo na riadku %1.")
                                      .arg(r);
                    break;
                }
                // For two flues the texts are joined without a separator: "140" and "160" make
                // "140160", which has to be an item of SPC_CB_din.
                const QString dn = dvoj ? g.Cells(Dn1, r) + g.Cells(Dn2, r) : g.Cells(Dn1, r);
                zostavenie::Zadanie z{tlacidlo->Name(), dn, g.Cells(Vyska, r)};
                // Capturing by reference is enough, because zostav calls this before it returns,
                // within the same pass of the loop.
                z.nastavenia = [&](TFUMORA_systems &okno) -> std::optional<QString> {
                    // Set already here so that the height test below sees this row's text and not
                    // one left from before; zostav writes the same text again in its height step.
                    okno.SPC_CB_vyska.setText(g.Cells(Vyska, r));
                    (g.Cells(Nap1, r) == QLatin1String("45") ? okno.PP_1rb45 : okno.PP_1rb90)
                        .setChecked(true);
                    // As with the first choice, any text other than "45", an empty cell included,
                    // selects the 90 button.
                    if (dvoj)
                        (g.Cells(Nap2, r) == QLatin1String("45") ? okno.PP_2rb45 : okno.PP_2rb90)
                            .setChecked(true);
                    // Without a DN (or a height) the build does nothing, and
                    // the labels still show an earlier assembly: no figures.
                    if (okno.SPC_CB_din.ItemIndex() < 0 || okno.SPC_CB_vyska.Text().isEmpty())
                        return kVynechany;
                    return std::nullopt;
                };
                RukyGeneratora ruky;
                // An empty optional, which stands for success, is unequal to the text and leads to
                // the branch that reads the figures. A skipped row is emptied so that figures of
                // an earlier run do not remain in it.
                if (zostavenie::zostav(o, z, ruky) == kVynechany) {
                    for (int c = PrvyVysledok; c <= PoslednyVysledok; ++c)
                        g.SetCell(c, r, QString());
                    b.vynechane << r;
                } else {
                    // The position in the array is the column offset from PrvyVysledok. A new
                    // figure needs the array, the loop limit of 8 and the column range changed
                    // together.
                    const QString vysledky[] = {
                        o.SPC_nazov.Caption(),          o.SPC_LA_Hmotnost.Caption(),
                        o.SPC_LA_cena_s_DPH.Caption(),  o.SPC_vyska.Caption(),
                        o.SPC_LA_Hmotnost_v.Caption(),  o.SPC_DN1.Caption(),
                        o.SPC_meno_specifikacie.Text(), o.SPC_LA_cena_bez_DPH.Caption(),
                    };
                    for (int i = 0; i < 8; ++i)
                        g.SetCell(PrvyVysledok + i, r, vysledky[i]);
                    ++b.zostavy;
                }
                // Only after the captions are copied; skipped rows pass through here too.
                CP_vynulovat(o);
            }

            ProgressBar1.setPosition(r);
            LA_stav.setCaption(QStringLiteral("Riadok %1 z %2").arg(r).arg(g.RowCount() - 1));
            if (spracujUdalosti)
                spracujUdalosti();
            // A cancel during the last row has nothing left to stop, so the run counts as
            // complete: with RowCount 6 and r = 5, 6 < 6 is false.
            if (m_zrusit && r + 1 < g.RowCount()) {
                b.zrusene = true;
                break;
            }
        }
    } catch (const std::exception &e) {
        // Rows finished before the exception keep their figures, and b.zostavy still counts them.
        b.zastavene = QStringLiteral("Generovanie sa zastavilo na riadku %1: %2")
                          .arg(b.posledny_riadok)
                          .arg(dovod(e));
    }
    // Reached after a full run, a break and a caught exception alike; without it the main window
    // would stay disabled.
    koniec_behu(b);
    return b;
}

void TGenerator::koniec_behu(const Beh &b)
{
    if (m_okno) {
        m_okno->setEnabled(true);
        // The rows' systems leave their settings panel behind the start panel.
        m_okno->Panel_zakladne_nastavenia.Hide();
    }
    for (TButton *t : {&Button1, &Button2, &generovať})
        t->setEnabled(true);
    TL_zrusit.setEnabled(false);
    m_bezi = false;
    m_zrusit = false;

    QString stav;
    // A reason for stopping outranks a cancel. The count follows in every case, for example
    // "Hotovo. Vygenerované zostavy: 12."
    if (!b.zastavene.isEmpty())
        stav = b.zastavene;
    else if (b.zrusene)
        stav = QStringLiteral("Zrušené po riadku %1.").arg(b.posledny_riadok);
    else
        stav = QStringLiteral("Hotovo.");
    stav += QStringLiteral(" Vygenerované zostavy: %1.").arg(b.zostavy);
    if (!b.vynechane.isEmpty())
        stav += QStringLiteral(" Vynechané riadky (DN nie je v zozname alebo chýba výška): %1.")
                    .arg(zoznam_riadkov(b.vynechane));
    LA_stav.setCaption(stav);
    // A long list of skipped rows is cut to the window; the hint has it whole.
    LA_stav.setHint(stav);
    // The message comes last, when the buttons, the main window and m_bezi are already back to
    // normal.
    if (!b.zastavene.isEmpty())
        ShowMessage(m_prostredie, b.zastavene);
}

void zapoj_generator(TGenerator &generator, TFUMORA_systems &okno)
{
    // Only the address is handed over, so okno has to exist for as long as the generator may run.
    generator.nastav_hlavne_okno(&okno);
}

} // namespace fumora
