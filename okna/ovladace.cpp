/*
 * Keeps the state of a window's controls and carries each change outwards: a setter stores the
 * value, the registry passes the control to its observers, and only then does an event handler
 * such as OnClick or OnChange run, so handlers see the finished state. Constructing a control
 * enters it in the registry and in its parent's children, or in the window's top-level list when
 * it has no parent; destruction undoes this. The registry holds plain pointers and owns no
 * control, and must outlive the controls that refer to it.
 */
#include "okna/ovladace.h"

#include <QtGlobal>

#include <algorithm>

namespace fumora {

namespace {
void vyrad(std::vector<TOvladac *> &zoznam, TOvladac *o)
{
    zoznam.erase(std::remove(zoznam.begin(), zoznam.end(), o), zoznam.end());
}
} // namespace

// --- Registr

void Registr::pridaj(TOvladac *ovladac)
{
    // Two controls of one name would make lookups by name ambiguous.
    Q_ASSERT_X(!m_podlaMena.contains(ovladac->Name()), "Registr::pridaj",
               qPrintable(ovladac->Name()));
    m_podlaMena.insert(ovladac->Name(), ovladac);
    m_poradie.push_back(ovladac);
}

void Registr::odober(TOvladac *ovladac)
{
    // With assertions compiled out, a second control of the same name takes over the lookup entry;
    // the check keeps the first one's removal from erasing it.
    if (m_podlaMena.value(ovladac->Name()) == ovladac)
        m_podlaMena.remove(ovladac->Name());
    vyrad(m_poradie, ovladac);
    vyrad(m_horne, ovladac);
}

int Registr::prihlas(Pozorovatel pozorovatel)
{
    const int cislo = m_dalsieCislo++;
    m_pozorovatelia.emplace_back(cislo, std::move(pozorovatel));
    return cislo;
}

void Registr::odhlas(int cislo)
{
    m_pozorovatelia.erase(std::remove_if(m_pozorovatelia.begin(), m_pozorovatelia.end(),
                                         [cislo](const auto &p) { return p.first == cislo; }),
                          m_pozorovatelia.end());
}

void Registr::oznam(TOvladac &ovladac)
{
    // Walks the live list, so an observer must not call prihlas() or odhlas() from its callback.
    for (const auto &p : m_pozorovatelia)
        p.second(ovladac);
}

// --- TOvladac

TOvladac::TOvladac(Registr &registr, const QString &meno, TOvladac *rodic)
    : m_registr(registr)
    , m_meno(meno)
    , m_rodic(rodic)
{
    m_registr.pridaj(this);
    if (m_rodic)
        m_rodic->m_deti.push_back(this);
    else
        m_registr.m_horne.push_back(this);
}

TOvladac::TOvladac(Registr &registr, const QString &meno, MimoRegistra)
    : m_registr(registr)
    , m_meno(meno)
    , m_vRegistri(false)
{}

TOvladac::~TOvladac()
{
    if (!m_vRegistri)
        return;
    if (m_rodic)
        vyrad(m_rodic->m_deti, this);
    // Children may outlive their parent; clearing the pointer keeps their own destructors from
    // reaching into the destroyed object.
    for (TOvladac *d : m_deti)
        d->m_rodic = nullptr;
    m_registr.odober(this);
}

void TOvladac::setParent(TOvladac *rodic)
{
    if (rodic == m_rodic || rodic == this || !m_vRegistri)
        return;
    if (m_rodic)
        vyrad(m_rodic->m_deti, this);
    else
        vyrad(m_registr.m_horne, this);
    m_rodic = rodic;
    if (m_rodic)
        m_rodic->m_deti.push_back(this);
    else
        m_registr.m_horne.push_back(this);
    // Announced once, after both lists and the parent pointer agree.
    zmena();
}

void TOvladac::setBounds(int left, int top, int width, int height)
{
    if (m_left == left && m_top == top && m_width == width && m_height == height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    zmena();
}

void TOvladac::BringToFront()
{
    // The counter is shared by the whole window, so the latest call gets the highest number, even
    // across different parents.
    m_zPoradie = ++m_registr.m_poslednyZ;
    zmena();
}

// --- TPageControl, TTabSheet

bool TPageControl::ponukana(int i) const
{
    return i >= 0 && i < int(deti().size()) && dynamic_cast<TTabSheet *>(deti()[size_t(i)]) &&
           deti()[size_t(i)]->Visible();
}

void TPageControl::setActivePageIndex(int i)
{
    // With only page 1 visible, asking for page 2 gives 1; with no page visible the result stays
    // -1.
    if (!ponukana(i)) {
        i = -1;
        for (int j = 0; j < int(deti().size()) && i < 0; ++j)
            if (ponukana(j))
                i = j;
    }
    nastav(m_aktivna, i);
}

// Asking again for the current index lets setActivePageIndex() choose the replacement. Showing or
// hiding another page leaves a visible current page alone.
void TTabSheet::viditelnostZmenena()
{
    // The current page was hidden, or a page shows up while none is current.
    if (auto *pc = dynamic_cast<TPageControl *>(Parent()))
        if (!pc->ponukana(pc->ActivePageIndex()))
            pc->setActivePageIndex(pc->ActivePageIndex());
}

// --- TCheckBox, TRadioButton

void TCheckBox::setChecked(bool c)
{
    if (nastav(m_checked, c))
        vyvolaj(OnClick);
}

void TRadioButton::setChecked(bool c)
{
    if (!c) {
        nastav(m_checked, false);
        return;
    }
    if (m_checked)
        return;
    // Radio buttons without a parent form one group across the window's top level.
    const std::vector<TOvladac *> &surodenci = Parent() ? Parent()->deti() : registr().horne();
    // The others are cleared first, so observers never see this button and a sibling checked
    // together.
    for (TOvladac *o : surodenci)
        if (auto *r = dynamic_cast<TRadioButton *>(o); r && r != this)
            r->nastav(r->m_checked, false);
    nastav(m_checked, true);
    vyvolaj(OnClick);
}

// --- TComboBox

TComboBox::TComboBox(Registr &registr, const QString &meno, TOvladac *rodic, Styl styl)
    : TOvladac(registr, meno, rodic)
    , m_styl(styl)
{
    setWidth(145);
}

void TComboBox::setStyl(Styl s)
{
    // Turning pick-only matches the present text against the items; a text not among them is
    // cleared.
    if (nastav(m_styl, s) && m_styl == Styl::LenVyber)
        setText(m_text);
}

void TComboBox::setItems(const QStringList &items)
{
    m_items = items;
    if (m_styl == Styl::LenVyber) {
        m_index = -1;
        m_text.clear();
    } else {
        m_index = m_items.indexOf(m_text);
        // An empty text selects nothing, even when the list contains an empty item.
        if (m_text.isEmpty())
            m_index = -1;
    }
    zmena();
}

void TComboBox::ItemsAdd(const QString &polozka)
{
    m_items.append(polozka);
    zmena();
}

void TComboBox::setItemIndex(int i)
{
    if (i < 0 || i >= m_items.size()) {
        m_index = -1;
        m_text.clear();
    } else {
        m_index = i;
        m_text = m_items.at(i);
    }
    zmena();
}

void TComboBox::setText(const QString &t)
{
    if (m_styl == Styl::LenVyber) {
        // A text not found gives -1, which also empties the text.
        setItemIndex(m_items.indexOf(t));
        return;
    }
    m_text = t;
    m_index = t.isEmpty() ? -1 : m_items.indexOf(t);
    zmena();
}

// --- TEdit, TMemo

void TEdit::setText(const QString &t)
{
    if (nastav(m_text, t))
        vyvolaj(OnChange);
}

void TMemo::setLines(const QStringList &riadky)
{
    if (nastav(m_riadky, riadky))
        vyvolaj(OnChange);
}

QString TMemo::Text() const
{
    QString t;
    // The last line gets its CR LF too: "a", "b" become "a\r\nb\r\n".
    for (const QString &r : m_riadky)
        t += r + QLatin1String("\r\n");
    return t;
}

void TMemo::setText(const QString &text)
{
    QString t = text;
    // Pairs go first; otherwise the CR of each CR LF would become a second line break.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // One final break only ends the last line, so what Text() returns gives back the same lines.
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    // An empty text means no lines, while a lone line break means one empty line.
    setLines(t.isEmpty() && text.isEmpty() ? QStringList() : t.split(QLatin1Char('\n')));
}

// --- TMenuItem, TStatusBar

TMenuItem::TMenuItem(Registr &registr, const QString &meno, TOvladac *rodic, const QString &caption)
    : TOvladac(registr, meno, rodic)
{
    setCaption(caption);
}

TStatusBar::TStatusBar(Registr &registr, const QString &meno, int panelov, TOvladac *rodic)
    : TOvladac(registr, meno, rodic)
    , m_panely(std::max(0, panelov))
{}

QString TStatusBar::Panel(int i) const
{
    return i >= 0 && i < pocetPanelov() ? m_panely[i].text : QString();
}

void TStatusBar::setPanel(int i, const QString &text)
{
    if (i >= 0 && i < pocetPanelov())
        nastav(m_panely[i].text, text);
}

int TStatusBar::PanelWidth(int i) const
{
    return i >= 0 && i < pocetPanelov() ? m_panely[i].sirka : 0;
}

void TStatusBar::setPanelWidth(int i, int sirka)
{
    if (i >= 0 && i < pocetPanelov())
        nastav(m_panely[i].sirka, sirka);
}

} // namespace fumora
