/*
 * Sends mouse and key events to the real editor window and checks how the tools, the selection,
 * the view and the status bar respond. The chosen tool decides whether a selection may span a
 * range, and a press, its moves and its release form one drag that can paint, select or be
 * cancelled. Status panels are read after the events to see that they follow the selection,
 * pointer, map and zoom. Positions come from the grid's own cell geometry, so a cell has to be in
 * view before a test can press on it.
 */
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QUndoStack>

#include "MainFormFixture.h"

namespace {

// Press and Release take the mouse button here. Declaring them hides the fixture's versions
// without a button, so tests of this class have to name it.
class TToolsTest : public TMainFormTest {
protected:
    void Press(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(Viewport(), button, modifiers, CellCentre(x, y));
    }
    void Release(Qt::MouseButton button, int x, int y)
    {
        QTest::mouseRelease(Viewport(), button, Qt::NoModifier, CellCentre(x, y));
    }
};

TEST_F(TToolsTest, StartsWithSelectAndBuildingDownAndRangeSelection)
{
    EXPECT_TRUE(Form.Tools.sbSelect->isChecked());
    EXPECT_TRUE(Form.Tools.sbBuilding->isChecked());
    EXPECT_TRUE(Form.Document.RangeSelect());
    EXPECT_FALSE(Form.grdTiles->GridLines());
    EXPECT_FALSE(Form.Tracking());
    EXPECT_EQ(Selection(), (TGridRect{0, 0, 0, 0}));
}

TEST_F(TToolsTest, EveryTerrainButtonPutsDrawDownWithRangeSelection)
{
    for (QToolButton* terrain : Form.Tools.TerrainButtons()) {
        // The Pill tool turns range selection off and lifts Draw, so each terrain button has to
        // bring both back itself and cannot pass on what the last round left.
        Form.Tools.sbPill->click();
        terrain->click();
        EXPECT_TRUE(Form.Tools.sbDraw->isChecked()) << terrain->objectName().toStdString();
        EXPECT_TRUE(terrain->isChecked());
        EXPECT_TRUE(Form.Document.RangeSelect());
    }
}

TEST_F(TToolsTest, ClickingTheButtonThatIsDownKeepsItDown)
{
    Form.Tools.sbRubble->click();
    Form.Tools.sbRubble->click();
    EXPECT_TRUE(Form.Tools.sbRubble->isChecked());
    Form.Tools.sbBase->click();
    Form.Tools.sbBase->click();
    EXPECT_TRUE(Form.Tools.sbBase->isChecked());
}

TEST_F(TToolsTest, ObjectToolsCollapseTheSelectionToItsTopLeftCell)
{
    for (QToolButton* tool : {Form.Tools.sbBase, Form.Tools.sbStart, Form.Tools.sbPill}) {
        SCOPED_TRACE(tool->objectName().toStdString());
        // Select brings range selection back; without it the last round's object tool would still
        // be down when the 21 by 21 block is selected.
        Form.Tools.sbSelect->click();
        Select({20, 30, 40, 50});
        tool->click();
        EXPECT_FALSE(Form.Document.RangeSelect());
        EXPECT_EQ(Selection(), (TGridRect{20, 30, 20, 30}));
        EXPECT_EQ(Panel(0), "(20, 30)");

        Press(Qt::LeftButton, 22, 32);
        MoveTo(25, 36);
        EXPECT_EQ(Selection(), (TGridRect{25, 36, 25, 36})) << "dragging moves the one-cell selection";
        Release(Qt::LeftButton, 25, 36);
    }
}

TEST_F(TToolsTest, RightPressChoosesSelectAndLeavesMapAndSelection)
{
    Select({20, 30, 20, 30});
    Form.Tools.sbPill->click();
    // A copy taken before the press, so that the whole cell array can be compared afterwards.
    const TMap before = Map();

    // The Pill tool is down, so a press mistaken for a left one would show as a new pill or a
    // selection at (60, 60).
    Press(Qt::RightButton, 60, 60);
    EXPECT_TRUE(Form.Tools.sbSelect->isChecked());
    EXPECT_TRUE(Form.Document.RangeSelect());
    Release(Qt::RightButton, 60, 60);

    EXPECT_EQ(Selection(), (TGridRect{20, 30, 20, 30}));
    EXPECT_EQ(std::memcmp(before.Cells, Map().Cells, sizeof before.Cells), 0);
    EXPECT_EQ(Map().Pills.Count(), 0);
}

TEST_F(TToolsTest, StatusFollowsADragWhileTheButtonIsHeld)
{
    Press(Qt::LeftButton, 2, 3);
    EXPECT_TRUE(Form.Tracking());
    MoveTo(5, 6);
    EXPECT_EQ(Panel(0), "(2, 3) - (5, 6)");
    // The pointer has passed to the other side of the anchor (2, 3). The selection is still given
    // with its smaller corner first, so it reads (1, 1) - (2, 3).
    MoveTo(1, 1);
    EXPECT_EQ(Panel(0), "(1, 1) - (2, 3)") << "the anchor stays where the press was";
    Release(Qt::LeftButton, 1, 1);
    EXPECT_FALSE(Form.Tracking());
    EXPECT_EQ(Selection(), (TGridRect{1, 1, 2, 3}));
}

TEST_F(TToolsTest, ShiftPressExtendsOnlyWithRangeSelection)
{
    Press(Qt::LeftButton, 4, 4);
    Release(Qt::LeftButton, 4, 4);
    Press(Qt::LeftButton, 7, 8, Qt::ShiftModifier);
    Release(Qt::LeftButton, 7, 8);
    EXPECT_EQ(Selection(), (TGridRect{4, 4, 7, 8}));

    // The Start tool allows one cell, so Shift has nothing to extend and the selection jumps to
    // the pressed cell.
    Form.Tools.sbStart->click();
    Press(Qt::LeftButton, 9, 9, Qt::ShiftModifier);
    Release(Qt::LeftButton, 9, 9);
    EXPECT_EQ(Selection(), (TGridRect{9, 9, 9, 9}));
}

TEST_F(TToolsTest, MiddleButtonLeavesTheSelection)
{
    Select({10, 10, 12, 12});
    Press(Qt::MiddleButton, 30, 30);
    MoveTo(40, 40);
    Release(Qt::MiddleButton, 40, 40);
    EXPECT_EQ(Selection(), (TGridRect{10, 10, 12, 12}));
    EXPECT_EQ(Panel(0), "(10, 10) - (12, 12)") << "the release refreshes the status bar";
}

TEST_F(TToolsTest, TheStatusFollowsKeyboardMoves)
{
    Form.grdTiles->setFocus();
    QTest::keyClick(Form.grdTiles, Qt::Key_Right);
    EXPECT_EQ(Panel(0), "(1, 0)");
    QTest::keyClick(Form.grdTiles, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (TGridRect{1, 0, 1, 1}));
    EXPECT_EQ(Panel(0), "(1, 0) - (1, 1)");
    // End without Shift drops the range and moves along the row of the current cell, which the
    // Shift+Down had left at (1, 1).
    QTest::keyClick(Form.grdTiles, Qt::Key_End);
    EXPECT_EQ(Panel(0), "(255, 1)");
}

TEST_F(TToolsTest, DragPastTheEdgeClampsAndScrolls)
{
    Press(Qt::LeftButton, 2, 2);
    // The point lies 40 pixels right of the viewport and 40 above it. The row can only clamp to 0,
    // while to the right there is more map to scroll to.
    const QPoint beyond(Viewport()->width() + 40, -40);
    QTest::mouseMove(Viewport(), beyond);
    EXPECT_EQ(Selection().Top, 0);
    EXPECT_EQ(Selection().Left, 2);
    // At 16 pixels a cell, the width divided by 16 is the number of columns that fit in the view.
    // A right edge beyond that shows that the drag reached cells that were hidden.
    EXPECT_GT(Selection().Right, Viewport()->width() / 16);
    EXPECT_GT(Form.grdTiles->horizontalScrollBar()->value(), 0);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, beyond);
}

