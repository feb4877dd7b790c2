/*
 * Runs PaintSelection and ClearSelection on whole maps and compares both the cells left behind and
 * the TEditResult that reports them. Painting is held to the editable area, while clearing also
 * reaches the border band. The tests treat the report as part of the contract: a cell is listed
 * once, only if its code changed, and a command that changes nothing must say so. The object tests
 * go through RunChecked and then look at which pills, bases and starts remain.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "TerrainPaint.h"

// Painting reaches exactly the selected cells with X and Y in 10 to 245.
TEST(PaintSelection, PaintsOnlyTheEditablePartOfTheSelection)
{
    // Painted is the size of the overlap with columns and rows 10 to 245. For {5, 5, 15, 12} that
    // leaves columns 10 to 15 and rows 10 to 12, so 6 * 3 = 18 cells; the whole map gives 236 *
    // 236.
    const struct {
        TGridRect Selection;
        size_t Painted;
    } cases[] = {
        {{0, 5, 255, 5}, 0},          // a band row
        {{246, 20, 250, 30}, 0},      // the right band
        {{5, 5, 15, 12}, 6 * 3},      // straddles the top-left corner
        {{245, 245, 255, 255}, 1},    // the last editable cell
        {{0, 0, 255, 255}, 236 * 236},
    };
    for (const auto& c : cases) {
        TMap map;
        const TMap before = map;
        const TEditResult result = PaintSelection(map, c.Selection, TPaintChoice::Grass);
        // The set drops duplicates while the list keeps them, so both having the expected size
        // proves that no cell is listed twice.
        const auto changed = CellSet(result.TerrainCells);
        EXPECT_EQ(result.TerrainCells.size(), c.Painted);
        EXPECT_EQ(changed.size(), c.Painted) << "a cell reported twice";
        for (int x = 0; x < MapSize; ++x)
            for (int y = 0; y < MapSize; ++y) {
                // A new map is all DeepSea, so every cell outside the overlap must still be
                // DeepSea and be missing from the report.
                const bool painted = c.Selection.Contains(x, y) && IsEditable(x, y);
                ASSERT_EQ(map.Cells[x][y], painted ? Grass : DeepSea) << x << ", " << y;
                ASSERT_EQ(changed.count({x, y}), painted ? 1u : 0u) << x << ", " << y;
            }
        if (c.Painted == 0) {
            EXPECT_TRUE(DoesNothing(result));
        } else {
            // A real change asks for the object check and the status refresh, but must not move
            // the selection or ask for a repaint of the whole view.
            EXPECT_TRUE(result.Modified && result.CheckObjects && result.RefreshStatus);
            EXPECT_FALSE(result.Selection || result.Refused || result.WholeView);
        }
    }
}

// Codes 2 to 7 swap with 10 to 15, a difference of 8, so 3 becomes 11 and 11 becomes 3. Codes 0,
// 1, 8, 9 and 16 stay as they are, which leaves 17 - 5 = 12 cells to report. Mixed cells in one
// stroke show that the direction is chosen per cell, not from the first one.
TEST(PaintSelection, MineToggleFlipsEachCellByItself)
{
    // Column 20 + code holds the code; one stroke over all of them.
    const uint8_t after[17] = {0, 1, 10, 11, 12, 13, 14, 15, 8, 9, 2, 3, 4, 5, 6, 7, 16};
    TMap map;
    for (int code = 0; code <= 16; ++code)
        map.Cells[20 + code][20] = static_cast<uint8_t>(code);
    const TGridRect row{20, 20, 36, 20};

    const TEditResult first = PaintSelection(map, row, TPaintChoice::MineToggle);
    for (int code = 0; code <= 16; ++code)
        EXPECT_EQ(map.Cells[20 + code][20], after[code]) << "code " << code;
    EXPECT_EQ(first.TerrainCells.size(), 12u) << "codes without a mined form are not reported";

    PaintSelection(map, row, TPaintChoice::MineToggle);
    for (int code = 0; code <= 16; ++code)
        EXPECT_EQ(map.Cells[20 + code][20], code) << "a second toggle restores code " << code;
}

TEST(PaintSelection, SameTerrainChangesNothingAndPlainCodeLiftsTheMine)
{
    TMap map;
    Fill(map, {20, 20, 29, 29}, Grass);
    EXPECT_TRUE(DoesNothing(PaintSelection(map, {20, 20, 29, 29}, TPaintChoice::Grass)));

    // The mined form is a different code, so painting plain Grass over it counts as a change. It
    // is the only one among the 100 cells and the only one reported.
    map.Cells[25][25] = MinedGrass;
    const TEditResult result = PaintSelection(map, {20, 20, 29, 29}, TPaintChoice::Grass);
    EXPECT_EQ(map.Cells[25][25], Grass);
    ASSERT_EQ(result.TerrainCells.size(), 1u);
    EXPECT_EQ(result.TerrainCells[0], (TCell{25, 25}));
}

// Only the painted cells' objects are checked: one a file put on land elsewhere stays.
TEST(PaintSelection, ObjectsLoseTheirFootingOnPaintedCells)
{
    // The pill and base stand on Grass and the first start in DeepSea, all on ground that suits
    // them. The start at (30, 30) is already on Forest and would be lost if the check covered the
    // whole map.
    TMap map;
    Fill(map, {20, 20, 40, 40}, Grass);
    map.Cells[22][20] = DeepSea;
    map.Cells[30][30] = Forest;
    AddPill(map, 20, 20);
    AddBase(map, 21, 20);
    AddStart(map, 22, 20);
    AddStart(map, 30, 30); // on land, as a file may bring it

    RunChecked(map, [](TMap& m) { return PaintSelection(m, {20, 20, 21, 20}, TPaintChoice::Forest); });
    EXPECT_EQ(map.Pills.Count() + map.Bases.Count(), 0);
    ASSERT_EQ(map.Starts.Count(), 2);
    // Start(0) is still the one in the sea, whose cell lay just right of the painted ones.
    EXPECT_EQ(map.Start(0).X, 22);

    // Grass under the sea start removes it, and the start at (30, 30) moves down to index 0.
    RunChecked(map, [](TMap& m) { return PaintSelection(m, {22, 20, 22, 20}, TPaintChoice::Grass); });
    ASSERT_EQ(map.Starts.Count(), 1);
    EXPECT_EQ(map.Start(0).X, 30);
}

// Rows 0 to 9 lie wholly in the band, where painting would do nothing. Clearing changes all 256 *
// 10 cells and stops exactly at row 9, so (0, 10) keeps its Road.
TEST(ClearSelection, ClearsTheBandToo)
{
    TMap map;
    Fill(map, {0, 0, 255, 255}, Road);
    const TEditResult result = ClearSelection(map, {0, 0, 255, 9});
    EXPECT_EQ(result.TerrainCells.size(), 256u * 10);
    EXPECT_TRUE(result.Modified && result.CheckObjects && result.RefreshStatus);
    EXPECT_EQ(map.Cells[255][9], DeepSea);
    EXPECT_EQ(map.Cells[0][10], Road);
}

TEST(ClearSelection, AllDeepSeaChangesNothing)
{
    TMap map;
    EXPECT_TRUE(DoesNothing(ClearSelection(map, {0, 0, 255, 255})));
}

// Clearing turns the Swamp under the pill and the base into DeepSea, which cannot carry them. The
// start stood in DeepSea from the beginning, so it keeps its footing.
TEST(ClearSelection, KeepsStartsAndDropsPillsAndBases)
{
    TMap map;
    Fill(map, {20, 20, 30, 30}, Swamp);
    map.Cells[25][25] = DeepSea;
    AddPill(map, 20, 20);
    AddBase(map, 30, 30);
    AddStart(map, 25, 25);
    RunChecked(map, [](TMap& m) { return ClearSelection(m, {0, 0, 255, 255}); });
    EXPECT_EQ(map.Pills.Count() + map.Bases.Count(), 0);
    EXPECT_EQ(map.Starts.Count(), 1);
}

// Painting or clearing over mixed terrain changes and reports exactly the cells that held
// something else, column by column, whatever their place among the eight read at a time,
// and the rectangle that holds them.
TEST(PaintSelection, ReportsExactlyTheCellsThatHeldOtherTerrain)
{
    const struct {
        const char* Name;
        TGridRect Area;
        uint8_t Terrain;
        std::function<TEditResult(TMap&)> Paint;
    } cases[] = {
        {"paint", {10, 10, 245, 245}, Grass, [](TMap& m) { return PaintSelection(m, {10, 10, 245, 245}, TPaintChoice::Grass); }},
        {"paint a short column", {37, 100, 41, 104}, Road,
         [](TMap& m) { return PaintSelection(m, {37, 100, 41, 104}, TPaintChoice::Road); }},
        {"clear", {0, 0, 255, 255}, DeepSea, [](TMap& m) { return ClearSelection(m, {0, 0, 255, 255}); }},
    };
    for (const auto& c : cases) {
        // The fill below is fixed arithmetic, so a failure repeats. At (10, 10) it gives 80 / 4 =
        // 20, which 3 does not divide, and the even sum picks MinedGrass; at (10, 15) it gives 85
        // / 9 = 9, so the cell already holds the painted terrain.
        TMap map;
        // Runs of every length up to 17, of the painted terrain and of others, at every offset.
        for (int x = 0; x < MapSize; ++x)
            for (int y = 0; y < MapSize; ++y)
                map.Cells[x][y] = ((x * 7 + y) / (1 + (x + y) % 17)) % 3 == 0 ? c.Terrain
                                  : (x + y) % 2                                ? uint8_t{Swamp}
                                                                               : uint8_t{MinedGrass};
        const TMap before = map;
        const TEditResult result = c.Paint(map);
        // Columns are the outer loop because the lists are compared as vectors, so order counts as
        // well as content. The paint areas lie inside the editable part, so no test for the band
        // is needed here.
        std::vector<TCell> expected;
        for (int x = c.Area.Left; x <= c.Area.Right; ++x)
            for (int y = c.Area.Top; y <= c.Area.Bottom; ++y)
                if (before.Cells[x][y] != c.Terrain)
                    expected.push_back(CellAt(x, y));
        EXPECT_EQ(result.TerrainCells, expected) << c.Name;
        EXPECT_EQ(result.TerrainBounds, BoundsOf(expected)) << c.Name;
        for (int x = 0; x < MapSize; ++x)
            for (int y = 0; y < MapSize; ++y)
                ASSERT_EQ(map.Cells[x][y], c.Area.Contains(x, y) ? c.Terrain : before.Cells[x][y])
                    << c.Name << " at " << x << ", " << y;
    }
}
