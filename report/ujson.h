#pragma once

// Machine-readable output: one JSON object per answer, keys in English lower case with
// underscores, dates as YYYY-MM-DD, numbers as JSON numbers and names as strings.

#include "bio/uchartinputs.h"
#include "bio/ucritical.h"
#include "report/ucompattable.h"
#include "report/ureport.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>


// Text as the program writes it into files for other programs: every line break (CR LF, CR
// or LF) a single LF, and every character that markup forbids replaced as MarkupSafe does.
QString ExportText(const QString& Text);

// A single-precision figure as the shortest decimal that reads back as it, so that JSON does
// not show the digits of its widening to double (0.1, not 0.10000000149011612).
double JsonFloat(float Value);

// {"name", "birth"}.
QJsonObject PersonJson(const TPerson& Person);

// {"person", "birth", "from", "days", "critical": [{"date", "kind", "cycles": [names]}]}.
// CycleNames holds the name of each cycle index that Critical refers to, as it is to be
// shown. Throws EListError for an index without a name.
QJsonObject CriticalJson(const TPerson& Person, DayNumber From, int32_t Days,
                         const QStringList& CycleNames, const std::vector<TCriticalDay>& Critical);

// {"first", "second" (each a person), "cycles": [{"name", "period", "percent"}], "overall"};
// percents to two decimals, as they are shown; "overall" is null without cycles.
QJsonObject CompatJson(const TPerson& First, const TPerson& Second,
                       const std::vector<TCompatCycle>& Cycles, std::optional<double> Overall);

// One cycle of today's report; the words are in the chosen language.
struct TReportJsonCycle {
    QString Name;
    int32_t Period = 0;
    // Today's cycle value, −10..10.
    double Value = 0;
    // The report's bar figure.
    double Percent = 0;
    QString Level;
    QString Direction;
    QString Advice;
};

// {"person", "birth", "date", "cycles": [{"name", "period", "value", "percent", "level",
// "direction", "advice"}]}.
QJsonObject ReportJson(const TPerson& Person, DayNumber Date, const std::vector<TReportJsonCycle>& Cycles);
// The report of the request with the figures and phrases of its HTML page: the same
// functions make both, so the two cannot disagree. "percent" is rounded to two decimals
// as the page shows it; a trend without a level or a direction word gives "".
QJsonObject ReportJson(const TReportRequest& Request);

// {"people": [{"name", "birth"}]}.
QJsonObject PeopleJson(const std::vector<TPerson>& People);

// The object as indented UTF-8 text ending in a line break.
QByteArray JsonBytes(const QJsonObject& Object);
