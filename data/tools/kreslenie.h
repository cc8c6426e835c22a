#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

// Drawing helpers shared by the element pictures, the system pictures and the manual.

struct Schema
{
    QColor svetla; // lit side of a metal or block surface
    QColor tmava;  // shaded side
    QColor obrys;  // outlines
    QColor akcent; // the line's colour: labels, bands
    QColor druha;  // a second material (liner, insulation)
};

Schema schema(const QString &meno);

// A vertical cylinder seen slightly from above: body from top to top + h.
void valec(QPainter &p, const Schema &s, double x, double top, double w, double h);
// A horizontal cylinder from left to left + w, centred on y.
void valecVodorovny(QPainter &p, const Schema &s, double left, double y, double w, double h);
// A box seen from the front right: front face (x, y, w, h), depth d up and right.
void kvader(QPainter &p, const QColor &farba, const QColor &obrys, double x, double y, double w,
            double h, double d);
// A linear gradient across a rectangle, lit on the left.
QBrush kov(const Schema &s, double x, double w);

// Picture frame of an element: white ground, caption and line name.
void ramik(QPainter &p, const QSize &velkost, const QString &titulok, const QString &podtitulok,
           const Schema &s);

// The element pictures: one routine per shape name. False for an unknown shape.
bool kresliPrvok(QPainter &p, const QString &tvar, const Schema &s, const QRectF &plocha);

// System pictures.
QImage logoSystemu(const QString &system, const QString &variant, const QString &rodina);
QImage rozlozenySystem(const QString &system, const QString &variant, const QString &rodina);
QImage obrazokRedukcie(const QString &typ);
QImage znackaVyrobcu();
QImage uvodnyObrazok();

// Saves a BMP with a palette of at most 256 colours, which keeps it small.
bool ulozBmp(const QImage &obrazok, const QString &subor);

// Renders the manual's HTML into an A4 PDF.
bool vytvorManual(const QString &html, const QString &pdf, const QImage &logo,
                  const QImage &ilustracia);
