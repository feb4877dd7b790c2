/*
 * Converts between viewport pixels, map pixels and cells, and works out zoom levels and scroll
 * positions. A viewport point becomes a map point by adding MapOffset, then a cell by floor
 * division with the pitch; the way back multiplies by the pitch and subtracts the offset. The free
 * functions keep no state and take the pitch or level they need.
 */
#include "ViewMapping.h"

#include <algorithm>

#include "Map.h"
#include "ZoomLevels.h"

QPoint TViewMapping::CellAt(const QPoint& viewportPoint) const
{
    const QPoint mapPoint = viewportPoint + MapOffset;
    return {FloorDivide(mapPoint.x(), Geometry.Pitch()), FloorDivide(mapPoint.y(), Geometry.Pitch())};
}

QRect TViewMapping::CellPixels(const QPoint& cell) const
{
    const int pitch = Geometry.Pitch();
    return {cell.x() * pitch, cell.y() * pitch, Geometry.CellSize, Geometry.CellSize};
}

QRect TViewMapping::CellsPixels(const QRect& cells) const
{
    const int pitch = Geometry.Pitch();
    return {cells.x() * pitch, cells.y() * pitch, cells.width() * pitch, cells.height() * pitch};
}

QRect TViewMapping::OutlinePixels(const QRect& cells) const
{
    // Uniting the two corner cells leaves out the line after the last one: 17-pixel cells with a
    // 1-pixel line make two neighbours span 35 pixels, not 36.
    return CellPixels(cells.topLeft()) | CellPixels(cells.bottomRight());
}

QRect TViewMapping::CellsToViewport(const QRect& cells) const
{
    return CellsPixels(cells).translated(-MapOffset);
}

QRegion TViewMapping::CellsToViewport(const QRegion& cells) const
{
    QRegion pixels;
    for (const QRect& rect : cells)
        pixels += CellsToViewport(rect);
    return pixels;
}

QRect TViewMapping::MapPixels() const
{
    return {0, 0, MapSize * Geometry.Pitch(), MapSize * Geometry.Pitch()};
}

QRect TViewMapping::VisibleCells(const QSize& viewport) const
{
    // bottomRight() is the last pixel inside the viewport, so a cell starting just past the edge
    // is not counted. The result can reach beyond the grid.
    return QRect(CellAt(QPoint(0, 0)), CellAt(QRect(QPoint(0, 0), viewport).bottomRight()));
}

int FloorDivide(int value, int divisor)
{
    // Plain division rounds towards zero and would put -1 in cell 0. With divisor 16, -1 gives -16
    // / 16 = -1 and -17 gives -32 / 16 = -2. The divisor must be positive.
    return value >= 0 ? value / divisor : (value - divisor + 1) / divisor;
}

int ZoomLevelOf(int cellSize)
{
    // A size that is not in the table gives the table's length, which is not a valid level.
    return static_cast<int>(std::find(ZoomCellSizes.begin(), ZoomCellSizes.end(), cellSize) - ZoomCellSizes.begin());
}

TGridGeometry LevelGeometry(int level, bool gridLines)
{
    const int cellSize = ZoomCellSizes[level];
    // The reduced picture has no lines, and no arrows that the percentage would scale.
    if (cellSize < SmallestTileCellSize)
        return TGridGeometry{cellSize, 0, static_cast<int>(ZoomPercentOf(cellSize))};
    return GridGeometryFor(static_cast<int>(ZoomPercentOf(cellSize)), gridLines);
}

QPoint RescaledPoint(const QPoint& mapPoint, int fromPitch, int toPitch)
{
    // Scaling by the pitches keeps the point in its cell, at the same share of the way across.
    const auto rescaled = [&](int coordinate) { return FloorDivide(coordinate * toPitch, fromPitch); };
    // From pitch 16 to 32, coordinate 40 becomes 80: still in cell 2, half way across.
    return {rescaled(mapPoint.x()), rescaled(mapPoint.y())};
}

QPoint CentringMargin(const QSize& viewport, int mapPixels)
{
    return {std::max(0, (viewport.width() - mapPixels) / 2), std::max(0, (viewport.height() - mapPixels) / 2)};
}

QPoint MiddlePixel(const QRect& cells, int pitch)
{
    // right() and bottom() name the last cell itself, hence the + 1: columns 2 to 3 at pitch 16
    // give 6 * 16 / 2 = 48, the edge between them.
    return {(cells.left() + cells.right() + 1) * pitch / 2, (cells.top() + cells.bottom() + 1) * pitch / 2};
}

int FittingLevel(const QRect& cells, bool gridLines, const std::function<QSize(int mapPixels)>& visibleSize)
{
    int level = static_cast<int>(ZoomCellSizes.size()) - 1;
    // Starts from the largest cells and asks for the visible size at each level, as it may vary
    // with the map's size. Level 0 is returned untested.
    for (; level > 0; --level) {
        const int pitch = LevelGeometry(level, gridLines).Pitch();
        const QSize visible = visibleSize(MapSize * pitch);
        if (cells.width() * pitch <= visible.width() && cells.height() * pitch <= visible.height())
            break;
    }
    return level;
}

int ScrolledToShow(int value, int first, int last, int visible)
{
    if (first < value)
        return first;
    // With value 0 and 100 visible pixels, last = 119 scrolls to 20, making 119 the final pixel
    // shown.
    if (last + 1 > value + visible)
        return last + 1 - visible;
    return value;
}
