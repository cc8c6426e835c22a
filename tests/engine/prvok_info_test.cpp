// The element info pop-up: component hover with "Informácie o prvku", show
// once and replace on the next component, a missing picture, the mask panels,
// and the system buttons' exploded views.

#include "engine/prvok_info.h"
#include "tests/engine/katalog.h"

#include <QImage>

namespace fumora {
namespace {

using test::riadok_katalogu;

// Builds one catalogue row holding just the columns the pop-up reads. For K1 the label text comes
// from column 8 (name), 17 (price) and 4 (description), and column 19 names the picture file,
// which is looked up under obr.
QString element(const char *kod, const char *nazov, const char *obrazok)
{
    return riadok_katalogu({{3, QString::fromUtf8(kod)},
                            {4, QStringLiteral("Popis ") + QString::fromUtf8(kod)},
                            {8, QString::fromUtf8(nazov)},
                            {17, QStringLiteral("12,50")},
                            {19, QString::fromUtf8(obrazok)}});
}

class PrvokInfo : public test::Aplikacia_test
{
protected:
    // Each control's hint carries the catalogue code to look up, so the hints tie the hovered
    // controls to the rows loaded here.
    void SetUp() override
    {
        // The picture named for K3 is never written to disk; the missing-picture test depends on
        // that.
        nacitaj({test::hlavicky(), element("K1", "Konzola", "k1.png"),
                 element("K2", "Miska", "k2.png"), element("K3", "Bez obrázka", "chyba.png")});
        obrazok(QStringLiteral("obr\\k1.png"), 200, 150);
        obrazok(QStringLiteral("obr\\k2.png"), 200, 150);
        TFUMORA_systems &o = okno();
        o.d_konzola.setHint(QStringLiteral("K1"));
        o.d_miska1.setHint(QStringLiteral("K2"));
        o.d_red1.setHint(QStringLiteral("K3"));
        o.d_sifon_DN1.setHint(QStringLiteral("K2")); // shares the handler, shows nothing
        // Component hover works only while this box is ticked, so tests start with it on and
        // switch it off themselves.
        o.OBR_show.setChecked(true);
    }

