#include "plot/uaxedraw.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Labels this close to zero read "0" rather than the residue of the step arithmetic.
constexpr double ZeroLabelLimit = 1e-10;
// Significant digits of the labels.
constexpr int XDigits = 5;
constexpr int YDigits = 4;
// Arrow heads, in pixels from the tip: the barbs end 12 back and 6 to the side, the notch
// between them lies 6 back.
constexpr int32_t ArrowBack = 12;
constexpr int32_t ArrowSide = 6;
constexpr int32_t ArrowNotch = 6;
// Far beyond any bitmap; keeping coordinates inside it lets the few sums of the layout stay
// inside int32 whatever the fields hold.
constexpr int32_t CoordLimit = 1 << 24;

int32_t Coord(int64_t V) {
    return static_cast<int32_t>(std::clamp<int64_t>(V, -CoordLimit, CoordLimit));
}

// Pixels between ticks, halves to even. 0 means the ticks cannot advance: the step rounds to
// nothing (a scale far too small for the range), or the mapping is not usable.
int32_t PixelStep(double S, double K) {
    const double p = std::nearbyint(S * K);
    if (!(p >= 1))
        return 0;
    return p > CoordLimit ? CoordLimit : static_cast<int32_t>(p);
}

// Visits Start, Start + Step, … while the next position stays at or before Last; Start itself
// always, even when it lies beyond Last. A step of 0 cannot advance, so then Start is all
// there is. Visit gets the position and its count from Start.
template <typename Visit>
void StepForward(int32_t Start, int32_t Step, int32_t Last, Visit&& V) {
    int64_t at = Start;
    for (int32_t k = 0;; ++k, at += Step) {
        V(static_cast<int32_t>(at), k);
        if (Step <= 0 || at + Step > Last)
            return;
    }
}

// As StepForward, but from Start down to First.
template <typename Visit>
void StepBackward(int32_t Start, int32_t Step, int32_t First, Visit&& V) {
    int64_t at = Start;
    for (int32_t k = 0;; ++k, at -= Step) {
        V(static_cast<int32_t>(at), k);
        if (Step <= 0 || at - Step < First)
            return;
    }
}

// Exact powers of ten as doubles; dividing by them keeps steps such as 0.1 and 0.2
// correctly rounded.
constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactPower = 22;

double TimesPowerOfTen(double V, int E) {
    if (E >= 0 && E <= MaxExactPower)
        return V * ExactPowers[E];
    if (E < 0 && E >= -MaxExactPower)
        return V / ExactPowers[-E];
    // In two halves, since 10^E alone may lie beyond double while V × 10^E does not.
    return V * std::pow(10.0, E / 2) * std::pow(10.0, E - E / 2);
}

// A range written in decimals on a boundary (0.1 … 0.4, a tenth of 0.03) may come out a hair
// above it in binary; it still counts as on the boundary.
constexpr double BoundarySlack = 1 + 1e-12;

double StepFactor(double M) {
    if (M <= 1.3 * BoundarySlack)
        return 1;
    if (M <= 3 * BoundarySlack)
        return 2;
    if (M <= 6.5 * BoundarySlack)
        return 5;
    return 10;
}

}  // namespace

double NiceStep(double Lo, double Hi) {
    double d = std::fabs((Hi - Lo) / 10);
    // Ends of opposite sign near the limits of double overflow the difference, not the range.
    if (std::isinf(d))
        d = std::fabs(Hi / 10 - Lo / 10);
    if (!(d > 0) || !std::isfinite(d))
        return 0;
    int e = static_cast<int>(std::floor(std::log10(d)));
    double m = TimesPowerOfTen(d, -e);
    // log10 may land on the wrong side of a power of ten.
    if (m < 1) {
        --e;
        m = TimesPowerOfTen(d, -e);
    } else if (m >= 10) {
        ++e;
        m = TimesPowerOfTen(d, -e);
    }
    return TimesPowerOfTen(StepFactor(m), e);
}

