/*
 * Carries the open quote from offer to order: its state, its mail with a PDF, its place in a job
 * and the maker's order file. Changes to the open quote's state run through CP_zmen_stav, which
 * edits the value list o.CP_Hodnoty and saves the quote. Both mailings fill an Email and try
 * odovzdaj_email; when that returns false, sprava_bez_prilohy names the file already on disk
 * instead. Sending and ordering advance the state only after a successful hand-over. zapoj_pult
 * ties these actions to the menu and the find window.
 */
#include "predaj/pult.h"

#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "okna/platforma.h"
#include "okna/program.h"
#include "predaj/zakazka.h"
#include "print/okno_tlac.h"
#include "print/strana_cp.h"
#include "quote/okno_najst_ponuku.h"
#include "quote/ponuka_subor.h"
#include "quote/sucty.h"
#include "quote/zamok_ponuky.h"
#include "quote/zivotny_cyklus.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"
#include "tables/subory_tabulky.h"
#include "tables/vyrobca.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

namespace fumora {

namespace {

const QString kXdgEmail = QStringLiteral("xdg-email");

// The file name doubles as the "a quote is open" flag, so the actions here leave at once while it
// is empty.
bool je_otvorena(const TFUMORA_systems &o)
{
    return !o.nazov_cenovej_ponuky.isEmpty();
}

// A file name part from what a user typed: no separators, nothing hidden.
QString cast_nazvu_suboru(const QString &text)
{
    // Dots are replaced too, so the text can bring no extension of its own: "12/7.b" becomes
    // "12_7_b". Letters with diacritics stay, as isLetterOrNumber goes by Unicode.
    QString t;
    for (const QChar c : text)
        t += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
              c == QLatin1Char('_'))
                 ? c
                 : QLatin1Char('_');
    t = t.trimmed();
    // Blank text still needs a name; text made of separators alone does not come here, as "//" has
    // already become "__".
    return t.isEmpty() ? QStringLiteral("ponuka") : t;
}

// Asks for one "@" with something on both sides and no dot after it: "a@b" passes, "a@b@c" does
// not. The excluded "?" and "&" would otherwise start or split the query of a mailto: address.
bool platna_adresa(const QString &a)
{
    static const QRegularExpression vzor(
        QStringLiteral("^[^\\s@,;:?&<>\"'()\\[\\]\\\\/]+@[^\\s@,;:?&<>\"'()\\[\\]\\\\/]+$"));
    return vzor.match(a).hasMatch();
}

// Returns an empty string on success and the reason otherwise, so callers test isEmpty. The totals
// are recalculated before CP_data_nacitaj collects the data to print.
QString pdf_ponuky_do(Ttlacovy_formular &t, TFUMORA_systems &o, const QString &subor)
{
    // What the print command collects: the totals, the quote's data.
    if (o.op.CP_Spocitaj)
        o.op.CP_Spocitaj();
    CP_data_nacitaj(o);
    QString chyba;
    if (!uloz_pdf(t, o, subor, &chyba))
        return chyba.isEmpty() ? QStringLiteral("neznáma chyba") : chyba;
    return {};
}

// A mailto: address to the customer, without a query; no address where it
// would not be one.
QUrl adresa_mailto(const QString &adresa)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    if (platna_adresa(adresa))
        url.setPath(adresa);
    return url;
}

// The dealer's lines under a mail's greeting.
QStringList podpis(const TFUMORA_systems &o)
{
    // Blank lines are dropped and the rest trimmed, so an unfilled author block adds nothing to
    // the mail.
    QStringList riadky;
    for (const QString &riadok : o.ZA_Memo1.Lines())
        if (!riadok.trimmed().isEmpty())
            riadky << riadok.trimmed();
    return riadky;
}

// Without a mail program that takes attachments: a new message through the
// mailto: handler, and where the file to attach lies.
void sprava_bez_prilohy(TFUMORA_systems &o, Email e, const QString &otvorena,
                        const QString &neotvorena, const QString &subor)
{
    // The file must already be written at subor, since both texts tell the user to find it there.
    // e is a copy, so clearing its attachment leaves the caller's message alone.
    e.priloha.clear();
    const bool ok = o.program().platforma().otvor_adresu(mailto(e));
    ShowMessage(o.program().prostredie(),
                (ok ? otvorena : neotvorena).arg(QDir::toNativeSeparators(subor)));
}