    void obrazok(const QString &relativna, int sirka, int vyska)
    {
        QImage i(sirka, vyska, QImage::Format_RGB32);
        i.fill(Qt::darkGray);
        // A fatal assertion in a helper leaves only the helper, so after a failed save the test
        // still runs on and may fail again further down.
        ASSERT_TRUE(i.save(p.subor(relativna), "PNG"));
    }
    TPrvok_info &info() { return *app.Prvok_info; }
    static void nad(TOvladac &o) { o.OnMouseMove(5, 5); }
    static void prec(TOvladac &o) { o.OnMouseLeave(); }
};

TEST_F(PrvokInfo, KomponentUkazePrvokZKatalogu)
{
    nad(okno().d_konzola);
    TPrvok_info &i = info();
    EXPECT_TRUE(i.Visible());
    EXPECT_TRUE(i.zobrazeny);
    EXPECT_EQ(i.LA_TEXT2.Caption(), QStringLiteral("K1"));
    EXPECT_EQ(i.LA_TEXT3.Caption(), QStringLiteral("Konzola\r\n Eur: 12,50\r\nPopis K1"));
    EXPECT_EQ(i.Image1.Picture(), p.subor(QStringLiteral("obr\\k1.png")));
    EXPECT_TRUE(i.Image1.Visible());
    EXPECT_TRUE(i.Button1.Visible());
    // The picture keeps its own size of 200 x 150 at offset 1,1, and the window adds 3 to each
    // dimension: 203 x 153.
    EXPECT_EQ(QRect(i.Image1.Left(), i.Image1.Top(), i.Image1.Width(), i.Image1.Height()),
              QRect(1, 1, 200, 150));
    EXPECT_EQ(QRect(i.Left(), i.Top(), i.Width(), i.Height()), QRect(915, 10, 203, 153));
    EXPECT_EQ(okno().nazov_prvku2, QStringLiteral("K1"));
    EXPECT_TRUE(spravy().isEmpty());

    // The "x" closes it.
    i.Button1.OnClick();
    EXPECT_FALSE(i.Visible());
    EXPECT_FALSE(i.zobrazeny);
}

TEST_F(PrvokInfo, BezZaskrtnutiaNicNeukaze)
{
    okno().OBR_show.setChecked(false);
    // The odd position makes a stray move visible: with the box unticked the handler must not even
    // place the window, which otherwise jumps to 915,10.
    info().setBounds(1, 2, 300, 250);
    nad(okno().d_konzola);
    EXPECT_FALSE(info().Visible());
    EXPECT_TRUE(okno().nazov_prvku2.isEmpty());
    EXPECT_EQ(QPoint(info().Left(), info().Top()), QPoint(1, 2));
}

TEST_F(PrvokInfo, UkazeRazANahradiDalsimKomponentom)
{
    TFUMORA_systems &o = okno();
    TPrvok_info &i = info();
    nad(o.d_konzola);
    // Further moves over the same component leave the window alone.
    i.LA_TEXT2.setCaption(QString());
    // The caption was emptied by hand, so a second lookup would show up as K1 coming back.
    nad(o.d_konzola);
    EXPECT_TRUE(i.LA_TEXT2.Caption().isEmpty());

    // Closed, the same element does not come back without another in between.
    i.Button1.OnClick();
    prec(o.d_konzola);
    // Leaving and entering again is not enough, because the remembered code is still K1.
    nad(o.d_konzola);
    EXPECT_FALSE(i.Visible());

    // Leaving one component and entering the next replaces the element.
    nad(o.d_miska1);
    EXPECT_TRUE(i.Visible());
    EXPECT_EQ(i.LA_TEXT2.Caption(), QStringLiteral("K2"));
    prec(o.d_miska1);
    // K1 may return now, since K2 was shown in between.
    nad(o.d_konzola);
    EXPECT_EQ(i.LA_TEXT2.Caption(), QStringLiteral("K1"));
    EXPECT_EQ(i.Image1.Picture(), p.subor(QStringLiteral("obr\\k1.png")));

    // A control outside the list only moves the window.
    prec(o.d_konzola);
    // Moves the window away from its usual place, so that the position checked below can only come
    // from the hover.
    i.setBounds(0, 0, 203, 153);
    nad(o.d_sifon_DN1);
    EXPECT_EQ(i.LA_TEXT2.Caption(), QStringLiteral("K1"));
    EXPECT_EQ(QPoint(i.Left(), i.Top()), QPoint(915, 10));
}

// The code is remembered and the labels are filled even when the picture cannot be loaded; only
// the window and the image stay hidden.
TEST_F(PrvokInfo, ChybajuciObrazokSkryjeOkno)
{
    nad(okno().d_red1);
    TPrvok_info &i = info();
    EXPECT_FALSE(i.Visible());
    EXPECT_FALSE(i.Image1.Visible());
    EXPECT_EQ(i.LA_TEXT2.Caption(), QStringLiteral("K3"));
    EXPECT_EQ(okno().nazov_prvku2, QStringLiteral("K3"));

    // The next element with a picture shows it again.
    prec(okno().d_red1);
    nad(okno().d_konzola);
    EXPECT_TRUE(i.Visible());
    EXPECT_TRUE(i.Image1.Visible());
}

TEST_F(PrvokInfo, NeznamyKodOznamiKazduVyhladavku)
{
    okno().d_konzola.setHint(QStringLiteral("NIE"));
    nad(okno().d_konzola);
    // One hover asks for several columns and each failed lookup reports on its own, so four equal
    // messages are expected. Three of the failed texts are visible in the caption checked next.
    EXPECT_EQ(spravy(), QStringList(4, QStringLiteral("Chyba: nenašiel:NIE")));
    EXPECT_EQ(info().LA_TEXT3.Caption(),
              QStringLiteral("Prvok neexistuje.\r\n Eur: Prvok neexistuje.\r\nPrvok neexistuje."));
    EXPECT_FALSE(info().Visible());
}

TEST_F(PrvokInfo, PanelMaskyZatvoriOknoLenHnedPoOtvoreni)
{
    TFUMORA_systems &o = okno();
    nad(o.d_konzola);
    // No leave event came after the component opened the window, so the panel closes it.
    nad(o.MASKA_panel_nerez_zalozenie);
    EXPECT_FALSE(info().Visible());
    EXPECT_FALSE(info().zobrazeny);

    prec(o.d_konzola);
    nad(o.d_miska1);
    prec(o.d_miska1);
    // Here the component was left before the panel was entered, and the window stays open.
    nad(o.SPC_SC_sucasti_nerez);
    EXPECT_TRUE(info().Visible());
}

TEST_F(PrvokInfo, VsetkyPrvkySInformaciouMajuObsluhu)
{
    // Pins the size of the list, so adding or dropping a control there must be matched here.
    EXPECT_EQ(prvky_s_informaciou().size(), 93);
    for (const QString &meno : prvky_s_informaciou()) {
        const TOvladac *c = okno().ovladac(meno);
        // Fatal on purpose: the next two lines dereference the pointer, so an unknown name has to
        // end the test.
        ASSERT_TRUE(c) << meno.toStdString();
        EXPECT_TRUE(c->OnMouseMove) << meno.toStdString();
        EXPECT_TRUE(c->OnMouseLeave) << meno.toStdString();
    }
}

// First checks the mapping from button to picture path, then the window's behaviour for one system
// whose picture exists and one whose picture does not.
TEST_F(PrvokInfo, TlacidloSystemuUkazeRozklad)
{
    TFUMORA_systems &o = okno();
    const struct
    {
        TButton &tlacidlo;
        // Path relative to the program folder with a leading backslash; an empty text means the
        // button has no exploded view.
        const char *obrazok;
    } tabulka[] = {
        {o.TL_OMNA, "\\obr\\rozt_OMNA I.jpg"},
        {o.TL_OMNANOBILA, "\\obr\\rozt_OMNA NOBILA I.jpg"},
        {o.TL_OMNANOBILA_S, "\\obr\\rozt_OMNA NOBILA IS.jpg"},
        {o.TL_OMNANOBILAN_dvoj, "\\obr\\rozt_OMNA NOBILA II.jpg"},
        {o.TL_OMNA_SACHAT, "\\obr\\rozt_OMNA IS I.jpg"},
        {o.TL_OMNA_dvoj, "\\obr\\rozt_OMNA II I.jpg"},
        {o.TL_PYRASTEEL, "\\obr\\rozt_PYRA STEEL.jpg"},
        {o.TL_KERAMA, "\\obr\\rozt_KERAMA.jpg"},
        {o.TL_KERAMA_SACHTA, "\\obr\\rozt_KERAMA IS.jpg"},
        {o.TL_KERAMA_DVOJ, "\\obr\\rozt_KERAMA II.jpg"},
        {o.TL_VENTA, "\\obr\\rozt_VENTA I.jpg"},
        {o.TL_VENTA_SACHTA, "\\obr\\rozt_VENTA IS I.jpg"},
        {o.TL_KOMBI, "\\obr\\rozt_OMNA-VENTA I.jpg"},
        {o.TL_tria_SLIM, "\\obr\\rozt_TRIA DARA.jpg"},
        {o.TL_mona, "\\obr\\rozt_MONA.jpg"},
        {o.TL_tria, "\\obr\\rozt_TRIA.jpg"},
        {o.TL_flexa, "\\obr\\rozt_FLEXA.jpg"},
        {o.TL_ovala, "\\obr\\rozt_OVALA.jpg"},
        {o.TL_GASA, ""},
        {o.TL_AERA, ""},
        {o.TL_PYRA, ""},
        {o.TL_triaRAL, ""},
        {o.TL_NOBILASTEEL_1, ""},
        {o.TL_NOBILASTEEL_1L, ""},
        {o.TL_NOBILASTEEL_2, ""},
    };
    for (const auto &t : tabulka) {
        EXPECT_EQ(obrazok_systemu(t.tlacidlo), QString::fromUtf8(t.obrazok))
            << t.tlacidlo.Name().toStdString();
        // Buttons without a picture need a move handler as well.
        EXPECT_TRUE(t.tlacidlo.OnMouseMove) << t.tlacidlo.Name().toStdString();
    }

    // Shown whether or not "Informácie o prvku" is ticked, at the picture's size.
    o.OBR_show.setChecked(false);
    // Only this system gets a picture file. The data is PNG under a .jpg name, since the helper
    // saves in that format whatever the extension.
    obrazok(QStringLiteral("obr\\rozt_TRIA.jpg"), 300, 400);
    TPrvok_info &i = info();
    nad(o.TL_tria);
    EXPECT_TRUE(i.Visible());
    // The close button belongs to the component view; here the system panel does the hiding.
    EXPECT_FALSE(i.Button1.Visible());
    EXPECT_EQ(i.Image1.Picture(), p.subor(QStringLiteral("obr\\rozt_TRIA.jpg")));
    EXPECT_EQ(QRect(i.Image1.Left(), i.Image1.Top(), i.Image1.Width(), i.Image1.Height()),
              QRect(2, 2, 300, 400));
    // The margin is 2 on each side, so 300 x 400 gives 304 x 404, unlike the component view with
    // its 1 and 3.
    EXPECT_EQ(QSize(i.Width(), i.Height()), QSize(304, 404));
    EXPECT_EQ(i.Top(), o.Panel_volba_systemu.Top() + 30);
    EXPECT_EQ(o.ZobrazneKomin, p.subor(QStringLiteral("obr\\rozt_TRIA.jpg")));

    // A button without its picture leaves the window as it is.
    nad(o.TL_KERAMA);
    // No file was written for this system, so both the window and the earlier picture have to
    // survive the hover.
    EXPECT_TRUE(i.Visible());
    EXPECT_EQ(i.Image1.Picture(), p.subor(QStringLiteral("obr\\rozt_TRIA.jpg")));

    // The panel hides it; the same system does not show again.
    nad(o.Panel_volba_systemu);
    EXPECT_FALSE(i.Visible());
    nad(o.TL_tria);
    EXPECT_FALSE(i.Visible());
}

// The window fits what it shows: an element after a tall system picture
// takes the element's height, and a system picture larger than the screen
// allows is scaled down whole, in proportion.
TEST_F(PrvokInfo, VelkostPodlaObsahu)
{
    TFUMORA_systems &o = okno();
    TPrvok_info &i = info();
    obrazok(QStringLiteral("obr\\rozt_TRIA.jpg"), 280, 580);
    nad(o.TL_tria);
    EXPECT_EQ(QSize(i.Width(), i.Height()), QSize(284, 584));
    // On to the components: the pointer leaves the system choice.
    nad(o.Panel_volba_systemu);
    prec(o.d_konzola);
    nad(o.d_konzola);
    EXPECT_TRUE(i.Visible());
    EXPECT_EQ(QSize(i.Width(), i.Height()), QSize(203, 153));
    EXPECT_EQ(QSize(i.Image1.Width(), i.Image1.Height()), QSize(200, 150));

    struct Pripad
    {
        QSize najviac, obrazok, okno;
    };
    // The narrow one keeps the window's minimum width.
    for (const Pripad &c :
         {Pripad{{400, 300}, {280, 580}, {200, 300}}, Pripad{{200, 900}, {280, 580}, {200, 410}},
          Pripad{{400, 900}, {280, 580}, {284, 584}}}) {
        o.ZobrazneKomin.clear();
        i.najviac = c.najviac;
        nad(o.TL_tria);
        SCOPED_TRACE(c.najviac.height());
        EXPECT_EQ(QSize(i.Width(), i.Height()), c.okno);
        EXPECT_EQ(i.Image1.Stretch(), c.okno != c.obrazok + QSize(4, 4));
        EXPECT_LE(i.Width(), c.najviac.width());
        EXPECT_LE(i.Height(), c.najviac.height());
    }
}

} // namespace
} // namespace fumora
