/*
 * Reads the main window's state back as rows, JSON or plain text, and clicks tab pages forward so
 * that a control can be used. Rows of the specification pass one filter, a non-empty code column,
 * and the origins repeat that same test so the two lists match index for index. The named values
 * come from one fixed list of control names, so JSON and text show the same set. Nothing is
 * cached: each call reads the controls as they stand, so the state should be taken after the last
 * click.
 */
#include "app/cli/beh.h"

#include "app/cli/prikazy.h"
#include "beh/aplikacia.h"
#include "beh/priecinok_pouzivatela.h"
#include "engine/povod.h"
#include "okna/pouzivatel.h"
#include "tables/pubstrgrid.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace fumora::cli {

namespace {

// Columns 0 to 24 are read for each row. stav_text() indexes columns 1 to 5 of the result, so this
// must not drop below 6.
const int kStlpcov = 25;

// Values of the assembly that the output names, in this order.
const QStringList kHodnoty = {
    QStringLiteral("SPC_nazov"),
    QStringLiteral("SPC_DN1"),
    QStringLiteral("SPC_DN2"),
    QStringLiteral("SPC_typ"),
    QStringLiteral("SPC_vyska"),
    QStringLiteral("SPC_vyska_pozadovana"),
    QStringLiteral("SPC_meno_specifikacie"),
    QStringLiteral("SPC_LA_cena_bez_DPH"),
    QStringLiteral("SPC_LA_cena_s_DPH"),
    QStringLiteral("SPC_LA_cena_bez_DPH_v"),
    QStringLiteral("SPC_LA_cena_s_DPH_v"),
    QStringLiteral("SPC_LA_Hmotnost"),
    QStringLiteral("SPC_LA_Hmotnost_v"),
    QStringLiteral("BM_p1"),
    QStringLiteral("BM_p2"),
    QStringLiteral("BM_p3"),
    QStringLiteral("BM_p4"),
    QStringLiteral("BM_p5"),
    QStringLiteral("BM_dlzka1"),
    QStringLiteral("BM_dlzka2"),
    QStringLiteral("BM_dlzka3"),
    QStringLiteral("BM_dlzka4"),
    QStringLiteral("BM_dlzka5"),
    QStringLiteral("ZA_ED_cena_material"),
    QStringLiteral("ZA_LA_h_cena_bez_DPH"),
    QStringLiteral("ZA_LA_h_cena_s_DPH"),
};

// Looks the control up by name and lets its type choose the property: edits and combo boxes give
// their text, anything else its caption. An unknown name gives an empty string, so the key still
// appears in the output.
QString text_hodnoty(const TFUMORA_systems &o, const QString &meno)
{
    const TOvladac *c = o.ovladac(meno);
    if (auto *e = dynamic_cast<const TEdit *>(c))
        return e->Text();
    if (auto *cb = dynamic_cast<const TComboBox *>(c))
        return cb->Text();
    return c ? c->Caption() : QString();
}

// Every check box, radio button and list of the component panels.
void pridaj_ovladace(const TOvladac &rodic, QJsonObject &ovladace)
{
    // Walks depth first through the children. The parent passed in is only a starting point and is
    // not listed itself.
    for (const TOvladac *c : rodic.deti()) {
        const auto *ch = dynamic_cast<const TCheckBox *>(c);
        const auto *rb = dynamic_cast<const TRadioButton *>(c);
        const auto *cb = dynamic_cast<const TComboBox *>(c);
        if (ch || rb || cb) {
            // The control's name is the key, so a second control with the same name would replace
            // the first entry.
            ovladace.insert(
                c->Name(),
                QJsonObject{
                    {QStringLiteral("druh"), ch   ? QStringLiteral("CheckBox")
                                             : rb ? QStringLiteral("RadioButton")
                                                  : QStringLiteral("ComboBox")},
                    {QStringLiteral("visible"), c->Visible()},
                    {QStringLiteral("enabled"), c->Enabled()},
                    {QStringLiteral("checked"), ch ? ch->Checked() : (rb ? rb->Checked() : false)},
                    {QStringLiteral("hint"), c->Hint()},
                    {QStringLiteral("caption"), c->Caption()},
                    {QStringLiteral("top"), c->Top()},
                    {QStringLiteral("text"), cb ? cb->Text() : QString()},
                });
        }
        // Runs for every child, listed or not, so that controls inside plain containers are found
        // too.
        pridaj_ovladace(*c, ovladace);
    }
}

} // namespace

// Works from the control outwards and clicks each page that is not in front, through the same user
// click the commands use. An empty result means the control can be used now.
std::optional<QString> dosiahni(TFormular &okno, TOvladac &ovladac)
{
    // Asked first, so a control that is out of reach is refused before any page has been switched.
    if (auto dovod = pouzivatel::nedosiahnutelny(okno, ovladac))
        return dovod;
    for (TOvladac *r = ovladac.Parent(); r; r = r->Parent()) {
        auto *stranka = dynamic_cast<TTabSheet *>(r);
        auto *zalozky = stranka ? dynamic_cast<TPageControl *>(stranka->Parent()) : nullptr;
        // Only a tab sheet lying directly in a page control is of interest. Other ancestors are
        // stepped over, and the walk goes on to the top so that nested page controls are handled
        // too.
        if (!zalozky)
            continue;
        // The page's position among the children is compared with ActivePageIndex, so this relies
        // on the page control's children being its pages, in page order.
        const auto &deti = zalozky->deti();
        const int index = int(std::find(deti.begin(), deti.end(), stranka) - deti.begin());
        // A page already in front is not clicked again, so its click has no side effects.
        if (zalozky->ActivePageIndex() != index) {
            const pouzivatel::Vysledok v = pouzivatel::klik(okno, stranka->Name());
            // The first failed click ends the walk. Pages switched before it stay switched.
            if (!v.ok())
                return v.chyba;
        }
    }
    return std::nullopt;
}

