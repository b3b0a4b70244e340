#include "report/uremotebrowser.h"
#include "report/uiepanel.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A Python program starts and answers on its own time on a loaded machine; no step waits
// longer.
constexpr int ProcessTimeout = 20000;

// What the fake browser process wrote down, one entry a line: a verb and its arguments.
using TLog = QList<QStringList>;

// The entries after the first one with Verb; empty while there is none.
TLog After(const TLog& Log, const QString& Verb) {
    const auto at = std::find_if(Log.begin(), Log.end(),
                                 [&](const QStringList& Entry) { return Entry.front() == Verb; });
    return at == Log.end() ? TLog() : TLog(at + 1, Log.end());
}

qsizetype CountOf(const TLog& Log, const QString& Verb) {
    return std::count_if(Log.begin(), Log.end(),
                         [&](const QStringList& Entry) { return Entry.front() == Verb; });
}

bool ProcessGone(qint64 Pid) {
    return ::kill(pid_t(Pid), 0) == -1 && errno == ESRCH;
}

// The fake browser process (fakebrowserprocess.py) for one test: set up to follow Script
// (JSON, as the program describes) when the next control starts it, and what it got.
class TFakeProcess {
public:
    explicit TFakeProcess(const QByteArray& Script) {
        qputenv("TRIVANE_FAKE_BROWSER_LOG", QFile::encodeName(LogPath()));
        qputenv("TRIVANE_FAKE_BROWSER_SCRIPT", Script);
    }

    static QString Program() { return QStringLiteral(TRIVANE_FAKE_BROWSER_PROCESS); }
    QString LogPath() const { return FDir.filePath(QStringLiteral("log")); }

    TLog Log() const {
        QFile file(LogPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        TLog log;
        for (const QByteArray& line : file.readAll().split('\n')) {
            QStringList entry;
            for (const QJsonValue& word : QJsonDocument::fromJson(line).array())
                entry += word.toString();
            if (!entry.isEmpty())
                log += entry;
        }
        return log;
    }

    // Waits until the log holds an entry with Verb.
    bool WaitForVerb(const QString& Verb) const {
        return QTest::qWaitFor([&] { return CountOf(Log(), Verb) > 0; }, ProcessTimeout);
    }

    qint64 Pid() const {
        const TLog log = Log();
        return log.isEmpty() ? 0 : log.front().value(1).toLongLong();
    }

private:
    QTemporaryDir FDir;
};

// What a control told its callbacks, in order, as text.
struct TEvents {
    QStringList List;
    int Failed = 0;
    int Quit = 0;

    void Listen(IBrowser& Browser) {
        Browser.OnNavigating = [this] { List += QStringLiteral("navigating"); };
        Browser.OnNavigated = [this](const QUrl& Url, bool ErrorPage) {
            List += QStringLiteral("navigated %1 %2").arg(Url.toString()).arg(int(ErrorPage));
        };
        Browser.OnStopped = [this](const QUrl& Url) { List += "stopped " + Url.toString(); };
        Browser.OnFailed = [this] { ++Failed; };
        Browser.OnQuit = [this] { ++Quit; };
    }
};

// A control on the fake process, in a window of its own that is on screen.
struct TSession {
    explicit TSession(const QByteArray& Script) : Fake(Script) { Window.resize(240, 160); }

    // Starts the control; the window's actions are to be in place by now.
    void Start() {
        Browser = new TRemoteBrowser(&Window, TFakeProcess::Program());
        Browser->setGeometry(0, 0, 200, 100);
        Events.Listen(*Browser);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        ASSERT_TRUE(Browser->Started());
    }

