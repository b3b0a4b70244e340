#pragma once

// A person's critical days and the compatibility of two people as people read them: plain
// text for a terminal and, for the critical days, an HTML page. Dates and percentages follow
// the user's locale; every word comes from the phrase file in the chosen language.

#include "bio/uchartinputs.h"
#include "bio/ucritical.h"
#include "report/ucriticallist.h"
#include "report/ujson.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class TLang;

// A heading, the span, then one line per day: its date, its kind and its cycles; "None" in
// the chosen language when no day is critical. Throws EListError for a cycle without a name.
QString CriticalDaysText(const TCriticalList& List);
// The same as a UTF-8 HTML page, every text escaped.
QString CriticalDaysHtml(const TCriticalList& List);

// The chosen cycles of the catalogue, in catalogue order: their periods and their names,
// which are phrase keys. Shown has one flag per catalogue cycle; a missing flag hides it.
struct TChosenCycles {
    std::vector<int32_t> Periods;
    QStringList Names;
};
TChosenCycles ChosenCycles(const std::vector<bool>& Shown);

// Makes Phrases the translator of the critical-day words in Lang ("Eng", "Deu" ... one of
// Languages()); a word the language lacks reads in English.
void UseCriticalPhrases(TLang& Phrases, const QString& Lang);
// "Double critical day: Physical, Intellectual": the day's kind and the names of its
// cycles, in Phrases' language. Throws EListError for a cycle without a name.
QString CriticalDayText(TLang& Phrases, const QStringList& CycleNames, const TCriticalDay& Day);

// The moment on the local clock, for a calendar's time stamp; a moment before 1899 counts
// its time of day forward from midnight too. A time that a clock change skips is read with
// the offset in force before the change, as the C library's mktime reads it: 02:30 on a
// night whose clocks jump from 02:00 to 03:00 is 03:30.
QDateTime LocalDateTime(TDateTime Moment);

// A heading naming both people, one line per cycle with its period and percentage, and the
// overall percentage.
QString CompatText(const TCompatTable& Table);
