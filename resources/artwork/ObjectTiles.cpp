#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "Pixels.h"
#include "TileArt.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

int SquareRing(int x, int y) { return std::min(std::min(x, y), std::min(15 - x, 15 - y)); }

} // namespace

void DrawBaseTile(TTile& tile)
{
    // A square pad in rings from the edge inwards, lit from the upper left.
    tile.Paint([](int x, int y) {
        const int ring = SquareRing(x, y);
        const bool upperLeft = x + y < 15;
        switch (ring) {
        case 0: return Palette::Black;
        case 1: return upperLeft ? Palette::StoneLight : Palette::ConcreteDark;
        case 2:
        case 3: return (x == 3 || x == 12) && (y == 3 || y == 12) ? Palette::ConcreteDark : Palette::Concrete;
        case 4: return Palette::BaseFrame;
        case 5: return upperLeft ? Palette::BaseLamp : Palette::BaseLampShade;
        default: return ring == 6 ? Palette::BaseCore : Palette::White;
        }
    });
}

void DrawPill(TTile& tile, int armour)
{
    // The rim always shows; the armour fills the disc clockwise from the top,
    // a fifteenth of a turn for each point.
    const double filledTurn = std::min(armour, FullArmour) / double(FullArmour) * 2 * Pi;
    for (int y = 0; y < TTile::Size; ++y)
        for (int x = 0; x < TTile::Size; ++x) {
            const double dx = x - 7.5, dy = y - 7.5;
            const double distance = std::hypot(dx, dy);
            if (distance > 6.7)
                continue;
            if (distance > 5.6) {
                tile.Set(x, y, armour > 0 ? Palette::PillRim : Palette::PillFaint);
                continue;
            }
            double turn = std::atan2(dx, -dy);
            if (turn < 0)
                turn += 2 * Pi;
            if (turn < filledTurn)
                tile.Set(x, y, dx + dy < -3 ? Palette::PillArmourLight : Palette::PillArmour);
        }
}

void DrawPillTile(TTile& tile, int armour)
{
    DrawGrassTile(tile);
    DrawPill(tile, armour);
}
