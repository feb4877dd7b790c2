#include <gtest/gtest.h>

#include "Brush.h"
#include "Clipboard.h"
#include "EditingTestSupport.h"
#include "Fill.h"
#include "FlipRotate.h"
#include "MoveBlock.h"
#include "ObjectRule.h"
#include "TerrainPaint.h"

namespace {

// A command that puts terrain on cells and reports a terrain edit, as every terrain command does.
TMapCommand Set(std::vector<std::pair<TCell, uint8_t>> cells)
{
    return [cells](TMap& map) {
        TEditResult result;
        for (const auto& [cell, code] : cells) {
            map.Cells[cell.X][cell.Y] = code;
            result.TerrainCells.push_back(cell);
        }
        result.MarkTerrainEdited();
        return result;
    };
}

TEST(ObjectRule, RemovesUncarriedObjectsOnChangedCellsAndKeepsTheOrder)
{
    TMap map;
    Fill(map, {10, 10, 19, 10}, Grass);
    // Two neighbours in a list lose their footing in a row, so a skipped index would show.
    for (uint8_t x : {10, 12, 13, 14})
        AddPill(map, x, 10);
    for (uint8_t x : {15, 16})
        AddBase(map, x, 10);
    AddStart(map, 17, 10); // on land, as a file may bring it: untouched, it stays
    map.Cells[18][10] = DeepSea;
    AddStart(map, 18, 10);
    map.Pill(3).Armour = 7;

    TRemovedObjects removed;
    const TEditResult result = RunWithObjectRule(
        map, Set({{{12, 10}, Forest}, {{13, 10}, MinedGrass}, {{15, 10}, River}, {{18, 10}, Grass}, {{16, 10}, Road}}),
        removed);

    EXPECT_EQ(result.ObjectCells, (std::vector<TCell>{{12, 10}, {13, 10}, {15, 10}, {18, 10}}));
    EXPECT_EQ(removed.Pills, 2);
    EXPECT_EQ(removed.Bases, 1);
    EXPECT_EQ(removed.Starts, 1);
    ASSERT_EQ(map.Pills.Count(), 2);
    EXPECT_EQ(map.Pill(0).X, 10);
    EXPECT_EQ(map.Pill(1).X, 14);
    EXPECT_EQ(map.Pill(1).Armour, 7) << "the moved record keeps its values";
    ASSERT_EQ(map.Bases.Count(), 1);
    EXPECT_EQ(map.Base(0).X, 16) << "new terrain that carries it keeps the base";
    ASSERT_EQ(map.Starts.Count(), 1);
    EXPECT_EQ(map.Start(0).X, 17);
}

// Objects a file put on terrain that cannot carry them, as on many published maps:
// an edit elsewhere leaves every one of them where it stands.
TEST(ObjectRule, EditsAwayFromUncarriedObjectsKeepThemAll)
{
    TMap file;
    Fill(file, {100, 100, 140, 140}, Grass);
    file.Cells[100][100] = Forest;
    AddPill(file, 100, 100);
    file.Cells[101][100] = MinedRoad;
    AddBase(file, 101, 100);
    file.Cells[102][100] = Building;
    AddPill(file, 102, 100);
    AddStart(file, 103, 100); // on Grass
    const struct {
        const char* Name;
        TMapCommand Command;
    } edits[] = {
        {"paint one cell", [](TMap& m) { return PaintSelection(m, {20, 20, 20, 20}, TPaintChoice::Grass); }},
        {"brush", [](TMap& m) { return TBrushStroke(TPaintChoice::Swamp).PaintTo(m, 120, 130); }},
        {"fill the sea", [](TMap& m) { return FillRegion(m, 30, 30, TPaintChoice::Road); }},
        {"flip elsewhere", [](TMap& m) { return FlipX(m, {110, 110, 120, 130}); }},
        {"move elsewhere", [](TMap& m) { return MoveBlock(m, {120, 120, 125, 125}, 5, 5); }},
        {"paste", [](TMap& m) { return PasteText(m, {50, 50, 50, 50}, "bmapformat\r\n7,6\r\n"); }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.Name);
        TMap map = file;
        TRemovedObjects removed;
        const TEditResult result = RunWithObjectRule(map, edit.Command, removed);
        ASSERT_TRUE(result.CheckObjects);
        EXPECT_EQ(removed.Total(), 0);
        EXPECT_EQ(map.Pills.Count(), 2);
        EXPECT_EQ(map.Bases.Count(), 1);
        EXPECT_EQ(map.Starts.Count(), 1);
    }
}

TEST(ObjectRule, AMovedObjectIsCheckedWhereItLands)
{
    // Forest lands on Forest, so no terrain under it changed; the base still moved.
    TMap moved;
    moved.Cells[30][30] = Forest;
    moved.Cells[35][30] = Forest;
    AddBase(moved, 30, 30);
    TRemovedObjects removed;
    RunWithObjectRule(moved, [](TMap& m) { return MoveBlock(m, {30, 30, 30, 30}, 5, 0); }, removed);
    EXPECT_EQ(moved.Bases.Count(), 0);
    EXPECT_EQ(removed.Bases, 1);
}

TEST(ObjectRule, TheNoteCountsEachKindInWords)
{
    const struct {
        TRemovedObjects Removed;
        const char* Note;
    } cases[] = {
        {{0, 0, 0}, ""},
        {{1, 0, 0}, "1 pill removed: its terrain cannot carry it"},
        {{0, 2, 0}, "2 bases removed: their terrain cannot carry them"},
        {{0, 0, 1}, "1 start removed: its terrain cannot carry it"},
        {{1, 1, 0}, "1 pill and 1 base removed: their terrain cannot carry them"},
        {{16, 11, 2}, "16 pills, 11 bases and 2 starts removed: their terrain cannot carry them"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(RemovedObjectsNote(test.Removed), test.Note);
}

} // namespace
