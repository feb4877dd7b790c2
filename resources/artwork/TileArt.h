#pragma once

#include <QRgb>

class TTile;

// Painters for the tile families. Masks carry the tile picker's weights
// (see TileShape.h); joined sides are those where the neighbour belongs to the
// same family, so the picture runs on to that edge.

// Ground that shows around the features of other tiles; matches the grass tile.
QRgb GrassAt(int x, int y);
QRgb RiverWaterAt(int x, int y);
// How far a river's bank reaches in from an open side where its edge does not wander.
constexpr int RiverBankWidth = 3;

void DrawGrassTile(TTile& tile);
void DrawCraterTile(TTile& tile);
void DrawRubbleTile(TTile& tile);

void DrawRiverTile(TTile& tile, int joinedSides);
void DrawDeepSeaTile(TTile& tile, int joinedSides);
void DrawBoatTile(TTile& tile);

void DrawSwampTile(TTile& tile, int joinedSides);
void DrawForestTile(TTile& tile, int joinedSides);

// filledCorners: the corners where the diagonal neighbour is building too.
void DrawBuildingTile(TTile& tile, int joinedSides, int filledCorners);
void DrawDamageTile(TTile& tile);

// With filled corners the road covers every corner its sides flank (a wide road).
void DrawRoadTile(TTile& tile, int roadSides, bool filledCorners);
// A road that ends at a landing stage on each of waterSides; roadSides are
// the sides known to carry road.
void DrawLandingTile(TTile& tile, int roadSides, int waterSides);
// A bridge carrying the road across water that runs between the other two sides.
void DrawBridgeTile(TTile& tile, int roadSides);

void DrawBaseTile(TTile& tile);
constexpr int FullArmour = 15;

// The pill alone, over whatever the tile holds; the tile puts it on grass.
void DrawPill(TTile& tile, int armour);
void DrawPillTile(TTile& tile, int armour);
