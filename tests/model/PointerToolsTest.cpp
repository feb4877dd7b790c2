/*
 * Checks the select, draw and object tools by playing events straight into them, and the driver by
 * recording what it passes on to a tool. The two halves meet in the last test, where a right press
 * swaps the driver's tool in the middle of a gesture. The fixture keeps one instance of each tool
 * on a shared document, with callbacks that count requests for Select and refusals. Since no
 * driver stands in between in the fixture's table tests, the tools there must cope by themselves
 * with events that come after a cancel.
 */
#include <memory>
#include <optional>
#include <vector>

#include "DrawTool.h"
#include "ModelFixtures.h"
#include "ObjectTool.h"
#include "SelectTool.h"
#include "ToolDriver.h"
#include "ToolEvents.h"

namespace {

// The values index the Tools array, so the two must keep the same order.
enum class TTool { Select, Draw, Base, Start, Pill };

// Holds the tools by their common base, so that a table row can name the tool it needs.
class TPointerToolsTest : public TDocumentTest {
protected:
    TPointerToolsTest()
    {
        // Grass in the band too, so only the band rule keeps objects off it.
        TMap map = GrassLand();
        // Lays the strips along the left and the top edge in one go by swapping the coordinates.
        for (int x = 0; x < EditableMin; ++x)
            for (int y = 20; y <= 120; ++y)
                map.Cells[x][y] = map.Cells[y][x] = Grass;
        // Replaces the map the base class loaded; Land keeps a copy to compare with afterwards.
        Document.Replace(map, "land.map");
        Land = map;
        // Connected after the setup, so only refusals caused by a test are counted.
        QObject::connect(&Document, &TMapDocument::Refused, [this] { ++Refusals; });
    }

    TPointerTool& Tool(TTool tool) { return *Tools[static_cast<int>(tool)]; }

