#pragma once

// Where the window goes on its first show when it is not maximised: the window manager may
// refuse to maximise it, and then this is the size it keeps.

#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// The chart's least height in pixels: at the window's smallest size its curves, its day
// labels and its legend still read.
inline constexpr int ChartLeastHeight = 200;

// 780 × 600 pixels, room for a month of the chart and the people's boxes, within nine tenths of the
// screen's Available area but never below Minimum (the window's smallest size without cut labels),
// centred on the area.
QRect SensibleGeometry(const QRect& Available, const QSize& Minimum);

// A caption in a sunken panel above the input it names, the look of every caption in the
// window, so that captions read as labels and not as fields.
QLabel* CaptionLabel(const QString& Caption, QWidget* Parent);
