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
    const QPen& pen = FCanvas->pen();
    FCanvasPenColor = FromQColor(pen.color());
    FCanvasPenFill = FillColorOf(ToQColor(FCanvasPenColor));
    FCanvasPenStyle = pen.style();
    const QBrush& brush = FCanvas->brush();
    FCanvasBrushColor = FromQColor(brush.color());
    FCanvasBrushStyle = brush.style() == Qt::NoBrush ? Qt::NoBrush : Qt::SolidPattern;
    FFont = FCanvas->font();
    ResumeCanvas();
}

void TCanvasOutput::ResumeCanvas() {
    FCanvas->setRenderHints(FCanvas->renderHints(), false);
    FCanvas->setRenderHint(QPainter::TextAntialiasing);
    const QPaintDevice* device = FCanvas->device();
    const int32_t scale =
        std::clamp<int32_t>(int32_t(std::lround(device->devicePixelRatio())), 1, MaxPixelScale);
    if (scale != FScale) {
        // The pens' widths follow the scale.
        FPenCount = 0;
        FNextPen = 0;
        FScale = scale;
    }
    FCanvasSize = QSize(device->width() / FScale, device->height() / FScale);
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
    for (size_t i = 0; i < FPenCount; ++i) {
        if (FPens[i].Color == Color && FPens[i].Style == Style)
            return FPens[i].Pen;
    }
    TPenSlot& slot = FPens[FNextPen];
    FNextPen = (FNextPen + 1) % FPens.size();
    FPenCount = std::min(FPenCount + 1, FPens.size());
    // Width 0 is Qt's one-pixel cosmetic pen; on a finer device a pen one canvas pixel wide
    // keeps figures as thick as the lines the device draws itself.
    const int width = FScale == 1 ? 0 : 1;
    slot = {Color, Style, QPen(QBrush(ToQColor(Color)), width, Style, Qt::FlatCap, Qt::MiterJoin)};
    return slot.Pen;
}

const QBrush& TCanvasOutput::BrushFor(TColor Color) {
    for (size_t i = 0; i < FBrushCount; ++i) {
        if (FBrushes[i].Color == Color)
            return FBrushes[i].Brush;
    }
    TBrushSlot& slot = FBrushes[FNextBrush];
    FNextBrush = (FNextBrush + 1) % FBrushes.size();
    FBrushCount = std::min(FBrushCount + 1, FBrushes.size());
    slot = {Color, QBrush(ToQColor(Color))};
    return slot.Brush;
}

// ---------------------------------------------------------------------------------------
// TCanvasOutput: areas, figures and text.

void TCanvasOutput::UseDirectPixels(uchar* Pixels, qsizetype BytesPerLine) {
    FPixels = Pixels;
    FBytesPerLine = BytesPerLine;
}

TCanvasOutput::TFillColor TCanvasOutput::FillColorOf(const QColor& Color) {
    const QRgb pixel = Color.rgba();
    return {Color, pixel, qAlpha(pixel) == 255};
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
    const QRect box(int(Left), int(Top), int(Right - Left), int(Bottom - Top));
    if (FPixels && Fill.Opaque && box.width() <= MaxDirectFillWidth)
        FillPixels(box, Fill.Pixel);
    else
        FCanvas->fillRect(box, Fill.Color);
}

// An RGB32 pixel holds an opaque colour as 0xFFRRGGBB, which is what the painter stores.
// A one-pixel column, common among thin bars, needs no row copies. r is in canvas pixels.
void TCanvasOutput::FillPixels(const QRect& Box, QRgb Pixel) {
    const QRect r(Box.topLeft() * FScale, Box.size() * FScale);
    uchar* line = FPixels + r.top() * FBytesPerLine;
    QRgb* first = reinterpret_cast<QRgb*>(line) + r.left();
    if (r.width() == 1) {
        for (int y = 0; y < r.height(); ++y, line += FBytesPerLine)
            reinterpret_cast<QRgb*>(line)[r.left()] = Pixel;
        return;
    }
    std::fill_n(first, r.width(), Pixel);
    for (int y = 1; y < r.height(); ++y) {
        line += FBytesPerLine;
        std::memcpy(reinterpret_cast<QRgb*>(line) + r.left(), first, size_t(r.width()) * 4);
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
    const int left = std::min(A.x(), B.x());
    const int top = std::min(A.y(), B.y());
    const int64_t width = int64_t(std::max(A.x(), B.x())) - left - 1;
    const int64_t height = int64_t(std::max(A.y(), B.y())) - top - 1;
    if (width < 0 || height < 0)
        return {};
    return QRect(left, top, int(std::min<int64_t>(width, std::numeric_limits<int>::max())),
                 int(std::min<int64_t>(height, std::numeric_limits<int>::max())));
}

}  // namespace

