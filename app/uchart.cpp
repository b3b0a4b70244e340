/*
 * Turns moments into calendar days and builds the chart's title and window from them.
 */
#include "app/uchart.h"

#include <QDateTime>

TCalendarDate CalendarDateOf(TDateTime Moment) {
    TCalendarDate date;
    DecodeDayNumber(DayNumberOf(Moment), date.Year, date.Month, date.Day);
    return date;
}

QString ChartTitle(const QString& PersonName, const TCalendarDate& Birth) {
    const QString date = DateString(Birth.Year, Birth.Month, Birth.Day);
    return PersonName.isEmpty() ? date : QStringLiteral("%1 - %2").arg(PersonName, date);
}

TChartWindow ChartWindowAround(TDateTime Now, int32_t Period) {
    // Dividing by 2.0 keeps the half day. With a period of 7, 3.5 days before 06:00 falls four
    // dates back, but 3.5 days before 18:00 only three.
    return {CalendarDateOf(Now - Period / 2.0), CalendarDateOf(Now)};
}

TDateTime Clock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                          time.second());
}
