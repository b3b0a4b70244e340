#pragma once

// Day arithmetic and the cycle value that every curve, bar and report figure rests on.

#include "plot/uerrors.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>

// Raised for a calendar date that does not exist or lies outside years 1..9999.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Days since 30 December 1899 with the local time of day as fraction. Before that day
// the whole part counts back and the fraction still counts forward from midnight, so
// -1.25 is 29 December 1899 at 06:00; only the whole part names the calendar day.
using TDateTime = double;

// Day 0 is 1 January of year 1 in the proleptic Gregorian calendar.
using DayNumber = int32_t;
inline constexpr DayNumber DayNumberOffset = 693593;

// The day number of a calendar date; throws EConvertError for a year outside 1..9999,
// a month outside 1..12 or a day outside its month.
DayNumber EncodeDayNumber(int32_t Year, int32_t Month, int32_t Day);
// Works for every day number, also those outside years 1..9999.
void DecodeDayNumber(DayNumber Day, int32_t& Year, int32_t& Month, int32_t& DayOfMonth);

// A moment from its calendar date and time of day; throws EConvertError for a date
// that EncodeDayNumber refuses.
TDateTime EncodeDateTime(int32_t Year, int32_t Month, int32_t Day, int Hour = 0, int Minute = 0,
                         int Second = 0);
// The day number of the calendar day of a moment; throws EConvertError outside years
// 1..9999.
DayNumber DayNumberOf(TDateTime Moment);
// The current local date and time, to the second; throws EConvertError for a clock outside
// years 1..9999.
TDateTime Clock();

// The user's short date format with any two-digit year widened to four digits: a birth
// date of 1950 must not read as 50.
QString ShortDateFormat();
// The date in the user's short date format, always with a four-digit year.
QString DateString(int32_t Year, int32_t Month, int32_t Day);
// The calendar date of a day number; every day number names one.
QDate CalendarDate(DayNumber Day);
// DateString of a day number.
QString DayString(DayNumber Day);
// "YYYY-MM-DD", the year always of four digits.
QString IsoDate(DayNumber Day);
// "Jan" .. "Dec"; not translated.
const std::array<QString, 12>& MonthAbbrevs();
QString MonthAbbrev(int32_t Month);

// 10 × sin(2π (Day − BirthDay) ÷ Period), in −10..+10. Day and BirthDay are day numbers,
// possibly with a fraction. Throws EZeroDivide for a zero period.
double CycleValue(double Day, double BirthDay, double Period);
