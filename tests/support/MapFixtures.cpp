/*
 * Builds small maps for tests and compares maps part by part. The Add functions append one record
 * to a map's list through Append, and CleanMap combines them with the terrain under the objects.
 * SameMap goes through header, lists, terrain and trailer in that order and returns the first
 * failure it meets, so a message about a later part means the earlier ones matched.
 */
#include "MapFixtures.h"

#include <cstring>

namespace {

// Grows the list by one and fills the new last slot. TRecord must be the record type the list
// holds, as the slot is accessed as that type.
template <class TRecord>
void Append(TStaticList& list, const TRecord& record)
{
    list.SetCount(list.Count() + 1);
    list.Item<TRecord>(list.Count() - 1) = record;
}

::testing::AssertionResult SameList(const char* name, const TStaticList& expected, const TStaticList& actual)
{
    // The counts must match before memcmp runs, because one byte length is used for both lists.
    if (expected.Count() != actual.Count())
        return ::testing::AssertionFailure() << name << " count " << actual.Count() << ", expected " << expected.Count();
    // Widened before multiplying, so the product is formed in size_t. An empty list skips memcmp,
    // which must not be given a null pointer even for zero bytes.
    const size_t bytes = static_cast<size_t>(expected.Count()) * expected.ItemSize();
    if (bytes > 0 && std::memcmp(expected.List(), actual.List(), bytes) != 0)
        return ::testing::AssertionFailure() << name << " records differ";
    return ::testing::AssertionSuccess();
}

} // namespace

void AddPill(TMap& map, int x, int y, uint8_t armour)
{
    // The casts keep the low eight bits, so coordinates are expected to lie in 0 to 255.
    Append(map.Pills, TPillInfo{uint8_t(x), uint8_t(y), 1, armour, 3});
}

void AddBase(TMap& map, int x, int y)
{
    // The four values after the position all differ, so a base with two of them swapped no longer
    // equals this one in SameMap.
    Append(map.Bases, TBaseInfo{uint8_t(x), uint8_t(y), 1, 2, 3, 4});
}

void AddStart(TMap& map, int x, int y, uint8_t direction)
{
    Append(map.Starts, TStartInfo{uint8_t(x), uint8_t(y), direction});
}

TMap CleanMap()
{
    TMap map;
    map.Cells[20][20] = Grass;
    AddPill(map, 20, 20);
    map.Cells[30][30] = Road;
    AddBase(map, 30, 30);
    AddStart(map, 40, 40);
    return map;
}

::testing::AssertionResult SameTerrain(const TMap& expected, const TMap& actual)
{
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            if (expected.Cells[x][y] != actual.Cells[x][y])
                return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") is "
                                                     << int(actual.Cells[x][y]) << ", expected "
                                                     << int(expected.Cells[x][y]);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameMap(const TMap& expected, const TMap& actual)
{
    // Compares the header as raw bytes, so every byte of the structure counts.
    if (std::memcmp(&expected.Header, &actual.Header, sizeof(TMapHeader)) != 0)
        return ::testing::AssertionFailure() << "headers differ";
    // All three comparisons run before the loop starts; the loop then returns the first that
    // failed, in the order pill, base, start.
    for (auto result : {SameList("pill", expected.Pills, actual.Pills), SameList("base", expected.Bases, actual.Bases),
                        SameList("start", expected.Starts, actual.Starts)})
        if (!result)
            return result;
    if (auto terrain = SameTerrain(expected, actual); !terrain)
        return terrain;
    if (expected.Trailer != actual.Trailer)
        return ::testing::AssertionFailure() << "trailers differ: " << actual.Trailer.size() << " bytes, expected "
                                             << expected.Trailer.size();
    return ::testing::AssertionSuccess();
}

std::vector<uint8_t> FileThatSavesLonger(size_t size)
{
    // A repeat group of two Grass cells; this writer spells two cells as a literal group.
    std::vector<uint8_t> bytes = {'B', 'M', 'A', 'P', 'B', 'O', 'L', 'O', 1, 0, 0, 0,
                                  5,   100, 100, 102, 0x87, 4,  0xFF, 0xFF, 0xFF};
    // Fills up with 'x' as the trailer. The bytes above number 21, so a smaller size would cut
    // into the map data itself.
    bytes.resize(size, 'x');
    return bytes;
}

