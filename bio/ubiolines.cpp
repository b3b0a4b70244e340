#include "bio/ubiolines.h"

#include "bio/ucritical.h"
#include "bio/usummary.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t CycleMarkerSize = 3;
constexpr int32_t CriticalMarkerSize = 5;
// A point this close to zero is itself the critical day, rather than a spot between days.
constexpr double NearZero = 0.05;

// Black-and-white bars run from dark grey to white.
constexpr TColor GreyLow = 0x00505050;
constexpr TColor GreyHigh = 0x00FFFFFF;

// The table entry of a summary value, as every user of a colour scale finds it.
int32_t TableIndex(float Value) {
    return ColorScaleIndex(Value);
}

// One pixel further right or down, without overflowing at the int32 limit that WorldToPixel
// clamps to.
int32_t Inner(int32_t V) {
    return V < std::numeric_limits<int32_t>::max() ? V + 1 : V;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// TBioLineDrawer

TBioLineDrawer::TBioLineDrawer(QObject* Owner) : TLine(Owner) {
    MarkerSize = CycleMarkerSize;
}

// Day numbers are added in 64 bits, so that a window at the end of the int32 range cannot
// overflow, and the loop counter cannot wrap for Days = INT32_MAX.
void TBioLineDrawer::FillCycle(DayNumber BirthDay, DayNumber FirstDay, int32_t Days,
                               int32_t Period) {
    TPoints& points = Points();
    points.Clear();
    for (int64_t k = 0; k <= Days; ++k) {
        const double day = static_cast<double>(int64_t{FirstDay} + k);
        points.Add(static_cast<double>(k), CycleValue(day, BirthDay, Period), 1);
    }
}

// Only the first person's birth limits the curve: before it there is no one to combine.
void TBioLineDrawer::FillCombined(DayNumber BirthDay, DayNumber SecondBirthDay, DayNumber FirstDay,
                                  int32_t Days, int32_t Period) {
    TPoints& points = Points();
    points.Clear();
    for (int64_t k = 0; k <= Days; ++k) {
        const int64_t day = int64_t{FirstDay} + k;
        if (day < BirthDay)
            continue;
        const double d = static_cast<double>(day);
        const double mean =
            (CycleValue(d, BirthDay, Period) + CycleValue(d, SecondBirthDay, Period)) / 2;
        points.Add(static_cast<double>(k), mean, 1);
    }
}

// The pen colour set before the line paints is the diamonds' colour: the line restores the
// pen it found, so the diamonds find it again afterwards.
void TBioLineDrawer::Paint() {
    MarkerColor = BWColors ? Black : LineColor;
    Output->SetPenColor(BWColors ? Black : CriticalColor);
    TLine::Paint();
    if (!ShowCritical)
        return;
    const int32_t count = Points().Count();
    if (count >= 2)
        DrawCriticalDays(count);
}

// A value of exactly 0 belongs to both pairs that share it, so its diamond is drawn twice
// on the same pixel; that is harmless and keeps the test per pair.
void TBioLineDrawer::DrawCriticalDays(int32_t Count) {
    const TPoints& points = Points();
    for (int32_t i = 0; i + 1 < Count; ++i) {
        const double a = points.Y(i);
        const double b = points.Y(i + 1);
        if (!MeetsZero(a, b))
            continue;
        double x = 0, y = 0;
        if (std::abs(a) < NearZero) {
            x = points.X(i);
            y = a;
        } else if (std::abs(b) < NearZero) {
            x = points.X(i + 1);
            y = b;
        } else {
            x = (points.X(i) + points.X(i + 1)) / 2;
        }
        int32_t px = 0, py = 0;
        WorldToPixelXY(x, y, px, py);
        DrawMarkerInside(px, py, MarkerDiamond, CriticalMarkerSize);
    }
}

// ---------------------------------------------------------------------------------------
// TBioSumDrawer

TBioSumDrawer::TBioSumDrawer(QObject* Owner) : TDrawer(Owner) {
    BuildColorTable(true);
}

// Each bar is the day summary that every other user of it computes too. The new values are
// built aside, so that a zero period leaves the old ones in place.
void TBioSumDrawer::SetValues(DayNumber BirthDay, DayNumber FirstDay, int32_t Days,
                              std::span<const uint8_t> Periods) {
    std::vector<float> values(Days > 0 ? static_cast<size_t>(Days) : 0, 0.0f);
    for (size_t k = 0; k < values.size(); ++k)
        values[k] = DaySummary(BirthDay, Periods, int64_t{FirstDay} + static_cast<int64_t>(k));
    FValues.swap(values);
}

void TBioSumDrawer::Paint() {
    BuildColorTable(false);
    const auto count = static_cast<int32_t>(FValues.size());
    for (int32_t i = 0; i < count; ++i)
        DrawBar(i, FValues[static_cast<size_t>(i)]);
}

// The fill leaves a one-pixel margin on the left and at the top, so that neighbouring bars
// stay apart; the black edge marks the bar's end away from the zero line.
void TBioSumDrawer::DrawBar(int32_t Index, float Value) {
    if (!Output)
        return;
    TBaseOutput& out = *Output;
    const TOutputState saved(out, TOutputState::BrushColor | TOutputState::BrushStyle);

    int32_t ax = 0, ay = 0, bx = 0, by = 0;
    WorldToPixelXY(Index, 0, ax, ay);
    WorldToPixelXY(static_cast<double>(Index) + 1, BarScale * double{Value}, bx, by);
    const int32_t left = std::min(ax, bx);
    const int32_t right = std::max(ax, bx);
    const int32_t top = std::min(ay, by);
    const int32_t bottom = std::max(ay, by);

    out.SetPenColor(BWColors ? Black : FBarEdge);
    out.SetBrushStyle(BrushSolid);
    out.SetBrushColor(FColorTable[TableIndex(Value)]);
    const int32_t edge = Value >= 0 ? top : bottom;
    out.MoveTo(left, edge);
    out.LineTo(right, edge);
    out.FillRect({Inner(left), Inner(top), right, bottom}, out.GetBrushColor());
}

void TBioSumDrawer::SetColors(TColor Low, TColor High, TColor Edge) {
    FBarEdge = Edge;
    if (Low == FColorLow && High == FColorHigh)
        return;
    FColorLow = Low;
    FColorHigh = High;
    BuildColorTable(true);
}

void TBioSumDrawer::BuildColorTable(bool Force) {
    const bool inColor = !BWColors;
    if (!Force && FTableInColor == inColor)
        return;
    if (inColor)
        FColorTable.Fill(FColorLow, FColorHigh);
    else
        FColorTable.Fill(GreyLow, GreyHigh);
    FTableInColor = inColor;
}
