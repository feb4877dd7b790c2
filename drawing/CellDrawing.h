#pragma once

#include <QImage>
#include <QRect>

#include "GridGeometry.h"
#include "MapPictures.h"

class QPainter;
class TMap;
class TObjectLookup;

// Whether cell (x, y) is drawn with the mine mark: a mined code, or any cell of the border band.
bool ShowsMineMark(const TMap& map, int x, int y);

// What cell (x, y) shows under any selection: one tile of the plain or the
// mined sheet, with the arrow of start Start over it (-1: none). A base or
// pill covers the whole cell, hiding the terrain, the mine mark and any start.
struct TCellLayers {
    int Tile;
    bool Mined;
    int Start;
};
TCellLayers CellLayers(const TMap& map, const TObjectLookup& objects, int x, int y);

// Draws cell (x, y) of the map into rect: terrain tile, mine mark, object,
// then inversion when selected, with the start arrow at zoomPercent. Works on
// any raster QPainter; touches no pixel outside rect.
void DrawCell(QPainter& painter, const TMap& map, int x, int y, const QRect& rect, bool selected,
              const TMapPictures& pictures, int zoomPercent = 100);

// Draws count cells from (firstX, y) rightwards into row, an RGB32 image one
// cell high, cell i at (i * pitch, 0), as DrawCell would; the pixels between
// them are left as they are. Cells inside selection (in cell coordinates) are
// drawn selected. The tiles are copied straight into the pixels and objects
// come from the lookup, which is what keeps a repaint of many small cells
// fast. objects must be up to date with map.
void DrawCellRow(QImage& row, const TMap& map, const TObjectLookup& objects, int firstX, int y, int count,
                 const QRect& selection, const TMapPictures& pictures, const TGridGeometry& geometry);
