/*
 * Runs the form's editing commands (drawing, placing objects, clipboard, rotate, flip, centre,
 * clear) and checks cells, objects, selection and status bar afterwards. A test usually prepares
 * the map with ChangeMap or Fill, then acts through a menu action, a tool button or the mouse, and
 * reads the result back through Map(), Panel() and the status message. Order matters: the commands
 * work on the selection and tool in force at that moment, so these are set first. Commands that
 * are refused or have nothing to do are covered too, and must leave map and Modified flag alone.
 */
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "MainFormFixture.h"
#include "MapFixtures.h"
#include "PaintCounter.h"

namespace {

class TEditCommandsTest : public TMainFormTest {
protected:
    // Both edges of the rectangle are included, so {20, 20, 22, 21} sets 3 x 2 = 6 cells. Cells
    // takes the column first, then the row.
    void Fill(const TGridRect& cells, uint8_t code)
    {
        ChangeMap([&](TMap& map) {
            for (int x = cells.Left; x <= cells.Right; ++x)
                for (int y = cells.Top; y <= cells.Bottom; ++y)
                    map.Cells[x][y] = code;
        });
    }

    void ClickCell(int x, int y)
    {
        QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(x, y));
    }

    static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(TEditCommandsTest, DrawDragAndReleasePaintsTheSelection)
{
    Form.Tools.sbGrass->click();
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(20, 20));
    QTest::mouseMove(Viewport(), CellCentre(22, 21));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(22, 21));

    // The loops reach one cell beyond the painted 3 x 2 block on each side, so paint that spills
    // over its edge is caught.
    for (int x = 19; x <= 23; ++x)
        for (int y = 19; y <= 22; ++y) {
            const bool inside = x >= 20 && x <= 22 && y >= 20 && y <= 21;
            EXPECT_EQ(Map().Cells[x][y], inside ? Grass : DeepSea) << x << "," << y;
        }
    EXPECT_TRUE(Modified());
    EXPECT_EQ(Panel(2), "  Modified");
    // Columns 20 to 22 and rows 20 to 21, widened by one cell on each side, give columns 19 to 23
    // and rows 19 to 22, which is 5 x 4.
    EXPECT_EQ(Form.grdTiles->PendingDirtyCells(), QRect(19, 19, 5, 4)) << "each cell's 3 x 3 block";
}

TEST_F(TEditCommandsTest, EveryPaletteButtonPaintsItsOwnTerrain)
{
    // Before is chosen so that the tool has something to change: Deep Sea needs other terrain
    // under it, and Mine works as a toggle, adding a mine to Crater and taking it away from
    // MinedRoad.
    const struct {
        QToolButton* Button;
        uint8_t Before;
        uint8_t After;
    } cases[] = {
        {Form.Tools.sbBuilding, DeepSea, Building}, {Form.Tools.sbRiver, DeepSea, River},
        {Form.Tools.sbSwamp, DeepSea, Swamp},       {Form.Tools.sbRoad, DeepSea, Road},
        {Form.Tools.sbForest, DeepSea, Forest},     {Form.Tools.sbRubble, DeepSea, Rubble},
        {Form.Tools.sbGrass, DeepSea, Grass},       {Form.Tools.sbDamage, DeepSea, Damage},
        {Form.Tools.sbBoat, DeepSea, Boat},         {Form.Tools.sbDeepSea, Grass, DeepSea},
        {Form.Tools.sbMine, Crater, MinedCrater},   {Form.Tools.sbMine, MinedRoad, Road},
    };
    Select({50, 50, 50, 50});
    for (const auto& each : cases) {
        Fill({50, 50, 50, 50}, each.Before);
        ApplyTool(each.Button);
        EXPECT_EQ(Map().Cells[50][50], each.After) << each.Button->objectName().toStdString();
    }
}

TEST_F(TEditCommandsTest, BaseClickPlacesAndASecondClickRemoves)
{
    // A base needs terrain that can carry it, and the Deep Sea of an empty map cannot.
    Fill({100, 100, 100, 100}, Grass);
    Form.Tools.sbBase->click();

    ClickCell(100, 100);
    ASSERT_EQ(Map().Bases.Count(), 1);
    EXPECT_EQ(Map().Base(0).X, 100);
    EXPECT_EQ(Panel(1), " Bases: 1   Starts: 0   Pills: 0");
    EXPECT_EQ(Panel(2), "  Modified") << "placing an object is a change to save";
    // An object marks just its own cell for redrawing, where terrain paint marks the neighbours as
    // well.
    EXPECT_EQ(Form.grdTiles->PendingDirtyCells(), QRect(100, 100, 1, 1));

    ClickCell(100, 100);
    EXPECT_EQ(Map().Bases.Count(), 0);
    EXPECT_EQ(Panel(1), " Bases: 0   Starts: 0   Pills: 0");
    EXPECT_EQ(Prompts.Beeps, 0);
}

