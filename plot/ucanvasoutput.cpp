// The canvas device: its state, handed to the painter only when the painter draws, and its
// fills, figures, text and block copies. Its lines are in ucanvaslines.cpp.

#include "plot/ucanvasoutput.h"

#include "plot/ucanvasgeometry.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Pixels in a row up to which a fill writes the pixels itself rather than through the painter.
constexpr int MaxDirectFillWidth = 32;

}  // namespace

// ---------------------------------------------------------------------------------------
// TCanvasOutput: set-up and canvas state.

TCanvasOutput::TCanvasOutput(QPainter* Canvas, int32_t Width, int32_t Height)
    : TBaseOutput(Width, Height) {
    AdoptCanvas(Canvas);
}

TCanvasOutput::TCanvasOutput(int32_t Width, int32_t Height) : TBaseOutput(Width, Height) {}

void TCanvasOutput::AdoptCanvas(QPainter* Canvas) {
    FCanvas = Canvas;
    const QPen& Pen = FCanvas->pen();
    FCanvasPenColor = FromQColor(Pen.color());
    FCanvasPenFill = FillColorOf(ToQColor(FCanvasPenColor));
    FCanvasPenStyle = Pen.style();
    const QBrush& Brush = FCanvas->brush();
    FCanvasBrushColor = FromQColor(Brush.color());
    FCanvasBrushStyle = Brush.style() == Qt::NoBrush ? Qt::NoBrush : Qt::SolidPattern;
    FFont = FCanvas->font();
    ResumeCanvas();
}

void TCanvasOutput::ResumeCanvas() {
    FCanvas->setRenderHints(FCanvas->renderHints(), false);
    FCanvas->setRenderHint(QPainter::TextAntialiasing);
    const QPaintDevice* Device = FCanvas->device();
    const int32_t Scale = std::clamp<int32_t>(int32_t(std::lround(Device->devicePixelRatio())), 1,
                                              MaxPixelScale);
    if (Scale != FScale) {
        // The pens' widths follow the scale.
        FPenCount = 0;
        FNextPen = 0;
        FScale = Scale;
    }
    FCanvasSize = QSize(Device->width() / FScale, Device->height() / FScale);
    FText.PainterReset();
    UseCanvasFont();
}

// Lines and fills stay aliased, but text is antialiased: aliased glyphs under full hinting
// are blocky and unevenly spaced ("De c"). Hinting only across the baseline keeps every
// glyph at its designed advance, so a label is spaced as its font means it to be.
void TCanvasOutput::UseCanvasFont() {
    FText.UseFont(*FCanvas, FFont, QFont::PreferAntialias, QFont::PreferVerticalHinting);
}

TColor TCanvasOutput::GetBrushColor() const {
    return FCanvasBrushColor;
}

void TCanvasOutput::SetBrushColor(TColor Color) {
    TBaseOutput::SetBrushColor(Color);
    FCanvasBrushColor = Color;
}

TColor TCanvasOutput::GetPenColor() const {
    return FCanvasPenColor;
}

void TCanvasOutput::SetPenColor(TColor Color) {
    TBaseOutput::SetPenColor(Color);
    if (Color == FCanvasPenColor)
        return;
    FCanvasPenColor = Color;
    FCanvasPenFill = FillColorOf(ToQColor(Color));
}

const QFont* TCanvasOutput::GetFont() const {
    return &FFont;
}

void TCanvasOutput::SetFont(const QFont& Font) {
    if (Font == FFont)
        return;
    FFont = Font;
    UseCanvasFont();
}

void TCanvasOutput::SetBrushStyle(uint8_t Style) {
    TBaseOutput::SetBrushStyle(Style);
    if (Style == BrushSolid)
        FCanvasBrushStyle = Qt::SolidPattern;
    else if (Style == BrushClear)
        FCanvasBrushStyle = Qt::NoBrush;
}

