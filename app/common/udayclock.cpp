#include "app/common/udayclock.h"

#include "bio/udays.h"
#include "lang/utext.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <utility>

QDateTime NextDayStart(const QDateTime& Now, const QTimeZone& Zone) {
    const QTimeZone zone = Zone.isValid() ? Zone : QTimeZone::utc();
    const QDate next = Now.toTimeZone(zone).date().addDays(1);
    QDateTime from = Now.toUTC();
    // Each turn passes one clock change before the next midnight; a day holds at most a
    // few, so the bound only guards against broken zone data.
    for (int changes = 0; changes < 8; ++changes) {
        const QDateTime midnight =
            QDateTime(next, QTime(0, 0), QTimeZone::utc()).addSecs(-zone.offsetFromUtc(from));
        const QTimeZone::OffsetData change = zone.nextTransition(from);
        if (!change.atUtc.isValid() || change.atUtc > midnight)
            return midnight;
        // The change itself jumps past midnight: the new date starts with it.
        if (change.atUtc.toTimeZone(zone).date() >= next)
            return change.atUtc;
        from = change.atUtc;
    }
    return Now.addSecs(3600);
}

TDayClock::TDayClock(std::function<TDateTime()> Clock, QObject* Parent)
    : QObject(Parent), FClock(std::move(Clock)) {
    FWakeUp.setSingleShot(true);
    FWakeUp.setTimerType(Qt::VeryCoarseTimer);
    connect(&FWakeUp, &QTimer::timeout, this, [this] {
        Aim();
        emit DayBegan();
    });
}

std::optional<DayNumber> TDayClock::Today() const {
    try {
        return DayNumberOf(FClock());
    } catch (const EConvertError&) {
        // A clock past 31 December 9999 (or before the year 1) names no day to show.
        std::fputs(
            "trivane: the clock's date lies outside the years 1 to 9999, "
            "so there is no today to show\n",
            stderr);
    } catch (const std::exception& error) {
        Warn(QStringLiteral("cannot read the clock"), error);
    }
    return std::nullopt;
}

void TDayClock::Start() {
    Aim();
}

// One wake-up a day. A coarse timer may fire a little early: the second's margin keeps it
// on the new day's side.
void TDayClock::Aim() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime start = NextDayStart(now, QTimeZone::systemTimeZone());
    FWakeUp.start(std::chrono::milliseconds(now.msecsTo(start) + 1000));
}
