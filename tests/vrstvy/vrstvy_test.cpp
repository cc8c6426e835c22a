/*
 * Checks the source tree against a declared list of layers by reading the files as text. The list
 * is parsed into layers with their folders and the layers they link to, and the fixture turns it
 * into a map from folder to layer. One test compares the includes found in each folder with the
 * layers that folder may reach, another checks the order of the list itself, and the last one
 * checks how headers and bodies are spread over the folders.
 */
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Vrstva
{
    QString meno;
    QStringList priecinky;
    QStringList nizsie;
};

// "engine: engine -> okna", one line a layer, lowest first.
QList<Vrstva> citaj_vrstvy()
{
    QList<Vrstva> vrstvy;
    // A list that cannot be opened comes back empty, and SetUp turns that into a failure.
    QFile f(QStringLiteral(FUMORA_VRSTVY));
    if (!f.open(QIODevice::ReadOnly))
        return vrstvy;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString riadok = in.readLine();
        const qsizetype dvojbodka = riadok.indexOf(QLatin1Char(':'));
        const qsizetype sipka = riadok.indexOf(QLatin1String("->"));
        // Lines without both a colon and an arrow, such as blank ones, are skipped.
        if (dvojbodka < 0 || sipka < 0)
            continue;
        Vrstva v;
        v.meno = riadok.left(dvojbodka).trimmed();
        // For "engine: engine -> okna" the colon is at 6 and the arrow at 15, so the folders are
        // the 8 characters from 7 on and the lower layers begin at 17. A lowest layer has nothing
        // after the arrow and gets an empty list.
        v.priecinky =
            riadok.mid(dvojbodka + 1, sipka - dvojbodka - 1).split(u' ', Qt::SkipEmptyParts);
        v.nizsie = riadok.mid(sipka + 2).split(u' ', Qt::SkipEmptyParts);
        vrstvy << v;
    }
    return vrstvy;
}

// Source files of a folder of the tree (not below it), with their project includes.
QHash<QString, QStringList> zahrnutia(const QString &priecinok)
{
    // Matches only includes in quotation marks; system and library headers in angle brackets are
    // not checked.
    static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    QHash<QString, QStringList> vysledok;
    QDirIterator it(QStringLiteral(FUMORA_SOURCE_DIR "/") + priecinok,
                    {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QStringList inc;
        for (const QString &riadok : QString::fromUtf8(f.readAll()).split(u'\n')) {
            const auto m = re.match(riadok);
            if (m.hasMatch())
                inc << m.captured(1);
        }
        vysledok.insert(priecinok + u'/' + it.fileName(), inc);
    }
    return vysledok;
}

// "app/gui/x.h" gives "app/gui". A name without a slash gives an empty string, which belongs to no
// layer, so such an include fails the layer test.
QString priecinok_suboru(const QString &cesta)
{
    return cesta.section(u'/', 0, -2);
}

class Vrstvy : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running; with an empty list the loops would
    // pass without checking anything.
    void SetUp() override
    {
        vrstvy = citaj_vrstvy();
        ASSERT_FALSE(vrstvy.isEmpty()) << FUMORA_VRSTVY;
        for (const Vrstva &v : std::as_const(vrstvy))
            for (const QString &p : v.priecinky)
                vrstva_priecinka.insert(p, v.meno);
    }

    // The layer itself and every layer it reaches through its links.
    QSet<QString> dosah(const QString &meno) const
    {
        // Follows the links to any depth: if a links b and b links c, the result for a is all
        // three. A layer is added before its own links are followed, so a cycle in the list cannot
        // make this run forever.
        QSet<QString> d{meno};
        std::function<void(const QString &)> pridaj = [&](const QString &m) {
            for (const Vrstva &v : vrstvy)
                if (v.meno == m)
                    for (const QString &n : v.nizsie)
                        if (!d.contains(n)) {
                            d.insert(n);
                            pridaj(n);
                        }
        };
        pridaj(meno);
        return d;
    }

    QList<Vrstva> vrstvy;
    QHash<QString, QString> vrstva_priecinka;
};

TEST_F(Vrstvy, KazdaVrstvaZahrnaLenSebaANizsie)
{
    // The top, app/, sees every layer; below it each layer only what it links.
    int suborov = 0;
    for (const Vrstva &v : std::as_const(vrstvy)) {
        const QSet<QString> smie = dosah(v.meno);
        for (const QString &p : v.priecinky) {
            const auto subory = zahrnutia(p);
            suborov += int(subory.size());
            for (auto it = subory.begin(); it != subory.end(); ++it)
                for (const QString &inc : it.value()) {
                    const QString cielovy = priecinok_suboru(inc);
                    // Empty for a folder that no layer lists, so including from an undeclared
                    // folder is an error too.
                    const QString vrstva = vrstva_priecinka.value(cielovy);
                    EXPECT_TRUE(!vrstva.isEmpty() && smie.contains(vrstva))
                        << qPrintable(it.key()) << " -> " << qPrintable(inc) << ": a layer of "
                        << qPrintable(v.meno) << " may not include it";
                }
        }
    }
    // Guards against passing on nothing: with a wrong source path no file would be found and no
    // include compared.
    EXPECT_GT(suborov, 100);
}

TEST_F(Vrstvy, NizsieVrstvyUzSuDeklarovane)
{
    // Listed lowest first, each naming only layers above it in the list: no
    // cycle can be declared.
    QSet<QString> skor;
    for (const Vrstva &v : std::as_const(vrstvy)) {
        for (const QString &n : v.nizsie)
            EXPECT_TRUE(skor.contains(n)) << qPrintable(v.meno) << " -> " << qPrintable(n);
        // Added only after its own links were checked, so a layer that names itself fails as well.
        skor.insert(v.meno);
    }
}

TEST_F(Vrstvy, TeloHlavickyJeVJejPriecinku)
{
    // A header and its body live in one folder, and no two headers of the
    // program share a name.
    QStringList priecinky = vrstva_priecinka.keys();
    // These folders are not taken from the list of layers but must keep the same rule.
    priecinky << QStringLiteral("app") << QStringLiteral("app/gui") << QStringLiteral("app/cli");
    QHash<QString, QString> hlavicky; // file name -> folder
    QHash<QString, QString> tela;
    for (const QString &p : std::as_const(priecinky)) {
        QDirIterator it(QStringLiteral(FUMORA_SOURCE_DIR "/") + p,
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
        while (it.hasNext()) {
            it.next();
            const QFileInfo f = it.fileInfo();
            if (f.suffix() == QLatin1String("h")) {
                EXPECT_FALSE(hlavicky.contains(f.fileName()))
                    << qPrintable(f.fileName()) << " in " << qPrintable(p) << " and "
                    << qPrintable(hlavicky.value(f.fileName()));
                hlavicky.insert(f.fileName(), p);
            } else {
                tela.insert(f.completeBaseName(), p);
            }
        }
    }
    for (auto it = tela.begin(); it != tela.end(); ++it) {
        const QString h = it.key() + QStringLiteral(".h");
        // A body without a header of the same name is left out, as there is nothing to compare it
        // with.
        if (hlavicky.contains(h)) {
            EXPECT_EQ(hlavicky.value(h), it.value()) << qPrintable(h);
        }
    }
}

} // namespace
