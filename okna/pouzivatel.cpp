/*
 * Turns user gestures on a form into model changes and event handler calls. Actions that take a
 * control's name look it up first, through najdi or, for grids, najdi_mriezku; on failure these
 * fill chyba and return null, and the action hands that result straight back. Typing sends each
 * character through filtruj_klaves and applies what comes out, to a field through
 * text_od_pouzivatela and to a grid cell with SetCell. The functions that views call with the
 * control itself, such as vstup and text_od_pouzivatela, make no reach check.
 */
#include "okna/pouzivatel.h"

#include "tables/pubstrgrid.h"

#include <algorithm>

namespace fumora::pouzivatel {

namespace {

QString meno(const TOvladac &o)
{
    return QLatin1Char('>') + o.Name() + QLatin1Char('<');
}

// The control by name, or the reason why the user cannot reach it.
TOvladac *najdi(TFormular &okno, const QString &nazov, Vysledok &v)
{
    TOvladac *o = okno.ovladac(nazov);
    if (!o) {
        v.chyba = QStringLiteral("Ovládač >%1< v okne >%2< neexistuje.").arg(nazov, okno.Name());
        return nullptr;
    }
    if (auto dovod = nedosiahnutelny(okno, *o)) {
        v.chyba = *dovod;
        return nullptr;
    }
    return o;
}

QString textOvladaca(const TOvladac &o)
{
    if (auto *e = dynamic_cast<const TEdit *>(&o))
        return e->Text();
    if (auto *c = dynamic_cast<const TComboBox *>(&o))
        return c->Text();
    if (auto *m = dynamic_cast<const TMemo *>(&o)) {
        // Joined with the same "\n" at which text_od_pouzivatela splits, so the lines survive each
        // round of typing in pis.
        QString t = m->Lines().join(QLatin1Char('\n'));
        return t;
    }
    return {};
}

bool jeMemo(const TOvladac &o)
{
    return dynamic_cast<const TMemo *>(&o) != nullptr;
}

} // namespace

// Checks the window, then the control, then its parents from the nearest outwards, and reports
// only the first obstacle. A control that is itself disabled is therefore reported as disabled
// even when its panel is hidden too.
std::optional<QString> nedosiahnutelny(const TFormular &okno, const TOvladac &ovladac)
{
    if (!okno.Visible())
        return QStringLiteral("Okno >%1< nie je zobrazené.").arg(okno.Name());
    if (!okno.Enabled())
        return QStringLiteral("Okno >%1< je zakázané.").arg(okno.Name());
    if (!ovladac.Visible())
        return QStringLiteral("Ovládač %1 je skrytý.").arg(meno(ovladac));
    if (!ovladac.Enabled())
        return QStringLiteral("Ovládač %1 je zakázaný.").arg(meno(ovladac));
    for (const TOvladac *r = ovladac.Parent(); r; r = r->Parent()) {
        if (!r->Visible())
            return QStringLiteral("Ovládač %1 leží na skrytom %2.").arg(meno(ovladac), meno(*r));
        if (!r->Enabled())
            return QStringLiteral("Ovládač %1 leží na zakázanom %2.").arg(meno(ovladac), meno(*r));
    }
    return std::nullopt;
}

Vysledok klik(TFormular &okno, const QString &nazov)
{
    Vysledok v;
    TOvladac *o = najdi(okno, nazov, v);
    if (!o)
        return v;
    // The check box and radio button branches call no handler themselves. Any OnClick has to come
    // out of setChecked, so a call added here could raise it twice.
    if (auto *ch = dynamic_cast<TCheckBox *>(o)) {
        ch->setChecked(!ch->Checked());
    } else if (auto *r = dynamic_cast<TRadioButton *>(o)) {
        r->setChecked(true);
    } else if (auto *m = dynamic_cast<TMenuItem *>(o)) {
        // A separator ends with chyba empty: the click counts as done although nothing happens.
        if (m->jeOddelovac())
            return v;
        // The check changes before OnClick runs, so the handler reads the new state.
        if (m->AutoCheck())
            m->setChecked(!m->Checked());
        if (m->OnClick)
            m->OnClick();
    } else if (dynamic_cast<TComboBox *>(o)) {
        // A bare click cannot say which item is meant, so this is an error even if the combo box
        // has an OnClick; vyber is the way to pick one.
        v.chyba = QStringLiteral("Ovládač %1 je zoznam: treba vybrať položku.").arg(meno(*o));
    } else if (auto *t = dynamic_cast<TTabSheet *>(o)) {
        if (auto *pc = dynamic_cast<TPageControl *>(t->Parent())) {
            // The page index is the tab's position among the page control's children: the third
            // child gives 2. It is set before OnClick, so the handler already sees the new page.
            const auto &deti = pc->deti();
            pc->setActivePageIndex(int(std::find(deti.begin(), deti.end(), t) - deti.begin()));
        }
        if (t->OnClick)
            t->OnClick();
    } else if (o->OnClick) {
        o->OnClick();
    }
    return v;
}

Vysledok vyber(TFormular &okno, const QString &nazov, const QString &polozka)
{
    Vysledok v;
    TOvladac *o = najdi(okno, nazov, v);
    if (!o)
        return v;
    auto *c = dynamic_cast<TComboBox *>(o);
    if (!c) {
        v.chyba = QStringLiteral("Ovládač %1 nie je zoznam.").arg(meno(*o));
        return v;
    }
    // The match is exact, case included, and the first of equal items wins.
    const int i = c->Items().indexOf(polozka);
    if (i < 0) {
        v.chyba = QStringLiteral("Položka >%1< nie je v zozname %2.").arg(polozka, meno(*o));
        return v;
    }
    // The index is set before the handlers run. Nothing compares it with the old one, so picking
    // the current item again still calls both handlers.
    c->setItemIndex(i);
    if (c->OnChange)
        c->OnChange();
    if (c->OnClick)
        c->OnClick();
    return v;
}

Vysledok pis(TFormular &okno, const QString &nazov, const QString &text)
{
    Vysledok v;
    TOvladac *o = najdi(okno, nazov, v);
    if (!o)
        return v;
    const auto *e = dynamic_cast<TEdit *>(o);
    const auto *m = dynamic_cast<TMemo *>(o);
    const auto *c = dynamic_cast<TComboBox *>(o);
    if (!e && !m && !(c && c->styl() == TComboBox::Styl::Editovatelny)) {
        v.chyba = QStringLiteral("Do ovládača %1 sa nedá písať.").arg(meno(*o));
        return v;
    }
    if ((e && e->ReadOnly()) || (m && m->ReadOnly())) {
        v.chyba = QStringLiteral("Ovládač %1 je len na čítanie.").arg(meno(*o));
        return v;
    }
    // The whole text is selected: the first key that edits replaces it.
    bool oznacene = true;
    // The loop below would not run for an empty text, so the deletion happens here, without
    // passing the key filter.
    if (text.isEmpty())
        text_od_pouzivatela(*o, QString());
    for (const QChar znak : text) {
        // The filter may swallow the key or replace it, so everything below works with *k and not
        // with znak.
        const std::optional<QChar> k = filtruj_klaves(*o, znak);
        if (!k)
            continue;
        // The text is read again for each key, because a handler may have rewritten it after the
        // previous one. With "12" in the field, typing "34" starts from an empty text and gives
        // "3", then "34".
        QString akt = oznacene ? QString() : textOvladaca(*o);
        if (*k == QLatin1Char('\b')) {
            // On a selected text akt is already empty and chop does nothing, so the first
            // backspace clears the whole field; later ones remove one character.
            akt.chop(1);
        } else if (*k == QLatin1Char('\n') || *k == QLatin1Char('\r')) {
            if (!jeMemo(*o))
                continue; // Enter in a one-line field inserts nothing
            akt += QLatin1Char('\n');
        } else if (k->unicode() < 32) {
            continue;
        } else {
            akt += *k;
        }
        // Reached only by keys that edit. Swallowed or ignored keys leave the selection standing,
        // so a text made only of such keys changes nothing.
        oznacene = false;
        text_od_pouzivatela(*o, akt);
    }
    return v;
}

Vysledok dvojklik(TFormular &okno, const QString &nazov)
{
    Vysledok v;
    TOvladac *o = najdi(okno, nazov, v);
    if (o && o->OnDblClick)
        o->OnDblClick();
    return v;
}

Vysledok vyber_datum(TFormular &okno, const QString &nazov, const QDate &datum)
{
    Vysledok v;
    TOvladac *o = najdi(okno, nazov, v);
    if (!o)
        return v;
    auto *d = dynamic_cast<TDateTimePicker *>(o);
    if (!d) {
        v.chyba = QStringLiteral("Ovládač %1 nie je výber dátumu.").arg(meno(*o));
        return v;
    }
    if (d->Date() == datum)
        return v;
    d->setDate(datum);
    if (d->OnChange)
        d->OnChange();
    return v;
}

Vysledok zatvor(TFormular &okno)
{
    Vysledok v;
    // Only visibility is tested, not Enabled(). Success means that Close() was called, not that
    // the window has gone.
    if (!okno.Visible()) {
        v.chyba = QStringLiteral("Okno >%1< nie je zobrazené.").arg(okno.Name());
        return v;
    }
    okno.Close();
    return v;
}

namespace {

// A null return comes with chyba filled, whether the control was unreachable or is no grid, so
// callers can return v as it is.
TMriezka *najdi_mriezku(TFormular &okno, const QString &nazov, Vysledok &v)
{
    TOvladac *o = najdi(okno, nazov, v);
    if (!o)
        return nullptr;
    auto *m = dynamic_cast<TMriezka *>(o);
    if (!m)
        v.chyba = QStringLiteral("Ovládač %1 nie je tabuľka.").arg(meno(*o));
    return m;
}

bool datova_bunka(const TPubStrGrid &g, int ACol, int ARow)
{
    // With 1 fixed column and 4 columns in all, columns 1 to 3 hold data.
    return ACol >= g.FixedCols() && ARow >= g.FixedRows() && ACol < g.ColCount() &&
           ARow < g.RowCount();
}

} // namespace

Vysledok klik_na_pevnu_bunku(TFormular &okno, const QString &nazov, int ACol, int ARow)
{
    Vysledok v;
    TMriezka *m = najdi_mriezku(okno, nazov, v);
    if (!m)
        return v;
    const TPubStrGrid &g = m->grid();
    // Only the row has to be fixed. With one fixed row the corner (0, 0) passes, while (0, 1) is
    // refused even if column 0 is fixed.
    if (ARow < 0 || ARow >= g.FixedRows() || ACol < 0 || ACol >= g.ColCount()) {
        v.chyba = QStringLiteral("Bunka (%1, %2) tabuľky %3 nie je v pevnom riadku.")
                      .arg(ACol)
                      .arg(ARow)
                      .arg(meno(*m));
        return v;
    }
    if ((g.Options() & goFixedRowClick) && m->OnFixedCellClick)
        m->OnFixedCellClick(ACol, ARow);
    return v;
}

Vysledok klik_na_bunku(TFormular &okno, const QString &nazov, int ACol, int ARow)
{
    Vysledok v;
    TMriezka *m = najdi_mriezku(okno, nazov, v);
    if (!m)
        return v;
    if (!datova_bunka(m->grid(), ACol, ARow)) {
        v.chyba = QStringLiteral("Bunka (%1, %2) nie je dátová bunka tabuľky %3.")
                      .arg(ACol)
                      .arg(ARow)
                      .arg(meno(*m));
        return v;
    }
    m->grid().MoveTo(ACol, ARow);
    return v;
}

Vysledok pis_do_bunky(TFormular &okno, const QString &nazov, int ACol, int ARow,
                      const QString &text)
{
    // The click validates the cell and makes it current, so a grid that then turns out not to be
    // editable has still moved there.
    Vysledok v = klik_na_bunku(okno, nazov, ACol, ARow);
    if (!v.ok())
        return v;
    auto *m = okno.ovladac<TMriezka>(nazov);
    TPubStrGrid &g = m->grid();
    if (!(g.Options() & goEditing)) {
        v.chyba = QStringLiteral("Tabuľka %1 sa nedá upravovať.").arg(meno(*m));
        return v;
    }
    if (m->OnGetEditMask)
        m->OnGetEditMask(ACol, ARow);
    bool oznacene = true;
    // An empty text skips the loop and leaves the cell's content alone, unlike in pis.
    for (const QChar znak : text) {
        const std::optional<QChar> k = filtruj_klaves(*m, znak);
        // The key was released after the recalculation of the previous one
        // may have moved or removed the row: write only while it is there.
        if (k && k->unicode() >= 32 && datova_bunka(g, ACol, ARow)) {
            // The cell is read afresh for each key, since OnKeyUp may have changed it. Typing "34"
            // over "12" stores "3", then "34".
            g.SetCell(ACol, ARow, (oznacene ? QString() : g.Cells(ACol, ARow)) + *k);
            oznacene = false;
        } else if (k && *k == QLatin1Char('\b') && datova_bunka(g, ACol, ARow)) {
            QString t = oznacene ? QString() : g.Cells(ACol, ARow);
            t.chop(1);
            g.SetCell(ACol, ARow, t);
            oznacene = false;
        }
        // Raised for swallowed keys as well, because the key is released either way.
        if (m->OnKeyUp)
            m->OnKeyUp();
    }
    return v;
}

Vysledok pusti_klaves(TFormular &okno, const QString &nazov)
{
    Vysledok v;
    TMriezka *m = najdi_mriezku(okno, nazov, v);
    if (m && m->OnKeyUp)
        m->OnKeyUp();
    return v;
}

// The handler takes the key by reference: it can put another character in its place or set it to
// null to swallow it. Controls of other kinds pass the key on unchanged.
std::optional<QChar> filtruj_klaves(TOvladac &ovladac, QChar klaves)
{
    const std::function<void(QChar &)> *filter = nullptr;
    if (auto *e = dynamic_cast<TEdit *>(&ovladac))
        filter = &e->OnKeyPress;
    else if (auto *g = dynamic_cast<TMriezka *>(&ovladac))
        filter = &g->OnKeyPress;
    else if (auto *c = dynamic_cast<TComboBox *>(&ovladac))
        filter = &c->OnKeyPress;
    else if (auto *m = dynamic_cast<TMemo *>(&ovladac))
        filter = &m->OnKeyPress;
    // Both tests are needed: the pointer is null for a control without a filter, and calling an
    // empty std::function throws.
    if (filter && *filter)
        (*filter)(klaves);
    if (klaves.isNull())
        return std::nullopt;
    return klaves;
}

void text_od_pouzivatela(TOvladac &ovladac, const QString &text)
{
    if (auto *e = dynamic_cast<TEdit *>(&ovladac)) {
        e->setText(text);
    } else if (auto *m = dynamic_cast<TMemo *>(&ovladac)) {
        // Splitting an empty string would give one empty line, so an emptied memo gets an empty
        // list instead.
        m->setLines(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
    } else if (auto *c = dynamic_cast<TComboBox *>(&ovladac)) {
        // Here OnChange is called by hand, so an unchanged text has to stop first. The edit and
        // memo branches leave the event to their setters.
        if (c->Text() == text)
            return;
        c->setText(text);
        if (c->OnChange)
            c->OnChange();
    }
}

void vstup(TOvladac &ovladac)
{
    if (ovladac.OnEnter)
        ovladac.OnEnter();
}

void vystup(TOvladac &ovladac)
{
    if (ovladac.OnExit)
        ovladac.OnExit();
}

void zmena_velkosti(TFormular &okno, int sirka, int vyska)
{
    if (okno.Width() == sirka && okno.Height() == vyska)
        return;
    // Both sizes are set before the single OnResize, so the handler never sees a new width with an
    // old height.
    okno.setWidth(sirka);
    okno.setHeight(vyska);
    if (okno.OnResize)
        okno.OnResize();
}

void zmena_stavu(TFormular &okno, TFormular::Stav stav)
{
    okno.setWindowState(stav);
}

void posun(TScrollBox &plocha, int pozicia)
{
    // Negative positions become 0, so -15 scrolls to the top; no upper limit is applied here.
    plocha.setVertScrollPosition(std::max(0, pozicia));
}

void posun(TFormular &okno, int pozicia)
{
    okno.setVertScrollPosition(std::max(0, pozicia));
}

} // namespace fumora::pouzivatel
