#pragma once

#include "EditResult.h"
#include "Map.h"
#include "TerrainPaint.h"

// Applies the choice to the region of cell (x, y): every cell of the editable area that
// holds the same code and is reached from it through cells of that code sharing a side.
// A cell outside the editable area does nothing, as does a choice that would leave the
// region's code as it is (Grass on Grass, the mine toggle on Building). Reports every
// changed cell; when any changed, the terrain was edited.
TEditResult FillRegion(TMap& map, int x, int y, TPaintChoice choice);
