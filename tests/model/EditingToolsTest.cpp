/*
 * Plays pointer gestures through a driver into the brush, fill and select tools and checks what
 * becomes of the document. Each test starts with Begin, which resets the document and hands the
 * tool to the driver; the events then run, and the map, selection, step names and announcements
 * are compared with a table. Land is the untouched reference: expected maps are built from it, and
 * gestures that must change nothing are compared with it directly. The tools report back through
 * the callbacks in Context, which fill SelectRequests and Outlines.
 */
#include <optional>
#include <utility>
#include <vector>

#include "BrushTool.h"
#include "FillTool.h"
#include "ModelFixtures.h"
#include "SelectTool.h"
#include "ToolDriver.h"
#include "ToolEvents.h"

namespace {

using TOutline = std::optional<TGridRect>;

// GrassLand with a pill on the land and a start in the sea; the gestures come through the
// driver, as the view hands them on.
class TEditingToolsTest : public TDocumentTest {
protected:
    // The objects go into Land first and the document is replaced afterwards, so both hold the
    // same map. Clearing the feed drops what that replacement announced.
    TEditingToolsTest()
    {
        AddPill(Land, 40, 40);
        AddStart(Land, 150, 150);
        Document.Replace(Land, "land.map");
        Feed.Clear();
    }

    // Puts a case on a fresh footing, so one fixture can run a whole table. The step counts
    // checked later rely on Replace leaving an empty history. The counters are reset last, so
    // nothing the setup itself triggers is counted as the gesture's doing.
    void Begin(TPointerTool& tool, const TGridRect& selection = {})
    {
        Document.Replace(Land, "land.map");
        Document.SetSelection(selection);
        Driver.SetTool(&tool);
        SelectRequests = 0;
        Outlines.clear();
    }

    // The one step made: undo gives back the land and the selection it found, redo the map and selection it made.
    void ExpectUndoAndRedoExact(const TGridRect& selectionBefore)
    {
        // A copy, because the undo below changes the map that the document holds.
        const TMap made = Document.Map();
        const TGridRect selectionMade = Document.Selection();
        History.Undo->trigger();
        EXPECT_TRUE(SameMap(Land, Document.Map()));
        EXPECT_EQ(Document.Selection(), selectionBefore);
        // The land as loaded counts as unmodified, so undoing the only step must bring that state
        // back too. With a second step in the history, one undo would not reach Land and this
        // helper would fail.
        EXPECT_FALSE(Document.Modified());
        History.Redo->trigger();
        EXPECT_TRUE(SameMap(made, Document.Map()));
        EXPECT_EQ(Document.Selection(), selectionMade);
        EXPECT_TRUE(Document.Modified());
    }

