#include "app/udaystart.h"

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
