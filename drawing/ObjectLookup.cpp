#include "ObjectLookup.h"

#include <cstring>

namespace {

size_t BytesOf(const TStaticList& list) { return static_cast<size_t>(list.Count()) * list.ItemSize(); }

} // namespace

bool TObjectLookup::TListCopy::Matches(const TStaticList& list) const
{
    return Count == list.Count() && (Count == 0 || std::memcmp(Bytes.data(), list.List(), Bytes.size()) == 0);
}

void TObjectLookup::TListCopy::Take(const TStaticList& list)
{
    Count = list.Count();
    Bytes.assign(list.List(), list.List() + BytesOf(list));
}

void TObjectLookup::UpdateKind(TListCopy& copy, std::vector<int>& grid, const TStaticList& list)
{
    if (copy.Matches(list))
        return;
    // Records of every kind begin with X, Y. Only the cells the old records named are
    // cleared: a whole grid of indices is larger than the lists by far.
    if (grid.empty())
        grid.assign(MapSize * MapSize, -1);
    for (size_t i = 0; i + list.ItemSize() <= copy.Bytes.size(); i += list.ItemSize())
        grid[Cell(copy.Bytes[i], copy.Bytes[i + 1])] = -1;
    copy.Take(list);
    // From the last record to the first, so the lowest index is written last and wins.
    for (int i = list.Count() - 1; i >= 0; --i) {
        const uint8_t* record = list.Items(i);
        grid[Cell(record[0], record[1])] = i;
    }
}

void TObjectLookup::Update(const TMap& map)
{
    UpdateKind(FBaseList, FBases, map.Bases);
    UpdateKind(FPillList, FPills, map.Pills);
    UpdateKind(FStartList, FStarts, map.Starts);
}

const TObjectLookup& ObjectLookupFor(const TMap& map)
{
    thread_local TObjectLookup lookup;
    lookup.Update(map);
    return lookup;
}
