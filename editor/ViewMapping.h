#pragma once

#include <functional>

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "GridGeometry.h"

// Where the cells lie in the view: the grid geometry at the current zoom and
// the map pixel at the viewport's top-left corner, negative where a map
// smaller than the viewport is centred in it. Map pixels put cell (0, 0) at
// the origin; viewport pixels are what the widget shows.
struct TViewMapping {
    TGridGeometry Geometry;
    QPoint MapOffset;

    // The cell under a viewport point, possibly outside the grid.
    QPoint CellAt(const QPoint& viewportPoint) const;
    // A cell's rectangle in map pixels, grid lines excluded.
    QRect CellPixels(const QPoint& cell) const;
    // Cells (in cell coordinates) as map pixels, grid lines included.
    QRect CellsPixels(const QRect& cells) const;
    // A rectangle of cells from the first cell's top-left corner to the last cell's bottom-right pixel, in map pixels.
    QRect OutlinePixels(const QRect& cells) const;
    QRect CellsToViewport(const QRect& cells) const;
    QRegion CellsToViewport(const QRegion& cells) const;
    // The whole grid in map pixels.
    QRect MapPixels() const;
    // The cells a viewport of this size shows, whole or in part.
    QRect VisibleCells(const QSize& viewport) const;
};

// Rounds towards minus infinity, so points left of or above the grid give negative cells.
int FloorDivide(int value, int divisor);

// The zoom level (an index into ZoomCellSizes) of a cell size without lines.
int ZoomLevelOf(int cellSize);
// The geometry of a zoom level; the levels drawn from a reduced picture have no lines.
TGridGeometry LevelGeometry(int level, bool gridLines);
// A map point at the same share of the way across its cell at another pitch.
QPoint RescaledPoint(const QPoint& mapPoint, int fromPitch, int toPitch);
// The space left of and above a map smaller than the viewport.
QPoint CentringMargin(const QSize& viewport, int mapPixels);
// The map pixel at the middle of a rectangle of cells.
QPoint MiddlePixel(const QRect& cells, int pitch);
// The deepest zoom level at which cells fit in what visibleSize says the
// viewport shows for a map of so many pixels square; the shallowest when none does.
int FittingLevel(const QRect& cells, bool gridLines, const std::function<QSize(int mapPixels)>& visibleSize);
// The scroll position that shows pixels first..last in a span of visible pixels, from value.
int ScrolledToShow(int value, int first, int last, int visible);

