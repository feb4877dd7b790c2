#pragma once

#include <cstdint>
#include <vector>

#include "Map.h"

// Which base, pill and start stands on each cell, answered in constant time
// with exactly what FindBase, FindPill and FindStart answer: the lowest list
// index, or -1. Drawing asks for every cell it draws, and three searches of
// up to 255 records each would cost far more than the cell's pixels.
class TObjectLookup {
public:
    // Brings the lookup up to date with map's lists. It keeps a copy of the
    // lists' bytes and rebuilds only when they differ: comparing a few
    // kilobytes costs next to nothing beside a repaint, and no caller has to
    // say when a list changed, however it was changed.
    void Update(const TMap& map);

    // x and y in 0 to 255.
    int Base(int x, int y) const { return FBases[Cell(x, y)]; }
    int Pill(int x, int y) const { return FPills[Cell(x, y)]; }
    int Start(int x, int y) const { return FStarts[Cell(x, y)]; }

private:
    struct TListCopy {
        int Count = -1; // matches no list, so the first Update builds
        std::vector<uint8_t> Bytes;
        bool Matches(const TStaticList& list) const;
        void Take(const TStaticList& list);
    };

    static int Cell(int x, int y) { return y * MapSize + x; }
    static void UpdateKind(TListCopy& copy, std::vector<int>& grid, const TStaticList& list);

    TListCopy FBaseList, FPillList, FStartList;
    std::vector<int> FBases, FPills, FStarts;
};

// The calling thread's lookup, updated for map: drawing calls this once per
// paint, so the view gets constant-time lookups without owning one.
const TObjectLookup& ObjectLookupFor(const TMap& map);
