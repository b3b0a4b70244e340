#pragma once

// The best days of a group: over a span of days, the days on which no member has a critical
// day of the chosen cycles, ranked by the mean of the members' day summaries, higher first and
// earlier first on a tie. The ranking does not depend on the order of the members.

#include "bio/udays.h"

#include <cstdint>
#include <span>
#include <vector>

// Members of a group, and days of its span.
inline constexpr int32_t MaxGroupMembers = 20;
inline constexpr int32_t MaxBestDaysSpan = 366;

struct TBestDay {
    DayNumber Day = 0;
    // The mean of the members' summaries, summed in ascending order so that it is the same for
    // every order of the members, and rounded to single precision as the summaries are.
    float Score = 0;
    // Each member's day summary (see DaySummary), in the order of the births given.
    std::vector<float> Summaries;

    bool operator==(const TBestDay&) const = default;
};

// The Top best days among the Days days from From on, best first, for the members born on
// Births and the cycles of Periods. A day before a member's birth is no day of that member's
// and is left out, as is every day that is critical for a member in one of Periods. Nothing
// for no members, Days <= 0 or Top <= 0. Throws EConvertError when a day of the span lies
// outside years 1..9999, and EZeroDivide for a zero period.
std::vector<TBestDay> BestDays(std::span<const DayNumber> Births, std::span<const int32_t> Periods,
                               DayNumber From, int32_t Days, int32_t Top);
