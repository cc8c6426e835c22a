#pragma once

// The controls of a window model on screen. For every control the view makes
// a widget (a binding, Vazba) placed at the control's bounds on the widget of
// its parent, mirrors every change of the model into it with the widget's
// signals blocked, and hands what the user does back through the user-action
// API (okna/pouzivatel.h), so the model raises the events, never Qt.
//
// Changes are collected and mirrored once: right after each user action, or
// once the event loop runs again for changes made elsewhere (timers, other
// windows).
//
// New kinds of controls: register a maker with PohladOvladacov::registruj();
// new controls of the known kinds need nothing.

#include "app/gui/rozlozenie.h"
#include "okna/formular.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_map>

namespace fumora {

class Prostredie;

class PohladOvladacov;

// One control and its widget.
class Vazba
{
public:
    Vazba(TOvladac &ovladac, QWidget *widget, PohladOvladacov &pohlad);
    virtual ~Vazba();
    Vazba(const Vazba &) = delete;
    Vazba &operator=(const Vazba &) = delete;

    TOvladac &ovladac() const { return m_ovladac; }
    QWidget *widget() const { return m_widget; }
    // Where the children of the control go.
    virtual QWidget *platno() const { return m_widget; }
    // Mirrors the control into the widget (the caller blocks its signals).
    virtual void obnov();
    // What the layout needs to know of the widget (rozlozenie.h): the
    // pixels its content needs when it is sirka pixels wide, its kind, and
    // what a container adds around its children.
    virtual QSize potrebna(int sirka);
    virtual Uzol::Druh druh() const { return Uzol::Druh::List; }
    virtual QSize okraj() const { return {}; }
    virtual bool lenText() const { return false; }
    virtual bool podklad() const { return false; }
    // Puts the widget where the layout placed it.
    virtual void umiestni(const Uzol &uzol, const Rozlozenie &rozlozenie);

protected:
    // Parent, bounds, visibility, enabled state, hint, font, colour, z-order.
    void obnovSpolocne();

    TOvladac &m_ovladac;
    QPointer<QWidget> m_widget;
    PohladOvladacov &m_pohlad;

private:
    int m_z = 0;
};

// A part of a window laid out by Qt (a pane of a splitter, a box of a
// layout) on which some of the model's controls lie. Those controls and
// everything inside them are laid out there on their own, from the area's
// corner; their model bounds stay the model's.
struct OblastOkna
{
    enum class Druh {
        // Design-relative from the top-left corner of its controls; the
        // panels as wide as the area, as high as their content.
        Navrh,
        // The first control takes the whole area (a list, the drawing); the
        // others keep their design place over it.
        Vyplna,
        // Each control centred, as small as its content: the start panel,
        // the system choice, the basic settings.
        Stred,
    };
    QWidget *plocha = nullptr;
    // Shown while any of its controls shows; none: nothing is shown or
    // hidden (a holder the window keeps hidden).
    QWidget *obal = nullptr;
    std::vector<const TOvladac *> ovladace;
    Druh druh = Druh::Navrh;
    // Vyplna: a control on the first one that takes what the area has over
    // the design size; what lies below it moves down with its bottom.
    const TOvladac *pruzny = nullptr;
    // Vyplna with a scroll box: it asks no more width than this widget's
    // minimum (an area laid out before it); wider content scrolls sideways.
    QWidget *sirkaPodla = nullptr;
    // Vyplna with a single control: the smallest it gets, in design units
    // (invalid: a little of its design size).
    QSize najmenej = {};
};

class PohladOvladacov : public QObject
{
    Q_OBJECT

public:
    // Makes widgets for the window's controls; those without a parent go on
    // platno. Menus and status bars are left to the window's own view.
    PohladOvladacov(Prostredie &prostredie, TFormular &okno, QWidget *platno,
                    std::vector<OblastOkna> oblasti = {});
    ~PohladOvladacov() override;

    // A maker for a kind of control: returns nothing for other kinds.
    using Tovaren =
        std::function<std::unique_ptr<Vazba>(TOvladac &, QWidget *rodic, PohladOvladacov &)>;
    static void registruj(Tovaren tovaren);

