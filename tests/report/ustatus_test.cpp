#include "report/ustatus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The percent rounds (summary + 1) × 50 with halves to even, as the colour scale's entry is
// rounded, and the class splits at 60 % and 40 %, both excluded.
TEST(StatusFigures, PercentAndClass) {
    const struct {
        float Summary;
        int32_t Percent;
        const char* Class;
    } Cases[] = {
        {-1.0f, 0, "bad"},     {1.0f, 100, "good"},   {0.0f, 50, "neutral"},
        {0.2f, 60, "neutral"}, {0.22f, 61, "good"},   {-0.2f, 40, "neutral"},
        {-0.22f, 39, "bad"},   {0.01f, 50, "neutral"}, {0.03f, 51, "neutral"},
        {-0.99f, 0, "bad"},    {1.5f, 100, "good"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Summary);
        TDayStatus status;
        status.Summary = c.Summary;
        EXPECT_EQ(StatusPercent(c.Summary), c.Percent);
        EXPECT_EQ(StatusClass(status), c.Class);
        // Any critical cycle outweighs the figure.
        status.Critical.Cycles = {0};
        status.CycleNames = {"Physical"};
        EXPECT_EQ(StatusClass(status), "critical");
    }
    EXPECT_EQ(StatusPercent(std::numeric_limits<float>::quiet_NaN()), 50);
}

// The summary is written as the float's own value, not its widening to double.
TEST(StatusFigures, JsonSummaryIsTheFloatsShortestDecimal) {
    TDayStatus status;
    status.Person = {"Ann", EncodeDayNumber(1990, 5, 17)};
    status.Date = EncodeDayNumber(2026, 12, 20);
    status.Summary = 0.1f;
    EXPECT_EQ(JsonLine(StatusJson(status)),
              "{\"colour\":\"#000000\",\"critical\":[],\"date\":\"2026-12-20\",\"percent\":55,"
              "\"person\":\"Ann\",\"summary\":0.1}\n");
}

}  // namespace
