#include "app/window/uwindowkeys.h"

#include "bio/udays.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPointer>
#include <QKeySequence>
#include <QLocale>
#include <QTabWidget>
#include <QWidget>

namespace {

QAction* AddKeys(QWidget& Window, const char* Name, const QList<QKeySequence>& Keys) {
    auto* action = new QAction(&Window);
    action->setObjectName(QString::fromLatin1(Name));
    action->setShortcuts(Keys);
    // Whichever control has the focus, as long as it is in this window.
    action->setShortcutContext(Qt::WindowShortcut);
    Window.addAction(action);
    return action;
}

// While a pop-up is open (a drop-down list, a calendar), Escape is its key and closes it
// only. A combo box's list closes while the key is checked against the shortcuts, without
// claiming it, so the window's shortcut would hide the window as well: the key is claimed
// for the pop-up here, before the shortcuts see it.
class TPopupEscape : public QObject {
public:
    explicit TPopupEscape(QWidget& Window) : QObject(&Window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() &&
            static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Cancel))
            Event->accept();
        return QObject::eventFilter(Watched, Event);
    }
};

class TKeyboardFocus : public QObject {
public:
    explicit TKeyboardFocus(QWidget& Window) : QObject(&Window), FWindow(Window) {
        FFrame = new QFocusFrame(&Window);
        FFrame->setObjectName(QStringLiteral("KeyboardFocusFrame"));
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::FocusIn && Watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(Watched);
            // A control passes its focus on to a field inside it; the control is framed.
            if (widget == QApplication::focusWidget() && widget->window() == &FWindow && FFrame)
                Follow(widget, static_cast<QFocusEvent*>(Event)->reason());
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Follow(QWidget* Widget, Qt::FocusReason Reason) {
        switch (Reason) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            FFrame->setWidget(Widget);
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            // Back from another window or a drop-down list: the frame stays where it was.
            break;
        default:
            FFrame->setWidget(nullptr);
        }
    }

    QWidget& FWindow;
    QPointer<QFocusFrame> FFrame;
};

void StepTab(QTabWidget& Pages, int Step) {
    const int count = Pages.count();
    if (count > 0)
        Pages.setCurrentIndex((Pages.currentIndex() + Step + count) % count);
}

}  // namespace

void AddWindowKeys(QWidget& Window, QTabWidget& Pages, QAction& Quit,
                   std::function<void(const QString&)> Help) {
    QAction* hide = AddKeys(Window, "HideWindowKeys",
                            {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    QObject::connect(hide, &QAction::triggered, &Window, [&Window] { Window.close(); });
    new TPopupEscape(Window);
    QAction* quit = AddKeys(Window, "QuitKeys", {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    QObject::connect(quit, &QAction::triggered, &Quit, &QAction::trigger);
    // X reports Shift+Tab as Backtab; both spellings are listed so either arrives.
    QAction* next = AddKeys(Window, "NextTabKeys", {QKeySequence(Qt::CTRL | Qt::Key_Tab)});
    QObject::connect(next, &QAction::triggered, &Pages, [&Pages] { StepTab(Pages, +1); });
    QAction* previous = AddKeys(Window, "PreviousTabKeys",
                                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    QObject::connect(previous, &QAction::triggered, &Pages, [&Pages] { StepTab(Pages, -1); });
    QAction* help = AddKeys(Window, "HelpKeys", {QKeySequence(Qt::Key_F1)});
    QObject::connect(help, &QAction::triggered, &Window,
                     [Help = std::move(Help)] { Help(HelpText()); });
}

void ShowKeyboardFocus(QWidget& Window) {
    new TKeyboardFocus(Window);
}

QString HelpText() {
    return QCoreApplication::translate("TWindowKeys",
                                       "Trivane %1 shows the biorhythm cycles of a person.\n\n"
                                       "Type a birth date as %2 or as 1990-05-17, "
                                       "then press Enter.\n\n"
                                       "Ctrl+S  save the person\n"
                                       "Alt+Left, Alt+Right  the day before, the day after\n"
                                       "Alt+Home  back to today\n"
                                       "Ctrl+P  print the open tab\n"
                                       "Esc, Ctrl+W  hide the window\n"
                                       "Ctrl+Q  quit\n"
                                       "Ctrl+Tab, Ctrl+Shift+Tab  next and previous tab\n"
                                       "F1  this help")
        .arg(QStringLiteral(TRIVANE_VERSION),
             QLocale().toString(QDate(1990, 5, 17), ShortDateFormat()));
}
