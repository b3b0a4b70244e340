// The window for keyboard and screen-reader users: typed birth dates and periods, the
// window's keys, the controls' names, the chart in words and its values under the mouse.

#include "app/window/ubmonitor.h"
#include "app/window/udatefield.h"
#include "app/common/ulookmenu.h"
#include "app/window/upersonpicker.h"
#include "app/settings/usettings.h"
#include "app/window/uwindowlayout.h"

#include "bio/ubio.h"
#include "plot/uotherpanels.h"
#include "app/window/uiepanel.h"
#include "report/ureport.h"
#include "contrasttesting.h"
#include "qtprinters.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleOption>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace {


// Sets the default locale for one scope: the window reads its formats when it is built.
class TLocaleScope {
public:
    explicit TLocaleScope(const QLocale& Locale) { QLocale::setDefault(Locale); }
    ~TLocaleScope() { QLocale::setDefault(FBefore); }

private:
    QLocale FBefore;
};

class AccessTest : public WindowTest {
protected:
    TDateField* DateBorn() const { return Control<TDateField>("DateBorn"); }
    QSpinBox* Period() const { return Control<QSpinBox>("UpDownPeriod"); }
    QTabWidget* Pages() const { return Control<QTabWidget>("PageControl1"); }
    TStdPanel* ChartView() const { return Control<TStdPanel>("ChartView"); }

    // Shown and active, as window shortcuts need; the report page never makes its browser.
    void ShowActive() {
        Window->ReportView()->hide();
        WindowTest::ShowActive();
    }
};

// How the user was placed in the field before typing.
enum class TStart { Section, Everything, Cursor };
// How the entry was finished.
enum class TFinish { Enter, LeaveField };

TEST_F(AccessTest, TypedBirthDatesAreTakenWholeOrMarkedInvalid) {
    struct TCase {
        const char* Locale;
        const char* Typed;
        TStart Start;
        TFinish Finish;
        std::optional<QDate> Taken;  // none: refused, the date stays
    };
    const QDate before(2001, 7, 4);
    const std::vector<TCase> cases = {
        {"en_US", "1990-05-17", TStart::Section, TFinish::Enter, QDate(1990, 5, 17)},
        {"en_US", "1990-05-17", TStart::Cursor, TFinish::Enter, QDate(1990, 5, 17)},
        {"en_US", "5/17/1990", TStart::Everything, TFinish::Enter, QDate(1990, 5, 17)},
        {"en_US", "05/07/1990", TStart::Section, TFinish::LeaveField, QDate(1990, 5, 7)},
        {"en_US", " 2/29/2024 ", TStart::Section, TFinish::Enter, QDate(2024, 2, 29)},
        {"en_US", "12/31/9999", TStart::Section, TFinish::Enter, QDate(9999, 12, 31)},
        {"en_US", "0001-01-01", TStart::Section, TFinish::Enter, QDate(1, 1, 1)},
        {"en_US", "03 Feb 1985", TStart::Everything, TFinish::Enter, std::nullopt},
        {"en_US", "2/29/2023", TStart::Section, TFinish::Enter, std::nullopt},
        {"en_US", "13/1/1990", TStart::Section, TFinish::LeaveField, std::nullopt},
        {"en_US", "5/17/90", TStart::Section, TFinish::Enter, std::nullopt},
        {"en_US", "5/17", TStart::Section, TFinish::Enter, std::nullopt},
        {"en_US", "1990-5-17", TStart::Section, TFinish::Enter, std::nullopt},
        {"en_US", "1990-02-30", TStart::Section, TFinish::Enter, std::nullopt},
        {"en_US", "0000-01-01", TStart::Section, TFinish::Enter, std::nullopt},
        {"en_US", "1/1/10000", TStart::Section, TFinish::Enter, std::nullopt},
        {"en_US", "17.05.1990", TStart::Section, TFinish::Enter, std::nullopt},
        {"de_DE", "03.02.1985", TStart::Section, TFinish::Enter, QDate(1985, 2, 3)},
        {"de_DE", "3.2.1985", TStart::Everything, TFinish::LeaveField, QDate(1985, 2, 3)},
        {"de_DE", "1985-02-03", TStart::Cursor, TFinish::Enter, QDate(1985, 2, 3)},
        {"de_DE", "29.02.2023", TStart::Section, TFinish::Enter, std::nullopt},
        {"de_DE", "02/03/1985", TStart::Section, TFinish::Enter, std::nullopt},
        {"de_DE", "03.02.85", TStart::Section, TFinish::Enter, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + " " + c.Typed);
        const TLocaleScope locale{QLocale(QString::fromLatin1(c.Locale))};
        Window = std::make_unique<TTestMonitor>(&Now);
        // Leaving the field needs a window that has the focus.
        ShowActive();
        TDateField* field = DateBorn();
        field->setDate(before);
        const QString beforeTitle = Window->Chart()->Title();
        QSignalSpy changes(field, &QDateEdit::dateChanged);
        field->setFocus();
        if (c.Start == TStart::Section)
            field->setSelectedSection(QDateTimeEdit::YearSection);
        else if (c.Start == TStart::Everything)
            field->findChild<QLineEdit*>()->selectAll();
        else
            field->findChild<QLineEdit*>()->setCursorPosition(3);
        QTest::keyClicks(field, c.Typed);
        // Nothing reaches the chart while the date is being typed.
        EXPECT_EQ(Window->Chart()->Title(), beforeTitle);
        if (c.Finish == TFinish::Enter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            field->clearFocus();

        const QDate shown = c.Taken.value_or(before);
        EXPECT_EQ(field->date(), shown);
        EXPECT_EQ(changes.count(), c.Taken ? 1 : 0);
        EXPECT_EQ(field->EntryInvalid(), !c.Taken);
        EXPECT_TRUE(Window->Chart()->Title().endsWith(QLocale().toString(shown, field->displayFormat())))
            << qPrintable(Window->Chart()->Title());
        // A refused entry stays to be corrected; a taken one is shown in the field's format.
        EXPECT_EQ(field->text(), c.Taken ? QLocale().toString(shown, field->displayFormat())
                                         : QString::fromLatin1(c.Typed));
        EXPECT_EQ(field->accessibleDescription().isEmpty(), c.Taken.has_value());
    }
}

// A refused entry is corrected in place, and the arrow keys step the date as before once no
// entry is under way.
TEST_F(AccessTest, ARefusedEntryIsCorrectedInPlaceAndArrowsStillStep) {
    TDateField* field = DateBorn();
    field->setDate(QDate(2001, 7, 4));
    field->setFocus();
    QTest::keyClicks(field, "2/30/1990");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(field->EntryInvalid());
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, "3");
    EXPECT_FALSE(field->EntryInvalid()) << "the mark goes while the entry is edited";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->date(), QDate(1990, 3, 30));
    EXPECT_TRUE(Window->Chart()->Title().endsWith("3/30/1990"));

    field->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->date(), QDate(1991, 3, 30));
}