void TCanvasOutput::SetLineStyle(int32_t Style) {
    TBaseOutput::SetLineStyle(Style);
    PenStyleOf(Style, FCanvasPenStyle);
}

// Pens and brushes are kept per colour: building a Qt pen or brush allocates, handing over
// one that exists only shares it.
const QPen& TCanvasOutput::PenFor(TColor Color, Qt::PenStyle Style) {
    for (size_t I = 0; I < FPenCount; ++I) {
        if (FPens[I].Color == Color && FPens[I].Style == Style)
            return FPens[I].Pen;
    }
    TPenSlot& Slot = FPens[FNextPen];
    FNextPen = (FNextPen + 1) % FPens.size();
    FPenCount = std::min(FPenCount + 1, FPens.size());
    // Width 0 is Qt's one-pixel cosmetic pen; on a finer device a pen one canvas pixel wide
    // keeps figures as thick as the lines the device draws itself.
    const int Width = FScale == 1 ? 0 : 1;
    Slot = {Color, Style, QPen(QBrush(ToQColor(Color)), Width, Style, Qt::FlatCap, Qt::MiterJoin)};
    return Slot.Pen;
}

const QBrush& TCanvasOutput::BrushFor(TColor Color) {
    for (size_t I = 0; I < FBrushCount; ++I) {
        if (FBrushes[I].Color == Color)
            return FBrushes[I].Brush;
    }
    TBrushSlot& Slot = FBrushes[FNextBrush];
    FNextBrush = (FNextBrush + 1) % FBrushes.size();
    FBrushCount = std::min(FBrushCount + 1, FBrushes.size());
    Slot = {Color, QBrush(ToQColor(Color))};
    return Slot.Brush;
}

// ---------------------------------------------------------------------------------------
// TCanvasOutput: areas, figures and text.

void TCanvasOutput::UseDirectPixels(uchar* Pixels, qsizetype BytesPerLine) {
    FPixels = Pixels;
    FBytesPerLine = BytesPerLine;
}

TCanvasOutput::TFillColor TCanvasOutput::FillColorOf(const QColor& Color) {
    const QRgb Pixel = Color.rgba();
    return {Color, Pixel, qAlpha(Pixel) == 255};
}

// End-exclusive rectangle in canvas pixels, cut to the canvas so that no size overflows.
// A narrow opaque fill (a bar, a marker, the box behind a label) goes straight into the
// device's own pixels when it has them, sparing the painter's fixed cost per call; wide fills
// stay with the painter, whose row fill is faster than a plain loop.
void TCanvasOutput::FillCanvasRect(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom,
                                   const TFillColor& Fill) {
    Left = std::max<int64_t>(Left, 0);
    Top = std::max<int64_t>(Top, 0);
    Right = std::min<int64_t>(Right, FCanvasSize.width());
    Bottom = std::min<int64_t>(Bottom, FCanvasSize.height());
    if (Right <= Left || Bottom <= Top)
        return;
    const QRect Box(int(Left), int(Top), int(Right - Left), int(Bottom - Top));
    if (FPixels && Fill.Opaque && Box.width() <= MaxDirectFillWidth)
        FillPixels(Box, Fill.Pixel);
    else
        FCanvas->fillRect(Box, Fill.Color);
}

// An RGB32 pixel holds an opaque colour as 0xFFRRGGBB, which is what the painter stores.
// A one-pixel column, common among thin bars, needs no row copies. R is in canvas pixels.
void TCanvasOutput::FillPixels(const QRect& Box, QRgb Pixel) {
    const QRect R(Box.topLeft() * FScale, Box.size() * FScale);
    uchar* Line = FPixels + R.top() * FBytesPerLine;
    QRgb* First = reinterpret_cast<QRgb*>(Line) + R.left();
    if (R.width() == 1) {
        for (int Y = 0; Y < R.height(); ++Y, Line += FBytesPerLine)
            reinterpret_cast<QRgb*>(Line)[R.left()] = Pixel;
        return;
    }
    std::fill_n(First, R.width(), Pixel);
    for (int Y = 1; Y < R.height(); ++Y) {
        Line += FBytesPerLine;
        std::memcpy(reinterpret_cast<QRgb*>(Line) + R.left(), First, size_t(R.width()) * 4);
    }
}

