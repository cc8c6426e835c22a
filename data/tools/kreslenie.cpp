/*
 * Supplies the colour schemes and the basic solids from which the pictures are composed, together
 * with the frame and the palette save. A caller picks a Schema by name and passes it to each
 * routine, which shades its shape with gradients made from the light and dark colours. The shape
 * routines leave their own pen and brush set on the painter, so a caller sets both again before
 * drawing its own parts.
 */
#include "kreslenie.h"

#include <QLinearGradient>
#include <QPainterPath>

// Compares the name exactly; one that matches none of the three tests gets the stainless colours
// at the end.
Schema schema(const QString &meno)
{
    if (meno == QLatin1String("ral"))
        return {QColor(96, 101, 108), QColor(44, 48, 54), QColor(20, 22, 26), QColor(178, 0, 0),
                QColor(215, 219, 224)};
    if (meno == QLatin1String("keramika"))
        return {QColor(222, 216, 204), QColor(168, 160, 146), QColor(70, 62, 52),
                QColor(176, 84, 42), QColor(196, 110, 66)};
    if (meno == QLatin1String("beton_nerez"))
        return {QColor(214, 214, 210), QColor(158, 158, 152), QColor(60, 62, 64),
                QColor(40, 96, 140), QColor(200, 208, 216)};
    // stainless
    return {QColor(236, 240, 244), QColor(142, 152, 162), QColor(52, 62, 72), QColor(40, 96, 140),
            QColor(232, 222, 170)};
}

// The gradient is fixed in painter coordinates, so x and w have to be those of the shape being
// filled. Beyond them the end colours simply continue.
QBrush kov(const Schema &s, double x, double w)
{
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0, s.tmava);
    g.setColorAt(0.3, s.svetla);
    g.setColorAt(0.55, s.svetla.lighter(104));
    g.setColorAt(1, s.tmava.darker(110));
    return QBrush(g);
}

void valec(QPainter &p, const Schema &s, double x, double top, double w, double h)
{
    // The height of the end ellipses is 22 % of the width: a cylinder 60 wide gets ellipses 13.2
    // high.
    const double e = w * 0.22;
    p.setPen(QPen(s.obrys, 1.2));
    p.setBrush(kov(s, x, w));
    QPainterPath telo;
    telo.moveTo(x, top + e / 2);
    telo.lineTo(x, top + h);
    // Starts at the left and sweeps through the bottom to the right. The arc is centred on top +
    // h, so the body bulges e / 2 below that line.
    telo.arcTo(x, top + h - e / 2, w, e, 180, 180);
    telo.lineTo(x + w, top + e / 2);
    telo.closeSubpath();
    p.drawPath(telo);
    p.setBrush(s.tmava.darker(130));
    p.drawEllipse(QRectF(x, top, w, e));
    p.setBrush(s.svetla.darker(160));
    p.drawEllipse(QRectF(x + w * 0.12, top + e * 0.12, w * 0.76, e * 0.76));
}

void valecVodorovny(QPainter &p, const Schema &s, double left, double y, double w, double h)
{
    const double e = h * 0.3;
    QLinearGradient g(0, y - h / 2, 0, y + h / 2);
    g.setColorAt(0, s.tmava);
    g.setColorAt(0.35, s.svetla);
    g.setColorAt(1, s.tmava.darker(110));
    p.setPen(QPen(s.obrys, 1.2));
    p.setBrush(g);
    QPainterPath telo;
    telo.moveTo(left + e / 2, y - h / 2);
    telo.lineTo(left + w, y - h / 2);
    // Here the sweep is negative, from the top clockwise through the right to the bottom, and the
    // end bulges e / 2 beyond left + w.
    telo.arcTo(left + w - e / 2, y - h / 2, e, h, 90, -180);
    telo.lineTo(left + e / 2, y + h / 2);
    telo.closeSubpath();
    p.drawPath(telo);
    p.setBrush(s.tmava.darker(130));
    p.drawEllipse(QRectF(left, y - h / 2, e, h));
}

void kvader(QPainter &p, const QColor &farba, const QColor &obrys, double x, double y, double w,
            double h, double d)
{
    p.setPen(QPen(obrys, 1.1));
    // The depth is drawn foreshortened: d = 60 moves the back edges 42 to the right and 27 up, so
    // the box reaches above y.
    const double dx = d * 0.7, dy = d * 0.45;
    QPolygonF vrch{QPointF(x, y), QPointF(x + dx, y - dy), QPointF(x + w + dx, y - dy),
                   QPointF(x + w, y)};
    QPolygonF bok{QPointF(x + w, y), QPointF(x + w + dx, y - dy), QPointF(x + w + dx, y + h - dy),
                  QPointF(x + w, y + h)};
    p.setBrush(farba.lighter(112));
    p.drawPolygon(vrch);
    p.setBrush(farba.darker(125));
    p.drawPolygon(bok);
    p.setBrush(farba);
    p.drawRect(QRectF(x, y, w, h));
}

// Paints over whatever is already there, so it comes after the element's drawing.
void ramik(QPainter &p, const QSize &velkost, const QString &titulok, const QString &podtitulok,
           const Schema &s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(s.akcent);
    p.drawRect(QRectF(0, velkost.height() - 24, velkost.width(), 24));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    const QFontMetrics fm(f);
    p.drawText(QRectF(6, velkost.height() - 24, velkost.width() - 12, 24),
               Qt::AlignVCenter | Qt::AlignLeft,
               fm.elidedText(titulok, Qt::ElideRight, velkost.width() - 12));
    f.setBold(false);
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(120, 120, 120));
    p.drawText(QRectF(4, 3, velkost.width() - 8, 12), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("FUMORA ") + podtitulok);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel line on pixel centres, so that smoothing does not
    // spread it over two rows.
    p.drawRect(QRectF(0.5, 0.5, velkost.width() - 1, velkost.height() - 1));
}

bool ulozBmp(const QImage &obrazok, const QString &subor)
{
    // Colours are matched to the nearest palette entry without dithering, which keeps even areas
    // even.
    const QImage paleta =
        obrazok.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return paleta.save(subor, "BMP");
}