TEST_F(AccessTest, EscapeGivesUpAnEntryAndThenHidesTheWindow) {
    ShowActive();
    TDateField* field = DateBorn();
    field->setDate(QDate(2001, 7, 4));
    field->setFocus();
    QTest::keyClicks(field, "1990-");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(field->text(), "7/4/2001");
    EXPECT_FALSE(field->Typing());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(AccessTest, CalendarPopUpStaysAndItsWeekStartsOnTheLocalesFirstDay) {
    for (const char* name : {"en_US", "de_DE", "ar_EG"}) {
        SCOPED_TRACE(name);
        const TLocaleScope locale{QLocale(QString::fromLatin1(name))};
        Window = std::make_unique<TTestMonitor>(&Now);
        EXPECT_TRUE(DateBorn()->calendarPopup());
        EXPECT_EQ(DateBorn()->calendarWidget()->firstDayOfWeek(), QLocale().firstDayOfWeek());
    }
}

TEST_F(AccessTest, ATypedPeriodBecomesTheNearestAllowedOne) {
    struct TCase {
        const char* Typed;
        TFinish Finish;
        int Period;
    };
    const std::vector<TCase> cases = {
        {"120", TFinish::Enter, 120}, {"37", TFinish::Enter, 35},
        {"38", TFinish::LeaveField, 40}, {"362", TFinish::Enter, 360},
        {"363", TFinish::Enter, 365}, {"400", TFinish::LeaveField, 365},
        {"99999", TFinish::Enter, 365}, {"9", TFinish::Enter, 10},
        {"0", TFinish::Enter, 10}, {"12", TFinish::Enter, 10},
        {"13", TFinish::Enter, 15},
    };
    ShowActive();
    QSpinBox* period = Period();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        period->setValue(30);
        period->setFocus();
        period->selectAll();
        QTest::keyClicks(period, c.Typed);
        if (c.Finish == TFinish::Enter)
            QTest::keyClick(period, Qt::Key_Return);
        else
            period->clearFocus();
        EXPECT_EQ(period->value(), c.Period);
        EXPECT_EQ(period->text(), QString::number(c.Period));
        EXPECT_EQ(Window->Chart()->AxesDrawer()->Days, c.Period);
    }
    // Letters are not numbers of days: the period stays.
    period->setFocus();
    period->selectAll();
    QTest::keyClicks(period, "ab");
    QTest::keyClick(period, Qt::Key_Return);
    EXPECT_EQ(period->value(), 15);
    EXPECT_EQ(period->text(), "15");
}

