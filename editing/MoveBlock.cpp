#include "MoveBlock.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "CellBlock.h"
#include "Map.h"

namespace {

int ClampedOffset(int offset, int low, int high)
{
    return std::clamp(offset, -low, MapSize - 1 - high);
}

TGridRect Union(const TGridRect& a, const TGridRect& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// Records in the block move by the offset; records under the destination outside it are deleted.
// Every cell an object left or reached is reported.
void MoveObjects(TStaticList& list, const TGridRect& from, const TGridRect& to, std::vector<TCell>& cells)
{
    const int dx = to.Left - from.Left, dy = to.Top - from.Top;
    int k = 0;
    while (k < list.Count()) {
        uint8_t* record = list.Items(k); // X and Y lead every record
        const int x = record[0], y = record[1];
        if (from.Contains(x, y)) {
            record[0] = static_cast<uint8_t>(x + dx);
            record[1] = static_cast<uint8_t>(y + dy);
            cells.push_back(CellAt(x, y));
            cells.push_back(CellAt(x + dx, y + dy));
            ++k;
        } else if (to.Contains(x, y)) {
            cells.push_back(CellAt(x, y));
            list.Delete(k);
        } else {
            ++k;
        }
    }
}

} // namespace

TGridRect MovedBlock(const TGridRect& block, int dx, int dy)
{
    dx = ClampedOffset(dx, block.Left, block.Right);
    dy = ClampedOffset(dy, block.Top, block.Bottom);
    return {block.Left + dx, block.Top + dy, block.Right + dx, block.Bottom + dy};
}

TEditResult MoveBlock(TMap& map, const TGridRect& block, int dx, int dy)
{
    const TGridRect to = MovedBlock(block, dx, dy);
    if (to == block)
        return {};

    const TGridRect area = Union(block, to);
    const std::vector<uint8_t> before = CopyBlock(&map.Cells[0][0], area);
    const std::vector<uint8_t> moving = CopyBlock(&map.Cells[0][0], block);
    for (int x = block.Left; x <= block.Right; ++x)
        std::memset(&map.Cells[x][block.Top], DeepSea, block.Height());
    for (int x = to.Left; x <= to.Right; ++x)
        std::memcpy(&map.Cells[x][to.Top], &moving[static_cast<size_t>(x - to.Left) * to.Height()], to.Height());

    TEditResult result;
    // Filled through a plain pointer: byte writes to the grid could alias the vector's own fields.
    result.TerrainCells.resize(before.size());
    TCell* changed = result.TerrainCells.data();
    const uint8_t* old = before.data();
    for (int x = area.Left; x <= area.Right; ++x)
        for (int y = area.Top; y <= area.Bottom; ++y, ++old) {
            // Written always, kept when it differs: mixed terrain would defeat a branch.
            *changed = CellAt(x, y);
            changed += map.Cells[x][y] != *old;
        }
    result.TerrainCells.resize(changed - result.TerrainCells.data());
    MoveObjects(map.Pills, block, to, result.ObjectCells);
    MoveObjects(map.Bases, block, to, result.ObjectCells);
    MoveObjects(map.Starts, block, to, result.ObjectCells);

    if (!result.TerrainCells.empty() || !result.ObjectCells.empty())
        result.MarkTerrainEdited();
    result.Selection = to;
    result.RefreshStatus = true;
    return result;
}
