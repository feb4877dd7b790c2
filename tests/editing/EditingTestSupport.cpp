/*
 * Small tools for the editing tests: they fill terrain, turn cell lists into sets or bounds,
 * compare maps, run a command under the object rule and judge whether a result asks for anything.
 */
#include "EditingTestSupport.h"

#include <algorithm>

// Both edges belong to rect and nothing is clipped, so it must lie within the grid. Reversed edges
// fill nothing.
void Fill(TMap& map, const TGridRect& rect, uint8_t code)
{
    for (int x = rect.Left; x <= rect.Right; ++x)
        for (int y = rect.Top; y <= rect.Bottom; ++y)
            map.Cells[x][y] = code;
}

// Cells listed twice collapse into one, so a test that looks for repeats compares the sizes of
// list and set.
TCellSet CellSet(const std::vector<TCell>& cells)
{
    TCellSet set;
    for (const TCell& cell : cells)
        set.insert({cell.X, cell.Y});
    return set;
}

std::optional<TGridRect> BoundsOf(const std::vector<TCell>& cells)
{
    if (cells.empty())
        return std::nullopt;
    TGridRect bounds{cells[0].X, cells[0].Y, cells[0].X, cells[0].Y};
    for (const TCell& cell : cells)
        bounds = {std::min<int>(bounds.Left, cell.X), std::min<int>(bounds.Top, cell.Y),
                  std::max<int>(bounds.Right, cell.X), std::max<int>(bounds.Bottom, cell.Y)};
    return bounds;
}

TCellSet ChangedCells(const TMap& before, const TMap& after)
{
    TCellSet changed;
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            if (before.Cells[x][y] != after.Cells[x][y])
                changed.insert({x, y});
    return changed;
}

TEditResult RunChecked(TMap& map, const TMapCommand& command)
{
    // The removed objects are not handed on; a test sees a removal by looking at the map.
    TRemovedObjects removed;
    return RunWithObjectRule(map, command, removed);
}

::testing::AssertionResult DoesNothing(const TEditResult& result)
{
    if (result.Refused || !result.TerrainCells.empty() || !result.ObjectCells.empty() || result.Modified ||
        result.CheckObjects || result.Selection || result.WholeView || result.RefreshStatus)
        return ::testing::AssertionFailure() << "the result asks the window to act";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsRefusal(const TEditResult& result)
{
    if (!result.Refused)
        return ::testing::AssertionFailure() << "not refused";
    // With the flag cleared on a copy, a refusal must pass as a result that does nothing.
    TEditResult rest = result;
    rest.Refused = false;
    return DoesNothing(rest);
}
