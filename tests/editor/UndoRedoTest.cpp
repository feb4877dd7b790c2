/*
 * Runs editor commands through the form and checks that the undo history takes the document back
 * and forth exactly. A snapshot of map and selection is taken before and after a command, then
 * compared with the document after Undo and after Redo. Other tests cover commands that add no
 * step, the bound on the history, the repainting an undo asks for, and how Modified, Save, New and
 * Open relate to the history. The tests start from a map with land and objects, and questions or
 * file choices are answered in advance through Prompts.
 */
#include <functional>
#include <string>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

#include "EditStep.h"
#include "FakePrompts.h"
#include "MainFormFixture.h"
#include "MapChange.h"
#include "ModalDialog.h"
#include "pillD.h"

namespace {

// Compares part by part, so a failure names the part that differs. The terrain is compared inside
// EXPECT_TRUE because EXPECT_EQ would try to print both grids.
void ExpectSameDocument(const TMapSnapshot& expected, const TMapSnapshot& actual, const std::string& when)
{
    EXPECT_TRUE(expected.Cells == actual.Cells) << when << ": terrain";
    EXPECT_EQ(expected.Pills, actual.Pills) << when << ": pills";
    EXPECT_EQ(expected.Bases, actual.Bases) << when << ": bases";
    EXPECT_EQ(expected.Starts, actual.Starts) << when << ": starts";
    EXPECT_EQ(expected.Selection, actual.Selection) << when << ": selection";
}

// The clipboard text of a whole grid of one code.
QString WholeGridText(int code)
{
    // All rows are alike, so one is built and then repeated MapSize times below the header line.
    QStringList row;
    for (int x = 0; x < MapSize; ++x)
        row << QString::number(code);
    QString text = "bmapformat\r\n";
    for (int y = 0; y < MapSize; ++y)
        text += row.join(',') + "\r\n";
    return text;
}

// Land with objects on it, three pills in a known order, and a pill on Forest as
// a file may hold it, which the next terrain command drops.
TMap LandWithObjects()
{
    TMap map;
    // The codes run in diagonals: 20 + 22 = 42 gives Road, 20 + 20 = 40 gives Grass. Terrain put
    // back in the wrong place can therefore show.
    for (int x = 20; x <= 60; ++x)
        for (int y = 20; y <= 60; ++y)
            map.Cells[x][y] = (x + y) % 3 == 0 ? Road : Grass;
    map.Cells[70][70] = Forest;
    map.Pills.SetCount(4);
    map.Pill(0) = {30, 30, 1, 2, 3};
    map.Pill(1) = {41, 41, 4, 5, 6};
    // The pill on Forest stands third of four, so an undo has to put it back between its
    // neighbours and not at the end.
    map.Pill(2) = {70, 70, 7, 8, 9};
    map.Pill(3) = {50, 50, 10, 11, 12};
    map.Bases.SetCount(1);
    map.Base(0) = {35, 36, 1, 2, 3, 4};
    map.Starts.SetCount(1);
    map.Start(0) = {100, 100, 5};
    return map;
}

class TUndoRedoTest : public TMainFormTest {
protected:
    TUndoRedoTest()
    {
        ReplaceMap(LandWithObjects());
        // Handles the events that the new map has left waiting before a test body starts.
        QCoreApplication::processEvents();
    }

