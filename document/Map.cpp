/*
 * Resets a map to an empty sea and answers small lookups: which record stands on a cell, and what
 * a terrain code is called. The three finders share one linear search over the raw record bytes;
 * it returns the first match in list order, or -1.
 */
#include "Map.h"

#include <cstring>

void TMap::Clear()
{
    std::memcpy(Header.Magic, "BMAPBOLO", sizeof Header.Magic);
    Header.Version = 1;
    Header.NumPills = 0;
    Pills.SetCount(0);
    Header.NumBases = 0;
    Bases.SetCount(0);
    Header.NumStarts = 0;
    Starts.SetCount(0);
    std::memset(Cells, DeepSea, sizeof Cells);
    Trailer.clear();
}

namespace {

// Records of every kind begin with X, Y.
int FindAt(const TStaticList& list, int x, int y)
{
    for (int i = 0; i < list.Count(); ++i) {
        const uint8_t* record = list.Items(i);
        if (record[0] == x && record[1] == y)
            return i;
    }
    return -1;
}

} // namespace

int TMap::FindPill(int x, int y) const { return FindAt(Pills, x, y); }
int TMap::FindBase(int x, int y) const { return FindAt(Bases, x, y); }
int TMap::FindStart(int x, int y) const { return FindAt(Starts, x, y); }

std::string_view TerrainName(uint8_t code)
{
    static const char* const Names[] = {
        "Building",   "River",        "Swamp",        "Crater",      "Road",        "Forest",
        "Rubble",     "Grass",        "Damage",       "Boat",        "mined Swamp", "mined Crater",
        "mined Road", "mined Forest", "mined Rubble", "mined Grass", "Deep Sea",
    };
    // Codes run from 0 to 16, but a byte can hold more, so 17 and up must not index the table.
    return code <= DeepSea ? Names[code] : "unknown terrain";
}
