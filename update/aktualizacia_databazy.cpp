#include "engine/okno_databaza.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"
#include "tables/subory_tabulky.h"
#include "update/okno_update.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>
#include <vector>

namespace fumora {

namespace {

const QString kKluc = QStringLiteral("SAP_KOD");

// Leading and trailing blanks (and control characters) removed.
QString orez(const QString &s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && s.at(a).unicode() <= u' ')
        ++a;
    while (b > a && s.at(b - 1).unicode() <= u' ')
        --b;
    return a == 0 && b == s.size() ? s : s.mid(a, b - a);
}

bool rovnake_bez_velkosti_az(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'a' && x <= u'z')
            x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z')
            y = char16_t(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

// The column whose heading is "SAP_KOD", letters A-Z of any case; the last
// one when several are; -1 for none.
int stlpec_kluca(const TPubStrGrid &g)
{
    int k = -1;
    for (int c = 0; c < g.ColCount(); ++c)
        if (rovnake_bez_velkosti_az(g.Cells(c, 0), kKluc))
            k = c;
    return k;
}

QString kluc_indexu(const QString &kod)
{
    return orez(kod).toCaseFolded();
}

// A name the file list may hold: a file directly in the update folder.
bool meno_v_priecinku(const QString &meno)
{
    return !meno.isEmpty() && !meno.contains(QLatin1Char('/')) &&
           !meno.contains(QLatin1Char('\\')) && meno != QLatin1String(".") &&
           meno != QLatin1String("..");
}

// No text in the columns that go to the file.
bool prazdny_riadok(const TPubStrGrid &g, int r)
{
    for (const TPubStrGrid::Bunka &b : g.UlozeneBunky(r))
        if (b.stlpec >= 1 && b.stlpec < g.ColCount())
            return false;
    return true;
}

struct ChybaBehu
{
    QString text;
};

// A text that cannot stand in a field of the catalogue's file: it would
// split its line into other fields or other lines.
bool rozdeli_pole(QStringView v)
{
    return std::any_of(v.begin(), v.end(), [](QChar c) {
        return c.unicode() <= u';' && (c == u';' || c == u'\r' || c == u'\n');
    });
}

ChybaBehu chyba_pola(int c, int r)
{
    return ChybaBehu{QStringLiteral("Katalóg sa nezapísal: bunka >%1, %2< obsahuje "
                                    "\";\" alebo koniec riadku.")
                         .arg(c)
                         .arg(r)};
}

// The rows the catalogue's file holds: those up to the last one holding text
// (a load leaves empty rows after the last line; writing them would grow the
// file with every run), the empty rows between elements included.
int riadkov_katalogu(const TPubStrGrid &g)
{
    int koniec = g.RowCount();
    while (koniec > 2 && prazdny_riadok(g, koniec - 1))
        --koniec;
    return koniec;
}

// The catalogue's file layout: columns 1 ... last of every row joined by ";",
// each text encoded straight into the file's bytes. A text that would shift
// its line's fields stops the write: the file keeps the layout of its heading.
QByteArray text_katalogu(const TPubStrGrid &g)
{
    const int koniec = riadkov_katalogu(g);
    const int stlpce = g.ColCount();
    // Written in place: room is made per row for its separators and per
    // text for its bytes.
    QByteArray t;
    qsizetype n = 0;
    const auto miesto = [&t, &n](qsizetype kolko) {
        if (n + kolko > t.size())
            t.resize(std::max(2 * t.size(), n + kolko + 4096));
        return t.data() + n;
    };
    for (int r = 0; r < koniec; ++r) {
        miesto(stlpce + 2);
        int c = 1; // the next column of the line
        for (const TPubStrGrid::Bunka &b : g.UlozeneBunky(r)) {
            if (b.stlpec < 1)
                continue;
            if (b.stlpec >= stlpce)
                break;
            for (; c <= b.stlpec; ++c)
                if (c > 1)
                    t[n++] = ';';
            char *z = miesto(b.text.size() + stlpce + 2);
            const qsizetype od = n;
            n += zapis_cp1250(b.text, z);
            // Only these characters encode to these bytes.
            for (qsizetype i = od; i < n; ++i)
                if (t[i] <= ';' && (t[i] == ';' || t[i] == '\r' || t[i] == '\n'))
                    throw chyba_pola(b.stlpec, r);
        }
        for (; c < stlpce; ++c)
            if (c > 1)
                t[n++] = ';';
        t[n++] = '\r';
        t[n++] = '\n';
    }
    t.resize(n);
    return t;
}

// What text_katalogu would refuse, without writing anything.
void over_polia(const TPubStrGrid &g)
{
    const int koniec = riadkov_katalogu(g);
    for (int r = 0; r < koniec; ++r)
        for (const TPubStrGrid::Bunka &b : g.UlozeneBunky(r)) {
            if (b.stlpec >= g.ColCount())
                break;
            if (b.stlpec >= 1 && rozdeli_pole(b.text))
                throw chyba_pola(b.stlpec, r);
        }
}

// The catalogue grid's cells within its counts, to take back a run that
// failed after merging.
struct Snimka
{
    int riadky = 0;
    int stlpce = 0;
    std::vector<std::vector<TPubStrGrid::Bunka>> bunky;
};

Snimka odfot(const TPubStrGrid &g)
{
    Snimka s{g.RowCount(), g.ColCount(), {}};
    s.bunky.resize(size_t(s.riadky));
    for (int r = 0; r < s.riadky; ++r)
        for (const TPubStrGrid::Bunka &b : g.UlozeneBunky(r)) {
            if (b.stlpec >= s.stlpce)
                break;
            s.bunky[size_t(r)].push_back(b);
        }
    return s;
}

void obnov(TPubStrGrid &g, Snimka s)
{
    g.BeginUpdate();
    g.VymazOblast(0, 0, g.ColCount() - 1, g.RowCount() - 1);
    g.SetRowCount(s.riadky);
    g.SetColCount(s.stlpce);
    std::vector<QString> riadok(size_t(s.stlpce));
    for (int r = 0; r < s.riadky; ++r) {
        for (TPubStrGrid::Bunka &b : s.bunky[size_t(r)])
            riadok[size_t(b.stlpec)] = std::move(b.text);
        g.NastavBunkyRiadku(r, 0, riadok);
    }
    g.EndUpdate();
}

// The catalogue rows by their trimmed, case-folded key, each list in row
// order, so that a lookup finds every matching row as a scan from row 1
// would. Rebuilt whenever the grid changed other than through it.
class IndexKlucov
{
public:
    IndexKlucov(TPubStrGrid &g, int stlpec)
        : m_g(g)
        , m_stlpec(stlpec)
    {}

    const QVarLengthArray<int, 1> *riadky(const QString &kluc)
    {
        if (!m_platny || m_verzia != m_g.Verzia())
            obnov();
        const auto it = m_riadky.constFind(kluc);
        return it == m_riadky.constEnd() ? nullptr : &*it;
    }
    // After the merge itself wrote the grid.
    void zmenene() { m_verzia = m_g.Verzia(); }
    // The last lookup found the grid changed from elsewhere (the window's
    // events run during the merge) and rebuilt; asking clears it.
    bool obnoveny() { return std::exchange(m_obnoveny, false); }
    void pridaj(int riadok)
    {
        const QString k = kluc_indexu(m_g.Cells(m_stlpec, riadok));
        if (!k.isEmpty())
            m_riadky[k].push_back(riadok);
        zmenene();
    }

private:
    void obnov()
    {
        m_obnoveny = m_platny;
        m_riadky.clear();
        m_riadky.reserve(m_g.RowCount());
        for (int r = 1; r < m_g.RowCount(); ++r) {
            const QString k = kluc_indexu(m_g.Cells(m_stlpec, r));
            if (!k.isEmpty())
                m_riadky[k].push_back(r);
        }
        m_verzia = m_g.Verzia();
        m_platny = true;
    }

    TPubStrGrid &m_g;
    int m_stlpec;
    bool m_platny = false;
    bool m_obnoveny = false;
    quint64 m_verzia = 0;
    QHash<QString, QVarLengthArray<int, 1>> m_riadky;
};

} // namespace

TForm_Update::TForm_Update(Prostredie &prostredie)
    : TFormular(QStringLiteral("Form_Update"))
    , m_prostredie(prostredie)
{
    setCaption(QStringLiteral("Aktualizácia"));
    setBounds(0, 0, 700, 500);
    setNaStredObrazovky(true);

    Label1.setCaption(QStringLiteral("Je k dispozícii nová aktualizácia databázy."));
    Label1.setBounds(16, 12, 668, 20);
    Label1.setFontBold(true);
    la_ZoznamAktualizacii.setBounds(16, 42, 668, 18);
    ZoznamSuborovUPD.setBounds(16, 62, 668, 110);
    ZoznamSuborovUPD.setReadOnly(true);
    MemoVystup.setBounds(16, 182, 668, 212);
    MemoVystup.setReadOnly(true);
    ProgressBar1.setBounds(16, 402, 668, 18);
    ProgressBar1.setBarColor(QColor(0x80, 0, 0));
    Button1.setCaption(QStringLiteral("Aktualizovať"));
    Button1.setBounds(16, 430, 150, 30);
    Button1.OnClick = [this] {
        Button1Click();
    };
    Button2.setCaption(QStringLiteral("Databáza prvkov ..."));
    Button2.setBounds(176, 430, 130, 30);
    Button2.OnClick = [this] {
        if (m_databaza)
            m_databaza->Show();
    };
    CheckBox1.setCaption(QStringLiteral("Aktualizovať automaticky a zatvoriť okno."));
    CheckBox1.setBounds(316, 435, 368, 20);
    LA_stav.setBounds(16, 466, 668, 20);
    // The log takes the height the window is given, the rest keeps to the
    // bottom; everything spans its width.
    OnResize = [this] {
        const int sirka = std::max(Width(), 500) - 32;
        const int dole = std::max(Height(), 400) - 500;
        for (TOvladac *c : std::initializer_list<TOvladac *>{&Label1, &la_ZoznamAktualizacii,
                                                             &ZoznamSuborovUPD, &LA_stav})
            c->setWidth(sirka);
        MemoVystup.setBounds(16, 182, sirka, 212 + dole);
        TAB1_ovladac.setBounds(16, 182, sirka, 212 + dole);
        ProgressBar1.setBounds(16, 402 + dole, sirka, 18);
        Button1.setTop(430 + dole);
        Button2.setTop(430 + dole);
        CheckBox1.setBounds(316, 435 + dole, sirka + 16 - 316, 20);
        LA_stav.setTop(466 + dole);
    };

    TAB1.SetColCount(32);
    TAB1.SetRowCount(50);
    TAB1.SetAutoSave(false);
    TAB1.SetAutoBackup(false);
    TAB1.Loaded();
    TAB1_ovladac.setBounds(16, 182, 668, 212);
    TAB1_ovladac.Hide();

    OnShow = [this] {
        FormShow();
    };
    spracujUdalosti = [] {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    };
}

TForm_Update::~TForm_Update() = default;

QString TForm_Update::priecinok_aktualizacii() const
{
    return m_prostredie.subor(QStringLiteral("settings\\TEMP\\"));
}

void TForm_Update::FormShow()
{
    la_ZoznamAktualizacii.setCaption(QStringLiteral("Zoznam aktualizáícii:"));
    zoznam_aktualizacii(priecinok_aktualizacii(), ZoznamSuborovUPD);
    LA_stav.setCaption(QString());
    // Closed only after a run that went through: a failure's message and
    // the log stay in sight.
    if (obnov_vyrok() && CheckBox1.Checked() && aktualizuj())
        Close();
}

bool TForm_Update::obnov_vyrok()
{
    const QString priecinok = priecinok_aktualizacii();
    bool nova = false;
    for (const QString &riadok : ZoznamSuborovUPD.Lines())
        nova = nova || (meno_v_priecinku(riadok) && QFileInfo(priecinok + riadok).isFile());
    Label1.setCaption(nova ? QStringLiteral("Je k dispozícii nová aktualizácia databázy.")
                           : QStringLiteral("Nie sú k dispozícii žiadne aktualizácie databázy."));
    return nova;
}

void TForm_Update::zoznam_aktualizacii(const QString &priecinok, TMemo &memo)
{
    memo.setLines({});
    const QDir d(priecinok);
    if (!d.exists()) {
        memo.setLines({QStringLiteral("Adresár neexistuje!")});
        return;
    }
    // Windows lists a folder by name, letters of either case alike; so does
    // its wildcard match.
    memo.setLines(d.entryList({QStringLiteral("FUMORA_UP_*.csv")}, QDir::Files | QDir::Hidden,
                              QDir::Name | QDir::IgnoreCase));
}

void TForm_Update::pridaj(const QString &riadok)
{
    QStringList l = MemoVystup.Lines();
    l << riadok;
    MemoVystup.setLines(l);
}

bool TForm_Update::aktualizuj()
{
    if (m_bezi || !m_katalog)
        return false;
    m_bezi = true;
    Button1.setEnabled(false);
    bool hotovo = false;
    bool zlucovane = false;
    Snimka snimka;
    try {
        MemoVystup.setLines({});
        // Writing a grid that holds no catalogue (never loaded, or a load that
        // broke off) over the catalogue file would lose it.
        if (!m_katalog->nacitana()) {
            if (m_databaza)
                m_databaza->TL_nacitaj_databazuClick();
            if (!m_katalog->nacitana())
                throw ChybaBehu{
                    QStringLiteral("Databáza nie je načítaná, aktualizácia sa nevykonala.")};
        }
        TPubStrGrid &T = m_katalog->TAB1;
        const QString priecinok = priecinok_aktualizacii();

        // A run completes or changes nothing: the backup, the catalogue and
        // the files are written, marked and deleted only once all merged.
        const QString zaloha =
            QStringLiteral("DB_Zaloha") + dnesny_datum_kod(m_prostredie) + QStringLiteral(".csv");
        pridaj(QStringLiteral("Zalohuj ") + zaloha);
        // The backup is the file the run replaces, as it stands; rendered
        // from the grid only where that file cannot be read.
        const QString subor = m_prostredie.subor(QStringLiteral("settings\\databaza.csv"));
        QByteArray pred;
        bool precitany = false;
        if (QFileInfo(skutocna_cesta(subor)).isFile()) {
            try {
                pred = subory_tabulky::citajSubor(subor);
                precitany = true;
            } catch (const EPubStrGridError &) {
            }
        }
        if (precitany)
            over_polia(T);
        else
            pred = text_katalogu(T);
        snimka = odfot(T);

        QStringList riadky = ZoznamSuborovUPD.Lines();
        QList<int> zlucene; // lines merged
        QStringList vynechane;
        LA_stav.setCaption(QString());
        for (int i = 0; i < riadky.size(); ++i) {
            const QString riadok = riadky.at(i);
            const QString P = priecinok + riadok;
            if (!meno_v_priecinku(riadok) || !QFileInfo(P).isFile())
                continue;
            pridaj(QString::number(i) + QStringLiteral(" Nacitavam: ") + riadok);
            TAB1.VymazOblast(0, 0, TAB1.ColCount() - 1, TAB1.RowCount() - 1);
            TAB1.SetRowCount(2);
            nacitaj_subor_s_oddelovacom(TAB1, P, QLatin1Char(';'));
            pridaj(QStringLiteral("Aktualizujem - ") + riadok);
            zlucovane = true;
            m_odmietnute.clear();
            // A file that could not be merged stays, unmarked, for another run.
            if (zluc_podla_kodu(TAB1, T)) {
                zlucene << i;
            } else if (!m_odmietnute.isEmpty()) {
                const QString t =
                    QStringLiteral("Súbor >%1< sa nezlúčil: %2").arg(riadok, m_odmietnute);
                pridaj(t);
                zaloguj_chybu(m_prostredie, t);
                ShowMessage(m_prostredie, t);
            } else {
                vynechane << riadok;
                ProgressBar1.setPosition(ProgressBar1.Min());
            }
        }
        if (!vynechane.isEmpty())
            LA_stav.setCaption(QStringLiteral("Vynechané súbory (chýba stĺpec SAP_KOD): ") +
                               vynechane.join(QStringLiteral(", ")));

        const QByteArray po = text_katalogu(T);
        QDir().mkpath(priecinok);
        const QString cestaZalohy = priecinok + zaloha;
        // The day's first backup is the only way back to the catalogue from
        // before the day's merges: a later run the same day keeps it.
        const bool bolaZaloha = QFileInfo(cestaZalohy).isFile();
        // The file about to be replaced keeps a second name, its bytes as
        // they are; written from what was read where links do not work.
        if (!bolaZaloha && !(precitany && subory_tabulky::tvrdyOdkaz(subor, cestaZalohy)))
            subory_tabulky::nahradSubor(cestaZalohy, pred);
        try {
            subory_tabulky::nahradSubor(subor, po);
        } catch (...) {
            // A failed run leaves no backup of its own behind.
            try {
                if (!bolaZaloha)
                    QFile::remove(cestaZalohy);
            } catch (const EPubStrGridError &) {
            }
            throw;
        }
        pridaj(QStringLiteral("OK - Ulozenie hlavnej DB."));
        zlucovane = false;
        for (int i : std::as_const(zlucene))
            riadky[i] = QStringLiteral("OK - ") + riadky.at(i);
        ZoznamSuborovUPD.setLines(riadky);
        for (int i : std::as_const(zlucene)) {
            const QString P = priecinok + riadky.at(i).mid(5);
            if (!QFile::remove(P) && QFile::exists(P))
                throw ChybaBehu{QStringLiteral("Súbor aktualizácie >%1< sa nepodarilo zmazať.")
                                    .arg(QDir::toNativeSeparators(P))};
        }
        pridaj(QStringLiteral("-----------------------------"));
        hotovo = true;
        obnov_vyrok();
    } catch (const ChybaBehu &e) {
        zaloguj_chybu(m_prostredie, e.text);
        ShowMessage(m_prostredie, e.text);
    } catch (const EInOutError &e) {
        const QString t =
            QDir::toNativeSeparators(skutocna_cesta(e.subor)) + QStringLiteral(": ") + e.sprava;
        zaloguj_chybu(m_prostredie, t);
        ShowMessage(m_prostredie, t);
    } catch (const EPubStrGridError &e) {
        zaloguj_chybu(m_prostredie, e.Message());
        ShowMessage(m_prostredie, e.Message());
    }
    // The catalogue file was not written: neither is the grid changed.
    if (zlucovane)
        obnov(m_katalog->TAB1, std::move(snimka));
    Button1.setEnabled(true);
    m_bezi = false;
    return hotovo;
}

bool TForm_Update::zluc_podla_kodu(TPubStrGrid &S, TPubStrGrid &T)
{
    const int kS = stlpec_kluca(S);
    const int kT = stlpec_kluca(T);
    if (kS < 0 || kT < 0) {
        ShowMessage(m_prostredie,
                    QStringLiteral("Chyba: V jednej z tabuliek chýba stĺpec SAP_KOD!"));
        return false;
    }
    // A second "SAP_KOD" would write over the catalogue's keys.
    for (int c = 0; c < S.ColCount(); ++c)
        if (c != kS && rovnake_bez_velkosti_az(S.Cells(c, 0), kKluc)) {
            m_odmietnute = QStringLiteral("stĺpec SAP_KOD je v ňom viackrát.");
            return false;
        }
    const int posledny = S.RowCount() - 1;
    ProgressBar1.setMin(0);
    ProgressBar1.setMax(posledny);
    ProgressBar1.setPosition(0);

    // Each update column and the first catalogue column of the same heading;
    // an update column without one (or without a heading) is ignored.
    std::vector<std::pair<int, int>> stlpce;
    for (int c = 0; c < S.ColCount(); ++c) {
        const QString h = S.Cells(c, 0);
        if (c == kS || h.isEmpty())
            continue;
        for (int d = 0; d < T.ColCount(); ++d)
            if (QString::compare(T.Cells(d, 0), h, Qt::CaseInsensitive) == 0) {
                stlpce.emplace_back(c, d);
                break;
            }
    }

    // Values the catalogue's file cannot hold refuse the file before any
    // change: a ";" would shift the element's columns.
    QStringList zle;
    for (int r = 1; r <= posledny; ++r) {
        const QString kluc = orez(S.Cells(kS, r));
        if (kluc.isEmpty())
            continue;
        if (rozdeli_pole(kluc))
            zle << QStringLiteral("kľúč >%1<, stĺpec >%2<").arg(kluc, kKluc);
        for (const auto &[c, d] : stlpce)
            if (rozdeli_pole(orez(S.Cells(c, r))))
                zle << QStringLiteral("kľúč >%1<, stĺpec >%2<").arg(kluc, S.Cells(c, 0));
    }
    if (!zle.isEmpty()) {
        m_odmietnute = QStringLiteral("hodnota s \";\" alebo koncom riadku: ") +
                       zle.join(QStringLiteral("; "));
        return false;
    }

    int U = 0;
    int C = 0;
    int A = 0;
    {
        const AktualizaciaTabulky b(T);
        IndexKlucov index(T, kT);
        // New rows follow the last row that holds anything, taking up the
        // empty rows a load leaves after the last line: the file written
        // afterwards has the same rows in the same places.
        const auto koniec_dat = [&T] {
            int n = T.RowCount();
            while (n > 2 && prazdny_riadok(T, n - 1))
                --n;
            return n;
        };
        int koniec = koniec_dat();
        for (int r = 1; r <= posledny; ++r) {
            ProgressBar1.setPosition(r);
            if (r % 50 == 0 && spracujUdalosti)
                spracujUdalosti();
            const QString kluc = orez(S.Cells(kS, r));
            if (kluc.isEmpty())
                continue;
            if (const QVarLengthArray<int, 1> *najdene = index.riadky(kluc.toCaseFolded())) {
                // A copy: writing the key column itself moves rows in the index.
                const QVarLengthArray<int, 1> riadky = *najdene;
                bool kluceZmenene = false;
                for (int t : riadky) {
                    bool zmeneny = false;
                    for (const auto &[c, d] : stlpce) {
                        const QString v = orez(S.Cells(c, r));
                        if (v.isEmpty() || T.Cells(d, t) == v)
                            continue;
                        T.SetCell(d, t, v);
                        ++C;
                        zmeneny = true;
                        kluceZmenene = kluceZmenene || d == kT;
                    }
                    if (zmeneny)
                        ++U;
                }
                if (!kluceZmenene)
                    index.zmenene();
            } else {
                if (index.obnoveny())
                    koniec = koniec_dat();
                const int n = koniec++;
                if (n >= T.RowCount())
                    T.SetRowCount(n + 1);
                // The storage may still hold texts an earlier, longer load left there.
                T.VymazOblast(0, n, T.ColCount() - 1, n);
                T.SetCell(kT, n, kluc);
                for (const auto &[c, d] : stlpce) {
                    const QString v = orez(S.Cells(c, r));
                    if (v.isEmpty())
                        continue;
                    T.SetCell(d, n, v);
                    ++C;
                }
                ++A;
                index.pridaj(n);
            }
        }
    }
    ProgressBar1.setPosition(posledny);
    ShowMessage(m_prostredie,
                QStringLiteral("Synchronizácia ukončená.\r\n--------------------------------\r\n"
                               "Aktualizovaných riadkov v DB: %1\r\n"
                               "Celkovo zmenených parametrov (buniek): %2\r\n"
                               "Novo pridaných unikátnych riadkov: %3")
                    .arg(U)
                    .arg(C)
                    .arg(A));
    return true;
}

} // namespace fumora