    TMap Land;
    int Refusals = 0;
    int SelectRequests = 0;
    TPaintChoice Palette = TPaintChoice::Road;
    // The outline callback is left out, as no test here looks at outlines.
    TToolContext Context{Document, [this] { ++SelectRequests; }};
    std::unique_ptr<TPointerTool> Tools[5] = {
        std::make_unique<TSelectTool>(Context),
        std::make_unique<TDrawTool>(Context, [this] { return Palette; }),
        std::make_unique<TObjectTool>(Context, TObjectKind::Base),
        std::make_unique<TObjectTool>(Context, TObjectKind::Start),
        std::make_unique<TObjectTool>(Context, TObjectKind::Pill),
    };
};

TEST_F(TPointerToolsTest, PressesDragsAndReleasesDoWhatTheGridAlwaysDid)
{
    // Before and After give anchor and current cell rather than a rectangle, because the direction
    // matters: a drag from (2, 3) to (1, 1) must keep its anchor at (2, 3), which a rectangle with
    // sorted edges could not show.
    const struct {
        const char* Name;
        TTool Tool;
        bool Range;
        TSelection Before;
        std::vector<TEvent> Events;
        TSelection After;
        QStringList Steps;
        // Every selected cell holds this afterwards.
        std::optional<uint8_t> Selected = std::nullopt;
        // Both counts default to zero, so each row also checks that no unexpected request or
        // refusal occurred.
        int SelectRequests = 0;
        int Refusals = 0;
    } cases[] = {
        {"a drag selects from the press",
         TTool::Select, true, {{0, 0}, {0, 0}},
         {{TEvent::Press, 2, 3}, {TEvent::Move, 5, 6}, {TEvent::Move, 1, 1}, {TEvent::Release, 1, 1}},
         {{2, 3}, {1, 1}}, {}},
        {"Shift extends from the anchor",
         TTool::Select, true, {{4, 4}, {4, 4}},
         {{TEvent::Press, 7, 8, Qt::LeftButton, Qt::ShiftModifier}, {TEvent::Release, 7, 8}},
         {{4, 4}, {7, 8}}, {}},
        {"without range selection Shift and a drag move one cell",
         TTool::Select, false, {{4, 4}, {4, 4}},
         {{TEvent::Press, 7, 8, Qt::LeftButton, Qt::ShiftModifier}, {TEvent::Move, 9, 9}, {TEvent::Release, 9, 9}},
         {{9, 9}, {9, 9}}, {}},
        {"Draw paints the dragged cells on release",
         TTool::Draw, true, {{0, 0}, {0, 0}},
         {{TEvent::Press, 30, 30}, {TEvent::Move, 32, 33}, {TEvent::Release, 32, 33}},
         {{30, 30}, {32, 33}}, {"Paint"}, Road},
        {"the middle button paints the selection it leaves alone",
         TTool::Draw, true, {{40, 40}, {41, 42}},
         {{TEvent::Press, 60, 60, Qt::MiddleButton}, {TEvent::Move, 70, 70}, {TEvent::Release, 70, 70, Qt::MiddleButton}},
         {{40, 40}, {41, 42}}, {"Paint"}, Road},
        {"the right button asks for Select and paints nothing",
         TTool::Draw, true, {{40, 40}, {41, 42}},
         {{TEvent::Press, 60, 60, Qt::RightButton}, {TEvent::Move, 70, 70}, {TEvent::Release, 70, 70, Qt::RightButton}},
         {{40, 40}, {41, 42}}, {}, Grass, 1},
        {"an object tool's click places, a second click removes",
         TTool::Pill, false, {{0, 0}, {0, 0}},
         {{TEvent::Press, 100, 100}, {TEvent::Release, 100, 100}, {TEvent::Press, 100, 100},
          {TEvent::Release, 100, 100}},
         {{100, 100}, {100, 100}}, {"Place Pill", "Remove Pill"}},
        {"an object tool drags its one cell and acts where it ends",
         TTool::Base, false, {{20, 30}, {20, 30}},
         {{TEvent::Press, 22, 32}, {TEvent::Move, 25, 36}, {TEvent::Release, 25, 36}},
         {{25, 36}, {25, 36}}, {"Place Base"}},
        {"a start goes on Deep Sea", TTool::Start, false, {{0, 0}, {0, 0}}, Click(200, 200),
         {{200, 200}, {200, 200}}, {"Place Start"}},
        {"a refusal beeps", TTool::Pill, false, {{0, 0}, {0, 0}}, Click(200, 200),
         {{200, 200}, {200, 200}}, {}, std::nullopt, 0, 1},
        {"the right button on an object tool asks for Select and places nothing",
         TTool::Pill, false, {{50, 50}, {50, 50}},
         {{TEvent::Press, 60, 60, Qt::RightButton}, {TEvent::Release, 60, 60, Qt::RightButton}},
         {{50, 50}, {50, 50}}, {}, std::nullopt, 1},
    };
    // The refusal row clicks at (200, 200), which is Deep Sea: the selection still goes there, but
    // no pill is placed and one refusal is counted. The pill row clicks the same cell twice and
    // expects two separate steps, placing and removing.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case states its own map, range mode and selection, so none depends on the one
        // before. The expected step names also rely on Replace emptying the history.
        Document.Replace(Land, "land.map");
        Document.SetRangeSelect(test.Range);
        Document.Select(test.Before.Anchor, test.Before.Current);
        // Reset only after the setup, just before the events.
        SelectRequests = Refusals = 0;

        Play(Tool(test.Tool), test.Events);
        EXPECT_EQ(Document.AnchorCell(), test.After.Anchor);
        EXPECT_EQ(Document.CurrentCell(), test.After.Current);
        EXPECT_EQ(StepNames(), test.Steps);
        EXPECT_EQ(SelectRequests, test.SelectRequests);
        EXPECT_EQ(Refusals, test.Refusals);
        // For the middle button this reads the selection (40, 40) to (41, 42), not the cells
        // dragged over, and expects Road in all six. For the right button it expects Grass, which
        // shows that nothing was painted.
        if (test.Selected) {
            const TGridRect selection = Document.Selection();
            for (int x = selection.Left; x <= selection.Right; ++x)
                for (int y = selection.Top; y <= selection.Bottom; ++y)
                    ASSERT_EQ(Document.Map().Cells[x][y], *test.Selected) << x << ", " << y;
        }
    }
}

