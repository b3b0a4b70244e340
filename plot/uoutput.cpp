#include "plot/uoutput.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <numbers>
#include <span>

namespace {

// Runs of a patterned line in pixels: positive entries are drawn, negative ones skipped.
constexpr double DashPattern[] = {15, -5};
constexpr double DotPattern[] = {5, -5};
constexpr double DashDotPattern[] = {15, -5, 5, -5};
constexpr double DashDotDotPattern[] = {15, -5, 5, -5, 5, -5};

// Empty for a pen that the canvas draws as one unbroken line.
std::span<const double> PatternOf(Qt::PenStyle Style) {
    switch (Style) {
        case Qt::DashLine:
            return DashPattern;
        case Qt::DotLine:
            return DotPattern;
        case Qt::DashDotLine:
            return DashDotPattern;
        case Qt::DashDotDotLine:
            return DashDotDotPattern;
        default:
            return {};
    }
}

double PeriodOf(std::span<const double> Pattern) {
    double Sum = 0;
    for (double Entry : Pattern)
        Sum += std::abs(Entry);
    return Sum;
}

// Pixels in a row up to which a fill writes the pixels itself rather than through the painter.
constexpr int MaxDirectFillWidth = 32;

// Nearest integer, halves to the even neighbour (the default rounding mode).
int32_t RoundEven(double Value) {
    return SaturateToInt32(static_cast<int64_t>(std::nearbyint(Value)));
}

int64_t FloorDiv(int64_t Numerator, int64_t Denominator) {
    int64_t Quotient = Numerator / Denominator;
    if (Numerator % Denominator != 0 && ((Numerator < 0) != (Denominator < 0)))
        --Quotient;
    return Quotient;
}

// floor((2·I·Rise + Steps) / (2·Steps)), the rounded-half-up share of Rise at step I of
// Steps, with its remainder; exact for every line shorter than 2^30 pixels.
void StepShare(int64_t I, int64_t Rise, int64_t Steps, int64_t& Q, int64_t& R) {
    const int64_t Twice = 2 * Steps;
    if (Steps <= (int64_t(1) << 30)) {
        const int64_t N = 2 * I * Rise + Steps;
        Q = FloorDiv(N, Twice);
        R = N - Q * Twice;
        return;
    }
    // Longer lines only come from absurd coordinates; a long double is close enough there.
    const long double N = 2.0L * I * Rise + Steps;
    Q = static_cast<int64_t>(std::floor(N / Twice));
    R = std::clamp<int64_t>(static_cast<int64_t>(N - (long double)Q * Twice), 0, Twice - 1);
}

// A line seen along its longer axis (x when both are equal): step I, for 0 ≤ I < Steps, is
// the pixel at Major + Dir·I along it and Minor + StepShare(I) across it.
struct TLineSteps {
    bool XMajor;
    int64_t Steps;
    int64_t Major;
    int64_t Minor;
    int64_t Dir;
    int64_t Rise;
};

TLineSteps StepsOf(QPoint From, QPoint To) {
    const int64_t Dx = int64_t(To.x()) - From.x();
    const int64_t Dy = int64_t(To.y()) - From.y();
    if (std::abs(Dx) >= std::abs(Dy)) {
        return {true, std::abs(Dx), From.x(), From.y(), Dx < 0 ? -1 : 1, Dy};
    }
    return {false, std::abs(Dy), From.y(), From.x(), Dy < 0 ? -1 : 1, Dx};
}

// Steps First .. Last − 1 of a line, the first of them StepShare(First) = Q rem R across.
struct TStepRange {
    int64_t First;
    int64_t Last;
    int64_t Q;
    int64_t R;
};

// The RGB32 pixels a device writes itself.
struct TPixelPlane {
    uchar* Bits;
    qsizetype BytesPerLine;
    QSize Size;
};

// Writes the pixel of every step that lies on the plane, one at a time: a picture's lines are
// mostly runs of a few pixels, not worth a rectangle each. The steps along the line must lie
// on the plane already; only across it is checked. Positions are kept as byte offsets, so
// that no pointer is ever formed outside the plane.
void PlotSteps(const TLineSteps& L, TStepRange S, const TPixelPlane& Plane, QRgb Pixel) {
    const int64_t Across = L.XMajor ? Plane.Size.height() : Plane.Size.width();
    const int64_t Line = Plane.BytesPerLine;
    const int64_t AlongStep = L.XMajor ? 4 * L.Dir : Line * L.Dir;
    const int64_t AcrossStep = L.XMajor ? Line : 4;
    const int64_t Twice = 2 * L.Steps;
    const int64_t Along = L.Major + L.Dir * S.First;
    int64_t Minor = L.Minor + S.Q;
    int64_t Offset = L.XMajor ? Minor * Line + Along * 4 : Along * Line + Minor * 4;
    int64_t R = S.R;
    for (int64_t I = S.First; I < S.Last; ++I) {
        if (Minor >= 0 && Minor < Across)
            *reinterpret_cast<QRgb*>(Plane.Bits + Offset) = Pixel;
        Offset += AlongStep;
        R += 2 * L.Rise;
        if (R >= Twice) {
            R -= Twice;
            ++Minor;
            Offset += AcrossStep;
        } else if (R < 0) {
            R += Twice;
            --Minor;
            Offset -= AcrossStep;
        }
    }
}

// Which of the kit's line styles becomes which pen style; other values leave the pen alone.
bool PenStyleOf(int32_t LineStyle, Qt::PenStyle& Style) {
    switch (LineStyle) {
        case LineSolid:
            Style = Qt::SolidLine;
            return true;
        case LineDash:
            Style = Qt::DashLine;
            return true;
        case LineDot:
            Style = Qt::DotLine;
            return true;
        case LineDashDot:
            Style = Qt::DashDotLine;
            return true;
        case LineDashDotDot:
            Style = Qt::DashDotDotLine;
            return true;
        default:
            return false;
    }
}

// The start of the part of segment A→A+(Dx, Dy) inside Box, as a fraction of the segment
// (0 when A is inside); false when the segment misses Box.
bool EntryInto(const QRectF& Box, QPointF A, double Dx, double Dy, double& Entry) {
    double Enter = 0;
    double Leave = 1;
    // Each edge keeps the points with P × t ≤ Q.
    auto Keep = [&](double P, double Q) {
        if (P == 0)
            return Q >= 0;
        const double T = Q / P;
        if (P < 0)
            Enter = std::max(Enter, T);
        else
            Leave = std::min(Leave, T);
        return Enter <= Leave;
    };
    if (!Keep(-Dx, A.x() - Box.left()) || !Keep(Dx, Box.right() - A.x()) ||
        !Keep(-Dy, A.y() - Box.top()) || !Keep(Dy, Box.bottom() - A.y()))
        return false;
    Entry = Enter;
    return true;
}

// The end of a run of H pixels from Cur towards Cur + (Dx, Dy), rounded to a pixel.
QPoint RunEnd(QPoint Cur, double Dx, double Dy, double H) {
    if (Dx == 0)
        return {Cur.x(), RoundEven(Dy > 0 ? Cur.y() + H : Cur.y() - H)};
    const double S = Dy / Dx;
    const double T = std::sqrt(H * H / (S * S + 1));
    const double Nx = Dx >= 0 ? Cur.x() + T : Cur.x() - T;
    const double Ny = (Nx - Cur.x()) * S + Cur.y();
    return {RoundEven(Nx), RoundEven(Ny)};
}

}  // namespace

