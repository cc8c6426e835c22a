/*
 * Turns the specification grid into semicolon-separated text, writes it to a chosen file, makes
 * the open quote an unsaved copy, and binds these actions and the find window to menu items. Each
 * cell passes through field escaping and row joining into one UTF-8 byte array, which is complete
 * before the target file is touched. The menu handlers keep a reference to the main window, so it
 * must outlive them.
 */
#include "quote/nastroje_ponuky.h"

#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "quote/okno_najst_ponuku.h"
#include "quote/stav_ponuky.h"
#include "quote/zivotny_cyklus.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/subory_tabulky.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace fumora {

namespace {

// A spreadsheet runs a cell that begins so as a formula ("=HYPERLINK(...)");
// a number with a sign stays a number.
bool vyzera_ako_vzorec(const QString &text)
{
    // A sign, digits and a decimal comma count as a number: -12,5 passes unchanged, while -1.5 or
    // +1+2 does not match and gets the apostrophe.
    static const QRegularExpression cislo(QStringLiteral("^[-+]?[0-9]+(,[0-9]+)?$"));
    if (text.isEmpty())
        return false;
    const QChar z = text.at(0);
    if (z != QLatin1Char('=') && z != QLatin1Char('+') && z != QLatin1Char('-') &&
        z != QLatin1Char('@') && z != QLatin1Char('\t') && z != QLatin1Char('\r'))
        return false;
    return !cislo.match(text).hasMatch();
}

QString pole_csv(const QString &povodny)
{
    // The usual leading apostrophe keeps such a text a text.
    const QString text = vyzera_ako_vzorec(povodny) ? QLatin1Char('\'') + povodny : povodny;
    // The test looks at the text with its apostrophe already added, so the mark lands inside the
    // quotes: =A1;B1 becomes "'=A1;B1".
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString t = text;
    // A quote inside a quoted field is doubled, or it would end the field early: 3"x4 becomes
    // "3""x4".
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString riadok_csv(const QStringList &polia)
{
    QStringList p;
    for (const QString &pole : polia)
        p << pole_csv(pole);
    return p.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

// A line value as the totals read it; an empty cell is 0 without a log line.
float hodnota(const Prostredie &p, const QString &text)
{
    return text.trimmed().isEmpty() ? 0.0f : text_na_cislo(p, text);
}

void export_csv(TFUMORA_systems &o)
{
    VyberSuboru vyber;
    vyber.titulok = QStringLiteral("Exportovať špecifikáciu (CSV)");
    vyber.priecinok = o.cesta_ponuky;
    vyber.nazov = bez_pripony_fcp(o.nazov_cenovej_ponuky) + QStringLiteral(".csv");
    vyber.filter = QStringLiteral("CSV (*.csv)");
    vyber.pripona = QStringLiteral("csv");
    const std::optional<QString> subor = o.program().prostredie().dialogy().ulozSubor(vyber);
    if (!subor || subor->isEmpty())
        return;
    QString ciel = *subor;
    // Only a name without a suffix is completed: ponuka becomes ponuka.csv, ponuka.txt stays as
    // chosen.
    if (QFileInfo(ciel).suffix().isEmpty())
        ciel += QStringLiteral(".csv");
    try {
        zapis_specifikaciu_csv(o.program().prostredie(), o.Tabulka_specifikacie, ciel);
    } catch (const EPubStrGridError &e) {
        ShowMessage(
            o.program().prostredie(),
            QStringLiteral("Špecifikáciu sa nepodarilo uložiť do >%1<. %2").arg(ciel, e.Message()));
    }
}

} // namespace

void CP_kopirovat_ako_novu(TFUMORA_systems &o)
{
    if (o.nazov_cenovej_ponuky.isEmpty())
        return;
    try {
        nova_identita(o);
    } catch (const std::exception &) {
        ShowMessage(o.program().prostredie(),
                    QStringLiteral("Pri vytvaraní cenovej ponuky nastala chyba."));
    }
    // A copy is a new offer: not yet sent, no follow-up, in no job.
    for (const QString &k : kluc_stavu::vsetky)
        if (!o.CP_Hodnoty.Values(k).isEmpty())
            o.CP_Hodnoty.setValues(k, QString());
    oznac_stav_v_menu(o);
    o.ponuka_ulozena = false;
}

QByteArray specifikacia_csv(const Prostredie &p, const TPubStrGrid &t)
{
    // These titles, the fields of each row and those of the closing line share one order of ten; a
    // column added to one must be added to all three.
    QString text = riadok_csv({QStringLiteral("Kód"), QStringLiteral("Názov"),
                               QStringLiteral("Počet"), QStringLiteral("MJ"),
                               QStringLiteral("Cena/MJ bez DPH"), QStringLiteral("Cena bez DPH"),
                               QStringLiteral("Hmotnosť/MJ (kg)"), QStringLiteral("Hmotnosť (kg)"),
                               QStringLiteral("DN"), QStringLiteral("Tlačový kód")});
    float cena = 0.0f;
    float hmotnost = 0.0f;
    // Row 0 is passed over, and a row without a code is left out of the text and the totals alike.
    for (int r = 1; r < t.RowCount(); ++r) {
        const QString kod = t.Cells(spc::KOD, r);
        if (kod.isEmpty())
            continue;
        // Two diameters share a field: 150 and 200 give 150/200, a lone first one stays 150.
        QString dn = t.Cells(spc::DIN1, r);
        if (const QString dn2 = t.Cells(spc::DIN2, r); !dn2.isEmpty())
            dn += QLatin1Char('/') + dn2;
        text += riadok_csv({kod, t.Cells(spc::NAZOV, r), t.Cells(spc::POCET, r),
                            QStringLiteral("ks"), t.Cells(spc::CENA_KS, r), t.Cells(spc::CENA, r),
                            t.Cells(spc::KG_KS, r), t.Cells(spc::KG, r), dn, t.Cells(22, r)});
        // The totals add up the line values of the grid, not count times unit price, so they
        // follow the exported columns.
        cena += hodnota(p, t.Cells(spc::CENA, r));
        hmotnost += hodnota(p, t.Cells(spc::KG, r));
    }
    // The empty fields hold the places, so the sums fall under the sixth and eighth columns, line
    // price and line weight.
    text +=
        riadok_csv({QStringLiteral("Spolu"), QString(), QString(), QString(), QString(),
                    cislo_na_text(cena), QString(), cislo_na_text(hmotnost), QString(), QString()});
    // The mark goes in as raw bytes ahead of the encoded text; spreadsheets recognise UTF-8 by it
    // and show the accented letters properly.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

void zapis_specifikaciu_csv(const Prostredie &p, const TPubStrGrid &specifikacia,
                            const QString &subor)
{
    subory_tabulky::nahradSubor(subor, specifikacia_csv(p, specifikacia));
}

void zapoj_nastroje_ponuky(TFUMORA_systems &okno, TNajst_ponuku *hladanie)
{
    TFUMORA_systems &o = okno;
    o.TL_m_kopirovat_ako_novu.OnClick = [&o] {
        CP_kopirovat_ako_novu(o);
    };
    o.TL_m_export_csv.OnClick = [&o] {
        export_csv(o);
    };
    // Without a find window the first two items still work and the third gets no handler here.
    if (!hladanie)
        return;
    hladanie->otvor = [&o](const QString &subor) {
        CP_otvorit_subor(o, subor);
    };
    o.TL_m_najst_ponuku.OnClick = [&o, hladanie] {
        hladanie->nacitaj(o.cesta_ponuky);
        hladanie->Show();
    };
}

} // namespace fumora
