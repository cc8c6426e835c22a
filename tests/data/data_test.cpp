// Checks of the bundled installation data (data/), run on a copy in a temporary
// program folder: the files the program reads must fit the layouts its
// operations rely on.

#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace fumora;

namespace {

// Checks the installed data files against the layouts written down here: which mask column belongs
// to a DN, which mask rows hold codes or numbers, and which catalogue fields hold lengths and
// prices. The fixture reads the files from its program folder, turning the catalogue into rows
// keyed by code and a mask into cells keyed by column and row. Most checks follow one path, from
// system and DN to a mask column, from there to the code in a row, and on to that code's catalogue
// row. The tables at the top are shared by the tests, so a new system or DN must be entered there
// first.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The names are also data: they form the file names settings\NAME.csv and DN_NAME.txt and must
// stand in row 3 of the mask. Which of the two lists a system is in decides how its rows are read.
const QStringList kNerez = {"TRIA",  "TRIA DARA", "TRIA-RAL", "MONA",
                            "FLEXA", "OVALA",     "GASA",     "AERA"};
const QStringList kKeramika = {"OMNA",       "OMNA NOBILA", "NOBILA STEEL", "PYRA",
                               "PYRA STEEL", "KERAMA",      "VENTA",        "OMNA-VENTA"};

QStringList vsetkySystemy()
{
    return kNerez + kKeramika;
}

// DN text -> mask column, as the system choice maps them.
const std::map<QString, std::map<QString, int>> &dnStlpce()
{
    // A column means something only together with its system: DN 150 is column 13 for TRIA and 14
    // for MONA. Two spellings may share a column, as 160/180 and 160180 do for OMNA NOBILA. The
    // columns stay within 8 to 27, the range the mask tests look at, so a column outside it would
    // go unchecked.
    static const std::map<QString, std::map<QString, int>> t = {
        {"TRIA",
         {{"100", 8},
          {"110", 9},
          {"120", 10},
          {"130", 11},
          {"140", 12},
          {"150", 13},
          {"160", 14},
          {"180", 15},
          {"200", 16},
          {"225", 17},
          {"250", 18},
          {"300", 19},
          {"350", 20},
          {"400", 21},
          {"450", 22},
          {"500", 23}}},
        {"TRIA DARA", {{"150", 13}, {"180", 14}, {"200", 15}}},
        {"TRIA-RAL", {{"150", 8}, {"180", 9}, {"200", 10}}},
        {"MONA",
         {{"80", 8},
          {"100", 9},
          {"110", 10},
          {"120", 11},
          {"130", 12},
          {"140", 13},
          {"150", 14},
          {"160", 15},
          {"180", 16},
          {"200", 17},
          {"225", 18},
          {"250", 19},
          {"300", 20},
          {"350", 21},
          {"400", 22},
          {"450", 23},
          {"500", 24}}},
        {"FLEXA",
         {{"100", 9},
          {"110", 10},
          {"120", 11},
          {"130", 12},
          {"140", 13},
          {"150", 14},
          {"160", 15},
          {"180", 16},
          {"200", 17}}},
        {"OVALA",
         {{"120/170", 8},
          {"120/185", 9},
          {"120/200", 10},
          {"120/215", 11},
          {"120/230", 12},
          {"120/245", 13},
          {"130/255", 14},
          {"120/285", 15},
          {"140/275", 16},
          {"130/320", 17}}},
        {"GASA",
         {{"60", 8},
          {"80", 9},
          {"100", 10},
          {"110", 11},
          {"120", 12},
          {"130", 13},
          {"140", 14},
          {"150", 15},
          {"160", 16},
          {"180", 17},
          {"200", 18},
          {"225", 19},
          {"250", 20}}},
        {"AERA",
         {{"60/100", 8},
          {"80/125", 9},
          {"100/150", 10},
          {"130/200", 11},
          {"140/225", 12},
          {"150/225", 13},
          {"180/300", 14},
          {"200/300", 15},
          {"250/350", 16},
          {"250/400", 17},
          {"250/500", 18}}},
        {"OMNA",
         {{"140", 9},
          {"160", 10},
          {"180", 11},
          {"200", 12},
          {"250", 13},
          {"300", 14},
          {"140140", 18},
          {"160160", 19},
          {"180180", 20},
          {"200200", 21},
          {"140160", 22},
          {"140180", 23},
          {"140200", 24},
          {"160180", 25},
          {"160200", 26},
          {"180200", 27}}},
        {"OMNA NOBILA",
         {{"160", 10},
          {"180", 11},
          {"200", 12},
          {"160/180", 15},
          {"160180", 15},
          {"160/200", 16},
          {"160200", 16},
          {"180/200", 17},
          {"180200", 17},
          {"200/200", 18},
          {"200200", 18}}},
        {"NOBILA STEEL",
         {{"160", 10},
          {"180", 11},
          {"200", 12},
          {"160180", 15},
          {"160200", 16},
          {"180200", 17},
          {"200200", 18}}},
        {"PYRA", {{"160", 9}, {"180", 10}, {"200", 11}}},
        {"PYRA STEEL", {{"160", 9}, {"180", 10}, {"200", 11}}},
        {"KERAMA",
         {{"120/120", 8},
          {"140/140", 9},
          {"160/160", 10},
          {"180/180", 11},
          {"200/200", 12},
          {"250/250", 13},
          {"120/120-160/160", 18},
          {"140/140-160/160", 19},
          {"120/120-180/180", 20},
          {"140/140-180/180", 21}}},
        {"VENTA", {{"100", 8}, {"140", 9}, {"200", 12}, {"250", 13}}},
        {"OMNA-VENTA",
         {{"140100", 17},
          {"140140", 18},
          {"140200", 24},
          {"160100", 12},
          {"160140", 13},
          {"160200", 26},
          {"180100", 14},
          {"180140", 15},
          {"180200", 27},
          {"200100", 19},
          {"200140", 20},
          {"200200", 21}}},
    };
    return t;
}

// The lists the system buttons put into the DN box instead of the file's.
const std::vector<std::pair<QString, QStringList>> &pevneZoznamy()
{
    // A vector of pairs and not a map, because a system can have several lists, such as the two of
    // KERAMA. A DN written here must also be in dnStlpce(), or the lookup with at() throws.
    static const std::vector<std::pair<QString, QStringList>> t = {
        {"OMNA", {"140", "160", "180", "200"}},
        {"OMNA NOBILA", {"160", "180", "200"}},
        {"OMNA NOBILA", {"160/180", "160/200", "180/200", "200/200"}},
        {"PYRA", {"160", "180", "200"}},
        {"PYRA STEEL", {"160", "180", "200"}},
        {"NOBILA STEEL", {"160", "180", "200"}},
        {"NOBILA STEEL", {"160180", "160200", "180200", "200200"}},
        {"KERAMA", {"140/140", "160/160", "180/180", "200/200"}},
        {"KERAMA", {"140/140-160/160", "140/140-180/180"}},
        {"OMNA", {"180180", "200200", "140180", "140200", "160180", "160200", "180200"}},
        {"VENTA", {"140", "200"}},
    };
    return t;
}

// Mask rows that hold numbers rather than catalogue codes, per family.
bool riadokSCislom(const QString &system, int riadok)
{
    // The family matters because the same row differs between them: row 80 is a number for TRIA
    // but a catalogue code for OMNA, and row 64 is the other way round.
    if (kNerez.contains(system))
        return riadok == 80 || riadok == 83;
    return riadok == 64 || riadok == 65 || riadok == 66;
}

// Accepts digits with an optional decimal comma: "12,5" passes, while "12.5", "-1" and an empty
// field fail. Prices, weights and lengths are tested with it before they are converted.
bool jeCislo(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^\\d+(,\\d+)?$"));
    return re.match(t).hasMatch();
}

// Stricter than jeCislo, for values used as divisors: "1000" passes, but "0", "0500", "1000,0" and
// an empty text do not.
bool jeCeleKladne(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^[1-9]\\d*$"));
    return re.match(t).hasMatch();
}

// Gives the tests the data files at three levels: raw bytes, decoded lines, and the parsed
// catalogue and masks. Paths are relative to the program folder and written with backslashes.
class Data : public ::testing::Test
{
protected:
    QByteArray bajty(const QString &relativna) const { return p.citaj(relativna); }

