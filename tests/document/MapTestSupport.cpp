/*
 * Builds the bytes and the filled map that the map tests share; the map comes out the same on each
 * call, so separate calls can be compared.
 */
#include "MapTestSupport.h"

const TBytes EndMarker = {0x04, 0xFF, 0xFF, 0xFF};

TBytes FileHeader(uint8_t version, uint8_t pills, uint8_t bases, uint8_t starts)
{
    return {'B', 'M', 'A', 'P', 'B', 'O', 'L', 'O', version, pills, bases, starts};
}

TBytes Concat(std::initializer_list<TBytes> parts)
{
    TBytes all;
    for (const TBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TMap SampleMap()
{
    TMap map;
    map.Header.Version = 7;
    // The fixed seed makes the terrain repeatable. Taking the high bits modulo 17 gives codes 0 to
    // 16.
    uint32_t seed = 12345;
    for (int y = 0; y < MapSize; ++y)
        for (int x = 0; x < MapSize - 1; ++x) {
            seed = seed * 1103515245u + 12345u;
            map.Cells[x][y] = static_cast<uint8_t>((seed >> 16) % 17);
        }
    // Only the lists are filled; the header counts stay 0 until a save sets them.
    map.Pills.SetCount(3);
    map.Pill(0) = {20, 30, 255, 15, 50};
    map.Pill(1) = {40, 50, 1, 2, 3};
    map.Pill(2) = {20, 30, 4, 5, 6};
    map.Bases.SetCount(2);
    map.Base(0) = {100, 101, 255, 90, 40, 30};
    map.Base(1) = {0, 255, 7, 8, 9, 10};
    map.Starts.SetCount(1);
    map.Start(0) = {128, 129, 15};
    return map;
}
