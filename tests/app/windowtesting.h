#pragma once

// The monitor window under test: its clock is a variable the test sets, the desktop has a
// notification area until the test takes it away, and the settings live in a fresh
// directory, so that the window starts as on a first start.

#include "app/window/ubmonitor.h"
#include "confighometesting.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class TTestMonitor : public TBMonitor {
public:
    // Now is read each time the window asks for the time, so a test moves the clock by
    // setting it; it must outlive the window.
    explicit TTestMonitor(TDateTime* Now) : TBMonitor([Now] { return *Now; }) {
        SetTrayAvailable(true);
    }

    bool Confirm(const QString& Question) override {
        ++Questions;
        return RealBoxes ? TBMonitor::Confirm(Question) : Answer;
    }
    void Inform(const QString& Text) override {
        if (RealBoxes)
            TBMonitor::Inform(Text);
        else
            Informed << Text;
    }

    // Questions and the help come in real message boxes, which the test answers with keys as
    // a user does; otherwise nothing waits for a click: every question gets Answer, and what
    // the window would have shown in a box is kept in Informed.
    bool RealBoxes = false;
    bool Answer = true;
    // The questions asked so far, in real boxes or not.
    int Questions = 0;
    QStringList Informed;
};

// A chart title: the name is isolated from the date's direction.
inline QString Titled(const QString& Name, const QString& Date) {
    return QStringLiteral("\u2068") + Name + QStringLiteral("\u2069 - ") + Date;
}

class WindowTest : public ConfigHomeTest {
protected:
    void SetUp() override {
        ConfigHomeTest::SetUp();
        if (!HasFatalFailure())
            Start();
    }
    // The window goes while its settings folder is still the test's.
    void TearDown() override {
        Window.reset();
        ConfigHomeTest::TearDown();
    }

    // A new window in place of the last, as the program's next start makes one: it reads
    // what the last one saved.
    void Start() {
        Window.reset();
        Window = std::make_unique<TTestMonitor>(&Now);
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

    // 16 December 2026, 09:00.
    TDateTime Now = EncodeDateTime(2026, 12, 16, 9);
    std::unique_ptr<TTestMonitor> Window;
};
