/*
 * Checks which tile number a map cell gets from its own code and its eight neighbours. Each case
 * draws a 3 x 3 block in letters, places it on a fresh map around the cell under test and compares
 * the tile. Blocks at the grid's edge mark the places outside with 'x', and there the lookup has
 * to count the missing neighbours as Deep Sea.
 */
#include <map>

#include <gtest/gtest.h>

#include "Map.h"

namespace {

// One letter per cell of a 3 x 3 block; 'x' marks a place outside the grid.
const std::map<char, uint8_t> Letters = {
    {'B', Building}, {'r', River},  {'s', Swamp},      {'c', Crater},      {'R', Road},
    {'f', Forest},   {'u', Rubble}, {'g', Grass},      {'d', Damage},      {'b', Boat},      {'M', MinedRoad},
    {'S', MinedSwamp}, {'C', MinedCrater}, {'F', MinedForest}, {'G', MinedGrass}, {'~', DeepSea},
    {'?', 17},
};

struct TCase {
    const char* Name;
    int X, Y;
    // Top row first, which is the row with the smallest y; the middle letter is the cell under
    // test.
    const char* Rows[3];
    int Tile;
};

// ASSERT_EQ needs a function returning void, and on failure it leaves this helper only; the caller
// still goes on to compare the tile.
void PutBlock(TMap& map, const TCase& c)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // The text is indexed row first, while Cells takes x first.
            const char letter = c.Rows[dy + 1][dx + 1];
            const int x = c.X + dx, y = c.Y + dy;
            const bool inside = x >= 0 && x < MapSize && y >= 0 && y < MapSize;
            ASSERT_EQ(letter != 'x', inside) << "block of " << c.Name;
            // The lookup uses at(), which throws for an unknown letter, so a typing slip in a
            // block fails the test instead of placing some code.
            if (inside)
                map.Cells[x][y] = Letters.at(letter);
        }
}

} // namespace

TEST(TileIndex, PicksTheTileFromTheCellAndItsNeighbours)
{
    // In the plain joins the tile is a base number plus 1 for a joined neighbour above, 2 right, 4
    // below and 8 left: a straight road is 64 + 2 + 8 = 74 and a crossroads 64 + 15 = 79. A filled
    // corner changes the tile, so a building joined above and right is 3 with the corner open and
    // 112 with it filled.
    const TCase cases[] = {
        {"lone road in grass", 100, 100, {"ggg", "gRg", "ggg"}, 64},
        {"straight road", 100, 100, {"ggg", "RRR", "ggg"}, 74},
        {"crossroads", 100, 100, {"gRg", "RRR", "gRg"}, 79},
        {"crossroads with road corners", 100, 100, {"RRR", "RRR", "RRR"}, 111},
        {"road bend with its corner filled", 100, 100, {"RRg", "RRg", "ggg"}, 105},
        {"road diagonal without both flanks is no corner", 100, 100, {"Rgg", "gRR", "ggg"}, 66},
        {"road crossing a river", 100, 100, {"grg", "RRR", "grg"}, 190},
        {"road onto a bridge between rivers", 100, 100, {"gRg", "rRr", "ggg"}, 191},
        {"road in the sea", 100, 100, {"g~g", "~R~", "g~g"}, 189},
        {"road ending at a river", 100, 100, {"gRg", "gRg", "grg"}, 177},
        {"road ending at boats twice", 100, 100, {"gRg", "bRR", "gbg"}, 179},
        {"road between rivers with no road", 100, 100, {"ggg", "rRr", "ggg"}, 64},
        {"mined road counts as road", 100, 100, {"ggg", "MRg", "ggg"}, 72},
        {"building inside buildings", 100, 100, {"BBB", "BBB", "BBB"}, 143},
        {"damage counts as building", 100, 100, {"dBB", "BBB", "BBB"}, 143},
        {"building corner filled", 100, 100, {"gBB", "gBB", "ggg"}, 112},
        {"building corner open", 100, 100, {"gBg", "gBB", "ggg"}, 3},
        {"building diagonal without both flanks is no corner", 100, 100, {"Bgg", "gBB", "ggg"}, 2},
        {"building, three sides, upper right filled", 100, 100, {"gBB", "gBB", "gBg"}, 113},
        {"building, three sides, lower left filled", 100, 100, {"ggg", "BBB", "BBg"}, 118},
        {"building, three sides, upper left filled", 100, 100, {"BBg", "BBg", "gBg"}, 122},
        {"building above, right and left, both upper corners", 100, 100, {"BBB", "BBB", "ggg"}, 127},
        {"building above, right and left, upper right corner", 100, 100, {"gBB", "BBB", "ggg"}, 126},
        {"building above, right and left, upper left corner", 100, 100, {"BBg", "BBB", "ggg"}, 125},
        {"river with road above", 100, 100, {"gRg", "grg", "ggg"}, 17},
        {"river between boats", 100, 100, {"ggg", "brb", "ggg"}, 26},
        {"swamp joined above", 100, 100, {"gsg", "gsg", "ggg"}, 33},
        {"mined swamp inside swamp", 100, 100, {"gsg", "sSs", "gsg"}, 47},
        {"forest joined to mined forest", 100, 100, {"gfg", "gfg", "gFg"}, 85},
        {"crater", 100, 100, {"ggg", "gcg", "ggg"}, 63},
        {"mined crater", 100, 100, {"ggg", "gCg", "ggg"}, 63},
        {"rubble", 100, 100, {"ggg", "gug", "ggg"}, 104},
        {"mined grass", 100, 100, {"ggg", "gGg", "ggg"}, 96},
        {"damage", 100, 100, {"BBB", "BdB", "BBB"}, 128},
        {"boat", 100, 100, {"rrr", "rbr", "rrr"}, 144},
        {"open sea", 100, 100, {"~~~", "~~~", "~~~"}, 175},
        {"sea pool in grass", 100, 100, {"ggg", "g~g", "ggg"}, 160},
        {"a code above Deep Sea", 100, 100, {"ggg", "g?g", "ggg"}, 176},
        // Beyond the grid lies Deep Sea.
        {"sea in the top left corner", 0, 0, {"xxx", "x~~", "x~~"}, 175},
        {"sea in the bottom right corner", 255, 255, {"ggx", "g~x", "xxx"}, 166},
        {"river in the top left corner", 0, 0, {"xxx", "xrg", "xgg"}, 25},
        {"road running off the left edge", 0, 100, {"xgg", "xRR", "xgg"}, 178},
        {"building in the top right corner", 255, 0, {"xxx", "BBx", "BBx"}, 124},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The map is new for each case, so no block leaves neighbours behind for the next.
        TMap map;
        PutBlock(map, c);
        EXPECT_EQ(map.TileIndex(c.X, c.Y), c.Tile);
    }
}
