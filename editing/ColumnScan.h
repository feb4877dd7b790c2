#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "EditResult.h"
#include "GridRect.h"
#include "Map.h"

// Runs of a code down a column of the grid, found eight cells at a time and listed sixteen
// at a time: a region's or a painted area's columns run for dozens of cells.

constexpr int WordCells = 8;
constexpr uint64_t EachCell = 0x0101010101010101ULL;
constexpr uint64_t HighBits = 0x8080808080808080ULL;

inline uint64_t Word(const uint8_t* cells)
{
    uint64_t word;
    std::memcpy(&word, cells, sizeof word);
    return word;
}

// Whether no cell of the eight holds target: a byte of the difference is zero only where one does.
inline bool HoldsNone(uint64_t word, uint64_t targets)
{
    const uint64_t difference = word ^ targets;
    return ((difference - EachCell) & ~difference & HighBits) == 0;
}

// The first row from y to bottom + 1 whose cell holds target (matching) or does not.
inline int SkipWhile(const uint8_t* column, int y, int bottom, uint8_t target, bool matching)
{
    const uint64_t targets = target * EachCell;
    while (y + WordCells <= bottom + 1 &&
           (matching ? Word(column + y) == targets : HoldsNone(Word(column + y), targets)))
        y += WordCells;
    while (y <= bottom && (column[y] == target) == matching)
        ++y;
    return y;
}

// The first row from y to bottom + 1 where columns a and b agree (alike) or differ.
inline int SkipWhileAlike(const uint8_t* a, const uint8_t* b, int y, int bottom, bool alike)
{
    while (y + WordCells <= bottom + 1 &&
           (alike ? Word(a + y) == Word(b + y) : HoldsNone(Word(a + y) ^ Word(b + y), 0)))
        y += WordCells;
    while (y <= bottom && (a[y] == b[y]) == alike)
        ++y;
    return y;
}

// Lists the cells of column x from row y up to end, sixteen at a time where the run is that
// long: a block of known length the compiler writes in a few wide stores. Returns the end
// of the list.
inline TCell* ListColumnRun(TCell* cells, int x, int y, int end)
{
    constexpr int Block = 16;
    for (; y + Block <= end; y += Block, cells += Block)
        for (int i = 0; i < Block; ++i)
            cells[i] = CellAt(x, y + i);
    for (; y < end; ++y)
        *cells++ = CellAt(x, y);
    return cells;
}

// Lists the cells of column x from row y to bottom that do not hold target, from the top
// down, in one pass: sixteen at a time where none of them does, none where all of them do,
// and one by one, without a branch, where they are mixed. cells has room for every cell
// from y to bottom. Returns the end of the list.
inline TCell* ListCellsNotHolding(TCell* cells, const uint8_t* column, int x, int y, int bottom, uint8_t target)
{
    constexpr int Block = 2 * WordCells;
    const uint64_t targets = target * EachCell;
    const auto listEach = [&](int from, int end) {
        // Writing the next entry before deciding whether it counts stays within the room.
        for (int row = from; row < end; ++row) {
            *cells = CellAt(x, row);
            cells += column[row] != target;
        }
    };
    for (; y + Block <= bottom + 1; y += Block) {
        const uint64_t upper = Word(column + y), lower = Word(column + y + WordCells);
        if (upper == targets && lower == targets)
            continue;
        if (HoldsNone(upper, targets) && HoldsNone(lower, targets))
            cells = ListColumnRun(cells, x, y, y + Block);
        else
            listEach(y, y + Block);
    }
    listEach(y, bottom + 1);
    return cells;
}

// The cells an area's columns listed, with the smallest rectangle that holds them, which
// the listing finds at a column's cost: empty when nothing was listed.
struct TColumnList {
    std::vector<TCell> Cells;
    std::optional<TGridRect> Bounds;
};

// The cells an area's columns list, left to right: listColumn(x, cells) lists those of
// column x from cells on, from the top down, and returns the end of the list. The list is
// sized for the whole area once and written through a plain pointer: byte writes to the
// grid could alias the vector's own fields.
template <class TListColumn>
TColumnList ListByColumn(int left, int right, int height, TListColumn listColumn)
{
    TColumnList list;
    list.Cells.resize(static_cast<size_t>(right - left + 1) * height);
    TCell* listed = list.Cells.data();
    int top = MapSize, bottom = -1;
    for (int x = left; x <= right; ++x) {
        TCell* const first = listed;
        listed = listColumn(x, listed);
        if (listed == first)
            continue;
        top = std::min<int>(top, first->Y);
        bottom = std::max<int>(bottom, (listed - 1)->Y);
    }
    list.Cells.resize(static_cast<size_t>(listed - list.Cells.data()));
    if (!list.Cells.empty())
        list.Bounds = TGridRect{list.Cells.front().X, top, list.Cells.back().X, bottom};
    return list;
}
