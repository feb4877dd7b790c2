#pragma once

#include <QImage>
#include <QRect>

#include "CellDrawing.h"
#include "GridGeometry.h"

class QPainter;
class TMap;

// Paints every cell (and grid line) that meets area, given in map pixels with
// cell (0, 0) at the origin. Cells inside selection (in cell coordinates; an
// empty rect selects nothing) are drawn selected.
void PaintMapArea(QPainter& painter, const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry,
                  const QRect& area, const QRect& selection);

// The whole map as the view draws it with nothing selected.
QImage RenderMap(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry);
