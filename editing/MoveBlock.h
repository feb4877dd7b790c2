#pragma once

#include "EditResult.h"
#include "GridRect.h"

class TMap;

// Where the block lands when dragged by (dx, dy): the offset is cut short so that the
// block stays inside the 256 x 256 grid. A drag outline shows this rectangle.
TGridRect MovedBlock(const TGridRect& block, int dx, int dy);

// Moves the block's terrain to MovedBlock; the cells it left that the block does not
// cover become Deep Sea. Pills, bases and starts standing in the block move with it,
// keeping their values and list order. The block covers what it lands on: an object that
// stood under the destination outside the block is removed, so one object per cell holds.
// Objects whose new cell does not carry them go with the object check that follows.
// Works on the whole grid, the band included, and selects the moved block; an offset
// that comes to nothing does nothing at all.
TEditResult MoveBlock(TMap& map, const TGridRect& block, int dx, int dy);
