/*
 * Makes the window's caption labels and its centred first geometry.
 */
#include "app/window/uwindowlayout.h"

#include <QLabel>

QLabel* CaptionLabel(const QString& Caption, QWidget* Parent) {
    auto* label = new QLabel(Caption, Parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QRect SensibleGeometry(const QRect& Available, const QSize& Minimum) {
    const QSize wanted(780, 600);
    const QSize room = Available.size() * 9 / 10;
    // Minimum comes last and wins: 800 × 600 available leaves 720 × 540 unless Minimum is larger.
    const QSize size = wanted.boundedTo(room).expandedTo(Minimum);
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(Available.center());
    return geometry;
}
