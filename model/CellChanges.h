#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QRect>

#include "EditResult.h"
#include "GridRect.h"

// The cells whose drawing a change touched, in the compact form edits report them.
struct TCellChanges {
    TCellChanges() = default;
    // Works out the bounds once, since every listener asks for them.
    TCellChanges(std::vector<TCell> blocks, std::vector<TCell> cells, bool wholeMap)
        : TCellChanges(std::move(blocks), std::nullopt, std::move(cells), wholeMap)
    {
    }
    // blockBounds, when known, is the smallest rectangle that holds blocks: a whole-map
    // paint lists tens of thousands of cells that need not be read again.
    TCellChanges(std::vector<TCell> blocks, const std::optional<TGridRect>& blockBounds, std::vector<TCell> cells,
                 bool wholeMap);

    // Terrain changed here; a cell's tile depends on its neighbours, so the 3 x 3 block around each is redrawn.
    std::vector<TCell> Blocks;
    // An object came, went or changed here: the cell alone.
    std::vector<TCell> Cells;
    // Everything, whatever the lists hold.
    bool WholeMap = false;

    bool IsEmpty() const { return !WholeMap && Blocks.empty() && Cells.empty(); }
    // The smallest rectangle of cells that holds every cell to redraw, within the grid; null when empty.
    QRect Bounds() const { return FBounds; }

private:
    QRect FBounds;
};
