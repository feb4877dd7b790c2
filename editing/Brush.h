#pragma once

#include <bitset>
#include <optional>

#include "EditResult.h"
#include "Map.h"
#include "Symmetry.h"
#include "TerrainPaint.h"

// One freehand stroke, from press to release: the choice is painted into every cell the
// pointer crosses, inside the editable area. Between two pointer positions the stroke
// follows a line of cells each sharing a side with the next, so a road or river drawn
// with a fast pointer still joins up. Each cell is painted at most once per stroke, so
// the mine toggle does not flip a cell back where the stroke crosses itself. Under a
// symmetry each painted cell's partners get the code painted into it, and count as painted.
class TBrushStroke {
public:
    explicit TBrushStroke(TPaintChoice choice, const TSymmetry& symmetry = {}) : FChoice(choice), FSymmetry(symmetry)
    {
    }

    // The first call paints the cell (x, y); each later one the line from the previous
    // cell to (x, y). Points off the grid are allowed: only editable cells are painted.
    // Reports the cells that changed; when any did, the terrain was edited.
    TEditResult PaintTo(TMap& map, int x, int y);

private:
    void PaintCell(TMap& map, int x, int y, TEditResult& result);
    void WriteCell(TMap& map, int x, int y, uint8_t code, TEditResult& result);

    TPaintChoice FChoice;
    TSymmetry FSymmetry;
    struct TPoint {
        int X, Y;
    };
    std::optional<TPoint> FLast;
    std::bitset<MapSize * MapSize> FPainted; // bit X * 256 + Y: the cell was painted in this stroke
};
