// The canvas device's lines: the pixels of a solid segment, one per step along its longer
// axis, and patterned segments as the runs that the pattern walk hands out.

#include "plot/ucanvasoutput.h"

#include "plot/ucanvasgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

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
// the device itself, so the canvas pen keeps its patterned style throughout. Only a painter
// drawing straight onto the device's pixels lets the walk leave out what the canvas cannot
// show.
void TCanvasOutput::DrawPatternedLine(QPoint S, QPoint E) {
    const QRect Canvas(QPoint(0, 0), FCanvasSize);
    const bool Plain = FCanvas->deviceTransform() == QTransform::fromScale(FScale, FScale);
    TPatternWalk Walk(PatternOf(FCanvasPenStyle), S, E, Plain ? &Canvas : nullptr);
    QPoint From, To;
    while (Walk.Next(From, To))
        DrawSegment(From, To);
    FPenPos = Walk.PenPos();
}
