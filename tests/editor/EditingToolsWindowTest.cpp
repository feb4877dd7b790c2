/*
 * Plays keys and mouse drags on the map view to check Brush, Fill and moving a selected block. The
 * tool, terrain or selection is set first; a drag is then Press, MoveTo and Release in that order.
 * Results are read from the cells and from the undo history, where a finished drag is one step and
 * an abandoned one leaves none.
 */
#include <QUndoStack>

#include "MainFormFixture.h"

namespace {

// Brush, Fill and moving a block, driven through the map view as a user drives them.
class TEditingToolsWindowTest : public TMainFormTest {
protected:
    // QUndoStack gives an empty text when there is nothing to undo, so "" means that no step was
    // recorded.
    QString LastStep() const { return Form.Document.History().undoText(); }
};

TEST_F(TEditingToolsWindowTest, BAndFChooseBrushAndFillWhileTheMapViewHasTheFocus)
{
    Form.grdTiles->setFocus();
    QTest::keyClick(Form.grdTiles, Qt::Key_B);
    EXPECT_TRUE(Form.Tools.sbBrush->isChecked());
    QTest::keyClick(Form.grdTiles, Qt::Key_F);
    EXPECT_TRUE(Form.Tools.sbFill->isChecked());
    EXPECT_EQ(Form.Tools.sbBrush->toolTip(), "Brush (B)");
    EXPECT_EQ(Form.Tools.sbFill->toolTip(), "Fill (F)");

    Form.Tools.sbGrass->click();
    EXPECT_TRUE(Form.Tools.sbFill->isChecked()) << "a palette choice keeps Fill down";
    Form.Tools.sbSelect->click();
    Form.Tools.sbGrass->click();
    EXPECT_TRUE(Form.Tools.sbDraw->isChecked()) << "and otherwise puts Draw down, as before";
}

TEST_F(TEditingToolsWindowTest, ABrushStrokeThroughTheViewPaintsItsPathAsOneStep)
{
    Form.Tools.sbBrush->click();
    Form.Tools.sbForest->click();
    Press(20, 20);
    MoveTo(26, 23);
    // Checked before the button is released. At x = 23, half-way along the line, y is 20 + 3 / 2 =
    // 21.5, and the stroke takes row 21.
    EXPECT_EQ(Map().Cells[23][21], Forest) << "the stroke paints as the pointer moves";
    Release(26, 23);

    EXPECT_EQ(Map().Cells[20][20], Forest);
    EXPECT_EQ(Map().Cells[26][23], Forest);
    EXPECT_EQ(Map().Cells[21][22], DeepSea) << "only the cells the line crosses";
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(LastStep(), "Brush");
    EXPECT_TRUE(Modified());
    Form.Menu.miEditUndo->trigger();
    EXPECT_EQ(Map().Cells[23][21], DeepSea);
}

TEST_F(TEditingToolsWindowTest, FillFillsTheClickedRegion)
{
    ChangeMap([](TMap& map) {
        for (int y = 30; y <= 32; ++y)
            map.Cells[30][y] = map.Cells[31][y] = Grass;
    });
    Form.Tools.sbFill->click();
    Form.Tools.sbRoad->click();
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(31, 31));

    EXPECT_EQ(Map().Cells[30][30], Road);
    EXPECT_EQ(Map().Cells[31][32], Road);
    // The cell just right of the 2 x 3 Grass region, where the fill has to stop.
    EXPECT_EQ(Map().Cells[32][31], DeepSea);
    EXPECT_EQ(LastStep(), "Fill");
}

TEST_F(TEditingToolsWindowTest, DraggingASelectionShowsItsOutlineAndMovesTheBlock)
{
    ChangeMap([](TMap& map) { map.Cells[40][40] = map.Cells[41][41] = Grass; });
    Select({40, 40, 41, 41});
    const QImage selectPointer = Viewport()->cursor().pixmap().toImage();
    // The press lands inside the selection, so the drag moves the block. Five columns right and
    // three rows down take {40, 40, 41, 41} to {45, 43, 46, 44}.
    Press(40, 40);
    MoveTo(45, 43);
    ASSERT_TRUE(Form.grdTiles->ShownOutline());
    EXPECT_EQ(*Form.grdTiles->ShownOutline(), (TGridRect{45, 43, 46, 44}));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::SizeAllCursor);
    Release(45, 43);

    EXPECT_FALSE(Form.grdTiles->ShownOutline());
    EXPECT_EQ(Viewport()->cursor().pixmap().toImage(), selectPointer) << "the Select tool's pointer again";
    EXPECT_EQ(Map().Cells[45][43], Grass);
    EXPECT_EQ(Map().Cells[46][44], Grass);
    EXPECT_EQ(Map().Cells[40][40], DeepSea);
    EXPECT_EQ(Selection(), (TGridRect{45, 43, 46, 44}));
    EXPECT_EQ(LastStep(), "Move");
}

TEST_F(TEditingToolsWindowTest, EscapeDuringAMoveLeavesTheMapAndHidesTheOutline)
{
    ChangeMap([](TMap& map) { map.Cells[40][40] = Grass; });
    Select({40, 40, 41, 41});
    Form.grdTiles->setFocus();
    Press(40, 40);
    MoveTo(50, 50);
    // The button is still down at this point, and the release that follows must not drop the block
    // after all.
    QTest::keyClick(Form.grdTiles, Qt::Key_Escape);
    Release(50, 50);

    EXPECT_FALSE(Form.grdTiles->ShownOutline());
    EXPECT_EQ(Map().Cells[40][40], Grass);
    EXPECT_EQ(Steps(), 0);
}

} // namespace

namespace {

TEST_F(TEditingToolsWindowTest, ACommandDuringABrushStrokeEndsTheStrokeFirst)
{
    Form.Tools.sbBrush->click();
    Form.Tools.sbGrass->click();
    // These cells are open sea, so Clear has nothing to change and any step left at the end would
    // have to come from the stroke.
    Select({60, 60, 61, 61});
    Press(20, 20);
    MoveTo(24, 20);
    Form.Menu.miEditClear->trigger();
    Release(24, 20);

    EXPECT_TRUE(Prompts.Errors.empty()) << "no error box";
    EXPECT_EQ(Map().Cells[22][20], DeepSea) << "the stroke is undone";
    EXPECT_EQ(LastStep(), "") << "Clear of open sea records no step, and the stroke none";
    EXPECT_FALSE(Form.Tracking());
}

} // namespace
