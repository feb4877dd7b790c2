/*
 * Checks CentreMap, which shifts terrain and objects together so that the middle of their bounds
 * lands on cell (127, 127). The bounds span the cells that are not Deep Sea and the objects, band
 * included; EditableContentBounds leaves the band out. A move is reported as a repaint of the
 * whole view, which ExpectMoved checks, and a map that is centred already gives a result that asks
 * for nothing.
 */
#include <gtest/gtest.h>

#include "CentreMap.h"
#include "EditingTestSupport.h"

namespace {

void ExpectMoved(const TEditResult& result)
{
    EXPECT_TRUE(result.WholeView && result.Modified && result.CheckObjects && result.RefreshStatus);
    EXPECT_TRUE(result.TerrainCells.empty() && !result.Selection) << "the whole view is repainted instead";
}

} // namespace

TEST(CentreMap, BoundsCoverTerrainAndObjects)
{
    TMap map;
    EXPECT_TRUE(ContentBounds(map).IsEmpty());
    // Empty bounds have their edges reversed: with 256 on the left and -1 on the right, min and
    // max with any cell of the grid give that cell.
    EXPECT_EQ(ContentBounds(map), (TContentBounds{256, 256, -1, -1}));

    map.Cells[3][200] = Building; // the band counts
    map.Cells[90][90] = Grass;
    AddStart(map, 250, 1);
    // Building sets left and bottom, the start sets top and right.
    EXPECT_EQ(ContentBounds(map), (TContentBounds{3, 1, 250, 200}));

    // Within the editable area, the band is left out: its edge cells still count.
    EXPECT_EQ(EditableContentBounds(map), (TContentBounds{90, 90, 90, 90}));
    AddStart(map, 245, 10);
    map.Cells[9][120] = Forest;
    EXPECT_EQ(EditableContentBounds(map), (TContentBounds{90, 10, 245, 90}));
    EXPECT_TRUE(EditableContentBounds(TMap()).IsEmpty());
}

TEST(CentreMap, NothingToMoveDoesNothing)
{
    TMap empty;
    EXPECT_TRUE(DoesNothing(CentreMap(empty)));

    TMap centred;
    Fill(centred, {126, 126, 128, 128}, Road); // middle (127, 127)
    const TMap before = centred;
    EXPECT_TRUE(DoesNothing(CentreMap(centred)));
    EXPECT_TRUE(SameMap(before, centred));
}

TEST(CentreMap, LoneStartMovesToTheMiddle)
{
    TMap map;
    AddStart(map, 50, 60);
    ExpectMoved(CentreMap(map));
    EXPECT_EQ(map.Start(0).X, 127);
    EXPECT_EQ(map.Start(0).Y, 127);
    EXPECT_TRUE(ContentBounds(map) == (TContentBounds{127, 127, 127, 127}));
}

TEST(CentreMap, OffsetsPutTheMiddleOn127)
{
    // The shift is 127 minus the mean of the two edges, rounded down: 10 and 13 give 127 - 11 =
    // 116, so 10 moves to 126.
    const struct {
        TGridRect Land;
        TGridRect Moved;
    } cases[] = {
        {{10, 127, 13, 127}, {126, 127, 129, 127}},   // even width: the middle pair lands on 127, 128
        {{10, 127, 245, 127}, {10, 127, 245, 127}},   // no room to move sideways
        {{10, 10, 245, 12}, {10, 126, 245, 128}},     // ... but downwards
        {{0, 0, 4, 254}, {125, 0, 129, 254}},         // from the band
    };
    for (const auto& c : cases) {
        TMap map;
        // Codes 0 to 15 leave out Deep Sea, which is 16, so every cell of Land counts as content
        // and the bounds equal the rectangle.
        for (int x = c.Land.Left; x <= c.Land.Right; ++x)
            for (int y = c.Land.Top; y <= c.Land.Bottom; ++y)
                map.Cells[x][y] = static_cast<uint8_t>((x + 2 * y) % 16);
        const int dx = c.Moved.Left - c.Land.Left, dy = c.Moved.Top - c.Land.Top;
        const TMap before = map;
        CentreMap(map);
        EXPECT_EQ(ContentBounds(map), (TContentBounds{c.Moved.Left, c.Moved.Top, c.Moved.Right, c.Moved.Bottom}));
        for (int x = c.Land.Left; x <= c.Land.Right; ++x)
            for (int y = c.Land.Top; y <= c.Land.Bottom; ++y)
                ASSERT_EQ(map.Cells[x + dx][y + dy], before.Cells[x][y]) << x << ", " << y;
    }
}

TEST(CentreMap, ObjectsTravelWithTheirCells)
{
    TMap map;
    Fill(map, {20, 20, 29, 29}, Grass);
    map.Cells[21][22] = Forest;
    AddPill(map, 21, 22); // on Forest, as a file may bring it
    AddBase(map, 28, 27);

    // Edges 20 and 29 have their middle at 24, so everything moves by 103. The object rule runs
    // after the move and drops the pill, which still stands on Forest; the base on Grass stays.
    ExpectMoved(RunChecked(map, CentreMap));

    EXPECT_EQ(map.Pills.Count(), 0);
    ASSERT_EQ(map.Bases.Count(), 1);
    EXPECT_EQ(map.Base(0).X, 28 + 103);
    EXPECT_EQ(map.Base(0).Y, 27 + 103);
    EXPECT_EQ(map.Cells[28 + 103][27 + 103], Grass);
    EXPECT_TRUE(DoesNothing(CentreMap(map))) << "a second run finds it centred";
}
