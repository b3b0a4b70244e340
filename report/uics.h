#pragma once

// A person's critical days as an iCalendar file (RFC 5545) that calendar programs import:
// one all-day event per day, named after the person, the kind of the day and its cycles.

#include "bio/ucritical.h"
#include "report/ucriticallist.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The list's days as a calendar made at Stamp, in UTF-8 with every line ending in CR LF; the
// caller gives the stamp, so that the same list makes the same file. Throws EListError for a
// cycle index without a name and std::invalid_argument for an invalid Stamp.
QByteArray CriticalDaysCalendar(const TCriticalList& List, const QDateTime& Stamp);

// One all-day event that does not block time; Summary and Description are plain text.
struct TAllDayEvent {
    QString Uid;
    DayNumber Day = 0;
    QString Summary;
    QString Description;
};

// A calendar of all-day events made at Stamp, PRODID ProductId, as UTF-8 with every line
// ending in CR LF; a day on 9999-12-31 lasts P1D. Throws std::invalid_argument for an
// invalid Stamp.
QByteArray AllDayCalendar(const QString& ProductId, const QDateTime& Stamp,
                          const std::vector<TAllDayEvent>& Events);

// A date value, YYYYMMDD.
QString IcsDate(DayNumber Day);

// A text value: line breaks (CR LF, CR or LF) as "\n", backslash, semicolon and comma
// escaped with a backslash, and what markup forbids replaced as MarkupSafe does.
QString IcsText(const QString& Text);

// One content line, given without its end, folded into lines of at most 75 octets: each
// continuation starts with a blank, and no UTF-8 character is split. Every line ends in
// CR LF.
QByteArray FoldedLine(const QByteArray& Line);

// An event's UID: the day, the kind and a digest of the person's name and birth, so that
// making the file again for the same person gives the same UIDs.
QString EventUid(const QString& PersonName, DayNumber Birth, DayNumber Day, TCriticalKind Kind);
