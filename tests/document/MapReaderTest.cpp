/*
 * Feeds hand-made byte sequences to the map reader and compares the result with a map built cell
 * by cell. A file is a header, the pill, base and start records it counts, then terrain runs up to
 * a head that ends them or the end of the file. Loads go into a map already filled by SampleMap,
 * so anything a successful load fails to replace, or a failed one touches, shows up in the
 * comparison.
 */
#include <gtest/gtest.h>

#include "Map.h"
#include "MapFixtures.h"
#include "MapTestSupport.h"

namespace {

struct TCell {
    int X, Y;
    uint8_t Code;
};

// Cells are set in list order on a new map, so the last entry for a coordinate wins and unlisted
// cells stay Deep Sea.
TMap EmptyMapWith(const std::vector<TCell>& cells)
{
    TMap map;
    for (const TCell& cell : cells)
        map.Cells[cell.X][cell.Y] = cell.Code;
    return map;
}

// Here toX is included, while EndX in a run head is not: a run from 10 to 19 is matched by
// Stretch(y, 10, 18, code).
std::vector<TCell> Stretch(int y, int fromX, int toX, uint8_t code)
{
    std::vector<TCell> cells;
    for (int x = fromX; x <= toX; ++x)
        cells.push_back({x, y, code});
    return cells;
}

} // namespace

