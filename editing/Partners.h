#pragma once

#include "EditResult.h"
#include "GridRect.h"
#include "Map.h"
#include "Symmetry.h"
#include "TerrainPaint.h"

// Edits that reach the partner cells of the cells they name under a symmetry.
// Partners beyond the editable area are left alone; with symmetry off each is
// the edit itself.

// Gives every partner of the named cells that is not named itself the code the
// edit left in its cell, and adds the partners that changed to edit, the edit's
// result. A refused edit stays refused.
TEditResult WithPartners(TMap& map, const TSymmetry& symmetry, const TGridRect& named, TEditResult edit);

// Fills the region of cell (x, y) and the region of each partner seed that no fill before it reached.
TEditResult FillWithPartners(TMap& map, const TSymmetry& symmetry, int x, int y, TPaintChoice choice);

// A click with an object tool (toggle is ToggleBase, TogglePill or
// ToggleStart): places or removes the object and its partners. Placing is
// refused whole when a partner cannot be placed: its cell lies beyond the
// editable area, its terrain does not carry the kind, another kind stands
// there or the list is full; the reason names the partner cell. A partner already standing stays. A partner start
// faces as its image requires.
TEditResult ToggleWithPartners(TMap& map, const TSymmetry& symmetry, int x, int y,
                               TEditResult (*toggle)(TMap&, int, int));

// Gives the object on cell to the values of the object of the same kind on
// from, its own position kept and a start's direction carried by image. Does
// nothing unless both cells hold an object of one kind.
void CopyObjectValues(TMap& map, const TMapCell& from, const TMapCell& to, TSymmetryImage image);

// The partners of cell that hold an object of the kind standing on it.
std::vector<TPartner> ObjectPartners(const TMap& map, const TSymmetry& symmetry, const TMapCell& cell);
// Gives those partners the values of the object on cell, as a property edit of it would.
TEditResult CopyValuesToObjectPartners(TMap& map, const TSymmetry& symmetry, const TMapCell& cell);

// Writes the selected cells and the objects standing in them onto their
// partner cells outside the selection: the terrain, and on each partner cell
// the object of the source cell in place of whatever stood there (where the
// list has room).
TEditResult CopySelectionToPartners(TMap& map, const TSymmetry& symmetry, const TGridRect& selection);
