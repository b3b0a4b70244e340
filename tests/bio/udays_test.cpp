/*
 * Checks the conversions between calendar dates, day numbers and date-times, then date text and
 * cycle values. Day numbers count from 0 at 1 January of year 1 and end at 3652058, 31 December
 * 9999. Tables of dates pin single values, and one long walk compares encoding and decoding with a
 * calendar kept by hand. Bad dates and moments outside the range must throw EConvertError, a zero
 * period EZeroDivide.
 */
#include "bio/udays.h"

#include <QLocale>

#include <gtest/gtest.h>

#include "qtprinters.h"

#include <cmath>

namespace {

struct TCalendarDay {
    int32_t Year, Month, Day;
    DayNumber Number;
};

TEST(DayNumber, KnownDatesEncodeAndDecode) {
    const TCalendarDay days[] = {
        {1, 1, 1, 0},         {1899, 12, 30, DayNumberOffset}, {2000, 1, 1, 730119},
        {1970, 1, 1, 719162}, {2024, 2, 29, 738944},           {9999, 12, 31, 3652058},
    };
    for (const TCalendarDay& d : days) {
        SCOPED_TRACE(testing::Message() << d.Year << '-' << d.Month << '-' << d.Day);
        EXPECT_EQ(EncodeDayNumber(d.Year, d.Month, d.Day), d.Number);
        int32_t year = 0, month = 0, day = 0;
        DecodeDayNumber(d.Number, year, month, day);
        EXPECT_EQ(year, d.Year);
        EXPECT_EQ(month, d.Month);
        EXPECT_EQ(day, d.Day);
    }
}

TEST(DayNumber, ConsecutiveDaysOverTheWholeRange) {
    // Walks every day of years 1..9999: each decodes to the calendar's next day.
    int32_t year = 1, month = 1, day = 1;
    // The calendar is advanced by hand, apart from the functions under test, so a mistake shared
    // by encoder and decoder still shows. ASSERT stops at the first wrong day instead of reporting
    // millions.
    for (DayNumber n = 0; n <= 3652058; ++n) {
        int32_t y = 0, m = 0, d = 0;
        DecodeDayNumber(n, y, m, d);
        ASSERT_TRUE(y == year && m == month && d == day) << "day number " << n;
        ASSERT_EQ(EncodeDayNumber(y, m, d), n);
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int length[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (++day > length[month - 1]) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

// 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 divides by 400 and has
// one.
TEST(DayNumber, LeapDaysFollowTheGregorianRule) {
    EXPECT_EQ(EncodeDayNumber(2023, 3, 1) - EncodeDayNumber(2023, 2, 28), 1);
    EXPECT_EQ(EncodeDayNumber(2024, 2, 29) - EncodeDayNumber(2024, 2, 28), 1);
    EXPECT_NO_THROW(EncodeDayNumber(2000, 2, 29));
    EXPECT_THROW(EncodeDayNumber(1900, 2, 29), EConvertError);
}

TEST(DayNumber, InvalidDatesAreRefused) {
    const TCalendarDay invalid[] = {
        {0, 1, 1, 0},     {10000, 1, 1, 0}, {2023, 0, 1, 0},  {2023, 13, 1, 0},
        {2023, 2, 29, 0}, {2023, 4, 31, 0}, {2023, 1, 0, 0},  {2023, 1, 32, 0},
        {-5, 1, 1, 0},    {2023, -1, 1, 0}, {2023, 1, -1, 0},
    };
    for (const TCalendarDay& d : invalid) {
        SCOPED_TRACE(testing::Message() << d.Year << '-' << d.Month << '-' << d.Day);
        try {
            EncodeDayNumber(d.Year, d.Month, d.Day);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), "Invalid argument to date encode");
        }
    }
}

TEST(DateTime, MomentsKeepTheirCalendarDay) {
    EXPECT_EQ(EncodeDateTime(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDateTime(1899, 12, 30, 18), 0.75);
    // Before the zero day the time of day is added to the magnitude: 29 December is day -1, and 6
    // hours make it -1.25. Getting the day back therefore means cutting toward zero, as rounding
    // down would give -2, the day before.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6), -1.25);
    EXPECT_EQ(DayNumberOf(EncodeDateTime(1899, 12, 29, 6)), EncodeDayNumber(1899, 12, 29));
    EXPECT_EQ(DayNumberOf(EncodeDateTime(2000, 1, 1, 23, 59, 59)), 730119);
    EXPECT_EQ(DayNumberOf(EncodeDateTime(1, 1, 1, 12)), 0);
    // One day past the last day number: 2958466 + 693593 = 3652059.
    EXPECT_THROW(DayNumberOf(2958466.0), EConvertError);  // 1 January 10000
    EXPECT_THROW(DayNumberOf(std::nan("")), EConvertError);
    EXPECT_THROW(DayNumberOf(1e300), EConvertError);
}

TEST(DateText, FollowsTheLocaleWithFourDigitYears) {
    EXPECT_EQ(DateString(2000, 1, 2), "1/2/2000");
    EXPECT_EQ(DateString(1950, 12, 31), "12/31/1950");
    // The default locale is shared by the whole process, so it is saved and put back for later
    // tests. A mismatch in the EXPECT between does not leave the function, so the restore still
    // runs.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DateString(1950, 12, 31), "31.12.1950");
    QLocale::setDefault(previous);
}

TEST(DateText, MonthAbbreviations) {
    EXPECT_EQ(MonthAbbrev(1), "Jan");
    EXPECT_EQ(MonthAbbrev(5), "May");
    EXPECT_EQ(MonthAbbrev(12), "Dec");
}

TEST(CycleValue, KnownValues) {
    const double b = 730119;
    for (const double period : {23.0, 28.0, 33.0, 38.0, 43.0, 48.0, 53.0}) {
        EXPECT_EQ(CycleValue(b, b, period), 0.0) << period;
    }
    // 7 of 28 days is a quarter turn, 10 * sin(pi / 2) = 10, and 21 days is three quarters, -10.
    EXPECT_DOUBLE_EQ(CycleValue(b + 7, b, 28), 10.0);
    EXPECT_DOUBLE_EQ(CycleValue(b + 21, b, 28), -10.0);
    EXPECT_NEAR(CycleValue(b + 6, b, 23), 9.9767, 5e-5);
    // A day before birth has the negative value of the same day after it.
    EXPECT_EQ(CycleValue(b - 6, b, 23), -CycleValue(b + 6, b, 23));
    // 2300 days are 100 full periods, where the sine of a rounded multiple of pi need not be
    // exactly zero, hence the tolerance.
    EXPECT_NEAR(CycleValue(b + 2300, b, 23), 0.0, 1e-12);
    // Half days are used by the summary band.
    EXPECT_NEAR(CycleValue(b + 3.5, b, 28), 10 * std::sin(M_PI / 4), 1e-12);
}

TEST(CycleValue, ZeroPeriodIsAnError) {
    EXPECT_THROW(CycleValue(1, 0, 0), EZeroDivide);
    EXPECT_THROW(CycleValue(0, 0, 0), EZeroDivide);
}

}  // namespace
