/*
 * Checks the map in memory, with no file or buffer involved: what a new or cleared map holds, how
 * the Find calls turn a coordinate into a list index or -1, and that editing the object lists
 * leaves the header counts as they were.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "Map.h"
#include "MapFixtures.h"
#include "MapTestSupport.h"

TEST(MapModel, NewMapIsEmptyDeepSea)
{
    const TMap map;
    EXPECT_EQ(std::string(map.Header.Magic, 8), "BMAPBOLO");
    EXPECT_EQ(map.Header.Version, 1);
    EXPECT_EQ(map.Header.NumPills + map.Header.NumBases + map.Header.NumStarts, 0);
    EXPECT_EQ(map.Pills.Count() + map.Bases.Count() + map.Starts.Count(), 0);
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            ASSERT_EQ(map.Cells[x][y], DeepSea) << x << ", " << y;
            // All bits of -1 are set, so the AND is -1 only when the three lookups all give -1; an
            // index of 0 or more clears the sign bit.
            ASSERT_EQ(map.FindPill(x, y) & map.FindBase(x, y) & map.FindStart(x, y), -1) << x << ", " << y;
        }
}

TEST(MapModel, ClearResetsAnEditedMap)
{
    TMap map = SampleMap();
    // The list has three pills, so the 9 shows that Clear also resets a count that disagrees with
    // its list.
    map.Header.NumPills = 9;
    map.Clear();
    EXPECT_TRUE(SameMap(TMap(), map));
}

TEST(MapModel, FindReturnsTheFirstMatchingRecord)
{
    const TMap map = SampleMap(); // pills at (20, 30), (40, 50), (20, 30)
    EXPECT_EQ(map.FindPill(20, 30), 0);
    EXPECT_EQ(map.FindPill(40, 50), 1);
    EXPECT_EQ(map.FindBase(0, 255), 1);
    EXPECT_EQ(map.FindStart(128, 129), 0);
    EXPECT_EQ(map.FindPill(30, 20), -1);
}

// Coordinates are compared as integers: a byte-wrapped query must not match.
TEST(MapModel, FindOutsideTheGridFindsNothing)
{
    TMap map;
    map.Bases.SetCount(2);
    // Cut to a byte, -1 becomes 255, 256 becomes 0 and 300 becomes 44, so the records sit where a
    // wrapped query would land.
    map.Base(0) = {255, 5, 0, 0, 0, 0};
    map.Base(1) = {0, 5, 0, 0, 0, 0};
    map.Starts.SetCount(1);
    map.Start(0) = {5, 44, 0};
    map.Pills.SetCount(1);
    map.Pill(0) = {255, 255, 0, 0, 0};

    EXPECT_EQ(map.FindBase(-1, 5), -1);
    EXPECT_EQ(map.FindBase(256, 5), -1);
    EXPECT_EQ(map.FindStart(5, 300), -1);
    EXPECT_EQ(map.FindPill(-1, -1), -1);
}

TEST(MapModel, EditingObjectsLeavesTheHeaderCounts)
{
    TMap map;
    map.Pills.SetCount(2);
    map.Bases.SetCount(1);
    map.Starts.SetCount(3);
    map.Starts.Delete(0);
    EXPECT_EQ(map.Header.NumPills + map.Header.NumBases + map.Header.NumStarts, 0);
}
