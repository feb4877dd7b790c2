#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "EditResult.h"
#include "GridRect.h"
#include "Map.h"

void Fill(TMap& map, const TGridRect& rect, uint8_t code);

// Objects as a file can bring them: on any terrain, beyond any limit.
void AddPill(TMap& map, uint8_t x, uint8_t y);
void AddBase(TMap& map, uint8_t x, uint8_t y);
void AddStart(TMap& map, uint8_t x, uint8_t y);

// What the main window does after a command that asks for the object check.
void RunObjectCheck(TMap& map, const TEditResult& result);

// Every cell and every object record alike; names the first difference.
::testing::AssertionResult SameContent(const TMap& expected, const TMap& actual);

// A command that did nothing at all, or one that was refused: no cell, no flag, no selection.
::testing::AssertionResult DoesNothing(const TEditResult& result);
::testing::AssertionResult IsRefusal(const TEditResult& result);
