#include "predaj/cennik.h"
#include "predaj/paralelne.h"

#include "okna/hlavne_okno.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/pubstrgrid.h"

#include <QMap>

#include <memory>

namespace fumora::predaj {

namespace {

// Seven captions in the order in which polia lists the values; a change to one needs the same
// change in the other, or the columns stop matching.
const QStringList kHlavicka = {QStringLiteral("tlacidlo"),     QStringLiteral("system"),
                               QStringLiteral("DN"),           QStringLiteral("vyska"),
                               QStringLiteral("cena bez DPH"), QStringLiteral("cena s DPH"),
                               QStringLiteral("hmotnost")};

QStringList polia(const BunkaCennika &b)
{
    return {b.tlacidlo,     b.system,     b.dn,      QString::number(b.vyska),
            b.cena_bez_dph, b.cena_s_dph, b.hmotnost};
}

} // namespace

Cennik zostav_cennik(const zostavenie::Postavy &postavy, const QString &cesta,
                     const QStringList &tlacidla, int od, int po,
                     const std::function<void(int, int)> &priebeh, int vlakien)
{
    Cennik c;
    for (const QString &tlacidlo : tlacidla) {
        // The button's DN list, as the basic settings offer it.
        QStringList ponuka;
        QString system;
        // On a program of its own: the list is the one a new run offers.
        const zostavenie::Vysledok prieskum =
            postavy()(cesta, {tlacidlo, {}, {}}, [&](TFUMORA_systems &o) {
                ponuka = o.SPC_CB_din.Items();
                if (const auto *t = o.ovladac<TButton>(tlacidlo))
                    system = t->Caption();
                if (c.verzia_programu.isEmpty()) {
                    c.verzia_programu = o.StatusBar1.Panel(2);
                    c.verzia_databazy = o.StatusBar1.Panel(3);
                }
            });
        ponuka.removeAll(QString());
        if (ponuka.isEmpty()) {
            c.chyby << QStringLiteral("%1: %2").arg(
                tlacidlo, prieskum.chyba.value_or(QStringLiteral("žiadne DN")));
            continue;
        }
        for (const QString &dn : ponuka)
            for (int v = od; v <= po; ++v)
                c.bunky.push_back({tlacidlo, system, dn, v, {}, {}, {}, {}, system});
    }

    // Each cell on a program of its own: they run side by side and each
    // writes only its own cell.
    const int spolu = int(c.bunky.size());
    paralelne(
        spolu, vlakien,
        [&]() -> std::function<void(int)> {
            return [&c, &cesta, postav = postavy()](int i) {
                BunkaCennika &b = c.bunky[std::size_t(i)];
                const zostavenie::Vysledok r = postav(
                    cesta, {b.tlacidlo, b.dn, QString::number(b.vyska)}, [&](TFUMORA_systems &o) {
                        if (!o.SPC_nazov.Caption().isEmpty())
                            b.system = o.SPC_nazov.Caption();
                        b.cena_bez_dph = o.SPC_LA_cena_bez_DPH.Caption();
                        b.cena_s_dph = o.SPC_LA_cena_s_DPH.Caption();
                        b.hmotnost = o.SPC_LA_Hmotnost.Caption();
                    });
                b.chyba = r.chyba;
            };
        },
        [&](int hotovo) {
            if (priebeh)
                priebeh(hotovo, spolu);
        });
    return c;
}

QString cennik_csv(const Cennik &c)
{
    QString t = kHlavicka.join(QLatin1Char(';')) + QLatin1Char('\n');
    for (const BunkaCennika &b : c.bunky)
        if (!b.chyba)
            t += polia(b).join(QLatin1Char(';')) + QLatin1Char('\n');
    return t;
}

void uloz_cennik_csv(const Cennik &c, const QString &subor)
{
    // Column 0 of the grid is not written.
    TPubStrGrid g;
    // riadok puts value i into column i + 1, so seven captions need eight columns.
    g.SetColCount(int(kHlavicka.size()) + 1);
    g.SetRowCount(1);
    auto riadok = [&g](int r, const QStringList &p) {
        for (int i = 0; i < p.size(); ++i)
            g.SetCell(i + 1, r, p.at(i));
    };
    riadok(0, kHlavicka);
    for (const BunkaCennika &b : c.bunky) {
        if (b.chyba)
            continue;
        g.SetRowCount(g.RowCount() + 1);
        riadok(g.RowCount() - 1, polia(b));
    }
    uloz_tabulku_s_oddelovacom(g, subor, QLatin1Char(';'));
}

namespace {

// One system's table: the DN columns and the heights, cells by (DN, height).
struct Sekcia
{
    QString tlacidlo, nadpis;
    QStringList dn;
    std::vector<int> vysky;
    QMap<QPair<QString, int>, const BunkaCennika *> bunky;
};

constexpr double kOkraj = 12;
constexpr double kSirkaVysky = 14;
constexpr double kRiadok = 10.5; // three lines of 7 points
constexpr double kDole = 285;
// A price in the thousands at 7 points and a gap a reader sees as one.
constexpr double kSirkaStlpca = 19;
constexpr int kStlpcov = int((210 - 2 * kOkraj - kSirkaVysky) / kSirkaStlpca);
const QString kPismo = QStringLiteral("Arial");

// A system with more sizes than fit across the page goes on in another table
// below, its heading saying which sizes it holds.
std::vector<Sekcia> sekcie(const std::vector<BunkaCennika> &bunky)
{
    std::vector<Sekcia> s;
    for (const BunkaCennika &b : bunky) {
        // The system as the customer knows it, never the button behind it.
        if (s.empty() || s.back().tlacidlo != b.tlacidlo)
            s.push_back({b.tlacidlo, b.popis.isEmpty() ? b.system : b.popis, {}, {}, {}});
        Sekcia &k = s.back();
        if (!k.dn.contains(b.dn))
            k.dn << b.dn;
        if (std::find(k.vysky.begin(), k.vysky.end(), b.vyska) == k.vysky.end())
            k.vysky.push_back(b.vyska);
        k.bunky.insert({b.dn, b.vyska}, &b);
    }
    std::vector<Sekcia> rozdelene;
    for (const Sekcia &k : s) {
        if (k.dn.size() <= kStlpcov) {
            rozdelene.push_back(k);
            continue;
        }
        for (qsizetype i = 0; i < k.dn.size(); i += kStlpcov) {
            Sekcia cast = k;
            cast.dn = k.dn.mid(i, kStlpcov);
            cast.nadpis = QStringLiteral("%1 (DN %2 – %3)")
                              .arg(k.nadpis, cast.dn.constFirst(), cast.dn.constLast());
            rozdelene.push_back(cast);
        }
    }
    return rozdelene;
}

// Where the next page goes on: the section and its next height.
struct Pokracovanie
{
    std::size_t sekcia = 0;
    std::size_t riadok = 0;
};

} // namespace

KresliStranu strany_cennika(const Cennik &c)
{
    // The cells stay with the pages, the sections point into them.
    auto data = std::make_shared<const Cennik>(c);
    auto zoznam = std::make_shared<const std::vector<Sekcia>>(sekcie(data->bunky));
    auto dalej = std::make_shared<Pokracovanie>();
    return [data, zoznam, dalej](TlacovePlatno &p, int strana) {
        if (strana == 0)
            *dalej = {};
        double y = kOkraj;
        p.NastavFont(kPismo, TFontStyles{fsBold}, 14);
        p.vypis_text(kOkraj, y, QStringLiteral("Cenník komínových zostáv"));
        y += 7;
        p.NastavFont(kPismo, {}, 8);
        p.vypis_text(kOkraj, y,
                     QStringLiteral("Verzia programu: %1    Verzia databázy: %2    Strana %3")
                         .arg(data->verzia_programu, data->verzia_databazy)
                         .arg(strana + 1));
        y += 4;
        p.vypis_text(
            kOkraj, y,
            QStringLiteral("V bunke: cena bez DPH, cena s DPH (sivou), hmotnosť zostavy."));
        y += 7;
        bool nieco = false;
        while (dalej->sekcia < zoznam->size()) {
            const Sekcia &s = zoznam->at(dalej->sekcia);
            // A section starts on a new page unless its heading and three
            // heights fit; a long one goes on on the next page.
            if (nieco && y + 12 + 3 * kRiadok > kDole)
                return true;
            nieco = true;
            p.NastavFont(kPismo, TFontStyles{fsBold}, 10);
            p.vypis_text(kOkraj, y,
                         dalej->riadok == 0 ? s.nadpis
                                            : s.nadpis + QStringLiteral(" – pokračovanie"));
            y += 6;
            const double sirka = std::min(24.0, (210 - 2 * kOkraj - kSirkaVysky) /
                                                    double(std::max<qsizetype>(1, s.dn.size())));
            // A rule between the columns: a price's thousands space is no gap.
            const double hore = y;
            const auto zvisle = [&] {
                for (int i = 0; i < s.dn.size(); ++i) {
                    const double x = kOkraj + kSirkaVysky + sirka * i;
                    p.Kresli_Ciaru(x, hore, x, y - 0.6, Qt::lightGray);
                }
            };
            const double vpravo = kOkraj + kSirkaVysky + sirka * double(s.dn.size());
            p.NastavFont(kPismo, TFontStyles{fsBold}, 7);
            p.vypis_text(kOkraj, y, QStringLiteral("výška"));
            // A size wider than its column ("140/140-160/160") breaks after
            // its dash onto a second line.
            bool dva = false;
            for (int i = 0; i < s.dn.size(); ++i) {
                const double x = kOkraj + kSirkaVysky + sirka * (i + 0.5);
                const QString h = QStringLiteral("DN ") + s.dn.at(i);
                const qsizetype pomlcka = h.indexOf(QLatin1Char('-'));
                if (p.sirka_textu(h) <= sirka - 2 || pomlcka < 0) {
                    p.vypis_text_stred(x, y, h);
                    continue;
                }
                p.vypis_text_stred(x, y, h.left(pomlcka + 1));
                p.vypis_text_stred(x, y + 3, h.mid(pomlcka + 1));
                dva = true;
            }
            y += dva ? 7 : 4;
            p.Kresli_Ciaru(kOkraj, y, vpravo, y, Qt::black);
            y += 1;
            while (dalej->riadok < s.vysky.size()) {
                if (y + kRiadok > kDole) {
                    zvisle();
                    return true;
                }
                const int v = s.vysky.at(dalej->riadok);
                p.NastavFont(kPismo, TFontStyles{fsBold}, 7);
                p.vypis_text(kOkraj, y, QStringLiteral("%1 m").arg(v));
                p.NastavFont(kPismo, {}, 7);
                for (int i = 0; i < s.dn.size(); ++i) {
                    const double x = kOkraj + kSirkaVysky + sirka * (i + 0.5);
                    const BunkaCennika *b = s.bunky.value({s.dn.at(i), v});
                    if (!b || b->chyba) {
                        p.vypis_text_stred(x, y, QStringLiteral("–"));
                        continue;
                    }
                    p.Font.Color = Qt::black;
                    p.vypis_text_stred(x, y, format_ceny(b->cena_bez_dph));
                    p.Font.Color = Qt::darkGray;
                    p.vypis_text_stred(x, y + 3.2, format_ceny(b->cena_s_dph));
                    p.vypis_text_stred(x, y + 6.4, b->hmotnost + QStringLiteral(" kg"));
                }
                p.Font.Color = Qt::black;
                y += kRiadok;
                p.Kresli_Ciaru(kOkraj, y - 0.6, vpravo, y - 0.6, Qt::lightGray);
                ++dalej->riadok;
            }
            zvisle();
            y += 6;
            ++dalej->sekcia;
            dalej->riadok = 0;
        }
        return false;
    };
}

} // namespace fumora::predaj
