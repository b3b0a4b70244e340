#pragma once

// A person's critical days over a span, as every format of them is written from: text,
// HTML, JSON and iCalendar.

#include "bio/uchartinputs.h"
#include "bio/uchartlook.h"
#include "bio/ucritical.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TCriticalList {
    TPerson Person;
    DayNumber From = 0;
    int32_t Days = 0;
    // Phrase keys of "rep_lng" (or names that are no key, kept as they are), one per cycle
    // index that Critical refers to.
    QStringList CycleNames;
    std::vector<TCriticalDay> Critical;
    // The phrase-file language ("Eng", "Deu" ... one of Languages()).
    QString Lang = QStringLiteral("Eng");
    // The look of the HTML page; the text and the other formats have no colours.
    TChartLook Look;
};
