#pragma once

// How the "Cycles" tab derives what the chart shows from the window's inputs; the
// command line's --chart uses the same rules, so its pictures match the tab.

#include "bio/udays.h"

#include <QString>

#include <cstdint>

struct TCalendarDate {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
};

// The current local date and time, to the second.
TDateTime Clock();

// The calendar day of a moment.
TCalendarDate CalendarDateOf(TDateTime Moment);

// "name - date" for a named person, the birth date alone otherwise.
QString ChartTitle(const QString& PersonName, const TCalendarDate& Birth);

// The chart's window of Period days starts half the period before now, in real
// arithmetic: for an odd period the time of day decides which day it starts on.
struct TChartWindow {
    TCalendarDate Start;
    TCalendarDate Today;
};
TChartWindow ChartWindowAround(TDateTime Now, int32_t Period);
