#include "plot/ucanvasgeometry.h"

#include "plot/ubaseoutput.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DashPattern[] = {15, -5};
constexpr double DotPattern[] = {5, -5};
constexpr double DashDotPattern[] = {15, -5, 5, -5};
constexpr double DashDotDotPattern[] = {15, -5, 5, -5, 5, -5};

// A segment running further than this to the right or downward is not walked.
constexpr double LongestWalk = 10000;

double PeriodOf(std::span<const double> Pattern) {
    double Sum = 0;
    for (double Entry : Pattern)
        Sum += std::abs(Entry);
    return Sum;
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

// The painter's angle of a point, in sixteenths of a degree counter-clockwise from three
// o'clock. It parameterises the ellipse (x = a·cos t, y = b·sin t) rather than measuring
// the radial, so the point's direction is scaled by the half axes first.
double ArcAngle(const QRectF& Box, QPointF P) {
    const double A = Box.width() / 2;
    const double B = Box.height() / 2;
    const double Dx = P.x() - Box.center().x();
    const double Dy = Box.center().y() - P.y();
    return std::atan2(Dy * A, Dx * B) * 180 / std::numbers::pi * 16;
}

}  // namespace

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

void ArcAngles(const QRectF& Box, QPointF From, QPointF To, double& Start, double& Span) {
    Start = ArcAngle(Box, From);
    Span = std::fmod(ArcAngle(Box, To) - Start, 360.0 * 16);
    if (Span <= 0)
        Span += 360 * 16;
}

bool SegmentInside(const QRectF& Box, QPointF A, double Dx, double Dy, double& Enter,
                   double& Leave) {
    Enter = 0;
    Leave = 1;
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
    return Keep(-Dx, A.x() - Box.left()) && Keep(Dx, Box.right() - A.x()) &&
           Keep(-Dy, A.y() - Box.top()) && Keep(Dy, Box.bottom() - A.y());
}

int32_t RoundEven(double Value) {
    return SaturateToInt32(static_cast<int64_t>(std::nearbyint(Value)));
}

TPatternWalk::TPatternWalk(std::span<const double> Pattern, QPoint S, QPoint E, const QRect* Canvas)
    : FPattern(Pattern),
      FPeriod(PeriodOf(Pattern)),
      FEnd(E),
      FCanvas(Canvas),
      FCur(S),
      FPen(S),
      FDone(Pattern.empty()) {}

bool TPatternWalk::Next(QPoint& From, QPoint& To) {
    while (!FDone) {
        const double Dx = double(FEnd.x()) - FCur.x();
        const double Dy = double(FEnd.y()) - FCur.y();
        // Bounds the work of a segment to the right or downward; the pen stays where it is.
        if (Dx > LongestWalk || Dy > LongestWalk) {
            FDone = true;
            return false;
        }
        const QPoint Before = FCur;
        if (!SkipUnseenRuns()) {
            FPen = FEnd;
            FDone = true;
            return false;
        }
        if (FCur != Before) {
            FPen = FCur;
            continue;
        }
        const double Len = std::sqrt(Dx * Dx + Dy * Dy);
        FAccumulated += Len;
        const double Run = std::abs(FPattern[FEntry]);
        const bool Drawn = !FSkip;
        From = FPen;
        if (Run > FAccumulated) {
            // The rest of the segment lies within the current run.
            FPen = FEnd;
            FDone = true;
            To = FEnd;
            return Drawn;
        }
        FCur = RunEnd(FCur, Dx, Dy, Len - (FAccumulated - Run));
        FPen = FCur;
        FEntry = (FEntry + 1) % FPattern.size();
        FAccumulated = 0;
        FSkip = FPattern[FEntry] < 0;
        if (Drawn) {
            To = FCur;
            return true;
        }
    }
    return false;
}

// Walking a patterned segment costs time for every run, seen or not. Once the rest of the
// segment cannot reach the canvas the walk is over (false); when the canvas is more than
// 10000 pixels ahead, the walk jumps over whole pattern periods.
bool TPatternWalk::SkipUnseenRuns() {
    if (!FCanvas || FCanvas->contains(FCur))
        return true;
    const double Dx = double(FEnd.x()) - FCur.x();
    const double Dy = double(FEnd.y()) - FCur.y();
    // One pixel of margin on every side keeps rounding at the edges on the safe side.
    const QRectF Box(FCanvas->left() - 1.0, FCanvas->top() - 1.0, FCanvas->width() + 2.0,
                     FCanvas->height() + 2.0);
    double Entry = 0, Exit = 0;
    if (!SegmentInside(Box, QPointF(FCur), Dx, Dy, Entry, Exit))
        return false;
    const double Len = std::sqrt(Dx * Dx + Dy * Dy);
    const double Ahead = Entry * Len - FPeriod;
    if (Ahead <= LongestWalk)
        return true;
    const double Jump = std::floor(Ahead / FPeriod) * FPeriod / Len;
    FCur = QPoint(RoundEven(FCur.x() + Dx * Jump), RoundEven(FCur.y() + Dy * Jump));
    return true;
}
