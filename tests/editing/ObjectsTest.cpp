/*
 * Checks the click that places an object on a cell or takes it away again. The three kinds share
 * their rules, so a table holds what differs between them, and most tests loop over it with a new
 * map for each case. A toggle has three outcomes that must be told apart: a change, a refusal that
 * leaves the map as it was, and no effect at all outside the editable area.
 */
#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "Objects.h"

namespace {

using TToggle = TEditResult (*)(TMap&, int, int);

// What the loops need to treat a pill, a base and a start alike. Add puts an object down without
// the terrain test that Toggle makes, so a test can set up a map that clicks could not produce.
struct TKind {
    const char* Name;
    TToggle Toggle;
    // A pointer to member, so one table serves any map: map.*kind.List picks the list out of the
    // map at hand.
    TStaticList TMap::*List;
    void (*Add)(TMap&, int, int);
    uint8_t Ground; // terrain that carries the kind
};

// AddPill and AddStart take a further optional argument, and a function pointer does not carry
// default arguments, so they are wrapped in lambdas. AddBase fits as it is.
const TKind Kinds[] = {
    {"pill", TogglePill, &TMap::Pills, [](TMap& map, int x, int y) { AddPill(map, x, y); }, Grass},
    {"base", ToggleBase, &TMap::Bases, AddBase, Road},
    {"start", ToggleStart, &TMap::Starts, [](TMap& map, int x, int y) { AddStart(map, x, y); }, DeepSea},
};

} // namespace

TEST(ToggleObject, TerrainDecidesWhatMayStand)
{
    //                              0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16
    const bool pillOrBase[17] = {0, 0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const TKind& kind : Kinds)
        for (int code = 0; code <= 16; ++code) {
            // A new map for each code, so that a refusal can come only from the terrain and not
            // from an object placed earlier.
            TMap map;
            map.Cells[50][60] = static_cast<uint8_t>(code);
            const TEditResult result = kind.Toggle(map, 50, 60);
            // Deep Sea as Ground singles out the start, which stands on that code alone. Pills and
            // bases share the table: codes 2, 3, 4, 6 and 7.
            const bool allowed = kind.Ground == DeepSea ? code == DeepSea : pillOrBase[code];
            EXPECT_EQ(result.Refused, !allowed) << kind.Name << " on " << code;
            EXPECT_EQ((map.*kind.List).Count(), allowed ? 1 : 0) << kind.Name << " on " << code;
        }
}

TEST(ToggleObject, PlacesWithDefaultsThenRemoves)
{
    TMap map;
    // The Grass ends at column 42, so (43, 40) is still Deep Sea and can take the start.
    Fill(map, {40, 40, 42, 40}, Grass);

    const TEditResult placed = TogglePill(map, 40, 40);
    ToggleBase(map, 41, 40);
    ToggleStart(map, 43, 40);
    const TPillInfo pill = map.Pill(0);
    const TBaseInfo base = map.Base(0);
    const TStartInfo start = map.Start(0);
    EXPECT_EQ((std::vector<int>{pill.X, pill.Y, pill.Owner, pill.Armour, pill.Speed}),
              (std::vector<int>{40, 40, 255, 15, 50}));
    EXPECT_EQ((std::vector<int>{base.X, base.Y, base.Owner, base.Armour, base.Shells, base.Mines}),
              (std::vector<int>{41, 40, 255, 90, 90, 90}));
    EXPECT_EQ((std::vector<int>{start.X, start.Y, start.Direction}), (std::vector<int>{43, 40, 0}));

    ASSERT_EQ(placed.ObjectCells, (std::vector<TCell>{{40, 40}}));
    EXPECT_TRUE(placed.Modified && placed.RefreshStatus) << "an added object is a change";
    EXPECT_TRUE(placed.TerrainCells.empty() && !placed.CheckObjects && !placed.Selection);

    const TEditResult removed = TogglePill(map, 40, 40);
    EXPECT_EQ(map.Pills.Count(), 0);
    EXPECT_EQ(removed.ObjectCells, (std::vector<TCell>{{40, 40}}));
    EXPECT_TRUE(removed.Modified && removed.RefreshStatus) << "a removed object is a change";
}

// One object per cell: whatever kind stands there keeps every other kind off.
TEST(ToggleObject, AnotherKindOnTheCellRefuses)
{
    for (const TKind& standing : Kinds)
        for (const TKind& clicked : Kinds) {
            if (&standing == &clicked)
                continue;
            TMap map;
            // The terrain suits the clicked kind, so the object already there is the sole reason
            // to refuse. The standing one may be on ground it could not be placed on by a click,
            // such as a start on Grass.
            map.Cells[70][70] = clicked.Ground;
            standing.Add(map, 70, 70);
            const TMap before = map;
            EXPECT_TRUE(IsRefusal(clicked.Toggle(map, 70, 70))) << clicked.Name << " over " << standing.Name;
            EXPECT_TRUE(SameMap(before, map)) << clicked.Name << " over " << standing.Name;
        }
}

// The terrain test comes first: a file's pill on Forest is not removed by a click.
TEST(ToggleObject, StrayObjectOnWrongTerrainRefusesRemoval)
{
    TMap map;
    map.Cells[50][50] = Forest;
    // Added directly, because a click would refuse to put a pill on Forest.
    AddPill(map, 50, 50);
    EXPECT_TRUE(IsRefusal(TogglePill(map, 50, 50)));
    EXPECT_EQ(map.Pills.Count(), 1);
}

TEST(ToggleObject, SixteenPerKindAndNewOnesGoLast)
{
    for (const TKind& kind : Kinds) {
        TMap map;
        Fill(map, {20, 20, 40, 20}, kind.Ground);
        // Fills columns 20 to 35. Column 40 has the right ground and is empty, so the refusal that
        // follows is due to the full list.
        for (int i = 0; i < MaxObjectsPerKind; ++i)
            ASSERT_FALSE(kind.Toggle(map, 20 + i, 20).Refused) << kind.Name << " " << i;

        const TMap full = map;
        EXPECT_TRUE(IsRefusal(kind.Toggle(map, 40, 20))) << kind.Name;
        EXPECT_TRUE(SameMap(full, map)) << kind.Name;

        // Removing the third object closes the gap and makes room for one more, which goes to the
        // end: 22 disappears from the order and 40 comes last.
        kind.Toggle(map, 22, 20);
        ASSERT_FALSE(kind.Toggle(map, 40, 20).Refused) << kind.Name;
        const TStaticList& list = map.*kind.List;
        ASSERT_EQ(list.Count(), 16);
        std::vector<int> xs;
        // The first byte of a record is its X, whatever the kind, so the order can be read without
        // knowing the record type.
        for (int i = 0; i < list.Count(); ++i)
            xs.push_back(list.Items(i)[0]);
        EXPECT_EQ(xs, (std::vector<int>{20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 40})) << kind.Name;
    }
}

// An object tool over the band does nothing at all, not even a beep.
TEST(ToggleObject, OutsideTheEditableAreaDoesNothing)
{
    // A new map is Deep Sea, which carries a start, so position alone decides. The last two cells
    // lie diagonally off the corners: 246 is one past the last editable column and row, 245.
    const int cells[][2] = {{250, 100}, {100, 5}, {5, 100}, {100, 250}, {9, 9}, {246, 246}};
    for (const auto& cell : cells) {
        TMap map;
        EXPECT_TRUE(DoesNothing(ToggleStart(map, cell[0], cell[1]))) << cell[0] << ", " << cell[1];
        EXPECT_EQ(map.Starts.Count(), 0);
    }
}
