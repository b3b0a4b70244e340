/*
 * Converts between calendar dates, whole day counts and fractional moments, and derives date texts
 * and cycle values from them. Calendar dates enter through EncodeDayNumber, which checks them;
 * EncodeDateTime, and Clock through it, shift its result by DayNumberOffset, and DayNumberOf
 * undoes that shift. The way back runs through DecodeDayNumber and CalendarDate to DayString and
 * IsoDate.
 */
#include "bio/udays.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

bool IsLeapYear(int32_t Year) {
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int32_t DaysInMonth(int32_t Year, int32_t Month) {
    static constexpr std::array<int32_t, 12> Lengths{31, 28, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};
    return Month == 2 && IsLeapYear(Year) ? 29 : Lengths[Month - 1];
}

// Days from 1 January 0001 to 1 January 1970, for the civil-date algorithm below that
// counts from the Unix epoch.
constexpr int64_t EpochDayNumber = 719162;

}  // namespace

QString ShortDateFormat() {
    // The lookarounds accept exactly two y's, so "dd.MM.yy" becomes "dd.MM.yyyy" while a format
    // that already has "yyyy" stays as it is.
    static const QRegularExpression TwoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    return format.replace(TwoDigitYear, QStringLiteral("yyyy"));
}

DayNumber EncodeDayNumber(int32_t Year, int32_t Month, int32_t Day) {
    // The month test must come before DaysInMonth, which indexes its table with Month unchecked;
    // short-circuiting keeps a bad month away from it.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
        Day > DaysInMonth(Year, Month)) {
        throw EConvertError("Invalid argument to date encode");
    }
    // Counts the whole years before Year, leap days included: for 1 January 1970, y is 1969 and
    // 718685 + 492 - 19 + 4 gives 719162.
    const int32_t y = Year - 1;
    int32_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int32_t m = 1; m < Month; ++m)
        days += DaysInMonth(Year, m);
    return days + Day - 1;
}

void DecodeDayNumber(DayNumber Day, int32_t& Year, int32_t& Month, int32_t& DayOfMonth) {
    // Civil date from a day count, in 400-year eras that start on 1 March so that the
    // leap day falls at the end of a year.
    const int64_t z = int64_t{Day} - EpochDayNumber + 719468;
    // Integer division truncates toward zero, so a negative z is first moved down to get a floor:
    // z = -1 lands in era -1 with dayOfEra 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    DayOfMonth = static_cast<int32_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Months count from March as 0, so January and February belong to the following year: day 0
    // has dayOfYear 306 and shiftedMonth 10, hence 1 January of year 1.
    Month = static_cast<int32_t>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    Year = static_cast<int32_t>(yearOfEra + era * 400 + (Month <= 2 ? 1 : 0));
}

TDateTime EncodeDateTime(int32_t Year, int32_t Month, int32_t Day, int Hour, int Minute,
                         int Second) {
    const double serial = EncodeDayNumber(Year, Month, Day) - DayNumberOffset;
    const double fraction = (Hour * 3600 + Minute * 60 + Second) / 86400.0;
    // Subtracting keeps the whole part of a negative serial: -1 at 06:00 becomes -1.25, where
    // adding would give -0.75 and truncate to day 0.
    return serial >= 0 ? serial + fraction : serial - fraction;
}

DayNumber DayNumberOf(TDateTime Moment) {
    static const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);
    const double day = std::trunc(Moment) + DayNumberOffset;
    // Written as a negation so that a NaN is refused too, and done before the cast, which is
    // undefined for a value outside int32_t.
    if (!(day >= 0 && day <= LastDay))
        throw EConvertError("Invalid argument to date encode");
    return static_cast<DayNumber>(day);
}

QString DateString(int32_t Year, int32_t Month, int32_t Day) {
    const QDate date(Year, Month, Day);
    if (!date.isValid()) {
        return QString::asprintf("%04d-%02d-%02d", Year, Month, Day);
    }
    return QLocale().toString(date, ShortDateFormat());
}

const std::array<QString, 12>& MonthAbbrevs() {
    static const std::array<QString, 12> Abbrevs{
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    return Abbrevs;
}

QString MonthAbbrev(int32_t Month) {
    return MonthAbbrevs().at(static_cast<size_t>(Month - 1));
}

double CycleValue(double Day, double BirthDay, double Period) {
    if (Period == 0)
        throw EZeroDivide("Floating point division by zero");
    // The angle is taken in extended precision so that far-off days keep their phase.
    constexpr long double TwoPi = 6.283185307179586477L;
    const long double difference = static_cast<long double>(Day) - BirthDay;
    // A quarter period is a quarter turn: 7 days into a period of 28 give π/2 and the value 10.
    const long double angle = difference / (static_cast<long double>(Period) / TwoPi);
    return static_cast<double>(10.0L * std::sin(angle));
}

TDateTime Clock() {
    // One reading supplies both date and time, so midnight cannot fall between them.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                          time.second());
}

QDate CalendarDate(DayNumber Day) {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    DecodeDayNumber(Day, year, month, day);
    return QDate(year, month, day);
}

QString DayString(DayNumber Day) {
    const QDate date = CalendarDate(Day);
    return DateString(date.year(), date.month(), date.day());
}

QString IsoDate(DayNumber Day) {
    const QDate date = CalendarDate(Day);
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}