    // Lines of a Windows-1250 file (the line ends were checked separately).
    QStringList riadky(const QString &relativna) const
    {
        return rozdel_riadky(z_cp1250(bajty(relativna)));
    }

    // Looks the name up in the folder listing and compares it with case. QFile::exists would
    // accept a wrongly cased name on a file system that ignores case, and the fault would show
    // only on one that does not.
    bool existujePresne(const QString &relativna) const
    {
        const QFileInfo fi(p.subor(relativna));
        return QDir(fi.path()).entryList(QDir::Files).contains(fi.fileName());
    }

    // Catalogue rows keyed by the code in field 3; fields counted from 1 (index 0 empty).
    const QHash<QString, QStringList> &katalog()
    {
        // Read once per test, on the first call; an empty table stands for not yet loaded.
        if (m_katalog.isEmpty()) {
            const QStringList r = riadky(QStringLiteral("settings\\databaza.csv"));
            // The first two lines are headings and hold no element.
            for (qsizetype i = 2; i < r.size(); ++i) {
                // The empty text in front shifts the split by one, so that polia.value(3) is field
                // 3 as counted in the file.
                const QStringList polia = QStringList{QString()} + r.at(i).split(QLatin1Char(';'));
                // A repeated code would silently replace the earlier row; the catalogue test
                // checks that the codes are unique.
                m_katalog.insert(polia.value(3), polia);
            }
        }
        return m_katalog;
    }

