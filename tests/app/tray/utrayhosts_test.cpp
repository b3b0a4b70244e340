// The tray hosts on the session bus, on a private bus of the test's own where the test
// itself plays the panel: a StatusNotifierWatcher on a connection of its own, which comes
// after the program, takes its host a moment later, and goes. (The watcher answers from
// this process's event loop, so the question asked at start, which waits for its answer,
// is left to the end-to-end tests, where the watcher is a process of its own.)

#include "app/tray/utrayhosts.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

// A watcher as KDE's and GNOME's extension are, down to the part the program reads: the
// property that says a host is registered and the signals that tell of its change.
class TPanelWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ HostRegistered)

public:
    // Claims the watcher's name on a connection of its own, as another process would.
    explicit TPanelWatcher(bool Host)
        : FHost(Host), FBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, Name())) {
        FBus.registerObject(WatcherPath, this, QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals);
        Claimed = FBus.registerService(TTrayHosts::WatcherService);
    }
    ~TPanelWatcher() override {
        FBus.unregisterService(TTrayHosts::WatcherService);
        QDBusConnection::disconnectFromBus(Name());
    }
    bool HostRegistered() const { return FHost; }
    void RegisterHost() {
        FHost = true;
        emit StatusNotifierHostRegistered();
    }
    bool Claimed = false;

signals:
    void StatusNotifierHostRegistered();

private:
    static QString Name() { return QStringLiteral("panel"); }
    bool FHost;
    QDBusConnection FBus;
};

bool PrivateBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && QDBusConnection::sessionBus().isConnected();
}

TEST(TrayHosts, AWatcherThatComesLateIsNoticedAndSoIsItsEnd) {
    if (!PrivateBus())
        GTEST_SKIP() << "needs a session bus of its own (dbus-run-session)";
    TTrayHosts hosts;
    EXPECT_FALSE(hosts.Present());
    QSignalSpy changed(&hosts, &TTrayHosts::Changed);
    {
        TPanelWatcher watcher(true);
        ASSERT_TRUE(watcher.Claimed);
        ASSERT_TRUE(changed.wait(5000));
        EXPECT_TRUE(hosts.Present());
        EXPECT_TRUE(hosts.WatcherHost());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() == 2; }, 5000));
    EXPECT_FALSE(hosts.Present());
}

// A watcher without its host keeps no icon; the host that registers later makes it one.
TEST(TrayHosts, AWatcherCountsOnlyOnceItHasAHost) {
    if (!PrivateBus())
        GTEST_SKIP() << "needs a session bus of its own (dbus-run-session)";
    TTrayHosts hosts;
    QSignalSpy changed(&hosts, &TTrayHosts::Changed);
    TPanelWatcher watcher(false);
    ASSERT_TRUE(watcher.Claimed);
    // Time for the question a new watcher is asked, and its answer.
    QTest::qWait(500);
    EXPECT_FALSE(hosts.Present());
    EXPECT_EQ(changed.size(), 0);
    watcher.RegisterHost();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(hosts.Present());
}

}  // namespace

#include "utrayhosts_test.moc"
