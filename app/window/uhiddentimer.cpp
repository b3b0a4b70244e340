#include "app/window/uhiddentimer.h"

#include <QEvent>
#include <QWidget>

THiddenTimer::THiddenTimer(QWidget* Widget, std::chrono::milliseconds Delay)
    : QObject(Widget), FWidget(Widget) {
    FTimer.setSingleShot(true);
    FTimer.setInterval(Delay);
    connect(&FTimer, &QTimer::timeout, this, &THiddenTimer::HiddenLong);
    FWidget->installEventFilter(this);
    WatchWindow();
}

std::chrono::milliseconds THiddenTimer::Delay() const {
    return FTimer.intervalAsDuration();
}

void THiddenTimer::SetDelay(std::chrono::milliseconds Delay) {
    FTimer.setInterval(Delay);
}

bool THiddenTimer::eventFilter(QObject* Watched, QEvent* Event) {
    // A widget that is shown lies in the window that is shown, which may be another one
    // since an ancestor moved.
    if (Watched == FWidget &&
        (Event->type() == QEvent::ParentChange || Event->type() == QEvent::Show))
        WatchWindow();
    if (Watched == FWindow) {
        // A minimized window still counts as shown: it gets a hide event of the window
        // system but stays visible to Qt.
        if (Event->type() == QEvent::Hide && !FWindow->isVisible())
            FTimer.start();
        else if (Event->type() == QEvent::Show)
            FTimer.stop();
    }
    return QObject::eventFilter(Watched, Event);
}

void THiddenTimer::WatchWindow() {
    QWidget* Window = FWidget->window();
    if (Window == FWindow)
        return;
    if (FWindow && FWindow != FWidget)
        FWindow->removeEventFilter(this);
    FWindow = Window;
    FTimer.stop();
    if (Window != FWidget)
        Window->installEventFilter(this);
}
