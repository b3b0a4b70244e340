#pragma once

// The monitor window under test: its clock is a variable the test sets, the desktop has a
// notification area, and the settings live in a fresh directory, so that the window starts
// as on a first start.

#include "app/window/ubmonitor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class TClockedMonitor : public TBMonitor {
public:
    explicit TClockedMonitor(TDateTime* Now) : TBMonitor([Now] { return *Now; }) {}
    bool TrayAvailable() const override { return true; }
    // What the window told the user, instead of a message box waiting for a click.
    void Inform(const QString& Text) override { Told << Text; }
    QStringList Told;
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));
        Window = std::make_unique<TClockedMonitor>(&Now);
    }

    template <typename T>
    T* Control(const char* Name) const {
        T* found = Window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(found, nullptr) << Name;
        return found;
    }

    // Shown and active on its "Cycles" page: shortcuts reach only the active window, and the
    // chart's view has its real size.
    void ShowActive() {
        Window->ShowWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    QTemporaryDir Config;
    // 16 December 2026, 09:00.
    TDateTime Now = EncodeDateTime(2026, 12, 16, 9);
    std::unique_ptr<TClockedMonitor> Window;
};