TEST_F(AccessTest, WindowKeysWorkFromAnyControl) {
    ShowActive();
    auto* name = Control<QLineEdit>("Name");
    name->setFocus();
    // Round the tabs, from the last back to the first, and backwards from the first.
    const int last = Pages()->count() - 1;
    ASSERT_GE(last, 1);
    for (int page = 1; page <= last; ++page) {
        QTest::keyClick(name, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Pages()->currentIndex(), page);
    }
    QTest::keyClick(name, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Pages()->currentIndex(), 0);
    QTest::keyClick(Period(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Pages()->currentIndex(), last);

    QTest::keyClick(name, Qt::Key_F1);
    ASSERT_EQ(Window->Informed.size(), 1);
    EXPECT_TRUE(Window->Informed[0].contains(QStringLiteral(TRIVANE_VERSION))) << qPrintable(Window->Informed[0]);
    EXPECT_TRUE(Window->Informed[0].contains("Ctrl+Q"));

    auto* exit = Window->WindowMenu()->findChild<QAction*>("Exit1");
    ASSERT_NE(exit, nullptr);
    QSignalSpy quits(exit, &QAction::triggered);
    QTest::keyClick(name, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits.count(), 1);

    QTest::keyClick(name, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(Window->isVisible());
}

// On every page, with the second person's row in use: a name of its own for each control,
// never its value (a combo box's choice, a field's text), and the names the window gives.
TEST_F(AccessTest, EveryFocusableControlHasItsOwnNameAndLabelsHaveBuddies) {
    ShowActive();
    Control<QGroupBox>("CompareWith")->setChecked(true);
    Control<QLineEdit>("Name")->setText("Ann");
    std::set<QString> everyName;
    for (int page = 0; page < Pages()->count(); ++page) {
        Pages()->setCurrentIndex(page);
        std::set<QString> names;
        for (QWidget* widget : Window->findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(Window.get()) ||
                widget->focusProxy())
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(face, nullptr);
            const QString name = face->text(QAccessible::Name);
            const QString value = face->text(QAccessible::Value);
            SCOPED_TRACE(widget->objectName().toStdString() + " " + widget->metaObject()->className());
            EXPECT_FALSE(name.isEmpty());
            if (!widget->accessibleName().isEmpty()) {
                EXPECT_EQ(name, widget->accessibleName());
            }
            // A list or a table reports its name as its value too.
            if (!qobject_cast<QAbstractItemView*>(widget)) {
                EXPECT_TRUE(value.isEmpty() || name != value) << qPrintable(name);
            }
            // The tab list is named after its current tab, which is named on its own.
            if (!qobject_cast<QTabBar*>(widget)) {
                EXPECT_TRUE(names.insert(name).second) << qPrintable(name);
            }
            everyName.insert(name);
        }
        EXPECT_GE(names.size(), 10u) << page;
    }
    for (const char* name : {"Name", "Language", "Previous day", "Next day", "Compare with",
                             "Second person", "First day", "Last day",
                             "Critical days in the period", "Number of days"})
        EXPECT_EQ(everyName.count(QString::fromUtf8(name)), 1u) << name;

    std::set<QChar> mnemonics;
    for (QLabel* label : Window->findChildren<QLabel*>()) {
        if (!label->buddy())
            continue;
        const qsizetype amp = label->text().indexOf(u'&');
        ASSERT_GE(amp, 0) << qPrintable(label->text());
        EXPECT_TRUE(mnemonics.insert(label->text()[amp + 1].toLower()).second);
    }
    EXPECT_EQ(mnemonics.size(), 3u);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ChartView())->text(QAccessible::Name),
              "Biorhythm chart");
}