// Red sits in the lowest byte: 0x008080 gives red 128, green 128 and blue 0.
QColor ToQColor(TColor Color) {
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

TColor FromQColor(const QColor& Color) {
    const QRgb Rgb = Color.rgb();
    // Alpha is dropped. Each channel is widened to TColor before its shift, so the three bytes
    // land side by side.
    return TColor(qRed(Rgb)) | TColor(qGreen(Rgb)) << 8 | TColor(qBlue(Rgb)) << 16;
}

// ---------------------------------------------------------------------------------------
// TBaseOutput: remembers colours and styles and draws nothing.

TBaseOutput::TBaseOutput(int32_t Width, int32_t Height)
    : FWidth(Width), FHeight(Height), Area{0, 0, Width, Height} {}

TColor TBaseOutput::GetBrushColor() const {
    return FBrushColor;
}
void TBaseOutput::SetBrushColor(TColor Color) {
    FBrushColor = Color;
}
TColor TBaseOutput::GetPenColor() const {
    return FPenColor;
}
void TBaseOutput::SetPenColor(TColor Color) {
    FPenColor = Color;
}
const QFont* TBaseOutput::GetFont() const {
    return nullptr;
}
void TBaseOutput::SetFont(const QFont&) {}
void TBaseOutput::SetBrushStyle(uint8_t Style) {
    FBrushStyle = Style;
}
void TBaseOutput::SetLineStyle(int32_t Style) {
    FLineStyle = Style;
}
void TBaseOutput::MoveTo(int32_t, int32_t) {}
void TBaseOutput::LineTo(int32_t, int32_t) {}

// The casts wrap rather than clamp: 65537 is stored as 1 and −1 as 65535.
void TBaseOutput::SetSize(int32_t Width, int32_t Height) {
    FWidth = static_cast<uint16_t>(Width);
    FHeight = static_cast<uint16_t>(Height);
}

void TBaseOutput::Clear() {}
void TBaseOutput::CopyToCanvas(const TRect&, QPainter&, int32_t, int32_t) const {}
void TBaseOutput::CopyFrom(const TRect&, const TBaseOutput&, int32_t, int32_t) {}
void TBaseOutput::Ellipse(int32_t, int32_t, int32_t, int32_t) {}
void TBaseOutput::Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TBaseOutput::Triangle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TBaseOutput::FillTriangle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
int32_t TBaseOutput::TextWidth(const QString&) const {
    return 1;
}
int32_t TBaseOutput::TextHeight(const QString&) const {
    return 1;
}
void TBaseOutput::TextOut(int32_t, int32_t, const QString&) {}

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
    FCanvasSize = QSize(FCanvas->device()->width(), FCanvas->device()->height());
    FText.PainterReset();
    UseCanvasFont();
}

