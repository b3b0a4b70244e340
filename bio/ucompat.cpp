#include "bio/ucompat.h"

#include "plot/uerrors.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

// The difference is whole days, so it is exact in double precision; only its phase within
// the period matters, which fmod takes exactly before the cosine.
double Compatibility(DayNumber FirstBirth, DayNumber SecondBirth, int32_t Period) {
    if (Period == 0)
        throw EZeroDivide("Floating point division by zero");
    const double difference = std::abs(static_cast<double>(int64_t{FirstBirth} - SecondBirth));
    const double phase = std::fmod(difference, static_cast<double>(Period));
    return 100 * (1 + std::cos(2 * std::numbers::pi * phase / Period)) / 2;
}

std::optional<double> OverallCompatibility(DayNumber FirstBirth, DayNumber SecondBirth,
                                           std::span<const int32_t> Periods) {
    if (Periods.empty())
        return std::nullopt;
    double sum = 0;
    for (const int32_t period : Periods)
        sum += Compatibility(FirstBirth, SecondBirth, period);
    return sum / static_cast<double>(Periods.size());
}

double RoundedPercent(double Percent) {
    return std::round(Percent * 100) / 100;
}
