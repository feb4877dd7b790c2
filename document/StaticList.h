#pragma once

#include <cstdint>
#include <vector>

// A growable array of fixed-size byte records kept back to back, so a whole
// list moves to and from a file in one transfer. Callers keep indices in range.
class TStaticList {
public:
    explicit TStaticList(int itemSize) : FItemSize(itemSize) {}

    int Count() const { return FCount; }
    int ItemSize() const { return FItemSize; }

    // Storage grows in zero-filled 4-byte units; bytes already held keep their values.
    void SetCount(int count);
    void Delete(int index);
    void Clear();

    uint8_t* Items(int index) { return List() + index * FItemSize; }
    const uint8_t* Items(int index) const { return List() + index * FItemSize; }
    uint8_t* List() { return reinterpret_cast<uint8_t*>(Storage.data()); }
    const uint8_t* List() const { return reinterpret_cast<const uint8_t*>(Storage.data()); }

    // Bytes of storage held: (Count * ItemSize + 3) div 4 units of four bytes.
    int StorageBytes() const { return static_cast<int>(Storage.size() * sizeof(uint32_t)); }

    template <class TRecord>
    TRecord& Item(int index) { return *reinterpret_cast<TRecord*>(Items(index)); }
    template <class TRecord>
    const TRecord& Item(int index) const { return *reinterpret_cast<const TRecord*>(Items(index)); }

private:
    std::vector<uint32_t> Storage;
    int FCount = 0;
    int FItemSize;
};
