/*
 * Paints terrain along a dragged stroke. Each PaintTo call joins the previous cell to the new one
 * and sends every step through PaintCell, which also writes the symmetry partners. FPainted and
 * FLast carry over between calls, so a stroke handles each cell once.
 */
#include "Brush.h"

#include <cstdlib>

void TBrushStroke::PaintCell(TMap& map, int x, int y, TEditResult& result)
{
    if (!IsEditable(x, y) || FPainted[x * MapSize + y])
        return;
    const uint8_t code = PaintedCode(map.Cells[x][y], FChoice);
    WriteCell(map, x, y, code, result);
    // Partners get the code worked out for the painted cell, not one from their own terrain.
    if (FSymmetry.IsOn())
        for (const TPartner& partner : EditablePartners(FSymmetry.Mode, FSymmetry.Centre, {x, y}))
            if (!FPainted[partner.Cell.X * MapSize + partner.Cell.Y])
                WriteCell(map, partner.Cell.X, partner.Cell.Y, code, result);
}

void TBrushStroke::WriteCell(TMap& map, int x, int y, uint8_t code, TEditResult& result)
{
    // Set even when the code is unchanged, so a later pass leaves the cell alone.
    FPainted[x * MapSize + y] = true;
    if (code == map.Cells[x][y])
        return;
    map.Cells[x][y] = code;
    result.TerrainCells.push_back(CellAt(x, y));
}

TEditResult TBrushStroke::PaintTo(TMap& map, int x, int y)
{
    TEditResult result;
    const TPoint from = FLast.value_or(TPoint{x, y});
    FLast = TPoint{x, y};
    // Steps of one cell across or down, taking whichever cell boundary the line between the
    // two cell centres crosses first; at an exact corner the vertical step goes first.
    const long long width = std::abs(x - from.X), height = std::abs(y - from.Y);
    const int stepX = x < from.X ? -1 : 1, stepY = y < from.Y ? -1 : 1;
    int cx = from.X, cy = from.Y;
    PaintCell(map, cx, cy, result);
    for (long long across = 0, down = 0; across < width || down < height;) {
        // From (0, 0) to (2, 1) the path is (1, 0), (1, 1), (2, 1).
        if ((1 + 2 * across) * height < (1 + 2 * down) * width) {
            cx += stepX;
            ++across;
        } else {
            cy += stepY;
            ++down;
        }
        PaintCell(map, cx, cy, result);
    }
    if (!result.TerrainCells.empty())
        result.MarkTerrainEdited();
    return result;
}