void TCanvasOutput::FillRect(const TRect& R, TColor Color) {
    // Filling goes through the canvas brush, which keeps the fill colour afterwards; the
    // device's own brush colour and the brush style stay as they were.
    FCanvasBrushColor = Color;
    FillCanvasRect(int64_t(R.Left) + Area().Left, int64_t(R.Top) + Area().Top,
                   int64_t(R.Right) + Area().Left, int64_t(R.Bottom) + Area().Top,
                   FillColorOf(ToQColor(Color)));
}

void TCanvasOutput::Clear() {
    FCanvasBrushStyle = Qt::SolidPattern;
    FillCanvasRect(Area().Left, Area().Top, Area().Right, Area().Bottom,
                   FillColorOf(ToQColor(GetBrushColor())));
}

bool TCanvasOutput::BoxMeetsCanvas(const QRect& Box) const {
    return Box.right() >= 0 && Box.bottom() >= 0 && Box.left() < FCanvasSize.width() &&
           Box.top() < FCanvasSize.height();
}

namespace {

// The painter's outline of a QRect runs one pixel right of and below it, so an end-exclusive
// box (X1, Y1, X2, Y2) becomes a QRect one pixel smaller each way.
QRect OutlineBox(QPoint A, QPoint B) {
    const int Left = std::min(A.x(), B.x());
    const int Top = std::min(A.y(), B.y());
    const int64_t Width = int64_t(std::max(A.x(), B.x())) - Left - 1;
    const int64_t Height = int64_t(std::max(A.y(), B.y())) - Top - 1;
    if (Width < 0 || Height < 0)
        return {};
    return QRect(Left, Top, int(std::min<int64_t>(Width, std::numeric_limits<int>::max())),
                 int(std::min<int64_t>(Height, std::numeric_limits<int>::max())));
}

}  // namespace

void TCanvasOutput::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    SetPenColor(TBaseOutput::GetPenColor());
    FCanvasBrushStyle = Qt::NoBrush;
    const QRect Box = OutlineBox(Offset(X1, Y1), Offset(X2, Y2));
    if (Box.isNull() || !BoxMeetsCanvas(Box))
        return;
    FCanvas->setPen(PenFor(FCanvasPenColor, FCanvasPenStyle));
    FCanvas->setBrush(Qt::NoBrush);
    FCanvas->drawEllipse(Box);
}

// Counter-clockwise from the radial through (X3, Y3) to the radial through (X4, Y4); when
// both radials coincide the whole ellipse is drawn.
void TCanvasOutput::Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                        int32_t X4, int32_t Y4) {
    SetPenColor(TBaseOutput::GetPenColor());
    const QRect Box = OutlineBox(Offset(X1, Y1), Offset(X2, Y2));
    if (Box.isNull() || !BoxMeetsCanvas(Box))
        return;
    double Start = 0, Span = 0;
    ArcAngles(QRectF(Box), Offset(X3, Y3), Offset(X4, Y4), Start, Span);
    FCanvas->setPen(PenFor(FCanvasPenColor, FCanvasPenStyle));
    FCanvas->drawArc(Box, int(std::lround(Start)), int(std::lround(Span)));
}

// Each side leaves out its end, which the next side starts with: every corner is drawn once.
void TCanvasOutput::Triangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                             int32_t Y3) {
    const QPoint P1 = Offset(X1, Y1), P2 = Offset(X2, Y2), P3 = Offset(X3, Y3);
    DrawSegment(P1, P2);
    DrawSegment(P2, P3);
    DrawSegment(P3, P1);
}

