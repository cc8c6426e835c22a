#pragma once

// How the model's coordinates become pixels. The models place their controls
// in design units: pixels of the original toolkit with its 10-point design
// font. Qt's fonts are wider and taller, so a control placed at its design
// bounds cuts its text or lies over its neighbour. The layout here
//  - scales the design units by the ratio of the real font's metrics to the
//    design font's (Mierka),
//  - gives every control at least the size its content needs (a caption its
//    text's width, a panel the height its stacked controls need),
//  - and moves controls right or down so that what did not overlap in the
//    model does not overlap on screen: a control right of another stays right
//    of it, one below another stays below it, controls in one row (or one
//    column) stay aligned, and a container grows with what lies inside it.
// What the model shows, its order and its stacking stay: a control brought
// to the front on purpose (BringToFront) may still cover its siblings, and
// a control outside its panel's bounds (a collapsed panel) stays cut off.
//
// The layout is pure data (Uzol), so it runs and is tested without widgets;
// PohladOvladacov builds the tree from its widgets and applies the result
// after every mirroring, for every window that uses it.

#include <QFont>
#include <QRect>
#include <QSize>

#include <vector>

namespace fumora {

// Design units to pixels.
struct Mierka
{
    double x = 1.0;
    double y = 1.0;
};

// The design font's metrics: the width of an average character of Slovak
// text and the line height, in design units.
inline constexpr double kNavrhSirkaZnaku = 6.0;
inline constexpr double kNavrhVyskaRiadku = 16.0;

// The scale for a real font: its metrics over the design font's, never
// below 1 (a smaller font keeps the design's spacing).
Mierka mierka_pisma(const QFont &pismo);

// One control in the layout.
struct Uzol
{
    enum class Druh {
        List,      // draws itself over its whole bounds
        Kontajner, // a panel: its children lie on it and are cut at its edge
        Posuvny,   // a scroll box: its children scroll, it keeps its height
        Zalozky,   // a tab control: its children are its pages
        Stranka,   // a tab page: Qt gives it its size
    };

    QRect model;           // design units, in the parent's coordinates
    QSize potrebna;        // pixels the content needs at least (0: nothing)
    bool viditelny = true; // the model's own flag
    bool navrchu = false;  // brought to the front on purpose
    Druh druh = Druh::List;
    QSize okraj; // pixels a container adds around its children
    // Shows only its text (a label): takes the text's width, not more.
    bool lenText = false;
    // A backdrop (a picture, an empty frame): what lies wholly on it lies
    // there on purpose.
    bool podklad = false;
    // Stacking among its siblings: a higher one paints over a lower one.
    int z = 0;
    int zPoradie = 0;      // the model's, for working z out
    std::vector<int> deti; // indices into the tree

    // Results: pixels in the parent's coordinates (a scroll box's children
    // in its content's coordinates), and for scroll boxes and pages the size
    // of their content.
    QRect pohlad;
    QSize obsah;
};

class Rozlozenie
{
public:
    explicit Rozlozenie(Mierka mierka)
        : m_m(mierka)
    {}

    std::vector<Uzol> uzly;

    // Lays out these siblings (and everything inside them); returns the size
    // that holds the visible ones.
    QSize rozloz(const std::vector<int> &surodenci);

    // Design units to pixels.
    int sx(int v) const;
    int sy(int v) const;

    // True when the model says that a may cover b or b may cover a: one was
    // brought to the front, or one lies wholly on a backdrop (a text over a
    // picture).
    bool zamerneNaSebe(const Uzol &a, const Uzol &b) const;

private:
    // Whether dalsi joins the row (column) that prvy starts.
    bool spolu(int prvy, int dalsi, bool riadok) const;
    void rozlozDeti(int i);
    void zarovnajStlpce(const std::vector<int> &surodenci);
    void rozmer(Uzol &u);
    void vodorovne(const std::vector<int> &s);
    void zvisle(const std::vector<int> &s);
    // The lowest edge of what a node shows (itself or, for containers, its
    // children) between x0 and x1 of its own coordinates; -1 when nothing.
    int obsadenyDol(const Uzol &u, int x0, int x1) const;

    Mierka m_m;
};

} // namespace fumora
