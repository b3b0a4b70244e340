#pragma once

// How a chart looks, as one value: a light or a dark theme and the classic or the
// colour-blind-safe palette, and the colours that each of the four looks gives every part of
// the chart, the summary band and the status scale.

#include <array>
#include <cstdint>

#include "plot/ucolors.h"

class TColorScale;

enum class TChartTheme : uint8_t { Light, Dark };
enum class TChartPalette : uint8_t { Classic, Safe };

struct TChartLook {
    TChartTheme Theme = TChartTheme::Light;
    TChartPalette Palette = TChartPalette::Classic;

    friend bool operator==(const TChartLook&, const TChartLook&) = default;
};

struct TChartColors {
    TColor Background;
    // The frame, the ticks and the zero and base lines.
    TColor Grid;
    TColor TodayFill;
    TColor TodayEdge;
    TColor MonthLine;
    // The day and month labels.
    TColor Labels;
    TColor LegendShadow;
    TColor LegendFrame;
    TColor LegendFace;
    TColor LegendTitle;
    TColor LegendText;
    // The diamonds of the critical days.
    TColor Critical;
    // The summary band's bars run from SummaryLow at −1 to SummaryHigh at +1; BarEdge marks
    // each bar's end.
    TColor SummaryLow;
    TColor SummaryHigh;
    TColor BarEdge;
    // One per catalogue cycle, in catalogue order.
    std::array<TColor, 7> Cycles;
};

// The colours of Look. The light classic look is the default and the one a black-and-white
// chart starts from, so a change to its colours changes every picture drawn without a look
// of its own.
const TChartColors& ChartColors(TChartLook Look);

// The status scale of a palette, from its "bad" colour at −1 to its "good" colour at +1: red
// to green for the classic palette, orange to blue for the safe one.
void BuildStatusScale(TColorScale& Scale, TChartPalette Palette);
