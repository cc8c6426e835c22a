/*
 * Mirrors a tree of model controls into Qt widgets and carries what the user does back to the
 * model. A binding per control copies the model's state to its widget and turns the widget's
 * signals into user actions. Changes the model reports are gathered and mirrored together from the
 * event queue, while a user action runs the model's code and mirrors at once. Either way the same
 * refresh updates the bindings, lays the window out and then calls the window's hooks. The layout
 * builds a tree of nodes from the model's bounds and the widgets' needs, fits it to the areas, and
 * sets geometry and Tab order from it. A widget's signals are blocked while it is mirrored, or the
 * model's values would come back as the user's.
 */
#include "app/gui/pohlad_ovladacov.h"
#include "tables/prostredie.h"

#include "app/gui/pohladtabulky.h"
#include "okna/pouzivatel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cmath>

namespace fumora {

namespace {

std::vector<PohladOvladacov::Tovaren> &tovarne()
{
    // Built on first use, so a factory may be registered even while other static objects are still
    // being constructed.
    static std::vector<PohladOvladacov::Tovaren> zoznam;
    return zoznam;
}

// A button caption spread over two lines with runs of blanks, as the
// toolkit's word-wrapping buttons show it.
QString textTlacidla(const QString &caption)
{
    // Three or more blanks make one line break, so “Save   all” becomes two lines, while one or
    // two blanks stay as they are. Trimming first keeps blanks at the ends from making empty
    // lines.
    static const QRegularExpression medzery(QStringLiteral(" {3,}"));
    QString t = caption.trimmed();
    t.replace(medzery, QStringLiteral("\n"));
    return t;
}

// The toolkit's edit mask to Qt's: "9" optional and "0" required digits are
// the other way round; "!" and the part after ";" carry no layout.
QString qtMaska(const QString &maska)
{
    // “!99/00;1;_” becomes “00\/99”: the part from the first semicolon goes, then the “!”, the
    // digits change places, and the slash is escaped so that Qt takes it literally and not as a
    // mask character.
    QString m = maska.section(QLatin1Char(';'), 0, 0);
    m.remove(QLatin1Char('!'));
    QString q;
    for (QChar c : m) {
        if (c == QLatin1Char('9'))
            q += QLatin1Char('0');
        else if (c == QLatin1Char('0'))
            q += QLatin1Char('9');
        else if (c == QLatin1Char('L') || c == QLatin1Char('l') || c == QLatin1Char('A') ||
                 c == QLatin1Char('a'))
            q += c;
        else
            q += QLatin1Char('\\') + c;
    }
    return q;
}

// A push button bound to its model. The click goes to the model by the control's name, the same
// way stlacEnter() presses it, and akcia() mirrors the result back at once.
class VazbaTlacidla : public Vazba
{
public:
    VazbaTlacidla(TButton &b, QWidget *rodic, PohladOvladacov &p)
        : Vazba(b, new QPushButton(rodic), p)
        , m_b(b)
    {
        QObject::connect(tlacidlo(), &QPushButton::clicked, tlacidlo(), [this] {
            m_pohlad.akcia(m_b, [this] { pouzivatel::klik(m_pohlad.okno(), m_b.Name()); });
        });
    }
    QPushButton *tlacidlo() const { return static_cast<QPushButton *>(widget()); }
    // The caption's lines and the glyph with the frame's padding; no
    // minimum width of the style's, which would widen the small buttons.
    QSize potrebna(int) override
    {
        const QFontMetrics fm(tlacidlo()->font());
        const QStringList riadky =
            tlacidlo()->text().remove(QLatin1Char('&')).split(QLatin1Char('\n'));
        int w = 0;
        for (const QString &r : riadky)
            w = std::max(w, fm.horizontalAdvance(r));
        int h = int(riadky.size()) * fm.height();
        if (!tlacidlo()->icon().isNull()) {
            w += tlacidlo()->iconSize().width() + 4;
            h = std::max(h, tlacidlo()->iconSize().height());
        }
        return {w + 16, h + 8};
    }
    void obnov() override
    {
        obnovSpolocne();
        tlacidlo()->setText(textTlacidla(m_b.Caption()));
        // obnov() runs after every change of the button, so the picture is loaded only when its
        // name is a new one. Each side of the icon's size is capped at 64 on its own: 100 by 40
        // gives 64 by 40.
        if (m_b.Glyph() != m_glyph) {
            m_glyph = m_b.Glyph();
            tlacidlo()->setIcon(m_glyph.isEmpty() ? QIcon() : QIcon(m_glyph));
            if (!m_glyph.isEmpty())
                tlacidlo()->setIconSize(QPixmap(m_glyph).size().boundedTo(QSize(64, 64)));
        }
    }

private:
    TButton &m_b;
    QString m_glyph;
};

// One binding for check boxes and radio buttons, whose models are used through the same Name(),
// Caption() and Checked().
template <class Model, class Widget>
class VazbaZaskrtnutia : public Vazba
{
public:
    VazbaZaskrtnutia(Model &m, QWidget *rodic, PohladOvladacov &p)
        : Vazba(m, new Widget(rodic), p)
        , m_m(m)
    {
        w()->setAutoExclusive(false); // the model keeps radio buttons exclusive
        QObject::connect(w(), &QAbstractButton::clicked, w(), [this] {
            m_pohlad.akcia(m_m, [this] { pouzivatel::klik(m_pohlad.okno(), m_m.Name()); });
        });
    }
    Widget *w() const { return static_cast<Widget *>(widget()); }
    QSize potrebna(int) override { return w()->sizeHint(); }
    void obnov() override
    {
        obnovSpolocne();
        w()->setText(m_m.Caption());
        // Qt has already toggled the button by the time a click is reported. Setting the model's
        // state here turns it back when the model did not accept the click.
        w()->setChecked(m_m.Checked());
    }

private:
    Model &m_m;
};

class VazbaPopisu : public Vazba
{
public:
    VazbaPopisu(TLabel &l, QWidget *rodic, PohladOvladacov &p)
        : Vazba(l, new QLabel(rodic), p)
        , m_l(l)
    {}
    QLabel *popis() const { return static_cast<QLabel *>(widget()); }
    // One line as wide as its text; a label drawn for more lines wraps its
    // text at its width and grows in height instead.
    QSize potrebna(int sirka) override
    {
        if (popis()->text().isEmpty())
            return {};
        const QFontMetrics fm(popis()->font());
        // The label may wrap only when it was designed at least one and a half lines high: with a
        // font 16 high that is 24 pixels, since 24 * 2 reaches 16 * 3. A lower label stays on one
        // line and asks for its full width.
        const int navrhVyska = int(std::lround(m_l.Height() * m_pohlad.mierka().y));
        // Wrapping is switched off before measuring, because sizeHint() of a wrapping label is not
        // the width of its single line.
        popis()->setWordWrap(false);
        const QSize jedenRiadok = popis()->sizeHint();
        if (jedenRiadok.width() <= sirka || navrhVyska * 2 < fm.height() * 3)
            return jedenRiadok;
        popis()->setWordWrap(true);
        return {0, popis()->heightForWidth(sirka)};
    }
    // Reads the wrapping that potrebna() has just chosen, so it has to be asked after it, as
    // uzol() does. A label with a background colour counts as more than text.
    bool lenText() const override { return !popis()->wordWrap() && !m_l.Color().isValid(); }
    void obnov() override
    {
        obnovSpolocne();
        static_cast<QLabel *>(widget())->setText(m_l.Caption());
    }

private:
    TLabel &m_l;
};

class VazbaPanela : public Vazba
{
public:
    VazbaPanela(TOvladac &o, QWidget *rodic, PohladOvladacov &p)
        : Vazba(o, new QFrame(rodic), p)
    {
        auto *f = static_cast<QFrame *>(widget());
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
        // A panel hides what lies below it.
        f->setAutoFillBackground(true);
    }
    Uzol::Druh druh() const override { return Uzol::Druh::Kontajner; }
    // An empty panel is a frame: what lies on it lies there on purpose.
    bool podklad() const override { return m_ovladac.deti().empty(); }
    void obnov() override { obnovSpolocne(); }
    void umiestni(const Uzol &uzol, const Rozlozenie &r) override
    {
        Vazba::umiestni(uzol, r);
        // A control lying on the panel's edge would cover part of its frame
        // and leave it half drawn: such a panel is an area, not a box.
        auto *f = static_cast<QFrame *>(widget());
        // The frame takes two pixels on each side: in a panel 100 by 50 the inside is 96 by 46
        // from (2, 2), and a visible child starting at x = 1 is enough to drop the frame. It is
        // decided anew at each layout, so the frame returns when the child moves in.
        const QRect vnutro = QRect(QPoint(0, 0), uzol.pohlad.size()).adjusted(2, 2, -2, -2);
        const bool naOkraji = std::any_of(uzol.deti.begin(), uzol.deti.end(), [&](int d) {
            const Uzol &c = r.uzly[size_t(d)];
            return c.viditelny && !vnutro.contains(c.pohlad);
        });
        f->setFrameShape(naOkraji ? QFrame::NoFrame : QFrame::StyledPanel);
    }
};

class VazbaSkupiny : public Vazba
{
public:
    VazbaSkupiny(TGroupBox &g, QWidget *rodic, PohladOvladacov &p)
        : Vazba(g, new QGroupBox(rodic), p)
        , m_g(g)
    {
        widget()->setAutoFillBackground(true);
    }
    Uzol::Druh druh() const override { return Uzol::Druh::Kontajner; }
    // Only what the box itself needs, its title above all; the controls in it are nodes of their
    // own in the layout.
    QSize potrebna(int) override { return widget()->minimumSizeHint(); }
    void obnov() override
    {
        obnovSpolocne();
        static_cast<QGroupBox *>(widget())->setTitle(m_g.Caption());
    }

private:
    TGroupBox &m_g;
};

// A scroll box: the model's children lie on an inner widget, whose size the layout sets, and the
// scroll area shows a part of it. Positions are kept in design units on the model's side and in
// pixels on the scroll bar's.
class VazbaPosuvnejPlochy : public Vazba
{
public:
    VazbaPosuvnejPlochy(TScrollBox &s, QWidget *rodic, PohladOvladacov &p)
        : Vazba(s, new QScrollArea(rodic), p)
        , m_s(s)
        , m_vnutro(new QWidget)
    {
        oblast()->setWidget(m_vnutro);
        oblast()->setWidgetResizable(false);
        // No frame: its edge would run through whatever lies beside the
        // box's children. It hides what lies below it.
        oblast()->setFrameShape(QFrame::NoFrame);
        oblast()->viewport()->setBackgroundRole(QPalette::Window);
        oblast()->viewport()->setAutoFillBackground(true);
        // The user's scrolling goes to the model, so that mirroring the
        // model later keeps what the user scrolled to under the pointer.
        QObject::connect(oblast()->verticalScrollBar(), &QScrollBar::valueChanged, oblast(),
                         [this](int px) {
                             // At scale 1.5 a bar at 75 pixels stands for 50 design units. The
                             // position is remembered before the model is told, so that umiestni()
                             // finds both equal and leaves the bar where the user put it.
                             m_zobrazena = int(std::lround(px / m_pohlad.mierka().y));
                             pouzivatel::posun(m_s, m_zobrazena);
                         });
    }
    QScrollArea *oblast() const { return static_cast<QScrollArea *>(widget()); }
    QWidget *platno() const override { return m_vnutro; }
    Uzol::Druh druh() const override { return Uzol::Druh::Posuvny; }
    QSize okraj() const override
    {
        return {oblast()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, oblast()) + 2,
                0};
    }
    void umiestni(const Uzol &uzol, const Rozlozenie &r) override
    {
        Vazba::umiestni(uzol, r);
        // The content gets its size before the position is looked at, since the bar's range
        // follows from that size and setValue() clamps to the range.
        m_vnutro->resize(uzol.obsah.expandedTo(QSize(1, 1)));
        // Only a move made by the model scrolls; a re-layout does not.
        if (m_s.VertScrollPosition() != m_zobrazena) {
            m_zobrazena = m_s.VertScrollPosition();
            const QSignalBlocker b(oblast()->verticalScrollBar());
            oblast()->verticalScrollBar()->setValue(r.sy(m_zobrazena));
        }
    }

private:
    TScrollBox &m_s;
    QWidget *m_vnutro;
    // The position the view shows, in design units.
    int m_zobrazena = 0;
};

class VazbaZaloziek : public Vazba
{
public:
    VazbaZaloziek(TPageControl &pc, QWidget *rodic, PohladOvladacov &p)
        : Vazba(pc, new QTabWidget(rodic), p)
        , m_pc(pc)
    {
        QObject::connect(zalozky(), &QTabWidget::currentChanged, zalozky(), [this](int i) {
            // Turning to a page counts as a click on that page's own control. The index is -1 when
            // the last page is gone; widget() then gives null and nothing is reported.
            QWidget *stranka = zalozky()->widget(i);
            for (TOvladac *d : m_pc.deti())
                if (stranka && m_pohlad.widget(*d) == stranka)
                    m_pohlad.akcia(*d, [this, d] { pouzivatel::klik(m_pohlad.okno(), d->Name()); });
        });
    }
    QTabWidget *zalozky() const { return static_cast<QTabWidget *>(widget()); }
    Uzol::Druh druh() const override { return Uzol::Druh::Zalozky; }
    QSize okraj() const override { return {4, zalozky()->tabBar()->sizeHint().height() + 4}; }
    void obnov() override
    {
        obnovSpolocne();
        const auto &deti = m_pc.deti();
        // The model counts its children, Qt its tabs. The page is therefore found through the
        // child's widget and not by using the model's index as a tab index.
        const int i = m_pc.ActivePageIndex();
        if (i >= 0 && i < int(deti.size()))
            if (QWidget *stranka = m_pohlad.widget(*deti[size_t(i)]))
                zalozky()->setCurrentWidget(stranka);
    }

private:
    TPageControl &m_pc;
};

// A page has two lives. On a tab widget, that widget sizes and shows it, and only its title,
// visibility, enabling and hint go to the tab; with any other parent widget it behaves as a plain
// container.
class VazbaStranky : public Vazba
{
public:
    VazbaStranky(TTabSheet &t, QWidget *rodic, PohladOvladacov &p)
        : Vazba(t, new QWidget, p)
        , m_t(t)
        , m_zalozky(qobject_cast<QTabWidget *>(rodic))
    {
        // Adding the first tab emits currentChanged at once. This page is not yet among the view's
        // bindings then, so the handler in VazbaZaloziek matches no child and no click reaches the
        // model.
        if (m_zalozky)
            m_zalozky->addTab(widget(), t.Caption());
        else
            widget()->setParent(rodic);
    }
    Uzol::Druh druh() const override
    {
        return m_zalozky ? Uzol::Druh::Stranka : Uzol::Druh::Kontajner;
    }
    void umiestni(const Uzol &uzol, const Rozlozenie &r) override
    {
        if (!m_zalozky) // on a tab control, the control sizes its pages
            Vazba::umiestni(uzol, r);
    }
    void obnov() override
    {
        if (!m_zalozky) {
            obnovSpolocne();
            return;
        }
        // Hiding the current tab makes Qt turn to another one. Around obnov() only the page's own
        // signals are blocked, so without this blocker that turn would be reported as the user's
        // click.
        const QSignalBlocker b(m_zalozky);
        const int i = m_zalozky->indexOf(widget());
        m_zalozky->setTabText(i, m_t.Caption());
        m_zalozky->setTabVisible(i, m_t.Visible());
        m_zalozky->setTabEnabled(i, m_t.Enabled());
        m_zalozky->setTabToolTip(i, m_t.Hint());
    }

private:
    TTabSheet &m_t;
    QPointer<QTabWidget> m_zalozky;
};

// A combo box whose items belong to the model. A choice is sent as the item's text, typing in an
// editable one as the whole text of the line.
class VazbaZoznamu : public Vazba
{
public:
    VazbaZoznamu(TComboBox &c, QWidget *rodic, PohladOvladacov &p)
        : Vazba(c, new QComboBox(rodic), p)
        , m_c(c)
    {
        QObject::connect(box(), &QComboBox::activated, box(), [this](int i) {
            // The text is copied before the action runs, because mirroring the model's answer may
            // rebuild the list and move the indexes.
            const QString polozka = box()->itemText(i);
            m_pohlad.akcia(
                m_c, [this, polozka] { pouzivatel::vyber(m_pohlad.okno(), m_c.Name(), polozka); });
        });
        nastavStyl();
    }
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
    QSize potrebna(int) override { return box()->sizeHint(); }
    void obnov() override
    {
        obnovSpolocne();
        nastavStyl();
        QStringList polozky;
        for (int i = 0; i < box()->count(); ++i)
            polozky << box()->itemText(i);
        // The list is rebuilt only when it differs, since clear() also drops the current item and,
        // in an editable box, the text in the line.
        if (polozky != m_c.Items()) {
            box()->clear();
            box()->addItems(m_c.Items());
        }
        // The index comes after the items it points into, and the text after the index: choosing
        // an item writes its text into the edit line, so typed text that matches no item has to be
        // put back last.
        box()->setCurrentIndex(m_c.ItemIndex());
        if (box()->isEditable() && box()->currentText() != m_c.Text())
            box()->setEditText(m_c.Text());
    }

private:
    // Runs in the constructor and on each refresh, but does its work only when the style has
    // changed. Qt makes a new line edit each time a box becomes editable, so the event filter and
    // the connection must be set on each new one.
    void nastavStyl()
    {
        const bool editovatelny = m_c.styl() == TComboBox::Styl::Editovatelny;
        if (box()->isEditable() == editovatelny)
            return;
        box()->setEditable(editovatelny);
        // The model owns the items: Enter must not add the typed text.
        box()->setInsertPolicy(QComboBox::NoInsert);
        if (QLineEdit *le = box()->lineEdit()) {
            // Key presses go to the inner line and not to the box, so the line needs the view's
            // filter too; ovladacWidgetu() leads from it back to the control.
            le->installEventFilter(&m_pohlad);
            QObject::connect(le, &QLineEdit::textEdited, box(), [this](const QString &t) {
                m_pohlad.akcia(m_c, [this, t] { pouzivatel::text_od_pouzivatela(m_c, t); });
            });
        }
    }

