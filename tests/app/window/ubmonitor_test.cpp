#include "windowtesting.h"

#include "bio/ubio.h"
#include "plot/uotherpanels.h"
#include "app/window/uiepanel.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// 16 December 2026, 09:00 and 15:00: the period tests need both sides of noon.
const TDateTime Morning = EncodeDateTime(2026, 12, 16, 9);
const TDateTime Afternoon = EncodeDateTime(2026, 12, 16, 15);

class MonitorTest : public WindowTest {
protected:
    void SetUp() override {
        Now = Morning;
        WindowTest::SetUp();
    }

    QLineEdit* Name() const { return Control<QLineEdit>("Name"); }
    QDateEdit* DateBorn() const { return Control<QDateEdit>("DateBorn"); }
    QSpinBox* Period() const { return Control<QSpinBox>("UpDownPeriod"); }
    QListWidget* List() const { return Control<QListWidget>("bv"); }
    TBioAxesDrawer& Axes() const { return *Window->Chart()->AxesDrawer(); }
    bool Shown(int Cycle) const {
        return Window->Chart()->Catalogue()->Entry(Cycle).Line->Visible;
    }

    // Shows the window for tests that need real geometry, without the first-show
    // maximizing that an offscreen screen makes meaningless.
    void Show() {
        Window->ShowWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
};

TEST_F(MonitorTest, StartsHiddenWithTheChartOfTodayAndTheDefaultInputs) {
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Window->windowTitle(), "Today's Biorhythm Report");
    EXPECT_EQ(Window->PersonName(), "Orvel");
    EXPECT_TRUE(Name()->text().isEmpty());
    EXPECT_EQ(DateBorn()->date(), QDate(2026, 12, 16));
    EXPECT_EQ(DateBorn()->displayFormat(), "M/d/yyyy");
    EXPECT_EQ(Window->Chart()->Title(), Titled("Orvel", "12/16/2026"));
    EXPECT_TRUE(Window->Chart()->SecondTitle().isEmpty());
    EXPECT_EQ(Window->Chart()->Translator()->Lang, "Eng");
    EXPECT_EQ(Axes().Days, 30);
    EXPECT_EQ(Control<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(Control<QTabWidget>("PageControl1")->tabText(1), "Report");
}

// The title bar offers the window menu, maximising and closing, and no minimising.
TEST_F(MonitorTest, TitleBarButtons) {
    const Qt::WindowFlags flags = Window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
}

// The Cycles page shows the chart through a view of its scene that fills the page above the
// "Compare with" row, and the view renders the chart anew when the chart is recomputed.
TEST_F(MonitorTest, TheCyclesPageShowsTheChartThroughAViewThatFillsIt) {
    Show();
    auto* view = Control<TStdPanel>("ChartView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Scene(), Window->Chart()->Scene());
    const QRect page = view->parentWidget()->rect();
    const QWidget* compare = Control<QWidget>("CompareWith");
    EXPECT_EQ(view->geometry(), QRect(0, 0, page.width(), page.height() - compare->height()));
    EXPECT_EQ(compare->geometry().bottom(), page.bottom());
    // The row under the chart takes only what it needs, however tall the window is.
    for (const QSize size : {QSize(780, 600), QSize(1400, 881)}) {
        Window->resize(size);
        QTRY_COMPARE(Window->size(), size);
        EXPECT_GE(view->height(), 0.8 * view->parentWidget()->height()) << size.height();
    }
    EXPECT_EQ(view->Bitmap().Bitmap().size(), view->size());
    const QImage before = view->Bitmap().Bitmap().copy();
    DateBorn()->setDate(QDate(1990, 5, 17));
    EXPECT_NE(view->Bitmap().Bitmap(), before);
}

TEST_F(MonitorTest, CycleListShowsEveryCycleWithTheFirstThreeChecked) {
    const QStringList expected = {"23 Day:Physical",     "28 Day:Sensitivity",
                                  "33 Day:Intellectual", "38 Day:Intuitional",
                                  "43 Day:Aesthetic",    "48 Day:Self-awareness",
                                  "53 Day:Spiritual"};
    QListWidget* list = List();
    ASSERT_EQ(list->count(), expected.size());
    for (int i = 0; i < list->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->item(i)->text(), expected[i]);
        EXPECT_EQ(list->item(i)->checkState() == Qt::Checked, i < 3);
        EXPECT_EQ(Shown(i), i < 3);
    }
}

// The window's menu holds the tray menu's choices, for desktops without a notification area.
TEST_F(MonitorTest, WindowMenuHoldsTheProgramsChoices) {
    QStringList entries;
    for (QAction* action : Window->WindowMenu()->actions())
        entries << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(entries, QStringList({"&Import people…", "E&xport people…", "-", "Start at &login", "&Theme",
                                    "&Colours", "-", "Notify on critical days",
                                    "Forget everything…", "-", "&Exit"}));
}

TEST_F(MonitorTest, TypingANameRetitlesTheChartAtOnceAndClearingItLeavesTheDate) {
    QTest::keyClicks(Name(), "Ann");
    EXPECT_EQ(Window->PersonName(), "Ann");
    EXPECT_EQ(Window->Chart()->Title(), Titled("Ann", "12/16/2026"));
    Name()->clear();
    EXPECT_EQ(Window->Chart()->Title(), "12/16/2026");
}

TEST_F(MonitorTest, BirthDateChangeRecomputesTheChart) {
    DateBorn()->setDate(QDate(1990, 5, 17));
    EXPECT_EQ(Window->Chart()->Title(), Titled("Orvel", "5/17/1990"));
    // The date edit reaches back to the year 1 and forward to 9999.
    DateBorn()->setDate(QDate(1, 1, 1));
    EXPECT_EQ(DateBorn()->date(), QDate(1, 1, 1));
    EXPECT_EQ(Window->Chart()->Title(), Titled("Orvel", "1/1/0001"));
}

TEST_F(MonitorTest, FieldsRefuseWhatTheyCannotHold) {
    Show();
    // The field holds 240 characters as readers count them. A paste that does not fit keeps
    // what fits of it, never half a character.
    const QString thumb = QStringLiteral(u"\U0001F44D\U0001F3FD");
    const QString family = QStringLiteral(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    struct TPaste {
        const char* What;
        QString Before;
        int Cursor;
        QString Pasted;
        QString Kept;
    };
    const QString x239(239, u'x');
    const std::vector<TPaste> pastes = {
        {"too long", "", 0, QString(1000, u'x'), QString(240, u'x')},
        {"an emoji as the last character", x239, 239, thumb + "yy", x239 + thumb},
        {"an emoji into a full field", x239 + "x", 240, thumb, x239 + "x"},
        {"into the middle", "Ann", 1, QString(300, u'y'), "A" + QString(237, u'y') + "nn"},
        {"long characters", "", 0, family.repeated(300), family.repeated(240)},
    };
    for (const TPaste& p : pastes) {
        SCOPED_TRACE(p.What);
        Name()->setText(p.Before);
        Name()->setCursorPosition(p.Cursor);
        Name()->insert(p.Pasted);
        EXPECT_EQ(Name()->text(), p.Kept);
        EXPECT_EQ(Window->PersonName(), p.Kept);
    }
    Name()->setText("Ann");

    // Typed over the date field's month and confirmed with Enter: a whole date becomes the
    // date; impossible input stays in the field, marked, and the chart keeps the date it had.
    struct TCase {
        const char* Typed;
        QDate Kept;
    };
    const QDate before(1990, 5, 17);
    const TCase cases[] = {
        {"12/31/9999", QDate(9999, 12, 31)},  // the last day there is
        {"1/1/0001", QDate(1, 1, 1)},         // and the first
        {"02/29/2023", before},               // no 29 February that year
        {"1/1/10000", before},                // a fifth year digit
        {"1/1/0", before},                    // the year 0
        {"0/0/0", before},
        {"abc", before},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        DateBorn()->setDate(before);
        DateBorn()->setFocus();
        DateBorn()->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClicks(DateBorn(), c.Typed);
        QTest::keyClick(DateBorn(), Qt::Key_Return);
        DateBorn()->clearFocus();
        const QString shown = QLocale().toString(c.Kept, "M/d/yyyy");
        const bool taken = c.Kept != before;
        EXPECT_EQ(DateBorn()->date(), c.Kept);
        EXPECT_EQ(DateBorn()->text(), taken ? shown : QString::fromLatin1(c.Typed));
        EXPECT_EQ(Window->Chart()->Title(), Titled("Ann", shown));
    }
}

TEST_F(MonitorTest, PeriodPutsTodayHalfAPeriodAfterTheStart) {
    struct TCase {
        TDateTime Now;
        int Period;
        DayNumber Start;
    };
    // 30 days: 15 before; 35 days: 17.5 before, so the time of day picks the start.
    const std::vector<TCase> cases = {{Morning, 30, EncodeDayNumber(2026, 12, 1)},
                                      {Morning, 35, EncodeDayNumber(2026, 11, 28)},
                                      {Afternoon, 35, EncodeDayNumber(2026, 11, 29)}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Period);
        Now = c.Now;
        Period()->setValue(c.Period);
        Window->RecomputeChart();
        EXPECT_EQ(Axes().Days, c.Period);
        EXPECT_EQ(Axes().Start, c.Start);
        EXPECT_EQ(Axes().Today, EncodeDayNumber(2026, 12, 16));
    }
}

TEST_F(MonitorTest, PeriodSpinnerStepsByFiveWithinItsRangeAndRecomputesWithTheNewValue) {
    QSpinBox* period = Period();
    EXPECT_EQ(period->minimum(), 10);
    EXPECT_EQ(period->maximum(), 365);
    EXPECT_FALSE(period->wrapping());
    QTest::keyClick(period, Qt::Key_Up);
    EXPECT_EQ(period->value(), 35);
    EXPECT_EQ(Axes().Days, 35);
    QTest::keyClick(period, Qt::Key_Down);
    QTest::keyClick(period, Qt::Key_Down);
    EXPECT_EQ(Axes().Days, 25);
    // A number being typed changes nothing before Enter.
    QTest::keyClicks(period, "9");
    EXPECT_EQ(period->value(), 25);
    EXPECT_EQ(Axes().Days, 25);
    period->setValue(365);
    QTest::keyClick(period, Qt::Key_Up);
    EXPECT_EQ(Axes().Days, 365);
}

TEST_F(MonitorTest, PeriodSpinnerArrowClickedWithTheMouse) {
    Show();
    QSpinBox* period = Period();
    QStyleOptionSpinBox option;
    option.initFrom(period);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up =
        period->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, period);
    QTest::mouseClick(period, Qt::LeftButton, {}, up.center());
    EXPECT_EQ(period->value(), 35);
    EXPECT_EQ(Axes().Days, 35);
}

