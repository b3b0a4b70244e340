#pragma once

// When the next calendar day begins, for the window's once-a-day wake-up.

#include <QDateTime>
#include <QTimeZone>

// The first moment after Now whose date in Zone is later than Now's date there. Where a
// clock change skips midnight, that is the moment of the change (01:00 on a day that
// springs forward at midnight, the day after next where a whole day is skipped); where
// one sets the clock back across midnight, the new date begins at its second midnight.
// An invalid zone counts as UTC, as the C library counts an unknown TZ.
QDateTime NextDayStart(const QDateTime& Now, const QTimeZone& Zone);
