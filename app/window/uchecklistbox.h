#pragma once

// A list of checkable items that also reports where the mouse was pressed and released,
// after the list itself has handled the event, so that a handler can tell a click on a
// check box (already toggled by then) from a click on an item's text.

#include <QListWidget>
#include <QMouseEvent>

class TCheckListBox : public QListWidget {
    Q_OBJECT

public:
    // Draws its check boxes with an edge in the palette's text colour, which a dark palette
    // keeps in contrast where the style's own edge all but vanishes.
    explicit TCheckListBox(QWidget* Parent = nullptr);

    // Makes the list exactly as high as Rows rows of its items and its frame and at least as
    // wide as its widest item, so that no row is cut and none hides below a scroll bar.
    void FitRows(int Rows) {
        if (count() == 0)
            return;
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFixedHeight(sizeHintForRow(0) * Rows + 2 * frameWidth());
        setMinimumWidth(sizeHintForColumn(0) + 2 * frameWidth());
    }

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
