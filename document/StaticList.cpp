/*
 * Resizes the list, closes the gap of a deleted record and empties it, keeping count and storage
 * in step.
 */
#include "StaticList.h"

#include <cstring>

void TStaticList::SetCount(int count)
{
    Storage.resize((static_cast<size_t>(count) * FItemSize + 3) / 4, 0u);
    FCount = count;
}

void TStaticList::Delete(int index)
{
    uint8_t* gap = Items(index);
    std::memmove(gap, gap + FItemSize, static_cast<size_t>(FCount - index - 1) * FItemSize);
    SetCount(FCount - 1);
}

void TStaticList::Clear()
{
    FCount = 0;
    // Unlike clear(), the swap also gives up the capacity.
    std::vector<uint32_t>().swap(Storage);
}