// The painter fills the inside; the outline is then drawn like Triangle's over its edge.
void TCanvasOutput::FillTriangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                                 int32_t Y3) {
    const QPoint Corners[3] = {Offset(X1, Y1), Offset(X2, Y2), Offset(X3, Y3)};
    const QRect Bounds = QRect(Corners[0], Corners[0])
                             .united(QRect(Corners[1], Corners[1]))
                             .united(QRect(Corners[2], Corners[2]));
    if (FCanvasBrushStyle != Qt::NoBrush && BoxMeetsCanvas(Bounds)) {
        FCanvas->setPen(Qt::NoPen);
        FCanvas->setBrush(BrushFor(FCanvasBrushColor));
        FCanvas->drawPolygon(Corners, 3);
    }
    DrawSegment(Corners[0], Corners[1]);
    DrawSegment(Corners[1], Corners[2]);
    DrawSegment(Corners[2], Corners[0]);
}

int32_t TCanvasOutput::TextWidth(const QString& Text) const {
    return FText.Width(Text);
}

int32_t TCanvasOutput::TextHeight(const QString&) const {
    return FText.Height();
}

// The painter places text by its baseline, the device by its top-left corner. With a solid
// brush the text's box is filled with the brush colour first, so that text reads on any
// background; drawers that want none set a clear brush.
void TCanvasOutput::TextOut(int32_t X, int32_t Y, const QString& Text) {
    const QPoint P = Offset(X, Y);
    if (Text.isEmpty() || P.x() >= FCanvasSize.width() || P.y() >= FCanvasSize.height() ||
        int64_t(P.y()) + FText.Height() <= 0)
        return;
    const bool Solid = FCanvasBrushStyle == Qt::SolidPattern;
    const int Width = Solid || P.x() < 0 ? FText.Width(Text) : 0;
    if (P.x() < 0 && int64_t(P.x()) + Width <= 0)
        return;
    if (Solid) {
        FillCanvasRect(P.x(), P.y(), int64_t(P.x()) + Width, int64_t(P.y()) + FText.Height(),
                       FillColorOf(ToQColor(FCanvasBrushColor)));
    }
    FCanvas->setPen(PenFor(FontColor(), Qt::SolidLine));
    FText.Draw(*FCanvas, QPoint(P.x(), P.y() + FText.Ascent()), Text);
}

// ---------------------------------------------------------------------------------------
// TCanvasOutput: block copies.

void TCanvasOutput::CopyToCanvas(const TRect& R, QPainter& Dest, int32_t XSrc, int32_t YSrc) const {
    const QPaintDevice* Device = FCanvas->device();
    if (!Device || Device->devType() != QInternal::Image || R.Right <= 0 || R.Bottom <= 0)
        return;
    const QImage& Image = *static_cast<const QImage*>(Device);
    // The block in the image's own pixels; the image's ratio gives it its size in Dest.
    const QRect Block(QPoint(XSrc, YSrc) * FScale, QSize(R.Right, R.Bottom) * FScale);
    const QRect Source = Block.intersected(Image.rect());
    if (Source.isEmpty())
        return;
    const QPoint Target = QPoint(R.Left, R.Top) + (Source.topLeft() - Block.topLeft()) / FScale;
    const QPainter::CompositionMode Mode = Dest.compositionMode();
    Dest.setCompositionMode(QPainter::CompositionMode_Source);
    // Copying within one image goes through a copy of the block, so that overlapping source
    // and destination cannot smear.
    if (Dest.device() == Device)
        Dest.drawImage(Target, Image.copy(Source));
    else
        Dest.drawImage(Target, Image, Source);
    Dest.setCompositionMode(Mode);
}

void TCanvasOutput::CopyFrom(const TRect& R, const TBaseOutput& Source, int32_t XSrc,
                             int32_t YSrc) {
    Source.CopyToCanvas(R, *FCanvas, XSrc, YSrc);
}
