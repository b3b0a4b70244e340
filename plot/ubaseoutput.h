#pragma once

// The base of the output devices, the only way drawers draw: a device's state (colours,
// styles, font, drawing area) and the drawing calls, which the base itself ignores.
// Coordinates are device pixels relative to the top-left corner of Area; a canvas device
// adds Area's corner before drawing.

#include <QColor>
#include <QFont>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "plot/ucolors.h"

class QPainter;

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

// The one place where a colour of the kit becomes a Qt colour; the top byte is ignored.
QColor ToQColor(TColor Color);
// And back, for colours read from a painter.
TColor FromQColor(const QColor& Color);
