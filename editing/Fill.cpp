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
    int y = top;
    while (y <= bottom) {
        while (y <= bottom && column[y] != target)
            ++y;
        if (y > bottom)
            return;
        seeds.push_back({x, y});
        while (y <= bottom && column[y] == target)
            ++y;
    }
}

// The cells rows top to bottom of column x, one after the other.
struct TRun {
    int X, Top, Bottom;
};

std::vector<TCell> CellsOf(const std::vector<TRun>& runs)
{
    size_t count = 0;
    for (const TRun& run : runs)
        count += static_cast<size_t>(run.Bottom - run.Top + 1);
    std::vector<TCell> cells(count);
    TCell* cell = cells.data();
    for (const TRun& run : runs)
        for (int row = run.Top; row <= run.Bottom; ++row)
            *cell++ = CellAt(run.X, row);
    return cells;
}

} // namespace

std::vector<TCell> FillRegionCells(const TMap& map, int x, int y, TPaintChoice choice)
{
    if (!IsEditable(x, y))
        return {};
    const uint8_t target = map.Cells[x][y];
    if (PaintedCode(target, choice) == target)
        return {};

    // Runs along a column lie together in memory. A copy of the grid records which cells
    // are done, so the map itself is only read.
    const std::unique_ptr<TColumn[]> scratch(new TColumn[MapSize]);
    std::memcpy(scratch.get(), map.Cells, sizeof map.Cells);
    std::vector<TSeed> seeds{{x, y}};
    // The region is listed run by run, once its size is known.
    std::vector<TRun> runs;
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
        std::memset(column + top, Reached, static_cast<size_t>(bottom - top + 1));
        runs.push_back({seed.X, top, bottom});
        if (seed.X > EditableMin)
            SeedRuns(scratch[seed.X - 1], seed.X - 1, top, bottom, target, seeds);
        if (seed.X < EditableMax)
            SeedRuns(scratch[seed.X + 1], seed.X + 1, top, bottom, target, seeds);
    }
    return CellsOf(runs);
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
