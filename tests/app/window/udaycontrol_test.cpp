#include "app/window/udaycontrol.h"

#include "app/window/udatefield.h"
#include "bio/ubio.h"
#include "datefieldtesting.h"
#include "plot/uotherpanels.h"
#include "windowtesting.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <vector>

namespace {

const DayNumber Today = EncodeDayNumber(2026, 12, 16);

class DayTest : public WindowTest {
protected:
    TDateField* DayEdit() const { return Control<TDateField>("DayEdit"); }
    QSpinBox* Period() const { return Control<QSpinBox>("UpDownPeriod"); }
    TStdPanel* View() const { return Control<TStdPanel>("ChartView"); }
    TBioAxesDrawer& Axes() const { return *Window->Chart()->AxesDrawer(); }
    void Click(const char* Button) { QTest::mouseClick(Control<QToolButton>(Button), Qt::LeftButton); }
    void Keys(int Key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(Key), Qt::AltModifier); }

    // The day shown everywhere it shows: the edit, the chart's centre column and the window
    // of the period around it. The clocks here are before noon, so an odd period's half day
    // reaches into the day before.
    void ExpectDay(DayNumber Day) const {
        EXPECT_EQ(Window->DayControl()->Day(), Day);
        EXPECT_EQ(DayEdit()->date(), CalendarDate(Day));
        EXPECT_EQ(Axes().Today, Day);
        EXPECT_EQ(Axes().Start, Day - (Period()->value() + 1) / 2);
    }

    // A wheel turned over the middle of the chart.
    void Wheel(QPoint Delta, Qt::KeyboardModifiers Keys = Qt::NoModifier) {
        const QPointF at(View()->width() / 2.0, View()->height() / 2.0);
        QWheelEvent event(at, View()->mapToGlobal(at), QPoint(), Delta, Qt::NoButton, Keys,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &event);
    }
};

TEST_F(DayTest, StartsOnTodayAndFollowsTheClockExactly) {
    ExpectDay(Today);
    EXPECT_TRUE(Window->DayControl()->ShowsToday());
    EXPECT_TRUE(DayEdit()->calendarPopup());
    EXPECT_EQ(Window->ChartInputs().Now, Now);
}

// Each step starts where the one before left the day.
TEST_F(DayTest, KeysAndButtonsMoveTheDay) {
    ShowActive();
    struct TStep {
        const char* What;
        std::function<void()> Act;
        int Offset;
    };
    const std::vector<TStep> steps = {
        {"Alt+Right", [&] { Keys(Qt::Key_Right); }, +1},
        {"Alt+Right again", [&] { Keys(Qt::Key_Right); }, +2},
        {"Alt+Left", [&] { Keys(Qt::Key_Left); }, +1},
        {"next day button", [&] { Click("NextDay"); }, +2},
        {"previous day button", [&] { Click("PreviousDay"); }, +1},
        {"Alt+Home", [&] { Keys(Qt::Key_Home); }, 0},
        {"Alt+Left from today", [&] { Keys(Qt::Key_Left); }, -1},
        {"Today button", [&] { Click("TodayButton"); }, 0},
        {"Alt+Left in the name edit",
         [&] {
             Control<QLineEdit>("Name")->setFocus();
             Keys(Qt::Key_Left);
         },
         -1},
        {"Alt+Right in the day's own edit",
         [&] {
             DayEdit()->setFocus();
             Keys(Qt::Key_Right);
         },
         0},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        step.Act();
        ExpectDay(Today + step.Offset);
    }
    // Back on today, the chart follows the clock itself again.
    EXPECT_EQ(Window->ChartInputs().Now, Now);
}

TEST_F(DayTest, TheDayEditsArrowsMoveTheChart) {
    ShowActive();
    DayEdit()->setFocus();
    // The first section is the month's.
    QTest::keyClick(DayEdit(), Qt::Key_Down);
    ExpectDay(EncodeDayNumber(2026, 11, 16));
    QTest::keyClick(DayEdit(), Qt::Key_Down);
    ExpectDay(EncodeDayNumber(2026, 10, 16));
    QTest::keyClick(DayEdit(), Qt::Key_Up);
    ExpectDay(EncodeDayNumber(2026, 11, 16));
}