    TComboBox &m_c;
};

class VazbaPolicka : public Vazba
{
public:
    VazbaPolicka(TEdit &e, QWidget *rodic, PohladOvladacov &p)
        : Vazba(e, new QLineEdit(rodic), p)
        , m_e(e)
    {
        QObject::connect(pole(), &QLineEdit::textEdited, pole(), [this](const QString &t) {
            m_pohlad.akcia(m_e, [this, t] { pouzivatel::text_od_pouzivatela(m_e, t); });
        });
    }
    QLineEdit *pole() const { return static_cast<QLineEdit *>(widget()); }
    // Its text whole, inside the frame.
    QSize potrebna(int) override
    {
        const QFontMetrics fm(pole()->font());
        return {fm.horizontalAdvance(pole()->displayText()) + 12, pole()->sizeHint().height()};
    }
    void obnov() override
    {
        obnovSpolocne();
        // The mask is set before the text because a mask reshapes what the field holds. It is
        // compared first, so an unchanged mask does not disturb a half-typed entry.
        if (auto *m = dynamic_cast<TMaskEdit *>(&m_e)) {
            const QString maska = m->EditMask().isEmpty() ? QString() : qtMaska(m->EditMask());
            if (pole()->inputMask() != maska)
                pole()->setInputMask(maska);
        }
        // setText() moves the cursor to the end. Without the comparison each typed letter,
        // mirrored back by akcia(), would throw the user out of the middle of the text.
        if (pole()->text() != m_e.Text())
            pole()->setText(m_e.Text());
        pole()->setReadOnly(m_e.ReadOnly());
    }

private:
    TEdit &m_e;
};

class VazbaMema : public Vazba
{
public:
    VazbaMema(TMemo &m, QWidget *rodic, PohladOvladacov &p)
        : Vazba(m, new QPlainTextEdit(rodic), p)
        , m_m(m)
    {
        // Tab moves on, as in every other field; it never types into a note.
        text()->setTabChangesFocus(true);
        // Unlike a line edit's textEdited, textChanged also fires when the program sets the text.
        // Only the signal blocker held around obnov() keeps the model's own text from returning as
        // if it were typed.
        QObject::connect(text(), &QPlainTextEdit::textChanged, text(), [this] {
            const QString t = text()->toPlainText();
            m_pohlad.akcia(m_m, [this, t] { pouzivatel::text_od_pouzivatela(m_m, t); });
        });
    }
    QPlainTextEdit *text() const { return static_cast<QPlainTextEdit *>(widget()); }
    // A few lines (an author block, an address) are shown whole; longer
    // notes scroll.
    QSize potrebna(int sirka) override
    {
        const QFontMetrics fm(text()->font());
        const int okraj =
            2 * text()->frameWidth() + 2 * int(std::ceil(text()->document()->documentMargin()));
        // Measured as narrow as it gets once its scroll bar shows.
        const int pruh = text()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text());
        // Each model line counts for as many rows as it wraps to, an empty one for one row. With a
        // line spacing of 16 and edges of 10, three lines of which one wraps ask for 4 * 16 + 10 +
        // 8 = 82; ten lines are cut to four rows and ask for the same 82.
        int riadkov = 0;
        for (const QString &l : m_m.Lines())
            riadkov +=
                std::max(1, fm.boundingRect(QRect(0, 0, std::max(1, sirka - okraj - pruh), 1 << 16),
                                            Qt::TextWordWrap, l)
                                    .height() /
                                fm.lineSpacing());
        return {0, std::min(riadkov, 4) * fm.lineSpacing() + okraj + fm.lineSpacing() / 2};
    }
    void obnov() override
    {
        obnovSpolocne();
        const QString t = m_m.Lines().join(QLatin1Char('\n'));
        // Setting the text anew would move the cursor to the start and drop the undo history, so
        // it is done only when the model holds something else.
        if (text()->toPlainText() != t)
            text()->setPlainText(t);
        text()->setReadOnly(m_m.ReadOnly());
    }

private:
    TMemo &m_m;
};

