#include "app/window/uiepanel.h"

#include <gtest/gtest.h>

#include "qtprinters.h"
#include "webtesting.h"

#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <vector>

// Statuses print by name in failure messages.
inline void PrintTo(TBrowserStatus Status, std::ostream* Out) {
    static const char* const Names[] = {"bsNavigated", "bsErrorPage", "bsQuit", "bsNavigating"};
    *Out << Names[int(Status)];
}

namespace {

constexpr TBrowserStatus Navigated = TBrowserStatus::bsNavigated;
constexpr TBrowserStatus ErrorPage = TBrowserStatus::bsErrorPage;
constexpr TBrowserStatus Quit = TBrowserStatus::bsQuit;
constexpr TBrowserStatus Navigating = TBrowserStatus::bsNavigating;

// Counts the right-button events and context menu requests that reach a widget, and the
// left presses as a check that events reach it at all. With Follow it also watches the
// children the widget gets later, as the panel does, so that on those children it sits
// behind the panel's filter: Qt asks the filter installed last first.
class TArrivals : public QObject {
public:
    explicit TArrivals(bool Follow = false) : FFollow(Follow) {}

    int Right = 0;
    int LeftPresses = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::ChildAdded:
            if (FFollow)
                static_cast<QChildEvent*>(Event)->child()->installEventFilter(this);
            break;
        case QEvent::ContextMenu:
            ++Right;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(Event);
            if (mouse->button() == Qt::RightButton)
                ++Right;
            else if (mouse->button() == Qt::LeftButton && Event->type() == QEvent::MouseButtonPress)
                ++LeftPresses;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    bool FFollow;
};

// A click as the window system delivers it: to whatever widget lies under the point.
void ClickAt(QWidget* Window, Qt::MouseButton Button, QPoint At) {
    QTest::mousePress(Window->windowHandle(), Button, {}, At);
    QTest::mouseRelease(Window->windowHandle(), Button, {}, At);
}

class IEPanelTest : public testing::Test {
protected:
    IEPanelTest() {
        Window.resize(420, 240);
        Panel = new TIEPanel(&Window);
        Panel->setGeometry(0, 0, 300, 200);
        Sibling = new QWidget(&Window);
        Sibling->setGeometry(320, 0, 80, 80);
        Panel->OnBrowserStatus = [this](TIEPanel* Sender, TBrowserStatus Status) {
            EXPECT_EQ(Sender, Panel);
            Statuses.push_back(Status);
        };
    }

    void ShowWindow() {
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        ASSERT_NE(Panel->Browser(), nullptr);
    }

    QWebEngineView* View() const { return ViewOf(Panel->Browser()); }

    int Count(TBrowserStatus Status) const {
        return int(std::count(Statuses.begin(), Statuses.end(), Status));
    }

    // Waits until Status has been reported N times in all.
    bool WaitFor(TBrowserStatus Status, int N = 1) {
        return QTest::qWaitFor([&] { return Count(Status) >= N; }, EngineTimeout);
    }

    // Loads Html and waits until the page shows Text.
    void ShowReport(const QString& Html, const QString& Text) {
        Panel->LoadHtml(Html);
        ASSERT_TRUE(QTest::qWaitFor([&] { return PlainText(View()) == Text; },
                                    EngineTimeout));
    }

