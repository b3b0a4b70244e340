#pragma once

// The mouse on the window's chart: the wheel moves the day (one notch one day, down or right
// later), with Ctrl it steps the period as the period box does, and dragging the chart
// sideways with the left button moves the days under the mouse.
//
// The chart's view in the window allows no zooming or panning of its own, so its presses and
// moves are only watched here and still reach the view and its drawers; the wheel, which
// the view leaves alone, is taken.

#include <QObject>
#include <QPointer>

class QSpinBox;
class QWheelEvent;
class TDPanel;
class TDayControl;

class TChartGestures : public QObject {
    Q_OBJECT

public:
    // Watches View; Days and Period are the window's controls that the gestures move.
    TChartGestures(TDPanel* View, TDayControl* Days, QSpinBox* Period);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool Wheel(QWheelEvent* Event);
    void Drag(double X);
    // Pixels per day of the chart as last drawn.
    double DayWidth() const;

    // The view as the object whose events are watched.
    const QObject* FWatched;
    QPointer<TDPanel> FView;
    TDayControl* FDays;
    QSpinBox* FPeriod;
    // Eighths of a degree not yet turned into whole notches, for wheels that send finer steps.
    int FWheelRest = 0;
    // The pixel column the drag has moved the days up to, while a drag runs.
    double FDragX = 0;
    bool FDragging = false;
};
