#pragma once

#include <cstdint>

class TMap;

// Sets of terrain codes that the neighbour masks count.
enum class TTerrainSet : uint32_t {
    Building = (1u << 0) | (1u << 8),
    RiverBank = (1u << 0) | (1u << 1) | (1u << 4) | (1u << 9) | (1u << 12) | (1u << 16),
    Swamp = (1u << 2) | (1u << 10),
    Forest = (1u << 5) | (1u << 13),
    DeepSea = 1u << 16,
    Road = (1u << 4) | (1u << 12),
    Water = (1u << 1) | (1u << 9) | (1u << 16),
};

// Weights: above 1, right 2, below 4, left 8. Cells beyond the grid count as Deep Sea.
int NeighbourMask(const TMap& map, int x, int y, TTerrainSet set);
// Weights: upper right 1, lower right 2, lower left 4, upper left 8; a corner
// counts when its diagonal cell and both flanking neighbours are in the set.
int CornerMask(const TMap& map, int x, int y, TTerrainSet set);
int RoadTile(const TMap& map, int x, int y);
int BuildingTile(const TMap& map, int x, int y);
