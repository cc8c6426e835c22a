/*
 * Reads the quote files of a folder into short summaries and gives the texts, the search and the
 * sorting for a table of them. A file's head is loaded into a grid, the grid is turned into a
 * summary, and a failure on the way becomes the summary's chyba, so a bad file still gets its row.
 * The folder can be read afresh, or through PamatZoznamuPonuk, which keeps summaries between calls
 * and reads again just what changed. Sorting works on the same column texts that are shown, parsed
 * as numbers or dates where the column holds them.
 */
#include "quote/zoznam_ponuk.h"

#include "quote/ponuka_subor.h"
#include "tables/funkcie.h"
#include "tables/pubstrgrid.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

namespace fumora {

namespace {

using namespace cp_data;

// Spaces and no-break spaces go as thousands separators and a decimal comma becomes a dot: "1
// 234,50" reads as 1234.5. An empty text, or one with other characters such as a currency sign,
// gives nullopt.
std::optional<double> cislo_textu(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x00A0));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = text.toDouble(&ok);
    return ok ? std::optional(d) : std::nullopt;
}

// A day that does not exist, such as 31.2.2024, gives nullopt just as an empty text does.
std::optional<QDate> datum_textu(const QString &text)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? std::optional(d) : std::nullopt;
}

// -1, 0, 1; what does not read comes after what does.
template <class T>
int porovnaj_volitelne(const std::optional<T> &a, const std::optional<T> &b)
{
    if (a && b)
        return *a < *b ? -1 : (*b < *a ? 1 : 0);
    if (a || b)
        return a ? -1 : 1;
    return 0;
}

} // namespace

QString nadpis_stlpca(StlpecPonuky stlpec)
{
    switch (stlpec) {
    case StlpecPonuky::Cislo:
        return QStringLiteral("Číslo");
    case StlpecPonuky::Nazov:
        return QStringLiteral("Názov");
    case StlpecPonuky::Zakaznik:
        return QStringLiteral("Zákazník");
    case StlpecPonuky::Datum:
        return QStringLiteral("Dátum");
    case StlpecPonuky::Platnost:
        return QStringLiteral("Platnosť");
    case StlpecPonuky::System:
        return QStringLiteral("Systém");
    case StlpecPonuky::DN:
        return QStringLiteral("DN");
    case StlpecPonuky::Vyska:
        return QStringLiteral("Výška (m)");
    case StlpecPonuky::Cena:
        return QStringLiteral("Cena s DPH");
    case StlpecPonuky::Stav:
        return QStringLiteral("Stav");
    case StlpecPonuky::Pripomenut:
        return QStringLiteral("Pripomenúť");
    case StlpecPonuky::Zakazka:
        return QStringLiteral("Zákazka");
    case StlpecPonuky::Subor:
        return QStringLiteral("Súbor");
    case StlpecPonuky::Pocet:
        // Pocet is no column, so it falls through to the empty text. With no default label the
        // compiler can warn when a new column is left out here.
        break;
    }
    return {};
}

QString text_stlpca(const ZhrnutiePonuky &z, StlpecPonuky stlpec)
{
    switch (stlpec) {
    case StlpecPonuky::Cislo:
        return z.cislo;
    case StlpecPonuky::Nazov:
        // The name column carries the reason of a failed read, so its text is not empty for such a
        // file; zorad_ponuky has to test chyba itself for that reason.
        return z.chyba.isEmpty() ? z.nazov : QStringLiteral("Nečitateľný súbor: ") + z.chyba;
    case StlpecPonuky::Zakaznik:
        return z.zakaznik;
    case StlpecPonuky::Datum:
        return z.datum;
    case StlpecPonuky::Platnost:
        return z.platnost;
    case StlpecPonuky::System:
        return z.system;
    case StlpecPonuky::DN:
        return z.dn;
    case StlpecPonuky::Vyska:
        return z.vyska;
    case StlpecPonuky::Cena:
        return z.cena_s_DPH;
    case StlpecPonuky::Stav:
        // A summary that failed to read still holds some value in stav, which says nothing about
        // the file, so no state is shown.
        return z.chyba.isEmpty() ? nazov_stavu(z.stav) : QString();
    case StlpecPonuky::Pripomenut:
        return z.pripomenut;
    case StlpecPonuky::Zakazka:
        return z.zakazka;
    case StlpecPonuky::Subor:
        return QFileInfo(z.subor).fileName();
    case StlpecPonuky::Pocet:
        break;
    }
    return {};
}

