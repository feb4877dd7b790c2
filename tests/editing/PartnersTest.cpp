/*
 * Checks edits that are repeated on the cells a symmetry pairs with the edited ones. WithPartners
 * takes a finished edit and copies its outcome to the partners, while fills and object toggles
 * have their own functions, since they must look at each partner's place before acting. A brush
 * stroke is given its symmetry when it is made. The recurring danger is a cell that is its own
 * copy's source, which a mine toggle would switch twice and so leave unchanged.
 */
#include "Brush.h"
#include "Clipboard.h"
#include "EditingTestSupport.h"
#include "Objects.h"
#include "Partners.h"

namespace {

// An empty centre stands for the middle of the grid, so a mirrored x becomes 255 - x: column 30
// pairs with column 225.
const TSymmetry LeftRight{TSymmetryMode::MirrorLeftRight, {}};
const TSymmetry BothWays{TSymmetryMode::MirrorBothWays, {}};
const TSymmetry HalfTurn{TSymmetryMode::HalfTurn, {}};
const TSymmetry QuarterTurns{TSymmetryMode::QuarterTurns, {}};

TEditResult Paint(TMap& map, const TSymmetry& symmetry, const TGridRect& selection, TPaintChoice choice)
{
    // The paint is an argument, so it has run before WithPartners starts, and WithPartners finds
    // the new codes in the map. Both calls get the same clipped rectangle.
    return WithPartners(map, symmetry, EditablePart(selection), PaintSelection(map, EditablePart(selection), choice));
}

TEST(PartnersTest, PaintingGivesEachPartnerTheCodeWrittenIntoItsCell)
{
    TMap map;
    map.Cells[30][40] = Grass;
    map.Cells[225][40] = MinedGrass; // out of step before: a toggle of each would keep them so
    const TEditResult mined = Paint(map, LeftRight, {30, 40, 30, 40}, TPaintChoice::MineToggle);
    EXPECT_EQ(map.Cells[30][40], MinedGrass);
    EXPECT_EQ(map.Cells[225][40], MinedGrass);
    // The partner already held MinedGrass, the code it was given, so it did not change and is not
    // reported.
    EXPECT_EQ(CellSet(mined.TerrainCells), (TCellSet{{30, 40}}));

    // Across the axis the cells are each other's partners: each is painted once.
    Fill(map, {120, 50, 135, 50}, Grass);
    // Column 120 pairs with 135 and 127 with 128, so the row is its own image. Toggling a cell
    // once directly and once as a partner would bring the Grass back.
    Paint(map, LeftRight, {120, 50, 135, 50}, TPaintChoice::MineToggle);
    for (int x = 120; x <= 135; ++x)
        EXPECT_EQ(map.Cells[x][50], MinedGrass) << x;

    // About (240, 40) the partner of (235, 40) is (245, 40); the others fall beyond the area.
    const TMap before = map;
    // The centre is given in doubled coordinates, which lets it lie between cells: 480 stands for
    // column 240, and a partner is at 480 - x. Column 234 would pair with 246, past the last
    // editable column.
    const TSymmetry offCentre{TSymmetryMode::MirrorLeftRight, {480, 80}};
    const TEditResult road = Paint(map, offCentre, {230, 40, 235, 40}, TPaintChoice::Road);
    EXPECT_EQ(ChangedCells(before, map),
              (TCellSet{{230, 40}, {231, 40}, {232, 40}, {233, 40}, {234, 40}, {235, 40}, {245, 40}}));
    EXPECT_TRUE(road.Modified && road.CheckObjects);
    // The paint's own rectangle no longer holds every changed cell.
    EXPECT_TRUE(!road.TerrainBounds || road.TerrainBounds == BoundsOf(road.TerrainCells));
}

TEST(PartnersTest, AFourCopyBrushStrokeCrossingItsAxesTogglesEachCellOnce)
{
    TMap map;
    Fill(map, {EditableMin, EditableMin, EditableMax, EditableMax}, Grass);
    TBrushStroke stroke(TPaintChoice::MineToggle, BothWays);
    stroke.PaintTo(map, 20, 127);
    // Columns 20 and 235 pair up, so past the middle the stroke runs over cells it has already
    // painted as partners. It has to remember them across calls.
    stroke.PaintTo(map, 235, 127); // along row 127, whose partner row is 128
    TCellSet mined;
    // Scans the whole grid, so a mined cell anywhere off the two rows fails the test as well.
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y)
            if (map.Cells[x][y] == MinedGrass)
                mined.insert({x, y});
    TCellSet expected;
    for (int x = 20; x <= 235; ++x)
        expected.insert({{x, 127}, {x, 128}});
    EXPECT_EQ(mined, expected);
}

TEST(PartnersTest, FillUnderAHalfTurnFillsEachPartnerRegion)
{
    TMap map;
    Fill(map, {30, 30, 40, 35}, Grass);   // its partner block (215..225, 220..225) is Forest
    Fill(map, {215, 220, 225, 225}, Forest);
    Fill(map, {100, 120, 155, 135}, Swamp); // one region holding both seeds
    // The seed (30, 30) pairs with (225, 225). Each seed fills the region around itself whatever
    // its terrain, here 11 x 6 = 66 cells of Grass and as many of Forest.
    const TEditResult fill = FillWithPartners(map, HalfTurn, 30, 30, TPaintChoice::Road);
    EXPECT_EQ(map.Cells[40][35], Road);
    EXPECT_EQ(map.Cells[215][220], Road);
    EXPECT_EQ(fill.TerrainCells.size(), 2u * 66);

    FillWithPartners(map, HalfTurn, 100, 120, TPaintChoice::MineToggle);
    EXPECT_EQ(map.Cells[155][135], MinedSwamp) << "filled once, not toggled back by the partner seed";
    EXPECT_EQ(map.Cells[100][120], MinedSwamp);
}