// Text is drawn without antialiasing like everything else, which a render hint alone does
// not bring about for glyphs.
void TCanvasOutput::UseCanvasFont() {
    FText.UseFont(*FCanvas, FFont, QFont::NoAntialias);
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
    // Width 0 is Qt's one-pixel cosmetic pen.
    Slot = {Color, Style, QPen(QBrush(ToQColor(Color)), 0, Style, Qt::FlatCap, Qt::MiterJoin)};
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
// TCanvasOutput: lines.

// Drawers' pixels are relative to Area; sums beyond the 32-bit range stay at its ends rather
// than wrapping round to the far side.
QPoint TCanvasOutput::Offset(int32_t X, int32_t Y) const {
    return {SaturateToInt32(int64_t(X) + Area.Left), SaturateToInt32(int64_t(Y) + Area.Top)};
}

void TCanvasOutput::MoveTo(int32_t X, int32_t Y) {
    FPenPos = Offset(X, Y);
}

void TCanvasOutput::LineTo(int32_t X, int32_t Y) {
    const QPoint E = Offset(X, Y);
    if (PatternOf(FCanvasPenStyle).empty()) {
        DrawSegment(FPenPos, E);
        FPenPos = E;
        return;
    }
    DrawPatternedLine(QPoint(std::max(FPenPos.x(), 0), std::max(FPenPos.y(), 0)), E);
}

void TCanvasOutput::DrawSegment(QPoint From, QPoint To) {
    if (FCanvasPenStyle != Qt::NoPen)
        FillLinePixels(From, To, FCanvasPenFill);
}

// The pixels of the line From→To without To, one per step along the longer axis; steps
// outside the canvas are not visited. A device with pixels of its own writes them step by
// step; on a painter, pixels in one row or column are filled as one rectangle.
void TCanvasOutput::FillLinePixels(QPoint From, QPoint To, const TFillColor& Fill) {
    const TLineSteps L = StepsOf(From, To);
    const int64_t Extent = L.XMajor ? FCanvasSize.width() : FCanvasSize.height();
    const int64_t First = std::max<int64_t>(0, L.Dir > 0 ? -L.Major : L.Major - Extent + 1);
    const int64_t Last = std::min<int64_t>(L.Steps, L.Dir > 0 ? Extent - L.Major : L.Major + 1);
    if (First >= Last)
        return;

    // Step I lies at L.Minor + Q across; Q and its remainder R are carried from step to step.
    const int64_t Twice = 2 * L.Steps;
    int64_t Q = 0;
    int64_t R = 0;
    StepShare(First, L.Rise, L.Steps, Q, R);
    if (FPixels && Fill.Opaque) {
        PlotSteps(L, {First, Last, Q, R}, {FPixels, FBytesPerLine, FCanvasSize}, Fill.Pixel);
        return;
    }
    int64_t RunStart = First;
    int64_t RunQ = Q;
    auto FillRun = [&](int64_t End) {
        const int64_t A = L.Major + L.Dir * RunStart;
        const int64_t B = L.Major + L.Dir * (End - 1);
        const int64_t Lo = std::min(A, B), Hi = std::max(A, B) + 1, Across = L.Minor + RunQ;
        if (L.XMajor)
            FillCanvasRect(Lo, Across, Hi, Across + 1, Fill);
        else
            FillCanvasRect(Across, Lo, Across + 1, Hi, Fill);
    };
    // A horizontal or vertical line never leaves its row or column: one run.
    if (L.Rise == 0) {
        FillRun(Last);
        return;
    }
    for (int64_t I = First + 1; I < Last; ++I) {
        R += 2 * L.Rise;
        if (R >= Twice) {
            R -= Twice;
            ++Q;
        } else if (R < 0) {
            R += Twice;
            --Q;
        }
        if (Q == RunQ)
            continue;
        FillRun(I);
        RunStart = I;
        RunQ = Q;
    }
    FillRun(Last);
}

// The pattern restarts with its first drawn run at S. The runs are drawn as solid pieces by
// the device itself, so the canvas pen keeps its patterned style throughout.
void TCanvasOutput::DrawPatternedLine(QPoint S, QPoint E) {
    const std::span<const double> Pattern = PatternOf(FCanvasPenStyle);
    const double Period = PeriodOf(Pattern);
    double Accumulated = 0;
    bool Skip = false;
    size_t Entry = 0;
    QPoint Cur = S;
    FPenPos = S;
    auto RunTo = [&](QPoint P) {
        if (!Skip)
            DrawSegment(FPenPos, P);
        FPenPos = P;
    };
    for (;;) {
        const double Dx = double(E.x()) - Cur.x();
        const double Dy = double(E.y()) - Cur.y();
        // Bounds the work of a segment to the right or downward; the pen stays at Cur.
        if (Dx > 10000 || Dy > 10000)
            return;
        const QPoint Before = Cur;
        if (!SkipUnseenRuns(Cur, E, Period)) {
            FPenPos = E;
            return;
        }
        if (Cur != Before) {
            FPenPos = Cur;
            continue;
        }
        const double Len = std::sqrt(Dx * Dx + Dy * Dy);
        Accumulated += Len;
        const double Run = std::abs(Pattern[Entry]);
        if (Run > Accumulated) {
            RunTo(E);
            return;
        }
        Cur = RunEnd(Cur, Dx, Dy, Len - (Accumulated - Run));
        RunTo(Cur);
        Entry = (Entry + 1) % Pattern.size();
        Accumulated = 0;
        Skip = Pattern[Entry] < 0;
    }
}

// Walking a patterned segment run by run costs time for every run, seen or not. Once the
// rest of the segment cannot reach the canvas the walk is over (false); when the canvas is
// more than 10000 pixels ahead, Cur jumps over whole pattern periods, which keeps the phase
// of the runs. The pixels on the canvas are those of the full walk.
bool TCanvasOutput::SkipUnseenRuns(QPoint& Cur, QPoint E, double Period) const {
    if (FCanvas->deviceTransform().type() != QTransform::TxNone)
        return true;
    const QRect Canvas(QPoint(0, 0), FCanvasSize);
    if (Canvas.contains(Cur))
        return true;
    const double Dx = double(E.x()) - Cur.x();
    const double Dy = double(E.y()) - Cur.y();
    // One pixel of margin on every side keeps rounding at the edges on the safe side.
    const QRectF Box(-1, -1, FCanvasSize.width() + 2.0, FCanvasSize.height() + 2.0);
    double Entry = 0;
    if (!EntryInto(Box, QPointF(Cur), Dx, Dy, Entry))
        return false;
    const double Len = std::sqrt(Dx * Dx + Dy * Dy);
    const double Ahead = Entry * Len - Period;
    if (Ahead <= 10000)
        return true;
    const double Jump = std::floor(Ahead / Period) * Period / Len;
    Cur = QPoint(RoundEven(Cur.x() + Dx * Jump), RoundEven(Cur.y() + Dy * Jump));
    return true;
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
// A one-pixel column, common among thin bars, needs no row copies.
void TCanvasOutput::FillPixels(const QRect& R, QRgb Pixel) {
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
    FillCanvasRect(int64_t(R.Left) + Area.Left, int64_t(R.Top) + Area.Top,
                   int64_t(R.Right) + Area.Left, int64_t(R.Bottom) + Area.Top,
                   FillColorOf(ToQColor(Color)));
}

void TCanvasOutput::Clear() {
    FCanvasBrushStyle = Qt::SolidPattern;
    FillCanvasRect(Area.Left, Area.Top, Area.Right, Area.Bottom,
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

// The painter's angle of a point, in sixteenths of a degree counter-clockwise from three
// o'clock. It parameterises the ellipse (x = a·cos t, y = b·sin t) rather than measuring
// the radial, so the point's direction is scaled by the half axes first.
double ArcAngle(const QRectF& Box, QPoint P) {
    const double A = Box.width() / 2;
    const double B = Box.height() / 2;
    const double Dx = P.x() - Box.center().x();
    const double Dy = Box.center().y() - P.y();
    return std::atan2(Dy * A, Dx * B) * 180 / std::numbers::pi * 16;
}

}  // namespace

void TCanvasOutput::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    SetPenColor(FPenColor);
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
    SetPenColor(FPenColor);
    const QRect Box = OutlineBox(Offset(X1, Y1), Offset(X2, Y2));
    if (Box.isNull() || !BoxMeetsCanvas(Box))
        return;
    const QRectF Shape(Box);
    const double Start = ArcAngle(Shape, Offset(X3, Y3));
    double Span = std::fmod(ArcAngle(Shape, Offset(X4, Y4)) - Start, 360.0 * 16);
    if (Span <= 0)
        Span += 360 * 16;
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
    FCanvas->setPen(PenFor(FontColor, Qt::SolidLine));
    FText.Draw(*FCanvas, QPoint(P.x(), P.y() + FText.Ascent()), Text);
}

// ---------------------------------------------------------------------------------------
// TCanvasOutput: block copies.

void TCanvasOutput::CopyToCanvas(const TRect& R, QPainter& Dest, int32_t XSrc, int32_t YSrc) const {
    const QPaintDevice* Device = FCanvas->device();
    if (!Device || Device->devType() != QInternal::Image || R.Right <= 0 || R.Bottom <= 0)
        return;
    const QImage& Image = *static_cast<const QImage*>(Device);
    const QRect Block(XSrc, YSrc, R.Right, R.Bottom);
    const QRect Source = Block.intersected(Image.rect());
    if (Source.isEmpty())
        return;
    const QPoint Target = QPoint(R.Left, R.Top) + (Source.topLeft() - Block.topLeft());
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

// ---------------------------------------------------------------------------------------
// TBitmapOutput

namespace {

QImage NewBitmap(int32_t Width, int32_t Height) {
    QImage Image(std::max(Width, 1), std::max(Height, 1), QImage::Format_RGB32);
    if (Image.isNull())
        throw std::bad_alloc();
    Image.fill(Qt::white);
    return Image;
}

}  // namespace

TBitmapOutput::TBitmapOutput(int32_t Width, int32_t Height)
    : TCanvasOutput(Width, Height), FBitmap(NewBitmap(Width, Height)) {
    FPainter.begin(&FBitmap);
    // A fresh canvas paints with a white solid brush and a black pen.
    FPainter.setBrush(Qt::white);
    FPainter.setPen(Qt::black);
    AdoptCanvas(&FPainter);
    UseOwnPixels();
}

TBitmapOutput::~TBitmapOutput() {
    FPainter.end();
}

const QImage& TBitmapOutput::Bitmap() const {
    return FBitmap;
}

void TBitmapOutput::SetSize(int32_t Width, int32_t Height) {
    const int32_t NewWidth = static_cast<uint16_t>(Width);
    const int32_t NewHeight = static_cast<uint16_t>(Height);
    if (NewWidth == FWidth && NewHeight == FHeight)
        return;
    QImage Image = NewBitmap(NewWidth, NewHeight);
    FPainter.end();
    const int Columns = std::min(Image.width(), FBitmap.width());
    for (int Y = 0; Y < std::min(Image.height(), FBitmap.height()); ++Y) {
        std::memcpy(Image.scanLine(Y), FBitmap.constScanLine(Y), size_t(Columns) * 4);
    }
    UseDirectPixels(nullptr, 0);
    FBitmap = std::move(Image);
    FPainter.begin(&FBitmap);
    ResumeCanvas();
    UseOwnPixels();
    TCanvasOutput::SetSize(Width, Height);
}

// The painter has just begun on the image, which nobody else has seen yet: asking for its
// pixels cannot detach it, so they are the very pixels the painter draws on. The image is
// only ever handed out read-only afterwards, which cannot detach it either.
void TBitmapOutput::UseOwnPixels() {
    UseDirectPixels(FBitmap.bits(), FBitmap.bytesPerLine());
}
