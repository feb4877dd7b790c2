#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "BuiltPictures.h"

namespace {

constexpr int Above = 1, Right = 2, Below = 4, Left = 8;
constexpr int OpenSea = 175, OpenRiver = 31, WideCrossroads = 111, GrassTile = 96;

using TColour = std::array<double, 3>;

// Each sRGB channel averaged over the tile.
TColour MeanColour(const QImage& tile)
{
    TColour sum{};
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb pixel = tile.pixel(x, y);
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
        }
    const double count = tile.width() * tile.height();
    return {sum[0] / count, sum[1] / count, sum[2] / count};
}

double Linear(double channel)
{
    const double c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG relative luminance.
double Luminance(const TColour& rgb)
{
    return 0.2126 * Linear(rgb[0]) + 0.7152 * Linear(rgb[1]) + 0.0722 * Linear(rgb[2]);
}

double ContrastRatio(const TColour& a, const TColour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIELAB under D65.
TColour Lab(const TColour& rgb)
{
    const double r = Linear(rgb[0]), g = Linear(rgb[1]), b = Linear(rgb[2]);
    const double xyz[3] = {
        (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047,
        0.2126729 * r + 0.7151522 * g + 0.0721750 * b,
        (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883,
    };
    double f[3];
    for (int i = 0; i < 3; ++i)
        f[i] = xyz[i] > 216.0 / 24389 ? std::cbrt(xyz[i]) : (24389.0 / 27 * xyz[i] + 16) / 116;
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

// CIE76 colour difference.
double DeltaE(const TColour& a, const TColour& b)
{
    const TColour la = Lab(a), lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

QSet<QRgb> ColoursOf(const QImage& tile)
{
    QSet<QRgb> colours;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            colours.insert(tile.pixel(x, y));
    return colours;
}

// Pixel `along` of a tile's edge on `side`, counted left to right or top to bottom.
QRgb EdgePixel(const QImage& tile, int side, int along)
{
    switch (side) {
    case Above: return tile.pixel(along, 0);
    case Right: return tile.pixel(15, along);
    case Below: return tile.pixel(along, 15);
    default: return tile.pixel(0, along);
    }
}

int OppositeSide(int side) { return side == Above ? Below : side == Below ? Above : side == Left ? Right : Left; }

TEST(TileArt, StartArrowStandsOutOnEveryDeepSeaTile)
{
    const QImage sheet = Picture("tiles");
    const TColour startBlue = {0, 0, 255};
    for (int tile = 160; tile <= OpenSea; ++tile)
        EXPECT_GE(ContrastRatio(startBlue, MeanColour(Tile(sheet, tile))), 2.0) << "deep sea tile " << tile;
}

TEST(TileArt, RiverAndDeepSeaDifferAtAGlance)
{
    const QImage sheet = Picture("tiles");
    EXPECT_GE(DeltaE(MeanColour(Tile(sheet, OpenRiver)), MeanColour(Tile(sheet, OpenSea))), 40.0);
}

struct TRoadJoin {
    const char* Scene;
    int Landing;    // a road ending at water
    int Side;       // the landing's side that faces the neighbour
    int Neighbour;  // the road tile beyond that side
};

// Wherever the neighbouring road reaches the shared edge with asphalt, the
// road ending at water carries it on, whatever lies beyond its other sides.
TEST(TileArt, RoadEndingAtWaterJoinsTheRoadBesideIt)
{
    const QImage sheet = Picture("tiles");
    const QSet<QRgb> asphalt = ColoursOf(Tile(sheet, WideCrossroads));
    // 176 + a road side: the road ends at water opposite that side;
    // 64 + road sides: an ordinary road, 96 + road sides: a wide one.
    const TRoadJoin joins[] = {
        {"T-junction at a bank", 176 + Above, Left, 64 + (Left | Right)},
        {"wide road meeting a bank", 176 + Above, Above, WideCrossroads},
        {"road along a bank", 176 + Above, Right, 176 + Above},
        {"two-lane road beside a river", 176 + Left, Left, 96 + (Above | Right | Below)},
        {"two-lane bridge", 176 + Below, Right, 176 + Below},
    };
    for (const TRoadJoin& join : joins) {
        const QImage landing = Tile(sheet, join.Landing), neighbour = Tile(sheet, join.Neighbour);
        int joined = 0;
        for (int along = 0; along < 16; ++along) {
            if (!asphalt.contains(EdgePixel(neighbour, OppositeSide(join.Side), along)))
                continue;
            ++joined;
            EXPECT_TRUE(asphalt.contains(EdgePixel(landing, join.Side, along))) << join.Scene << ", pixel " << along;
        }
        EXPECT_GT(joined, 0) << join.Scene << ": the neighbour shows no asphalt at the shared edge";
    }
}

struct TBridgeBank {
    int Bridge;
    int River;  // the river beside the bridge, open where its banks run
    int Road;   // the ordinary road running the bridge's way
    bool Horizontal;
};

// Where a river's bank meets the bridge, the deck looks just like the road:
// the railing only spans the water.
TEST(TileArt, BridgeRailingStopsAtTheRiverBank)
{
    const QImage sheet = Picture("tiles");
    const QSet<QRgb> water = ColoursOf(Tile(sheet, OpenRiver));
    const QSet<QRgb> grass = ColoursOf(Tile(sheet, GrassTile));
    const TBridgeBank bridges[] = {{190, 16 + (Above | Below), 64 + (Left | Right), true},
                                   {191, 16 + (Left | Right), 64 + (Above | Below), false}};
    for (const TBridgeBank& bridge : bridges) {
        const QImage deck = Tile(sheet, bridge.Bridge), river = Tile(sheet, bridge.River);
        const QImage road = Tile(sheet, bridge.Road);
        const int nearSide = bridge.Horizontal ? Above : Left, farSide = bridge.Horizontal ? Below : Right;
        int banks = 0;
        for (int along = 0; along < 16; ++along) {
            if (water.contains(EdgePixel(river, nearSide, along)) && water.contains(EdgePixel(river, farSide, along)))
                continue;
            ++banks;
            for (int across = 0; across < 16; ++across) {
                const int x = bridge.Horizontal ? along : across, y = bridge.Horizontal ? across : along;
                if (grass.contains(road.pixel(x, y)))
                    continue;
                EXPECT_EQ(deck.pixel(x, y), road.pixel(x, y)) << "bridge " << bridge.Bridge << " at " << x << ", " << y;
            }
        }
        EXPECT_GT(banks, 0) << "river tile " << bridge.River << " shows no bank";
    }
}

} // namespace
