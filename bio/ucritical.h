#pragma once

// Critical days: the days on which a cycle's curve is zero. The zeros lie k·p/2 days after
// the birth, so whether a day holds one is decided on whole numbers, never from the sign of a
// computed value that is only nearly zero. A zero on a day's start belongs to that day, which
// is the column whose left edge holds the chart's diamond.

#include "bio/udays.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// Whether a curve that runs from A to B meets or crosses zero between them; a value of
// exactly 0 meets it, whatever its neighbour. The chart places its diamonds with it.
bool MeetsZero(double A, double B);

// Whether Day is critical in a cycle of Period days for a person born on BirthDay: with
// n = Day − BirthDay, some whole k has 2n <= k·|Period| < 2n + 2, so a zero lies in
// [start of Day, start of the day after). The birthday is critical in every cycle; days
// before the birth never are. Throws EZeroDivide for a zero period.
bool IsCriticalDay(DayNumber BirthDay, DayNumber Day, int32_t Period);

// How many cycles are critical on a day, as the lists and the tray tell it; more than three
// count as a triple day. The numbers are the ones that files and phrase keys carry.
enum class TCriticalKind : int32_t { None = 0, Single = 1, Double = 2, Triple = 3 };

// A day on which at least one of the chosen cycles is critical.
struct TCriticalDay {
    DayNumber Day = 0;
    // Indices into the chosen periods of the cycles critical that day, in ascending order.
    std::vector<int32_t> Cycles;

    // Single, double or triple; never None.
    TCriticalKind Kind() const;

    bool operator==(const TCriticalDay&) const = default;
};

// The kind of a day on which Count cycles are critical.
TCriticalKind CriticalKind(int32_t Count);

// The phrase key of a kind: "m0" none, "m1" critical, "m2" double, "m3" triple.
QString CriticalKindKey(TCriticalKind Kind);

// Throws EConvertError when a day of the Days days from From on lies outside years
// 1..9999, and EZeroDivide for a zero period among Periods.
void CheckDaySpan(DayNumber From, int32_t Days, std::span<const int32_t> Periods);

// The critical days among the Days days from From on, in order, for the cycles of Periods.
// Nothing for Days <= 0. Throws as CheckDaySpan does.
std::vector<TCriticalDay> CriticalDays(DayNumber BirthDay, std::span<const int32_t> Periods,
                                       DayNumber From, int32_t Days);
