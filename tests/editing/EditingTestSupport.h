#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EditResult.h"
#include "GridRect.h"
#include "Map.h"
#include "ObjectRule.h"
#include "MapFixtures.h"

void Fill(TMap& map, const TGridRect& rect, uint8_t code);

using TCellSet = std::set<std::pair<int, int>>;
TCellSet CellSet(const std::vector<TCell>& cells);
// The smallest rectangle that holds the cells; none for no cells.
std::optional<TGridRect> BoundsOf(const std::vector<TCell>& cells);
// The cells whose terrain differs between the two maps.
TCellSet ChangedCells(const TMap& before, const TMap& after);

// A command run as the document runs it, with the object rule after it.
TEditResult RunChecked(TMap& map, const TMapCommand& command);

// A command that did nothing at all, or one that was refused: no cell, no flag, no selection.
::testing::AssertionResult DoesNothing(const TEditResult& result);
::testing::AssertionResult IsRefusal(const TEditResult& result);