    // A mask as the semicolon-table loader reads it: line i into row i, the k-th
    // field closed by ";" into column k, text after the last ";" dropped.
    std::map<std::pair<int, int>, QString> maska(const QString &system) const
    {
        // The key is column first, then row, both from 1. Swapping them would still compile and
        // would read other cells.
        std::map<std::pair<int, int>, QString> bunky;
        const QStringList r = riadky(u("settings\\") + system + u(".csv"));
        for (qsizetype i = 0; i < r.size(); ++i) {
            QStringList polia = r.at(i).split(QLatin1Char(';'));
            // Drops what follows the last semicolon. A line without one therefore gives no cells,
            // and splitting even an empty line leaves one part to remove.
            polia.removeLast();
            for (qsizetype k = 0; k < polia.size(); ++k) {
                // Empty cells are left out, so count() tells whether a cell is filled. A first
                // line ";;x;" yields the single entry {3, 1}.
                if (!polia.at(k).isEmpty())
                    bunky[{int(k) + 1, int(i) + 1}] = polia.at(k);
            }
        }
        return bunky;
    }

    test::ProgramovyPriecinok p{true};
    QHash<QString, QStringList> m_katalog;
};

// Leaves out PDF files, which are binary, and returns names in the form bajty() takes. Subfolders
// are not entered.
QStringList textoveSubory(const test::ProgramovyPriecinok &p)
{
    QStringList subory;
    for (const char *prieconok : {"settings", "ponuky"}) {
        const QDir d(p.subor(QLatin1String(prieconok)));
        for (const QString &meno : d.entryList(QDir::Files)) {
            if (!meno.endsWith(QLatin1String(".pdf")))
                subory << QLatin1String(prieconok) + QLatin1Char('\\') + meno;
        }
    }
    return subory;
}

} // namespace

TEST_F(Data, TextFilesAreWindows1250WithCrLfAndNoBom)
{
    const QStringList subory = textoveSubory(p);
    // Guards the loop below, which would pass without checking anything if the folders were not
    // found.
    ASSERT_GE(subory.size(), 40);
    for (const QString &s : subory) {
        SCOPED_TRACE(s.toStdString());
        const QByteArray b = bajty(s);
        ASSERT_FALSE(b.isEmpty());
        // The byte order marks of UTF-8 and of both byte orders of UTF-16.
        EXPECT_FALSE(b.startsWith("\xEF\xBB\xBF") || b.startsWith("\xFF\xFE") ||
                     b.startsWith("\xFE\xFF"));
        EXPECT_TRUE(b.endsWith("\r\n"));
        // The pairs are checked from both sides, so neither a lone LF nor a lone CR gets through.
        // The index tests come first and keep the neighbour inside the array.
        for (qsizetype i = 0; i < b.size(); ++i) {
            if (b.at(i) == '\n') {
                ASSERT_TRUE(i > 0 && b.at(i - 1) == '\r') << "lone LF at byte " << i;
            }
            if (b.at(i) == '\r') {
                ASSERT_TRUE(i + 1 < b.size() && b.at(i + 1) == '\n') << "lone CR at byte " << i;
            }
        }
        // Bytes the code page does not define would not survive the round trip.
        EXPECT_EQ(do_cp1250(z_cp1250(b)), b);
    }
}

