#pragma once

// The canvas device: drawing on a painter, in device pixels.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QSize>

#include <array>
#include <cstddef>
#include <cstdint>

#include "plot/ubaseoutput.h"
#include "plot/utextcache.h"

// Draws on a painter it does not own, in device pixels (the painter is not transformed).
// The canvas state (pen colour and style, brush colour and style, font, pen position) lives
// in the device and reaches the painter right before the painter draws with it. Lines and
// rectangles are end-exclusive: the device rasterises lines itself, one pixel per step along
// the longer axis, the end point left out; nothing but text is antialiased. On an image with a
// device pixel ratio above 1 the painter's coordinates stay the drawers' pixels, each one the
// ratio's square of device pixels (see PixelScale).
class TCanvasOutput : public TBaseOutput {
public:
    // Canvas must be an active painter; its pen and brush colours and font become the
    // canvas state.
    TCanvasOutput(QPainter* Canvas, int32_t Width, int32_t Height);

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
    // Copies from the painter's image; a painter on anything else has nothing to copy.
    void CopyToCanvas(const TRect& R, QPainter& Dest, int32_t XSrc, int32_t YSrc) const override;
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

    // Where the next LineTo starts, in canvas pixels (Area's corner included).
    QPoint PenPos() const { return FPenPos; }
    // The painter's device pixel ratio, to the nearest whole number of at least 1: a painter
    // on an image with a ratio of 2 draws every canvas pixel as 2 × 2 of the image's.
    int32_t PixelScale() const override { return FScale; }

protected:
    // For a device that creates its painter after construction and then calls AdoptCanvas.
    TCanvasOutput(int32_t Width, int32_t Height);
    // Takes the painter's colours and font as the canvas state and sets the painter up.
    void AdoptCanvas(QPainter* Canvas);
    // Sets a painter up again after it was begun anew on another image of the device.
    void ResumeCanvas();
    // For a device whose painter draws on an RGB32 image that it alone owns: solid fills then
    // write that image's pixels themselves, the same pixels the painter would give at a
    // fraction of its cost. The painter must never be clipped, transformed or given another
    // composition mode while the pixels are in use; null goes back to the painter.
    void UseDirectPixels(uchar* Pixels, qsizetype BytesPerLine);

    QPainter* FCanvas = nullptr;

private:
    struct TPenSlot {
        TColor Color = 0;
        Qt::PenStyle Style = Qt::SolidLine;
        QPen Pen;
    };
    struct TBrushSlot {
        TColor Color = 0;
        QBrush Brush;
    };

    // A fill colour worked out once for the painter and for the device's own pixels, which
    // take it only when it is opaque.
    struct TFillColor {
        QColor Color;
        QRgb Pixel = 0;
        bool Opaque = false;
    };

    QPoint Offset(int32_t X, int32_t Y) const;
    static TFillColor FillColorOf(const QColor& Color);
    void FillCanvasRect(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom,
                        const TFillColor& Fill);
    void FillPixels(const QRect& R, QRgb Pixel);
    void DrawSegment(QPoint From, QPoint To);
    void FillLinePixels(QPoint From, QPoint To, const TFillColor& Fill);
    void DrawPatternedLine(QPoint S, QPoint E);
    bool BoxMeetsCanvas(const QRect& Box) const;
    const QPen& PenFor(TColor Color, Qt::PenStyle Style);
    const QBrush& BrushFor(TColor Color);
    void UseCanvasFont();

    QPoint FPenPos;
    // In canvas pixels, which are FScale × FScale of the device's own.
    QSize FCanvasSize;
    int32_t FScale = 1;
    uchar* FPixels = nullptr;
    qsizetype FBytesPerLine = 0;
    TColor FCanvasPenColor = 0;
    TFillColor FCanvasPenFill;
    Qt::PenStyle FCanvasPenStyle = Qt::SolidLine;
    TColor FCanvasBrushColor = 0;
    Qt::BrushStyle FCanvasBrushStyle = Qt::SolidPattern;
    QFont FFont;
    // Measures and draws in the canvas font; measuring is const to drawers.
    mutable TTextCache FText;
    // Qt objects are built once per colour and reused, so that switching between the colours
    // of a picture allocates nothing.
    std::array<TPenSlot, 32> FPens;
    size_t FPenCount = 0;
    size_t FNextPen = 0;
    std::array<TBrushSlot, 8> FBrushes;
    size_t FBrushCount = 0;
    size_t FNextBrush = 0;
};