    QWidget Window;
    TIEPanel* Panel;
    QWidget* Sibling;
    std::vector<TBrowserStatus> Statuses;
};

using TStatuses = std::vector<TBrowserStatus>;

TEST_F(IEPanelTest, NoBrowserUntilShownThenExactlyOne) {
    QSignalSpy created(Panel, &TIEPanel::BrowserCreated);
    Panel->Navigate(QUrl("about:blank"));
    EXPECT_EQ(Panel->Browser(), nullptr);

    ShowWindow();
    EXPECT_EQ(created.count(), 1);
    // The early navigation left nothing behind for the new browser to load.
    EXPECT_TRUE(View()->url().isEmpty());
    QTest::qWait(500);
    EXPECT_TRUE(Statuses.empty());

    QWidget* first = Panel->Browser();
    Window.hide();
    Window.show();
    Panel->repaint();
    EXPECT_EQ(Panel->Browser(), first);
    EXPECT_EQ(created.count(), 1);
}

const QString HeadingPage = QStringLiteral(
    "<html><body bgcolor=white><table width='100%'><tr><td bgcolor='#CCF4FF'>"
    "<p align=center>Heading of the day</p></td></tr></table></body></html>");

// Before there is a browser, and until its page has been drawn, the newest text shows drawn
// without the engine; the page then takes its place. A later text leaves the live page in
// place until the browser shows it.
TEST_F(IEPanelTest, TheNewestTextShowsAsAPictureUntilThePageHasDrawnIt) {
    QSignalSpy shown(Panel, &TIEPanel::PageShown);
    Panel->LoadHtml("<p>older</p>");
    Panel->LoadHtml(HeadingPage);
    ASSERT_NE(Panel->Picture(), nullptr);
    EXPECT_GT(HeadingPixels(Panel), 3000);
    EXPECT_EQ(Panel->Picture()->geometry(), Panel->rect());

    ShowWindow();
    EXPECT_NE(Panel->Picture(), nullptr);
    ASSERT_TRUE(shown.wait(EngineTimeout));
    EXPECT_EQ(Panel->Picture(), nullptr);
    EXPECT_EQ(PlainText(View()), "Heading of the day");
    EXPECT_EQ(shown.count(), 1);

    ShowReport("<p>newer</p>", "newer");
    EXPECT_EQ(Panel->Picture(), nullptr);
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(IEPanelTest, BrowserFillsThePanelThenLeavesAPixelAfterAResize) {
    ShowWindow();
    EXPECT_EQ(View()->geometry(), QRect(0, 0, 300, 200));
    EXPECT_TRUE(View()->isVisible());

    Panel->resize(260, 150);
    EXPECT_EQ(View()->geometry(), QRect(0, 0, 259, 149));
}

// The engine takes its flags when it starts, at the first browser of the process; CTest runs
// every test in a process of its own.
TEST_F(IEPanelTest, EngineLetsIdleWorkersWaitFiveMinutesAndLogsOnlyWhatIsFatal) {
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    ShowWindow();
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
              "--enable-features=UseFiveMinutesThreadReclaimTime --log-level=3");
}

TEST_F(IEPanelTest, EngineFlagsTheUserSetAreLeftAloneEvenWhenEmpty) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "");
    ShowWindow();
    EXPECT_TRUE(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), "");
}

TEST_F(IEPanelTest, NavigatingToBlankReportsStartThenCompletion) {
    ShowWindow();
    Panel->Navigate(QUrl("about:blank"));
    ASSERT_TRUE(WaitFor(Navigated));
    EXPECT_EQ(Statuses, (TStatuses{Navigating, Navigated}));
}

TEST_F(IEPanelTest, LoadHtmlShowsTheTextThroughABlankPage) {
    ShowWindow();
    ShowReport("<html><body><h1>Today</h1><p>Physical 80%</p></body></html>",
               "Today\n\nPhysical 80%");
    // The blank page, then the text itself.
    EXPECT_EQ(Statuses, (TStatuses{Navigating, Navigated, Navigating, Navigated}));
}

TEST_F(IEPanelTest, TheNewestOfTwoReportsWins) {
    ShowWindow();
    // Both in the same turn of the event loop: one blank page serves them both, and only
    // the newer text is loaded.
    Panel->LoadHtml("<p>older</p>");
    ShowReport("<p>newer</p>", "newer");
    EXPECT_EQ(Statuses, (TStatuses{Navigating, Navigated, Navigating, Navigated}));

    // The second arrives while the first is already being loaded.
    Statuses.clear();
    Panel->LoadHtml("<p>first</p>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Statuses.size() >= 3; }, EngineTimeout));
    ShowReport("<p>second</p>", "second");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Statuses.back() == Navigated; },
                                EngineTimeout));
    EXPECT_EQ(PlainText(View()), "second");
}

