/*
 * Checks the compatibility of two birth days in a cycle, a percentage that follows the cosine of
 * their distance: 100 in phase, 50 a quarter period apart, 0 when opposite. It also covers the
 * mean over several cycles, the rounding for display, and the failure on a zero period.
 */
#include "bio/ucompat.h"

#include <gtest/gtest.h>

#include "plot/plottesting.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr DayNumber Day0 = 730000;

TEST(CompatibilityTest, InPhaseIsAHundredAndOppositeIsZero) {
    for (const int32_t p : {23, 28, 33, 38, 43, 48, 53}) {
        SCOPED_TRACE("period " + std::to_string(p));
        EXPECT_EQ(Compatibility(Day0, Day0, p), 100.0);
        EXPECT_EQ(Compatibility(Day0, Day0 + 7 * p, p), 100.0) << "whole periods apart";
        // Only an even period has a whole day exactly opposite: 14 days for 28, but 11.5 for 23.
        if (p % 2 == 0) {
            EXPECT_NEAR(Compatibility(Day0, Day0 + p / 2, p), 0.0, 1e-12);
            EXPECT_NEAR(Compatibility(Day0 + 5 * p + p / 2, Day0, p), 0.0, 1e-12);
            // The raw value may miss zero by a rounding error; the rounded one must be exactly 0.
            EXPECT_EQ(RoundedPercent(Compatibility(Day0, Day0 + p / 2, p)), 0.0);
        }
        if (p % 4 == 0) {
            EXPECT_NEAR(Compatibility(Day0, Day0 + p / 4, p), 50.0, 1e-12);
        }
    }
}

// Against the formula taken straight, over differences up to the whole calendar, either way
// round.
TEST(CompatibilityTest, FollowsTheCosineOfTheDifference) {
    const std::vector<std::pair<DayNumber, DayNumber>> births = {
        {Day0, Day0 + 1},     {Day0, Day0 - 11},  {Day0 - 9000, Day0 + 123},
        {0, 3652058},         {3652058, 17},      {Day0, Day0 + 10000},
    };
    for (const auto& [first, second] : births) {
        for (const int32_t p : {23, 28, 33, 38, 43, 48, 53}) {
            const double delta = std::abs(double(first) - double(second));
            const double expected = 100 * (1 + std::cos(2 * std::numbers::pi * delta / p)) / 2;
            const double c = Compatibility(first, second, p);
            // At 3652058 days and period 23 the angle is nearly a million radians, so the straight
            // formula loses digits and needs a wider tolerance than the tests above.
            EXPECT_NEAR(c, expected, 1e-7) << first << " " << second << " " << p;
            EXPECT_EQ(Compatibility(second, first, p), c);
            EXPECT_GE(c, 0.0);
            EXPECT_LE(c, 100.0);
        }
    }
}

TEST(CompatibilityTest, OverallIsTheMeanOfTheChosenCycles) {
    const std::vector<int32_t> periods{23, 28, 33};
    // Fourteen days is half of 28, so that cycle adds about 0 yet still counts in the divisor of
    // 3.
    const std::optional<double> overall = OverallCompatibility(Day0, Day0 + 14, periods);
    ASSERT_TRUE(overall.has_value());
    const double sum = Compatibility(Day0, Day0 + 14, 23) + Compatibility(Day0, Day0 + 14, 28) +
                       Compatibility(Day0, Day0 + 14, 33);
    EXPECT_DOUBLE_EQ(*overall, sum / 3);
    EXPECT_NEAR(Compatibility(Day0, Day0 + 14, 28), 0.0, 1e-12);

    const std::vector<int32_t> same{23, 28, 33, 38, 43, 48, 53};
    EXPECT_EQ(OverallCompatibility(Day0, Day0, same), 100.0);
    // With no cycles there is no mean, which is reported as an empty result and not as 0.
    EXPECT_EQ(OverallCompatibility(Day0, Day0 + 5, std::vector<int32_t>{}), std::nullopt);

    // One zero period fails the whole mean, even for equal births and beside a valid period.
    const std::vector<int32_t> zero{23, 0};
    ExpectThrowsWith<EZeroDivide>([&] { OverallCompatibility(Day0, Day0, zero); },
                                  "Floating point division by zero");
    ExpectThrowsWith<EZeroDivide>([&] { Compatibility(Day0, Day0, 0); },
                                  "Floating point division by zero");
}

TEST(CompatibilityTest, PercentsAreShownToTwoDecimals) {
    const std::vector<std::pair<double, double>> cases = {
        {100.0, 100.0}, {0.0, 0.0},     {0.004, 0.0},      {33.333333, 33.33},
        {66.6666, 66.67}, {12.5, 12.5}, {99.999, 100.0},   {50.000000000000007, 50.0},
    };
    for (const auto& [percent, shown] : cases)
        EXPECT_DOUBLE_EQ(RoundedPercent(percent), shown) << percent;
}

}  // namespace
