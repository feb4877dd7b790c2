#pragma once

#include <cstdint>
#include <vector>

#include "GridRect.h"

// The cells of area, column by column, from a grid laid out as TMap::Cells
// (256 columns of 256 cells, one after the other).
std::vector<uint8_t> CopyBlock(const uint8_t* grid, const TGridRect& area);