class VazbaObrazka : public Vazba
{
public:
    VazbaObrazka(TImage &i, QWidget *rodic, PohladOvladacov &p)
        : Vazba(i, new QLabel(rodic), p)
        , m_i(i)
    {
        static_cast<QLabel *>(widget())->setAlignment(Qt::AlignCenter);
    }
    bool podklad() const override { return true; }
    void obnov() override
    {
        obnovSpolocne();
        auto *l = static_cast<QLabel *>(widget());
        // The file is read again only when its name changes; an empty name clears the picture.
        if (m_i.Picture() != m_subor) {
            m_subor = m_i.Picture();
            l->setPixmap(m_subor.isEmpty() ? QPixmap() : QPixmap(m_subor));
        }
        l->setScaledContents(m_i.Stretch());
    }

private:
    TImage &m_i;
    QString m_subor;
};

class VazbaMriezky : public Vazba
{
public:
    VazbaMriezky(TMriezka &m, QWidget *rodic, PohladOvladacov &p)
        : Vazba(m, new PohladTabulky(p.prostredie(), &m.grid(), rodic), p)
    {}
    // Only the properties common to all controls are mirrored here. The table widget was given the
    // model's grid when it was made, and its cells are not touched by this binding.
    void obnov() override { obnovSpolocne(); }
};

class VazbaDatumu : public Vazba
{
public:
    VazbaDatumu(TDateTimePicker &d, QWidget *rodic, PohladOvladacov &p)
        : Vazba(d, new QDateEdit(rodic), p)
        , m_d(d)
    {
        datum()->setCalendarPopup(true);
        // dateChanged also fires when the program sets a date; during mirroring the blocked
        // signals keep it quiet. The date is stored first and OnChange called after it, so the
        // handler already reads the new date from the model.
        QObject::connect(datum(), &QDateEdit::dateChanged, datum(), [this](const QDate &novy) {
            m_pohlad.akcia(m_d, [this, novy] {
                m_d.setDate(novy);
                if (m_d.OnChange)
                    m_d.OnChange();
            });
        });
    }
    QDateEdit *datum() const { return static_cast<QDateEdit *>(widget()); }
    QSize potrebna(int) override { return datum()->sizeHint(); }
    void obnov() override
    {
        obnovSpolocne();
        if (!m_d.Format().isEmpty())
            datum()->setDisplayFormat(m_d.Format());
        if (m_d.Date().isValid())
            datum()->setDate(m_d.Date());
    }

private:
    TDateTimePicker &m_d;
};

class VazbaPriebehu : public Vazba
{
public:
    VazbaPriebehu(TProgressBar &p, QWidget *rodic, PohladOvladacov &pohlad)
        : Vazba(p, new QProgressBar(rodic), pohlad)
        , m_p(p)
    {
        pruh()->setTextVisible(false);
    }
    QProgressBar *pruh() const { return static_cast<QProgressBar *>(widget()); }
    void obnov() override
    {
        obnovSpolocne();
        // The range goes first: a QProgressBar ignores a value outside its present range. With 0
        // to 10 still set, a position of 50 for a new range of 0 to 100 would be lost.
        pruh()->setRange(m_p.Min(), m_p.Max());
        pruh()->setValue(m_p.Position());
        if (m_p.BarColor().isValid()) {
            QPalette p = pruh()->palette();
            p.setColor(QPalette::Highlight, m_p.BarColor());
            pruh()->setPalette(p);
        }
    }

private:
    TProgressBar &m_p;
};

// No widget: a Qt timer that ticks the model's timer.
class VazbaCasovaca : public Vazba
{
public:
    VazbaCasovaca(TTimer &t, PohladOvladacov &p)
        : Vazba(t, nullptr, p)
        , m_t(t)
    {
        // The tick is handled like a user action, so whatever it changes in the timer is mirrored
        // right after it. A timer that switches itself off in tik() is stopped before it can fire
        // again.
        QObject::connect(&m_casovac, &QTimer::timeout, &m_pohlad,
                         [this] { m_pohlad.akcia(m_t, [this] { m_t.tik(); }); });
    }
    void obnov() override
    {
        // An interval of 0 would make Qt fire on each pass of the event loop, so 1 ms is the
        // least.
        m_casovac.setInterval(std::max(1, m_t.Interval()));
        if (m_t.Enabled() && !m_casovac.isActive())
            m_casovac.start();
        else if (!m_t.Enabled())
            m_casovac.stop();
    }

private:
    TTimer &m_t;
    QTimer m_casovac;
};

