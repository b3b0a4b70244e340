#include "windowtesting.h"

#include "app/window/ulanguagebox.h"

#include "bio/ubio.h"
#include "app/window/uiepanel.h"
#include "webtesting.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

// The window with its "Report" tab shown once, which gives the report view its browser.
class MonitorReportTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        Window->ShowWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Tabs()->setCurrentIndex(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Browser() != nullptr; }, EngineTimeout));
    }

    QTabWidget* Tabs() { return Window->findChild<QTabWidget*>("PageControl1"); }
    QLineEdit* Name() { return Window->findChild<QLineEdit*>("Name"); }
    QDateEdit* DateBorn() { return Window->findChild<QDateEdit*>("DateBorn"); }
    QWebEngineView* Browser() { return ViewOf(Window->ReportView()->Browser()); }
};

TEST_F(MonitorReportTest, FirstReportAppearsOnceTheBrowserExists) {
    EXPECT_TRUE(PageShows(Browser(), "Explanation of the biorhythm state at 12/16/2026"));
    EXPECT_TRUE(PageShows(Browser(), "Orvel"));
}

TEST_F(MonitorReportTest, TypedNameReachesTheReportOnEnterOnly) {
    ASSERT_TRUE(PageShows(Browser(), "Orvel"));
    Name()->setFocus();
    QTest::keyClicks(Name(), "Ann");
    EXPECT_EQ(Window->Chart()->Title(), Titled("Ann", "12/16/2026"));
    // Long enough for a rebuilt page to have arrived, had one been sent.
    QTest::qWait(1000);
    EXPECT_TRUE(PlainText(Browser()).contains("Orvel"));
    QTest::keyClick(Name(), Qt::Key_Return);
    EXPECT_TRUE(PageShows(Browser(), "Ann"));
}

TEST_F(MonitorReportTest, LeavingTheNameFieldRebuildsTheReport) {
    ASSERT_TRUE(PageShows(Browser(), "Orvel"));
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Name()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    QWidget* field = QApplication::focusWidget();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "Bea <b>");
    // Tab moves the focus on, as a user leaves the field.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), field);
    // The name is text on the page, never markup.
    EXPECT_TRUE(PageShows(Browser(), "Bea <b>"));
}

TEST_F(MonitorReportTest, BirthDateChangeRebuildsTheReport) {
    ASSERT_TRUE(PageShows(Browser(), "( 12/16/2026 )"));
    DateBorn()->setDate(QDate(1990, 5, 17));
    EXPECT_TRUE(PageShows(Browser(), "( 5/17/1990 )"));
}

// The report is the chosen day's, and ends with the compatibility once a second person is
// compared; unticking takes the section away again.
TEST_F(MonitorReportTest, ReportOfTheChosenDayAndTheComparedPerson) {
    ASSERT_TRUE(PageShows(Browser(), "state at 12/16/2026"));
    QTest::mouseClick(Window->findChild<QToolButton*>("NextDay"), Qt::LeftButton);
    EXPECT_TRUE(PageShows(Browser(), "state at 12/17/2026"));

    auto* compare = Window->findChild<QGroupBox*>("CompareWith");
    compare->setFocus();
    QTest::keyClick(compare, Qt::Key_Space);
    QTest::keyClicks(Window->findChild<QLineEdit*>("SecondName"), "Bo");
    auto* birth = Window->findChild<QDateEdit*>("SecondBirth");
    QTest::keyClicks(birth, "1/1/2000");
    QTest::keyClick(birth, Qt::Key_Return);
    EXPECT_TRUE(PageShows(Browser(), "Compatibility: Orvel (12/16/2026) and Bo (1/1/2000)"));
    EXPECT_TRUE(PageShows(Browser(), "Overall"));
    QTest::keyClick(compare, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QString text = PlainText(Browser());
            return text.contains("state at 12/17/2026") && !text.contains("Compatibility");
        },
        EngineTimeout));
}

TEST_F(MonitorReportTest, WindowComesBackOnTheReportPage) {
    EXPECT_FALSE(Window->close());
    Window->ShowWindow();
    EXPECT_EQ(Tabs()->currentIndex(), 1);
}

// The hidden window gives the report's page back; whatever changes while it is hidden (a
// new day, a new birth date) makes no page, and showing the window shows the newest report.
TEST_F(MonitorReportTest, HiddenWindowFreesThePageAndShowsTheNewestReportWhenShown) {
    Window->ReportView()->SetReleaseDelay(std::chrono::milliseconds(100));
    ASSERT_TRUE(PageShows(Browser(), "( 12/16/2026 )"));
    EXPECT_FALSE(Window->close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Browser() == nullptr; }, EngineTimeout));
    ASSERT_TRUE(QTest::qWaitFor([] { return RenderProcesses().empty(); }, EngineTimeout));

    Now = EncodeDateTime(2026, 12, 17, 0, 0, 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(Window.get(), "DayChanged"));
    DateBorn()->setDate(QDate(1990, 5, 17));
    QTest::qWait(500);
    EXPECT_EQ(Browser(), nullptr);
    EXPECT_TRUE(RenderProcesses().empty());

    Window->ShowWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Browser() != nullptr; }, EngineTimeout));
    EXPECT_TRUE(PageShows(Browser(), "( 5/17/1990 )"));
    EXPECT_TRUE(PageShows(Browser(), "12/17/2026"));
}

// The language box rebuilds the report in the chosen language.
TEST_F(MonitorReportTest, GermanChoiceRebuildsTheReport) {
    ASSERT_TRUE(PageShows(Browser(), "Explanation of the biorhythm state at 12/16/2026"));
    QTest::keyClick(Window->LanguageBox(), Qt::Key_Down);
    EXPECT_TRUE(PageShows(Browser(), QString::fromUtf8("Erläuterung des Biorhythmus-Zustands am")));
    EXPECT_TRUE(PageShows(Browser(), QString::fromUtf8("Körperlich")));
}

}  // namespace
