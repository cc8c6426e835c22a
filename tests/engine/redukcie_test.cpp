// The reduction configurator: exact codes, the TRIA fallback search at the
// from- and the to-part, sizes that are not numbers, and the MONA make.

#include "engine/redukcie.h"
#include "tests/engine/katalog.h"

namespace fumora {
namespace {

using test::prvok;

// Starts each test from the same seven-row catalogue, whose row order matters because the fallback
// offers the first match. Codes are cut by position, counted from 1: in "RDD150/250/200/300 - I"
// the from-part is characters 4 to 10 and the to-part 12 to 18, which is where the 4 and 12 used
// below come from.
class Redukcie : public test::Aplikacia_test
{
protected:
    void SetUp() override
    {
        nacitaj({test::hlavicky(),
                 prvok(QStringLiteral("RDD150/250/200/300 - I"), QStringLiteral("Rozšírenie")),
                 // Same to-part, other type: never a fallback for type II.
                 prvok(QStringLiteral("RDD160/260/300/400 - I")),
                 prvok(QStringLiteral("RDD180/280/300/400 - II"), QStringLiteral("Prvá")),
                 prvok(QStringLiteral("RDD200/300/300/400 - II"), QStringLiteral("Druhá")),
                 prvok(QStringLiteral("RDD300/400/200/300 - I"), QStringLiteral("Redukcia")),
                 prvok(QStringLiteral("RD150/130 - III"), QStringLiteral("Mona S"))});
    }