// The first match wins, so a model class derived from another one tested here must stand before
// its base. A TMaskEdit has no test of its own: it comes in as a TEdit, and VazbaPolicka gives it
// the mask. For null, vytvor() makes no binding and changes of the control go to priZmeneInych.
std::unique_ptr<Vazba> vstavana(TOvladac &o, QWidget *rodic, PohladOvladacov &p)
{
    if (auto *x = dynamic_cast<TButton *>(&o))
        return std::make_unique<VazbaTlacidla>(*x, rodic, p);
    if (auto *x = dynamic_cast<TCheckBox *>(&o))
        return std::make_unique<VazbaZaskrtnutia<TCheckBox, QCheckBox>>(*x, rodic, p);
    if (auto *x = dynamic_cast<TRadioButton *>(&o))
        return std::make_unique<VazbaZaskrtnutia<TRadioButton, QRadioButton>>(*x, rodic, p);
    if (auto *x = dynamic_cast<TLabel *>(&o))
        return std::make_unique<VazbaPopisu>(*x, rodic, p);
    if (auto *x = dynamic_cast<TComboBox *>(&o))
        return std::make_unique<VazbaZoznamu>(*x, rodic, p);
    if (auto *x = dynamic_cast<TEdit *>(&o))
        return std::make_unique<VazbaPolicka>(*x, rodic, p);
    if (auto *x = dynamic_cast<TMemo *>(&o))
        return std::make_unique<VazbaMema>(*x, rodic, p);
    if (auto *x = dynamic_cast<TImage *>(&o))
        return std::make_unique<VazbaObrazka>(*x, rodic, p);
    if (auto *x = dynamic_cast<TMriezka *>(&o))
        return std::make_unique<VazbaMriezky>(*x, rodic, p);
    if (auto *x = dynamic_cast<TDateTimePicker *>(&o))
        return std::make_unique<VazbaDatumu>(*x, rodic, p);
    if (auto *x = dynamic_cast<TGroupBox *>(&o))
        return std::make_unique<VazbaSkupiny>(*x, rodic, p);
    if (auto *x = dynamic_cast<TScrollBox *>(&o))
        return std::make_unique<VazbaPosuvnejPlochy>(*x, rodic, p);
    if (auto *x = dynamic_cast<TPageControl *>(&o))
        return std::make_unique<VazbaZaloziek>(*x, rodic, p);
    if (auto *x = dynamic_cast<TTabSheet *>(&o))
        return std::make_unique<VazbaStranky>(*x, rodic, p);
    if (auto *x = dynamic_cast<TProgressBar *>(&o))
        return std::make_unique<VazbaPriebehu>(*x, rodic, p);
    if (auto *x = dynamic_cast<TTimer *>(&o))
        return std::make_unique<VazbaCasovaca>(*x, p);
    if (dynamic_cast<TPanel *>(&o))
        return std::make_unique<VazbaPanela>(o, rodic, p);
    return nullptr; // menus, status bars: the window's own view
}

} // namespace

// --- Vazba

Vazba::Vazba(TOvladac &ovladac, QWidget *widget, PohladOvladacov &pohlad)
    : m_ovladac(ovladac)
    , m_widget(widget)
    , m_pohlad(pohlad)
{
    if (m_widget)
        m_widget->setObjectName(ovladac.Name());
}

Vazba::~Vazba() = default;

void Vazba::obnov()
{
    obnovSpolocne();
}

QSize Vazba::potrebna(int)
{
    return {};
}

// The default place is the node's rectangle as the layout left it, in the parent widget's
// coordinates. Bindings that need more call this first and then do their own part.
void Vazba::umiestni(const Uzol &uzol, const Rozlozenie &)
{
    if (m_widget && m_widget->geometry() != uzol.pohlad)
        m_widget->setGeometry(uzol.pohlad);
}

void Vazba::obnovSpolocne()
{
    QWidget *w = m_widget;
    if (!w)
        return;
    const TOvladac &o = m_ovladac;
    QWidget *rodic = m_pohlad.platnoOvladaca(o);
    // setParent() hides the widget. That does no lasting harm, because the visibility is set at
    // the very end of this method.
    if (rodic && w->parentWidget() != rodic)
        w->setParent(rodic);
    // Bounds: PohladOvladacov::rozloz() once everything is mirrored.
    w->setEnabled(o.Enabled());
    w->setToolTip(o.Hint());
    // The widget's present boldness is part of the test so that bold can also be taken back. A
    // control with neither size nor bold set keeps the font it inherits.
    if (o.FontSize() > 0 || o.FontBold() || w->font().bold()) {
        QFont f = w->font();
        if (o.FontSize() > 0)
            f.setPointSize(o.FontSize());
        f.setBold(o.FontBold());
        w->setFont(f);
    }
    if (o.FontColor().isValid() || o.Color().isValid()) {
        QPalette p = w->palette();
        // Labels draw with WindowText, fields with Text and buttons with ButtonText; setting all
        // three lets the same code serve each kind of widget.
        if (o.FontColor().isValid()) {
            p.setColor(QPalette::WindowText, o.FontColor());
            p.setColor(QPalette::Text, o.FontColor());
            p.setColor(QPalette::ButtonText, o.FontColor());
        }
        if (o.Color().isValid()) {
            p.setColor(QPalette::Window, o.Color());
            w->setAutoFillBackground(true);
        }
        w->setPalette(p);
    }
    // Raised only when the model's order has changed. Refreshes go through the controls from the
    // lowest order up, so the one raised last ends on top.
    if (o.zPoradie() != m_z) {
        m_z = o.zPoradie();
        w->raise();
    }
    w->setVisible(m_pohlad.zobrazeny(o));
}

// --- PohladOvladacov

PohladOvladacov::PohladOvladacov(Prostredie &prostredie, TFormular &okno, QWidget *platno,
                                 std::vector<OblastOkna> oblasti)
    : QObject(platno)
    , m_prostredie(prostredie)
    , m_okno(okno)
    , m_platno(platno)
    , m_oblasti(std::move(oblasti))
{
    for (size_t i = 0; i < m_oblasti.size(); ++i) {
        // Should a control be listed in two areas, the first keeps it, since emplace() does not
        // overwrite. Only the index is stored; it leads to the entry in m_oblasti.
        for (const TOvladac *o : m_oblasti[i].ovladace)
            m_oblastKorena.emplace(o, i);
        // A new size of the area lays its controls out anew.
        m_oblasti[i].plocha->installEventFilter(this);
    }
    // All widgets are made before any is mirrored, because mirroring looks up others: a tab
    // control needs the widgets of its pages, and each control the canvas of its parent.
    for (TOvladac *o : okno.ovladace().horne())
        vytvor(*o, platno);
    // The first mirroring: every control, lowest z-order first.
    std::vector<TOvladac *> vsetky = okno.ovladace().vsetky();
    std::stable_sort(vsetky.begin(), vsetky.end(),
                     [](TOvladac *a, TOvladac *b) { return a->zPoradie() < b->zPoradie(); });
    for (TOvladac *o : vsetky)
        if (auto it = m_vazby.find(o); it != m_vazby.end()) {
            const QSignalBlocker b(it->second->widget());
            it->second->obnov();
        }
    rozloz();
    // Enter reaches the window's default button also from its bare canvas.
    platno->installEventFilter(this);
    // Subscribed last. What the model held until now has just been read in full, and from here on
    // each change is reported to zmena().
    m_pozorovatel = okno.ovladace().prihlas([this](TOvladac &o) { zmena(o); });
}

PohladOvladacov::~PohladOvladacov()
{
    // The model may live longer than this view, and its callback holds a pointer to the view.
    m_okno.ovladace().odhlas(m_pozorovatel);
}

void PohladOvladacov::registruj(Tovaren tovaren)
{
    tovarne().push_back(std::move(tovaren));
}

// Makes the binding and widget of a control, then of its children, parents first. A control
// without a widget leaves no gap: its children are put on the canvas it would have stood on
// itself.
void PohladOvladacov::vytvor(TOvladac &ovladac, QWidget *rodic)
{
    // A control listed in an area goes onto that area's widget, wherever its parent stands in the
    // model.
    if (const OblastOkna *a = oblastKorena(ovladac))
        rodic = a->plocha;
    // Factories are asked from the last registered to the first, and the built-in bindings only
    // when none of them answered. A later registration thus overrides an earlier one and the
    // built-in kind.
    std::unique_ptr<Vazba> v;
    for (auto it = tovarne().rbegin(); !v && it != tovarne().rend(); ++it)
        v = (*it)(ovladac, rodic, *this);
    if (!v)
        v = vstavana(ovladac, rodic, *this);
    QWidget *platnoDeti = rodic;
    if (v) {
        if (QWidget *w = v->widget()) {
            m_podlaWidgetu.insert(w, &ovladac);
            w->installEventFilter(this);
            platnoDeti = v->platno();
        }
        m_vazby.emplace(&ovladac, std::move(v));
    }
    for (TOvladac *d : ovladac.deti())
        vytvor(*d, platnoDeti);
}