// ---------------------------------------------------------------------------------------
// TPanelAxes

// The layout both axes share, in device pixels.
struct TPanelAxes::TAxisFrame {
    int32_t B;      // border width
    int32_t Half;   // B halved, remainder dropped: the arrow tips stop this far from the edge
    int32_t T;      // half a tick
    int32_t VW;     // area width
    int32_t VH;     // area height
    int32_t AxisY;  // the row of the x axis, B above the bottom
    // Ticks of the x axis run from B up to the plot area's width (not its right edge).
    int32_t XLast;
};

TPanelAxes::TPanelAxes(QObject* Owner) : TDrawer(Owner) {
    Layer = 1;
    // Room for the longest label ("-1.2346e+308"), so that labelling never grows it.
    FLabel.reserve(32);
}

void TPanelAxes::Paint() {
    Output->SetBrushStyle(BrushClear);
    DrawXAxis(*Output, BorderWidth, Output->AreaWidth(), Output->AreaHeight());
    DrawYAxis(*Output, BorderWidth, Output->AreaWidth(), Output->AreaHeight());
}

TPanelAxes::TAxisFrame TPanelAxes::FrameOf(int32_t B, int32_t AreaW, int32_t AreaH) const {
    TAxisFrame f{};
    f.B = Coord(B);
    f.Half = f.B / 2;
    f.T = Coord(TickSize);
    f.VW = Coord(AreaW);
    f.VH = Coord(AreaH);
    f.AxisY = f.VH - f.B;
    f.XLast = Coord(Scale().Width);
    return f;
}

// Axes and grid are drawn solid whatever style the drawers before them left on the device;
// otherwise a dashed curve would make the next paint's axes dashed.
void TPanelAxes::StartAxis(TBaseOutput& Dest) const {
    Dest.SetLineStyle(LineSolid);
    Dest.SetFont(Font());
    Dest.SetPenColor(BWColors ? Black : AxisColor);
}

const QString& TPanelAxes::LabelOf(double V, int Digits) {
    char text[32] = {'0'};
    size_t length = 1;
    if (!(std::fabs(V) <= ZeroLabelLimit)) {
        const auto result =
            std::to_chars(text, text + sizeof text, V, std::chars_format::general, Digits);
        length = static_cast<size_t>(result.ptr - text);
    }
    FLabel.resize(static_cast<qsizetype>(length));
    QChar* out = FLabel.data();
    for (size_t i = 0; i < length; ++i)
        out[i] = QLatin1Char(text[i]);
    return FLabel;
}

// ---------------------------------------------------------------------------------------
// The x axis

void TPanelAxes::DrawXAxis(TBaseOutput& Dest, int32_t B, int32_t AreaW, int32_t AreaH) {
    const TAxisFrame f = FrameOf(B, AreaW, AreaH);
    StartAxis(Dest);
    DrawXLine(Dest, f);
    const double s = NiceStep(Scale().X0, Scale().X1);
    const int32_t p = PixelStep(s, Scale().Kx);
    DrawXTicks(Dest, f, p);
    DrawXLabels(Dest, f, s, p);
    DrawXGrid(Dest, f, p);
}

void TPanelAxes::DrawXLine(TBaseOutput& Dest, const TAxisFrame& F) {
    const int32_t tip = F.VW - F.Half;
    Dest.MoveTo(F.B, F.AxisY);
    Dest.LineTo(tip, F.AxisY);
    Dest.LineTo(tip - ArrowBack, F.AxisY - ArrowSide);
    Dest.LineTo(tip - ArrowNotch, F.AxisY);
    Dest.LineTo(tip - ArrowBack, F.AxisY + ArrowSide);
    Dest.LineTo(tip, F.AxisY);
}

