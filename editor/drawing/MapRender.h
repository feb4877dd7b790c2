#pragma once

#include <QImage>
#include <QRect>

#include "CellDrawing.h"

class QPainter;
class TMap;

// Cells of CellSize pixels; with grid lines, LineWidth light grey pixels follow
// each cell to its right and below it.
struct TGridGeometry {
    int CellSize = 16;
    int LineWidth = 0;
    int Pitch() const { return CellSize + LineWidth; }
};

// The view's two geometries: grid lines off (as at start) and on.
constexpr TGridGeometry GridLinesOff{16, 0};
constexpr TGridGeometry GridLinesOn{17, 1};

// Paints every cell (and grid line) that meets area, given in map pixels with
// cell (0, 0) at the origin. Cells inside selection (in cell coordinates; an
// empty rect selects nothing) are drawn selected.
void PaintMapArea(QPainter& painter, const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry,
                  const QRect& area, const QRect& selection);

// The whole map as the view draws it with nothing selected.
QImage RenderMap(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry);