TEST_F(Data, CatalogueHasTheColumnsTheLookupsRead)
{
    const QStringList r = riadky(QStringLiteral("settings\\databaza.csv"));
    // A truncated or wrongly split catalogue would fail here before the checks by row.
    ASSERT_GT(r.size(), 1000);
    const QStringList hlavicka = r.first().split(QLatin1Char(';'));
    // Exactly one heading may match without regard to case, so that a search for the name cannot
    // find a second column.
    EXPECT_EQ(hlavicka
                  .filter(QRegularExpression(QStringLiteral("^sap_kod$"),
                                             QRegularExpression::CaseInsensitiveOption))
                  .size(),
              1);
    // Index 2 counted from 0 is field 3, the one katalog() uses as key.
    EXPECT_EQ(hlavicka.value(2), u("SAP_KOD"));

    const QStringList obrazky = QDir(p.subor(QStringLiteral("obr"))).entryList(QDir::Files);
    QSet<QString> kody;
    // Starts at the headings on purpose: they too must not hold text after the 35th semicolon. The
    // other checks begin with the third line.
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QStringList polia = QStringList{QString()} + r.at(i).split(QLatin1Char(';'));
        SCOPED_TRACE(
            QString(u("riadok ") + QString::number(i + 1) + u(": ") + r.at(i)).toStdString());
        // Text after the 35th semicolon fails the load; empty fields there do not.
        EXPECT_TRUE(r.at(i).section(QLatin1Char(';'), 35).remove(QLatin1Char(';')).isEmpty());
        if (i < 2)
            continue;
        const QString kod = polia.value(3);
        ASSERT_FALSE(kod.isEmpty());
        // katalog() keeps one row per code, so a duplicate would hide an element from the other
        // tests.
        EXPECT_FALSE(kody.contains(kod)) << "duplicate code";
        kody.insert(kod);
        EXPECT_FALSE(polia.value(1).isEmpty());
        EXPECT_FALSE(polia.value(8).isEmpty());
        EXPECT_TRUE(jeCislo(polia.value(11))) << "weight";
        EXPECT_TRUE(jeCislo(polia.value(16))) << "wholesale price";
        EXPECT_TRUE(jeCislo(polia.value(17))) << "retail price";
        const double vo = polia.value(16).replace(u(","), u(".")).toDouble();
        const double mo = polia.value(17).replace(u(","), u(".")).toDouble();
        EXPECT_GT(vo, 0);
        EXPECT_GE(mo, vo);
        // The retail column is the list price with the row's VAT, to the cent.
        const double dph = polia.value(18).toDouble();
        // The tolerance is half a cent for the rounding plus a little for binary fractions. A
        // price of 10,03 with 20 percent gives 12,036, and the stored 12,04 is 0,004 away.
        EXPECT_NEAR(mo, vo * (1 + dph / 100), 0.0051) << kod.toStdString();
        // Here a length only has to be a number and may be 0. Which lengths must be positive
        // depends on the mask row and is checked with the running metres.
        for (int c = 22; c <= 26; ++c)
            EXPECT_TRUE(jeCislo(polia.value(c))) << "length column " << c;
        EXPECT_TRUE(polia.value(28).isEmpty() || polia.value(28) == u("s") ||
                    polia.value(28) == u("o"));
        // Compared with the folder listing, so the case of the picture's name must match as well.
        EXPECT_TRUE(obrazky.contains(polia.value(19)))
            << "picture " << polia.value(19).toStdString();
    }
    for (const char *pevny :
         {"K003",  "K006",  "K007",  "10705", "10708", "10711", "12655", "15174", "14904", "15175",
          "21461", "21631", "12638", "12639", "12640", "12641", "12648", "15178", "15179", "15180"})
        EXPECT_TRUE(kody.contains(QLatin1String(pevny))) << pevny;
}

TEST_F(Data, EveryMaskCellNamesAnElementOfTheCatalogue)
{
    const auto &kat = katalog();
    for (const QString &s : vsetkySystemy()) {
        SCOPED_TRACE(s.toStdString());
        ASSERT_TRUE(existujePresne(u("settings\\") + s + u(".csv")));
        const auto bunky = maska(s);
        const auto &stlpce = dnStlpce().at(s);
        // A set, because two spellings of a DN can lead to the same column.
        QSet<int> pouzite;
        for (const auto &[dn, st] : stlpce)
            pouzite.insert(st);
        // The cell in column 3, row 89 must be filled; it lies outside the DN columns, so the loop
        // below does not reach it.
        EXPECT_FALSE(bunky.count({3, 89}) == 0) << "system description";
        for (const auto &[pozicia, text] : bunky) {
            const auto [st, r] = pozicia;
            // Only columns 8 to 27 from row 3 down belong to diameters; other cells may hold text
            // that is no code.
            if (st < 8 || st > 27 || r < 3)
                continue;
            SCOPED_TRACE(
                QString(u("(") + QString::number(st) + u(",") + QString::number(r) + u(") ") + text)
                    .toStdString());
            // A filled column without a DN could not be reached by choosing a diameter.
            EXPECT_TRUE(pouzite.contains(st)) << "a column no DN maps to";
            if (r == 3) {
                EXPECT_EQ(text, s);
            } else if (r == 4 || r == 5) {
                // One diameter such as 160, or a pair such as 60/100.
                EXPECT_TRUE(QRegularExpression(u("^\\d{2,3}(/\\d{3})?$")).match(text).hasMatch());
            } else if (riadokSCislom(s, r)) {
                EXPECT_TRUE(jeCislo(text));
            } else {
                // What is left must be a catalogue code, spelled exactly, since the hash compares
                // whole strings with case.
                EXPECT_TRUE(kat.contains(text)) << "missing in the catalogue";
            }
        }
        // The opposite direction: a column that a DN leads to must have its diameter in row 4.
        for (int st : pouzite)
            EXPECT_TRUE(bunky.count({st, 4})) << "column " << st << " has no DN";
    }
}