void nastav_stav_menu(TFUMORA_systems &o, StavPonuky stav)
{
    ZmenaStavu z;
    z.stav = stav;
    CP_zmen_stav(o, z);
}

// Offers the quote's present job or, when it has none, the first line of the customer block, so
// that a new job is usually named after the customer.
void pridat_do_zakazky(TFUMORA_systems &o)
{
    Prostredie &p = o.program().prostredie();
    QString predvolena = o.CP_Hodnoty.Values(kluc_stavu::zakazka);
    if (predvolena.isEmpty() && !o.ZA_memo_odberatel.Lines().isEmpty())
        predvolena = o.ZA_memo_odberatel.Lines().first().trimmed();
    const std::optional<QString> nazov =
        InputBox(p, QStringLiteral("Pridať do zákazky"),
                 QStringLiteral("Názov zákazky (prázdny ponuku zo zákazky vyberie):"), predvolena);
    // Cancelling and confirming an empty name differ: the first changes nothing, the second goes
    // on and takes the quote out of its job.
    if (!nazov)
        return;
    ZmenaStavu z;
    // Runs of spaces shrink to one, " Dom  A " to "Dom A". ponuky_zakazky compares job names
    // exactly, so uneven spacing would split one job in two.
    z.zakazka = nazov->simplified();
    CP_zmen_stav(o, z);
}

// Prints the job the open quote belongs to, in the order save, read, choose a printer, print. Each
// step that fails or is cancelled ends the command before the next.
void vytlacit_zakazku(TFUMORA_systems &o, Ttlacovy_formular &t)
{
    Prostredie &p = o.program().prostredie();
    const QString nazov = o.CP_Hodnoty.Values(kluc_stavu::zakazka);
    if (nazov.isEmpty()) {
        ShowMessage(p, QStringLiteral("Ponuka nepatrí do žiadnej zákazky. Pridajte ju najprv cez "
                                      "\"Pridať do zákazky …\"."));
        return;
    }
    // The job prints from the files: the open quote as it stands now.
    if (o.op.CP_ulozit && !o.op.CP_ulozit())
        return;
    QString chyba;
    // Every quote is read before the print dialog opens, so an unreadable file is reported before
    // the user has picked a printer.
    const std::optional<Zakazka> z = priprav_zakazku(o, t, o.cesta_ponuky, nazov, &chyba);
    if (!z) {
        ShowMessage(p, chyba);
        return;
    }
    QPagedPaintDevice *tlaciaren =
        t.tlaciaren ? t.tlaciaren->PrintDialog(QStringLiteral("FUMORA zákazka ") + nazov) : nullptr;
    // Covers both a print window without a printer object and a dialog that returned no device;
    // neither needs a message.
    if (!tlaciaren)
        return;
    // vytlac_zakazku ends its painter and rethrows, so the failure arrives here as an exception
    // and is shown instead of leaving the click handler.
    try {
        vytlac_zakazku(*z, *tlaciaren);
    } catch (const std::exception &e) {
        ShowMessage(p, QStringLiteral("Zákazku sa nepodarilo vytlačiť. ") +
                           QString::fromUtf8(e.what()));
    }
}

} // namespace

StavPonuky stav_otvorenej(const TFUMORA_systems &o)
{
    return stav_z_hodnoty(o.CP_Hodnoty.Values(kluc_stavu::stav));
}

// The order matters: the value list takes the change first, the menu ticks follow it, and the save
// then writes the new state. Without an open quote, or with an empty change, nothing is touched
// and the result is false.
bool CP_zmen_stav(TFUMORA_systems &o, const ZmenaStavu &zmena)
{
    if (!je_otvorena(o) || zmena.prazdna())
        return false;
    nastav_stav(o.CP_Hodnoty, zmena, o.program().prostredie().dnes());
    oznac_stav_v_menu(o);
    return CP_ulozit(o);
}

