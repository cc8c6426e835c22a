#pragma once

// Headless controls of the program's windows. The operations of every Part
// read and write their state (ticks, texts, hints, visibility, positions);
// the Qt views only mirror them and forward user input through
// okna/pouzivatel.h.
//
// The toolkit rules the operations rely on are kept here, in the model:
// - Visible() is the control's own flag; a hidden parent does not change it.
//   Hiding keeps hint, caption, text and tick.
// - TCheckBox::setChecked raises OnClick when the tick changes, never otherwise.
// - TRadioButton::setChecked(true) unchecks the radio buttons of the same
//   parent and raises OnClick of the one that became checked;
//   setChecked(false) just unchecks, without any event.
// - TComboBox: setting Text, ItemIndex or Items from code raises nothing;
//   replacing the items of a pick-only list leaves nothing selected.
// - TEdit, TMaskEdit, TMemo: setting a different text from code raises
//   OnChange, exactly as typing does.
// - TMenuItem: Checked from code raises nothing; a user's click on an
//   AutoCheck item toggles the check before OnClick runs (pouzivatel.h).
//
// Events are plain std::function members; an empty one does nothing. Every
// property change is announced to the observers of the window's registry
// (Registr), which is how the views learn what to repaint.

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace fumora {

class TOvladac;
class TPubStrGrid;

// The controls of one window by name, in creation order, and the observers
// that want to hear of any change to them.
class Registr
{
public:
    Registr() = default;
    Registr(const Registr &) = delete;
    Registr &operator=(const Registr &) = delete;

    // Null when the window has no control of that name.
    TOvladac *najdi(const QString &meno) const { return m_podlaMena.value(meno); }
    template <class T>
    T *najdi(const QString &meno) const
    {
        return dynamic_cast<T *>(najdi(meno));
    }
    // Every control, in creation order.
    const std::vector<TOvladac *> &vsetky() const { return m_poradie; }
    // Controls that lie directly on the window (no parent), in creation order.
    const std::vector<TOvladac *> &horne() const { return m_horne; }

    using Pozorovatel = std::function<void(TOvladac &)>;
    // Returns a number for odhlas().
    int prihlas(Pozorovatel pozorovatel);
    void odhlas(int cislo);
    void oznam(TOvladac &ovladac);

private:
    friend class TOvladac;
    void pridaj(TOvladac *ovladac);
    void odober(TOvladac *ovladac);

    QHash<QString, TOvladac *> m_podlaMena;
    std::vector<TOvladac *> m_poradie;
    std::vector<TOvladac *> m_horne;
    std::vector<std::pair<int, Pozorovatel>> m_pozorovatelia;
    int m_dalsieCislo = 1;
    int m_poslednyZ = 0;
};

// Base of every control: name, parent, own visibility and enabled state, hint,
// caption, bounds, tag. Not copyable; controls live as members of the window
// models for the whole run.
class TOvladac
{
public:
    TOvladac(Registr &registr, const QString &meno, TOvladac *rodic = nullptr);
    virtual ~TOvladac();
    TOvladac(const TOvladac &) = delete;
    TOvladac &operator=(const TOvladac &) = delete;

    const QString &Name() const { return m_meno; }
    Registr &registr() const { return m_registr; }

    TOvladac *Parent() const { return m_rodic; }
    // Moves the control onto another panel (null: onto the window); it
    // becomes the last child there.
    void setParent(TOvladac *rodic);
    // Children in the order they were put on this control.
    const std::vector<TOvladac *> &deti() const { return m_deti; }

    bool Visible() const { return m_visible; }
    void setVisible(bool v)
    {
        if (nastav(m_visible, v))
            viditelnostZmenena();
    }
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool e) { nastav(m_enabled, e); }

    const QString &Hint() const { return m_hint; }
    void setHint(const QString &h) { nastav(m_hint, h); }

    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &c) { nastav(m_caption, c); }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int v) { nastav(m_left, v); }
    void setTop(int v) { nastav(m_top, v); }
    void setWidth(int v) { nastav(m_width, v); }
    void setHeight(int v) { nastav(m_height, v); }
    void setBounds(int left, int top, int width, int height);

    int Tag() const { return m_tag; }
    void setTag(int t) { nastav(m_tag, t); }

    // Invalid colour and size 0: the view's default.
    const QColor &FontColor() const { return m_farbaPisma; }
    void setFontColor(const QColor &c) { nastav(m_farbaPisma, c); }
    int FontSize() const { return m_velkostPisma; } // points
    void setFontSize(int body) { nastav(m_velkostPisma, body); }
    bool FontBold() const { return m_tucne; }
    void setFontBold(bool b) { nastav(m_tucne, b); }
    // Background colour; invalid: the view's default.
    const QColor &Color() const { return m_farba; }
    void setColor(const QColor &c) { nastav(m_farba, c); }

    // Puts the control above its siblings; zPoradie() grows with every call.
    void BringToFront();
    int zPoradie() const { return m_zPoradie; }

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnEnter; // the control receives the focus
    std::function<void()> OnExit;  // and loses it
    // The mouse moves over the control, at (x, y) in the control's own
    // pixels; it leaves the control.
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void()> OnMouseLeave;

