#pragma once

// Where the window goes on its first show when it is not maximised: the window manager may
// refuse to maximise it, and then this is the size it keeps.

#include <QRect>
#include <QSize>

// The chart's least height in pixels: at the window's smallest size its curves, its day
// labels and its legend still read.
inline constexpr int ChartLeastHeight = 200;

// The form's 780 × 600 pixels, within nine tenths of the screen's Available area but never
// below Minimum (the window's smallest size without cut labels), centred on the area.
QRect SensibleGeometry(const QRect& Available, const QSize& Minimum);
