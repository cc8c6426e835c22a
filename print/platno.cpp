/*
 * Turns drawing requests in millimetres into painter calls and record entries, either of which may
 * be switched off. Texts pass through meranie, which finds a cached reference font and the factor
 * from it to the canvas; the text methods then work out a left edge and end in kresli_text. Lines,
 * rectangles and pictures convert their corners with pxX and pxY directly. Font, the brush and the
 * pixel ratios are shared state, so they must be set before the call that uses them.
 */
#include "print/platno.h"

#include "print/pismo.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace fumora {

namespace {

// Texts are measured once at this pixel size and scaled: widths then do not
// depend on the surface, and every surface lays a page out alike.
constexpr int kMeranie = 1000;
// A point is 1/72 inch, so a 10 point font is about 3.53 mm high.
constexpr double kBodNaMm = 25.4 / 72.0;

int na_pixely(double hodnota)
{
    const double p = std::nearbyint(hodnota);
    // The condition is written as a negated range so that NaN, which fails every comparison,
    // throws too.
    if (!(p >= double(std::numeric_limits<int>::min()) &&
          p <= double(std::numeric_limits<int>::max())))
        throw std::range_error("Range check error");
    return int(p);
}

QFont referencne_pismo(const Pismo &f, const Prostredie *prostredie)
{
    QFont q(rodina_pisma(f.Name, prostredie));
    q.setBold(f.Style.testFlag(fsBold));
    q.setItalic(f.Style.testFlag(fsItalic));
    q.setPixelSize(kMeranie);
    // Without hinting, glyph widths grow in proportion to the size, which lets one measurement
    // serve every size. The drawing font is a copy of this one, so it keeps the same settings as
    // the measured text.
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setKerning(false);
    return q;
}

// Widths kept per text: a page measures the same texts again and again
// (layout pass, drawing pass, right and centred alignment), and measuring at
// the reference size is the costly part of a page.
constexpr qsizetype kNajviacSirok = 50'000;

} // namespace

// A reference font, its vertical metrics and the widths measured in it.
struct TlacovePlatno::PamatPisma
{
    // Members are initialised in the order they are declared: metrika needs pismo, and ascent and
    // descent need metrika. Keep the fields in this order.
    explicit PamatPisma(QFont f)
        : pismo(std::move(f))
        , metrika(pismo)
        , ascent(metrika.ascent())
        , descent(metrika.descent())
    {}
    QFont pismo;
    QFontMetricsF metrika;
    double ascent;
    double descent;
    QHash<QString, double> sirky;
};

struct TlacovePlatno::Pamat
{
    // Held by pointer, so the PamatPisma a Meranie refers to stays in place when the map grows.
    std::unordered_map<QString, std::unique_ptr<PamatPisma>> pisma;
};

int TlacovePlatno::pxX(double mm) const
{
    return na_pixely(mm * PixelsPerMmX);
}

int TlacovePlatno::pxY(double mm) const
{
    return na_pixely(mm * PixelsPerMmY);
}

TlacovePlatno::Meranie TlacovePlatno::meranie() const
{
    Meranie m;
    if (!m_pamat)
        m_pamat = std::make_shared<Pamat>();
    QString kluc = Font.Name;
    // The last character is 0 to 3, bold adding 1 and italic 2, so bold italic Arial is "Arial3".
    // The size is left out because all sizes scale from one reference font.
    kluc += QChar(u'0' + (Font.Style.testFlag(fsBold) ? 1 : 0) +
                  (Font.Style.testFlag(fsItalic) ? 2 : 0));
    std::unique_ptr<PamatPisma> &p = m_pamat->pisma[kluc];
    if (!p)
        p = std::make_unique<PamatPisma>(referencne_pismo(Font, prostredie));
    PamatPisma &pamat = *p;
    m.pamat = &pamat;
    m.pismo = pamat.pismo;
    double px;
    // With ascent and descent of 1150 together, Size 23 gives px = 20 and a factor of 0.02, and
    // the cell is 1150 * 0.02 = 23 pixels. In the other branch Size 10 at 4 pixels per mm gives px
    // of about 14.11.
    if (font_velkost_pri) // the font's cell (ascent and descent) is Size pixels
        px = Font.Size * kMeranie / (pamat.ascent + pamat.descent);
    else
        px = Font.Size * kBodNaMm * PixelsPerMmY;
    m.nasobok = px / kMeranie;
    m.ascent = pamat.ascent * m.nasobok;
    m.vyska = (pamat.ascent + pamat.descent) * m.nasobok;
    return m;
}

