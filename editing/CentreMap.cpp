/*
 * Measures where a map's content lies and shifts that content as a whole. Both bounds functions
 * share one scan, which starts from an inverted box and widens it by terrain and then by objects
 * in range, so a map with neither stays empty. Centring measures the whole grid, derives one
 * offset per axis and applies it to terrain and object records alike, which keeps objects on their
 * cells.
 */
#include "CentreMap.h"

#include <cstring>
#include <vector>

#include "Map.h"

namespace {

void Widen(TContentBounds& bounds, int x, int y)
{
    // Minimum and maximum are tested independently: the first cell put into an empty box has to
    // set both.
    if (x < bounds.MinX)
        bounds.MinX = x;
    if (x > bounds.MaxX)
        bounds.MaxX = x;
    if (y < bounds.MinY)
        bounds.MinY = y;
    if (y > bounds.MaxY)
        bounds.MaxY = y;
}

bool Within(int value, int first, int last) { return value >= first && value <= last; }

template <class TRecord>
void WidenByObjects(TContentBounds& bounds, const TStaticList& list, int first, int last)
{
    for (int i = 0; i < list.Count(); ++i) {
        const TRecord& record = list.Item<TRecord>(i);
        if (Within(record.X, first, last) && Within(record.Y, first, last))
            Widen(bounds, record.X, record.Y);
    }
}

// The content of the square of cells from (first, first) to (last, last).
TContentBounds ContentBoundsWithin(const TMap& map, int first, int last)
{
    TContentBounds bounds;
    for (int x = first; x <= last; ++x)
        for (int y = first; y <= last; ++y)
            if (map.Cells[x][y] != DeepSea)
                Widen(bounds, x, y);
    WidenByObjects<TPillInfo>(bounds, map.Pills, first, last);
    WidenByObjects<TBaseInfo>(bounds, map.Bases, first, last);
    WidenByObjects<TStartInfo>(bounds, map.Starts, first, last);
    return bounds;
}

template <class TRecord>
void MoveObjects(TStaticList& list, int dx, int dy)
{
    for (int i = 0; i < list.Count(); ++i) {
        TRecord& record = list.Item<TRecord>(i);
        // The sum is an int and fits a byte again, because the bounds that gave the offset include
        // every object.
        record.X = static_cast<uint8_t>(record.X + dx);
        record.Y = static_cast<uint8_t>(record.Y + dy);
    }
}

} // namespace

TContentBounds ContentBounds(const TMap& map)
{
    return ContentBoundsWithin(map, 0, MapSize - 1);
}

TContentBounds EditableContentBounds(const TMap& map)
{
    return ContentBoundsWithin(map, EditableMin, EditableMax);
}

TEditResult CentreMap(TMap& map)
{
    const TContentBounds bounds = ContentBounds(map);
    if (bounds.IsEmpty())
        return {};
    // Content in columns 10 to 21 has its middle at 31 / 2 = 15, so dx is 112 and the box lands on
    // 122 to 133.
    const int dx = 127 - (bounds.MinX + bounds.MaxX) / 2;
    const int dy = 127 - (bounds.MinY + bounds.MaxY) / 2;
    if (dx == 0 && dy == 0)
        return {};

    // The moved box always fits the grid: its edges land on 127 - extent / 2 and 127 + (extent + 1) / 2.
    // The grid is one block, column after column: moved[X * 256 + Y] is the new cell (X, Y).
    std::vector<uint8_t> moved(sizeof map.Cells, DeepSea);
    const int height = bounds.MaxY - bounds.MinY + 1;
    // Only the box is copied, since all cells outside it are Deep Sea, which already fills the new
    // grid. The separate buffer keeps overlapping old and new positions apart.
    for (int x = bounds.MinX; x <= bounds.MaxX; ++x)
        std::memcpy(&moved[(x + dx) * MapSize + bounds.MinY + dy], &map.Cells[x][bounds.MinY], height);
    std::memcpy(map.Cells, moved.data(), moved.size());

    MoveObjects<TPillInfo>(map.Pills, dx, dy);
    MoveObjects<TBaseInfo>(map.Bases, dx, dy);
    MoveObjects<TStartInfo>(map.Starts, dx, dy);

    TEditResult result;
    result.MarkTerrainEdited();
    result.WholeView = true;
    return result;
}
