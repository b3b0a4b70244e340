#include "bio/ucritical.h"

#include <algorithm>
#include <utility>

bool MeetsZero(double A, double B) {
    return (A >= 0 && B <= 0) || (A <= 0 && B >= 0);
}

// The day after is taken as a plain number, so the last day of the calendar needs no date
// after it.
bool IsCriticalDay(DayNumber BirthDay, DayNumber Day, int32_t Period) {
    if (Period == 0)
        throw EZeroDivide("Floating point division by zero");
    if (Day < BirthDay)
        return false;
    const double start = static_cast<double>(Day);
    return MeetsZero(CycleValue(start, BirthDay, Period), CycleValue(start + 1, BirthDay, Period));
}

int32_t TCriticalDay::Kind() const {
    return CriticalKind(static_cast<int32_t>(Cycles.size()));
}

int32_t CriticalKind(int32_t Count) {
    return std::clamp(Count, 0, 3);
}

QString CriticalKindKey(int32_t Kind) {
    return QStringLiteral("m%1").arg(CriticalKind(Kind));
}

// Each value is computed once: the end of one day's pair is the start of the next one's.
// Day numbers are counted in 64 bits so that no sum can overflow before the range check.
std::vector<TCriticalDay> CriticalDays(DayNumber BirthDay, std::span<const int32_t> Periods,
                                       DayNumber From, int32_t Days) {
    std::vector<TCriticalDay> critical;
    if (Days <= 0)
        return critical;
    static const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);
    const int64_t end = int64_t{From} + Days;  // the day after the span
    if (From < 0 || end - 1 > LastDay)
        throw EConvertError("Invalid argument to date encode");
    if (std::find(Periods.begin(), Periods.end(), 0) != Periods.end())
        throw EZeroDivide("Floating point division by zero");

    const int64_t first = std::max<int64_t>(From, BirthDay);
    std::vector<double> starts;
    starts.reserve(Periods.size());
    for (const int32_t period : Periods)
        starts.push_back(CycleValue(static_cast<double>(first), BirthDay, period));

    for (int64_t day = first; day < end; ++day) {
        TCriticalDay entry{static_cast<DayNumber>(day), {}};
        for (size_t i = 0; i < Periods.size(); ++i) {
            const double next = CycleValue(static_cast<double>(day + 1), BirthDay, Periods[i]);
            if (MeetsZero(starts[i], next))
                entry.Cycles.push_back(static_cast<int32_t>(i));
            starts[i] = next;
        }
        if (!entry.Cycles.empty())
            critical.push_back(std::move(entry));
    }
    return critical;
}
