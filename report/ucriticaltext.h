#pragma once

// A person's critical days and the compatibility of two people as people read them: plain
// text for a terminal and, for the critical days, an HTML page. Dates and percentages follow
// the user's locale; every word comes from the phrase file in the chosen language.

#include "bio/uchartinputs.h"
#include "bio/ucritical.h"
#include "report/ujson.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

struct TCriticalList {
    TPerson Person;
    DayNumber From = 0;
    int32_t Days = 0;
    // Phrase keys (or names that are no key), one per cycle index that Critical refers to.
    QStringList CycleNames;
    std::vector<TCriticalDay> Critical;
    // The phrase-file language ("Eng", "Deu", "Spa", "Por").
    QString Lang = QStringLiteral("Eng");
};

// A heading, the span, then one line per day: its date, its kind and its cycles; "None" in
// the chosen language when no day is critical. Throws EListError for a cycle without a name.
QString CriticalDaysText(const TCriticalList& List);
// The same as a UTF-8 HTML page, every text escaped.
QString CriticalDaysHtml(const TCriticalList& List);

struct TCompatTable {
    TPerson First;
    TPerson Second;
    // Names are phrase keys (or names that are no key).
    std::vector<TCompatCycle> Cycles;
    std::optional<double> Overall;
    QString Lang = QStringLiteral("Eng");
};

// A heading naming both people, one line per cycle with its period and percentage, and the
// overall percentage.
QString CompatText(const TCompatTable& Table);