// Other writers group cells differently; the reader takes any grouping.
TEST(MapReader, DecodesAnyGrouping)
{
    struct TCase {
        const char* Name;
        TBytes Terrain;
        std::vector<TCell> Cells;
    };
    // A run head is Length, row, StartX and EndX; Length counts the head too. The nibbles that
    // follow are read high half first. A first nibble of 0 to 7 announces that many plus one
    // literal cells, and 8 to 15 repeats the next nibble that many minus six times. So 0xF4 is
    // nine cells of code 4, and 0x47 0x77 0x44 is five literal cells 7, 7, 7, 4, 4. A new group
    // starts only while the column is below EndX, which is why 0x97 from 10 to 11 still sets three
    // cells.
    const TCase cases[] = {
        {"repeat code F sets nine cells", Concat({{5, 5, 10, 19, 0xF4}, EndMarker}), Stretch(5, 10, 18, Road)},
        {"literal groups only",
         Concat({{7, 6, 10, 15, 0x47, 0x77, 0x44}, EndMarker}),
         {{10, 6, 7}, {11, 6, 7}, {12, 6, 7}, {13, 6, 4}, {14, 6, 4}}},
        {"the later of two overlapping runs wins",
         Concat({{5, 8, 10, 14, 0xA7}, {6, 8, 12, 14, 0x14, 0x40}, EndMarker}),
         {{10, 8, Grass}, {11, 8, Grass}, {12, 8, Road}, {13, 8, Road}}},
        {"a run with EndX not above StartX sets nothing and the next run is read",
         Concat({{5, 3, 20, 20, 0x94}, {5, 3, 30, 10, 0x94}, {5, 4, 10, 13, 0x95}, EndMarker}),
         Stretch(4, 10, 12, Forest)},
        {"a group begun before EndX is applied whole", Concat({{5, 2, 10, 11, 0x97}, EndMarker}), Stretch(2, 10, 12, Grass)},
        {"cells beyond column 255 are dropped", Concat({{5, 2, 250, 255, 0xF7}, EndMarker}), Stretch(2, 250, 255, Grass)},
        {"a run short of nibbles stops at its last one",
         Concat({{5, 6, 10, 20, 0x73}, {5, 7, 10, 12, 0x95}, EndMarker}),
         {{10, 6, Crater}, {10, 7, Forest}, {11, 7, Forest}, {12, 7, Forest}}},
        {"nibbles after the last group are ignored", Concat({{7, 1, 10, 11, 0x05, 0x99, 0x99}, EndMarker}), {{10, 1, 5}}},
        {"a file ending where a run head would begin", TBytes{5, 255, 0, 9, 0xF0}, Stretch(255, 0, 8, Building)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMap map = SampleMap();
        ASSERT_EQ(LoadError(map, Concat({FileHeader(1, 0, 0, 0), c.Terrain})), "");
        EXPECT_TRUE(SameMap(EmptyMapWith(c.Cells), map));
    }
}

TEST(MapReader, AFileMayEndRightAfterItsRecords)
{
    TMap map = SampleMap();
    // The records take 5 and 3 bytes, so the file is 20 bytes long and stops where the first run
    // head would begin.
    ASSERT_EQ(LoadError(map, Concat({FileHeader(2, 1, 0, 1), {1, 2, 3, 4, 5}, {6, 7, 8}})), "");
    TMap expected;
    expected.Header.Version = 2;
    expected.Header.NumPills = 1;
    expected.Header.NumStarts = 1;
    expected.Pills.SetCount(1);
    expected.Pill(0) = {1, 2, 3, 4, 5};
    expected.Starts.SetCount(1);
    expected.Start(0) = {6, 7, 8};
    EXPECT_TRUE(SameMap(expected, map));
}

TEST(MapReader, HeadsOfLengthBelowFourAndTheEndMarkerEndTheTerrain)
{
    for (const TBytes& head : {TBytes{0, 5, 10, 20}, TBytes{1, 5, 10, 20}, TBytes{2, 5, 10, 20},
                               TBytes{3, 5, 10, 20}, EndMarker}) {
        SCOPED_TRACE(int(head[0]));
        TMap map = SampleMap();
        // The run after the head would put Road at column 10 of row 5, so Deep Sea there proves
        // that reading stopped at the head.
        ASSERT_EQ(LoadError(map, Concat({FileHeader(1, 0, 0, 0), head, {5, 5, 10, 19, 0xF4}})), "");
        EXPECT_EQ(map.Cells[10][5], DeepSea);
    }
    TMap map = SampleMap();
    ASSERT_EQ(LoadError(map, Concat({FileHeader(1, 0, 0, 0), {3}})), "") << "a lone Length byte is a whole end marker";
    EXPECT_TRUE(SameMap(TMap(), map));
}

// The game ends the terrain only at 04 FF FF FF; another head of Length 4 is an
// empty run, unless what follows it is not whole runs.
TEST(MapReader, ReadsOtherHeadsOfLengthFourAsTheGameDoes)
{
    // Nine bytes for row 20, columns 10 to 19. B7 repeats code 7 five times, 2 announces the
    // literals 4, 5, 2, and 1 announces 2, 2; the last nibble 0 only fills the byte.
    const TBytes workedRun = {0x09, 0x14, 0x0A, 0x14, 0xB7, 0x24, 0x52, 0x12, 0x20};
    const std::vector<TCell> workedRow = {{10, 20, Grass}, {11, 20, Grass}, {12, 20, Grass}, {13, 20, Grass},
                                          {14, 20, Grass}, {15, 20, Road},  {16, 20, Forest}, {17, 20, Swamp},
                                          {18, 20, Swamp}, {19, 20, Swamp}};
    // The first run of that case sets one literal cell of code 15 at (0, 0). The bytes after its
    // Length 4 head form a whole run reaching the end of the file, so the head counts as empty and
    // row 9 is read as well.
    std::vector<TCell> afterOldMarker = Stretch(9, 10, 18, Road);
    afterOldMarker.push_back({0, 0, MinedGrass});
    struct TCase {
        const char* Name;
        TBytes Terrain;
        std::vector<TCell> Cells;
    };
    const TCase cases[] = {
        {"an empty run of row 20 first", Concat({{4, 0x14, 0x0A, 0x0A}, workedRun, EndMarker}), workedRow},
        {"an empty run from column 50 first", Concat({{4, 0x14, 0x32, 0x32}, workedRun, EndMarker}), workedRow},
        {"empty runs on end, then runs up to the end of the file",
         Concat({{4, 1, 2, 3}, {4, 0x99, 0x99, 0x99}, workedRun}), workedRow},
        {"whole runs after the old end marker",
         Concat({{5, 0, 0, 1, 0x0F}, {4, 0x99, 0x99, 0x99}, {5, 9, 10, 19, 0xF4}}), afterOldMarker},
        {"the old end marker at the end of the file", Concat({workedRun, {4, 0x99, 0x99, 0x99}}), workedRow},
        {"a run longer than the rest of the file after it",
         Concat({workedRun, {4, 0x99, 0x99, 0x99}, {9, 9, 10, 19, 0xF4}}), workedRow},
        {"a head of Length below 4 further on",
         Concat({workedRun, {4, 0x99, 0x99, 0x99}, {5, 9, 10, 19, 0xF4}, {2, 0, 0, 0}}), workedRow},
        {"a part of a head at the end of the file", Concat({workedRun, {4, 0x99, 0x99, 0x99}, {5, 9, 10, 19, 0xF4}, {4, 0xFF}}),
         workedRow},
        {"a part of a head of Length 4 at the end of the file", Concat({workedRun, {4, 0x99}}), workedRow},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMap map = SampleMap();
        ASSERT_EQ(LoadError(map, Concat({FileHeader(1, 0, 0, 0), c.Terrain})), "");
        // Only terrain is compared: where a Length 4 head ends the terrain, the bytes behind it
        // stay in the map as a trailer that the expected map lacks.
        EXPECT_TRUE(SameTerrain(EmptyMapWith(c.Cells), map));
    }
}

TEST(MapReader, KeepsTheVersionAndEveryRecord)
{
    TBytes pills;
    // The pill bytes count up from 0 to 99, so pill 19 starts at byte 95 and its fifth byte is 99;
    // a record read at a wrong offset would show.
    for (uint8_t i = 0; i < 20 * 5; ++i)
        pills.push_back(i);
    const TBytes file = Concat({FileHeader(7, 20, 1, 1), pills, {1, 2, 3, 4, 5, 6}, {7, 8, 9}, EndMarker});

    TMap map;
    ASSERT_EQ(LoadError(map, file), "");
    EXPECT_EQ(map.Header.Version, 7);
    ASSERT_EQ(map.Pills.Count(), 20);
    EXPECT_EQ(map.Pill(19).X, 95);
    EXPECT_EQ(map.Pill(19).Speed, 99);
    ASSERT_EQ(map.Bases.Count(), 1);
    EXPECT_EQ(map.Base(0).Mines, 6);
    ASSERT_EQ(map.Starts.Count(), 1);
    EXPECT_EQ(map.Start(0).Direction, 9);
    EXPECT_EQ(map.SaveToBuffer(), file);
}

// A failed load leaves header, lists and every cell as they were.
TEST(MapReader, RejectsInvalidFilesAndKeepsTheMap)
{
    struct TCase {
        std::string Name;
        TBytes File;
    };
    const TBytes header = FileHeader(1, 0, 0, 0);
    // The record cases stop one or more bytes short: two pills need 10 bytes and get 7, a pill and
    // a base need 11 and get 10, two starts need 6 and get 5. The run cases break off inside a
    // head or before the bytes that Length promises.
    std::vector<TCase> cases = {
        {"empty file", {}},
        {"eleven bytes", TBytes(header.begin(), header.begin() + 11)},
        {"truncated pill records", Concat({FileHeader(1, 2, 0, 0), TBytes(7, 1)})},
        {"truncated base records", Concat({FileHeader(1, 1, 1, 0), TBytes(10, 1)})},
        {"truncated start records", Concat({FileHeader(1, 0, 0, 2), TBytes(5, 1)})},
        {"truncated run head", Concat({header, {9, 20, 10}})},
        {"run head without its data", Concat({header, {9, 20, 10, 20}})},
        {"truncated run data", Concat({header, {9, 20, 10, 20, 0xB7, 0x24, 0x52}})},
        {"truncated second run", Concat({header, {5, 2, 10, 11, 0x97}, {6, 3}})},
    };
    for (size_t i = 0; i < 8; ++i) {
        TBytes file = Concat({header, EndMarker});
        // Flipping this bit turns an upper-case ASCII letter into its lower-case form, so the
        // magic must match in case too.
        file[i] ^= 0x20;
        cases.push_back({"magic byte " + std::to_string(i) + " differs", file});
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMap map = SampleMap();
        const TMap before = map;
        EXPECT_EQ(LoadError(map, c.File), "Invalid bmap file");
        EXPECT_TRUE(SameMap(before, map));
    }
}
