/*
 * Shows and hides the element information window as the mouse moves over the main window.
 * zapoj_prvok_info attaches the handlers; component controls go through dRura_1000mmMouseMove and
 * zobraz_info_prvku to Zobraz_Info, system buttons through TL_OMNAMouseMove to Zobraz_Info2. Both
 * ways reuse the same window, image and frame, so each sets the stretch and the size again when it
 * loads a picture. What was shown last is kept in nazov_prvku2 and ZobrazneKomin of the main
 * window, which spares a reload on every mouse move; the window's zobrazeny flag holds back the
 * next element until the mouse leaves the present one.
 */
#include "engine/prvok_info.h"

#include "engine/katalog.h"
#include "engine/okno_prvok_info.h"
#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "tables/prostredie.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSet>

namespace fumora {

namespace {

// A picture file: a folder of that name (a button without a picture gives
// the program folder itself) is none.
bool existuje_obrazok(const QString &cesta)
{
    return QFileInfo(cesta).isFile();
}

// The window's size, never below its minimum; the frame fills it.
void nastav_velkost(TPrvok_info &i, int sirka, int vyska)
{
    // The frame is sized last, from the width and height the window really got, so it also fills
    // the window when the minimum won over the picture.
    i.setWidth(std::max(sirka, i.MinWidth()));
    i.setHeight(std::max(vyska, i.MinHeight()));
    i.Shape1.setBounds(0, 0, i.Width(), i.Height());
}

// Closing runs FormClose also for a window that is already hidden, as the
// toolkit's Close does.
void zatvor(TPrvok_info &i)
{
    if (i.Visible())
        i.Close();
    else
        i.FormClose();
}

// Steps 1 to 3 of both ways of showing.
void zobraz_okno(TFUMORA_systems &okno, TPrvok_info &i, const QString &prvy, const QString &dalsie)
{
    if (!i.Visible())
        i.Show();
    // Only the left edge is set here, 15 pixels right of MASKA_HL; the top is up to the mouse
    // handlers.
    i.setLeft(okno.Left() + okno.MASKA_HL.Left() + okno.MASKA_HL.Width() + 15);
    i.LA_TEXT2.setCaption(prvy);
    i.LA_TEXT3.setCaption(dalsie);
}

} // namespace

void zobraz_info_prvku(TFUMORA_systems &okno, TPrvok_info &info, const Katalog &db,
                       const QString &kod)
{
    // Mouse moves come in quick succession; the comparison with nazov_prvku2 keeps the catalogue
    // reads and the picture load to one for each change of code.
    if (kod.isEmpty() || kod == okno.nazov_prvku2)
        return;
    const QString dalsie = db.Text_Prvok_STLPEC(kod, 8) + QStringLiteral("\r\n Eur: ") +
                           db.Text_Prvok_STLPEC(kod, 17) + QStringLiteral("\r\n") +
                           db.Text_Prvok_STLPEC(kod, 4);
    // An element with nothing in column 19 yields just the folder, which existuje_obrazok rejects,
    // so Zobraz_Info hides the window for it.
    const QString obrazok =
        okno.program().prostredie().subor(QStringLiteral("obr\\") + db.Text_Prvok_STLPEC(kod, 19));
    Zobraz_Info(okno, info, obrazok, kod, dalsie);
    // Remembered even when the picture was missing, so the same code is not tried again on each
    // further move.
    okno.nazov_prvku2 = kod;
}

void Zobraz_Info(TFUMORA_systems &okno, TPrvok_info &i, const QString &obrazok, const QString &prvy,
                 const QString &dalsie)
{
    // Zobraz_Info2 may have left stretching on for a scaled picture, and the image control is
    // shared.
    i.Image1.setStretch(false);
    zobraz_okno(okno, i, prvy, dalsie);
    i.Button1.Show();
    i.Image1.setWidth(200);
    // Without a picture there is no pop-up at all: the texts just written stay in a hidden window.
    if (!existuje_obrazok(obrazok)) {
        i.Image1.Hide();
        i.Hide();
        return;
    }
    i.Image1.Show();
    // A picture that cannot be read leaves the rest as it was.
    QImageReader citac(obrazok);
    if (!citac.canRead())
        return;
    i.Image1.setPicture(obrazok);
    i.Image1.setLeft(1);
    i.Image1.setTop(1);
    // The element's own height, not what a system picture left behind: the
    // window holds the picture and no empty band below it.
    if (const QSize v = citac.size(); v.isValid())
        i.Image1.setHeight(v.height());
    // The 3 extra pixels leave room for the frame: a picture 150 high asks for a window 153 high,
    // unless the minimum is larger.
    nastav_velkost(i, i.Image1.Width() + 3, i.Image1.Height() + 3);
}

void Zobraz_Info2(TFUMORA_systems &okno, TPrvok_info &i, const QString &obrazok,
                  const QString &prvy, const QString &dalsie)
{
    zobraz_okno(okno, i, prvy, dalsie);
    i.Button1.Hide();
    if (!existuje_obrazok(obrazok)) {
        i.Image1.Hide();
        i.Hide();
        return;
    }
    i.Image1.Show();
    QImageReader citac(obrazok);
    // The size comes from the reader before the picture is loaded, because the window and the
    // scaling below are worked out from it. A format that cannot tell its size gives an invalid
    // one, and the window then keeps its former size.
    const QSize velkost = citac.size();
    if (!citac.canRead() || !velkost.isValid())
        return;
    // The picture sets the frame's size; one larger than the screen allows
    // is scaled down, whole and in proportion.
    QSize v = velkost;
    // The 4 pixels are the margins added again below, so picture and frame together stay within
    // najviac. With a limit of 804 x 604, a picture of 1000 x 800 is first cut to 800 x 600 and
    // then fitted in proportion to 750 x 600. expandedTo keeps at least one pixel when the limit
    // is tiny; without a usable limit the picture keeps its own size.
    if (i.najviac.isValid() && !i.najviac.isEmpty())
        v = velkost.boundedTo(i.najviac - QSize(4, 4)).expandedTo(QSize(1, 1));
    if (v != velkost)
        v = velkost.scaled(v, Qt::KeepAspectRatio);
    // Stretching is on only for a picture that was scaled; one at its own size is drawn pixel for
    // pixel.
    i.Image1.setStretch(v != velkost);
    i.Image1.setPicture(obrazok);
    // Must come before the centring, which reads the width the window ended up with. A picture 300
    // wide asks for 304 and sits at 2; if the minimum makes the window 400 wide, it sits at 50.
    nastav_velkost(i, v.width() + 4, v.height() + 4);
    // Centred where the window's minimum is wider than the picture.
    i.Image1.setBounds(std::max(2, (i.Width() - v.width()) / 2), 2, v.width(), v.height());
}

// The names are matched exactly, upper and lower case included, with the control's Name(). A
// control that is not listed still moves the window but shows no element. The list is built once,
// on the first call, and the reference stays valid until the program ends.
const QStringList &prvky_s_informaciou()
{
    static const QStringList mena = [] {
        QStringList m = {
            "dRura_1000mm",
            "dRura_500mm",
            "dRura_250mm",
            "d_rura2",
            "d_izo2",
            "d_konzola",
            "d_konzola2",
            "d_miska1",
            "d_miska_2",
            "d_vynasaci_diel",
            "d_jimkaventa",
            "d_tvarXX",
            "d_napo90",
            "d_napo45",
            "d_napo90_2",
            "d_napo45_2",
            "d_dvierkovy_diel",
            "d_dvierkovy_diel2",
            "d_izo_z45",
            "d_izo_z452",
            "d_izo_z90",
            "d_izo_z902",
            "d_dvierka",
            "d_dvierka2",
            "d_dvierka3",
            "D_dvierka_zadna_cast",
            "d_prechod_jednoplast1",
            "d_prechod_jednoplast2",
            "d_predlz3",
            "d_predlz4",
            "d_predlzenie_L300_1",
            "d_predlzenie_L300_2",
            "d_predlzenie_L500_1",
            "d_predlzenie_L500_2",
            "d_predlzenie_L1000_1",
            "d_predlzenie_L1000_2",
            "d_spona50",
            "d_spona90",
            "d_spona74",
            "d_spona250",
            "d_objimka_kotviaca",
            "d_objimka_prestavitelna",
            "d_objimka_prestavitelna2",
            "d_koleno30",
            "d_koleno45",
            "d_koleno90",
            "d_koleno90sko",
            "d_koleno90n",
            "d_koleno30n",
            "d_Meidinger",
            "d_Meidinger2",
            "d_kominove_ustie",
            "d_kominove_ustie2",
            "d_protidazdova_manzeta",
            "d_prestup20",
            "d_prestup35",
            "d_prestup50",
            "d_prestup20o",
            "d_prestup35o",
            "d_prestup50o",
            "d_rura1000meranie",
            "d_rura_nastavitelna",
            "d_uzaver_izo1",
            "d_uzaver_izo2",
            "dPrisl9",
            "dPrisl10",
            "dPrisl11",
        };
        // The numbered controls are added by ranges; a further one of a series needs its upper
        // bound raised.
        for (int k = 1; k <= 7; ++k)
            m << QStringLiteral("d_red%1").arg(k);
        for (int k = 1; k <= 8; ++k)
            m << QStringLiteral("d_prisl%1").arg(k);
        for (int k = 1; k <= 4; ++k)
            m << QStringLiteral("drr%1").arg(k);
        for (int k = 1; k <= 7; ++k)
            m << QStringLiteral("d_prisl_flexa_%1").arg(k);
        return m;
    }();
    return mena;
}

// Serves the panels and the component controls alike and tells them apart by Sender. With OBR_show
// unticked it does nothing, so a window already open is neither moved nor closed.
void dRura_1000mmMouseMove(TFUMORA_systems &okno, TPrvok_info &i, const Katalog &katalog,
                           TOvladac *Sender)
{
    if (!okno.OBR_show.Checked() || !Sender)
        return;
    const TOvladac *panely[] = {
        &okno.SPC_SC_sucasti_nerez,        &okno.MASKA_Panel_bm_nerez,
        &okno.MASKA_panel_nerez_rozne,     &okno.MASKA_panel_nerez_ukotvenie,
        &okno.MASKA_panel_nerez_ukoncenie, &okno.MASKA_panel_nerez_napojenie,
        &okno.MASKA_panel_nerez_zalozenie, &okno.MASKA_panel_nerez_kolena};
    // Panels are recognised by address, not by name. Reaching the bare panel with an element still
    // marked as shown closes the window.
    if (std::find(std::begin(panely), std::end(panely), Sender) != std::end(panely) && i.zobrazeny)
        zatvor(i);
    // Both iterators must come from one list, which holds because prvky_s_informaciou returns a
    // reference to its static list and not a copy.
    static const QSet<QString> prvky(prvky_s_informaciou().begin(), prvky_s_informaciou().end());
    // The control's hint carries the catalogue code. While zobrazeny is set a second element
    // cannot replace the first; d_konzolaMouseLeave clears the flag.
    if (prvky.contains(Sender->Name()) && !i.zobrazeny) {
        i.opisany = okno.SPC_SC_sucasti_nerez.Name();
        zobraz_info_prvku(okno, i, katalog, Sender->Hint());
    }
    // Applies to every sender and comes last, because zobraz_okno has set a different left edge
    // when an element was just shown.
    i.setLeft(915);
    i.setTop(10);
}

void d_konzolaMouseLeave(TPrvok_info &info)
{
    // Only the flag changes; the window itself stays as it is.
    info.zobrazeny = false;
}

// Most buttons find their file by control name in the table; the last four build it from their
// hint, so a hint "X" gives "\obr\rozt_X.jpg". The result is relative, and the caller turns it
// into a full path.
QString obrazok_systemu(const TOvladac &tlacidlo)
{
    static const QHash<QString, QString> obrazky = {
        {"TL_OMNA", "\\obr\\rozt_OMNA I.jpg"},
        {"TL_OMNANOBILA", "\\obr\\rozt_OMNA NOBILA I.jpg"},
        {"TL_OMNANOBILA_S", "\\obr\\rozt_OMNA NOBILA IS.jpg"},
        {"TL_OMNANOBILAN_dvoj", "\\obr\\rozt_OMNA NOBILA II.jpg"},
        {"TL_OMNA_SACHAT", "\\obr\\rozt_OMNA IS I.jpg"},
        {"TL_OMNA_dvoj", "\\obr\\rozt_OMNA II I.jpg"},
        {"TL_PYRASTEEL", "\\obr\\rozt_PYRA STEEL.jpg"},
        {"TL_KERAMA", "\\obr\\rozt_KERAMA.jpg"},
        {"TL_KERAMA_SACHTA", "\\obr\\rozt_KERAMA IS.jpg"},
        {"TL_KERAMA_DVOJ", "\\obr\\rozt_KERAMA II.jpg"},
        {"TL_VENTA", "\\obr\\rozt_VENTA I.jpg"},
        {"TL_VENTA_SACHTA", "\\obr\\rozt_VENTA IS I.jpg"},
        {"TL_KOMBI", "\\obr\\rozt_OMNA-VENTA I.jpg"},
        {"TL_tria_SLIM", "\\obr\\rozt_TRIA DARA.jpg"},
    };
    const QString &meno = tlacidlo.Name();
    if (auto it = obrazky.find(meno); it != obrazky.end())
        return *it;
    if (meno == QLatin1String("TL_mona") || meno == QLatin1String("TL_tria") ||
        meno == QLatin1String("TL_flexa") || meno == QLatin1String("TL_ovala"))
        return QStringLiteral("\\obr\\rozt_") + tlacidlo.Hint() + QStringLiteral(".jpg");
    return {};
}

void TL_OMNAMouseMove(TFUMORA_systems &okno, TPrvok_info &i, TOvladac *Sender)
{
    if (!Sender)
        return;
    const TPanel &panel = okno.Panel_volba_systemu;
    i.setTop(panel.Top() + 30);
    i.setLeft(panel.Left() + panel.Width() + 10);
    const QString relativna = obrazok_systemu(*Sender);
    if (!relativna.isEmpty()) {
        const QString obrazok = okno.program().prostredie().subor(relativna);
        // A missing file or the picture already shown leaves the window as it was. Because the
        // file is checked here, the hiding branch of Zobraz_Info2 is not taken for a missing
        // system picture.
        if (existuje_obrazok(obrazok) && obrazok != okno.ZobrazneKomin) {
            i.opisany = Sender->Name();
            Zobraz_Info2(okno, i, obrazok, QString(), QString());
            okno.ZobrazneKomin = obrazok;
        }
    }
    if (Sender == &panel)
        i.Hide();
}

void zapoj_prvok_info(TFUMORA_systems &okno, TPrvok_info &info, const Katalog &katalog)
{
    // Lets other code hide the pop-up through op without knowing the window. All handlers set here
    // hold references, so both windows and the catalogue must outlive them.
    okno.op.skry_prvok_info = [&info] {
        info.Hide();
    };
    TOvladac *panely[] = {&okno.SPC_SC_sucasti_nerez,        &okno.MASKA_Panel_bm_nerez,
                          &okno.MASKA_panel_nerez_rozne,     &okno.MASKA_panel_nerez_ukotvenie,
                          &okno.MASKA_panel_nerez_ukoncenie, &okno.MASKA_panel_nerez_napojenie,
                          &okno.MASKA_panel_nerez_zalozenie, &okno.MASKA_panel_nerez_kolena};
    // The control pointer is captured by value; a reference to the loop variable would dangle once
    // the loop has ended.
    for (TOvladac *p : panely)
        p->OnMouseMove = [&okno, &info, &katalog, p](int, int) {
            dRura_1000mmMouseMove(okno, info, katalog, p);
        };
    // Every component control moves the window; the listed ones show their
    // element. The group boxes (first on each panel) are not components.
    for (TPanel *p : okno.panely_sucasti()) {
        const auto &deti = p->deti();
        // Starting at 1 relies on the group box being the first child; a component placed first
        // would get no handlers. An empty panel is simply passed over.
        for (size_t k = 1; k < deti.size(); ++k) {
            TOvladac *c = deti[k];
            if (!dynamic_cast<TCheckBox *>(c) && !dynamic_cast<TRadioButton *>(c))
                continue;
            c->OnMouseMove = [&okno, &info, &katalog, c](int, int) {
                dRura_1000mmMouseMove(okno, info, katalog, c);
            };
            c->OnMouseLeave = [&info] {
                d_konzolaMouseLeave(info);
            };
        }
    }
    // Other children of the panel get no handler here, only the buttons do.
    for (TOvladac *c : okno.Panel_volba_systemu.deti())
        if (dynamic_cast<TButton *>(c))
            c->OnMouseMove = [&okno, &info, c](int, int) {
                TL_OMNAMouseMove(okno, info, c);
            };
    okno.Panel_volba_systemu.OnMouseMove = [&okno, &info](int, int) {
        TL_OMNAMouseMove(okno, info, &okno.Panel_volba_systemu);
    };
}

} // namespace fumora
