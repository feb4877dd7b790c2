/*
 * Builds maps in memory from arithmetic alone, so the same arguments give the same map in every
 * run. Both builders draw the terrain from one linear congruential sequence, where each cell takes
 * the next number, so the order of the loops is part of the result. They then size the three
 * object lists with SetCount before filling the entries by index.
 */
#include "BenchMaps.h"

TMap MixedBenchMap(int objectCount)
{
    TMap map;
    unsigned seed = 12345;
    for (int x = EditableMin; x <= EditableMax; ++x)
        for (int y = EditableMin; y <= EditableMax; ++y) {
            seed = seed * 1103515245u + 12345u;
            map.Cells[x][y] = static_cast<uint8_t>((seed >> 16) % DeepSea);
        }
    map.Pills.SetCount(objectCount);
    map.Bases.SetCount(objectCount);
    map.Starts.SetCount(objectCount);
    for (int i = 0; i < objectCount; ++i) {
        // Neither 37 nor 11 shares a factor with 235, so neither coordinate repeats before object
        // 235. Object 7 has 259 % 235 = 24, so it stands at EditableMin + 24.
        const auto x = static_cast<uint8_t>(EditableMin + (i * 37) % 235);
        const auto y = static_cast<uint8_t>(EditableMin + (i * 11) % 235);
        const auto variant = static_cast<uint8_t>(i % 16);
        map.Pill(i) = TPillInfo{x, y, 0, variant, 0};
        map.Base(i) = TBaseInfo{static_cast<uint8_t>(x + 1), y, 0, 0, 0, 0};
        map.Start(i) = TStartInfo{x, static_cast<uint8_t>(y + 1), variant};
    }
    return map;
}

TMap IslandBenchMap(unsigned seed)
{
    TMap map;
    // Taken before the loops advance the seed: seed 45 gives 70 + 5 = 75 wide and 60 + 2 = 62
    // high.
    const int width = 70 + int(seed % 20), height = 60 + int(seed / 20 % 20);
    const int left = 128 - width / 2, top = 128 - height / 2;
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y) {
            seed = seed * 1103515245u + 12345u;
            // Runs of like terrain, as maps are drawn, rather than noise.
            const bool road = (x - left) % 12 == 0 || (y - top) % 10 == 0;
            map.Cells[x][y] = road ? Road : static_cast<uint8_t>(((seed >> 24) % 4 == 0 ? Forest : Grass));
        }
    map.Pills.SetCount(16);
    map.Bases.SetCount(16);
    map.Starts.SetCount(16);
    for (int i = 0; i < 16; ++i) {
        const auto x = static_cast<uint8_t>(left + 4 + (i % 4) * (width / 4));
        const auto y = static_cast<uint8_t>(top + 4 + (i / 4) * (height / 4));
        map.Pill(i) = TPillInfo{x, y, 0, 15, 0};
        map.Base(i) = TBaseInfo{static_cast<uint8_t>(x + 2), y, 255, 90, 40, 40};
        map.Start(i) = TStartInfo{static_cast<uint8_t>(left - 3), static_cast<uint8_t>(y), uint8_t(i)};
    }
    return map;
}