class CycleListTest : public MonitorTest {
protected:
    void SetUp() override {
        MonitorTest::SetUp();
        Show();
        // Room below the last item, for the click that hits none.
        List()->setFixedHeight(List()->sizeHintForRow(0) * 12);
    }
    QPoint BoxOf(int Row) const {
        const QRect rect = List()->visualItemRect(List()->item(Row));
        return {rect.left() + rect.height() / 2, rect.center().y()};
    }
    QPoint TextOf(int Row) const {
        const QRect rect = List()->visualItemRect(List()->item(Row));
        return {rect.left() + 4 * rect.height(), rect.center().y()};
    }
    void Click(QPoint Position) {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, Position);
    }
};

// A click on a row's box or on its text toggles the cycle once, either way, and is no click
// on the chart.
TEST_F(CycleListTest, ClickOnTheBoxOrTheTextTogglesOnce) {
    struct TCase {
        const char* Where;
        std::function<QPoint(int)> At;
    };
    const std::vector<TCase> cases = {
        {"box", [this](int Row) { return BoxOf(Row); }},
        {"text", [this](int Row) { return TextOf(Row); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Where);
        Click(c.At(5));
        EXPECT_EQ(List()->item(5)->checkState(), Qt::Checked);
        EXPECT_TRUE(Shown(5));
        Click(c.At(5));
        EXPECT_EQ(List()->item(5)->checkState(), Qt::Unchecked);
        EXPECT_FALSE(Shown(5));
        Click(c.At(0));
        EXPECT_EQ(List()->item(0)->checkState(), Qt::Unchecked);
        EXPECT_FALSE(Shown(0));
        Click(c.At(0));
        EXPECT_TRUE(Shown(0));
        EXPECT_EQ(Window->ClickCount(), 0);
    }
}

TEST_F(CycleListTest, ClickBelowTheLastItemChangesNothing) {
    const QRect last = List()->visualItemRect(List()->item(6));
    Click(QPoint(last.left() + 10, last.bottom() + 2 * last.height()));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Shown(i), i < 3) << i;
    EXPECT_EQ(Window->ClickCount(), 0);
}

