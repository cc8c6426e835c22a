#include "quote/zivotny_cyklus.h"

#include "engine/systemy.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "quote/ponuka_subor.h"
#include "quote/sucty.h"
#include "quote/zoznam_ponuk.h"
#include "tables/dialogy.h"
#include "tables/format.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace fumora {

namespace {

const QString kNovaCP = QStringLiteral("Nová CP");
const QString kFilter = QStringLiteral("Cenová ponuka (*.fcp)");
const QString kPripona = QStringLiteral("fcp");

void menu_otvorenej_ponuky(TFUMORA_systems &o, bool otvorena)
{
    o.TL_m_vytvorit.setEnabled(!otvorena);
    o.TL_m_Otvorit.setEnabled(!otvorena);
    for (TMenuItem *m : {&o.TL_m_ulozit, &o.TL_m_ulozit_ako, &o.TL_m_zavriet, &o.TL_m_vytlacit,
                         &o.TL_m_kopirovat_ako_novu, &o.TL_m_export_csv})
        m->setEnabled(otvorena);
}

void zaloguj_udalost(const Prostredie &p, const QString &sprava)
{
    try {
        zapis_udalost(p, sprava);
    } catch (const EInOutError &) {
    }
}

QString dovod(const std::exception &e)
{
    if (const auto *g = dynamic_cast<const EPubStrGridError *>(&e))
        return g->Message();
    if (const auto *io = dynamic_cast<const EInOutError *>(&e))
        return io->subor + QStringLiteral(": ") + io->sprava;
    return QString::fromLocal8Bit(e.what());
}

bool je_otvorena(const TFUMORA_systems &o)
{
    return !o.nazov_cenovej_ponuky.isEmpty();
}

QString kanonicka(const QString &subor)
{
    const QFileInfo f(subor);
    const QString k = f.canonicalFilePath();
    return k.isEmpty() ? f.absoluteFilePath() : k;
}

// The quote data grid as one text, to tell whether the quote changed.
QString obsah(const TPubStrGrid &g)
{
    QString t;
    for (int r = 0; r < g.RowCount(); ++r) {
        for (int c = 0; c < g.ColCount(); ++c)
            t += g.Cells(c, r) + QChar(0x1F);
        t += QChar(0x1E);
    }
    return t;
}

// Changed since it was last written or read: collected again and compared.
bool zmenena_od_ulozenia(TFUMORA_systems &o)
{
    if (o.obsah_pri_ulozeni.isEmpty())
        return false;
    CP_data_nacitaj(o);
    return obsah(o.CP_data_tabulka) != o.obsah_pri_ulozeni;
}

// A close must save: never written nor read, or changed since.
bool treba_ulozit(TFUMORA_systems &o)
{
    if (o.obsah_pri_ulozeni.isEmpty())
        return !o.ponuka_ulozena;
    return zmenena_od_ulozenia(o);
}

// The system choice in place of the start panel, centred, in front.
void zobraz_volbu_systemu(TFUMORA_systems &o)
{
    TPanel &volba = o.Panel_volba_systemu;
    volba.setLeft(o.Width() / 2 - volba.Width() / 2);
    volba.setTop(std::max(0, o.Height() / 2 - volba.Height() / 2));
    o.Panel_obsluha.Hide();
    volba.Show();
    volba.BringToFront();
}

void otvor_subor(TFUMORA_systems &o, const QString &subor)
{
    zaloguj_udalost(o.program().prostredie(), QStringLiteral("Otvorenie existujec ponuky "));
    try {
        // Only a scripted answer can name a file that is not there.
        if (!QFileInfo(subor).isFile())
            throw EInOutError(QStringLiteral("No such file or directory"), subor);
        o.CP_data_tabulka.LoadFromFile(subor);
        CP_data_vycitaj(o);
        o.nazov_cenovej_ponuky = QFileInfo(subor).fileName();
        o.cesta_otvoreneho_suboru = kanonicka(subor);
        o.StatusBar1.setPanel(5, subor);

        for (TOvladac *p : std::initializer_list<TOvladac *>{
                 &o.Panel_maska_specifikacie, &o.Panel_hlavicka, &o.Panel_sumar,
                 &o.Panel_specifikacia, &o.MASKA_ScrollBox1})
            p->Show();
        // The skonto figures belong to the totals; the menu may have opened
        // the quote from the start panel.
        o.Panel_skonto.Show();
        o.Panel_obsluha.Hide();
        o.SPC_SC_sucasti_nerez.Hide();
        o.Panel_zahlavie.Hide();
        o.StatusBar1.setTop(o.Height());
        o.StatusBar1.Hide();
        menu_otvorenej_ponuky(o, true);
        o.MASKA_ScrollBox1.setWidth(o.Width() - 10);
        ZA_ED_cena_materialChange(o);
        // The file holds what the window shows: closing it unchanged writes
        // nothing and keeps its backup.
        // The value list keeps what the file holds; the collect only
        // measures.
        o.ulozena_cez_dialog = false;
        const TValueListEditor zoSuboru = o.CP_Hodnoty;
        CP_data_nacitaj(o);
        o.obsah_pri_ulozeni = obsah(o.CP_data_tabulka);
        o.CP_Hodnoty = zoSuboru;
    } catch (const std::exception &e) {
        zaloguj_chybu(o.program().prostredie(), QStringLiteral("Chyba pri otvoreni"));
        zaloguj_chybu(o.program().prostredie(),
                      QStringLiteral("  >") + subor + QStringLiteral("< ") + dovod(e));
        // No half-opened quote stays behind to leak into the next one.
        ShowMessage(o.program().prostredie(),
                    QStringLiteral("Cenovú ponuku >%1< sa nepodarilo otvoriť.").arg(subor));
        CP_vynulovat(o);
    }
}

void zobraz_panel_keramy(TFUMORA_systems &o)
{
    if (o.otvoreny_system == QLatin1String("KERAMA")) {
        o.Paneldn.Show();
        const QString dn1 = o.SPC_DN1.Caption();
        const QString dn2 = o.SPC_DN2.Caption();
        QString text = dn1 + QLatin1Char('/') + dn1;
        if (!dn2.isEmpty())
            text += QLatin1Char('-') + dn2 + QLatin1Char('/') + dn2;
        o.DN_KERAMA.setCaption(text);
    } else {
        o.Paneldn.Hide();
    }
}

} // namespace

