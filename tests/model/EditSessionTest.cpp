/*
 * Checks sessions that gather several commands into one history step. Commands run through the
 * session change the document and are announced at once, but a step appears only on Commit.
 * Without a commit, the map, the selection and the modified state go back to what they were when
 * the session began, whether it is cancelled, destroyed or left by an exception. Further tests
 * cover what the document refuses while a session is open, and an undo that arrives in the middle
 * of one.
 */
#include <functional>
#include <stdexcept>

#include <QTemporaryDir>

#include "EditSession.h"
#include "ModelFixtures.h"
#include "Objects.h"

namespace {

class TEditSessionTest : public TDocumentTest {
protected:
    // Land with a pill that Forest will drop, a base, and a selection whose current cell
    // lies above and left of its anchor, as a drag upwards leaves it.
    TEditSessionTest()
    {
        // Start is kept as the map to compare with after a session has been taken back.
        Start = GrassLand();
        AddPill(Start, 31, 31);
        AddBase(Start, 60, 60);
        Document.Replace(Start, "land.map");
        Document.Select({35, 35}, {25, 26});
        Feed.Clear();
    }

    // A stroke of three commands: Forest over the pill, a second base, and a selection.
    void Stroke(TEditSession& session)
    {
        EXPECT_TRUE(session.Apply([](TMap& map) { return PaintSelection(map, {30, 30, 31, 31}, TPaintChoice::Forest); }));
        EXPECT_TRUE(session.Apply([](TMap& map) { return ToggleBase(map, 70, 70); }));
        Document.Select({80, 80}, {90, 90});
    }

    // Compares anchor and current cell one by one, since the sorted rectangle would look the same
    // with the two exchanged.
    void ExpectAsItWas()
    {
        EXPECT_TRUE(SameMap(Start, Document.Map()));
        EXPECT_EQ(Document.AnchorCell(), QPoint(35, 35));
        EXPECT_EQ(Document.CurrentCell(), QPoint(25, 26));
        EXPECT_FALSE(Document.Modified());
        EXPECT_EQ(Steps(), 0);
        EXPECT_FALSE(Document.Editing());
    }

