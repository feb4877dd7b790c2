#include "CellChanges.h"

#include <algorithm>

#include "Map.h"

namespace {

const QRect WholeGrid(0, 0, MapSize, MapSize);

} // namespace

QRect TCellChanges::Bounds() const
{
    if (WholeMap)
        return WholeGrid;
    if (Blocks.empty() && Cells.empty())
        return QRect();
    // Plain minimum and maximum: fills report cells by the ten thousand, and QRect's
    // union is a call into Qt for each.
    int left = MapSize, top = MapSize, right = -1, bottom = -1;
    const auto take = [&](int x, int y, int reach) {
        left = std::min(left, x - reach);
        top = std::min(top, y - reach);
        right = std::max(right, x + reach);
        bottom = std::max(bottom, y + reach);
    };
    for (const TCell& cell : Blocks)
        take(cell.X, cell.Y, 1);
    for (const TCell& cell : Cells)
        take(cell.X, cell.Y, 0);
    return QRect(QPoint(left, top), QPoint(right, bottom)) & WholeGrid;
}
