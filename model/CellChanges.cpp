#include "CellChanges.h"

#include "Map.h"

namespace {

const QRect WholeGrid(0, 0, MapSize, MapSize);

} // namespace

QRect TCellChanges::Bounds() const
{
    if (WholeMap)
        return WholeGrid;
    QRect bounds;
    for (const TCell& cell : Blocks)
        bounds |= QRect(cell.X - 1, cell.Y - 1, 3, 3);
    for (const TCell& cell : Cells)
        bounds |= QRect(cell.X, cell.Y, 1, 1);
    return bounds & WholeGrid;
}