std::optional<QString> zmen_stav_ponuky(TFUMORA_systems &o, const QString &subor,
                                        const ZmenaStavu &zmena)
{
    // An open quote has to change through its window: a change made only in the file would be lost
    // when the window next saves its own values. The stored path is compared as it stands, so it
    // has to be in the form kanonicka_cesta gives.
    if (je_otvorena(o) && !o.cesta_precitaneho_suboru.isEmpty() &&
        kanonicka_cesta(subor) == o.cesta_precitaneho_suboru) {
        if (CP_zmen_stav(o, zmena))
            return std::nullopt;
        return QStringLiteral("Otvorená ponuka sa neuložila.");
    }
    return zmen_stav_suboru(o.program().prostredie(), subor, zmena);
}

// Leaves priloha empty; the PDF does not exist yet, and CP_odoslat_emailom sets the path once it
// has a folder for it.
Email email_ponuky(const TFUMORA_systems &o)
{
    Email e;
    e.adresa = o.ZA_email.Text().trimmed();
    const QString cislo = o.cislo_ponuky_label.Caption().trimmed();
    // Both values go into one arg call, which fills the places in a single pass; with two chained
    // calls a "%2" typed into the name would be replaced as well.
    e.predmet = QStringLiteral("Cenová ponuka č. %1 – %2")
                    .arg(cislo, bez_pripony_fcp(o.nazov_cenovej_ponuky));
    QStringList t;
    t << QStringLiteral("Dobrý deň,") << QString()
      << QStringLiteral("v prílohe Vám posielame cenovú ponuku č. %1.").arg(cislo);
    if (const QString platnost = o.Datum_platnosti.Text().trimmed(); !platnost.isEmpty())
        t << QStringLiteral("Ponuka platí do %1.").arg(platnost);
    t << QString() << QStringLiteral("S pozdravom") << podpis(o);
    e.telo = t.join(QLatin1Char('\n'));
    return e;
}

// Subject and body are percent-encoded before they enter the query, so their own "&", "+" and line
// breaks cannot end or alter an item: "A & B" travels as "A%20%26%20B". The attachment is not
// carried, as mailto: has no standard field for one.
QString mailto(const Email &e)
{
    QUrl url = adresa_mailto(e.adresa);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("subject"),
                   QString::fromLatin1(QUrl::toPercentEncoding(e.predmet)));
    q.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(e.telo)));
    url.setQuery(q);
    return QString::fromLatin1(url.toEncoded());
}

QStringList argumenty_xdg_email(const Email &e)
{
    // Each option's value follows it as one argument; the address travels
    // inside the mailto: address, which no option begins with.
    QStringList a{QStringLiteral("--utf8"), QStringLiteral("--subject"), e.predmet,
                  QStringLiteral("--body"), e.telo};
    // The path is made absolute because the started program need not share our working directory.
    if (!e.priloha.isEmpty())
        a << QStringLiteral("--attach") << QFileInfo(e.priloha).absoluteFilePath();
    a << QString::fromLatin1(adresa_mailto(e.adresa).toEncoded());
    return a;
}

bool odovzdaj_email(Platforma &platforma, const Email &e)
{
    return platforma.spusti_program(kXdgEmail, argumenty_xdg_email(e));
}