TEST_F(TToolsTest, KeysMoveTheCurrentCellAndKeepItInView)
{
    QScrollBar& across = *Form.grdTiles->horizontalScrollBar();
    Form.grdTiles->setFocus();
    QTest::keyClick(Form.grdTiles, Qt::Key_End);
    EXPECT_EQ(Selection(), (TGridRect{255, 0, 255, 0}));
    EXPECT_EQ(across.value(), across.maximum());

    // The anchor stays at (255, 0) while the current cell goes to (254, 1), so the selection spans
    // both.
    QTest::keyClick(Form.grdTiles, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(Form.grdTiles, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (TGridRect{254, 0, 255, 1}));

    // With range selection off, Shift+Up is a plain move from the current cell (254, 1) to (254,
    // 0).
    Form.Document.SetRangeSelect(false);
    QTest::keyClick(Form.grdTiles, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (TGridRect{254, 0, 254, 0}));

    QTest::keyClick(Form.grdTiles, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(Form.grdTiles, Qt::Key_Up);
    EXPECT_EQ(Selection(), (TGridRect{0, 0, 0, 0})) << "the current cell stays on the grid";
    EXPECT_EQ(across.value(), 0);
}

TEST_F(TToolsTest, EscapeCancelsTheDragOrElseCollapsesTheSelectionToItsCurrentCell)
{
    Form.grdTiles->setFocus();
    // The current cell is the corner given last, (7, 9), and that is where Escape collapses the
    // selection.
    Select({2, 3, 7, 9});
    QTest::keyClick(Form.grdTiles, Qt::Key_Escape);
    EXPECT_EQ(Selection(), (TGridRect{7, 9, 7, 9}));

    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(12, 4));
    // This range grows up and to the left, so the current cell is now its top-left corner. Escape
    // must follow the current cell and not a fixed corner.
    QTest::keyClick(Form.grdTiles, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(Form.grdTiles, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(Selection(), (TGridRect{11, 3, 12, 4}));
    QTest::keyClick(Form.grdTiles, Qt::Key_Escape);
    EXPECT_EQ(Selection(), (TGridRect{11, 3, 11, 3}));

    // Makes a range of two cells, so that the cancelled drag has a distinct selection to go back
    // to.
    QTest::keyClick(Form.grdTiles, Qt::Key_Down, Qt::ShiftModifier);
    Form.Tools.sbForest->click();
    Press(Qt::LeftButton, 20, 20);
    MoveTo(24, 22);
    QTest::keyClick(Form.grdTiles, Qt::Key_Escape);
    EXPECT_FALSE(Form.Tracking());
    EXPECT_EQ(Selection(), (TGridRect{11, 3, 11, 4})) << "the selection as the press found it";
    // The button comes up after the cancel, and this late release must not finish the drag. Cell
    // (22, 21) lies inside the block it would have painted.
    Release(Qt::LeftButton, 24, 22);
    EXPECT_EQ(Map().Cells[22][21], DeepSea) << "the cancelled drag paints nothing";
    EXPECT_EQ(Steps(), 0);
}

TEST_F(TToolsTest, APanelNamesTheCellUnderThePointerAndItsTerrain)
{
    ChangeMap([](TMap& map) {
        map.Cells[12][14] = Grass;
        map.Cells[13][14] = MinedForest;
    });
    struct TCase {
        QPoint Cell;
        const char* Text;
    };
    for (const TCase& test : {TCase{{12, 14}, "(12, 14) Grass"}, TCase{{13, 14}, "(13, 14) mined Forest"},
                              TCase{{3, 4}, "(3, 4) Deep Sea"}}) {
        QTest::mouseMove(Viewport(), CellCentre(test.Cell.x(), test.Cell.y()));
        EXPECT_EQ(Panel(TStatusPanels::PointerPanel), test.Text);
    }

    // The pointer stays where it is while the map and the view change under it.
    QTest::mouseMove(Viewport(), CellCentre(12, 14));
    Select({12, 14, 12, 14});
    ApplyTool(Form.Tools.sbRoad);
    EXPECT_EQ(Panel(TStatusPanels::PointerPanel), "(12, 14) Road");
    // One cell is 16 pixels wide at this zoom, so the pointer at rest now lies over the next
    // column, 13.
    Form.grdTiles->horizontalScrollBar()->setValue(Form.grdTiles->horizontalScrollBar()->value() + 16);
    EXPECT_EQ(Panel(TStatusPanels::PointerPanel), "(13, 14) mined Forest");

    // The leave event is sent by hand, as simulated moves inside the viewport do not produce one.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Viewport(), &leave);
    EXPECT_EQ(Panel(TStatusPanels::PointerPanel), "");

    while (Form.grdTiles->CanZoomOut())
        Form.Menu.miViewZoomOut->trigger();
    // At the smallest zoom a cell is one pixel wide, so 20 pixels left of column 0 is well off the
    // map.
    QTest::mouseMove(Viewport(), CellCentre(0, 40) - QPoint(20, 0));
    EXPECT_EQ(Panel(TStatusPanels::PointerPanel), "") << "beside the map";
    QTest::mouseMove(Viewport(), CellCentre(0, 40));
    EXPECT_EQ(Panel(TStatusPanels::PointerPanel), "(0, 40) Deep Sea");
}

TEST_F(TToolsTest, StatusTexts)
{
    Select({10, 10, 20, 30});
    // Only the list lengths matter to the counts panel, so the objects are not given places.
    Edit([](TMap& map) {
        map.Bases.SetCount(2);
        map.Starts.SetCount(3);
        map.Pills.SetCount(16);
    });
    EXPECT_EQ(Panel(0), "(10, 10) - (20, 30)");
    EXPECT_EQ(Panel(1), " Bases: 2   Starts: 3   Pills: 16");
    EXPECT_EQ(Panel(2), "  Modified");

    Select({255, 7, 255, 7});
    // Replacing the map with its own contents clears the modified mark but keeps the selection at
    // (255, 7).
    ReplaceMap(Map());
    EXPECT_EQ(Panel(0), "(255, 7)");
    EXPECT_EQ(Panel(2), "");
}

// At 6.25 % the map is smaller than the view: beside it lies the window's background.
TEST_F(TToolsTest, APressBesideTheMapAndItsDragAndReleaseDoNothing)
{
    struct TCase {
        const char* Name;
        QToolButton* Tool;
        Qt::MouseButton Button;
    };
    const TCase cases[] = {
        {"Draw", Form.Tools.sbForest, Qt::LeftButton},  {"Draw, middle button", Form.Tools.sbForest, Qt::MiddleButton},
        {"Pill", Form.Tools.sbPill, Qt::LeftButton},    {"Base", Form.Tools.sbBase, Qt::LeftButton},
        {"Pill, right button", Form.Tools.sbPill, Qt::RightButton},
    };
    while (Form.grdTiles->CanZoomOut())
        Form.Menu.miViewZoomOut->trigger();
    const QPoint beside = Form.grdTiles->CellRect(QPoint(0, 40)).center() - QPoint(20, 0);
    // The cases below mean nothing unless this point is off the map, which a negative column
    // shows.
    ASSERT_LT(Form.grdTiles->CellAt(beside).x(), 0);
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        test.Tool->click();
        Select({50, 50, 50, 50});
        const TMap before = Map();
        QTest::mousePress(Viewport(), test.Button, {}, beside);
        EXPECT_FALSE(Form.Tracking());
        // The pointer now enters the map with the button held. Because the press fell outside,
        // neither this move nor the release may start an edit or a selection there.
        QTest::mouseMove(Viewport(), CellCentre(60, 60));
        QTest::mouseRelease(Viewport(), test.Button, {}, CellCentre(60, 60));

        EXPECT_EQ(std::memcmp(before.Cells, Map().Cells, sizeof before.Cells), 0);
        // Counts cannot be negative, so a sum of 0 shows that both lists are empty.
        EXPECT_EQ(Map().Pills.Count() + Map().Bases.Count(), 0);
        EXPECT_EQ(Selection(), (TGridRect{50, 50, 50, 50}));
        EXPECT_TRUE(test.Tool->isChecked()) << "not even the right button chooses Select";
        EXPECT_EQ(Steps(), 0);
        EXPECT_EQ(Prompts.Beeps, 0);
    }

    // A drag that starts on the map still reaches to its edge.
    Form.Tools.sbForest->click();
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, CellCentre(12, 40));
    QTest::mouseMove(Viewport(), beside);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, beside);
    // The pointer left the map past column 0, so the drag is clamped there and covers columns 0 to
    // 12 of row 40.
    EXPECT_EQ(Selection(), (TGridRect{0, 40, 12, 40}));
    EXPECT_EQ(Map().Cells[10][40], Forest);
}