// A typed day is that day, and the chart moves to it; anything else is refused and the chart
// stays. The calendar's first and last days can be typed too.
TEST_F(DayTest, ATypedDayIsThatDayOrRefused) {
    ShowActive();
    // The day the chart is centred on.
    ExpectTypedDates(DayEdit(), TypedDatesOfMarch2027(), [this]() -> std::optional<QDate> {
        return Axes().Today ? std::optional(CalendarDate(*Axes().Today)) : std::nullopt;
    });
    ExpectDay(EncodeDayNumber(2027, 3, 6));
    const std::vector<TTypedDate> limits = {
        {"12/31/9999", QDate(9999, 12, 31)},
        {"1/1/10000", std::nullopt},
        {"1/1/0001", QDate(1, 1, 1)},
        {"0000-01-01", std::nullopt},
    };
    ExpectTypedDates(DayEdit(), limits,
                     [this] { return std::optional(CalendarDate(Window->DayControl()->Day())); });
}

// After a typed day the buttons and keys step from it; typing today's date gives a day that
// follows the clock again, while another typed day stays put at midnight.
TEST_F(DayTest, ATypedDayKeepsTheButtonsKeysAndClock) {
    ShowActive();
    TypeIntoFocusedField(DayEdit(), "12/20/2026");
    ExpectDay(Today + 4);
    Click("NextDay");
    ExpectDay(Today + 5);
    Keys(Qt::Key_Left);
    Keys(Qt::Key_Left);
    ExpectDay(Today + 3);
    TypeIntoFocusedField(DayEdit(), "2026-12-18");
    ExpectDay(Today + 2);
    Now = EncodeDateTime(2026, 12, 17, 0, 0, 1);
    ShowActive();
    ExpectDay(Today + 2);

    TypeIntoFocusedField(DayEdit(), "12/17/2026");
    EXPECT_TRUE(Window->DayControl()->ShowsToday());
    Now = EncodeDateTime(2026, 12, 18, 0, 0, 1);
    ShowActive();
    ExpectDay(Today + 2);
    EXPECT_TRUE(Window->DayControl()->ShowsToday());
}

// Another day keeps the clock's time of day, so that an odd period lays its window out as it
// does for today: 35 days start 18 days before the day in the morning, 17 from noon on.
TEST_F(DayTest, AnotherDayKeepsTheClocksTimeOfDay) {
    ShowActive();
    Period()->setValue(35);
    Keys(Qt::Key_Right);
    const DayNumber day = Today + 1;
    EXPECT_EQ(Axes().Start, day - 18);
    EXPECT_EQ(Window->ChartInputs().Now, EncodeDateTime(2026, 12, 17, 9));
    Now = EncodeDateTime(2026, 12, 16, 15);
    Window->RecomputeChart();
    EXPECT_EQ(Axes().Start, day - 17);
    EXPECT_EQ(Axes().Today, day);
}

// At midnight the day moves on only while it shows today.
TEST_F(DayTest, MidnightMovesOnlyTodayOn) {
    struct TCase {
        int Offset;
        DayNumber After;
    };
    for (const TCase& c : std::vector<TCase>{{0, Today + 1}, {+3, Today + 3}, {-1, Today - 1}}) {
        SCOPED_TRACE(c.Offset);
        Now = EncodeDateTime(2026, 12, 16, 23);
        Window = std::make_unique<TTestMonitor>(&Now);
        Window->DayControl()->StepDays(c.Offset);
        Now = EncodeDateTime(2026, 12, 17, 0, 0, 1);
        // Showing the window checks the day, as the midnight timer does.
        ShowActive();
        ExpectDay(c.After);
        EXPECT_EQ(Window->DayControl()->ShowsToday(), c.Offset == 0);
    }
}

