#pragma once

#include <cstdint>

#include "EditResult.h"
#include "GridRect.h"
#include "Map.h"

// What the terrain palette paints: a terrain code (the value is the code), or the mine toggle.
enum class TPaintChoice : uint8_t {
    Building = TTerrain::Building,
    River = TTerrain::River,
    Swamp = TTerrain::Swamp,
    Road = TTerrain::Road,
    Forest = TTerrain::Forest,
    Rubble = TTerrain::Rubble,
    Grass = TTerrain::Grass,
    Damage = TTerrain::Damage,
    Boat = TTerrain::Boat,
    DeepSea = TTerrain::DeepSea,
    MineToggle = 255,
};

// What one cell holds after the choice is applied to it; the mine toggle adds or lifts
// the mine of Swamp to Grass and leaves other terrain as it is.
uint8_t PaintedCode(uint8_t code, TPaintChoice choice);

// Selections lie within the grid, as the grid reports them.

// The selection's cells of the editable area: those that painting names.
TGridRect EditablePart(const TGridRect& selection);

// Applies the choice to the selected cells of the editable area; the band is left alone.
// Reports every changed cell; when any changed, the map is modified.
TEditResult PaintSelection(TMap& map, const TGridRect& selection, TPaintChoice choice);

// Turns every selected cell into Deep Sea, the band included.
TEditResult ClearSelection(TMap& map, const TGridRect& selection);
