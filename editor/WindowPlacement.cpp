/*
 * Fits one rectangle into another, shrinking it first so that neither clamp gets an upper bound
 * below its lower one.
 */
#include "WindowPlacement.h"

#include <algorithm>

QRect KeptInside(const QRect& frame, const QRect& available)
{
    const QSize size = frame.size().boundedTo(available.size());
    const int x = std::clamp(frame.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(frame.y(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(x, y), size};
}