TEST_F(TPointerToolsTest, DrawNamesAMineStepAfterWhatThePaletteHoldsOnRelease)
{
    Play(Tool(TTool::Draw), {{TEvent::Press, 30, 30}});
    // Changed while the button is down. The press saw Road, yet both the step name and the cell
    // must follow the mine, so the tool has to ask for the palette at the release.
    Palette = TPaintChoice::MineToggle;
    Play(Tool(TTool::Draw), {{TEvent::Release, 30, 30}});
    EXPECT_EQ(StepNames(), QStringList{"Mine"});
    EXPECT_EQ(Document.Map().Cells[30][30], MinedGrass);
}

TEST_F(TPointerToolsTest, ObjectToolsDoNothingBeyondTheEditableArea)
{
    // Terrain alone would not keep every object off: (5, 100) and (100, 5) lie on the grass strips
    // laid by the constructor, and the other cells on Deep Sea, where a start may go.
    for (const QPoint cell : {QPoint(250, 100), QPoint(100, 5), QPoint(5, 100), QPoint(100, 250), QPoint(9, 9)}) {
        for (const TTool tool : {TTool::Base, TTool::Start, TTool::Pill}) {
            Play(Tool(tool), Click(cell.x(), cell.y()));
            // The click still selects its cell; only the placing is left out.
            EXPECT_EQ(Document.Selection(), (TGridRect{cell.x(), cell.y(), cell.x(), cell.y()}));
        }
    }
    EXPECT_TRUE(SameMap(Land, Document.Map()));
    // Beyond the area the tools stay silent, unlike a pill on Deep Sea inside it, which counts as
    // a refusal.
    EXPECT_EQ(Refusals, 0);
    EXPECT_FALSE(Document.Modified());
}

TEST_F(TPointerToolsTest, MovesAndReleasesRefreshTheStatusButThePressDoesNot)
{
    // Two gestures in a row, so the order of the rows matters. The left drag changes the selection
    // as it goes; the middle one leaves it alone and therefore gives only status signals.
    const struct {
        TEvent Event;
        QStringList Signals;
    } steps[] = {
        {{TEvent::Press, 2, 3}, {"Selection"}},
        {{TEvent::Move, 5, 6}, {"Selection", "Status"}},
        {{TEvent::Release, 5, 6}, {"Status"}},
        {{TEvent::Press, 9, 9, Qt::MiddleButton}, {}},
        {{TEvent::Move, 10, 10}, {"Status"}},
        {{TEvent::Release, 10, 10, Qt::MiddleButton}, {"Status"}},
    };
    for (const auto& step : steps) {
        // Also drops whatever the fixture's setup announced, which the constructor leaves in the
        // feed.
        Feed.Clear();
        Play(Tool(TTool::Select), {step.Event});
        EXPECT_EQ(Feed.Signals, step.Signals) << step.Event.Kind << " at " << step.Event.X << ", " << step.Event.Y;
    }
}

TEST_F(TPointerToolsTest, CancelMidDragPutsTheSelectionBackAndSkipsTheAction)
{
    for (const TTool tool : {TTool::Select, TTool::Draw, TTool::Pill}) {
        // Object tools run without range selection, as in the table above. The range set next must
        // come back for them all the same.
        Document.SetRangeSelect(tool != TTool::Pill);
        // The anchor lies below and to the right of the current cell, so a cancel that restored
        // only the sorted rectangle would swap the two and fail.
        Document.Select({45, 45}, {44, 43});
        Play(Tool(tool), {{TEvent::Press, 30, 30}, {TEvent::Move, 35, 36}});
        Tool(tool).Cancel();
        EXPECT_EQ(Document.AnchorCell(), QPoint(45, 45));
        EXPECT_EQ(Document.CurrentCell(), QPoint(44, 43));
        // These go to the tool directly, with no driver to hold them back, so the tool itself must
        // know that its gesture has ended.
        Play(Tool(tool), {{TEvent::Move, 50, 50}, {TEvent::Release, 50, 50}});
        EXPECT_EQ(Document.CurrentCell(), QPoint(44, 43)) << "the gesture is over";
    }
    EXPECT_TRUE(SameMap(Land, Document.Map()));
    // An unchanged map is not enough: a step that changed nothing would still show up here.
    EXPECT_EQ(Document.History().count(), 0);
}