    // Chooses the sizes and type of the TRIA configurator and raises the
    // to-size's click.
    void vyber_tria(const QString &od, const QString &na, const QString &typ)
    {
        // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on, so its
        // later expectations may fail as a consequence.
        TFUMORA_systems &o = okno();
        o.otvoreny_system = QStringLiteral("TRIA");
        o.dR_DN1.setText(od);
        o.dR_DN3.setText(na);
        o.dCB_RTYP.setItems({QStringLiteral("I"), QStringLiteral("II")});
        o.dCB_RTYP.setText(typ);
        ASSERT_TRUE(o.dR_DN3.OnClick);
        o.dR_DN3.OnClick();
    }
};

// Each case compares three texts: the hint of d_red1 is the catalogue code that was found, its
// caption joins the found element's name with the requested code, and i_red1 carries the requested
// code alone. With a fallback the first two name different codes: "RDD180/280/300/400 - II" is
// offered for "RDD150/250/300/400 - II".
TEST_F(Redukcie, TriaPonukneNajdenyPrvok)
{
    const struct
    {
        const char *od, *na, *typ;
        const char *hint;    // d_red1's hint: the element offered
        const char *caption; // its name and the requested code
    } pripady[] = {
        // Exact code.
        {"150/250", "200/300", "I", "RDD150/250/200/300 - I", "Rozšírenie RDD150/250/200/300 - I"},
        // Enlargement without the exact code: the first with the to-part at 12.
        {"150/250", "300/400", "II", "RDD180/280/300/400 - II", "Prvá RDD150/250/300/400 - II"},
        // Reduction: the from-part at 4 (RDD200/300/300/400 holds it at 12 only).
        {"300/400", "150/250", "I", "RDD300/400/200/300 - I", "Redukcia RDD300/400/150/250 - I"},
        // Same size counts as a reduction.
        {"300/400", "300/400", "I", "RDD300/400/200/300 - I", "Redukcia RDD300/400/300/400 - I"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.od) + " -> " + p.na + " " + p.typ);
        TFUMORA_systems &o = okno();
        // Hidden and disabled again before every case, so that the expectations below show what
        // this click did and not what the previous case left.
        o.d_red1.setEnabled(false);
        o.d_red1.Hide();
        o.dCB_red1.Hide();
        vyber_tria(QString::fromUtf8(p.od), QString::fromUtf8(p.na), QString::fromUtf8(p.typ));
        EXPECT_EQ(o.d_red1.Hint(), QString::fromUtf8(p.hint));
        EXPECT_EQ(o.d_red1.Caption(), QString::fromUtf8(p.caption));
        EXPECT_TRUE(o.d_red1.Visible());
        EXPECT_TRUE(o.d_red1.Enabled());
        EXPECT_TRUE(o.dCB_red1.Visible());
        EXPECT_EQ(o.i_red1.Hint(), QStringLiteral("RDD") + QString::fromUtf8(p.od) + "/" +
                                       QString::fromUtf8(p.na) + " - " + QString::fromUtf8(p.typ));
    }
    // Offering a fallback instead of the exact code raises no message.
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(Redukcie, TriaBezPrvkuSkryjeRedukciu)
{
    // A successful choice comes first, so that the hiding checked below is a real change of state.
    vyber_tria(QStringLiteral("150/250"), QStringLiteral("200/300"), QStringLiteral("I"));
    ASSERT_TRUE(okno().d_red1.Visible());

    // 100/200 to 110/210 is an enlargement, so the to-part decides, and no row holds "110/210".
    vyber_tria(QStringLiteral("100/200"), QStringLiteral("110/210"), QStringLiteral("II"));
    TFUMORA_systems &o = okno();
    EXPECT_FALSE(o.d_red1.Visible());
    EXPECT_FALSE(o.d_red1.Enabled());
    EXPECT_TRUE(o.d_red1.Caption().isEmpty());
    EXPECT_TRUE(o.d_red1.Hint().isEmpty());
    EXPECT_FALSE(o.dCB_red1.Visible());
    // The requested code is still written when nothing was found.
    EXPECT_EQ(o.i_red1.Hint(), QStringLiteral("RDD100/200/110/210 - II"));
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(Redukcie, RozmerKtoryNieJeCisloOznamiANechaRedukciu)
{
    vyber_tria(QStringLiteral("150/250"), QStringLiteral("200/300"), QStringLiteral("I"));
    for (const char *na : {"x50/250", "", "1/2"}) {
        SCOPED_TRACE(na);
        // Each round expects exactly one message, so the previous round's has to go first.
        p.dialogy().vymaz();
        vyber_tria(QStringLiteral("150/250"), QString::fromUtf8(na), QStringLiteral("I"));
        EXPECT_EQ(spravy(), QStringList{QStringLiteral("Rozmer redukcie nie je platný: >") +
                                        QString::fromUtf8(na) + QStringLiteral("<")});
        // The rejected size leaves the offer of the first, valid choice in place, and it survives
        // all three rounds.
        EXPECT_EQ(okno().d_red1.Hint(), QStringLiteral("RDD150/250/200/300 - I"));
        EXPECT_TRUE(okno().d_red1.Visible());
    }
    p.dialogy().vymaz();
    // Now the from-size is wrong and the to-size valid: the message quotes whichever text failed,
    // and the error log gets it too.
    vyber_tria(QStringLiteral("ab0/250"), QStringLiteral("200/300"), QStringLiteral("II"));
    EXPECT_EQ(spravy(), QStringList{QStringLiteral("Rozmer redukcie nie je platný: >ab0/250<")});
    EXPECT_TRUE(chybovy_log().contains(QStringLiteral("ab0/250")));
}

TEST_F(Redukcie, ExistujeRedukciaTRIAPorovnavaSedemZnakov)
{
    // Starts at -1, which is neither a data row nor the 0 that stands for "not found", so a result
    // that was never written would show.
    int riadok = -1;
    EXPECT_TRUE(ExistujeRedukciaTRIA(katalog(), QStringLiteral("300/400"), QStringLiteral(" - II"),
                                     riadok, 12));
    // "RDD160/260/300/400 - I" stands earlier with the same to-part but is passed over for its
    // type.
    EXPECT_EQ(katalog().TAB1.Cells(3, riadok), QStringLiteral("RDD180/280/300/400 - II"));
    // A shorter fragment never equals seven characters.
    EXPECT_FALSE(ExistujeRedukciaTRIA(katalog(), QStringLiteral("300"), QStringLiteral(" - II"),
                                      riadok, 12));
    // A miss resets the row to 0 and does not keep the row of the earlier hit.
    EXPECT_EQ(riadok, 0);
    // "RD" codes are not the TRIA family's.
    EXPECT_FALSE(ExistujeRedukciaTRIA(katalog(), QStringLiteral("50/130 "),
                                      QStringLiteral(" - III"), riadok, 4));
    // Characters 4 to 10 of "RD150/130 - III" are exactly "50/130 " and the type agrees too, so
    // only the prefix explains this miss.
    EXPECT_EQ(riadok, 0);
}

TEST_F(Redukcie, MonaNacitaDoRozmeryPodlaVyrobyBezNahrady)
{
    // The letter in the file name is the first letter of the dCB_LS text chosen below; each line
    // of the file becomes one item of dR_DN3.
    p.zapis(QStringLiteral("settings\\mona red dn3 S.txt"), "130\r\n110\r\n");
    TFUMORA_systems &o = okno();
    o.otvoreny_system = QStringLiteral("MONA");
    o.dR_DN1.setText(QStringLiteral("150"));
    // Only "130" at first, so that "110" can come from nowhere but the file.
    o.dR_DN3.setItems({QStringLiteral("130")});
    o.dR_DN3.setText(QStringLiteral("130"));
    o.dCB_RTYP.setItems({QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III")});
    o.dCB_RTYP.setText(QStringLiteral("III"));
    o.dCB_LS.setText(QStringLiteral("S - Segmentová"));
    o.dCB_LS.OnClick();
    EXPECT_EQ(o.dR_DN3.Items(), (QStringList{QStringLiteral("130"), QStringLiteral("110")}));
    EXPECT_EQ(o.i_red1.Hint(), QStringLiteral("RD150/130 - III"));
    EXPECT_EQ(o.d_red1.Hint(), QStringLiteral("RD150/130 - III"));
    // "Mona S" is the catalogue name of the row, not a text put together from the chosen letter.
    EXPECT_EQ(o.d_red1.Caption(), QStringLiteral("Mona S RD150/130 - III"));
    EXPECT_TRUE(o.d_red1.Visible());

    // No fallback for MONA; a missing list file leaves the list.
    o.dCB_LS.setText(QStringLiteral("R - Lisovaná"));
    // "RD150/130 - I" is not in the catalogue. The type III row with the same sizes is not offered
    // in its place, and the reduction is hidden without a message.
    o.dCB_RTYP.setText(QStringLiteral("I"));
    o.dCB_LS.OnClick();
    EXPECT_EQ(o.dR_DN3.Items(), (QStringList{QStringLiteral("130"), QStringLiteral("110")}));
    EXPECT_FALSE(o.d_red1.Visible());
    EXPECT_TRUE(o.d_red1.Hint().isEmpty());
    EXPECT_TRUE(spravy().isEmpty());
}

// The sizes are valid ones for TRIA, so only the open system can stop the handler. The "X" set
// beforehand has to survive, and the empty hint of i_red1 shows that not even the requested code
// is composed.
TEST_F(Redukcie, InySystemNerobiNic)
{
    TFUMORA_systems &o = okno();
    o.otvoreny_system = QStringLiteral("OMNA");
    o.d_red1.setHint(QStringLiteral("X"));
    o.dR_DN1.setText(QStringLiteral("150/250"));
    o.dR_DN3.setText(QStringLiteral("200/300"));
    o.dCB_RTYP.OnClick();
    EXPECT_EQ(o.d_red1.Hint(), QStringLiteral("X"));
    EXPECT_TRUE(o.i_red1.Hint().isEmpty());
}

} // namespace
} // namespace fumora
