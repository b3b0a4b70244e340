#include "app/window/uwindowkeys.h"

#include "app/window/ucompare.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

namespace {

class WindowKeysTest : public WindowTest {
protected:
    // A saved person, so that the people's lists have something to open.
    void SavePerson() {
        auto* name = Control<QLineEdit>("Name");
        name->setFocus();
        QTest::keyClicks(name, "Ann");
        QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    }
};

// Escape on an open drop-down list or calendar closes that and leaves the window shown; the
// next Escape hides the window.
TEST_F(WindowKeysTest, EscapeOnAnOpenListClosesTheListOnly) {
    const struct {
        const char* Control;
        int Page;
    } cases[] = {
        {"PersonPicker", 0}, {"LanguageBox", 0},  {"SecondPicker", 0}, {"CriticalDays", 2},
        {"DateBorn", 0},     {"CriticalFrom", 2}, {"SecondBirth", 0},  {"DayEdit", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Control);
        Window = std::make_unique<TTestMonitor>(&Now);
        ShowActive();
        SavePerson();
        Window->CompareBar()->setChecked(true);
        Control<QTabWidget>("PageControl1")->setCurrentIndex(c.Page);
        auto* control = Control<QWidget>(c.Control);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        // A list opens with F4; a date field's calendar with a click on its arrow.
        if (qobject_cast<QComboBox*>(control))
            QTest::keyClick(control, Qt::Key_F4);
        else
            QTest::mouseClick(control, Qt::LeftButton, {},
                              QPoint(control->width() - 6, control->height() / 2));
        QPointer<QWidget> popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->isVisible());
        QWidget* inPopup = popup->focusWidget() ? popup->focusWidget() : popup.data();
        QTest::keyClick(inPopup, Qt::Key_Escape);
        EXPECT_TRUE(Window->isVisible());
        EXPECT_TRUE(!popup || !popup->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(Window->isVisible());
    }
}

// F1's help names every key the window has, as the keys are written on the desktop.
TEST_F(WindowKeysTest, TheHelpNamesEveryKeyOfTheWindow) {
    ShowActive();
    auto* name = Control<QLineEdit>("Name");
    QTest::keyClick(name, Qt::Key_F1);
    ASSERT_EQ(Window->Informed.size(), 1);
    const QString help = Window->Informed[0];
    int keys = 0;
    for (const QAction* action : Window->actions()) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            const QString text = shortcut.toString(QKeySequence::NativeText);
            // X's own name for Shift+Tab, listed beside it so that either arrives.
            if (text.contains("Backtab"))
                continue;
            ++keys;
            EXPECT_TRUE(help.contains(text)) << qPrintable(text) << " is not in\n" << qPrintable(help);
        }
    }
    EXPECT_GE(keys, 10);
}

}  // namespace