// Takes the grid as loaded and needs just its value block and the row under the composition's
// header. A grid without the "hodnoty" mark in its first cell is refused before anything else is
// read.
ZhrnutiePonuky zhrnutie_ponuky(const TPubStrGrid &g)
{
    ZhrnutiePonuky z;
    if (g.Cells(1, 1) != QLatin1String("hodnoty")) {
        z.chyba = QStringLiteral("nie je to cenová ponuka");
        return z;
    }
    // As the restore reads them: rows 2 ... 92, a later pair wins. Each key
    // the list shows goes straight into its field: no table of all the pairs.
    QString stav;
    // The targets point into z and the local stav, so a new key needs one more line here. The
    // state is collected as text first, because it has to be converted once the last pair is
    // known.
    const std::pair<QString, QString *> polia[] = {
        {QStringLiteral("cislo_ponuky"), &z.cislo},
        {QStringLiteral("nazov_cenovej_ponuky"), &z.nazov},
        {QStringLiteral("za_urcena1"), &z.zakaznik},
        {QStringLiteral("za_urcena2"), &z.zakaznik2},
        {QStringLiteral("datum_dna"), &z.datum},
        {QStringLiteral("datum_platnosti"), &z.platnost},
        {QStringLiteral("cena_koncova_s_DPH"), &z.cena_s_DPH},
        {QStringLiteral("cena_koncova_bez_DPH"), &z.cena_bez_DPH},
        {kluc_stavu::stav, &stav},
        {kluc_stavu::datum, &z.stav_datum},
        {kluc_stavu::pripomenut, &z.pripomenut},
        {kluc_stavu::poznamka, &z.poznamka},
        {kluc_stavu::zakazka, &z.zakazka},
    };
    for (int r = PRVY_PAR; r <= POSLEDNY_CITANY_PAR; ++r) {
        const QString kluc = g.Cells(2, r);
        if (kluc.isEmpty())
            continue;
        for (const auto &[k, pole] : polia)
            if (k == kluc) {
                *pole = g.Cells(3, r);
                // Ends the search for this key only; the rows go on. With datum_dna in rows 10 and
                // 20, row 20 overwrites row 10, even with an empty value.
                break;
            }
    }
    z.stav = stav_z_hodnoty(stav);
    z.system = g.Cells(2, HLAVICKA + 1);
    z.dn = g.Cells(5, HLAVICKA + 1);
    // Two diameters are shown joined: "150" and "200" give "150/200", while an empty second cell
    // leaves "150".
    if (const QString dn2 = g.Cells(6, HLAVICKA + 1); !dn2.isEmpty())
        z.dn += QLatin1Char('/') + dn2;
    // The height the user asked for; the built one when none was asked.
    z.vyska = g.Cells(4, HLAVICKA + 1);
    if (z.vyska.isEmpty())
        z.vyska = g.Cells(3, HLAVICKA + 1);
    return z;
}

// Turns the exceptions caught below into chyba, so one damaged file does not stop the listing of a
// folder. As z is assigned only after the whole read succeeded, a failed load leaves no
// half-filled fields.
ZhrnutiePonuky nacitaj_zhrnutie(const QString &subor)
{
    ZhrnutiePonuky z;
    try {
        // The value block and the composition's header; the specification
        // that follows is not read.
        TPubStrGrid g;
        // Of those, only the cells zhrnutie_ponuky reads are kept.
        g.LoadHeadFromFile(subor, SPECIFIKACIA, [](int c, int r) {
            // Must be kept in step with zhrnutie_ponuky: a cell read there but not let through
            // here would not reach the summary. The arguments are column first, then row, as in
            // Cells.
            return (r == 1 && c == 1) ||
                   (r >= PRVY_PAR && r <= POSLEDNY_CITANY_PAR && (c == 2 || c == 3)) ||
                   (r == HLAVICKA + 1 && c >= 2 && c <= 6);
        });
        z = zhrnutie_ponuky(g);
    } catch (const EPubStrGridError &e) {
        z.chyba = e.Message();
    } catch (const EInOutError &e) {
        z.chyba = e.sprava;
    } catch (const std::exception &e) {
        z.chyba = QString::fromLocal8Bit(e.what());
    }
    // Set after the try block, since the assignment inside replaces the whole summary; a file that
    // failed needs its path too.
    z.subor = subor;
    return z;
}