    TMapSnapshot Document() const { return TMapSnapshot(Map(), Selection()); }
    QString UndoCaption() const { return Form.Menu.miEditUndo->text(); }
    QString RedoCaption() const { return Form.Menu.miEditRedo->text(); }
};

TEST_F(TUndoRedoTest, EveryKindOfStepIsUndoneAndRedoneExactly)
{
    const struct {
        // Serves both as the trace label and as the caption expected after "&Undo " and "&Redo ".
        const char* Step;
        TGridRect Selection;
        std::function<void()> Run;
    } steps[] = {
        {"Paint", {25, 25, 45, 45}, [this] { ApplyTool(Form.Tools.sbForest); }},
        {"Mine", {25, 25, 45, 45}, [this] { ApplyTool(Form.Tools.sbMine); }},
        {"Clear", {28, 28, 42, 42}, [this] { Form.Menu.miEditClear->trigger(); }},
        {"Cut", {28, 28, 42, 42}, [this] { Form.Menu.miEditCut->trigger(); }},
        {"Paste", {40, 40, 50, 50},
         [this] {
             // Set inside the step, so that Paste does not take what the Cut row left on the
             // clipboard. The two rows differ in length, two codes and then three.
             QGuiApplication::clipboard()->setText("bmapformat\r\n5,5\r\n5,5,5\r\n");
             Form.Menu.miEditPaste->trigger();
         }},
        {"Flip X", {20, 25, 44, 45}, [this] { Form.Tools.sbFlipX->click(); }},
        {"Flip Y", {20, 25, 44, 45}, [this] { Form.Tools.sbFlipY->click(); }},
        {"Rotate", {25, 25, 45, 30}, [this] { Form.Tools.sbRotateACW->click(); }},
        {"Centre Map", {1, 2, 3, 4}, [this] { Form.Menu.miEditCentreMap->trigger(); }},
        {"Place Pill", {22, 22, 22, 22}, [this] { ApplyTool(Form.Tools.sbPill); }},
        {"Remove Pill", {41, 41, 41, 41}, [this] { ApplyTool(Form.Tools.sbPill); }},
        {"Place Base", {22, 22, 22, 22}, [this] { ApplyTool(Form.Tools.sbBase); }},
        {"Remove Base", {35, 36, 35, 36}, [this] { ApplyTool(Form.Tools.sbBase); }},
        {"Place Start", {120, 120, 120, 120}, [this] { ApplyTool(Form.Tools.sbStart); }},
        {"Remove Start", {100, 100, 100, 100}, [this] { ApplyTool(Form.Tools.sbStart); }},
        {"Properties", {41, 41, 41, 41},
         [this] {
             // Has to be set up before the item is triggered, since the dialog is filled in and
             // accepted while the trigger is still running. The pill here holds 4, 5 and 6, so 9
             // is a real change.
             WhenDialogIsUp(&Form, [](QDialog& dialog) {
                 auto& pill = static_cast<TPillDlg&>(dialog);
                 pill.edtArmour->setText("9");
                 pill.btnOk->click();
             });
             Form.Menu.miEditProperties->trigger();
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Step);
        // The row before ends with a modified document, and No lets New go on without saving. The
        // list is assigned and not added to, so an answer nobody asked for does not pile up.
        Prompts.Answers = {TPrompts::TAnswer::No};
        Form.miFileNewClick();
        ASSERT_EQ(Steps(), 0) << "New clears the history";
        // After New, which would otherwise throw this map away. The history is empty by then, so
        // the count of 1 below belongs to the step alone.
        ReplaceMap(LandWithObjects());
        Select(step.Selection);
        // Taken after Select, because the selection is part of the snapshot and must come back
        // too.
        const TMapSnapshot before = Document();

        step.Run();
        // What the command left is the measure for Redo, so the table needs no expected map.
        const TMapSnapshot after = Document();
        ASSERT_EQ(Steps(), 1);
        EXPECT_EQ(UndoCaption(), QString("&Undo %1").arg(step.Step));

        Form.Menu.miEditUndo->trigger();
        ExpectSameDocument(before, Document(), "after undo");
        EXPECT_FALSE(Modified()) << "back at the state the document was opened in";
        EXPECT_EQ(Panel(2), "");
        EXPECT_EQ(RedoCaption(), QString("&Redo %1").arg(step.Step));

        Form.Menu.miEditRedo->trigger();
        ExpectSameDocument(after, Document(), "after redo");
        EXPECT_TRUE(Modified());
        EXPECT_EQ(Panel(1), QString(" Bases: %1   Starts: %2   Pills: %3")
                                .arg(Map().Bases.Count())
                                .arg(Map().Starts.Count())
                                .arg(Map().Pills.Count()));
    }
}

TEST_F(TUndoRedoTest, CommandsThatChangeNothingAddNoStep)
{
    TMap map;
    // The cell is Grass already, so painting it with Grass below makes no difference.
    map.Cells[25][25] = Grass;
    ReplaceMap(map);
    Select({25, 25, 25, 25});
    ApplyTool(Form.Tools.sbGrass);
    Form.Menu.miEditCopy->trigger();
    Form.Tools.sbFlipY->click(); // runs and counts as a change, but the cell stays as it was
    EXPECT_EQ(Steps(), 0);
    Form.Tools.sbBase->click();
    // Forest under the cell is what makes the base refused. ChangeMap alters the map without
    // adding a step, as the count below shows.
    ChangeMap([](TMap& map) { map.Cells[25][25] = Forest; });
    ClickOverSelection(); // refused
    Form.Menu.miEditSelectAll->trigger();
    Form.Tools.sbFlipX->click(); // refused: the whole grid reaches the band

    EXPECT_EQ(Steps(), 0);
    // One beep for the refused base and one for the refused flip.
    EXPECT_EQ(Prompts.Beeps, 2);
    EXPECT_EQ(UndoCaption(), "&Undo");
    EXPECT_EQ(RedoCaption(), "&Redo");
    EXPECT_FALSE(Form.Menu.miEditUndo->isEnabled());
    EXPECT_FALSE(Form.Menu.miEditRedo->isEnabled());
}

TEST_F(TUndoRedoTest, UndoAndRedoHeadTheEditMenuAndFollowTheHistory)
{
    // The menu is reached through the action's parent; the cast gives null if that is not a menu.
    const auto* edit = qobject_cast<QMenu*>(Form.Menu.miEditUndo->parent());
    ASSERT_NE(edit, nullptr);
    const QList<QAction*> items = edit->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0], Form.Menu.miEditUndo);
    EXPECT_EQ(items[1], Form.Menu.miEditRedo);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(Form.Menu.miEditUndo->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Form.Menu.miEditRedo->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));

    Select({50, 50, 52, 52});
    Form.Menu.miEditClear->trigger();
    Select({25, 25, 30, 30});
    Form.Tools.sbRotateCW->click();
    EXPECT_EQ(UndoCaption(), "&Undo Rotate");
    EXPECT_TRUE(Form.Menu.miEditUndo->isEnabled());
    EXPECT_FALSE(Form.Menu.miEditRedo->isEnabled());

    // Steps come off newest first: Rotate goes, and Clear becomes the next to undo.
    Form.Menu.miEditUndo->trigger();
    EXPECT_EQ(UndoCaption(), "&Undo Clear");
    EXPECT_EQ(RedoCaption(), "&Redo Rotate");
    Form.Menu.miEditUndo->trigger();
    EXPECT_EQ(UndoCaption(), "&Undo");
    EXPECT_FALSE(Form.Menu.miEditUndo->isEnabled());
    EXPECT_TRUE(Form.Menu.miEditRedo->isEnabled());
}

