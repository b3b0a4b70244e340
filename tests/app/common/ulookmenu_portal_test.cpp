// The Automatic theme follows the desktop's colour scheme from the freedesktop settings
// portal. The tests run a private session bus and a stand-in portal on it (fakeportal.py),
// which answers each scheme, or answers as an old portal does, or not at all.

#include "app/common/ulookmenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using TScheme = TColorSchemePortal::TScheme;

// A session bus of the tests' own, which the whole binary uses as its session bus: it is
// started before anything in the binary asks for that bus.
class TPrivateBus {
public:
    TPrivateBus() {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            return;
        FDaemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!FDaemon.waitForReadyRead(10000))
            return;
        FAddress = QString::fromUtf8(FDaemon.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", FAddress.toUtf8());
    }
    ~TPrivateBus() {
        FDaemon.kill();
        FDaemon.waitForFinished();
    }

    QString Address() const { return FAddress; }

private:
    QProcess FDaemon;
    QString FAddress;
};

TPrivateBus& Bus() {
    static TPrivateBus bus;
    return bus;
}

// The stand-in portal, answering Scheme in Mode ("new", "old" or "silent") while it lives.
class TFakePortal {
public:
    TFakePortal(int Scheme, const char* Mode = "new") {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", Bus().Address());
        FProcess.setProcessEnvironment(environment);
        FProcess.start("/usr/bin/python3",
                       {TRIVANE_FAKE_PORTAL, QString::number(Scheme), QString::fromLatin1(Mode)});
        Ready = FProcess.waitForReadyRead(10000) && FProcess.readLine().startsWith("ready");
    }
    ~TFakePortal() {
        FProcess.kill();
        FProcess.waitForFinished();
    }

    // As the desktop does when the user picks another scheme: SettingChanged follows.
    void Set(int Scheme) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.trivane.Test",
            "Set");
        call << uint(Scheme);
        QDBusConnection::sessionBus().call(call);
    }

    bool Ready = false;

private:
    QProcess FProcess;
};

class PortalTest : public testing::Test {
protected:
    void SetUp() override {
        if (Bus().Address().isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    }
};

bool Settles(const TColorSchemePortal& Portal) {
    return QTest::qWaitFor([&] { return Portal.Settled(); }, 10000);
}

QAction* Item(const QMenu& Menu, const char* Name) {
    return Menu.findChild<QAction*>(QString::fromLatin1(Name));
}

}  // namespace

// Each answer of the portal, from ReadOne or from an old portal's Read, and no portal at all.
TEST_F(PortalTest, ReadsTheColorSchemeWithoutWaitingForIt) {
    struct TCase {
        int Scheme;
        const char* Mode;
        std::optional<TScheme> Expected;
    };
    const std::vector<TCase> cases = {
        {1, "new", TScheme::Dark},
        {2, "new", TScheme::Light},
        {0, "new", TScheme::NoPreference},
        {1, "old", TScheme::Dark},
        {2, "old", TScheme::Light},
        {7, "new", TScheme::NoPreference},  // a value the portal does not define
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Scheme) + c.Mode);
        TFakePortal fake(c.Scheme, c.Mode);
        ASSERT_TRUE(fake.Ready);
        TColorSchemePortal portal(QDBusConnection::sessionBus(), nullptr);
        // The answer comes later, through the event loop: nothing waits for it.
        EXPECT_FALSE(portal.Settled());
        EXPECT_EQ(portal.Scheme(), std::nullopt);
        ASSERT_TRUE(Settles(portal));
        EXPECT_EQ(portal.Scheme(), c.Expected);
    }
    {
        SCOPED_TRACE("no portal on the bus");
        TColorSchemePortal portal(QDBusConnection::sessionBus(), nullptr);
        ASSERT_TRUE(Settles(portal));
        EXPECT_EQ(portal.Scheme(), std::nullopt);
    }
    {
        SCOPED_TRACE("a portal that never answers");
        TFakePortal fake(1, "silent");
        ASSERT_TRUE(fake.Ready);
        TColorSchemePortal portal(QDBusConnection::sessionBus(), nullptr, 300);
        EXPECT_FALSE(portal.Settled());
        ASSERT_TRUE(Settles(portal));
        EXPECT_EQ(portal.Scheme(), std::nullopt);
    }
    {
        SCOPED_TRACE("no session bus");
        TColorSchemePortal portal(QDBusConnection(QStringLiteral("none")), nullptr);
        EXPECT_TRUE(portal.Settled());
        EXPECT_EQ(portal.Scheme(), std::nullopt);
    }
}

// Under Automatic the window's palette and the chart follow the portal's scheme, also when
// the desktop changes it later; "no preference" leaves it to the desktop's palette (light
// here). Light and Dark chosen from the menu stay what they are.
TEST_F(PortalTest, AutomaticFollowsTheDesktopsScheme) {
    TFakePortal fake(1);
    ASSERT_TRUE(fake.Ready);
    ASSERT_FALSE(TLookMenu::IsDark(QApplication::palette()));
    QMenu menu;
    auto look = std::make_unique<TLookMenu>(menu, nullptr, nullptr, nullptr);
    QSignalSpy changed(look.get(), &TLookMenu::LookChanged);
    const auto dark = [&] { return look->Look().Theme == TChartTheme::Dark; };
    const auto windowDark = [] { return TLookMenu::IsDark(QApplication::palette()); };
    // Before the answer the palette decides.
    EXPECT_FALSE(dark());
    ASSERT_TRUE(QTest::qWaitFor(dark, 10000));
    EXPECT_TRUE(windowDark());
    EXPECT_GE(changed.count(), 1);

    const struct {
        int Scheme;
        bool Dark;
    } steps[] = {{2, false}, {1, true}, {0, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Scheme);
        changed.clear();
        fake.Set(s.Scheme);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !changed.isEmpty(); }, 10000));
        EXPECT_EQ(dark(), s.Dark);
        EXPECT_EQ(windowDark(), s.Dark);
    }

    Item(menu, "Theme_light")->trigger();
    fake.Set(1);
    QTest::qWait(300);
    EXPECT_FALSE(dark());
    EXPECT_FALSE(windowDark());
    Item(menu, "Theme_auto")->trigger();
    EXPECT_TRUE(dark());
    look.reset();
    // The desktop's palette comes back with the menu gone.
    EXPECT_FALSE(windowDark());
}
