// The canvas device's lines: the pixels of a solid segment, one per step along its longer
// axis, and patterned segments walked run by run, with the geometry that keeps the work for
// parts off the canvas small.

#include "plot/uoutput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// ---------------------------------------------------------------------------------------
// TCanvasOutput: lines.

// Drawers' pixels are relative to Area; sums beyond the 32-bit range stay at its ends rather
// than wrapping round to the far side.
QPoint TCanvasOutput::Offset(int32_t X, int32_t Y) const {
    return {SaturateToInt32(int64_t(X) + Area().Left), SaturateToInt32(int64_t(Y) + Area().Top)};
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
    // A finer device takes the runs below, whose fills it scales.
    if (FPixels && Fill.Opaque && FScale == 1) {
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
    if (FCanvas->deviceTransform() != QTransform::fromScale(FScale, FScale))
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
