/*
 * Walks the span one day at a time, drops the days critical for a member, scores the rest and
 * returns the leading ones in rank order. The critical-day filter runs first, so summaries are
 * computed only for days that can be listed. No state is kept between calls.
 */
#include "bio/ubestdays.h"

#include "bio/ucritical.h"
#include "bio/usummary.h"

#include <algorithm>

namespace {

bool CriticalForAny(std::span<const DayNumber> Births, std::span<const int32_t> Periods,
                    DayNumber Day) {
    for (const DayNumber birth : Births) {
        for (const int32_t period : Periods) {
            if (IsCriticalDay(birth, Day, period))
                return true;
        }
    }
    return false;
}

// Floating-point sums depend on their order; summing the sorted values makes the mean one
// value for the group, however its members were listed.
float GroupScore(std::vector<float> Summaries) {
    // The vector is a by-value copy, so sorting it leaves the entry's Summaries in the order of
    // the births.
    std::sort(Summaries.begin(), Summaries.end());
    double sum = 0;
    for (const float summary : Summaries)
        sum += double{summary};
    return static_cast<float>(sum / static_cast<double>(Summaries.size()));
}

}  // namespace

std::vector<TBestDay> BestDays(std::span<const DayNumber> Births, std::span<const int32_t> Periods,
                               DayNumber From, int32_t Days, int32_t Top) {
    std::vector<TBestDay> best;
    if (Births.empty() || Days <= 0 || Top <= 0)
        return best;
    CheckDaySpan(From, Days, Periods);
    const int64_t end = int64_t{From} + Days;  // the day after the span

    // The latest birth bounds the walk: births 100 and 250 with From 200 and Days 100 give days
    // 250 to 299. A birth at or past the end gives an empty result.
    const DayNumber lastBirth = *std::max_element(Births.begin(), Births.end());
    for (int64_t day = std::max<int64_t>(From, lastBirth); day < end; ++day) {
        const auto today = static_cast<DayNumber>(day);
        if (CriticalForAny(Births, Periods, today))
            continue;
        TBestDay entry{today, 0, {}};
        for (const DayNumber birth : Births)
            entry.Summaries.push_back(DaySummary(birth, Periods, day));
        entry.Score = GroupScore(entry.Summaries);
        best.push_back(std::move(entry));
    }
    const auto better = [](const TBestDay& A, const TBestDay& B) {
        // Days are distinct, so no two entries compare equal and the unstable partial sort has
        // just one possible outcome.
        return A.Score != B.Score ? A.Score > B.Score : A.Day < B.Day;
    };
    const size_t kept = std::min(best.size(), static_cast<size_t>(Top));
    std::partial_sort(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(kept), best.end(), better);
    best.resize(kept);
    return best;
}