// Reports sent close together, as quick presses of Enter in the name field send them: pairs
// of reports some ms apart, each pair sent while the one before it still loads. A blank page
// asked for while another page loads used to end unreported, and its report never showed.
TEST_F(IEPanelTest, TheNewestOfReportsSentCloseTogetherShows) {
    ShowWindow();
    ShowReport("<p>start</p>", "start");
    int pair = 0;
    for (const int apart : {0, 10, 30, 50, 80, 120, 30, 50}) {
        SCOPED_TRACE(apart);
        ++pair;
        const QString newer = QStringLiteral("newer%1").arg(pair);
        Panel->LoadHtml(QStringLiteral("<p>older%1</p>").arg(pair));
        QTest::qWait(apart);
        Panel->LoadHtml("<p>" + newer + "</p>");
        // The newer text is on its way once the page's address holds it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return View()->url().toString().contains(newer); },
                                    EngineTimeout));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return PlainText(View()) == "newer8"; }, EngineTimeout));
    EXPECT_EQ(Statuses.back(), Navigated);
}

TEST_F(IEPanelTest, RequestForANewWindowIsRefused) {
    ShowWindow();
    ShowReport("<a href='about:blank#elsewhere' target='_blank' style='display:block;"
               "width:200px;height:120px'>open</a>",
               "open");
    QWebEnginePage* page = View()->page();
    const QUrl shown = page->url();
    const auto windows = QApplication::topLevelWidgets().size();
    // Tells that the click really asked for a window.
    int requests = 0;
    QObject::connect(page, &QWebEnginePage::newWindowRequested,
                     [&](QWebEngineNewWindowRequest&) { ++requests; });
    const auto statusesBefore = Statuses.size();

    QTest::mouseClick(View()->focusProxy(), Qt::LeftButton, {}, QPoint(60, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests > 0; }, EngineTimeout));

    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_EQ(page->url(), shown);
    EXPECT_EQ(Statuses.size(), statusesBefore);
}

TEST_F(IEPanelTest, RightButtonIsSwallowedOverTheBrowserOnly) {
    // The render widget that takes the mouse comes after the browser itself, so the counter
    // is there from the start to follow it in.
    TArrivals atBrowser(true), atWindow, atSibling;
    QObject::connect(Panel, &TIEPanel::BrowserCreated,
                     [&] { View()->installEventFilter(&atBrowser); });
    ShowWindow();
    Window.installEventFilter(&atWindow);
    Sibling->installEventFilter(&atSibling);
    ShowReport("<p>report</p>", "report");
    ASSERT_NE(View()->focusProxy(), nullptr);

    ClickAt(&Window, Qt::RightButton, QPoint(100, 100));
    EXPECT_EQ(atBrowser.Right, 0);
    EXPECT_EQ(atWindow.Right, 0);
    ClickAt(&Window, Qt::LeftButton, QPoint(100, 100));
    EXPECT_EQ(atBrowser.LeftPresses, 1);

    ClickAt(&Window, Qt::RightButton, QPoint(340, 20));
    EXPECT_GE(atSibling.Right, 2);

    // The strip the browser leaves free after a resize belongs to the panel, which keeps
    // right presses and their context menu from the window; a left press still goes up.
    Panel->resize(280, 190);
    const int windowRight = atWindow.Right;
    QTest::mousePress(Window.windowHandle(), Qt::RightButton, {}, QPoint(279, 50));
    EXPECT_EQ(atWindow.Right, windowRight);
    QTest::mouseRelease(Window.windowHandle(), Qt::RightButton, {}, QPoint(279, 50));
    ClickAt(&Window, Qt::LeftButton, QPoint(279, 50));
    EXPECT_EQ(atWindow.LeftPresses, 1);
}

TEST_F(IEPanelTest, ErrorPageIsRetriedAFewTimesOnly) {
    ShowWindow();
    const QUrl missing("file:///nonexistent-trivane-report/page.html");
    const int tries = 1 + TIEPanel::MaxErrorRetries;
    Panel->Navigate(missing);
    ASSERT_TRUE(WaitFor(ErrorPage, tries));
    EXPECT_EQ(View()->url(), missing);
    // A retry would start within a fraction of a second of the failure before it.
    EXPECT_FALSE(QTest::qWaitFor([&] { return Count(Navigating) > tries; }, 2000));
    EXPECT_EQ(Count(ErrorPage), tries);

    // A new navigation gets tries of its own.
    Statuses.clear();
    Panel->Navigate(missing);
    ASSERT_TRUE(WaitFor(ErrorPage, tries));
}

