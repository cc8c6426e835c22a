// fumora-cli ponuka and zostava --uloz on a copy of the installation data:
// opening and saving as the menu does, the output, the exit statuses.

#include "app/cli/prikazy.h"
#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>

namespace fumora {
namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

const QString kVzor = u("Vzor 1 - TRIA DN 150.fcp");

struct Beh
{
    int navrat = -1;
    QString vystup;
    QString chyby;

    QJsonObject json() const { return QJsonDocument::fromJson(vystup.toUtf8()).object(); }
    QStringList spravy() const
    {
        QStringList s;
        for (const QJsonValue &v : json().value(u("spravy")).toArray())
            s << v.toString();
        return s;
    }
};

class Ponuka : public ::testing::Test
{
protected:
    Beh spusti(const char *prikaz, const QStringList &volby)
    {
        Beh b;
        QTextStream out(&b.vystup);
        QTextStream err(&b.chyby);
        b.navrat = cli::spusti(QStringList{QLatin1String(prikaz), u("--cesta"), p.cesta()} + volby,
                               out, err, p.cesta());
        return b;
    }
    QString ponuky(const QString &meno) const { return p.subor(u("ponuky\\") + meno); }
    Beh spusti_dna(const char *prikaz, const QStringList &volby, const QDate &dna)
    {
        Beh b;
        QTextStream out(&b.vystup);
        QTextStream err(&b.chyby);
        b.navrat = cli::spusti(QStringList{QLatin1String(prikaz), u("--cesta"), p.cesta()} + volby,
                               out, err, p.cesta(), [dna] { return QDateTime(dna, QTime(9, 0)); });
        return b;
    }

