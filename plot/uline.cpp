#include "plot/uline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The pixels a marker spans around its centre. Worked out in 64 bits and brought back into
// int32, so that a huge size or a centre near the int32 limits cannot overflow.
struct TMarkerBox {
    int32_t X, Y;
    int32_t Left, Top, Right, Bottom;
};

int32_t Shifted(int32_t V, int64_t Offset) {
    return SaturateToInt32(int64_t{V} + Offset);
}

TMarkerBox BoxAround(int32_t X, int32_t Y, int64_t Size) {
    return {X, Y, Shifted(X, -Size), Shifted(Y, -Size), Shifted(X, Size), Shifted(Y, Size)};
}

void Segment(TBaseOutput& Output, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    Output.MoveTo(X1, Y1);
    Output.LineTo(X2, Y2);
}

void DrawCircle(TBaseOutput& Output, const TMarkerBox& B) {
    Output.Ellipse(B.Left, B.Top, B.Right, B.Bottom);
}

void DrawDiagonalCross(TBaseOutput& Output, const TMarkerBox& B) {
    Segment(Output, B.Left, B.Top, B.Right, B.Bottom);
    Segment(Output, B.Right, B.Top, B.Left, B.Bottom);
}

void DrawUprightCross(TBaseOutput& Output, const TMarkerBox& B) {
    Segment(Output, B.X, B.Top, B.X, B.Bottom);
    Segment(Output, B.Left, B.Y, B.Right, B.Y);
}

void DrawSquare(TBaseOutput& Output, const TMarkerBox& B) {
    Output.MoveTo(B.Left, B.Top);
    Output.LineTo(B.Right, B.Top);
    Output.LineTo(B.Right, B.Bottom);
    Output.LineTo(B.Left, B.Bottom);
    Output.LineTo(B.Left, B.Top);
}

void DrawDiamond(TBaseOutput& Output, const TMarkerBox& B) {
    Output.MoveTo(B.Left, B.Y);
    Output.LineTo(B.X, B.Bottom);
    Output.LineTo(B.Right, B.Y);
    Output.LineTo(B.X, B.Top);
    Output.LineTo(B.Left, B.Y);
}

// The cross reaches the circle along the diagonals: its half-size is the size times
// sin(π/4), taken to the nearest pixel with ties to even.
void DrawCrossedCircle(TBaseOutput& Output, const TMarkerBox& B, int32_t Size) {
    DrawCircle(Output, B);
    const double diagonal = Size * std::sin(std::numbers::pi / 4);
    DrawDiagonalCross(Output, BoxAround(B.X, B.Y, static_cast<int64_t>(std::nearbyint(diagonal))));
}

// A device may fill with its brush and so change the brush style; it is put back, so that a
// marker leaves the brush as it found it.
void DrawFilledSquare(TBaseOutput& Output, const TMarkerBox& B) {
    const TOutputState saved(Output, TOutputState::BrushStyle);
    Output.FillRect({B.Left, B.Top, B.Right, B.Bottom}, Output.GetPenColor());
}

}  // namespace

void DrawMarker(TBaseOutput* Output, int32_t X, int32_t Y, int32_t Style, int32_t Size) {
    if (!Output || Size < 1)
        return;
    TBaseOutput& out = *Output;
    const TMarkerBox b = BoxAround(X, Y, Size);
    switch (Style) {
        case MarkerCircle:
            DrawCircle(out, b);
            break;
        case MarkerDiagonalCross:
            DrawDiagonalCross(out, b);
            break;
        case MarkerUprightCross:
            DrawUprightCross(out, b);
            break;
        case MarkerSquare:
            DrawSquare(out, b);
            break;
        case MarkerDiamond:
            DrawDiamond(out, b);
            break;
        case MarkerCrossedCircle:
            DrawCrossedCircle(out, b, Size);
            break;
        case MarkerTriangleUp:
            out.FillTriangle(b.Left, b.Bottom, b.X, b.Top, b.Right, b.Bottom);
            break;
        case MarkerTriangleDown:
            out.FillTriangle(b.Left, b.Top, b.X, b.Bottom, b.Right, b.Top);
            break;
        case MarkerFilledSquare:
            DrawFilledSquare(out, b);
            break;
        case MarkerTriangleRight:
            out.FillTriangle(b.Left, b.Top, b.Right, b.Y, b.Left, b.Bottom);
            break;
        default:
            break;  // MarkerNone and unknown styles draw nothing
    }
}

// ---------------------------------------------------------------------------------------
// TLine

TLine::TLine(QObject* Owner) : TLineBase(Owner) {}

void TLine::Paint() {
    const int32_t count = FPoints.Count();
    if (count <= 0)
        return;
    DrawPolyline(count);
    if (MarkerStyle != MarkerNone)
        DrawMarkers(count);
}

// A point with flag 0 starts a new piece. A segment that lies wholly outside the area is
// skipped with a move; one that touches it is drawn whole and the canvas clips it, so that
// its pixels do not depend on where it crosses the edge.
void TLine::DrawPolyline(int32_t Count) {
    int32_t prevX = 0, prevY = 0;
    WorldToPixelXY(FPoints.X(0), FPoints.Y(0), prevX, prevY);
    const TOutputState saved(*Output, TOutputState::PenColor | TOutputState::LineStyle);
    Output->SetLineStyle(LineStyle);
    Output->MoveTo(prevX, prevY);
    Output->SetPenColor(BWColors ? Black : LineColor);
    for (int32_t i = 1; i < Count; ++i) {
        int32_t x = 0, y = 0;
        WorldToPixelXY(FPoints.X(i), FPoints.Y(i), x, y);
        if (FPoints.Flag(i) != 0 && SegmentShows(prevX, prevY, x, y)) {
            Output->LineTo(x, y);
        } else {
            Output->MoveTo(x, y);
        }
        prevX = x;
        prevY = y;
    }
}

// The first point carries no marker.
void TLine::DrawMarkers(int32_t Count) {
    const TOutputState saved(*Output, TOutputState::PenColor);
    Output->SetPenColor(BWColors ? Black : MarkerColor);
    for (int32_t i = 1; i < Count; ++i) {
        int32_t x = 0, y = 0;
        WorldToPixelXY(FPoints.X(i), FPoints.Y(i), x, y);
        DrawMarkerInside(x, y, MarkerStyle, MarkerSize);
    }
}

bool TLine::SegmentShows(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) const {
    const TDrawScale& scale = Scale();
    return ClipLine(X1, Y1, X2, Y2, 0, 0, scale.Width, scale.Height);
}