    // Declared first so that it outlives the window, which ends the process.
    TFakeProcess Fake;
    TEvents Events;
    QWidget Window;
    TRemoteBrowser* Browser = nullptr;
};

constexpr char ReadyScript[] = R"({"start": [["ready"]]})";

TEST(RemoteBrowser, MessagesReachTheProcessInOrderWithTheirTextIntact) {
    TSession session(ReadyScript);
    session.Start();
    TRemoteBrowser& browser = *session.Browser;
    // Once ready, the process learns the control's size, then the window's keys.
    ASSERT_TRUE(session.Fake.WaitForVerb("keys"));

    const QUrl first(QString::fromUtf8("https://example.org/a report?who=Jürgen#day 2"));
    const QUrl second(QString::fromUtf8("file:///tmp/Grüße/report.html"));
    const QString html = QString::fromUtf8("<p>one\ntwo\r\n  three</p>\n<p>Grüße — 日本語 ✓</p>\n");
    browser.Load(first);
    browser.SetHtml(html);
    browser.resize(321, 123);
    browser.Load(second);
    EXPECT_EQ(browser.Url(), second);

    const TLog want = {{"load", QString::fromLatin1(first.toEncoded())},
                       {"html", html},
                       {"size", "321", "123"},
                       {"load", QString::fromLatin1(second.toEncoded())}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return CountOf(session.Fake.Log(), "load") == 2; },
                                ProcessTimeout));
    const TLog log = session.Fake.Log();
    EXPECT_EQ(After(log, "keys"), want);
    EXPECT_EQ(QUrl::fromEncoded(After(log, "keys").front().value(1).toLatin1()), first);

    // Started with one argument, the window to show the page in; sized as it was at "ready".
    const QStringList started = log.front();
    ASSERT_EQ(started.size(), 3) << started.join(' ').toStdString();
    EXPECT_EQ(started[0], "started");
    EXPECT_GT(started[2].toULongLong(), 0u) << started[2].toStdString();
    const qsizetype keys = log.size() - want.size() - 1;
    ASSERT_EQ(log.value(keys).value(0), "keys");
    EXPECT_EQ(log.value(keys - 1), QStringList({"size", "200", "100"}));
}

// The page's window has no keyboard of its own until clicked: a keyboard user reaches the
// page through the control, which Tab reaches, and its keys go to the page as typed.
TEST(RemoteBrowser, KeysTypedWhileTheControlHasTheFocusGoToThePage) {
    TSession session(ReadyScript);
    QLineEdit before(&session.Window);
    before.setGeometry(0, 110, 100, 30);
    session.Start();
    ASSERT_TRUE(session.Fake.WaitForVerb("keys"));
    before.setFocus();
    session.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&session.Window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return before.hasFocus(); }));

    QTest::keyClick(&before, Qt::Key_Tab);
    ASSERT_TRUE(session.Browser->hasFocus());
    EXPECT_FALSE(session.Browser->accessibleName().isEmpty());
    QTest::keyClick(session.Browser, Qt::Key_PageDown);
    QTest::keyClick(session.Browser, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(session.Browser, Qt::Key_Udiaeresis, Qt::NoModifier);

    const QString down = QString::number(Qt::Key_PageDown);
    const QString control = QString::number(Qt::ControlModifier);
    const QString umlaut = QString::number(Qt::Key_Udiaeresis);
    // Verb, key and modifiers of each; the text is checked for the one key that has one.
    const TLog want = {{"press", down, "0"},   {"release", down, "0"},
                       {"press", "65", control}, {"release", "65", control},
                       {"press", umlaut, "0"}, {"release", umlaut, "0"}};
    // The Control key goes on its own as well (and the Tab that brought the focus here may be
    // let go here); they are left out.
    const QStringList others = {QString::number(Qt::Key_Tab), QString::number(Qt::Key_Control)};
    const auto typed = [&] {
        TLog keys;
        for (const QStringList& entry : session.Fake.Log())
            if ((entry.front() == "press" || entry.front() == "release") &&
                !others.contains(entry.value(1)))
                keys += entry;
        return keys;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return typed().size() == want.size(); }, ProcessTimeout));
    const TLog keys = typed();
    ASSERT_EQ(keys.size(), want.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].mid(0, 3), want[i].mid(0, 3)) << i;
        EXPECT_EQ(keys[i].value(4), "0") << i;
    }
    EXPECT_EQ(keys[4].value(3), QString(QChar(Qt::Key_Udiaeresis)));
}

TEST(RemoteBrowser, NavigationReportsReachTheCallbacks) {
    const QString page = QStringLiteral("https://example.org/report");
    struct TCase {
        const char* Name;
        const char* Answer;
        QStringList Events;
        QString Url;
    };
    const std::vector<TCase> cases = {
        {"completes", R"([["navigating"], ["navigated", "$1", "0"]])",
         {"navigating", "navigated " + page + " 0"}, page},
        {"ends on an error page", R"([["navigating"], ["navigated", "$1", "1"]])",
         {"navigating", "navigated " + page + " 1"}, page},
        {"completes elsewhere", R"([["navigating"], ["navigated", "https://example.org/moved", "0"]])",
         {"navigating", "navigated https://example.org/moved 0"}, "https://example.org/moved"},
        {"stops", R"([["navigating"], ["stopped", "$1"]])", {"navigating", "stopped " + page}, page},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSession session(QByteArray(R"({"start": [["ready"]], "load": )") + c.Answer + '}');
        session.Start();
        session.Browser->Load(QUrl(page));
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.Events.List.size() >= c.Events.size(); },
                                    ProcessTimeout));
        EXPECT_EQ(session.Events.List, c.Events);
        EXPECT_EQ(session.Browser->Url(), QUrl(c.Url));
    }
}

