#pragma once

#include <vector>

#include "EditResult.h"
#include "Map.h"
#include "TerrainPaint.h"

// The region a fill from cell (x, y) with choice changes: every cell of the editable area
// that holds the same code and is reached from it through cells of that code sharing a
// side. Empty for a cell outside the editable area, and for a choice that would leave the
// region's code as it is (Grass on Grass, the mine toggle on Building). Runs down each
// column lie together in the list.
std::vector<TCell> FillRegionCells(const TMap& map, int x, int y, TPaintChoice choice);

// Applies the choice to FillRegionCells and reports every changed cell; when any changed,
// the terrain was edited.
TEditResult FillRegion(TMap& map, int x, int y, TPaintChoice choice);