QWidget *PohladOvladacov::widget(const TOvladac &ovladac) const
{
    auto it = m_vazby.find(&ovladac);
    return it == m_vazby.end() ? nullptr : it->second->widget();
}

// The widget on which children of the given control lie. No parent, or a parent without a widget,
// means the canvas of the whole window.
QWidget *PohladOvladacov::platnoPre(const TOvladac *rodic) const
{
    if (!rodic)
        return m_platno;
    auto it = m_vazby.find(rodic);
    if (it == m_vazby.end() || !it->second->widget())
        return m_platno;
    return it->second->platno();
}

// Knows only the controls listed in an area themselves. Their descendants get null here and find
// their canvas through their parent.
const OblastOkna *PohladOvladacov::oblastKorena(const TOvladac &ovladac) const
{
    auto it = m_oblastKorena.find(&ovladac);
    return it == m_oblastKorena.end() ? nullptr : &m_oblasti[it->second];
}

QWidget *PohladOvladacov::platnoOvladaca(const TOvladac &ovladac) const
{
    if (const OblastOkna *a = oblastKorena(ovladac))
        return a->plocha;
    return platnoPre(ovladac.Parent());
}

bool PohladOvladacov::zobrazeny(const TOvladac &ovladac) const
{
    if (!ovladac.Visible())
        return false;
    // An ordinary control disappears with its parent widget, so its own flag is enough. One taken
    // into an area no longer lies in its model parent's widget, and so each model ancestor has to
    // be asked.
    if (!oblastKorena(ovladac))
        return true;
    for (const TOvladac *p = ovladac.Parent(); p; p = p->Parent())
        if (!p->Visible())
            return false;
    return true;
}

// The model reports a change here. It is only noted, and a control changed several times before
// the refresh stands in the set once; the window itself has a flag, as it has no binding among its
// own controls.
void PohladOvladacov::zmena(TOvladac &ovladac)
{
    if (&ovladac == &m_okno)
        m_oknoZmenene = true;
    else
        m_zmenene.insert(&ovladac);
    naplanuj();
}

void PohladOvladacov::naplanuj()
{
    // At most one refresh waits in the queue: twenty changes made in one go cause one layout, not
    // twenty. obnovTeraz() clears the flag.
    if (m_naplanovane)
        return;
    m_naplanovane = true;
    QMetaObject::invokeMethod(this, &PohladOvladacov::obnovTeraz, Qt::QueuedConnection);
}

// The way of everything the user does: run the model's code, then mirror at once. The control is
// marked even if the model reported no change, which is what puts a refused entry back. It must
// still exist after vykonaj(), since it is noted for mirroring then.
void PohladOvladacov::akcia(TOvladac &ovladac, const std::function<void()> &vykonaj)
{
    vykonaj();
    // The widget may show what the user did, not what the model made of it.
    if (&ovladac == &m_okno)
        m_oknoZmenene = true;
    else
        m_zmenene.insert(&ovladac);
    obnovTeraz();
}

void PohladOvladacov::obnovTeraz()
{
    // Cleared at the start, so that a change made during this refresh can order the next one. A
    // queued call that arrives after a direct one finds nothing noted and merely lays out again.
    m_naplanovane = false;
    // A refresh inside a refresh would work on half-mirrored widgets, so it is put off to the
    // event queue.
    if (m_obnovuje) {
        naplanuj();
        return;
    }
    m_obnovuje = true;
    // The set is copied and emptied before the work starts. Changes that bindings or hooks cause
    // meanwhile collect for the next round and do not disturb this loop.
    QList<TOvladac *> zmenene(m_zmenene.begin(), m_zmenene.end());
    m_zmenene.clear();
    std::stable_sort(zmenene.begin(), zmenene.end(),
                     [](TOvladac *a, TOvladac *b) { return a->zPoradie() < b->zPoradie(); });
    QList<TOvladac *> ine;
    for (TOvladac *o : zmenene) {
        auto it = m_vazby.find(o);
        // Controls for which no binding was made, such as menus, are handed together to whoever
        // set priZmeneInych.
        if (it == m_vazby.end()) {
            ine << o;
            continue;
        }
        // A timer's binding has no widget; QSignalBlocker accepts null and then blocks nothing.
        const QSignalBlocker b(it->second->widget());
        it->second->obnov();
    }
    if (!ine.isEmpty() && priZmeneInych)
        priZmeneInych(ine);
    // The layout follows the mirroring because it measures texts and fonts on the widgets. The
    // hooks come after it because they may read rozsah(), which it has just worked out.
    rozloz();
    if (m_oknoZmenene) {
        m_oknoZmenene = false;
        if (priZmeneOkna)
            priZmeneOkna();
    }
    if (poObnoveni)
        poObnoveni();
    m_obnovuje = false;
}

// The scale comes from the canvas's font, so a larger font enlarges the places of the controls
// along with their texts.
Mierka PohladOvladacov::mierka() const
{
    return mierka_pisma(m_platno ? m_platno->font() : QApplication::font());
}

// Adds the control and its descendants to r and returns its index there, or -1 when it has no
// widget. Each node made is also noted in vazby with its binding, which is how the results find
// their widgets later.
int PohladOvladacov::uzol(Rozlozenie &r, TOvladac &o,
                          std::vector<std::pair<Vazba *, int>> &vazby) const
{
    auto it = m_vazby.find(&o);
    if (it == m_vazby.end() || !it->second->widget())
        return -1;
    Vazba &v = *it->second;
    Uzol u;
    // A negative width or height in the model counts as 0.
    u.model = QRect(o.Left(), o.Top(), std::max(0, o.Width()), std::max(0, o.Height()));
    u.viditelny = zobrazeny(o);
    u.navrchu = o.zPoradie() > 0;
    u.zPoradie = o.zPoradie();
    u.druh = v.druh();
    u.okraj = v.okraj();
    // Hidden controls are not measured and ask for nothing. The others are told the width they
    // would get, in pixels, as the height of a wrapped text depends on it.
    if (u.viditelny)
        u.potrebna = v.potrebna(r.sx(u.model.width()));
    u.lenText = v.lenText();
    u.podklad = v.podklad();
    // Nodes are referred to by index: the recursion below adds to the same vector, and growing it
    // would leave a reference to this node dangling.
    const int i = int(r.uzly.size());
    r.uzly.push_back(u);
    vazby.emplace_back(&v, i);
    for (TOvladac *d : o.deti()) {
        // Laid out with its own area.
        if (oblastKorena(*d))
            continue;
        const int j = uzol(r, *d, vazby);
        if (j >= 0)
            r.uzly[size_t(i)].deti.push_back(j);
    }
    stoh(r, r.uzly[size_t(i)].deti);
    return i;
}

void PohladOvladacov::stoh(Rozlozenie &r, const std::vector<int> &surodenci) const
{
    // Qt stacks siblings as they were made, those raised since on top in the
    // order they were raised.
    std::vector<int> poradie = surodenci;
    // Turns the model's order into ranks from 0 within one parent. Siblings with orders 0, 5, 0
    // get 0, 2, 1: equal ones keep the order they were made in, as in Qt.
    std::stable_sort(poradie.begin(), poradie.end(), [&r](int a, int b) {
        return r.uzly[size_t(a)].zPoradie < r.uzly[size_t(b)].zPoradie;
    });
    for (size_t k = 0; k < poradie.size(); ++k)
        r.uzly[size_t(poradie[k])].z = int(k);
}

