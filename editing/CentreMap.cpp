#include "CentreMap.h"

#include <cstring>
#include <vector>

#include "Map.h"

namespace {

void Widen(TContentBounds& bounds, int x, int y)
{
    if (x < bounds.MinX)
        bounds.MinX = x;
    if (x > bounds.MaxX)
        bounds.MaxX = x;
    if (y < bounds.MinY)
        bounds.MinY = y;
    if (y > bounds.MaxY)
        bounds.MaxY = y;
}

template <class TRecord>
void WidenByObjects(TContentBounds& bounds, const TStaticList& list)
{
    for (int i = 0; i < list.Count(); ++i) {
        const TRecord& record = list.Item<TRecord>(i);
        Widen(bounds, record.X, record.Y);
    }
}

template <class TRecord>
void MoveObjects(TStaticList& list, int dx, int dy)
{
    for (int i = 0; i < list.Count(); ++i) {
        TRecord& record = list.Item<TRecord>(i);
        record.X = static_cast<uint8_t>(record.X + dx);
        record.Y = static_cast<uint8_t>(record.Y + dy);
    }
}

} // namespace

TContentBounds ContentBounds(const TMap& map)
{
    TContentBounds bounds;
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            if (map.Cells[x][y] != DeepSea)
                Widen(bounds, x, y);
    WidenByObjects<TPillInfo>(bounds, map.Pills);
    WidenByObjects<TBaseInfo>(bounds, map.Bases);
    WidenByObjects<TStartInfo>(bounds, map.Starts);
    return bounds;
}

TEditResult CentreMap(TMap& map)
{
    const TContentBounds bounds = ContentBounds(map);
    if (bounds.IsEmpty())
        return {};
    const int dx = 127 - (bounds.MinX + bounds.MaxX) / 2;
    const int dy = 127 - (bounds.MinY + bounds.MaxY) / 2;
    if (dx == 0 && dy == 0)
        return {};

    // The moved box always fits the grid: its edges land on 127 - extent / 2 and 127 + (extent + 1) / 2.
    // The grid is one block, column after column: moved[X * 256 + Y] is the new cell (X, Y).
    std::vector<uint8_t> moved(sizeof map.Cells, DeepSea);
    const int height = bounds.MaxY - bounds.MinY + 1;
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
