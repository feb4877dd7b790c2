#include "TileSheet.h"

#include "Palette.h"
#include "Pixels.h"
#include "TileArt.h"
#include "TileShape.h"

namespace {

// Tiles 112 to 127: buildings joined on two adjacent or three sides, with the
// corners whose diagonal neighbour is building too.
struct TBuildingJoin {
    int Sides, Corners;
};
constexpr TBuildingJoin CornerBuildings[16] = {
    {3, 1}, {7, 1}, {7, 2}, {7, 3}, {6, 2}, {14, 2}, {14, 4}, {14, 6},
    {9, 8}, {13, 4}, {13, 8}, {13, 12}, {12, 4}, {11, 8}, {11, 1}, {11, 9},
};

constexpr int RubbleTile = 104;
constexpr int DamageTile = 128;
constexpr int IslandLandingTile = 189;
constexpr int HorizontalBridgeTile = 190;
constexpr int VerticalBridgeTile = 191;

// The row of grass, rubble and wide roads: the road mask sits in the low bits,
// and only masks that flank a corner can have one filled.
void DrawWideRoadRow(TTile& tile, int tileIndex)
{
    const int roadSides = tileIndex - GrassTile;
    if (tileIndex == RubbleTile)
        DrawRubbleTile(tile);
    else if (FlankedCorners(roadSides))
        DrawRoadTile(tile, roadSides, true);
    else
        DrawGrassTile(tile);
}

// Tiles 176 to 191: the base, then roads meeting water. A road ending at water
// runs on through the tile to a landing stage on the water opposite each road side.
void DrawWaterRoadRow(TTile& tile, int tileIndex)
{
    const int roadSides = tileIndex - BaseTile;
    if (tileIndex == BaseTile)
        DrawBaseTile(tile);
    else if (tileIndex == IslandLandingTile)
        DrawLandingTile(tile, 0, AllSides);
    else if (tileIndex == HorizontalBridgeTile)
        DrawBridgeTile(tile, Left | Right);
    else if (tileIndex == VerticalBridgeTile)
        DrawBridgeTile(tile, Above | Below);
    else
        DrawLandingTile(tile, roadSides, OppositeSides(roadSides));
}

// Tiles the picker never chooses look like their row's chosen tile (crater,
// grass, boat), or are drawn from their mask like their neighbours; those past
// the pills show a full pill, for pills read with more armour than the editor gives.
void DrawTile(TTile& tile, int tileIndex)
{
    const int column = tileIndex % 16;
    switch (tileIndex / 16) {
    case 0: DrawBuildingTile(tile, column, 0); break;
    case 1: DrawRiverTile(tile, column); break;
    case 2: DrawSwampTile(tile, column); break;
    case 3: DrawCraterTile(tile); break;
    case 4: DrawRoadTile(tile, column, false); break;
    case 5: DrawForestTile(tile, column); break;
    case 6: DrawWideRoadRow(tile, tileIndex); break;
    case 7: DrawBuildingTile(tile, CornerBuildings[column].Sides, CornerBuildings[column].Corners); break;
    case 8: // damage, then buildings joined all round with the column's corners filled
        if (tileIndex == DamageTile)
            DrawDamageTile(tile);
        else
            DrawBuildingTile(tile, AllSides, column);
        break;
    case 9: DrawBoatTile(tile); break;
    case 10: DrawDeepSeaTile(tile, column); break;
    case 11: DrawWaterRoadRow(tile, tileIndex); break;
    case 12: DrawPillTile(tile, column); break;
    default: DrawPillTile(tile, FullArmour); break;
    }
}

} // namespace

QPoint TileOrigin(int tile) { return {1 + 16 * (tile % 16), 1 + 16 * (tile / 16)}; }

QImage DrawTileSheet()
{
    QImage sheet(TileSheetSize, TileSheetSize, QImage::Format_RGB32);
    sheet.fill(Palette::Black);
    for (int tileIndex = 0; tileIndex < TileCount; ++tileIndex) {
        TTile tile(sheet, TileOrigin(tileIndex));
        DrawTile(tile, tileIndex);
    }
    return sheet;
}