void TCanvasOutput::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    SetPenColor(TBaseOutput::GetPenColor());
    FCanvasBrushStyle = Qt::NoBrush;
    const QRect box = OutlineBox(Offset(X1, Y1), Offset(X2, Y2));
    if (box.isNull() || !BoxMeetsCanvas(box))
        return;
    FCanvas->setPen(PenFor(FCanvasPenColor, FCanvasPenStyle));
    FCanvas->setBrush(Qt::NoBrush);
    FCanvas->drawEllipse(box);
}

// Counter-clockwise from the radial through (X3, Y3) to the radial through (X4, Y4); when
// both radials coincide the whole ellipse is drawn.
void TCanvasOutput::Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                        int32_t X4, int32_t Y4) {
    SetPenColor(TBaseOutput::GetPenColor());
    const QRect box = OutlineBox(Offset(X1, Y1), Offset(X2, Y2));
    if (box.isNull() || !BoxMeetsCanvas(box))
        return;
    double start = 0, span = 0;
    ArcAngles(QRectF(box), Offset(X3, Y3), Offset(X4, Y4), start, span);
    FCanvas->setPen(PenFor(FCanvasPenColor, FCanvasPenStyle));
    FCanvas->drawArc(box, int(std::lround(start)), int(std::lround(span)));
}

// Each side leaves out its end, which the next side starts with: every corner is drawn once.
void TCanvasOutput::Triangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                             int32_t Y3) {
    const QPoint p1 = Offset(X1, Y1), p2 = Offset(X2, Y2), p3 = Offset(X3, Y3);
    DrawSegment(p1, p2);
    DrawSegment(p2, p3);
    DrawSegment(p3, p1);
}

// The painter fills the inside; the outline is then drawn like Triangle's over its edge.
void TCanvasOutput::FillTriangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                                 int32_t Y3) {
    const QPoint corners[3] = {Offset(X1, Y1), Offset(X2, Y2), Offset(X3, Y3)};
    const QRect bounds = QRect(corners[0], corners[0])
                             .united(QRect(corners[1], corners[1]))
                             .united(QRect(corners[2], corners[2]));
    if (FCanvasBrushStyle != Qt::NoBrush && BoxMeetsCanvas(bounds)) {
        FCanvas->setPen(Qt::NoPen);
        FCanvas->setBrush(BrushFor(FCanvasBrushColor));
        FCanvas->drawPolygon(corners, 3);
    }
    DrawSegment(corners[0], corners[1]);
    DrawSegment(corners[1], corners[2]);
    DrawSegment(corners[2], corners[0]);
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
    const QPoint p = Offset(X, Y);
    if (Text.isEmpty() || p.x() >= FCanvasSize.width() || p.y() >= FCanvasSize.height() ||
        int64_t(p.y()) + FText.Height() <= 0)
        return;
    const bool solid = FCanvasBrushStyle == Qt::SolidPattern;
    const int width = solid || p.x() < 0 ? FText.Width(Text) : 0;
    if (p.x() < 0 && int64_t(p.x()) + width <= 0)
        return;
    if (solid) {
        FillCanvasRect(p.x(), p.y(), int64_t(p.x()) + width, int64_t(p.y()) + FText.Height(),
                       FillColorOf(ToQColor(FCanvasBrushColor)));
    }
    FCanvas->setPen(PenFor(FontColor(), Qt::SolidLine));
    FText.Draw(*FCanvas, QPoint(p.x(), p.y() + FText.Ascent()), Text);
}

// ---------------------------------------------------------------------------------------
// TCanvasOutput: block copies.

void TCanvasOutput::CopyToCanvas(const TRect& R, QPainter& Dest, int32_t XSrc, int32_t YSrc) const {
    const QPaintDevice* device = FCanvas->device();
    if (!device || device->devType() != QInternal::Image || R.Right <= 0 || R.Bottom <= 0)
        return;
    const QImage& image = *static_cast<const QImage*>(device);
    // The block in the image's own pixels; the image's ratio gives it its size in Dest.
    const QRect block(QPoint(XSrc, YSrc) * FScale, QSize(R.Right, R.Bottom) * FScale);
    const QRect source = block.intersected(image.rect());
    if (source.isEmpty())
        return;
    const QPoint target = QPoint(R.Left, R.Top) + (source.topLeft() - block.topLeft()) / FScale;
    const QPainter::CompositionMode mode = Dest.compositionMode();
    Dest.setCompositionMode(QPainter::CompositionMode_Source);
    // Copying within one image goes through a copy of the block, so that overlapping source
    // and destination cannot smear.
    if (Dest.device() == device)
        Dest.drawImage(target, image.copy(source));
    else
        Dest.drawImage(target, image, source);
    Dest.setCompositionMode(mode);
}

void TCanvasOutput::CopyFrom(const TRect& R, const TBaseOutput& Source, int32_t XSrc,
                             int32_t YSrc) {
    Source.CopyToCanvas(R, *FCanvas, XSrc, YSrc);
}