protected:
    // The window itself: named, but not one of its own controls.
    struct MimoRegistra
    {
    };
    TOvladac(Registr &registr, const QString &meno, MimoRegistra);

    // Tells the observers that something of this control changed.
    void zmena() { m_registr.oznam(*this); }
    // After the control's own Visible changed.
    virtual void viditelnostZmenena() {}
    template <class T>
    bool nastav(T &pole, const T &hodnota)
    {
        if (pole == hodnota)
            return false;
        pole = hodnota;
        zmena();
        return true;
    }
    static void vyvolaj(const std::function<void()> &udalost)
    {
        if (udalost)
            udalost();
    }

private:
    Registr &m_registr;
    QString m_meno;
    TOvladac *m_rodic = nullptr;
    std::vector<TOvladac *> m_deti;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_hint;
    QString m_caption;
    int m_left = 0;
    int m_top = 0;
    int m_width = 80;
    int m_height = 22;
    int m_tag = 0;
    QColor m_farbaPisma;
    int m_velkostPisma = 0;
    bool m_tucne = false;
    QColor m_farba;
    int m_zPoradie = 0;
    bool m_vRegistri = true;
};

// Containers: their children keep their own flags.
class TPanel : public TOvladac
{
public:
    using TOvladac::TOvladac;
};

class TGroupBox : public TOvladac
{
public:
    using TOvladac::TOvladac;
};

class TScrollBox : public TOvladac
{
public:
    using TOvladac::TOvladac;
    int VertScrollPosition() const { return m_pozicia; }
    void setVertScrollPosition(int p) { nastav(m_pozicia, p); }

private:
    int m_pozicia = 0;
};

// Tab control; its pages are the TTabSheet children. A page's Visible is
// whether its tab is offered. A hidden page is never the current one: hiding
// the current page, or asking for a hidden one, makes the first visible page
// current (-1 while no page is visible).
class TPageControl : public TOvladac
{
public:
    using TOvladac::TOvladac;
    // Index among the children; -1 for none.
    int ActivePageIndex() const { return m_aktivna; }
    void setActivePageIndex(int i);

private:
    friend class TTabSheet;
    bool ponukana(int i) const;

    int m_aktivna = 0;
};

class TTabSheet : public TOvladac
{
public:
    using TOvladac::TOvladac;

protected:
    void viditelnostZmenena() override;
};

class TLabel : public TOvladac
{
public:
    using TOvladac::TOvladac;
};

class TButton : public TOvladac
{
public:
    using TOvladac::TOvladac;
    // Picture file shown on the button (a real path); empty for none.
    const QString &Glyph() const { return m_glyph; }
    void setGlyph(const QString &subor) { nastav(m_glyph, subor); }
    // Enter presses the default button while it is on screen.
    bool Default() const { return m_default; }
    void setDefault(bool d) { nastav(m_default, d); }

private:
    QString m_glyph;
    bool m_default = false;
};

class TCheckBox : public TOvladac
{
public:
    using TOvladac::TOvladac;
    bool Checked() const { return m_checked; }
    // A different value raises OnClick, as a user's click would.
    void setChecked(bool c);

private:
    bool m_checked = false;
};

