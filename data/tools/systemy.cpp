// System logos, exploded views, reduction pictures and the maker's own pictures.

#include "kreslenie.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

// The size is given in pixels rather than points, so text keeps its proportion to the fixed pixel
// rectangles it is drawn into, whatever resolution the paint device reports.
QFont pismo(int px, bool tucne = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(tucne);
    return f;
}

// A variant other than IS and II yields an empty text. Callers test for that to leave the
// description out, and logoSystemu then also gives the system name a taller rectangle.
QString popisVariantu(const QString &variant)
{
    if (variant == QLatin1String("IS"))
        return QStringLiteral("s vetracou šachtou");
    if (variant == QLatin1String("II"))
        return QStringLiteral("dvojprieduchový");
    return {};
}

// The maker's mark: a chimney with smoke, in a square.
void znak(QPainter &p, const QRectF &r, const QColor &pozadie, const QColor &kresba)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pozadie);
    p.drawRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
    // The unit is a tenth of the width and also scales the heights, so r has to be square. In the
    // 52 px square of the logo u is 5.2, which makes the shaft 12.48 wide and 26 high.
    const double u = r.width() / 10;
    p.setBrush(kresba);
    p.drawRect(QRectF(r.left() + 4 * u, r.top() + 4 * u, 2.4 * u, 5 * u));
    p.drawRect(QRectF(r.left() + 3.6 * u, r.top() + 3.5 * u, 3.2 * u, 0.9 * u));
    QPainterPath dym;
    dym.moveTo(r.left() + 5.2 * u, r.top() + 3.2 * u);
    dym.cubicTo(r.left() + 4 * u, r.top() + 2 * u, r.left() + 7 * u, r.top() + 2 * u,
                r.left() + 6 * u, r.top() + 0.9 * u);
    // The shapes above are filled without an outline, while the smoke is an open curve that needs
    // a stroke and no fill. With the brush left on, drawPath would fill the area between the curve
    // and its chord.
    p.setPen(QPen(kresba, u * 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dym);
}

// The system is tested before the family, so TRIA-RAL gets its dark grey whatever rodina says. A
// family other than keramika gets the blue.
QColor farbaRodiny(const QString &rodina, const QString &system)
{
    if (system == QLatin1String("TRIA-RAL"))
        return QColor(44, 48, 54);
    return rodina == QLatin1String("keramika") ? QColor(176, 84, 42) : QColor(40, 96, 140);
}