    TMap Start;
};

TEST_F(TEditSessionTest, CommitMakesOneStepOfAllItsCommandsEachShownAtOnce)
{
    {
        TEditSession session(Document);
        Stroke(session);
        // The stroke also selects, but a selection changes no cells, so only the two map commands
        // count.
        EXPECT_EQ(Feed.Cells.size(), 2u) << "each command is shown as it runs";
        EXPECT_TRUE(Document.Modified());
        EXPECT_EQ(Steps(), 0);
        session.Commit("Stroke");
    }
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(Document.History().text(0), "Stroke");
    const TMap stroked = Document.Map();

    History.Undo->trigger();
    EXPECT_TRUE(SameMap(Start, Document.Map()));
    // Undo returns to the selection from before the session, not to the one at 80 to 90 made
    // during it.
    EXPECT_EQ(Document.Selection(), (TGridRect{25, 26, 35, 35}));
    History.Redo->trigger();
    EXPECT_TRUE(SameMap(stroked, Document.Map()));
}

TEST_F(TEditSessionTest, ASessionThatChangesNothingMakesNoStep)
{
    TEditSession session(Document);
    Document.Select({1, 1}, {2, 2});
    EXPECT_FALSE(session.Apply([](TMap& map) { return TogglePill(map, 200, 200); })) << "refused on Deep Sea";
    session.Commit("Nothing");
    EXPECT_EQ(Steps(), 0);
    // With no change to the map, Commit keeps the new selection and leaves the history empty.
    EXPECT_EQ(Document.Selection(), (TGridRect{1, 1, 2, 2}));
}

TEST_F(TEditSessionTest, CancelDestructionAndAFailurePutEverythingBack)
{
    const struct {
        const char* Name;
        std::function<void()> Run;
    } endings[] = {
        {"cancel",
         [this] {
             TEditSession session(Document);
             Stroke(session);
             session.Cancel();
             EXPECT_FALSE(session.IsOpen());
         }},
        {"destruction",
         [this] {
             // No Commit follows, so the destructor has to put the document back at the closing
             // brace.
             TEditSession session(Document);
             Stroke(session);
         }},
        {"failure",
         [this] {
             try {
                 TEditSession session(Document);
                 Stroke(session);
                 // The exception skips Commit and destroys the session on its way to the handler,
                 // so the document is already restored when the handler runs.
                 session.Apply([](TMap&) -> TEditResult { throw std::runtime_error("out of memory"); });
                 session.Commit("Stroke");
             } catch (const std::runtime_error&) {
             }
         }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.Name);
        // Each ending starts from the same map, selection and empty feed, so the counts below hold
        // for each of them.
        Document.Replace(Start, "land.map");
        Document.Select({35, 35}, {25, 26});
        Feed.Clear();

        ending.Run();
        ExpectAsItWas();
        ASSERT_EQ(Feed.Cells.size(), 3u) << "two commands, then the restore";
        // The two commands are taken back in one announcement, whose bounds must cover both
        // places.
        const QRect restored = Feed.Cells[2].Bounds();
        EXPECT_TRUE(restored.contains(QRect(29, 29, 4, 4))) << "the painted blocks";
        EXPECT_TRUE(restored.contains(QPoint(70, 70))) << "the base taken away";
        // The second command announces no further change, as the document is already modified.
        EXPECT_EQ(Feed.ModifiedValues, (std::vector<bool>{true, false}));
        EXPECT_EQ(Feed.Selections.back().second, (TSelection{{35, 35}, {25, 26}}));
    }
}

TEST_F(TEditSessionTest, WhileASessionIsOpenNothingElseMayEditReplaceOrSave)
{
    QTemporaryDir folder;
    Document.SetFileName(folder.filePath("saved.map"));
    TEditSession session(Document);
    EXPECT_TRUE(Document.Editing());
    const auto paint = [](TMap& map) { return PaintSelection(map, {40, 40, 41, 41}, TPaintChoice::Road); };

    // The constructor itself throws, so the second session never exists and cannot disturb the
    // first when it goes away.
    EXPECT_THROW(TEditSession second(Document), std::logic_error);
    EXPECT_THROW(Document.Apply("Paint", paint), std::logic_error);
    EXPECT_THROW(Document.Replace(TMap(), "other.map"), std::logic_error);
    EXPECT_THROW(Document.New(), std::logic_error);
    EXPECT_THROW(Document.Save(), std::logic_error);
    EXPECT_TRUE(SameMap(Start, Document.Map()));
    EXPECT_EQ(Document.FileName(), folder.filePath("saved.map"));
    // The refusal comes before the file is touched.
    EXPECT_FALSE(QFile::exists(folder.filePath("saved.map")));

    EXPECT_TRUE(session.IsOpen()) << "the refusals leave the session as it was";
    EXPECT_TRUE(session.Apply(paint));
    session.Commit("Paint");
    EXPECT_EQ(Steps(), 1);
}

TEST_F(TEditSessionTest, AnUndoDuringASessionTakesTheSessionBackFirst)
{
    Document.Apply("Road", [](TMap& map) { return PaintSelection(map, {40, 40, 41, 41}, TPaintChoice::Road); });
    const TMap afterRoad = Document.Map();
    TEditSession session(Document);
    Stroke(session);

    History.Undo->trigger();
    // A single undo takes back the uncommitted stroke and then the Road step, which leads to the
    // map from before both.
    EXPECT_TRUE(SameMap(Start, Document.Map()));
    EXPECT_FALSE(session.IsOpen());
    bool ran = false;
    EXPECT_FALSE(session.Apply([&](TMap&) {
        ran = true;
        return TEditResult();
    }));
    EXPECT_FALSE(ran) << "a closed session runs no command";
    session.Commit("Stroke");
    // Commit on the closed session adds nothing. The one step is still Road, undone and ready for
    // the redo below.
    EXPECT_EQ(Steps(), 1);
    History.Redo->trigger();
    EXPECT_TRUE(SameMap(afterRoad, Document.Map()));
}

} // namespace
