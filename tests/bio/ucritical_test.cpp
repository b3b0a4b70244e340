#include "bio/ucritical.h"

#include <gtest/gtest.h>

#include "bio/ubiolines.h"
#include "plot/plottesting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr DayNumber Day0 = 730000;
const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);

// Whether a zero of the cycle lies in day N after the birth, counted out from the definition:
// some whole k with 2N <= k·Period < 2N + 2, every k tried in turn.
bool ZeroCountedOut(int64_t N, int32_t Period) {
    for (int64_t k = 0; k * Period < 2 * N + 2; ++k) {
        if (k * Period >= 2 * N)
            return true;
    }
    return false;
}

// The critical days worked out from the definition: day d from the birth on is critical in a
// cycle when one of its zeros lies in [start of d, start of d + 1).
std::vector<TCriticalDay> Expected(DayNumber Birth, const std::vector<int32_t>& Periods,
                                   DayNumber From, int32_t Days) {
    std::vector<TCriticalDay> days;
    for (int64_t d = From; d < int64_t{From} + Days; ++d) {
        if (d < Birth)
            continue;
        TCriticalDay entry{static_cast<DayNumber>(d), {}};
        for (size_t i = 0; i < Periods.size(); ++i) {
            if (ZeroCountedOut(d - Birth, Periods[i]))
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

TEST(CriticalDaysTest, AgreeWithTheZerosCountedOutOnEveryDay) {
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

// Many births and periods, short and long ones, against the zeros counted out: the kind of a
// day and its cycles follow from the rule alone.
TEST(CriticalDaysTest, MatchTheZerosCountedOutForManyBirthsAndPeriods) {
    constexpr int32_t Days = 120;
    for (int32_t p = 1; p <= 66; ++p) {
        const std::vector<int32_t> one{p};
        for (DayNumber birth = Day0 - 500; birth <= Day0 + 10; birth += 17) {
            SCOPED_TRACE("period " + std::to_string(p) + ", birth " + std::to_string(birth));
            EXPECT_EQ(CriticalDays(birth, one, Day0, Days), Expected(birth, one, Day0, Days));
        }
    }
    const std::vector<int32_t> seven{23, 28, 33, 38, 43, 48, 53};
    const std::vector<int32_t> mixed{2, 7, 23, 24, 61, 100};
    for (DayNumber birth = Day0 - 20000; birth <= Day0; birth += 997) {
        SCOPED_TRACE("birth " + std::to_string(birth));
        EXPECT_EQ(CriticalDays(birth, seven, Day0, 366), Expected(birth, seven, Day0, 366));
        EXPECT_EQ(CriticalDays(birth, mixed, Day0, 200), Expected(birth, mixed, Day0, 200));
    }
}

// A zero on a day's start, where the computed value is only rounding noise of either sign,
// belongs to that day alone; the day before is not critical. These are days of a real person
// (born 1990-05-17) on which the noise's sign once put the critical day a day early.
TEST(CriticalDaysTest, AZeroOnADaysStartBelongsToThatDayWhateverTheNoise) {
    const DayNumber ann = EncodeDayNumber(1990, 5, 17);
    struct TZeroCase {
        const char* Cycle;
        int32_t Period;
        DayNumber Day;
    };
    const std::vector<TZeroCase> cases = {
        {"Intellectual", 33, EncodeDayNumber(2026, 12, 19)},
        {"Aesthetic", 43, EncodeDayNumber(2026, 12, 27)},
        {"Physical", 23, EncodeDayNumber(2026, 12, 17)},
        {"Physical", 23, EncodeDayNumber(2027, 1, 9)},
        {"Spiritual", 53, EncodeDayNumber(2026, 12, 10)},
        {"Sensitivity", 28, EncodeDayNumber(2026, 12, 10)},
        {"Intuitional", 38, EncodeDayNumber(2026, 12, 11)},
    };
    for (const TZeroCase& c : cases) {
        SCOPED_TRACE(std::string(c.Cycle) + " on day " + std::to_string(c.Day));
        const double atStart = CycleValue(c.Day, ann, c.Period);
        ASSERT_LT(std::abs(atStart), 1e-9) << "the zero is on the day's start";
        EXPECT_TRUE(IsCriticalDay(ann, c.Day, c.Period));
        EXPECT_FALSE(IsCriticalDay(ann, c.Day - 1, c.Period));
        EXPECT_FALSE(IsCriticalDay(ann, c.Day + 1, c.Period));
    }
    // The list of all seven cycles over those weeks names each of them on its day.
    const std::vector<int32_t> periods{23, 28, 33, 38, 43, 48, 53};
    const DayNumber from = EncodeDayNumber(2026, 12, 1);
    const std::vector<TCriticalDay> days = CriticalDays(ann, periods, from, 45);
    EXPECT_EQ(days, Expected(ann, periods, from, 45)) << Describe(days);
    for (const TZeroCase& c : cases) {
        const int32_t index = static_cast<int32_t>(
            std::find(periods.begin(), periods.end(), c.Period) - periods.begin());
        const auto on = [&](DayNumber Day) {
            return std::any_of(days.begin(), days.end(), [&](const TCriticalDay& d) {
                return d.Day == Day && std::count(d.Cycles.begin(), d.Cycles.end(), index) == 1;
            });
        };
        EXPECT_TRUE(on(c.Day)) << c.Cycle << " on " << c.Day;
        EXPECT_FALSE(on(c.Day - 1)) << c.Cycle << " on " << c.Day - 1;
    }
}

// Zeros between two day starts (an odd multiple of half a period) mark the day they fall in.
TEST(CriticalDaysTest, AZeroInsideADayMarksThatDay) {
    struct TInsideCase {
        int32_t Period;
        int32_t DaysAfterBirth;  // the day that holds the zero at Period·K/2
        bool Critical;
    };
    const std::vector<TInsideCase> cases = {
        {23, 11, true},  {23, 12, false}, {23, 10, false}, {23, 34, true},  {23, 35, false},
        {33, 16, true},  {33, 17, false}, {43, 21, true},  {43, 22, false}, {53, 79, true},
        {28, 14, true},  {28, 13, false}, {2, 0, true},    {2, 1, true},    {1, 5, true},
        {3, 1, true},    {3, 2, false},   {3, 3, true},
    };
    for (const TInsideCase& c : cases) {
        EXPECT_EQ(IsCriticalDay(Day0, Day0 + c.DaysAfterBirth, c.Period), c.Critical)
            << "period " << c.Period << ", day " << c.DaysAfterBirth;
    }
}

// A long span from the birth holds exactly one day per zero of every cycle.
TEST(CriticalDaysTest, EveryCycleHasOneDayPerZero) {
    const std::vector<int32_t> periods{23, 28, 33, 38, 43, 48, 53};
    constexpr int32_t Periods = 20;
    for (const int32_t p : periods) {
        const std::vector<int32_t> one{p};
        const std::vector<TCriticalDay> days = CriticalDays(Day0, one, Day0, p * Periods);
        EXPECT_EQ(days.size(), size_t{2} * Periods) << "period " << p;
    }
}

// The chart draws a diamond where its curve meets the zero line: inside, or on the left edge
// of, a day's column. Painted with ten pixels a day, every diamond's centre lies in the column
// of a listed day of that cycle, and every listed day has one. The window's first day is left
// out: with no day before it in the window, a zero on its start is drawn only for one sign of
// the noise.
TEST(CriticalDaysTest, ListedDaysHoldTheChartsDiamonds) {
    constexpr int32_t Days = 120;
    constexpr int PixelsPerDay = 10;
    const DayNumber births[] = {Day0 - 7777, EncodeDayNumber(1990, 5, 17)};
    const DayNumber from = EncodeDayNumber(2026, 11, 20);
    for (const DayNumber birth : births) {
        for (const int32_t p : {23, 28, 33, 38, 43, 48, 53}) {
            SCOPED_TRACE("period " + std::to_string(p) + ", birth " + std::to_string(birth));
            TBitmapOutput device{(Days + 2) * PixelsPerDay, 104};
            device.SetBrushColor(White);
            device.Clear();
            TGColl drawers;
            drawers.Output = &device;
            drawers.Scale = {PixelsPerDay, 4, -1, -14, Days + 1, 12, (Days + 2) * PixelsPerDay, 104};
            TBioLineDrawer line;
            line.LineColor = Blue;
            drawers.Add(&line);
            line.FillCycle(birth, from, Days, p);
            drawers.PaintAll();

            // The red pixels fall apart into diamonds, each one a run of columns.
            std::set<int> columns;
            for (const TPixel& pixel : PixelsOf(device, line.CriticalColor))
                columns.insert(pixel.first);
            std::vector<DayNumber> fromChart;
            for (auto it = columns.begin(); it != columns.end();) {
                const int left = *it;
                int right = left;
                while (++it != columns.end() && *it == right + 1)
                    right = *it;
                // Twice the centre, in pixels from the window's first day start.
                const int twiceCentre = left + right - 2 * PixelsPerDay;
                const DayNumber day = from + twiceCentre / (2 * PixelsPerDay);
                if (day > from && day < from + Days)
                    fromChart.push_back(day);
            }
            std::vector<DayNumber> listed;
            const std::vector<int32_t> one{p};
            for (const TCriticalDay& day : CriticalDays(birth, one, from + 1, Days - 1))
                listed.push_back(day.Day);
            EXPECT_FALSE(listed.empty());
            EXPECT_EQ(listed, fromChart);
        }
    }
}

TEST(CriticalDaysTest, TheBirthDayIsCriticalInEveryCycleAndNoDayBeforeItCounts) {
    const std::vector<int32_t> periods{23, 28, 33};
    const std::vector<TCriticalDay> days = CriticalDays(Day0, periods, Day0 - 40, 41);
    ASSERT_EQ(days.size(), 1u) << Describe(days);
    EXPECT_EQ(days[0].Day, Day0);
    EXPECT_EQ(days[0].Cycles, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(days[0].Kind(), TCriticalKind::Triple);
    // The day before the birth ends on a zero, yet no one is critical before being born.
    for (int32_t p = 1; p <= 100; ++p) {
        EXPECT_TRUE(IsCriticalDay(Day0, Day0, p)) << "period " << p;
        EXPECT_FALSE(IsCriticalDay(Day0, Day0 - 1, p)) << "period " << p;
        EXPECT_FALSE(IsCriticalDay(Day0, Day0 - 1 - p, p)) << "period " << p;
    }
    const std::vector<int32_t> seven{23, 28, 33, 38, 43, 48, 53};
    const std::vector<TCriticalDay> birthday = CriticalDays(Day0, seven, Day0, 1);
    ASSERT_EQ(birthday.size(), 1u);
    EXPECT_EQ(birthday[0].Cycles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(CriticalDaysTest, KindsAndTheirPhraseKeys) {
    struct TKindCase {
        int32_t Count;
        TCriticalKind Kind;
        const char* Key;
    };
    const std::vector<TKindCase> cases = {
        {0, TCriticalKind::None, "m0"},   {1, TCriticalKind::Single, "m1"},
        {2, TCriticalKind::Double, "m2"}, {3, TCriticalKind::Triple, "m3"},
        {7, TCriticalKind::Triple, "m3"}, {-1, TCriticalKind::None, "m0"},
    };
    for (const TKindCase& c : cases) {
        EXPECT_EQ(CriticalKind(c.Count), c.Kind) << c.Count;
        EXPECT_EQ(CriticalKindKey(c.Kind), QString::fromLatin1(c.Key)) << c.Count;
    }
    TCriticalDay day{Day0, {0, 2, 3, 5}};
    EXPECT_EQ(day.Kind(), TCriticalKind::Triple);
    day.Cycles = {4};
    EXPECT_EQ(day.Kind(), TCriticalKind::Single);

    // Over the years of a real life the three cycles do meet on double and triple days.
    const std::vector<int32_t> periods{23, 28, 33};
    int32_t doubles = 0;
    int32_t triples = 0;
    for (const TCriticalDay& d : CriticalDays(Day0, periods, Day0 + 1, 365 * 60)) {
        doubles += d.Kind() == TCriticalKind::Double;
        triples += d.Kind() == TCriticalKind::Triple;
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