TEST_F(IEPanelTest, BrowserWhoseProcessEndsIsReplacedAtTheNextPaint) {
    QSignalSpy created(Panel, &TIEPanel::BrowserCreated);
    ShowWindow();
    ShowReport("<p>before</p>", "before");
    const qint64 pid = View()->page()->renderProcessPid();
    ASSERT_GT(pid, 0);

    ASSERT_EQ(kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(WaitFor(Quit));
    EXPECT_EQ(Panel->Browser(), nullptr);

    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel->Browser() != nullptr; }, EngineTimeout));
    EXPECT_EQ(created.count(), 2);
    ShowReport("<p>after</p>", "after");
}

TEST_F(IEPanelTest, BrowserDestroyedElsewhereIsReplacedAtTheNextPaint) {
    QSignalSpy created(Panel, &TIEPanel::BrowserCreated);
    ShowWindow();
    Panel->LoadHtml("<p>pending</p>");
    delete Panel->Browser();
    EXPECT_EQ(Panel->Browser(), nullptr);
    EXPECT_EQ(Statuses.back(), Quit);

    // The panel asks for the paint that creates the next browser, and the picture of the
    // newest text covers the area until that browser shows the text.
    EXPECT_NE(Panel->Picture(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel->Browser() != nullptr; }, EngineTimeout));
    EXPECT_EQ(created.count(), 2);
    EXPECT_TRUE(PageShows(View(), "pending"));
    ShowReport("<p>again</p>", "again");
}

// Once its window has stayed hidden, the panel frees its browser and the engine ends the
// page's process; showing the window brings a browser back, with a process of its own.
TEST_F(IEPanelTest, HiddenWindowEndsThePageProcessAndShowingBringsTheReportBack) {
    QSignalSpy created(Panel, &TIEPanel::BrowserCreated);
    Panel->SetReleaseDelay(std::chrono::milliseconds(100));
    ShowWindow();
    ShowReport("<p>before</p>", "before");
    const qint64 pid = View()->page()->renderProcessPid();
    ASSERT_EQ(RenderProcesses(), std::vector<qint64>{pid});

    Window.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel->Browser() == nullptr; }, EngineTimeout));
    EXPECT_EQ(Statuses.back(), Quit);
    EXPECT_TRUE(QTest::qWaitFor([] { return RenderProcesses().empty(); }, EngineTimeout));

    ShowWindow();
    EXPECT_EQ(created.count(), 2);
    EXPECT_TRUE(PageShows(View(), "before"));
    ShowReport("<p>after</p>", "after");
    EXPECT_EQ(RenderProcesses().size(), 1u);
}

TEST_F(IEPanelTest, PanelDestroyedWhileLoadingReportsNothingMore) {
    ShowWindow();
    Panel->LoadHtml("<p>never shown</p>");
    const TStatuses before = Statuses;
    delete Panel;
    // Whatever the engine still delivers must find nobody listening.
    QTest::qWait(500);
    EXPECT_EQ(Statuses, before);
}

// A panel whose engine cannot be had, in the two ways a factory can say so.
class TFailingPanel : public TIEPanel {
public:
    TFailingPanel(QWidget* Owner, bool Throw) : TIEPanel(Owner), FThrow(Throw) {}

    int Attempts = 0;
    int Messages = 0;

protected:
    IBrowser* NewBrowser() override {
        ++Attempts;
        if (FThrow)
            throw std::runtime_error("no engine");
        return nullptr;
    }
    void ShowEngineMissing() override { ++Messages; }

private:
    bool FThrow;
};

