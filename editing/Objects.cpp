/*
 * Places or removes one object per click. The three toggles take the same course: a cell outside
 * the editable area gives an empty result, then the terrain and the two other kinds are checked,
 * and only then does the shared ToggleRecord change the list. A refusal therefore leaves the map
 * untouched.
 */
#include "Objects.h"

#include <string>

namespace {

TEditResult CannotStand(const char* kind, uint8_t terrain)
{
    return TEditResult::Refusal(std::string("A ") + kind + " cannot stand on " + std::string(TerrainName(terrain)));
}

TEditResult Occupied(const char* standing)
{
    return TEditResult::Refusal(std::string("A ") + standing + " already stands on this cell");
}

// Removes the record found on the cell, or appends the fresh one while the list has room.
// A placed or removed object changes the document like any other edit.
template <class TRecord>
TEditResult ToggleRecord(TStaticList& list, const char* plural, int existing, const TRecord& fresh)
{
    // existing is the index a Find method returned, negative when the cell holds no object of this
    // kind.
    if (existing >= 0) {
        list.Delete(existing);
    } else {
        // The limit applies to appending only, so an object can still be removed from a full list.
        if (list.Count() >= MaxObjectsPerKind)
            return TEditResult::Refusal("All " + std::to_string(MaxObjectsPerKind) + " " + plural + " are placed");
        // The list grows first, so that its last index is valid for the assignment.
        list.SetCount(list.Count() + 1);
        list.Item<TRecord>(list.Count() - 1) = fresh;
    }
    TEditResult result;
    // fresh holds the clicked cell in both cases, so a removal reports its cell too, though the
    // record itself is gone.
    result.ObjectCells.push_back({fresh.X, fresh.Y});
    result.Modified = true;
    result.RefreshStatus = true;
    return result;
}

} // namespace

TEditResult ToggleBase(TMap& map, int x, int y)
{
    if (!IsEditable(x, y))
        return {};
    if (!CarriesPillOrBase(map.Cells[x][y]))
        return CannotStand("base", map.Cells[x][y]);
    // Only the other kinds are refused here; a base already on the cell is the one to remove, and
    // its index goes to ToggleRecord.
    if (map.FindPill(x, y) >= 0)
        return Occupied("pill");
    if (map.FindStart(x, y) >= 0)
        return Occupied("start");
    const TCell cell = CellAt(x, y);
    return ToggleRecord(map.Bases, "bases", map.FindBase(x, y), TBaseInfo{cell.X, cell.Y, NeutralOwner, 90, 90, 90});
}

TEditResult TogglePill(TMap& map, int x, int y)
{
    if (!IsEditable(x, y))
        return {};
    if (!CarriesPillOrBase(map.Cells[x][y]))
        return CannotStand("pill", map.Cells[x][y]);
    if (map.FindBase(x, y) >= 0)
        return Occupied("base");
    if (map.FindStart(x, y) >= 0)
        return Occupied("start");
    const TCell cell = CellAt(x, y);
    return ToggleRecord(map.Pills, "pills", map.FindPill(x, y), TPillInfo{cell.X, cell.Y, NeutralOwner, 15, 50});
}

TEditResult ToggleStart(TMap& map, int x, int y)
{
    if (!IsEditable(x, y))
        return {};
    if (!CarriesStart(map.Cells[x][y]))
        return CannotStand("start", map.Cells[x][y]);
    if (map.FindBase(x, y) >= 0)
        return Occupied("base");
    if (map.FindPill(x, y) >= 0)
        return Occupied("pill");
    const TCell cell = CellAt(x, y);
    return ToggleRecord(map.Starts, "starts", map.FindStart(x, y), TStartInfo{cell.X, cell.Y, 0});
}
