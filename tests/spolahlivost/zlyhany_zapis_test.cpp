// Every writer that replaces a user's file, failing on the way: an injected
// write error, a full disk, a read-only folder, and the process killed in the
// middle of the write. The previous file stays whole and the user is told.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "quote/zivotny_cyklus.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/kodovanie.h"
#include "tables/nahradenie.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <map>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

namespace fumora {
namespace {

// meno_testu() uses the numeric value as an index into its list of names, so both must keep the
// same order.
enum class Porucha { Vlozena, PlnyDisk, LenNaCitanie, Zabitie };

const QString kPlnyDisk = QStringLiteral("No space left on device");

// A small tmpfs over a folder, holding what the folder held; full or
// read-only on demand. Needs root; ok() tells whether it was mounted.
class Tmpfs
{
public:
    // Reads the folder's files into memory before mounting, since the mount hides what lies below
    // it, then writes the copies into the new file system. Without root, or when the mount fails,
    // it returns with ok() false and the folder as it was.
    explicit Tmpfs(const QString &priecinok)
        : m_priecinok(priecinok)
    {
        std::map<QString, QByteArray> subory;
        QDirIterator it(priecinok, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                subory[QDir(priecinok).relativeFilePath(f.fileName())] = f.readAll();
        }
        if (geteuid() != 0 ||
            ::mount("tmpfs", QFile::encodeName(priecinok).constData(), "tmpfs", 0, "size=4m") != 0)
            return;
        m_ok = true;
        for (const auto &[meno, obsah] : subory) {
            const QString cesta = priecinok + QLatin1Char('/') + meno;
            QDir().mkpath(QFileInfo(cesta).path());
            QFile f(cesta);
            if (f.open(QIODevice::WriteOnly))
                f.write(obsah);
        }
    }
    // MNT_DETACH lets go of the mount even while a file in it is still open; the real folder and
    // its files then show again.
    ~Tmpfs()
    {
        if (m_ok)
            ::umount2(QFile::encodeName(m_priecinok).constData(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs &) = delete;
    Tmpfs &operator=(const Tmpfs &) = delete;

    bool ok() const { return m_ok; }
    // Takes every free block.
    void zaplň()
    {
        // The filler file stays behind and keeps the space taken. flush() belongs to the condition
        // because write() alone may only fill QFile's buffer and report success. With 4 MiB and
        // blocks of 4096 bytes, at most 1024 blocks fit.
        QFile f(m_priecinok + QStringLiteral("/.vypln"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray blok(4096, 'x');
        while (f.write(blok) == blok.size() && f.flush()) {
        }
    }
    void lenNaCitanie()
    {
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(m_priecinok).constData(), "tmpfs",
                          MS_REMOUNT | MS_RDONLY, "size=4m"),
                  0);
    }

private:
    QString m_priecinok;
    bool m_ok = false;
};

class ZlyhanyZapis;

// One writer: what it needs, the file it replaces, and the user's action.
struct Zapisovac
{
    const char *meno;
    QString subor; // below the program folder, the system's way
    std::function<void(ZlyhanyZapis &)> priprav;
    // Does the write; returns what the user was told (messages, or the error
    // a function raised to its caller).
    std::function<QStringList(ZlyhanyZapis &)> zapis;
    QString sprava; // part of what the user is told; empty: only logged
    // false: the writer keeps the file as it is and never writes it, so a
    // failure on its path must not reach it either.
    bool prepisuje = true;
};

class ZlyhanyZapis : public ::testing::TestWithParam<std::tuple<int, Porucha>>
{
public:
    static const std::vector<Zapisovac> &zapisovace();

    // The hook is set through a free function and outlives the fixture, so without this it would
    // act on the next test in the same process.
    ~ZlyhanyZapis() override { nastav_zasah_zapisu({}); }

    TFUMORA_systems &o() { return *app->FUMORA_systems; }
    // ASSERT_TRUE leaves only this function, so the caller's next steps still run after a failure;
    // the test body stops on HasFatalFailure() once priprav is done.
    void ok(const pouzivatel::Vysledok &v) { ASSERT_TRUE(v.ok()) << v.chyba.toStdString(); }
    void prihlaseny()
    {
        p.zapis(QStringLiteral("settings\\u1.dhl"),
                chranena_podoba(kod_zamestnanca()).toLatin1() + "\r\n");
    }
    // Empties the record as it reads it, so a call returns only what was said since the last one.
    // The "ponuka" preparation uses this to drop its own messages.
    QStringList spravy()
    {
        QStringList s = p.dialogy().spravy();
        p.dialogy().vymaz();
        return s;
    }

    test::ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    std::unique_ptr<Aplikacia> app = std::make_unique<Aplikacia>(p.prostredie(), platforma);
    TPubStrGrid generator;
    std::unique_ptr<Tmpfs> tmpfs;
};

// Article 100 costs 9,90 here and 10,50 in the update file of nova_aktualizacia(), so an update
// that got through would change the catalogue and fail the comparison.
const QByteArray kKatalog = "SYSTEM;X;SAP_KOD;;;;;NAZOV;;;;;;;;CENA\r\n"
                            ";;kod2;;;;;nazov2;;;;;;;;\r\n"
                            "TRIA;;100;;;;;Rura;;;;;;;;9,90\r\n";

void nova_aktualizacia(ZlyhanyZapis &t)
{
    t.p.zapis(QStringLiteral("settings\\databaza.csv"), kKatalog);
    t.p.zapis(QStringLiteral("settings\\TEMP\\FUMORA_UP_1.csv"), "SAP_KOD;CENA\r\n100;10,50\r\n");
    t.app->vytvor_okna();
    t.app->Form_Update->FormShow();
}

QStringList aktualizuj(ZlyhanyZapis &t)
{
    EXPECT_FALSE(t.app->Form_Update->aktualizuj());
    // A file not merged into a written catalogue stays for the next run.
    EXPECT_TRUE(QFile::exists(t.p.subor(QStringLiteral("settings\\TEMP\\FUMORA_UP_1.csv"))));
    return t.spravy();
}

// A run that may go through: only what the user was told.
QStringList spusti_aktualizaciu(ZlyhanyZapis &t)
{
    t.app->Form_Update->aktualizuj();
    return t.spravy();
}

const std::vector<Zapisovac> &ZlyhanyZapis::zapisovace()
{
    static const std::vector<Zapisovac> z{
        {"ponuka", QStringLiteral("ponuky\\CP.fcp"),
         [](ZlyhanyZapis &t) {
             t.prihlaseny();
             ASSERT_TRUE(t.app->spusti());
             t.ok(pouzivatel::klik(t.o(), QStringLiteral("TL_CP_vytvorit")));
             t.ok(pouzivatel::klik(t.o(), QStringLiteral("TL_tria")));
             t.ok(pouzivatel::vyber(t.o(), QStringLiteral("SPC_CB_din"), QStringLiteral("150")));
             t.ok(pouzivatel::klik(t.o(), QStringLiteral("MASKA_TL_vygenerovat_zostavu")));
             t.p.dialogy().odpovedz(std::optional<QString>(t.p.subor("ponuky/CP.fcp")));
             ASSERT_TRUE(CP_ulozit(t.o()));
             t.ok(pouzivatel::pis(t.o(), QStringLiteral("ZA_kontakt"), QStringLiteral("zmena")));
             t.spravy();
         },
         [](ZlyhanyZapis &t) {
             t.p.dialogy().odpovedz(std::optional<QString>(t.p.subor("ponuky/CP.fcp")));
             EXPECT_FALSE(CP_ulozit(t.o()));
             return t.spravy();
         },
         QStringLiteral("Počas ukladania nastala chyba.")},
        // The backup is written first: a full or read-only folder stops the
        // run there.
        {"katalog", QStringLiteral("settings\\databaza.csv"), nova_aktualizacia, aktualizuj,
         QStringLiteral("Cannot ")},
        // A second run the same day keeps the day's first backup: the merge
        // goes on and reports.
        {"zaloha_katalogu", QStringLiteral("settings\\TEMP\\DB_Zaloha260305.csv"),
         [](ZlyhanyZapis &t) {
             t.p.zapis(QStringLiteral("settings\\TEMP\\DB_Zaloha260305.csv"), "earlier run\r\n");
             nova_aktualizacia(t);
         },
         spusti_aktualizaciu, QStringLiteral("Synchronizácia ukončená."), false},
        {"nastavenia", QStringLiteral("settings\\set_n1.fpl"),
         [](ZlyhanyZapis &t) {
             t.p.zapis(QStringLiteral("settings\\set_n1.fpl"),
                       "Meno\r\nAdresa\r\nTel\r\nMail\r\nID\r\n");
             t.app->vytvor_okna();
             t.app->Nastavenia->FormShow();
             t.app->Nastavenia->Ed_n1.setText(QStringLiteral("Nové meno"));
         },
         [](ZlyhanyZapis &t) {
             t.app->Nastavenia->ulozit_nastavenia();
             return t.spravy();
         },
         QStringLiteral("chyba ukladania")},
        // A code remembered in clear text is rewritten in its protected form;
        // when that fails, the clear text still signs in the next time.
        {"heslo", QStringLiteral("settings\\u1.dhl"),
         [](ZlyhanyZapis &t) {
             t.p.zapis(QStringLiteral("settings\\u1.dhl"), kod_predajcu().toLatin1() + "\r\n");
             t.app->vytvor_okna();
         },
         [](ZlyhanyZapis &t) {
             EXPECT_TRUE(t.o().prihlasenie());
             EXPECT_EQ(t.o().TypUzivatela, QStringLiteral("0"));
             return t.spravy();
         },
         QString()},
        {"generator", QStringLiteral("tabulky\\KZ generuj.csv"),
         [](ZlyhanyZapis &t) {
             t.p.zapis(QStringLiteral("tabulky\\KZ generuj.csv"), ";x;OMNA;1;0;160;;8;45;;\r\n");
             t.generator.SetAutoSave(false);
             t.generator.SetColCount(20);
             t.generator.SetFixedCols(0);
             t.generator.SetCell(2, 1, QStringLiteral("OMNA"));
         },
         [](ZlyhanyZapis &t) {
             try {
                 uloz_tabulku_csv(t.generator,
                                  t.p.subor(QStringLiteral("tabulky\\KZ generuj.csv")));
             } catch (const EInOutError &e) {
                 return QStringList{QString::fromStdString(e.what())};
             }
             return QStringList();
         },
         QStringLiteral("KZ generuj.csv")},
    };
    return z;
}

TEST_P(ZlyhanyZapis, PredoslySuborZostaneCelyAPouzivatelSaToDozvie)
{
    const auto [index, porucha] = GetParam();
    const Zapisovac &z = zapisovace().at(index);
    z.priprav(*this);
    if (HasFatalFailure())
        return;
    const QString cesta = p.subor(z.subor);
    const QByteArray predosly = p.citaj(z.subor);
    ASSERT_FALSE(predosly.isEmpty());

    switch (porucha) {
    case Porucha::Vlozena:
        nastav_zasah_zapisu([cesta](const QString &c, qint64) -> std::optional<QString> {
            if (c == cesta)
                return kPlnyDisk;
            return std::nullopt;
        });
        break;
    case Porucha::PlnyDisk:
    case Porucha::LenNaCitanie:
        tmpfs = std::make_unique<Tmpfs>(QFileInfo(cesta).path());
        if (!tmpfs->ok()) {
            if (porucha == Porucha::PlnyDisk)
                GTEST_SKIP() << "a full disk needs a tmpfs, and mounting one needs root";
            // Without root a folder without write permission does.
            QFile::setPermissions(QFileInfo(cesta).path(), QFile::ReadOwner | QFile::ExeOwner);
        } else if (porucha == Porucha::PlnyDisk) {
            tmpfs->zaplň();
        } else {
            tmpfs->lenNaCitanie();
        }
        break;
    case Porucha::Zabitie:
        if (!z.prepisuje) {
            nastav_zasah_zapisu([cesta](const QString &c, qint64) -> std::optional<QString> {
                EXPECT_NE(c, cesta);
                return std::nullopt;
            });
            z.zapis(*this);
            EXPECT_EQ(p.citaj(z.subor), predosly);
            return;
        }
        // Killed once part of the new content is written (for a small file:
        // all of it, before it replaces the previous one).
        EXPECT_EXIT(
            {
                nastav_zasah_zapisu([cesta](const QString &c, qint64 zapisane) {
                    if (c == cesta && zapisane > 0)
                        std::raise(SIGKILL);
                    return std::optional<QString>();
                });
                z.zapis(*this);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(p.citaj(z.subor), predosly);
        return;
    }

    const QStringList povedane = z.zapis(*this);
    if (porucha == Porucha::LenNaCitanie && !tmpfs->ok())
        QFile::setPermissions(QFileInfo(cesta).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(p.citaj(z.subor), predosly);
    if (z.sprava.isEmpty())
        EXPECT_TRUE(povedane.isEmpty()) << povedane.join(QLatin1Char('\n')).toStdString();
    else
        EXPECT_TRUE(povedane.join(QLatin1Char('\n')).contains(z.sprava))
            << povedane.join(QLatin1Char('\n')).toStdString();
}

// Joins the writer's name and the fault's: index 1 with PlnyDisk gives katalog_plny_disk.
std::string meno_testu(const ::testing::TestParamInfo<std::tuple<int, Porucha>> &i)
{
    static const char *poruchy[] = {"vlozena_chyba", "plny_disk", "len_na_citanie", "zabitie"};
    return std::string(ZlyhanyZapis::zapisovace().at(std::get<0>(i.param)).meno) + "_" +
           poruchy[int(std::get<1>(i.param))];
}

// Six writers times four faults give 24 tests. Range leaves out its end, so the indices are 0 to
// 5; a seventh writer would not run until the 6 is raised.
INSTANTIATE_TEST_SUITE_P(Zapisovace, ZlyhanyZapis,
                         ::testing::Combine(::testing::Range(0, 6),
                                            ::testing::Values(Porucha::Vlozena, Porucha::PlnyDisk,
                                                              Porucha::LenNaCitanie,
                                                              Porucha::Zabitie)),
                         meno_testu);

} // namespace
} // namespace fumora
