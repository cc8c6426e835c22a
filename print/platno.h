#pragma once

// The millimetre toolkit of the print window. Positions are millimetres on an
// A4 page (210 x 297 mm, X to the right and Y downwards from the top-left
// corner) and become pixels of whatever surface is drawn on, so one page
// procedure paints the preview image, a printer and a PDF alike.
//
// Without a painter nothing is painted, but every text is still measured and
// every operation recorded: the page engine lays out the pages it does not
// show this way, and tests read the layout from the record.

#include "tables/pubstrgrid.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace fumora {

class Prostredie;

// The canvas font.
struct Pismo
{
    QString Name = QStringLiteral("Arial");
    TFontStyles Style;
    int Size = 10; // points; pixels while font_velkost_pri is on
    QColor Color = Qt::black;
    bool FixedPitch = false;
    int Escapement = 0; // tenths of a degree
};

// One drawing operation as the page asked for it, in millimetres.
struct Kresba
{
    enum class Druh { Text, Ciara, Obdlznik, Obrazok };
    Druh druh = Druh::Text;
    // A text: its left edge, top, right edge and bottom as drawn.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text; // a text as drawn (shortened ones end with "…")
    TFontStyles styl;
    int velkost = 0;
    QColor farba; // a text's colour, a line's pen, a rectangle's fill
    QString cely; // a shortened text whole (for a tooltip); empty when drawn whole
};
using ZaznamStrany = std::vector<Kresba>;

class TlacovePlatno
{
public:
    // The surface drawn on; null: measure and record only.
    QPainter *List_Strany = nullptr;
    double PixelsPerMmX = 1;
    double PixelsPerMmY = 1;
    // Font sizes are pixel heights (the preview fitted to the window).
    bool font_velkost_pri = false;
    // Every operation is appended here while it is set.
    ZaznamStrany *zaznam = nullptr;
    // The run whose log hears of a missing font; may stay unset.
    const Prostredie *prostredie = nullptr;
    // Pixels of the picture being drawn.
    QRect R_Obrazok;
    Pismo Font;

    // Text with its top-left corner at (X, Y), on a clear background.
    void vypis_text(double X, double Y, const QString &S);
    // Text that ends at X + 20 mm.
    void vypis_text_pravo(double X, double Y, const QString &S);
    // Text centred on X.
    void vypis_text_stred(double X, double Y, const QString &S);
    // Text at 90 degrees; the rotated font stays on the canvas.
    void vypis_text_uhol(double X, double Y, const QString &S, int uholX);
    // vypis_text, shortened with "…" where it would reach XMax, so that a
    // long text never runs into the next column.
    void vypis_text_po(double X, double Y, const QString &S, double XMax);
    // vypis_text_stred within XMin..XMax.
    void vypis_text_stred_v(double X, double Y, const QString &S, double XMin, double XMax);

    void NastavFont(const QString &Name, TFontStyles Style, int Size);
    void NastavFont2(const Pismo &font_XX) { Font = font_XX; }
    void TextXY_Font(double X, double Y, const QString &S, const QString &Name, TFontStyles Style,
                     int Size);

    void Kresli_Ciaru(double X1, double Y1, double X2, double Y2, const QColor &farba_pera);
    // A rectangle with the current brush.
    void Obdlznik(double X1, double Y1, double X2, double Y2, const QColor &farba_pera);
    void Obdlznik_vypln(double X1, double Y1, double X2, double Y2, const QColor &farba_pera,
                        const QColor &farba_vypln, Qt::BrushStyle styl_vyplne = Qt::SolidPattern);
    // The picture stretched into the rectangle.
    void Vykresli_Obrazok(const QImage &OBR1, double X1, double Y1, double X2, double Y2,
                          const QString &meno = {});
    // The same for a bitmap whose bottom-left pixel's colour is transparent.
    void Vykresli_Obrazok_priehladny(const QImage &OBR1, double X1, double Y1, double X2, double Y2,
                                     const QString &meno = {});

    // Pixels per millimetre of a printer's page: its printable area stands
    // for the whole sheet.
    void InitParameters(const QPaintDevice &tlaciaren);

    // Millimetres to pixels, rounded half to even; std::range_error beyond
    // 32 bits.
    int pxX(double mm) const;
    int pxY(double mm) const;
    // Width of a text in the current font, in millimetres.
    double sirka_textu(const QString &S) const;

private:
    struct PamatPisma;
    struct Meranie
    {
        QFont pismo;    // sized for the reference device
        double ascent;  // pixels of the canvas
        double vyska;   // ascent + descent
        double nasobok; // canvas pixels per reference pixel
        PamatPisma *pamat = nullptr;
    };
    Meranie meranie() const;
    QFont pismo_pre_zariadenie(const Meranie &m) const;
    double sirka_px(const Meranie &m, const QString &S) const;
    // Draws at pixel x; records with the text's left edge there.
    void kresli_text(int x, double Y, const QString &S, const Meranie &m);
    void zaznamenaj(Kresba k) const;

    QColor m_stetec;
    Qt::BrushStyle m_stylStetca = Qt::NoBrush;
    // The reference fonts asked for so far, by name and style.
    struct Pamat;
    mutable std::shared_ptr<Pamat> m_pamat;
};

// Starts painting the pages on zariadenie, smoothed; throws when the printer
// or the file is not ready.
void zacni_strany(QPainter &p, QPaintDevice &zariadenie);

} // namespace fumora
