#include "Fill.h"

#include <cstring>
#include <memory>

namespace {

struct TSeed {
    int X, Y;
};

using TColumn = uint8_t[MapSize];

// Marks a reached cell in the scratch grid: no cell of a map holds it.
constexpr uint8_t Reached = 0xFF;

// Pushes one seed for each run of target cells among rows top to bottom of column x.
void SeedRuns(const uint8_t* column, int x, int top, int bottom, uint8_t target, std::vector<TSeed>& seeds)
{
    bool inRun = false;
    for (int y = top; y <= bottom; ++y) {
        const bool matches = column[y] == target;
        if (matches && !inRun)
            seeds.push_back({x, y});
        inRun = matches;
    }
}

} // namespace

std::vector<TCell> FillRegionCells(const TMap& map, int x, int y, TPaintChoice choice)
{
    std::vector<TCell> region;
    if (!IsEditable(x, y))
        return region;
    const uint8_t target = map.Cells[x][y];
    if (PaintedCode(target, choice) == target)
        return region;

    // Runs along a column lie together in memory. A copy of the grid records which cells
    // are done, so the map itself is only read.
    const std::unique_ptr<TColumn[]> scratch(new TColumn[MapSize]);
    std::memcpy(scratch.get(), map.Cells, sizeof map.Cells);
    std::vector<TSeed> seeds{{x, y}};
    while (!seeds.empty()) {
        const TSeed seed = seeds.back();
        seeds.pop_back();
        uint8_t* column = scratch[seed.X];
        if (column[seed.Y] != target)
            continue;
        int top = seed.Y, bottom = seed.Y;
        while (top > EditableMin && column[top - 1] == target)
            --top;
        while (bottom < EditableMax && column[bottom + 1] == target)
            ++bottom;
        // Filled through a plain pointer: byte writes to the grid could alias the vector's own fields.
        const size_t listed = region.size();
        region.resize(listed + (bottom - top + 1));
        TCell* cell = region.data() + listed;
        for (int row = top; row <= bottom; ++row) {
            column[row] = Reached;
            *cell++ = CellAt(seed.X, row);
        }
        if (seed.X > EditableMin)
            SeedRuns(scratch[seed.X - 1], seed.X - 1, top, bottom, target, seeds);
        if (seed.X < EditableMax)
            SeedRuns(scratch[seed.X + 1], seed.X + 1, top, bottom, target, seeds);
    }
    return region;
}

TEditResult FillRegion(TMap& map, int x, int y, TPaintChoice choice)
{
    TEditResult result;
    result.TerrainCells = FillRegionCells(map, x, y, choice);
    if (result.TerrainCells.empty())
        return result;
    const uint8_t painted = PaintedCode(map.Cells[x][y], choice);
    // Read through plain pointers: byte writes to the grid could alias the vector's own fields.
    const TCell* const end = result.TerrainCells.data() + result.TerrainCells.size();
    for (const TCell* cell = result.TerrainCells.data(); cell != end; ++cell)
        map.Cells[cell->X][cell->Y] = painted;
    result.MarkTerrainEdited();
    return result;
}
