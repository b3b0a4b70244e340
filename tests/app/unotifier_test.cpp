// Runs on a private session bus (dbus-run-session), where the test itself owns the
// freedesktop notification service and counts the notifications it receives.

#include "app/unotifier.h"
#include "app/ubmonitor.h"
#include "app/usettings.h"

#include <QAction>
#include <QDBusConnection>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

class TNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList Bodies;
    QStringList Capabilities;

public slots:
    QStringList GetCapabilities() { return Capabilities; }
    uint Notify(const QString&, uint, const QString&, const QString&, const QString& Body,
                const QStringList&, const QVariantMap&, int) {
        Bodies.append(Body);
        return uint(Bodies.size());
    }
};

class TTestMonitor : public TBMonitor {
public:
    explicit TTestMonitor(TDateTime* Now) : TBMonitor([Now] { return *Now; }) {}
    bool TrayAvailable() const override { return true; }
};

TEST(Notifications, OneNotificationOnACriticalDayThroughTheSessionBus) {
    QDBusConnection Bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(Bus.isConnected()) << "run this test under dbus-run-session";
    TNotificationService Service;
    ASSERT_TRUE(Bus.registerObject("/org/freedesktop/Notifications", &Service,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(Bus.registerService("org.freedesktop.Notifications"));

    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));
    const DayNumber Birth = EncodeDayNumber(1990, 5, 17);
    TSettings().SavePerson({"Ann", Birth});
    {
        TSettings Settings;
        Settings.SetValue("window/person", "Ann");
    }

    // Born on this very day of the cycles: every shown cycle is critical.
    TDateTime Now = EncodeDateTime(1990, 5, 17, 9);
    auto Window = std::make_unique<TTestMonitor>(&Now);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Service.Bodies.isEmpty(); }, 5000));
    EXPECT_EQ(Service.Bodies,
              QStringList({"\u2068Ann\u2069: Physical, Sensitivity and Intellectual are "
                           "critical today — a triple critical day"}));

    // Started again on the same day: nothing more.
    Window = std::make_unique<TTestMonitor>(&Now);
    QTest::qWait(200);
    EXPECT_EQ(Service.Bodies.size(), 1);

    // Eleven days on, Physical alone is critical; the rollover says so once.
    Now += 11;
    Window->ShowWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Service.Bodies.size() == 2; }, 5000));
    EXPECT_EQ(Service.Bodies.back(),
              "\u2068Ann\u2069: Physical is critical today — a critical day");
    Window->hide();

    // Switched off in the tray menu, a critical day passes in silence.
    auto* Notify = Window->TrayIcon()->contextMenu()->findChild<QAction*>("NotifyOnCriticalDays");
    ASSERT_NE(Notify, nullptr);
    Notify->setChecked(false);
    Now += 12;  // day 23: Physical crosses zero again
    Window = std::make_unique<TTestMonitor>(&Now);
    QTest::qWait(200);
    EXPECT_EQ(Service.Bodies.size(), 2);
    qunsetenv("XDG_CONFIG_HOME");
}

// A service that shows markup gets the body escaped, so a name is never read as markup.
TEST(Notifications, BodyIsEscapedForAServiceThatShowsMarkup) {
    QDBusConnection Bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(Bus.isConnected()) << "run this test under dbus-run-session";
    TNotificationService Service;
    ASSERT_TRUE(Bus.registerObject("/org/freedesktop/Notifications", &Service,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(Bus.registerService("org.freedesktop.Notifications"));
    const QString Body = QStringLiteral("<b>Bea</b> & co: Physical is critical today");
    ASSERT_TRUE(SendNotification(QStringLiteral("Trivane"), Body, nullptr));
    Service.Capabilities = {QStringLiteral("body"), QStringLiteral("body-markup")};
    ASSERT_TRUE(SendNotification(QStringLiteral("Trivane"), Body, nullptr));
    EXPECT_EQ(Service.Bodies,
              QStringList({Body, "&lt;b&gt;Bea&lt;/b&gt; &amp; co: Physical is critical today"}));
    Bus.unregisterService("org.freedesktop.Notifications");
    Bus.unregisterObject("/org/freedesktop/Notifications");
}

}  // namespace

#include "unotifier_test.moc"
