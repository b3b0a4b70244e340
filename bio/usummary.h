#pragma once

// The day summary: the mean of the chosen cycles on one day, as the chart's summary band
// shows it, and its colour on a colour scale.

#include "bio/udays.h"
#include "plot/ugradient.h"

#include <cstdint>
#include <span>

// The mean over Periods of value(Day + ½) ÷ 10, in −1..1: each sum and the mean are rounded
// to single precision, in the order of Periods; 0 for no periods. Day is a day number,
// counted in 64 bits so that a window at the end of the int32 range cannot overflow. Throws
// EZeroDivide for a zero period.
float DaySummary(DayNumber BirthDay, std::span<const int32_t> Periods, int64_t Day);
// The same for the chart's periods, which it keeps as unsigned 8-bit numbers.
float DaySummary(DayNumber BirthDay, std::span<const uint8_t> Periods, int64_t Day);

// The entry of a colour scale for a summary: Summary × 256 to the nearest integer, halves to
// even. A value outside −1..1 takes the nearer end, so that the lookup stays inside the
// scale; a NaN takes the middle.
int32_t ColorScaleIndex(float Summary);

// The colour of a summary on Scale (BuildColourScale's runs from red at −1 to green at +1).
TColor SummaryColor(float Summary, const TColorScale& Scale);
