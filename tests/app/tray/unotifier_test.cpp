// Runs on a private session bus (dbus-run-session), where the test owns the freedesktop
// notification service, on a connection of its own as a desktop's service would be, and
// counts the notifications it receives.

#include "app/tray/unotifier.h"
#include "app/tray/utrayprogram.h"
#include "traytesting.h"
#include "app/settings/usettings.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qtprinters.h"

namespace {

const QString ServiceName = QStringLiteral("org.freedesktop.Notifications");

// The notification service. It takes each notification as it comes and answers it after
// Delay ms (at once with 0), with the error Refusal when one is set, or not at all once it
// has left the bus.
class TNotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    TNotificationService() : FBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, Name)) {
        EXPECT_TRUE(FBus.isConnected()) << "run this test under dbus-run-session";
        EXPECT_TRUE(FBus.registerObject("/org/freedesktop/Notifications", this,
                                        QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(FBus.registerService(ServiceName));
    }
    ~TNotificationService() override { Leave(); }

    // Drops off the bus, answering nothing more.
    void Leave() {
        if (!FBus.isConnected())
            return;
        FBus.unregisterService(ServiceName);
        FBus.unregisterObject("/org/freedesktop/Notifications");
        QDBusConnection::disconnectFromBus(Name);
        FBus = QDBusConnection(QString());
    }

    QStringList Bodies;
    QStringList Capabilities;
    int Delay = 0;
    QString Refusal;
    int Answered = 0;

public slots:
    QStringList GetCapabilities() { return Capabilities; }
    uint Notify(const QString&, uint, const QString&, const QString&, const QString& Body,
                const QStringList&, const QVariantMap&, int) {
        Bodies.append(Body);
        const uint id = uint(Bodies.size());
        if (!Refusal.isEmpty()) {
            sendErrorReply(Refusal, QStringLiteral("not shown"));
            ++Answered;
            return 0;
        }
        if (Delay == 0) {
            ++Answered;
            return id;
        }
        setDelayedReply(true);
        QTimer::singleShot(Delay, this, [this, call = message(), id] {
            if (FBus.isConnected() && FBus.send(call.createReply(QVariant::fromValue(id))))
                ++Answered;
        });
        return 0;
    }

private:
    static inline const QString Name = QStringLiteral("notification-service");
    QDBusConnection FBus;
};

bool ServiceGone() {
    return QTest::qWaitFor([] {
        return !QDBusConnection::sessionBus().interface()->isServiceRegistered(ServiceName);
    });
}

// However the service answers, the user sees the notification once: from the service, or
// from the fallback (the tray's message) when the service did not show it. The fallback
// never runs merely because the service is slow.
TEST(Notifications, ExactlyOneNotificationWhateverTheServiceDoes) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    struct TCase {
        const char* Name;
        bool Running;
        int Delay;
        QString Refusal;
        // The service leaves the bus this many ms after the notification came, without answering.
        int LeaveAfter;
        int ReplyTimeout;
        int Fallbacks;
    };
    const std::vector<TCase> cases = {
        {"answers at once", true, 0, {}, 0, NotifyReplyTimeout, 0},
        {"answers after a second and a half", true, 1500, {}, 0, NotifyReplyTimeout, 0},
        {"answers after the bus stopped waiting", true, 2500, {}, 0, 1000, 0},
        {"refuses", true, 0, "org.freedesktop.DBus.Error.Failed", 0, NotifyReplyTimeout, 1},
        {"leaves the bus without answering", true, 60000, {}, 300, NotifyReplyTimeout, 1},
        {"is not running", false, 0, {}, 0, NotifyReplyTimeout, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TNotificationService> service;
        if (c.Running) {
            service = std::make_unique<TNotificationService>();
            service->Delay = c.Delay;
            service->Refusal = c.Refusal;
        }
        int fallbacks = 0;
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(SendNotification(
            "Trivane", "Ann: a critical day today (Physical)",
            [&] { return ++fallbacks > 0; }, c.ReplyTimeout));
        // The window never waits for the service.
        EXPECT_LT(clock.elapsed(), 1000);
        if (!c.Running) {
            EXPECT_EQ(fallbacks, 1);
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return service->Bodies.size() == 1; }, 5000));
        if (c.LeaveAfter > 0) {
            QTest::qWait(c.LeaveAfter);
            service->Leave();
        }
        if (c.Fallbacks > 0) {
            // Told at once, long before the bus's time for an answer is up.
            ASSERT_TRUE(QTest::qWaitFor([&] { return fallbacks > 0; }, 5000));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return service->Answered == 1; }, c.Delay + 5000));
        }
        // Anything the program still does about the answer, it does in this time.
        QTest::qWait(300);
        EXPECT_EQ(fallbacks, c.Fallbacks);
        EXPECT_EQ(service->Bodies.size(), 1);
        service.reset();
        ASSERT_TRUE(ServiceGone());
    }
}

TEST(Notifications, OneNotificationOnACriticalDayThroughTheSessionBus) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    TNotificationService Service;
    // Slower than the program ever waited, so that a tray message would have gone as well.
    Service.Delay = 1000;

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
    auto Tray = std::make_unique<TTestTray>(&Now);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Service.Bodies.isEmpty(); }, 5000));
    EXPECT_EQ(Service.Bodies,
              QStringList({"\u2068Ann\u2069: a triple critical day today (Physical, "
                           "Sensitivity, Intellectual)"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Service.Answered == 1; }, 5000));

    // Started again on the same day: nothing more.
    Tray = std::make_unique<TTestTray>(&Now);
    QTest::qWait(200);
    EXPECT_EQ(Service.Bodies.size(), 1);

    // Eleven days on, Physical alone is critical; the rollover says so once.
    Now += 11;
    Tray->DayChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Service.Bodies.size() == 2; }, 5000));
    EXPECT_EQ(Service.Bodies.back(), "\u2068Ann\u2069: a critical day today (Physical)");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Service.Answered == 2; }, 5000));

    // Switched off in the tray menu, a critical day passes in silence. The menu comes with
    // the icon, made once the stand-in's notification area is seen.
    Tray->FollowTrayHosts();
    auto* Notify = Tray->TrayIcon()->contextMenu()->findChild<QAction*>("NotifyOnCriticalDays");
    ASSERT_NE(Notify, nullptr);
    Notify->setChecked(false);
    Now += 12;  // day 23: Physical crosses zero again
    Tray = std::make_unique<TTestTray>(&Now);
    QTest::qWait(200);
    EXPECT_EQ(Service.Bodies.size(), 2);
    qunsetenv("XDG_CONFIG_HOME");
}

// A service that shows markup gets the body escaped, so a name is never read as markup.
TEST(Notifications, BodyIsEscapedForAServiceThatShowsMarkup) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    TNotificationService Service;
    const QString Body = QStringLiteral("<b>Bea</b> & co: a critical day today (Physical)");
    const auto Unused = [] { return false; };
    ASSERT_TRUE(SendNotification(QStringLiteral("Trivane"), Body, Unused));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Service.Bodies.size() == 1; }, 5000));
    Service.Capabilities = {QStringLiteral("body"), QStringLiteral("body-markup")};
    ASSERT_TRUE(SendNotification(QStringLiteral("Trivane"), Body, Unused));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Service.Bodies.size() == 2; }, 5000));
    EXPECT_EQ(Service.Bodies,
              QStringList({Body, "&lt;b&gt;Bea&lt;/b&gt; &amp; co: a critical day today (Physical)"}));
}

}  // namespace

#include "unotifier_test.moc"
