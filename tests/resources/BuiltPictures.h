#pragma once

#include <QImage>

// A picture built into the program, by its name.
QImage Picture(const char* name);

// Tile `tile` of the tile sheet, 16 x 16.
QImage Tile(const QImage& sheet, int tile);
