#include "app/window/urightbutton.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// A right-button press, release or double click, or the context menu it asks for.
bool IsRightButtonClick(const QEvent* Event) {
    switch (Event->type()) {
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(Event)->button() == Qt::RightButton;
    default:
        return false;
    }
}

}  // namespace

TRightButtonGuard::TRightButtonGuard(QWidget* Widget) : QObject(Widget) {
    Widget->setContextMenuPolicy(Qt::NoContextMenu);
    Watch(Widget);
}

bool TRightButtonGuard::eventFilter(QObject* Watched, QEvent* Event) {
    // A web view builds its render widget late, so children are watched as they come.
    if (Event->type() == QEvent::ChildAdded)
        Watch(static_cast<QChildEvent*>(Event)->child());
    else if (IsRightButtonClick(Event))
        return true;
    return QObject::eventFilter(Watched, Event);
}

void TRightButtonGuard::Watch(QObject* Object) {
    if (!Object->isWidgetType())
        return;
    Object->installEventFilter(this);
    for (QObject* Child : Object->children())
        Watch(Child);
}
