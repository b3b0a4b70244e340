#pragma once

// The program's day: what today is by its clock, and one wake-up a day, a second after the
// next calendar day begins here. The tray's icon and the window's chart both follow it.

#include "bio/udays.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>
#include <QTimer>

#include <functional>
#include <optional>

// The first moment after Now whose date in Zone is later than Now's date there. Where a
// clock change skips midnight, that is the moment of the change (01:00 on a day that
// springs forward at midnight, the day after next where a whole day is skipped); where
// one sets the clock back across midnight, the new date begins at its second midnight.
// An invalid zone counts as UTC, as the C library counts an unknown TZ.
QDateTime NextDayStart(const QDateTime& Now, const QTimeZone& Zone);

class TDayClock : public QObject {
    Q_OBJECT

public:
    // Clock gives the current local date and time. Nothing wakes before Start.
    explicit TDayClock(std::function<TDateTime()> Clock, QObject* Parent = nullptr);

    TDateTime Now() const { return FClock(); }
    // Today's day number, or none (with one line on standard error) when the clock cannot be
    // read or its date cannot be encoded.
    std::optional<DayNumber> Today() const;
    // Aims the wake-up at the next day's start, and again after each.
    void Start();

signals:
    void DayBegan();

private:
    void Aim();

    std::function<TDateTime()> FClock;
    QTimer FWakeUp;
};
