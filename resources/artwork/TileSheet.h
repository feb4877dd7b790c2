#pragma once

#include <QImage>
#include <QPoint>

constexpr int TileSheetSize = 257;
constexpr int TileCount = 256;
constexpr int GrassTile = 96;
constexpr int BaseTile = 176;
// Pill tiles run from PillTile (no armour) to PillTile + FullArmour.
constexpr int PillTile = 192;

// Top-left pixel of tile t; row 0 and column 0 of the sheet are a black border.
QPoint TileOrigin(int tile);

// The 257 x 257 sheet of every terrain and object tile, opaque.
QImage DrawTileSheet();
