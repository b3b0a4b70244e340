#pragma once

// Output devices: the only way drawers draw. Coordinates are device pixels relative
// to the top-left corner of Area; a canvas device adds Area's corner before drawing.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "plot/ucolors.h"
#include "plot/utextcache.h"

// Pixel arithmetic is done in 64 bits where it may leave int32; the result is held at the
// int32 limits, far outside any canvas, instead of wrapping round.
inline int32_t SaturateToInt32(int64_t Value) {
    return static_cast<int32_t>(std::clamp<int64_t>(Value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The largest number of device pixels a device draws for one pixel of its drawers, either way.
inline constexpr int32_t MaxPixelScale = 4;

// Right and Bottom lie just outside the rectangle: (0, 0, 10, 10) covers 10 × 10 pixels.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// Line styles of SetLineStyle; other values are stored but leave the pen as it is.
enum TLineStyle : int32_t {
    LineSolid = 0,
    LineDash = 1,
    LineDot = 2,
    LineDashDot = 3,
    LineDashDotDot = 4,
};

// Brush styles of SetBrushStyle.
enum TBrushStyle : uint8_t {
    BrushSolid = 0,
    BrushClear = 1,
};

class TBaseOutput {
public:
    TBaseOutput(int32_t Width, int32_t Height);
    virtual ~TBaseOutput() = default;
    TBaseOutput(const TBaseOutput&) = delete;
    TBaseOutput& operator=(const TBaseOutput&) = delete;

    virtual TColor GetBrushColor() const;
    virtual void SetBrushColor(TColor Color);
    virtual TColor GetPenColor() const;
    virtual void SetPenColor(TColor Color);
    // Null on a device without a canvas.
    virtual const QFont* GetFont() const;
    virtual void SetFont(const QFont& Font);
    virtual void SetBrushStyle(uint8_t Style);
    virtual void SetLineStyle(int32_t Style);
    virtual void MoveTo(int32_t X, int32_t Y);
    // Draws from the pen position to (X, Y), leaving the end point itself unpainted.
    virtual void LineTo(int32_t X, int32_t Y);
    // Sizes are taken as unsigned 16-bit values; Area stays as it is.
    virtual void SetSize(int32_t Width, int32_t Height);
    // Device pixels per pixel that drawers see, 1 .. MaxPixelScale. A device with pixels of
    // its own draws every pixel of its drawers as Scale × Scale of its own, and text in a
    // font Scale times as fine, so that the picture is the same picture, only sharper; a
    // device without pixels of its own keeps 1. Sizes, positions and text metrics stay in
    // the drawers' pixels. Another scale throws EOutofRange and changes nothing.
    virtual void SetPixelScale(int32_t Scale);
    virtual int32_t PixelScale() const { return 1; }
    // Fills Area with the brush colour.
    virtual void Clear();
    // Copies R.Right × R.Bottom pixels from (XSrc, YSrc) of this device to (R.Left, R.Top)
    // of Dest: the last two fields of R are a width and a height.
    virtual void CopyToCanvas(const TRect& R, QPainter& Dest, int32_t XSrc, int32_t YSrc) const;
    virtual void CopyFrom(const TRect& R, const TBaseOutput& Source, int32_t XSrc, int32_t YSrc);
    virtual void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    virtual void Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                     int32_t X4, int32_t Y4);
    virtual void Triangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3);
    virtual void FillTriangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                              int32_t Y3);
    virtual int32_t TextWidth(const QString& Text) const;
    virtual int32_t TextHeight(const QString& Text) const;
    // (X, Y) is the top-left corner of the text.
    virtual void TextOut(int32_t X, int32_t Y, const QString& Text);
    // Fills R (end-exclusive) with Color. A canvas keeps Color as its brush colour
    // afterwards; the device's own brush colour and the brush style stay as they are.
    virtual void FillRect(const TRect& R, TColor Color) = 0;

    // The device's size in pixels, as last set.
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    // The style last passed to SetLineStyle, also one that left the pen as it was.
    int32_t LineStyle() const { return FLineStyle; }
    // The style last passed to SetBrushStyle.
    uint8_t BrushStyle() const { return FBrushStyle; }

    // The drawing rectangle in device pixels. The device's owner sets it before each group of
    // drawers paints; the device itself changes it only in its constructor.
    const TRect& Area() const { return FArea; }
    void SetArea(const TRect& R) { FArea = R; }
    int32_t AreaWidth() const { return FArea.Right - FArea.Left; }
    int32_t AreaHeight() const { return FArea.Bottom - FArea.Top; }

    // Colour of the text that TextOut draws (a Qt font has no colour of its own); black at start.
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor Color) { FFontColor = Color; }

protected:
    // Scale itself; throws EOutofRange for one outside 1 .. MaxPixelScale.
    static int32_t CheckPixelScale(int32_t Scale);

private:
    int32_t FLineStyle = LineSolid;
    int32_t FWidth;
    int32_t FHeight;
    TColor FBrushColor = 0;
    TColor FPenColor = 0;
    uint8_t FBrushStyle = BrushSolid;
    TRect FArea;
    TColor FFontColor = 0;
};

// Saves parts of a device's state and puts them back, in the order of TPart, when it goes out
// of scope: a drawer that changes them for its own drawing leaves them as it found them
// however it returns. Parts not asked for stay as the drawer left them.
class TOutputState {
public:
    enum TPart : uint8_t {
        PenColor = 1,
        LineStyle = 2,
        BrushColor = 4,
        BrushStyle = 8,
        // The font and the text colour; a device without a font keeps only the colour.
        Font = 16,
        All = 31,
    };

    explicit TOutputState(TBaseOutput& Output, uint8_t Parts = All);
    ~TOutputState();
    TOutputState(const TOutputState&) = delete;
    TOutputState& operator=(const TOutputState&) = delete;

private:
    TBaseOutput& FOutput;
    uint8_t FParts;
    TColor FPenColor = 0;
    int32_t FLineStyle = LineSolid;
    TColor FBrushColor = 0;
    uint8_t FBrushStyle = BrushSolid;
    std::optional<QFont> FFont;
    TColor FFontColor = 0;
};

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

// A canvas device over an RGB32 image that it owns and resizes. A new image is white, and
// the canvas starts with a white solid brush, a black pen and the application font.
class TBitmapOutput : public TCanvasOutput {
public:
    // Scale is the pixel scale (see SetPixelScale): the image is Scale times the size.
    TBitmapOutput(int32_t Width, int32_t Height, int32_t Scale = 1);
    ~TBitmapOutput() override;

    // At least 1 × 1 pixels, so that the painter always has a surface; otherwise
    // Width() × Height() times the pixel scale, with the pixel scale as its device pixel ratio.
    const QImage& Bitmap() const;
    // Keeps the picture in the top-left corner; new parts are white. Throws std::bad_alloc
    // when the image cannot be had, leaving the device as it was.
    void SetSize(int32_t Width, int32_t Height) override;
    // A new scale starts a new, white image of the same size in drawers' pixels; the canvas
    // state (colours, styles, font, pen position) stays. Throws std::bad_alloc as SetSize.
    void SetPixelScale(int32_t Scale) override;

private:
    void UseImage(QImage Image);
    void UseOwnPixels();

    QImage FBitmap;
    QPainter FPainter;
};

// The one place where a colour of the kit becomes a Qt colour; the top byte is ignored.
QColor ToQColor(TColor Color);
// And back, for colours read from a painter.
TColor FromQColor(const QColor& Color);