namespace {

// The rows of the component list that show however small the window.
constexpr int kRiadkovZoznamu = 6;

// Room kept between a panel's edge and its controls when the panel takes
// its content's size.
int okrajObsahu(int od)
{
    // The margin on the near side is repeated on the far side within limits: 12 stays 12, 0
    // becomes 4 and 50 becomes 30.
    return std::clamp(od, 4, 30);
}

// Where the visible children of a node lie, in its own coordinates.
QRect obsahDeti(const Rozlozenie &r, const Uzol &u, int okrem = -1)
{
    // The layout has already worked out the extent of a scroll box's content. For other nodes the
    // visible children are joined, except the one with index okrem; the default -1 leaves none
    // out, and without visible children the rectangle is empty.
    if (u.druh == Uzol::Druh::Posuvny)
        return QRect(QPoint(0, 0), u.obsah);
    QRect e;
    for (int d : u.deti)
        if (d != okrem && r.uzly[size_t(d)].viditelny)
            e |= r.uzly[size_t(d)].pohlad;
    return e;
}

// A panel as small as what it shows (a scroll box as high as its content,
// so that it neither scrolls nor needs room for a scroll bar); other
// controls as laid out.
QSize velkostObsahu(const Rozlozenie &r, const Uzol &u)
{
    if (u.druh == Uzol::Druh::Posuvny)
        return u.obsah;
    if (u.druh != Uzol::Druh::Kontajner)
        return u.pohlad.size();
    // Children covering x 10 to 209 and y 8 to 107 give 209 + 1 + 10 = 220 by 107 + 1 + 8 = 116. A
    // panel with nothing visible in it keeps the size it was laid out with.
    const QRect e = obsahDeti(r, u);
    if (e.isEmpty())
        return u.pohlad.size();
    return {e.right() + 1 + okrajObsahu(e.left()), e.bottom() + 1 + okrajObsahu(e.top())};
}

// The figures below a stretching control (a caption with its value below
// it is one block) keep their rows while the area is wide enough; where it
// is not, a row goes on in a line of its own below. Returns the width the
// widest block needs.
int zalomPod(Rozlozenie &r, const Uzol &u, const Uzol &p, int sirka)
{
    const int dole = p.pohlad.bottom() + 1;
    std::vector<int> pod;
    for (int d : u.deti)
        if (r.uzly[size_t(d)].viditelny && &r.uzly[size_t(d)] != &p &&
            r.uzly[size_t(d)].pohlad.y() >= dole)
            pod.push_back(d);
    // Sorted from the top down so that a caption comes before the value beneath it and can open
    // the block that the value joins.
    std::stable_sort(pod.begin(), pod.end(), [&r](int a, int b) {
        const QRect &x = r.uzly[size_t(a)].pohlad, &y = r.uzly[size_t(b)].pohlad;
        return x.y() != y.y() ? x.y() < y.y() : x.x() < y.x();
    });
    std::vector<std::vector<int>> bloky;
    std::vector<QRect> ramy;
    for (int d : pod) {
        const QRect &c = r.uzly[size_t(d)].pohlad;
        bool pridany = false;
        for (size_t b = 0; b < bloky.size() && !pridany; ++b) {
            const QRect &posledny = r.uzly[size_t(bloky[b].back())].pohlad;
            // A control joins a block when its left edge is within 2 pixels of the block's last
            // member and it starts at most 2 below it. With a caption ending at y = 115, a value
            // at 117 joins it (gap 1), while one at 119 opens its own block (gap 3).
            if (std::abs(posledny.x() - c.x()) <= 2 && c.y() >= posledny.bottom() + 1 &&
                c.y() - (posledny.bottom() + 1) <= 2) {
                bloky[b].push_back(d);
                ramy[b] |= c;
                pridany = true;
            }
        }
        if (!pridany) {
            bloky.push_back({d});
            ramy.push_back(c);
        }
    }
    int najsirsi = 0;
    for (const QRect &b : ramy)
        najsirsi = std::max(najsirsi, b.width());
    // Rows of blocks, top down, each left to right.
    std::vector<size_t> poradie(bloky.size());
    for (size_t i = 0; i < poradie.size(); ++i)
        poradie[i] = i;
    std::stable_sort(poradie.begin(), poradie.end(), [&ramy](size_t a, size_t b) {
        return std::abs(ramy[a].y() - ramy[b].y()) > 2 ? ramy[a].y() < ramy[b].y()
                                                       : ramy[a].x() < ramy[b].x();
    });
    int navyse = 0;
    // One row at a time. navyse is the height added by the rows broken so far, and each later row
    // is moved down by it.
    for (size_t z = 0; z < poradie.size();) {
        size_t k = z;
        int vyska = 0;
        while (k < poradie.size() && std::abs(ramy[poradie[k]].y() - ramy[poradie[z]].y()) <= 2)
            vyska = std::max(vyska, ramy[poradie[k++]].height());
        const int zaciatok = ramy[poradie[z]].x();
        int dx = 0, dy = 0;
        for (size_t j = z; j < k; ++j) {
            const QRect &b = ramy[poradie[j]];
            // Width 300, blocks 140 wide at x = 10, 160 and 310, 20 high: the second ends exactly
            // at 300 and stays, the third would end at 450, so dx becomes -300 and dy 24, and it
            // starts the next line at 10. Blocks after it keep the same shift and so their gaps.
            // The second condition leaves a block alone that already starts a line, however wide
            // it is.
            if (b.right() + 1 + dx > sirka && b.x() + dx > zaciatok) {
                dy += vyska + 4;
                dx = zaciatok - b.x();
            }
            // The members move with their block, so a caption and its value are not torn apart.
            for (int d : bloky[poradie[j]])
                r.uzly[size_t(d)].pohlad.translate(dx, navyse + dy);
        }
        navyse += dy;
        z = k;
    }
    return najsirsi + (ramy.empty() ? 0 : ramy.front().x());
}

} // namespace

