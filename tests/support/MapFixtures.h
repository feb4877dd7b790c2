#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Map.h"

// Objects appended as a file can bring them: on any terrain, beyond any limit.
void AddPill(TMap& map, int x, int y, uint8_t armour = 2);
void AddBase(TMap& map, int x, int y);
void AddStart(TMap& map, int x, int y, uint8_t direction = 5);

// A map the game reads as the editor shows it, which the map check passes: a pill on
// Grass at (20, 20), a base on Road at (30, 30) and a start at (40, 40).
TMap CleanMap();

// Every cell; names the first difference.
::testing::AssertionResult SameTerrain(const TMap& expected, const TMap& actual);

// Header, list contents, every cell and the trailer; names the first difference.
::testing::AssertionResult SameMap(const TMap& expected, const TMap& actual);

// A map file of exactly size bytes that loads, but that this writer would save one byte
// longer: another writer's two-cell run in one byte, then trailer bytes up to size.
std::vector<uint8_t> FileThatSavesLonger(size_t size);

