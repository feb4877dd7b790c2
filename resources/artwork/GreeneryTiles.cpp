#include <cmath>
#include <optional>

#include "Palette.h"
#include "Pixels.h"
#include "TileArt.h"
#include "TileShape.h"

namespace {

// The marsh's ragged edge, further in than the water's banks.
constexpr TEdgeWobble MarshWobble = {{
    {0, 1, 1, 0, 0, 1, 2, 1, 0, 0, 1, 1, 0, 1, 1, 0},
    {0, 0, 1, 2, 1, 0, 0, 1, 1, 0, 0, 1, 2, 1, 0, 0},
    {0, 1, 0, 0, 1, 2, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0},
    {0, 0, 1, 1, 0, 0, 1, 2, 1, 0, 0, 0, 1, 1, 0, 0},
}};

// Tree crowns of a tile, each repeated in every tile so a forest runs on without
// seams; uneven sizes and spacing keep the canopy from falling into rows.
struct TCrown {
    int X, Y;
    double Radius;
};
constexpr TCrown Crowns[] = {
    {2, 2, 3.6}, {9, 1, 3.4}, {14, 5, 3.6}, {5, 7, 3.8}, {11, 9, 3.6}, {1, 12, 3.5}, {7, 13, 3.6}, {14, 14, 3.4},
};

// Pixel offset of the front-most crown reaching (x, y), grown by the given
// amount, from its centre; only crowns whose centre lies inside the shape count.
struct TCrownHit {
    int Dx, Dy;
    double Radius;
};

std::optional<TCrownHit> CrownAt(const TTileShape& shape, int x, int y, double grow = 0)
{
    std::optional<TCrownHit> hit;
    int frontY = -100;
    for (int tileY = -16; tileY <= 16; tileY += 16)
        for (int tileX = -16; tileX <= 16; tileX += 16)
            for (const TCrown& crown : Crowns) {
                const int cx = crown.X + tileX, cy = crown.Y + tileY;
                if (cy <= frontY || std::hypot(x - cx, y - cy) > crown.Radius + grow)
                    continue;
                if (!shape.Covers(cx, cy, crown.Radius - 0.5))
                    continue;
                frontY = cy;
                hit = TCrownHit{x - cx, y - cy, crown.Radius};
            }
    return hit;
}

// Lit from the upper left: a bright patch there, a dark rim on the far side.
QRgb CrownColour(const TCrownHit& hit)
{
    if (std::hypot(hit.Dx + 1.2, hit.Dy + 1.2) < 1.5)
        return Palette::CanopyLight;
    if (std::hypot(hit.Dx, hit.Dy) > hit.Radius - 1 && hit.Dx + hit.Dy > 0)
        return Palette::CanopyDark;
    return Palette::Canopy;
}

// Standing water of the marsh: a row Width long over a shorter one below it.
struct TPool {
    int X, Y, Width;
};
constexpr TPool Pools[] = {{2, 3, 6}, {9, 8, 5}, {3, 12, 4}, {12, 14, 4}};

// Reed tufts: three stalks fanning out from a root.
struct TTuft {
    int X, Y;
};
constexpr TTuft Tufts[] = {{12, 4}, {6, 9}, {2, 7}, {9, 14}};

bool TuftAt(int x, int y)
{
    for (const TTuft& tuft : Tufts) {
        const int dx = x - tuft.X, dy = y - tuft.Y;
        if ((dy == 0 && dx == 0) || (dy == -1 && dx >= -1 && dx <= 1) || (dy == -2 && (dx == -2 || dx == 0 || dx == 2)))
            return true;
    }
    return false;
}

QRgb MarshAt(int x, int y)
{
    x &= 15;
    y &= 15;
    for (const TPool& pool : Pools) {
        const int along = x - pool.X;
        if (y == pool.Y && along >= 0 && along < pool.Width)
            return along == 1 || along == 2 ? Palette::MarshPoolLight : Palette::MarshPool;
        if (y == pool.Y + 1 && along >= 1 && along < pool.Width - 1)
            return Palette::MarshPool;
    }
    if (TuftAt(x, y))
        return Palette::Reed;
    return Noise(x, y, 5) < 36 ? Palette::MarshDark : Palette::Marsh;
}

} // namespace

void DrawForestTile(TTile& tile, int joinedSides)
{
    const TTileShape shape(joinedSides, 0, 0.0);
    tile.Paint([&](int x, int y) {
        if (const auto crown = CrownAt(shape, x, y))
            return CrownColour(*crown);
        // Between the crowns the wood's floor shows; it also rings the wood's edge.
        return CrownAt(shape, x, y, 1.2) ? Palette::ForestFloor : GrassAt(x, y);
    });
}

void DrawSwampTile(TTile& tile, int joinedSides)
{
    const TTileShape shape(joinedSides, 0, 4.0, &MarshWobble);
    tile.Paint([&](int x, int y) {
        const double depth = shape.Depth(x, y);
        if (depth < 1)
            return GrassAt(x, y);
        if (depth < 2)
            return Palette::MarshDark;
        return MarshAt(x, y);
    });
}
