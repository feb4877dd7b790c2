#pragma once

#include "TerrainPaint.h"

struct TToolStrip;

// What the terrain palette paints now: the choice of the button that is down, known by
// its id in the palette's group.
TPaintChoice PaletteChoice(const TToolStrip& tools);
