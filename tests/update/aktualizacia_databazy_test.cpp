// The catalogue update window: the file list, the update run (backup, merge,
// catalogue written back) and the merge by "SAP_KOD".

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/kodovanie.h"
#include "tests/engine/katalog.h"

#include <functional>

#include <QDir>
#include <QFile>

#include <random>

namespace fumora {
namespace {

using test::riadok_katalogu;

// Ends with a separator because the tests append file names to it directly.
const QString kUpd = QStringLiteral("settings\\TEMP\\");
const QString kKatalog = QStringLiteral("settings\\databaza.csv");
const QString kBezKluca = QStringLiteral("Chyba: V jednej z tabuliek chýba stĺpec SAP_KOD!");

// Builds the whole message that one merged file produces. The cells filled in a new row count as
// changed, but the row itself counts as added and not as updated: a new key with two values gives
// 0, 2, 1.
QString suhrn(int u, int c, int a)
{
    return QStringLiteral("Synchronizácia ukončená.\r\n--------------------------------\r\n"
                          "Aktualizovaných riadkov v DB: %1\r\n"
                          "Celkovo zmenených parametrov (buniek): %2\r\n"
                          "Novo pridaných unikátnych riadkov: %3")
        .arg(u)
        .arg(c)
        .arg(a);
}

// Catalogue headings: system, code, name, wholesale and retail price.
QStringList hlavicky()
{
    return {riadok_katalogu(
                {{1, "SYSTEM"}, {3, "SAP_KOD"}, {8, "NAZOV"}, {16, "CENA_VO"}, {17, "CENA_MO"}}),
            riadok_katalogu({{3, "kód"}, {8, "názov"}, {16, "cena VO"}})};
}

// Without a name the element is called "N " plus its code, so lines with different codes differ in
// two fields and a mixed-up row shows in the comparison.
QString prvok(const QString &kod, const QString &cena, const QString &nazov = {})
{
    return riadok_katalogu({{1, "TRIA"},
                            {3, kod},
                            {8, nazov.isEmpty() ? QStringLiteral("N ") + kod : nazov},
                            {16, cena}});
}

QByteArray subor(const QStringList &riadky)
{
    return test::cp1250(riadky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// One program folder with the application's windows, for one run.
struct Beh
{
    // The windows must exist before f() or db() is used, since both dereference pointers that
    // belong to app.
    Beh() { app.vytvor_okna(); }
    TForm_Update &f() { return *app.Form_Update; }
    TDatabaza &db() { return *app.Databaza; }
    // Puts the two heading lines in front, so tests pass elements alone. This changes the file on
    // disk, not a catalogue that is already loaded.
    void katalog(const QStringList &prvky) { p.zapis(kKatalog, subor(hlavicky() + prvky)); }
    void aktualizacia(const QString &meno, const QStringList &riadky)
    {
        p.zapis(kUpd + meno, subor(riadky));
    }
    // The catalogue as the run wrote it.
    QStringList zapisany() { return rozdel_riadky(z_cp1250(p.citaj(kKatalog))); }
    QStringList spravy() { return p.dialogy().spravy(); }

    test::ProgramovyPriecinok p;
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    Aplikacia app{p.prostredie(), platforma};
};

TEST(AktualizaciaDatabazy, ZlucenieHranicnePripady)
{
    struct Pripad
    {
        const char *nazov;
        QStringList katalog;
        QStringList aktualizacia;
        QString sprava;
        // Catalogue lines (from line 3) after the run.
        QStringList po;
    };
    const QString p12345 = prvok("12345", "9,90");
    // Keys match without regard to case or surrounding blanks, and columns match by heading, in
    // any order. In the new-key case the price and the name make 2 changed cells; the key is not
    // counted, and the empty CENA_MO field is neither written nor counted. A key found twice in
    // the catalogue updates both rows.
    const Pripad pripady[] = {
        {"cena sa zmeni",
         {p12345},
         {"SAP_KOD;CENA_VO", "12345;10,50"},
         suhrn(1, 1, 0),
         {prvok("12345", "10,50")}},
        {"cena je uz rovnaka",
         {prvok("12345", "10,50")},
         {"SAP_KOD;CENA_VO", "12345;10,50"},
         suhrn(0, 0, 0),
         {prvok("12345", "10,50")}},
        {"kluc s medzerami a inou velkostou",
         {prvok("ABC", "1")},
         {"sap_kod;cena_vo", " abc ;2"},
         suhrn(1, 1, 0),
         {prvok("ABC", "2")}},
        {"novy kluc sa prida na koniec",
         {p12345},
         {"CENA_VO;SAP_KOD;NAZOV;CENA_MO", " 5,5 ; X9 ;Nový prvok;"},
         suhrn(0, 2, 1),
         {p12345, riadok_katalogu({{3, "X9"}, {8, "Nový prvok"}, {16, "5,5"}})}},
        {"neznamy stlpec sa nevsima",
         {p12345},
         {"SAP_KOD;NEZNAMY;CENA_VO", "12345;zz;7"},
         suhrn(1, 1, 0),
         {prvok("12345", "7")}},
        {"dva riadky s jednym klucom",
         {prvok("D1", "1"), p12345, prvok("d1", "3")},
         {"SAP_KOD;CENA_VO;NAZOV", "D1;4;"},
         suhrn(2, 2, 0),
         {prvok("D1", "4"), p12345, prvok("d1", "4")}},
        {"prazdne hodnoty nic nemazu",
         {p12345},
         {"SAP_KOD;CENA_VO;NAZOV", "12345;  ;"},
         suhrn(0, 0, 0),
         {p12345}},
        {"prazdny kluc sa preskoci",
         {p12345},
         {"SAP_KOD;CENA_VO", " ;1", ";2"},
         suhrn(0, 0, 0),
         {p12345}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        // A new folder and new windows for each case, so neither the catalogue nor recorded
        // messages carry over.
        Beh b;
        b.katalog(c.katalog);
        b.db().TL_nacitaj_databazuClick();
        b.aktualizacia(QStringLiteral("FUMORA_UP_1.csv"), c.aktualizacia);
        b.f().Show();
        ASSERT_TRUE(b.f().aktualizuj());
        EXPECT_EQ(b.spravy(), QStringList{c.sprava});
        // The whole file is compared, so a change to a row that should have been left alone fails
        // as well.
        EXPECT_EQ(b.zapisany(), hlavicky() + c.po);
    }
}

TEST(AktualizaciaDatabazy, BehZalohujeZluciZapiseAZmaze)
{
    Beh b;
    b.katalog({prvok("A1", "1"), prvok("A2", "2")});
    const QByteArray povodny = b.p.citaj(kKatalog);
    b.aktualizacia(QStringLiteral("FUMORA_UP_2.csv"), {"SAP_KOD;CENA_VO", "A2;3"});
    b.aktualizacia(QStringLiteral("fumora_up_1.CSV"), {"SAP_KOD;CENA_VO", "NOVY;4"});
    b.aktualizacia(QStringLiteral("ine.csv"), {"SAP_KOD;CENA_VO", "A1;5"});
    QDir().mkpath(b.p.subor(kUpd + QStringLiteral("FUMORA_UP_priecinok.csv")));

    // The catalogue is loaded by the run itself when nothing loaded it yet.
    b.f().Show();
    EXPECT_EQ(b.f().la_ZoznamAktualizacii.Caption(), QStringLiteral("Zoznam aktualizáícii:"));
    EXPECT_EQ(b.f().ZoznamSuborovUPD.Lines(),
              QStringList({QStringLiteral("fumora_up_1.CSV"), QStringLiteral("FUMORA_UP_2.csv")}));
    ASSERT_TRUE(b.f().aktualizuj());

    EXPECT_EQ(b.f().MemoVystup.Lines(),
              QStringList({"Zalohuj DB_Zaloha260305.csv", "0 Nacitavam: fumora_up_1.CSV",
                           "Aktualizujem - fumora_up_1.CSV", "1 Nacitavam: FUMORA_UP_2.csv",
                           "Aktualizujem - FUMORA_UP_2.csv", "OK - Ulozenie hlavnej DB.",
                           "-----------------------------"}));
    EXPECT_EQ(b.f().ZoznamSuborovUPD.Lines(),
              QStringList({"OK - fumora_up_1.CSV", "OK - FUMORA_UP_2.csv"}));
    EXPECT_EQ(b.spravy(), QStringList({suhrn(0, 1, 1), suhrn(1, 1, 0)}));
    EXPECT_EQ(b.p.citaj(kUpd + QStringLiteral("DB_Zaloha260305.csv")), povodny);
    EXPECT_FALSE(QFile::exists(b.p.subor(kUpd + QStringLiteral("FUMORA_UP_2.csv"))));
    EXPECT_FALSE(QFile::exists(b.p.subor(kUpd + QStringLiteral("fumora_up_1.CSV"))));
    EXPECT_TRUE(QFile::exists(b.p.subor(kUpd + QStringLiteral("ine.csv"))));
    // The empty rows after the last element are not written: no growth.
    EXPECT_EQ(b.zapisany(), hlavicky() + QStringList({prvok("A1", "1"), prvok("A2", "3"),
                                                      riadok_katalogu({{3, "NOVY"}, {16, "4"}})}));
    // The catalogue window shows the merged data at once.
    EXPECT_EQ(b.app.katalog.Text_Prvok_STLPEC(QStringLiteral("A2"), 16), QStringLiteral("3"));
    EXPECT_TRUE(b.app.katalog.Existuje_prvok(QStringLiteral("NOVY")));

    // A second run the same day: nothing left to merge; the day's first
    // backup, the catalogue from before the merges, stays.
    b.p.dialogy().vymaz();
    const QByteArray poPrvom = b.p.citaj(kKatalog);
    ASSERT_TRUE(b.f().aktualizuj());
    EXPECT_EQ(b.spravy(), QStringList());
    EXPECT_EQ(b.p.citaj(kUpd + QStringLiteral("DB_Zaloha260305.csv")), povodny);
    EXPECT_EQ(b.p.citaj(kKatalog), poPrvom);
}

TEST(AktualizaciaDatabazy, SuborBezKlucaAjKatalogOstanuNetknute)
{
    Beh b;
    b.katalog({prvok("A1", "1")});
    const QByteArray povodny = b.p.citaj(kKatalog);
    const QByteArray bezKluca = subor({"KOD;CENA_VO", "A1;9"});
    b.p.zapis(kUpd + QStringLiteral("FUMORA_UP_x.csv"), bezKluca);
    b.f().Show();
    ASSERT_TRUE(b.f().aktualizuj());
    EXPECT_EQ(b.spravy(), QStringList{kBezKluca});
    EXPECT_EQ(b.p.citaj(kUpd + QStringLiteral("FUMORA_UP_x.csv")), bezKluca);
    EXPECT_EQ(b.f().ZoznamSuborovUPD.Lines(), QStringList{QStringLiteral("FUMORA_UP_x.csv")});
    EXPECT_EQ(b.p.citaj(kKatalog), povodny);
    // The window says so: an empty bar and the file named in its status.
    EXPECT_EQ(b.f().ProgressBar1.Position(), b.f().ProgressBar1.Min());
    EXPECT_EQ(b.f().LA_stav.Caption(),
              QStringLiteral("Vynechané súbory (chýba stĺpec SAP_KOD): FUMORA_UP_x.csv"));
}

// The log grows with the window; the bar, the buttons and the status keep to
// its bottom; the design size lays out as designed.
TEST(AktualizaciaDatabazy, NasledujeVelkostOkna)
{
    Beh b;
    TForm_Update &f = b.f();
    pouzivatel::zmena_velkosti(f, 1000, 800);
    EXPECT_EQ(f.MemoVystup.Width(), 968);
    EXPECT_EQ(f.MemoVystup.Height(), 512);
    EXPECT_EQ(f.ProgressBar1.Top(), 702);
    EXPECT_EQ(f.Button1.Top(), 730);
    EXPECT_EQ(f.LA_stav.Top() + f.LA_stav.Height(), 786);
    pouzivatel::zmena_velkosti(f, 700, 500);
    EXPECT_EQ(f.MemoVystup.Width(), 668);
    EXPECT_EQ(f.MemoVystup.Height(), 212);
    EXPECT_EQ(f.Button1.Top(), 430);
    EXPECT_EQ(f.CheckBox1.Width(), 368);
}

// The statement follows what the folder holds, before and after a run.
TEST(AktualizaciaDatabazy, VyrokPodlaPriecinka)
{
    const QString je = QStringLiteral("Je k dispozícii nová aktualizácia databázy.");
    const QString nie = QStringLiteral("Nie sú k dispozícii žiadne aktualizácie databázy.");
    Beh b;
    b.katalog({prvok("A1", "1")});
    b.f().Show(); // no folder
    EXPECT_EQ(b.f().Label1.Caption(), nie);
    b.f().Close();
    b.aktualizacia(QStringLiteral("ine.csv"), {"SAP_KOD;CENA_VO", "A1;5"});
    b.f().Show(); // only files that are no updates
    EXPECT_EQ(b.f().Label1.Caption(), nie);
    b.f().Close();
    b.aktualizacia(QStringLiteral("FUMORA_UP_1.csv"), {"SAP_KOD;CENA_VO", "A1;2"});
    b.f().Show();
    EXPECT_EQ(b.f().Label1.Caption(), je);
    ASSERT_TRUE(b.f().aktualizuj());
    EXPECT_EQ(b.f().Label1.Caption(), nie);
    EXPECT_EQ(b.f().LA_stav.Caption(), QString());
}

// Ticked, the box runs the update on the next showing and closes the window;
// with nothing to merge, or when the run fails, the window stays.
TEST(AktualizaciaDatabazy, AutomatickyAZatvorit)
{
    Beh b;
    b.katalog({prvok("A1", "1")});
    EXPECT_NE(b.f().Button2.Caption(), QStringLiteral("Button2"));
    b.f().CheckBox1.setChecked(true);
    b.f().Show();
    EXPECT_TRUE(b.f().Visible());
    EXPECT_TRUE(b.f().MemoVystup.Lines().isEmpty());
    b.f().Close();

    b.aktualizacia(QStringLiteral("FUMORA_UP_1.csv"), {"SAP_KOD;CENA_VO", "A1;2"});
    b.f().Show();
    EXPECT_FALSE(b.f().Visible());
    EXPECT_EQ(b.app.katalog.Text_Prvok_STLPEC(QStringLiteral("A1"), 16), QStringLiteral("2"));
    EXPECT_FALSE(QFile::exists(b.p.subor(kUpd + QStringLiteral("FUMORA_UP_1.csv"))));

    // A folder stands where the backup goes: the run fails, its message
    // stays in sight.
    Beh c;
    c.katalog({prvok("A1", "1")});
    c.aktualizacia(QStringLiteral("FUMORA_UP_1.csv"), {"SAP_KOD;CENA_VO", "A1;2"});
    QDir().mkpath(c.p.subor(kUpd + QStringLiteral("DB_Zaloha260305.csv")));
    c.f().CheckBox1.setChecked(true);
    c.f().Show();
    EXPECT_TRUE(c.f().Visible());
    EXPECT_FALSE(c.spravy().isEmpty());
}

TEST(AktualizaciaDatabazy, ChybaBehuNechaSuboryAKatalog)
{
    struct Pripad
    {
        const char *nazov;
        // Runs after the normal files have been written, so that it can replace or remove them.
        std::function<void(Beh &)> priprav;
        // Left empty, it means that some message must appear but its wording is not checked.
        QString sprava;
    };
    const Pripad pripady[] = {
        // The backup cannot be written: a folder stands in its way.
        {"zaloha",
         [](Beh &b) { QDir().mkpath(b.p.subor(kUpd + QStringLiteral("DB_Zaloha260305.csv"))); },
         {}},
        // No catalogue to merge into: nothing is written over it.
        {"bez katalogu", [](Beh &b) { QFile::remove(b.p.subor(kKatalog)); },
         QStringLiteral("Databáza nie je načítaná, aktualizácia sa nevykonala.")},
        // A catalogue that breaks off while loading (text after field 35).
        {"zlomeny katalog",
         [](Beh &b) {
             // The 40 semicolons put the "x" well past field 35.
             b.katalog({prvok("A1", "1"), QString(40, u';') + QStringLiteral("x")});
         },
         QStringLiteral("Databáza nie je načítaná, aktualizácia sa nevykonala.")},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        Beh b;
        b.katalog({prvok("A1", "1")});
        const QByteArray upd = subor({"SAP_KOD;CENA_VO", "A1;2"});
        b.p.zapis(kUpd + QStringLiteral("FUMORA_UP_1.csv"), upd);
        c.priprav(b);
        // Read after the preparation, because a case may have changed or removed the catalogue.
        // The run must leave whatever it finds.
        const QByteArray katalogPred = b.p.citaj(kKatalog);
        b.f().Show();
        EXPECT_FALSE(b.f().aktualizuj());
        EXPECT_EQ(b.p.citaj(kUpd + QStringLiteral("FUMORA_UP_1.csv")), upd);
        EXPECT_EQ(b.p.citaj(kKatalog), katalogPred);
        ASSERT_FALSE(b.spravy().isEmpty());
        if (!c.sprava.isEmpty()) {
            EXPECT_EQ(b.spravy().last(), c.sprava);
        }
        // A failed run must leave the button usable, so the update can be tried again.
        EXPECT_TRUE(b.f().Button1.Enabled());
    }
}

// Update values the catalogue's file cannot hold refuse their file: named
// with its key and column in the run's output and the log, kept unmarked for
// correction; the catalogue keeps every line in its heading's layout, and
// the other files of the run merge.
TEST(AktualizaciaDatabazy, HodnotaKtoruKatalogNeudrziOdmietneSubor)
{
    struct Pripad
    {
        const char *nazov;
        QStringList aktualizacia;
        const char *dovod;
    };
    const Pripad pripady[] = {
        {"bodkociarka v nazve",
         {"SAP_KOD;NAZOV", "A1;\"Rúra; nová\""},
         "kľúč >A1<, stĺpec >NAZOV<"},
        {"bodkociarka v cene novej polozky",
         {"SAP_KOD;CENA_VO", "NOVY;\"1;5\""},
         "kľúč >NOVY<, stĺpec >CENA_VO<"},
        {"bodkociarka v kluci", {"SAP_KOD;CENA_VO", "\"X;Y\";3"}, "kľúč >X;Y<, stĺpec >SAP_KOD<"},
        {"desat hodnot",
         [] {
             QStringList l{"SAP_KOD;NAZOV"};
             for (int i = 0; i < 10; ++i)
                 l << QStringLiteral("A1;\"a;%1\"").arg(i);
             return l;
         }(),
         "kľúč >A1<, stĺpec >NAZOV<"},
        {"SAP_KOD dvakrat",
         {"SAP_KOD;CENA_VO;SAP_KOD", "A1;5;A2"},
         "stĺpec SAP_KOD je v ňom viackrát."},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        Beh b;
        b.katalog({prvok("A1", "1"), prvok("A2", "2")});
        const QByteArray zly = subor(c.aktualizacia);
        b.p.zapis(kUpd + QStringLiteral("FUMORA_UP_1.csv"), zly);
        b.aktualizacia(QStringLiteral("FUMORA_UP_2.csv"), {"SAP_KOD;CENA_VO", "A2;7"});
        b.f().Show();
        ASSERT_TRUE(b.f().aktualizuj());
        const QString hlasenie = QStringLiteral("Súbor >FUMORA_UP_1.csv< sa nezlúčil: ");
        bool v_behu = false;
        for (const QString &l : b.f().MemoVystup.Lines())
            v_behu = v_behu || (l.startsWith(hlasenie) && l.contains(QString::fromUtf8(c.dovod)));
        EXPECT_TRUE(v_behu) << b.f().MemoVystup.Lines().join(u'\n').toStdString();
        EXPECT_TRUE(z_cp1250(b.p.citaj(QStringLiteral("settings\\lo_er.txt")))
                        .contains(QString::fromUtf8(c.dovod)));
        EXPECT_EQ(b.p.citaj(kUpd + QStringLiteral("FUMORA_UP_1.csv")), zly);
        EXPECT_EQ(b.f().ZoznamSuborovUPD.Lines(),
                  QStringList({"FUMORA_UP_1.csv", "OK - FUMORA_UP_2.csv"}));
        EXPECT_EQ(b.zapisany(), hlavicky() + QStringList({prvok("A1", "1"), prvok("A2", "7")}));
    }
}

// A run that fails after merging some files changes nothing: the catalogue
// (file and window), the day's backup and the update files stay, no line is
// marked, and the next run merges each file once.
TEST(AktualizaciaDatabazy, ZlyhanyBehNicNezmeni)
{
    struct Pripad
    {
        const char *nazov;
        std::function<void(Beh &)> pokaz;
        std::function<void(Beh &)> naprav;
    };
    const QString druhy = kUpd + QStringLiteral("FUMORA_UP_2.csv");
    const Pripad pripady[] = {
        // A heading line wider than any grid: the read of the second file fails.
        {"citanie druheho suboru",
         [&](Beh &b) {
             b.p.zapis(druhy, QByteArray("SAP_KOD") + QByteArray(TPubStrGrid::MaxStlpcov + 5, ';') +
                                  "\r\n");
         },
         [&](Beh &b) {
             QFile::remove(b.p.subor(druhy));
         }},
        // A folder stands where the catalogue is written.
        {"zapis katalogu",
         [](Beh &b) {
             b.db().TL_nacitaj_databazuClick();
             QFile::remove(b.p.subor(kKatalog));
             QDir().mkpath(b.p.subor(kKatalog));
         },
         [](Beh &b) {
             QDir(b.p.subor(kKatalog)).removeRecursively();
             b.katalog({prvok("A1", "1")});
         }},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazov);
        Beh b;
        b.katalog({prvok("A1", "1")});
        const QByteArray katalog = b.p.citaj(kKatalog);
        const QString zaloha = kUpd + QStringLiteral("DB_Zaloha260305.csv");
        b.p.zapis(zaloha, "predosla zaloha\r\n");
        const QByteArray prvy = subor({"SAP_KOD;CENA_VO", "A1;2", "NOVY;3"});
        b.p.zapis(kUpd + QStringLiteral("FUMORA_UP_1.csv"), prvy);
        c.pokaz(b);
        b.f().Show();
        const QStringList zoznam = b.f().ZoznamSuborovUPD.Lines();
        EXPECT_FALSE(b.f().aktualizuj());
        if (QFileInfo(b.p.subor(kKatalog)).isFile()) {
            EXPECT_EQ(b.p.citaj(kKatalog), katalog);
        }
        EXPECT_EQ(b.p.citaj(zaloha), QByteArray("predosla zaloha\r\n"));
        EXPECT_EQ(b.p.citaj(kUpd + QStringLiteral("FUMORA_UP_1.csv")), prvy);
        EXPECT_EQ(b.f().ZoznamSuborovUPD.Lines(), zoznam);
        EXPECT_EQ(b.app.katalog.Text_Prvok_STLPEC(QStringLiteral("A1"), 16), QStringLiteral("1"));
        EXPECT_FALSE(b.app.katalog.Existuje_prvok(QStringLiteral("NOVY")));

        c.naprav(b);
        b.f().Show();
        ASSERT_TRUE(b.f().aktualizuj());
        // The day's first backup stays the way back, also after the repair.
        EXPECT_EQ(b.p.citaj(zaloha), QByteArray("predosla zaloha\r\n"));
        EXPECT_EQ(b.zapisany(),
                  hlavicky() +
                      QStringList({prvok("A1", "2"), riadok_katalogu({{3, "NOVY"}, {16, "3"}})}));
    }
}

// Empty lines between elements stay where they are; only those after the
// last element go.
TEST(AktualizaciaDatabazy, PrazdneRiadkyMedziPrvkamiOstanu)
{
    Beh b;
    const QString prazdny = riadok_katalogu({});
    b.katalog({prvok("A1", "1"), prazdny, prazdny, prvok("A2", "2"), prazdny});
    b.aktualizacia(QStringLiteral("FUMORA_UP_1.csv"), {"SAP_KOD;CENA_VO", "A2;5"});
    b.f().Show();
    ASSERT_TRUE(b.f().aktualizuj());
    EXPECT_EQ(b.zapisany(),
              hlavicky() + QStringList({prvok("A1", "1"), prazdny, prazdny, prvok("A2", "5")}));
}

TEST(AktualizaciaDatabazy, ChybajuciPriecinokAktualizacii)
{
    Beh b;
    b.katalog({prvok("A1", "1")});
    b.f().Show();
    // The test has not created the update folder. The list shows this as its one line, and that
    // line must not be taken for a file name.
    EXPECT_EQ(b.f().ZoznamSuborovUPD.Lines(), QStringList{QStringLiteral("Adresár neexistuje!")});
    // A missing folder is no error: the run creates it for the backup, merges nothing and writes
    // the same elements back without any message.
    ASSERT_TRUE(b.f().aktualizuj());
    EXPECT_TRUE(QFile::exists(b.p.subor(kUpd + QStringLiteral("DB_Zaloha260305.csv"))));
    EXPECT_EQ(b.zapisany(), hlavicky() + QStringList{prvok("A1", "1")});
    EXPECT_TRUE(b.spravy().isEmpty());
}

TEST(AktualizaciaDatabazy, KatalogNacitanyPocasZluceniaNicNeprepise)
{
    // The window's events run every 50 rows; a system chosen meanwhile
    // reloads the catalogue under the merge, here a longer one than the
    // merge started with.
    Beh b;
    QStringList prvky;
    for (int i = 0; i < 30; ++i)
        prvky << prvok(QStringLiteral("K%1").arg(i), QStringLiteral("1"));
    // The catalogue is loaded with 5 elements, and then the file on disk grows to 30. The loaded
    // copy knows nothing of the other 25 until the reload.
    b.katalog(prvky.mid(0, 5));
    b.db().TL_nacitaj_databazuClick();
    b.katalog(prvky);
    QStringList upd{QStringLiteral("SAP_KOD;CENA_VO")};
    // These 49 rows carry known keys with the price they already have, so they change nothing. The
    // first new key thus comes in row 50, just where the window's events run and the catalogue is
    // replaced.
    for (int i = 0; i < 49; ++i)
        upd << QStringLiteral("K%1;1").arg(i % 5);
    for (int i = 49; i < 120; ++i)
        upd << QStringLiteral("N%1;2").arg(i);
    b.aktualizacia(QStringLiteral("FUMORA_UP_1.csv"), upd);
    int behov = 0;
    b.f().spracujUdalosti = [&] {
        // Reloads on the first call alone; a later reload would throw away rows merged since then.
        if (++behov == 1)
            b.db().TL_nacitaj_databazuClick();
    };
    b.f().Show();
    ASSERT_TRUE(b.f().aktualizuj());
    const QStringList zapisany = b.zapisany();
    // Each of the 30 elements must appear once: not overwritten by new rows placed at positions
    // remembered from the shorter catalogue, and not duplicated.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(zapisany.count(prvky.at(i)), 1) << i;
    for (int i = 49; i < 120; ++i)
        EXPECT_EQ(zapisany.count(riadok_katalogu({{3, QStringLiteral("N%1").arg(i)}, {16, "2"}})),
                  1)
            << i;
    // Two heading lines, 30 elements from the reloaded file and 71 new keys, N49 to N119.
    EXPECT_EQ(zapisany.size(), 2 + 30 + 71);
}

// The merge as the rules read, row by row over the whole catalogue: the
// oracle for the indexed merge.
struct Pocty
{
    // Rows updated, cells written and rows added, in the order suhrn takes them.
    int u = 0, c = 0, a = 0;
    bool operator==(const Pocty &) const = default;
};

// Changes T in place and returns the counts for the summary. For each row of S it scans the rows
// of T from row 1 on, including those added earlier in the same merge, so a new key that occurs
// twice in S is added once and then updated.
Pocty zluc_po_riadkoch(const TPubStrGrid &S, TPubStrGrid &T)
{
    const auto orez = [](const QString &s) {
        qsizetype a = 0, b = s.size();
        // Cuts off blanks and control characters up to the space at both ends. QString::trimmed
        // would also remove other Unicode spaces, such as the no-break space, and so accept
        // different keys as equal.
        while (a < b && s.at(a).unicode() <= ' ')
            ++a;
        while (b > a && s.at(b - 1).unicode() <= ' ')
            --b;
        return s.mid(a, b - a);
    };
    const auto kluc = [](const TPubStrGrid &g) {
        int k = -1;
        // There is no early exit, so with several key columns the last one wins. The column lookup
        // below does the opposite and takes the first match.
        for (int c = 0; c < g.ColCount(); ++c)
            if (g.Cells(c, 0).toUpper() == QLatin1String("SAP_KOD"))
                k = c;
        return k;
    };
    const auto ciel = [&](int c) {
        for (int d = 0; d < T.ColCount(); ++d)
            if (QString::compare(T.Cells(d, 0), S.Cells(c, 0), Qt::CaseInsensitive) == 0)
                return d;
        return -1;
    };
    const int kS = kluc(S), kT = kluc(T);
    Pocty p;
    for (int r = 1; r < S.RowCount(); ++r) {
        const QString k = orez(S.Cells(kS, r));
        if (k.isEmpty())
            continue;
        bool nasiel = false;
        for (int t = 1; t < T.RowCount(); ++t) {
            if (QString::compare(orez(T.Cells(kT, t)), k, Qt::CaseInsensitive) != 0)
                continue;
            nasiel = true;
            bool zmena = false;
            for (int c = 0; c < S.ColCount(); ++c) {
                const QString v = orez(S.Cells(c, r));
                const int d = ciel(c);
                // An empty heading must be refused here, since it would otherwise match an empty
                // heading in T. The comparison uses the stored text untrimmed: " 3 " in T and "3"
                // in S count as a change.
                if (c == kS || v.isEmpty() || d < 0 || S.Cells(c, 0).isEmpty() ||
                    T.Cells(d, t) == v)
                    continue;
                T.SetCell(d, t, v);
                // Counts writes, so two columns of S that lead to the same target with different
                // values count twice.
                ++p.c;
                zmena = true;
            }
            p.u += zmena;
        }
        if (!nasiel) {
            // After the last row holding text (rows 0 and 1 are headers).
            int n = T.RowCount();
            const auto prazdny = [&](int r) {
                for (int c = 1; c < T.ColCount(); ++c)
                    if (!T.Cells(c, r).isEmpty())
                        return false;
                return true;
            };
            // Blank rows at the end are reused before the grid grows. With 8 rows of which 5 to 7
            // are blank, the new row goes to 5; with text in row 7, n is 8 and the count becomes
            // 9. Column 0 is not looked at, and rows 0 and 1 are never taken.
            while (n > 2 && prazdny(n - 1))
                --n;
            if (n >= T.RowCount())
                T.SetRowCount(n + 1);
            // The key is stored trimmed but in the case used by S, and it is not added to the cell
            // count.
            T.SetCell(kT, n, k);
            for (int c = 0; c < S.ColCount(); ++c) {
                const QString v = orez(S.Cells(c, r));
                const int d = ciel(c);
                if (c == kS || v.isEmpty() || d < 0 || S.Cells(c, 0).isEmpty())
                    continue;
                T.SetCell(d, n, v);
                ++p.c;
            }
            ++p.a;
        }
    }
    return p;
}

TEST(AktualizaciaDatabazy, IndexovaneZlucenieJeAkoPoRiadkoch)
{
    Beh b;
    // The fixed seed gives the same generator sequence on each run, so a failing round can be
    // repeated.
    std::mt19937 g(7);
    const auto nahodne = [&](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(g);
    };
    // Several spellings of one key collide on purpose, differing in case or blanks. "ć4" and "Ć4"
    // need case folding beyond ASCII, and the last two entries are empty keys that must be
    // skipped.
    const QStringList kody = {"a1", "A1", " a1", "B2", "b2 ", "C3", "ć4", "Ć4", "", " "};
    const QStringList hodnoty = {"", " ", "1", "2", " 3 ", "x", "X"};
    const QStringList stlpceS = {"SAP_KOD", "CENA_VO", "nazov", "NEZNAMY", "", "Cena_MO"};
    for (int kolo = 0; kolo < 40; ++kolo) {
        SCOPED_TRACE(kolo);
        TPubStrGrid T;
        T.SetColCount(6);
        T.SetRowCount(2 + nahodne(12));
        // CENA_VO occurs twice, differing in case, so the rounds also test that the first matching
        // column, 3, receives the price.
        const QStringList hlavT = {"0", "SAP_KOD", "NAZOV", "CENA_VO", "CENA_MO", "cena_vo"};
        for (int c = 0; c < 6; ++c)
            T.SetCell(c, 0, hlavT.at(c));
        for (int r = 1; r < T.RowCount(); ++r)
            for (int c = 1; c < 6; ++c)
                T.SetCell(c, r, c == 1 ? kody.at(nahodne(kody.size())) : hodnoty.at(nahodne(7)));
        TPubStrGrid S;
        S.SetColCount(3 + nahodne(4));
        // A single row means headings without data; the merge must then report three zeros.
        S.SetRowCount(1 + nahodne(15));
        // Set before the loop, which fills just the headings still empty. The loop draws from
        // index 1 on and so never adds a second key column.
        S.SetCell(nahodne(S.ColCount()), 0, QStringLiteral("sap_kod"));
        for (int c = 0; c < S.ColCount(); ++c) {
            if (S.Cells(c, 0).isEmpty())
                S.SetCell(c, 0, stlpceS.at(1 + nahodne(stlpceS.size() - 1)));
            for (int r = 1; r < S.RowCount(); ++r)
                S.SetCell(c, r,
                          S.Cells(c, 0) == QLatin1String("sap_kod") ? kody.at(nahodne(kody.size()))
                                                                    : hodnoty.at(nahodne(7)));
        }
        // A copy of T made cell by cell before either merge runs, because both change their
        // target.
        TPubStrGrid ocakavany;
        ocakavany.SetColCount(T.ColCount());
        ocakavany.SetRowCount(T.RowCount());
        for (int r = 0; r < T.RowCount(); ++r)
            for (int c = 0; c < T.ColCount(); ++c)
                ocakavany.SetCell(c, r, T.Cells(c, r));
        const Pocty p = zluc_po_riadkoch(S, ocakavany);

        // Removes the summary of the previous round, so exactly one message is expected below.
        b.p.dialogy().vymaz();
        ASSERT_TRUE(b.f().zluc_podla_kodu(S, T));
        EXPECT_EQ(b.spravy(), QStringList{suhrn(p.u, p.c, p.a)});
        // Checked first and fatal, since the loops below rely on both grids having the same number
        // of rows.
        ASSERT_EQ(T.RowCount(), ocakavany.RowCount());
        for (int r = 0; r < T.RowCount(); ++r)
            for (int c = 0; c < T.ColCount(); ++c)
                ASSERT_EQ(T.Cells(c, r), ocakavany.Cells(c, r)) << c << "," << r;
    }
}

} // namespace
} // namespace fumora

namespace fumora {
namespace {

// The catalogue file as a run writes it, rendered cell by cell from the grid:
// columns 1 ... ColCount-1 joined by ";", rows up to the last holding text.
QByteArray vykreslene(const TPubStrGrid &g)
{
    int koniec = g.RowCount();
    const auto prazdny = [&g](int r) {
        for (int c = 1; c < g.ColCount(); ++c)
            if (!g.Cells(c, r).isEmpty())
                return false;
        return true;
    };
    while (koniec > 2 && prazdny(koniec - 1))
        --koniec;
    QString t;
    for (int r = 0; r < koniec; ++r) {
        QStringList polia;
        for (int c = 1; c < g.ColCount(); ++c)
            polia << g.Cells(c, r);
        t += polia.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return do_cp1250(t);
}

// The bytes written, over grids a load cannot give: gaps, texts in column 0
// and beyond the counts, trailing empty rows, characters outside the code
// page. The backup is the file replaced, byte for byte.
TEST(AktualizaciaDatabazy, ZapisanyKatalogBajtPoBajte)
{
    std::mt19937 g(11);
    const auto nahodne = [&](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(g);
    };
    const QStringList texty = {"", "", "", "x", "žltý", "Ď€", "a☃b", " 1,5 ", "😀"};
    for (int kolo = 0; kolo < 12; ++kolo) {
        SCOPED_TRACE(kolo);
        Beh b;
        b.katalog({prvok("A1", "1"), prvok("A2", "2"), prvok("A3", "3")});
        // Not the canonical layout: the backup keeps it as it was.
        b.p.zapis(kKatalog, b.p.citaj(kKatalog) + "\r\n;;\r\n");
        const QByteArray povodny = b.p.citaj(kKatalog);
        b.db().TL_nacitaj_databazuClick();
        TPubStrGrid &T = b.app.katalog.TAB1;
        T.SetRowCount(T.RowCount() + nahodne(4));
        for (int i = 0; i < 40; ++i)
            T.SetCell(nahodne(T.ColCount() + 3), 2 + nahodne(T.RowCount() + 2),
                      texty.at(nahodne(texty.size())));
        b.aktualizacia(QStringLiteral("FUMORA_UP_1.csv"),
                       {"SAP_KOD;CENA_VO;NAZOV", "A2;7;ťava", "NOVY;8;"});
        ASSERT_TRUE(b.f().aktualizuj());
        EXPECT_EQ(b.p.citaj(kKatalog), vykreslene(T));
        EXPECT_EQ(b.p.citaj(kUpd + QStringLiteral("DB_Zaloha260305.csv")), povodny);
    }
}

} // namespace
} // namespace fumora

namespace fumora {
namespace {

// A catalogue reached through a symbolic link: the backup keeps the bytes
// from before the run, not a name that follows the file's replacement.
TEST(AktualizaciaDatabazy, ZalohaKataloguCezSymbolickyOdkaz)
{
    Beh b;
    b.p.zapis(QStringLiteral("settings\\skutocny.csv"),
              subor(hlavicky() + QStringList{prvok("A1", "1")}));
    const QByteArray povodny = b.p.citaj(QStringLiteral("settings\\skutocny.csv"));
    ASSERT_TRUE(
        QFile::link(b.p.subor(QStringLiteral("settings\\skutocny.csv")), b.p.subor(kKatalog)));
    b.aktualizacia(QStringLiteral("FUMORA_UP_1.csv"), {"SAP_KOD;CENA_VO", "A1;2"});
    b.f().Show();
    ASSERT_TRUE(b.f().aktualizuj());
    EXPECT_NE(b.p.citaj(kKatalog), povodny);
    EXPECT_EQ(b.p.citaj(kUpd + QStringLiteral("DB_Zaloha260305.csv")), povodny);
}

} // namespace
} // namespace fumora