// Tries two routes: a PDF in a temporary folder given to the mail program, then a PDF in the
// quotes folder with a mailto: message. The second serves when the temporary folder cannot be made
// or the program does not start; a PDF that fails to write ends the command instead.
void CP_odoslat_emailom(TFUMORA_systems &o, Ttlacovy_formular &t)
{
    if (!je_otvorena(o))
        return;
    Prostredie &p = o.program().prostredie();
    Email e = email_ponuky(o);
    // A malformed address only brings a message and sending goes on, because adresa_mailto leaves
    // it out. An empty one is passed over silently for the user to fill in.
    if (!e.adresa.isEmpty() && !platna_adresa(e.adresa))
        ShowMessage(p, QStringLiteral("E-mail zákazníka >%1< nie je platná adresa; doplňte ju v "
                                      "správe.")
                           .arg(e.adresa));
    const QString meno = QStringLiteral("Cenová ponuka ") +
                         cast_nazvu_suboru(o.cislo_ponuky_label.Caption()) + QStringLiteral(".pdf");

    // The mail program reads the attachment after we hand it over: the
    // folder stays.
    QTemporaryDir docasny(QDir::tempPath() + QStringLiteral("/fumora-posta-XXXXXX"));
    if (docasny.isValid()) {
        // With automatic removal off, each exit from this block that did not hand the file over
        // has to delete the folder itself.
        docasny.setAutoRemove(false);
        e.priloha = docasny.filePath(meno);
        if (const QString chyba = pdf_ponuky_do(t, o, e.priloha); !chyba.isEmpty()) {
            ShowMessage(p, QStringLiteral("PDF ponuky sa nepodarilo zapísať: ") + chyba);
            QDir(docasny.path()).removeRecursively();
            return;
        }
        if (odovzdaj_email(o.program().platforma(), e)) {
            // The message is already with the mail program, so a journal that cannot be written
            // must not keep the quote from becoming Odoslana.
            try {
                zapis_udalost(p,
                              QStringLiteral("Ponuka odoslaná e-mailom ") + o.nazov_cenovej_ponuky);
            } catch (const EInOutError &) {
            }
            nastav_stav_menu(o, StavPonuky::Odoslana);
            return;
        }
        QDir(docasny.path()).removeRecursively();
    }

    // No mail program of the desktop: the PDF beside the quote, a new
    // message through the mailto: handler.
    const QString subor = o.cesta_ponuky + meno;
    if (const QString chyba = pdf_ponuky_do(t, o, subor); !chyba.isEmpty()) {
        ShowMessage(
            p, QStringLiteral("PDF ponuky sa nepodarilo zapísať do >%1<: %2").arg(subor, chyba));
        return;
    }
    // The state stays as it was on this route: the user still has to attach the PDF and send the
    // message, so the quote is not marked Odoslana.
    sprava_bez_prilohy(o, e,
                       QStringLiteral("Program na e-mail sa nedá spustiť s prílohou. Otvorila "
                                      "sa nová správa; PDF ponuky je uložené v >%1<, priložte "
                                      "ho k nej."),
                       QStringLiteral("Program na e-mail sa nedá spustiť. PDF ponuky je "
                                      "uložené v >%1<."),
                       subor);
}

// The number goes through the same cleaning as the PDF's name: "12/7" gives "Objednavka 12_7.csv".
QString nazov_objednavky(const QString &cislo_ponuky)
{
    return QStringLiteral("Objednavka ") + cast_nazvu_suboru(cislo_ponuky) + QStringLiteral(".csv");
}

// Starts at row 1, below the grid's headings, and leaves out rows without a code or with a count
// of zero or less. The count is multiplied by the chimneys: 2 pieces for 3 chimneys are ordered as
// 6.
QByteArray objednavka_csv(const TPubStrGrid &t, int kominov)
{
    // The maker's reader splits at ";" and knows no quoting: a field keeps
    // to one line and holds no separator.
    const auto pole = [](QString s) {
        s.replace(QLatin1Char(';'), QLatin1Char(','));
        s.replace(QLatin1Char('\r'), QLatin1Char(' '));
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return s.trimmed();
    };
    QString text = QStringLiteral("SAP_KOD;NAZOV;POCET;MJ\r\n");
    // A chimney count below 1 is taken as 1, so a blank or zero quantity cannot empty the order.
    const int nasobok = std::max(1, kominov);
    for (int r = 1; r < t.RowCount(); ++r) {
        const QString kod = t.Cells(spc::KOD, r).trimmed();
        if (kod.isEmpty())
            continue;
        const int pocet = text_na_cele(t.Cells(spc::POCET, r).trimmed());
        if (pocet <= 0)
            continue;
        // The count is widened before it is multiplied: 100000 pieces for 50000 chimneys make
        // 5000000000, past the range of a 32-bit int.
        text += QStringList{pole(kod), pole(t.Cells(spc::NAZOV, r)),
                            QString::number(qint64(pocet) * nasobok), QStringLiteral("ks")}
                    .join(QLatin1Char(';')) +
                QStringLiteral("\r\n");
    }
    return do_cp1250(text);
}

void zapis_objednavku(const TFUMORA_systems &o, const QString &subor)
{
    const int kominov = std::max(1, text_na_cele(o.SPC_CB_mnozstvo.Text()));
    subory_tabulky::nahradSubor(subor, objednavka_csv(o.Tabulka_specifikacie, kominov));
}

