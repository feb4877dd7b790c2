// Pastes any text at any selection. The first four bytes choose the selection's corners,
// the rest is the clipboard text. Paste may change only cells inside the block it selects,
// must report each of them once, store codes 0 to 16 alone, and select a block inside the grid.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "Clipboard.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

const TMap& Pattern()
{
    static const TMap pattern = [] {
        TMap map;
        for (int x = 0; x < MapSize; ++x)
            for (int y = 0; y < MapSize; ++y)
                map.Cells[x][y] = static_cast<uint8_t>((x * 5 + y) % 17);
        return map;
    }();
    return pattern;
}

size_t ChangedCells(const TMap& before, const TMap& after)
{
    size_t changed = 0;
    for (int x = 0; x < MapSize; ++x) {
        if (std::memcmp(before.Cells[x], after.Cells[x], MapSize) == 0)
            continue;
        for (int y = 0; y < MapSize; ++y)
            changed += before.Cells[x][y] != after.Cells[x][y];
    }
    return changed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const TGridRect selection{std::min(data[0], data[2]), std::min(data[1], data[3]), std::max(data[0], data[2]),
                              std::max(data[1], data[3])};
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

    static TMap map;
    std::memcpy(map.Cells, Pattern().Cells, sizeof map.Cells);
    const TEditResult result = PasteText(map, selection, text);

    Check(!result.Refused && !result.WholeView && result.ObjectCells.empty());
    Check(result.Modified == !result.TerrainCells.empty());
    Check(result.CheckObjects == result.Modified);
    Check(result.RefreshStatus == result.Selection.has_value());
    if (const std::optional<TGridRect>& pasted = result.Selection) {
        Check(pasted->Left == selection.Left && pasted->Top == selection.Top);
        Check(pasted->Left <= pasted->Right && pasted->Right < MapSize);
        Check(pasted->Top <= pasted->Bottom && pasted->Bottom < MapSize);
    }

    // Every reported cell changed, lies in the block and holds a code; none changed unreported.
    static bool reported[MapSize][MapSize];
    for (const TCell& cell : result.TerrainCells) {
        Check(!reported[cell.X][cell.Y]);
        reported[cell.X][cell.Y] = true;
        Check(map.Cells[cell.X][cell.Y] != Pattern().Cells[cell.X][cell.Y]);
        Check(map.Cells[cell.X][cell.Y] <= DeepSea);
        Check(result.Selection->Contains(cell.X, cell.Y));
    }
    for (const TCell& cell : result.TerrainCells)
        reported[cell.X][cell.Y] = false;
    Check(ChangedCells(Pattern(), map) == result.TerrainCells.size());
    return 0;
}