int dalsie_cislo(const QString &priecinok)
{
    // A quote saved under the customer's name keeps its number: the numbers
    // stored in the quotes count, not only the free "Nová CP n" names.
    static const QRegularExpression nova(QStringLiteral("^Nová CP (\\d+)\\.fcp$"),
                                         QRegularExpression::CaseInsensitiveOption);
    int najvyssie = 0;
    for (const QFileInfo &f : QDir(priecinok).entryInfoList({QStringLiteral("*.fcp")}, QDir::Files))
        if (const QRegularExpressionMatch m = nova.match(f.fileName()); m.hasMatch())
            najvyssie = std::max(najvyssie, m.captured(1).toInt());
    for (const ZhrnutiePonuky &z : zoznam_ponuk(priecinok))
        najvyssie = std::max(najvyssie, z.cislo.trimmed().toInt());
    return najvyssie + 1;
}

void nova_identita(TFUMORA_systems &o)
{
    const int n = dalsie_cislo(o.cesta_ponuky);
    o.cislo_ponuky_label.setCaption(QString::number(n));
    o.nazov_cenovej_ponuky = kNovaCP + QLatin1Char(' ') + QString::number(n);
    o.nazov_cenovej_ponuky_vygenerovany = o.nazov_cenovej_ponuky;
    o.cesta_otvoreneho_suboru.clear();
    o.ulozena_cez_dialog = false;
    o.obsah_pri_ulozeni.clear();

    o.ZA_Memo1.setLines({});
    const QString nastavenia =
        o.program().prostredie().subor(QStringLiteral("settings\\set_n1.fpl"));
    // No file yet is no user data yet (fumora-cli skips the settings
    // dialog that creates it); a file that cannot be read is an error.
    QString riadky[4];
    if (QFileInfo::exists(nastavenia))
        for (int i = 0; i < 4; ++i)
            citaj_riadok(nastavenia, i + 1, riadky[i]);
    o.ZA_Memo1.setLines({riadky[0], riadky[1], riadky[2] + QLatin1Char(' ') + riadky[3]});

    o.StatusBar1.setPanel(5, o.cesta_ponuky + o.nazov_cenovej_ponuky + QStringLiteral(".fcp"));
    const QDate dnes = o.program().prostredie().dnes();
    o.Datum_vyhotovenia.setText(kratky_datum(dnes));
    o.Datum_platnosti.setText(kratky_datum(dnes.addDays(31)));
}

void CP_vytvorit(TFUMORA_systems &o)
{
    o.VlastnaCena = false;
    try {
        nacitaj_obrazky_tlacidiel_systemov(o);
        zobraz_volbu_systemu(o);

        nova_identita(o);
        o.ZA_kontakt.setText(QString());
        o.ZA_email.setText(QString());
        menu_otvorenej_ponuky(o, true);
    } catch (const std::exception &e) {
        ShowMessage(o.program().prostredie(),
                    QStringLiteral("Pri vytvaraní cenovej ponuky nastala chyba."));
        zaloguj_chybu(o.program().prostredie(),
                      QStringLiteral("Pri vytvaraní cenovej ponuky nastala chyba."));
        zaloguj_chybu(o.program().prostredie(), QStringLiteral("  ") + dovod(e));
    }
    o.ponuka_ulozena = false;
}

