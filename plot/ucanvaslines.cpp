// The canvas device's lines: the pixels of a solid segment, one per step along its longer
// axis, and patterned segments as the runs that the pattern walk hands out.

#include "plot/ucanvasoutput.h"

#include "plot/ucanvasgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

int64_t FloorDiv(int64_t Numerator, int64_t Denominator) {
    int64_t quotient = Numerator / Denominator;
    if (Numerator % Denominator != 0 && ((Numerator < 0) != (Denominator < 0)))
        --quotient;
    return quotient;
}

// floor((2·I·Rise + Steps) / (2·Steps)), the rounded-half-up share of Rise at step I of
// Steps, with its remainder; exact for every line shorter than 2^30 pixels.
void StepShare(int64_t I, int64_t Rise, int64_t Steps, int64_t& Q, int64_t& R) {
    const int64_t twice = 2 * Steps;
    if (Steps <= (int64_t(1) << 30)) {
        const int64_t n = 2 * I * Rise + Steps;
        Q = FloorDiv(n, twice);
        R = n - Q * twice;
        return;
    }
    // Longer lines only come from absurd coordinates; a long double is close enough there.
    const long double n = 2.0L * I * Rise + Steps;
    Q = static_cast<int64_t>(std::floor(n / twice));
    R = std::clamp<int64_t>(static_cast<int64_t>(n - (long double)Q * twice), 0, twice - 1);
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
    const int64_t dx = int64_t(To.x()) - From.x();
    const int64_t dy = int64_t(To.y()) - From.y();
    if (std::abs(dx) >= std::abs(dy)) {
        return {true, std::abs(dx), From.x(), From.y(), dx < 0 ? -1 : 1, dy};
    }
    return {false, std::abs(dy), From.y(), From.x(), dy < 0 ? -1 : 1, dx};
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
    const int64_t across = L.XMajor ? Plane.Size.height() : Plane.Size.width();
    const int64_t line = Plane.BytesPerLine;
    const int64_t alongStep = L.XMajor ? 4 * L.Dir : line * L.Dir;
    const int64_t acrossStep = L.XMajor ? line : 4;
    const int64_t twice = 2 * L.Steps;
    const int64_t along = L.Major + L.Dir * S.First;
    int64_t minor = L.Minor + S.Q;
    int64_t offset = L.XMajor ? minor * line + along * 4 : along * line + minor * 4;
    int64_t r = S.R;
    for (int64_t i = S.First; i < S.Last; ++i) {
        if (minor >= 0 && minor < across)
            *reinterpret_cast<QRgb*>(Plane.Bits + offset) = Pixel;
        offset += alongStep;
        r += 2 * L.Rise;
        if (r >= twice) {
            r -= twice;
            ++minor;
            offset += acrossStep;
        } else if (r < 0) {
            r += twice;
            --minor;
            offset -= acrossStep;
        }
    }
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
    const QPoint e = Offset(X, Y);
    if (PatternOf(FCanvasPenStyle).empty()) {
        DrawSegment(FPenPos, e);
        FPenPos = e;
        return;
    }
    DrawPatternedLine(QPoint(std::max(FPenPos.x(), 0), std::max(FPenPos.y(), 0)), e);
}

void TCanvasOutput::DrawSegment(QPoint From, QPoint To) {
    if (FCanvasPenStyle != Qt::NoPen)
        FillLinePixels(From, To, FCanvasPenFill);
}

// The pixels of the line From→To without To, one per step along the longer axis; steps
// outside the canvas are not visited. A device with pixels of its own writes them step by
// step; on a painter, pixels in one row or column are filled as one rectangle.
void TCanvasOutput::FillLinePixels(QPoint From, QPoint To, const TFillColor& Fill) {
    const TLineSteps steps = StepsOf(From, To);
    const int64_t extent = steps.XMajor ? FCanvasSize.width() : FCanvasSize.height();
    const int64_t first =
        std::max<int64_t>(0, steps.Dir > 0 ? -steps.Major : steps.Major - extent + 1);
    const int64_t last =
        std::min<int64_t>(steps.Steps, steps.Dir > 0 ? extent - steps.Major : steps.Major + 1);
    if (first >= last)
        return;

    // Step i lies at steps.Minor + q across; q and its remainder r are carried from step to step.
    const int64_t twice = 2 * steps.Steps;
    int64_t q = 0;
    int64_t r = 0;
    StepShare(first, steps.Rise, steps.Steps, q, r);
    // A finer device takes the runs below, whose fills it scales.
    if (FPixels && Fill.Opaque && FScale == 1) {
        PlotSteps(steps, {first, last, q, r}, {FPixels, FBytesPerLine, FCanvasSize}, Fill.Pixel);
        return;
    }
    int64_t runStart = first;
    int64_t runQ = q;
    auto fillRun = [&](int64_t End) {
        const int64_t a = steps.Major + steps.Dir * runStart;
        const int64_t b = steps.Major + steps.Dir * (End - 1);
        const int64_t lo = std::min(a, b), hi = std::max(a, b) + 1, across = steps.Minor + runQ;
        if (steps.XMajor)
            FillCanvasRect(lo, across, hi, across + 1, Fill);
        else
            FillCanvasRect(across, lo, across + 1, hi, Fill);
    };
    // A horizontal or vertical line never leaves its row or column: one run.
    if (steps.Rise == 0) {
        fillRun(last);
        return;
    }
    for (int64_t i = first + 1; i < last; ++i) {
        r += 2 * steps.Rise;
        if (r >= twice) {
            r -= twice;
            ++q;
        } else if (r < 0) {
            r += twice;
            --q;
        }
        if (q == runQ)
            continue;
        fillRun(i);
        runStart = i;
        runQ = q;
    }
    fillRun(last);
}

// The pattern restarts with its first drawn run at S. The runs are drawn as solid pieces by
// the device itself, so the canvas pen keeps its patterned style throughout. Only a painter
// drawing straight onto the device's pixels lets the walk leave out what the canvas cannot
// show.
void TCanvasOutput::DrawPatternedLine(QPoint S, QPoint E) {
    const QRect canvas(QPoint(0, 0), FCanvasSize);
    const bool plain = FCanvas->deviceTransform() == QTransform::fromScale(FScale, FScale);
    TPatternWalk walk(PatternOf(FCanvasPenStyle), S, E, plain ? &canvas : nullptr);
    QPoint from, to;
    while (walk.Next(from, to))
        DrawSegment(from, to);
    FPenPos = walk.PenPos();
}
