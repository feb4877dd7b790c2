#pragma once

#include <QImage>

#include "MapPictures.h"

// Pictures whose every pixel tells where it came from, so drawings can be
// checked pixel by pixel without the program's artwork.

// Pixel (u, v) of tile T: red T, green 16u + v, blue 0x80. No tile pixel is
// blue or yellow, inverted or not.
QRgb TilePixel(int tile, int u, int v);
// Column 0 and row 0 of the sheet, which belong to no tile.
constexpr QRgb SheetBorder = qRgb(1, 2, 3);

constexpr QRgb MarkYellow = qRgb(255, 255, 0);
constexpr QRgb ArrowBlue = qRgb(0, 0, 255);
constexpr QRgb GridGrey = qRgb(192, 192, 192);

// One of the 25 pixels of the mine mark.
bool IsMarkPixel(int u, int v);

QImage SyntheticSheet();
TMapPictures SyntheticPictures();

// R, G and B each 255 minus their value.
QRgb Inverted(QRgb colour);
