#include "TerrainPaint.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "ColumnScan.h"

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

// Rewrites the area a column at a time, in the grid's memory order, and reports the cells
// that changed: rewrite(x, changed) rewrites column x, lists the cells it changed from
// changed on and returns the end of the list.
template <class TRewriteColumn>
TEditResult RewriteColumns(int left, int top, int right, int bottom, TRewriteColumn rewrite)
{
    TEditResult result;
    if (left > right || top > bottom)
        return result;
    TColumnList changed = ListByColumn(left, right, bottom - top + 1, rewrite);
    result.TerrainCells = std::move(changed.Cells);
    result.TerrainBounds = changed.Bounds;
    if (!result.TerrainCells.empty())
        result.MarkTerrainEdited();
    return result;
}

// Each cell of the area is toggled by itself.
TEditResult ToggleMines(TMap& map, int left, int top, int right, int bottom)
{
    return RewriteColumns(left, top, right, bottom, [&map, top, bottom](int x, TCell* changed) {
        uint8_t* column = map.Cells[x];
        for (int y = top; y <= bottom; ++y) {
            const uint8_t code = ToggledMine(column[y]);
            if (code != column[y]) {
                column[y] = code;
                *changed++ = CellAt(x, y);
            }
        }
        return changed;
    });
}

// The cells that do not hold terrain yet are listed, and then the column is written whole.
TEditResult WriteArea(TMap& map, int left, int top, int right, int bottom, uint8_t terrain)
{
    return RewriteColumns(left, top, right, bottom, [&map, top, bottom, terrain](int x, TCell* changed) {
        uint8_t* column = map.Cells[x];
        changed = ListCellsNotHolding(changed, column, x, top, bottom, terrain);
        std::memset(column + top, terrain, static_cast<size_t>(bottom - top + 1));
        return changed;
    });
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
        return ToggleMines(map, cells.Left, cells.Top, cells.Right, cells.Bottom);
    return WriteArea(map, cells.Left, cells.Top, cells.Right, cells.Bottom, static_cast<uint8_t>(choice));
}

TEditResult ClearSelection(TMap& map, const TGridRect& selection)
{
    return WriteArea(map, selection.Left, selection.Top, selection.Right, selection.Bottom, DeepSea);
}
