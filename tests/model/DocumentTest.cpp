/*
 * Checks how a document applies commands, selects, saves, replaces its map and moves through its
 * history, and which signals it sends in which order. The tests share a fixture with a document on
 * grass land, a feed that records its signals and the undo and redo actions. Most of them prepare
 * a state, clear the feed, do one thing and then compare both the document and the recorded
 * signals. The order of the signal names is part of what is checked, so a change in the order of
 * announcements fails here.
 */
#include <stdexcept>

#include <QTemporaryDir>

#include "CentreMap.h"
#include "Clipboard.h"
#include "EditSession.h"
#include "MapError.h"
#include "ModelFixtures.h"
#include "Objects.h"

namespace {

// Apply returns false only for the refused command. A copy is applied without any signal, and a
// new selection without a step, so being applied does not mean that the history grew.
TEST_F(TDocumentTest, EachKindOfEditAnnouncesWhatItChangedAndOnlyChangesBecomeSteps)
{
    const struct {
        const char* Name;
        TMapDocument::TCommand Command;
        bool Applied;
        QStringList Signals;
        int Steps;
    } cases[] = {
        {"terrain", [](TMap& map) { return PaintSelection(map, {30, 30, 31, 31}, TPaintChoice::Road); }, true,
         {"Cells", "Modified", "Status"}, 1},
        {"object", [](TMap& map) { return TogglePill(map, 40, 40); }, true, {"Cells", "Modified", "Status"}, 1},
        {"whole map", [](TMap& map) { return CentreMap(map); }, true, {"Cells", "Modified", "Status"}, 1},
        {"selection only",
         [](TMap&) {
             // The command leaves the map alone and reports only a selection and a wish to refresh
             // the status.
             TEditResult result;
             result.Selection = TGridRect{0, 0, 255, 255};
             result.RefreshStatus = true;
             return result;
         },
         true, {"Selection", "Status"}, 0},
        {"copy", [](TMap& map) { return CopySelection(map, {30, 30, 31, 31}, false).Edit; }, true, {}, 0},
        {"refused", [](TMap& map) { return TogglePill(map, 200, 200); }, false, {"Refused"}, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case starts with an empty history and an unmodified document. The feed is cleared
        // afterwards because replacing the map sends signals too.
        Document.Replace(GrassLand(), "land.map");
        Feed.Clear();
        EXPECT_EQ(Document.Apply("Step", test.Command), test.Applied);
        EXPECT_EQ(Feed.Signals, test.Signals);
        EXPECT_EQ(Steps(), test.Steps);
        EXPECT_EQ(Document.Modified(), test.Steps == 1);
    }
}

TEST_F(TDocumentTest, TerrainRedrawsBlocksAndDroppedObjectsTheirCells)
{
    TMap map = GrassLand();
    AddPill(map, 31, 31);
    AddBase(map, 60, 60);
    map.Cells[70][70] = Forest;
    AddPill(map, 70, 70); // as a file may bring it: no edit touches it
    Document.Replace(map, "land.map");
    Feed.Clear();

    // Forest carries no pill: the object check drops it.
    Paint({30, 30, 31, 31});
    ASSERT_EQ(Feed.Cells.size(), 1u);
    const TCellChanges& cells = Feed.Cells[0];
    // The 2 x 2 painted cells give four blocks, while the cell of the dropped pill is listed on
    // its own.
    EXPECT_EQ(cells.Blocks.size(), 4u);
    EXPECT_EQ(cells.Cells, (std::vector<TCell>{CellAt(31, 31)}));
    EXPECT_FALSE(cells.WholeMap);
    // A block reaches one cell beyond its own on each side, so painting 30 to 31 redraws 29 to 32,
    // four cells each way.
    EXPECT_EQ(cells.Bounds(), QRect(29, 29, 4, 4));
    ASSERT_EQ(Document.Map().Pills.Count(), 1);
    // The pill on 31, 31 was number 0. With it gone the one on 70, 70 moves up, although it stands
    // on Forest, since the check covers only what the edit touched.
    EXPECT_EQ(Document.Map().Pill(0).X, 70);
    EXPECT_EQ(Document.Map().Bases.Count(), 1);
    EXPECT_EQ(Document.RemovedObjects().Pills, 1);
    EXPECT_EQ(Feed.Signals.back(), "Status") << "the status bar learns of the removal";

    History.Undo->trigger();
    EXPECT_TRUE(SameMap(map, Document.Map())) << "undo brings the pill back in its place";
    EXPECT_EQ(Document.RemovedObjects().Total(), 0);
    History.Redo->trigger();
    EXPECT_EQ(Document.Map().Pills.Count(), 1);
    Paint({50, 50, 50, 50});
    // The count belongs to the last edit and is not a running total.
    EXPECT_EQ(Document.RemovedObjects().Total(), 0) << "the next edit removed nothing";
}

TEST(TCellChangesTest, BoundsStayWithinTheGrid)
{
    // Long lists are read in runs of cells: the extremes lie inside a run and in the
    // cells after the last whole one.
    std::vector<TCell> row;
    // A hundred cells in one row, x from 10 to 109. The two replacements below then supply the
    // four extremes: 120 and 3 from the first, 4 and 251 from the second.
    for (int x = 10; x < 110; ++x)
        row.push_back(CellAt(x, 50));
    row[37] = CellAt(120, 3);
    row.back() = CellAt(4, 251);
    const struct {
        // The initializers give the blocks, then the cells, then the whole-map flag. A block at 0,
        // 0 would start at -1 and is cut to 0 to 1, and the flag outweighs the lists. The long row
        // reaches 3, 2 to 121, 252 as blocks but only 4, 3 to 120, 251 as cells.
        TCellChanges Changes;
        QRect Bounds;
    } cases[] = {
        {{{CellAt(0, 0)}, {}, false}, QRect(0, 0, 2, 2)},
        {{{CellAt(255, 255)}, {CellAt(250, 3)}, false}, QRect(QPoint(250, 3), QPoint(255, 255))},
        {{{}, {CellAt(7, 9)}, true}, QRect(0, 0, 256, 256)},
        {{}, QRect()},
        {{row, {}, false}, QRect(QPoint(3, 2), QPoint(121, 252))},
        {{{}, row, false}, QRect(QPoint(4, 3), QPoint(120, 251))},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.Changes.Bounds(), test.Bounds);
}

TEST_F(TDocumentTest, MovingTheCurrentCellFollowsTheRangeSelectionRule)
{
    // The anchor stays at 4, 4 only if range selection is on and the move extends. Otherwise
    // anchor and current cell both land on 7, 8.
    const struct {
        bool Range;
        bool Extend;
        TSelection After;
    } cases[] = {
        {true, true, {{4, 4}, {7, 8}}},
        {true, false, {{7, 8}, {7, 8}}},
        {false, true, {{7, 8}, {7, 8}}},
    };
    for (const auto& test : cases) {
        // Puts the selection back to one cell, since the case before has moved it.
        Document.Select({4, 4}, {4, 4});
        Document.SetRangeSelect(test.Range);
        Feed.Clear();
        Document.MoveCurrent({7, 8}, test.Extend);
        EXPECT_EQ(Document.AnchorCell(), test.After.Anchor);
        EXPECT_EQ(Document.CurrentCell(), test.After.Current);
        ASSERT_EQ(Feed.Selections.size(), 1u);
        EXPECT_EQ(Feed.Selections[0].first, (TSelection{{4, 4}, {4, 4}}));
        EXPECT_EQ(Feed.Selections[0].second, test.After);
        EXPECT_EQ(Feed.Signals, QStringList{"Selection"}) << "moving the selection alone leaves the status bar";
    }
}

TEST_F(TDocumentTest, TheSelectionStaysOnTheGridAndOnlyAMoveIsAnnounced)
{
    // Each coordinate is clamped by itself: -3 and -1 become 0, 300 and 260 become 255. Anchor and
    // current cell keep their roles, while Selection() gives the rectangle in sorted order.
    Document.Select({-3, 300}, {260, -1});
    EXPECT_EQ(Document.AnchorCell(), QPoint(0, 255));
    EXPECT_EQ(Document.CurrentCell(), QPoint(255, 0));
    EXPECT_EQ(Document.Selection(), (TGridRect{0, 0, 255, 255}));
    Feed.Clear();
    // These are the corners as already clamped, so nothing moves and no signal is sent.
    Document.Select({0, 255}, {255, 0});
    EXPECT_TRUE(Feed.Signals.isEmpty());
}

TEST_F(TDocumentTest, ACommandThatThrowsLeavesTheDocumentAsItWas)
{
    Document.SetSelection({30, 30, 31, 31});
    // The command paints before it throws, so the test fails if the document keeps a half-finished
    // change.
    const auto failing = [](TMap& map) -> TEditResult {
        PaintSelection(map, {30, 30, 40, 40}, TPaintChoice::Road);
        throw std::runtime_error("disk on fire");
    };
    EXPECT_THROW(Document.Apply("Paint", failing), std::runtime_error);
    EXPECT_TRUE(SameMap(GrassLand(), Document.Map()));
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(Document.Modified());
    EXPECT_FALSE(Document.Editing());
}

// As the selection-only command through Apply: the last edit's note ends and the status
// bar is told, while the map, the history and Modified stay as they were.
TEST_F(TDocumentTest, ApplyingASelectionEndsTheNoteAndMakesNoStep)
{
    TMap map = GrassLand();
    AddPill(map, 31, 31);
    Document.Replace(map, "land.map");
    Paint({30, 30, 31, 31});
    ASSERT_EQ(Document.RemovedObjects().Total(), 1);
    Feed.Clear();
    Document.ApplySelection({0, 0, 255, 255});
    EXPECT_EQ(Feed.Signals, (QStringList{"Selection", "Status"}));
    EXPECT_EQ(Document.Selection(), (TGridRect{0, 0, 255, 255}));
    EXPECT_EQ(Document.RemovedObjects().Total(), 0);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(Document.Modified());

    // With an undone step in the history, a pushed command would discard the redo. That redo is
    // still possible shows that a selection does not enter the history.
    History.Undo->trigger();
    Document.ApplySelection({0, 0, 255, 255});
    EXPECT_TRUE(Document.History().canRedo());
    EXPECT_FALSE(Document.Modified());

    TEditSession session(Document);
    // An open session refuses a selection applied this way, whereas Select remains allowed within
    // one.
    EXPECT_THROW(Document.ApplySelection({1, 1, 2, 2}), std::logic_error);
}

TEST_F(TDocumentTest, UndoAndRedoAnnounceWhatTheyRestore)
{
    Paint({30, 30, 31, 31});
    const TMap painted = Document.Map();
    // Moves the selection away from the painted cells, so that undo has a selection to restore.
    Document.SetSelection({50, 50, 50, 50});
    Feed.Clear();

    History.Undo->trigger();
    EXPECT_TRUE(SameMap(GrassLand(), Document.Map()));
    EXPECT_EQ(Document.Selection(), (TGridRect{30, 30, 31, 31}));
    ASSERT_EQ(Feed.Cells.size(), 1u);
    EXPECT_EQ(Feed.Cells[0].Bounds(), QRect(29, 29, 4, 4));
    // The restored step announces its own changes first. The change of the modified state follows
    // with a second status refresh.
    EXPECT_EQ(Feed.Signals, (QStringList{"Cells", "Selection", "Status", "Modified", "Status"}));

    Feed.Clear();
    History.Redo->trigger();
    EXPECT_TRUE(SameMap(painted, Document.Map()));
    // No selection signal this time, as the undo has already put the selection where the redo
    // wants it.
    EXPECT_EQ(Feed.Signals, (QStringList{"Cells", "Status", "Modified", "Status"}));
    EXPECT_TRUE(Document.Modified());
}

TEST_F(TDocumentTest, ModifiedFollowsTheCleanStateOfTheHistory)
{
    QTemporaryDir folder;
    // The document needs a path that can be written before Save.
    Document.SetFileName(folder.filePath("saved.map"));
    Paint({30, 30, 31, 31});
    Document.Save();
    EXPECT_FALSE(Document.Modified());
    Paint({40, 40, 41, 41}, TPaintChoice::Road);
    EXPECT_TRUE(Document.Modified());

    History.Undo->trigger();
    EXPECT_FALSE(Document.Modified()) << "back at the state saved";
    History.Undo->trigger();
    EXPECT_TRUE(Document.Modified()) << "before the state saved";
    History.Redo->trigger();
    EXPECT_FALSE(Document.Modified());
    History.Redo->trigger();
    EXPECT_TRUE(Document.Modified());
    // One value for each change: paint, save, paint, undo to the saved state, undo past it, and
    // two redos. The saved state lies after the first step, so leaving it in either direction
    // counts as modified.
    EXPECT_EQ(Feed.ModifiedValues, (std::vector<bool>{true, false, true, false, true, false, true}));
}

TEST_F(TDocumentTest, ReplacingStartsAFreshHistoryUnmodified)
{
    Paint({30, 30, 31, 31});
    TMap other;
    AddStart(other, 100, 100);
    Feed.Clear();

    Document.Replace(other, "other.map");
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(History.Undo->isEnabled());
    EXPECT_FALSE(Document.Modified());
    EXPECT_EQ(Document.FileName(), "other.map");
    EXPECT_TRUE(SameMap(other, Document.Map()));
    // Modified is announced here because the document had an unsaved edit before it was replaced.
    EXPECT_EQ(Feed.Signals, (QStringList{"Replaced", "FileName", "Modified", "Status"}));

    Document.New();
    EXPECT_TRUE(Document.IsUntitled());
    EXPECT_EQ(Document.FileName(), "Untitled");
    EXPECT_TRUE(SameMap(TMap(), Document.Map()));
}

TEST_F(TDocumentTest, SaveWritesTheMapAndAFailedSaveChangesNothing)
{
    QTemporaryDir folder;
    Paint({30, 30, 31, 31});
    // The folder "missing" does not exist, so the file cannot be written.
    Document.SetFileName(folder.filePath("missing/saved.map"));
    Feed.Clear();
    EXPECT_THROW(Document.Save(), EMapError);
    EXPECT_TRUE(Document.Modified());
    EXPECT_TRUE(Feed.Signals.isEmpty()) << "not even the status bar hears of it";

    Document.SetFileName(folder.filePath("saved.map"));
    Document.Save();
    EXPECT_FALSE(Document.Modified());
    TMap saved;
    // LoadFromFile takes a byte string, so the name is first converted to the encoding of the file
    // system.
    saved.LoadFromFile(QFile::encodeName(folder.filePath("saved.map")).toStdString());
    EXPECT_TRUE(SameMap(Document.Map(), saved));
}

TEST_F(TDocumentTest, UndoAndRedoRunUnderTheReplayGuard)
{
    Paint({30, 30, 31, 31});
    int failures = 0;
    // The guard receives the replay as a function and must call it, or nothing would be undone.
    // Here it also catches what the replay throws, so trigger() returns normally.
    Document.SetReplayGuard([&](const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception&) {
            ++failures;
        }
    });
    // Connected only after the paint, so the first change this listener hears of is the one made
    // by the undo.
    QObject::connect(&Document, &TMapDocument::CellsChanged, [](const TCellChanges&) {
        throw std::runtime_error("listener failed");
    });
    History.Undo->trigger();
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(SameMap(GrassLand(), Document.Map())) << "the map is restored before anyone hears of it";
}

} // namespace