TEST_F(TEditCommandsTest, RefusedClickBeepsOnceAndChangesNothing)
{
    // Handles events still waiting, such as paints, so that anything pending at the end comes from
    // the refused click.
    QCoreApplication::processEvents();
    Form.Tools.sbPill->click();
    const TMap before = Map();

    ClickCell(100, 100);
    EXPECT_EQ(Prompts.Beeps, 1);
    EXPECT_EQ(Form.StatusBar->Message(), "A pill cannot stand on Deep Sea") << "the beep says why";
    EXPECT_TRUE(SameTerrain(before, Map()));
    EXPECT_EQ(Map().Pills.Count(), 0);
    EXPECT_FALSE(Modified());
    EXPECT_TRUE(Form.grdTiles->PendingDirtyCells().isNull());
}

TEST_F(TEditCommandsTest, ObjectToolOverTheBandDoesNothing)
{
    Form.Tools.sbStart->click();
    // One cell in the border band on each side of the map: right, top, left and bottom. The tool
    // is ignored there without a beep, unlike a pill refused on open sea.
    for (const QPoint cell : {QPoint(250, 100), QPoint(100, 5), QPoint(5, 100), QPoint(100, 250)}) {
        Select({cell.x(), cell.y(), cell.x(), cell.y()});
        ClickOverSelection();
    }
    EXPECT_EQ(Map().Starts.Count(), 0);
    EXPECT_EQ(Prompts.Beeps, 0);
}

TEST_F(TEditCommandsTest, SelectAllAndCopyPutTheWholeMapOnTheClipboard)
{
    const TMap before = Map();
    Form.Menu.miEditSelectAll->trigger();
    EXPECT_EQ(Selection(), (TGridRect{0, 0, 255, 255}));
    EXPECT_EQ(Panel(0), "(0, 0) - (255, 255)");

    Form.Menu.miEditCopy->trigger();
    const QString text = ClipboardText();
    // One line for the format word and one for each of the 256 rows, with a line end after the
    // last row too.
    EXPECT_EQ(text.count("\r\n"), 257);
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_TRUE(text.startsWith("bmapformat\r\n16,16,"));
    EXPECT_TRUE(SameTerrain(before, Map()));
    EXPECT_FALSE(Modified());
}

TEST_F(TEditCommandsTest, CutAndPasteMoveABlockThroughTheClipboard)
{
    Fill({20, 20, 22, 21}, Road);
    Fill({22, 21, 22, 21}, Forest);
    Select({20, 20, 22, 21});
    Form.Menu.miEditCut->trigger();
    // Each row of the block is one line, top row first. Road is written as 4, and the Forest cell,
    // last in the second row, as 5.
    EXPECT_EQ(ClipboardText(), "bmapformat\r\n4,4,4\r\n4,4,5\r\n");
    EXPECT_EQ(Map().Cells[20][20], DeepSea);
    EXPECT_EQ(Map().Cells[22][21], DeepSea);
    EXPECT_TRUE(Modified());

    // Paste uses the top left corner of the selection and not its size: the 41 x 41 cells chosen
    // here shrink to the 3 x 2 block that was pasted, (100, 120) to (102, 121).
    Select({100, 120, 140, 160});
    Form.Menu.miEditPaste->trigger();
    EXPECT_EQ(Map().Cells[100][120], Road);
    EXPECT_EQ(Map().Cells[102][121], Forest);
    EXPECT_EQ(Map().Cells[103][121], DeepSea);
    EXPECT_EQ(Selection(), (TGridRect{100, 120, 102, 121}));
    EXPECT_EQ(Panel(0), "(100, 120) - (102, 121)");
}

TEST_F(TEditCommandsTest, PasteWithoutClipboardTextDoesNothing)
{
    // The clipboard belongs to the application and not to the form, so it could still hold text
    // copied by an earlier test.
    QGuiApplication::clipboard()->clear();
    Select({30, 30, 40, 40});
    Form.Menu.miEditPaste->trigger();
    EXPECT_EQ(Selection(), (TGridRect{30, 30, 40, 40}));
    EXPECT_FALSE(Modified());
}

