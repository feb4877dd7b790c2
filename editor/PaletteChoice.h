#pragma once

#include "TerrainPaint.h"

struct TToolStrip;

// What the terrain palette paints now: the first of its buttons that is down, tested
// in the order of PaletteButtons; Deep Sea when none of the others is.
TPaintChoice PaletteChoice(const TToolStrip& tools);
