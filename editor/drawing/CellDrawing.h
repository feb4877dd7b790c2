#pragma once

#include <QRect>

#include "MapPictures.h"

class QPainter;
class TMap;

// Draws cell (x, y) of the map into rect: terrain tile, mine mark, object,
// then inversion when selected. Works on any raster QPainter; touches no
// pixel outside rect.
void DrawCell(QPainter& painter, const TMap& map, int x, int y, const QRect& rect, bool selected,
              const TMapPictures& pictures);