TEST_F(TEditCommandsTest, RotateTurnsTheWayItsSenderNames)
{
    // Rows a b / c d.
    const auto setSquare = [this] {
        ChangeMap([](TMap& map) {
            map.Cells[30][30] = Building;
            map.Cells[31][30] = River;
            map.Cells[30][31] = Swamp;
            map.Cells[31][31] = Road;
        });
    };
    const auto square = [this] {
        return std::array<uint8_t, 4>{Map().Cells[30][30], Map().Cells[31][30], Map().Cells[30][31],
                                      Map().Cells[31][31]};
    };
    using TCodes = std::array<uint8_t, 4>;
    // The square starts as Building River / Swamp Road. Turned clockwise, its left column read
    // upwards becomes the top row, Swamp Building, and its right column becomes the bottom row,
    // Road River.
    const TCodes clockwise{Swamp, Building, Road, River};
    const TCodes antiClockwise{River, Road, Building, Swamp};
    Select({30, 30, 31, 31});

    setSquare();
    Form.Tools.sbRotateCW->click();
    EXPECT_EQ(square(), clockwise);
    setSquare();
    Form.Tools.sbRotateACW->click();
    EXPECT_EQ(square(), antiClockwise);
    setSquare();
    Form.sbRotateClick(nullptr);
    EXPECT_EQ(square(), clockwise) << "any sender but the anti-clockwise button turns clockwise";
}

TEST_F(TEditCommandsTest, CentreMapRepaintsTheWholeViewAndSetsModified)
{
    ChangeMap([](TMap& map) {
        map.Starts.SetCount(1);
        map.Start(0) = {50, 60, 0};
    });
    // Earlier paints are finished before the counter is installed, so what it collects belongs to
    // Centre Map. The second processEvents below lets that repaint happen.
    QCoreApplication::processEvents();
    TPaintCounter counter;
    Viewport()->installEventFilter(&counter);

    Form.Menu.miEditCentreMap->trigger();
    QCoreApplication::processEvents();
    // A single occupied cell at 127 has 127 columns before it and 128 after it, as near the middle
    // as 256 columns allow.
    EXPECT_EQ(Map().Start(0).X, 127);
    EXPECT_EQ(Map().Start(0).Y, 127);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(Panel(2), "  Modified");
    EXPECT_EQ(counter.Painted.boundingRect(), Viewport()->rect());
}

TEST_F(TEditCommandsTest, AfterCentreMapTheViewShowsTheLandAtTheSameZoom)
{
    Fill({20, 200, 29, 209}, Grass);
    // Leaves the starting zoom level, so a command that reset the zoom would be noticed.
    Form.grdTiles->ZoomIn();
    Form.grdTiles->CentreOn(QPoint(24, 204));
    const double zoom = Form.grdTiles->ZoomPercent();

    Form.Menu.miEditCentreMap->trigger();
    ASSERT_EQ(Map().Cells[123][123], Grass) << "moved from (20, 200) - (29, 209) to (123, 123) - (132, 132)";
    EXPECT_EQ(Form.grdTiles->ZoomPercent(), zoom);
    // The land covers 123 to 132, whose middle lies between cells 127 and 128. The view's centre
    // may fall on either, hence the slack of one cell.
    const QPoint middle = Form.grdTiles->CellAt(Viewport()->rect().center());
    EXPECT_LE(std::abs(middle.x() - 127), 1);
    EXPECT_LE(std::abs(middle.y() - 127), 1);
    EXPECT_TRUE(Viewport()->rect().contains(Form.grdTiles->CellRect(QPoint(123, 123))));
    EXPECT_TRUE(Viewport()->rect().contains(Form.grdTiles->CellRect(QPoint(132, 132))));
}