TEST(RemoteBrowser, PageTextAnswersEachCallerInTurn) {
    TSession session(
        R"({"start": [["ready"]], "text": [["text", "page $n\nGr\u00fc\u00dfe \u2713 "]]})");
    session.Start();
    std::vector<std::pair<int, QString>> answers;
    for (int caller = 0; caller < 3; ++caller)
        session.Browser->PlainText([&answers, caller](const QString& Text) {
            answers.emplace_back(caller, Text);
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 3; }, ProcessTimeout));
    for (int caller = 0; caller < 3; ++caller) {
        EXPECT_EQ(answers[caller].first, caller);
        EXPECT_EQ(answers[caller].second,
                  QString::fromUtf8("page %1\nGrüße ✓ ").arg(caller + 1));
    }
}

// The page's process hands back the window's keys pressed while the page has the keyboard;
// each one works as the window's action for it would, if that action may.
TEST(RemoteBrowser, WindowKeysGoToTheProcessAndComeBackAsTheirActions) {
    TSession session(R"({"start": [["ready"]], "keys": [["key", "Ctrl+D"], ["key", "F5"],
                         ["key", "Ctrl+W"], ["key", "Ctrl+Tab"]]})");
    // Each action's triggers, counted.
    const auto action = [&](const QList<QKeySequence>& Keys, bool Enabled,
                            Qt::ShortcutContext Context = Qt::WindowShortcut) {
        auto* a = new QAction(&session.Window);
        a->setShortcuts(Keys);
        a->setShortcutContext(Context);
        a->setEnabled(Enabled);
        session.Window.addAction(a);
        return std::make_unique<QSignalSpy>(a, &QAction::triggered);
    };
    const auto find = action({QKeySequence("Ctrl+K"), QKeySequence("Ctrl+Tab")}, true);
    const auto deleteDay = action({QKeySequence("Ctrl+D")}, false);
    // Of two actions on one key, the one that is enabled, though it comes second.
    const auto refreshOff = action({QKeySequence("F5")}, false);
    const auto refreshOn = action({QKeySequence("F5")}, true);
    const auto plain = action({}, true);
    const auto widgetOnly = action({QKeySequence("Ctrl+W")}, true, Qt::WidgetShortcut);
    session.Start();

    // The last key sent is the last one handled: the others have had their turn by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find->count() > 0; }, ProcessTimeout));
    EXPECT_EQ(find->count(), 1);
    EXPECT_EQ(refreshOn->count(), 1);
    EXPECT_EQ(deleteDay->count(), 0);
    EXPECT_EQ(refreshOff->count(), 0);
    EXPECT_EQ(widgetOnly->count(), 0);
    EXPECT_EQ(plain->count(), 0);

    const TLog log = session.Fake.Log();
    ASSERT_EQ(CountOf(log, "keys"), 1);
    QStringList keys = *std::find_if(log.begin(), log.end(),
                                     [](const QStringList& Entry) { return Entry.front() == "keys"; });
    keys.removeFirst();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"Ctrl+D", "Ctrl+K", "Ctrl+Tab", "F5", "F5"}));
}

// A window key may close the report and with it the control, while answers that came in the
// same read still wait: they go with the control.
TEST(RemoteBrowser, AnAnswerThatDeletesTheControlIsItsLast) {
    TSession session(R"({"start": [["ready"]], "keys": [["key", "Ctrl+K"], ["key", "Ctrl+K"],
                         ["navigated", "about:blank", "0"], ["text", "late"]]})");
    auto* close = new QAction(&session.Window);
    close->setShortcut(QKeySequence("Ctrl+K"));
    session.Window.addAction(close);
    int closed = 0;
    QObject::connect(close, &QAction::triggered, &session.Window, [&] {
        ++closed;
        delete session.Browser;
    });
    session.Start();
    session.Browser->PlainText([](const QString&) { ADD_FAILURE() << "text for a deleted control"; });

    ASSERT_TRUE(QTest::qWaitFor([&] { return closed > 0; }, ProcessTimeout));
    QCoreApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(session.Events.List, QStringList());
}

