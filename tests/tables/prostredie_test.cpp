#include "tables/dialogy.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

using namespace fumora;

TEST(Prostredie, SystemPathsBecomeRealPathsBelowTheProgramFolder)
{
    test::ProgramovyPriecinok p;
    const struct
    {
        const char *zapis;
        const char *cesta;
    } pripady[] = {
        {"settings\\databaza.csv", "/settings/databaza.csv"},
        {"\\obr\\rozt_TRIA.jpg", "/obr/rozt_TRIA.jpg"},
        {"obr\\\\Logo.BMP", "/obr/Logo.BMP"},
        {"ponuky/CP 1.fcp", "/ponuky/CP 1.fcp"},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(p.prostredie().subor(QString::fromUtf8(c.zapis)),
                  p.cesta() + QString::fromUtf8(c.cesta))
            << c.zapis;
}

TEST(Prostredie, ScriptedDialogsRecordAndAnswer)
{
    test::ProgramovyPriecinok p;
    p.dialogy().odpovedz(Tlacidlo::No);
    p.dialogy().odpovedz(std::optional<QString>(QStringLiteral("heslo")));
    EXPECT_EQ(MessageDlg(p.prostredie(), QStringLiteral("Uložiť?"), DruhSpravy::Otazka,
                         {Tlacidlo::Yes, Tlacidlo::No}),
              Tlacidlo::No);
    EXPECT_EQ(InputBox(p.prostredie(), QStringLiteral("Heslo"), QStringLiteral("Zadajte heslo")),
              QStringLiteral("heslo"));
    ShowMessage(p.prostredie(), QStringLiteral("Hotovo"));
    EXPECT_EQ(p.dialogy().spravy(),
              QStringList({QStringLiteral("Uložiť?"), QStringLiteral("Hotovo")}));
    EXPECT_EQ(p.prostredie().dnes(), QDate(2026, 3, 5));
}

TEST(Kodovanie, Windows1250RoundTripAndSubstitute)
{
    ASSERT_TRUE(kodovanie_dostupne());
    EXPECT_EQ(do_cp1250(QStringLiteral("žlť €")), QByteArray("\x9e\x6c\x9d\x20\x80"));
    EXPECT_EQ(z_cp1250(QByteArray("\x9e\x6c\x9d\x20\x80")), QStringLiteral("žlť €"));
    // Neither the snowman nor the emoji (a surrogate pair) exists in the code page.
    EXPECT_EQ(do_cp1250(QStringLiteral("a☃b😀c")), QByteArray("a?b?c"));
}

TEST(Kodovanie, LinesEndAtCrLfCrOrLf)
{
    EXPECT_EQ(rozdel_riadky(QStringLiteral("a\r\nb\rc\nd\r\n")),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")}));
    EXPECT_EQ(rozdel_riadky(QStringLiteral("a\r\n\r\nb")),
              QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_TRUE(rozdel_riadky(QString()).isEmpty());
}
