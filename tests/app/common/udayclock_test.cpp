#include "app/common/udayclock.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "qtprinters.h"

namespace {

struct TDayStartCase {
    const char* Zone;
    // Local date and time of now, then the next day's start as ISO text with its offset.
    QDate Date;
    QTime Time;
    const char* Start;
};

QString StartOf(const TDayStartCase& c) {
    const QTimeZone zone(c.Zone);
    const QDateTime now(c.Date, c.Time, zone);
    const QDateTime start = NextDayStart(now, zone);
    EXPECT_GT(start, now);
    return start.toTimeZone(zone).toString(Qt::ISODate);
}

TEST(NextDayStart, IsTheFirstMomentOfTheNextDateThatExists) {
    const std::vector<TDayStartCase> cases = {
        {"Europe/Berlin", {2024, 6, 15}, {12, 0}, "2024-06-16T00:00:00+02:00"},
        {"Europe/Berlin", {2024, 6, 15}, {0, 0}, "2024-06-16T00:00:00+02:00"},
        {"Europe/Berlin", {2024, 6, 15}, {23, 59, 59}, "2024-06-16T00:00:00+02:00"},
        {"UTC", {2024, 2, 28}, {18, 30}, "2024-02-29T00:00:00+00:00"},
        // Clock changes away from midnight leave midnight alone.
        {"Europe/Berlin", {2024, 3, 30}, {12, 0}, "2024-03-31T00:00:00+01:00"},
        {"Europe/Berlin", {2024, 3, 31}, {1, 0}, "2024-04-01T00:00:00+02:00"},
        {"Europe/Berlin", {2024, 10, 27}, {1, 0}, "2024-10-28T00:00:00+01:00"},
        // Summer time began at midnight: 4 November 2018 started at 01:00.
        {"America/Sao_Paulo", {2018, 11, 3}, {12, 0}, "2018-11-04T01:00:00-02:00"},
        {"America/Sao_Paulo", {2018, 11, 3}, {23, 59, 59}, "2018-11-04T01:00:00-02:00"},
        // Summer time ended at midnight, back to 23:00: the 16th has 25 hours.
        {"America/Sao_Paulo", {2019, 2, 16}, {12, 0}, "2019-02-17T00:00:00-03:00"},
        // Whole days skipped when the date line moved: 31 December 1994 on Kiritimati and
        // 30 December 2011 in Samoa never were.
        {"Pacific/Kiritimati", {1994, 12, 30}, {12, 0}, "1995-01-01T00:00:00+14:00"},
        {"Pacific/Apia", {2011, 12, 29}, {12, 0}, "2011-12-31T00:00:00+14:00"},
    };
    for (const TDayStartCase& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(StartOf(c), QString(c.Start));
    }
}

// In the hour that São Paulo lived twice, the next date is still the 17th.
TEST(NextDayStart, SecondPassOfARepeatedHour) {
    const QTimeZone zone("America/Sao_Paulo");
    const QDateTime second = QDateTime(QDate(2019, 2, 17), QTime(2, 30), QTimeZone::utc());
    ASSERT_EQ(second.toTimeZone(zone).toString(Qt::ISODate), "2019-02-16T23:30:00-03:00");
    EXPECT_EQ(NextDayStart(second, zone).toTimeZone(zone).toString(Qt::ISODate),
              "2019-02-17T00:00:00-03:00");
}

TEST(NextDayStart, InvalidZoneCountsAsUtc) {
    const QDateTime now(QDate(2024, 6, 15), QTime(12, 0), QTimeZone::utc());
    EXPECT_EQ(NextDayStart(now, QTimeZone()),
              QDateTime(QDate(2024, 6, 16), QTime(0, 0), QTimeZone::utc()));
}

// Today comes from the clock given; a clock that cannot name a day leaves none, with one
// line that says why.
TEST(DayClock, TodayOrOneLineWhyNot) {
    struct TCase {
        const char* Name;
        std::function<TDateTime()> Clock;
        std::optional<DayNumber> Today;
        const char* Message;
    };
    const std::vector<TCase> cases = {
        {"a day", [] { return EncodeDateTime(2024, 6, 15, 23, 59); },
         DayNumberOf(EncodeDateTime(2024, 6, 15)), ""},
        {"past 9999", [] { return EncodeDateTime(9999, 12, 31) + 2.0; }, std::nullopt,
         "trivane: the clock's date lies outside the years 1 to 9999, so there is no today to "
         "show\n"},
        {"unreadable", []() -> TDateTime { throw std::runtime_error("no time"); }, std::nullopt,
         "trivane: cannot read the clock: no time\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDayClock clock(c.Clock);
        testing::internal::CaptureStderr();
        EXPECT_EQ(clock.Today(), c.Today);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Message);
    }
}

}  // namespace
