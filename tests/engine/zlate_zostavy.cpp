/*
 * Plays a fixed series of user actions on the running program and writes what each leaves behind
 * as plain text, handed to the caller's callback. Each system button gets a program instance of
 * its own, on which the builds, the clicks and the count changes run one after another. Because
 * they share that instance, a case's state depends on the cases before it, so neither the cases
 * nor the order of the fields may change without writing the golden file again. An error an action
 * returns becomes part of the text instead of ending the run.
 */
#include "tests/engine/zlate_zostavy.h"

#include "beh/bez_okna.h"
#include "engine/povod.h"
#include "engine/zostavenie.h"
#include "okna/pouzivatel.h"
#include "quote/zivotny_cyklus.h"
#include "tables/dialogy.h"
#include "tables/pubstrgrid.h"

#include <QCryptographicHash>

namespace fumora::test {

namespace {

// Texts with a decimal comma, passed to the assembly as they stand. Another height adds a case to
// every DN of every button, which the stored list of cases would not match.
const QStringList kVysky = {QStringLiteral("3"), QStringLiteral("5,5"), QStringLiteral("12")};

// One line per control: the common fields first, then what its class adds. The casts are separate
// tests, not an else chain, so a control that matches several classes gets the fields of each.
QString stav_ovladaca(const TOvladac &c)
{
    // A hidden component panel keeps the place of whichever rebuild last laid
    // it out while shown; the next rebuild that shows it places it.
    const bool skryty_panel = !c.Visible() && dynamic_cast<const TPanel *>(&c) &&
                              c.Name().startsWith(QLatin1String("MASKA_panel"));
    // Visible and enabled make two digits: "10" is a control that is shown but disabled.
    QStringList v{c.Name(), QString::number(c.Visible()) + QString::number(c.Enabled()),
                  skryty_panel ? QStringLiteral("%1,%2").arg(c.Width()).arg(c.Height())
                               : QStringLiteral("%1,%2,%3,%4")
                                     .arg(c.Left())
                                     .arg(c.Top())
                                     .arg(c.Width())
                                     .arg(c.Height()),
                  c.Caption(), c.Hint()};
    if (const auto *x = dynamic_cast<const TCheckBox *>(&c))
        v << QString::number(x->Checked());
    if (const auto *x = dynamic_cast<const TRadioButton *>(&c))
        v << QString::number(x->Checked());
    // A list of 40 items is written out; one of 41 becomes "41#" and 24 hex digits, so a changed
    // item still changes the line without filling it.
    if (const auto *x = dynamic_cast<const TComboBox *>(&c))
        // The long lists (the quick search's codes) by their count and fingerprint.
        v << QString::number(x->ItemIndex()) << x->Text()
          << (x->Items().size() <= 40 ? x->Items().join(QLatin1Char(','))
                                      : QString::number(x->Items().size()) + QLatin1Char('#') +
                                            odtlacok_pripadu(x->Items().join(QLatin1Char(','))));
    if (const auto *x = dynamic_cast<const TEdit *>(&c))
        v << x->Text();
    if (const auto *x = dynamic_cast<const TMemo *>(&c))
        v << x->Lines().join(QLatin1Char('/'));
    // Only the part after the last slash counts: "a/b/c.png" gives "c.png", so the picture's
    // folder plays no part in the comparison.
    if (const auto *x = dynamic_cast<const TImage *>(&c))
        v << x->Picture().section(QLatin1Char('/'), -1);
    if (const auto *x = dynamic_cast<const TStatusBar *>(&c))
        for (int i = 0; i < x->pocetPanelov(); ++i)
            v << x->Panel(i);
    if (const auto *x = dynamic_cast<const TScrollBox *>(&c))
        v << QString::number(x->VertScrollPosition());
    return v.join(QLatin1Char('|'));
}

// The specification cell by cell with each row's origins, the deleted lines,
// every control, the quote values, then the messages.
QString stav(const TFUMORA_systems &o, const QStringList &spravy)
{
    QStringList v;
    const TPubStrGrid &t = o.Tabulka_specifikacie;
    // Null when the table has no origins kept for it; the rows then end in an empty origin and no
    // deleted lines follow.
    const PovodRiadkov *p = PovodRiadkov::pre(t);
    v << QStringLiteral("tabulka %1x%2").arg(t.ColCount()).arg(t.RowCount());
    for (int r = 0; r < t.RowCount(); ++r) {
        QStringList riadok;
        for (int c = 0; c < t.ColCount(); ++c)
            riadok << t.Cells(c, r);
        // Row 0 never gets an origin, but the arrow is written for it too, so every row has the
        // same form.
        v << riadok.join(QLatin1Char('|')) + QStringLiteral(" <- ") +
                 (p && r > 0 ? p->povod(r) : QString());
    }
    // The cast is there only to reach zmazane() through the const pointer; the loop just reads.
    if (p)
        for (const PovodRiadkov::Zmazany &z : const_cast<PovodRiadkov *>(p)->zmazane())
            v << QStringLiteral("zmazany ") + z.kod + QLatin1Char(' ') +
                     z.povody.join(QLatin1Char(';'));
    for (const TOvladac *c : o.ovladace().vsetky())
        v << stav_ovladaca(*c);
    for (int i = 0; i < o.CP_Hodnoty.Count(); ++i)
        v << o.CP_Hodnoty.Names(i) + QLatin1Char('=') + o.CP_Hodnoty.ValueFromIndex(i);
    for (const QString &s : spravy)
        v << QStringLiteral("sprava ") + s;
    // The closing line break matters to the golden file: whole texts are joined there with nothing
    // between them, and each "== " heading has to start a line.
    return v.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Success gives an empty string, so only a failed action puts a "chyba" line at the head of the
// case's text.
QString vysledok(const std::optional<QString> &chyba)
{
    return chyba ? QStringLiteral("chyba ") + *chyba + QLatin1Char('\n') : QString();
}

QString vysledok(const pouzivatel::Vysledok &v)
{
    return v.ok() ? QString() : QStringLiteral("chyba ") + v.chyba + QLatin1Char('\n');
}

} // namespace

QString odtlacok_pripadu(const QString &text)
{
    // 24 hex digits are the first 12 bytes of the hash. Long item lists inside a case use the same
    // form, so another length would change both the stored fingerprints and the texts they are
    // made from.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
}

void zlate_zostavy(const QString &cesta,
                   const std::function<void(const QString &, const QString &)> &pripad)
{
    const QStringList tlacidla = beh::tlacidla_systemov(cesta);
    for (const QString &tlacidlo : tlacidla) {
        // Declared before beh, which is given it, so that it is destroyed after it.
        ZaznamDialogy dialogy;
        // A fixed day: the quote's date is part of what is compared.
        beh::BehBezOkna beh(cesta, dialogy,
                            [] { return QDateTime(QDate(2026, 3, 5), QTime(10, 15, 30)); });
        TFUMORA_systems &o = beh.okno();
        // The action itself runs while the argument navyse is worked out, so stav() here already
        // sees its result. Clearing the messages last leaves the next case only its own; the first
        // case of a button also holds those of the two opening clicks.
        auto zaznam = [&](const QString &meno, const QString &navyse) {
            QString text = navyse + stav(o, dialogy.spravy());
            // The program folder is a new temporary one on every run.
            text.replace(cesta, QStringLiteral("<cesta>"));
            pripad(tlacidlo + QLatin1Char(' ') + meno, text);
            dialogy.vymaz();
        };

        pouzivatel::klik(o, QStringLiteral("TL_CP_vytvorit"));
        pouzivatel::klik(o, tlacidlo);
        const bool kombi = tlacidlo == QLatin1String("TL_KOMBI");
        // Both lists are copied before the first build, so a rebuild that refills the boxes cannot
        // disturb the loops.
        const QStringList dns = (kombi ? o.SPC_CB_dinOMNA : o.SPC_CB_din).Items();
        const QStringList venta = o.SPC_CB_dinVENTA.Items();
        for (const QString &dn : dns) {
            for (const QString &vyska : kVysky) {
                zostavenie::Zadanie z{tlacidlo, dn, vyska};
                // Pairs the two lists by position and starts the second again when it is shorter:
                // with three items, the fourth DN (index 3) gets item 0. The max keeps an empty
                // list from dividing by zero; value() then gives an empty string.
                if (kombi)
                    z.dn_venta = venta.value(int(dns.indexOf(dn) % std::max(1, int(venta.size()))));
                CP_vynulovat(o);
                zaznam(dn + QLatin1Char(' ') + vyska, vysledok(zostavenie::zostav(o, z)));
            }
        }

        // The last assembly: each component the user can reach ticked (or
        // unticked) once, then each count box given another item.
        QList<TOvladac *> prvky, pocty;
        // Collected in full before the first click, because clicks may show or hide controls. A
        // count box needs at least two items, or there would be no other one to choose.
        for (TPanel *panel : o.panely_sucasti())
            for (TOvladac *c : panel->deti()) {
                if (!c->Visible() || !c->Enabled())
                    continue;
                if (dynamic_cast<TCheckBox *>(c) || dynamic_cast<TRadioButton *>(c))
                    prvky << c;
                else if (auto *cb = dynamic_cast<TComboBox *>(c);
                         cb && cb->Name().startsWith(QLatin1String("dCB")) &&
                         cb->Items().size() > 1)
                    pocty << c;
            }
        // The clicks add up, none is taken back. A control that an earlier click has hidden is
        // still tried, and whatever klik() answers is recorded.
        for (TOvladac *c : prvky)
            zaznam(QStringLiteral("klik ") + c->Name(), vysledok(pouzivatel::klik(o, c->Name())));
        for (TOvladac *c : pocty) {
            const auto *cb = static_cast<TComboBox *>(c);
            // The item after the current one, the last wrapping to the first: index 3 of 4 gives
            // 0, and so does -1, no choice. It is read just before use, since earlier cases may
            // have moved the index.
            const QString ina = cb->Items().value((cb->ItemIndex() + 1) % int(cb->Items().size()));
            zaznam(QStringLiteral("pocet ") + c->Name() + QLatin1Char(' ') + ina,
                   vysledok(pouzivatel::vyber(o, c->Name(), ina)));
        }
    }
}

} // namespace fumora::test