// The description says what the report says for today: each shown cycle's percentage.
TEST_F(AccessTest, TheChartsDescriptionHoldsTodaysPercentagesOfTheShownCycles) {
    DateBorn()->setDate(QDate(1990, 5, 17));
    TReportRequest request;
    request.BirthDate = EncodeDayNumber(1990, 5, 17) - DayNumberOffset;
    request.Today = Now;
    const auto percent = [&request](int Period) {
        return QLocale().toString(ReportPercent(request, Period), 'f', 2) + u'%';
    };
    const auto description = [this] {
        return QAccessible::queryAccessibleInterface(ChartView())->text(QAccessible::Description);
    };
    EXPECT_TRUE(description().contains("12/16/2026")) << qPrintable(description());
    EXPECT_TRUE(description().contains("Physical " + percent(23))) << qPrintable(description());
    EXPECT_TRUE(description().contains("Intellectual " + percent(33)));
    EXPECT_FALSE(description().contains("Spiritual"));
    EXPECT_TRUE(description().contains(QRegularExpression("Increasing|Decreasing|Maximum|Minimum")));

    auto* list = Control<QListWidget>("bv");
    list->item(6)->setCheckState(Qt::Checked);
    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(description().contains("Spiritual " + percent(53))) << qPrintable(description());
    EXPECT_FALSE(description().contains("Physical"));
}

// Counts the renders of the scene it is part of.
class TRenderCounter : public TDrawer {
public:
    int Renders = 0;

protected:
    void Paint() override { ++Renders; }
};

TEST_F(AccessTest, HoveringShowsTheDaysValuesWithoutRenderingAgain) {
    ShowActive();
    DateBorn()->setDate(QDate(1990, 5, 17));
    TStdPanel* view = ChartView();
    TRenderCounter counter;
    view->Drawers()->Add(&counter);
    view->Redraw();
    const int renders = counter.Renders;
    ASSERT_GT(renders, 0);

    // Day offsets run along x from the first day shown, 1 December for a 30-day period.
    const TDrawScale scale = view->Drawers()->Scale;
    const auto pixelOf = [&](double Offset, double Value) {
        return QPoint(view->BorderWidth() + int(std::lround((Offset - scale.X0) * scale.Kx)),
                      view->BorderWidth() + int(std::lround((scale.Y1 - Value) * scale.Ky)));
    };
    struct TCase {
        int Offset;
        QDate Day;
    };
    for (const TCase& c : {TCase{15, QDate(2026, 12, 16)}, TCase{0, QDate(2026, 12, 1)},
                           TCase{30, QDate(2026, 12, 31)}}) {
        SCOPED_TRACE(c.Offset);
        // A little off the day's column, towards the middle of the view.
        QTest::mouseMove(view, pixelOf(c.Offset + (c.Offset < 15 ? 0.3 : -0.3), 3));
        const QStringList lines = view->toolTip().split(u'\n');
        ASSERT_EQ(lines.size(), 4) << qPrintable(view->toolTip());
        EXPECT_EQ(lines[0], QLocale().toString(c.Day, "M/d/yyyy"));
        TReportRequest request;
        request.BirthDate = EncodeDayNumber(1990, 5, 17) - DayNumberOffset;
        request.Today = EncodeDayNumber(c.Day.year(), c.Day.month(), c.Day.day()) - DayNumberOffset;
        EXPECT_EQ(lines[1],
                  "Physical: " + QLocale().toString(ReportPercent(request, 23), 'f', 2) + u'%');
        EXPECT_TRUE(lines[3].startsWith("Intellectual: "));
    }
    EXPECT_EQ(counter.Renders, renders);
    view->Drawers()->Remove(&counter);
}

}  // namespace