    TMap Land = GrassLand();
    // The brush and fill read this through a lambda when they need it, so a case can change the
    // paint long after the tools were built.
    TPaintChoice Palette = TPaintChoice::Road;
    int SelectRequests = 0;
    std::vector<std::pair<TOutline, TOutline>> Outlines;
    // Stands before the tools because members are initialised in the order of declaration and each
    // tool is built from it.
    TToolContext Context{Document, [this] { ++SelectRequests; },
                         [this](const TOutline& before, const TOutline& after) { Outlines.emplace_back(before, after); }};
    TBrushTool Brush{Context, [this] { return Palette; }};
    TFillTool Fill{Context, [this] { return Palette; }};
    TSelectTool Select{Context};
    TToolDriver Driver;
};

TEST_F(TEditingToolsTest, ABrushStrokeIsOneStepThatUndoAndRedoRestoreExactly)
{
    // Painted lists the cells that end up holding Code. An empty list means that the gesture must
    // leave neither a change nor a step behind.
    const struct {
        const char* Name;
        TPaintChoice Palette;
        std::vector<TEvent> Events;
        std::vector<QPoint> Painted;
        uint8_t Code = Road;
        bool PillStays = true;
        int SelectRequests = 0;
    } cases[] = {
        {"a fast diagonal leaves no gaps", TPaintChoice::Road,
         {{TEvent::Press, 30, 30}, {TEvent::Move, 32, 32}, {TEvent::Release, 32, 32}},
         {{30, 30}, {30, 31}, {31, 31}, {31, 32}, {32, 32}}},
        {"the mine goes once on each cell of a stroke that doubles back", TPaintChoice::MineToggle,
         {{TEvent::Press, 30, 30}, {TEvent::Move, 32, 30}, {TEvent::Move, 30, 30}, {TEvent::Release, 30, 30}},
         {{30, 30}, {31, 30}, {32, 30}}, MinedGrass},
        {"the middle button paints as the left", TPaintChoice::Road,
         {{TEvent::Press, 30, 30, Qt::MiddleButton}, {TEvent::Move, 30, 31}, {TEvent::Release, 30, 31, Qt::MiddleButton}},
         {{30, 30}, {30, 31}}},
        {"a pill painted over goes with the stroke", TPaintChoice::Forest,
         {{TEvent::Press, 39, 40}, {TEvent::Move, 41, 40}, {TEvent::Release, 41, 40}},
         {{39, 40}, {40, 40}, {41, 40}}, Forest, false},
        {"a stroke that changes nothing is no step", TPaintChoice::Grass,
         {{TEvent::Press, 30, 30}, {TEvent::Move, 35, 35}, {TEvent::Release, 35, 35}}, {}},
        {"Escape puts the map back and the release does nothing", TPaintChoice::Road,
         {{TEvent::Press, 30, 30}, {TEvent::Move, 35, 35}, {TEvent::Cancel}, {TEvent::Release, 35, 35}}, {}},
        {"a right press during the stroke puts the map back and asks for Select", TPaintChoice::Road,
         {{TEvent::Press, 30, 30}, {TEvent::Move, 35, 35}, {TEvent::Press, 35, 35, Qt::RightButton},
          {TEvent::Release, 35, 35, Qt::RightButton}},
         {}, Road, true, 1},
    };
    // The diagonal from (30, 30) to (32, 32) is expected to paint five cells, each sharing an edge
    // with the one before, and not just the three on the diagonal. In the mine case a second
    // toggle on the way back would clear (31, 30) and (30, 30) again, so three mined cells show
    // that each was toggled once.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // The selection lies away from all the strokes, which stay between 30 and 41, so a brush
        // that moved it would be noticed.
        Begin(Brush, {60, 60, 61, 61});
        Palette = test.Palette;
        Play(Driver, test.Events);

        TMap expected = Land;
        for (const QPoint& cell : test.Painted)
            expected.Cells[cell.x()][cell.y()] = test.Code;
        // Index 0 is the pill added at (40, 40), the only one on the land.
        if (!test.PillStays)
            expected.Pills.Delete(0);
        EXPECT_TRUE(SameMap(expected, Document.Map()));
        // Holds after a release, an Escape and a right press alike: no ending may leave the edit
        // open.
        EXPECT_FALSE(Document.Editing());
        EXPECT_EQ(SelectRequests, test.SelectRequests);
        EXPECT_EQ(Document.Selection(), (TGridRect{60, 60, 61, 61})) << "the brush leaves the selection alone";
        if (test.Painted.empty()) {
            EXPECT_EQ(Steps(), 0);
            EXPECT_FALSE(Document.Modified());
        } else {
            EXPECT_EQ(StepNames(), QStringList{"Brush"});
            ExpectUndoAndRedoExact({60, 60, 61, 61});
        }
    }
}

TEST_F(TEditingToolsTest, DuringAStrokeEachEventRepaintsOnlyTheBlocksOfTheCellsItPainted)
{
    Begin(Brush);
    // The rows are one continuous stroke, so their order matters. The move to (33, 30) reports 31
    // to 33 but not the pressed cell 30; going back to (31, 30) crosses only painted cells and
    // reports nothing.
    const struct {
        TEvent Event;
        std::vector<TCell> Blocks;
    } steps[] = {
        {{TEvent::Press, 30, 30}, {CellAt(30, 30)}},
        {{TEvent::Move, 33, 30}, {CellAt(31, 30), CellAt(32, 30), CellAt(33, 30)}},
        {{TEvent::Move, 31, 30}, {}},
        {{TEvent::Move, 31, 31}, {CellAt(31, 31)}},
        {{TEvent::Release, 31, 31}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.Event.Kind << " at " << step.Event.X << ", " << step.Event.Y);
        // Cleared before each event, so that the feed holds the announcements of this event alone.
        Feed.Clear();
        Play(Driver, {step.Event});
        if (step.Blocks.empty()) {
            EXPECT_TRUE(Feed.Cells.empty());
            continue;
        }
        // An assertion that ends the test, since the lines below index the first entry.
        ASSERT_EQ(Feed.Cells.size(), 1u);
        EXPECT_FALSE(Feed.Cells[0].WholeMap);
        EXPECT_EQ(Feed.Cells[0].Blocks, step.Blocks);
        EXPECT_TRUE(Feed.Cells[0].Cells.empty());
    }
    // Checked after the release: the whole stroke is a single step, although it was announced
    // piece by piece.
    EXPECT_EQ(StepNames(), QStringList{"Brush"});
}