    test::ProgramovyPriecinok p{true};
};

// The sample quote opens as the menu opens it: its named values in list
// order, its specification and its figures, no message.
TEST_F(Ponuka, OtvoriVzor)
{
    const QByteArray povodny = p.citaj(u("ponuky\\") + kVzor);
    const Beh b = spusti("ponuka", {ponuky(kVzor), u("--json")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const QJsonObject j = b.json();
    EXPECT_EQ(j.keys(),
              QStringList({u("hodnoty"), u("kluce"), u("povod"), u("riadky"), u("spravy")}));
    const QJsonArray kluce = j.value(u("kluce")).toArray();
    ASSERT_EQ(kluce.size(), 34);
    EXPECT_EQ(kluce.at(0).toArray(), QJsonArray({u("nazov_cenovej_ponuky"), u("Nová CP 1")}));
    EXPECT_EQ(kluce.at(33).toArray(), QJsonArray({u("Expresne"), u("0")}));
    EXPECT_EQ(kluce.at(28).toArray(), QJsonArray({u("DPH"), u("23")}));
    const QJsonObject h = j.value(u("hodnoty")).toObject();
    EXPECT_EQ(h.value(u("SPC_nazov")).toString(), u("TRIA"));
    EXPECT_EQ(h.value(u("ZA_LA_h_cena_s_DPH")).toString(), u("2952,32"));
    const QJsonArray riadky = j.value(u("riadky")).toArray();
    ASSERT_EQ(riadky.size(), 16);
    EXPECT_EQ(riadky.at(0).toArray().at(1).toString(), u("30256"));
    EXPECT_EQ(riadky.at(0).toArray().size(), 25);
    EXPECT_TRUE(b.spravy().isEmpty());
    EXPECT_EQ(p.citaj(u("ponuky\\") + kVzor), povodny) << "opening writes nothing";
}

// Saving: over the file when it lies in the quotes folder, through the save
// dialog otherwise; a dialog without an answer, or a save that fails, is
// exit status 1.
TEST_F(Ponuka, Ulozenie)
{
    const QByteArray povodny = p.citaj(u("ponuky\\") + kVzor);
    Beh b = spusti("ponuka", {ponuky(kVzor), u("--uloz"), u("--json")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    EXPECT_EQ(p.citaj(u("ponuky\\Vzor 1 - TRIA DN 150.bak")), povodny);
    // Only the name changes: the quote's name is now its file's.
    const QString ulozeny = z_cp1250(p.citaj(u("ponuky\\") + kVzor));
    EXPECT_EQ(ulozeny, z_cp1250(povodny).replace(u("3|3|Nová CP 1"), u("3|3|") + kVzor));

    QDir().mkpath(p.subor(u("inde")));
    QFile::copy(ponuky(kVzor), p.subor(u("inde\\A.fcp")));
    b = spusti("ponuka", {p.subor(u("inde\\A.fcp")), u("--uloz"), u("--json")});
    EXPECT_EQ(b.navrat, 1);
    EXPECT_EQ(b.chyby, u("Cenová ponuka sa neuložila.\n"));
    b = spusti("ponuka", {p.subor(u("inde\\A.fcp")), u("--uloz"), p.subor(u("inde\\B"))});
    EXPECT_EQ(b.navrat, 0) << b.chyby.toStdString();
    EXPECT_TRUE(QFileInfo::exists(p.subor(u("inde\\B.fcp"))));
    b = spusti("ponuka", {p.subor(u("inde\\A.fcp")), u("--uloz=") + p.subor(u("nie\\je\\C.fcp")),
                          u("--json")});
    EXPECT_EQ(b.navrat, 1);
    EXPECT_EQ(b.spravy(), QStringList{u("Počas ukladania nastala chyba.")});
}

TEST_F(Ponuka, ChybneVolaniaAZlyhania)
{
    struct Pripad
    {
        QStringList volby;
        int navrat;
    };
    const QString vzor = ponuky(kVzor);
    const Pripad pripady[] = {
        {{}, 2},
        {{vzor, vzor}, 2},
        {{vzor, u("--nic")}, 2},
        {{vzor, u("--json=1")}, 2},
        {{u("--uloz"), vzor}, 2}, // the file went to --uloz
        {{vzor, u("--uloz"), u("--uloz")}, 2},
        {{p.subor(u("ponuky\\Nie je.fcp"))}, 1},
    };
    for (const Pripad &pr : pripady) {
        SCOPED_TRACE(pr.volby.join(u(" ")).toStdString());
        const Beh b = spusti("ponuka", pr.volby);
        EXPECT_EQ(b.navrat, pr.navrat);
        EXPECT_FALSE(b.chyby.isEmpty());
    }
    // A file the grid cannot read: said, and exit status 1.
    p.zapis(u("ponuky\\Zla.fcp"), "|\r\nx|50\r\n");
    const Beh b = spusti("ponuka", {ponuky(u("Zla.fcp")), u("--json")});
    EXPECT_EQ(b.navrat, 1);
    EXPECT_EQ(
        b.spravy(),
        QStringList{u("Cenovú ponuku >%1< sa nepodarilo otvoriť.").arg(ponuky(u("Zla.fcp")))});
}

// zostava --uloz saves the built quote as "Uložiť" does; the file opens again
// with the same specification.
TEST_F(Ponuka, ZostavaUloz)
{
    const QStringList zostava = {u("--tlacidlo"), u("TL_tria"), u("--dn"),  u("150"),
                                 u("--vyska"),    u("8"),       u("--json")};
    Beh b = spusti("zostava", zostava + QStringList{u("--uloz"), ponuky(u("Nova"))});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    ASSERT_TRUE(QFileInfo::exists(ponuky(u("Nova.fcp"))));
    const QJsonArray riadky = b.json().value(u("riadky")).toArray();

    b = spusti("ponuka", {ponuky(u("Nova.fcp")), u("--json")});
    ASSERT_EQ(b.navrat, 0);
    EXPECT_EQ(b.json().value(u("riadky")).toArray(), riadky);

    // No file for the dialog, also when an option follows --uloz.
    for (const QStringList &volby :
         {zostava + QStringList{u("--uloz")}, QStringList{u("--uloz")} + zostava}) {
        b = spusti("zostava", volby);
        EXPECT_EQ(b.navrat, 1);
        EXPECT_EQ(b.chyby, u("Cenová ponuka sa neuložila.\n"));
    }
    EXPECT_EQ(spusti("zostava", zostava + QStringList{u("--uloz"), u("a"), u("--uloz")}).navrat, 2);
}

// The built program prints the same.
TEST_F(Ponuka, Program)
{
    QProcess proces;
    proces.start(QStringLiteral(FUMORA_CLI), {u("ponuka"), u("--cesta"), p.cesta(), ponuky(kVzor)});
    ASSERT_TRUE(proces.waitForFinished(120000));
    EXPECT_EQ(proces.exitCode(), 0);
    const QString vystup = QString::fromUtf8(proces.readAllStandardOutput());
    EXPECT_TRUE(vystup.startsWith(u("Hodnoty ponuky:\n  nazov_cenovej_ponuky  Nová CP 1\n")));
    EXPECT_TRUE(vystup.contains(u("Správy: žiadne")));
}

// The quotes folder listed as the find window lists it: an unreadable file
// with its reason, the search without diacritics, the exact JSON keys.
TEST_F(Ponuka, Ponuky)
{
    p.zapis(u("ponuky\\zly.fcp"), QByteArray("\x01\x02 nie\r\n", 8));
    Beh b = spusti("ponuky", {u("--json")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const QJsonArray ponuky = b.json().value(u("ponuky")).toArray();
    ASSERT_EQ(ponuky.size(), 3);
    const QJsonObject prva = ponuky.at(0).toObject();
    EXPECT_EQ(prva.keys(),
              QStringList({u("cena_s_DPH"), u("chyba"), u("cislo"), u("datum"), u("dn"), u("nazov"),
                           u("po_platnosti"), u("pripomenut"), u("stav"), u("stav_datum"),
                           u("subor"), u("system"), u("vyska"), u("zakaznik")}));
    EXPECT_EQ(prva.value(u("subor")).toString(), kVzor);
    EXPECT_EQ(prva.value(u("zakaznik")).toString(), u("Peter Horváth"));
    EXPECT_EQ(prva.value(u("cena_s_DPH")).toString(), u("2952,32"));
    EXPECT_EQ(prva.value(u("chyba")).toString(), u(""));
    EXPECT_EQ(ponuky.at(2).toObject().value(u("subor")).toString(), u("zly.fcp"));
    EXPECT_FALSE(ponuky.at(2).toObject().value(u("chyba")).toString().isEmpty());

    b = spusti("ponuky", {u("--hladaj"), u("ZAHORIE"), u("--json")});
    ASSERT_EQ(b.navrat, 0);
    ASSERT_EQ(b.json().value(u("ponuky")).toArray().size(), 1);
    EXPECT_EQ(b.json().value(u("ponuky")).toArray().at(0).toObject().value(u("system")).toString(),
              u("OMNA"));
    b = spusti("ponuky", {u("--hladaj"), u("horvath")});
    EXPECT_EQ(b.navrat, 0);
    EXPECT_TRUE(b.vystup.contains(u("Peter Horváth")));
    EXPECT_TRUE(b.vystup.endsWith(u("1 ponuka\n"))) << b.vystup.toStdString();
    EXPECT_EQ(spusti("ponuky", {u("--hladaj")}).navrat, 2);
    EXPECT_EQ(spusti("ponuky", {u("--zle")}).navrat, 2);
}

// The specification as CSV beside the usual output, and the origin of every
// line of a reopened quote; a CSV that cannot be written is exit status 1.
TEST_F(Ponuka, CsvAPovod)
{
    const QString csv = p.subor(u("vystup.csv"));
    const Beh b = spusti("ponuka", {ponuky(kVzor), u("--csv"), csv, u("--json")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const QJsonArray riadky = b.json().value(u("riadky")).toArray();
    const QJsonArray povod = b.json().value(u("povod")).toArray();
    ASSERT_EQ(povod.size(), riadky.size());
    for (const QJsonValue &v : povod)
        EXPECT_EQ(v.toString(), u("z uloženej ponuky"));

    const QByteArray obsah = p.citaj(u("vystup.csv"));
    ASSERT_TRUE(obsah.startsWith("\xEF\xBB\xBF"));
    const QStringList riadkyCsv = QString::fromUtf8(obsah.mid(3)).split(u("\r\n"));
    ASSERT_EQ(riadkyCsv.size(), riadky.size() + 3); // header, lines, totals, the last CR LF
    EXPECT_TRUE(riadkyCsv.first().startsWith(u("Kód;Názov;Počet;MJ;")));
    EXPECT_TRUE(riadkyCsv.at(1).startsWith(riadky.at(0).toArray().at(1).toString() + u(";")));
    EXPECT_TRUE(riadkyCsv.at(riadky.size() + 1).startsWith(u("Spolu;")));

    EXPECT_EQ(spusti("ponuka", {ponuky(kVzor), u("--csv"), p.subor(u("niet/x.csv"))}).navrat, 1);
    EXPECT_EQ(spusti("ponuka", {ponuky(kVzor), u("--csv")}).navrat, 2);
}

// The sales desk headless: the state, its date, the follow-up and the job
// saved as the quote menu saves them; the list filtered by state with the
// new keys ("po platnosti" only while the state is open); an unknown state
// or date is a wrong call naming what is expected.
TEST_F(Ponuka, StavPonuky)
{
    const QDate dna(2027, 1, 2);
    Beh b = spusti_dna("ponuka",
                       {ponuky(kVzor), u("--stav"), u("odoslana"), u("--pripomenut"), u("1.2.2027"),
                        u("--poznamka"), u("zavolať"), u("--zakazka"), u("Dom"), u("--json")},
                       dna);
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    EXPECT_TRUE(
        b.json().value(u("kluce")).toArray().contains(QJsonArray({u("stav"), u("Odoslaná")})));

    b = spusti_dna("ponuky", {u("--stav"), u("Odoslaná"), u("--json")}, dna);
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    QJsonArray zoznam = b.json().value(u("ponuky")).toArray();
    ASSERT_EQ(zoznam.size(), 1);
    QJsonObject j = zoznam.at(0).toObject();
    EXPECT_EQ(j.value(u("subor")).toString(), kVzor);
    EXPECT_EQ(j.value(u("stav")).toString(), u("Odoslaná"));
    EXPECT_EQ(j.value(u("stav_datum")).toString(), u("02.01.2027"));
    EXPECT_EQ(j.value(u("pripomenut")).toString(), u("01.02.2027"));
    EXPECT_EQ(j.value(u("po_platnosti")), QJsonValue(true)); // valid to 05.04.2026
    EXPECT_EQ(j.value(u("cena_s_DPH")).toString(), u("2952,32"));

    // The other sample is older than the desk: "Rozpracovaná".
    b = spusti_dna("ponuky", {u("--stav"), u("Rozpracovaná"), u("--json")}, QDate(2026, 3, 5));
    zoznam = b.json().value(u("ponuky")).toArray();
    ASSERT_EQ(zoznam.size(), 1);
    EXPECT_EQ(zoznam.at(0).toObject().value(u("stav_datum")).toString(), u(""));
    EXPECT_EQ(zoznam.at(0).toObject().value(u("po_platnosti")), QJsonValue(false));

    // Accepted: decided, never "po platnosti".
    ASSERT_EQ(spusti_dna("ponuka", {ponuky(kVzor), u("--stav"), u("Prijatá")}, dna).navrat, 0);
    b = spusti_dna("ponuky", {u("--stav"), u("prijata"), u("--json")}, dna);
    j = b.json().value(u("ponuky")).toArray().at(0).toObject();
    EXPECT_EQ(j.value(u("po_platnosti")), QJsonValue(false));
    EXPECT_EQ(j.value(u("pripomenut")).toString(), u("01.02.2027"));

    b = spusti("ponuka", {ponuky(kVzor), u("--stav"), u("hotová")});
    EXPECT_EQ(b.navrat, 2);
    EXPECT_EQ(b.chyby, u("Neznámy stav ponuky >hotová<; stavy sú: Rozpracovaná, Odoslaná, "
                         "Prijatá, Zamietnutá, Objednaná.\n"));
    EXPECT_EQ(spusti("ponuka", {ponuky(kVzor), u("--pripomenut"), u("31.2.2027")}).navrat, 2);
    EXPECT_EQ(spusti("ponuky", {u("--stav"), u("hotová")}).navrat, 2);
}

// The order file for the maker beside the usual output.
TEST_F(Ponuka, Objednavka)
{
    const QString csv = p.subor(u("Objednavka 1.csv"));
    const Beh b = spusti("ponuka", {ponuky(kVzor), u("--objednavka"), csv, u("--json")});
    ASSERT_EQ(b.navrat, 0) << b.chyby.toStdString();
    const QStringList riadky = z_cp1250(p.citaj(u("Objednavka 1.csv"))).split(u("\r\n"));
    const QJsonArray spec = b.json().value(u("riadky")).toArray();
    ASSERT_EQ(riadky.size(), spec.size() + 2); // the header, the last CR LF
    EXPECT_EQ(riadky.first(), u("SAP_KOD;NAZOV;POCET;MJ"));
    const QJsonArray prvy = spec.at(0).toArray();
    EXPECT_EQ(riadky.at(1), QStringList({prvy.at(1).toString(), prvy.at(2).toString(),
                                         prvy.at(3).toString(), u("ks")})
                                .join(u(";")));
    EXPECT_EQ(spusti("ponuka", {ponuky(kVzor), u("--objednavka"), p.subor(u("niet/x.csv"))}).navrat,
              1);
}

} // namespace
} // namespace fumora
