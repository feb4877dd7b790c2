/*
 * Checks how clipboard text is read and put on the map as a block of terrain. The text needs a
 * header line; after it each line is a row and each item a column, and items that are no valid
 * code leave their cell alone. The block starts at the top-left cell of the given selection, and
 * its size comes from the text. Most tests paste onto a uniform background and then compare both
 * the cells and the selection that is returned.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Clipboard.h"
#include "EditingTestSupport.h"

using namespace std::string_literals;

namespace {

constexpr uint8_t Untouched = River;
constexpr int Kept = -1;

// The first cells of each pasted row at (20, 30); Kept where the background stayed.
std::vector<std::vector<int>> Rows(const TMap& map, int rows, int columns)
{
    std::vector<std::vector<int>> result(rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const uint8_t code = map.Cells[20 + x][30 + y];
            // The background is recognised by its code, so a pasted River reads as Kept as well.
            result[y].push_back(code == Untouched ? Kept : code);
        }
    return result;
}

TMap Background()
{
    TMap map;
    Fill(map, {0, 0, 255, 255}, Untouched);
    return map;
}

} // namespace

TEST(PasteText, TextThatIsNotClipboardTextDoesNothing)
{
    // The header has to open the text, match in case, and be followed directly by a line break and
    // at least one more line. The third text stops right after that break and so has no row,
    // whereas a further empty line would make one.
    const std::string texts[] = {
        "", "bmapformat", "bmapformat\r\n", "BMAPFORMAT\r\n7\r\n", "bmapformat \r\n7\r\n",
        " bmapformat\r\n7\r\n", "7\r\nbmapformat\r\n7\r\n", "bmapformat7\r\n",
    };
    for (const std::string& text : texts) {
        TMap map = Background();
        EXPECT_TRUE(DoesNothing(PasteText(map, {20, 30, 40, 50}, text))) << text;
        EXPECT_TRUE(SameMap(Background(), map)) << text;
    }
}

TEST(PasteText, ReadsItemsTolerantly)
{
    // Right is the column of the last usable item, counted from 20. Codes run from 0 to 16, so 17
    // is unusable; $ starts a hexadecimal number. Some literals are split so that an escape does
    // not swallow the digit after it, and the s suffix keeps the NUL from ending the string.
    const struct {
        std::string Line;
        std::vector<int> Row;
        int Right;
    } cases[] = {
        {"7,x,17,3", {7, Kept, Kept, 3}, 23},
        {"7, 5 ,\t3", {7, 5, 3, Kept}, 22},         // blanks around items
        {"7 5\x1f" "3", {7, 5, 3, Kept}, 22},        // a run of blanks separates
        {",7", {Kept, 7, Kept}, 21},                // leading comma: an empty item
        {"7,,3", {7, Kept, 3}, 22},
        {"7,3,", {7, 3, Kept}, 21},                 // trailing comma: no item
        {"7,x,", {7, Kept, Kept}, 20},              // unusable items do not widen the block
        {"\"7\",\"5,3\",\"4\"\"\",\" 6\"", {7, Kept, Kept, 6}, 23},
        {"\"7\"5", {7, 5, Kept}, 21},               // a closing quote ends its item
        {"$A,+3,-0,00012", {10, 3, 0, 12}, 23},
        {"2147483648,4294967296,$10,-1", {Kept, Kept, 16, Kept}, 22},
        {"1.5,7x,9 ", {Kept, Kept, 9}, 22},
        {"7\0" "5,4"s, {Kept, 4, Kept}, 21},       // NUL is no blank
        {"\x80" "7,\xff,4", {Kept, Kept, 4}, 22},
    };
    for (const auto& c : cases) {
        TMap map = Background();
        const TEditResult result = PasteText(map, {20, 30, 20, 30}, "bmapformat\r\n" + c.Line + "\r\n");
        // Rows reads as many cells as the case lists, so a trailing Kept also checks that nothing
        // was written past the last item.
        EXPECT_EQ(Rows(map, 1, static_cast<int>(c.Row.size()))[0], c.Row) << c.Line;
        EXPECT_EQ(result.Selection, (TGridRect{20, 30, c.Right, 30})) << c.Line;
    }
}

TEST(PasteText, AnyLineBreakReadsTheSame)
{
    // A carriage return followed by a line feed is one break, but the reverse order is two. That
    // is why \n\r in the fourth text still gives the empty row in the middle.
    const std::string texts[] = {
        "bmapformat\r\n7,5\r\n\r\n4\r\n", "bmapformat\n7,5\n\n4\n", "bmapformat\r7,5\r\r4\r",
        "bmapformat\r\n7,5\n\r4",          "bmapformat\n7,5\r\n\n4",
    };
    for (const std::string& text : texts) {
        TMap map = Background();
        const TEditResult result = PasteText(map, {20, 30, 20, 30}, text);
        EXPECT_EQ(Rows(map, 3, 2), (std::vector<std::vector<int>>{{7, 5}, {Kept, Kept}, {4, Kept}})) << text;
        EXPECT_EQ(result.Selection, (TGridRect{20, 30, 21, 32})) << text;
    }
}

TEST(PasteText, EveryLineIsARowEvenWithoutUsableItems)
{
    TMap map = Background();
    const TEditResult result = PasteText(map, {20, 30, 20, 30}, "bmapformat\r\n7\r\nx\r\n");
    EXPECT_EQ(Rows(map, 2, 1), (std::vector<std::vector<int>>{{7}, {Kept}}));
    EXPECT_EQ(result.Selection, (TGridRect{20, 30, 20, 31}));

    // One empty row is still a row, so the block shrinks to the top-left cell of the old
    // selection. Nothing is modified, yet the selection moved and the status needs a refresh.
    const TEditResult empty = PasteText(map, {60, 70, 80, 90}, "bmapformat\r\n\r\n");
    EXPECT_EQ(empty.Selection, (TGridRect{60, 70, 60, 70}));
    EXPECT_TRUE(empty.TerrainCells.empty() && !empty.Modified && empty.RefreshStatus);
}

TEST(PasteText, BlockWidthIsTheRightmostUsableItemOfAnyRow)
{
    TMap map = Background();
    const TEditResult result = PasteText(map, {20, 30, 20, 30}, "bmapformat\r\n7\r\n7,7,7,x\r\n7,7\r\n");
    // The second row sets the width with three usable items; the x in its fourth column does not
    // count.
    EXPECT_EQ(result.Selection, (TGridRect{20, 30, 22, 32}));
}

// Only the top-left cell of the selection counts; the result covers the block alone.
TEST(PasteText, ReproducesACopyElsewhere)
{
    TMap map;
    Fill(map, {20, 20, 24, 22}, Grass);
    // One odd cell off the middle row's start, so that a shifted or transposed paste does not pass
    // unnoticed.
    map.Cells[22][21] = Forest;
    AddPill(map, 20, 20);
    const std::string text = CopySelection(map, {20, 20, 24, 22}, false).Text;

    const TEditResult result = PasteText(map, {100, 110, 200, 220}, text);

    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y)
            ASSERT_EQ(map.Cells[100 + x][110 + y], map.Cells[20 + x][20 + y]) << x << ", " << y;
    EXPECT_EQ(result.Selection, (TGridRect{100, 110, 104, 112}));
    EXPECT_EQ(result.TerrainCells.size(), 15u);
    EXPECT_TRUE(result.Modified && result.CheckObjects && result.RefreshStatus);
    EXPECT_EQ(map.Pills.Count(), 1) << "objects do not travel";
}

TEST(PasteText, IdenticalContentStillSelectsTheBlock)
{
    TMap map = Background();
    // Code 1 is River, the background itself, so the paste writes what is already there.
    const TEditResult result = PasteText(map, {20, 30, 20, 30}, "bmapformat\r\n1,1\r\n1,1\r\n");
    EXPECT_TRUE(result.TerrainCells.empty());
    EXPECT_FALSE(result.Modified || result.CheckObjects);
    EXPECT_TRUE(result.RefreshStatus);
    EXPECT_EQ(result.Selection, (TGridRect{20, 30, 21, 31}));
}

TEST(PasteText, DropsWhatFallsOffTheGrid)
{
    std::string text = "bmapformat\r\n";
    for (int row = 0; row < 10; ++row)
        text += "7,7,7,7,7,7,7,7,7,7\r\n";
    TMap map;
    const TEditResult result = PasteText(map, {250, 248, 250, 248}, text);
    EXPECT_EQ(result.Selection, (TGridRect{250, 248, 255, 255}));
    // Columns 250 to 255 and rows 248 to 255 are on the grid, 6 x 8 of the 100 items. The rest
    // must not wrap round to the other side.
    EXPECT_EQ(result.TerrainCells.size(), 6u * 8);
    EXPECT_EQ(map.Cells[255][255], Grass);
    EXPECT_EQ(map.Cells[249][248], DeepSea);
}

// The reader stops early past row and column 255; the block must come out the same.
TEST(PasteText, OversizedTextKeepsTheSelectionRules)
{
    // The 7 comes after a million empty items, far off the grid, and must not widen the block. The
    // reader also has to get past the rest of that line to find the 5,5 below it.
    const std::string wide = std::string(1000000, ',') + "7";
    TMap map;
    EXPECT_EQ(PasteText(map, {0, 0, 0, 0}, "bmapformat\r\n" + wide + "\r\n5,5\r\n").Selection,
              (TGridRect{0, 0, 1, 1}));
    EXPECT_EQ(map.Cells[1][1], Forest);

    std::string tall = "bmapformat\r\n";
    for (int row = 0; row < 300; ++row)
        tall += "4\r\n";
    // Of the 300 rows the first 256 fit, so the selection ends at row 255.
    const TEditResult result = PasteText(map, {0, 0, 0, 0}, tall);
    EXPECT_EQ(result.Selection, (TGridRect{0, 0, 0, 255}));
    EXPECT_EQ(map.Cells[0][255], Road);

    // About a million digits form one number that is far too large. It must be rejected as an item
    // without overflowing into a valid code, which leaves a block of one cell.
    std::string digits(1 << 20, '7');
    EXPECT_EQ(PasteText(map, {3, 3, 3, 3}, "bmapformat\r\n" + digits).Selection, (TGridRect{3, 3, 3, 3}));
}
