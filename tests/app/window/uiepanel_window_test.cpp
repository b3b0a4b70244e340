// The report view inside the real window, with the real engine: what the window's own keys
// do to it.

#include "windowtesting.h"

#include "bio/ubio.h"
#include "app/window/uiepanel.h"
#include "webtesting.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ReportViewInWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        Window->ShowWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->ReportView()->OnBrowserStatus = [this](TIEPanel*, TBrowserStatus Status) {
            Navigations += Status == TBrowserStatus::bsNavigating;
        };
    }
    QTabWidget* Tabs() { return Window->findChild<QTabWidget*>("PageControl1"); }
    QLineEdit* Name() { return Window->findChild<QLineEdit*>("Name"); }
    QWebEngineView* Browser() { return ViewOf(Window->ReportView()->Browser()); }

    int Navigations = 0;
};

// Ctrl+Tab shows the report drawn without the engine before the engine has made its first
// browser, and the live page takes its place once drawn.
TEST_F(ReportViewInWindow, TheReportTabShowsTheReportAtOnceThenTheLivePage) {
    TIEPanel* view = Window->ReportView();
    ASSERT_EQ(view->Browser(), nullptr);
    QSignalSpy shown(view, &TIEPanel::PageShown);
    QTest::keyClick(Window.get(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(Tabs()->currentIndex(), 1);
    ASSERT_NE(view->Picture(), nullptr);
    EXPECT_GT(HeadingPixels(view), 2000);

    ASSERT_TRUE(shown.wait(EngineTimeout));
    EXPECT_EQ(view->Picture(), nullptr);
    EXPECT_TRUE(PageShows(Browser(), "Explanation of the biorhythm state at 12/16/2026"));
}

// Return in the name field rebuilds the report only when the name changed: the same report
// is not loaded again.
TEST_F(ReportViewInWindow, ReturnInAnUnchangedNameLoadsNothing) {
    Tabs()->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Browser() != nullptr; }, EngineTimeout));
    ASSERT_TRUE(PageShows(Browser(), "Orvel"));
    Name()->setFocus();
    QTest::keyClicks(Name(), "Ann");
    QTest::keyClick(Name(), Qt::Key_Return);
    ASSERT_TRUE(PageShows(Browser(), "Ann"));
    EXPECT_GT(Navigations, 0);

    QTest::qWait(500);
    Navigations = 0;
    QTest::keyClick(Name(), Qt::Key_Return);
    QTest::keyClick(Name(), Qt::Key_Enter);
    // Long enough for a reload to have started, had one been asked for.
    QTest::qWait(1000);
    EXPECT_EQ(Navigations, 0);
    EXPECT_TRUE(PlainText(Browser()).contains("Ann"));
}

}  // namespace
