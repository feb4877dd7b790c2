#include "Fill.h"

#include <vector>

namespace {

struct TSeed {
    int X, Y;
};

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

TEditResult FillRegion(TMap& map, int x, int y, TPaintChoice choice)
{
    TEditResult result;
    if (!IsEditable(x, y))
        return result;
    const uint8_t target = map.Cells[x][y];
    const uint8_t painted = PaintedCode(target, choice);
    if (painted == target)
        return result;

    // Runs along a column lie together in memory. A painted cell no longer holds the
    // target code, so the grid itself records which cells are done.
    std::vector<TSeed> seeds{{x, y}};
    while (!seeds.empty()) {
        const TSeed seed = seeds.back();
        seeds.pop_back();
        uint8_t* column = map.Cells[seed.X];
        if (column[seed.Y] != target)
            continue;
        int top = seed.Y, bottom = seed.Y;
        while (top > EditableMin && column[top - 1] == target)
            --top;
        while (bottom < EditableMax && column[bottom + 1] == target)
            ++bottom;
        // Filled through a plain pointer: byte writes to the grid could alias the vector's own fields.
        const size_t reported = result.TerrainCells.size();
        result.TerrainCells.resize(reported + (bottom - top + 1));
        TCell* changed = result.TerrainCells.data() + reported;
        for (int row = top; row <= bottom; ++row) {
            column[row] = painted;
            *changed++ = CellAt(seed.X, row);
        }
        if (seed.X > EditableMin)
            SeedRuns(map.Cells[seed.X - 1], seed.X - 1, top, bottom, target, seeds);
        if (seed.X < EditableMax)
            SeedRuns(map.Cells[seed.X + 1], seed.X + 1, top, bottom, target, seeds);
    }
    result.MarkTerrainEdited();
    return result;
}
