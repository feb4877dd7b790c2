/*
 * Checks a list of fixed-size byte records: how its storage is rounded, what a resize keeps or
 * zero-fills, and how records move on deletion. Each test builds its own list with an item size in
 * bytes, sets a count and compares the results. Records lie back to back without padding, so
 * record i starts at i times the item size.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "StaticList.h"

TEST(StaticList, StorageIsTheRecordBytesRoundedUpToFourByteUnits)
{
    struct TCase {
        int ItemSize, Count, StorageBytes;
    };
    // Rounding applies to the whole block, not to each record: 5 x 2 is 10 bytes, stored in 12,
    // where padding each record would take 16.
    const TCase cases[] = {{5, 0, 0}, {5, 1, 8}, {5, 2, 12}, {6, 2, 12}, {3, 1, 4},
                           {3, 4, 12}, {3, 5, 16}, {5, 16, 80}, {6, 255, 1532}};
    for (const TCase& c : cases) {
        TStaticList list(c.ItemSize);
        list.SetCount(c.Count);
        EXPECT_EQ(list.StorageBytes(), c.StorageBytes) << c.ItemSize << " x " << c.Count;
        EXPECT_EQ(list.Count(), c.Count);
    }
}

TEST(StaticList, GrowingKeepsRecordsAndZeroFillsNewUnits)
{
    TStaticList list(5);
    list.SetCount(1);
    std::memset(list.Items(0), 0xAA, 5);
    list.SetCount(4);
    const uint8_t kept[5] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    const uint8_t zeros[15] = {};
    EXPECT_EQ(std::memcmp(list.Items(0), kept, 5), 0);
    EXPECT_EQ(std::memcmp(list.Items(1), zeros, 15), 0);
}

// Shrinking to two pills keeps 12 bytes of storage, so a record added again
// starts with the two bytes of the deleted one that shared the last unit.
TEST(StaticList, ReAddedRecordKeepsOnlyTheBytesOfKeptUnits)
{
    TStaticList list(5);
    list.SetCount(3);
    for (int i = 0; i < 15; ++i)
        list.List()[i] = static_cast<uint8_t>(i + 1);
    list.Delete(2);
    list.SetCount(3);
    // Record 2 starts at byte 10, so 11 and 12 lie in the kept 12 bytes, while bytes 12 to 14 come
    // from a new, zeroed unit.
    const uint8_t expected[5] = {11, 12, 0, 0, 0};
    EXPECT_EQ(std::memcmp(list.Items(2), expected, 5), 0);
}

TEST(StaticList, DeleteMovesLaterRecordsDownInOrder)
{
    TStaticList list(3);
    list.SetCount(4);
    for (int i = 0; i < 12; ++i)
        list.List()[i] = static_cast<uint8_t>(i);

    list.Delete(0);
    const uint8_t afterFirst[9] = {3, 4, 5, 6, 7, 8, 9, 10, 11};
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(std::memcmp(list.List(), afterFirst, 9), 0);

    list.Delete(2);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(std::memcmp(list.List(), afterFirst, 6), 0);
}

TEST(StaticList, ClearReleasesTheStorage)
{
    TStaticList list(6);
    list.SetCount(2);
    std::memset(list.List(), 0x55, 12);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.StorageBytes(), 0);
    // The 0x55 bytes must not come back: with no unit kept, the new record is all zeros.
    list.SetCount(1);
    const uint8_t zeros[6] = {};
    EXPECT_EQ(std::memcmp(list.Items(0), zeros, 6), 0);
}