TEST_F(CycleListTest, KeyboardToggleDoesNotSwallowTheNextTextClick) {
    List()->setFocus();
    List()->setCurrentRow(4);
    QTest::keyClick(List(), Qt::Key_Space);
    EXPECT_TRUE(Shown(4));
    Click(TextOf(3));
    EXPECT_TRUE(Shown(3));
}

TEST_F(MonitorTest, ClosingHidesTheWindowAndShowingBringsItBackAsItWasLeft) {
    Show();
    EXPECT_TRUE(Window->isMaximized());
    Window->showNormal();
    EXPECT_FALSE(Window->close());
    EXPECT_FALSE(Window->isVisible());
    Window->ShowWindow();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_FALSE(Window->isMaximized());
}

TEST_F(MonitorTest, WithoutANotificationAreaClosingIsAccepted) {
    Window->SetTrayAvailable(false);
    Show();
    EXPECT_TRUE(Window->close());
}

TEST_F(MonitorTest, NewDayMovesTheChartWhenTheWindowIsShown) {
    Now = EncodeDateTime(2026, 12, 17, 0, 0, 5);
    Window->ShowWindow();
    EXPECT_EQ(Axes().Today, EncodeDayNumber(2026, 12, 17));
    EXPECT_EQ(Axes().Start, EncodeDayNumber(2026, 12, 2));
}

