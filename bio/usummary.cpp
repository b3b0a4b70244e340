/*
 * Averages the cycle values of one day into a single number and turns that number into a colour.
 * Both DaySummary overloads run the same template, and SummaryColor reads the scale at the index
 * that ColorScaleIndex derives.
 */
#include "bio/usummary.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename TPeriod>
float MeanAtMiddle(DayNumber BirthDay, std::span<const TPeriod> Periods, int64_t Day) {
    const double middle = static_cast<double>(Day) + 0.5;
    float sum = 0.0f;
    for (const TPeriod period : Periods)
        sum = static_cast<float>(double{sum} + CycleValue(middle, BirthDay, period) / 10);
    // An empty list would otherwise divide 0 by 0 and return NaN.
    if (Periods.empty())
        return sum;
    return static_cast<float>(double{sum} / static_cast<double>(Periods.size()));
}

}  // namespace

float DaySummary(DayNumber BirthDay, std::span<const int32_t> Periods, int64_t Day) {
    return MeanAtMiddle(BirthDay, Periods, Day);
}

float DaySummary(DayNumber BirthDay, std::span<const uint8_t> Periods, int64_t Day) {
    return MeanAtMiddle(BirthDay, Periods, Day);
}

int32_t ColorScaleIndex(float Summary) {
    const double n = std::nearbyint(double{Summary} * 256.0);
    if (std::isnan(n))
        return 0;
    // Clamped while still a double, because casting an out-of-range double to int32_t is
    // undefined; infinity ends at High.
    return static_cast<int32_t>(std::clamp<double>(n, TColorScale::Low, TColorScale::High));
}

TColor SummaryColor(float Summary, const TColorScale& Scale) {
    return Scale[ColorScaleIndex(Summary)];
}
