#pragma once

// What the tray icon tells about today once a person is saved: the colour of the person's
// day summary, a mark on a critical day, a tooltip with each shown cycle's percentage, and
// the words of a critical day's notification.

#include "bio/uchartinputs.h"
#include "bio/ucritical.h"
#include "plot/ugradient.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TTrayState {
    TColor Color = 0;
    TCriticalKind Kind = TCriticalKind::None;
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

// Base filled with Color (all but its last column and row, which keep the icon's own
// pixels, so that the icon looks as its users know it) and, on a critical day, a black diamond with
// a white rim in its middle, the chart's sign of a critical day.
QImage TrayPicture(const QImage& Base, TColor Color, bool Critical);
