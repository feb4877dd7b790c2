#include <cstring>

#include <QToolButton>

#include "MainFormFixture.h"

namespace {

class TToolsTest : public TMainFormTest {
protected:
    void Press(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(Viewport(), button, modifiers, CellCentre(x, y));
    }
    void MoveTo(int x, int y) { QTest::mouseMove(Viewport(), CellCentre(x, y)); }
    void Release(Qt::MouseButton button, int x, int y)
    {
        QTest::mouseRelease(Viewport(), button, Qt::NoModifier, CellCentre(x, y));
    }
};

TEST_F(TToolsTest, StartsWithSelectAndBuildingDownAndRangeSelection)
{
    EXPECT_TRUE(Form.Tools.sbSelect->isChecked());
    EXPECT_TRUE(Form.Tools.sbBuilding->isChecked());
    EXPECT_TRUE(Form.grdTiles->RangeSelect());
    EXPECT_FALSE(Form.grdTiles->GridLines());
    EXPECT_FALSE(Form.Tracking);
    EXPECT_EQ(Selection(), (TGridRect{0, 0, 0, 0}));
}

TEST_F(TToolsTest, EveryTerrainButtonPutsDrawDownWithRangeSelection)
{
    for (QToolButton* terrain : Form.Tools.TerrainButtons()) {
        Form.Tools.sbPill->click();
        terrain->click();
        EXPECT_TRUE(Form.Tools.sbDraw->isChecked()) << terrain->objectName().toStdString();
        EXPECT_TRUE(terrain->isChecked());
        EXPECT_TRUE(Form.grdTiles->RangeSelect());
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

TEST_F(TToolsTest, ObjectToolCollapsesTheSelectionToItsTopLeftCell)
{
    Form.grdTiles->SetSelection({20, 30, 40, 50});
    Form.Tools.sbBase->click();
    EXPECT_FALSE(Form.grdTiles->RangeSelect());
    EXPECT_EQ(Selection(), (TGridRect{20, 30, 20, 30}));
    EXPECT_EQ(Panel(0), "(20, 30)");

    Press(Qt::LeftButton, 22, 32);
    MoveTo(25, 36);
    EXPECT_EQ(Selection(), (TGridRect{25, 36, 25, 36})) << "dragging moves the one-cell selection";
    Release(Qt::LeftButton, 25, 36);
}

TEST_F(TToolsTest, RightPressChoosesSelectAndLeavesMapAndSelection)
{
    Form.grdTiles->SetSelection({20, 30, 20, 30});
    Form.Tools.sbPill->click();
    const TMap before = Form.Map;

    Press(Qt::RightButton, 60, 60);
    EXPECT_TRUE(Form.Tools.sbSelect->isChecked());
    EXPECT_TRUE(Form.grdTiles->RangeSelect());
    Release(Qt::RightButton, 60, 60);

    EXPECT_EQ(Selection(), (TGridRect{20, 30, 20, 30}));
    EXPECT_EQ(std::memcmp(before.Cells, Form.Map.Cells, sizeof before.Cells), 0);
    EXPECT_EQ(Form.Map.Pills.Count(), 0);
}

TEST_F(TToolsTest, StatusFollowsADragWhileTheButtonIsHeld)
{
    Press(Qt::LeftButton, 2, 3);
    EXPECT_TRUE(Form.Tracking);
    MoveTo(5, 6);
    EXPECT_EQ(Panel(0), "(2, 3) - (5, 6)");
    MoveTo(1, 1);
    EXPECT_EQ(Panel(0), "(1, 1) - (2, 3)") << "the anchor stays where the press was";
    Release(Qt::LeftButton, 1, 1);
    EXPECT_FALSE(Form.Tracking);
    EXPECT_EQ(Selection(), (TGridRect{1, 1, 2, 3}));
}

TEST_F(TToolsTest, ShiftPressExtendsOnlyWithRangeSelection)
{
    Press(Qt::LeftButton, 4, 4);
    Release(Qt::LeftButton, 4, 4);
    Press(Qt::LeftButton, 7, 8, Qt::ShiftModifier);
    Release(Qt::LeftButton, 7, 8);
    EXPECT_EQ(Selection(), (TGridRect{4, 4, 7, 8}));

    Form.Tools.sbStart->click();
    Press(Qt::LeftButton, 9, 9, Qt::ShiftModifier);
    Release(Qt::LeftButton, 9, 9);
    EXPECT_EQ(Selection(), (TGridRect{9, 9, 9, 9}));
}

TEST_F(TToolsTest, MiddleButtonLeavesTheSelection)
{
    Form.grdTiles->SetSelection({10, 10, 12, 12});
    Press(Qt::MiddleButton, 30, 30);
    MoveTo(40, 40);
    Release(Qt::MiddleButton, 40, 40);
    EXPECT_EQ(Selection(), (TGridRect{10, 10, 12, 12}));
    EXPECT_EQ(Panel(0), "(10, 10) - (12, 12)") << "the release refreshes the status bar";
}

TEST_F(TToolsTest, KeyboardMovesTheSelectionWithoutRefreshingTheStatus)
{
    Form.grdTiles->setFocus();
    QTest::keyClick(Form.grdTiles, Qt::Key_Right);
    QTest::keyClick(Form.grdTiles, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (TGridRect{1, 0, 1, 1}));
    EXPECT_EQ(Panel(0), "(0, 0)");
}

TEST_F(TToolsTest, StatusTexts)
{
    Form.grdTiles->SetSelection({10, 10, 20, 30});
    Form.Map.Bases.SetCount(2);
    Form.Map.Starts.SetCount(3);
    Form.Map.Pills.SetCount(16);
    Form.Modified = true;
    Form.UpdateStatus();
    EXPECT_EQ(Panel(0), "(10, 10) - (20, 30)");
    EXPECT_EQ(Panel(1), " Bases: 2   Starts: 3   Pills: 16");
    EXPECT_EQ(Panel(2), "  Modified");

    Form.grdTiles->SetSelection({255, 7, 255, 7});
    Form.Modified = false;
    Form.UpdateStatus();
    EXPECT_EQ(Panel(0), "(255, 7)");
    EXPECT_EQ(Panel(2), "");
}

TEST_F(TToolsTest, GridToggleTwiceRestoresTheView)
{
    Form.Menu.miViewGrid->trigger();
    EXPECT_TRUE(Form.Menu.miViewGrid->isChecked());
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
    Form.grdTiles->SetSelection({0, 0, 0, 0});
    Form.grdTiles->EnsureCellVisible(QPoint(40, 50));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(40, 50));
    EXPECT_EQ(Panel(0), "(40, 50)");

    Form.Menu.miViewActualSize->trigger();
    EXPECT_EQ(Form.grdTiles->ZoomPercent(), 100);
    EXPECT_EQ(Form.grdTiles->Geometry().CellSize, 16);
}

} // namespace