QString cesta_z_prikazoveho_riadku(const QString &subor)
{
    // Qt leaves the absolute path of an empty name undefined, so empty is returned as it is. The
    // file need not exist, which lets output names pass through here too.
    return subor.isEmpty() ? subor : QFileInfo(subor).absoluteFilePath();
}

std::vector<QStringList> riadky(const TFUMORA_systems &o)
{
    std::vector<QStringList> vysledok;
    const TPubStrGrid &t = o.Tabulka_specifikacie;
    // Starts at 1, so grid row 0 is never part of the result.
    for (int r = 1; r < t.RowCount(); ++r) {
        // Skipped rows close up: if grid row 2 has no code, grid row 3 becomes item 1 of the
        // result. An index into the result is therefore not a grid row number.
        if (t.Cells(1, r).isEmpty())
            continue;
        QStringList bunky;
        for (int c = 0; c < kStlpcov; ++c)
            bunky << t.Cells(c, r);
        vysledok.push_back(bunky);
    }
    return vysledok;
}

QJsonArray riadky_json(const TFUMORA_systems &o)
{
    QJsonArray j;
    for (const QStringList &r : riadky(o))
        j.append(QJsonArray::fromStringList(r));
    return j;
}

QJsonArray povod_json(const TFUMORA_systems &o)
{
    QJsonArray j;
    const TPubStrGrid &t = o.Tabulka_specifikacie;
    // The grid may have no origins attached. Each row then gets an empty text, so the array keeps
    // the length of riadky_json().
    const PovodRiadkov *povod = PovodRiadkov::pre(t);
    // Must stay the same test as in riadky(), while the origin is asked for by grid row, not by
    // output index.
    for (int r = 1; r < t.RowCount(); ++r)
        if (!t.Cells(1, r).isEmpty())
            j.append(povod ? povod->povod(r) : QString());
    return j;
}

QJsonObject hodnoty_json(const TFUMORA_systems &o)
{
    QJsonObject j;
    // QJsonObject sorts its keys, so the order of the list shows only in the text output.
    for (const QString &meno : kHodnoty)
        j.insert(meno, text_hodnoty(o, meno));
    return j;
}

QJsonObject stav_json(TFUMORA_systems &o, const QStringList &spravy)
{
    QJsonObject ovladace;
    // All panels share one object, so a control is found by its name alone, without knowing its
    // panel.
    for (const TPanel *p : o.panely_sucasti())
        pridaj_ovladace(*p, ovladace);
    return QJsonObject{
        {QStringLiteral("riadky"), riadky_json(o)},
        {QStringLiteral("hodnoty"), hodnoty_json(o)},
        {QStringLiteral("ovladace"), ovladace},
        {QStringLiteral("spravy"), QJsonArray::fromStringList(spravy)},
        {QStringLiteral("povod"), povod_json(o)},
    };
}

QString stav_text(const TFUMORA_systems &o, const QStringList &spravy)
{
    // Code, name, count, unit price, line price.
    const int stlpce[] = {1, 2, 3, 4, 5};
    const bool vpravo[] = {false, false, true, true, true};
    // The headings are the first row of the list, so they count towards the column widths like any
    // other row.
    std::vector<QStringList> zoznam{{QStringLiteral("KÓD"), QStringLiteral("NÁZOV"),
                                     QStringLiteral("POČET"), QStringLiteral("CENA/KS"),
                                     QStringLiteral("CENA")}};
    for (const QStringList &r : riadky(o)) {
        QStringList riadok;
        // Every row from riadky() has 25 cells, so these indexes are always present.
        for (int c : stlpce)
            riadok << r.at(c);
        zoznam.push_back(riadok);
    }
    // Each width is the longest cell of its column: "KÓD" alone gives 3, and an 8-character code
    // widens the column to 8.
    int sirky[5] = {};
    for (const QStringList &r : zoznam)
        for (int i = 0; i < 5; ++i)
            sirky[i] = std::max(sirky[i], int(r.at(i).size()));

    QString text;
    for (const QStringList &r : zoznam) {
        QStringList bunky;
        for (int i = 0; i < 5; ++i)
            bunky << (vpravo[i] ? r.at(i).rightJustified(sirky[i])
                      : i == 4  ? r.at(i)
                                : r.at(i).leftJustified(sirky[i]));
        // Trimming drops the padding left at the end of a line when the last price is empty.
        text += bunky.join(QStringLiteral("  ")).trimmed() + QLatin1Char('\n');
    }

    text += QLatin1Char('\n');
    // A separate width for the names, since this block is not aligned with the table above it.
    int sirka = 0;
    for (const QString &meno : kHodnoty)
        sirka = std::max(sirka, int(meno.size()));
    for (const QString &meno : kHodnoty)
        text +=
            (meno.leftJustified(sirka) + QStringLiteral("  ") + text_hodnoty(o, meno)).trimmed() +
            QLatin1Char('\n');

    text += QLatin1Char('\n');
    if (spravy.isEmpty())
        text += QStringLiteral("Správy: žiadne\n");
    else
        text += QStringLiteral("Správy:\n");
    // Line breaks inside a message are followed by the same two-space indent, so a message of
    // several lines still reads as one entry.
    for (const QString &s : spravy)
        text += QStringLiteral("  ") +
                QString(s).replace(QLatin1Char('\n'), QStringLiteral("\n  ")) + QLatin1Char('\n');
    return text;
}

} // namespace fumora::cli
