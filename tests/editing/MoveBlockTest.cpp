/*
 * Checks moving a rectangle of the map by an offset, terrain and objects together. MovedBlock
 * works out where a block lands once the offset is cut to what the grid allows, and MoveBlock
 * makes the move, leaves Deep Sea behind and reports the cells and the new selection. MoveBlock
 * itself only asks for the object check through CheckObjects; tests that want it carried out go
 * through RunChecked.
 */
#include <vector>

#include "EditingTestSupport.h"
#include "MoveBlock.h"

namespace {

// Column x of the block holds code x - 40 over rows 50 to 59, with a pill, base and start in it.
struct MoveBlockTest : ::testing::Test {
    void SetUp() override
    {
        // A different code in each column makes a sideways error visible. Column 44 gets code 4,
        // Road, which already carries the base; the cells under the pill and the start are
        // overwritten next, since codes 5 and 6 there would not suit them both.
        for (int x = Block.Left; x <= Block.Right; ++x)
            for (int y = Block.Top; y <= Block.Bottom; ++y)
                Map.Cells[x][y] = static_cast<uint8_t>(x - 40);
        Map.Cells[45][55] = Grass;
        Map.Cells[46][56] = DeepSea;
        Map.Cells[100][100] = Map.Cells[200][200] = Grass;
        AddPill(Map, 100, 100, 1); // outside, first in its list
        AddPill(Map, 45, 55, 9);
        AddPill(Map, 200, 200, 3); // outside, after the moving one
        AddBase(Map, 44, 59);
        AddStart(Map, 46, 56, 7);
    }
    TMap Map;
    const TGridRect Block{40, 50, 49, 59};
};

std::vector<int> Place(const TPillInfo& pill) { return {pill.X, pill.Y, pill.Armour}; }

TEST_F(MoveBlockTest, TerrainAndObjectsMoveTogether)
{
    const TMap before = Map;
    const TEditResult result = MoveBlock(Map, Block, 4, -3); // overlaps where it was
    const TGridRect to{44, 47, 53, 56};

    for (int x = 30; x <= 60; ++x)
        for (int y = 40; y <= 70; ++y) {
            // Reads from the copy, as source and destination overlap: (49, 52) must hold what (45,
            // 55) held before. Outside the landing area the window holds Deep Sea, both where the
            // block left and where nothing was.
            const uint8_t expected = to.Contains(x, y) ? before.Cells[x - 4][y + 3] : uint8_t{DeepSea};
            ASSERT_EQ(Map.Cells[x][y], expected) << x << ", " << y;
        }
    // Cells that end up with the code they had before are not listed, even inside the block.
    EXPECT_EQ(CellSet(result.TerrainCells), ChangedCells(before, Map));
    EXPECT_EQ(result.Selection, to);
    EXPECT_TRUE(result.Modified && result.CheckObjects && result.RefreshStatus);

    ASSERT_EQ(Map.Pills.Count(), 3);
    EXPECT_EQ(Place(Map.Pill(0)), (std::vector<int>{100, 100, 1}));
    EXPECT_EQ(Place(Map.Pill(1)), (std::vector<int>{49, 52, 9})) << "moved in its place in the list";
    EXPECT_EQ(Place(Map.Pill(2)), (std::vector<int>{200, 200, 3}));
    EXPECT_EQ(Map.Base(0).X, 48);
    EXPECT_EQ(Map.Base(0).Y, 56);
    EXPECT_EQ(Map.Start(0).X, 50);
    EXPECT_EQ(Map.Start(0).Direction, 7);
    // Old and new cells of each moved object, in pairs, because both need redrawing.
    for (const auto& cell : {std::pair{45, 55}, {49, 52}, {44, 59}, {48, 56}, {46, 56}, {50, 53}})
        EXPECT_TRUE(CellSet(result.ObjectCells).count(cell)) << cell.first << ", " << cell.second;
}

// What the block lands on is covered: the objects there go, even on terrain that would carry them.
TEST_F(MoveBlockTest, CoversObjectsUnderItsDestinationAndDropsUncarriedOnes)
{
    Fill(Map, {60, 50, 69, 59}, Grass);
    // Column 42 brings code 2 to (62, 52), and that terrain can carry a pill. The object check
    // would therefore keep this pill; it goes because the block covers it.
    AddPill(Map, 62, 52);
    Map.Cells[75][50] = Grass;
    AddBase(Map, 75, 50); // beside the destination
    Map.Cells[41][51] = Forest;
    AddStart(Map, 41, 51); // a file's start on land, inside the block

    RunChecked(Map, [this](TMap& m) { return MoveBlock(m, Block, 20, 0); });
    ASSERT_EQ(Map.Pills.Count(), 3);
    EXPECT_EQ(Map.Pill(1).X, 65) << "the block's pill, landed";
    EXPECT_EQ(Map.Pill(2).X, 200) << "the covered pill is gone";
    ASSERT_EQ(Map.Bases.Count(), 2);
    EXPECT_EQ(Map.Base(0).X, 64);
    EXPECT_EQ(Map.Base(1).X, 75);
    ASSERT_EQ(Map.Starts.Count(), 1) << "the start on Forest is dropped by the check";
    EXPECT_EQ(Map.Start(0).X, 66);
}

TEST(MovedBlock, StaysInsideTheGrid)
{
    // The offset is cut on each axis by itself and the block keeps its size. In the first case the
    // right edge 250 has room for 5 of the 20 columns, while the 3 rows fit in full.
    const struct {
        TGridRect Block;
        int Dx, Dy;
        TGridRect Landing;
    } cases[] = {
        {{240, 240, 250, 250}, 20, 3, {245, 243, 255, 253}},
        {{5, 100, 15, 110}, -9, 200, {0, 245, 10, 255}},
        {{0, 0, 255, 255}, 4, -4, {0, 0, 255, 255}},
        {{30, 30, 30, 30}, -1000, 1000, {0, 255, 0, 255}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovedBlock(c.Block, c.Dx, c.Dy), c.Landing) << c.Block.Left << ", " << c.Block.Top;
}

TEST_F(MoveBlockTest, AnOffsetThatComesToNothingDoesNothing)
{
    const TMap before = Map;
    EXPECT_TRUE(DoesNothing(MoveBlock(Map, Block, 0, 0)));
    // The block already touches the left and top edges, so (-5, -1) is cut to (0, 0) and counts as
    // no move.
    EXPECT_TRUE(DoesNothing(MoveBlock(Map, {0, 0, 20, 20}, -5, -1)));
    EXPECT_TRUE(SameMap(before, Map));
}

TEST_F(MoveBlockTest, ClippedAtTheEdgeStillMovesWhatFits)
{
    Map.Cells[250][10] = Road; // a band cell moves like any other
    // The offset is cut to (5, -5). The Road goes from (250, 10) to (255, 5), and (250, 10), which
    // is inside the landing area too, takes the Deep Sea of (245, 15).
    const TEditResult result = MoveBlock(Map, {240, 5, 250, 15}, 50, -50);
    EXPECT_EQ(result.Selection, (TGridRect{245, 0, 255, 10}));
    EXPECT_EQ(Map.Cells[255][5], Road);
    EXPECT_EQ(Map.Cells[250][10], DeepSea);
}

} // namespace
