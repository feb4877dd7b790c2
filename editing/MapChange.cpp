#include "MapChange.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "CellBlock.h"
#include "ColumnScan.h"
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

// The first and last cells in which two columns of the grid differ.
struct TRowSpan {
    int First;
    int Last;
};

// Compared a word at a time: a step usually changes a few columns of a grid that is
// scanned whole after every edit.
std::optional<TRowSpan> DifferingRows(const uint8_t* was, const uint8_t* now)
{
    const int first = SkipWhileAlike(was, now, 0, MapSize - 1, true);
    if (first == MapSize)
        return std::nullopt;
    int last = MapSize - WordCells;
    while (Word(was + last) == Word(now + last))
        last -= WordCells;
    last += WordCells - 1;
    while (was[last] == now[last])
        --last;
    return TRowSpan{first, last};
}

// Writes the cells of area that differ between block and other back from block, and
// lists them. The map holds other, so each column of block is copied whole, and the cells
// that differ are found a word at a time.
// The area is taken by value: the grid's bytes could alias its fields, which would be
// read again for every cell.
TColumnList RestoreBlock(TMap& map, const TGridRect area, const uint8_t* block, const uint8_t* other)
{
    const int height = area.Height();
    return ListByColumn(area.Left, area.Right, height, [&map, area, height, block, other](int x, TCell* listed) {
        const size_t offset = static_cast<size_t>(x - area.Left) * height;
        const uint8_t* restored = block + offset;
        const uint8_t* current = other + offset;
        std::memcpy(map.Cells[x] + area.Top, restored, static_cast<size_t>(height));
        for (int row = SkipWhileAlike(restored, current, 0, height - 1, true); row < height;) {
            const int end = SkipWhileAlike(restored, current, row, height - 1, false);
            listed = ListColumnRun(listed, x, area.Top + row, area.Top + end);
            row = SkipWhileAlike(restored, current, end, height - 1, true);
        }
        return listed;
    });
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
    // Kept in locals: the grid is bytes, which may alias any member.
    int left = MapSize, top = MapSize, right = -1, bottom = -1;
    for (int x = 0; x < MapSize; ++x) {
        const std::optional<TRowSpan> rows = DifferingRows(before.Cells.data() + x * MapSize, now + x * MapSize);
        if (!rows)
            continue;
        left = std::min(left, x);
        right = x;
        top = std::min(top, rows->First);
        bottom = std::max(bottom, rows->Last);
    }
    Area = {left, top, right, bottom};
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
        TColumnList restored = RestoreBlock(map, Area, state.Block.data(), other.Block.data());
        result.TerrainCells = std::move(restored.Cells);
        result.TerrainBounds = restored.Bounds;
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
