#pragma once

// A group's best days as people and programs read them: plain text, JSON, and an iCalendar
// file with one all-day event per day.

#include "bio/ubestdays.h"
#include "bio/uchartinputs.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TBestDaysList {
    // The members, in the order they are listed; each day's Summaries follow it.
    std::vector<TPerson> People;
    DayNumber From = 0;
    int32_t Days = 0;
    // Phrase keys of the chosen cycles.
    QStringList CycleNames;
    std::vector<TBestDay> Best;
    // The phrase-file language ("Eng", "Deu" ... one of Languages()).
    QString Lang = QStringLiteral("Eng");
};

// A heading naming the members, the span, then one line per day, best first: its date, its
// score as a percentage and each member's; "None" in the chosen language without a day.
// Percentages are Round((summary + 1) × 50), as the status line gives them.
QString BestDaysText(const TBestDaysList& List);

// {"people": [{"name", "birth"}], "from", "days", "cycles": [names], "best": [{"date", "score",
// "members": [{"name", "summary"}]}]}; score and summaries as the single-precision figures
// they are.
QJsonObject BestDaysJson(const TBestDaysList& List);

// One all-day event per best day, made at Stamp. An event's UID is its date and a digest of
// the members' names and birth dates, whatever their order, so that the same group's file
// made again updates its events instead of doubling them. Throws std::invalid_argument for
// an invalid Stamp.
QByteArray BestDaysCalendar(const TBestDaysList& List, const QDateTime& Stamp);