TEST_F(Data, EveryComponentOfAFamilyIsOfferedForSomeDiameter)
{
    // The mask rows the component activation binds, per family.
    const QList<int> nerez = {6,  7,  8,  9,   10,  11,  12,  15,  16,  17,  18, 19, 20, 21, 22,
                              24, 25, 26, 27,  28,  29,  30,  35,  37,  39,  40, 41, 43, 45, 46,
                              47, 48, 49, 50,  52,  55,  56,  57,  58,  60,  61, 62, 63, 64, 65,
                              67, 68, 70, 71,  72,  73,  74,  75,  76,  77,  78, 92, 93, 94, 95,
                              96, 97, 98, 102, 107, 108, 109, 110, 111, 112, 113};
    // The lists differ between the families, so a row bound for one must be added to that family's
    // list and not to both.
    const QList<int> keramika = {
        6,   7,   8,   9,   10,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,
        24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  40,  41,
        43,  44,  46,  47,  49,  50,  55,  56,  57,  58,  63,  67,  68,  70,  71,  72,
        74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  92,  93,  94,  95,  100, 101,
        102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};
    for (const auto &[systemy, riadky] :
         {std::pair{kNerez, nerez}, std::pair{kKeramika, keramika}}) {
        // Collects the rows of the whole family before testing. One filled cell in one system is
        // enough, so a row fails only when it is empty for all diameters of the family.
        QSet<int> viazane;
        for (const QString &s : systemy)
            for (const auto &[pozicia, text] : maska(s))
                if (pozicia.first >= 8 && pozicia.first <= 27)
                    viazane.insert(pozicia.second);
        for (int r : riadky)
            EXPECT_TRUE(viazane.contains(r)) << systemy.first().toStdString() << " row " << r;
    }
}

TEST_F(Data, RunningMetreElementsHaveTheLengthsTheCalculationDividesBy)
{
    const auto &kat = katalog();
    // (rows, catalogue column) the running metres read as whole millimetres.
    struct Pravidlo
    {
        // Ties mask rows to the catalogue field that gives the length of their elements. stlpec
        // counts from 1, as the rows of katalog() do.
        QStringList systemy;
        std::vector<int> riadky;
        int stlpec;
    };
    // The same row can need another field in another system: row 9 uses field 22 in the first
    // family but field 25 for VENTA. For TRIA 150 the path is mask column 13, row 6, the code
    // found there, then field 22 of that code.
    const std::vector<Pravidlo> pravidla = {
        {kNerez, {6, 7, 8, 9}, 22},
        {{"OMNA", "OMNA NOBILA", "PYRA", "PYRA STEEL", "VENTA", "OMNA-VENTA", "KERAMA"}, {15}, 22},
        {{"OMNA", "OMNA NOBILA", "OMNA-VENTA", "KERAMA"}, {16}, 23},
        {{"VENTA"}, {9}, 25},
        {{"OMNA-VENTA"}, {10}, 26},
        {{"NOBILA STEEL"}, {109, 110, 111, 112}, 22},
    };
    for (const auto &pr : pravidla) {
        for (const QString &s : pr.systemy) {
            const auto bunky = maska(s);
            for (const auto &[dn, st] : dnStlpce().at(s)) {
                for (int r : pr.riadky) {
                    // An empty cell is passed over here; whether it may be empty is decided by
                    // EveryDnHasTheStraightRunItsCalculationFills.
                    const auto it = bunky.find({st, r});
                    if (it == bunky.end())
                        continue;
                    // An unknown code gives an empty list and then an empty text, which fails like
                    // a zero does. The value is a divisor, so zero must not pass.
                    EXPECT_TRUE(jeCeleKladne(kat.value(it->second).value(pr.stlpec)))
                        << s.toStdString() << " DN " << dn.toStdString() << " row " << r << " "
                        << it->second.toStdString();
                }
            }
        }
    }
}

