#include "Palette.h"
#include "Pixels.h"
#include "TileArt.h"
#include "TileShape.h"

namespace {

// From the tile edge inwards: grass, a kerb, then the road surface.
constexpr double RoadMargin = 2;
constexpr double SurfaceMargin = 3;
constexpr double CornerRadius = 2.5;
// How far a landing stage reaches in from the water.
constexpr int StageDepth = 3;

// Dashes along the middle of each arm, four on and four off, so they carry on
// from one tile into the next.
bool CentreLineAt(int x, int y, int sides)
{
    const bool vertical = (x == 7 || x == 8) && (sides & (y < 8 ? Above : Below));
    const bool horizontal = (y == 7 || y == 8) && (sides & (x < 8 ? Left : Right));
    return (vertical && (y & 7) >= 2 && (y & 7) <= 5) || (horizontal && (x & 7) >= 2 && (x & 7) <= 5);
}

int DistanceToEdge(int side, int x, int y)
{
    switch (side) {
    case Above: return y;
    case Right: return 15 - x;
    case Below: return 15 - y;
    default: return x;
    }
}

QRgb AsphaltAt(int x, int y) { return Noise(x, y, 10) < 50 ? Shade(Palette::Asphalt, -10) : Palette::Asphalt; }

QRgb RoadAt(const TTileShape& shape, int x, int y, int dashedSides)
{
    const double depth = shape.Depth(x, y);
    if (depth < RoadMargin)
        return GrassAt(x, y);
    if (depth < SurfaceMargin)
        return Palette::Kerb;
    return CentreLineAt(x, y, dashedSides) ? Palette::RoadLine : AsphaltAt(x, y);
}

// Along a bridge's edge the railing spans only the water: where a river's bank
// would meet the bridge, the road's kerb runs on instead.
QRgb RailAt(int along)
{
    if (along < RiverBankWidth || along >= TTile::Size - RiverBankWidth)
        return Palette::Kerb;
    // Posts stand at both ends and every third pixel between.
    return (along - RiverBankWidth) % 3 == 0 ? Palette::RailingPost : Palette::Railing;
}

} // namespace

void DrawRoadTile(TTile& tile, int roadSides, bool filledCorners)
{
    // A wide road (filled corners) is an open surface with no centre line.
    const TTileShape shape(roadSides, filledCorners ? 0 : AllCorners, CornerRadius);
    const int dashedSides = filledCorners ? 0 : roadSides;
    tile.Paint([&](int x, int y) { return RoadAt(shape, x, y, dashedSides); });
}

void DrawLandingTile(TTile& tile, int roadSides, int waterSides)
{
    // The asphalt runs to every side that is not water, so that whatever road
    // lies there joins it. Only between two road sides is the corner known to
    // need a kerb.
    const TTileShape shape(AllSides, FlankedCorners(roadSides), CornerRadius);
    tile.Paint([&](int x, int y) {
        int nearest = TTile::Size, along = 0;
        for (int side : {Above, Right, Below, Left})
            if ((waterSides & side) && DistanceToEdge(side, x, y) < nearest) {
                nearest = DistanceToEdge(side, x, y);
                along = side == Above || side == Below ? x : y;
            }
        if (nearest >= StageDepth)
            return RoadAt(shape, x, y, 0);
        // Boards along the water on a row of piles.
        return nearest == 1 || (nearest == 0 && along % 4 == 1) ? Palette::PlankGap : Palette::Plank;
    });
}

void DrawBridgeTile(TTile& tile, int roadSides)
{
    // Water runs on under the deck from both sides, so no bank shows beside it.
    tile.Paint(RiverWaterAt);
    const TTileShape deck(roadSides, AllCorners, 0.0);
    const bool horizontal = roadSides & Right;
    for (int y = 0; y < TTile::Size; ++y)
        for (int x = 0; x < TTile::Size; ++x) {
            const double depth = deck.Depth(x, y);
            if (depth >= SurfaceMargin)
                tile.Set(x, y, CentreLineAt(x, y, roadSides) ? Palette::RoadLine : AsphaltAt(x, y));
            else if (depth >= RoadMargin)
                tile.Set(x, y, RailAt(horizontal ? x : y));
            else if (deck.Covers(x - 1, y - 1, RoadMargin))
                tile.Set(x, y, Shade(tile.At(x, y), -50));
        }
}