TEST_F(TUndoRedoTest, UndoRepaintsTheBlockAroundEachRestoredCell)
{
    ReplaceMap(TMap());
    Select({30, 30, 30, 30});
    ApplyTool(Form.Tools.sbGrass);
    // Lets the painting of the Grass finish, so the dirty cells read below come from the undo
    // alone. No events may run between the undo and that check.
    QCoreApplication::processEvents();

    Form.Menu.miEditUndo->trigger();
    // Cell 30 and one neighbour on each side: columns and rows 29 to 31.
    EXPECT_EQ(Form.grdTiles->PendingDirtyCells(), QRect(29, 29, 3, 3));
    EXPECT_EQ(Map().Cells[30][30], DeepSea);
}

TEST_F(TUndoRedoTest, HistoryKeepsTheNewestStepsWithinItsBound)
{
    // The two texts take turns, because pasting what is already there would change nothing and add
    // no step.
    const QString texts[] = {WholeGridText(Grass), WholeGridText(Swamp)};
    // One more than the history holds, so exactly one step has to go.
    const int steps = TMapDocument::HistorySteps + 1;
    for (int i = 0; i < steps; ++i) {
        Select({0, 0, 0, 0});
        QGuiApplication::clipboard()->setText(texts[i % 2]);
        Form.Menu.miEditPaste->trigger();
    }
    const QUndoStack& history = Form.Document.History();
    ASSERT_EQ(history.count(), TMapDocument::HistorySteps);
    size_t bytes = 0;
    for (int i = 0; i < history.count(); ++i)
        bytes += static_cast<const TEditStep*>(history.command(i))->MemoryBytes();
    // 30 << 20 is 31,457,280 bytes, the limit for all kept steps together.
    EXPECT_LT(bytes, size_t{30} << 20);

    // Undo can go back only to what the dropped first paste left, which is Grass. Had that step
    // been kept, the cells would end as DeepSea again.
    while (history.canUndo())
        Form.Menu.miEditUndo->trigger();
    EXPECT_EQ(Map().Cells[0][0], Grass) << "the first paste is the step that went";
    EXPECT_EQ(Map().Cells[255][255], Grass);
}

