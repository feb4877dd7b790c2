#pragma once

#include <cstdint>

#include "Map.h"

// What the game keeps of a map's objects and what the editor lets a maker set.
constexpr int MaxObjectsPerKind = 16;
constexpr uint8_t NeutralOwner = 255;
// Owners below this name a player; the game reads the others as neutral.
constexpr int PlayerOwners = 16;
constexpr int MaxPillArmour = 15;
constexpr int MaxBaseStock = 90; // armour, shells and mines of a base
constexpr int MaxDirection = 15;

// Swamp, Crater, Road, Rubble and Grass carry pills and bases; only Deep Sea carries starts.
inline bool CarriesPillOrBase(uint8_t terrain)
{
    return terrain == Swamp || terrain == Crater || terrain == Road || terrain == Rubble || terrain == Grass;
}

inline bool CarriesStart(uint8_t terrain) { return terrain == DeepSea; }
