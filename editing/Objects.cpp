#include "Objects.h"

namespace {

// Removes the record found on the cell, or appends the fresh one while the list has room.
// A placed or removed object changes the document like any other edit.
template <class TRecord>
TEditResult ToggleRecord(TStaticList& list, int existing, const TRecord& fresh)
{
    if (existing >= 0) {
        list.Delete(existing);
    } else {
        if (list.Count() >= MaxObjectsPerKind)
            return TEditResult::Refusal();
        list.SetCount(list.Count() + 1);
        list.Item<TRecord>(list.Count() - 1) = fresh;
    }
    TEditResult result;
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
    if (!CarriesPillOrBase(map.Cells[x][y]) || map.FindPill(x, y) >= 0 || map.FindStart(x, y) >= 0)
        return TEditResult::Refusal();
    const TCell cell = CellAt(x, y);
    return ToggleRecord(map.Bases, map.FindBase(x, y), TBaseInfo{cell.X, cell.Y, NeutralOwner, 90, 90, 90});
}

TEditResult TogglePill(TMap& map, int x, int y)
{
    if (!IsEditable(x, y))
        return {};
    if (!CarriesPillOrBase(map.Cells[x][y]) || map.FindBase(x, y) >= 0 || map.FindStart(x, y) >= 0)
        return TEditResult::Refusal();
    const TCell cell = CellAt(x, y);
    return ToggleRecord(map.Pills, map.FindPill(x, y), TPillInfo{cell.X, cell.Y, NeutralOwner, 15, 50});
}

TEditResult ToggleStart(TMap& map, int x, int y)
{
    if (!IsEditable(x, y))
        return {};
    if (!CarriesStart(map.Cells[x][y]) || map.FindBase(x, y) >= 0 || map.FindPill(x, y) >= 0)
        return TEditResult::Refusal();
    const TCell cell = CellAt(x, y);
    return ToggleRecord(map.Starts, map.FindStart(x, y), TStartInfo{cell.X, cell.Y, 0});
}
