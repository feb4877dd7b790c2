#include "Map.h"

namespace {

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

int CodeAt(const TMap& map, int x, int y)
{
    if (x < 0 || x >= MapSize || y < 0 || y >= MapSize)
        return DeepSea;
    return map.Cells[x][y];
}

bool InSet(int code, TTerrainSet set)
{
    return code < 32 && (static_cast<uint32_t>(set) >> code & 1u);
}

bool InSetAt(const TMap& map, int x, int y, TTerrainSet set) { return InSet(CodeAt(map, x, y), set); }

// Orthogonal neighbours in weight order: above, right, below, left.
constexpr int SideDx[4] = {0, 1, 0, -1};
constexpr int SideDy[4] = {-1, 0, 1, 0};

int OppositeSide(int side) { return (side + 2) % 4; }

// Weights: above 1, right 2, below 4, left 8. Cells beyond the grid count as Deep Sea.
int NeighbourMask(const TMap& map, int x, int y, TTerrainSet set)
{
    int mask = 0;
    for (int side = 0; side < 4; ++side)
        if (InSetAt(map, x + SideDx[side], y + SideDy[side], set))
            mask |= 1 << side;
    return mask;
}

// Weights: upper right 1, lower right 2, lower left 4, upper left 8; a corner
// counts when its diagonal cell and both flanking neighbours are in the set.
// sides is the cell's NeighbourMask for the same set.
int CornerMask(const TMap& map, int x, int y, TTerrainSet set, int sides)
{
    int mask = 0;
    // Corner k lies between side k and the next side in the cycle.
    for (int corner = 0; corner < 4; ++corner) {
        const int next = (corner + 1) % 4;
        const bool flanked = (sides >> corner & 1) && (sides >> next & 1);
        const int dx = SideDx[corner] + SideDx[next];
        const int dy = SideDy[corner] + SideDy[next];
        if (flanked && InSetAt(map, x + dx, y + dy, set))
            mask |= 1 << corner;
    }
    return mask;
}

int RoadTile(const TMap& map, int x, int y)
{
    const int water = NeighbourMask(map, x, y, TTerrainSet::Water);
    const int road = NeighbourMask(map, x, y, TTerrainSet::Road);
    if (water == 15)
        return 189;
    if (water == 10 && (road == 1 || road == 4 || road == 5))
        return 191;
    if (water == 5 && (road == 2 || road == 8 || road == 10))
        return 190;
    if (water != 0) {
        int endings = 0;
        for (int side = 0; side < 4; ++side)
            if ((road >> side & 1) && (water >> OppositeSide(side) & 1))
                endings |= 1 << side;
        if (endings > 0)
            return 176 + endings;
    }
    return (CornerMask(map, x, y, TTerrainSet::Road, road) == 0 ? 64 : 96) + road;
}

int BuildingTile(const TMap& map, int x, int y)
{
    const int sides = NeighbourMask(map, x, y, TTerrainSet::Building);
    const int corners = CornerMask(map, x, y, TTerrainSet::Building, sides);
    if (corners == 0)
        return sides;
    switch (sides) {
    case 3: return 112;
    case 6: return 116;
    case 7: return 112 + corners;
    case 9: return 120;
    case 12: return 124;
    case 13: return 120 + corners / 4;
    case 14: return 116 + corners / 2;
    case 15: return 128 + corners;
    default: return corners == 1 ? 126 : corners == 8 ? 125 : 127;
    }
}

} // namespace

int TMap::TileIndex(int x, int y) const
{
    switch (Cells[x][y]) {
    case Building: return BuildingTile(*this, x, y);
    case River: return 16 + NeighbourMask(*this, x, y, TTerrainSet::RiverBank);
    case Swamp:
    case MinedSwamp: return 32 + NeighbourMask(*this, x, y, TTerrainSet::Swamp);
    case Crater:
    case MinedCrater: return 63;
    case Road:
    case MinedRoad: return RoadTile(*this, x, y);
    case Forest:
    case MinedForest: return 80 + NeighbourMask(*this, x, y, TTerrainSet::Forest);
    case Rubble:
    case MinedRubble: return 104;
    case Grass:
    case MinedGrass: return 96;
    case Damage: return 128;
    case Boat: return 144;
    case DeepSea: return 160 + NeighbourMask(*this, x, y, TTerrainSet::DeepSea);
    default: return 176;
    }
}