// A process that ends is a crash, which another process need not repeat, before its page is
// ready as after; only a program whose libraries (the engine's) cannot be loaded failed for good.
TEST(RemoteBrowser, AProcessThatEndsQuitUnlessItCouldNotLoadTheEngine) {
    struct TCase {
        const char* Name;
        const char* Script;
        // Loads a page once the process is ready, which the script may answer by ending.
        bool Load;
        int Failed;
        int Quit;
    };
    const std::vector<TCase> cases = {
        {"ends at once", R"({"start": [["exit", "0"]]})", false, 0, 1},
        {"ends at once with an error", R"({"start": [["exit", "3"]]})", false, 0, 1},
        {"is killed at once", R"({"crashes": 1})", false, 0, 1},
        {"cannot load its libraries", R"({"start": [["exit", "127"]]})", false, 1, 0},
        {"ends right after ready", R"({"start": [["ready"], ["exit", "0"]]})", false, 0, 1},
        {"ends with 127 after ready", R"({"start": [["ready"], ["exit", "127"]]})", false, 0, 1},
        {"ends on a load", R"({"start": [["ready"]], "load": [["exit", "1"]]})", true, 0, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSession session(c.Script);
        session.Start();
        if (c.Load) {
            ASSERT_TRUE(session.Fake.WaitForVerb("keys"));
            session.Browser->Load(QUrl("about:blank"));
        }
        const TEvents& events = session.Events;
        ASSERT_TRUE(QTest::qWaitFor([&] { return events.Failed + events.Quit > 0; },
                                    ProcessTimeout));
        QCoreApplication::processEvents();
        EXPECT_EQ(events.Failed, c.Failed);
        EXPECT_EQ(events.Quit, c.Quit);
        EXPECT_FALSE(session.Browser->Started());
        // A control whose process has gone takes requests and does nothing with them.
        session.Browser->Load(QUrl("about:blank"));
        session.Browser->SetHtml("<p>late</p>");
        session.Browser->PlainText([](const QString&) { ADD_FAILURE() << "text from nowhere"; });
        session.Browser->resize(100, 50);
        QCoreApplication::processEvents();
    }
}

// The page's window shows only while its process paints: one that is not ready yet, is
// stopped or has gone leaves the control's plain background, never what the screen held
// there before.
TEST(RemoteBrowser, ThePageShowsOnlyWhileItsProcessAnswers) {
    TSession session(R"({"start": [["ready"]], "load": [["exit", "1"]]})");
    session.Start();
    QWidget* page = session.Browser->findChild<QWidget*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(session.Fake.WaitForVerb("keys"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); }, ProcessTimeout));
    const pid_t pid = pid_t(session.Fake.Pid());

    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->isVisible(); }, 5000));
    // Shown again while stopped (the user turns to the report): still nothing of it.
    session.Window.hide();
    session.Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&session.Window));
    EXPECT_FALSE(QTest::qWaitFor([&] { return page->isVisible(); }, 2500));

    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); }, ProcessTimeout));
    session.Browser->Load(QUrl("about:blank"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.Events.Quit > 0; }, ProcessTimeout));
    EXPECT_FALSE(page->isVisible());
}

TEST(RemoteBrowser, APageThatIsNotReadyYetDoesNotShow) {
    TSession session(R"({"start": []})");
    session.Start();
    QWidget* page = session.Browser->findChild<QWidget*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(session.Fake.WaitForVerb("started"));
    EXPECT_FALSE(QTest::qWaitFor([&] { return page->isVisible(); }, 1500));
}

