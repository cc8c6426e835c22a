#include "quote/zivotny_cyklus.h"

#include "engine/systemy.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "quote/ponuka_subor.h"
#include "quote/stav_ponuky.h"
#include "quote/sucty.h"
#include "quote/udalosti_specifikacie.h"
#include "quote/zamok_ponuky.h"
#include "quote/zoznam_ponuk.h"
#include "tables/dialogy.h"
#include "tables/format.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/subory_tabulky.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace fumora {

namespace {

// nova_identita builds both the probed file name and the quote's name from this text, so the two
// have to stay the same.
const QString kNovaCP = QStringLiteral("Nová CP");
const QString kFilter = QStringLiteral("Cenová ponuka (*.fcp)");
const QString kPripona = QStringLiteral("fcp");

// Ticks while a quote is open, whose state its value list holds.
void oznac_stav(TFUMORA_systems &o, bool otvorena)
{
    const StavPonuky stav = stav_z_hodnoty(o.CP_Hodnoty.Values(kluc_stavu::stav));
    for (const auto &[polozka, s] : polozky_stavu(o))
        polozka->setChecked(otvorena && s == stav);
}

void menu_otvorenej_ponuky(TFUMORA_systems &o, bool otvorena)
{
    o.TL_m_vytvorit.setEnabled(!otvorena);
    o.TL_m_Otvorit.setEnabled(!otvorena);
    for (TMenuItem *m : {&o.TL_m_ulozit, &o.TL_m_ulozit_ako, &o.TL_m_zavriet, &o.TL_m_vytlacit,
                         &o.TL_m_kopirovat_ako_novu, &o.TL_m_export_csv, &o.TL_m_stav,
                         &o.TL_m_pripomenut, &o.TL_m_odoslat_email, &o.TL_m_pridat_do_zakazky,
                         &o.TL_m_vytlacit_zakazku, &o.TL_m_objednat})
        m->setEnabled(otvorena);
    oznac_stav(o, otvorena);
}

void zaloguj_udalost(const Prostredie &p, const QString &sprava)
{
    try {
        zapis_udalost(p, sprava);
    } catch (const EInOutError &) {
    }
}

// The two known error types are asked first because they carry more than what() is relied on for;
// a file error is given as path, colon and message.
QString dovod(const std::exception &e)
{
    if (const auto *g = dynamic_cast<const EPubStrGridError *>(&e))
        return g->Message();
    if (const auto *io = dynamic_cast<const EInOutError *>(&e))
        return io->subor + QStringLiteral(": ") + io->sprava;
    return QString::fromLocal8Bit(e.what());
}

// The name doubles as the open flag: nova_identita and otvor_subor open a quote by setting it,
// CP_vynulovat closes it by clearing it.
bool je_otvorena(const TFUMORA_systems &o)
{
    return !o.nazov_cenovej_ponuky.isEmpty();
}

// The quote data grid as one text, to tell whether the quote changed.
QString obsah(const TPubStrGrid &g)
{
    // The separators keep cell borders apart: "ab", "c" and "a", "bc" give different texts. They
    // also make the text of a grid with at least one row non-empty, so an empty obsah_pri_ulozeni
    // can mean that nothing was recorded.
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
    // In a window lower than the panel the top edge stays visible: heights 600 and 700 would give
    // -50, which becomes 0.
    volba.setTop(std::max(0, o.Height() / 2 - volba.Height() / 2));
    o.Panel_obsluha.Hide();
    volba.Show();
    volba.BringToFront();
}

// The window with a quote open, as the open command leaves it.
void zobraz_otvorenu(TFUMORA_systems &o, const QString &subor)
{
    o.StatusBar1.setPanel(5, subor);
    // The quote's table in the view of a built one: the working columns the
    // file carries stay hidden until the column switch shows them.
    o.zobr_celu_tabulku = false;
    Stlpce_zobraz_skry(o);

    for (TOvladac *p : std::initializer_list<TOvladac *>{
             &o.Panel_maska_specifikacie, &o.Panel_hlavicka, &o.Panel_sumar, &o.Panel_specifikacia,
             &o.MASKA_ScrollBox1})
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
}

// Another copy has the quote open: the user is told who, and may open it
// read-only (changes then go to a copy).
bool otvorit_len_na_citanie(Prostredie &p, const QString &subor, const KtoMaPonuku &kto)
{
    return MessageDlg(p,
                      QStringLiteral("Cenovú ponuku >%1< má otvorenú %2 na počítači %3 od %4.\r\n"
                                     "Otvoriť ju len na čítanie? Zmeny potom uložíte ako kópiu.")
                          .arg(QFileInfo(subor).fileName(), kto.pouzivatel, kto.pocitac,
                               kto.od.toString(QStringLiteral("dd.MM.yyyy HH:mm"))),
                      DruhSpravy::Otazka, {Tlacidlo::Yes, Tlacidlo::No}) == Tlacidlo::Yes;
}

void otvor_subor(TFUMORA_systems &o, const QString &subor)
{
    zaloguj_udalost(o.program().prostredie(), QStringLiteral("Otvorenie existujec ponuky "));
    try {
        // Only a scripted answer can name a file that is not there.
        if (!QFileInfo(subor).isFile())
            throw EInOutError(QStringLiteral("No such file or directory"), subor);
        std::shared_ptr<ZamokPonuky> zamok;
        bool lenNaCitanie = false;
        auto z = ZamokPonuky::zamkni(kanonicka_cesta(subor), o.program().prostredie().teraz());
        if (const KtoMaPonuku *kto = std::get_if<KtoMaPonuku>(&z)) {
            if (!otvorit_len_na_citanie(o.program().prostredie(), subor, *kto))
                return;
            lenNaCitanie = true;
        } else {
            zamok = std::get<std::shared_ptr<ZamokPonuky>>(z);
        }
        o.odtlacok_precitaneho = nacitaj_subor_ponuky(o, subor);
        o.cesta_precitaneho_suboru = kanonicka_cesta(subor);
        o.zamok_ponuky = zamok;
        o.nazov_cenovej_ponuky = QFileInfo(subor).fileName();
        // Read-only: no silent save over the file.
        o.cesta_otvoreneho_suboru = lenNaCitanie ? QString() : kanonicka_cesta(subor);
        zobraz_otvorenu(o, subor);
        // The file holds what the window shows: closing it unchanged writes
        // nothing and keeps its backup. The value list keeps what the file
        // holds; the collect only measures.
        o.ulozena_cez_dialog = false;
        const TValueListEditor zoSuboru = o.CP_Hodnoty;
        CP_data_nacitaj(o);
        o.obsah_pri_ulozeni = obsah(o.CP_data_tabulka);
        o.CP_Hodnoty = zoSuboru;
    } catch (const NeuplnaPonuka &) {
        // Opened, a save would make the loss permanent.
        zaloguj_chybu(o.program().prostredie(), QStringLiteral("Chyba pri otvoreni"));
        zaloguj_chybu(o.program().prostredie(),
                      QStringLiteral("  >") + subor + QStringLiteral("< subor je neuplny"));
        ShowMessage(o.program().prostredie(),
                    QStringLiteral("Cenová ponuka >%1< je neúplná: súbor bol odrezaný. "
                                   "Otvorte jej zálohu .bak.")
                        .arg(subor));
        CP_vynulovat(o);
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

// The file the quote was read from is written over only while it holds the
// bytes read (or last written) here: otherwise another copy saved it since.
bool smie_prepisat(const TFUMORA_systems &o, const QString &ciel)
{
    if (o.cesta_precitaneho_suboru.isEmpty() || !QFileInfo(ciel).isFile() ||
        kanonicka_cesta(ciel) != o.cesta_precitaneho_suboru)
        return true;
    return odtlacok_suboru(ciel) == o.odtlacok_precitaneho;
}

bool chce_kopiu(const TFUMORA_systems &o)
{
    return MessageDlg(o.program().prostredie(),
                      QStringLiteral("Cenovú ponuku >%1< medzitým uložil niekto iný. Uložiť vaše "
                                     "zmeny ako kópiu?")
                          .arg(o.nazov_cenovej_ponuky),
                      DruhSpravy::Otazka, {Tlacidlo::Yes, Tlacidlo::No}) == Tlacidlo::Yes;
}

void zmaz_obnovu(TFUMORA_systems &o);

void po_zapise(TFUMORA_systems &o, const QString &ciel)
{
    // Saved: nothing left to recover.
    zmaz_obnovu(o);
    o.ponuka_ulozena = true;
    o.obsah_pri_ulozeni = obsah(o.CP_data_tabulka);
    if (kanonicka_cesta(ciel) == o.cesta_precitaneho_suboru)
        o.odtlacok_precitaneho = odtlacok_suboru(ciel);
}

// A name typed without extension means the quote file of that name.
QString s_priponou(const QString &subor)
{
    const QFileInfo f(subor);
    if (f.suffix().isEmpty() && !f.exists())
        return subor + QLatin1Char('.') + kPripona;
    return subor;
}

// With SPC_DN1 "160" and SPC_DN2 "200" the caption becomes "160/160-200/200"; with SPC_DN2 empty
// it is "160/160".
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

const QString kObnova = QStringLiteral("settings\\obnova.fcp");
const QString kObnovaInfo = QStringLiteral("settings\\obnova.txt");

// The recovery copy: the quote data as a quote file, and beside it the
// quote's name, generated name, the file it was read from and that file's
// fingerprint, one a line. Written only while the quote differs from what
// was last saved.
void uloz_obnovu(TFUMORA_systems &o)
{
    if (!je_otvorena(o) || o.davka_zostav ||
        (o.ponuka_ulozena && !o.obsah_pri_ulozeni.isEmpty() && !zmenena_od_ulozenia(o)))
        return;
    if (!o.zamok_obnovy) {
        auto z = ZamokPonuky::zamkni(o.program().prostredie().subor(kObnova),
                                     o.program().prostredie().teraz());
        if (std::holds_alternative<KtoMaPonuku>(z))
            return; // another run of this program folder keeps its own
        o.zamok_obnovy = std::get<std::shared_ptr<ZamokPonuky>>(z);
    }
    TPubStrGrid &g = o.CP_data_tabulka;
    const bool zaloha = g.AutoBackup();
    try {
        // The names first: a run killed between the two writes must not leave
        // a copy that the next start cannot offer.
        const QString info =
            o.nazov_cenovej_ponuky + QLatin1Char('\n') + o.nazov_cenovej_ponuky_vygenerovany +
            QLatin1Char('\n') + o.cesta_otvoreneho_suboru + QLatin1Char('\n') +
            o.cesta_precitaneho_suboru + QLatin1Char('\n') +
            QString::fromLatin1(o.odtlacok_precitaneho.toHex()) + QLatin1Char('\n');
        subory_tabulky::nahradSubor(o.program().prostredie().subor(kObnovaInfo), info.toUtf8());
        CP_data_nacitaj(o);
        g.SetAutoBackup(false);
        g.SaveToFile(o.program().prostredie().subor(kObnova));
        g.SetAutoBackup(zaloha);
    } catch (const std::exception &e) {
        g.SetAutoBackup(zaloha);
        zaloguj_chybu(o.program().prostredie(),
                      QStringLiteral("Kópiu na obnovenie sa nepodarilo zapísať. ") + dovod(e));
    }
}

// Only the run that owns the recovery copy removes it.
void zmaz_obnovu(TFUMORA_systems &o)
{
    if (!o.zamok_obnovy)
        return;
    QFile::remove(o.program().prostredie().subor(kObnovaInfo));
    QFile::remove(o.program().prostredie().subor(kObnova));
    o.zamok_obnovy.reset();
}

} // namespace

std::array<std::pair<TMenuItem *, StavPonuky>, 5> polozky_stavu(TFUMORA_systems &o)
{
    return {{{&o.TL_m_stav_rozpracovana, StavPonuky::Rozpracovana},
             {&o.TL_m_stav_odoslana, StavPonuky::Odoslana},
             {&o.TL_m_stav_prijata, StavPonuky::Prijata},
             {&o.TL_m_stav_zamietnuta, StavPonuky::Zamietnuta},
             {&o.TL_m_stav_objednana, StavPonuky::Objednana}}};
}

void oznac_stav_v_menu(TFUMORA_systems &o)
{
    oznac_stav(o, je_otvorena(o));
}

int dalsie_cislo(const QString &priecinok)
{
    // A quote saved under the customer's name keeps its number: the numbers
    // stored in the quotes count, not only the free "Nová CP n" names.
    static const QRegularExpression nova(QStringLiteral("^Nová CP (\\d+)\\.fcp$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // One listing of the folder serves both: the list names every file.
    int najvyssie = 0;
    for (const ZhrnutiePonuky &z : zoznam_ponuk(priecinok)) {
        if (const QRegularExpressionMatch m = nova.match(QFileInfo(z.subor).fileName());
            m.hasMatch())
            najvyssie = std::max(najvyssie, m.captured(1).toInt());
        najvyssie = std::max(najvyssie, z.cislo.trimmed().toInt());
    }
    return najvyssie + 1;
}

void obnov_po_havarii(TFUMORA_systems &o)
{
    const QString data = o.program().prostredie().subor(kObnova);
    const QString info = o.program().prostredie().subor(kObnovaInfo);
    if (!QFileInfo(data).isFile() || !QFileInfo(info).isFile())
        return;
    // A copy whose run still holds it is that run's, not a crash's.
    auto z = ZamokPonuky::zamkni(data, o.program().prostredie().teraz());
    if (std::holds_alternative<KtoMaPonuku>(z))
        return;
    o.zamok_obnovy = std::get<std::shared_ptr<ZamokPonuky>>(z);
    QFile f(info);
    const QStringList r = f.open(QIODevice::ReadOnly)
                              ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))
                              : QStringList();
    f.close();
    if (r.value(0).isEmpty() ||
        MessageDlg(o.program().prostredie(),
                   QStringLiteral("Program sa minule neukončil správne. Obnoviť neuloženú cenovú "
                                  "ponuku >%1<?")
                       .arg(r.value(0)),
                   DruhSpravy::Otazka, {Tlacidlo::No, Tlacidlo::Yes}) != Tlacidlo::Yes) {
        zmaz_obnovu(o);
        return;
    }
    try {
        nacitaj_subor_ponuky(o, data);
        o.nazov_cenovej_ponuky = r.value(0);
        o.nazov_cenovej_ponuky_vygenerovany = r.value(1);
        o.cesta_otvoreneho_suboru = r.value(2);
        o.cesta_precitaneho_suboru = r.value(3);
        o.odtlacok_precitaneho = QByteArray::fromHex(r.value(4).toLatin1());
        // Its file may be open in another copy by now: then no silent save.
        if (!o.cesta_otvoreneho_suboru.isEmpty()) {
            auto z =
                ZamokPonuky::zamkni(o.cesta_otvoreneho_suboru, o.program().prostredie().teraz());
            if (std::holds_alternative<KtoMaPonuku>(z))
                o.cesta_otvoreneho_suboru.clear();
            else
                o.zamok_ponuky = std::get<std::shared_ptr<ZamokPonuky>>(z);
        }
        zobraz_otvorenu(o, o.cesta_ponuky + o.nazov_cenovej_ponuky);
        o.ponuka_ulozena = false;
        zobraz_panel_keramy(o);
    } catch (const std::exception &e) {
        zaloguj_chybu(o.program().prostredie(),
                      QStringLiteral("Kópiu na obnovenie sa nepodarilo otvoriť. ") + dovod(e));
        ShowMessage(o.program().prostredie(),
                    QStringLiteral("Neuloženú cenovú ponuku sa nepodarilo obnoviť."));
        CP_vynulovat(o);
        zmaz_obnovu(o);
    }
}

void nova_identita(TFUMORA_systems &o)
{
    if (o.davka_zostav && !o.cislo_davky)
        o.cislo_davky = dalsie_cislo(o.cesta_ponuky);
    const int n = o.davka_zostav ? *o.cislo_davky : dalsie_cislo(o.cesta_ponuky);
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

DavkaZostav::DavkaZostav(TFUMORA_systems &okno)
    : m_okno(okno)
{
    m_okno.davka_zostav = true;
    m_okno.cislo_davky.reset();
}

DavkaZostav::~DavkaZostav()
{
    m_okno.davka_zostav = false;
    m_okno.cislo_davky.reset();
}

void CP_vytvorit(TFUMORA_systems &o)
{
    o.VlastnaCena = false;
    try {
        // A batch's later quotes find the pictures its first one loaded.
        if (!o.davka_zostav || !o.cislo_davky)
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
            otvor_subor(o, s_priponou(*subor));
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
        bool kopia = false;
        // Silently only over the very file the quote was read from, or the
        // one the user chose for it in the save dialog.
        const bool vlastnySubor =
            !o.cesta_otvoreneho_suboru.isEmpty() && QFileInfo(o.cesta_otvoreneho_suboru).isFile();
        if (!vzdyDialog && vlastnySubor &&
            (o.ulozena_cez_dialog ||
             (o.nazov_cenovej_ponuky != o.nazov_cenovej_ponuky_vygenerovany &&
              QFileInfo(P).isFile() && kanonicka_cesta(P) == o.cesta_otvoreneho_suboru))) {
            const QString vlastny = o.cesta_otvoreneho_suboru;
            if (smie_prepisat(o, vlastny)) {
                CP_data_nacitaj(o);
                o.CP_data_tabulka.SaveToFile(vlastny);
                po_zapise(o, vlastny);
                return true;
            }
            if (!chce_kopiu(o))
                return false;
            kopia = true;
        }

        // A copy is offered once more when the file chosen changed as well.
        for (int pokus = 0; pokus < 2; ++pokus) {
            VyberSuboru vyber;
            vyber.titulok = QStringLiteral("Uložiť -  FUMORA cenovú ponuku");
            vyber.priecinok = o.cesta_ponuky;
            vyber.nazov = bez_pripony_fcp(o.nazov_cenovej_ponuky) +
                          (kopia ? QStringLiteral(" - kópia.fcp") : QStringLiteral(".fcp"));
            vyber.filter = kFilter;
            vyber.pripona = kPripona;
            CP_data_nacitaj(o);
            const std::optional<QString> subor =
                o.program().prostredie().dialogy().ulozSubor(vyber);
            if (!subor || subor->isEmpty())
                return false;
            QString ciel = *subor;
            if (QFileInfo(ciel).suffix().isEmpty())
                ciel += QLatin1Char('.') + kPripona;
            if (!smie_prepisat(o, ciel)) {
                if (!chce_kopiu(o))
                    return false;
                kopia = true;
                continue;
            }
            o.CP_data_tabulka.SaveToFile(ciel);
            // From now on the quote is that file: the next save goes over it,
            // unless someone else has written it meanwhile.
            o.nazov_cenovej_ponuky = QFileInfo(ciel).fileName();
            o.cesta_otvoreneho_suboru = kanonicka_cesta(ciel);
            o.cesta_precitaneho_suboru = kanonicka_cesta(ciel);
            o.ulozena_cez_dialog = true;
            o.StatusBar1.setPanel(5, ciel);
            po_zapise(o, ciel);
            return true;
        }
        return false;
    } catch (const std::exception &e) {
        ShowMessage(o.program().prostredie(), QStringLiteral("Počas ukladania nastala chyba."));
        zaloguj_chybu(o.program().prostredie(),
                      QStringLiteral("Počas ukladania nastala chyba. ") + dovod(e));
        return false;
    }
}

QString bez_pripony_fcp(QString nazov)
{
    if (nazov.endsWith(QLatin1String(".fcp"), Qt::CaseInsensitive))
        nazov.chop(4);
    return nazov;
}

void CP_zavriet(TFUMORA_systems &o)
{
    if (!je_otvorena(o))
        return;
    if (treba_ulozit(o) && !CP_ulozit(o))
        return; // cancelled or failed: the quote stays open
    CP_vynulovat(o);
    zmaz_obnovu(o);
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
    // Keys read from a closed quote's file belong to that file alone.
    o.CP_Hodnoty.Clear();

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
    o.cesta_precitaneho_suboru.clear();
    o.odtlacok_precitaneho.clear();
    o.zamok_ponuky.reset();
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
        // A cancelled open leaves the start panel, not an empty window.
        if (!je_otvorena(o))
            o.Panel_obsluha.Show();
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
    o.op.obnov_po_havarii = [&o] {
        obnov_po_havarii(o);
    };
    o.op.zmaz_obnovu = [&o] {
        zmaz_obnovu(o);
    };
    // The recovery copy after each build and every minute of editing.
    for (TButton *b : {&o.MASKA_TL_vygenerovat_zostavu, &o.Button5}) {
        b->OnClick = [&o, zostav = b->OnClick] {
            if (zostav)
                zostav();
            uloz_obnovu(o);
        };
    }
    o.Timer_obnova.setInterval(60'000);
    o.Timer_obnova.OnTimer = [&o] {
        uloz_obnovu(o);
    };
    // Ending the program: a quote saved and unchanged since needs nothing.
    o.op.CP_ulozit = [&o] {
        if (!o.obsah_pri_ulozeni.isEmpty() && !zmenena_od_ulozenia(o))
            return true;
        return CP_ulozit(o);
    };
}

} // namespace fumora
