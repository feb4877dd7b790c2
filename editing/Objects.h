#pragma once

#include "EditResult.h"
#include "Map.h"
#include "ObjectRules.h"

// A click with an object tool: removes the object of that kind on the cell, or appends a
// new one with default values. Refused, saying which, when the terrain does not carry the
// kind, another kind stands there, or the list already holds 16. Cells outside the
// editable area are not for objects: the click does nothing, without a refusal.
TEditResult ToggleBase(TMap& map, int x, int y);
TEditResult TogglePill(TMap& map, int x, int y);
TEditResult ToggleStart(TMap& map, int x, int y);
