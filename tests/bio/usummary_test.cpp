#include "bio/usummary.h"

#include <gtest/gtest.h>

#include "bio/ubiolines.h"
#include "plot/plottesting.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr DayNumber Day0 = 730000;

// The summary worked out from its definition: the values at the middle of the day divided by
// ten, summed in single precision in the order given, and the mean rounded to single too.
float Expected(DayNumber Birth, const std::vector<uint8_t>& Periods, DayNumber Day) {
    float sum = 0;
    for (const uint8_t p : Periods)
        sum = static_cast<float>(sum + CycleValue(Day + 0.5, Birth, p) / 10);
    return Periods.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(Periods.size()));
}

// The summary of each day is the bar the chart's band draws for it, to the last bit, whether
// the periods come as the chart keeps them or as whole numbers.
TEST(DaySummaryTest, EqualsTheChartsBandOnEveryDay) {
    struct TCase {
        const char* Name;
        DayNumber Birth;
        std::vector<uint8_t> Periods;
        DayNumber First;
        int32_t Days;
    };
    const std::vector<TCase> cases = {
        {"the usual three cycles", Day0 - 12000, {23, 28, 33}, Day0, 31},
        {"all seven over a year", Day0 - 9131, {23, 28, 33, 38, 43, 48, 53}, Day0, 366},
        {"birth inside the window", Day0 + 15, {28, 23, 53}, Day0, 60},
        {"one cycle", Day0 - 3, {38}, Day0, 40},
        {"no cycles", Day0 - 3, {}, Day0, 10},
        {"at the end of the calendar", 3600000, {23, 28, 33}, EncodeDayNumber(9999, 12, 1), 31},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBioSumDrawer band;
        band.SetValues(c.Birth, c.First, c.Days, c.Periods);
        ASSERT_EQ(band.Values().size(), static_cast<size_t>(c.Days));
        const std::vector<int32_t> whole(c.Periods.begin(), c.Periods.end());
        for (int32_t k = 0; k < c.Days; ++k) {
            const float bar = band.Values()[static_cast<size_t>(k)];
            EXPECT_EQ(bar, Expected(c.Birth, c.Periods, c.First + k)) << "day " << k;
            EXPECT_EQ(DaySummary(c.Birth, whole, c.First + k), bar) << "day " << k;
            EXPECT_EQ(DaySummary(c.Birth, std::span<const uint8_t>(c.Periods), c.First + k), bar)
                << "day " << k;
        }
    }
}

TEST(DaySummaryTest, IsTheMeanAtTheMiddleOfTheDay) {
    const std::vector<int32_t> quarter{38};
    EXPECT_EQ(DaySummary(Day0, quarter, Day0 + 9), 1.0f) << "9.5 days is a quarter of 38";
    EXPECT_EQ(DaySummary(Day0, quarter, Day0 + 28), -1.0f) << "28.5 days is three quarters";
    const std::vector<int32_t> none;
    EXPECT_EQ(DaySummary(Day0, none, Day0 + 9), 0.0f);

    // Two cycles, one at its peak and one halfway up, average.
    const std::vector<int32_t> opposite{38, 114};  // 9.5 days: sin(π/2) and sin(π/6)
    EXPECT_NEAR(DaySummary(Day0, opposite, Day0 + 9), (1.0 + 0.5) / 2, 1e-6);

    const std::vector<int32_t> zero{23, 0};
    ExpectThrowsWith<EZeroDivide>([&] { DaySummary(Day0, zero, Day0); },
                                  "Floating point division by zero");
}

TEST(SummaryColorTest, TheScaleEntryOfTheRoundedValue) {
    struct TCase {
        float Summary;
        int32_t Index;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<TCase> cases = {
        {-1.0f, -256},        {1.0f, 256},           {0.0f, 0},        {0.5f, 128},
        {-0.25f, -64},        {1.0f / 512, 0},       {3.0f / 512, 2},  {-3.0f / 512, -2},
        {0.7f / 256, 1},      {2.0f, 256},           {-3.0f, -256},    {nan, 0},
        {inf, 256},           {-inf, -256},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ColorScaleIndex(c.Summary), c.Index) << c.Summary;

    TColorScale status;
    BuildColourScale(status);
    EXPECT_EQ(SummaryColor(-1.0f, status), 0x000000FFu) << "red";
    EXPECT_EQ(SummaryColor(1.0f, status), 0x0000FF00u) << "green";
    EXPECT_EQ(SummaryColor(0.0f, status), 0x00008080u);
    EXPECT_EQ(SummaryColor(0.5f, status), status[128]);

    // The band colours its bars by the same rule.
    TBioSumDrawer band;
    EXPECT_EQ(SummaryColor(-1.0f, band.ColorTable()), 0x00AFAFEEu);
    EXPECT_EQ(SummaryColor(0.25f, band.ColorTable()), band.ColorTable()[64]);
}

}  // namespace
