/*
 * Checks how paths are resolved and dialogs are scripted in the test environment, then the
 * Windows-1250 codec and its line splitting. The first two tests get their environment from a
 * ProgramovyPriecinok, and answers have to be queued on dialogy() before the dialog that uses them
 * opens. The codec tests go from text to bytes and back. Splitting decoded text with rozdel_riadky
 * serves as the reference for the readers that walk the raw bytes, and the last test fixes that
 * reference itself.
 */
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
    // A leading backslash is dropped and a doubled one counts once, so obr\\Logo.BMP ends as
    // /obr/Logo.BMP with its letter case kept.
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
    // Three dialogs opened but two texts are listed: the InputBox prompt is not among spravy().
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

// Every byte against the published code page (the five bytes it leaves
// unused read as the C1 controls of the same value), and back.
TEST(Kodovanie, EveryByteDecodesAsTheCodePageAndEncodesBack)
{
    // Index i stands for byte 0x80 + i, 16 characters to a row: € is 0x80 and the no-break space
    // at 32 is 0xA0.
    const QString horna = QString::fromUtf8("€\u0081‚\u0083„…†‡\u0088‰Š‹ŚŤŽŹ"
                                            "\u0090‘’“”•–—\u0098™š›śťžź"
                                            "\u00a0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00ad®Ż"
                                            "°±˛ł´µ¶·¸ąş»Ľ˝ľż"
                                            "ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎ"
                                            "ĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
                                            "ŕáâăäĺćçčéęëěíîď"
                                            "đńňóôőö÷řůúűüýţ˙");
    // A character lost from the table would shift all later ones and let at() below run past the
    // end.
    ASSERT_EQ(horna.size(), 128);
    QByteArray bajty;
    QString ocakavane;
    for (int b = 0; b < 256; ++b) {
        bajty += char(b);
        ocakavane += b < 0x80 ? QChar(b) : horna.at(b - 0x80);
    }
    const QString text = z_cp1250(bajty);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(text.at(b), ocakavane.at(b)) << "byte " << b;
    EXPECT_EQ(do_cp1250(text), bajty);

    // Characters beside the code page's, near its ranges, become "?"; a
    // surrogate pair is one character.
    EXPECT_EQ(do_cp1250(QString::fromUtf8("\u00c0\u00ff\u02ff\u2015\u20ab\uffff")), "??????");
    // The pair D83D DE00 becomes one "?" and the lone low half DC00 another, so six units give
    // five bytes.
    const char16_t dvojica[] = {u'a', 0xD83D, 0xDE00, u'b', 0xDC00, u'c'};
    EXPECT_EQ(do_cp1250(QStringView(dvojica, 6)), "a?b?c");
    // Into a buffer already holding bytes, and into a text being reused.
    QByteArray buffer("x;");
    pridaj_cp1250(buffer, QString::fromUtf8("ťa"));
    // Split in two because "\x9da" would be read as one hex escape.
    EXPECT_EQ(buffer, "x;\x9d"
                      "a");
    QString znova = QStringLiteral("dlhší text");
    // Shares its data with znova, so the decoder has to detach before it writes or this copy would
    // change too.
    const QString zdielany = znova;
    z_cp1250(QByteArray("\x9e"), znova);
    EXPECT_EQ(znova, QString::fromUtf8("ž"));
    EXPECT_EQ(zdielany, QString::fromUtf8("dlhší text"));
}

TEST(Kodovanie, LinesOfBytesAreThoseOfTheText)
{
    // "\r\r\n\n" is CR, CR LF and LF, thus three empty lines; the empty array has none.
    for (const QByteArray &bajty : {QByteArray("a\r\nb\rc\nd\r\n"), QByteArray("a\r\n\r\nb"),
                                    QByteArray("\r\r\n\n"), QByteArray("\x9e"), QByteArray()}) {
        const QStringList ocakavane = rozdel_riadky(z_cp1250(bajty));
        QStringList riadky;
        for (RiadkyCp1250 r(bajty); r.dalsi();)
            riadky << r.riadok().toString();
        EXPECT_EQ(riadky, ocakavane) << bajty.toHex().constData();
        EXPECT_EQ(pocet_riadkov(bajty), ocakavane.size()) << bajty.toHex().constData();
    }
}

TEST(Kodovanie, LinesEndAtCrLfCrOrLf)
{
    // The last CR LF closes "d" and does not open a fifth, empty line.
    EXPECT_EQ(rozdel_riadky(QStringLiteral("a\r\nb\rc\nd\r\n")),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")}));
    EXPECT_EQ(rozdel_riadky(QStringLiteral("a\r\n\r\nb")),
              QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_TRUE(rozdel_riadky(QString()).isEmpty());
}
