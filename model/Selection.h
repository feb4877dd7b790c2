#pragma once

#include <algorithm>

#include <QPoint>
#include <QRect>

#include "GridRect.h"
#include "Map.h"

inline bool IsOnGrid(const QPoint& cell)
{
    return IsOnGrid(cell.x(), cell.y());
}

inline QPoint ClampedToGrid(const QPoint& cell)
{
    return {std::clamp(cell.x(), 0, MapSize - 1), std::clamp(cell.y(), 0, MapSize - 1)};
}

// The same cells as a QRect, for drawing.
inline QRect CellsRect(const TGridRect& cells)
{
    return QRect(QPoint(cells.Left, cells.Top), QPoint(cells.Right, cells.Bottom));
}

// The grid's selection: the cell a range grows from and the current cell, which the
// keyboard and the pointer move. Every cell of the rectangle between them is selected.
struct TSelection {
    QPoint Anchor;
    QPoint Current;

    // Anchored at the top-left cell, the current cell at the bottom-right.
    static TSelection Of(const TGridRect& rect) { return {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}}; }

    TGridRect Rect() const
    {
        return {std::min(Anchor.x(), Current.x()), std::min(Anchor.y(), Current.y()), std::max(Anchor.x(), Current.x()),
                std::max(Anchor.y(), Current.y())};
    }

    bool operator==(const TSelection& other) const { return Anchor == other.Anchor && Current == other.Current; }
    bool operator!=(const TSelection& other) const { return !(*this == other); }
};
