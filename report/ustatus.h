#pragma once

// A person's day in one line for status bars and scripts: the name, the day summary as a
// percentage, its colour on the tray icon's scale and, on a critical day, the critical
// cycles; as text, as JSON, and as the JSON that waybar's custom modules read.

#include "bio/uchartinputs.h"
#include "bio/uchartlook.h"
#include "bio/ucritical.h"
#include "plot/ucolors.h"
#include "report/ucriticaltext.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TDayStatus {
    TPerson Person;
    DayNumber Date = 0;
    // Phrase keys of the chosen cycles, in catalogue order.
    QStringList CycleNames;
    // The report's bar figure of each chosen cycle that day, 0..100.
    std::vector<float> Percents;
    // The chosen cycles critical that day, as indices into CycleNames (none on a day that is
    // not critical).
    TCriticalDay Critical;
    // The day summary of the chosen cycles, −1..1, and its colour on the status scale.
    float Summary = 0;
    TColor Color = 0;
    // The phrase-file language of the words ("Eng", "Deu" ... one of Languages()).
    QString Lang = QStringLiteral("Eng");
};

// The status of Person on Day for the chosen cycles, with the colour that the tray icon
// gives the day in Palette. Throws EConvertError for a day outside years 1..9999.
TDayStatus DayStatusOf(const TPerson& Person, DayNumber Day, const TChosenCycles& Cycles,
                       TChartPalette Palette, const QString& Lang);

// The summary as a percentage, Round((Summary + 1) × 50) with halves to even as the colour
// scale's entry is rounded, within 0..100.
int32_t StatusPercent(float Summary);

// "critical" on a critical day, else "good" above 60 %, "bad" below 40 %, else "neutral".
QString StatusClass(const TDayStatus& Status);

// "Ann 63%", and on a critical day "Ann 50% ◆ Physical, Intellectual", ending in a line
// break. The name's line breaks are blanks and its other control characters, direction
// marks and backslashes escapes, so that it can neither break the line nor steer a terminal.
QByteArray StatusText(const TDayStatus& Status);

// A name for a line of text on a terminal: line breaks as blanks, the other control
// characters, direction marks and backslashes as escapes.
QString OneLineName(const QString& Name);

// {"person", "date", "summary", "percent", "critical": [names], "colour": "#RRGGBB"}.
QJsonObject StatusJson(const TDayStatus& Status);

// {"text", "tooltip", "class", "percentage"}; text and tooltip are Pango markup, as waybar
// reads them, with the name's '&', '<' and '>' escaped. The tooltip names the person and the
// day, gives each chosen cycle's figure and, on a critical day, its kind and cycles.
QJsonObject StatusWaybar(const TDayStatus& Status);

// The object as compact UTF-8 on one line, ending in a line break.
QByteArray JsonLine(const QJsonObject& Object);