TEST_F(Data, EveryDnHasTheStraightRunItsCalculationFills)
{
    // Rows the running metres need with the factory settings of the basic panel.
    const auto potrebne = [](const QString &s, const QString &dn, bool dva, bool rovnake) {
        // dva says that there is a second diameter, rovnake that both are the same; rovnake counts
        // only when dva is true.
        std::vector<int> r;
        if (kNerez.contains(s)) {
            r = {6, 7, 8};
            if (s == u("FLEXA") && QStringList{"130", "150", "180", "200"}.contains(dn))
                r.push_back(9); // the double-wall pipe of the TWINNA connection
        } else if (s == u("NOBILA STEEL")) {
            // A single diameter needs row 7 and a pair row 116. Two different ones, such as 160
            // and 180, also need 110, 112 and 114, because the rows of the first cannot serve the
            // second.
            r = {6, 109, 111, 113, 115};
            if (!dva)
                r.push_back(7);
            if (dva)
                r.push_back(116);
            if (dva && !rovnake)
                r.insert(r.end(), {110, 112, 114});
        } else if (s == u("KERAMA")) {
            // Rows 7 and 105 depend on the DN text itself, so 140/140 asks for them and
            // 140/140-160/160 does not.
            r = {9, 15};
            if (dva)
                r.insert(r.end(), {6, 10, 16});
            else
                r.push_back(100); // the block type ticked at start
            if (QStringList{"140/140", "160/160", "180/180"}.contains(dn))
                r.insert(r.end(), {7, 105});
        } else {
            // Row 16 is needed once the diameters differ. OMNA-VENTA needs it for equal ones too,
            // so 140140 asks for row 16 there but not in OMNA.
            r = {6, 15};
            if (dva && (!rovnake || s == u("OMNA-VENTA")))
                r.push_back(16);
            if (!dva && QStringList{"OMNA", "OMNA NOBILA", "VENTA"}.contains(s))
                r.push_back(7); // the variant with a ventilation shaft
        }
        return r;
    };
    for (const QString &s : vsetkySystemy()) {
        const auto bunky = maska(s);
        for (const auto &[dn, st] : dnStlpce().at(s)) {
            const QString dn1 = bunky.count({st, 4}) ? bunky.at({st, 4}) : QString();
            const QString dn2 = bunky.count({st, 5}) ? bunky.at({st, 5}) : QString();
            // A filled row 5 alone is not enough: TRIA has a second number there as well, as the
            // reduction test shows, and must not be treated as a pair.
            const bool dva = !dn2.isEmpty() && !kNerez.contains(s);
            for (int r : potrebne(s, dn, dva, dn1 == dn2))
                EXPECT_TRUE(bunky.count({st, r}))
                    << s.toStdString() << " DN " << dn.toStdString() << " row " << r;
        }
    }
}

// Covers both sources of the DN box, the DN_ files and the fixed lists. An offered text must have
// a column, and that column must have its diameter in row 4.
TEST_F(Data, DnListsOfferOnlyDiametersTheMasksBuild)
{
    for (const QString &s : vsetkySystemy()) {
        SCOPED_TRACE(s.toStdString());
        const QString subor = u("settings\\DN_") + s + u(".txt");
        ASSERT_TRUE(existujePresne(subor));
        const QStringList zoznam = riadky(subor);
        ASSERT_FALSE(zoznam.isEmpty());
        const auto bunky = maska(s);
        for (const QString &dn : zoznam) {
            // Must stop the test on an unknown DN, because at() on the next line would throw.
            ASSERT_TRUE(dnStlpce().at(s).count(dn)) << dn.toStdString();
            EXPECT_TRUE(bunky.count({dnStlpce().at(s).at(dn), 4})) << dn.toStdString();
        }
    }
    // No separate check for the column here: a text missing in dnStlpce() makes at() throw, which
    // also fails the test.
    for (const auto &[s, zoznam] : pevneZoznamy()) {
        const auto bunky = maska(s);
        for (const QString &dn : zoznam)
            EXPECT_TRUE(bunky.count({dnStlpce().at(s).at(dn), 4}))
                << s.toStdString() << " " << dn.toStdString();
    }
}

TEST_F(Data, ReductionChoosersAlwaysFindAnElement)
{
    const auto &kat = katalog();
    const QStringList tria = riadky(u("settings\\tria red dn3.txt"));
    ASSERT_FALSE(tria.isEmpty());
    for (const QString &s : {u("TRIA"), u("TRIA DARA"), u("TRIA-RAL")}) {
        const auto bunky = maska(s);
        for (const auto &[dn, st] : dnStlpce().at(s)) {
            // Built from rows 4 and 5 as two sizes of three digits, for example 150/200.
            const QString z = bunky.at({st, 4}) + u("/") + bunky.at({st, 5});
            // The positions used in the fallback hold only for seven characters, so another length
            // ends the test.
            ASSERT_EQ(z.size(), 7);
            for (const QString &na : tria) {
                ASSERT_EQ(na.size(), 7);
                for (const QString &typ : {u("I"), u("II")}) {
                    if (kat.contains(u("RDD") + z + u("/") + na + u(" - ") + typ))
                        continue;
                    // The fallback: the same type and the larger size's part.
                    const bool zvacsenie = na.left(3).toInt() > z.left(3).toInt();
                    const QString cast = zvacsenie ? na : z;
                    // Positions counted from 1: RDD takes 1 to 3, the first size 4 to 10, the
                    // slash 11, and the second size begins at 12. For 150/200 to 180/230 the
                    // larger 180/230 is sought at 12; when the first numbers are equal, z is
                    // sought at 4.
                    const int pozicia = zvacsenie ? 12 : 4;
                    bool najdene = false;
                    for (auto it = kat.begin(); it != kat.end() && !najdene; ++it) {
                        const QString &k = it.key();
                        // The separator belongs to the ending, otherwise a code of type II would
                        // also pass for type I.
                        najdene = k.startsWith(u("RDD")) && k.endsWith(u(" - ") + typ) &&
                                  k.mid(pozicia - 1, 7) == cast;
                    }
                    EXPECT_TRUE(najdene) << s.toStdString() << " " << z.toStdString() << " -> "
                                         << na.toStdString() << " " << typ.toStdString();
                }
            }
        }
    }
    // Weaker than the check above: for a size in these lists one element is enough, from whichever
    // MONA diameter and of whichever of the four types.
    for (const QString &zn : {u("R"), u("S")}) {
        const QStringList zoznam = riadky(u("settings\\mona red dn3 ") + zn + u(".txt"));
        ASSERT_FALSE(zoznam.isEmpty());
        for (const QString &na : zoznam) {
            bool niektora = false;
            for (const auto &[dn, st] : dnStlpce().at(u("MONA")))
                for (const QString &typ : {u("I"), u("II"), u("III"), u("IV")})
                    niektora =
                        niektora || kat.contains(u("RD") + dn + u("/") + na + u(" - ") + typ);
            EXPECT_TRUE(niektora) << zn.toStdString() << " " << na.toStdString();
        }
    }
}