std::vector<int> PohladOvladacov::rozlozOblast(Rozlozenie &r, const OblastOkna &a,
                                               std::vector<std::pair<Vazba *, int>> &vazby) const
{
    // Lays out the controls of one area in the area's own coordinates: nodes are made and shifted
    // to the corner, placed by r, and then fitted to the widget's present size according to the
    // kind of area. It also sets the minimum size of the area's widget and returns the indexes of
    // the top nodes.
    std::vector<int> korene;
    QPoint roh(INT_MAX, INT_MAX);
    for (const TOvladac *o : a.ovladace) {
        const int i = uzol(r, *const_cast<TOvladac *>(o), vazby);
        if (i < 0)
            continue;
        korene.push_back(i);
        const QRect &m = r.uzly[size_t(i)].model;
        // A hidden control leaves no room above or left of the others.
        if ((a.druh == OblastOkna::Druh::Vyplna && korene.size() > 1) ||
            !r.uzly[size_t(i)].viditelny)
            continue;
        // Visible controls at (200, 40) and (260, 30) give the corner (200, 30), so in the area
        // they stand at (0, 10) and (60, 0).
        roh = QPoint(std::min(roh.x(), m.x()), std::min(roh.y(), m.y()));
    }
    if (korene.empty())
        return korene;
    // No visible control has set a corner; the first control's is used, since shifting by INT_MAX
    // would make nonsense of the coordinates.
    if (roh.x() == INT_MAX)
        roh = r.uzly[size_t(korene.front())].model.topLeft();
    // The area's corner is the model's corner of its controls (for a filled
    // area, of the control that fills it); a centred control has its own.
    for (int i : korene) {
        QRect &m = r.uzly[size_t(i)].model;
        m = a.druh == OblastOkna::Druh::Stred ? QRect(QPoint(0, 0), m.size()) : m.translated(-roh);
    }
    stoh(r, korene);
    r.rozloz(korene);

    const QSize plocha = a.plocha->size();
    QSize minimum(0, 0);
    switch (a.druh) {
    case OblastOkna::Druh::Navrh: {
        // A control beside the others that does not fit the area's width
        // goes below them.
        int dol = 0;
        // The first pass gives the controls their final sizes and finds the bottom of those at the
        // left edge. The second needs that bottom to know where a control that does not fit may
        // go.
        for (int i : korene)
            if (r.uzly[size_t(i)].viditelny) {
                Uzol &u = r.uzly[size_t(i)];
                u.pohlad.setSize(velkostObsahu(r, u));
                if (u.pohlad.x() == 0)
                    dol = std::max(dol, u.pohlad.bottom() + 1);
            }
        for (int i : korene) {
            Uzol &u = r.uzly[size_t(i)];
            if (!u.viditelny)
                continue;
            // In an area 300 wide, a control 150 wide at x = 200 would end at 350, so it moves to
            // the left edge below the others, and the next one to move goes below it.
            if (u.pohlad.x() > 0 && u.pohlad.right() + 1 > plocha.width()) {
                u.pohlad.moveTo(0, dol);
                dol = u.pohlad.bottom() + 1;
            }
            // The width takes no account of x: a control standing beside another can always go
            // below it, so the widest single one decides how narrow the area may get.
            minimum = minimum.expandedTo(QSize(u.pohlad.width(), u.pohlad.bottom() + 1));
            // Panels reach across the area.
            if (u.druh != Uzol::Druh::List)
                u.pohlad.setWidth(std::max(u.pohlad.width(), plocha.width() - u.pohlad.x()));
        }
        break;
    }
    case OblastOkna::Druh::Stred:
        for (int i : korene) {
            // Of an area 403 wide, a control of 200 leaves 203; half is 101, evened down to 100. A
            // control larger than the area starts at 0 and not at a negative place.
            Uzol &u = r.uzly[size_t(i)];
            if (!u.viditelny)
                continue;
            u.pohlad.setSize(velkostObsahu(r, u));
            minimum = minimum.expandedTo(u.pohlad.size());
            // On even units: a frame at half a screen pixel (scale 1.5)
            // would lose its top and left edges.
            u.pohlad.moveTo(std::max(0, (plocha.width() - u.pohlad.width()) / 2) & ~1,
                            std::max(0, (plocha.height() - u.pohlad.height()) / 2) & ~1);
        }
        break;
    case OblastOkna::Druh::Vyplna: {
        // The first control of the area is the one that fills it; the code below sizes no other.
        Uzol &u = r.uzly[size_t(korene.front())];
        // The stretching control's node, where it shows on the first control.
        int pruzny = -1;
        if (a.pruzny && widget(*a.pruzny))
            for (const auto &[v, j] : vazby)
                if (&v->ovladac() == a.pruzny) {
                    // The stretching control counts only as a visible, direct child of the filling
                    // one. Otherwise pruzny stays -1 and the area is treated like a plain panel.
                    if (r.uzly[size_t(j)].viditelny &&
                        std::find(u.deti.begin(), u.deti.end(), j) != u.deti.end())
                        pruzny = j;
                    break;
                }
        if (u.druh == Uzol::Druh::Posuvny) {
            // Only its height scrolls, and a few rows always show.
            minimum = {u.obsah.width() + u.okraj.width(),
                       std::min(u.obsah.height(), int(kRiadkovZoznamu * 24 * mierka().y))};
            // The named widget's minimum width may lower the area's minimum width but does not
            // raise it.
            if (a.sirkaPodla && a.sirkaPodla->minimumWidth() > 0)
                minimum.setWidth(std::min(minimum.width(), a.sirkaPodla->minimumWidth()));
        } else if (u.druh == Uzol::Druh::List) {
            // At most 80 by 80 is demanded unless the area names its own least size, which is
            // given in design units and scaled here.
            minimum = {std::min(u.pohlad.width(), 80), std::min(u.pohlad.height(), 80)};
            if (a.najmenej.isValid())
                minimum = {int(a.najmenej.width() * mierka().x),
                           int(a.najmenej.height() * mierka().y)};
        } else if (pruzny >= 0) {
            Uzol &p = r.uzly[size_t(pruzny)];
            const int okrajX = okrajObsahu(p.pohlad.x());
            const int okrajY = okrajObsahu(p.pohlad.y());
            // Rows are broken before the rest is measured, because each broken row pushes the
            // lower ones down and so takes height from the stretching control.
            const int sirkaNajmenej = zalomPod(r, u, p, std::max(plocha.width(), 1) - okrajX);
            // The stretching control shrinks down to a few rows and columns.
            const QRect ine = obsahDeti(r, u, pruzny);
            const int podNim = std::max(0, ine.bottom() + 1 - (p.pohlad.bottom() + 1));
            minimum = {std::max(sirkaNajmenej, p.pohlad.x() + 200) + okrajX,
                       p.pohlad.y() + 80 + podNim + okrajY};
            // Area 500 by 400, stretching control at (10, 40) sized 300 by 100, one figure below
            // it ending at y = 170: podNim is 30, okrajX 10 and okrajY 30. The control becomes 500
            // - 10 - 10 = 480 by 400 - 40 - 30 - 30 = 300, and the figure moves down by 200. In an
            // area smaller than the minimum, the minimum is used.
            const QSize velkost = minimum.expandedTo(plocha);
            const int sirka = velkost.width() - p.pohlad.x() - okrajX;
            const int vyska = velkost.height() - p.pohlad.y() - podNim - okrajY;
            const int dole = p.pohlad.bottom() + 1;
            for (int d : u.deti)
                if (d != pruzny && r.uzly[size_t(d)].pohlad.y() >= dole)
                    r.uzly[size_t(d)].pohlad.translate(0, vyska - p.pohlad.height());
            // Resized only now: both the line that tells what lies below and the distance to move
            // it are taken from the old height.
            p.pohlad.setSize(QSize(sirka, vyska));
        } else {
            minimum = velkostObsahu(r, u);
        }
        u.pohlad = QRect(QPoint(0, 0), minimum.expandedTo(plocha));
        if (u.druh == Uzol::Druh::Posuvny)
            u.obsah = u.obsah.expandedTo(QSize(u.pohlad.width() - u.okraj.width(), 0));
        // What the area would like: all of its content.
        a.plocha->setProperty("fumora_obsah",
                              u.druh == Uzol::Druh::Posuvny
                                  ? QSize(u.obsah.width() + u.okraj.width(), u.obsah.height())
                                  : u.pohlad.size());
        break;
    }
    }
    if (a.plocha->minimumSize() != minimum)
        a.plocha->setMinimumSize(minimum);
    // The wrapper around the area is shown while at least one of its controls is. isHidden() is
    // asked and not isVisible(), which would also be false just because the window is not on
    // screen yet.
    if (a.obal) {
        const bool ukaz = std::any_of(korene.begin(), korene.end(),
                                      [&r](int i) { return r.uzly[size_t(i)].viditelny; });
        if (a.obal->isHidden() == ukaz)
            a.obal->setVisible(ukaz);
    }
    // Their visibility follows the panels they belong to in the model.
    for (int i : korene)
        for (const auto &[v, j] : vazby)
            if (j == i && v->widget() && v->widget()->isHidden() == r.uzly[size_t(i)].viditelny)
                v->widget()->setVisible(r.uzly[size_t(i)].viditelny);
    return korene;
}

void PohladOvladacov::rozloz()
{
    // Setting an area's minimum size can resize its widget while this still runs. The event filter
    // sees the flag and queues another layout instead of starting one inside this one; the guard
    // clears it on every way out.
    m_rozklada = true;
    const auto koniec = qScopeGuard([this] { m_rozklada = false; });
    Rozlozenie r(mierka());
    std::vector<std::pair<Vazba *, int>> vazby;
    std::vector<int> horne;
    for (TOvladac *o : m_okno.ovladace().horne()) {
        // Controls of an area are placed by rozlozOblast() further down. Their nodes go into the
        // same r, so that one list of indexes serves the placing and the Tab order.
        if (oblastKorena(*o))
            continue;
        const int i = uzol(r, *o, vazby);
        if (i >= 0)
            horne.push_back(i);
    }
    stoh(r, horne);
    m_rozsah = r.rozloz(horne);
    // A panel centred by the model on a window narrower than itself would
    // start left of the canvas, where no scrolling reaches it.
    for (int i : horne) {
        Uzol &u = r.uzly[size_t(i)];
        if (!u.viditelny || (u.pohlad.x() >= 0 && u.pohlad.y() >= 0))
            continue;
        u.pohlad.moveTo(std::max(0, u.pohlad.x()), std::max(0, u.pohlad.y()));
        m_rozsah = m_rozsah.expandedTo(QSize(u.pohlad.right() + 1, u.pohlad.bottom() + 1));
    }
    std::vector<int> korene = horne;
    for (const OblastOkna &a : m_oblasti)
        for (int i : rozlozOblast(r, a, vazby))
            korene.push_back(i);
    for (const auto &[v, i] : vazby) {
        if (!m_vQtRozlozeni.contains(&v->ovladac())) {
            v->umiestni(r.uzly[size_t(i)], r);
            continue;
        }
        // Where the Qt layout put it; the rest (a scroll box's content)
        // still follows the model.
        Uzol u = r.uzly[size_t(i)];
        // Only the copy takes the widget's real place. The node in r keeps the place worked out
        // from the model, and the Tab order below is read from that.
        u.pohlad = v->widget()->geometry();
        v->umiestni(u, r);
    }
    nastavPoradieTab(r, korene, vazby);
}

