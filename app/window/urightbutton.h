#pragma once

// Swallows every right-button click over a widget and the widgets it holds, including those
// it makes later, so that nothing over the report opens a context menu or reacts to the
// right button.

#include <QObject>

class QWidget;

class TRightButtonGuard : public QObject {
public:
    // Watches Widget and its children; the guard is a child of Widget and goes with it.
    explicit TRightButtonGuard(QWidget* Widget);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Watch(QObject* Object);
};
