/*
 * Computes a centred window rectangle from sizes alone.
 */
#include "app/uwindowlayout.h"

QRect SensibleGeometry(const QRect& Available, const QSize& Minimum) {
    const QSize wanted(780, 600);
    const QSize room = Available.size() * 9 / 10;
    // Minimum comes last, so it wins: 800 × 600 available allows 720 × 540 unless Minimum is
    // larger.
    const QSize size = wanted.boundedTo(room).expandedTo(Minimum);
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(Available.center());
    return geometry;
}