TEST_F(TToolsTest, TheZoomPanelFollowsTheViewLastOfAll)
{
    const auto& zoom = Form.StatusBar->Panel(TStatusPanels::ZoomPanel);
    const auto& pointer = Form.StatusBar->Panel(TStatusPanels::PointerPanel);
    EXPECT_EQ(zoom.text(), "100 %");
    // The order of the panels is judged by their positions: Modified, then the pointer, then the
    // zoom.
    EXPECT_GT(pointer.x(), Form.StatusBar->Panel(TStatusPanels::ModifiedPanel).x());
    EXPECT_GT(zoom.x(), pointer.x());
    for (const char* text : {"50 %", "25 %", "12.5 %", "6.25 %"}) {
        Form.Menu.miViewZoomOut->trigger();
        EXPECT_EQ(zoom.text(), text);
    }
    Form.Menu.miViewFitMap->trigger();
    // The fitted zoom depends on the window's size, so the expected text is built from the
    // percentage the view reports.
    EXPECT_EQ(zoom.text(), ZoomText(Form.grdTiles->ZoomPercent()));
}

TEST_F(TToolsTest, EveryPanelHoldsItsWidestTextInAWideFont)
{
    // The font belongs to the whole application and outlives this window, so it is kept to be put
    // back for the tests that follow.
    const QFont normal = QApplication::font();
    QFont wide = normal;
    // Extra spacing widens the texts without making the letters taller, which is why the bar must
    // keep its height of 22 below.
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    QApplication::setFont(wide);
    Form.resize(1400, 600);
    // Three-digit numbers in all four coordinates, in the three counts and in the pointer's cell
    // give the panels long texts to hold.
    Select({255, 255, 254, 254});
    Edit([](TMap& map) {
        for (auto* list : {&map.Bases, &map.Starts, &map.Pills})
            list->SetCount(255);
        map.Cells[200][200] = MinedRubble;
    });
    // Zooming fully out also brings cell (200, 200) into view without scrolling, so the pointer
    // can be put on it.
    while (Form.grdTiles->CanZoomOut())
        Form.Menu.miViewZoomOut->trigger();
    QCoreApplication::processEvents(); // the new size and font laid out
    QTest::mouseMove(Viewport(), CellCentre(200, 200));
    ASSERT_EQ(Panel(TStatusPanels::PointerPanel), "(200, 200) mined Rubble");
    const auto expectWholeTexts = [this](int letterSpacing) {
        // A font change is laid out through posted events, so the widths are measured after these
        // have been handled.
        QCoreApplication::processEvents();
        for (const auto panel : {TStatusPanels::SelectionPanel, TStatusPanels::CountsPanel, TStatusPanels::ModifiedPanel,
                                 TStatusPanels::PointerPanel, TStatusPanels::ZoomPanel}) {
            const QLabel& label = Form.StatusBar->Panel(panel);
            SCOPED_TRACE(label.text().toStdString());
            EXPECT_EQ(label.font().letterSpacing(), letterSpacing) << "the panel has the font set";
            EXPECT_LE(label.sizeHint().width(), label.width()) << "the text is shown whole";
            // The tight rectangle covers the ink of the letters and not the font's full line
            // height, so it tells whether the letters themselves are cut off.
            EXPECT_LE(label.fontMetrics().tightBoundingRect(label.text()).height(), label.contentsRect().height());
        }
    };
    expectWholeTexts(4);
    EXPECT_EQ(Form.StatusBar->height(), 22) << "letters that fit keep the bar's height";

    // Starts from the bar's own font, so the spacing of 4 carries over and the same checks apply
    // to letters 30 pixels high.
    QFont tall = Form.StatusBar->font();
    tall.setPixelSize(30);
    Form.StatusBar->setFont(tall);
    expectWholeTexts(4);
    QApplication::setFont(normal);
}