QFont TlacovePlatno::pismo_pre_zariadenie(const Meranie &m) const
{
    QFont q = m.pismo;
    const QPaintDevice *d = List_Strany ? List_Strany->device() : nullptr;
    const double dpi = d && d->logicalDpiY() > 0 ? d->logicalDpiY() : 72.0;
    // Qt takes pixel sizes as whole numbers only, so the size is set in points to keep its
    // fraction: 14.11 pixels at 96 dpi are 10.58 points. The floor is there because Qt requires a
    // size above zero.
    q.setPointSizeF(std::max(0.01, kMeranie * m.nasobok * 72.0 / dpi));
    return q;
}

double TlacovePlatno::sirka_px(const Meranie &m, const QString &S) const
{
    QHash<QString, double> &sirky = m.pamat->sirky;
    auto it = sirky.constFind(S);
    if (it == sirky.constEnd()) {
        // A full cache is emptied whole; the iterator is then invalid, but the insert below
        // replaces it.
        if (sirky.size() >= kNajviacSirok)
            sirky.clear();
        it = sirky.insert(S, m.pamat->metrika.horizontalAdvance(S));
    }
    return *it * m.nasobok;
}

double TlacovePlatno::sirka_textu(const QString &S) const
{
    return sirka_px(meranie(), S) / PixelsPerMmX;
}

void TlacovePlatno::zaznamenaj(Kresba k) const
{
    if (zaznam)
        zaznam->push_back(std::move(k));
}

void TlacovePlatno::kresli_text(int x, double Y, const QString &S, const Meranie &m)
{
    const int y = pxY(Y);
    // An empty text leaves no record entry, which vypis_text_po has to allow for.
    if (S.isEmpty())
        return;
    const double w = sirka_px(m, S);
    if (List_Strany) {
        QPainter &p = *List_Strany;
        p.save();
        p.setFont(pismo_pre_zariadenie(m));
        p.setPen(Font.Color);
        p.setBrush(Qt::NoBrush);
        // The origin moves to the text's corner first, so that the rotation turns about that
        // corner and not about the page's.
        p.translate(x, y);
        // Escapement turns the text counter-clockwise about its corner.
        if (Font.Escapement != 0)
            p.rotate(-Font.Escapement / 10.0);
        // Qt places text by its baseline, so the ascent brings the top of the text to Y.
        p.drawText(QPointF(0, m.ascent), S);
        p.restore();
    }
    Kresba k;
    k.druh = Kresba::Druh::Text;
    // The left edge is recorded after rounding to pixels: at 4 pixels per mm, 10.1 mm becomes
    // pixel 40 and is recorded as 10.0.
    k.x1 = x / PixelsPerMmX;
    k.y1 = Y;
    k.x2 = (x + w) / PixelsPerMmX;
    k.y2 = Y + m.vyska / PixelsPerMmY;
    k.text = S;
    k.styl = Font.Style;
    k.velkost = Font.Size;
    k.farba = Font.Color;
    zaznamenaj(std::move(k));
}

void TlacovePlatno::vypis_text(double X, double Y, const QString &S)
{
    m_stylStetca = Qt::NoBrush;
    kresli_text(pxX(X), Y, S, meranie());
}

void TlacovePlatno::vypis_text_pravo(double X, double Y, const QString &S)
{
    // Fixed pitch is asked for; Liberation Sans has figures of one width,
    // so amounts line up in the face itself.
    Font.FixedPitch = true;
    m_stylStetca = Qt::NoBrush;
    const Meranie m = meranie();
    // At 4 pixels per mm, X = 150 and a text 60 pixels wide start at 170 * 4 - 60 = 620.
    kresli_text(na_pixely((X + 20) * PixelsPerMmX - sirka_px(m, S)), Y, S, m);
}