TEST_F(Data, PicturesTheProgramLoadsExistWithTheirExactNames)
{
    // Names built from a system and a suffix are written out in full, so a new system or variant
    // needs its entries added by hand.
    QStringList mena = {
        // System logos: "FUMORA " + system + picture suffix + " v1.bmp", also on reopening.
        "FUMORA TRIA v1.bmp", "FUMORA TRIA DARA v1.bmp", "FUMORA TRIA-RAL v1.bmp",
        "FUMORA MONA v1.bmp", "FUMORA GASA v1.bmp", "FUMORA AERA v1.bmp", "FUMORA OVALA v1.bmp",
        "FUMORA FLEXA v1.bmp", "FUMORA OMNA v1.bmp", "FUMORA OMNA IS v1.bmp",
        "FUMORA OMNA II v1.bmp", "FUMORA OMNA NOBILA v1.bmp", "FUMORA OMNA NOBILA IS v1.bmp",
        "FUMORA OMNA NOBILA II v1.bmp", "FUMORA PYRA v1.bmp", "FUMORA PYRA STEEL v1.bmp",
        "FUMORA NOBILA STEEL v1.bmp", "FUMORA KERAMA v1.bmp", "FUMORA KERAMA IS v1.bmp",
        "FUMORA KERAMA II v1.bmp", "FUMORA VENTA v1.bmp", "FUMORA VENTA IS v1.bmp",
        "FUMORA OMNA-VENTA v1.bmp",
        // Button pictures of the system choice.
        "FUMORA OMNA I v1.bmp", "FUMORA OMNA NOBILA I v1.bmp", "FUMORA PYRA I v1.bmp",
        "FUMORA PYRA STEEL I v1.bmp", "FUMORA NOBILA STEEL 1.bmp", "FUMORA NOBILA STEEL 1L.bmp",
        "FUMORA NOBILA STEEL 2.bmp", "FUMORA VENTA I v1.bmp",
        // Exploded views: the system choice and the hover over the buttons.
        "rozt_TRIA.jpg", "rozt_TRIA DARA.jpg", "rozt_TRIA-RAL.jpg", "rozt_MONA.jpg",
        "rozt_GASA.jpg", "rozt_AERA.jpg", "rozt_OVALA.jpg", "rozt_FLEXA.jpg", "rozt_OMNA.jpg",
        "rozt_OMNA IS.jpg", "rozt_OMNA II.jpg", "rozt_OMNA NOBILA.jpg", "rozt_OMNA NOBILA IS.jpg",
        "rozt_OMNA NOBILA II.jpg", "rozt_PYRA.jpg", "rozt_PYRA STEEL.jpg", "rozt_NOBILA STEEL.jpg",
        "rozt_KERAMA.jpg", "rozt_KERAMA IS.jpg", "rozt_KERAMA II.jpg", "rozt_VENTA.jpg",
        "rozt_VENTA IS.jpg", "rozt_OMNA-VENTA.jpg", "rozt_OMNA I.jpg", "rozt_OMNA NOBILA I.jpg",
        "rozt_OMNA IS I.jpg", "rozt_OMNA II I.jpg", "rozt_VENTA I.jpg", "rozt_VENTA IS I.jpg",
        "rozt_OMNA-VENTA I.jpg",
        // Reduction choosers, the maker's logo and the start picture.
        "TRIA red 1.jpg", "MONA red 2.jpg", "FUMORA logo.bmp", "FUMORA uvod.jpg"};
    const QStringList obr = QDir(p.subor(QStringLiteral("obr"))).entryList(QDir::Files);
    for (const QString &m : mena) {
        SCOPED_TRACE(m.toStdString());
        // Compared with the listing and not by opening the file, which would hide a difference in
        // case on some systems.
        ASSERT_TRUE(obr.contains(m));
        // The file must also decode as a picture: QImage is null for damaged content or a format
        // it does not know.
        EXPECT_FALSE(QImage(p.subor(u("obr\\") + m)).isNull());
    }
    // The size limits apply to all files in the folder, also to those not named above: under 64
    // KiB for one and under 6 MiB together.
    qint64 spolu = 0;
    for (const QString &m : obr) {
        const qint64 velkost = QFileInfo(p.subor(u("obr\\") + m)).size();
        EXPECT_LT(velkost, 64 * 1024) << m.toStdString();
        spolu += velkost;
    }
    EXPECT_LT(spolu, 6 * 1024 * 1024);
}