// A clock past 31 December 9999 names no day the program can show. The window says so in
// one line instead of ending the program, shows no chart, and takes up the day once the
// clock reads one it can.
TEST_F(MonitorTest, ClockPastTheLastDaySaysSoOnceAndCarriesOn) {
    Now = EncodeDateTime(9999, 12, 31, 12) + 1;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Start());
    // Only our own lines count: the offscreen platform has a word of its own to say.
    const QStringList said =
        QString::fromStdString(testing::internal::GetCapturedStderr()).split(u'\n');
    const QStringList ours = said.filter(QRegularExpression("^trivane: "));
    ASSERT_EQ(ours.size(), 1) << qPrintable(said.join(u'\n'));
    EXPECT_TRUE(ours[0].contains("9999")) << qPrintable(ours[0]);

    auto* name = Window->findChild<QLineEdit*>("Name");
    ASSERT_NE(name, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(QTest::keyClicks(name, "Ann"));
    EXPECT_NO_THROW(Window->ShowWindow());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Window->isVisible());

    Now = Morning;
    Window->ShowWindow();
    EXPECT_EQ(Window->Chart()->Title(), Titled("Ann", "1/1/2000"));
    EXPECT_EQ(Window->Chart()->AxesDrawer()->Today, EncodeDayNumber(2026, 12, 16));
}

TEST_F(MonitorTest, ReportWaitsForTheBrowser) {
    EXPECT_EQ(Window->ReportView()->Browser(), nullptr);
    // Nothing to show it in yet: no error, nothing built.
    Window->RefreshReport();
    EXPECT_EQ(Window->ReportView()->Browser(), nullptr);
}

}  // namespace