TEST(IEPanelFailure, MissingEngineIsReportedOnceAndNeverRetried) {
    for (const bool Throw : {false, true}) {
        SCOPED_TRACE(Throw ? "factory throws" : "factory returns null");
        QWidget window;
        window.resize(200, 100);
        auto* panel = new TFailingPanel(&window, Throw);
        panel->resize(200, 100);
        QSignalSpy created(panel, &TIEPanel::BrowserCreated);

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Messages > 0; }, EngineTimeout));
        for (int i = 0; i < 3; ++i) {
            panel->repaint();
            QCoreApplication::processEvents();
        }
        window.hide();
        window.show();
        QCoreApplication::processEvents();

        EXPECT_EQ(panel->Messages, 1);
        EXPECT_EQ(panel->Attempts, 1);
        EXPECT_EQ(panel->Browser(), nullptr);
        EXPECT_EQ(created.count(), 0);
        panel->LoadHtml("<p>nowhere</p>");
        panel->Navigate(QUrl("about:blank"));
        EXPECT_EQ(panel->Browser(), nullptr);
    }
}

// A browser control that only notes what the panel asks of it; each test plays the engine's
// reports itself, in the order it needs.
class TFakeBrowser : public QWidget, public IBrowser {
public:
    explicit TFakeBrowser(QWidget* Parent) : QWidget(Parent) {}

    QWidget* Widget() override { return this; }
    void Load(const QUrl& Url) override {
        Asked.push_back(Url.toString());
        FUrl = Url;
    }
    void SetHtml(const QString& Html) override {
        Asked.push_back(Html);
        FUrl = QUrl(QStringLiteral("data:text/html,") + Html);
    }
    QUrl Url() const override { return FUrl; }
    void PlainText(std::function<void(const QString& Text)> Done) override {
        Done(Asked.empty() ? QString() : Asked.back());
    }
    void WhenPainted(std::function<void()> Done) override { Painted.push_back(std::move(Done)); }

    // Waiting for the next frame, in the order they asked; Paints tells them all.
    std::vector<std::function<void()>> Painted;
    void Paints() {
        for (auto& done : std::exchange(Painted, {}))
            done();
    }

    // The engine's reports of one navigation: its start and where it ended.
    void Completes() {
        OnNavigating();
        OnNavigated(FUrl, false);
    }
    void EndsOnAnErrorPage() {
        OnNavigating();
        OnNavigated(FUrl, true);
    }

    // Pages and texts in the order the panel asked for them.
    std::vector<QString> Asked;

private:
    QUrl FUrl;
};

class TFakePanel : public TIEPanel {
public:
    using TIEPanel::TIEPanel;
    TFakeBrowser* Fake = nullptr;
    int EngineMissingShown = 0;

protected:
    IBrowser* NewBrowser() override {
        Fake = new TFakeBrowser(this);
        return Fake;
    }
    void ShowEngineMissing() override { ++EngineMissingShown; }
};

class IEPanelOrder : public testing::Test {
protected:
    void SetUp() override {
        Window.resize(200, 100);
        Panel = new TFakePanel(&Window);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        ASSERT_NE(Panel->Fake, nullptr);
    }
    TFakeBrowser& Browser() { return *Panel->Fake; }
    using TAsked = std::vector<QString>;

    QWidget Window;
    TFakePanel* Panel;
};

// The engine reports the start and the end of the page's loading, not of each navigation:
// a navigation asked for while another is under way may never be reported.
TEST_F(IEPanelOrder, NewerTextWaitsForTheLoadUnderWayThenTheNewestShows) {
    Panel->LoadHtml("a");
    Browser().Completes();
    EXPECT_EQ(Browser().Asked, (TAsked{"about:blank", "a"}));

    Panel->LoadHtml("b");
    Panel->LoadHtml("c");
    EXPECT_EQ(Browser().Asked, (TAsked{"about:blank", "a"}));
    Browser().Completes();
    EXPECT_EQ(Browser().Asked, (TAsked{"about:blank", "a", "about:blank"}));
    Browser().Completes();
    EXPECT_EQ(Browser().Asked, (TAsked{"about:blank", "a", "about:blank", "c"}));
    Browser().Completes();
    EXPECT_EQ(Browser().Asked.size(), 4u);

    // Before the blank page has completed, a newer text takes the older one's place.
    Panel->LoadHtml("d");
    Panel->LoadHtml("e");
    Browser().Completes();
    EXPECT_EQ(Browser().Asked,
              (TAsked{"about:blank", "a", "about:blank", "c", "about:blank", "e"}));
}

