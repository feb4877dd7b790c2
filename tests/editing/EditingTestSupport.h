#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EditResult.h"
#include "GridRect.h"
#include "Map.h"
#include "MapFixtures.h"

void Fill(TMap& map, const TGridRect& rect, uint8_t code);

using TCellSet = std::set<std::pair<int, int>>;
TCellSet CellSet(const std::vector<TCell>& cells);
// The cells whose terrain differs between the two maps.
TCellSet ChangedCells(const TMap& before, const TMap& after);

// What the main window does after a command that asks for the object check.
void RunObjectCheck(TMap& map, const TEditResult& result);

// A command that did nothing at all, or one that was refused: no cell, no flag, no selection.
::testing::AssertionResult DoesNothing(const TEditResult& result);
::testing::AssertionResult IsRefusal(const TEditResult& result);
