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
    double sum = 0;
    for (double entry : Pattern)
        sum += std::abs(entry);
    return sum;
}

// The end of a run of H pixels from Cur towards Cur + (Dx, Dy), rounded to a pixel.
QPoint RunEnd(QPoint Cur, double Dx, double Dy, double H) {
    if (Dx == 0)
        return {Cur.x(), RoundEven(Dy > 0 ? Cur.y() + H : Cur.y() - H)};
    const double s = Dy / Dx;
    const double t = std::sqrt(H * H / (s * s + 1));
    const double nx = Dx >= 0 ? Cur.x() + t : Cur.x() - t;
    const double ny = (nx - Cur.x()) * s + Cur.y();
    return {RoundEven(nx), RoundEven(ny)};
}

// The painter's angle of a point, in sixteenths of a degree counter-clockwise from three
// o'clock. It parameterises the ellipse (x = a·cos t, y = b·sin t) rather than measuring
// the radial, so the point's direction is scaled by the half axes first.
double ArcAngle(const QRectF& Box, QPointF P) {
    const double a = Box.width() / 2;
    const double b = Box.height() / 2;
    const double dx = P.x() - Box.center().x();
    const double dy = Box.center().y() - P.y();
    return std::atan2(dy * a, dx * b) * 180 / std::numbers::pi * 16;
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
    auto keep = [&](double P, double Q) {
        if (P == 0)
            return Q >= 0;
        const double t = Q / P;
        if (P < 0)
            Enter = std::max(Enter, t);
        else
            Leave = std::min(Leave, t);
        return Enter <= Leave;
    };
    return keep(-Dx, A.x() - Box.left()) && keep(Dx, Box.right() - A.x()) &&
           keep(-Dy, A.y() - Box.top()) && keep(Dy, Box.bottom() - A.y());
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
        const double dx = double(FEnd.x()) - FCur.x();
        const double dy = double(FEnd.y()) - FCur.y();
        // Bounds the work of a segment to the right or downward; the pen stays where it is.
        if (dx > LongestWalk || dy > LongestWalk) {
            FDone = true;
            return false;
        }
        const QPoint before = FCur;
        if (!SkipUnseenRuns()) {
            FPen = FEnd;
            FDone = true;
            return false;
        }
        if (FCur != before) {
            FPen = FCur;
            continue;
        }
        const double len = std::sqrt(dx * dx + dy * dy);
        FAccumulated += len;
        const double run = std::abs(FPattern[FEntry]);
        const bool drawn = !FSkip;
        From = FPen;
        if (run > FAccumulated) {
            // The rest of the segment lies within the current run.
            FPen = FEnd;
            FDone = true;
            To = FEnd;
            return drawn;
        }
        FCur = RunEnd(FCur, dx, dy, len - (FAccumulated - run));
        FPen = FCur;
        FEntry = (FEntry + 1) % FPattern.size();
        FAccumulated = 0;
        FSkip = FPattern[FEntry] < 0;
        if (drawn) {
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
    const double dx = double(FEnd.x()) - FCur.x();
    const double dy = double(FEnd.y()) - FCur.y();
    // One pixel of margin on every side keeps rounding at the edges on the safe side.
    const QRectF box(FCanvas->left() - 1.0, FCanvas->top() - 1.0, FCanvas->width() + 2.0,
                     FCanvas->height() + 2.0);
    double entry = 0, exit = 0;
    if (!SegmentInside(box, QPointF(FCur), dx, dy, entry, exit))
        return false;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double ahead = entry * len - FPeriod;
    if (ahead <= LongestWalk)
        return true;
    const double jump = std::floor(ahead / FPeriod) * FPeriod / len;
    FCur = QPoint(RoundEven(FCur.x() + dx * jump), RoundEven(FCur.y() + dy * jump));
    return true;
}
