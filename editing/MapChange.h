#pragma once

#include <cstdint>
#include <vector>

#include "EditResult.h"
#include "GridRect.h"

class TMap;

// The document as a step found it: all it takes to tell afterwards what the step changed.
struct TMapSnapshot {
    TMapSnapshot(const TMap& map, const TGridRect& selection);

    std::vector<uint8_t> Cells; // the whole grid, as TMap::Cells lays it out
    std::vector<uint8_t> Pills, Bases, Starts;
    TGridRect Selection;
};

// What one step changed, both ways. The grid is kept only inside the smallest
// rectangle that holds every changed cell, so a step costs at most twice the grid.
class TMapChange {
public:
    TMapChange(const TMapSnapshot& before, const TMap& after, const TGridRect& selectionAfter);

    // False when the step left terrain and objects as they were.
    bool ChangesDocument() const;
    size_t MemoryBytes() const;

    // Put the map back as it was before the step, or as the step left it; the
    // result lists what to repaint and the selection to restore.
    TEditResult Undo(TMap& map) const;
    TEditResult Redo(TMap& map) const;

private:
    struct TState {
        std::vector<uint8_t> Block; // the changed rectangle's cells, column by column
        std::vector<uint8_t> Pills, Bases, Starts;
        TGridRect Selection;
    };

    TEditResult Restore(TMap& map, const TState& state, const TState& other) const;

    bool TerrainChanged = false;
    TGridRect Area; // the changed cells' bounding rectangle, valid when TerrainChanged
    TState Before, After;
};