TEST_F(TEditingToolsTest, FillActsOnTheCellWhereTheButtonComesUp)
{
    // The same bounds as in GrassLand, both ends included.
    const TGridRect land{20, 20, 120, 120};
    const struct {
        const char* Name;
        std::vector<TEvent> Events;
        bool FillsLand;
        int SelectRequests = 0;
    } cases[] = {
        {"a click fills its region", Click(60, 60), true},
        {"a drag from the sea fills the land it ends on",
         {{TEvent::Press, 150, 150}, {TEvent::Move, 60, 60}, {TEvent::Release, 60, 60}}, true},
        {"a release beside the grid fills nothing",
         {{TEvent::Press, 60, 60}, {TEvent::Move, 300, 60}, {TEvent::Release, 300, 60}}, false},
        {"Escape before the release fills nothing", {{TEvent::Press, 60, 60}, {TEvent::Cancel}, {TEvent::Release, 60, 60}},
         false},
        {"the right button asks for Select and fills nothing",
         {{TEvent::Press, 60, 60, Qt::RightButton}, {TEvent::Release, 60, 60, Qt::RightButton}}, false, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // A selection far from the cells clicked; the fill must neither use it as a limit nor
        // change it.
        Begin(Fill, {1, 2, 3, 4});
        Play(Driver, test.Events);
        EXPECT_EQ(SelectRequests, test.SelectRequests);
        EXPECT_EQ(Document.Selection(), (TGridRect{1, 2, 3, 4}));
        // In the drag from the sea the press at (150, 150) has no effect, and the land under the
        // release at (60, 60) is filled.
        if (!test.FillsLand) {
            EXPECT_TRUE(SameMap(Land, Document.Map()));
            EXPECT_EQ(Steps(), 0);
            continue;
        }
        // The cell under the pill at (40, 40) turns to Road as well, while the pill itself stays
        // in the expected map.
        TMap expected = Land;
        for (int x = land.Left; x <= land.Right; ++x)
            for (int y = land.Top; y <= land.Bottom; ++y)
                expected.Cells[x][y] = Road;
        EXPECT_TRUE(SameMap(expected, Document.Map()));
        EXPECT_EQ(StepNames(), QStringList{"Fill"});
        ExpectUndoAndRedoExact({1, 2, 3, 4});
    }
}

TEST_F(TEditingToolsTest, DraggingInsideASelectionMovesTheBlockAndAnyOtherPressSelects)
{
    const TGridRect block{30, 30, 50, 50};
    // Before and After are selections. Pill and Starts default to the objects as the fixture
    // placed them, so only cases that affect them name other values.
    const struct {
        const char* Name;
        TGridRect Before;
        std::vector<TEvent> Events;
        TGridRect After;
        QStringList Steps;
        QPoint Pill{40, 40};
        int Starts = 1;
    } cases[] = {
        {"a drag moves the block with its pill", block,
         {{TEvent::Press, 35, 35}, {TEvent::Move, 40, 36}, {TEvent::Move, 45, 38}, {TEvent::Release, 45, 38}},
         {40, 33, 60, 53}, {"Move"}, QPoint(50, 43)},
        {"the block stops at the grid's edge", {100, 100, 120, 120},
         {{TEvent::Press, 110, 110}, {TEvent::Move, 300, 300}, {TEvent::Release, 300, 300}},
         {235, 235, 255, 255}, {"Move"}},
        {"a block dragged over the start covers it", block,
         {{TEvent::Press, 35, 35}, {TEvent::Move, 145, 145}, {TEvent::Release, 145, 145}},
         {140, 140, 160, 160}, {"Move"}, QPoint(150, 150), 0},
        {"a release where the drag began moves nothing", block,
         {{TEvent::Press, 35, 35}, {TEvent::Move, 45, 38}, {TEvent::Move, 35, 35}, {TEvent::Release, 35, 35}},
         block, {}},
        {"Escape moves nothing", block,
         {{TEvent::Press, 35, 35}, {TEvent::Move, 45, 38}, {TEvent::Cancel}, {TEvent::Release, 45, 38}}, block, {}},
        {"a press outside the selection selects from there", block,
         {{TEvent::Press, 60, 60}, {TEvent::Move, 65, 66}, {TEvent::Release, 65, 66}}, {60, 60, 65, 66}, {}},
        {"a one-cell selection is dragged from as before", {40, 40, 40, 40},
         {{TEvent::Press, 40, 40}, {TEvent::Move, 45, 45}, {TEvent::Release, 45, 45}}, {40, 40, 45, 45}, {}},
        {"Shift inside the selection extends it", block,
         {{TEvent::Press, 35, 36, Qt::LeftButton, Qt::ShiftModifier}, {TEvent::Release, 35, 36}}, {30, 30, 35, 36}, {}},
        {"the middle button moves nothing", block,
         {{TEvent::Press, 35, 35, Qt::MiddleButton}, {TEvent::Move, 45, 38}, {TEvent::Release, 45, 38, Qt::MiddleButton}},
         block, {}},
    };
    // Pressing at (35, 35) and releasing at (45, 38) shifts by (10, 3): the block 30..50 becomes
    // 40..60 by 33..53 and the pill goes from (40, 40) to (50, 43). At the edge, a block ending at
    // 120 can shift by 135 at most, which gives 235..255 with its size kept.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Begin(Select, test.Before);
        Play(Driver, test.Events);
        EXPECT_EQ(Document.Selection(), test.After);
        EXPECT_EQ(StepNames(), test.Steps);
        EXPECT_EQ(Select.Outline(), TOutline());
        EXPECT_EQ(Select.Cursor(), Qt::ArrowCursor);
        // The pill keeps index 0 even when moved, so finding 0 at the expected cell shows that it
        // travelled with the block.
        EXPECT_EQ(Document.Map().FindPill(test.Pill.x(), test.Pill.y()), 0);
        EXPECT_EQ(Document.Map().Starts.Count(), test.Starts);
        // The selection before the drag is passed on because undoing a move must also bring the
        // selection back to where the block came from.
        if (test.Steps.isEmpty())
            EXPECT_TRUE(SameMap(Land, Document.Map()));
        else
            ExpectUndoAndRedoExact(test.Before);
    }
}

