/*
 * Sets cells and objects in a map, saves it to a buffer and compares that with bytes written out
 * by hand. The expected layout is the header, the records in the order pills, bases, starts, then
 * the runs row by row and the end marker. Other tests load the saved bytes again to show what
 * survives the trip and what, like column 255, does not.
 */
#include <gtest/gtest.h>

#include "Map.h"
#include "MapFixtures.h"
#include "MapTestSupport.h"

namespace {

// Packs the first nibble of a pair into the high half and leaves a zero in the low half when the
// count is odd: 1, 5, 5 becomes 0x15 0x50.
TBytes PackNibbles(const std::vector<uint8_t>& nibbles)
{
    TBytes bytes((nibbles.size() + 1) / 2, 0);
    for (size_t i = 0; i < nibbles.size(); ++i)
        bytes[i / 2] |= static_cast<uint8_t>(i % 2 == 0 ? nibbles[i] << 4 : nibbles[i]);
    return bytes;
}

} // namespace

TEST(MapWriter, EmptyMapIsSixteenBytes)
{
    const TBytes expected = {0x42, 0x4D, 0x41, 0x50, 0x42, 0x4F, 0x4C, 0x4F, 0x01, 0x00, 0x00, 0x00, 0x04, 0xFF, 0xFF, 0xFF};
    TMap map;
    EXPECT_EQ(map.SaveToBuffer(), expected);

    TMap loaded = SampleMap();
    ASSERT_EQ(LoadError(loaded, expected), "");
    EXPECT_TRUE(SameMap(map, loaded));
}

TEST(MapWriter, WorkedExampleIsTwentyFiveBytes)
{
    TMap map;
    // Five Grass become the repeat B7; Road, Forest and the first Swamp form a literal group of
    // three, which leaves two Swamps for a literal group of their own.
    const uint8_t row[] = {Grass, Grass, Grass, Grass, Grass, Road, Forest, Swamp, Swamp, Swamp};
    for (int i = 0; i < 10; ++i)
        map.Cells[10 + i][20] = row[i];
    const TBytes expected =
        Concat({FileHeader(1, 0, 0, 0), {0x09, 0x14, 0x0A, 0x14, 0xB7, 0x24, 0x52, 0x12, 0x20}, EndMarker});
    EXPECT_EQ(map.SaveToBuffer(), expected);
}

TEST(MapWriter, GroupsTheCellsOfARun)
{
    struct TCase {
        const char* Name;
        std::vector<uint8_t> Cells;
        std::vector<uint8_t> Nibbles;
    };
    // The writer repeats only stretches of three to eight cells, though the reader also takes a
    // repeat of nine. In the case of one Grass and three 4s, the literal group takes the first 4
    // along, so the two that remain are too few for a repeat and become literals as well.
    const TCase cases[] = {
        {"one cell", {5}, {0x0, 5}},
        {"two equal cells form a literal group", {5, 5}, {0x1, 5, 5}},
        {"three equal cells", {5, 5, 5}, {0x9, 5}},
        {"nine equal cells: a repeat of eight and a literal of one", {5, 5, 5, 5, 5, 5, 5, 5, 5}, {0xE, 5, 0x0, 5}},
        {"a literal group takes in the first of an equal pair", {Grass, 4, 4, 4}, {0x1, Grass, 4, 0x1, 4, 4}},
        {"a literal group holds at most eight cells",
         {1, 2, 1, 2, 1, 2, 1, 2, 1, 2},
         {0x7, 1, 2, 1, 2, 1, 2, 1, 2, 0x1, 1, 2}},
        {"mined codes are written as they are", {MinedGrass, MinedGrass, MinedGrass, Building}, {0x9, 15, 0x0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMap map;
        const uint8_t y = 30, startX = 10;
        for (size_t i = 0; i < c.Cells.size(); ++i)
            map.Cells[startX + i][y] = c.Cells[i];
        const TBytes data = PackNibbles(c.Nibbles);
        // Length counts the four head bytes and the data, and EndX is one past the last cell. The
        // ten alternating cells need 12 nibbles, so 6 bytes: Length is 10 and EndX is 20.
        const TBytes head = {static_cast<uint8_t>(4 + data.size()), y, startX,
                             static_cast<uint8_t>(startX + c.Cells.size())};
        EXPECT_EQ(map.SaveToBuffer(), Concat({FileHeader(1, 0, 0, 0), head, data, EndMarker}));
    }
}

TEST(MapWriter, RunsAreMaximalStretchesWrittenRowByRow)
{
    TMap map;
    // Column 7 stays Deep Sea and splits row 3 into two runs, with EndX 7 and 9. Row 1 is set last
    // but must be written first.
    map.Cells[5][3] = Grass;
    map.Cells[6][3] = Road;
    map.Cells[8][3] = Forest;
    map.Cells[0][1] = Boat;
    const TBytes expected = Concat({FileHeader(1, 0, 0, 0),
                                    {0x05, 1, 0, 1, 0x09},
                                    {0x06, 3, 5, 7, 0x17, 0x40},
                                    {0x05, 3, 8, 9, 0x05},
                                    EndMarker});
    EXPECT_EQ(map.SaveToBuffer(), expected);
}

// EndX is a byte: a run stops at column 254 and column 255 reads back as Deep Sea.
TEST(MapWriter, ColumnTwoFiftyFiveIsNeverWritten)
{
    TMap map;
    for (int x = 0; x < MapSize; ++x)
        map.Cells[x][7] = Grass;
    map.Cells[255][9] = Road;

    const TBytes bytes = map.SaveToBuffer();
    ASSERT_GE(bytes.size(), 16u);
    // Byte 12 is the Length of the first run, so these three are its row, StartX and EndX. An EndX
    // of 255 makes 254 the last column written.
    EXPECT_EQ(TBytes(bytes.begin() + 13, bytes.begin() + 16), TBytes({7, 0, 255}));
    EXPECT_EQ(TBytes(bytes.end() - 4, bytes.end()), EndMarker);

    TMap loaded;
    ASSERT_EQ(LoadError(loaded, bytes), "");
    TMap expected = map;
    expected.Cells[255][7] = DeepSea;
    expected.Cells[255][9] = DeepSea;
    EXPECT_TRUE(SameMap(expected, loaded));
}

TEST(MapWriter, SavingSetsTheHeaderCountsFromTheLists)
{
    TMap map;
    map.Pills.SetCount(2);
    map.Pill(0) = {11, 12, 13, 14, 15};
    map.Pill(1) = {21, 22, 23, 24, 25};
    map.Starts.SetCount(1);
    map.Start(0) = {31, 32, 33};
    // A count with no bases behind it: the save must take the number from the list and also
    // correct the header in memory.
    map.Header.NumBases = 4;

    const TBytes expected =
        Concat({FileHeader(1, 2, 0, 1), {11, 12, 13, 14, 15, 21, 22, 23, 24, 25}, {31, 32, 33}, EndMarker});
    EXPECT_EQ(map.SaveToBuffer(), expected);
    EXPECT_EQ(map.Header.NumPills, 2);
    EXPECT_EQ(map.Header.NumBases, 0);
    EXPECT_EQ(map.Header.NumStarts, 1);
}

TEST(MapWriter, SaveLoadSaveKeepsMapAndBytes)
{
    TMap original = SampleMap();
    const TBytes first = original.SaveToBuffer();
    TMap loaded;
    ASSERT_EQ(LoadError(loaded, first), "");
    // The first save set the counts in original, so it can equal the map that was loaded from
    // those bytes.
    EXPECT_TRUE(SameMap(original, loaded));
    EXPECT_EQ(loaded.SaveToBuffer(), first);
}