TEST_F(TEditCommandsTest, CommandsThatChangeNothingLeaveModifiedAsItWas)
{
    const struct {
        const char* Name;
        std::function<void()> Run;
    } noOps[] = {
        {"Clear over Deep Sea", [this] { Form.Menu.miEditClear->trigger(); }},
        {"Cut over Deep Sea", [this] { Form.Menu.miEditCut->trigger(); }},
        {"Deep Sea paint", [this] { ApplyTool(Form.Tools.sbDeepSea); }},
        {"paint over the band", [this] { Select({0, 0, 255, 9}); ApplyTool(Form.Tools.sbGrass); }},
        {"Centre Map of an empty map", [this] { Form.Menu.miEditCentreMap->trigger(); }},
        {"Flip X reaching the band", [this] { Select({9, 20, 30, 30}); Form.Tools.sbFlipX->click(); }},
    };
    for (bool modifiedBefore : {false, true})
        for (const auto& noOp : noOps) {
            Select({20, 20, 40, 40});
            // Each run starts from a fresh, unmodified map, so neither the flag nor the terrain
            // carries over from the command before. The band paint and the flip then choose their
            // own selection.
            ReplaceMap(TMap());
            if (modifiedBefore)
                MarkModified();
            noOp.Run();
            EXPECT_EQ(Modified(), modifiedBefore) << noOp.Name;
            EXPECT_TRUE(SameTerrain(TMap(), Map())) << noOp.Name;
        }
    // The flip is refused once in each of the two rounds, because column 9 of its selection lies
    // in the band. The other commands do nothing silently.
    EXPECT_EQ(Prompts.Beeps, 2) << "only the refused flip beeps";
}

TEST_F(TEditCommandsTest, FlipsMirrorTheSelectionThroughTheirButtons)
{
    Fill({20, 20, 20, 20}, Grass);
    Select({20, 20, 24, 22});
    // A column x goes to left + right - x: 20 + 24 - 20 = 24. Flip Y then takes row 20 to 20 + 22
    // - 20 = 22, which leaves the Grass in the opposite corner.
    Form.Tools.sbFlipX->click();
    EXPECT_EQ(Map().Cells[24][20], Grass);
    Form.Tools.sbFlipY->click();
    EXPECT_EQ(Map().Cells[24][22], Grass);
    EXPECT_EQ(Map().Cells[20][20], DeepSea);
    EXPECT_TRUE(Modified());
}

// A map as many published ones are: objects on terrain that cannot carry them.
TEST_F(TEditCommandsTest, AnEditRemovesOnlyTheObjectsItTouchesAndSaysSo)
{
    ChangeMap([](TMap& map) {
        // The pill on Forest and the base on Deep Sea are the misplaced objects; the pill and base
        // between them stand on Grass, which carries them.
        map.Cells[60][60] = Forest;
        AddPill(map, 60, 60);
        map.Cells[61][60] = Grass;
        AddPill(map, 61, 60);
        map.Cells[62][60] = Grass;
        AddBase(map, 62, 60);
        AddBase(map, 63, 60); // on Deep Sea
    });
    Select({20, 20, 20, 20});
    ApplyTool(Form.Tools.sbGrass);
    EXPECT_EQ(Map().Pills.Count() + Map().Bases.Count(), 4) << "a click in the sea keeps every object";
    EXPECT_EQ(Form.StatusBar->Message(), "");

    // Takes the Grass from under the two well-placed objects. The misplaced ones at columns 60 and
    // 63 are direct neighbours of the selection, yet they stay because their own cells are not
    // edited.
    Select({61, 60, 62, 60});
    ApplyTool(Form.Tools.sbDeepSea);
    EXPECT_EQ(Map().Pills.Count(), 1);
    EXPECT_EQ(Map().Bases.Count(), 1);
    EXPECT_EQ(Panel(1), " Bases: 1   Starts: 0   Pills: 1");
    EXPECT_EQ(Form.StatusBar->Message(), "1 pill and 1 base removed: their terrain cannot carry them");

    Form.Menu.miEditUndo->trigger();
    EXPECT_EQ(Map().Pills.Count(), 2);
    EXPECT_EQ(Map().Bases.Count(), 2);
    EXPECT_EQ(Form.StatusBar->Message(), "") << "the note goes with the edit it tells of";
}

TEST_F(TEditCommandsTest, EachEditThatRemovesAnObjectSaysSoEvenWithTheSameWords)
{
    ChangeMap([](TMap& map) {
        AddPill(map, 60, 60);
        AddPill(map, 70, 70);
        map.Cells[60][60] = map.Cells[70][70] = Grass;
    });
    Select({60, 60, 60, 60});
    ApplyTool(Form.Tools.sbDeepSea);
    ASSERT_EQ(Form.StatusBar->Message(), "1 pill removed: its terrain cannot carry it");
    // Without this the last check could pass on the text left by the first edit, since both edits
    // give the same words.
    Form.StatusBar->ClearMessage(); // as when its few seconds are over

    Select({70, 70, 70, 70});
    ApplyTool(Form.Tools.sbDeepSea);
    EXPECT_EQ(Map().Pills.Count(), 0);
    EXPECT_EQ(Form.StatusBar->Message(), "1 pill removed: its terrain cannot carry it");
}

} // namespace