// One notch one day: down or right later, up or left earlier; with Ctrl the period steps as on
// the period box, within its range.
TEST_F(DayTest, WheelOverTheChartMovesTheDayOrThePeriod) {
    ShowActive();
    struct TCase {
        const char* What;
        std::vector<QPoint> Deltas;
        Qt::KeyboardModifiers Keys;
        int StartPeriod;
        int Offset;
        int Period;
    };
    const std::vector<TCase> cases = {
        {"down", {{0, -120}}, Qt::NoModifier, 30, +1, 30},
        {"up", {{0, 120}}, Qt::NoModifier, 30, -1, 30},
        {"two notches down at once", {{0, -240}}, Qt::NoModifier, 30, +2, 30},
        {"right", {{-120, 0}}, Qt::NoModifier, 30, +1, 30},
        {"left", {{120, 0}}, Qt::NoModifier, 30, -1, 30},
        {"half notches add up", {{0, -60}, {0, -50}, {0, -10}}, Qt::NoModifier, 30, +1, 30},
        {"half a notch does nothing", {{0, -60}}, Qt::NoModifier, 30, 0, 30},
        {"Ctrl up", {{0, 120}}, Qt::ControlModifier, 30, 0, 35},
        {"Ctrl down", {{0, -120}}, Qt::ControlModifier, 30, 0, 25},
        {"Ctrl up at the longest", {{0, 120}}, Qt::ControlModifier, 365, 0, 365},
        {"Ctrl down at the shortest", {{0, -240}}, Qt::ControlModifier, 15, 0, 10},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Window = std::make_unique<TTestMonitor>(&Now);
        ShowActive();
        Period()->setValue(c.StartPeriod);
        for (const QPoint delta : c.Deltas)
            Wheel(delta, c.Keys);
        EXPECT_EQ(Period()->value(), c.Period);
        ExpectDay(Today + c.Offset);
    }
}

// Dragging the chart sideways moves it under the mouse: to the right brings earlier days in,
// by whole days of the chart's scale; other buttons and modifiers leave the day alone.
TEST_F(DayTest, DraggingTheChartSidewaysMovesTheDays) {
    ShowActive();
    TStdPanel* view = View();
    const double dayWidth = view->Drawers()->Scale.Kx;
    ASSERT_GT(dayWidth, 4);
    const QPoint start(view->width() / 3, view->height() / 2);
    const auto at = [&](double Days) { return start + QPoint(int(std::lround(Days * dayWidth)), 0); };

    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(view, at(3.5));
    ExpectDay(Today - 3);
    // The half day left over counts towards the next move.
    QTest::mouseMove(view, at(-1.6));
    ExpectDay(Today + 1);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at(-1.6));
    QTest::mouseMove(view, at(4));
    ExpectDay(Today + 1);

    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, start);
    QTest::mouseMove(view, at(3));
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at(3));
    QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, start);
    QTest::mouseMove(view, at(3));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, at(3));
    ExpectDay(Today + 1);
}

// The control alone: the day stays within the years 1 to 9999.
TEST(DayControl, StaysWithinTheCalendar) {
    QWidget window;
    TDayControl control(&window, &window);
    const DayNumber last = EncodeDayNumber(9999, 12, 31);
    control.SetToday(last);
    control.StepDays(+1);
    EXPECT_EQ(control.Day(), last);
    control.StepDays(-int64_t{last} - 10);
    EXPECT_EQ(control.Day(), 0);
    control.StepDays(-1);
    EXPECT_EQ(control.Day(), 0);
}

TEST(DayControl, MomentOnDayKeepsTheTimeOfDay) {
    struct TCase {
        TDateTime Clock;
        DayNumber Day;
        TDateTime Moment;
    };
    const std::vector<TCase> cases = {
        {EncodeDateTime(2026, 12, 16, 9), EncodeDayNumber(2026, 12, 20), EncodeDateTime(2026, 12, 20, 9)},
        {EncodeDateTime(2026, 12, 16, 18), EncodeDayNumber(1850, 3, 4), EncodeDateTime(1850, 3, 4, 18)},
        {EncodeDateTime(1850, 3, 4, 6), EncodeDayNumber(2000, 1, 1), EncodeDateTime(2000, 1, 1, 6)},
        {EncodeDateTime(2026, 12, 16, 6), DayNumberOffset, EncodeDateTime(1899, 12, 30, 6)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Moment);
        EXPECT_DOUBLE_EQ(MomentOnDay(c.Day, c.Clock), c.Moment);
        EXPECT_EQ(DayNumberOf(MomentOnDay(c.Day, c.Clock)), c.Day);
    }
}

}  // namespace
