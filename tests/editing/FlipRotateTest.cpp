/*
 * Checks flips and quarter turns of a selection. SetRows and GetRows translate between terrain and
 * rows of letters, so a test can show a region as it looks on the map. A flip works on the
 * selection itself, while a rotation first grows it to a square, turns that and returns it as the
 * new selection. A region that leaves the editable area is refused with the map untouched. Objects
 * do not turn with the terrain: they stay on their cells, and the object rule drops those whose
 * new ground does not suit them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "FlipRotate.h"

namespace {

using TRows = std::vector<std::string>;

// Rows of cells as letters, 'a' standing for code 0.
void SetRows(TMap& map, int left, int top, const TRows& rows)
{
    // The row index is y and the letter index x, the reverse of Cells[x][y]. Codes 0 to 16 use 'a'
    // to 'q', so 'q' is Deep Sea.
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            map.Cells[left + x][top + y] = static_cast<uint8_t>(rows[y][x] - 'a');
}

TRows GetRows(const TMap& map, const TGridRect& rect)
{
    TRows rows;
    for (int y = rect.Top; y <= rect.Bottom; ++y) {
        rows.emplace_back();
        for (int x = rect.Left; x <= rect.Right; ++x)
            rows.back() += static_cast<char>('a' + map.Cells[x][y]);
    }
    return rows;
}

// These two fix the direction, so that rotations share a function type with the flips and one loop
// can run all four.
TEditResult Clockwise(TMap& map, const TGridRect& rect) { return RotateSelection(map, rect, true); }
TEditResult AntiClockwise(TMap& map, const TGridRect& rect) { return RotateSelection(map, rect, false); }

using TCommand = TEditResult (*)(TMap&, const TGridRect&);
const struct {
    const char* Name;
    TCommand Run;
} Commands[] = {{"Flip X", FlipX}, {"Flip Y", FlipY}, {"Rotate", Clockwise}, {"Rotate back", AntiClockwise}};

} // namespace

TEST(FlipRotate, RegionMustLieInsideTheEditableArea)
{
    const struct {
        TGridRect Selection;
        bool Accepted;
    } cases[] = {
        {{10, 10, 245, 245}, true}, {{9, 10, 245, 245}, false}, {{10, 9, 245, 245}, false},
        {{10, 10, 246, 245}, false}, {{10, 10, 245, 246}, false}, {{0, 0, 20, 20}, false},
    };
    for (const auto& command : Commands)
        for (const auto& c : cases) {
            // Each run needs a new map, since an accepted command changes it. The mixed pattern
            // lets a stray write show in SameMap.
            TMap map;
            for (int x = 0; x < MapSize; ++x)
                for (int y = 0; y < MapSize; ++y)
                    map.Cells[x][y] = static_cast<uint8_t>((x * 3 + y) % 17);
            const TMap before = map;
            const TEditResult result = command.Run(map, c.Selection);
            if (c.Accepted) {
                EXPECT_TRUE(result.Modified && result.CheckObjects && result.RefreshStatus) << command.Name;
            } else {
                EXPECT_TRUE(IsRefusal(result)) << command.Name << " " << c.Selection.Left << "," << c.Selection.Top;
                EXPECT_TRUE(SameMap(before, map)) << command.Name;
            }
        }
}

TEST(FlipRotate, FlipsMirrorAndLeaveTheMiddle)
{
    TMap map;
    SetRows(map, 20, 20, {"abcde", "fghij", "klmno"});
    const TGridRect region{20, 20, 24, 22};

    const TEditResult flipX = FlipX(map, region);
    EXPECT_EQ(GetRows(map, region), (TRows{"edcba", "jihgf", "onmlk"}));
    // Two pairs of columns in three rows make 2 * 2 * 3 = 12 cells. Flip Y below swaps one pair of
    // rows in five columns, which makes 10.
    EXPECT_EQ(flipX.TerrainCells.size(), 12u) << "both cells of each pair, not the middle column";
    for (const TCell& cell : flipX.TerrainCells)
        EXPECT_NE(cell.X, 22);

    const TEditResult flipY = FlipY(map, region);
    EXPECT_EQ(GetRows(map, region), (TRows{"onmlk", "jihgf", "edcba"}));
    EXPECT_EQ(flipY.TerrainCells.size(), 10u);
    EXPECT_FALSE(flipY.Selection) << "flips keep the selection";

    // Each flip undoes itself and the order of the two does not matter, so a second round restores
    // the start.
    FlipX(map, region);
    FlipY(map, region);
    EXPECT_EQ(GetRows(map, region), (TRows{"abcde", "fghij", "klmno"}));
}

// A flip that changes no code still counts as an edit.
TEST(FlipRotate, OneColumnFlipXStillModifies)
{
    TMap map;
    // A single column is its own mirror, so there is no pair to swap.
    const TEditResult result = FlipX(map, {30, 30, 30, 40});
    EXPECT_TRUE(result.TerrainCells.empty());
    EXPECT_TRUE(result.Modified && result.CheckObjects && result.RefreshStatus);
}

TEST(FlipRotate, RotatesAQuarterEitherWay)
{
    // Clockwise, the first column read from the bottom up becomes the first row: a, d, g gives
    // "gda".
    const struct {
        TRows Before;
        TRows Clockwise;
        TRows AntiClockwise;
    } cases[] = {
        {{"abc", "def", "ghi"}, {"gda", "heb", "ifc"}, {"cfi", "beh", "adg"}},
        {{"ab", "cd"}, {"ca", "db"}, {"bd", "ac"}},
        {{"q"}, {"q"}, {"q"}},
    };
    for (const auto& c : cases) {
        const int last = 40 + static_cast<int>(c.Before.size()) - 1;
        const TGridRect square{40, 40, last, last};
        TMap map;
        SetRows(map, 40, 40, c.Before);
        const TEditResult result = RotateSelection(map, square, true);
        EXPECT_EQ(GetRows(map, square), c.Clockwise);
        // The centre of an odd square counts too, though it stays in place: 9 cells for 3 by 3,
        // and 1 for the single cell.
        EXPECT_EQ(result.TerrainCells.size(), c.Before.size() * c.Before.size()) << "every written cell";
        EXPECT_TRUE(result.Modified && result.CheckObjects && result.RefreshStatus);
        EXPECT_EQ(result.Selection, square);

        // The clockwise turn has changed the square, so the rows are set again before turning the
        // other way.
        SetRows(map, 40, 40, c.Before);
        RotateSelection(map, square, false);
        EXPECT_EQ(GetRows(map, square), c.AntiClockwise);
    }
}

TEST(FlipRotate, FourTurnsOrATurnAndBackRestore)
{
    TMap map;
    for (int x = 50; x < 120; ++x)
        for (int y = 50; y < 120; ++y)
            map.Cells[x][y] = static_cast<uint8_t>((x * 7 + y * 3) % 17);
    const TMap before = map;
    const TGridRect square{50, 50, 119, 119};
    // Clockwise and back, twice over. The next loop goes on from the restored map and makes a full
    // circle.
    for (int turn = 0; turn < 4; ++turn)
        RotateSelection(map, square, turn % 2 == 0);
    EXPECT_TRUE(SameMap(before, map));
    for (int turn = 0; turn < 4; ++turn)
        RotateSelection(map, square, true);
    EXPECT_TRUE(SameMap(before, map));
}

TEST(FlipRotate, SquaresTheShorterSideAndSelectsTheSquare)
{
    // The shorter side grows to the longer one: half the difference, rounded down, goes to the
    // left or top and the rest to the right or bottom. A selection 4 wide and 1 high lacks 3 rows,
    // so 1 is added above and 2 below, giving rows 19 to 22.
    const struct {
        TGridRect Selection;
        TGridRect Square;
    } cases[] = {
        {{20, 20, 20, 22}, {19, 20, 21, 22}},
        {{20, 20, 21, 22}, {20, 20, 22, 22}},
        {{20, 20, 23, 20}, {20, 19, 23, 22}},
        {{20, 20, 25, 25}, {20, 20, 25, 25}},
    };
    for (const auto& c : cases) {
        TMap map;
        EXPECT_EQ(RotateSelection(map, c.Selection, true).Selection, c.Square) << c.Selection.Left;
    }

    TMap map;
    SetRows(map, 20, 20, {"abc", "def", "ghi"});
    RotateSelection(map, {20, 20, 21, 22}, true);
    EXPECT_EQ(GetRows(map, {20, 20, 22, 22}), (TRows{"gda", "heb", "ifc"})) << "the column right of it turns too";
}

// The square, not the selection, must fit: 30 wide on row 240 reaches row 254.
TEST(FlipRotate, RotateRefusesASquareReachingTheBand)
{
    TMap map;
    EXPECT_TRUE(IsRefusal(RotateSelection(map, {100, 240, 129, 240}, true)));
    // Two columns are missing and one goes on each side, so the square would start at column 9, in
    // the band.
    EXPECT_TRUE(IsRefusal(RotateSelection(map, {10, 20, 10, 22}, false)));
}

TEST(FlipRotate, ObjectsStayOnTheirCells)
{
    TMap map;
    Fill(map, {20, 20, 29, 29}, Grass);
    map.Cells[29][20] = Forest;
    map.Cells[20][29] = DeepSea;
    AddPill(map, 20, 20);
    AddPill(map, 25, 25);
    AddStart(map, 20, 29);

    // Column x changes places with 49 - x. Forest arrives under the pill at (20, 20) and Grass
    // under the start at (20, 29), while (25, 25) gets Grass for Grass.
    RunChecked(map, [](TMap& m) { return FlipX(m, {20, 20, 29, 29}); });
    ASSERT_EQ(map.Pills.Count(), 1) << "Forest flipped onto (20, 20) drops its pill";
    // With the other pill gone, the one that stays has index 0.
    EXPECT_EQ(map.Pill(0).X, 25);
    EXPECT_EQ(map.Starts.Count(), 0) << "Grass flipped onto (20, 29) drops the start";
}