// Records what the driver hands on.
class TRecordingTool : public TPointerTool {
public:
    // The button is written as its Qt number: 1 for left, 2 for right, 4 for middle. The hook runs
    // after the call is noted, so a test can act from inside the press.
    void Press(const QPoint& cell, Qt::MouseButton button, Qt::KeyboardModifiers) override
    {
        Calls << QString("Press %1,%2 %3").arg(cell.x()).arg(cell.y()).arg(static_cast<int>(button));
        if (OnPress)
            OnPress();
    }
    void Move(const QPoint& cell) override { Calls << QString("Move %1,%2").arg(cell.x()).arg(cell.y()); }
    void Release(const QPoint& cell, Qt::MouseButton button) override
    {
        Calls << QString("Release %1,%2 %3").arg(cell.x()).arg(cell.y()).arg(static_cast<int>(button));
    }
    void Cancel() override { Calls << "Cancel"; }
    QString StatusText() const override { return {}; }
    Qt::CursorShape Cursor() const override { return Qt::ArrowCursor; }

    QStringList Calls;
    // Empty unless a test sets it, hence the check in Press.
    std::function<void()> OnPress;
};

TEST(TToolDriverTest, AToolHearsOnlyWholeGesturesOnTheGrid)
{
    // The driver takes both the button just pressed and the set of buttons held; these are the
    // sets.
    const Qt::MouseButtons left(Qt::LeftButton);
    const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    const struct {
        const char* Name;
        std::function<void(TToolDriver&)> Events;
        QStringList Calls;
        // True where the row ends with the gesture still open.
        bool TrackingAfter = false;
    } cases[] = {
        {"beside the grid nothing happens up to the release",
         [&](TToolDriver& driver) {
             // The press falls outside the grid, so the later move and release are dropped
             // although (3, 3) is on it.
             driver.Press({-1, 5}, Qt::LeftButton, left, {});
             driver.Move({3, 3});
             driver.Release({3, 3}, Qt::LeftButton);
         },
         {}},
        {"moves come per new cell, clamped to the grid",
         [&](TToolDriver& driver) {
             driver.Press({5, 5}, Qt::LeftButton, left, {});
             driver.Move({5, 5});
             driver.Move({300, 7});
             // Both 300 and 400 are clamped to 255, so this is the same cell again and gives no
             // second move. The move to the pressed cell is left out for the same reason.
             driver.Move({400, 7});
             driver.Release({300, 7}, Qt::LeftButton);
         },
         {"Press 5,5 1", "Move 255,7", "Release 255,7 1"}},
        {"a second button cancels, and what follows does nothing",
         [&](TToolDriver& driver) {
             driver.Press({5, 5}, Qt::LeftButton, left, {});
             // With both buttons held this is a true second button: the gesture is cancelled, and
             // the press does not start a new one.
             driver.Press({5, 5}, Qt::RightButton, both, {});
             driver.Move({6, 6});
             driver.Release({6, 6}, Qt::RightButton);
             driver.Release({6, 6}, Qt::LeftButton);
         },
         {"Press 5,5 1", "Cancel"}},
        {"Escape cancels, and the release does nothing",
         [&](TToolDriver& driver) {
             driver.Press({5, 5}, Qt::LeftButton, left, {});
             // The result tells whether there was a gesture to cancel, so the second call returns
             // false and the tool hears only one Cancel.
             EXPECT_TRUE(driver.Cancel());
             EXPECT_FALSE(driver.Cancel());
             driver.Release({5, 5}, Qt::LeftButton);
         },
         {"Press 5,5 1", "Cancel"}},
        {"the release of another button is not the gesture's",
         [&](TToolDriver& driver) {
             driver.Press({5, 5}, Qt::MiddleButton, Qt::MiddleButton, {});
             // The middle button began the gesture, so it stays open until that one comes up.
             driver.Release({5, 5}, Qt::LeftButton);
         },
         {"Press 5,5 4"}, true},
        {"a lone press after a lost release begins afresh",
         [&](TToolDriver& driver) {
             driver.Press({5, 5}, Qt::LeftButton, left, {});
             // Only the left button is held, so the earlier gesture cannot still be going on. The
             // tool gets a Cancel for it first and then the new press, which keeps its gestures
             // from overlapping.
             driver.Press({6, 6}, Qt::LeftButton, left, {});
         },
         {"Press 5,5 1", "Cancel", "Press 6,6 1"}, true},
    };
    // A new tool and driver for each row, as some rows end in the middle of a gesture.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TRecordingTool tool;
        TToolDriver driver;
        driver.SetTool(&tool);
        test.Events(driver);
        EXPECT_EQ(tool.Calls, test.Calls);
        EXPECT_EQ(driver.Tracking(), test.TrackingAfter);
    }
}

