#pragma once

// How well two people's cycles run together: 100 % when a cycle of the one is in phase with
// the same cycle of the other, 0 % when the two run opposite.

#include "bio/udays.h"

#include <cstdint>
#include <optional>
#include <span>

// 100 × (1 + cos(2π Δ ÷ Period)) ÷ 2 for Δ = |FirstBirth − SecondBirth| days, in double
// precision. Throws EZeroDivide for a zero period.
double Compatibility(DayNumber FirstBirth, DayNumber SecondBirth, int32_t Period);

// The mean of Compatibility over Periods; none for no periods, since no cycle gives no
// figure rather than 0 %. Throws EZeroDivide for a zero period.
std::optional<double> OverallCompatibility(DayNumber FirstBirth, DayNumber SecondBirth,
                                           std::span<const int32_t> Periods);

// A percentage as it is shown: to two decimals, halves away from zero.
double RoundedPercent(double Percent);