TEST_F(Data, SampleQuotesHoldASpecificationThatAddsUp)
{
    const QStringList ponuky =
        QDir(p.subor(QStringLiteral("ponuky"))).entryList({QStringLiteral("*.fcp")}, QDir::Files);
    ASSERT_FALSE(ponuky.isEmpty());
    for (const QString &meno : ponuky) {
        SCOPED_TRACE(meno.toStdString());
        const QStringList r = riadky(u("ponuky\\") + meno);
        // The cells are read from index 6 on, after the leading lines, so a shorter file has no
        // usable content.
        ASSERT_GT(r.size(), 7);
        EXPECT_EQ(r.at(0), u("|"));
        // Cells as the grid file reader takes them: column|row|text.
        QHash<QPair<int, int>, QString> bunky;
        for (qsizetype i = 6; i < r.size(); ++i) {
            const QString &l = r.at(i);
            // Lines for row and column settings, and those without a bar, carry no cell.
            if (l.startsWith(u("Row")) || l.startsWith(u("Column")) || !l.contains(u("|")))
                continue;
            bool ok1 = false, ok2 = false;
            const int c = l.section(u("|"), 0, 0).toInt(&ok1);
            const int rr = l.section(u("|"), 1, 1).toInt(&ok2);
            ASSERT_TRUE(ok1 && ok2) << l.toStdString();
            // Everything after the second bar is the text, so a bar inside it survives: "2|5|a|b"
            // is column 2, row 5, text "a|b".
            bunky.insert({c, rr}, l.section(u("|"), 2));
        }
        // One more than the number of priced rows, since the sum below runs from 1 to R - 1. With
        // R below 2 there would be nothing to add up.
        const int R = bunky.value({3, 110}).toInt();
        ASSERT_GT(R, 1);
        // The grid size in the second line follows from R: with R = 4 it must read 124|50.
        EXPECT_EQ(r.at(1), QString::number(R + 120) + u("|50"));
        EXPECT_EQ(bunky.value({4, 110}), u("25"));
        EXPECT_TRUE(vsetkySystemy().contains(bunky.value({2, 102})));
        double sucet = 0;
        for (int riadok = 1; riadok < R; ++riadok) {
            // The prices stand in column 7 from row 112 on; with R = 4 these are rows 112 to 114.
            // A missing cell gives an empty text and fails jeCislo.
            QString cena = bunky.value({2 + 5, 111 + riadok});
            ASSERT_TRUE(jeCislo(cena)) << riadok;
            sucet += cena.replace(u(","), u(".")).toDouble();
        }
        // The total is found by its label in column 2, rows 3 to 39, with the value beside it in
        // column 3. Without the label the text stays empty and counts as 0, which does not match a
        // positive sum.
        QString material;
        for (int i = 3; i < 40; ++i)
            if (bunky.value({2, i}) == u("cena_material"))
                material = bunky.value({3, i});
        // Half a cent of tolerance absorbs the error of adding binary fractions, but not a price
        // that is off by a cent.
        EXPECT_NEAR(material.replace(u(","), u(".")).toDouble(), sucet, 0.005);
    }
}

TEST_F(Data, VersionFilesAndManualComeWithTheInstallation)
{
    for (const char *s : {"settings\\ver_fumora.fpl", "settings\\ver_dat.fpl"}) {
        const QStringList r = riadky(QLatin1String(s));
        // Exactly one line is allowed, and it must be a plain number such as jeCislo accepts.
        ASSERT_EQ(r.size(), 1) << s;
        EXPECT_TRUE(jeCislo(r.first())) << s;
    }
    // PDF files begin with this signature, so an empty or replaced manual is noticed.
    EXPECT_TRUE(bajty(QStringLiteral("settings\\manual.pdf")).startsWith("%PDF-"));
    // The program writes these itself; an installed copy would skip the first-run dialogs.
    EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings\\set_n1.fpl"))));
    EXPECT_FALSE(QFile::exists(p.subor(QStringLiteral("settings\\u1.dhl"))));
}
