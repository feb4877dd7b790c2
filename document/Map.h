#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "StaticList.h"

constexpr int MapSize = 256;
constexpr int EditableMin = 10;
constexpr int EditableMax = 245;

enum TTerrain : uint8_t {
    Building = 0,
    River = 1,
    Swamp = 2,
    Crater = 3,
    Road = 4,
    Forest = 5,
    Rubble = 6,
    Grass = 7,
    Damage = 8,
    Boat = 9,
    MinedSwamp = 10,
    MinedCrater = 11,
    MinedRoad = 12,
    MinedForest = 13,
    MinedRubble = 14,
    MinedGrass = 15,
    DeepSea = 16,
};

// "Grass", "mined Grass", "Deep Sea": the terrain in words, for sentences and the status bar.
std::string_view TerrainName(uint8_t code);

inline bool IsOnGrid(int x, int y)
{
    return x >= 0 && x < MapSize && y >= 0 && y < MapSize;
}

inline bool IsEditable(int x, int y)
{
    return x >= EditableMin && x <= EditableMax && y >= EditableMin && y <= EditableMax;
}

struct TMapHeader {
    char Magic[8];
    uint8_t Version;
    uint8_t NumPills;
    uint8_t NumBases;
    uint8_t NumStarts;
};

struct TPillInfo {
    uint8_t X, Y, Owner, Armour, Speed;
};

struct TBaseInfo {
    uint8_t X, Y, Owner, Armour, Shells, Mines;
};

struct TStartInfo {
    uint8_t X, Y, Direction;
};

static_assert(sizeof(TMapHeader) == 12, "the header is twelve bytes on disk");
static_assert(sizeof(TPillInfo) == 5 && sizeof(TBaseInfo) == 6 && sizeof(TStartInfo) == 3,
              "records are laid out as in the file");

// The open document: header, object lists and the 256 x 256 terrain grid.
// Cells[X][Y], X first, so one column's 256 cells lie together.
class TMap {
public:
    TMap() { Clear(); }

    void Clear();

    // Failures throw EMapError and leave the map exactly as it was.
    void LoadFromFile(const std::string& fileName);
    void LoadFromBuffer(const uint8_t* data, size_t size);
    // Sets the three header counts from the lists, then writes; refuses, keeping the old
    // file, bytes that the reader would refuse for their size.
    void SaveToFile(const std::string& fileName);
    std::vector<uint8_t> SaveToBuffer();

    int TileIndex(int x, int y) const;

    int FindPill(int x, int y) const;
    int FindBase(int x, int y) const;
    int FindStart(int x, int y) const;

    TPillInfo& Pill(int index) { return Pills.Item<TPillInfo>(index); }
    const TPillInfo& Pill(int index) const { return Pills.Item<TPillInfo>(index); }
    TBaseInfo& Base(int index) { return Bases.Item<TBaseInfo>(index); }
    const TBaseInfo& Base(int index) const { return Bases.Item<TBaseInfo>(index); }
    TStartInfo& Start(int index) { return Starts.Item<TStartInfo>(index); }
    const TStartInfo& Start(int index) const { return Starts.Item<TStartInfo>(index); }

    TMapHeader Header;
    TStaticList Pills{sizeof(TPillInfo)};
    TStaticList Bases{sizeof(TBaseInfo)};
    TStaticList Starts{sizeof(TStartInfo)};
    uint8_t Cells[MapSize][MapSize];
    // The bytes after the end marker of the loaded file, where other tools keep
    // data of their own; saving writes them back after the end marker.
    std::vector<uint8_t> Trailer;
};