void TPanelAxes::DrawXTicks(TBaseOutput& Dest, const TAxisFrame& F, int32_t P) {
    StepForward(F.B, P, F.XLast, [&](int32_t X, int32_t) {
        Dest.MoveTo(X, F.AxisY - F.T);
        Dest.LineTo(X, F.AxisY + F.T);
    });
}

// The labels read X0, X0 + S, X0 + 2S, …: the window's left edge, not a multiple of S.
void TPanelAxes::DrawXLabels(TBaseOutput& Dest, const TAxisFrame& F, double S, int32_t P) {
    const double x0 = Scale().X0;
    StepForward(F.B, P, F.XLast, [&](int32_t X, int32_t K) {
        const QString& text = LabelOf(x0 + K * S, XDigits);
        Dest.TextOut(X - Dest.TextWidth(text) / 2, F.AxisY + F.T + 1, text);
    });
}

// The first grid line lies on the y axis, which is drawn over it afterwards. Without a step
// there is no grid: a line on the axis itself is all it could draw.
void TPanelAxes::DrawXGrid(TBaseOutput& Dest, const TAxisFrame& F, int32_t P) {
    if (!ShowGrid || P <= 0)
        return;
    Dest.SetPenColor(GridColor);
    StepForward(F.B, P, F.XLast, [&](int32_t X, int32_t) {
        Dest.MoveTo(X, F.AxisY - F.T);
        Dest.LineTo(X, F.B);
    });
}

// ---------------------------------------------------------------------------------------
// The y axis

void TPanelAxes::DrawYAxis(TBaseOutput& Dest, int32_t B, int32_t AreaW, int32_t AreaH) {
    const TAxisFrame f = FrameOf(B, AreaW, AreaH);
    StartAxis(Dest);
    DrawYLine(Dest, f);
    const double s = NiceStep(Scale().Y0, Scale().Y1);
    const int32_t p = PixelStep(s, Scale().Ky);
    DrawYTicks(Dest, f, p);
    DrawYLabels(Dest, f, s, p);
    DrawYGrid(Dest, f, p);
}

void TPanelAxes::DrawYLine(TBaseOutput& Dest, const TAxisFrame& F) {
    const int32_t tip = F.Half;
    Dest.MoveTo(F.B, F.AxisY);
    Dest.LineTo(F.B, tip);
    Dest.LineTo(F.B - ArrowSide, tip + ArrowBack);
    Dest.LineTo(F.B, tip + ArrowNotch);
    Dest.LineTo(F.B + ArrowSide, tip + ArrowBack);
    Dest.LineTo(F.B, tip);
}

void TPanelAxes::DrawYTicks(TBaseOutput& Dest, const TAxisFrame& F, int32_t P) {
    StepBackward(F.AxisY, P, F.B, [&](int32_t Y, int32_t) {
        Dest.MoveTo(F.B - F.T, Y);
        Dest.LineTo(F.B + F.T, Y);
    });
}

// Right-aligned two pixels short of the ticks and centred on them vertically.
void TPanelAxes::DrawYLabels(TBaseOutput& Dest, const TAxisFrame& F, double S, int32_t P) {
    const double y0 = Scale().Y0;
    StepBackward(F.AxisY, P, F.B, [&](int32_t Y, int32_t K) {
        const QString& text = LabelOf(y0 + K * S, YDigits);
        Dest.TextOut(F.B - F.T - 2 - Dest.TextWidth(text), Y - Dest.TextHeight(text) / 2, text);
    });
}

// The first grid line lies one step above the x axis; without a step it would lie on the
// axis and hide it, so there is no grid.
void TPanelAxes::DrawYGrid(TBaseOutput& Dest, const TAxisFrame& F, int32_t P) {
    if (!ShowGrid || P <= 0)
        return;
    Dest.SetPenColor(GridColor);
    StepBackward(F.AxisY - P, P, F.B, [&](int32_t Y, int32_t) {
        Dest.MoveTo(F.B + F.T, Y);
        Dest.LineTo(F.VW - F.B, Y);
    });
}
