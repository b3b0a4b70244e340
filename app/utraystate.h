#pragma once

// What the tray icon tells about today once a person is saved: the colour of the person's
// day summary, a mark on a critical day, a tooltip with each shown cycle's percentage, and
// the words of a critical day's notification.

#include "bio/uchartinputs.h"
#include "plot/ugradient.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TTrayState {
    TColor Colour = 0;
    // 0 no critical day, 1 a critical day, 2 a double one, 3 a triple one.
    int32_t Kind = 0;
    // The names of the shown cycles critical today, in catalogue order.
    QStringList CriticalCycles;
    QString ToolTip;
    // "Ann: a double critical day today (Physical, Intellectual)"; empty on a day that is
    // not critical.
    QString Notification;
};

// Today's state of Person for the catalogue's cycles that Shown ticks. Throws EConvertError
// for a day outside the years 1..9999.
TTrayState TrayStateOf(const TPerson& Person, const std::vector<bool>& Shown, DayNumber Today,
                       const TColorScale& Scale);

// Base filled with Colour (all but its last column and row, as the icon has always been
// painted) and, on a critical day, a black diamond with a white rim in its middle, the
// chart's sign of a critical day.
QImage TrayPicture(const QImage& Base, TColor Colour, bool Critical);
