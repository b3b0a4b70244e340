#include "bio/ucritical.h"

#include <gtest/gtest.h>

#include "bio/ubiolines.h"
#include "plot/plottesting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr DayNumber Day0 = 730000;
const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);

// The critical days worked out here from the definition: day d from the birth on is critical
// in a cycle when the values at the start of d and of d + 1 meet or cross zero.
std::vector<TCriticalDay> Expected(DayNumber Birth, const std::vector<int32_t>& Periods,
                                   DayNumber From, int32_t Days) {
    std::vector<TCriticalDay> days;
    for (int64_t d = From; d < int64_t{From} + Days; ++d) {
        if (d < Birth)
            continue;
        TCriticalDay entry{static_cast<DayNumber>(d), {}};
        for (size_t i = 0; i < Periods.size(); ++i) {
            const double u = CycleValue(static_cast<double>(d), Birth, Periods[i]);
            const double w = CycleValue(static_cast<double>(d + 1), Birth, Periods[i]);
            if ((u >= 0 && w <= 0) || (u <= 0 && w >= 0))
                entry.Cycles.push_back(static_cast<int32_t>(i));
        }
        if (!entry.Cycles.empty())
            days.push_back(entry);
    }
    return days;
}

std::string Describe(const std::vector<TCriticalDay>& Days) {
    std::string text;
    for (const TCriticalDay& day : Days) {
        text += std::to_string(day.Day) + ":";
        for (const int32_t cycle : day.Cycles)
            text += std::to_string(cycle);
        text += " ";
    }
    return text;
}

struct TSpanCase {
    const char* Name;
    DayNumber Birth;
    std::vector<int32_t> Periods;
    DayNumber From;
    int32_t Days;
};

TEST(CriticalDaysTest, AgreeWithThePairTestOnEveryDay) {
    const std::vector<TSpanCase> cases = {
        {"the usual three cycles", Day0 - 12000, {23, 28, 33}, Day0, 30},
        {"all seven over a year", Day0 - 9131, {23, 28, 33, 38, 43, 48, 53}, Day0, 366},
        {"span holding the birth day", Day0 + 10, {23, 28, 33}, Day0, 60},
        {"span starting on the birth day", Day0, {23, 28, 33}, Day0, 40},
        {"born after the span", Day0 + 31, {23, 28, 33}, Day0, 30},
        {"even periods, zeros on day starts", Day0 - 28 * 40, {28, 38, 48}, Day0, 400},
        {"cycles in another order", Day0 - 500, {33, 23, 28}, Day0, 90},
        {"one day", Day0 - 14, {28}, Day0, 1},
        {"born on the first day of the calendar", 0, {23, 28, 33}, 0, 100},
        {"up to the last day of the calendar", 3000000, {23, 28, 33, 38}, LastDay - 199, 200},
        {"born on the last day of the calendar", LastDay, {23, 28, 33}, LastDay - 5, 6},
        {"no cycles", Day0 - 100, {}, Day0, 30},
    };
    for (const TSpanCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<TCriticalDay> days = CriticalDays(c.Birth, c.Periods, c.From, c.Days);
        const std::vector<TCriticalDay> expected = Expected(c.Birth, c.Periods, c.From, c.Days);
        EXPECT_EQ(days, expected) << "got      " << Describe(days) << "\nexpected "
                                  << Describe(expected);
        for (const TCriticalDay& day : days) {
            for (size_t i = 0; i < c.Periods.size(); ++i) {
                const bool listed = std::find(day.Cycles.begin(), day.Cycles.end(),
                                              static_cast<int32_t>(i)) != day.Cycles.end();
                EXPECT_EQ(IsCriticalDay(c.Birth, day.Day, c.Periods[i]), listed)
                    << "day " << day.Day << ", period " << c.Periods[i];
            }
        }
    }
}

// A long span holds every cycle's critical days: at least two per period (one per zero),
// never more than twice that (a zero that falls exactly on a day start marks both days).
TEST(CriticalDaysTest, EveryCycleHasOneOrTwoDaysPerZero) {
    const std::vector<int32_t> periods{23, 28, 33, 38, 43, 48, 53};
    constexpr int32_t Periods = 20;
    for (size_t i = 0; i < periods.size(); ++i) {
        const int32_t p = periods[i];
        const std::vector<int32_t> one{p};
        const std::vector<TCriticalDay> days = CriticalDays(Day0, one, Day0, p * Periods);
        EXPECT_GE(days.size(), size_t{2} * Periods) << "period " << p;
        EXPECT_LE(days.size(), size_t{4} * Periods) << "period " << p;
    }
}

// Half an even period after the birth the value at the start of the day is sin(π), which is
// only nearly zero; its sign decides whether the day before or the day itself is critical.
TEST(CriticalDaysTest, TinyValuesAtEvenHalfPeriodsDecideByTheirSign) {
    for (const int32_t p : {28, 38, 48}) {
        SCOPED_TRACE("period " + std::to_string(p));
        const DayNumber zero = Day0 + p / 2;
        const double atZero = CycleValue(zero, Day0, p);
        ASSERT_LT(std::abs(atZero), 1e-12);
        EXPECT_EQ(IsCriticalDay(Day0, zero - 1, p), atZero <= 0);
        EXPECT_EQ(IsCriticalDay(Day0, zero, p), atZero >= 0);
        EXPECT_FALSE(IsCriticalDay(Day0, zero - 2, p));
        EXPECT_FALSE(IsCriticalDay(Day0, zero + 1, p));
    }
}

