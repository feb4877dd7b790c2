#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "EditResult.h"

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

// The cells an area's columns list, left to right: listColumn(x, cells) lists those of
// column x from cells on and returns the end of the list. The list is sized for the whole
// area once and written through a plain pointer: byte writes to the grid could alias the
// vector's own fields.
template <class TListColumn>
std::vector<TCell> ListByColumn(int left, int right, int height, TListColumn listColumn)
{
    std::vector<TCell> cells(static_cast<size_t>(right - left + 1) * height);
    TCell* listed = cells.data();
    for (int x = left; x <= right; ++x)
        listed = listColumn(x, listed);
    cells.resize(static_cast<size_t>(listed - cells.data()));
    return cells;
}
