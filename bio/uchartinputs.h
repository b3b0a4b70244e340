#pragma once

// What a cycle chart shows, as one value: the window, the command line and the benchmarks
// fill it, and ApplyChartInputs turns it into a recomputed chart. A new input of the chart
// is added here once.

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "bio/uchartlook.h"
#include "bio/udays.h"

class TMainBio;

// A person as a chart names them.
struct TPerson {
    QString Name;
    DayNumber Birth = 0;
};

struct TChartInputs {
    TPerson Person{QStringLiteral("Orvel"), 0};
    // A second person drawn beside the first, or, with Combine, averaged with them.
    std::optional<TPerson> Second;
    bool Combine = false;
    // The moment the window of days is centred on.
    TDateTime Now = 0;
    // Days shown.
    int32_t Period = 30;
    // One flag per catalogue cycle, in catalogue order; a cycle without a flag is hidden.
    std::vector<bool> Shown = CyclesShownAtStart();
    // The phrase-file language of the legend's cycle names.
    QString Lang = QStringLiteral("Eng");
    bool BlackAndWhite = false;
    // Theme and palette; a black-and-white chart is drawn in the light look whatever it says.
    TChartLook Look;
    // Pixels of a picture drawn off screen; a chart on screen takes its view's size.
    QSize Size{800, 400};
    // Device pixels per pixel of Size each way (1 .. 4): the picture drawn off screen is Scale
    // times as large, everything in it scaled alike.
    int32_t Scale = 1;

    // The default cycles' start-up flags.
    static std::vector<bool> CyclesShownAtStart();
};

// "name - date" for a named person, the birth date alone otherwise. The name is isolated
// from the date's direction, so that a name with right-to-left marks cannot reorder it where
// the title is laid out as one line (the chart draws it).
QString ChartTitle(const TPerson& Person);
// The same words without the invisible isolation marks, for a title that is stored rather
// than drawn (a picture file's title).
QString PlainChartTitle(const TPerson& Person);

// The chart's window of Period days starts half the period before Now, in real
// arithmetic: for an odd period the time of day decides which day it starts on.
struct TChartWindow {
    DayNumber Start = 0;
    DayNumber Today = 0;
};
// Throws EConvertError for a window that starts before year 1 or ends after year 9999.
TChartWindow ChartWindowAround(TDateTime Now, int32_t Period);

// Shows Inputs' cycles, colours, titles and language on Chart and recomputes it for the
// window around Inputs.Now; errors are those of TMainBio::Recompute and ChartWindowAround,
// and leave the curves as they were.
void ApplyChartInputs(TMainBio& Chart, const TChartInputs& Inputs);
