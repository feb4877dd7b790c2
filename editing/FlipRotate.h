#pragma once

#include "EditResult.h"
#include "GridRect.h"

class TMap;

// Mirror or turn the terrain of a region that lies wholly inside the editable area, and
// are refused otherwise, with the reason in words. Objects keep their cells. Whenever
// they run, the map counts as modified, also when no code changed (a one-column Flip X).

// Mirrors left to right; with an odd width the middle column stays.
TEditResult FlipX(TMap& map, const TGridRect& selection);
// Mirrors top to bottom; with an odd height the middle row stays.
TEditResult FlipY(TMap& map, const TGridRect& selection);

// The selection grown on its shorter side to a square, the odd extra cell going right or down.
TGridRect SquaredSelection(const TGridRect& selection);

// Turns the squared selection a quarter and selects that square.
TEditResult RotateSelection(TMap& map, const TGridRect& selection, bool clockwise);