TEST(PartnersTest, PasteUnderAHalfTurnPutsTheBlockTurned)
{
    TMap map;
    const std::string text = "bmapformat\r\n4,5,7\r\n1,2,3\r\n";
    const TEditResult pasted =
        WithPartners(map, HalfTurn, {50, 60, 52, 61}, PasteText(map, {50, 60, 50, 60}, text));
    // A half turn reverses rows and columns: (203, 194) is the partner of (52, 61), the last item
    // of the text, and so gets 3.
    const uint8_t turned[2][3] = {{3, 2, 1}, {7, 5, 4}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(map.Cells[203 + column][194 + row], turned[row][column]) << column << ", " << row;
    ASSERT_TRUE(pasted.Selection);
    EXPECT_EQ(*pasted.Selection, (TGridRect{50, 60, 52, 61})) << "the pasted block stays selected";
}

TEST(PartnersTest, ObjectsArePlacedAndRemovedWithTheirPartners)
{
    TMap map;
    Fill(map, {EditableMin, EditableMin, EditableMax, EditableMax}, Grass);
    const TEditResult placed = ToggleWithPartners(map, QuarterTurns, 30, 40, TogglePill);
    ASSERT_FALSE(placed.Refused);
    EXPECT_EQ(map.Pills.Count(), 4);
    // A quarter turn takes (x, y) to (y, 255 - x), which leads from (30, 40) through the other
    // three and back.
    for (const auto& [x, y] : {std::pair{30, 40}, {40, 225}, {225, 215}, {215, 30}})
        EXPECT_GE(map.FindPill(x, y), 0) << x << ", " << y;
    EXPECT_EQ(CellSet(placed.ObjectCells), (TCellSet{{30, 40}, {40, 225}, {225, 215}, {215, 30}}));

    ToggleWithPartners(map, QuarterTurns, 225, 215, TogglePill);
    EXPECT_EQ(map.Pills.Count(), 0) << "removing one removes its partners";

    // A start on Deep Sea faces as its image: +X becomes -X across a left-right mirror.
    TMap sea;
    ToggleWithPartners(sea, LeftRight, 30, 40, ToggleStart);
    ASSERT_EQ(sea.Starts.Count(), 2);
    EXPECT_EQ(sea.Start(sea.FindStart(30, 40)).Direction, 0);
    EXPECT_EQ(sea.Start(sea.FindStart(225, 40)).Direction, 8);
}

TEST(PartnersTest, APlacementAPartnerCannotTakeIsRefusedWholeAndChangesNothing)
{
    TMap map;
    Fill(map, {EditableMin, EditableMin, EditableMax, EditableMax}, Grass);
    map.Cells[225][40] = River; // the top-right partner cannot carry a pill
    // Not const, because it is taken again below once the map has been set up for the second
    // refusal.
    TMap before = map;
    EXPECT_TRUE(IsRefusal(ToggleWithPartners(map, BothWays, 30, 40, TogglePill)));
    EXPECT_TRUE(SameMap(before, map));

    map.Cells[225][40] = Grass;
    // With a limit of 16 the first two pills would fit. The refusal must come before any is
    // placed, or the map would be left with part of the group.
    map.Pills.SetCount(14); // room for two of the four
    before = map;
    EXPECT_TRUE(IsRefusal(ToggleWithPartners(map, BothWays, 30, 40, TogglePill)));
    EXPECT_TRUE(SameMap(before, map));

    // About (240, 40) the partner of (230, 40) would lie beyond the area.
    EXPECT_TRUE(IsRefusal(ToggleWithPartners(map, {TSymmetryMode::MirrorLeftRight, {480, 80}}, 230, 40, TogglePill)));
}

TEST(PartnersTest, CopySelectionToPartnersTurnsHalfAMapIntoAWholeOne)
{
    TMap map;
    Fill(map, {20, 20, 127, 200}, Forest);
    Fill(map, {128, 20, 235, 200}, Grass);
    map.Cells[30][30] = Road;
    AddPill(map, 30, 30);
    map.Pill(0).Armour = 7;
    AddStart(map, 10, 100, 3);
    AddBase(map, 200, 180); // stands where a copy of plain Forest goes
    AddStart(map, 245, 100, 9);
    // Unlike a paint, this copies terrain and objects from the selected half as they stand.
    // Objects on the receiving side give way to what the source cell holds, even if that is
    // nothing.
    const TEditResult copied = CopySelectionToPartners(map, LeftRight, {0, 0, 127, 255});
    for (int x = 128; x <= 235; ++x)
        EXPECT_EQ(map.Cells[x][100], Forest) << x;
    EXPECT_EQ(map.Cells[225][30], Road);
    ASSERT_GE(map.FindPill(225, 30), 0);
    EXPECT_EQ(map.Pill(map.FindPill(225, 30)).Armour, 7);
    EXPECT_LT(map.FindBase(200, 180), 0) << "its source cell holds none";
    // The source start at (10, 100) faces 3, and a left-right mirror turns direction d into 8 - d,
    // giving 5 in place of the 9 that stood there.
    EXPECT_EQ(map.Start(map.FindStart(245, 100)).Direction, 5) << "the start there faces as its partner's image";
    EXPECT_TRUE(copied.Modified && copied.CheckObjects);
}

} // namespace
