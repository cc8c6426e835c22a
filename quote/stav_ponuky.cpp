/*
 * Turns a quote's state into text and back, and brings changes of state, follow-up and job to
 * where they are kept. hodnoty_zmeny makes key/value pairs of a ZmenaStavu; nastav_stav puts them
 * into a value list, nastav_v_bloku_hodnot into the value block of a grid. zmen_stav_suboru uses
 * the latter to change a file on disk while holding the quote's lock. The rest judges quote
 * summaries against a given day and adds them up into the figures and texts of the desk.
 */
#include "quote/stav_ponuky.h"

#include "okna/zoznam_hodnot.h"
#include "quote/ponuka_subor.h"
#include "quote/zamok_ponuky.h"
#include "quote/zoznam_ponuk.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/subory_tabulky.h"

#include <vector>

namespace fumora {

namespace {

using namespace cp_data;

// text_stavov pairs the name at position i with pocty[i], which is counted by the state's numeric
// value, so this order must be that of the enum's values.
const StavPonuky kStavy[] = {StavPonuky::Rozpracovana, StavPonuky::Odoslana, StavPonuky::Prijata,
                             StavPonuky::Zamietnuta, StavPonuky::Objednana};

} // namespace

// These names are also the values stored in the file. A changed name would no longer be recognised
// in saved quotes, and stav_z_hodnoty would then read them as Rozpracovana. A value outside the
// enum gives an empty string.
QString nazov_stavu(StavPonuky stav)
{
    switch (stav) {
    case StavPonuky::Rozpracovana:
        return QStringLiteral("Rozpracovaná");
    case StavPonuky::Odoslana:
        return QStringLiteral("Odoslaná");
    case StavPonuky::Prijata:
        return QStringLiteral("Prijatá");
    case StavPonuky::Zamietnuta:
        return QStringLiteral("Zamietnutá");
    case StavPonuky::Objednana:
        return QStringLiteral("Objednaná");
    }
    return {};
}

const QStringList &nazvy_stavov()
{
    static const QStringList nazvy = [] {
        QStringList n;
        for (StavPonuky s : kStavy)
            n << nazov_stavu(s);
        return n;
    }();
    return nazvy;
}

std::optional<StavPonuky> stav_z_nazvu(const QString &text)
{
    // The names' folded forms once: a list of thousands of quotes reads a
    // state from each.
    static const std::vector<std::pair<StavPonuky, QString>> zlozene = [] {
        std::vector<std::pair<StavPonuky, QString>> z;
        for (StavPonuky s : kStavy)
            z.emplace_back(s, bez_diakritiky(nazov_stavu(s)));
        return z;
    }();
    const QString orezany = text.trimmed();
    if (orezany.isEmpty())
        return std::nullopt; // no state is named so
    // The searched text is folded by the same function as the names, so the two sides stay
    // comparable.
    const QString hladany = bez_diakritiky(orezany);
    for (const auto &[s, nazov] : zlozene)
        if (nazov == hladany)
            return s;
    return std::nullopt;
}

// A missing or unknown state counts as Rozpracovana, so a quote that never got a state is among
// the open ones.
StavPonuky stav_z_hodnoty(const QString &hodnota)
{
    return stav_z_nazvu(hodnota).value_or(StavPonuky::Rozpracovana);
}

bool je_otvoreny(StavPonuky stav)
{
    return stav == StavPonuky::Rozpracovana || stav == StavPonuky::Odoslana;
}

QString s_poctom(qint64 pocet, const QString &jeden, const QString &dva_az_styri,
                 const QString &viac)
{
    // Slovak has three forms: one for 1, one for 2 to 4 and one for the rest, 0 included. The
    // whole number decides, not its last digit, so 22 takes the third form.
    const QString &slovo = pocet == 1 ? jeden : pocet >= 2 && pocet <= 4 ? dva_az_styri : viac;
    return QStringLiteral("%1 %2").arg(pocet).arg(slovo);
}

QString text_datumu(const QDate &d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Reads days and months of one or two digits, so the output of text_datumu reads back. Empty or
// unreadable text gives an invalid date, which callers test with isValid.
QDate datum_z_textu(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
}

// Cancelling either box returns nullopt, even if a date was already entered, so nothing changes by
// halves. Without a former date the box offers the day a week from today.
std::optional<ZmenaStavu> opytaj_pripomenutie(Prostredie &p, const QString &datum,
                                              const QString &poznamka)
{
    QString text = datum.isEmpty() ? text_datumu(p.dnes().addDays(7)) : datum;
    // Asks again, with the refused text left in the box, until the date is valid, the text is
    // empty or the user cancels.
    for (;;) {
        const std::optional<QString> zadane = InputBox(
            p, QStringLiteral("Pripomenúť"),
            QStringLiteral("Pripomenúť dňa (dd.mm.rrrr), prázdne pripomenutie zruší:"), text);
        if (!zadane)
            return std::nullopt;
        text = zadane->trimmed();
        if (text.isEmpty() || datum_z_textu(text).isValid())
            break;
        ShowMessage(
            p, QStringLiteral("Dátum >%1< nie je platný, zadajte ho ako dd.mm.rrrr.").arg(text));
    }
    ZmenaStavu zmena;
    if (text.isEmpty()) {
        // A set but empty value means "clear the follow-up"; an unset one would mean "leave it
        // alone".
        zmena.pripomenut = QString();
        return zmena;
    }
    zmena.pripomenut = text_datumu(datum_z_textu(text));
    const std::optional<QString> pozn =
        InputBox(p, QStringLiteral("Pripomenúť"), QStringLiteral("Poznámka:"), poznamka);
    if (!pozn)
        return std::nullopt;
    // Line breaks and runs of blanks become single spaces, so the note stays on one line.
    zmena.poznamka = pozn->simplified();
    return zmena;
}

// Members that are not set give no pair, and their stored values stay. A new state also records
// the day it was set.
QHash<QString, QString> hodnoty_zmeny(const ZmenaStavu &z, const QDate &dnes)
{
    QHash<QString, QString> pary;
    if (z.stav) {
        pary.insert(kluc_stavu::stav, nazov_stavu(*z.stav));
        pary.insert(kluc_stavu::datum, text_datumu(dnes));
    }
    if (z.pripomenut) {
        pary.insert(kluc_stavu::pripomenut, *z.pripomenut);
        // A cleared follow-up takes its note along, unless the same change brings a new note.
        if (z.pripomenut->isEmpty() && !z.poznamka)
            pary.insert(kluc_stavu::poznamka, QString());
    }
    if (z.poznamka)
        pary.insert(kluc_stavu::poznamka, *z.poznamka);
    if (z.zakazka)
        pary.insert(kluc_stavu::zakazka, z.zakazka->trimmed());
    return pary;
}

void nastav_stav(TValueListEditor &h, const ZmenaStavu &zmena, const QDate &dnes)
{
    // A fixed order, so that a file gets its keys in the same rows each time.
    const QHash<QString, QString> pary = hodnoty_zmeny(zmena, dnes);
    for (const QString &k : kluc_stavu::vsetky)
        if (pary.contains(k))
            h.setValues(k, pary.value(k));
}

// Replaces the values of keys already in the block and appends the others after the last pair. It
// can return false after some cells were changed, so the caller must then drop the grid and not
// save it.
bool nastav_v_bloku_hodnot(TPubStrGrid &g, const QHash<QString, QString> &pary)
{
    if (g.Cells(1, 1) != QLatin1String("hodnoty"))
        return false;
    // The pairs end at the first empty key after the title pair.
    int koniec = PRVY_PAR + 1;
    while (koniec <= POSLEDNY_CITANY_PAR && !g.Cells(2, koniec).isEmpty())
        ++koniec;
    for (const QString &k : kluc_stavu::vsetky) {
        if (!pary.contains(k))
            continue;
        int r = PRVY_PAR + 1;
        while (r < koniec && g.Cells(2, r) != k)
            ++r;
        if (r == koniec) {
            // A key below the last row read back would be lost at the next open.
            if (koniec > POSLEDNY_CITANY_PAR || koniec >= g.RowCount())
                return false;
            g.SetCell(2, r, k);
            ++koniec;
        }
        g.SetCell(3, r, pary.value(k));
    }
    // The title pair counts too.
    g.SetCell(2, 1, QString::number(koniec - PRVY_PAR));
    return true;
}

// Returns nullopt on success, otherwise the message for the user. The lock is held until the
// return, so it spans the reading as well as the writing. A grid of its own is used, so a quote
// open in the window is not disturbed.
std::optional<QString> zmen_stav_suboru(const Prostredie &p, const QString &subor,
                                        const ZmenaStavu &zmena)
{
    auto z = ZamokPonuky::zamkni(kanonicka_cesta(subor), p.teraz());
    if (const KtoMaPonuku *kto = std::get_if<KtoMaPonuku>(&z))
        return QStringLiteral("Ponuku má otvorenú %1 na počítači %2.")
            .arg(kto->pouzivatel, kto->pocitac);
    const auto zamok = std::get<std::shared_ptr<ZamokPonuky>>(z);
    try {
        const QByteArray obsah = subory_tabulky::citajSubor(subor);
        // A file cut short would be written back whole, its loss made final.
        if (!konci_prazdnym_riadkom(obsah))
            return QStringLiteral("Súbor ponuky je neúplný.");
        TPubStrGrid g;
        g.LoadFromBytes(obsah);
        if (!nastav_v_bloku_hodnot(g, hodnoty_zmeny(zmena, p.dnes())))
            return QStringLiteral("Súbor nie je cenová ponuka, ktorú by bolo možné zmeniť.");
        g.SaveToFile(subor);
    } catch (const EPubStrGridError &e) {
        return e.Message();
    } catch (const EInOutError &e) {
        return e.sprava;
    }
    return std::nullopt;
}

// The last day still counts as valid: a quote valid to 10.03. is marked from 11.03. on.
bool po_platnosti(const ZhrnutiePonuky &z, const QDate &dnes)
{
    const QDate platnost = datum_z_textu(z.platnost);
    return z.chyba.isEmpty() && je_otvoreny(z.stav) && platnost.isValid() && platnost < dnes;
}

// Due from the day itself and until the follow-up is changed, in closed states too.
bool pripomenut_teraz(const ZhrnutiePonuky &z, const QDate &dnes)
{
    const QDate kedy = datum_z_textu(z.pripomenut);
    return z.chyba.isEmpty() && kedy.isValid() && kedy <= dnes;
}

namespace {

// A price as the quote shows it ("1 234,50"); what does not read is 0.
float cena(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x00A0));
    // toFloat expects a decimal point whatever the locale: "1 234,50" arrives here as "1234,50"
    // and leaves as "1234.50".
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const float f = text.toFloat(&ok);
    return ok ? f : 0.0f;
}

} // namespace

