#pragma once

// The output device for paper and drawings: the drawers' picture as shapes, for a painter on
// a vector paint device (an SVG generator, a PDF writer, a printer) that scales it to any size
// without showing pixels.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plot/ubaseoutput.h"
#include "plot/utextcache.h"

// Draws what a bitmap device draws, at the same places, as strokes, rectangles, paths and
// text instead of pixels. Coordinates are the drawers' pixels, and a pixel (X, Y) is the unit
// square from (X, Y) to (X + 1, Y + 1) of the painter; whoever owns the painter maps them onto
// the page with the painter's transform. Lines are end-exclusive like the bitmap's: a line
// is one pixel wide along the centres of the pixels that the bitmap fills, from the edge of
// its first pixel to the edge of the pixel it leaves out, and dashed and dotted lines have
// their runs where the bitmap has them. Text is measured as the bitmap measures it, so that
// drawers lay labels out alike, and drawn as text.
//
// Nothing reaches the painter until Flush: the shapes are gathered by colour, and a shape
// joins an earlier group of its colour when nothing drawn after that group overlaps it, so
// that a picture becomes a few groups of many shapes rather than one group per shape, with
// what covers what unchanged. A new device starts with a black pen, a white solid brush and
// the application's font; it has no pixels and copies nothing to another canvas.
class TVectorOutput : public TBaseOutput {
public:
    // Canvas must be active; it is not owned and must outlive the device or its Flush.
    TVectorOutput(QPainter* Canvas, int32_t Width, int32_t Height);
    // Flushes what is left.
    ~TVectorOutput() override;

    TColor GetBrushColor() const override;
    void SetBrushColor(TColor Color) override;
    TColor GetPenColor() const override;
    void SetPenColor(TColor Color) override;
    const QFont* GetFont() const override;
    void SetFont(const QFont& Font) override;
    void SetBrushStyle(uint8_t Style) override;
    void SetLineStyle(int32_t Style) override;
    void MoveTo(int32_t X, int32_t Y) override;
    void LineTo(int32_t X, int32_t Y) override;
    void Clear() override;
    // Draws Source's picture onto the painter, after everything drawn so far.
    void CopyFrom(const TRect& R, const TBaseOutput& Source, int32_t XSrc, int32_t YSrc) override;
    void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
    void Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
             int32_t Y4) override;
    void Triangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3) override;
    void FillTriangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                      int32_t Y3) override;
    int32_t TextWidth(const QString& Text) const override;
    int32_t TextHeight(const QString& Text) const override;
    void TextOut(int32_t X, int32_t Y, const QString& Text) override;
    void FillRect(const TRect& R, TColor Color) override;

    // Hands everything drawn so far to the painter, in groups, and starts afresh.
    void Flush();

    // Where the next LineTo starts, in canvas pixels (Area's corner included).
    QPoint PenPos() const { return FPenPos; }

private:
    enum class TKind : uint8_t {
        // Solid one-pixel lines, gathered into polylines.
        Lines,
        // Rectangles filled without an outline.
        Rects,
        Texts,
        // Ellipses and arcs, drawn with the pen's own style.
        Outlines,
        // Closed shapes filled with one colour and outlined in another.
        Shapes,
    };
    // What the shapes of a group share.
    struct TStyle {
        TKind Kind;
        // The pen's colour; a fill colour for rectangles, the text colour for texts.
        TColor Color;
        // The fill colour of shapes.
        TColor Fill = 0;
        // The pen style of outlines and shapes (solid or none), solid otherwise.
        Qt::PenStyle Pen = Qt::SolidLine;
        // An index into FFonts for texts, −1 otherwise.
        int32_t Font = -1;
        friend bool operator==(const TStyle&, const TStyle&) = default;
    };
    struct TText {
        QPointF Baseline;
        QString Text;
    };
    // A polyline of the canvas pen: the pixels its segments start and end at (a segment cut at
    // the canvas's edge ends where it was cut), and where its stroke starts and ends.
    struct TLine {
        QPolygonF Points;
        QPointF Head;
        QPointF Tail;
        // Whether a segment from its last point may continue it.
        bool Open = true;
    };
    // Shapes of one style, drawn in one go.
    struct TGroup {
        TStyle Style;
        std::vector<TLine> Lines;
        std::vector<QRect> Rects;
        std::vector<TText> Texts;
        std::vector<QRectF> Ellipses;
        QPainterPath Path;
        // The pixels each shape covers, and all of them, for the test of what overlaps.
        std::vector<QRect> Boxes;
        QRect Bounds;
    };

    QPoint Offset(int32_t X, int32_t Y) const;
    QRect Canvas() const { return {0, 0, Width(), Height()}; }
    TGroup& GroupFor(const TStyle& Style, const QRect& Box);
    static bool Overlaps(const TGroup& Group, const QRect& Box);
    bool OverlapsAfter(size_t Group, const QRect& Box) const;
    void AddSegment(QPoint From, QPoint To);
    void AddRect(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom, TColor Color);
    TGroup* OutlineGroup(const QRectF& Shape);
    int32_t FontIndex();
    void UseMeasureFont();
    void DrawGroup(const TGroup& Group);
    QFont PainterFont(const QFont& Font) const;

    QPainter* FCanvas;
    // Text is measured on an image, as the bitmap device measures it.
    QImage FMeasureImage;
    QPainter FMeasurePainter;
    mutable TTextCache FText;

    QPoint FPenPos;
    TColor FCanvasPenColor = 0;
    Qt::PenStyle FCanvasPenStyle = Qt::SolidLine;
    TColor FCanvasBrushColor = 0x00FFFFFF;
    bool FCanvasBrushSolid = true;
    QFont FFont;
    // The fonts texts were drawn in; FFontIndex is FFont's, or −1 until a text needs it.
    std::vector<QFont> FFonts;
    int32_t FFontIndex = -1;

    std::vector<TGroup> FGroups;
    // The polyline that the next segment may continue: the last shape gathered, when it is one.
    bool FLineOpen = false;
    size_t FOpenGroup = 0;
};