void TlacovePlatno::vypis_text_stred(double X, double Y, const QString &S)
{
    m_stylStetca = Qt::NoBrush;
    const Meranie m = meranie();
    kresli_text(na_pixely(X * PixelsPerMmX - sirka_px(m, S) / 2), Y, S, m);
}

void TlacovePlatno::vypis_text_uhol(double X, double Y, const QString &S, int uholX)
{
    (void)uholX; // the orientation follows the escapement on this surface
    // 900 tenths are 90 degrees; later texts are turned as well until NastavFont sets 0 again or
    // NastavFont2 replaces the font.
    Font.Escapement = 900;
    vypis_text(X, Y, S);
}

void TlacovePlatno::vypis_text_po(double X, double Y, const QString &S, double XMax)
{
    m_stylStetca = Qt::NoBrush;
    const Meranie m = meranie();
    const int x = pxX(X);
    // Free space in canvas pixels; dividing by nasobok below turns it into reference pixels, the
    // scale metrika measures in. From 10 to 60 mm at 4 pixels per mm it is 200 pixels, or 10000 at
    // a factor of 0.02.
    const double volne = XMax * PixelsPerMmX - x;
    QString t = S;
    if (sirka_px(m, S) > volne)
        t = m.pamat->metrika.elidedText(S, Qt::ElideRight, std::max(0.0, volne / m.nasobok));
    kresli_text(x, Y, t, m);
    // The last entry is this text only if kresli_text recorded one. With an empty t it would be
    // some earlier operation, or none at all.
    if (t != S && zaznam && !t.isEmpty())
        zaznam->back().cely = S;
}

void TlacovePlatno::vypis_text_stred_v(double X, double Y, const QString &S, double XMin,
                                       double XMax)
{
    m_stylStetca = Qt::NoBrush;
    const Meranie m = meranie();
    // Only the width of the column is checked, so the text stays inside XMin..XMax when X is the
    // middle, such as 70 for 50 to 90.
    const double volne = (XMax - XMin) * PixelsPerMmX;
    QString t = S;
    if (sirka_px(m, S) > volne)
        t = m.pamat->metrika.elidedText(S, Qt::ElideRight, std::max(0.0, volne / m.nasobok));
    kresli_text(na_pixely(X * PixelsPerMmX - sirka_px(m, t) / 2), Y, t, m);
}

void TlacovePlatno::NastavFont(const QString &Name, TFontStyles Style, int Size)
{
    m_stylStetca = Qt::NoBrush;
    Font.Name = Name;
    Font.Style = Style;
    Font.Size = Size;
    // Undoes what vypis_text_pravo and vypis_text_uhol leave in the font. Color is not touched and
    // carries over.
    Font.FixedPitch = false;
    Font.Escapement = 0;
}

void TlacovePlatno::TextXY_Font(double X, double Y, const QString &S, const QString &Name,
                                TFontStyles Style, int Size)
{
    NastavFont(Name, Style, Size);
    vypis_text(X, Y, S);
}

void TlacovePlatno::Kresli_Ciaru(double X1, double Y1, double X2, double Y2,
                                 const QColor &farba_pera)
{
    // Converted even without a painter, so a position out of range throws in a layout pass too.
    const int x1 = pxX(X1), y1 = pxY(Y1), x2 = pxX(X2), y2 = pxY(Y2);
    if (List_Strany) {
        // A pen of width 0 is one pixel wide on any surface, whatever the scale.
        List_Strany->setPen(QPen(farba_pera, 0));
        List_Strany->drawLine(x1, y1, x2, y2);
        List_Strany->setPen(QPen(Qt::black, 0));
    }
    zaznamenaj({Kresba::Druh::Ciara, X1, Y1, X2, Y2, {}, {}, 0, farba_pera, {}});
}