TEST_F(TToolsTest, StandardKeysReachTheFileItems)
{
    struct TCase {
        QAction* Item;
        QKeySequence::StandardKey Key;
        const char* Common; // where the platform names no key
    };
    // Quit last: it closes the window.
    const TCase cases[] = {{Form.Menu.miFileNew, QKeySequence::New, "Ctrl+N"},
                           {Form.Menu.miFileOpen, QKeySequence::Open, "Ctrl+O"},
                           {Form.Menu.miFileSave, QKeySequence::Save, "Ctrl+S"},
                           {Form.Menu.miFileSaveAs, QKeySequence::SaveAs, "Ctrl+Shift+S"},
                           {Form.Menu.miFileExit, QKeySequence::Quit, "Ctrl+Q"}};
    // Shortcuts are delivered to the active window, so without this wait the keys could go
    // nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    Form.grdTiles->setFocus();
    for (const TCase& test : cases) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(test.Key);
        if (keys.isEmpty())
            keys = {QKeySequence(test.Common)};
        EXPECT_EQ(test.Item->shortcuts(), keys) << test.Item->objectName().toStdString();
        QSignalSpy triggered(test.Item, &QAction::triggered);
        // The keys are sent to the grid, which handles keys of its own, so this also shows that it
        // lets the shortcuts through.
        QTest::keySequence(Form.grdTiles, keys.first());
        EXPECT_EQ(triggered.count(), 1) << keys.first().toString().toStdString();
    }
    EXPECT_EQ(Prompts.OpenDialogs.size(), 1u);
    EXPECT_EQ(Prompts.SaveDialogs.size(), 2u) << "Save of an untitled map asks for a name, as Save As does";
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(Form.Menu.miFileNew->text(), "&New") << "captions keep their access keys";
}