class TRadioButton : public TOvladac
{
public:
    using TOvladac::TOvladac;
    bool Checked() const { return m_checked; }
    // true: unchecks the radio buttons of the same parent (silently) and
    // raises OnClick when this one was not checked. false: no event.
    void setChecked(bool c);

private:
    bool m_checked = false;
};

class TComboBox : public TOvladac
{
public:
    enum class Styl { Editovatelny, LenVyber }; // csDropDown, csDropDownList
    TComboBox(Registr &registr, const QString &meno, TOvladac *rodic = nullptr,
              Styl styl = Styl::Editovatelny);

    Styl styl() const { return m_styl; }
    void setStyl(Styl s);

    const QStringList &Items() const { return m_items; }
    // Replaces the items. An editable box keeps its text; a pick-only one is
    // left with nothing selected and an empty text.
    void setItems(const QStringList &items);
    void ItemsAdd(const QString &polozka);
    void ItemsClear() { setItems({}); }

    int ItemIndex() const { return m_index; }
    // -1 selects nothing and empties the text. No event.
    void setItemIndex(int i);

    const QString &Text() const { return m_text; }
    // Pick-only: selects the first item equal to the text, or nothing (empty
    // text). Editable: the text as given, with the item equal to it selected.
    // No event.
    void setText(const QString &t);

    // A user's pick raises OnChange, then OnClick; typing raises OnChange.
    std::function<void()> OnChange;
    // Typing only; set key to QChar() to swallow it, or change it.
    std::function<void(QChar &key)> OnKeyPress;

private:
    Styl m_styl;
    QStringList m_items;
    int m_index = -1;
    QString m_text;
};

class TEdit : public TOvladac
{
public:
    using TOvladac::TOvladac;
    const QString &Text() const { return m_text; }
    // A different text raises OnChange, as typing does.
    void setText(const QString &t);

    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { nastav(m_readOnly, r); }

    // Typed characters only (pouzivatel.h); set key to QChar() to swallow it.
    std::function<void(QChar &key)> OnKeyPress;
    std::function<void()> OnChange;

private:
    QString m_text;
    bool m_readOnly = false;
};

class TMaskEdit : public TEdit
{
public:
    using TEdit::TEdit;
    // The toolkit's mask text, e.g. "!99.99.0000" ("9" optional digit, "0"
    // required digit, ";" then whether literals are kept in Text).
    const QString &EditMask() const { return m_maska; }
    void setEditMask(const QString &m) { nastav(m_maska, m); }

private:
    QString m_maska;
};

class TMemo : public TOvladac
{
public:
    using TOvladac::TOvladac;
    const QStringList &Lines() const { return m_riadky; }
    // Different lines raise OnChange.
    void setLines(const QStringList &riadky);
    // The lines joined with CR LF (the toolkit's Text).
    QString Text() const;
    void setText(const QString &text);

    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { nastav(m_readOnly, r); }

    std::function<void(QChar &key)> OnKeyPress;
    std::function<void()> OnChange;

private:
    QStringList m_riadky;
    bool m_readOnly = false;
};

// Date picker. Setting Date from code raises nothing; a user's pick of
// another date raises OnChange (pouzivatel::vyber_datum).
class TDateTimePicker : public TOvladac
{
public:
    using TOvladac::TOvladac;
    const QDate &Date() const { return m_datum; }
    void setDate(const QDate &d) { nastav(m_datum, d); }
    // Qt date pattern of the shown text, e.g. "dd.MM.yyyy".
    const QString &Format() const { return m_format; }
    void setFormat(const QString &f) { nastav(m_format, f); }

    std::function<void()> OnChange;

private:
    QDate m_datum;
    QString m_format;
};

class TImage : public TOvladac
{
public:
    using TOvladac::TOvladac;
    // The picture file (a real path); empty for none. Callers check that the
    // file exists: a missing picture keeps the previous one.
    const QString &Picture() const { return m_obrazok; }
    void setPicture(const QString &subor) { nastav(m_obrazok, subor); }
    bool Stretch() const { return m_stretch; }
    void setStretch(bool s) { nastav(m_stretch, s); }

private:
    QString m_obrazok;
    bool m_stretch = false;
};

