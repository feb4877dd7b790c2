/*
 * Feeds arbitrary bytes to the map loader and aborts with a line on stderr at the first broken
 * rule. Input refused with EMapError must leave the map equal to a new one. Accepted input must
 * hold no terrain code above DeepSea and must then survive a save and a reload.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Map.h"
#include "MapError.h"

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz-map-reader: %s\n", what);
    std::abort();
}

bool SameList(const TStaticList& a, const TStaticList& b)
{
    const size_t bytes = static_cast<size_t>(a.Count()) * a.ItemSize();
    // The counts are compared first, so memcmp reads no more items than both lists hold. Empty
    // lists skip it, since memcmp must not be given a null pointer even for zero bytes.
    return a.Count() == b.Count() && (bytes == 0 || std::memcmp(a.List(), b.List(), bytes) == 0);
}

bool IsEmptyMap(const TMap& map)
{
    static const TMap empty;
    return std::memcmp(&map.Header, &empty.Header, sizeof(TMapHeader)) == 0 && map.Pills.Count() == 0 &&
           map.Bases.Count() == 0 && map.Starts.Count() == 0 &&
           std::memcmp(map.Cells, empty.Cells, sizeof map.Cells) == 0 && map.Trailer.empty();
}

// Everything survives a save and a load, the trailer included, except column 255,
// which a file cannot hold.
void CheckRoundTrip(TMap& map)
{
    std::vector<uint8_t> saved = map.SaveToBuffer();
    TMap reloaded;
    try {
        reloaded.LoadFromBuffer(saved.data(), saved.size());
    } catch (const EMapError&) {
        Fail("a saved map does not load");
    }
    if (std::memcmp(&map.Header, &reloaded.Header, sizeof(TMapHeader)) != 0)
        Fail("header changed");
    if (!SameList(map.Pills, reloaded.Pills) || !SameList(map.Bases, reloaded.Bases) ||
        !SameList(map.Starts, reloaded.Starts))
        Fail("records changed");
    if (reloaded.Trailer != map.Trailer)
        Fail("trailer changed");
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            const uint8_t expected = x == MapSize - 1 ? uint8_t(DeepSea) : map.Cells[x][y];
            if (reloaded.Cells[x][y] != expected)
                Fail("terrain changed");
        }
    // The reloaded map has DeepSea in its last column, so equal bytes also show that the saved
    // form does not depend on what that column held.
    if (reloaded.SaveToBuffer() != saved)
        Fail("saving again gives other bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TMap map;
    try {
        map.LoadFromBuffer(data, size);
    } catch (const EMapError&) {
        if (!IsEmptyMap(map))
            Fail("a failed load changed the map");
        return 0;
    }
    // Checked before the round trip, so that a bad code is reported as the load's doing and not as
    // changed terrain.
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            if (map.Cells[x][y] > DeepSea)
                Fail("a cell holds a code above Deep Sea");
    CheckRoundTrip(map);
    return 0;
}
