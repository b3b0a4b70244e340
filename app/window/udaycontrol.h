#pragma once

// The day the chart is centred on and the report is made for: a date field with a calendar
// pop-up that takes a typed date as the birth date's field does, "previous day", "Today" and
// "next day" buttons, and Alt+Left, Alt+Home and Alt+Right on the window. While it shows
// today it moves on with the clock.

#include "bio/udays.h"

#include <QWidget>

class QToolButton;
class TDateField;

class TDayControl : public QWidget {
    Q_OBJECT

public:
    // Shows 30 December 1899 as today until SetToday gives the clock's day; the shortcuts
    // are added to Window.
    TDayControl(QWidget* Window, QWidget* Parent = nullptr);

    // The day shown, a calendar day of the years 1 to 9999.
    DayNumber Day() const { return FDay; }
    // Whether the day shown is the clock's day as last given by SetToday.
    bool ShowsToday() const { return FDay == FToday; }
    // The clock's new day. A control that showed the old today moves to the new one; another
    // chosen day stays. Reports nothing: the caller refreshes what follows the day anyway.
    void SetToday(DayNumber Today);
    // Shows Day, kept within the years 1 to 9999; reports DayChosen when the day changes.
    void SetDay(DayNumber Day);
    // Moves the day by Days (negative: earlier).
    void StepDays(int64_t Days);

signals:
    // The user (or a gesture on the chart) chose another day.
    void DayChosen();

private:
    void CreateShortcuts(QWidget* Window);
    void DateEdited();
    void ShowDay();

    DayNumber FToday;
    DayNumber FDay;
    TDateField* FEdit = nullptr;
    QToolButton* FPrevious = nullptr;
    QToolButton* FToDay = nullptr;
    QToolButton* FNext = nullptr;
};

// The moment at Clock's time of day on Day. Day numbers before 30 December 1899 count
// their time of day forward from midnight too, as every moment does.
TDateTime MomentOnDay(DayNumber Day, TDateTime Clock);