// The chart's curve holds the same values: a listed day is a pair of its points that meets
// zero, which is where the curve draws its diamond.
TEST(CriticalDaysTest, ListedDaysAreWhereTheChartsCurveMeetsZero) {
    constexpr DayNumber Birth = Day0 - 7777;
    constexpr int32_t Days = 120;
    for (const int32_t p : {23, 28, 33, 38, 43, 48, 53}) {
        TBioLineDrawer line;
        line.FillCycle(Birth, Day0, Days, p);
        std::vector<DayNumber> fromCurve;
        for (int32_t k = 0; k < Days; ++k) {
            if (MeetsZero(line.Points().Y(k), line.Points().Y(k + 1)))
                fromCurve.push_back(Day0 + k);
        }
        std::vector<DayNumber> listed;
        const std::vector<int32_t> one{p};
        for (const TCriticalDay& day : CriticalDays(Birth, one, Day0, Days))
            listed.push_back(day.Day);
        EXPECT_EQ(listed, fromCurve) << "period " << p;
    }
}

TEST(CriticalDaysTest, TheBirthDayIsTripleAndNoDayBeforeItCounts) {
    const std::vector<int32_t> periods{23, 28, 33};
    const std::vector<TCriticalDay> days = CriticalDays(Day0, periods, Day0 - 40, 41);
    ASSERT_EQ(days.size(), 1u) << Describe(days);
    EXPECT_EQ(days[0].Day, Day0);
    EXPECT_EQ(days[0].Cycles, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(days[0].Kind(), 3);
    // The day before the birth ends on a zero, which would make it critical for anyone born.
    EXPECT_FALSE(IsCriticalDay(Day0, Day0 - 1, 23));
    EXPECT_TRUE(IsCriticalDay(Day0, Day0, 23));
}

TEST(CriticalDaysTest, KindsAndTheirPhraseKeys) {
    struct TKindCase {
        int32_t Count, Kind;
        const char* Key;
    };
    const std::vector<TKindCase> cases = {
        {0, 0, "m0"}, {1, 1, "m1"}, {2, 2, "m2"}, {3, 3, "m3"}, {7, 3, "m3"}, {-1, 0, "m0"},
    };
    for (const TKindCase& c : cases) {
        EXPECT_EQ(CriticalKind(c.Count), c.Kind) << c.Count;
        EXPECT_EQ(CriticalKindKey(c.Count), QString::fromLatin1(c.Key)) << c.Count;
    }
    TCriticalDay day{Day0, {0, 2, 3, 5}};
    EXPECT_EQ(day.Kind(), 3);
    day.Cycles = {4};
    EXPECT_EQ(day.Kind(), 1);

    // Over the years of a real life the three cycles do meet on double and triple days.
    const std::vector<int32_t> periods{23, 28, 33};
    int32_t doubles = 0;
    int32_t triples = 0;
    for (const TCriticalDay& d : CriticalDays(Day0, periods, Day0 + 1, 365 * 60)) {
        doubles += d.Kind() == 2;
        triples += d.Kind() == 3;
    }
    EXPECT_GT(doubles, 0);
    EXPECT_GT(triples, 0);
}

TEST(CriticalDaysTest, SpansOutsideTheCalendarAndBadPeriodsFail) {
    const std::vector<int32_t> periods{23, 28, 33};
    EXPECT_TRUE(CriticalDays(Day0, periods, Day0, 0).empty());
    EXPECT_TRUE(CriticalDays(Day0, periods, Day0, -5).empty());
    EXPECT_TRUE(CriticalDays(Day0, periods, LastDay, INT32_MIN).empty());

    // The last day itself is fine: the day after it is only a number.
    const std::vector<TCriticalDay> last = CriticalDays(LastDay - 400, periods, LastDay, 1);
    EXPECT_EQ(last, Expected(LastDay - 400, periods, LastDay, 1));

    const std::string outside = "Invalid argument to date encode";
    ExpectThrowsWith<EConvertError>([&] { CriticalDays(Day0, periods, LastDay, 2); }, outside);
    ExpectThrowsWith<EConvertError>([&] { CriticalDays(Day0, periods, LastDay - 9, 11); },
                                    outside);
    ExpectThrowsWith<EConvertError>([&] { CriticalDays(Day0, periods, -1, 10); }, outside);
    ExpectThrowsWith<EConvertError>([&] { CriticalDays(Day0, periods, Day0, INT32_MAX); },
                                    outside);

    const std::string zero = "Floating point division by zero";
    const std::vector<int32_t> withZero{23, 0};
    // Even a birth after the span, which needs no value, refuses a zero period.
    ExpectThrowsWith<EZeroDivide>([&] { CriticalDays(Day0 + 100, withZero, Day0, 10); }, zero);
    ExpectThrowsWith<EZeroDivide>([&] { IsCriticalDay(Day0, Day0 - 3, 0); }, zero);
}

}  // namespace
