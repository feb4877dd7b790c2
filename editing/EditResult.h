#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GridRect.h"

// One grid cell, as small as the grid allows: a whole-map edit reports 65,536 of them.
struct TCell {
    // Leaves the cell unset: a list of cells is sized once and then written, not written twice.
    TCell() {}
    constexpr TCell(uint8_t x, uint8_t y) : X(x), Y(y) {}

    uint8_t X;
    uint8_t Y;

    bool operator==(const TCell& other) const { return X == other.X && Y == other.Y; }
    bool operator!=(const TCell& other) const { return !(*this == other); }
};

// The cell at grid coordinates, both in 0 to 255.
inline TCell CellAt(int x, int y)
{
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
}

// What an editing command did, in the order the main window applies it:
//   Refused        beep, show Reason and stop; the map is untouched and every other field is empty
//   TerrainCells   repaint the 3 x 3 block around each (the cell's tile depends on its neighbours)
//   ObjectCells    repaint the cell alone (an object was placed or removed there)
//   Modified       set the document's Modified flag
//   CheckObjects   run the object rule (RunWithObjectRule) on the objects the edit touched
//   Selection      set the grid's selection
//   WholeView      repaint the whole view (used instead of cell lists)
//   RefreshStatus  call UpdateStatus, last
// A result with nothing set is a command that did nothing at all.
struct TEditResult {
    bool Refused = false;
    // Why a refused command did not run, in one sentence for the status bar.
    std::string Reason;
    std::vector<TCell> TerrainCells;
    // The smallest rectangle that holds TerrainCells, where the command knows it without
    // reading the list again; whatever adds to the list resets it.
    std::optional<TGridRect> TerrainBounds;
    std::vector<TCell> ObjectCells;
    bool Modified = false;
    bool CheckObjects = false;
    std::optional<TGridRect> Selection;
    bool WholeView = false;
    bool RefreshStatus = false;

    static TEditResult Refusal(std::string reason = {})
    {
        TEditResult result;
        result.Refused = true;
        result.Reason = std::move(reason);
        return result;
    }

    // The terrain moved or changed: the document is modified, objects may have lost
    // their footing, and the status bar shows the Modified mark.
    void MarkTerrainEdited()
    {
        Modified = true;
        CheckObjects = true;
        RefreshStatus = true;
    }
};
