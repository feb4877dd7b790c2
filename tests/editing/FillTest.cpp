/*
 * Checks FillRegion against a plain search written here. ReferenceRegion walks the region on a map
 * from before the fill, and the cells that FillRegion reports must form the same set. The terrain
 * is a diamond with thin walls, then a pseudo-random map, and at last a few lone cells with fills
 * that must leave the map alone.
 */
#include <cstdlib>
#include <queue>

#include "EditingTestSupport.h"
#include "Fill.h"

namespace {

// The region found the plain way: breadth first over side neighbours in the editable area.
TCellSet ReferenceRegion(const TMap& map, int x, int y)
{
    // The map must be the one from before the fill, and the start must be editable, since it joins
    // the region unchecked.
    const uint8_t code = map.Cells[x][y];
    TCellSet region{{x, y}};
    std::queue<std::pair<int, int>> next;
    next.push({x, y});
    while (!next.empty()) {
        const auto [cx, cy] = next.front();
        next.pop();
        // A cell is queued only when insert finds it new, so each is visited once and the loop
        // ends.
        for (const auto& [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}})
            if (IsEditable(nx, ny) && map.Cells[nx][ny] == code && region.insert({nx, ny}).second)
                next.push({nx, ny});
    }
    return region;
}

} // namespace

// A diamond of Grass: its walls touch only at corners, so a fill that also went
// diagonally would leak through them.
TEST(FillRegion, StopsAtOtherCodesAndAtTheBand)
{
    TMap map;
    // Four arms of 21 cells share their 4 corners, which makes 4 * 21 - 4 = 80 wall cells, each 20
    // side steps from (100, 100).
    for (int i = 0; i <= 20; ++i) {
        map.Cells[100 + i][80 + i] = map.Cells[100 - i][80 + i] = Grass;
        map.Cells[100 + i][120 - i] = map.Cells[100 - i][120 - i] = Grass;
    }
    const TMap walls = map;

    const TEditResult inside = FillRegion(map, 100, 100, TPaintChoice::Road);
    const TCellSet diamond = ReferenceRegion(walls, 100, 100);
    // The interior is every cell fewer than 20 side steps from the centre, 761 in all.
    EXPECT_EQ(diamond.size(), 2u * 20 * 19 + 1) << "the fixture's interior";
    EXPECT_EQ(CellSet(inside.TerrainCells), diamond);
    EXPECT_EQ(inside.TerrainCells.size(), diamond.size()) << "a cell reported twice";
    EXPECT_EQ(ChangedCells(walls, map), diamond);
    EXPECT_TRUE(inside.Modified && inside.CheckObjects && inside.RefreshStatus);
    EXPECT_FALSE(inside.Selection || inside.WholeView);

    const TMap filled = map;
    const TEditResult outside = FillRegion(map, EditableMin, EditableMin, TPaintChoice::Swamp);
    // The editable area is 236 cells a side. Without the walls and the interior, which is Road by
    // now, 55696 - 80 - 761 = 54855 cells remain.
    const size_t sea = 236u * 236 - 80 - diamond.size();
    EXPECT_EQ(outside.TerrainCells.size(), sea);
    for (const auto& [x, y] : ChangedCells(filled, map))
        ASSERT_TRUE(IsEditable(x, y) && filled.Cells[x][y] == DeepSea) << x << ", " << y;
}

// Ragged regions of three codes: every fill must find what the plain search finds.
TEST(FillRegion, MatchesAPlainSearchOnRaggedRegions)
{
    TMap map;
    unsigned seed = 7;
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            // The fixed seed gives the same map on each run. The roll uses the upper bits because
            // the low bits of such a generator repeat after few steps.
            seed = seed * 1103515245u + 12345u;
            const unsigned roll = (seed >> 16) % 10;
            map.Cells[x][y] = roll < 6 ? Grass : roll < 9 ? Forest : Swamp;
        }
    for (const auto& [x, y] : {std::pair{12, 12}, {128, 128}, {200, 40}, {EditableMax, EditableMax}, {77, 201}}) {
        TMap filled = map;
        // The toggle changes whichever of the three codes the start cell holds, as the mined code
        // is the plain one plus 8.
        const TEditResult result = FillRegion(filled, x, y, TPaintChoice::MineToggle);
        EXPECT_EQ(CellSet(result.TerrainCells), ReferenceRegion(map, x, y)) << x << ", " << y;
        EXPECT_EQ(filled.Cells[x][y], map.Cells[x][y] + 8) << x << ", " << y;
    }
}

TEST(FillRegion, SingleCellAndFillsThatChangeNothing)
{
    TMap map;
    map.Cells[50][50] = Grass;
    map.Cells[51][51] = Grass; // a diagonal neighbour is not part of the region
    const TEditResult single = FillRegion(map, 50, 50, TPaintChoice::Forest);
    EXPECT_EQ(single.TerrainCells, (std::vector<TCell>{{50, 50}}));
    EXPECT_EQ(map.Cells[51][51], Grass);

    const struct {
        int X, Y;
        TPaintChoice Choice;
        const char* Why;
    } nothing[] = {
        {51, 51, TPaintChoice::Grass, "the region holds the code already"},
        {80, 80, TPaintChoice::MineToggle, "Deep Sea has no mined form"},
        {5, 80, TPaintChoice::Grass, "a band cell"},
        {80, 250, TPaintChoice::Grass, "a band cell"},
    };
    for (const auto& c : nothing) {
        const TMap before = map;
        EXPECT_TRUE(DoesNothing(FillRegion(map, c.X, c.Y, c.Choice))) << c.Why;
        EXPECT_TRUE(SameMap(before, map)) << c.Why;
    }
}
