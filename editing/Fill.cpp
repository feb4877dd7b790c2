#include "Fill.h"

#include <cstring>
#include <memory>

#include "ColumnScan.h"

namespace {

struct TSeed {
    int X, Y;
};

// The cells rows Top to Bottom of column X, one after the other.
struct TRun {
    int X, Top, Bottom;
};

using TColumn = uint8_t[MapSize];

// Marks a reached cell in the scratch grid: no cell of a map holds it.
constexpr uint8_t Reached = 0xFF;

// The run of target cells through row y of column, within the editable rows.
TRun RunThrough(const uint8_t* column, int x, int y, uint8_t target)
{
    const uint64_t targets = target * EachCell;
    int top = y;
    while (top - WordCells >= EditableMin && Word(column + top - WordCells) == targets)
        top -= WordCells;
    while (top > EditableMin && column[top - 1] == target)
        --top;
    return {x, top, SkipWhile(column, y, EditableMax, target, true) - 1};
}

// Pushes one seed for each run of target cells among rows top to bottom of column x.
void SeedRuns(const uint8_t* column, int x, int top, int bottom, uint8_t target, std::vector<TSeed>& seeds)
{
    int y = top;
    while (true) {
        y = SkipWhile(column, y, bottom, target, false);
        if (y > bottom)
            return;
        seeds.push_back({x, y});
        y = SkipWhile(column, y, bottom, target, true);
    }
}

// The region as runs, in the order the search reaches them.
std::vector<TRun> RegionRuns(const TMap& map, int x, int y, uint8_t target)
{
    // Runs along a column lie together in memory. A copy of the grid records which cells
    // are done, so the map itself is only read.
    const std::unique_ptr<TColumn[]> scratch(new TColumn[MapSize]);
    std::memcpy(scratch.get(), map.Cells, sizeof map.Cells);
    std::vector<TSeed> seeds{{x, y}};
    std::vector<TRun> runs;
    while (!seeds.empty()) {
        const TSeed seed = seeds.back();
        seeds.pop_back();
        uint8_t* column = scratch[seed.X];
        if (column[seed.Y] != target)
            continue;
        const TRun run = RunThrough(column, seed.X, seed.Y, target);
        std::memset(column + run.Top, Reached, static_cast<size_t>(run.Bottom - run.Top + 1));
        runs.push_back(run);
        if (seed.X > EditableMin)
            SeedRuns(scratch[seed.X - 1], seed.X - 1, run.Top, run.Bottom, target, seeds);
        if (seed.X < EditableMax)
            SeedRuns(scratch[seed.X + 1], seed.X + 1, run.Top, run.Bottom, target, seeds);
    }
    return runs;
}

// The runs' cells, listed once their number is known.
std::vector<TCell> CellsOf(const std::vector<TRun>& runs)
{
    size_t count = 0;
    for (const TRun& run : runs)
        count += static_cast<size_t>(run.Bottom - run.Top + 1);
    std::vector<TCell> cells(count);
    TCell* cell = cells.data();
    // Each run is copied out first: the cells' bytes could alias its fields.
    for (const TRun run : runs)
        cell = ListColumnRun(cell, run.X, run.Top, run.Bottom + 1);
    return cells;
}

// The region's runs; none for a cell outside the editable area or a choice that changes nothing.
std::vector<TRun> FillRuns(const TMap& map, int x, int y, TPaintChoice choice)
{
    if (!IsEditable(x, y))
        return {};
    const uint8_t target = map.Cells[x][y];
    if (PaintedCode(target, choice) == target)
        return {};
    return RegionRuns(map, x, y, target);
}

} // namespace

std::vector<TCell> FillRegionCells(const TMap& map, int x, int y, TPaintChoice choice)
{
    return CellsOf(FillRuns(map, x, y, choice));
}

TEditResult FillRegion(TMap& map, int x, int y, TPaintChoice choice)
{
    TEditResult result;
    const std::vector<TRun> runs = FillRuns(map, x, y, choice);
    if (runs.empty())
        return result;
    // Every cell of the region holds one code, so each run is painted whole.
    const uint8_t painted = PaintedCode(map.Cells[x][y], choice);
    for (const TRun& run : runs)
        std::memset(&map.Cells[run.X][run.Top], painted, static_cast<size_t>(run.Bottom - run.Top + 1));
    result.TerrainCells = CellsOf(runs);
    result.MarkTerrainEdited();
    return result;
}
