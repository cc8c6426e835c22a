#include "print/vykres.h"
#include "okna/program.h"

#include "engine/katalog.h"
#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "tables/funkcie.h"
#include "tables/pubstrgrid.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace fumora::nacrt {

namespace {

using Skupina = DielVykresu::Skupina;
using Stoh = DielVykresu::Stoh;

// Where an element sits, by its catalogue group; an unknown group stacks
// with the pipes when it has a length.
Skupina skupina_prvku(const QString &skupina)
{
    if (skupina == QStringLiteral("Založenie"))
        return Skupina::Zaklad;
    if (skupina == QStringLiteral("Napojenie"))
        return Skupina::Napojenie;
    if (skupina == QStringLiteral("Prestup strechou"))
        return Skupina::Prestup;
    if (skupina == QStringLiteral("Ústie komína"))
        return Skupina::Ukoncenie;
    return Skupina::Rury;
}

// The angle the element's name gives ("T-kus 87°"), else 0.
int uhol_prvku(const QString &nazov)
{
    static const QRegularExpression uhol(QStringLiteral("(\\d+)\\s*°"));
    const QRegularExpressionMatch m = uhol.match(nazov);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool dvierka_prvku(const QString &nazov)
{
    return nazov.contains(QStringLiteral("dvier"), Qt::CaseInsensitive) ||
           nazov.startsWith(QStringLiteral("Čistiaci"), Qt::CaseInsensitive);
}

QString pocet_text(float pocet)
{
    return cislo_na_text(pocet);
}

// A caption to the left of the stacks, at the height it names.
struct Popis
{
    double y;  // drawing mm, the middle of what it names
    double kX; // where its leader line ends
    QString text;
};

} // namespace

double Vykres::vyska_stohu(Stoh stoh) const
{
    double s = 0;
    for (const DielVykresu &d : diely)
        if (d.stoh == stoh)
            s += d.po - d.od;
    return s;
}

Vykres vykres_zostavy(const TFUMORA_systems &o, const Katalog *db)
{
    Vykres v;
    const TPubStrGrid &t = o.Tabulka_specifikacie;
    v.nazov = o.SPC_meno_specifikacie.Text();
    v.typ = o.SPC_typ.Caption();
    const QString &system = o.otvoreny_system;
    // Two equal flues list each element for both: the engine halves them.
    const bool dva = (system == QLatin1String("OMNA NOBILA") || system == QLatin1String("OMNA") ||
                      system == QLatin1String("NOBILA STEEL")) &&
                     o.SPC_DN1.Caption() == o.SPC_DN2.Caption();
    v.dva_rovnake = dva;
    v.prieduchy =
        dva || (!o.SPC_DN2.Caption().isEmpty() && v.typ == QLatin1String("KERAMIKA")) ? 2 : 1;
    const float dn1 = text_na_cislo(o.program().prostredie(), o.SPC_DN1.Caption());
    const float dn2 = text_na_cislo(o.program().prostredie(), o.SPC_DN2.Caption());
    v.sirka = v.typ == QLatin1String("KERAMIKA") ? std::max(360.0f, dn1 + dn2 + 200.0f)
              : dn2 > dn1                        ? dn2
                                                 : dn1 + 50.0f;
    const auto skupina = [db](const QString &kod) {
        if (!db || !db->Existuje_prvok(kod))
            return Skupina::Rury;
        return skupina_prvku(db->TAB1.Cells(2, db->PrvokToIndex(kod, 3)).trimmed());
    };

    // The stacks in stacking order: by group, then as the table lists them.
    std::vector<DielVykresu> stohy[3][5];
    for (int r = 1; r < t.RowCount(); ++r) {
        const QString kod = t.Cells(spc::KOD, r);
        if (kod.isEmpty())
            continue;
        const float pocet = text_na_cislo(o.program().prostredie(), t.Cells(spc::POCET, r));
        if (!(pocet > 0))
            continue;
        const QString nazov = t.Cells(spc::NAZOV, r);
        const float dlzky[3] = {text_na_cislo(o.program().prostredie(), t.Cells(spc::DLZKA, r)),
                                text_na_cislo(o.program().prostredie(), t.Cells(spc::AB, r)),
                                text_na_cislo(o.program().prostredie(), t.Cells(spc::BC, r))};
        if (!(dlzky[0] > 0) && !(dlzky[1] > 0) && !(dlzky[2] > 0)) {
            v.material << QStringLiteral("%1 × %2").arg(pocet_text(pocet), nazov);
            continue;
        }
        DielVykresu d;
        d.skupina = skupina(kod);
        d.kod = kod;
        d.nazov = nazov;
        d.pocet = pocet;
        d.uhol = d.skupina == Skupina::Napojenie ? uhol_prvku(nazov) : 0;
        d.dvierka = dvierka_prvku(nazov);
        for (int s = 0; s < 3; ++s)
            if (dlzky[s] > 0) {
                // A second flue only where the assembly has one of its own.
                if (s == 1 && (v.prieduchy == 1 || dva))
                    continue;
                d.stoh = Stoh(s);
                d.dlzka = dlzky[s];
                stohy[s][int(d.skupina)].push_back(d);
            }
    }
    // The engine adds the rounded products up: so does each stack.
    for (int s = 0; s < 3; ++s) {
        const double delitel = dva && s < 2 ? 2 : 1;
        double y = 0;
        for (auto &skupina : stohy[s])
            for (DielVykresu &d : skupina) {
                d.od = y;
                y += std::nearbyint(double(d.dlzka) * double(d.pocet)) / delitel;
                d.po = y;
                d.pocet = float(double(d.pocet) / delitel);
                if (d.skupina == Skupina::Prestup && v.strecha < 0)
                    v.strecha = d.od;
                v.diely.push_back(d);
            }
        if (s == 0)
            v.vyska = y;
    }
    return v;
}

void kresli_vykres(TlacovePlatno &p, const Vykres &v, double x, double y, double sirka,
                   double vyska)
{
    const QString pismo = QStringLiteral("Arial");
    p.NastavFont(pismo, TFontStyles{fsBold}, 9);
    const QString prieduchy =
        v.prieduchy == 2 && v.dva_rovnake ? QStringLiteral(" (2 prieduchy)") : QString();
    p.vypis_text_po(x, y, QStringLiteral("Náčrt komína: ") + v.nazov + prieduchy, x + sirka);
    if (v.prazdny()) {
        p.NastavFont(pismo, {}, 8);
        p.vypis_text_po(x, y + 6, QStringLiteral("Komínová zostava ešte nie je vytvorená."),
                        x + sirka);
        return;
    }
    constexpr double kRiadok = 2.8; // a 6-point line
    // The material stands apart: in a column of its own on a wide sheet,
    // under the drawing in a narrow pane.
    const bool siroky = sirka >= 120;
    const bool material = !v.material.isEmpty();
    const double zoznam = material && siroky ? sirka * 0.3 : 0;
    double dole = y + vyska - 6;
    if (material && !siroky)
        dole -= std::min(vyska * 0.4, 6 + kRiadok * double(v.material.size()));
    const double hore = y + 10;
    const double kresba = sirka - zoznam; // captions, stacks and the scale
    const QString navrchu = QStringLiteral("%1 m").arg(cislo_na_text(float(v.vyska / 1000.0)));
    p.NastavFont(pismo, TFontStyles{fsBold}, 6);
    // Right of the stacks: the connections' room, the scale and its labels.
    // In a narrow pane the connections' room shrinks first, so the stacks
    // always keep a place between the captions and the scale.
    const double popisMierky = 2.5 + std::max(p.sirka_textu(navrchu), 8.0) + 0.5;
    const double spoj = std::clamp(kresba - popisMierky - 2 - 6, 6.0, 14.0);
    const double mierkaMiesto = spoj + popisMierky;
    const double najvyssie =
        std::max({v.vyska, v.vyska_stohu(Stoh::Plast), v.vyska_stohu(Stoh::Prieduch2), 1000.0});
    const double mierka = std::max(0.0, dole - hore) / najvyssie; // drawing mm per chimney mm
    // The captions take what the stacks at their scale leave, at least half.
    const double stohy = std::max(3.0, double(v.sirka) * mierka) + 4;
    double popisy = std::min(std::max(kresba * 0.5, kresba - mierkaMiesto - 2 - stohy),
                             kresba - mierkaMiesto - 2 - 3);
    // Captions a few letters wide say nothing: they go to the list instead.
    const bool bezPopisov = popisy < 10;
    if (bezPopisov)
        popisy = 0;
    const double volne = kresba - popisy - 2 - mierkaMiesto; // left for the stacks
    // A tall chimney to scale is a hairline: the stacks keep a few
    // millimetres across where the room allows, so their parts can be told apart.
    const double pol = std::clamp(double(v.sirka) * mierka / 2, std::clamp(volne / 4, 1.5, 3.0),
                                  std::max(1.5, volne / 2));
    const double osX = x + popisy + 2 + pol; // the stacks' middle
    const auto Y = [&](double mm) {
        return dole - mm * mierka;
    };
    // A flue's band across the stack: one flue in the middle, two side by side.
    const bool dvaStohy = v.prieduchy == 2 && !v.dva_rovnake;
    const auto pas = [&](Stoh s) -> std::pair<double, double> {
        if (s == Stoh::Plast)
            return {osX - pol, osX + pol};
        const double w = pol * (dvaStohy ? 0.3 : 0.45);
        const double stred = !dvaStohy ? osX : s == Stoh::Prieduch1 ? osX - pol / 2 : osX + pol / 2;
        return {stred - w, stred + w};
    };

    const QColor vypln[] = {QColor(0xc8, 0xc8, 0xc8), QColor(0xf0, 0xd8, 0xa8),
                            QColor(0xe8, 0xe8, 0xf4), QColor(0xd0, 0xe8, 0xd0),
                            QColor(0xb0, 0xb8, 0xc8)};
    const QColor plast(0xe4, 0xd4, 0xc4);
    std::vector<Popis> zoPopisy;
    std::vector<double> uhly; // where angle labels stand
    p.NastavFont(pismo, {}, 6);
    // The shell first, the flues over it.
    for (Stoh s : {Stoh::Plast, Stoh::Prieduch1, Stoh::Prieduch2})
        for (const DielVykresu &d : v.diely) {
            if (d.stoh != s)
                continue;
            const auto [x1, x2] = pas(s);
            p.Obdlznik_vypln(x1, Y(d.po), x2, Y(d.od), Qt::black,
                             s == Stoh::Plast ? plast : vypln[int(d.skupina)]);
            // One line per piece joint where the pieces are tall enough to show.
            if (double(d.dlzka) * mierka > 0.8)
                for (double j = d.od + d.dlzka; j < d.po - 1; j += d.dlzka)
                    p.Kresli_Ciaru(x1, Y(j), x2, Y(j), Qt::darkGray);
            const double stred = Y((d.od + d.po) / 2);
            if (d.dvierka)
                p.Obdlznik_vypln(x2 - 1.2, stred - 0.8, x2, stred + 0.8, Qt::black, Qt::darkGray);
            if (d.uhol) {
                // The connection leaves to the right through the shell, at its angle.
                const double dl = std::max(2.0, spoj - 6), od = osX + pol;
                const bool sikmo = d.uhol < 60;
                const double dx = sikmo ? dl * 0.7071 : dl, dy = sikmo ? dl * 0.7071 : 0;
                p.Kresli_Ciaru(x2, stred, od + dx, stred + dy, Qt::black);
                p.Kresli_Ciaru(x2, stred - 1.5, od + dx, stred + dy - 1.5, Qt::black);
                // Connections of both flues at one height share their label.
                const double yu = stred + dy - 2;
                if (std::none_of(uhly.begin(), uhly.end(),
                                 [&](double u) { return std::abs(u - yu) < kRiadok; })) {
                    p.vypis_text(od + dx + 1, yu, QStringLiteral("%1°").arg(d.uhol));
                    uhly.push_back(yu);
                }
            }
            QString text = QStringLiteral("%1 × %2 mm  %3")
                               .arg(pocet_text(d.pocet), cislo_na_text(d.dlzka), d.nazov);
            if (s == Stoh::Plast)
                text += QStringLiteral(" (plášť)");
            else if (dvaStohy)
                text += s == Stoh::Prieduch1 ? QStringLiteral(" (prieduch 1)")
                                             : QStringLiteral(" (prieduch 2)");
            zoPopisy.push_back({stred, x1, text});
        }
    if (v.strecha >= 0) {
        p.Kresli_Ciaru(osX - pol - 4, Y(v.strecha) + 2, osX + pol + 4, Y(v.strecha) - 2,
                       QColor(0xa0, 0x40, 0x20));
        zoPopisy.push_back({Y(v.strecha), osX - pol - 4, QStringLiteral("strecha")});
    }

    // Captions bottom up, each a line above the one below; those with no
    // room left go to the list.
    std::stable_sort(zoPopisy.begin(), zoPopisy.end(),
                     [](const Popis &a, const Popis &b) { return a.y > b.y; });
    QStringList bezMiesta;
    double posledny = 1e9;
    for (const Popis &c : zoPopisy) {
        const double yp = std::min(c.y - kRiadok / 2, posledny - kRiadok);
        if (bezPopisov || yp < hore - 2) {
            bezMiesta << c.text;
            continue;
        }
        p.vypis_text_po(x, yp, c.text, x + popisy);
        p.Kresli_Ciaru(x + popisy + 0.3, yp + kRiadok / 2, c.kX, c.y, Qt::gray);
        posledny = yp;
    }

    // The scale: whole metres, and the reached height.
    const double sx = osX + pol + spoj;
    p.Kresli_Ciaru(sx, Y(0), sx, Y(v.vyska), Qt::black);
    p.NastavFont(pismo, {}, 6);
    for (int m = 0; m * 1000.0 <= v.vyska + 0.5; ++m) {
        p.Kresli_Ciaru(sx, Y(m * 1000.0), sx + 1.5, Y(m * 1000.0), Qt::black);
        if (Y(m * 1000.0) - Y(v.vyska) > kRiadok && Y(m * 1000.0) - Y(m * 1000.0 + 1000) >= kRiadok)
            p.vypis_text(sx + 2.5, Y(m * 1000.0) - 1.3, QStringLiteral("%1 m").arg(m));
        else if (Y(m * 1000.0) - Y(v.vyska) > kRiadok && m % 5 == 0)
            p.vypis_text(sx + 2.5, Y(m * 1000.0) - 1.3, QStringLiteral("%1 m").arg(m));
    }
    p.NastavFont(pismo, TFontStyles{fsBold}, 6);
    p.Kresli_Ciaru(sx - 2, Y(v.vyska), sx + 2, Y(v.vyska), Qt::black);
    p.vypis_text(sx + 2.5, Y(v.vyska) - 1.3, navrchu);

    const QStringList zoznamMaterialu = v.material + bezMiesta;
    if (!zoznamMaterialu.isEmpty()) {
        const double zx = siroky ? x + kresba + 2 : x;
        double zy = siroky ? hore : dole + 6;
        const double koniec = siroky ? x + sirka : x + sirka;
        const double spodok = y + vyska;
        p.NastavFont(pismo, TFontStyles{fsBold}, 7);
        p.vypis_text_po(zx, zy,
                        v.material.isEmpty() ? QStringLiteral("Ďalšie diely:")
                                             : QStringLiteral("Materiál:"),
                        koniec);
        p.NastavFont(pismo, {}, 6);
        zy += 3.6;
        // Where the rest does not fit, the last line that does says so, in
        // its own place rather than over the line above.
        for (qsizetype i = 0; i < zoznamMaterialu.size(); ++i) {
            if (zy + kRiadok > spodok)
                break;
            const bool dalsie = i + 1 < zoznamMaterialu.size() && zy + 2 * kRiadok > spodok;
            p.vypis_text_po(zx, zy, dalsie ? QStringLiteral("…") : zoznamMaterialu[i], koniec);
            if (dalsie)
                break;
            zy += kRiadok;
        }
    }
}

const Vykres &vykres_panela(const TVykresZostavy &pane)
{
    static const Vykres prazdny;
    const Vykres *v = std::any_cast<Vykres>(&pane.Obsah());
    return v ? *v : prazdny;
}

} // namespace fumora::nacrt

namespace fumora {

void zapoj_vykres(TFUMORA_systems &o, const Katalog &katalog)
{
    TVykresZostavy &pane = o.VYK_vykres;
    pane.zdroj = [&o, &katalog] {
        return std::any(nacrt::vykres_zostavy(o, &katalog));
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
