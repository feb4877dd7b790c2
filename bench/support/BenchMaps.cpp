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
        const auto x = static_cast<uint8_t>(EditableMin + (i * 37) % 235);
        const auto y = static_cast<uint8_t>(EditableMin + (i * 11) % 235);
        const auto variant = static_cast<uint8_t>(i % 16);
        map.Pill(i) = TPillInfo{x, y, 0, variant, 0};
        map.Base(i) = TBaseInfo{static_cast<uint8_t>(x + 1), y, 0, 0, 0, 0};
        map.Start(i) = TStartInfo{x, static_cast<uint8_t>(y + 1), variant};
    }
    return map;
}
