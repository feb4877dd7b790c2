/*
 * Colours the grass, crater and rubble tiles. Grass and crater are worked out per pixel from
 * position and noise; rubble paints earth first and then sets stones over it. Other tiles use the
 * grass function as their background, so changing it changes them too.
 */
#include <cmath>

#include "Palette.h"
#include "Pixels.h"
#include "TileArt.h"

namespace {

// Stones of the rubble tile: position, width, height.
struct TStone {
    int X, Y, W, H;
};
constexpr TStone RubbleStones[] = {
    {1, 1, 3, 2}, {7, 0, 2, 2}, {11, 2, 4, 3}, {3, 5, 2, 2}, {6, 6, 4, 3}, {0, 10, 3, 3},
    {13, 8, 2, 2}, {5, 12, 3, 2}, {10, 11, 4, 3}, {2, 15, 2, 1}, {9, 4, 1, 1}, {14, 14, 2, 2},
};

QRgb EarthAt(int x, int y)
{
    const int n = Noise(x, y, 7);
    return n < 60 ? Palette::EarthDark : n > 200 ? Shade(Palette::Earth, 16) : Palette::Earth;
}

} // namespace

QRgb GrassAt(int x, int y)
{
    // Short dark strokes with a light tip read as tufts rather than noise.
    if (Noise(x, y, 1) < 22)
        return Palette::GrassDark;
    // The same noise read one row down: a pixel is light when the one below it is dark.
    if (Noise(x, y + 1, 1) < 22)
        return Palette::GrassLight;
    return Noise(x, y, 2) < 50 ? Shade(Palette::Grass, -8) : Palette::Grass;
}

void DrawGrassTile(TTile& tile) { tile.Paint(GrassAt); }

void DrawCraterTile(TTile& tile)
{
    tile.Paint([](int x, int y) {
        const double dx = x - 7.5, dy = y - 7.5;
        // Pixel (5, 5) is 3.54 from the middle with offsets summing to -5, so it is dark floor;
        // (4, 5), at 4.30, is bright rim.
        const double distance = std::hypot(dx, dy);
        // Lit from the upper left: the rim catches light there, the far inner wall too.
        if (distance < 3.6)
            return dx + dy > 2.5 ? Palette::Earth : Palette::EarthDark;
        if (distance < 4.6)
            return dx + dy < -1.5 ? Shade(Palette::Earth, 40) : Palette::Earth;
        if (distance < 6.6)
            return Noise(x, y, 3) < 90 ? Palette::Earth : GrassAt(x, y);
        return GrassAt(x, y);
    });
}

void DrawRubbleTile(TTile& tile)
{
    tile.Paint(EarthAt);
    for (const TStone& stone : RubbleStones)
        for (int y = 0; y < stone.H; ++y)
            for (int x = 0; x < stone.W; ++x) {
                const bool lit = x == 0 || y == 0;
                const bool shaded = x == stone.W - 1 || y == stone.H - 1;
                // A pixel on both kinds of edge is plain. A 3 x 2 stone has a top row of light,
                // light, plain and a lower one of plain, dark, dark.
                const QRgb colour = lit && !shaded ? Palette::StoneLight : shaded && !lit ? Palette::StoneDark
                                                                                           : Palette::Stone;
                tile.Set(stone.X + x, stone.Y + y, colour);
            }
}
