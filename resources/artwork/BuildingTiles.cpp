#include <algorithm>

#include "Palette.h"
#include "Pixels.h"
#include "TileArt.h"
#include "TileShape.h"

namespace {

constexpr double BuildingMargin = 2;

// Courses four pixels high, bricks eight long, every other course shifted by half a brick.
QRgb BrickAt(int x, int y)
{
    const int course = (y & 15) / 4;
    if ((y & 3) == 3)
        return Palette::Mortar;
    if (((x & 15) + course % 2 * 4) % 8 == 7)
        return Palette::Mortar;
    return Noise(x, y, 6) < 40 ? Shade(Palette::Brick, -10) : Palette::Brick;
}

// The damage tile: a building knocked down to scorched debris, with a few
// stretches of wall still standing.
struct TWallStump {
    int X, Y, W, H;
};
constexpr TWallStump WallStumps[] = {{0, 0, 6, 3}, {11, 0, 5, 5}, {0, 9, 3, 7}, {9, 12, 7, 4}, {6, 7, 3, 2}};

// Beyond the tile's edge a stump runs on into the neighbouring building.
bool StumpAt(int x, int y)
{
    x = std::clamp(x, 0, 15);
    y = std::clamp(y, 0, 15);
    for (const TWallStump& stump : WallStumps)
        if (x >= stump.X && x < stump.X + stump.W && y >= stump.Y && y < stump.Y + stump.H)
            return true;
    return false;
}

QRgb DebrisAt(int x, int y)
{
    const int n = Noise(x, y, 9);
    if (n < 110)
        return Palette::Soot;
    if (n < 170)
        return Palette::StoneDark;
    return n < 210 ? Palette::Stone : Palette::Mortar;
}

// Some pixels along a stump's edge are knocked off.
bool StandingAt(int x, int y)
{
    if (!StumpAt(x, y))
        return false;
    const bool edge = !(StumpAt(x - 1, y) && StumpAt(x + 1, y) && StumpAt(x, y - 1) && StumpAt(x, y + 1));
    return !(edge && Noise(x, y, 8) < 80);
}

} // namespace

void DrawBuildingTile(TTile& tile, int joinedSides, int filledCorners)
{
    const TTileShape shape(joinedSides, AllCorners & ~filledCorners, 0.0);
    const auto inside = [&](int x, int y) { return shape.Covers(x, y, BuildingMargin); };
    tile.Paint([&](int x, int y) {
        if (!inside(x, y))
            return inside(x - 1, y - 1) || inside(x, y - 1) || inside(x - 1, y) ? Palette::GrassShadow
                                                                                : GrassAt(x, y);
        // Lit from the upper left: a bright top and left wall edge, a dark bottom and right one.
        if (!inside(x + 1, y) || !inside(x, y + 1))
            return Palette::WallDark;
        if (!inside(x - 1, y) || !inside(x, y - 1))
            return Palette::WallLight;
        return BrickAt(x, y);
    });
}

void DrawDamageTile(TTile& tile)
{
    tile.Paint([](int x, int y) {
        if (!StandingAt(x, y))
            return DebrisAt(x, y);
        if (!StumpAt(x, y + 1) || !StumpAt(x + 1, y))
            return Palette::WallDark;
        if (!StumpAt(x, y - 1) || !StumpAt(x - 1, y))
            return Palette::WallLight;
        return BrickAt(x, y);
    });
}
