#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

namespace tabulo {

// How far a window's outer rectangle must move to lie on the screen's available area: right and
// bottom first, then left and top, so that a window larger than the screen keeps its top-left corner
// on it.
inline QPoint shiftOnto(const QRect& outer, const QRect& available)
{
    QPoint shift(qMin(0, available.right() - outer.right()), qMin(0, available.bottom() - outer.bottom()));
    shift.rx() = qMax(shift.x(), available.left() - outer.left());
    shift.ry() = qMax(shift.y(), available.top() - outer.top());
    return shift;
}

} // namespace tabulo
