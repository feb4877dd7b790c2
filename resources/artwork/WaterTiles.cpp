#include "Palette.h"
#include "PixelArt.h"
#include "Pixels.h"
#include "TileArt.h"
#include "TileShape.h"

namespace {

// How far the bank wanders in from each open side.
constexpr TEdgeWobble ShoreWobble = {{
    {0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0},
    {0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0},
    {0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0},
    {0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0},
}};

// Short light strokes, two to a tile row, staggered from row to row.
bool RippleAt(int x, int y)
{
    const int row = y & 15;
    if (row % 4 != 1)
        return false;
    const int start = (row * 5 + 2) & 15;
    const int offset = ((x & 15) - start + 16) & 15;
    return offset < 3 || (offset >= 8 && offset < 10);
}

} // namespace

QRgb RiverWaterAt(int x, int y) { return RippleAt(x, y) ? Palette::RiverRipple : Palette::RiverWater; }

void DrawRiverTile(TTile& tile, int joinedSides)
{
    const TTileShape shape(joinedSides, 0, 5.0, &ShoreWobble);
    tile.Paint([&](int x, int y) {
        const double depth = shape.Depth(x, y);
        if (depth < 1)
            return GrassAt(x, y);
        if (depth < 2)
            return Palette::Mud;
        if (depth < RiverBankWidth)
            return Palette::MudDark;
        return RiverWaterAt(x, y);
    });
}

void DrawDeepSeaTile(TTile& tile, int joinedSides)
{
    // Beyond an open side may lie land or a river's mouth; surf reads right
    // against both, where a beach would show a line of sand across the river.
    const TTileShape shape(joinedSides, 0, 4.0, &ShoreWobble);
    tile.Paint([&](int x, int y) {
        const double depth = shape.Depth(x, y);
        if (depth < 0)
            return Palette::Surf;
        if (depth < 1)
            return Noise(x, y, 4) < 200 ? Palette::Foam : Palette::Surf;
        // The surf thins out seawards.
        const int surfChance = depth < 2 ? 140 : depth < 3.5 ? 60 : 0;
        if (Noise(x, y, 5) < surfChance)
            return Palette::Surf;
        // Waves sit on the same lattice as the river's ripples, fewer of them.
        return RippleAt(x, y) && (y & 15) % 8 == 1 ? Palette::DeepSeaWave : Palette::DeepSea;
    });
}

void DrawBoatTile(TTile& tile)
{
    tile.Paint(RiverWaterAt);
    tile.Overlay(PixelArt(
        {
            "................",
            ".......hh.......",
            "......hddh......",
            "......hddh......",
            ".....hddddh.....",
            ".....hddddh.....",
            "....hddddddh....",
            "....hdccccdh....",
            "....hdcwwcdh....",
            "....hdccccdh....",
            "....hddddddh....",
            "....hddddddh....",
            "....hddddddh....",
            ".....hhhhhh.....",
            "....f......f....",
            "...f........f...",
        },
        {{'h', Palette::Hull}, {'d', Palette::Deck}, {'c', Palette::Soot},
         {'w', Palette::Concrete}, {'f', Palette::Foam}}));
}
