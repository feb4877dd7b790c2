#pragma once

#include <QImage>
#include <QRect>

class QPainter;
class TMap;

// The three pictures a cell is drawn from.
struct TMapPictures {
    QImage Tiles;    // 257 x 257 tile sheet
    QImage Mine;     // 16 x 16, black with the yellow mark
    QImage MineMask; // 16 x 16, white with the mark black
};

// The pictures built into the program.
TMapPictures LoadMapPictures();

// Draws cell (x, y) of the map into rect: terrain tile, mine mark, object,
// then inversion when selected. Works on any raster QPainter.
void DrawCell(QPainter& painter, const TMap& map, int x, int y, const QRect& rect, bool selected,
              const TMapPictures& pictures);