namespace {

// Files the user may not read are listed too, as unreadable.
QFileInfoList subory_ponuk(const QString &priecinok)
{
    const QDir d(priecinok);
    if (!d.exists())
        return {};
    // The pattern matches regardless of case, as QDir does unless told otherwise, so "A.FCP" is
    // listed as well.
    return d.entryInfoList({QStringLiteral("*.fcp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

std::vector<ZhrnutiePonuky> zoznam_ponuk(const QString &priecinok)
{
    std::vector<ZhrnutiePonuky> zoznam;
    const QFileInfoList vsetky = subory_ponuk(priecinok);
    zoznam.reserve(std::size_t(vsetky.size()));
    for (const QFileInfo &f : vsetky)
        zoznam.push_back(nacitaj_zhrnutie(f.absoluteFilePath()));
    return zoznam;
}

// Reuses a remembered summary when the file's size and modification time are both unchanged, and
// otherwise reads the file. The result has the same order as zoznam_ponuk gives.
std::vector<ZhrnutiePonuky> PamatZoznamuPonuk::zoznam(const QString &priecinok)
{
    std::vector<ZhrnutiePonuky> zoznam;
    const QFileInfoList vsetky = subory_ponuk(priecinok);
    zoznam.reserve(std::size_t(vsetky.size()));
    QHash<QString, Zaznam> zaznamy;
    zaznamy.reserve(vsetky.size());
    for (const QFileInfo &f : vsetky) {
        const QString cesta = f.absoluteFilePath();
        // Size and time are taken before the file is read. If it is written meanwhile, the older
        // values are remembered and the next call sees a difference and reads it again.
        const qint64 velkost = f.size();
        const QDateTime zmena = f.lastModified();
        const auto it = m_zaznamy.constFind(cesta);
        if (it != m_zaznamy.constEnd() && it->velkost == velkost && it->zmena == zmena) {
            zoznam.push_back(it->zhrnutie);
        } else {
            zoznam.push_back(nacitaj_zhrnutie(cesta));
        }
        // A failed read is not remembered, so the file is tried again on the next call even if its
        // size and time stay the same, for instance once a lock on it is gone.
        if (zoznam.back().chyba.isEmpty())
            zaznamy.insert(cesta, {velkost, zmena, zoznam.back()});
    }
    // Files gone from the folder are forgotten.
    m_zaznamy = std::move(zaznamy);
    return zoznam;
}

// Decomposes each accented letter into its base letter and marks, drops the marks and folds the
// case: "Žilina" becomes "zilina". Search and text sorting share it, so both ignore accents and
// case.
QString bez_diakritiky(const QString &text)
{
    const QString rozlozeny = text.normalized(QString::NormalizationForm_D);
    QString vysledok;
    vysledok.reserve(rozlozeny.size());
    for (const QChar c : rozlozeny)
        if (c.category() != QChar::Mark_NonSpacing)
            vysledok += c;
    return vysledok.toCaseFolded();
}

// Each word of the search must occur somewhere, in any order and in any of the joined fields; a
// search of nothing but spaces matches every quote.
bool vyhovuje(const ZhrnutiePonuky &z, const QString &hladane)
{
    const QStringList slova = bez_diakritiky(hladane).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (slova.isEmpty())
        return true;
    // The separator character keeps a word from matching across two fields: number "12" followed
    // by name "3" is not found by "123".
    const QString v = bez_diakritiky(QStringList{z.cislo, z.nazov, z.zakaznik, z.zakaznik2,
                                                 z.system, QFileInfo(z.subor).fileName()}
                                         .join(QChar(0x1F)));
    return std::all_of(slova.begin(), slova.end(),
                       [&v](const QString &s) { return v.contains(s); });
}

// Reorders only the indices in poradie, each of which must be valid in zoznam; the summaries stay
// where they are. Quotes that compare equal keep their previous order in both directions.
void zorad_ponuky(std::vector<int> &poradie, const std::vector<ZhrnutiePonuky> &zoznam,
                  StlpecPonuky stlpec, bool zostupne)
{
    // What does not read (an unreadable file, an empty or foreign value)
    // comes last in both directions.
    auto chyba = [stlpec](const ZhrnutiePonuky &z) {
        const QString t = text_stlpca(z, stlpec);
        switch (stlpec) {
        case StlpecPonuky::Cislo:
        case StlpecPonuky::Vyska:
        case StlpecPonuky::Cena:
            return !cislo_textu(t).has_value();
        case StlpecPonuky::Datum:
        case StlpecPonuky::Platnost:
        case StlpecPonuky::Pripomenut:
            return !datum_textu(t).has_value();
        case StlpecPonuky::Nazov:
            return !z.chyba.isEmpty() || t.isEmpty();
        default:
            return t.isEmpty();
        }
    };
    auto porovnaj = [stlpec](const ZhrnutiePonuky &a, const ZhrnutiePonuky &b) {
        const QString ta = text_stlpca(a, stlpec);
        const QString tb = text_stlpca(b, stlpec);
        switch (stlpec) {
        case StlpecPonuky::Cislo:
        case StlpecPonuky::Vyska:
        case StlpecPonuky::Cena:
            return porovnaj_volitelne(cislo_textu(ta), cislo_textu(tb));
        case StlpecPonuky::Datum:
        case StlpecPonuky::Platnost:
        case StlpecPonuky::Pripomenut:
            return porovnaj_volitelne(datum_textu(ta), datum_textu(tb));
        default:
            return bez_diakritiky(ta).compare(bez_diakritiky(tb));
        }
    };
    std::stable_sort(poradie.begin(), poradie.end(), [&](int ia, int ib) {
        const ZhrnutiePonuky &a = zoznam[std::size_t(ia)];
        const ZhrnutiePonuky &b = zoznam[std::size_t(ib)];
        const bool ca = chyba(a);
        const bool cb = chyba(b);
        // Settled before the direction is looked at, so descending order cannot bring unreadable
        // values to the front. Two such quotes give false both ways and count as equal, as a sort
        // comparison requires.
        if (ca || cb)
            return !ca && cb;
        const int p = porovnaj(a, b);
        // Descending swaps the sign instead of negating the ascending result: negation would make
        // equal quotes each come before the other, which std::stable_sort does not allow.
        return zostupne ? p > 0 : p < 0;
    });
}

} // namespace fumora