TEST_F(IEPanelOrder, TextWhoseBlankPageCannotBeHadIsDroppedAndTheNextOneShows) {
    Panel->LoadHtml("a");
    for (int i = 0; i <= TIEPanel::MaxErrorRetries; ++i)
        Browser().EndsOnAnErrorPage();
    EXPECT_EQ(Browser().Asked, TAsked(1 + TIEPanel::MaxErrorRetries, "about:blank"));

    Panel->LoadHtml("b");
    Browser().OnNavigating();
    Browser().OnStopped(QUrl("about:blank"));
    Panel->LoadHtml("c");
    Browser().Completes();
    EXPECT_EQ(Browser().Asked.back(), "c");
    EXPECT_EQ(std::count(Browser().Asked.begin(), Browser().Asked.end(), "b"), 0);
}

// The text the page shows, waits for or is loading, given again (Return in an unchanged name
// field), loads nothing; any other text loads as usual.
TEST_F(IEPanelOrder, TheSameTextAgainLoadsNothing) {
    Panel->LoadHtml("a");
    Browser().Completes();
    Browser().Completes();
    const TAsked shown{"about:blank", "a"};
    ASSERT_EQ(Browser().Asked, shown);
    Panel->LoadHtml("a");
    EXPECT_EQ(Browser().Asked, shown);
    EXPECT_FALSE(QTest::qWaitFor([&] { return Browser().Asked != shown; }, 100));

    Panel->LoadHtml("b");
    Panel->LoadHtml("b");
    EXPECT_EQ(Browser().Asked, (TAsked{"about:blank", "a", "about:blank"}));
    Browser().Completes();
    Panel->LoadHtml("b");
    EXPECT_EQ(Browser().Asked, (TAsked{"about:blank", "a", "about:blank", "b"}));
    Browser().Completes();
    Panel->LoadHtml("b");
    EXPECT_EQ(Browser().Asked.size(), 4u);

    // Back to a text shown before: that is a change, and it loads.
    Panel->LoadHtml("a");
    Browser().Completes();
    EXPECT_EQ(Browser().Asked, (TAsked{"about:blank", "a", "about:blank", "b", "about:blank", "a"}));
}

// The picture covers the browser from the first text until the browser says it has drawn
// a page of ours: a load that ends without a drawing, or the word of a browser gone, is not
// enough.
TEST_F(IEPanelOrder, ThePictureGoesOnlyOnceTheBrowserHasDrawnThePage) {
    QSignalSpy shown(Panel, &TIEPanel::PageShown);
    EXPECT_EQ(Panel->Picture(), nullptr);
    Panel->LoadHtml("a");
    ASSERT_NE(Panel->Picture(), nullptr);
    Browser().Completes();
    EXPECT_TRUE(Browser().Painted.empty());
    Browser().Completes();
    ASSERT_EQ(Browser().Painted.size(), 1u);
    EXPECT_NE(Panel->Picture(), nullptr);
    Browser().Paints();
    EXPECT_EQ(Panel->Picture(), nullptr);
    EXPECT_EQ(shown.count(), 1);

    // A browser that ends brings the picture back; the old one's late word does nothing.
    Panel->LoadHtml("b");
    Browser().Completes();
    Browser().Completes();
    auto late = std::exchange(Browser().Painted, {});
    delete Panel->Browser();
    ASSERT_NE(Panel->Picture(), nullptr);
    for (auto& done : late)
        done();
    EXPECT_NE(Panel->Picture(), nullptr);
    EXPECT_EQ(shown.count(), 1);
}

// The picture paints the page's own colours, as the report's look gives them to its body,
// over the whole area: a dark page shows no white margin around it.
TEST_F(IEPanelOrder, ThePicturePaintsThePagesBackgroundOverTheWholeArea) {
    struct TCase {
        const char* Html;
        QColor Background;
    };
    const std::vector<TCase> cases = {
        {"<body bgcolor=\"#1E2430\" text=\"#E8E8E8\" style=\"color: #E8E8E8\">dark</body>",
         QColor(0x1E, 0x24, 0x30)},
        {"<body bgcolor=white>light</body>", Qt::white},
        {"<body>no colour</body>", Qt::white},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Html);
        Panel->LoadHtml(row.Html);
        ASSERT_NE(Panel->Picture(), nullptr);
        const QImage image = Panel->grab().toImage();
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
            EXPECT_EQ(image.pixelColor(corner), row.Background) << corner.x() << "," << corner.y();
    }
}