TEST_F(TEditingToolsTest, TheOutlineFollowsTheDragInsideTheGrid)
{
    // A block 21 cells wide and 11 high, so that a mix-up of the two directions would show in the
    // limits.
    Begin(Select, {200, 200, 220, 210});
    // The press takes hold at (210, 205), and later outlines are shifted by the distance from
    // there. Moving to (0, 3) would put the corner at (-10, -2); it is held at (0, 0), where the
    // previous move had already put it.
    const struct {
        TEvent Event;
        TOutline Outline;
    } steps[] = {
        {{TEvent::Press, 210, 205}, TGridRect{200, 200, 220, 210}},
        {{TEvent::Move, 215, 200}, TGridRect{205, 195, 225, 205}},
        {{TEvent::Move, 300, 300}, TGridRect{235, 245, 255, 255}},
        {{TEvent::Move, -40, -40}, TGridRect{0, 0, 20, 10}},
        {{TEvent::Move, 0, 3}, TGridRect{0, 0, 20, 10}},
        {{TEvent::Release, 0, 3}, std::nullopt},
    };
    // Starts empty, as no outline is shown before the press.
    TOutline shown;
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.Event.Kind << " at " << step.Event.X << ", " << step.Event.Y);
        Outlines.clear();
        Play(Driver, {step.Event});
        EXPECT_EQ(Select.Outline(), step.Outline);
        EXPECT_EQ(Select.Cursor(), step.Outline ? Qt::SizeAllCursor : Qt::ArrowCursor);
        // Otherwise exactly one announcement is due, pairing the outline shown so far with the new
        // one.
        if (step.Outline == shown)
            EXPECT_TRUE(Outlines.empty()) << "an outline that stays put is not announced";
        else
            EXPECT_EQ(Outlines, (std::vector<std::pair<TOutline, TOutline>>{{shown, step.Outline}}));
        shown = step.Outline;
    }
    // The block lands where the last outline stood, not at the unlimited offset.
    EXPECT_EQ(Document.Selection(), (TGridRect{0, 0, 20, 10}));
}

TEST_F(TEditingToolsTest, ASelectionChangedDuringTheDragIsNotMoved)
{
    Begin(Select, {30, 30, 50, 50});
    Play(Driver, {{TEvent::Press, 35, 35}, {TEvent::Move, 45, 38}});
    // Changes the selection behind the tool's back while the button is still down. The release
    // must then drop the move, keep this new selection and still take the outline away.
    Document.Select({31, 31}, {33, 33});
    Play(Driver, {{TEvent::Release, 45, 38}});
    EXPECT_TRUE(SameMap(Land, Document.Map()));
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(Document.Selection(), (TGridRect{31, 31, 33, 33}));
    EXPECT_EQ(Select.Outline(), TOutline());
}

} // namespace
