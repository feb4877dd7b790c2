/*
 * Checks the text that CopySelection makes and what a cut does to the map. The text is a
 * bmapformat line, then one line for each row of the selection with its terrain codes between
 * commas, each line ended by CR LF. A plain copy leaves the map alone and its Edit asks for
 * nothing; a cut also turns the cells to Deep Sea.
 */
#include <string>

#include <gtest/gtest.h>

#include "Clipboard.h"
#include "EditingTestSupport.h"

TEST(CopySelection, WritesTheExactText)
{
    TMap map;
    Fill(map, {30, 40, 31, 40}, Grass);
    map.Cells[32][40] = Forest;
    map.Cells[31][41] = Road;
    map.Cells[32][41] = Road;

    EXPECT_EQ(CopySelection(map, {30, 40, 30, 40}, false).Text, "bmapformat\r\n7\r\n");
    // Nothing was set at (30, 41), so it gives 16, the code of Deep Sea.
    EXPECT_EQ(CopySelection(map, {30, 40, 32, 41}, false).Text, "bmapformat\r\n7,7,5\r\n16,4,4\r\n");
}

TEST(CopySelection, WholeMapGives257LinesOf256Numbers)
{
    TMap map;
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            map.Cells[x][y] = static_cast<uint8_t>((x + y) % 17);

    const std::string text = CopySelection(map, {0, 0, 255, 255}, false).Text;

    std::string expected = "bmapformat\r\n";
    for (int y = 0; y < MapSize; ++y) {
        for (int x = 0; x < MapSize; ++x)
            expected += (x ? "," : "") + std::to_string((x + y) % 17);
        expected += "\r\n";
    }
    EXPECT_EQ(text, expected);
}

TEST(CopySelection, CopyLeavesTheMapAlone)
{
    TMap map;
    Fill(map, {0, 0, 255, 255}, Swamp);
    const TMap before = map;
    EXPECT_TRUE(DoesNothing(CopySelection(map, {0, 0, 255, 255}, false).Edit));
    EXPECT_TRUE(SameMap(before, map));
}

TEST(CopySelection, CutCopiesThenClears)
{
    TMap map;
    Fill(map, {0, 0, 1, 0}, Rubble); // the band is cut like any cell
    map.Cells[1][1] = DeepSea;
    AddBase(map, 0, 0);
    AddStart(map, 1, 1);

    TCopyResult cut;
    // RunChecked returns only a TEditResult, so the lambda keeps the whole TCopyResult for the
    // text check below.
    RunChecked(map, [&cut](TMap& m) {
        cut = CopySelection(m, {0, 0, 1, 1}, true);
        return cut.Edit;
    });

    EXPECT_EQ(cut.Text, "bmapformat\r\n6,6\r\n16,16\r\n");
    EXPECT_EQ(map.Cells[0][0], DeepSea);
    EXPECT_EQ(map.Cells[1][0], DeepSea);
    // The lower two cells were Deep Sea before the cut and are not reported. For the same reason
    // the start on (1, 1) stays, while the base loses its Rubble and goes.
    EXPECT_EQ(cut.Edit.TerrainCells.size(), 2u);
    EXPECT_TRUE(cut.Edit.Modified && cut.Edit.CheckObjects && cut.Edit.RefreshStatus);
    EXPECT_EQ(map.Bases.Count(), 0);
    EXPECT_EQ(map.Starts.Count(), 1);
}

TEST(CopySelection, CutOfDeepSeaStillGivesText)
{
    TMap map;
    const TCopyResult cut = CopySelection(map, {20, 20, 20, 21}, true);
    EXPECT_EQ(cut.Text, "bmapformat\r\n16\r\n16\r\n");
    EXPECT_TRUE(DoesNothing(cut.Edit));
}