TEST_F(TToolsTest, GridToggleTwiceRestoresTheView)
{
    Form.Menu.miViewGrid->trigger();
    EXPECT_TRUE(Form.Menu.miViewGrid->isChecked());
    // With lines on, a cell is 17 pixels and the pitch 18, the extra pixel being the line. With
    // lines off, the cell is 16 and the line width 0.
    EXPECT_EQ(Form.grdTiles->Geometry().CellSize, 17);
    EXPECT_EQ(Form.grdTiles->Geometry().Pitch(), 18);
    Form.Menu.miViewGrid->trigger();
    EXPECT_FALSE(Form.Menu.miViewGrid->isChecked());
    EXPECT_EQ(Form.grdTiles->Geometry().CellSize, 16);
    EXPECT_EQ(Form.grdTiles->Geometry().LineWidth, 0);
}

TEST_F(TToolsTest, ZoomItemsReachTheViewAndAClickStillSelectsItsCell)
{
    Form.Menu.miViewZoomIn->trigger();
    EXPECT_EQ(Form.grdTiles->ZoomPercent(), 200);
    Select({0, 0, 0, 0});
    // Zooming in to 200 % moves cell (40, 50) far from the origin. It has to be scrolled into view
    // before its centre is a point in the viewport that can be clicked.
    Form.grdTiles->EnsureCellVisible(QPoint(40, 50));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(40, 50));
    EXPECT_EQ(Panel(0), "(40, 50)");

    Form.Menu.miViewActualSize->trigger();
    EXPECT_EQ(Form.grdTiles->ZoomPercent(), 100);
    EXPECT_EQ(Form.grdTiles->Geometry().CellSize, 16);
}

} // namespace