    TFormular &okno() const { return m_okno; }
    Prostredie &prostredie() const { return m_prostredie; }
    QWidget *platno() const { return m_platno; }
    // The widget of a control; null when it has none.
    QWidget *widget(const TOvladac &ovladac) const;
    // The widget on which the children of this control lie (platno for none).
    QWidget *platnoPre(const TOvladac *rodic) const;
    // The widget the control's own widget lies on: its area's, or its parent's.
    QWidget *platnoOvladaca(const TOvladac &ovladac) const;
    // Whether the control shows: a control placed on an area shows only
    // while every panel the model keeps it on shows too.
    bool zobrazeny(const TOvladac &ovladac) const;

    // A user action on a control: runs it, then mirrors what changed.
    void akcia(TOvladac &ovladac, const std::function<void()> &vykonaj);
    // Mirrors every pending change now.
    void obnovTeraz();
    // Called on each mirroring when the window itself changed.
    std::function<void()> priZmeneOkna;
    // Called on each mirroring with the controls that changed and have no
    // binding here (menus, status bars), for the window's own view.
    std::function<void(const QList<TOvladac *> &)> priZmeneInych;
    // Called at the end of every mirroring.
    std::function<void()> poObnoveni;
    // The size that holds every visible control lying on platno, in pixels.
    QSize rozsah() const { return m_rozsah; }
    // Design units to pixels for the window's font.
    Mierka mierka() const;
    // Lays every widget out from the model's bounds (rozlozenie.h) and sets
    // the tab order; runs at the end of every mirroring.
    void rozloz();
    // The window's areas (controls without a parent) in the order Tab goes
    // through them; areas not named follow in reading order.
    void nastavPoradieOblasti(QList<const TOvladac *> oblasti) { m_poradieOblasti = oblasti; }
    // The widget of this control is placed by a Qt layout of the window's
    // view: the model's bounds no longer move or size it.
    void vQtRozlozeni(const TOvladac &ovladac) { m_vQtRozlozeni.insert(&ovladac); }
    // The smallest size of the area on this widget from the next layout on
    // (OblastOkna::najmenej).
    void nastavNajmenej(const QWidget *plocha, QSize najmenej)
    {
        for (OblastOkna &a : m_oblasti)
            if (a.plocha == plocha)
                a.najmenej = najmenej;
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vytvor(TOvladac &ovladac, QWidget *rodic);
    void zmena(TOvladac &ovladac);
    void naplanuj();
    TOvladac *ovladacWidgetu(QObject *objekt) const;
    // The control whose widget lies under a screen point; null for none.
    TOvladac *ovladacPod(const QPoint &globalne) const;
    int uzol(Rozlozenie &r, TOvladac &o, std::vector<std::pair<Vazba *, int>> &vazby) const;
    // Lays out one area's controls; returns their root nodes.
    std::vector<int> rozlozOblast(Rozlozenie &r, const OblastOkna &oblast,
                                  std::vector<std::pair<Vazba *, int>> &vazby) const;
    const OblastOkna *oblastKorena(const TOvladac &ovladac) const;
    void stoh(Rozlozenie &r, const std::vector<int> &surodenci) const;
    void nastavPoradieTab(const Rozlozenie &r, const std::vector<int> &horne,
                          const std::vector<std::pair<Vazba *, int>> &vazby);
    // Enter presses the focused button or, elsewhere, the window's default
    // button; false when there is none to press.
    bool stlacEnter(QObject *objekt);

    Prostredie &m_prostredie;
    TFormular &m_okno;
    QPointer<QWidget> m_platno;
    std::unordered_map<const TOvladac *, std::unique_ptr<Vazba>> m_vazby;
    QHash<QObject *, TOvladac *> m_podlaWidgetu;
    QSet<TOvladac *> m_zmenene;
    QSize m_rozsah;
    QList<QWidget *> m_poradieTab;
    QList<const TOvladac *> m_poradieOblasti;
    QSet<const TOvladac *> m_vQtRozlozeni;
    std::vector<OblastOkna> m_oblasti;
    std::unordered_map<const TOvladac *, size_t> m_oblastKorena;
    bool m_oknoZmenene = false;
    bool m_naplanovane = false;
    bool m_obnovuje = false;
    bool m_rozklada = false;
    int m_pozorovatel = 0;
};

} // namespace fumora