// The leader is horizontal and stops 9 px before the centre of a circle of radius 8. With xText =
// 226 it ends at 217 and the circle starts at 218. The painter is left with a white pen, farba as
// its brush and the 9 px font, and a step that sets none of its own inherits them.
void popiska(QPainter &p, int cislo, const QPointF &bod, double xText, const QColor &farba)
{
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.drawLine(bod, QPointF(xText - 9, bod.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(farba);
    p.drawEllipse(QPointF(xText, bod.y()), 8, 8);
    p.setPen(Qt::white);
    p.setFont(pismo(9, true));
    p.drawText(QRectF(xText - 8, bod.y() - 8, 16, 16), Qt::AlignCenter, QString::number(cislo));
}

// Numbers here come from the position in the list, and the labels in the drawing come from a
// counter. The two agree because the drawing code adds a name and raises its counter together. The
// height of r is not checked, so the caller must leave room for the rows.
void legenda(QPainter &p, const QStringList &polozky, const QRectF &r, const QColor &farba)
{
    const double riadok = 13.5;
    for (int i = 0; i < polozky.size(); ++i) {
        const double x = r.left();
        const double y = r.top() + i * riadok;
        p.setPen(farba);
        p.setFont(pismo(10, true));
        p.drawText(QRectF(x, y, 20, riadok), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(i + 1));
        p.setPen(QColor(40, 40, 40));
        p.setFont(pismo(10));
        p.drawText(QRectF(x + 18, y, r.width() - 20, riadok), Qt::AlignLeft | Qt::AlignVCenter,
                   polozky.at(i));
    }
}

// The drawing works in fixed coordinates of the 280 px wide picture and collects the part names
// for the legend. Its counter starts at 0, so polozky must arrive empty or the numbers in the
// drawing would not match those in the legend.
void nerezovyKomin(QPainter &p, const QString &system, const Schema &s, const QColor &farba,
                   QStringList &polozky)
{
    const bool trojplast = system.startsWith(QLatin1String("TRIA"));
    const bool vlozka = system == QLatin1String("MONA") || system == QLatin1String("FLEXA") ||
                        system == QLatin1String("OVALA");
    // The conditional binds more loosely than the or, so AERA gets the 44 px width as well as the
    // three TRIA systems. The others are 32 px wide. Both values are doubles, so halves and
    // quarters of them are not cut.
    const double cx = 130, sirka = trojplast || system == QLatin1String("AERA") ? 44 : 32;
    const double xc = 226;
    int n = 0;
    // Name and number are added in one step, which keeps label n equal to entry n - 1 of the list.
    // Numbering therefore follows the order of the calls, not the height in the picture.
    auto cast = [&](const QString &nazov, double y) {
        polozky << nazov;
        popiska(p, ++n, QPointF(cx + sirka / 2 + 2, y), xc, farba);
    };
    // The brickwork is painted first because the liner parts below are drawn over it. Painted
    // later, it would cover them.
    if (vlozka) {
        // The existing brick chimney the liner goes into.
        p.setPen(QPen(QColor(150, 90, 70), 1, Qt::DashLine));
        p.setBrush(QColor(246, 236, 230));
        p.drawRect(QRectF(cx - 48, 96, 96, 262));
    }
    // Termination.
    if (system == QLatin1String("MONA") || system == QLatin1String("OVALA") ||
        system == QLatin1String("FLEXA")) {
        kvader(p, s.svetla.darker(104), s.obrys, cx - 56, 84, 112, 8, 20);
        cast(QStringLiteral("krycia doska s ústím"), 86);
    } else {
        QPainterPath kuzel;
        kuzel.moveTo(cx - sirka / 2, 78);
        // The cone narrows to half the pipe width. For 44 px it goes from 108 to 152 at the foot
        // and from 119 to 141 at the top.
        kuzel.lineTo(cx - sirka / 4, 52);
        kuzel.lineTo(cx + sirka / 4, 52);
        kuzel.lineTo(cx + sirka / 2, 78);
        kuzel.closeSubpath();
        p.setPen(QPen(s.obrys, 1.2));
        p.setBrush(kov(s, cx - sirka / 2, sirka));
        p.drawPath(kuzel);
        cast(QStringLiteral("ústie"), 64);
        QPainterPath manzeta;
        manzeta.moveTo(cx - sirka / 2 - 4, 92);
        manzeta.lineTo(cx + sirka / 2 + 4, 92);
        manzeta.lineTo(cx + sirka / 2 + 18, 106);
        manzeta.lineTo(cx - sirka / 2 - 18, 106);
        manzeta.closeSubpath();
        p.drawPath(manzeta);
        cast(QStringLiteral("protidažďová manžeta"), 99);
    }
    // The slanted roof band goes under the pipe, which is painted after it. At x = 154, where the
    // leader starts, the band reaches from about 129.7 to 137.7, so a label at 136 points into it.
    if (trojplast || system == QLatin1String("AERA")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 72, 52));
        p.drawPolygon(
            QPolygonF{QPointF(40, 152), QPointF(214, 118), QPointF(214, 126), QPointF(40, 160)});
        cast(QStringLiteral("strešný prestup"), 136);
    }
    if (system == QLatin1String("FLEXA")) {
        QPainterPath hadica;
        hadica.moveTo(cx, 100);
        hadica.cubicTo(cx - 20, 170, cx + 20, 230, cx, 300);
        // The same path is stroked twice, 22 px dark and then 15 px light, which leaves a dark rim
        // of 3.5 px on either side of the hose. The reverse order would hide the light core.
        p.setPen(QPen(s.tmava, 22, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(hadica);
        p.setPen(QPen(s.svetla, 15, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(hadica);
        cast(QStringLiteral("flexibilná vložka"), 200);
    } else {
        // The two pipes are 92 and 46 px high, in the same two to one ratio as their 1000 and 500
        // mm lengths.
        valec(p, s, cx - sirka / 2, 112, sirka, 92);
        cast(QStringLiteral("rúra 1000 mm"), 150);
        valec(p, s, cx - sirka / 2, 212, sirka, 46);
        cast(QStringLiteral("rúra 500 mm"), 234);
    }
    if (!vlozka) {
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(QColor(215, 215, 215));
        p.drawRect(QRectF(16, 60, 14, 330));
        p.setPen(QPen(s.obrys, 5));
        p.drawLine(QPointF(30, 190), QPointF(cx - sirka / 2 - 4, 190));
        p.setPen(QPen(s.obrys, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(cx - sirka / 2 - 5, 184, sirka + 10, 12));
        // This label stands on the wall arm to the left of the pipe, while cast would place it in
        // the right-hand column. Name and counter are therefore advanced here by hand, and both
        // must stay together as in cast.
        polozky << QStringLiteral("nastaviteľná objímka");
        popiska(p, ++n, QPointF(60, 190), 44, farba);
    }
    // Connection to the appliance and cleaning door.
    valec(p, s, cx - sirka / 2, 268, sirka, 56);
    valecVodorovny(p, s, 34, 294, cx - sirka / 2 - 30, sirka * 0.8);
    cast(QStringLiteral("T-kus s napojením"), 284);
    valec(p, s, cx - sirka / 2, 330, sirka, 34);
    p.setPen(QPen(s.obrys, 1));
    p.setBrush(s.tmava);
    p.drawRoundedRect(QRectF(cx - 8, 336, 16, 20), 2, 2);
    cast(QStringLiteral("revízny diel"), 346);
    valec(p, s, cx - sirka / 2, 370, sirka, 16);
    cast(QStringLiteral("kondenzačná miska"), 378);
    if (!vlozka) {
        p.setPen(QPen(s.obrys, 1.2));
        p.setBrush(s.tmava);
        p.drawRect(QRectF(cx - sirka / 2 - 10, 390, sirka + 20, 6));
        p.drawPolygon(QPolygonF{QPointF(30, 396), QPointF(cx - sirka / 2, 396), QPointF(30, 420)});
        cast(QStringLiteral("stenová konzola"), 393);
    }
}

// This is the ceramic counterpart of nerezovyKomin, with the same contract: polozky comes in empty
// and leaves holding the names in label order. It yields seven entries, or eight when the IS
// variant adds its shaft.
void keramickyKomin(QPainter &p, const QString &variant, const Schema &s, const QColor &farba,
                    QStringList &polozky)
{
    const bool dva = variant == QLatin1String("II");
    const bool sachta = variant == QLatin1String("IS");
    // Two flues or a shaft need the wider block. The left edge is derived so that the block stays
    // centred on 118: width 110 starts at 63, width 76 at 80.
    const double w = dva || sachta ? 110 : 76, x = 118 - w / 2, xc = 232;
    int n = 0;
    auto cast = [&](const QString &nazov, const QPointF &bod) {
        polozky << nazov;
        popiska(p, ++n, bod, xc, farba);
    };
    const QColor blok = s.svetla.darker(106);
    // Cover plate and cone.
    kvader(p, QColor(190, 190, 186), s.obrys, x - 8, 80, w + 16, 10, 34);
    // The outlets are steel even on a ceramic chimney, so they take their own colour scheme while
    // the body keeps s.
    Schema nerez = schema(QStringLiteral("nerez"));
    const double vlozka1 = x + 12 + 12;
    valec(p, nerez, vlozka1 - 4, 44, 26, 28);
    cast(QStringLiteral("ústie s kónusom"), QPointF(vlozka1 + 24, 56));
    cast(QStringLiteral("krycia doska"), QPointF(x + w + 10, 84));
    // The second outlet gets no label, since it is the same part as the first and a new number
    // would add a legend entry.
    if (dva)
        valec(p, nerez, x + 64 + 8, 44, 22, 28);
    // Block stack with the liner shown in a cut.
    for (int i = 0; i < 6; ++i)
        kvader(p, blok, s.obrys, x, 102 + i * 34, w, 32, 34);
    cast(QStringLiteral("tvárnica"), QPointF(x + w + 20, 140));
    p.setPen(QPen(s.obrys, 1));
    p.setBrush(s.druha);
    // The cut from y 110 to 300 lies inside the block stack, which runs from 102 to 102 + 5 * 34 +
    // 32 = 304. It has to be painted after the blocks, which would otherwise cover it.
    p.drawRect(QRectF(x + 16, 110, 20, 190));
    if (dva)
        p.drawRect(QRectF(x + 66, 110, 18, 190));
    p.setBrush(QColor(226, 200, 92));
    p.drawRect(QRectF(x + 10, 110, 6, 190));
    cast(QStringLiteral("keramická vložka s izoláciou"), QPointF(x + 36, 200));
    // The shaft uses the right part of the block, where the second liner stands in variant II.
    // They cannot collide, because variant equals only one of the two strings.
    if (sachta) {
        p.setBrush(s.tmava);
        p.drawRect(QRectF(x + 74, 110, 22, 190));
        cast(QStringLiteral("vetracia šachta"), QPointF(x + 96, 236));
    }
    // Connection, cleaning piece, base.
    kvader(p, blok, s.obrys, x, 312, w, 32, 34);
    // A copy of the scheme is recoloured from the liner colour for the connecting pipe alone. The
    // blocks drawn after it still use the untouched s.
    Schema ker = s;
    ker.svetla = s.druha.lighter(120);
    ker.tmava = s.druha.darker(120);
    valecVodorovny(p, ker, 24, 328, x - 20, 20);
    cast(QStringLiteral("napojenie"), QPointF(x + w + 20, 328));
    kvader(p, blok, s.obrys, x, 352, w, 32, 34);
    p.setBrush(QColor(110, 114, 118));
    p.drawRect(QRectF(x + 10, 358, 24, 20));
    cast(QStringLiteral("čistiaci kus s dvierkami"), QPointF(x + w + 20, 368));
    kvader(p, QColor(170, 170, 164), s.obrys, x - 6, 394, w + 12, 22, 34);
    cast(QStringLiteral("sokel s miskou a sifónom"), QPointF(x + w + 20, 404));
}

} // namespace

QImage logoSystemu(const QString &system, const QString &variant, const QString &rodina)
{
    QImage img(240, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor farba = farbaRodiny(rodina, system);
    znak(p, QRectF(4, 4, 52, 52), farba, Qt::white);
    p.setPen(farba);
    p.setFont(pismo(10, true));
    p.drawText(QRectF(64, 4, 170, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("F U M O R A"));
    const QString popis = popisVariantu(variant);
    int px = 22;
    QFontMetrics fm(pismo(px, true));
    // The name shrinks pixel by pixel until it fits 170 px, but not below 11 px, so a very long
    // name may remain wider. The size is lowered before measuring, which keeps px and fm
    // describing the same font when the loop ends.
    while (px > 11 && fm.horizontalAdvance(system) > 170)
        fm = QFontMetrics(pismo(--px, true));
    p.setFont(pismo(px, true));
    p.setPen(QColor(30, 30, 30));
    // With a description the name ends at 16 + 26 = 42, exactly where the second line starts.
    // Without one it may reach 56, just above the rule at 57.
    p.drawText(QRectF(64, 16, 172, popis.isEmpty() ? 40 : 26), Qt::AlignLeft | Qt::AlignVCenter,
               system);
    if (!popis.isEmpty()) {
        p.setFont(pismo(10));
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(64, 42, 172, 14), Qt::AlignLeft | Qt::AlignVCenter, popis);
    }
    p.setPen(QPen(farba, 2));
    p.drawLine(QPointF(64, 57), QPointF(236, 57));
    return img;
}

// The order inside matters: the chimney drawing fills polozky, and the legend below it can be
// written only afterwards.
QImage rozlozenySystem(const QString &system, const QString &variant, const QString &rodina)
{
    QImage img(280, 580, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor farba = farbaRodiny(rodina, system);
    p.setPen(Qt::NoPen);
    p.setBrush(farba);
    p.drawRect(QRectF(0, 0, 280, 30));
    p.setPen(Qt::white);
    p.setFont(pismo(14, true));
    const QString popis = popisVariantu(variant);
    p.drawText(QRectF(10, 0, 260, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("FUMORA ") + system);
    if (!popis.isEmpty()) {
        p.setFont(pismo(11));
        p.drawText(QRectF(10, 0, 260, 30), Qt::AlignRight | Qt::AlignVCenter, popis);
    }
    QStringList polozky;
    // TRIA-RAL is asked for first because it has a scheme of its own. Any family other than
    // keramika ends with the steel scheme, just as it ends in nerezovyKomin below.
    const Schema s = schema(system == QLatin1String("TRIA-RAL")   ? QStringLiteral("ral")
                            : rodina == QLatin1String("keramika") ? QStringLiteral("keramika")
                                                                  : QStringLiteral("nerez"));
    if (rodina == QLatin1String("keramika"))
        keramickyKomin(p, variant, s, farba, polozky);
    else
        nerezovyKomin(p, system, s, farba, polozky);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.drawLine(QPointF(10, 430), QPointF(270, 430));
    // The longest list has ten entries, for AERA and the TRIA systems, and takes 10 * 13.5 = 135
    // of the 140 px. An eleventh row would begin at 571 and run past the bottom edge at 580.
    legenda(p, polozky, QRectF(10, 436, 260, 140), farba);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.setBrush(Qt::NoBrush);
    // The half pixel offset puts the 1 px line exactly on the outermost pixels. Drawn last, the
    // frame also stays visible over the coloured header.
    p.drawRect(QRectF(0.5, 0.5, 279, 579));
    return img;
}

QImage obrazokRedukcie(const QString &typ)
{
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool tria = typ == QLatin1String("TRIA");
    const Schema s = schema(QStringLiteral("nerez"));
    kresliPrvok(p, tria ? QStringLiteral("redukcia_3") : QStringLiteral("redukcia"), s,
                QRectF(20, 14, 110, 110));
    p.setFont(pismo(10, true));
    p.setPen(s.akcent);
    p.drawText(QRectF(130, 20, 66, 16), Qt::AlignLeft, QStringLiteral("DN 1"));
    p.drawText(QRectF(130, 96, 66, 16), Qt::AlignLeft, QStringLiteral("DN 3"));
    p.setFont(pismo(9));
    p.setPen(QColor(70, 70, 70));
    // These are the same choices that the reduction type box offers in the mask: two for the TRIA
    // systems, four for MONA and FLEXA. A change to one list has to be made in the other.
    const QString typy = tria ? QStringLiteral("I koncentrická\nII excentrická")
                              : QStringLiteral("I koncentrická\nII excentrická\nIII s otvorom\n"
                                               "IV s odvodom");
    p.drawText(QRectF(130, 40, 68, 56), Qt::AlignLeft | Qt::AlignTop, typy);
    ramik(p, img.size(),
          tria ? QStringLiteral("Redukcia TRIA") : QStringLiteral("Redukcia MONA / FLEXA"),
          tria ? QStringLiteral("trojplášťový") : QStringLiteral("jednoplášťový"), s);
    return img;
}

QImage znackaVyrobcu()
{
    QImage img(360, 117, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cervena(178, 0, 0);
    znak(p, QRectF(6, 8, 100, 100), cervena, Qt::white);
    p.setPen(QColor(30, 30, 30));
    int px = 52;
    // The loop ends at 232 px of width or at a size of 20, whichever comes first. The width is
    // measured with the bold font that the text is then drawn in.
    while (px > 20 &&
           QFontMetrics(pismo(px, true)).horizontalAdvance(QStringLiteral("FUMORA")) > 232)
        --px;
    p.setFont(pismo(px, true));
    p.drawText(QRectF(118, 8, 240, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("FUMORA"));
    p.setPen(cervena);
    p.setFont(pismo(18));
    p.drawText(QRectF(120, 70, 240, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("komínové systémy"));
    return img;
}

QImage uvodnyObrazok()
{
    QImage img(480, 300, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(226, 230, 236));
    // A new QImage has undefined pixels. The gradient covers the whole rectangle, so it stands in
    // for the fill that the other pictures start with.
    p.fillRect(img.rect(), g);
    const QImage znacka = znackaVyrobcu();
    // The mark is an opaque 360 by 117 picture, so here it covers x 20 to 380 and y 20 to 137. The
    // pipe starts at 380 and the text at y 160, both just outside it.
    p.drawImage(QPointF(20, 20), znacka);
    const Schema s = schema(QStringLiteral("nerez"));
    valec(p, s, 380, 40, 50, 220);
    QPainterPath kuzel;
    // The foot of the cone lies 8 px below the top of the pipe at 40 and is painted over it, so no
    // gap shows between the two.
    kuzel.moveTo(380, 48);
    kuzel.lineTo(392, 20);
    kuzel.lineTo(418, 20);
    kuzel.lineTo(430, 48);
    kuzel.closeSubpath();
    p.setPen(QPen(s.obrys, 1.2));
    p.setBrush(kov(s, 380, 50));
    p.drawPath(kuzel);
    p.setPen(QColor(50, 50, 50));
    p.setFont(pismo(18, true));
    p.drawText(QRectF(24, 160, 340, 30), Qt::AlignLeft, QStringLiteral("Kalkulačný program"));
    p.setFont(pismo(15));
    p.drawText(QRectF(24, 190, 340, 26), Qt::AlignLeft,
               QStringLiteral("komínových systémov FUMORA"));
    p.setPen(QColor(120, 120, 120));
    p.setFont(pismo(11));
    p.drawText(QRectF(24, 262, 340, 20), Qt::AlignLeft,
               QStringLiteral("Nerezové a keramické komíny · cenové ponuky"));
    return img;
}
