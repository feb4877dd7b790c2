/*
 * Packs a rectangle of a column-major grid into one gapless block, where cell (x, y) lands at (x -
 * Left) * Height + y - Top.
 */
#include "CellBlock.h"

#include "Map.h"

std::vector<uint8_t> CopyBlock(const uint8_t* grid, const TGridRect& area)
{
    std::vector<uint8_t> block;
    block.reserve(static_cast<size_t>(area.Width()) * area.Height());
    for (int x = area.Left; x <= area.Right; ++x) {
        const uint8_t* column = grid + x * MapSize;
        block.insert(block.end(), column + area.Top, column + area.Bottom + 1);
    }
    return block;
}
