#include "TerrainPaint.h"

#include <algorithm>

namespace {

// Swamp to Grass gain a mine (+8); their mined forms lose it; other terrain has no mined form.
uint8_t ToggledMine(uint8_t code)
{
    if (code >= Swamp && code <= Grass)
        return code + 8;
    if (code >= MinedSwamp && code <= MinedGrass)
        return code - 8;
    return code;
}

// Writes newCode(old) into every cell of the area and reports the cells that changed.
// Each cell is independent, so the area is walked in the grid's memory order, column by column.
template <class TNewCode>
TEditResult RewriteArea(TMap& map, int left, int top, int right, int bottom, TNewCode newCode)
{
    TEditResult result;
    if (left > right || top > bottom)
        return result;
    // Filled through a plain pointer: byte writes to the grid could alias the vector's own fields.
    result.TerrainCells.resize(static_cast<size_t>(right - left + 1) * (bottom - top + 1));
    TCell* changed = result.TerrainCells.data();
    for (int x = left; x <= right; ++x) {
        uint8_t* column = map.Cells[x];
        for (int y = top; y <= bottom; ++y) {
            const uint8_t code = newCode(column[y]);
            if (code != column[y]) {
                column[y] = code;
                *changed++ = CellAt(x, y);
            }
        }
    }
    result.TerrainCells.resize(changed - result.TerrainCells.data());
    if (!result.TerrainCells.empty())
        result.MarkTerrainEdited();
    return result;
}

} // namespace

uint8_t PaintedCode(uint8_t code, TPaintChoice choice)
{
    return choice == TPaintChoice::MineToggle ? ToggledMine(code) : static_cast<uint8_t>(choice);
}

TGridRect EditablePart(const TGridRect& selection)
{
    return {std::max(selection.Left, EditableMin), std::max(selection.Top, EditableMin),
            std::min(selection.Right, EditableMax), std::min(selection.Bottom, EditableMax)};
}

TEditResult PaintSelection(TMap& map, const TGridRect& selection, TPaintChoice choice)
{
    const TGridRect cells = EditablePart(selection);
    if (choice == TPaintChoice::MineToggle)
        return RewriteArea(map, cells.Left, cells.Top, cells.Right, cells.Bottom, ToggledMine);
    const uint8_t terrain = static_cast<uint8_t>(choice);
    return RewriteArea(map, cells.Left, cells.Top, cells.Right, cells.Bottom, [terrain](uint8_t) { return terrain; });
}

TEditResult ClearSelection(TMap& map, const TGridRect& selection)
{
    return RewriteArea(map, selection.Left, selection.Top, selection.Right, selection.Bottom,
                       [](uint8_t) { return uint8_t{DeepSea}; });
}