TEST_F(TUndoRedoTest, ModifiedFollowsTheStateLastSavedOrLoaded)
{
    const auto paint = [this](int x) {
        Select({x, 30, x, 30});
        ApplyTool(Form.Tools.sbForest);
    };
    const auto undo = [this] { Form.Menu.miEditUndo->trigger(); };
    const auto redo = [this] { Form.Menu.miEditRedo->trigger(); };
    paint(30);
    // Queued before the save, which takes its path from here.
    Prompts.SaveChoices.push_back(PathIn("saved.map"));
    Form.miFileSaveClick();
    paint(31);
    ASSERT_TRUE(Modified());

    struct TCase {
        const char* Name;
        std::function<void()> Act;
        bool Modified;
    };
    // The order matters, as each case starts where the last one ended. With two steps painted and
    // the save after the first, the position goes 2, 1, 0, 1, 2, 1, and only 1 is unmodified.
    const TCase cases[] = {
        {"undo back to the save", undo, false}, {"undo past it", undo, true}, {"redo back to it", redo, false},
        {"redo past it", redo, true},           {"undo again", undo, false},
    };
    for (const TCase& test : cases) {
        test.Act();
        EXPECT_EQ(Modified(), test.Modified) << test.Name;
        EXPECT_EQ(Panel(2), test.Modified ? "  Modified" : "") << test.Name;
    }

    // A new step where the saved one stood: the same place in the history, another map.
    undo();
    // A new step discards those that could be redone, so the saved map can no longer be reached.
    // The position is 1 again after the redo, yet the document stays modified.
    paint(40);
    undo();
    redo();
    EXPECT_TRUE(Modified());

    // Loading sets a new state to compare with, so one step and its undo end unmodified.
    ASSERT_TRUE(Form.LoadMap(PathIn("saved.map")));
    paint(50);
    undo();
    EXPECT_FALSE(Modified()) << "back at the state loaded";
}

TEST_F(TUndoRedoTest, NewAndASuccessfulOpenClearTheHistoryAndSaveKeepsIt)
{
    Select({25, 25, 30, 30});
    Form.Menu.miEditClear->trigger();
    Prompts.SaveChoices.push_back(PathIn("saved.map"));
    Form.miFileSaveClick();
    EXPECT_EQ(Steps(), 1);

    // A file that cannot be read as a map must leave the present history alone.
    WriteBytes(PathIn("bad.map"), "not a map");
    EXPECT_FALSE(Form.LoadMap(PathIn("bad.map")));
    EXPECT_EQ(Steps(), 1);

    EXPECT_TRUE(Form.LoadMap(PathIn("saved.map")));
    EXPECT_EQ(Steps(), 0);

    Form.Menu.miEditCentreMap->trigger();
    ASSERT_EQ(Steps(), 1);
    // Centre Map has modified the document, so New needs its answer.
    Prompts.Answers = {TPrompts::TAnswer::No};
    Form.miFileNewClick();
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(UndoCaption(), "&Undo");
}

} // namespace