// Writes the order file, mails it and then sets the state. An order already in state Objednana may
// be repeated; its file name depends only on the quote's number, so it replaces the earlier file.
void CP_objednat(TFUMORA_systems &o)
{
    if (!je_otvorena(o))
        return;
    Prostredie &p = o.program().prostredie();
    const StavPonuky stav = stav_otvorenej(o);
    if (stav != StavPonuky::Prijata && stav != StavPonuky::Objednana) {
        ShowMessage(p, QStringLiteral("Objednať u výrobcu možno len prijatú ponuku (stav "
                                      "\"Prijatá\"); táto ponuka je v stave \"%1\".")
                           .arg(nazov_stavu(stav)));
        return;
    }
    const QString cislo = o.cislo_ponuky_label.Caption().trimmed();
    const QString subor = o.cesta_ponuky + nazov_objednavky(cislo);
    // The file comes before the message, since the attachment and the fallback text both point to
    // it. A failed write stops the order with the state unchanged.
    try {
        zapis_objednavku(o, subor);
    } catch (const EPubStrGridError &e) {
        ShowMessage(
            p,
            QStringLiteral("Objednávku sa nepodarilo zapísať do >%1<. %2").arg(subor, e.Message()));
        return;
    }
    Email e;
    e.adresa = QStringLiteral(FUMORA_OBJEDNAVKY);
    e.predmet = QStringLiteral("Objednávka k cenovej ponuke č. %1").arg(cislo);
    QStringList telo{QStringLiteral("Dobrý deň,"), QString(),
                     QStringLiteral("objednávame materiál podľa priloženého zoznamu (cenová "
                                    "ponuka č. %1).")
                         .arg(cislo),
                     QString(), QStringLiteral("S pozdravom")};
    telo << podpis(o);
    e.telo = telo.join(QLatin1Char('\n'));
    e.priloha = subor;
    // Objednana is set only after the hand-over; on the fallback route the quote keeps its state,
    // and the command can be run again.
    if (odovzdaj_email(o.program().platforma(), e)) {
        nastav_stav_menu(o, StavPonuky::Objednana);
        return;
    }
    sprava_bez_prilohy(o, e,
                       QStringLiteral("Program na e-mail sa nedá spustiť s prílohou. Otvorila sa "
                                      "nová správa; objednávka je uložená v >%1<, priložte ju k "
                                      "nej."),
                       QStringLiteral("Program na e-mail sa nedá spustiť. Objednávka je uložená "
                                      "v >%1<."),
                       subor);
}

// The handlers keep references to the window and the print window, so both must outlive the menu
// items and the find window's callback. hladanie may be null, and then no callback is set.
void zapoj_pult(TFUMORA_systems &okno, Ttlacovy_formular &t, TNajst_ponuku *hladanie)
{
    TFUMORA_systems &o = okno;
    for (const auto &[polozka, stav] : polozky_stavu(o))
        polozka->OnClick = [&o, s = stav] {
            nastav_stav_menu(o, s);
            // The click's own tick gives way to the state the quote holds.
            oznac_stav_v_menu(o);
        };
    o.TL_m_pripomenut.OnClick = [&o] {
        if (!je_otvorena(o))
            return;
        const std::optional<ZmenaStavu> z = opytaj_pripomenutie(
            o.program().prostredie(), o.CP_Hodnoty.Values(kluc_stavu::pripomenut),
            o.CP_Hodnoty.Values(kluc_stavu::poznamka));
        // Saves only when the dialog returned a change; otherwise the stored reminder and note
        // stay as they were.
        if (z)
            CP_zmen_stav(o, *z);
    };
    o.TL_m_odoslat_email.OnClick = [&o, &t] {
        CP_odoslat_emailom(o, t);
    };
    o.TL_m_pridat_do_zakazky.OnClick = [&o] {
        pridat_do_zakazky(o);
    };
    o.TL_m_vytlacit_zakazku.OnClick = [&o, &t] {
        vytlacit_zakazku(o, t);
    };
    o.TL_m_objednat.OnClick = [&o] {
        CP_objednat(o);
    };
    if (hladanie)
        hladanie->zmen_stav = [&o](const QString &subor, const ZmenaStavu &zmena) {
            return zmen_stav_ponuky(o, subor, zmena);
        };
}

} // namespace fumora