void CP_otvorit(TFUMORA_systems &o)
{
    o.ponuka_ulozena = false;
    if (o.op.nacitaj_databazu)
        o.op.nacitaj_databazu();

    if (je_otvorena(o) || !o.nazov_cenovej_ponuky_vygenerovany.isEmpty()) {
        // The user chooses Open again once it is closed.
        CP_zavriet(o);
    } else {
        VyberSuboru vyber;
        vyber.titulok = QStringLiteral("Otvoriť  - FUMORA Cenovú ponuku");
        vyber.priecinok = o.cesta_ponuky;
        vyber.filter = kFilter;
        vyber.pripona = kPripona;
        const std::optional<QString> subor = o.program().prostredie().dialogy().otvorSubor(vyber);
        if (subor && !subor->isEmpty())
            otvor_subor(o, *subor);
    }
    zobraz_panel_keramy(o);
}

bool CP_otvorit_subor(TFUMORA_systems &o, const QString &subor)
{
    if (je_otvorena(o) || !o.nazov_cenovej_ponuky_vygenerovany.isEmpty()) {
        CP_zavriet(o);
        if (je_otvorena(o))
            return false; // the user kept it open
    }
    o.ponuka_ulozena = false;
    if (o.op.nacitaj_databazu)
        o.op.nacitaj_databazu();
    otvor_subor(o, subor);
    zobraz_panel_keramy(o);
    return je_otvorena(o);
}

bool CP_ulozit(TFUMORA_systems &o, bool vzdyDialog)
{
    const QString P = o.cesta_ponuky + o.nazov_cenovej_ponuky;
    try {
        // Stale totals (a VAT rate typed since the last trigger) are never stored.
        CP_Spocitaj(o);
        // Silently only over the very file the quote was read from, or the
        // one the user chose for it in the save dialog.
        const bool vlastnySubor =
            !o.cesta_otvoreneho_suboru.isEmpty() && QFileInfo(o.cesta_otvoreneho_suboru).isFile();
        if (!vzdyDialog && vlastnySubor &&
            (o.ulozena_cez_dialog ||
             (o.nazov_cenovej_ponuky != o.nazov_cenovej_ponuky_vygenerovany &&
              QFileInfo(P).isFile() && kanonicka(P) == o.cesta_otvoreneho_suboru))) {
            CP_data_nacitaj(o);
            o.CP_data_tabulka.SaveToFile(o.cesta_otvoreneho_suboru);
            o.ponuka_ulozena = true;
            o.obsah_pri_ulozeni = obsah(o.CP_data_tabulka);
            return true;
        }

        VyberSuboru vyber;
        vyber.titulok = QStringLiteral("Uložiť -  FUMORA cenovú ponuku");
        vyber.priecinok = o.cesta_ponuky;
        vyber.nazov = o.nazov_cenovej_ponuky + QStringLiteral(".fcp");
        vyber.filter = kFilter;
        vyber.pripona = kPripona;
        CP_data_nacitaj(o);
        const std::optional<QString> subor = o.program().prostredie().dialogy().ulozSubor(vyber);
        if (!subor || subor->isEmpty())
            return false;
        QString ciel = *subor;
        if (QFileInfo(ciel).suffix().isEmpty())
            ciel += QLatin1Char('.') + kPripona;
        o.CP_data_tabulka.SaveToFile(ciel);
        o.ponuka_ulozena = true;
        o.obsah_pri_ulozeni = obsah(o.CP_data_tabulka);
        // From now on the quote is that file: the next save goes over it.
        o.nazov_cenovej_ponuky = QFileInfo(ciel).fileName();
        o.cesta_otvoreneho_suboru = kanonicka(ciel);
        o.ulozena_cez_dialog = true;
        o.StatusBar1.setPanel(5, ciel);
        return true;
    } catch (const std::exception &e) {
        ShowMessage(o.program().prostredie(), QStringLiteral("Počas ukladania nastala chyba."));
        zaloguj_chybu(o.program().prostredie(),
                      QStringLiteral("Počas ukladania nastala chyba. ") + dovod(e));
        return false;
    }
}

void CP_zavriet(TFUMORA_systems &o)
{
    if (!je_otvorena(o))
        return;
    if (treba_ulozit(o) && !CP_ulozit(o))
        return; // cancelled or failed: the quote stays open
    CP_vynulovat(o);
}

