/*
 * Moves a copy of the current cell as the key asks, without looking at the edges, and clamps once
 * at the end. Page Up from row 5 with 20 rows gives row -15 first, which ClampedToGrid brings back
 * onto the grid.
 */
#include "KeyTarget.h"

#include <QKeyEvent>

#include "Map.h"
#include "Selection.h"

std::optional<QPoint> KeyTarget(const QKeyEvent& event, const QPoint& current, int pageRows)
{
    const bool control = event.modifiers() & Qt::ControlModifier;
    QPoint cell = current;
    switch (event.key()) {
    case Qt::Key_Left:
        cell.rx() -= 1;
        break;
    case Qt::Key_Right:
        cell.rx() += 1;
        break;
    case Qt::Key_Up:
        cell.ry() -= 1;
        break;
    case Qt::Key_Down:
        cell.ry() += 1;
        break;
    case Qt::Key_PageUp:
        cell.ry() -= pageRows;
        break;
    case Qt::Key_PageDown:
        cell.ry() += pageRows;
        break;
    case Qt::Key_Home:
        cell = control ? QPoint(0, 0) : QPoint(0, cell.y());
        break;
    case Qt::Key_End:
        cell = control ? QPoint(MapSize - 1, MapSize - 1) : QPoint(MapSize - 1, cell.y());
        break;
    default:
        // No value means that the key is not a navigation key; a move stopped by the edge still
        // returns a cell.
        return std::nullopt;
    }
    return ClampedToGrid(cell);
}