namespace {

// The strongest contrast of a pixel inside Box of Picture with Background.
double StrongestAgainst(const QImage& Picture, const QRect& Box, QRgb Background) {
    double best = 1;
    for (int y = std::max(Box.top(), 0); y <= std::min(Box.bottom(), Picture.height() - 1); ++y)
        for (int x = std::max(Box.left(), 0); x <= std::min(Box.right(), Picture.width() - 1); ++x)
            best = std::max(best, Contrast(Picture.pixel(x, y), Background));
    return best;
}

// Dark is the whole window's: its widgets take a dark palette, the compare box's tick and
// the radio buttons stand out on it, and Light gives the desktop's palette and the chart's
// pixels back.
TEST_F(AccessTest, TheDarkThemeDarkensTheWindowAndItsIndicatorsStandOut) {
    const QPalette desktop = QApplication::palette();
    ShowActive();
    const QImage lightChart = ChartView()->Bitmap().Bitmap().copy();
    Window->WindowMenu()->findChild<QAction*>("Theme_dark")->trigger();
    QApplication::processEvents();
    auto* name = Control<QLineEdit>("Name");
    EXPECT_TRUE(TLookMenu::IsDark(Window->palette()));
    EXPECT_GE(Contrast(name->palette().color(QPalette::Text).rgb(),
                       name->palette().color(QPalette::Base).rgb()), 4.5);

    auto* box = Control<QGroupBox>("CompareWith");
    QStyleOptionGroupBox boxOption;
    boxOption.initFrom(box);
    boxOption.text = box->title();
    boxOption.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    boxOption.state |= QStyle::State_Off;
    const QRect tick = box->style()->subControlRect(QStyle::CC_GroupBox, &boxOption,
                                                    QStyle::SC_GroupBoxCheckBox, box);
    QImage picture = box->grab().toImage();
    EXPECT_GE(StrongestAgainst(picture, tick, picture.pixel(picture.width() - 2, 1)), 3.0);

    box->setChecked(true);
    for (const char* name : {"SideBySide", "Combined"}) {
        SCOPED_TRACE(name);
        auto* radio = Control<QRadioButton>(name);
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect dot = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        picture = radio->grab().toImage();
        EXPECT_GE(StrongestAgainst(picture, dot, picture.pixel(picture.width() - 1, 0)), 3.0);
    }

    Window->WindowMenu()->findChild<QAction*>("Theme_light")->trigger();
    EXPECT_EQ(QApplication::palette(), desktop);
    EXPECT_EQ(ChartView()->Bitmap().Bitmap(), lightChart);
}

TEST_F(AccessTest, UncheckedBoxesStandOutOnADarkPalette) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    Window->setPalette(dark);
    ShowActive();
    auto* list = Control<QListWidget>("bv");
    list->clearSelection();
    list->setCurrentRow(-1);
    const QImage picture = list->viewport()->grab().toImage();
    const QRect row = list->visualItemRect(list->item(5));
    const QRgb background = picture.pixel(row.right() - 2, row.center().y());
    double best = 1;
    for (int x = row.left(); x < row.left() + row.height() + 4; ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            best = std::max(best, Contrast(picture.pixel(x, y), background));
    // The contrast that marks out a control's edge for users with low vision.
    EXPECT_GE(best, 3.0);
}

}  // namespace

namespace {

TEST_F(AccessTest, TheCycleListShowsAllSevenRowsWhole) {
    ShowActive();
    auto* list = Control<QListWidget>("bv");
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->viewport()->height(), 7 * list->sizeHintForRow(0));
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    for (int row = 0; row < 7; ++row)
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(row))))
            << row;
}

TEST_F(AccessTest, TheFirstShowIsMaximisedWithASensibleSizeBehindIt) {
    ShowActive();
    EXPECT_TRUE(Window->windowState().testFlag(Qt::WindowMaximized));
    const QRect available = Window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(Window->normalGeometry()))
        << Window->normalGeometry().width() << "x" << Window->normalGeometry().height();
}

TEST(SensibleGeometry, TheFormsSizeWithinTheScreenButNeverBelowTheMinimum) {
    struct TCase {
        const char* What;
        QRect Available;
        QSize Minimum;
        QRect Expected;
    };
    const std::vector<TCase> cases = {
        {"a large screen", QRect(0, 0, 1920, 1080), QSize(600, 400), QRect(570, 240, 780, 600)},
        {"a small screen", QRect(0, 30, 800, 570), QSize(600, 400), QRect(40, 58, 720, 513)},
        {"a screen to the right", QRect(1920, 0, 1280, 1024), QSize(600, 400),
         QRect(2170, 212, 780, 600)},
        {"a minimum above the screen", QRect(0, 0, 640, 480), QSize(700, 500),
         QRect(-30, -10, 700, 500)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(SensibleGeometry(c.Available, c.Minimum), c.Expected);
    }
}

// At its smallest size, alone or comparing, the window leaves the chart at least 200 pixels.
TEST_F(AccessTest, AtTheSmallestSizeTheChartIsStillReadable) {
    ShowActive();
    Window->showNormal();
    for (const bool comparing : {false, true}) {
        SCOPED_TRACE(comparing);
        Control<QGroupBox>("CompareWith")->setChecked(comparing);
        Window->resize(Window->minimumSizeHint());
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Window->size() == Window->minimumSizeHint(); }));
        EXPECT_GE(ChartView()->height(), 200) << Window->width() << "x" << Window->height();
    }
}