// Where a grid table lies on a window. The grid itself is a separate object
// (a TPubStrGrid member named as in the system, e.g. Tabulka_specifikacie);
// this control carries its name, panel, bounds and visibility for the view.
class TMriezka : public TOvladac
{
public:
    TMriezka(Registr &registr, const QString &meno, TPubStrGrid &grid, TOvladac *rodic = nullptr)
        : TOvladac(registr, meno, rodic)
        , m_grid(grid)
    {}
    TPubStrGrid &grid() const { return m_grid; }

    // A click on a cell of a fixed row, reported while the grid's options
    // hold goFixedRowClick.
    std::function<void(int ACol, int ARow)> OnFixedCellClick;
    // The in-place editor starts on a cell (the toolkit's OnGetEditMask).
    std::function<void(int ACol, int ARow)> OnGetEditMask;
    // A character typed into the in-place editor; QChar() swallows it.
    std::function<void(QChar &key)> OnKeyPress;
    // Any key released while the grid or its editor has the focus.
    std::function<void()> OnKeyUp;

private:
    TPubStrGrid &m_grid;
};

// Non-visual timer; the view runs it. Enabled() starts and stops it.
class TTimer : public TOvladac
{
public:
    using TOvladac::TOvladac;
    int Interval() const { return m_interval; }
    void setInterval(int ms) { nastav(m_interval, ms); }
    std::function<void()> OnTimer;
    // One tick (the view's timer calls it; headless runs call it directly).
    void tik() { vyvolaj(OnTimer); }

private:
    int m_interval = 1000;
};

// Menus: TMainMenu and TPopupMenu hold TMenuItem children; items may hold
// items (submenus). Order is creation order.
class TMainMenu : public TOvladac
{
public:
    using TOvladac::TOvladac;
};

class TPopupMenu : public TOvladac
{
public:
    using TOvladac::TOvladac;
};

class TMenuItem : public TOvladac
{
public:
    // Caption "-" makes a separator.
    TMenuItem(Registr &registr, const QString &meno, TOvladac *rodic, const QString &caption = {});

    bool Checked() const { return m_checked; }
    // No event, whatever the value.
    void setChecked(bool c) { nastav(m_checked, c); }
    bool AutoCheck() const { return m_autoCheck; }
    void setAutoCheck(bool a) { nastav(m_autoCheck, a); }
    // Key text in the portable form, e.g. "Ctrl+R"; empty for none.
    const QString &ShortCut() const { return m_skratka; }
    void setShortCut(const QString &s) { nastav(m_skratka, s); }

    bool jeOddelovac() const { return Caption() == QLatin1String("-"); }

private:
    bool m_checked = false;
    bool m_autoCheck = false;
    QString m_skratka;
};

// Progress bar: the position runs from Min to Max.
class TProgressBar : public TOvladac
{
public:
    using TOvladac::TOvladac;
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_pozicia; }
    void setMin(int m) { nastav(m_min, m); }
    void setMax(int m) { nastav(m_max, m); }
    void setPosition(int p) { nastav(m_pozicia, p); }
    // Colour of the bar; invalid: the view's default.
    const QColor &BarColor() const { return m_farbaPruhu; }
    void setBarColor(const QColor &c) { nastav(m_farbaPruhu, c); }

private:
    int m_min = 0;
    int m_max = 100;
    int m_pozicia = 0;
    QColor m_farbaPruhu;
};

// Status bar with text panels; the panels also serve as storage.
class TStatusBar : public TOvladac
{
public:
    TStatusBar(Registr &registr, const QString &meno, int panelov, TOvladac *rodic = nullptr);
    int pocetPanelov() const { return int(m_panely.size()); }
    // Out-of-range panels read as empty and ignore writes.
    QString Panel(int i) const;
    void setPanel(int i, const QString &text);
    int PanelWidth(int i) const;
    void setPanelWidth(int i, int sirka);

private:
    struct Panel_
    {
        QString text;
        int sirka = 100;
    };
    std::vector<Panel_> m_panely;
};

} // namespace fumora