// Counts the quotes at the given indices, which must lie within ponuky, or the whole list when
// indexy is null. Quotes with a read error enter no figure.
PultPonuk spocitaj_pult(const std::vector<ZhrnutiePonuky> &ponuky, const std::vector<int> *indexy,
                        const QDate &dnes)
{
    PultPonuk p;
    const QDate odRoka = dnes.addMonths(-12);
    const auto zarataj = [&](const ZhrnutiePonuky &z) {
        if (!z.chyba.isEmpty())
            return;
        ++p.pocty[int(z.stav)];
        if (je_otvoreny(z.stav)) {
            ++p.otvorenych;
            p.suma_otvorenych_s_DPH += cena(z.cena_s_DPH);
        }
        const QDate d = datum_z_textu(z.datum);
        // The start day is left out and today is included: on 15.03.2025 the first day counted is
        // 16.03.2024.
        if (d.isValid() && d > odRoka && d <= dnes) {
            ++p.za_rok;
            if (z.stav == StavPonuky::Prijata || z.stav == StavPonuky::Objednana)
                ++p.prijatych_za_rok;
        }
    };
    if (indexy)
        for (int i : *indexy)
            zarataj(ponuky[std::size_t(i)]);
    else
        for (const ZhrnutiePonuky &z : ponuky)
            zarataj(z);
    return p;
}

QString text_otvorenych(const PultPonuk &p)
{
    return QStringLiteral("Otvorené ponuky: %1, spolu s DPH %2")
        .arg(p.otvorenych)
        .arg(format_ceny(cislo_na_text(p.suma_otvorenych_s_DPH)));
}

QString text_stavov(const PultPonuk &p)
{
    QStringList casti;
    for (int i = 0; i < 5; ++i)
        casti << QStringLiteral("%1: %2").arg(nazvy_stavov().at(i)).arg(p.pocty[i]);
    // Without quotes in the year a dash replaces the share, which avoids dividing by zero. 3 of 8
    // is 37.5 and shows as 38 %.
    const QString podiel =
        p.za_rok == 0 ? QStringLiteral("–")
                      : QStringLiteral("%1 %").arg(qRound(100.0 * p.prijatych_za_rok / p.za_rok));
    return casti.join(QStringLiteral("   ")) +
           QStringLiteral("   |   Prijaté za 12 mesiacov: %1 z %2 (%3)")
               .arg(p.prijatych_za_rok)
               .arg(p.za_rok)
               .arg(podiel);
}

} // namespace fumora