void CP_vynulovat(TFUMORA_systems &o)
{
    o.Panel_obsluha.Show();
    for (TPanel *p : {&o.Panel_sumar, &o.Panel_zahlavie, &o.Panel_hlavicka, &o.Panel_skonto,
                      &o.Panel_volba_systemu, &o.Panel_specifikacia, &o.Panel_maska_specifikacie})
        p->Hide();
    menu_otvorenej_ponuky(o, false);

    // One empty data row stays: operations add into empty rows.
    vymaz_tabulku(o.Tabulka_specifikacie);
    o.Tabulka_specifikacie.SetRowCount(2);
    vymaz_tabulku(o.CP_data_tabulka);
    vymaz_sto_riadkov(o.CP_data_tabulka);
    for (TEdit *e : {&o.BM_p1, &o.BM_p2, &o.BM_p3, &o.BM_p4, &o.BM_p5, &o.BM_dlzka1, &o.BM_dlzka2,
                     &o.BM_dlzka3, &o.BM_dlzka4, &o.BM_dlzka5})
        e->setText(QString());

    for (TEdit *e : {&o.ZA_ED_zlava, &o.SKONTO_ED_vyska, &o.SU_doprava, &o.SU_montaz, &o.SU_ED2_ine,
                     &o.ZA_email, &o.ZA_kontakt})
        e->setText(QString());
    o.ZA_memo_odberatel.setLines({});
    o.SU_ME_text1.setLines({});

    // Nothing of this quote may show through in the next one or be saved
    // with it: its system, assembly and prices, its express and "other"
    // caption. The dealer's standing VAT and second discount stay.
    o.I_logo_systemu2.setPicture(QString());
    for (TLabel *l : {&o.SPC_nazov, &o.SPC_la_charakteristika, &o.SPC_vyska,
                      &o.SPC_vyska_pozadovana, &o.SPC_DN1, &o.SPC_DN2, &o.SPC_typ})
        l->setCaption(QString());
    for (TLabel *l : {&o.SPC_LA_Hmotnost, &o.SPC_LA_Hmotnost_v, &o.SPC_LA_cena_bez_DPH,
                      &o.SPC_LA_cena_s_DPH, &o.SPC_LA_cena_bez_DPH_v, &o.SPC_LA_cena_s_DPH_v})
        l->setCaption(QStringLiteral("0"));
    o.otvoreny_system.clear();
    o.SU_ED1_ine.setText(QStringLiteral("[ edit - vlastná ]"));
    o.CB_ex_dor.setChecked(false);
    o.ZA_ED_cena_material.setText(QStringLiteral("0"));
    CP_Spocitaj(o);

    o.nazov_cenovej_ponuky.clear();
    o.nazov_cenovej_ponuky_vygenerovany.clear();
    o.cesta_otvoreneho_suboru.clear();
    o.ulozena_cez_dialog = false;
    o.obsah_pri_ulozeni.clear();
}

void zapoj_zivotny_cyklus(TFUMORA_systems &okno)
{
    TFUMORA_systems &o = okno;
    auto nova = [&o] {
        o.Panel_obsluha.Hide();
        CP_vytvorit(o);
        o.setWindowState(TFormular::Stav::Maximalizovane);
    };
    o.TL_CP_vytvorit.OnClick = nova;
    o.TL_CP_otvorit.OnClick = [&o] {
        o.Panel_obsluha.Hide();
        CP_otvorit(o);
    };
    o.op.TL_m_vytvoritClick = [&o] {
        if (je_otvorena(o))
            CP_ulozit(o);
        CP_zavriet(o);
        if (!je_otvorena(o))
            CP_vytvorit(o);
    };
    o.op.TL_m_otvoritClick = [&o] {
        CP_otvorit(o);
    };
    o.op.TL_M_ulozitClick = [&o] {
        CP_ulozit(o);
    };
    o.op.TL_m_ulozit_akoClick = [&o] {
        CP_ulozit(o, true);
    };
    o.op.TL_m_zatvoritClick = [&o] {
        CP_zavriet(o);
    };
    o.Button8.OnClick = o.op.TL_m_zatvoritClick;
    o.Button9.OnClick = [&o, nova] {
        CP_zavriet(o);
        if (!je_otvorena(o))
            nova();
    };
    o.Button7.OnClick = [&o] {
        if (o.op.TL_m_vytlacitClick)
            o.op.TL_m_vytlacitClick();
    };
    o.btSpat.OnClick = [&o] {
        // The user drops the new quote.
        o.ponuka_ulozena = true;
        o.obsah_pri_ulozeni.clear();
        CP_zavriet(o);
        o.Panel_volba_systemu.Hide();
        o.Panel_obsluha.Show();
    };

    o.op.CP_vynulovat = [&o] {
        CP_vynulovat(o);
    };
    // Ending the program: a quote saved and unchanged since needs nothing.
    o.op.CP_ulozit = [&o] {
        if (!o.obsah_pri_ulozeni.isEmpty() && !zmenena_od_ulozenia(o))
            return true;
        return CP_ulozit(o);
    };
}

} // namespace fumora
