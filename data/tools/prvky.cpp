// Schematic drawings of the catalogue elements, one routine per shape.

#include "kreslenie.h"

#include <QHash>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace {

using Kreslenie = std::function<void(QPainter &, const Schema &, const QRectF &)>;

// The common outline pen. Its default width equals the outline of valec, so flat parts and
// cylinders look alike.
QPen pero(const Schema &s, double w = 1.2)
{
    return QPen(s.obrys, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A pipe standing in the middle of the area, with its socket at the top.
void rura(QPainter &p, const Schema &s, const QRectF &r, double sirka, double vyska)
{
    // The cylinder starts 6 below the top of the given height and loses the same 6, so its lower
    // edge stays at top + vyska. At a width of 40 the rim ellipse ends at top + 14.8, and the
    // socket line at top + 16 runs just under it.
    const double x = r.center().x() - sirka / 2;
    const double top = r.center().y() - vyska / 2;
    valec(p, s, x, top + 6, sirka, vyska - 6);
    p.setPen(pero(s, 0.8));
    p.drawLine(QPointF(x, top + 16), QPointF(x + sirka, top + 16));
}

// Built from the outside inwards: the jacket, the insulation ellipse on its rim, a dark ring, and
// last the flue stub, which starts 10 above the jacket. The order matters, as each part covers the
// middle of the previous one.
void rura3(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x(), top = r.top() + 8, h = r.height() - 14;
    valec(p, s, cx - 30, top + 10, 60, h - 10);
    // The cut shows the three layers: jacket, insulation, flue.
    p.setPen(pero(s));
    p.setBrush(s.druha);
    p.drawEllipse(QRectF(cx - 24, top + 12, 48, 10));
    // A copy, so that the flue gets its own metal colours while the outline colour stays that of
    // the scheme.
    Schema vnutro = s;
    vnutro.svetla = QColor(230, 234, 238);
    vnutro.tmava = QColor(150, 158, 166);
    p.setBrush(vnutro.tmava.darker(120));
    p.drawEllipse(QRectF(cx - 15, top + 14, 30, 6));
    valec(p, vnutro, cx - 15, top, 30, 16);
}

// The hose is one curve stroked twice: 26 wide in the dark colour, then 18 wide in the light one,
// which leaves a dark edge of 4 on either side.
void flex(QPainter &p, const Schema &s, const QRectF &r)
{
    QPainterPath cesta;
    const double cx = r.center().x();
    cesta.moveTo(cx - 40, r.bottom() - 8);
    cesta.cubicTo(cx - 40, r.top() + 20, cx + 40, r.bottom() - 20, cx + 30, r.top() + 6);
    p.setPen(QPen(s.tmava, 26, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(cesta);
    p.setPen(QPen(s.svetla, 18, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(cesta);
    // Corrugation.
    p.setPen(QPen(s.obrys, 1));
    // Places 22 ribs at even steps along the curve, from 4 % to 98.5 % of its length.
    for (double t = 0.04; t < 1.0; t += 0.045) {
        const QPointF a = cesta.pointAtPercent(t);
        // Qt gives the angle counter-clockwise, while y grows downwards on the painter, hence the
        // minus before the sine. Adding 90 turns the tangent into the normal, and 13 is half the
        // stroke width, so a rib reaches exactly from edge to edge.
        const double uhol = qDegreesToRadians(cesta.angleAtPercent(t) + 90);
        const QPointF n(std::cos(uhol) * 13, -std::sin(uhol) * 13);
        p.drawLine(a - n, a + n);
    }
}

void vodorovna(QPainter &p, const Schema &s, const QRectF &r)
{
    valecVodorovny(p, s, r.left() + 20, r.center().y(), r.width() - 40, 36);
}

void koleno(QPainter &p, const Schema &s, const QRectF &r, double uhol)
{
    // A standing leg and a leg turned by the elbow's angle from the vertical.
    const double sirka = 30;
    // The joint sits left of the centre to leave room for the leg that points right. Inside this
    // function the name koleno means this point.
    const QPointF koleno(r.center().x() - 24, r.center().y() - 4);
    valec(p, s, koleno.x() - sirka / 2, koleno.y(), sirka, r.bottom() - koleno.y() - 4);
    p.save();
    p.translate(koleno + QPointF(0, sirka * 0.2));
    // The leg is drawn lying flat and turned counter-clockwise by the rest to 90 degrees: 87
    // raises it by 3 and leaves it nearly level, 35 raises it by 55 and leaves it steep.
    p.rotate(-(90 - uhol));
    valecVodorovny(p, s, -sirka * 0.1, 0, 62, sirka);
    p.restore();
    p.setPen(QPen(s.obrys, 1.2));
    p.setBrush(s.svetla.darker(108));
    // Painted last, after the rotation is undone, and centred on the leg's pivot, so the disc
    // hides the place where the two cylinders meet.
    p.drawEllipse(koleno + QPointF(0, sirka * 0.2), sirka / 2, sirka / 2);
}

// The angle is measured upwards from the horizontal, so 0 is a level branch. The branch is painted
// first and starts on the pipe's axis; the pipe then covers its beginning, which makes it seem to
// come out of the wall.
void tkus(QPainter &p, const Schema &s, const QRectF &r, double uhol)
{
    const double cx = r.center().x() - 20;
    p.save();
    p.translate(cx, r.center().y() + 6);
    p.rotate(-uhol);
    valecVodorovny(p, s, 0, 0, 62, 30);
    p.restore();
    valec(p, s, cx - 18, r.top() + 4, 36, r.height() - 8);
}

void revizia(QPainter &p, const Schema &s, const QRectF &r)
{
    // The door goes on top of a finished pipe 44 wide; at 28 wide it leaves 8 of the pipe visible
    // on each side.
    rura(p, s, r, 44, r.height() - 6);
    const QRectF dvere(r.center().x() - 14, r.center().y() - 12, 28, 30);
    p.setPen(pero(s));
    p.setBrush(s.tmava);
    p.drawRoundedRect(dvere, 3, 3);
    p.setBrush(s.svetla);
    p.drawEllipse(QRectF(dvere.right() - 9, dvere.center().y() - 3, 6, 6));
}

// The bowl's rounded bottom ends about 23 below the centre, so the outlet at 24 follows on
// directly. The blue drop begins 2 under the outlet and ends at 50, which is the lower edge of an
// area 100 high.
void miska(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x();
    valec(p, s, cx - 32, r.center().y() - 24, 64, 40);
    p.setPen(pero(s));
    p.setBrush(kov(s, cx - 4, 8));
    p.drawRect(QRectF(cx - 4, r.center().y() + 24, 8, 18));
    p.setPen(QPen(QColor(60, 120, 200), 2));
    p.drawLine(QPointF(cx, r.center().y() + 44), QPointF(cx, r.center().y() + 50));
}

// As with miska, but the outlet starts at 8 while the rounded bottom reaches to about 10.6. It is
// therefore painted after the cylinder and overlaps it.
void zaslepka(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x();
    valec(p, s, cx - 30, r.center().y() - 18, 60, 22);
    p.setPen(pero(s));
    p.setBrush(kov(s, cx - 4, 8));
    p.drawRect(QRectF(cx - 4, r.center().y() + 8, 8, 22));
}

// The lower pipe starts 2 above the nominal end of the upper one and is painted second, so its rim
// lies over the rounded bottom and the two look pushed together.
void prechod(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x();
    valec(p, s, cx - 34, r.top() + 6, 68, 40);
    Schema jedno = s;
    jedno.svetla = QColor(190, 192, 195);
    jedno.tmava = QColor(70, 72, 76);
    valec(p, jedno, cx - 18, r.top() + 44, 36, r.height() - 50);
}

// Three stacked parts measured as shares of the height: cylinder to 0.3, cone to 0.62, narrow
// cylinder from 0.6. The small overlap avoids a gap. In an area 100 high, h is 92, so the cone
// begins 27.6 and the lower pipe 55.2 below the top. The flag adds a dashed line across the wide
// part.
void redukcia(QPainter &p, const Schema &s, const QRectF &r, bool trojplast)
{
    const double cx = r.center().x(), top = r.top() + 4, h = r.height() - 8;
    valec(p, s, cx - 36, top, 72, h * 0.3);
    QPainterPath kuzel;
    kuzel.moveTo(cx - 36, top + h * 0.3);
    kuzel.lineTo(cx - 20, top + h * 0.62);
    kuzel.lineTo(cx + 20, top + h * 0.62);
    kuzel.lineTo(cx + 36, top + h * 0.3);
    kuzel.closeSubpath();
    p.setPen(pero(s));
    // Shaded over the full 72 of the upper cylinder, so the light strip runs on from the cylinder
    // into the cone.
    p.setBrush(kov(s, cx - 36, 72));
    p.drawPath(kuzel);
    valec(p, s, cx - 20, top + h * 0.6, 40, h * 0.4);
    if (trojplast) {
        p.setPen(QPen(s.akcent, 1.5, Qt::DashLine));
        p.drawLine(QPointF(cx - 30, top + h * 0.18), QPointF(cx + 30, top + h * 0.18));
    }
}

// Here the lower part is the wider one, 64 against 52, and in fixed greys instead of the scheme's
// metal. Painting it second puts its rim over the end of the upper pipe.
void adapter(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x();
    valec(p, s, cx - 26, r.top() + 10, 52, 40);
    Schema cierny = s;
    cierny.svetla = QColor(110, 110, 110);
    cierny.tmava = QColor(40, 40, 40);
    valec(p, cierny, cx - 32, r.top() + 48, 64, r.height() - 54);
}

void spona(QPainter &p, const Schema &s, const QRectF &r, bool tyc)
{
    // With the rod the clamp moves up by 10 to give the rod more length below it.
    const QPointF c = r.center() - QPointF(0, tyc ? 10 : 0);
    p.setPen(QPen(s.obrys, 10, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree: the band starts at 10 degrees and runs for 340,
    // leaving a gap of 20 on the right. The block drawn further down covers that gap.
    p.drawArc(QRectF(c.x() - 40, c.y() - 16, 80, 32), 10 * 16, 340 * 16);
    // The narrower second pass leaves 1.5 of the dark stroke visible on each side as an outline.
    p.setPen(QPen(s.svetla, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(c.x() - 40, c.y() - 16, 80, 32), 10 * 16, 340 * 16);
    p.setPen(pero(s));
    p.setBrush(s.tmava);
    p.drawRect(QRectF(c.x() + 36, c.y() - 8, 12, 16));
    p.drawLine(QPointF(c.x() + 42, c.y() - 14), QPointF(c.x() + 42, c.y() + 14));
    if (tyc) {
        p.setPen(QPen(s.obrys, 4));
        p.drawLine(QPointF(c.x(), c.y() + 16), QPointF(c.x(), r.bottom()));
        p.setPen(QPen(s.svetla, 1));
        // Short slanted strokes every 4 units suggest the thread. The rod itself starts at the
        // band's lowest point, 16 below its centre.
        for (double y = c.y() + 20; y < r.bottom(); y += 4)
            p.drawLine(QPointF(c.x() - 2, y), QPointF(c.x() + 2, y + 2));
    }
}

void objimka(QPainter &p, const Schema &s, const QRectF &r)
{
    // The ring is moved 20 to the right to make room for the wall strip and the arm.
    const QPointF c(r.center().x() + 20, r.center().y());
    p.setPen(pero(s));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(r.left() + 8, r.top() + 8, 12, r.height() - 16));
    p.setBrush(kov(s, 0, 200));
    // The arm runs from the wall strip to 2 inside the ring's left edge. In an area 152 wide it is
    // 50 long. The ring is painted afterwards and hides the joint.
    p.drawRect(QRectF(r.left() + 20, c.y() - 5, c.x() - r.left() - 46, 10));
    p.setPen(QPen(s.obrys, 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(c.x() - 28, c.y() - 28, 56, 56));
    p.setPen(QPen(s.svetla, 6));
    p.drawEllipse(QRectF(c.x() - 28, c.y() - 28, 56, 56));
}

void konzola(QPainter &p, const Schema &s, const QRectF &r)
{
    p.setPen(pero(s));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(r.left() + 10, r.top() + 4, 14, r.height() - 8));
    // The upper edge of the triangle lies at 30 and the shelf below is drawn from 22 to 30 with
    // the same ends, so the two touch without a gap.
    QPolygonF trojuholnik{QPointF(r.left() + 24, r.top() + 30),
                          QPointF(r.right() - 20, r.top() + 30),
                          QPointF(r.left() + 24, r.bottom() - 6)};
    p.setBrush(kov(s, r.left(), r.width()));
    p.drawPolygon(trojuholnik);
    p.setBrush(s.tmava);
    p.drawRect(QRectF(r.left() + 24, r.top() + 22, r.width() - 44, 8));
    // White is the ground colour of the picture, so the ellipse reads as an opening in the shelf.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(r.center().x() + 4, r.top() + 23, 26, 6));
}

// The plate is painted after the pipe and crosses in front of it. Its slanted short sides give it
// depth, as there is no solid behind it.
void vynasaci(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x();
    valec(p, s, cx - 24, r.top() + 4, 48, r.height() - 8);
    p.setPen(pero(s));
    p.setBrush(s.tmava);
    QPolygonF doska{QPointF(cx - 60, r.center().y() + 10), QPointF(cx - 40, r.center().y() - 6),
                    QPointF(cx + 60, r.center().y() - 6), QPointF(cx + 40, r.center().y() + 10)};
    p.drawPolygon(doska);
}

// The depth of 60 shifts the back edge by 42 to the right, so the front is 64 narrower than the
// area and the whole slab still fits. The top face reaches 29 above the centre, and the opening,
// from 20 to 6 above it, lies on that face.
void doska(QPainter &p, const Schema &s, const QRectF &r, bool otvor)
{
    kvader(p, s.svetla.darker(104), s.obrys, r.left() + 14, r.center().y() - 2, r.width() - 64, 16,
           60);
    if (otvor) {
        p.setBrush(s.tmava.darker(150));
        p.drawEllipse(QRectF(r.center().x() - 10, r.center().y() - 20, 36, 14));
    }
}

void prestup(QPainter &p, const Schema &s, const QRectF &r)
{
    // Painted from back to front: roof, flashing, pipe. The roof's lower left corner lies 12 under
    // the area and is cut by the clip of kresliPrvok, 4 under it.
    QPolygonF strecha{QPointF(r.left(), r.bottom() - 10), QPointF(r.right(), r.top() + 40),
                      QPointF(r.right(), r.top() + 70), QPointF(r.left(), r.bottom() + 12)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 72, 52));
    p.drawPolygon(strecha);
    p.setPen(pero(s));
    p.setBrush(QColor(150, 150, 150));
    QPolygonF lem{QPointF(r.center().x() - 58, r.center().y() + 26),
                  QPointF(r.center().x() + 58, r.center().y() - 10),
                  QPointF(r.center().x() + 58, r.center().y() + 2),
                  QPointF(r.center().x() - 58, r.center().y() + 38)};
    p.drawPolygon(lem);
    // Ends at 62 % of the height, so in an area 100 high the foot of the pipe falls within the
    // flashing and looks as if it went through.
    valec(p, s, r.center().x() - 16, r.top() + 2, 32, r.height() * 0.62);
}

// The pipe runs the full height and the collar is laid over it, widening from 44 at the top to 100
// at the bottom.
void manzeta(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x();
    valec(p, s, cx - 16, r.top() + 2, 32, r.height() - 4);
    QPainterPath kuzel;
    kuzel.moveTo(cx - 22, r.top() + 36);
    kuzel.lineTo(cx + 22, r.top() + 36);
    kuzel.lineTo(cx + 50, r.top() + 66);
    kuzel.lineTo(cx - 50, r.top() + 66);
    kuzel.closeSubpath();
    p.setPen(pero(s));
    p.setBrush(kov(s, cx - 50, 100));
    p.drawPath(kuzel);
}

// The struts stand at 16 from the axis, inside the pipe's half width of 20, and end 4 below the
// centre, on the rim of the pipe. The hood therefore seems to stand on it.
void meidinger(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x();
    valec(p, s, cx - 20, r.center().y(), 40, r.height() / 2 - 4);
    p.setPen(pero(s));
    p.setBrush(kov(s, cx - 50, 100));
    QPolygonF strieska{QPointF(cx - 50, r.top() + 34), QPointF(cx, r.top() + 6),
                       QPointF(cx + 50, r.top() + 34)};
    p.drawPolygon(strieska);
    p.drawLine(QPointF(cx - 16, r.top() + 34), QPointF(cx - 16, r.center().y() + 4));
    p.drawLine(QPointF(cx + 16, r.top() + 34), QPointF(cx + 16, r.center().y() + 4));
}

// The cone starts at the pipe's full width of 44 and narrows to 24. It is painted last, over the
// rim, so that the two parts form one piece.
void ustie(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x();
    valec(p, s, cx - 22, r.center().y() - 4, 44, r.height() / 2);
    QPainterPath kuzel;
    kuzel.moveTo(cx - 22, r.center().y());
    kuzel.lineTo(cx - 12, r.top() + 8);
    kuzel.lineTo(cx + 12, r.top() + 8);
    kuzel.lineTo(cx + 22, r.center().y());
    kuzel.closeSubpath();
    p.setPen(pero(s));
    p.setBrush(kov(s, cx - 22, 44));
    p.drawPath(kuzel);
}

// A flat ring seen at an angle: the white opening has half the width and half the height of the
// outer ellipse, so both share one perspective.
void uzaver(QPainter &p, const Schema &s, const QRectF &r)
{
    const QPointF c = r.center();
    p.setPen(pero(s));
    p.setBrush(kov(s, c.x() - 60, 120));
    p.drawEllipse(QRectF(c.x() - 60, c.y() - 22, 120, 44));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(c.x() - 30, c.y() - 11, 60, 22));
}

void mriezka(QPainter &p, const Schema &s, const QRectF &r, bool kruh)
{
    const QRectF o(r.center().x() - 40, r.center().y() - 40, 80, 80);
    p.setPen(pero(s, 2));
    p.setBrush(s.svetla);
    if (kruh)
        p.drawEllipse(o);
    else
        p.drawRect(o);
    p.setPen(QPen(s.tmava, 2));
    for (double y = o.top() + 10; y < o.bottom() - 4; y += 9) {
        // Half the chord of a circle of radius 40 at this height. The first bar lies 30 above the
        // centre: the root of 1600 - 900 is about 26.5, and after taking off 4 the bar reaches
        // 22.5 to each side. The lower limit of 0 keeps the root from receiving a negative number.
        // In the square grille the bars reach 34 - 4 = 30.
        const double d =
            kruh ? std::sqrt(std::max(0.0, 1600 - std::pow(y - o.center().y(), 2))) : 34;
        p.drawLine(QPointF(o.center().x() - d + 4, y), QPointF(o.center().x() + d - 4, y));
    }
}

void regulator(QPainter &p, const Schema &s, const QRectF &r)
{
    const QPointF c = r.center();
    p.setPen(pero(s, 2));
    p.setBrush(kov(s, c.x() - 36, 72));
    p.drawEllipse(QRectF(c.x() - 36, c.y() - 36, 72, 72));
    p.setBrush(s.tmava);
    p.drawEllipse(QRectF(c.x() - 12, c.y() - 12, 24, 24));
    p.setPen(QPen(s.akcent, 3));
    // The pointer is about 34 long, just short of the disc's radius of 36.
    p.drawLine(c, c + QPointF(24, -24));
}

// The disc is 104 high, so in an area 100 high it passes the upper and lower edge by 2. The clip
// in kresliPrvok leaves room for that.
void ruzica(QPainter &p, const Schema &s, const QRectF &r)
{
    const QPointF c = r.center();
    p.setPen(pero(s));
    p.setBrush(kov(s, c.x() - 52, 104));
    p.drawEllipse(QRectF(c.x() - 52, c.y() - 52, 104, 104));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(c.x() - 28, c.y() - 28, 56, 56));
}

void lavka(QPainter &p, const Schema &s, const QRectF &r)
{
    p.setPen(pero(s));
    p.setBrush(kov(s, r.left(), r.width()));
    QPolygonF plato{
        QPointF(r.left() + 10, r.center().y()), QPointF(r.left() + 40, r.center().y() - 20),
        QPointF(r.right() - 10, r.center().y() - 20), QPointF(r.right() - 40, r.center().y())};
    p.drawPolygon(plato);
    p.setPen(QPen(s.tmava, 1));
    // The loop stops 30 before the right edge, since each stroke still runs 26 further to the
    // right. The strokes lean the same way as the short sides of the platform.
    for (double x = r.left() + 30; x < r.right() - 30; x += 10)
        p.drawLine(QPointF(x, r.center().y() - 2), QPointF(x + 26, r.center().y() - 18));
    p.setPen(pero(s, 3));
    // Both legs stand 10 inside the front corners of the platform.
    p.drawLine(QPointF(r.left() + 20, r.center().y()), QPointF(r.left() + 20, r.bottom() - 4));
    p.drawLine(QPointF(r.right() - 50, r.center().y()), QPointF(r.right() - 50, r.bottom() - 4));
}

// Drawn lying flat around the origin, then placed at the centre and turned 25 degrees
// counter-clockwise, so that the nozzle points up to the right. The coordinates up to the restore
// are relative to that centre.
void kartusa(QPainter &p, const Schema &s, const QRectF &r)
{
    p.save();
    p.translate(r.center());
    p.rotate(-25);
    // The cylinder takes its shading from the accent colour, so the body follows the colour of the
    // product line.
    Schema obal = s;
    obal.svetla = s.akcent.lighter(150);
    obal.tmava = s.akcent.darker(120);
    valecVodorovny(p, obal, -60, 0, 100, 32);
    p.setPen(pero(s));
    p.setBrush(QColor(240, 240, 240));
    QPolygonF spicka{QPointF(40, -6), QPointF(70, -2), QPointF(70, 2), QPointF(40, 6)};
    p.drawPolygon(spicka);
    p.restore();
}

// The sides lean inwards from 38 to 30. The accent band is 30 to each side as well, the width of
// the bottom, so it stays within the body at any height.
void vedro(QPainter &p, const Schema &s, const QRectF &r)
{
    const double cx = r.center().x();
    QPainterPath telo;
    telo.moveTo(cx - 38, r.top() + 20);
    telo.lineTo(cx - 30, r.bottom() - 6);
    telo.lineTo(cx + 30, r.bottom() - 6);
    telo.lineTo(cx + 38, r.top() + 20);
    telo.closeSubpath();
    p.setPen(pero(s));
    p.setBrush(QColor(236, 236, 236));
    p.drawPath(telo);
    p.setBrush(s.akcent);
    p.drawRect(QRectF(cx - 30, r.center().y(), 60, 18));
    p.setBrush(QColor(210, 210, 210));
    p.drawEllipse(QRectF(cx - 38, r.top() + 14, 76, 12));
    p.setBrush(Qt::NoBrush);
    // The handle is the upper part of an ellipse, from 20 to 160 degrees. It rises 4 above the
    // area, which the clip allows.
    p.drawArc(QRectF(cx - 34, r.top() - 4, 68, 40), 20 * 16, 140 * 16);
}

void vrece(QPainter &p, const Schema &s, const QRectF &r)
{
    const QRectF o(r.center().x() - 42, r.top() + 6, 84, r.height() - 12);
    p.setPen(pero(s));
    p.setBrush(QColor(214, 200, 170));
    p.drawRoundedRect(o, 10, 6);
    p.setBrush(s.akcent);
    p.drawRect(QRectF(o.left() + 10, o.center().y() - 14, o.width() - 20, 28));
    // The font is set here because the text must not depend on what the painter held before; a
    // size in pixels keeps it the same in relation to the shapes.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(o.left(), o.center().y() - 14, o.width(), 28), Qt::AlignCenter,
               QStringLiteral("25 kg"));
}

void stitok(QPainter &p, const Schema &s, const QRectF &r)
{
    const QRectF o(r.center().x() - 56, r.center().y() - 32, 112, 64);
    p.setPen(pero(s));
    p.setBrush(QColor(226, 228, 230));
    p.drawRoundedRect(o, 4, 4);
    p.setPen(QPen(s.tmava, 2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(o.left() + 10, o.top() + 14 + i * 12),
                   QPointF(o.right() - (i % 2 ? 30 : 10), o.top() + 14 + i * 12));
}

// The accent strip lies on the front face, which spans from 14 above to 32 below the centre, and
// stops 10 short of its sides.
void sada(QPainter &p, const Schema &s, const QRectF &r)
{
    kvader(p, QColor(208, 178, 126), s.obrys, r.left() + 30, r.center().y() - 14, r.width() - 90,
           46, 50);
    p.setPen(QPen(s.akcent, 3));
    p.drawLine(QPointF(r.left() + 40, r.center().y() + 10),
               QPointF(r.right() - 70, r.center().y() + 10));
}

// Two crossing bars. The bars come first, because each square is centred on the upper end of one
// of them and hides it.
void kotva(QPainter &p, const Schema &s, const QRectF &r)
{
    p.setPen(pero(s, 4));
    p.drawLine(QPointF(r.left() + 20, r.bottom() - 10), QPointF(r.right() - 30, r.top() + 20));
    p.drawLine(QPointF(r.right() - 60, r.bottom() - 10), QPointF(r.left() + 40, r.top() + 16));
    p.setBrush(s.tmava);
    p.setPen(pero(s));
    p.drawRect(QRectF(r.right() - 40, r.top() + 10, 20, 20));
    p.drawRect(QRectF(r.left() + 30, r.top() + 6, 20, 20));
}

// Three upright bars 30 apart, with short slanted strokes as ribs. The colours are fixed, so the
// picture is the same for each scheme.
void vystuz(QPainter &p, const Schema &s, const QRectF &r)
{
    for (int i = 0; i < 3; ++i) {
        const double x = r.center().x() - 30 + i * 30;
        p.setPen(QPen(QColor(90, 60, 40), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, r.top() + 4), QPointF(x, r.bottom() - 4));
        p.setPen(QPen(QColor(140, 100, 70), 1.5));
        for (double y = r.top() + 8; y < r.bottom() - 6; y += 6)
            p.drawLine(QPointF(x - 3, y), QPointF(x + 3, y + 3));
    }
    Q_UNUSED(s);
}

void izolacia(QPainter &p, const Schema &s, const QRectF &r)
{
    kvader(p, QColor(226, 200, 92), s.obrys, r.left() + 24, r.center().y() - 20, r.width() - 84, 40,
           40);
    p.setPen(QPen(QColor(180, 150, 60), 1));
    // The hatching stays on the front face: a stroke starts before right - 64 and runs 4 further,
    // while the face ends at right - 60.
    for (double x = r.left() + 30; x < r.right() - 64; x += 7)
        p.drawLine(QPointF(x, r.center().y() - 16), QPointF(x + 4, r.center().y() + 16));
}

void obklad(QPainter &p, const Schema &s, const QRectF &r)
{
    const QColor tehla(172, 78, 50);
    for (int rad = 0; rad < 4; ++rad) {
        const double y = r.top() + 10 + rad * 22;
        for (int i = -1; i < 4; ++i) {
            // Bricks are 42 wide on a step of 46, which leaves joints of 4. Odd rows move by 23,
            // half a step, to give the usual bond.
            const double x = r.left() + 14 + i * 46 + (rad % 2 ? 23 : 0);
            QRectF t(std::max(x, r.left() + 10), y, 42, 18);
            // Cuts the row off 10 before the right edge. In an area 152 wide the even row's third
            // whole step starts at 106 and is cut from 42 to 36.
            t.setRight(std::min(t.right(), r.right() - 10));
            // Also drops bricks that start beyond the limit, whose width is negative after the
            // cut. Depth 0 folds the top and side faces into lines, so a flat brick remains.
            if (t.width() > 4)
                kvader(p, tehla, s.obrys, t.left(), t.top(), t.width(), t.height(), 0);
        }
    }
}

void tvarnica(QPainter &p, const Schema &s, const QRectF &r, int otvory, bool sachta)
{
    // Two openings or a shaft need the wide block of 110, a single opening 80. The extra 14 to the
    // left makes up for the depth, which extends to the right.
    const double w = otvory == 2 || sachta ? 110 : 80, h = 56, d = 48;
    const double x = r.center().x() - w / 2 - 14, y = r.center().y() - 10;
    kvader(p, s.svetla.darker(108), s.obrys, x, y, w, h, d);
    // Must follow the same factors as kvader, as they place the openings on its top face. For d =
    // 48 that face rises 21.6 above y, and the openings lie between about 17.3 and 3.3 above it.
    const double dx = d * 0.7, dy = d * 0.45;
    p.setBrush(s.druha);
    p.setPen(pero(s));
    auto otvor = [&](double ox) {
        p.drawEllipse(QRectF(x + ox, y - dy * 0.8, 34, 14));
        p.setBrush(s.druha.darker(150));
        p.drawEllipse(QRectF(x + ox + 6, y - dy * 0.8 + 3, 22, 8));
        // Puts the outer colour back, so that a second call starts its ring correctly.
        p.setBrush(s.druha);
    };
    otvor(dx * 0.4 + 6);
    if (otvory == 2)
        otvor(dx * 0.4 + 56);
    if (sachta) {
        // The shaft takes the place of the second opening, as a rectangle without a lining.
        p.setBrush(s.tmava);
        p.drawRect(QRectF(x + dx * 0.4 + 58, y - dy * 0.85, 30, 14));
    }
}

void tvarovka(QPainter &p, const Schema &s, const QRectF &r, int typ)
{
    Schema ker = s;
    ker.svetla = s.druha.lighter(120);
    ker.tmava = s.druha.darker(120);
    const double cx = r.center().x() - 16;
    valec(p, ker, cx - 22, r.top() + 4, 44, r.height() - 8);
    // 90 and 45 draw a side branch, and another value draws an opening in the wall instead. The
    // branch is painted over the pipe, starting 4 inside its right edge, with its open end hidden
    // by nothing.
    if (typ == 90 || typ == 45) {
        p.save();
        p.translate(cx + 18, r.center().y() + 4);
        p.rotate(typ == 45 ? -40 : 0);
        valecVodorovny(p, ker, 0, 0, 52, 26);
        p.restore();
    } else {
        p.setPen(pero(s));
        p.setBrush(ker.tmava.darker(140));
        p.drawRect(QRectF(cx - 10, r.center().y() - 10, 20, 26));
    }
}

void dvierka(QPainter &p, const Schema &s, const QRectF &r)
{
    // Inset by 6 above and below, because the surround painted next extends 6 beyond the door and
    // so ends exactly at the area's edges.
    const QRectF o(r.center().x() - 34, r.top() + 6, 68, r.height() - 12);
    p.setPen(pero(s));
    p.setBrush(QColor(120, 124, 128));
    p.drawRect(o.adjusted(-6, -6, 6, 6));
    p.setBrush(kov(s, o.left(), o.width()));
    p.drawRect(o);
    p.setBrush(s.tmava);
    p.drawRoundedRect(QRectF(o.right() - 16, o.center().y() - 10, 8, 20), 3, 3);
}

void sokel(QPainter &p, const Schema &s, const QRectF &r)
{
    kvader(p, QColor(176, 176, 170), s.obrys, r.left() + 30, r.center().y() - 10, 90, 44, 44);
    p.setBrush(QColor(60, 60, 60));
    // Four slots at a step of 9, each 5 wide, which leaves 4 between them.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(r.left() + 58 + i * 9, r.center().y() + 4, 5, 16));
}

void jimka(QPainter &p, const Schema &s, const QRectF &r)
{
    // Uses the whole drawing of sokel and adds the blue line, which leads out to the left below
    // the block. A change to sokel changes this picture too.
    sokel(p, s, r);
    p.setPen(QPen(QColor(60, 120, 200), 3));
    p.drawLine(QPointF(r.left() + 30, r.bottom() - 8), QPointF(r.left() + 8, r.bottom() - 8));
}

void sifon(QPainter &p, const Schema &s, const QRectF &r)
{
    QPainterPath u;
    const double cx = r.center().x();
    u.moveTo(cx - 20, r.top() + 6);
    u.lineTo(cx - 20, r.center().y() + 10);
    // The arc begins at the left leg's end, passes through the bottom and comes up on the right at
    // the same height. The path then rises 10 more and turns level to the right.
    u.arcTo(QRectF(cx - 20, r.center().y() - 10, 40, 40), 180, 180);
    u.lineTo(cx + 20, r.center().y());
    u.lineTo(cx + 60, r.center().y());
    p.setPen(QPen(QColor(90, 90, 90), 14, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(u);
    // The lighter pass is 4 narrower and leaves walls of 2 on each side.
    p.setPen(QPen(QColor(220, 220, 220), 10, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(u);
    Q_UNUSED(s);
}

void tesnenie(QPainter &p, const Schema &s, const QRectF &r)
{
    const QPointF c = r.center();
    // The ring is just a thick outline without a fill, so the ground shows through the middle.
    p.setPen(QPen(QColor(30, 30, 30), 12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(c.x() - 46, c.y() - 26, 92, 52));
    Q_UNUSED(s);
}

void spojka(QPainter &p, const Schema &s, const QRectF &r)
{
    valecVodorovny(p, s, r.left() + 20, r.center().y(), r.width() - 40, 40);
    p.setPen(QPen(s.obrys, 2));
    // The joint line spans 20 up and down, exactly the height of the 40-high cylinder.
    p.drawLine(QPointF(r.center().x(), r.center().y() - 20),
               QPointF(r.center().x(), r.center().y() + 20));
}

// Builds the table from shape names to drawing routines. The entries bring the routines to one
// signature by fixing their extra arguments, so one routine can serve several names. The keys are
// the shape names that the picture list uses; renaming one here makes its lines fail as unknown.
QHash<QString, Kreslenie> tvary()
{
    using P = QPainter;
    using S = Schema;
    using R = QRectF;
    QHash<QString, Kreslenie> t;
    t["rura"] = [](P &p, const S &s, const R &r) {
        rura(p, s, r, 40, r.height() - 4);
    };
    t["rura_2"] = [](P &p, const S &s, const R &r) {
        rura(p, s, r, 52, r.height() - 4);
        Schema v = s;
        v.svetla = QColor(200, 200, 200);
        // The inner pipe is painted after the outer one and starts 6 above it, so it stands out of
        // the rim.
        valec(p, v, r.center().x() - 18, r.top() + 2, 36, 16);
    };
    t["rura_3"] = [](P &p, const S &s, const R &r) {
        rura3(p, s, r);
    };
    t["rura_vodorovna"] = [](P &p, const S &s, const R &r) {
        vodorovna(p, s, r);
    };
    t["flex"] = [](P &p, const S &s, const R &r) {
        flex(p, s, r);
    };
    t["vlozka"] = [](P &p, const S &s, const R &r) {
        Schema ker = s;
        // Replaces the metal shades with ones made from the second material, keeping the outline.
        ker.svetla = s.druha.lighter(120);
        ker.tmava = s.druha.darker(120);
        rura(p, ker, r, 48, r.height() - 4);
    };
    t["koleno"] = [](P &p, const S &s, const R &r) {
        // The angle counts from the vertical, so 87 lies almost flat.
        koleno(p, s, r, 87);
    };
    t["koleno_mierne"] = [](P &p, const S &s, const R &r) {
        koleno(p, s, r, 35);
    };
    t["tkus90"] = [](P &p, const S &s, const R &r) {
        // tkus counts from the horizontal, unlike koleno, so the level branch has 0.
        tkus(p, s, r, 0);
    };
    t["tkus45"] = [](P &p, const S &s, const R &r) {
        tkus(p, s, r, 40);
    };
    t["revizia"] = [](P &p, const S &s, const R &r) {
        revizia(p, s, r);
    };
    t["miska"] = [](P &p, const S &s, const R &r) {
        miska(p, s, r);
    };
    t["zaslepka"] = [](P &p, const S &s, const R &r) {
        zaslepka(p, s, r);
    };
    t["prechod"] = [](P &p, const S &s, const R &r) {
        prechod(p, s, r);
    };
    t["redukcia"] = [](P &p, const S &s, const R &r) {
        redukcia(p, s, r, false);
    };
    t["redukcia_3"] = [](P &p, const S &s, const R &r) {
        redukcia(p, s, r, true);
    };
    t["adapter"] = [](P &p, const S &s, const R &r) {
        adapter(p, s, r);
    };
    t["spona"] = [](P &p, const S &s, const R &r) {
        spona(p, s, r, false);
    };
    t["spona_tyc"] = [](P &p, const S &s, const R &r) {
        spona(p, s, r, true);
    };
    t["objimka"] = [](P &p, const S &s, const R &r) {
        objimka(p, s, r);
    };
    t["konzola"] = [](P &p, const S &s, const R &r) {
        konzola(p, s, r);
    };
    t["vynasaci"] = [](P &p, const S &s, const R &r) {
        vynasaci(p, s, r);
    };
    t["doska"] = [](P &p, const S &s, const R &r) {
        doska(p, s, r, false);
    };
    t["krycia_doska"] = [](P &p, const S &s, const R &r) {
        doska(p, s, r, true);
    };
    t["prestup"] = [](P &p, const S &s, const R &r) {
        prestup(p, s, r);
    };
    t["manzeta"] = [](P &p, const S &s, const R &r) {
        manzeta(p, s, r);
    };
    t["meidinger"] = [](P &p, const S &s, const R &r) {
        meidinger(p, s, r);
    };
    t["ustie"] = [](P &p, const S &s, const R &r) {
        ustie(p, s, r);
    };
    t["uzaver"] = [](P &p, const S &s, const R &r) {
        uzaver(p, s, r);
    };
    t["mriezka"] = [](P &p, const S &s, const R &r) {
        mriezka(p, s, r, false);
    };
    t["mriezka_kruh"] = [](P &p, const S &s, const R &r) {
        mriezka(p, s, r, true);
    };
    t["regulator"] = [](P &p, const S &s, const R &r) {
        regulator(p, s, r);
    };
    t["ruzica"] = [](P &p, const S &s, const R &r) {
        ruzica(p, s, r);
    };
    t["lavka"] = [](P &p, const S &s, const R &r) {
        lavka(p, s, r);
    };
    t["kartusa"] = [](P &p, const S &s, const R &r) {
        kartusa(p, s, r);
    };
    t["vedro"] = [](P &p, const S &s, const R &r) {
        vedro(p, s, r);
    };
    t["vrece"] = [](P &p, const S &s, const R &r) {
        vrece(p, s, r);
    };
    t["stitok"] = [](P &p, const S &s, const R &r) {
        stitok(p, s, r);
    };
    t["sada"] = [](P &p, const S &s, const R &r) {
        sada(p, s, r);
    };
    t["kotva"] = [](P &p, const S &s, const R &r) {
        kotva(p, s, r);
    };
    t["vystuz"] = [](P &p, const S &s, const R &r) {
        vystuz(p, s, r);
    };
    t["izolacia"] = [](P &p, const S &s, const R &r) {
        izolacia(p, s, r);
    };
    t["obklad"] = [](P &p, const S &s, const R &r) {
        obklad(p, s, r);
    };
    t["tvarnica"] = [](P &p, const S &s, const R &r) {
        tvarnica(p, s, r, 1, false);
    };
    t["tvarnica_dvoj"] = [](P &p, const S &s, const R &r) {
        tvarnica(p, s, r, 2, false);
    };
    t["tvarnica_sachta"] = [](P &p, const S &s, const R &r) {
        tvarnica(p, s, r, 1, true);
    };
    t["tvarovka90"] = [](P &p, const S &s, const R &r) {
        tvarovka(p, s, r, 90);
    };
    t["tvarovka45"] = [](P &p, const S &s, const R &r) {
        tvarovka(p, s, r, 45);
    };
    t["tvarovka_dvierka"] = [](P &p, const S &s, const R &r) {
        // Neither 90 nor 45, so tvarovka draws the opening.
        tvarovka(p, s, r, 0);
    };
    t["dvierka"] = [](P &p, const S &s, const R &r) {
        dvierka(p, s, r);
    };
    t["sokel"] = [](P &p, const S &s, const R &r) {
        sokel(p, s, r);
    };
    t["jimka"] = [](P &p, const S &s, const R &r) {
        jimka(p, s, r);
    };
    t["sifon"] = [](P &p, const S &s, const R &r) {
        sifon(p, s, r);
    };
    t["tesnenie"] = [](P &p, const S &s, const R &r) {
        tesnenie(p, s, r);
    };
    t["spojka"] = [](P &p, const S &s, const R &r) {
        spojka(p, s, r);
    };
    return t;
}

} // namespace

// Finds the routine for the shape and runs it within the given area. An unknown name returns false
// before the painter is touched, and obrazokPrvku turns that into a null image.
bool kresliPrvok(QPainter &p, const QString &tvar, const Schema &s, const QRectF &plocha)
{
    // Built on the first call and kept for the later ones.
    static const QHash<QString, Kreslenie> vsetky = tvary();
    const auto it = vsetky.constFind(tvar);
    if (it == vsetky.constEnd())
        return false;
    // The routines change pen, brush, font and clip freely; the restore below undoes this, so
    // ramik can paint across the whole picture.
    p.save();
    // Leaves a little room around the area for outlines and parts that stick out. For the area
    // from (24, 18) to (176, 118) the clip ends at y = 122, above the caption band at 126.
    p.setClipRect(plocha.adjusted(-8, -8, 8, 4));
    (*it)(p, s, plocha);
    p.restore();
    return true;
}
