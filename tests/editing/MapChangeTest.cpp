/*
 * Checks that an edit can be undone and redone exactly, given a snapshot from before it and the
 * map as it stands after it. A test copies the map, takes a TMapSnapshot, edits, then builds a
 * TMapChange from the snapshot, the edited map and the selection that redo should bring back. Undo
 * and Redo write into the map they are given and return a TEditResult, and both are held against
 * the saved copies. The snapshot must come before the edit and the change after it, because the
 * change is the difference between the two.
 */
#include <algorithm>
#include <functional>

#include "Brush.h"
#include "EditingTestSupport.h"
#include "Fill.h"
#include "MapChange.h"
#include "MoveBlock.h"
#include "Objects.h"
#include "TerrainPaint.h"

namespace {

bool HasCell(const std::vector<TCell>& cells, int x, int y)
{
    return std::find(cells.begin(), cells.end(), CellAt(x, y)) != cells.end();
}

struct MapChangeTest : ::testing::Test {
    void SetUp() override
    {
        // The square is Grass so that it carries the two pills and the base; painting Forest over
        // it takes their footing away. The start stands far outside, on the Deep Sea of a new map.
        Fill(Map, {20, 20, 40, 40}, Grass);
        AddPill(Map, 20, 20);
        AddPill(Map, 30, 30);
        AddBase(Map, 25, 25);
        AddStart(Map, 100, 100);
    }
    TMap Map;
    const TGridRect SelectionBefore{20, 20, 22, 22};
};

TEST_F(MapChangeTest, UndoAndRedoRestoreTerrainListsAndSelection)
{
    const TMap original = Map;
    const TMapSnapshot before(Map, SelectionBefore);
    // Forest drops the first pill: the change must bring it back in its place.
    RunChecked(Map, [](TMap& m) { return PaintSelection(m, {20, 20, 21, 21}, TPaintChoice::Forest); });
    ASSERT_EQ(Map.Pills.Count(), 1);
    const TMap edited = Map;
    // Unrelated to the painted cells on purpose: Redo can return it only if the change stored it,
    // not by working it out from the terrain.
    const TGridRect selectionAfter{50, 50, 60, 60};

    const TMapChange change(before, Map, selectionAfter);
    ASSERT_TRUE(change.ChangesDocument());

    const TEditResult undo = change.Undo(Map);
    EXPECT_TRUE(SameMap(original, Map));
    EXPECT_EQ(Map.Pill(0).X, 20);
    EXPECT_EQ(undo.Selection, SelectionBefore);
    EXPECT_TRUE(undo.Modified);
    EXPECT_TRUE(undo.RefreshStatus);
    // Undo brings back a state that was already accepted, so it asks for no object check; a check
    // here could drop objects that the old map held.
    EXPECT_FALSE(undo.CheckObjects);
    EXPECT_EQ(undo.TerrainCells.size(), 4u);
    EXPECT_TRUE(HasCell(undo.ObjectCells, 20, 20));

    const TEditResult redo = change.Redo(Map);
    EXPECT_TRUE(SameMap(edited, Map));
    EXPECT_EQ(redo.Selection, selectionAfter);
}

// A whole brush stroke, a fill and a move, each with the object check after it, as one step each.
TEST_F(MapChangeTest, PointerToolStepsUndoAndRedoExactly)
{
    // Each Edit gets a map of its own and returns the selection that Redo must later give back.
    const struct {
        const char* Name;
        std::function<TGridRect(TMap&)> Edit; // gives the selection after the step
    } steps[] = {
        {"brush",
         [this](TMap& map) {
             TBrushStroke stroke(TPaintChoice::Forest);
             // The one stroke is captured by reference, so its state carries over from point to
             // point. C++17 does not let a lambda capture structured bindings directly, hence the
             // copies x = x and y = y.
             for (const auto& [x, y] : {std::pair{15, 25}, {45, 20}, {30, 30}, {5, 60}})
                 RunChecked(map, [&, x = x, y = y](TMap& m) { return stroke.PaintTo(m, x, y); });
             return SelectionBefore;
         }},
        {"fill",
         [](TMap& map) {
             RunChecked(map, [](TMap& m) { return FillRegion(m, 33, 33, TPaintChoice::Forest); });
             return TGridRect{33, 33, 33, 33};
         }},
        {"move",
         [](TMap& map) {
             // The block lands on {28, 23, 41, 36}, which overlaps its source, and both pills and
             // the base travel with it: the pill at (20, 20) goes to (30, 25).
             const TEditResult result =
                 RunChecked(map, [](TMap& m) { return MoveBlock(m, {18, 18, 31, 31}, 10, 5); });
             return *result.Selection;
         }},
    };
    for (const auto& step : steps) {
        // Edits work on a copy, so the fixture's Map stays the state that Undo is compared with
        // and no step sees the one before it.
        TMap map = Map;
        const TMapSnapshot before(map, SelectionBefore);
        const TGridRect selectionAfter = step.Edit(map);
        const TMap edited = map;
        const TMapChange change(before, map, selectionAfter);
        ASSERT_TRUE(change.ChangesDocument()) << step.Name;

        EXPECT_EQ(change.Undo(map).Selection, SelectionBefore) << step.Name;
        EXPECT_TRUE(SameMap(Map, map)) << step.Name;
        EXPECT_EQ(change.Redo(map).Selection, selectionAfter) << step.Name;
        EXPECT_TRUE(SameMap(edited, map)) << step.Name;
    }
}

TEST_F(MapChangeTest, ObjectOnlyStepRestoresRecordsByteForByte)
{
    // Marks the second record, so that undo has to bring back its values as well as its place
    // after the list has closed up.
    Map.Pill(1).Armour = 3;
    const TMap original = Map;
    const TMapSnapshot before(Map, SelectionBefore);
    TogglePill(Map, 20, 20); // removes the first pill, the second moves up
    const TMapChange change(before, Map, SelectionBefore);

    ASSERT_TRUE(change.ChangesDocument());
    const TEditResult undo = change.Undo(Map);
    EXPECT_TRUE(SameMap(original, Map));
    EXPECT_TRUE(undo.TerrainCells.empty());
}

TEST_F(MapChangeTest, UnchangedDocumentIsNoStep)
{
    const TMapSnapshot before(Map, SelectionBefore);
    // Grass painted over Grass alters no cell. The selection given to the change does differ,
    // which shows that a new selection alone does not make a step.
    PaintSelection(Map, {20, 20, 40, 40}, TPaintChoice::Grass);
    EXPECT_FALSE(TMapChange(before, Map, {0, 0, 255, 255}).ChangesDocument());
}

TEST_F(MapChangeTest, KeepsOnlyTheChangedRectangle)
{
    const TMapSnapshot before(Map, SelectionBefore);
    // The two cells span columns 12 to 14 and rows 200 to 201, a rectangle of 6 cells, so the
    // stored size must stay far below that of a grid.
    Map.Cells[12][200] = Road;
    Map.Cells[14][201] = Road;
    const TMapChange small(before, Map, SelectionBefore);
    EXPECT_LT(small.MemoryBytes(), 1024u);

    Fill(Map, {0, 0, 255, 255}, Swamp);
    const TMapChange whole(before, Map, SelectionBefore);
    // The worst case: 256 x 256 = 65536 one-byte cells, held once for undo and once for redo, with
    // 1024 bytes left for everything else.
    EXPECT_LE(whole.MemoryBytes(), 2u * 65536u + 1024u);
}

// The changed area is found a word of cells at a time: cells on either side of a word's
// edge and at the grid's edges must all be found, and only they restored.
TEST_F(MapChangeTest, UndoRestoresExactlyTheChangedCellsAtWordAndGridEdges)
{
    // Runs of changed cells down column x, from top to bottom.
    const auto runs = [](int x, std::initializer_list<std::pair<int, int>> spans) {
        std::vector<TCell> cells;
        for (const auto& [top, bottom] : spans)
            for (int y = top; y <= bottom; ++y)
                cells.push_back(CellAt(x, y));
        return cells;
    };
    // Rows run consecutively within a column, so rows 7 and 8 meet at a multiple of eight, and 63
    // is the last row before one. The runs at column 60 leave rows 21, 31 and 33 to 39 unchanged,
    // and those gaps must not be reported as changed.
    const std::vector<std::vector<TCell>> cases = {
        {CellAt(0, 0)},
        {CellAt(255, 255)},
        {CellAt(3, 7), CellAt(3, 8)},
        {CellAt(4, 248), CellAt(9, 255), CellAt(200, 0)},
        {CellAt(128, 63)},
        runs(50, {{10, 49}}),
        runs(60, {{3, 20}, {22, 30}, {32, 32}, {40, 79}}),
        runs(255, {{7, 24}, {200, 255}}),
    };
    for (const std::vector<TCell>& changed : cases) {
        TMap map = Map;
        const TMap original = map;
        const TMapSnapshot before(map, SelectionBefore);
        // Boat differs from both the Grass and the Deep Sea of the fixture, so each write is a
        // real change and the list is exactly what Undo should report.
        for (const TCell& cell : changed)
            map.Cells[cell.X][cell.Y] = Boat;
        const TMap edited = map;
        const TMapChange change(before, map, SelectionBefore);

        const TEditResult undone = change.Undo(map);
        // Compared as sets, because the order in which Undo lists the cells does not matter here.
        EXPECT_EQ(CellSet(undone.TerrainCells), CellSet(changed))
            << "first changed cell (" << int(changed[0].X) << ", " << int(changed[0].Y) << ")";
        EXPECT_EQ(undone.TerrainBounds, BoundsOf(changed));
        EXPECT_TRUE(ChangedCells(map, original).empty());
        change.Redo(map);
        EXPECT_TRUE(ChangedCells(map, edited).empty());
    }
}

} // namespace