void PohladOvladacov::nastavPoradieTab(const Rozlozenie &r, const std::vector<int> &horne,
                                       const std::vector<std::pair<Vazba *, int>> &vazby)
{
    // Looks up each node's widget by the node's index; the bindings of areas and of the window
    // itself are in one list.
    std::vector<QWidget *> widgety(r.uzly.size(), nullptr);
    for (const auto &[v, i] : vazby)
        widgety[size_t(i)] = v->widget();
    // Reading order: rows top down, each row left to right, a panel's
    // controls where the panel stands.
    QList<QWidget *> poradie;
    std::function<void(const std::vector<int> &)> pridaj = [&](const std::vector<int> &deti) {
        std::vector<int> s;
        for (int i : deti)
            if (r.uzly[size_t(i)].viditelny)
                s.push_back(i);
        std::stable_sort(s.begin(), s.end(), [&](int a, int b) {
            return r.uzly[size_t(a)].pohlad.y() < r.uzly[size_t(b)].pohlad.y();
        });
        for (size_t z = 0; z < s.size();) {
            const QRect &prvy = r.uzly[size_t(s[z])].pohlad;
            size_t k = z;
            // A row holds whatever starts above the middle of its first control. With the first at
            // y = 100 and 24 high, a control at 108 belongs to the row and one at 113 begins the
            // next. The least value of 1 lets even a control of no height into its own row, so the
            // loop moves on.
            while (k < s.size() &&
                   r.uzly[size_t(s[k])].pohlad.y() < prvy.y() + std::max(1, prvy.height() / 2))
                ++k;
            std::stable_sort(s.begin() + long(z), s.begin() + long(k), [&](int a, int b) {
                return r.uzly[size_t(a)].pohlad.x() < r.uzly[size_t(b)].pohlad.x();
            });
            for (size_t j = z; j < k; ++j) {
                QWidget *w = widgety[size_t(s[j])];
                // A control drawn by a widget inside its own (the table in
                // its frame) takes its place through that widget.
                if (w && !(w->focusPolicy() & Qt::TabFocus) && r.uzly[size_t(s[j])].deti.empty())
                    for (QWidget *d : w->findChildren<QWidget *>())
                        if (d->focusPolicy() & Qt::TabFocus) {
                            w = d;
                            break;
                        }
                if (w && (w->focusPolicy() & Qt::TabFocus))
                    poradie << w;
                // A panel's controls follow right after the panel, before its right-hand
                // neighbour.
                pridaj(r.uzly[size_t(s[j])].deti);
            }
            z = k;
        }
    };
    // Areas named in m_poradieOblasti come first, in that order, and are taken out so that the
    // rest, read by position, does not list them again.
    std::vector<int> ostatne = horne;
    for (const TOvladac *oblast : m_poradieOblasti)
        for (const auto &[v, i] : vazby)
            if (&v->ovladac() == oblast) {
                if (auto it = std::find(ostatne.begin(), ostatne.end(), i); it != ostatne.end()) {
                    ostatne.erase(it);
                    pridaj({i});
                }
                break;
            }
    pridaj(ostatne);
    // Layouts are frequent and rarely change the order, so the focus chain is rebuilt only for a
    // new one.
    if (poradie == m_poradieTab)
        return;
    m_poradieTab = poradie;
    // setTabOrder() puts the second widget right behind the first, so the pairs have to be linked
    // from the front to form one chain.
    for (qsizetype i = 1; i < poradie.size(); ++i)
        QWidget::setTabOrder(poradie[i - 1], poradie[i]);
}

bool PohladOvladacov::stlacEnter(QObject *objekt)
{
    // Enter presses the focused button, as in the toolkit.
    if (auto *b = qobject_cast<QPushButton *>(objekt))
        if (TOvladac *o = m_podlaWidgetu.value(b)) {
            akcia(*o, [this, o] { pouzivatel::klik(m_okno, o->Name()); });
            return true;
        }
    // No button has the focus, so the default one is pressed. The widget is asked and not the
    // model: isVisible() is false also when a panel around the button is hidden, and Enter must
    // not press a button nobody sees.
    for (const auto &[o, v] : m_vazby) {
        auto *b = dynamic_cast<const TButton *>(o);
        QWidget *w = v->widget();
        if (b && b->Default() && w && w->isVisible() && w->isEnabled()) {
            TOvladac *t = const_cast<TOvladac *>(o);
            akcia(*t, [this, t] { pouzivatel::klik(m_okno, t->Name()); });
            return true;
        }
    }
    return false;
}

TOvladac *PohladOvladacov::ovladacPod(const QPoint &globalne) const
{
    // Climbs from the innermost widget under the point to the first that stands for a control, so
    // a table's or a scroll area's inner parts count as the control itself.
    for (QWidget *w = QApplication::widgetAt(globalne); w; w = w->parentWidget())
        if (TOvladac *o = m_podlaWidgetu.value(w))
            return o;
    return nullptr;
}

TOvladac *PohladOvladacov::ovladacWidgetu(QObject *objekt) const
{
    if (TOvladac *o = m_podlaWidgetu.value(objekt))
        return o;
    // The edit line inside an editable combo box.
    if (auto *le = qobject_cast<QLineEdit *>(objekt))
        return m_podlaWidgetu.value(le->parent());
    return nullptr;
}

// Handles resized areas first, then Enter, then the events of single controls. True swallows the
// event; false lets the widget handle it as well, which is why most cases return false even after
// telling the model.
bool PohladOvladacov::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (udalost->type() == QEvent::Resize && !m_oblasti.empty() &&
        std::any_of(m_oblasti.begin(), m_oblasti.end(),
                    [objekt](const OblastOkna &a) { return a.plocha == objekt; })) {
        // At once, so that the window never shows the old places.
        if (m_rozklada)
            naplanuj();
        else
            rozloz();
        return false;
    }
    // Mirroring itself causes events: hiding or disabling the focused field makes it lose the
    // focus. Those are not the user's doing and must not reach the model's handlers.
    if (m_obnovuje)
        return false;
    if (udalost->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(udalost);
        // Enter on the keypad counts too; with Shift, Ctrl or Alt the key is left to the widget.
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           !(k->modifiers() & ~Qt::KeypadModifier);
        // A memo takes its new lines and the table its edits.
        if (enter && !qobject_cast<QPlainTextEdit *>(objekt) &&
            !qobject_cast<PohladTabulky *>(objekt) && stlacEnter(objekt))
            return true;
    }
    TOvladac *o = ovladacWidgetu(objekt);
    if (!o)
        return false;
    switch (udalost->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(udalost);
        // Only typed characters reach the key filter, as in the toolkit:
        // editing keys that carry a control character (Delete, Backspace,
        // Enter, Tab, Esc) do their own work.
        if (k->text().size() != 1 || k->text().at(0).category() == QChar::Other_Control)
            return false;
        const QChar znak = k->text().at(0);
        // The model's filter gives back nothing to refuse the character, the same one to let it
        // through, or another to be typed in its place, for instance a comma for a full stop.
        const std::optional<QChar> prejde = pouzivatel::filtruj_klaves(*o, znak);
        // Mirrored from the event queue and not at once, as the key has yet to do its work in the
        // widget.
        naplanuj();
        if (!prejde) {
            // Never a silently different number: say that the key was refused.
            QApplication::beep();
            if (auto *w = qobject_cast<QWidget *>(objekt))
                QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())),
                                   QStringLiteral("Znak „%1“ sa sem nedá napísať.").arg(znak), w,
                                   {}, 2500);
            return true;
        }
        if (*prejde == znak || prejde->unicode() < 32)
            return false;
        // The filter changed the key: type its replacement instead.
        if (auto *le = qobject_cast<QLineEdit *>(objekt)) {
            le->insert(QString(*prejde));
            // insert() does not emit textEdited, which the binding listens to. Without this line
            // the replaced character would show in the field but not reach the model.
            emit le->textEdited(le->text());
            return true;
        }
        if (auto *box = qobject_cast<QComboBox *>(objekt); box && box->lineEdit()) {
            box->lineEdit()->insert(QString(*prejde));
            emit box->lineEdit()->textEdited(box->lineEdit()->text());
            return true;
        }
        if (auto *te = qobject_cast<QPlainTextEdit *>(objekt)) {
            // A memo needs no signal by hand: the insertion emits textChanged, to which its
            // binding is connected.
            te->insertPlainText(QString(*prejde));
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (o->OnDblClick) {
            // The double-click is swallowed once the model has handled it; without a handler the
            // widget gets it as usual.
            akcia(*o, [this, o] { pouzivatel::dvojklik(m_okno, o->Name()); });
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        // Buttons, check boxes and lists report their own clicks.
        if (o->OnClick && !qobject_cast<QAbstractButton *>(objekt) &&
            !qobject_cast<QComboBox *>(objekt) &&
            static_cast<QMouseEvent *>(udalost)->button() == Qt::LeftButton)
            akcia(*o, [this, o] { pouzivatel::klik(m_okno, o->Name()); });
        return false;
    case QEvent::Enter:
        // Moves without a pressed button reach only widgets that track them.
        if (o->OnMouseMove)
            if (auto *w = qobject_cast<QWidget *>(objekt))
                w->setMouseTracking(true);
        return false;
    case QEvent::MouseMove: {
        if (!o->OnMouseMove)
            return false;
        // Only the control right under the mouse hears it, not the panels
        // the event passes on its way up.
        const QPoint kde = static_cast<QMouseEvent *>(udalost)->globalPosition().toPoint();
        if (ovladacPod(kde) != o)
            return false;
        // The point is converted to the control's own widget, since the event may have come to a
        // different widget standing for the same control.
        const QPoint bod = widget(*o)->mapFromGlobal(kde);
        akcia(*o, [o, bod] { o->OnMouseMove(bod.x(), bod.y()); });
        return false;
    }
    case QEvent::Leave:
        // An editable combo box has two widgets for one control. Moving from its edit line to its
        // arrow is not leaving the control, so only the outer widget's event counts.
        if (o->OnMouseLeave && objekt == widget(*o))
            akcia(*o, [o] { o->OnMouseLeave(); });
        return false;
    case QEvent::FocusIn:
        if (o->OnEnter)
            akcia(*o, [o] { pouzivatel::vstup(*o); });
        return false;
    case QEvent::FocusOut:
        if (o->OnExit)
            akcia(*o, [o] { pouzivatel::vystup(*o); });
        return false;
    default:
        return false;
    }
}

} // namespace fumora
