#pragma once

// The cycle curves of the chart and the band of daily summary bars behind them. Both work
// in the chart's world: x is the day offset from the first day of the window, y the cycle
// value (−10..+10).

#include "bio/udays.h"
#include "plot/udrawer.h"
#include "plot/ugradient.h"
#include "plot/uline.h"

#include <cstdint>
#include <span>
#include <vector>

// One cycle's curve. Besides the line and its markers it marks the critical days, where the
// curve meets or crosses zero, with a diamond: red in colour mode, black in black and white.
class TBioLineDrawer : public TLine {
    Q_OBJECT
    Q_PROPERTY(bool ShowCritical MEMBER ShowCritical)

public:
    // Marker size 3 and critical days shown; colour and marker style are the owner's to set.
    explicit TBioLineDrawer(QObject* Owner = nullptr);

    // Points x = 0 .. Days with the cycle value of day FirstDay + x; none when Days < 0.
    // Throws EZeroDivide for a zero period, leaving the curve empty.
    void FillCycle(DayNumber BirthDay, DayNumber FirstDay, int32_t Days, int32_t Period);
    // The mean of two persons' values, only for the days from the first person's birth on.
    void FillCombined(DayNumber BirthDay, DayNumber SecondBirthDay, DayNumber FirstDay,
                      int32_t Days, int32_t Period);

    bool ShowCritical = true;
    // The diamonds' colour.
    TColor CriticalColor = Red;

protected:
    // Sets MarkerColor to LineColor (black in black and white) and leaves the device's pen in
    // the diamonds' colour afterwards.
    void Paint() override;

private:
    void DrawCriticalDays(int32_t Count);
};

// One bar per day from the zero line to BarScale × the day's summary value, filled with the
// colour of that value on a light-red-to-pale-green scale (dark grey to white in black and
// white), with a black edge at its far end.
class TBioSumDrawer : public TDrawer {
    Q_OBJECT

public:
    explicit TBioSumDrawer(QObject* Owner = nullptr);

    // Values[k] := the mean over Periods of sin at the middle of day FirstDay + k, summed and
    // divided in single precision; all 0 for no periods, none for Days <= 0. Throws
    // EZeroDivide for a zero period, leaving the values as they were.
    void SetValues(DayNumber BirthDay, DayNumber FirstDay, int32_t Days,
                   std::span<const uint8_t> Periods);

    // The bar of day offset Index for a Value in −1..1; a value outside takes the colour of
    // the nearer end of the scale. Leaves the device's brush as it was and its pen black.
    void DrawBar(int32_t Index, float Value);
    // Rebuilds ColorTable for the current BWColors, unless it is already built for it and
    // Force is false.
    void BuildColorTable(bool Force);

    const TColorScale& ColorTable() const { return FColorTable; }
    bool TableInColor() const { return FTableInColor; }
    const std::vector<float>& Values() const { return FValues; }

    // World units of bar height per unit of summary value.
    int32_t BarScale = 5;

    // The colour-mode scale's ends and the bars' edge; the table follows at the next paint.
    void SetColors(TColor Low, TColor High, TColor Edge);

protected:
    void Paint() override;

    TColor FColorLow = 0x00AFAFEE;
    TColor FColorHigh = 0x0098FB98;
    TColor FBarEdge = Black;
    TColorScale FColorTable;
    bool FTableInColor = false;
    std::vector<float> FValues;
};
