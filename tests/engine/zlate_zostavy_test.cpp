// Builds, ticks and count changes on the bundled data give, cell by cell,
// what they gave before the rebuilds of one action were merged into one.

#include "tests/engine/zlate_zostavy.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

namespace fumora {
namespace {

// The order is kept apart because a QHash has none, and the test compares the order too.
struct Zlaty
{
    QStringList poradie;
    QHash<QString, QString> odtlacky; // case -> fingerprint
    QHash<QString, QString> texty;    // case -> whole text, for some
};

// A file that can't be opened gives an empty result, which the size check in the test turns into a
// failure.
Zlaty nacitaj_zlaty()
{
    Zlaty z;
    QFile f(QStringLiteral(FUMORA_ZLATE_ZOSTAVY));
    if (!f.open(QIODevice::ReadOnly))
        return z;
    const QString obsah = QString::fromUtf8(f.readAll());
    // The first "== " at a line start ends the fingerprint part; without one the whole file is
    // fingerprints.
    const qsizetype texty = obsah.indexOf(QStringLiteral("\n== "));
    for (const QString &r : obsah.left(texty < 0 ? obsah.size() : texty).split(QLatin1Char('\n'))) {
        if (r.isEmpty())
            continue;
        // Names contain spaces, so only the first space divides: "ab12 TL_KOMBI 160 3" is the
        // fingerprint "ab12" and the name "TL_KOMBI 160 3".
        const QString meno = r.mid(r.indexOf(QLatin1Char(' ')) + 1);
        z.poradie << meno;
        z.odtlacky.insert(meno, r.left(r.indexOf(QLatin1Char(' '))));
    }
    // Skipping the four characters of the first mark makes every piece start with its name.
    if (texty >= 0)
        for (const QString &t : obsah.mid(texty + 4).split(QStringLiteral("== "))) {
            const qsizetype nl = t.indexOf(QLatin1Char('\n'));
            z.texty.insert(t.left(nl), t.mid(nl + 1));
        }
    return z;
}

// The first line where two texts part.
std::string prva_zmena(const QString &bolo, const QString &je)
{
    const QStringList a = bolo.split(QLatin1Char('\n')), b = je.split(QLatin1Char('\n'));
    // value() gives an empty string past the end, so the surplus lines of the longer text are
    // compared with empty ones.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return ("line " + QString::number(i + 1) + "\n  was: " + a.value(i) +
                    "\n  now: " + b.value(i))
                .toStdString();
    return {};
}

TEST(ZlateZostavy, KazdyPripadAkoPredtym)
{
    const Zlaty z = nacitaj_zlaty();
    ASSERT_GT(z.poradie.size(), 500) << FUMORA_ZLATE_ZOSTAVY;
    test::ProgramovyPriecinok p{true};
    QStringList poradie;
    int zmenene = 0;
    // A name the file lacks looks up an empty fingerprint, which equals no real one, so a new case
    // counts as changed. Only the first ten differences are reported, but all are counted.
    test::zlate_zostavy(p.cesta(), [&](const QString &meno, const QString &text) {
        poradie << meno;
        if (test::odtlacok_pripadu(text) == z.odtlacky.value(meno))
            return;
        if (++zmenene > 10)
            return;
        ADD_FAILURE() << meno.toStdString() << " differs"
                      << (z.texty.contains(meno) ? ": " + prva_zmena(z.texty.value(meno), text)
                                                 : std::string());
    });
    EXPECT_EQ(zmenene, 0);
    // Finds cases that are no longer produced, which the callback never gets to see.
    EXPECT_EQ(poradie, z.poradie);
}

} // namespace
} // namespace fumora