TEST(TToolDriverTest, AGestureStaysWithTheToolThatTookItsPress)
{
    TRecordingTool pill;
    TRecordingTool select;
    TToolDriver driver;
    driver.SetTool(&pill);
    // Swaps the tool while the driver is still inside its own Press, as a request for Select does.
    pill.OnPress = [&] { driver.SetTool(&select); };

    driver.Press({5, 5}, Qt::RightButton, Qt::RightButton, {});
    driver.Move({6, 6});
    driver.Release({6, 6}, Qt::RightButton);
    driver.Press({7, 7}, Qt::LeftButton, Qt::LeftButton, {});
    // The rest of the gesture goes to the tool that took the press, without a Cancel, and the new
    // tool hears nothing until the next press.
    EXPECT_EQ(pill.Calls, (QStringList{"Press 5,5 2", "Move 6,6", "Release 6,6 2"}));
    EXPECT_EQ(select.Calls, QStringList{"Press 7,7 1"});
}

TEST_F(TPointerToolsTest, ARightPressWithAnObjectToolHandsTheNextGestureToSelect)
{
    TToolDriver driver;
    // Set before the pill tool below is built from Context. The fixture's own tools were built
    // while it held the counting callback, so this test makes its own.
    Context.ChooseSelectTool = [&] {
        Document.SetRangeSelect(true);
        driver.SetTool(&Tool(TTool::Select));
    };
    TObjectTool pill(Context, TObjectKind::Pill);
    // Range selection starts switched off, so the drag at the end can select a range only if the
    // callback has switched it on.
    Document.SetRangeSelect(false);
    Document.SetSelection({20, 30, 20, 30});
    driver.SetTool(&pill);

    driver.Press({60, 60}, Qt::RightButton, Qt::RightButton, {});
    driver.Release({60, 60}, Qt::RightButton);
    EXPECT_EQ(driver.Tool(), &Tool(TTool::Select));
    // The right press must not select the cell it was made on, (60, 60), either.
    EXPECT_EQ(Document.Selection(), (TGridRect{20, 30, 20, 30}));
    EXPECT_EQ(Document.Map().Pills.Count(), 0);

    driver.Press({40, 40}, Qt::LeftButton, Qt::LeftButton, {});
    driver.Move({44, 45});
    driver.Release({44, 45}, Qt::LeftButton);
    // Without range selection the drag would have ended on the single cell (44, 45).
    EXPECT_EQ(Document.Selection(), (TGridRect{40, 40, 44, 45}));
}

} // namespace
