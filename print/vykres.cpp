#include "print/vykres.h"
#include "okna/program.h"

#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "tables/funkcie.h"
#include "tables/pubstrgrid.h"

#include <algorithm>
#include <cmath>

namespace fumora::nacrt {

namespace {

using Skupina = DielVykresu::Skupina;

struct Zaradenie
{
    Skupina skupina;
    int uhol = 0;
};

// The component panel a code was ticked on tells where it sits.
std::optional<Zaradenie> zaradenie(const TFUMORA_systems &o, const QString &kod)
{
    const std::pair<const TPanel *, Skupina> panely[] = {
        {&o.MASKA_panel_nerez_zalozenie, Skupina::Zaklad},
        {&o.MASKA_panel_nerez_napojenie, Skupina::Napojenie},
        {&o.MASKA_Panel_bm_nerez, Skupina::Rury},
        {&o.MASKA_panel_nerez_kolena, Skupina::Rury},
        {&o.MASKA_panel_nerez_redukcie, Skupina::Rury},
        {&o.MASKA_panel_nerez_prestupy, Skupina::Prestup},
        {&o.MASKA_panel_nerez_ukoncenie, Skupina::Ukoncenie},
    };
    for (const auto &[panel, skupina] : panely)
        for (const TOvladac *c : panel->deti()) {
            const auto *ch = dynamic_cast<const TCheckBox *>(c);
            const auto *rb = dynamic_cast<const TRadioButton *>(c);
            if (!(ch && ch->Checked()) && !(rb && rb->Checked()))
                continue;
            if (c->Hint() != kod)
                continue;
            int uhol = 0;
            if (skupina == Skupina::Napojenie && c->Name().startsWith(QLatin1String("d_napo")))
                uhol = c->Name().contains(QLatin1String("45")) ? 45 : 90;
            return Zaradenie{skupina, uhol};
        }
    // The running metres' elements.
    for (const TEdit *e : {&o.BM_p1, &o.BM_p2, &o.BM_p3, &o.BM_p4, &o.BM_p5})
        if (!kod.isEmpty() && e->Text() == kod)
            return Zaradenie{Skupina::Rury, 0};
    return std::nullopt;
}

QString pocet_text(float pocet)
{
    return cislo_na_text(pocet);
}

} // namespace

double Vykres::vyska_stohu() const
{
    double s = 0;
    for (const DielVykresu &d : diely)
        s += d.po - d.od;
    return s;
}

Vykres vykres_zostavy(const TFUMORA_systems &o)
{
    Vykres v;
    const TPubStrGrid &t = o.Tabulka_specifikacie;
    v.nazov = o.SPC_meno_specifikacie.Text();
    v.typ = o.SPC_typ.Caption();
    v.vyska = double(text_na_cislo(o.program().prostredie(), o.SPC_vyska.Caption())) * 1000.0;
    const QString &system = o.otvoreny_system;
    // Two equal flues list each element for both: the engine halves them.
    const bool dva = (system == QLatin1String("OMNA NOBILA") || system == QLatin1String("OMNA") ||
                      system == QLatin1String("NOBILA STEEL")) &&
                     o.SPC_DN1.Caption() == o.SPC_DN2.Caption();
    v.prieduchy =
        dva || (!o.SPC_DN2.Caption().isEmpty() && v.typ == QLatin1String("KERAMIKA")) ? 2 : 1;
    const float dn1 = text_na_cislo(o.program().prostredie(), o.SPC_DN1.Caption());
    const float dn2 = text_na_cislo(o.program().prostredie(), o.SPC_DN2.Caption());
    v.sirka = v.typ == QLatin1String("KERAMIKA") ? std::max(360.0f, dn1 + dn2 + 200.0f)
              : dn2 > dn1                        ? dn2
                                                 : dn1 + 50.0f;

    std::vector<DielVykresu> skupiny[5];
    for (int r = 1; r < t.RowCount(); ++r) {
        const QString kod = t.Cells(spc::KOD, r);
        if (kod.isEmpty())
            continue;
        const float pocet = text_na_cislo(o.program().prostredie(), t.Cells(spc::POCET, r));
        const float dlzka = text_na_cislo(o.program().prostredie(), t.Cells(spc::DLZKA, r));
        const QString nazov = t.Cells(spc::NAZOV, r);
        const std::optional<Zaradenie> z =
            dlzka > 0 && pocet > 0 ? zaradenie(o, kod) : std::nullopt;
        if (!z) {
            v.nezaradene << QStringLiteral("%1 × %2").arg(pocet_text(pocet), nazov);
            continue;
        }
        DielVykresu d;
        d.skupina = z->skupina;
        d.kod = kod;
        d.nazov = nazov;
        d.pocet = dva ? pocet / 2 : pocet;
        d.dlzka = dlzka;
        d.uhol = z->uhol;
        skupiny[int(d.skupina)].push_back(d);
    }
    // The engine adds the rounded products up: so does the stack.
    double y = 0;
    for (auto &skupina : skupiny)
        for (DielVykresu &d : skupina) {
            d.od = y;
            y += std::nearbyint(double(d.dlzka) * double(d.pocet * (dva ? 2 : 1))) / (dva ? 2 : 1);
            d.po = y;
            if (d.skupina == Skupina::Prestup && v.strecha < 0)
                v.strecha = d.od;
            v.diely.push_back(d);
        }
    return v;
}

void kresli_vykres(TlacovePlatno &p, const Vykres &v, double x, double y, double sirka,
                   double vyska)
{
    const QString pismo = QStringLiteral("Arial");
    p.NastavFont(pismo, TFontStyles{fsBold}, 9);
    p.vypis_text_po(x, y, QStringLiteral("Náčrt komína: ") + v.nazov, x + sirka);
    if (v.prazdny()) {
        p.NastavFont(pismo, {}, 8);
        p.vypis_text(x, y + 6, QStringLiteral("Komínová zostava ešte nie je vytvorená."));
        return;
    }
    // The list of lines with no place takes the right third when there are any.
    const double zoznam = v.nezaradene.isEmpty() ? 0 : sirka * 0.34;
    const double hore = y + 10, dole = y + vyska - 6;
    const double najvyssie = std::max({v.vyska, v.vyska_stohu(), 1000.0});
    const double mierka = (dole - hore) / najvyssie; // drawing mm per chimney mm
    const double osX = x + (sirka - zoznam) * 0.42;  // the stack's middle
    const double pol = std::max(1.5, double(v.sirka) * mierka / 2);
    const auto Y = [&](double mm) {
        return dole - mm * mierka;
    };

    const QColor vypln[] = {QColor(0xc8, 0xc8, 0xc8), QColor(0xf0, 0xd8, 0xa8),
                            QColor(0xe8, 0xe8, 0xf4), QColor(0xd0, 0xe8, 0xd0),
                            QColor(0xb0, 0xb8, 0xc8)};
    p.NastavFont(pismo, {}, 6);
    double poslednyPopis = 1e9;
    for (const DielVykresu &d : v.diely) {
        p.Obdlznik_vypln(osX - pol, Y(d.po), osX + pol, Y(d.od), Qt::black, vypln[int(d.skupina)]);
        // One line per piece joint where the pieces are tall enough to show.
        const double kus = double(d.dlzka) * mierka;
        if (kus > 0.8)
            for (double j = d.od + d.dlzka; j < d.po - 1; j += d.dlzka)
                p.Kresli_Ciaru(osX - pol, Y(j), osX + pol, Y(j), Qt::darkGray);
        if (d.uhol) {
            // The connection leaves to the right, at its angle.
            const double stred = Y((d.od + d.po) / 2), dl = 8;
            const double dx = d.uhol == 45 ? dl * 0.7071 : dl;
            const double dy = d.uhol == 45 ? dl * 0.7071 : 0;
            p.Kresli_Ciaru(osX + pol, stred, osX + pol + dx, stred + dy, Qt::black);
            p.Kresli_Ciaru(osX + pol, stred - 1.5, osX + pol + dx, stred + dy - 1.5, Qt::black);
            p.vypis_text(osX + pol + dx + 1, stred + dy - 2, QStringLiteral("%1°").arg(d.uhol));
        }
        // Captions to the left, bottom up, never over each other.
        const double yPopisu = std::min(Y((d.od + d.po) / 2) - 1.2, poslednyPopis - 2.6);
        if (yPopisu > hore - 2) {
            const QString text = QStringLiteral("%1 × %2 mm  %3")
                                     .arg(pocet_text(d.pocet), cislo_na_text(d.dlzka), d.nazov);
            p.vypis_text_po(x, yPopisu, text, osX - pol - 2);
            p.Kresli_Ciaru(osX - pol - 1.5, yPopisu + 1.2, osX - pol, Y((d.od + d.po) / 2),
                           Qt::gray);
            poslednyPopis = yPopisu;
        }
    }
    if (v.prieduchy == 2)
        p.vypis_text_stred(osX, Y(v.diely.back().po) - 7, QStringLiteral("2 prieduchy"));

    if (v.strecha >= 0) {
        p.Kresli_Ciaru(osX - pol - 12, Y(v.strecha) + 4, osX + pol + 12, Y(v.strecha) - 4,
                       QColor(0xa0, 0x40, 0x20));
        p.vypis_text(osX + pol + 6, Y(v.strecha) - 8, QStringLiteral("strecha"));
    }

    // The scale: whole metres, and the reached height.
    const double sx = osX + pol + 16;
    p.Kresli_Ciaru(sx, Y(0), sx, Y(v.vyska), Qt::black);
    for (int m = 0; m * 1000.0 <= v.vyska + 0.5; ++m) {
        p.Kresli_Ciaru(sx, Y(m * 1000.0), sx + 1.5, Y(m * 1000.0), Qt::black);
        if (Y(m * 1000.0) - Y(v.vyska) > 3)
            p.vypis_text(sx + 2.5, Y(m * 1000.0) - 1.3, QStringLiteral("%1 m").arg(m));
    }
    p.NastavFont(pismo, TFontStyles{fsBold}, 6);
    p.Kresli_Ciaru(sx - 2, Y(v.vyska), sx + 2, Y(v.vyska), Qt::black);
    p.vypis_text(sx + 2.5, Y(v.vyska) - 1.3,
                 QStringLiteral("%1 m").arg(cislo_na_text(float(v.vyska / 1000.0))));

    if (!v.nezaradene.isEmpty()) {
        const double zx = x + sirka - zoznam;
        p.NastavFont(pismo, TFontStyles{fsBold}, 7);
        p.vypis_text_po(zx, hore, QStringLiteral("Bez miesta na náčrte:"), x + sirka);
        p.NastavFont(pismo, {}, 6);
        double zy = hore + 4;
        for (const QString &r : v.nezaradene) {
            if (zy > dole)
                break;
            p.vypis_text_po(zx, zy, r, x + sirka);
            zy += 2.8;
        }
    }
}

void kresli_stranu_vykresu(TlacovePlatno &p, const Vykres &v)
{
    // The quote's margins; the drawing fills the rest of the sheet.
    kresli_vykres(p, v, 15, 15, 180, 267);
}

const Vykres &vykres_panela(const TVykresZostavy &pane)
{
    static const Vykres prazdny;
    const Vykres *v = std::any_cast<Vykres>(&pane.Obsah());
    return v ? *v : prazdny;
}

} // namespace fumora::nacrt

namespace fumora {

void zapoj_vykres(TFUMORA_systems &o)
{
    TVykresZostavy &pane = o.VYK_vykres;
    pane.zdroj = [&o] {
        return std::any(nacrt::vykres_zostavy(o));
    };
    pane.vedla = &o.Panel_specifikacia;
    pane.setVisible(o.Panel_specifikacia.Visible());
    // Every rebuild and every edit of the table ends up in its cells.
    const auto zastaraj = [&pane] {
        pane.zastaraj();
    };
    QObject::connect(&o.Tabulka_specifikacie, &TPubStrGrid::bunkyZmenene, pane.kontext(), zastaraj);
    QObject::connect(&o.Tabulka_specifikacie, &TPubStrGrid::strukturaZmenena, pane.kontext(),
                     zastaraj);
}

} // namespace fumora
