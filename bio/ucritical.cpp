#include "bio/ucritical.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

bool MeetsZero(double A, double B) {
    return (A >= 0 && B <= 0) || (A <= 0 && B >= 0);
}

namespace {

// The zeros lie k·|Period|/2 days after the birth; doubling every position keeps them whole,
// so that day N after the birth holds one when some multiple of |Period| lies in
// [2N, 2N + 2). The next multiple at or after 2N is 2N itself, or 2N + (|Period| − r) for the
// remainder r of 2N, which is inside the day only when r = |Period| − 1.
bool ZeroOnDay(int64_t DaysAfterBirth, int32_t Period) {
    const int64_t period = std::abs(int64_t{Period});
    const int64_t remainder = (2 * DaysAfterBirth) % period;
    return remainder == 0 || remainder == period - 1;
}

}  // namespace

bool IsCriticalDay(DayNumber BirthDay, DayNumber Day, int32_t Period) {
    if (Period == 0)
        throw EZeroDivide("Floating point division by zero");
    if (Day < BirthDay)
        return false;
    return ZeroOnDay(int64_t{Day} - BirthDay, Period);
}

TCriticalKind TCriticalDay::Kind() const {
    return CriticalKind(static_cast<int32_t>(Cycles.size()));
}

TCriticalKind CriticalKind(int32_t Count) {
    return static_cast<TCriticalKind>(std::clamp(Count, 0, 3));
}

QString CriticalKindKey(TCriticalKind Kind) {
    return QStringLiteral("m%1").arg(static_cast<int32_t>(Kind));
}

// Day numbers are counted in 64 bits so that no sum can overflow before the range check.
void CheckDaySpan(DayNumber From, int32_t Days, std::span<const int32_t> Periods) {
    static const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);
    if (From < 0 || int64_t{From} + Days - 1 > LastDay)
        throw EConvertError("Invalid argument to date encode");
    if (std::find(Periods.begin(), Periods.end(), 0) != Periods.end())
        throw EZeroDivide("Floating point division by zero");
}

std::vector<TCriticalDay> CriticalDays(DayNumber BirthDay, std::span<const int32_t> Periods,
                                       DayNumber From, int32_t Days) {
    std::vector<TCriticalDay> critical;
    if (Days <= 0)
        return critical;
    CheckDaySpan(From, Days, Periods);
    const int64_t end = int64_t{From} + Days;  // the day after the span
    for (int64_t day = std::max<int64_t>(From, BirthDay); day < end; ++day) {
        TCriticalDay entry{static_cast<DayNumber>(day), {}};
        for (size_t i = 0; i < Periods.size(); ++i) {
            if (ZeroOnDay(day - BirthDay, Periods[i]))
                entry.Cycles.push_back(static_cast<int32_t>(i));
        }
        if (!entry.Cycles.empty())
            critical.push_back(std::move(entry));
    }
    return critical;
}