TEST(RemoteBrowser, AProgramThatCannotRunIsNotStarted) {
    const QTemporaryDir dir;
    const QString plainFile = dir.filePath("not-a-program");
    {
        QFile file(plainFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
    }
    for (const QString& program : {dir.filePath("missing"), plainFile}) {
        SCOPED_TRACE(program.toStdString());
        QWidget window;
        TRemoteBrowser browser(&window, program);
        EXPECT_FALSE(browser.Started());
        browser.Load(QUrl("about:blank"));
        browser.SetHtml("<p>nowhere</p>");
        browser.resize(100, 50);
        QCoreApplication::processEvents();
    }
}

// The process ends on its own once its input closes; one that lingers is killed.
TEST(RemoteBrowser, DeletingTheControlEndsItsProcess) {
    struct TCase {
        const char* Name;
        const char* Script;
    };
    const std::vector<TCase> cases = {
        {"ends at the end of its input", ReadyScript},
        {"lingers", R"({"start": [["ready"]], "eof": "linger"})"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSession session(c.Script);
        session.Start();
        ASSERT_TRUE(session.Fake.WaitForVerb("keys"));
        const qint64 pid = session.Fake.Pid();
        ASSERT_GT(pid, 0);
        ASSERT_FALSE(ProcessGone(pid));

        delete session.Browser;
        EXPECT_TRUE(session.Fake.WaitForVerb("eof"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessGone(pid); }, ProcessTimeout));
        // Nothing reaches the callbacks of a control that is gone.
        QCoreApplication::processEvents();
        EXPECT_EQ(session.Events.Failed, 0);
        EXPECT_EQ(session.Events.Quit, 0);
    }
}

// A report view on the fake browser process.
class TRemotePanel : public TIEPanel {
public:
    using TIEPanel::TIEPanel;

    int Attempts = 0;
    int Messages = 0;

protected:
    IBrowser* NewBrowser() override {
        ++Attempts;
        auto* remote = new TRemoteBrowser(this, TFakeProcess::Program());
        if (remote->Started())
            return remote;
        delete remote;
        return nullptr;
    }
    void ShowEngineMissing() override { ++Messages; }
};

// The panel in a window on screen, with the fake process following Script.
struct TPanelSession {
    explicit TPanelSession(const QByteArray& Script)
        : Fake(Script), Panel(new TRemotePanel(&Window)), Created(Panel, &TIEPanel::BrowserCreated) {
        Window.resize(200, 100);
        Panel->resize(200, 100);
    }

    void Show() {
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }

    // Paints the panel, which would start any browser it means to.
    void PaintAFewTimes() {
        for (int i = 0; i < 3; ++i) {
            Panel->repaint();
            QCoreApplication::processEvents();
        }
        QTest::qWait(300);
    }

    TFakeProcess Fake;
    QWidget Window;
    TRemotePanel* Panel;
    QSignalSpy Created;
};

// A browser process that crashes on its way up is started again: the report is not given up.
TEST(RemoteBrowserInPanel, AProcessThatEndsBeforeItIsReadyIsStartedAgain) {
    TPanelSession session(R"({"crashes": 2, "start": [["ready"]]})");
    session.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.Created.count() > 0; }, ProcessTimeout));
    EXPECT_EQ(session.Panel->Attempts, 3);
    EXPECT_EQ(CountOf(session.Fake.Log(), "started"), 3);
    EXPECT_NE(session.Panel->Browser(), nullptr);
    EXPECT_EQ(session.Panel->Messages, 0);
    EXPECT_EQ(session.Panel->Message(), QString());
}

// A browser process that keeps ending, before or after it is ready, is started a few times
// at once; then the panel says so in its area, starts none while it is painted, and tries
// again when it is shown again.
TEST(RemoteBrowserInPanel, AProcessThatKeepsEndingIsRetriedAtTheNextShow) {
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"before it is ready", R"({"start": [["exit", "0"]]})"},
        {"killed before it is ready", R"({"crashes": 100})"},
        {"right after it is ready", R"({"start": [["ready"], ["exit", "1"]]})"},
    };
    const int starts = 1 + TIEPanel::MaxQuickRestarts;
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        TPanelSession session(script);
        session.Show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !session.Panel->Message().isEmpty(); },
                                    ProcessTimeout));
        session.PaintAFewTimes();
        EXPECT_EQ(session.Panel->Attempts, starts);
        EXPECT_EQ(session.Panel->Browser(), nullptr);
        EXPECT_EQ(session.Panel->Messages, 0);
        EXPECT_TRUE(session.Panel->Message().contains("next time")) << session.Panel->Message().toStdString();
        EXPECT_FALSE(session.Panel->Message().contains("WebEngine"));

        // Shown again, with a process that works this time.
        qputenv("TRIVANE_FAKE_BROWSER_SCRIPT", ReadyScript);
        const qsizetype created = session.Created.count();
        session.Window.hide();
        session.Show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.Created.count() > created; },
                                    ProcessTimeout));
        EXPECT_NE(session.Panel->Browser(), nullptr);
        EXPECT_EQ(session.Panel->Attempts, starts + 1);
        EXPECT_EQ(session.Panel->Message(), QString());
    }
}

// Only a program without its engine's libraries is a missing engine: said once, in a box and
// in the panel's area, and never started again.
TEST(RemoteBrowserInPanel, AProgramWithoutTheEngineIsReportedOnceAndNotStartedAgain) {
    TPanelSession session(R"({"start": [["exit", "127"]]})");
    session.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.Panel->Messages > 0; }, ProcessTimeout));
    session.PaintAFewTimes();
    session.Window.hide();
    session.Show();
    session.PaintAFewTimes();

    EXPECT_EQ(session.Panel->Messages, 1);
    EXPECT_EQ(session.Panel->Attempts, 1);
    EXPECT_EQ(CountOf(session.Fake.Log(), "started"), 1);
    EXPECT_EQ(session.Panel->Browser(), nullptr);
    EXPECT_EQ(session.Panel->Message(), "Qt WebEngine is required to show the report!");
    EXPECT_EQ(session.Created.count(), 0);
}

}  // namespace
