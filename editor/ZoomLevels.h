#pragma once

#include <array>

#include <QString>

// The map view's zoom levels, each named by its cell size without grid lines
// and each doubling the one before; 16 pixels show cells at their own size.
constexpr std::array<int, 7> ZoomCellSizes{1, 2, 4, 8, 16, 32, 64};
constexpr int ActualCellSize = 16;
// Smaller cells cannot show their tiles: the view draws them from a reduced picture.
constexpr int SmallestTileCellSize = 4;

constexpr double ZoomPercentOf(int cellSize)
{
    return cellSize * 100.0 / ActualCellSize;
}

// As the status bar shows it: "100 %", "12.5 %", "6.25 %".
inline QString ZoomText(double zoomPercent)
{
    return QString::number(zoomPercent) + " %";
}
