#pragma once

// The calendar background of a cycle chart: frame, today's column, zero and base lines,
// one tick and day label per day and a boundary line with the month's name at every first
// of a month.

#include <QFont>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "bio/uchartlook.h"
#include "bio/udays.h"
#include "plot/udrawer.h"
#include "plot/uoutput.h"

// The decimal text of N, with a leading "0" while it is shorter than two characters:
// 5 gives "05", 123 gives "123", -5 gives "-5". Days of the month come from a table built
// once, so labelling a chart builds no strings.
QString TwoDigits(int32_t N);

// Draws in the chart's world coordinates: x is the day offset from the first day of the
// window (0 .. Days), y runs from -14 at the bottom to 12 at the top, and the band below
// -11 holds the labels. Meant as the first drawer of a chart, under everything else.
//
// Labels use the output device's font; the drawer changes only its size in points and
// leaves it at 8. Every label's box stays inside the frame: a label that would reach past an
// edge moves inward, and one that has no room at all is left out. While today is unset there is no today's column and no label is large.
// Draw throws EZeroDivide when Days is 0, once the frame, today's column and the zero and
// base lines are drawn.
class TBioAxesDrawer : public TDrawer {
    Q_OBJECT

public:
    explicit TBioAxesDrawer(QObject* Owner = nullptr);

    // The chart assembly writes the window before every repaint. Today's day number; unset
    // until the chart first has a window.
    std::optional<DayNumber> Today;
    // The day number at x = 0; 1 January 2001 at start.
    DayNumber Start = 730485;
    // The number of days of the window; the day at x = Days closes it on the right.
    int32_t Days = 30;
    // The month labels' names, January first.
    std::array<QString, 12> MonthNames = MonthAbbrevs();
    // Of the chart's look; the labels are drawn in Colors.Labels.
    TChartColors Colors = ChartColors({});

protected:
    void Paint() override;

private:
    struct TLayout;

    void DrawFrame(TBaseOutput& Dest);
    void DrawTodayColumn(TBaseOutput& Dest, TLayout& L);
    void DrawZeroAndBaseLines(TBaseOutput& Dest);
    void ChooseDensity(const TBaseOutput& Dest, TLayout& L) const;
    void PlaceDayRow(TLayout& L) const;
    void PlanMonthLabels(TBaseOutput& Dest, TLayout& L);
    bool TodayUnderMonthLabel(const TLayout& L) const;
    int32_t InkBelow(int32_t Month);
    bool UnderMonthLabel(const TLayout& L, int64_t Left, int32_t Width) const;
    std::optional<int32_t> FitInside(int64_t X, int32_t Width) const;
    void DrawColumn(TBaseOutput& Dest, TLayout& L, int64_t I);
    void DrawMonthBoundary(TBaseOutput& Dest, TLayout& L, QPoint DayCorner, int32_t LabelHeight,
                           int64_t I, int32_t Month, int32_t Year);
    void DrawTodayEdge(TBaseOutput& Dest, int64_t I);

    // The pen colour of an element, black in black-and-white mode.
    TColor Pen(TColor Color) const;
    // Builds the 8 and 10 point variants of the device's font when it has changed.
    void TakeDeviceFont(const TBaseOutput& Dest);
    void UseLabelSize(TBaseOutput& Dest, bool Large) const;
    // "Mar 2024" in a buffer that keeps its capacity between paints.
    const QString& MonthLabel(int32_t Month, int32_t Year);

    QFont FSmallFont;
    QFont FLargeFont;
    bool FHaveFonts = false;
    // Of the sized fonts, in pixels; they place labels inside short and narrow charts.
    int32_t FSmallAscent = 0;
    int32_t FSmallCapHeight = 0;
    int32_t FLargeAscent = 0;
    QString FMonthLabel;

    // A month label as a paint plans it: the column of its first day, its box's left edge
    // and width, in pixels.
    struct TMonthMark {
        int64_t Column;
        int32_t Left;
        int32_t Width;
        bool Shown;
    };
    std::vector<TMonthMark> FMonths;
    // Of InkBelow, for the month names they were measured for in the small font.
    std::array<QString, 12> FInkNames;
    std::array<int32_t, 12> FInkBelow{};
    std::array<bool, 12> FInkKnown{};
};