// With a large font, at its smallest size, the window still shows each label whole.
TEST_F(AccessTest, AtTheSmallestSizeNoLabelIsCut) {
    QFont large = Window->font();
    large.setPointSize(large.pointSize() * 2);
    Window->setFont(large);
    ShowActive();
    Window->showNormal();
    Window->resize(Window->minimumSizeHint());
    QTest::qWait(0);
    QApplication::processEvents();
    int labels = 0;
    for (QLabel* label : Window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(Window.get()) || label->text().isEmpty())
            continue;
        ++labels;
        SCOPED_TRACE(label->text().toStdString());
        QString plain = label->text();
        plain.remove(u'&');
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(plain));
        EXPECT_GE(label->contentsRect().height(), label->fontMetrics().height());
    }
    EXPECT_GE(labels, 3);
}

}  // namespace

namespace {

// Ctrl+S while a date is typed saves the typed date, and nothing while it is refused.
TEST_F(AccessTest, SavingWhileADateIsTypedSavesThatDate) {
    ShowActive();
    ASSERT_NE(Window->Settings(), nullptr);
    auto* name = Control<QLineEdit>("Name");
    QTest::keyClicks(name, "Ann");
    TDateField* field = DateBorn();
    field->setFocus();
    QTest::keyClicks(field, "1990-05-17");
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    std::vector<TPerson> people = Window->Settings()->People();
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].Name, "Ann");
    EXPECT_EQ(people[0].Birth, EncodeDayNumber(1990, 5, 17));
    EXPECT_EQ(field->date(), QDate(1990, 5, 17));

    QTest::keyClicks(field, "2/30/1991");
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    people = Window->Settings()->People();
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].Birth, EncodeDayNumber(1990, 5, 17));
    EXPECT_TRUE(field->EntryInvalid());
}

}  // namespace

namespace {

// The window around Control, a few pixels beyond its edges, where a focus frame goes.
QImage AroundControl(QWidget& Window, QWidget& Control) {
    const QRect box(Control.mapTo(&Window, QPoint(0, 0)), Control.size());
    return Window.grab(box.adjusted(-4, -4, 4, 4)).toImage();
}

// The strongest contrast between the same pixel in two pictures of the same size.
double StrongestChange(const QImage& A, const QImage& B) {
    double best = 1;
    for (int y = 0; y < std::min(A.height(), B.height()); ++y)
        for (int x = 0; x < std::min(A.width(), B.width()); ++x)
            best = std::max(best, Contrast(A.pixel(x, y), B.pixel(x, y)));
    return best;
}

// Tab goes once round the window's controls, one stop for each, date fields included (one
// without a date too), and each stop shows it has the focus: its picture with the focus and
// without it differ by the contrast that marks out a control's edge. Shift+Tab goes back
// the same way.
TEST_F(AccessTest, TabStopsOnceAtEachControlAndShowsWhere) {
    ShowActive();
    // The second person's row in use, its birth date showing the text for no date.
    Control<QGroupBox>("CompareWith")->setChecked(true);
    QWidget* picker = Window->PersonPicker();
    // Into the first control by Tab, from the last one.
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picker);
    std::vector<QWidget*> stops;
    for (QWidget* stop = picker; stops.size() < 40; stop = QApplication::focusWidget()) {
        if (!stops.empty() && stop == picker)
            break;
        stops.push_back(stop);
        SCOPED_TRACE(stop->objectName().toStdString() + " " + stop->metaObject()->className());
        const QImage focused = AroundControl(*Window, *stop);
        QTest::keyClick(stop, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), stop);
        EXPECT_GE(StrongestChange(focused, AroundControl(*Window, *stop)), 3.0);
    }
    const std::set<QWidget*> distinct(stops.begin(), stops.end());
    EXPECT_EQ(distinct.size(), stops.size());
    for (const char* field : {"DateBorn", "DayEdit", "SecondBirth"})
        EXPECT_EQ(std::count(stops.begin(), stops.end(), Window->findChild<QWidget*>(field)), 1) << field;
    EXPECT_GE(stops.size(), 10u);

    for (size_t i = stops.size() - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), stops[i]) << i;
    }
}

}  // namespace
