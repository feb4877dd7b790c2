#pragma once

// Cells of CellSize pixels; with grid lines, LineWidth light grey pixels follow
// each cell to its right and below it. The start arrow is drawn at ZoomPercent.
struct TGridGeometry {
    int CellSize = 16;
    int LineWidth = 0;
    int ZoomPercent = 100;
    int Pitch() const { return CellSize + LineWidth; }
};

// The geometry of the view at zoomPercent (25, 50, 100, 200 or 400): cells
// of 16 pixels, or 17 with grid lines, scaled by the zoom. Cells too small to
// spare a pixel for lines go without them.
constexpr TGridGeometry GridGeometryFor(int zoomPercent, bool gridLines)
{
    const int cellSize = (gridLines ? 17 : 16) * zoomPercent / 100;
    const int smallestCellWithLines = 8;
    return TGridGeometry{cellSize, gridLines && cellSize >= smallestCellWithLines ? 1 : 0, zoomPercent};
}

// The view's two geometries at 100 %: grid lines off (as at start) and on.
constexpr TGridGeometry GridLinesOff = GridGeometryFor(100, false);
constexpr TGridGeometry GridLinesOn = GridGeometryFor(100, true);