void TlacovePlatno::Obdlznik(double X1, double Y1, double X2, double Y2, const QColor &farba_pera)
{
    const int x1 = pxX(X1), y1 = pxY(Y1), x2 = pxX(X2), y2 = pxY(Y2);
    if (List_Strany) {
        // The toolkit's rectangle covers X1..X2-1 and Y1..Y2-1 pixels.
        List_Strany->setPen(QPen(farba_pera, 0));
        List_Strany->setBrush(m_stylStetca == Qt::NoBrush ? QBrush()
                                                          : QBrush(m_stetec, m_stylStetca));
        // An outlined QRect covers one pixel more than its width, hence the extra 1: from 40 to 80
        // the width is 39 and pixels 40 to 79 are covered.
        List_Strany->drawRect(QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1)));
        List_Strany->setPen(QPen(Qt::black, 0));
    }
    // An invalid colour in the record marks a rectangle without a fill.
    zaznamenaj({Kresba::Druh::Obdlznik,
                X1,
                Y1,
                X2,
                Y2,
                {},
                {},
                0,
                m_stylStetca == Qt::NoBrush ? QColor() : m_stetec,
                {}});
}

void TlacovePlatno::Obdlznik_vypln(double X1, double Y1, double X2, double Y2,
                                   const QColor &farba_pera, const QColor &farba_vypln,
                                   Qt::BrushStyle styl_vyplne)
{
    m_stetec = farba_vypln;
    m_stylStetca = styl_vyplne;
    Obdlznik(X1, Y1, X2, Y2, farba_pera);
    // The fill lasts for one rectangle; a later Obdlznik draws just its outline.
    m_stylStetca = Qt::NoBrush;
    if (List_Strany)
        List_Strany->setBrush(Qt::NoBrush);
}

void TlacovePlatno::Vykresli_Obrazok(const QImage &OBR1, double X1, double Y1, double X2, double Y2,
                                     const QString &meno)
{
    const int x1 = pxX(X1), y1 = pxY(Y1), x2 = pxX(X2), y2 = pxY(Y2);
    R_Obrazok = QRect(QPoint(x1, y1), QPoint(x2, y2));
    // A null picture paints nothing but is still recorded with its place and name.
    if (List_Strany && !OBR1.isNull())
        List_Strany->drawImage(QRect(x1, y1, x2 - x1, y2 - y1), OBR1);
    zaznamenaj({Kresba::Druh::Obrazok, X1, Y1, X2, Y2, meno, {}, 0, {}, {}});
}

void TlacovePlatno::Vykresli_Obrazok_priehladny(const QImage &OBR1, double X1, double Y1, double X2,
                                                double Y2, const QString &meno)
{
    QImage obr = OBR1;
    if (!obr.isNull()) {
        // Four bytes per pixel with alpha, as the QRgb cast below needs; the caller's picture is
        // not changed.
        obr = obr.convertToFormat(QImage::Format_ARGB32);
        // Read after the conversion, so it compares exactly with the pixels. Every pixel of this
        // colour becomes transparent, also inside the motif.
        const QRgb priehladna = obr.pixel(0, obr.height() - 1);
        for (int y = 0; y < obr.height(); ++y) {
            auto *riadok = reinterpret_cast<QRgb *>(obr.scanLine(y));
            for (int x = 0; x < obr.width(); ++x)
                if (riadok[x] == priehladna)
                    riadok[x] = 0;
        }
    }
    Vykresli_Obrazok(obr, X1, Y1, X2, Y2, meno);
}

void TlacovePlatno::InitParameters(const QPaintDevice &tlaciaren)
{
    // A surface 840 pixels wide gives 840 / 210 = 4 pixels per mm.
    PixelsPerMmX = tlaciaren.width() / 210.0;
    PixelsPerMmY = tlaciaren.height() / 297.0;
}

void zacni_strany(QPainter &p, QPaintDevice &zariadenie)
{
    if (!p.begin(&zariadenie))
        throw std::runtime_error("tlačiareň alebo súbor nie je pripravený");
    // Set after begin, because begin resets the painter's settings.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

} // namespace fumora
