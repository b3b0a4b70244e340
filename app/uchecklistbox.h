#pragma once

// A list of checkable items that also reports where the mouse was pressed and released,
// after the list itself has handled the event, so that a handler can tell a click on a
// check box (already toggled by then) from a click on an item's text.

#include <QListWidget>
#include <QMouseEvent>

class TCheckListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    void MouseDown(QPoint Position);
    void MouseUp(QPoint Position);

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QListWidget::mousePressEvent(event);
        emit MouseDown(event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QListWidget::mouseReleaseEvent(event);
        emit MouseUp(event->position().toPoint());
    }
};
