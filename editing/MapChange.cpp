#include "MapChange.h"

#include <algorithm>
#include <cstring>

#include "CellBlock.h"
#include "Map.h"

namespace {

std::vector<uint8_t> ListBytes(const TStaticList& list)
{
    const uint8_t* first = list.List();
    return std::vector<uint8_t>(first, first + list.Count() * list.ItemSize());
}

void SetListBytes(TStaticList& list, const std::vector<uint8_t>& bytes)
{
    list.SetCount(static_cast<int>(bytes.size()) / list.ItemSize());
    if (!bytes.empty())
        std::memcpy(list.List(), bytes.data(), bytes.size());
}

const uint8_t* FlatCells(const TMap& map) { return &map.Cells[0][0]; }

// Objects are drawn in their own cell only: every cell that holds one in either state.
void AddObjectCells(const std::vector<uint8_t>& records, size_t recordSize, std::vector<TCell>& cells)
{
    for (size_t i = 0; i + recordSize <= records.size(); i += recordSize)
        cells.push_back({records[i], records[i + 1]});
}

} // namespace

TMapSnapshot::TMapSnapshot(const TMap& map, const TGridRect& selection)
    : Cells(FlatCells(map), FlatCells(map) + MapSize * MapSize),
      Pills(ListBytes(map.Pills)),
      Bases(ListBytes(map.Bases)),
      Starts(ListBytes(map.Starts)),
      Selection(selection)
{
}

TMapChange::TMapChange(const TMapSnapshot& before, const TMap& after, const TGridRect& selectionAfter)
{
    const uint8_t* now = FlatCells(after);
    Area = {MapSize, MapSize, -1, -1};
    for (int x = 0; x < MapSize; ++x) {
        const uint8_t* was = before.Cells.data() + x * MapSize;
        if (std::memcmp(was, now + x * MapSize, MapSize) == 0)
            continue;
        for (int y = 0; y < MapSize; ++y) {
            if (was[y] != now[x * MapSize + y]) {
                Area.Left = std::min(Area.Left, x);
                Area.Right = std::max(Area.Right, x);
                Area.Top = std::min(Area.Top, y);
                Area.Bottom = std::max(Area.Bottom, y);
            }
        }
    }
    TerrainChanged = Area.Right >= 0;
    if (TerrainChanged) {
        Before.Block = CopyBlock(before.Cells.data(), Area);
        After.Block = CopyBlock(now, Area);
    }
    Before.Pills = before.Pills;
    Before.Bases = before.Bases;
    Before.Starts = before.Starts;
    Before.Selection = before.Selection;
    After.Pills = ListBytes(after.Pills);
    After.Bases = ListBytes(after.Bases);
    After.Starts = ListBytes(after.Starts);
    After.Selection = selectionAfter;
}

bool TMapChange::ChangesDocument() const
{
    return TerrainChanged || Before.Pills != After.Pills || Before.Bases != After.Bases ||
           Before.Starts != After.Starts;
}

size_t TMapChange::MemoryBytes() const
{
    const auto stateBytes = [](const TState& state) {
        return state.Block.capacity() + state.Pills.capacity() + state.Bases.capacity() + state.Starts.capacity();
    };
    return sizeof(*this) + stateBytes(Before) + stateBytes(After);
}

TEditResult TMapChange::Undo(TMap& map) const { return Restore(map, Before, After); }
TEditResult TMapChange::Redo(TMap& map) const { return Restore(map, After, Before); }

TEditResult TMapChange::Restore(TMap& map, const TState& state, const TState& other) const
{
    TEditResult result;
    if (TerrainChanged) {
        size_t i = 0;
        for (int x = Area.Left; x <= Area.Right; ++x) {
            for (int y = Area.Top; y <= Area.Bottom; ++y, ++i) {
                if (state.Block[i] != other.Block[i]) {
                    map.Cells[x][y] = state.Block[i];
                    result.TerrainCells.push_back(CellAt(x, y));
                }
            }
        }
    }
    SetListBytes(map.Pills, state.Pills);
    SetListBytes(map.Bases, state.Bases);
    SetListBytes(map.Starts, state.Starts);
    for (const TState* each : {&state, &other}) {
        AddObjectCells(each->Pills, sizeof(TPillInfo), result.ObjectCells);
        AddObjectCells(each->Bases, sizeof(TBaseInfo), result.ObjectCells);
        AddObjectCells(each->Starts, sizeof(TStartInfo), result.ObjectCells);
    }
    result.Modified = true;
    result.Selection = state.Selection;
    result.RefreshStatus = true;
    return result;
}