// A text that was loading when it stopped is done with; the one waiting for it goes on.
TEST_F(IEPanelOrder, StoppedTextLetsTheWaitingOneGoOn) {
    Panel->LoadHtml("a");
    Browser().Completes();
    Panel->LoadHtml("b");
    Browser().OnNavigating();
    Browser().OnStopped(QUrl("data:text/html,a"));
    EXPECT_EQ(Browser().Asked.back(), "about:blank");
    Browser().Completes();
    EXPECT_EQ(Browser().Asked.back(), "b");
}

// The browser given back while the window is hidden and made again when it shows, with a
// fake browser and a short delay.
class IEPanelRelease : public IEPanelOrder {
protected:
    void SetUp() override {
        IEPanelOrder::SetUp();
        Panel->SetReleaseDelay(Delay);
        Panel->OnBrowserStatus = [this](TIEPanel*, TBrowserStatus Status) {
            Statuses.push_back(Status);
        };
    }
    bool WaitForRelease() {
        return QTest::qWaitFor([&] { return Panel->Browser() == nullptr; }, EngineTimeout);
    }

    static constexpr std::chrono::milliseconds Delay{50};
    TStatuses Statuses;
};

TEST_F(IEPanelRelease, BrowserIsFreedWhileHiddenAndMadeAgainOnlyWhenShown) {
    QSignalSpy created(Panel, &TIEPanel::BrowserCreated);
    const QPointer<QWidget> first = Panel->Browser();
    Panel->LoadHtml("waiting");
    Window.hide();
    ASSERT_TRUE(WaitForRelease());
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Statuses, TStatuses{Quit});

    // Nothing brings a browser back while the window is hidden: not a report, a navigation,
    // a paint, nor the delay running out again.
    Panel->LoadHtml("while hidden");
    Panel->Navigate(QUrl("about:blank"));
    Panel->repaint();
    QTest::qWait(int(4 * Delay.count()));
    EXPECT_EQ(Panel->Browser(), nullptr);
    EXPECT_EQ(created.count(), 0);

    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    ASSERT_NE(Panel->Browser(), nullptr);
    EXPECT_EQ(created.count(), 1);
    // The new browser gets the newest text by itself; the listener, told that the browser
    // exists, may send a newer one.
    EXPECT_EQ(Browser().Asked, (TAsked{"about:blank"}));
    Browser().Completes();
    EXPECT_EQ(Browser().Asked, (TAsked{"about:blank", "while hidden"}));
}

TEST_F(IEPanelRelease, EachHidingCountsFromItsOwnStart) {
    QWidget* const browser = Panel->Browser();
    Panel->SetReleaseDelay(std::chrono::milliseconds(300));
    Window.hide();
    Window.show();
    QTest::qWait(900);
    EXPECT_EQ(Panel->Browser(), browser);

    Window.hide();
    ASSERT_TRUE(WaitForRelease());
}

// As on a tab that is not the current one: the window shows, the panel does not.
TEST_F(IEPanelRelease, PanelNotShownWithItsWindowGetsItsBrowserWhenItShows) {
    Panel->hide();
    Window.hide();
    ASSERT_TRUE(WaitForRelease());
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EXPECT_EQ(Panel->Browser(), nullptr);
    Panel->show();
    EXPECT_NE(Panel->Browser(), nullptr);
}

TEST_F(IEPanelRelease, PanelMovedToAnotherWindowFollowsThatWindow) {
    QWidget other;
    other.resize(200, 100);
    Panel->setParent(&other);
    other.show();
    Panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QWidget* const browser = Panel->Browser();

    Window.hide();
    QTest::qWait(int(4 * Delay.count()));
    EXPECT_EQ(Panel->Browser(), browser);
    other.hide();
    EXPECT_TRUE(WaitForRelease());
}

}  // namespace
