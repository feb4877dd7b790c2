#pragma once

#include <string>
#include <string_view>

#include "EditResult.h"
#include "GridRect.h"
#include "Map.h"

// Selections lie within the grid, as the grid reports them.

struct TCopyResult {
    std::string Text;
    TEditResult Edit;
};

// The clipboard text of the selection: "bmapformat", then one line per row of
// comma-separated decimal codes, every line ended by CR LF. With cut, the copied
// cells then become Deep Sea; the text holds them as they were.
TCopyResult CopySelection(TMap& map, const TGridRect& selection, bool cut);

// Writes clipboard text into the map from the selection's top-left cell and selects the
// pasted block, also when no cell changed. Items that are not codes 0 to 16 keep their
// column but write nothing; what falls off the grid is dropped. Text that is not
// clipboard text (fewer than two lines, another first line) does nothing at all.
TEditResult PasteText(TMap& map, const TGridRect& selection, std::string_view text);
